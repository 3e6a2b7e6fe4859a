// Period resets of time limits, time goals and screen breaks, and the daily
// reset of the pause, skip and launch counters.
#include "PlanRuleHandler.h"

#include "platform/base/UtilsFunctions.h"

namespace {

// A wall-clock date and time in the same zone as the reference time.
QDateTime sameZone(const QDateTime &reference, const QDate &date, const QTime &time)
{
    switch (reference.timeSpec()) {
    case Qt::UTC:
        return QDateTime(date, time, Qt::UTC);
    case Qt::OffsetFromUTC:
        return QDateTime(date, time, Qt::OffsetFromUTC, reference.offsetFromUtc());
    default:
        return QDateTime(date, time, Qt::LocalTime);
    }
}

// Midnights for the date-only span helpers; UTC keeps them free of zone lookups.
QDateTime midnight(const QDate &date)
{
    return QDateTime(date, QTime(0, 0), Qt::UTC);
}

// The latest date on or before day whose weekday is startOfWeek (0 = Sunday).
QDate weekStartOf(const QDate &day, int startOfWeek)
{
    const int s = startOfWeek == 0 ? 7 : startOfWeek;
    int k = day.dayOfWeek() - s;
    if (k < 0)
        k += 7;
    return day.addDays(-k);
}

// Tells the zones of local times apart without a zone lookup.
int zoneKey(const QDateTime &dt)
{
    return dt.timeSpec() == Qt::OffsetFromUTC ? dt.offsetFromUtc() * 4 + 3 : int(dt.timeSpec());
}

} // namespace

qint64 PlanRuleHandler::lastResetMs() const
{
    if (!m_lastResetMsKnown) {
        m_lastResetMs = m_lastResetAt.toMSecsSinceEpoch();
        m_lastResetMsKnown = true;
    }
    return m_lastResetMs;
}

QDate PlanRuleHandler::planDay() const
{
    // The plan day changes only on a whole minute of UTC (a local midnight
    // plus whole hours), so one look-up per minute, offset and zone is exact.
    UtilsFunctions *uf = UtilsFunctions::instance();
    const qint64 minute = UtilsFunctions::roundDown(uf->getCurrentDateTimeUtc().toMSecsSinceEpoch(), 60000);
    const int offsetHours = uf->nextDayOffsetHours();
    const int zone = zoneKey(uf->getCurrentDateTimeLocal());
    if (!m_planDay.isValid() || minute != m_planDayMinute || offsetHours != m_planDayOffsetHours || zone != m_planDayZone) {
        m_planDay = uf->getTodayWithOffset();
        m_planDayMinute = minute;
        m_planDayOffsetHours = offsetHours;
        m_planDayZone = zone;
    }
    return m_planDay;
}

void PlanRuleHandler::repairLastResetAt(const QDateTime &now)
{
    UtilsFunctions *uf = UtilsFunctions::instance();
    const QDate planDay = uf->getTodayWithOffset();
    const char *message = nullptr;
    switch (m_limitUnits) {
    case LimitUnitsEnum::PerHourMin:
        if (m_limitPeriod >= 3600) {
            const int h = now.time().hour();
            const int step = m_limitPeriod / 3600;
            storeLastResetAt(sameZone(now, now.date(), QTime(h - h % step, 0)));
            message = "Last reset not valid \u2013 setting to period start:";
        } else {
            storeLastResetAt(now);
            message = "Last reset not valid \u2013 periodHours zero, setting to now:";
        }
        break;
    case LimitUnitsEnum::PerDay:
        storeLastResetAt(sameZone(now, planDay, QTime(0, 0)));
        message = "Last reset not valid \u2013 setting to start of today:";
        break;
    case LimitUnitsEnum::PerWeek:
        storeLastResetAt(sameZone(now, uf->getWeekStartDate(uf->startOfWeek()), QTime(0, 0)));
        message = "Last reset not valid \u2013 setting to start of week:";
        break;
    case LimitUnitsEnum::PerMonth:
        storeLastResetAt(sameZone(now, QDate(planDay.year(), planDay.month(), 1), QTime(0, 0)));
        message = "Last reset not valid \u2013 setting to start of month:";
        break;
    default:
        storeLastResetAt(sameZone(now, planDay, QTime(0, 0)));
        message = "Last reset not valid \u2013 defaulting to start of today:";
        break;
    }
    // A plan that has never reset (a new one) starts here: no fault to warn of.
    qCDebug(lcPlanRuleHandler).noquote() << QString::fromUtf8(message) << m_lastResetAt.toString();
}

