#pragma once

#include "platform/base/ClockSource.h"

#include <QDateTime>

#include <memory>

// A controllable internal clock. install() in a test's init(), uninstall() in
// cleanup(). The "system" time it reports moves only when the test moves it,
// and the 1 s clock timer is off while it is installed.
class TestClock : public ClockSource
{
public:
    // Installs a clock at the given UTC instant with the given local offset
    // (seconds east of UTC) and the internal clock off.
    static std::shared_ptr<TestClock> install(const QDateTime &utc = QDateTime(QDate(2026, 12, 15), QTime(10, 0), Qt::UTC),
                                              int offsetFromUtc = 0);
    static void uninstall();

    // Sets the internal clock (and the system time) to a local wall-clock time.
    void setLocal(const QDateTime &localWallClock);
    void setLocal(const QDate &date, const QTime &time) { setLocal(QDateTime(date, time)); }
    // Sets the internal clock (and the system time) to a UTC instant.
    void setUtc(const QDateTime &utc);
    // Moves the internal clock and the system time forward by secs.
    void advance(qint64 secs);
    // Moves only the system time, as a user changing it or a suspend would.
    void setSystemUtc(const QDateTime &utc) { m_systemUtc = utc.toUTC(); }
    void shiftSystem(qint64 secs) { m_systemUtc = m_systemUtc.addSecs(secs); }
    // One tick of the internal clock, as its 1 s timer would.
    void tick();

    void setDayStartHour(int hours);
    void setIdleSeconds(int secs) { m_idleMs = secs * 1000; }
    void setIdleMilliseconds(int ms) { m_idleMs = ms; }
    void setOffsetFromUtc(int secs);

    QDateTime systemUtc() const override { return m_systemUtc; }
    QDateTime systemLocal() const override { return m_systemUtc.toOffsetFromUtc(m_offset); }
    int systemOffsetFromUtc() const override { return m_offset; }
    QString systemTimeZoneAbbreviation() const override { return QStringLiteral("TST"); }
    int milliSecsIdle() override { return m_idleMs; }
    bool autoTick() const override { return false; }

private:
    QDateTime m_systemUtc;
    int m_offset = 0;
    int m_idleMs = 0;
};
