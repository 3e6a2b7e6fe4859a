#include "PlanRuleHandler.h"
#include "model/ModelQml.h"
#include "model/QmlEnumHolder.h"

#include "platform/base/UtilsFunctions.h"
#include "store/base/Separators.h"

#include <QCoreApplication>

Q_LOGGING_CATEGORY(lcPlanRuleHandler, "zelmora.model.planrulehandler", QtInfoMsg)

namespace {

int toIntOrZero(QStringView text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

// Stored times are wall-clock times of the system zone.
QDateTime asSystemZone(const QDateTime &dt)
{
    if (!dt.isValid())
        return dt;
    return QDateTime(dt.date(), dt.time(), Qt::LocalTime);
}

QString dateTimeText(const QDateTime &dt)
{
    return dt.isValid() ? dt.toString(Qt::TextDate) : QString();
}

const QString kDateFormat = QStringLiteral("yyyyMMdd");

} // namespace

PlanRuleHandler::PlanRuleHandler(QObject *parent)
    : QObject(parent)
{
    connectSignals();
}

PlanRuleHandler::PlanRuleHandler(const PlanRuleHandler *other, QObject *parent)
    : QObject(parent)
{
    if (!other) {
        connectSignals();
        return;
    }
    setType(other->type());
    setLaunchesAllowed(other->launchesAllowed());
    setLaunchTimeAllowed(other->launchTimeAllowed());
    setLaunchTimeOut(other->launchTimeOut());
    setLaunchBreakMin(other->launchBreakMin());
    setLimitUnits(other->limitUnits());
    setLimitPeriod(other->limitPeriod());
    setLimitAllowed(other->limitAllowed());
    setPauseCount(other->pauseCount());
    setPauseLength(other->pauseLength());
    setActiveDelayLength(other->activeDelayLength());
    setInactiveDelayLength(other->inactiveDelayLength());
    setDeviceTimeAllowed(other->deviceTimeAllowed());
    setDeviceBreakLength(other->deviceBreakLength());
    setDeviceBreakMinLength(other->deviceBreakMinLength());
    setSkipCount(other->skipCount());

    resetTime();
    connectSignals();

    const bool wasBlocked = blockSignals(true);
    setLimitUsed(other->limitUsed());
    setLaunchesUsed(other->launchesUsed());
    setLaunchTimeUsed(other->launchTimeUsed());
    setLaunchBreakLeft(other->launchBreakLeft());
    setLaunchStarted(other->launchStarted());
    setPauseCountUsed(other->pauseCountUsed());
    setPauseLengthUsed(other->pauseLengthUsed());
    setPauseTemporaryLength(other->pauseTemporaryLength());
    setDeviceTimeUsed(other->deviceTimeUsed());
    setDeviceBreakTimeUsed(other->deviceBreakTimeUsed());
    setDeviceBreakActivated(other->deviceBreakActivated());
    setActiveDelayLengthLeft(other->activeDelayLengthLeft());
    setInactiveDelayLengthLeft(other->inactiveDelayLengthLeft());
    setSkipCountUsed(other->skipCountUsed());
    if (other->lastResetAt().isValid())
        storeLastResetAt(other->lastResetAt());
    if (other->lastCheckedAt().isValid())
        m_lastCheckedAt = other->lastCheckedAt();
    if (other->breakStartedAt().isValid())
        m_breakStartedAt = other->breakStartedAt();
    blockSignals(wasBlocked);
    // The daily state starts afresh (resetTime cleared it), so the copy's first
    // tick checks the plan day itself.
}

void PlanRuleHandler::connectSignals()
{
    connect(this, &PlanRuleHandler::typeChanged, this, &PlanRuleHandler::changed);
    connect(this, &PlanRuleHandler::deviceTimeAllowedChanged, this, &PlanRuleHandler::changed);
    connect(this, &PlanRuleHandler::deviceBreakLengthChanged, this, &PlanRuleHandler::changed);
    connect(this, &PlanRuleHandler::deviceBreakActivatedChanged, this, &PlanRuleHandler::changed);
    connect(this, &PlanRuleHandler::launchesAllowedChanged, this, &PlanRuleHandler::changed);
    connect(this, &PlanRuleHandler::launchesUsedChanged, this, &PlanRuleHandler::changed);
    connect(this, &PlanRuleHandler::launchTimeAllowedChanged, this, &PlanRuleHandler::changed);
    connect(this, &PlanRuleHandler::launchTimeOutChanged, this, &PlanRuleHandler::changed);
    connect(this, &PlanRuleHandler::launchBreakMinChanged, this, &PlanRuleHandler::changed);
    connect(this, &PlanRuleHandler::limitUnitsChanged, this, &PlanRuleHandler::changed);
    connect(this, &PlanRuleHandler::limitPeriodChanged, this, &PlanRuleHandler::changed);
    connect(this, &PlanRuleHandler::limitAllowedChanged, this, &PlanRuleHandler::changed);
    connect(this, &PlanRuleHandler::pauseCountChanged, this, &PlanRuleHandler::changed);
    connect(this, &PlanRuleHandler::pauseLengthChanged, this, &PlanRuleHandler::changed);
    connect(this, &PlanRuleHandler::pauseCountUsedChanged, this, &PlanRuleHandler::changed);
    connect(this, &PlanRuleHandler::pauseTemporaryLengthChanged, this, &PlanRuleHandler::changed);

    // A changed allowance restarts its counter.
    connect(this, &PlanRuleHandler::launchesAllowedChanged, this, [this] { setLaunchesUsed(0); });
    connect(this, &PlanRuleHandler::launchTimeAllowedChanged, this, [this] { setLaunchTimeUsed(0); });
    connect(this, &PlanRuleHandler::launchBreakMinChanged, this, [this] { setLaunchBreakLeft(0); });
    connect(this, &PlanRuleHandler::limitAllowedChanged, this, [this] { setLimitUsed(0); });

    connect(this, &PlanRuleHandler::activeDelayLengthChanged, this, &PlanRuleHandler::changed);
    connect(this, &PlanRuleHandler::activeDelayLengthLeftChanged, this, &PlanRuleHandler::changed);
    connect(this, &PlanRuleHandler::inactiveDelayLengthChanged, this, &PlanRuleHandler::changed);
    connect(this, &PlanRuleHandler::inactiveDelayLengthLeftChanged, this, &PlanRuleHandler::changed);
    connect(this, &PlanRuleHandler::deviceBreakMinLengthChanged, this, &PlanRuleHandler::changed);
}

void PlanRuleHandler::setType(const RuleTypeEnum::Type &value)
{
    if (m_type == value)
        return;
    m_type = value;
    emit typeChanged(value);
}

void PlanRuleHandler::setLimitUnits(const LimitUnitsEnum::Type &value)
{
    if (m_limitUnits == value)
        return;
    m_limitUnits = value;
    emit limitUnitsChanged(value);
}

void PlanRuleHandler::setLimitPeriod(int value)
{
    if (m_limitPeriod == value)
        return;
    m_limitPeriod = value;
    emit limitPeriodChanged(value);
}

void PlanRuleHandler::setLimitAllowed(int value)
{
    if (m_limitAllowed == value)
        return;
    m_limitAllowed = value;
    emit limitAllowedChanged(value);
}

void PlanRuleHandler::setLimitUsed(int value)
{
    if (m_limitUsed == value)
        return;
    m_limitUsed = value;
    emit limitUsedChanged(value);
}

void PlanRuleHandler::setLastResetAt(const QDateTime &value)
{
    if (m_lastResetAt == value)
        return;
    storeLastResetAt(value);
    emit lastResetAtChanged(value);
}

void PlanRuleHandler::setLastCheckedAt(const QDateTime &value)
{
    if (m_lastCheckedAt == value)
        return;
    m_lastCheckedAt = value;
    emit lastCheckedAtChanged(value);
}

void PlanRuleHandler::setDeviceTimeAllowed(int value)
{
    if (m_deviceTimeAllowed == value)
        return;
    m_deviceTimeAllowed = value;
    emit deviceTimeAllowedChanged(value);
}

void PlanRuleHandler::setDeviceBreakLength(int value)
{
    if (m_deviceBreakLength == value)
        return;
    m_deviceBreakLength = value;
    emit deviceBreakLengthChanged(value);
}

void PlanRuleHandler::setDeviceTimeUsed(int value)
{
    if (m_deviceTimeUsed == value)
        return;
    m_deviceTimeUsed = value;
    emit deviceTimeUsedChanged(value);
}

void PlanRuleHandler::setDeviceBreakTimeUsed(int value)
{
    if (m_deviceBreakTimeUsed == value)
        return;
    m_deviceBreakTimeUsed = value;
    emit deviceBreakTimeUsedChanged(value);
}

void PlanRuleHandler::setDeviceBreakActivated(bool value)
{
    if (m_deviceBreakActivated == value)
        return;
    m_deviceBreakActivated = value;
    emit deviceBreakActivatedChanged(value);
}

void PlanRuleHandler::setDeviceBreakMinLength(int value)
{
    if (m_deviceBreakMinLength == value)
        return;
    m_deviceBreakMinLength = value;
    emit deviceBreakMinLengthChanged(value);
}

void PlanRuleHandler::setLaunchStarted(bool value)
{
    if (m_launchStarted == value)
        return;
    m_launchStarted = value;
    emit launchStartedChanged(value);
}

void PlanRuleHandler::setLaunchesAllowed(int value)
{
    if (m_launchesAllowed == value)
        return;
    m_launchesAllowed = value;
    emit launchesAllowedChanged(value);
}

void PlanRuleHandler::setLaunchesUsed(int value)
{
    if (m_launchesUsed == value)
        return;
    m_launchesUsed = value;
    emit launchesUsedChanged(value);
}

void PlanRuleHandler::setLaunchTimeAllowed(int value)
{
    if (m_launchTimeAllowed == value)
        return;
    m_launchTimeAllowed = value;
    emit launchTimeAllowedChanged(value);
}

void PlanRuleHandler::setLaunchTimeUsed(int value)
{
    if (m_launchTimeUsed == value)
        return;
    m_launchTimeUsed = value;
    emit launchTimeUsedChanged(value);
}

void PlanRuleHandler::setLaunchBreakMin(int value)
{
    if (m_launchBreakMin == value)
        return;
    m_launchBreakMin = value;
    emit launchBreakMinChanged(value);
}

void PlanRuleHandler::setLaunchBreakLeft(int value)
{
    if (m_launchBreakLeft == value)
        return;
    m_launchBreakLeft = value;
    emit launchBreakLeftChanged(value);
}

void PlanRuleHandler::setLaunchTimeOut(int value)
{
    if (m_launchTimeOut == value)
        return;
    m_launchTimeOut = value;
    emit launchTimeOutChanged(value);
}

void PlanRuleHandler::setBreakStartedAt(const QDateTime &value)
{
    if (m_breakStartedAt == value)
        return;
    m_breakStartedAt = value;
    emit breakStartedAtChanged(value);
}

void PlanRuleHandler::setPauseCount(int value)
{
    if (m_pauseCount == value)
        return;
    m_pauseCount = value;
    emit pauseCountChanged(value);
}

void PlanRuleHandler::setPauseLength(int value)
{
    if (m_pauseLength == value)
        return;
    m_pauseLength = value;
    emit pauseLengthChanged(value);
}

void PlanRuleHandler::setPauseCountUsed(int value)
{
    if (m_pauseCountUsed == value)
        return;
    m_pauseCountUsed = value;
    emit pauseCountUsedChanged(value);
}

void PlanRuleHandler::setPauseLengthUsed(int value)
{
    if (m_pauseLengthUsed == value)
        return;
    m_pauseLengthUsed = value;
    emit pauseLengthUsedChanged(value);
}

void PlanRuleHandler::setPauseTemporaryLength(int value)
{
    if (m_pauseTemporaryLength == value)
        return;
    m_pauseTemporaryLength = value;
    emit pauseTemporaryLengthChanged(value);
}

void PlanRuleHandler::setSkipCount(int value)
{
    if (m_skipCount == value)
        return;
    m_skipCount = value;
    emit skipCountChanged(value);
}

void PlanRuleHandler::setSkipCountUsed(int value)
{
    if (m_skipCountUsed == value)
        return;
    m_skipCountUsed = value;
    emit skipCountUsedChanged(value);
}

void PlanRuleHandler::setActiveDelayLength(int value)
{
    if (m_activeDelayLength == value)
        return;
    m_activeDelayLength = value;
    emit activeDelayLengthChanged(value);
}

void PlanRuleHandler::setActiveDelayLengthLeft(int value)
{
    if (m_activeDelayLengthLeft == value)
        return;
    m_activeDelayLengthLeft = value;
    emit activeDelayLengthLeftChanged(value);
}

void PlanRuleHandler::setInactiveDelayLength(int value)
{
    if (m_inactiveDelayLength == value)
        return;
    m_inactiveDelayLength = value;
    emit inactiveDelayLengthChanged(value);
}

void PlanRuleHandler::setInactiveDelayLengthLeft(int value)
{
    if (m_inactiveDelayLengthLeft == value)
        return;
    m_inactiveDelayLengthLeft = value;
    emit inactiveDelayLengthLeftChanged(value);
}

void PlanRuleHandler::updateFrom(const PlanRuleHandler *other, bool preserveCounters)
{
    if (!other || other == this)
        return;
    const bool wasBlocked = blockSignals(true);
    setType(other->type());
    setLimitUnits(other->limitUnits());
    setLimitPeriod(other->limitPeriod());
    setLimitAllowed(other->limitAllowed());
    if (!preserveCounters) {
        setLimitUsed(other->limitUsed());
        if (other->lastResetAt().isValid())
            storeLastResetAt(other->lastResetAt());
        if (other->lastCheckedAt().isValid())
            m_lastCheckedAt = other->lastCheckedAt();
    }
    setDeviceTimeAllowed(other->deviceTimeAllowed());
    setDeviceBreakLength(other->deviceBreakLength());
    setDeviceBreakMinLength(other->deviceBreakMinLength());
    if (!preserveCounters) {
        setDeviceTimeUsed(other->deviceTimeUsed());
        setDeviceBreakTimeUsed(other->deviceBreakTimeUsed());
        setDeviceBreakActivated(other->deviceBreakActivated());
        if (other->breakStartedAt().isValid())
            m_breakStartedAt = other->breakStartedAt();
    }
    setLaunchesAllowed(other->launchesAllowed());
    setLaunchTimeAllowed(other->launchTimeAllowed());
    setLaunchBreakMin(other->launchBreakMin());
    setLaunchTimeOut(other->launchTimeOut());
    if (!preserveCounters) {
        setLaunchStarted(other->launchStarted());
        setLaunchesUsed(other->launchesUsed());
        setLaunchTimeUsed(other->launchTimeUsed());
        setLaunchBreakLeft(other->launchBreakLeft());
    }
    setPauseCount(other->pauseCount());
    setPauseLength(other->pauseLength());
    if (!preserveCounters) {
        setPauseCountUsed(other->pauseCountUsed());
        setPauseLengthUsed(other->pauseLengthUsed());
        setPauseTemporaryLength(other->pauseTemporaryLength());
    }
    setActiveDelayLength(other->activeDelayLength());
    setInactiveDelayLength(other->inactiveDelayLength());
    if (!preserveCounters) {
        setActiveDelayLengthLeft(other->activeDelayLengthLeft());
        setInactiveDelayLengthLeft(other->inactiveDelayLengthLeft());
        setSkipCountUsed(other->skipCountUsed());
    } else {
        // Only the wizard's edit keeps the counters; the cloud object carries
        // no skip allowance, so a merge from it must not clear ours.
        setSkipCount(other->skipCount());
    }
    blockSignals(wasBlocked);
    emit changed();
}

QString PlanRuleHandler::typeWord(RuleTypeEnum::Type type)
{
    switch (type) {
    case RuleTypeEnum::JustBlock:
        return QStringLiteral("Block");
    case RuleTypeEnum::TimeLimit:
        return QStringLiteral("Per");
    case RuleTypeEnum::LaunchLimit:
        return QStringLiteral("Launches");
    case RuleTypeEnum::ScreenBreak:
        return QStringLiteral("Break");
    case RuleTypeEnum::TimeGoal:
        return QStringLiteral("Goal");
    default:
        return QString();
    }
}

RuleTypeEnum::Type PlanRuleHandler::typeFromWord(QStringView word)
{
    if (word.compare(u"Block", Qt::CaseInsensitive) == 0)
        return RuleTypeEnum::JustBlock;
    if (word.compare(u"Launches", Qt::CaseInsensitive) == 0)
        return RuleTypeEnum::LaunchLimit;
    if (word.compare(u"Break", Qt::CaseInsensitive) == 0)
        return RuleTypeEnum::ScreenBreak;
    if (word.compare(u"Per", Qt::CaseInsensitive) == 0)
        return RuleTypeEnum::TimeLimit;
    if (word.compare(u"Goal", Qt::CaseInsensitive) == 0)
        return RuleTypeEnum::TimeGoal;
    return RuleTypeEnum::Undefined;
}

QString PlanRuleHandler::unitWord(LimitUnitsEnum::Type units)
{
    switch (units) {
    case LimitUnitsEnum::PerDay:
        return QStringLiteral("Per Day");
    case LimitUnitsEnum::PerWeek:
        return QStringLiteral("Per Week");
    case LimitUnitsEnum::PerMonth:
        return QStringLiteral("Per Month");
    default:
        return QStringLiteral("Per Hour");
    }
}

namespace {
// Reads a unit word; day, week and month units raise a shorter period to one unit.
LimitUnitsEnum::Type unitsFromWord(QStringView word, int &period)
{
    if (word.compare(u"Per day", Qt::CaseInsensitive) == 0) {
        period = qMax(period, 86400);
        return LimitUnitsEnum::PerDay;
    }
    if (word.compare(u"Per week", Qt::CaseInsensitive) == 0) {
        period = qMax(period, 604800);
        return LimitUnitsEnum::PerWeek;
    }
    if (word.compare(u"Per month", Qt::CaseInsensitive) == 0) {
        period = qMax(period, 2592000);
        return LimitUnitsEnum::PerMonth;
    }
    return LimitUnitsEnum::PerHourMin;
}
} // namespace

void PlanRuleHandler::registerQml()
{
    registerQmlEnumHolder(RuleTypeEnum::staticMetaObject, ModelQml::planRuleEnumsUri, "ruleType");
    registerQmlEnumHolder(LimitUnitsEnum::staticMetaObject, ModelQml::planRuleEnumsUri, "limitUnits");
}

QString PlanRuleHandler::saveData() const
{
    const auto num = [](int v) { return QString::number(v); };
    const auto flag = [](bool v) { return v ? QStringLiteral("1") : QStringLiteral("0"); };
    const QStringList fields{
        typeWord(m_type),
        num(m_launchesAllowed),
        num(m_launchTimeAllowed),
        num(m_launchBreakMin),
        unitWord(m_limitUnits),
        num(m_limitAllowed),
        num(m_launchesUsed),
        num(m_launchTimeUsed),
        num(m_launchBreakLeft),
        num(m_limitUsed),
        QStringLiteral("0"),
        num(m_launchTimeOut),
        flag(m_launchStarted),
        num(m_limitPeriod),
        dateTimeText(m_lastResetAt),
        dateTimeText(m_lastCheckedAt),
        num(m_pauseCount),
        num(m_pauseLength),
        num(m_pauseCountUsed),
        num(m_pauseLengthUsed),
        m_lastCountsCheckedDate.isValid() ? m_lastCountsCheckedDate.toString(kDateFormat) : QString(),
        num(m_deviceTimeAllowed),
        num(m_deviceBreakLength),
        num(m_deviceTimeUsed),
        num(m_deviceBreakTimeUsed),
        flag(m_deviceBreakActivated),
        dateTimeText(m_breakStartedAt),
        num(m_activeDelayLength),
        num(m_activeDelayLengthLeft),
        num(m_inactiveDelayLength),
        num(m_inactiveDelayLengthLeft),
        num(m_deviceBreakMinLength),
        num(m_skipCount),
        num(m_skipCountUsed),
    };
    return Separators::joinBetween(fields, Separators::LVL_1);
}

void PlanRuleHandler::loadData(const QString &data)
{
    const QStringList f = Separators::split(data, Separators::LVL_1);
    const qsizetype n = f.size();
    qCDebug(lcPlanRuleHandler) << "PlanRuleHandler Load" << n;
    if (n <= 3)
        return;
    // Strings of 4 to 9 fields come from no release; a missing field reads as empty.
    const auto field = [&f, n](qsizetype i) { return i < n ? QStringView(f.at(i)) : QStringView(); };

    m_type = typeFromWord(field(0));
    m_launchesAllowed = toIntOrZero(field(1));
    m_launchTimeAllowed = toIntOrZero(field(2));
    m_launchBreakMin = toIntOrZero(field(3));

    m_limitPeriod = (n > 13 && !field(13).isEmpty()) ? toIntOrZero(field(13)) : 3600;
    m_limitUnits = unitsFromWord(field(4), m_limitPeriod);

    const int allowed = toIntOrZero(field(5));
    m_limitAllowed = (!field(5).isEmpty() && allowed >= 60) ? allowed : 300;

    m_launchesUsed = toIntOrZero(field(6));
    m_launchTimeUsed = toIntOrZero(field(7));
    m_launchBreakLeft = toIntOrZero(field(8));
    m_limitUsed = toIntOrZero(field(9));

    if (n > 11) {
        m_launchTimeOut = toIntOrZero(field(11));
        setLaunchStarted(n > 12 && field(12) == u"1");
    } else {
        m_launchTimeOut = 300;
        setLaunchStarted(false);
    }

    if (n > 15) {
        storeLastResetAt(QDateTime::fromString(f.at(14), Qt::TextDate));
        m_lastCheckedAt = QDateTime::fromString(f.at(15), Qt::TextDate);
        qCDebug(lcPlanRuleHandler) << "reset and checked data loaded" << m_lastResetAt << m_lastCheckedAt << f.at(14) << f.at(15);
    } else {
        const QDateTime now = UtilsFunctions::instance()->getCurrentDateTimeLocal();
        storeLastResetAt(now);
        m_lastCheckedAt = now;
    }
    storeLastResetAt(asSystemZone(m_lastResetAt));
    m_lastCheckedAt = asSystemZone(m_lastCheckedAt);

    if (n > 20) {
        setPauseCount(toIntOrZero(f.at(16)));
        setPauseLength(toIntOrZero(f.at(17)));
        setPauseCountUsed(toIntOrZero(f.at(18)));
        setPauseLengthUsed(toIntOrZero(f.at(19)));
        m_lastCountsCheckedDate = QDate::fromString(f.at(20), kDateFormat);
    }
    if (n > 25) {
        m_deviceTimeAllowed = toIntOrZero(f.at(21));
        m_deviceBreakLength = toIntOrZero(f.at(22));
        m_deviceTimeUsed = toIntOrZero(f.at(23));
        m_deviceBreakTimeUsed = toIntOrZero(f.at(24));
        m_deviceBreakActivated = f.at(25) == u"1";
    }
    if (n > 26)
        m_breakStartedAt = QDateTime::fromString(f.at(26), Qt::TextDate);
    if (n > 30) {
        m_activeDelayLength = toIntOrZero(f.at(27));
        m_activeDelayLengthLeft = toIntOrZero(f.at(28));
        m_inactiveDelayLength = toIntOrZero(f.at(29));
        m_inactiveDelayLengthLeft = toIntOrZero(f.at(30));
    }
    if (n > 31)
        m_deviceBreakMinLength = toIntOrZero(f.at(31));
    if (n > 33) {
        setSkipCount(toIntOrZero(f.at(32)));
        setSkipCountUsed(toIntOrZero(f.at(33)));
    }
    emit changed();
}

QString PlanRuleHandler::sessionWord() const
{
    return m_type == RuleTypeEnum::JustBlock ? QCoreApplication::translate("QObject", "Focus session")
                                             : QCoreApplication::translate("QObject", "Session");
}

QString PlanRuleHandler::blackListName() const
{
    switch (m_type) {
    case RuleTypeEnum::JustBlock:
        return QCoreApplication::translate("QObject", "Blacklist");
    case RuleTypeEnum::TimeLimit:
    case RuleTypeEnum::LaunchLimit:
        return QCoreApplication::translate("QObject", "Limit List");
    case RuleTypeEnum::ScreenBreak:
        return QCoreApplication::translate("QObject", "Break");
    case RuleTypeEnum::TimeGoal:
        return QCoreApplication::translate("QObject", "Goal List");
    default:
        return QString();
    }
}

QString PlanRuleHandler::actionWord() const
{
    switch (m_type) {
    case RuleTypeEnum::JustBlock:
        return QCoreApplication::translate("QObject", "Block");
    case RuleTypeEnum::TimeLimit:
        return QCoreApplication::translate("QObject", "Time Limit");
    case RuleTypeEnum::LaunchLimit:
        return QCoreApplication::translate("QObject", "Launch Limit");
    case RuleTypeEnum::ScreenBreak:
        return QCoreApplication::translate("QObject", "Screen Break");
    case RuleTypeEnum::TimeGoal:
        return QCoreApplication::translate("QObject", "Goal");
    default:
        return QString();
    }
}

void PlanRuleHandler::resetTime()
{
    qCDebug(lcPlanRuleHandler) << "resetTime()";
    setLaunchesUsed(0);
    setLaunchTimeUsed(0);
    setLaunchBreakLeft(0);
    setLimitUsed(0);
    setPauseCountUsed(0);
    setPauseLengthUsed(0);
    setPauseTemporaryLength(0);
    setLaunchStarted(false);
    setDeviceTimeUsed(0);
    setDeviceBreakTimeUsed(0);
    setActiveDelayLengthLeft(0);
    setInactiveDelayLengthLeft(0);
    m_deviceBreakActivated = false;
    m_breakStartedAt = QDateTime();
    // The internal clock, not the system clock: a changed system clock must
    // not move the start of a period.
    storeLastResetAt(UtilsFunctions::instance()->getCurrentDateTimeLocal());
    m_lastCheckedAt = m_lastResetAt;
    m_lastCountsCheckedDate = QDate();
}
