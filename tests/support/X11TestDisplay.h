#pragma once

#include "platform/desktop/UtilsLinux.h"
#include "platform/desktop/X11Desktop.h"
#include "support/XvfbTestMain.h" // Qt headers before Xlib's macros

#include <QByteArray>

#include <X11/Xlib.h>

#include <memory>

// A test's own connection to the session's display, with the in-process X11
// desktop installed as the backend while it is open.
class X11TestDisplay
{
public:
    bool open(const XvfbSession &session)
    {
        m_display = XOpenDisplay(session.display().toLocal8Bit().constData());
        UtilsLinux::setBackend(std::make_shared<X11Desktop>());
        qputenv("XDG_SESSION_TYPE", "x11");
        qunsetenv("WAYLAND_DISPLAY");
        return m_display != nullptr;
    }
    void close()
    {
        UtilsLinux::setBackend(nullptr);
        if (m_display)
            XCloseDisplay(m_display);
        m_display = nullptr;
    }
    ~X11TestDisplay() { close(); }

    Display *display() const { return m_display; }
    Atom atom(const char *name) const { return XInternAtom(m_display, name, False); }
    // Sets a window's UTF-8 title the way a program would.
    void setTitle(int windowId, const QByteArray &title) const
    {
        XChangeProperty(m_display, Window(windowId), atom("_NET_WM_NAME"), atom("UTF8_STRING"), 8, PropModeReplace,
                        reinterpret_cast<const unsigned char *>(title.constData()), int(title.size()));
        XSync(m_display, False);
    }

private:
    Display *m_display = nullptr;
};
