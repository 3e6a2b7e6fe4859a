// The plans described to the coaching service with a report request.
#include "coach/AnonymousUploader.h"
#include "coach/CoachPlanHost.h"
#include "coach/CoachTexts.h"
#include "coach/CoachWords.h"
#include "model/Plan.h"
#include "model/PlanProtectionHandler.h"
#include "model/PlanRuleHandler.h"
#include "model/schedule/PlanScheduleHandler.h"
#include "model/schedule/TimeLine.h"
#include "model/targets/TargetListHandler.h"
#include "store/settings/SettingsManager.h"

#include <QHostInfo>
#include <QRegularExpression>

namespace {
const char *const kContextDayNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const QString kUnprotected = QStringLiteral("Unprotected");

QString twoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

QJsonArray intervalTexts(const TimeLine *line)
{
    QJsonArray out;
    if (!line)
        return out;
    for (const TimeLineInterval *interval : line->intervalList()->items())
        out.append(CoachTexts::intervalText(interval->start(), interval->end()));
    return out;
}

QString durationText(int s)
{
    if (s < 60)
        return QStringLiteral("%1 seconds").arg(s);
    if (s % 3600 == 0)
        return QStringLiteral("%1 hour%2").arg(s / 3600).arg(s >= 7200 ? QStringLiteral("s") : QString());
    return QStringLiteral("%1 minute%2").arg(s / 60).arg(s >= 120 ? QStringLiteral("s") : QString());
}

QString periodText(const PlanRuleHandler *rule)
{
    switch (rule->limitUnits()) {
    case LimitUnitsEnum::PerHourMin:
        if (rule->limitPeriod() < 1 || rule->limitPeriod() == 3600)
            return QStringLiteral("per hour");
        return QStringLiteral("every %1").arg(durationText(rule->limitPeriod()));
    case LimitUnitsEnum::PerDay:
        return QStringLiteral("per day");
    case LimitUnitsEnum::PerWeek:
        return QStringLiteral("per week");
    case LimitUnitsEnum::PerMonth:
        return QStringLiteral("per month");
    }
    return QStringLiteral("per period");
}

bool passwordOrRandom(const PlanProtectionHandler *protection)
{
    return protection && (protection->type() == protectionType::Password || protection->type() == protectionType::Random);
}

QStringList personalDevices(const QString &coachContext)
{
    static const QRegularExpression pattern(QStringLiteral("(?:PERSONAL|EXCLUDE) DEVICES:\\s*(.+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    QStringList out;
    const QRegularExpressionMatch match = pattern.match(coachContext);
    if (!match.hasMatch())
        return out;
    for (const QString &part : match.captured(1).split(QLatin1Char(',')))
        if (!part.trimmed().isEmpty())
            out << part.trimmed();
    return out;
}

void addDevices(QJsonObject &object, const QVariantMap &devices, bool generalise, const QStringList &personal)
{
    if (devices.isEmpty())
        return;
    const QString host = QHostInfo::localHostName();
    QStringList active;
    QStringList excluded;
    bool onThisDevice = true;
    for (auto it = devices.cbegin(); it != devices.cend(); ++it) {
        if (it.key() == QLatin1String("_default"))
            continue;
        if (it.value().toBool()) {
            active << it.key();
        } else {
            excluded << it.key();
            if (it.key().compare(host, Qt::CaseInsensitive) == 0)
                onThisDevice = false;
        }
    }
    const bool runsElsewhere = devices.value(QStringLiteral("_default"), true).toBool();
    object.insert(QStringLiteral("activeOnThisDevice"), onThisDevice);
    if (!excluded.isEmpty()) {
        if (!generalise)
            object.insert(QStringLiteral("excludedFromDevices"), QJsonArray::fromStringList(excluded));
        object.insert(QStringLiteral("excludedDeviceCount"), int(excluded.size()));
    }
    if (!active.isEmpty() && !generalise && !runsElsewhere)
        object.insert(QStringLiteral("activeOnDevices"), QJsonArray::fromStringList(active));
    if (!active.isEmpty() && !personal.isEmpty()) {
        bool all = true;
        for (const QString &name : std::as_const(active)) {
            if (!personal.contains(name, Qt::CaseInsensitive)) {
                all = false;
                break;
            }
        }
        if (all)
            object.insert(QStringLiteral("personalDeviceOnly"), true);
    }
}

void addRule(QJsonObject &object, const Plan *plan)
{
    const PlanRuleHandler *rule = plan->rule();
    if (!rule)
        return;
    object.insert(QStringLiteral("ruleType"), CoachWords::wordOf(CoachWords::kRuleTypes, rule->type(), QStringLiteral("Unknown")));
    if (rule->type() == RuleTypeEnum::TimeLimit) {
        object.insert(QStringLiteral("timeLimit"),
                      QJsonObject{{QStringLiteral("allowedSecs"), rule->limitAllowed()},
                                  {QStringLiteral("usedSecs"), rule->limitUsed()},
                                  {QStringLiteral("description"),
                                   QStringLiteral("%1 %2").arg(durationText(rule->limitAllowed()), periodText(rule))},
                                  {QStringLiteral("usedDescription"),
                                   QStringLiteral("%1 used so far").arg(durationText(rule->limitUsed()))}});
    } else if (rule->type() == RuleTypeEnum::ScreenBreak) {
        object.insert(QStringLiteral("screenBreak"),
                      QJsonObject{{QStringLiteral("workDurationSecs"), rule->deviceTimeAllowed()},
                                  {QStringLiteral("breakDurationSecs"), rule->deviceBreakLength()},
                                  {QStringLiteral("onBreak"), rule->deviceBreakActivated()},
                                  {QStringLiteral("description"), QStringLiteral("%1 minute work / %2 minute break")
                                                                      .arg(rule->deviceTimeAllowed() / 60)
                                                                      .arg(rule->deviceBreakLength() / 60)},
                                  {QStringLiteral("workUsedDescription"),
                                   QStringLiteral("%1 minutes of current work session used").arg(rule->deviceTimeUsed() / 60)}});
    }
    if (passwordOrRandom(plan->protectionPause())) {
        object.insert(QStringLiteral("pausesAllowed"), rule->pauseCount());
        object.insert(QStringLiteral("pausesUsed"), rule->pauseCountUsed());
        if (rule->pauseLength() > 0)
            object.insert(QStringLiteral("pauseMinimumDelaySecs"), rule->pauseLength());
    }
    if (rule->skipCount() > 0 && plan->protectionSkipBreak()
        && plan->protectionSkipBreak()->type() != protectionType::Enforced)
        object.insert(QStringLiteral("skipBreakLimitPerDay"), rule->skipCount());
}

void addScheduledStart(QJsonObject &session, const PlanScheduleHandler *schedule)
{
    if (!schedule->scheduledStart())
        return;
    session.insert(QStringLiteral("scheduledStart"), true);
    const int minutes = schedule->scheduledStartTime();
    session.insert(QStringLiteral("scheduledStartTime"), twoDigits(minutes / 60) + QLatin1Char(':') + twoDigits(minutes % 60));
    QStringList days;
    for (int bit = 0; bit < 7; ++bit)
        if (schedule->scheduledStartDays() & (1 << bit))
            days << QLatin1String(kContextDayNames[bit]);
    session.insert(QStringLiteral("scheduledStartDays"), days.join(QLatin1Char(',')));
}

void addSchedule(QJsonObject &object, const PlanScheduleHandler *schedule)
{
    if (!schedule)
        return;
    const scheduleStyle::Type style = schedule->style();
    object.insert(QStringLiteral("scheduleStyle"), CoachWords::wordOf(CoachWords::kStyles, style, QStringLiteral("Unknown")));
    if (style == scheduleStyle::Quick) {
        QJsonObject quick{{QStringLiteral("durationSecs"), schedule->quickTimeTotal()}};
        if (schedule->quickDelayEnabled() && schedule->quickDelayTime() > 0)
            quick.insert(QStringLiteral("delayBeforeStartSecs"), schedule->quickDelayTime());
        if (schedule->quickBreakEnabled() && schedule->quickBreakTime() > 0)
            quick.insert(QStringLiteral("breakAfterSessionSecs"), schedule->quickBreakTime());
        addScheduledStart(quick, schedule);
        object.insert(QStringLiteral("quickSession"), quick);
    } else if (style == scheduleStyle::Pomodoro) {
        QJsonObject pomodoro{{QStringLiteral("cycleDurationSecs"), schedule->pomodoroDuration()},
                             {QStringLiteral("shortBreakSecs"), schedule->pomodoroShortBreak()},
                             {QStringLiteral("longBreakSecs"), schedule->pomodoroLongBreak()},
                             {QStringLiteral("longBreakEvery"), schedule->pomodoroLongBreakEvery()},
                             {QStringLiteral("cycleCount"), schedule->pomodoroCount()},
                             {QStringLiteral("breakScreen"), schedule->pomodoroBreakScreen()}};
        addScheduledStart(pomodoro, schedule);
        object.insert(QStringLiteral("pomodoroSession"), pomodoro);
    }
    if (style == scheduleStyle::Weekly) {
        QJsonObject weekly;
        const auto &days = schedule->weeklyList()->items();
        for (int day = 0; day < 7 && day < days.size(); ++day) {
            const QJsonArray texts = intervalTexts(days.at(day));
            if (!texts.isEmpty())
                weekly.insert(QLatin1String(kContextDayNames[day]), texts);
        }
        if (!weekly.isEmpty())
            object.insert(QStringLiteral("weeklySchedule"), weekly);
    } else {
        const QJsonArray daily = intervalTexts(schedule->dailyTimeLine());
        if (!daily.isEmpty())
            object.insert(QStringLiteral("dailySchedule"), daily);
    }
    if (schedule->activeProtectionRunUpMins() > 0)
        object.insert(QStringLiteral("activeProtectionRunUpMins"), schedule->activeProtectionRunUpMins());
}

QJsonArray targetNames(const TargetListHandler *list, bool isBlock)
{
    QJsonArray out;
    for (int i = 0; i < list->getTargetListCount(isBlock); ++i)
        out.append(list->getTargetName(isBlock, i));
    return out;
}

void addTargets(QJsonObject &object, const Plan *plan, bool generalise)
{
    const struct
    {
        const TargetListHandler *list;
        const char *blocked, *allowed, *blockedNames, *allowedNames;
    } lists[] = {{plan->applicationsHandler(), "blockedApps", "allowedApps", "blockedAppNames", "allowedAppNames"},
                 {plan->websitesHandler(), "blockedWebsites", "allowedWebsites", "blockedWebsiteNames", "allowedWebsiteNames"}};
    for (const auto &entry : lists) {
        if (!entry.list)
            continue;
        object.insert(QLatin1String(entry.blocked), entry.list->getTargetListCount(true));
        object.insert(QLatin1String(entry.allowed), entry.list->getTargetListCount(false));
        if (generalise)
            continue;
        if (entry.list->getTargetListCount(true) > 0)
            object.insert(QLatin1String(entry.blockedNames), targetNames(entry.list, true));
        if (entry.list->getTargetListCount(false) > 0)
            object.insert(QLatin1String(entry.allowedNames), targetNames(entry.list, false));
    }
    if (!generalise)
        object.insert(QStringLiteral("planName"), plan->name());
}
} // namespace

QJsonArray AnonymousUploader::buildPlanContext(const QString &startDate, const QString &endDate) const
{
    Q_UNUSED(endDate)
    QJsonArray out;
    if (!m_planHost)
        return out;
    const bool generalise = generaliseData();
    const QStringList personal =
        personalDevices(SettingsManager::instance()->load(SettingsManager::ANONYMOUS_DATA_COACH_CONTEXT).toString());
    const QDate from = QDate::fromString(startDate, Qt::ISODate);

    for (int i = 0; i < m_planHost->planCount(); ++i) {
        const Plan *plan = m_planHost->getPlan(i);
        if (!plan)
            continue;
        const PlanStatusEnum::Type status = plan->planStatus();
        bool stopped = false;
        switch (status) {
        case PlanStatusEnum::Active:
        case PlanStatusEnum::Standby:
        case PlanStatusEnum::Idle:
        case PlanStatusEnum::Paused:
        case PlanStatusEnum::Break:
            break;
        case PlanStatusEnum::Disabled:
        case PlanStatusEnum::Expired:
            if (!plan->statusChangedAt().isValid())
                continue;
            if (!startDate.isEmpty() && from.isValid() && plan->statusChangedAt().date() < from)
                continue;
            stopped = true;
            break;
        default:
            continue;
        }

        QJsonObject object{
            {QStringLiteral("status"), Plan::planStatusToString(status)},
            {QStringLiteral("blockingType"), plan->blockingType() == BlockingTypeEnum::BlockComputer
                                                 ? QStringLiteral("BlockComputer")
                                                 : QStringLiteral("BlockTargets")},
            {QStringLiteral("activeProtection"), CoachWords::protectionWord(plan->protectionActive(), kUnprotected)},
            {QStringLiteral("inactiveProtection"), CoachWords::protectionWord(plan->protectionStandby(), kUnprotected)},
            {QStringLiteral("skipBreakProtection"), CoachWords::protectionWord(plan->protectionSkipBreak(), kUnprotected)},
            {QStringLiteral("pauseProtection"), CoachWords::protectionWord(plan->protectionPause(), kUnprotected)}};
        if (stopped)
            object.insert(QStringLiteral("lastActiveAt"), plan->statusChangedAt().toString(Qt::ISODate));
        if (plan->createdAt().isValid())
            object.insert(QStringLiteral("createdDate"), plan->createdAt().toString(QStringLiteral("yyyy-MM-dd")));
        if (plan->firstEnabledAt().isValid())
            object.insert(QStringLiteral("firstEnabledDate"), plan->firstEnabledAt().toString(QStringLiteral("yyyy-MM-dd")));
        if (plan->enabledAt().isValid())
            object.insert(QStringLiteral("enabledDate"), plan->enabledAt().toString(QStringLiteral("yyyy-MM-dd")));
        addDevices(object, plan->syncDevices(), generalise, personal);
        addRule(object, plan);
        if (!m_token.isEmpty())
            object.insert(QStringLiteral("planAnonId"), anonymousPlanId(plan->uuid(), m_token));
        addSchedule(object, plan->schedule());
        addTargets(object, plan, generalise);
        if (plan->webPunisherEnabled() || plan->appPunisherEnabled())
            object.insert(QStringLiteral("punisher"), QJsonObject{{QStringLiteral("enabled"), true},
                                                                  {QStringLiteral("maxBlocks"), plan->punisherMaxBlocks()},
                                                                  {QStringLiteral("recentBlocks"), plan->punisherRecentBlocks()},
                                                                  {QStringLiteral("triggered"), plan->punisherActive()}});
        out.append(object);
    }
    return out;
}
