// The break screens in the tick: which plan owns the break screen, what it
// shows, and the user's postpone and skip turned into changes of the plan.
#include "engine/duties/PlanDuties.h"

#include "engine/breaks/BreakScreens.h"
#include "model/Plan.h"
#include "watcher/Watcher.h"

namespace {
bool breaksComputer(const QString &reason)
{
    return reason == QLatin1String("Block") || reason == QLatin1String("Time limit used")
        || reason == QLatin1String("Break active") || reason == QLatin1String("Launch break active")
        || reason == QLatin1String("Launches all used") || reason == QLatin1String("Break started")
        || reason == QLatin1String("Break ended");
}

// On a tie the one already chosen stays; no protection is the weakest.
PlanProtectionHandler *stronger(PlanProtectionHandler *chosen, PlanProtectionHandler *candidate)
{
    if (!chosen)
        return candidate;
    if (candidate && int(candidate->type()) > int(chosen->type()))
        return candidate;
    return chosen;
}
} // namespace

bool PlanDuties::ownsBreak(const Plan *plan) const
{
    return m_breaks.planBreakId() == plan->uuid();
}

void PlanDuties::claim(Plan *plan, Claim kind)
{
    if (!m_breaks.planBreakId().isEmpty())
        return;
    m_breaks.setPlanBreakId(plan->uuid());
    m_breaks.setPlanBreakName(plan->name());
    m_breaks.setPlanBreakPomodoro(kind == Claim::Pomodoro);
    switch (kind) {
    case Claim::Active:
        qCDebug(lcDuties) << "Setting active break protection handler";
        break;
    case Claim::Pomodoro:
        qCDebug(lcDuties) << "Setting pomodoro break protection handler";
        break;
    case Claim::Break:
        qCDebug(lcDuties) << "Setting inactive break protection handler";
        break;
    }
    m_strongestSkip = stronger(m_strongestSkip, plan->protectionSkipBreak());
    m_breaks.setPlanBreakProtectionSkip(m_strongestSkip);
    m_breaks.setPlanBreakProtectionStop(plan->protectionActive());
    if (kind == Claim::Pomodoro) {
        m_breaks.setPlanBreakProtectionPause(nullptr); // a pomodoro break is not postponed
    } else {
        m_strongestPause = stronger(m_strongestPause, plan->protectionPause());
        m_breaks.setPlanBreakProtectionPause(m_strongestPause);
    }
}

void PlanDuties::showFor(Plan *plan, int index)
{
    m_breaks.setPlanBreakIndex(index);
    m_breaks.showBreakWindow(true);
    const PlanRuleHandler *rule = plan->rule();
    m_breaks.setPlanBreakPauseCount(rule->pauseCount());
    m_breaks.setPlanBreakPauseCountUsed(rule->pauseCountUsed());
    m_breaks.setPlanBreakPauseMaxLength(rule->pauseLength());
    m_breaks.setPlanBreakSkipCount(rule->skipCount());
    m_breaks.setPlanBreakSkipCountUsed(rule->skipCountUsed());
}

void PlanDuties::resetDeviceBreak(Plan *plan)
{
    PlanRuleHandler *rule = plan->rule();
    rule->setDeviceTimeUsed(0);
    rule->setDeviceBreakTimeUsed(0);
    rule->setDeviceBreakActivated(false);
}

void PlanDuties::activePomodoroBreak(Plan *plan)
{
    if (plan->schedule()->style() != scheduleStyle::Pomodoro || !ownsBreak(plan))
        return;
    plan->setPlanBreakAborted(false);
    qCInfo(lcDuties) << "Hide plan break window - pomodoro plan active" << plan->name();
    m_breaks.hideBreakWindow();
}

void PlanDuties::computerBreak(Plan *plan, int index, QString &ruleTickReason)
{
    if (plan->blockingType() != BlockingTypeEnum::BlockComputer || plan->schedule()->style() == scheduleStyle::Pomodoro
        || !breaksComputer(ruleTickReason) || plan->planBreakAborted())
        return;
    qCDebug(lcDuties) << ruleTickReason << plan->name();
    claim(plan, Claim::Active);
    if (!ownsBreak(plan))
        return;
    PlanRuleHandler *rule = plan->rule();

    if (m_breaks.planBreakPaused()) {
        qCInfo(lcDuties) << "Plan break postponed" << plan->name();
        m_breaks.setPlanBreakPaused(false);
        m_breaks.hideBreakWindow();
        rule->setPauseTemporaryLength(m_breaks.planBreakPauseTemporaryLength());
        rule->setPauseCountUsed(rule->pauseCountUsed() + 1);
        rule->setPauseLengthUsed(0);
        plan->updatePlanStatus(PlanStatusEnum::Paused, false, QString());
        ruleTickReason.clear();
        return;
    }
    if (m_breaks.planBreakAborted()) {
        qCInfo(lcDuties) << "Plan break aborted" << plan->name();
        m_breaks.hideBreakWindow();
        m_breaks.setPlanBreakAborted(false);
        plan->setPlanBreakAborted(true);
        rule->setSkipCountUsed(rule->skipCountUsed() + 1);
        resetDeviceBreak(plan);
        m_cloud->updatePlanStatus(plan);
        ruleTickReason.clear();
        return;
    }

    int left = 0;
    switch (rule->type()) {
    case RuleTypeEnum::ScreenBreak: {
        left = rule->deviceBreakLength() - rule->deviceBreakTimeUsed();
        qCDebug(lcDuties) << "setting break time left" << left;
        const bool minimum = rule->deviceBreakMinLength() > 0 && rule->deviceBreakTimeUsed() < rule->deviceBreakMinLength();
        m_breaks.setPlanBreakMinTimeActive(minimum);
        m_breaks.setPlanBreakMinTimeLeft(minimum ? rule->deviceBreakMinLength() - rule->deviceBreakTimeUsed() : 0);
        break;
    }
    case RuleTypeEnum::TimeLimit:
        left = rule->nextResetIn();
        qCDebug(lcDuties) << "setting break time left" << left;
        break;
    default:
        left = plan->schedule()->timeLeft();
        break;
    }
    m_breaks.setPlanBreakTimeLeft(left);
    if (left <= 0) {
        qCInfo(lcDuties) << "Plan break ended" << plan->name();
        resetDeviceBreak(plan);
        m_breaks.hideBreakWindow();
        ruleTickReason.clear();
    } else if (ownsBreak(plan)) {
        showFor(plan, index);
    }
}

