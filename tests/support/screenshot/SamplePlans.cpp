#include "support/screenshot/SamplePlans.h"

#include "app/WindowControllerMain.h"
#include "model/Plan.h"
#include "model/PlanRuleHandler.h"
#include "model/schedule/PlanScheduleHandler.h"
#include "model/schedule/QQmlObjectListModel.h"
#include "model/schedule/TimeLine.h"
#include "model/targets/TargetListHandler.h"
#include "plans/list/PlanList.h"

namespace {

struct Sample {
    const char *name;
    const char *description;
    RuleTypeEnum::Type rule;
    scheduleStyle::Type schedule;
    PlanStatusEnum::Type status;
    BlockingTypeEnum::Type blocking;
};

const Sample samples[] = {
    {"Deep Work", "Social media off while I write", RuleTypeEnum::JustBlock, scheduleStyle::Weekly, PlanStatusEnum::Active, BlockingTypeEnum::BlockTargets},
    {"Evening News", "An hour of news a day", RuleTypeEnum::TimeLimit, scheduleStyle::Weekly, PlanStatusEnum::Standby, BlockingTypeEnum::BlockTargets},
    {"Game Launches", "Three launches a day", RuleTypeEnum::LaunchLimit, scheduleStyle::DaySequence, PlanStatusEnum::Idle, BlockingTypeEnum::BlockTargets},
    {"Eye Breaks", "Rest the eyes every 50 minutes", RuleTypeEnum::ScreenBreak, scheduleStyle::Quick, PlanStatusEnum::Break, BlockingTypeEnum::BlockComputer},
    {"Focus Sprints", "Pomodoro sessions", RuleTypeEnum::JustBlock, scheduleStyle::Pomodoro, PlanStatusEnum::Paused, BlockingTypeEnum::BlockTargets},
    {"Reading Goal", "Two hours of reading a week", RuleTypeEnum::TimeGoal, scheduleStyle::Weekly, PlanStatusEnum::Disabled, BlockingTypeEnum::BlockTargets},
    {"Exam Week", "Ended last month", RuleTypeEnum::JustBlock, scheduleStyle::DaySequence, PlanStatusEnum::Expired, BlockingTypeEnum::BlockTargets},
};

void addTargets(Plan *plan, int index)
{
    TargetListHandler *sites = plan->websitesHandler();
    TargetListHandler *apps = plan->applicationsHandler();
    sites->appendTarget(true, QStringLiteral("Website"), QStringLiteral("news.example.com"), 0);
    sites->appendTarget(true, QStringLiteral("Website"), QStringLiteral("video.example.org"), 3);
    if (index % 2 == 0)
        sites->appendTarget(false, QStringLiteral("Website"), QStringLiteral("docs.example.net"), 2);
    apps->appendTarget(true, QStringLiteral("Application"), QStringLiteral("chatter"), 0);
    if (index % 3 == 0)
        apps->appendTarget(false, QStringLiteral("Application"), QStringLiteral("editor"), 2);
}

void setUpRule(PlanRuleHandler *rule, RuleTypeEnum::Type type)
{
    rule->setType(type);
    switch (type) {
    case RuleTypeEnum::TimeLimit:
        rule->setLimitUnits(LimitUnitsEnum::PerDay);
        rule->setLimitPeriod(86400);
        rule->setLimitAllowed(3600);
        rule->setLimitUsed(1500);
        break;
    case RuleTypeEnum::TimeGoal:
        rule->setLimitUnits(LimitUnitsEnum::PerWeek);
        rule->setLimitPeriod(604800);
        rule->setLimitAllowed(7200);
        rule->setLimitUsed(2700);
        break;
    case RuleTypeEnum::LaunchLimit:
        rule->setLaunchesAllowed(3);
        rule->setLaunchesUsed(1);
        rule->setLaunchTimeAllowed(1800);
        rule->setLaunchBreakMin(600);
        break;
    case RuleTypeEnum::ScreenBreak:
        rule->setDeviceTimeAllowed(3000);
        rule->setDeviceBreakLength(600);
        rule->setDeviceTimeUsed(3000);
        break;
    default:
        break;
    }
}

void setUpSchedule(PlanScheduleHandler *schedule, scheduleStyle::Type style)
{
    schedule->setStyle(style);
    switch (style) {
    case scheduleStyle::Quick:
        schedule->setQuickTimeTotal(5400);
        schedule->setQuickTimeLeft(2280);
        break;
    case scheduleStyle::Pomodoro:
        schedule->setPomodoroCount(4);
        schedule->setPomodoroDuration(1500);
        schedule->setPomodoroShortBreak(300);
        schedule->setPomodoroLongBreak(900);
        break;
    case scheduleStyle::Weekly:
        for (int day = 1; day <= 5; ++day) {
            if (auto *line = qobject_cast<TimeLine *>(schedule->weeklyTimeLines()->get(day))) {
                line->createInterval(9 * 3600, 12 * 3600);
                line->createInterval(13 * 3600, 17 * 3600 + 30 * 60);
            }
        }
        break;
    default:
        break;
    }
}

} // namespace

namespace SamplePlans {

void populate(WindowControllerMain &main)
{
    int index = 0;
    for (const Sample &sample : samples) {
        auto *plan = new Plan();
        plan->setName(QString::fromUtf8(sample.name));
        plan->setDescription(QString::fromUtf8(sample.description));
        plan->setBlockingType(sample.blocking);
        addTargets(plan, index++);
        setUpRule(plan->rule(), sample.rule);
        setUpSchedule(plan->schedule(), sample.schedule);
        main.planList()->appendPlan(plan);
        plan->updatePlanStatus(sample.status, true);
    }
}

} // namespace SamplePlans
