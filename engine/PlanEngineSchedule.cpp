#include "engine/PlanEngine.h"

#include "model/Plan.h"
#include "platform/base/UtilsFunctions.h"
#include "watcher/Watcher.h"

namespace {

// Whole seconds from a stamp to now, a remainder of 500 ms or more rounding up.
int roundedElapsed(const QDateTime &from, const QDateTime &now)
{
    const qint64 ms = from.msecsTo(now);
    qint64 secs = ms / 1000;
    if (ms % 1000 >= 500)
        ++secs;
    return int(secs);
}

// What a countdown shows: never below 0, and never more than its length,
// also when the clock was put back to before the countdown's stamp (the
// countdown then goes on from where it stood).
int countdownLeft(int left, int length)
{
    return qBound(0, left, qMax(0, length));
}

constexpr int pomodoroIdleMinimumMs = 5000;

} // namespace

int PlanEngine::checkPlanNow(Plan *plan)
{
    emit plan->ticked();
    PlanScheduleHandler *schedule = plan->schedule();
    UtilsFunctions *clock = UtilsFunctions::instance();

    if (plan->planStatus() == PlanStatusEnum::Paused) {
        // A pause uses up no schedule time.
        schedule->setPlanStartedDateTimeUtc(schedule->planStartedDateTimeUtc().addSecs(1));
        plan->setStatusChangedAt(plan->statusChangedAt().addSecs(1));
        return PlanStatusEnum::Paused;
    }

    switch (schedule->style()) {
    case scheduleStyle::Quick:
        return quickStatus(plan);
    case scheduleStyle::Pomodoro:
        return pomodoroStatus(plan);
    case scheduleStyle::Weekly: {
        if (schedule->scheduleEndDateEnabled()
            && clock->getCurrentDateTimeLocal().date() > schedule->scheduleEndDate().date())
            return PlanStatusEnum::Expired;
        const TimeLine *line = schedule->weeklyList()->itemAt(clock->getDayIndex(0));
        if (line && line->containsTime(clock->getDayTime()) >= 0)
            return PlanStatusEnum::Active;
        plan->setPlanBreakAborted(false);
        return PlanStatusEnum::Standby;
    }
    case scheduleStyle::DaySequence: {
        emit schedule->daySequenceChanged();
        const QDate start = schedule->planStartedDateTimeUtc().toUTC().date();
        const qint64 day = start.daysTo(clock->getCurrentDateTimeUtc().toUTC().date());
        const PlanScheduleHandler::DayList *days = schedule->dayList();
        if (day >= days->count())
            return PlanStatusEnum::Disabled;
        // A start stamp in the future counts as the first day.
        const DayScheduleItem *item = days->itemAt(int(qMax<qint64>(day, 0)));
        const TimeLine *line = item ? item->timeline() : nullptr;
        if (line && line->containsTime(clock->getDayTime()) >= 0)
            return PlanStatusEnum::Active;
        plan->setPlanBreakAborted(false);
        return PlanStatusEnum::Standby;
    }
    default:
        return PlanStatusEnum::Disabled;
    }
}

int PlanEngine::quickStatus(Plan *plan)
{
    PlanScheduleHandler *schedule = plan->schedule();
    const QDateTime now = UtilsFunctions::instance()->getCurrentDateTimeUtc();
    const QDateTime changedAt = plan->statusChangedAt();

    switch (plan->planStatus()) {
    case PlanStatusEnum::Standby:
        if (schedule->quickDelayEnabled() && schedule->quickDelayLeft() > 0) {
            int remaining;
            qCDebug(lcEngine) << "Start delay is enabled and left > 0";
            qCDebug(lcEngine) << "Start delay total time:" << schedule->quickDelayTime();
            qCDebug(lcEngine) << "Previous start delay left:" << schedule->quickDelayLeft();
            qCDebug(lcEngine) << "Plan statusChangedAt:" << changedAt;
            qCDebug(lcEngine) << "Now UTC:" << now;
            const int elapsed = changedAt.isValid() ? roundedElapsed(changedAt, now) : -1;
            if (elapsed >= 0) {
                qCDebug(lcEngine) << "Elapsed time (seconds):" << elapsed;
                remaining = schedule->quickDelayTime() - elapsed;
            } else {
                if (!changedAt.isValid())
                    qCInfo(lcEngine) << "Invalid statusChangedAt, fallback to quickDelayLeft - 1";
                remaining = schedule->quickDelayLeft() - 1;
            }
            qCDebug(lcEngine) << "Remaining start delay:" << remaining;
            schedule->setQuickDelayLeft(countdownLeft(remaining, schedule->quickDelayTime()));
            if (schedule->quickDelayLeft() > 0)
                return PlanStatusEnum::Standby;
        }
        qCInfo(lcEngine) << "Quick delay complete, transitioning to Active.";
        plan->setPlanBreakAborted(false);
        return PlanStatusEnum::Active;
    case PlanStatusEnum::Active:
        if (schedule->quickTimeLeft() < 1)
            return schedule->quickBreakEnabled() ? PlanStatusEnum::Break : PlanStatusEnum::Disabled;
        if (schedule->countdownWhenOff()) {
            const int elapsed = changedAt.isValid()
                ? roundedElapsed(changedAt, now)
                : int(schedule->planStartedDateTimeUtc().secsTo(now));
            schedule->setQuickTimeLeft(countdownLeft(elapsed >= 0 ? schedule->quickTimeTotal() - elapsed
                                                                  : schedule->quickTimeLeft() - 1,
                                                     schedule->quickTimeTotal()));
        } else {
            schedule->setQuickTimeLeft(countdownLeft(schedule->quickTimeLeft() - 1, schedule->quickTimeTotal()));
        }
        return PlanStatusEnum::Active;
    case PlanStatusEnum::Break:
        if (schedule->quickBreakLeft() < 1) {
            qCInfo(lcEngine) << "Break complete. Stopping plan.";
            return PlanStatusEnum::Disabled;
        }
        if (schedule->countdownWhenOff()) {
            const int elapsed = changedAt.isValid() ? roundedElapsed(changedAt, now) : -1;
            schedule->setQuickBreakLeft(countdownLeft(elapsed >= 0 ? schedule->quickBreakTime() - elapsed
                                                                   : schedule->quickBreakLeft() - 1,
                                                      schedule->quickBreakTime()));
        } else {
            schedule->setQuickBreakLeft(countdownLeft(schedule->quickBreakLeft() - 1, schedule->quickBreakTime()));
        }
        return PlanStatusEnum::Break;
    default:
        return PlanStatusEnum::Disabled;
    }
}

