// Notices and saves of running, waiting and paused plans, and the order in
// which an Active plan's duties run.
#include "engine/duties/PlanDuties.h"

#include "engine/breaks/BreakScreens.h"
#include "model/Plan.h"
#include "model/schedule/TimeLine.h"
#include "platform/base/UtilsFunctions.h"
#include "watcher/Watcher.h"
#include "watcher/WatcherInterfaces.h"
#include "watcher/SettingRead.h"

namespace {
QString hms(int secs)
{
    return UtilsFunctions::secsToHMS(secs);
}

bool usageChanged(const PlanRuleHandler *rule)
{
    return rule->previousUsageLeft() != rule->usageLeft() && rule->previousUsageLeft() != 0;
}
} // namespace

void PlanDuties::notify(const Plan *plan, bool show, const QString &message, const QString &sound)
{
    m_notices->notify(show, plan->name(), message, sound, 5000, QString());
}

void PlanDuties::savePlan(Plan *plan, int index)
{
    emit plan->changed();
    m_plans->savePlanNumToCloud(index);
}

void PlanDuties::recordEvent(const QString &name, const Plan *plan)
{
    m_events->saveEvent(name, QString(), plan, QString(), QString(), QString(), QString());
}

void PlanDuties::activePlan(Plan *plan, int index, int tickReason, QString &ruleTickReason)
{
    Q_UNUSED(tickReason)
    if (ruleTickReason == QLatin1String("Break started")) {
        plan->setPlanBreakAborted(false);
        savePlan(plan, index);
        recordEvent(ruleTickReason, plan);
    } else if (ruleTickReason == QLatin1String("Launch break ended")) {
        savePlan(plan, index);
        recordEvent(ruleTickReason, plan);
    }
    periodicSave(plan, index);
    activePomodoroBreak(plan);
    if (plan->schedule()->style() == scheduleStyle::Pomodoro && plan->schedule()->pomodoroRemainingStepTime() == 30)
        notify(plan, plan->notifyStatus(), tr("Pomodoro ending in 30s"));
    computerBreak(plan, index, ruleTickReason);
    syncedSkip(plan, ruleTickReason);
    sessionIntervals(plan);
    usageNotices(plan);
    reasonNotices(plan, index, ruleTickReason);
}

void PlanDuties::periodicSave(Plan *plan, int index)
{
    const PlanRuleHandler *rule = plan->rule();
    const bool changed = usageChanged(rule);
    const int left = rule->usageLeft();
    if (UtilsFunctions::instance()->secondsIdle() > 15) {
        if (changed && left % 300 == 0 && rule->usageUsed() >= 1) {
            qCInfo(lcDuties) << "Saving plan periodically as usage time used (user idle)" << plan->name() << hms(left);
            savePlan(plan, index);
        }
        return;
    }
    if (changed && left % 60 == 0 && rule->usageUsed() >= 1) {
        qCInfo(lcDuties) << "Saving plan as usage time used (user active)" << plan->name() << hms(left);
        savePlan(plan, index);
    } else if (rule->breakLeft() != rule->previousBreakLeft() && rule->breakLeft() % 60 == 0 && rule->usageUsed() >= 1) {
        qCInfo(lcDuties) << "Saving plan as break time used (user active)" << plan->name() << hms(rule->breakLeft());
        savePlan(plan, index);
    }
}

void PlanDuties::sessionIntervals(Plan *plan)
{
    const int left = plan->schedule()->timeLeft();
    if (left <= 0)
        return;
    const int separator = readSetting(m_store, &ControllerSettings::notificationsSeparator);
    const int above = readSetting(m_store, &ControllerSettings::notificationsSeparatorAbove);
    const int below = readSetting(m_store, &ControllerSettings::notificationsSeparatorBelow);
    bool due = false;
    if (above != 0 && left > separator)
        due = left % above == 0;
    else
        due = below != 0 && left < separator && left % below == 0;
    if (due)
        notify(plan, plan->notifyIntervals(), tr("Session ends in %1.").arg(hms(left)));
    if (left == 30)
        notify(plan, plan->notifyIntervals(), tr("Session ends in 30s."));
}

