#pragma once

// The desktop's clipboard as another program reads it: a client of its own
// asks the display for the CLIPBOARD selection as UTF-8 text, while this
// process's event loop keeps running (its owner may be this very process).
// Include after the Qt headers: Xlib's macros clash with Qt's names.
#include "support/XvfbSession.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QString>

#include <X11/Xlib.h>

// The clipboard's text; empty when it has no owner or no answer comes in time.
inline QString readXClipboard(const XvfbSession &session, int timeoutMs = 5000)
{
    Display *display = XOpenDisplay(session.display().toLocal8Bit().constData());
    if (!display)
        return {};
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    const Atom target = XInternAtom(display, "ZELMORA_TEST_CLIPBOARD", False);
    XConvertSelection(display, clipboard, utf8, target, window, CurrentTime);
    XFlush(display);

    QString text;
    bool answered = false;
    const QDeadlineTimer deadline(timeoutMs);
    while (!answered && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        while (!answered && XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != SelectionNotify)
                continue;
            answered = true;
            if (event.xselection.property == 0)
                break;
            Atom type = 0;
            int format = 0;
            unsigned long items = 0;
            unsigned long rest = 0;
            unsigned char *data = nullptr;
            if (XGetWindowProperty(display, window, target, 0, 1 << 22, True, AnyPropertyType, &type, &format, &items, &rest,
                                   &data) == 0 && data) {
                text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(items));
                XFree(data);
            }
        }
    }
    XDestroyWindow(display, window);
    XCloseDisplay(display);
    return text;
}
