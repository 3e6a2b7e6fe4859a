#include "UtilsLinux.h"

#include <QDebug>
#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace PlatformUtils {

void setWindowVisibleOnAllDesktops(QWindow *window)
{
    if (!window) {
        qWarning() << "PlatformUtils(Linux): setWindowVisibleOnAllDesktops called with null window.";
        return;
    }
    const WId id = window->winId();
    if (id == 0) {
        qWarning() << "PlatformUtils(Linux): Cannot set sticky, native handle is null.";
        return;
    }
    qDebug() << "PlatformUtils(Linux): Attempting to set window as sticky on all desktops.";
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11) {
        qWarning() << "PlatformUtils(Linux): Could not get QPlatformNativeInterface.";
        return;
    }
    Display *display = x11->display();
    if (!display) {
        qWarning() << "PlatformUtils(Linux): Could not get X11 Display handle.";
        return;
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.send_event = True;
    event.xclient.display = display;
    event.xclient.window = static_cast<Window>(id);
    event.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 1; // add
    event.xclient.data.l[1] = long(XInternAtom(display, "_NET_WM_STATE_STICKY", False));
    event.xclient.data.l[2] = 0;
    event.xclient.data.l[3] = 1; // source: a normal application
    event.xclient.data.l[4] = 0;
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display);
    qDebug() << "PlatformUtils(Linux): 'Sticky' request sent.";
}

void activateApp(QWindow *window)
{
    Q_UNUSED(window);
}

} // namespace PlatformUtils
