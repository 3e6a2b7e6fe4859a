#include "support/TestClock.h"

#include "platform/base/UtilsFunctions.h"

std::shared_ptr<TestClock> TestClock::install(const QDateTime &utc, int offsetFromUtc)
{
    auto clock = std::make_shared<TestClock>();
    clock->m_systemUtc = utc.toUTC();
    clock->m_offset = offsetFromUtc;
    UtilsFunctions *uf = UtilsFunctions::instance();
    uf->setInternalClock(false);
    uf->setNextDayOffsetHours(0);
    uf->setStartOfWeek(1);
    uf->installClockSource(clock);
    return clock;
}

void TestClock::uninstall()
{
    UtilsFunctions *uf = UtilsFunctions::instance();
    uf->setInternalClock(false);
    uf->setNextDayOffsetHours(0);
    uf->setStartOfWeek(1);
    uf->installClockSource(nullptr);
}

void TestClock::setLocal(const QDateTime &localWallClock)
{
    const QDateTime wall(localWallClock.date(), localWallClock.time(), Qt::UTC);
    setUtc(wall.addSecs(-m_offset));
}

void TestClock::setUtc(const QDateTime &utc)
{
    m_systemUtc = utc.toUTC();
    UtilsFunctions::instance()->setCurrentDateTimeUtc(m_systemUtc);
}

void TestClock::advance(qint64 secs)
{
    UtilsFunctions *uf = UtilsFunctions::instance();
    m_systemUtc = uf->getCurrentDateTimeUtc().addSecs(secs);
    uf->setCurrentDateTimeUtc(m_systemUtc);
}

void TestClock::tick()
{
    UtilsFunctions::instance()->clockTimerTick();
}

void TestClock::setDayStartHour(int hours)
{
    UtilsFunctions::instance()->setNextDayOffsetHours(hours);
}

void TestClock::setOffsetFromUtc(int secs)
{
    m_offset = secs;
    UtilsFunctions::instance()->setOffsetFromUtc(secs);
}