void PlanDuties::usageNotices(Plan *plan)
{
    const PlanRuleHandler *rule = plan->rule();
    if (!usageChanged(rule))
        return;
    const int left = rule->usageLeft();
    switch (rule->type()) {
    case RuleTypeEnum::ScreenBreak:
        if (m_breaks.planBreakId().isEmpty()) {
            const int untilBreak = rule->deviceTimeAllowed() - rule->deviceTimeUsed();
            if (untilBreak == 60)
                notify(plan, plan->notifyStarting(), tr("Break starting in 1 minute."));
            else if (untilBreak == 300)
                notify(plan, plan->notifyStarting(), tr("Break starting in 5 minutes."));
        }
        break;
    case RuleTypeEnum::TimeLimit:
        if (left == 300)
            notify(plan, plan->notifyUsage(), tr("5m usage left"));
        else if (left == 60)
            notify(plan, plan->notifyUsage(), tr("1m usage left"));
        else if (left == 30)
            notify(plan, plan->notifyUsage(), tr("30s usage left"));
        else if (left == 10)
            notify(plan, plan->notifyUsage(), tr("10s usage left"));
        break;
    case RuleTypeEnum::TimeGoal:
        if (left == 300) {
            notify(plan, plan->notifyUsage(), tr("5m goal left"));
        } else if (rule->limitAllowed() == left + 1) {
            notify(plan, plan->notifyUsage(), tr("Goal started!"), QStringLiteral("goal-start.wav"));
            recordEvent(QStringLiteral("Goal started"), plan);
        } else if (left == 0) {
            notify(plan, plan->notifyUsage(), tr("Goal achieved!"), QStringLiteral("goal-finish.wav"));
            recordEvent(QStringLiteral("Goal achieved"), plan);
        }
        break;
    default:
        break;
    }
}

void PlanDuties::reasonNotices(Plan *plan, int index, const QString &reason)
{
    if (reason.isEmpty())
        return;
    const PlanRuleHandler *rule = plan->rule();
    const bool show = plan->notifyStatus();
    if (reason == QLatin1String("Launch started")) {
        notify(plan, show, tr("Launch started\n%1 allowed").arg(hms(rule->launchTimeAllowed())));
    } else if (reason == QLatin1String("Launch ended")) {
        notify(plan, show, tr("Launch ended\n%1 break").arg(hms(rule->launchBreakMin())));
    } else if (reason == QLatin1String("Break ended")) {
        notify(plan, show, tr("Break ended"));
    } else if (reason == QLatin1String("Time limit reset scheduled") || reason == QLatin1String("Time limit reset missed")) {
        notify(plan, show, tr("Time limit reset to %1").arg(hms(rule->limitAllowed())));
        emit plan->changed();
        if (reason.endsWith(QLatin1String("scheduled")))
            m_plans->savePlanNumToCloud(index);
        if (ownsBreak(plan)) {
            qCInfo(lcDuties) << "Time Limit break ended" << plan->name();
            m_breaks.hideBreakWindow();
        }
        recordEvent(reason, plan);
        return;
    } else if (reason == QLatin1String("Time goal reset scheduled") || reason == QLatin1String("Time goal reset missed")) {
        notify(plan, show, tr("Time goal reset to %1").arg(hms(rule->limitAllowed())));
        emit plan->changed();
        if (reason.endsWith(QLatin1String("scheduled")))
            m_plans->savePlanNumToCloud(index);
        recordEvent(reason, plan);
        return;
    } else if (reason == QLatin1String("ResetDailyCounts")) {
        notify(plan, show, tr("Reset pause/launch allowances"));
    } else {
        return;
    }
    savePlan(plan, index);
    recordEvent(reason, plan);
}

