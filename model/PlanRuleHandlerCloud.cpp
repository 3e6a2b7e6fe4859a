// The rule's keys in the plan's cloud object.
#include "PlanRuleHandler.h"

#include "platform/base/UtilsFunctions.h"

#include <QJsonValue>

#include <cmath>

namespace {

const QString kCountsDateFormat = QStringLiteral("yyyyMMdd");

QString isoOrEmpty(const QDateTime &dt)
{
    return dt.isValid() ? dt.toString(Qt::ISODate) : QString();
}

// Whole numbers only; anything else reads as 0.
int intKey(const QJsonObject &object, const QString &key)
{
    const QJsonValue v = object.value(key);
    if (!v.isDouble())
        return 0;
    const double d = v.toDouble();
    if (!std::isfinite(d) || d != std::trunc(d) || d < double(std::numeric_limits<int>::min())
        || d > double(std::numeric_limits<int>::max()))
        return 0;
    return int(d);
}

bool boolKey(const QJsonObject &object, const QString &key)
{
    const QJsonValue v = object.value(key);
    return v.isBool() && v.toBool();
}

QDateTime isoKey(const QJsonObject &object, const QString &key)
{
    return QDateTime::fromString(object.value(key).toString(), Qt::ISODate);
}

QDateTime inSystemZone(const QDateTime &dt)
{
    if (!dt.isValid())
        return dt;
    return QDateTime(dt.date(), dt.time(), Qt::LocalTime);
}

} // namespace

void PlanRuleHandler::saveDataParseServer(QJsonObject &object) const
{
    qCDebug(lcPlanRuleHandler) << "saveDataParseServer: +";
    const QString word = typeWord(m_type);
    object.insert(QStringLiteral("ruleType"), word);
    object.insert(QStringLiteral("focusTimeType"), word);
    object.insert(QStringLiteral("focusTimeTimePeriod"), unitWord(m_limitUnits));
    object.insert(QStringLiteral("launchesAllowed"), m_launchesAllowed);
    object.insert(QStringLiteral("launchTimeAllowed"), m_launchTimeAllowed);
    object.insert(QStringLiteral("launchTimeOut"), m_launchTimeOut);
    object.insert(QStringLiteral("launchStarted"), m_launchStarted);
    qCDebug(lcPlanRuleHandler) << "parse save launchStarted" << (m_launchStarted ? "true" : "false");
    object.insert(QStringLiteral("launchBreakMin"), m_launchBreakMin);
    qCDebug(lcPlanRuleHandler) << "parse save launchesAllowed" << m_launchesAllowed;
    object.insert(QStringLiteral("launchesUsed"), m_launchesUsed);
    qCDebug(lcPlanRuleHandler) << "parse save launchesUsed" << m_launchesUsed;
    object.insert(QStringLiteral("launchTimeUsed"), m_launchTimeUsed);
    object.insert(QStringLiteral("launchBreakLeft"), m_launchBreakLeft);
    object.insert(QStringLiteral("limitAllowed"), m_limitAllowed);
    object.insert(QStringLiteral("limitUsed"), m_limitUsed);
    object.insert(QStringLiteral("limitPeriod"), m_limitPeriod);
    object.insert(QStringLiteral("deviceTimeAllowed"), m_deviceTimeAllowed);
    object.insert(QStringLiteral("deviceBreakLength"), m_deviceBreakLength);
    object.insert(QStringLiteral("deviceTimeUsed"), m_deviceTimeUsed);
    object.insert(QStringLiteral("deviceBreakTimeUsed"), m_deviceBreakTimeUsed);
    object.insert(QStringLiteral("deviceBreakActivated"), m_deviceBreakActivated);
    object.insert(QStringLiteral("deviceBreakMinLength"), m_deviceBreakMinLength);
    object.insert(QStringLiteral("breakStartedAt"), isoOrEmpty(m_breakStartedAt));
    object.insert(QStringLiteral("lastResetAt"), isoOrEmpty(m_lastResetAt));
    object.insert(QStringLiteral("lastCheckedAt"), isoOrEmpty(m_lastCheckedAt));
    object.insert(QStringLiteral("lastCountsCheckedDate"),
                  m_lastCountsCheckedDate.isValid() ? m_lastCountsCheckedDate.toString(kCountsDateFormat) : QString());
    object.insert(QStringLiteral("version"), 2);
    qCDebug(lcPlanRuleHandler) << "saveDataParseServer: +";
}

