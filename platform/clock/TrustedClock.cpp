#include "TrustedClock.h"

#include "platform/base/ClockSource.h"
#include "platform/base/UtilsFunctions.h"

#include <QHostInfo>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcTrustedClock, "zelmora.platform.clock.trustedclock")

namespace {
const QString kDefaultNtpHost = QStringLiteral("pool.ntp.org");
const QString kClockDateTimeUtc = QStringLiteral("ClockDateTimeUtc");
const QString kTimeZone = QStringLiteral("TimeZone");
const QString kOffsetFromUtc = QStringLiteral("OffsetFromUtc");

ClockSource &system()
{
    return *UtilsFunctions::instance()->clockSource();
}
} // namespace

TrustedClock::TrustedClock(QObject *parent)
    : QObject(parent)
    , m_ntpClient(nullptr)
    , m_internalClockSetting([] { return true; })
    , m_plansEnabledCount([] { return 0; })
    , m_ntpHost(kDefaultNtpHost)
{
    connect(&m_ntpClient, &NtpClient::replyReceived, this, &TrustedClock::onNtpReplyReceived);
}

TrustedClock::~TrustedClock() = default;

void TrustedClock::setInternalClockSetting(std::function<bool()> setting)
{
    m_internalClockSetting = setting ? std::move(setting) : [] { return true; };
}

void TrustedClock::setPlansEnabledCount(std::function<int()> count)
{
    m_plansEnabledCount = count ? std::move(count) : [] { return 0; };
}

void TrustedClock::setSyncSettings(QSettings *settings)
{
    m_syncSettings = settings;
}

void TrustedClock::setNtpServer(const QString &host, quint16 port)
{
    m_ntpHost = host.isEmpty() ? kDefaultNtpHost : host;
    m_ntpPortNumber = port;
}

void TrustedClock::clockTimerCheck()
{
    UtilsFunctions *clock = UtilsFunctions::instance();
    const bool internalClock = m_internalClockSetting();
    if (internalClock != clock->getInternalClock()) {
        clock->setInternalClock(internalClock);
        qCInfo(lcTrustedClock).noquote() << "Internal clock setting was changed:" << (internalClock ? "true" : "false");
    }
    if (!internalClock) {
        if (m_syncSettings) {
            m_syncSettings->remove(kClockDateTimeUtc);
            m_syncSettings->remove(kTimeZone);
        }
        return;
    }

    const QDateTime now = system().systemLocal();
    const qint64 c = clock->getCurrentDateTimeUtc().secsTo(now);
    if (c == 0) {
        qCDebug(lcTrustedClock) << "System clock is in sync.";
        return;
    }
    if (m_plansEnabledCount() == 0) {
        clock->setOffsetFromUtc(system().systemOffsetFromUtc());
        clock->setCurrentTimeZone(system().systemTimeZoneAbbreviation());
        clock->setCurrentDateTimeUtc(now.toUTC());
        qCInfo(lcTrustedClock).noquote()
            << QStringLiteral("No plans enabled so synced time with system clock (%1)").arg(c) << now.toString(Qt::ISODate);
        return;
    }
    if (c < -systemSyncLimitSecs || c > systemSyncLimitSecs) {
        qCWarning(lcTrustedClock).noquote()
            << QStringLiteral("System clock is out by %1s. Check time using NTP.").arg(c) << now.toString(Qt::ISODate);
        if (m_lastNtpSync.isValid() && m_lastNtpSync.secsTo(now) <= ntpSkipSecs) {
            qCInfo(lcTrustedClock).noquote() << "Skipping internal clock check, last sync was within 5 minutes:"
                                              << m_lastNtpSync.toString(Qt::ISODate);
            return;
        }
        if (timeZoneChangeDetected() == 2) {
            qCWarning(lcTrustedClock) << "Aborting NTP sync - time zone was changed";
            return;
        }
        getNtpTime();
        return;
    }
    if (timeZoneChangeDetected() == 2) {
        qCWarning(lcTrustedClock) << "Aborting system clock sync - time zone was changed";
        return;
    }
    clock->setCurrentDateTimeUtc(now.toUTC());
    qCInfo(lcTrustedClock).noquote() << QStringLiteral("Synced with system clock (%1)").arg(c) << now.toString(Qt::ISODate);
}