// The resets of a waiting or paused plan: no event is recorded.
void PlanDuties::resetNotices(Plan *plan, int index, const QString &reason, bool paused)
{
    const bool limit = reason == QLatin1String("Time limit reset scheduled") || reason == QLatin1String("Time limit reset missed");
    const bool goal = reason == QLatin1String("Time goal reset scheduled") || reason == QLatin1String("Time goal reset missed");
    const bool daily = reason == QLatin1String("ResetDailyCounts");
    if (!limit && !goal && !daily)
        return;
    const bool scheduled = reason.endsWith(QLatin1String("scheduled"));
    PlanScheduleHandler *schedule = plan->schedule();
    bool quiet = false;
    if (!paused && schedule->style() == scheduleStyle::Weekly) {
        const auto *today = schedule->weeklyList()->get(UtilsFunctions::instance()->getDayIndex());
        const auto *line = today ? qobject_cast<const TimeLine *>(today) : nullptr;
        quiet = !line || line->intervalCount() == 0;
    }
    if (paused)
        qCInfo(lcDuties) << reason << plan->name();
    const PlanRuleHandler *rule = plan->rule();
    QString message;
    if (limit)
        message = tr("Time limit reset to %1").arg(hms(rule->limitAllowed()));
    else if (goal)
        message = tr("Time goal reset to %1").arg(hms(rule->limitAllowed()));
    else
        message = tr("Reset pause/launch allowances");
    if (!quiet)
        notify(plan, plan->notifyStatus(), message);

    if (daily) {
        savePlan(plan, index);
        return;
    }
    emit plan->changed();
    if (paused) {
        if (scheduled)
            m_plans->savePlanNumToCloud(index);
        return;
    }
    m_plans->savePlanNumToCloud(index);
    if (scheduled)
        m_plans->savePlanNumToCloud(index);
}

void PlanDuties::standbyPlan(Plan *plan, int index)
{
    PlanScheduleHandler *schedule = plan->schedule();
    const scheduleStyle::Type style = schedule->style();
    if ((style == scheduleStyle::Quick && schedule->quickDelayEnabled() && schedule->quickDelayLeft() % 30 == 0)
        || (style == scheduleStyle::Pomodoro && schedule->pomodoroCurrentTime() % 30 == 0)) {
        qCInfo(lcDuties) << "Plan inactive time used so save plan.";
        m_plans->savePlanNumToCloud(index);
    }
    const QString reason = plan->tick(false, m_watcher.state().systemIdle && plan->idleTimeout());
    emit plan->changed();
    resetNotices(plan, index, reason, false);

    if (style == scheduleStyle::Pomodoro) {
        m_breaks.storePomodoroRemainingStepTime(schedule->pomodoroRemainingStepTime());
        if (schedule->pomodoroRemainingStepTime() == 30 && (!schedule->pomodoroBreakScreen() || plan->planBreakAborted()))
            notify(plan, plan->notifyStatus(), tr("Starting in 30s"));
    } else if (style == scheduleStyle::Weekly) {
        const int until = schedule->timeUntil();
        if (until > 0 && until <= 3599) {
            qCInfo(lcDuties) << plan->name() << "time until" << hms(until);
            if (until == 30)
                notify(plan, plan->notifyStarting(), tr("Starting in 30s"));
            else if (until == 300)
                notify(plan, plan->notifyStarting(), tr("Starting in 5 minutes"));
        }
    }
    standbyBreak(plan, index);
}

void PlanDuties::pausedPlan(Plan *plan, int index)
{
    const PlanRuleHandler *rule = plan->rule();
    if (rule->pauseLengthUsed() == 0) {
        qCInfo(lcDuties) << "Plan was just paused so save it:" << plan->name();
        savePlan(plan, index);
    }
    const int left = rule->pauseTemporaryLength() - rule->pauseLengthUsed();
    if (left == 60 || left == 30)
        notify(plan, plan->notifyStatus(), tr("Pause ends in %1 seconds.").arg(left));
    if (left % 30 == 0) {
        qCInfo(lcDuties) << "Plan pause time used so save plan:" << plan->name();
        m_plans->savePlanNumToCloud(index);
    }
    const QString reason = plan->tick(false, m_watcher.state().systemIdle && plan->idleTimeout());
    emit plan->changed();
    resetNotices(plan, index, reason, true);
}
