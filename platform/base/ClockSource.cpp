#include "ClockSource.h"

#include "DesktopServices.h"

#include <QMutex>
#include <QTimeZone>

QDateTime SystemClockSource::systemUtc() const
{
    return QDateTime::currentDateTimeUtc();
}

QDateTime SystemClockSource::systemLocal() const
{
    return QDateTime::currentDateTime();
}

namespace {
// The system zone's offset and abbreviation, read once a minute and at the
// zone's next change of offset: each reading asks the C library, which
// looks at the zone file again.
struct Zone
{
    int offset = 0;
    QString abbreviation;
};

Zone systemZone()
{
    static QMutex mutex;
    static Zone zone;
    static qint64 readAtMs = 0;
    static qint64 validUntilMs = 0;
    constexpr qint64 rereadMs = 60000;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    QMutexLocker lock(&mutex);
    // A clock put back is read afresh too.
    if (now >= readAtMs && now < validUntilMs)
        return zone;
    const QDateTime local = QDateTime::currentDateTime();
    zone = Zone{local.offsetFromUtc(), local.timeZoneAbbreviation()};
    readAtMs = now;
    validUntilMs = now + rereadMs;
    const QTimeZone::OffsetData next = QTimeZone::systemTimeZone().nextTransition(local);
    if (next.atUtc.isValid())
        validUntilMs = qMin(validUntilMs, next.atUtc.toMSecsSinceEpoch());
    return zone;
}
} // namespace

int SystemClockSource::systemOffsetFromUtc() const
{
    return systemZone().offset;
}

QString SystemClockSource::systemTimeZoneAbbreviation() const
{
    return systemZone().abbreviation;
}

int SystemClockSource::milliSecsIdle()
{
    return DesktopServices::current().milliSecsIdle();
}
