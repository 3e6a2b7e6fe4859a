// When a schedule applies: the time until and left, the run-up and the start.
#include "model/schedule/PlanScheduleHandler.h"

#include "platform/base/UtilsFunctions.h"

TimeLine *PlanScheduleHandler::weeklyTimeLine(int weekday) const
{
    return m_weeklyTimeLines->itemAt(weekday);
}

int PlanScheduleHandler::daySequenceDayIndex() const
{
    const qint64 days = m_planStartedDateTimeUtc.daysTo(UtilsFunctions::instance()->getCurrentDateTimeUtc());
    return int(qBound(qint64(INT_MIN), days, qint64(INT_MAX)));
}

// Today's line of the day sequence; none before the first day or after the last.
TimeLine *PlanScheduleHandler::currentDayTimeLine() const
{
    const DayScheduleItem *day = m_daySequence->itemAt(daySequenceDayIndex());
    return day ? day->timeline() : nullptr;
}

int PlanScheduleHandler::timeUntil() const
{
    const TimeLine *tl = nullptr;
    if (m_style == scheduleStyle::Weekly)
        tl = weeklyTimeLine(UtilsFunctions::instance()->getDayIndex(0));
    else if (m_style == scheduleStyle::DaySequence)
        tl = currentDayTimeLine();
    if (!tl)
        return 0;
    const int now = UtilsFunctions::instance()->getDayTime();
    return tl->nextIntervalStart(now) - now;
}

int PlanScheduleHandler::timeLeft() const
{
    switch (m_style) {
    case scheduleStyle::Quick:
        return m_quickTimeLeft;
    case scheduleStyle::Pomodoro:
        return m_pomodoroRemainingStepTime;
    case scheduleStyle::Weekly: {
        const UtilsFunctions *uf = UtilsFunctions::instance();
        const TimeLine *today = weeklyTimeLine(uf->getDayIndex(0));
        if (!today)
            return 0;
        const int now = uf->getDayTime();
        const int left = today->timeLeft(now);
        if (today->intervalEnd(now) == 86400) {
            // A run to midnight goes on into tomorrow's interval from 00:00.
            const TimeLine *tomorrow = weeklyTimeLine(uf->getDayIndex(1));
            if (tomorrow && tomorrow->nextIntervalStart(0) == 0)
                return left + tomorrow->timeLeft(0);
        }
        return left;
    }
    case scheduleStyle::DaySequence: {
        const TimeLine *tl = currentDayTimeLine();
        return tl ? tl->timeLeft(UtilsFunctions::instance()->getDayTime()) : 0;
    }
    default:
        return 0;
    }
}

bool PlanScheduleHandler::isInActiveProtectionRunUp() const
{
    if (m_activeProtectionRunUpMins <= 0)
        return false;
    const int t = timeUntil();
    if (t <= 0)
        return false;
    return qint64(m_activeProtectionRunUpMins) * 60 >= t;
}

void PlanScheduleHandler::setStartedNow()
{
    setQuickTimeLeft(m_quickTimeTotal);
    m_planStartedDateTimeUtc = UtilsFunctions::instance()->getCurrentDateTimeUtc();
}

void PlanScheduleHandler::reset()
{
    setQuickDelayLeft(m_quickDelayTime);
    setPomodoroCurrentTime(0);
    setStartedNow();
}

void PlanScheduleHandler::skipQuickDelay()
{
    setQuickDelayLeft(0);
}