void PlanDuties::syncedSkip(Plan *plan, const QString &ruleTickReason)
{
    // A break that begins in this tick has just cleared the flag of the
    // break skipped before it; that skip must not dismiss the new break.
    if (ruleTickReason == QLatin1String("Break started"))
        return;
    if (!m_abortedBefore.contains(plan) || !ownsBreak(plan) || m_breaks.planBreakHidden())
        return;
    qCInfo(lcDuties).nospace() << "Break aborted (synced from other device) for plan " << plan->name()
                               << ". Dismissing break screen.";
    resetDeviceBreak(plan);
    plan->setPlanBreakAborted(false);
    m_breaks.hideBreakWindow();
}

void PlanDuties::standbyBreak(Plan *plan, int index)
{
    PlanScheduleHandler *schedule = plan->schedule();
    if (schedule->style() != scheduleStyle::Pomodoro) {
        if (ownsBreak(plan)) {
            plan->setPlanBreakAborted(false);
            qCInfo(lcDuties) << "Hide plan break window - plan is inactive" << plan->name();
            m_breaks.hideBreakWindow();
        }
        return;
    }
    m_breaks.storePomodoroRemainingStepTime(schedule->pomodoroRemainingStepTime());
    if (!schedule->pomodoroBreakScreen())
        return;
    claim(plan, Claim::Pomodoro);
    if (!ownsBreak(plan))
        return;
    if (m_breaks.planBreakAborted()) {
        qCInfo(lcDuties) << "Pomodoro plan break aborted" << plan->name();
        m_breaks.setPlanBreakAborted(false);
        plan->setPlanBreakAborted(true);
        plan->rule()->setSkipCountUsed(plan->rule()->skipCountUsed() + 1);
        m_breaks.hideBreakWindow();
        m_cloud->updatePlanStatus(plan);
    } else if (!plan->planBreakAborted()) {
        m_breaks.setPlanBreakTimeLeft(schedule->pomodoroRemainingStepTime());
        if (m_breaks.planBreakTimeLeft() <= 0) {
            qCInfo(lcDuties) << "Pomodoro plan break ended";
            plan->setPlanBreakAborted(false);
            m_breaks.hideBreakWindow();
        }
    }
    if (plan->planBreakAborted() && !m_breaks.planBreakHidden()) {
        qCInfo(lcDuties).nospace() << "Pomodoro break aborted (synced from other device) for plan " << plan->name()
                                   << ". Dismissing break screen.";
        m_breaks.hideBreakWindow();
    }
    if (ownsBreak(plan) && m_breaks.planBreakTimeLeft() > 0 && m_breaks.planBreakHidden() && !plan->planBreakAborted()) {
        qCInfo(lcDuties) << "Pomodoro plan break starting" << plan->name();
        m_breaks.setPlanBreakIndex(index);
        m_breaks.showBreakWindow(true);
    }
}

void PlanDuties::breakPlan(Plan *plan, int index)
{
    plan->tick(false, m_watcher.state().systemIdle && plan->idleTimeout());
    emit plan->changed();
    if (m_breaks.planBreakId().isEmpty()) {
        claim(plan, Claim::Break);
        if (ownsBreak(plan) && !plan->planBreakAborted())
            showFor(plan, index);
        return;
    }
    if (!ownsBreak(plan))
        return;
    if (m_breaks.planBreakAborted()) {
        qCInfo(lcDuties) << "Focus break aborted" << plan->name();
        m_breaks.setPlanBreakAborted(false);
        plan->setPlanBreakAborted(true);
        plan->rule()->setSkipCountUsed(plan->rule()->skipCountUsed() + 1);
        m_breaks.hideBreakWindow();
    }
    if (m_abortedBefore.contains(plan) && !m_breaks.planBreakHidden()) {
        qCInfo(lcDuties).nospace() << "Focus break aborted (synced from other device) for plan " << plan->name()
                                   << ". Dismissing break screen.";
        plan->setPlanBreakAborted(false);
        m_breaks.hideBreakWindow();
    }
    m_breaks.setPlanBreakTimeLeft(plan->schedule()->quickBreakLeft());
    if (ownsBreak(plan) && m_breaks.planBreakHidden())
        plan->updatePlanStatus(PlanStatusEnum::Disabled, true, QStringLiteral("session_ended"));
}
