#pragma once

#include "model/Plan.h"
#include "model/PlanRuleHandler.h"
#include "model/schedule/PlanScheduleHandler.h"
#include "model/schedule/QQmlObjectListModel.h"
#include "model/schedule/TimeLine.h"

#include <QDateTime>

// The rule and schedule of the benchmarks' plan i: the rule types and the
// four schedule styles in turn, each with values that its texts show (a
// day's limit partly used, launches, screen time, a quick session half
// through, a pomodoro under way, office hours every day, a five-day
// sequence started on 3 March 2026).
inline void setMixedPlanValues(Plan *plan, int i)
{
    PlanRuleHandler *rule = plan->rule();
    const RuleTypeEnum::Type types[] = {RuleTypeEnum::TimeLimit, RuleTypeEnum::LaunchLimit, RuleTypeEnum::ScreenBreak,
                                        RuleTypeEnum::TimeGoal, RuleTypeEnum::JustBlock};
    rule->setType(types[i % 5]);
    rule->setLimitUnits(LimitUnitsEnum::PerDay);
    rule->setLimitPeriod(86400);
    rule->setLimitAllowed(3600);
    rule->setLimitUsed(600 + i);
    rule->setLaunchesAllowed(3);
    rule->setLaunchTimeAllowed(600);
    rule->setLaunchBreakMin(300);
    rule->setDeviceTimeAllowed(3000);
    rule->setDeviceBreakLength(300);
    rule->setDeviceTimeUsed(100 + i);
    rule->setPauseLength(900);
    rule->setPauseCount(3);
    PlanScheduleHandler *schedule = plan->schedule();
    const scheduleStyle::Type styles[] = {scheduleStyle::Weekly, scheduleStyle::Quick, scheduleStyle::Pomodoro,
                                          scheduleStyle::DaySequence};
    schedule->setStyle(styles[i % 4]);
    schedule->setQuickTimeTotal(3600);
    schedule->setQuickTimeLeft(1800);
    schedule->setPomodoroCount(4);
    schedule->setPomodoroDuration(1500);
    schedule->setPomodoroShortBreak(300);
    schedule->setPomodoroLongBreak(900);
    schedule->setPomodoroCurrentTime(700);
    for (int day = 0; day < 7; ++day) {
        if (auto *line = qobject_cast<TimeLine *>(schedule->weeklyTimeLines()->get(day))) {
            line->createInterval(9 * 3600, 12 * 3600);
            line->createInterval(13 * 3600, 17 * 3600);
        }
    }
    schedule->updateDaySequenceCount(5);
    schedule->setPlanStartedDateTimeUtc(QDateTime(QDate(2026, 3, 3), QTime(8, 0), Qt::UTC));
    for (int day = 0; day < 5; ++day) {
        if (auto *item = qobject_cast<DayScheduleItem *>(schedule->daySequence()->get(day)))
            item->timeline()->createInterval(9 * 3600, 11 * 3600);
    }
}
