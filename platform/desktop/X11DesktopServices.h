#pragma once

#include "platform/base/DesktopServices.h"

#include <QElapsedTimer>

// The desktop's idle time from the X screen-saver extension, on one display
// connection kept open for the run, and the primary screen, pointer and
// clipboard through Qt. Without a display the connection is tried again at
// most once per retry interval (a minute), logged once.
// The server is asked again only after input (its raw input events come on
// the same connection) or once the last answer is a second old; in between
// the idle time is the last answer plus the time since. What resets the
// server's idle time without input (a screen-saver reset) is seen within
// that second.
class X11DesktopServices : public DesktopServices
{
public:
    static constexpr int displayRetryMs = 60000;
    static constexpr int idleRereadMs = 1000;

    explicit X11DesktopServices(int retryMs = displayRetryMs, int rereadMs = idleRereadMs)
        : m_retryMs(retryMs)
        , m_rereadMs(rereadMs)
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
    // Idle-time requests sent to the server.
    quint64 queries() const { return m_queries; }

private:
    bool openDisplay();
    void watchInput();
    bool takeInputEvents(unsigned long from = 0);

    void *m_display = nullptr; // Display*, opened on first use
    void *m_info = nullptr;    // XScreenSaverInfo*
    int m_retryMs;
    int m_rereadMs;
    QElapsedTimer m_lastTry;   // the last failed attempt
    bool m_failureLogged = false;
    int m_inputOpcode = -1;    // the input extension's, once its raw events are asked for
    bool m_inputSeen = false;  // since the last answer
    int m_lastIdleMs = 0;
    QElapsedTimer m_answeredAt; // the last answer; the server's idle time runs on this clock too
    quint64 m_queries = 0;
};