int PlanRuleHandler::resetIfNewPeriod()
{
    UtilsFunctions *uf = UtilsFunctions::instance();
    const QDateTime now = uf->getCurrentDateTimeLocal();
    // The same instant as now, without a zone conversion.
    const qint64 nowMs = uf->getCurrentDateTimeUtc().toMSecsSinceEpoch();
    if (!m_lastResetAt.isValid())
        repairLastResetAt(now);

    int result = 0;
    if (m_type == RuleTypeEnum::TimeLimit || m_type == RuleTypeEnum::TimeGoal) {
        switch (m_limitUnits) {
        case LimitUnitsEnum::PerHourMin: {
            const QTime nowTime = now.time();
            const QTime resetTime = m_lastResetAt.time();
            const bool hourRule = m_limitPeriod % 3600 == 0;
            int span; // the period in minutes
            bool passed;
            if (hourRule) {
                const int h = qMax(1, m_limitPeriod / 3600);
                span = h * 60;
                passed = resetTime.hour() / h != nowTime.hour() / h && nowTime.minute() == 0;
            } else {
                const int p = qMax(1, m_limitPeriod / 60);
                span = p;
                const int m = nowTime.minute();
                passed = (nowTime.hour() * 60 + m) % p == 0 && m - m % p != resetTime.minute();
            }
            const bool sameDate = now.date() == m_lastResetAt.date();
            // Whole minutes as getMinsBetween counts them: seconds truncated, then minutes.
            const bool within = sameDate && (nowMs - lastResetMs()) / 1000 / 60 < span;
            if (within && !passed)
                break;
            result = within ? 1 : 2;
            qCInfo(lcPlanRuleHandler).noquote() << (hourRule ? "New hour period" : "New minute period")
                                                << (passed ? "passed" : "was missed") << "- reset allowed time."
                                                << m_lastResetAt.toString() << now.toString();
            break;
        }
        case LimitUnitsEnum::PerDay: {
            const qint64 days = m_lastResetAt.date().daysTo(planDay());
            if (m_limitPeriod < 86400 || days < m_limitPeriod / 86400)
                break;
            qCInfo(lcPlanRuleHandler).noquote() << "New days period - reset allowed time." << now.toString();
            result = 2;
            break;
        }
        case LimitUnitsEnum::PerWeek: {
            const QDate resetDate = m_lastResetAt.date();
            const QDate weekStart = weekStartOf(resetDate, uf->startOfWeek());
            const int weeks = UtilsFunctions::getWeeksBetween(midnight(weekStart), midnight(planDay()));
            qCDebug(lcPlanRuleHandler) << "Last Reset Date:" << resetDate << "Last Reset Week Start:" << weekStart;
            qCDebug(lcPlanRuleHandler) << "Weeks Between:" << weeks << "Required Weeks:" << m_limitPeriod / 604800;
            if (m_limitPeriod < 604800 || weeks < m_limitPeriod / 604800)
                break;
            qCInfo(lcPlanRuleHandler).noquote() << "New weeks period - reset allowed time." << now.toString();
            result = 2;
            break;
        }
        case LimitUnitsEnum::PerMonth: {
            const QDate resetDate = m_lastResetAt.date();
            const QDate monthStart(resetDate.year(), resetDate.month(), 1);
            const int months = UtilsFunctions::getMonthsBetween(midnight(monthStart), midnight(planDay()));
            if (m_limitPeriod < 2592000 || months < m_limitPeriod / 2592000)
                break;
            qCInfo(lcPlanRuleHandler).noquote() << "New months period - reset allowed time." << now.toString();
            result = 2;
            break;
        }
        default:
            break;
        }
        if (result != 0) {
            storeLastResetAt(now);
            m_lastResetMs = nowMs;
            m_lastResetMsKnown = true;
            if (m_limitUsed == 0)
                result = 0;
        }
    } else if (m_type == RuleTypeEnum::ScreenBreak) {
        if (m_lastResetAt.date().daysTo(planDay()) >= 1) {
            qCInfo(lcPlanRuleHandler).noquote() << "New days period - reset screen break used time." << now.toString();
            storeLastResetAt(now);
            result = 2;
        }
    }
    m_lastCheckedAt = now;
    return result;
}

