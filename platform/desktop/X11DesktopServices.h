#pragma once

#include "platform/base/DesktopServices.h"

#include <QElapsedTimer>

// The desktop's idle time from the X screen-saver extension, on one display
// connection kept open for the run, and the primary screen, pointer and
// clipboard through Qt. Without a display the connection is tried again at
// most once per retry interval (a minute), logged once.
class X11DesktopServices : public DesktopServices
{
public:
    static constexpr int displayRetryMs = 60000;

    explicit X11DesktopServices(int retryMs = displayRetryMs)
        : m_retryMs(retryMs)
    {
    }
    ~X11DesktopServices() override;
    X11DesktopServices(const X11DesktopServices &) = delete;
    X11DesktopServices &operator=(const X11DesktopServices &) = delete;

    int milliSecsIdle() override;
    QSize screenSize() const override;
    QPoint mousePosition() const override;
    void copyIntoClipboard(const QString &text) override;

    bool hasDisplay() const { return m_display; }

private:
    bool openDisplay();

    void *m_display = nullptr; // Display*, opened on first use
    void *m_info = nullptr;    // XScreenSaverInfo*
    int m_retryMs;
    QElapsedTimer m_lastTry;   // the last failed attempt
    bool m_failureLogged = false;
};