void PlanRuleHandler::loadDataParseServer(const QJsonObject &object)
{
    qCDebug(lcPlanRuleHandler) << "loadDataParseServer: +";
    m_type = typeFromWord(object.value(QStringLiteral("focusTimeType")).toString());

    m_launchesAllowed = intKey(object, QStringLiteral("launchesAllowed"));
    m_launchTimeAllowed = intKey(object, QStringLiteral("launchTimeAllowed"));
    m_launchTimeOut = intKey(object, QStringLiteral("launchTimeOut"));
    m_launchStarted = boolKey(object, QStringLiteral("launchStarted"));
    m_launchBreakMin = intKey(object, QStringLiteral("launchBreakMin"));
    m_launchesUsed = intKey(object, QStringLiteral("launchesUsed"));
    m_launchTimeUsed = intKey(object, QStringLiteral("launchTimeUsed"));
    m_launchBreakLeft = intKey(object, QStringLiteral("launchBreakLeft"));
    m_deviceTimeAllowed = intKey(object, QStringLiteral("deviceTimeAllowed"));
    m_deviceBreakLength = intKey(object, QStringLiteral("deviceBreakLength"));
    m_limitPeriod = intKey(object, QStringLiteral("limitPeriod"));
    m_limitAllowed = intKey(object, QStringLiteral("limitAllowed"));
    m_limitUsed = intKey(object, QStringLiteral("limitUsed"));

    const QString unit = object.value(QStringLiteral("focusTimeTimePeriod")).toString();
    if (unit.compare(u"Per day", Qt::CaseInsensitive) == 0) {
        m_limitUnits = LimitUnitsEnum::PerDay;
        m_limitPeriod = qMax(m_limitPeriod, 86400);
    } else if (unit.compare(u"Per week", Qt::CaseInsensitive) == 0) {
        m_limitUnits = LimitUnitsEnum::PerWeek;
        m_limitPeriod = qMax(m_limitPeriod, 604800);
    } else if (unit.compare(u"Per month", Qt::CaseInsensitive) == 0) {
        m_limitUnits = LimitUnitsEnum::PerMonth;
        m_limitPeriod = qMax(m_limitPeriod, 2592000);
    } else {
        m_limitUnits = LimitUnitsEnum::PerHourMin;
    }

    m_deviceTimeAllowed = intKey(object, QStringLiteral("deviceTimeAllowed"));
    m_deviceBreakLength = intKey(object, QStringLiteral("deviceBreakLength"));
    m_deviceTimeUsed = intKey(object, QStringLiteral("deviceTimeUsed"));
    m_deviceBreakTimeUsed = intKey(object, QStringLiteral("deviceBreakTimeUsed"));
    m_deviceBreakActivated = boolKey(object, QStringLiteral("deviceBreakActivated"));

    if (object.contains(QStringLiteral("deviceBreakMinLength")))
        m_deviceBreakMinLength = intKey(object, QStringLiteral("deviceBreakMinLength"));
    if (object.contains(QStringLiteral("breakStartedAt")))
        m_breakStartedAt = isoKey(object, QStringLiteral("breakStartedAt"));
    if (object.contains(QStringLiteral("lastResetAt")))
        storeLastResetAt(isoKey(object, QStringLiteral("lastResetAt")));
    if (object.contains(QStringLiteral("lastCheckedAt")))
        m_lastCheckedAt = isoKey(object, QStringLiteral("lastCheckedAt"));
    if (object.contains(QStringLiteral("lastCountsCheckedDate")))
        m_lastCountsCheckedDate = QDate::fromString(object.value(QStringLiteral("lastCountsCheckedDate")).toString(), kCountsDateFormat);

    // Without a known check date the next tick runs the daily reset.
    if (!m_lastCountsCheckedDate.isValid())
        m_lastCountsCheckedDate = UtilsFunctions::instance()->getTodayWithOffset().addDays(-1);

    storeLastResetAt(inSystemZone(m_lastResetAt));
    m_lastCheckedAt = inSystemZone(m_lastCheckedAt);
    emit changed();
    qCDebug(lcPlanRuleHandler) << "loadDataParseServer: -";
}