int PlanEngine::pomodoroStatus(Plan *plan)
{
    PlanScheduleHandler *schedule = plan->schedule();
    UtilsFunctions *clock = UtilsFunctions::instance();
    const QDateTime lastInput = m_watcher.state().lastInputTime;
    const qint64 pointerIdle = lastInput.isValid() ? lastInput.msecsTo(clock->getCurrentDateTimeLocal()) : 0;
    qCDebug(lcEngine).nospace() << "Pomodoro status - Current Time: " << schedule->pomodoroCurrentTime()
                                << ", Plan Status: " << int(plan->planStatus()) << ", Mouse Idle Ms: " << pointerIdle
                                << ", Pomodoro Idle Minimum Ms: " << pomodoroIdleMinimumMs;

    if (schedule->pomodoroBreakScreen() && schedule->pomodoroWaitForUser()) {
        if (plan->planStatus() == PlanStatusEnum::Idle) {
            if (pointerIdle < 1001) {
                qCInfo(lcEngine) << "Pomodoro user has returned.";
                m_planBreakPomodoroIdle = false;
                plan->setPlanBreakAborted(false);
                return PlanStatusEnum::Active;
            }
            schedule->setPlanStartedDateTimeUtc(schedule->planStartedDateTimeUtc().addSecs(1));
            qCInfo(lcEngine) << "Continue pomodoro waiting for user";
            return PlanStatusEnum::Idle;
        }
        if (plan->planStatus() == PlanStatusEnum::Standby && pointerIdle >= pomodoroIdleMinimumMs
            && schedule->pomodoroRemainingStepTime() == 1) {
            qCInfo(lcEngine) << "Set pomodoro waiting for user";
            m_planBreakProtectionSkip = nullptr;
            m_planBreakPomodoroIdle = true;
            return PlanStatusEnum::Idle;
        }
    }

    int current = schedule->pomodoroCurrentTime() + 1;
    if (schedule->countdownWhenOff()) {
        const qint64 d = schedule->planStartedDateTimeUtc().secsTo(clock->getCurrentDateTimeUtc());
        // A clock put back before the start keeps counting on from the count.
        if (d >= 0 && qAbs(d - current) < 300)
            current = int(d);
    }
    schedule->setPomodoroCurrentTime(current);

    const int count = schedule->pomodoroCount();
    const int every = qMax(1, schedule->pomodoroLongBreakEvery());
    const int longBreaks = qMax(0, (count - 1) / every);
    const int shortBreaks = qMax(0, count - 1 - longBreaks);
    const int total = count * schedule->pomodoroDuration() + shortBreaks * schedule->pomodoroShortBreak()
        + longBreaks * schedule->pomodoroLongBreak();
    schedule->setPomodoroLongBreaks(longBreaks);
    schedule->setPomodoroShortBreaks(shortBreaks);
    schedule->setPomodoroTotalTime(total);

    if (current >= total)
        return PlanStatusEnum::Disabled;

    int step = 0;
    int sum = 0;
    while (sum <= current) {
        ++step;
        int length;
        if (step % 2 == 1)
            length = schedule->pomodoroDuration();
        else if (step % (2 * every) == 0)
            length = schedule->pomodoroLongBreak();
        else
            length = schedule->pomodoroShortBreak();
        // A step of no length cannot hold the clock; it would never end the walk.
        if (length <= 0 && step > 2 * count)
            break;
        sum += qMax(length, 0);
    }
    schedule->setPomodoroRemainingStepTime(qMax(0, sum - current));

    if (step % 2 == 1 || step >= 2 * count - 1) {
        plan->setPlanBreakAborted(false);
        return PlanStatusEnum::Active;
    }
    return PlanStatusEnum::Standby;
}
