#include "approvals/EmergencyStopCodes.h"

#include "approvals/StopCodeTable.h"
#include "platform/base/UtilsFunctions.h"
#include "store/settings/SettingsManager.h"

#include <QCryptographicHash>
#include <QSysInfo>

Q_LOGGING_CATEGORY(lcStopCodes, "zelmora.approvals.emergencystopcodes")

namespace {
// The code check and the request code follow the system's own date, not the internal clock.
QDate systemToday()
{
    return UtilsFunctions::instance()->systemLocal().date();
}
} // namespace

EmergencyStopCodes::EmergencyStopCodes(Hooks hooks, QObject *parent) : QObject(parent), m_hooks(std::move(hooks)) {}

QString EmergencyStopCodes::notSetUpText()
{
    return tr("Emergency stop codes are not set up for this installation.");
}

QString EmergencyStopCodes::setUpNotice()
{
    return StopCodeTable::isSetUp() ? QString() : notSetUpText();
}

int EmergencyStopCodes::emergencyStopPlans(const QString &code)
{
    if (!StopCodeTable::isSetUp()) {
        qCWarning(lcStopCodes).noquote() << notSetUpText();
        return -1;
    }
    const QString upper = code.toUpper();
    const QDate today = systemToday();
    if (!StopCodeTable::isCodeOf(today.month(), today.day(), upper))
        return -1;
    if (m_usedEmergencyCodes.contains(upper))
        return 1;
    if (m_hooks.queltPC && m_hooks.queltPC()) {
        qCInfo(lcStopCodes) << "Stop codes are refused for this account";
        return 1;
    }
    if (m_hooks.stopPlans)
        m_hooks.stopPlans(QStringLiteral("emergency_code"));
    m_usedEmergencyCodes.insert(upper, UtilsFunctions::instance()->getCurrentDateTimeUtc());
    saveEmergencyCodes();
    if (m_hooks.recordEvent)
        m_hooks.recordEvent(QStringLiteral("Used Stop Code"));
    return 0;
}

void EmergencyStopCodes::loadEmergencyCodes()
{
    const QVariant stored = SettingsManager::instance()->load(SettingsManager::COMMON_EMERGENCY_CODES);
    m_usedEmergencyCodes = stored.canConvert<QVariantMap>() ? stored.toMap() : QVariantMap();
    if (!stored.isNull() && !stored.canConvert<QVariantMap>())
        qCWarning(lcStopCodes) << "The record of used stop codes is unreadable; starting with none";
}

void EmergencyStopCodes::loadSupportStopRequestsDisabled()
{
    m_supportStopRequestsDisabled = SettingsManager::instance()->load(SettingsManager::SUPPORT_STOP_REQUESTS_DISABLED, false).toBool();
    if (m_supportStopRequestsDisabled)
        qCInfo(lcStopCodes) << "Support stop requests are disabled on this computer";
}

void EmergencyStopCodes::saveEmergencyCodes()
{
    SettingsManager::instance()->save(SettingsManager::COMMON_EMERGENCY_CODES, m_usedEmergencyCodes);
}

QString EmergencyStopCodes::hardwareIdFor(const QByteArray &machineId)
{
    return QString::fromLatin1(QCryptographicHash::hash(machineId, QCryptographicHash::Md5).toHex().left(6)).toUpper();
}

QString EmergencyStopCodes::hardwareId()
{
    return hardwareIdFor(QSysInfo::machineUniqueId());
}

QString EmergencyStopCodes::requestIdFor(const QByteArray &machineId, const QDate &date)
{
    return hardwareIdFor(machineId) + QStringLiteral("%1").arg(date.day() * 3, 2, 10, QLatin1Char('0'));
}

QString EmergencyStopCodes::generateEmergencyRequestId()
{
    return requestIdFor(QSysInfo::machineUniqueId(), systemToday());
}
