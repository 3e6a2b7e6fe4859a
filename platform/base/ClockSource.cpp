#include "ClockSource.h"

#include "DesktopServices.h"

QDateTime SystemClockSource::systemUtc() const
{
    return QDateTime::currentDateTimeUtc();
}

QDateTime SystemClockSource::systemLocal() const
{
    return QDateTime::currentDateTime();
}

int SystemClockSource::systemOffsetFromUtc() const
{
    return QDateTime::currentDateTime().offsetFromUtc();
}

QString SystemClockSource::systemTimeZoneAbbreviation() const
{
    return QDateTime::currentDateTime().timeZoneAbbreviation();
}

int SystemClockSource::milliSecsIdle()
{
    return DesktopServices::current().milliSecsIdle();
}
