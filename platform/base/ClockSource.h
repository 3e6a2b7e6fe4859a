#pragma once

#include <QDateTime>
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

// The real system clock; the idle time is the desktop's (DesktopServices).
class SystemClockSource : public ClockSource
{
public:
    QDateTime systemUtc() const override;
    QDateTime systemLocal() const override;
    int systemOffsetFromUtc() const override;
    QString systemTimeZoneAbbreviation() const override;
    int milliSecsIdle() override;
};
