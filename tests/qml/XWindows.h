#pragma once

// What the X server itself says about the windows of this process: where a
// window stands with its frame, what it shows, and what it showed at the
// moment it was mapped (before the program could draw into it).
#include <QHash>
#include <QMutex>
#include <QRect>
#include <QTest>
#include <QWindow>

#include <atomic>
#include <thread>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <unistd.h>

namespace xwindows {

// A window that went away between an event and a request is no fault here.
inline int ignoreErrors(Display *, XErrorEvent *) { return 0; }

// The share of pixels (on a grid of every other pixel) darker than 16 in
// every channel, in `area` of the window; -1 when it cannot be read.
inline double blackShare(Display *display, ::Window window, QRect area = QRect())
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
        return -1;
    if (area.isNull())
        area = QRect(0, 0, attributes.width, attributes.height);
    area &= QRect(0, 0, attributes.width, attributes.height);
    if (area.isEmpty())
        return -1;
    XImage *image = XGetImage(display, window, area.x(), area.y(), unsigned(area.width()), unsigned(area.height()),
                              AllPlanes, ZPixmap);
    if (!image)
        return -1;
    const auto level = [](unsigned long pixel, unsigned long mask) {
        if (mask == 0)
            return 0ul;
        const int shift = __builtin_ctzl(mask);
        return ((pixel & mask) >> shift) * 255 / (mask >> shift);
    };
    long black = 0;
    long total = 0;
    for (int y = 0; y < area.height(); y += 2) {
        for (int x = 0; x < area.width(); x += 2) {
            const unsigned long pixel = XGetPixel(image, x, y);
            ++total;
            black += level(pixel, image->red_mask) < 16 && level(pixel, image->green_mask) < 16
                     && level(pixel, image->blue_mask) < 16;
        }
    }
    XDestroyImage(image);
    return total ? double(black) / double(total) : -1;
}

// The window below `top` (itself included) that this process made.
inline ::Window ownWindowIn(Display *display, ::Window top)
{
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
    QList<::Window> pending{top};
    while (!pending.isEmpty()) {
        const ::Window at = pending.takeFirst();
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char *data = nullptr;
        if (pidAtom != None
            && XGetWindowProperty(display, at, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data)
                   == Success
            && data) {
            const bool own = count == 1 && format == 32 && *reinterpret_cast<unsigned long *>(data) == unsigned(::getpid());
            XFree(data);
            if (own)
                return at;
        }
        ::Window root = 0;
        ::Window parent = 0;
        ::Window *children = nullptr;
        unsigned int n = 0;
        if (XQueryTree(display, at, &root, &parent, &children, &n)) {
            for (unsigned int i = 0; i < n; ++i)
                pending << children[i];
            if (children)
                XFree(children);
        }
    }
    return 0;
}

} // namespace xwindows

// Watches the screen's top-level windows from a connection of its own, on
// a thread of its own, and reads each window of this process as it maps.
class XMapWatcher
{
public:
    bool start()
    {
        XSetErrorHandler(xwindows::ignoreErrors);
        m_display = XOpenDisplay(nullptr);
        if (!m_display)
            return false;
        XSelectInput(m_display, DefaultRootWindow(m_display), SubstructureNotifyMask);
        XSync(m_display, False);
        m_thread = std::thread([this] { run(); });
        return true;
    }
    ~XMapWatcher()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_display)
            XCloseDisplay(m_display);
    }

    // The black share of the window when it was last mapped; -1 when it
    // has not been seen mapping.
    double blackAtMap(WId window) const
    {
        QMutexLocker lock(&m_mutex);
        return m_seen.value(window, -1);
    }

private:
    void run()
    {
        pollfd fd{ConnectionNumber(m_display), POLLIN, 0};
        while (!m_stop) {
            if (!XPending(m_display)) {
                ::poll(&fd, 1, 50);
                continue;
            }
            XEvent event;
            XNextEvent(m_display, &event);
            if (event.type != MapNotify)
                continue;
            // The frame maps once the window in it is mapped: read it now,
            // before the program's first frame.
            const ::Window own = xwindows::ownWindowIn(m_display, event.xmap.window);
            if (!own)
                continue;
            const double share = xwindows::blackShare(m_display, own);
            QMutexLocker lock(&m_mutex);
            m_seen.insert(WId(own), share);
        }
    }

    Display *m_display = nullptr;
    std::thread m_thread;
    std::atomic<bool> m_stop = false;
    mutable QMutex m_mutex;
    QHash<WId, double> m_seen;
};

// Questions about a window asked of the server from the test's thread.
class XWindows
{
public:
    bool open()
    {
        m_display = XOpenDisplay(nullptr);
        return m_display != nullptr;
    }
    ~XWindows()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }

    // The window with its frame: the top-level window it lies in.
    QRect outerGeometry(WId window) const
    {
        ::Window at = ::Window(window);
        for (;;) {
            ::Window root = 0;
            ::Window parent = 0;
            ::Window *children = nullptr;
            unsigned int n = 0;
            if (!XQueryTree(m_display, at, &root, &parent, &children, &n))
                return QRect();
            if (children)
                XFree(children);
            if (parent == root || parent == 0)
                break;
            at = parent;
        }
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(m_display, at, &attributes))
            return QRect();
        return QRect(attributes.x, attributes.y, attributes.width + 2 * attributes.border_width,
                     attributes.height + 2 * attributes.border_width);
    }

    // The outer geometry once it has stood still for a few reads (a window
    // that is being moved or grown has not settled yet); false meanwhile.
    bool settledGeometry(WId window, QRect *geometry)
    {
        QRect last = outerGeometry(window);
        for (int i = 0; i < 4; ++i) {
            QTest::qWait(50);
            const QRect now = outerGeometry(window);
            if (now != last || !now.isValid())
                return false;
            last = now;
        }
        *geometry = last;
        return true;
    }

    double blackShare(WId window, const QRect &area = QRect()) const
    {
        return xwindows::blackShare(m_display, ::Window(window), area);
    }

private:
    Display *m_display = nullptr;
};

// Xlib's short macro names would rewrite Qt's own below this header.
#undef Bool
#undef None
#undef Status
#undef Unsorted
#undef KeyPress
#undef KeyRelease
#undef FocusIn
#undef FocusOut
#undef FontChange
#undef Expose
#undef CursorShape
#undef Always
