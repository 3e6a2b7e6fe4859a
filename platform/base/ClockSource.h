#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QString>

// Where the internal clock reads the system's time and the user's idle time.
// The program uses SystemClockSource; tests install a controllable one.
class ClockSource
{
public:
    virtual ~ClockSource() = default;

    virtual QDateTime systemUtc() const = 0;
    // The system's local time, in the system's zone.
    virtual QDateTime systemLocal() const = 0;
    virtual int systemOffsetFromUtc() const = 0;
    virtual QString systemTimeZoneAbbreviation() const = 0;
    // Milliseconds since the last keyboard or pointer input; 0 when unknown.
    virtual int milliSecsIdle() = 0;
    // Whether the 1 s clock timer should run while this source is installed.
    virtual bool autoTick() const { return true; }
};

// The real system clock and the X screen-saver extension's idle time, on one
// display connection kept open for the run. Without a display the connection
// is tried again at most once per retry interval (a minute), logged once.
class SystemClockSource : public ClockSource
{
public:
    static constexpr int displayRetryMs = 60000;

    explicit SystemClockSource(int retryMs = displayRetryMs)
        : m_retryMs(retryMs)
    {
    }
    ~SystemClockSource() override;
    SystemClockSource(const SystemClockSource &) = delete;
    SystemClockSource &operator=(const SystemClockSource &) = delete;

    QDateTime systemUtc() const override;
    QDateTime systemLocal() const override;
    int systemOffsetFromUtc() const override;
    QString systemTimeZoneAbbreviation() const override;
    int milliSecsIdle() override;

    bool hasDisplay() const { return m_display; }

private:
    bool openDisplay();

    void *m_display = nullptr; // Display*, opened on first use
    void *m_info = nullptr;    // XScreenSaverInfo*
    int m_retryMs;
    QElapsedTimer m_lastTry;   // the last failed attempt
    bool m_failureLogged = false;
};