int TrustedClock::timeZoneChangeDetected()
{
    UtilsFunctions *clock = UtilsFunctions::instance();
    const QDateTime systemNow = system().systemLocal();
    const QString systemZone = system().systemTimeZoneAbbreviation();
    const int systemOffset = system().systemOffsetFromUtc();
    const QString clockZone = clock->getCurrentTimeZone();
    const int clockOffset = clock->getOffsetFromUtc();
    qCInfo(lcTrustedClock) << "Clock time zone" << clockZone << systemZone;
    if (systemOffset == clockOffset)
        return 0;
    qCInfo(lcTrustedClock) << "Clock offset from UTC changed" << clockOffset << systemOffset << clockZone << systemZone;
    if (clockZone == systemZone)
        return 0;
    if (m_daylightShiftApplied) {
        qCWarning(lcTrustedClock) << "Clock time zone has been changed from" << clockZone << "to" << systemZone;
        return 2;
    }
    const int day = systemNow.date().dayOfYear();
    const auto apply = [&] {
        clock->setCurrentTimeZone(systemZone);
        clock->setOffsetFromUtc(systemOffset);
        m_daylightShiftApplied = true;
    };
    if (systemOffset == clockOffset + 3600 && day >= 67 && day <= 97) {
        qCInfo(lcTrustedClock) << "Daylight Saving Time begins - clocks turned forwards 1 hour" << clockZone << "to"
                               << systemZone;
        apply();
        return 1;
    }
    if (systemOffset == clockOffset - 3600 && day >= 298 && day <= 318) {
        qCInfo(lcTrustedClock) << "Daylight Saving Time ends - clocks turned back 1 hour" << clockZone << "to"
                               << systemZone;
        apply();
        return 1;
    }
    return 0;
}

bool TrustedClock::getNtpTime()
{
    qCDebug(lcTrustedClock) << "Sending NTP request";
    const QString host = m_ntpHost;
    const quint16 port = m_ntpPortNumber;
    QHostInfo::lookupHost(host, this, [this, host, port](const QHostInfo &info) {
        if (info.addresses().isEmpty()) {
            qCCritical(lcTrustedClock) << "Cannot resolve host" << host;
            return;
        }
        if (!m_ntpClient.sendRequest(info.addresses().constFirst(), port))
            qCWarning(lcTrustedClock) << "Cannot send request";
    });
    return true;
}

void TrustedClock::onNtpReplyReceived(const QHostAddress &address, quint16 port, const NtpReply &reply)
{
    qCInfo(lcTrustedClock) << "Received NTP clock reply" << address << port;
    if (reply.isNull()) {
        qCWarning(lcTrustedClock) << "Empty NTP reply";
        return;
    }
    const qint64 offset = reply.localClockOffset();
    qCInfo(lcTrustedClock) << "NTP Local clock offset" << offset << "ms";
    UtilsFunctions *clock = UtilsFunctions::instance();
    clock->setCurrentDateTimeUtc(system().systemUtc().addMSecs(offset));
    qCInfo(lcTrustedClock) << "Synced internal clock with NTP" << clock->getCurrentDateTimeLocal();
    m_lastNtpSync = system().systemLocal();
}

void TrustedClock::loadStoredClock()
{
    if (!m_internalClockSetting())
        return;
    UtilsFunctions *clock = UtilsFunctions::instance();
    QDateTime stored;
    int offset = 0;
    QString zone;
    if (m_syncSettings) {
        stored = QDateTime::fromString(m_syncSettings->value(kClockDateTimeUtc).toString(),
                                       QStringLiteral("yyyyMMddhhmmss"));
        offset = m_syncSettings->value(kOffsetFromUtc, 0).toInt();
        zone = m_syncSettings->value(kTimeZone).toString();
    }
    clock->setInternalClock(true);
    if (offset != 0) {
        clock->setOffsetFromUtc(offset);
        qCInfo(lcTrustedClock) << "Loaded offset from UTC:" << offset;
    }
    if (stored.isValid()) {
        clock->setCurrentDateTimeUtc(stored);
        qCInfo(lcTrustedClock) << "Loaded clock date time" << stored;
    }
    if (!zone.isEmpty()) {
        qCInfo(lcTrustedClock) << "loaded clock time zone" << zone;
        clock->setCurrentTimeZone(zone);
    } else {
        const QString systemZone = system().systemTimeZoneAbbreviation();
        qCInfo(lcTrustedClock) << "set local time zone" << systemZone;
        clock->setCurrentTimeZone(systemZone);
        clock->setOffsetFromUtc(system().systemOffsetFromUtc());
    }
}
