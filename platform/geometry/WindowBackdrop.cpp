#include "WindowBackdrop.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QPlatformSurfaceEvent>
#include <QQuickWindow>

#include <X11/Xlib.h>

namespace {
const char kWatched[] = "_zelmoraBackdropWatched";
const char kFollowsPanel[] = "_zelmoraBackdropFollowsPanel";

// A channel of 0..255 placed in the visual's mask for it.
unsigned long channel(unsigned long mask, int value)
{
    if (mask == 0)
        return 0;
    const int shift = __builtin_ctzl(mask);
    const unsigned long top = mask >> shift;
    return ((static_cast<unsigned long>(value) * top / 255) << shift) & mask;
}

// Whether a compositing manager draws the screen: only then does a
// see-through window show what lies beneath it.
bool compositing(Display *display, int screen)
{
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screen);
    const Atom selection = XInternAtom(display, name.constData(), True);
    return selection != None && XGetSelectionOwner(display, selection) != None;
}
} // namespace

WindowBackdrop::WindowBackdrop(QObject *parent)
    : QObject(parent)
{
    if (qGuiApp)
        qGuiApp->installEventFilter(this);
}

bool WindowBackdrop::apply(QQuickWindow *window)
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display *display = x11 ? x11->display() : nullptr;
    if (!display || !window || !window->handle())
        return false;
    const auto id = static_cast<::Window>(window->winId());
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, id, &attributes) || !attributes.visual)
        return false;
    QColor colour = window->color();
    if (colour.alpha() != 255) {
        // Without a compositor the see-through parts show black: such a
        // window takes the colour of its panel instead.
        const QColor panel = window->property("windowBackgroundColor").value<QColor>();
        if (compositing(display, XScreenNumberOfScreen(attributes.screen)) || !panel.isValid() || panel.alpha() != 255)
            return false;
        window->setColor(panel);
        colour = panel;
        follow(window);
    }
    const Visual *visual = attributes.visual;
    unsigned long pixel = channel(visual->red_mask, colour.red()) | channel(visual->green_mask, colour.green())
                          | channel(visual->blue_mask, colour.blue());
    // A visual with an alpha channel keeps it in the bits the colours leave.
    if (attributes.depth == 32)
        pixel |= ~(visual->red_mask | visual->green_mask | visual->blue_mask) & 0xFFFFFFFFul;
    XSetWindowBackground(display, id, pixel);
    XFlush(display);
    return true;
}

void WindowBackdrop::follow(QQuickWindow *window)
{
    if (window->property(kFollowsPanel).toBool())
        return;
    window->setProperty(kFollowsPanel, true);
    const QMetaObject *meta = window->metaObject();
    const QMetaProperty panel = meta->property(meta->indexOfProperty("windowBackgroundColor"));
    const QMetaMethod changed = staticMetaObject.method(staticMetaObject.indexOfSlot("panelChanged()"));
    if (panel.hasNotifySignal())
        connect(window, panel.notifySignal(), this, changed);
}

void WindowBackdrop::panelChanged()
{
    auto *window = qobject_cast<QQuickWindow *>(sender());
    const QColor panel = window ? window->property("windowBackgroundColor").value<QColor>() : QColor();
    if (panel.isValid() && panel.alpha() == 255)
        window->setColor(panel); // the background follows through colorChanged
}

bool WindowBackdrop::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::PlatformSurface
        && static_cast<QPlatformSurfaceEvent *>(event)->surfaceEventType() == QPlatformSurfaceEvent::SurfaceCreated) {
        if (auto *window = qobject_cast<QQuickWindow *>(watched)) {
            // The native window exists now and maps only later.
            apply(window);
            if (!window->property(kWatched).toBool()) {
                window->setProperty(kWatched, true);
                connect(window, &QQuickWindow::colorChanged, this, [this, window] { apply(window); });
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