bool PlanRuleHandler::resetDailyCounts()
{
    const QDate today = planDay();
    if (m_lastCountsCheckedDate.isValid() && m_lastCountsCheckedDate == today)
        return false;
    UtilsFunctions *uf = UtilsFunctions::instance();

    bool result = false;
    if (m_pauseCountUsed > 0) {
        qCInfo(lcPlanRuleHandler).noquote() << "Resetting pauses as new day" << uf->getCurrentDateTimeLocal().toString();
        setPauseCountUsed(0);
        setPauseLengthUsed(0);
        result = true;
    }
    if (m_skipCountUsed > 0) {
        qCInfo(lcPlanRuleHandler).noquote() << "Resetting skips as new day" << uf->getCurrentDateTimeLocal().toString();
        setSkipCountUsed(0);
        result = true;
    }
    if (m_type == RuleTypeEnum::LaunchLimit) {
        qCInfo(lcPlanRuleHandler).noquote() << "New day so resetting launches" << m_lastCountsCheckedDate.toString(Qt::ISODate)
                                            << uf->getCurrentDateTimeLocal().toString();
        setLaunchesUsed(0);
        setLaunchTimeUsed(0);
        setLaunchBreakLeft(0);
        setLaunchStarted(false);
        m_breakStartedAt = QDateTime();
        result = true;
    }
    m_lastCountsCheckedDate = today;
    return result;
}

int PlanRuleHandler::nextResetIn() const
{
    int result = 0;
    if (m_type == RuleTypeEnum::TimeLimit || m_type == RuleTypeEnum::TimeGoal) {
        UtilsFunctions *uf = UtilsFunctions::instance();
        const QDateTime now = uf->getCurrentDateTimeLocal();
        if (m_limitUnits == LimitUnitsEnum::PerHourMin) {
            const int p = qMax(1, m_limitPeriod / 60);
            const QTime t = now.time();
            result = m_limitPeriod - ((t.hour() * 60 + t.minute()) % p) * 60 - t.second();
        } else {
            // The moment the period check will reset: the start of the plan
            // day on which the period is over.
            const QDate base = m_lastResetAt.isValid() ? m_lastResetAt.date() : uf->getTodayWithOffset();
            QDate resetDay;
            switch (m_limitUnits) {
            case LimitUnitsEnum::PerDay:
                if (m_limitPeriod >= 86400)
                    resetDay = base.addDays(m_limitPeriod / 86400);
                break;
            case LimitUnitsEnum::PerWeek:
                if (m_limitPeriod >= 604800)
                    resetDay = weekStartOf(base, uf->startOfWeek()).addDays(7 * (m_limitPeriod / 604800));
                break;
            case LimitUnitsEnum::PerMonth:
                if (m_limitPeriod >= 2592000)
                    resetDay = QDate(base.year(), base.month(), 1).addMonths(m_limitPeriod / 2592000);
                break;
            default:
                break;
            }
            if (resetDay.isValid()) {
                // Wall-clock seconds, as the plan day itself is counted.
                const QDateTime wallNow(now.date(), now.time(), Qt::UTC);
                const QDateTime wallReset = QDateTime(resetDay, QTime(0, 0), Qt::UTC).addSecs(qint64(uf->nextDayOffsetHours()) * 3600);
                result = int(qMax<qint64>(0, wallNow.secsTo(wallReset)));
            }
        }
    }
    qCDebug(lcPlanRuleHandler) << "nextResetIn:" << result;
    return result;
}
