#include "coach/CoachPlanChanges.h"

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
#include "platform/base/UtilsFunctions.h"
#include "platform/base/MainTexts.h"

#include <QCoreApplication>
#include <algorithm>
#include <QStringList>

namespace {
// The preview's words, filed under their own context; the labels table holds them untranslated.
constexpr char kContext[] = "CoachPlanChanges";
QString previewText(const char *source)
{
    return QCoreApplication::translate(kContext, source);
}

// The day names of weekly changes, in the schedule's order (0 = Sunday).
const QLatin1String kDayNames[] = {QLatin1String("Sun"), QLatin1String("Mon"), QLatin1String("Tue"), QLatin1String("Wed"),
                                   QLatin1String("Thu"), QLatin1String("Fri"), QLatin1String("Sat")};

// The number keys: what they set, and the values that make sense.
struct NumberKey
{
    const char *key;
    int min;
    int max;
    // +1: a larger value is weaker (more time, more pauses); -1: a smaller one is; 0 for unlimited counts as largest.
    int weakerWhen;
    bool zeroIsUnlimited;
};
const NumberKey kNumberKeys[] = {
    {"screenBreak.workDurationSecs", 60, 86400, +1, false},
    {"screenBreak.breakDurationSecs", 0, 86400, -1, false},
    {"timeLimit.allowedSecs", 0, 31 * 86400, +1, false},
    {"activeProtectionRunUpMins", 0, 1440, +1, false},
    {"pausesAllowed", 0, 1000, +1, true},
    {"pauseMinimumDelaySecs", 0, 86400, -1, false},
    {"skipBreakLimitPerDay", 0, 1000, +1, true},
};

const NumberKey *numberKey(const QString &key)
{
    for (const NumberKey &entry : kNumberKeys)
        if (key == QLatin1String(entry.key))
            return &entry;
    return nullptr;
}

int numberValue(const Plan *plan, const QString &key)
{
    const PlanRuleHandler *rule = plan->rule();
    if (key == QLatin1String("activeProtectionRunUpMins"))
        return plan->schedule() ? plan->schedule()->activeProtectionRunUpMins() : 0;
    if (!rule)
        return 0;
    if (key == QLatin1String("screenBreak.workDurationSecs"))
        return rule->deviceTimeAllowed();
    if (key == QLatin1String("screenBreak.breakDurationSecs"))
        return rule->deviceBreakLength();
    if (key == QLatin1String("timeLimit.allowedSecs"))
        return rule->limitAllowed();
    if (key == QLatin1String("pausesAllowed"))
        return rule->pauseCount();
    if (key == QLatin1String("pauseMinimumDelaySecs"))
        return rule->pauseLength();
    return rule->skipCount();
}

void setNumberValue(Plan *plan, const QString &key, int value)
{
    PlanRuleHandler *rule = plan->rule();
    if (key == QLatin1String("activeProtectionRunUpMins")) {
        if (plan->schedule())
            plan->schedule()->setActiveProtectionRunUpMins(value);
        return;
    }
    if (!rule)
        return;
    if (key == QLatin1String("screenBreak.workDurationSecs"))
        rule->setDeviceTimeAllowed(value);
    else if (key == QLatin1String("screenBreak.breakDurationSecs"))
        rule->setDeviceBreakLength(value);
    else if (key == QLatin1String("timeLimit.allowedSecs"))
        rule->setLimitAllowed(value);
    else if (key == QLatin1String("pausesAllowed"))
        rule->setPauseCount(value);
    else if (key == QLatin1String("pauseMinimumDelaySecs"))
        rule->setPauseLength(value);
    else
        rule->setSkipCount(value);
}

// A whole JSON number within the key's range.
bool wholeNumber(const QJsonValue &value, const NumberKey &key, int *out)
{
    if (!value.isDouble())
        return false;
    const double number = value.toDouble();
    if (number != double(qint64(number)) || number < key.min || number > key.max)
        return false;
    *out = int(number);
    return true;
}

PlanProtectionHandler *protectionOfKey(const Plan *plan, const QString &key)
{
    if (key == QLatin1String("activeProtection"))
        return plan->protectionActive();
    if (key == QLatin1String("pauseProtection"))
        return plan->protectionPause();
    if (key == QLatin1String("skipBreakProtection"))
        return plan->protectionSkipBreak();
    return nullptr;
}

bool isProtectionKey(const QString &key)
{
    return key == QLatin1String("activeProtection") || key == QLatin1String("pauseProtection")
           || key == QLatin1String("skipBreakProtection");
}

// A protection that asks for something when met.
bool asksSomething(const PlanProtectionHandler *protection)
{
    if (!protection)
        return false;
    switch (protection->type()) {
    case protectionType::Password:
        return !protection->password().isEmpty();
    case protectionType::Random:
        return protection->randomLength() > 0;
    case protectionType::Enforced:
        return true;
    default:
        return false;
    }
}

int protectionRank(const PlanProtectionHandler *protection) { return asksSomething(protection) ? int(protection->type()) : 0; }

bool statusFromWord(const QString &word, PlanStatusEnum::Type *status)
{
    if (word.compare(QLatin1String("Active"), Qt::CaseInsensitive) == 0)
        *status = PlanStatusEnum::Active;
    else if (word.compare(QLatin1String("Disabled"), Qt::CaseInsensitive) == 0)
        *status = PlanStatusEnum::Disabled;
    else
        return false;
    return true;
}

QList<QPair<int, int>> intervalsOf(const TimeLine *line)
{
    QList<QPair<int, int>> out;
    if (line)
        for (const TimeLineInterval *interval : line->intervalList()->items())
            out.append({interval->start(), interval->end()});
    return out;
}

QString intervalsText(const QList<QPair<int, int>> &intervals)
{
    QStringList texts;
    for (const auto &pair : intervals)
        texts << CoachTexts::intervalText(pair.first, pair.second);
    return texts.join(QStringLiteral(", "));
}

TimeLine *dayLine(const Plan *plan, int day)
{
    if (!plan->schedule() || day < 0)
        return nullptr;
    const auto &days = plan->schedule()->weeklyList()->items();
    return day < days.size() ? days.at(day) : nullptr;
}

QString joinedStrings(const QJsonArray &values)
{
    QStringList texts;
    for (const QJsonValue &value : values)
        texts << value.toString();
    return texts.join(QStringLiteral(", "));
}

void refuseKey(const QString &key, const QJsonValue &value)
{
    qCWarning(lcCoach).noquote() << "AI Coach: Invalid value for change key:" << key << value.toVariant().toString();
}

int appendTargets(TargetListHandler *list, const QJsonArray &values, const QString &type)
{
    if (!list)
        return 0;
    int added = 0;
    for (const QJsonValue &value : values) {
        const QString text = value.toString().trimmed();
        if (!text.isEmpty() && list->appendTarget(true, type, text, 0))
            ++added;
    }
    return added;
}

// Blocked time ahead, as (start, end) seconds from now, over the next seven days.
constexpr int kDaySecs = 86400;
constexpr int kWeekSecs = 7 * kDaySecs;
using Spans = QList<QPair<int, int>>;

void addDaySpans(Spans &out, int dayOffset, const QList<QPair<int, int>> &intervals, int now, int limit)
{
    for (const auto &interval : intervals) {
        const int start = qMax(0, dayOffset * kDaySecs + interval.first - now);
        const int end = qMin(limit, dayOffset * kDaySecs + interval.second - now);
        if (end > start)
            out.append({start, end});
    }
}

// What the schedule would block with the given style and, for a weekly one,
// the day intervals of weeklyChanges in place of the plan's own.
Spans blockedAhead(const PlanScheduleHandler *schedule, scheduleStyle::Type style, const QJsonObject &weeklyChanges)
{
    Spans out;
    const UtilsFunctions *clock = UtilsFunctions::instance();
    const int now = clock->getDayTime();
    int limit = kWeekSecs;
    if (schedule->scheduleEndDateEnabled()) {
        // Nothing blocks after the end date's day.
        const qint64 days = clock->getCurrentDateTimeLocal().date().daysTo(schedule->scheduleEndDate().date());
        limit = int(qBound<qint64>(qint64(0), (days + 1) * kDaySecs - now, qint64(kWeekSecs)));
    }
    switch (style) {
    case scheduleStyle::Weekly:
        for (int offset = 0; offset < 7; ++offset) {
            const int weekday = clock->getDayIndex(offset);
            QList<QPair<int, int>> intervals;
            const QJsonValue changed = weeklyChanges.value(kDayNames[weekday]);
            if (changed.isArray())
                intervals = CoachPlanChanges::parseIntervals(changed.toArray());
            else
                intervals = intervalsOf(schedule->weeklyList()->itemAt(weekday));
            addDaySpans(out, offset, intervals, now, limit);
        }
        break;
    case scheduleStyle::DaySequence: {
        const QDate start = schedule->planStartedDateTimeUtc().toUTC().date();
        const qint64 today = qMax<qint64>(0, start.daysTo(clock->getCurrentDateTimeUtc().toUTC().date()));
        for (int offset = 0; offset < 7 && today + offset < schedule->dayList()->count(); ++offset) {
            const DayScheduleItem *day = schedule->dayList()->itemAt(int(today + offset));
            addDaySpans(out, offset, intervalsOf(day ? day->timeline() : nullptr), now, limit);
        }
        break;
    }
    case scheduleStyle::Quick:
    case scheduleStyle::Pomodoro:
        // A timer blocks what is left of its run; a timer style set anew has no run yet.
        if (style == schedule->style() && schedule->timeLeft() > 0)
            out.append({0, qMin(limit, schedule->timeLeft())});
        break;
    default:
        break;
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Whether every moment of before is blocked in after too (after is sorted).
bool covers(const Spans &after, const Spans &before)
{
    for (const auto &span : before) {
        int reached = span.first;
        for (const auto &other : after) {
            if (other.first > reached)
                break;
            reached = qMax(reached, other.second);
        }
        if (reached < span.second)
            return false;
    }
    return true;
}

// A schedule change loosens the plan when it removes blocked time the plan had over the next seven days.
bool loosensSchedule(const Plan *plan, const QJsonObject &changes)
{
    const PlanScheduleHandler *schedule = plan->schedule();
    if (!schedule)
        return false;
    scheduleStyle::Type style = schedule->style();
    for (const char *key : {"schedule.style", "schedule"}) {
        const QJsonValue value = changes.value(QLatin1String(key));
        const QString word = value.isObject() ? value.toObject().value(QStringLiteral("style")).toString() : value.toString();
        scheduleStyle::Type wanted;
        if ((value.isString() || value.isObject()) && CoachWords::fromWord(CoachWords::kStyles, word, &wanted))
            style = wanted;
    }
    const QJsonObject weekly = changes.value(QStringLiteral("weeklySchedule")).toObject();
    if (style == schedule->style() && weekly.isEmpty())
        return false;
    return !covers(blockedAhead(schedule, style, weekly), blockedAhead(schedule, schedule->style(), QJsonObject()));
}

void setProtection(PlanProtectionHandler *protection, protectionType::Type type, int length)
{
    if (!protection)
        return;
    protection->setType(type);
    protection->setRandomLength(length);
}
} // namespace

namespace CoachPlanChanges {

PlanProtectionHandler *guardingProtection(const Plan *plan)
{
    PlanProtectionHandler *protection = nullptr;
    switch (plan->planStatus()) {
    case PlanStatusEnum::Active:
    case PlanStatusEnum::Paused:
    case PlanStatusEnum::Break:
        protection = plan->protectionActive();
        break;
    case PlanStatusEnum::Standby:
    case PlanStatusEnum::Idle:
        protection = plan->protectionStandby();
        break;
    default:
        protection = plan->protectionDisabled();
        break;
    }
    return asksSomething(protection) ? protection : nullptr;
}

bool weakens(const Plan *plan, const QJsonObject &changes)
{
    if (loosensSchedule(plan, changes))
        return true;
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        const QString key = it.key();
        if (const NumberKey *number = numberKey(key)) {
            int value = 0;
            if (!wholeNumber(it.value(), *number, &value))
                continue;
            const int current = numberValue(plan, key);
            if (number->zeroIsUnlimited && (value == 0 || current == 0)) {
                if (value == 0 && current != 0)
                    return true;
                continue;
            }
            if ((number->weakerWhen > 0 && value > current) || (number->weakerWhen < 0 && value < current))
                return true;
        } else if (isProtectionKey(key)) {
            protectionType::Type type;
            if (CoachWords::fromWord(CoachWords::kProtections, it.value().toString(), &type)
                && int(type) < protectionRank(protectionOfKey(plan, key)))
                return true;
        } else if (key == QLatin1String("ruleType")) {
            RuleTypeEnum::Type type;
            if (plan->rule() && CoachWords::fromWord(CoachWords::kRuleTypes, it.value().toString(), &type) && type != plan->rule()->type())
                return true;
        } else if (key == QLatin1String("blockingType")) {
            if (plan->blockingType() == BlockingTypeEnum::BlockComputer
                && it.value().toString() != QLatin1String("BlockComputer"))
                return true;
        } else if (key == QLatin1String("status")) {
            PlanStatusEnum::Type status;
            if (statusFromWord(it.value().toString(), &status) && status == PlanStatusEnum::Disabled
                && !PlanStatusEnum::isStopped(plan->planStatus()))
                return true;
        }
    }
    return false;
}

int applyPlanChanges(Plan *plan, const QJsonObject &changes)
{
    int count = 0;
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        const QString key = it.key();
        const QJsonValue value = it.value();
        if (const NumberKey *number = numberKey(key)) {
            int wanted = 0;
            if (!wholeNumber(value, *number, &wanted)) {
                refuseKey(key, value);
                continue;
            }
            if (numberValue(plan, key) != wanted) {
                setNumberValue(plan, key, wanted);
                count += numberValue(plan, key) == wanted;
            }
        } else if (isProtectionKey(key)) {
            PlanProtectionHandler *protection = protectionOfKey(plan, key);
            protectionType::Type type;
            if (!protection || !CoachWords::fromWord(CoachWords::kProtections, value.toString(), &type)
                || (type == protectionType::Password && protection->password().isEmpty())) {
                // A password the coach cannot set would protect nothing.
                refuseKey(key, value);
                continue;
            }
            const protectionType::Type before = protection->type();
            protection->setType(type);
            if (type == protectionType::Random && protection->randomLength() <= 0)
                protection->setRandomLength(key == QLatin1String("activeProtection") ? 8 : 4);
            count += before != type;
        } else if (key == QLatin1String("weeklySchedule") && value.isObject()) {
            const QJsonObject days = value.toObject();
            bool replaced = false;
            for (auto day = days.begin(); day != days.end(); ++day) {
                TimeLine *line = dayLine(plan, dayNameToIndex(day.key()));
                if (!line)
                    continue;
                const QList<QPair<int, int>> wanted = parseIntervals(day.value().toArray());
                if (intervalsOf(line) != wanted) {
                    line->setIntervals(wanted);
                    replaced = true;
                }
            }
            count += replaced;
        } else if (key == QLatin1String("blockingType") && value.isString()) {
            const BlockingTypeEnum::Type type = value.toString() == QLatin1String("BlockComputer")
                                                    ? BlockingTypeEnum::BlockComputer
                                                    : BlockingTypeEnum::BlockTargets;
            if (plan->blockingType() != type) {
                plan->setBlockingType(type);
                ++count;
            }
        } else if (key == QLatin1String("ruleType") && value.isString()) {
            RuleTypeEnum::Type type;
            if (!plan->rule() || !CoachWords::fromWord(CoachWords::kRuleTypes, value.toString(), &type)) {
                refuseKey(key, value);
            } else if (plan->rule()->type() != type) {
                plan->rule()->setType(type);
                ++count;
            }
        } else if ((key == QLatin1String("schedule.style") && value.isString())
                   || (key == QLatin1String("schedule") && value.isObject())) {
            const QString word = value.isObject() ? value.toObject().value(QStringLiteral("style")).toString() : value.toString();
            scheduleStyle::Type style;
            if (!plan->schedule() || !CoachWords::fromWord(CoachWords::kStyles, word, &style)) {
                refuseKey(key, value);
            } else if (plan->schedule()->style() != style) {
                plan->schedule()->setStyle(style);
                ++count;
            }
        } else if (key == QLatin1String("blockedWebsites") && value.isArray()) {
            count += appendTargets(plan->websitesHandler(), value.toArray(), QStringLiteral("URL")) > 0;
        } else if (key == QLatin1String("blockedApps") && value.isArray()) {
            count += appendTargets(plan->applicationsHandler(), value.toArray(), QStringLiteral("Application Name")) > 0;
        } else {
            qCWarning(lcCoach).noquote() << "AI Coach: Unknown change key:" << key;
        }
    }
    return count;
}

QString labelForKey(const QString &key)
{
    static const QHash<QString, const char *> labels = {
        {QStringLiteral("screenBreak.workDurationSecs"), QT_TRANSLATE_NOOP("CoachPlanChanges", "Work duration")},
        {QStringLiteral("screenBreak.breakDurationSecs"), QT_TRANSLATE_NOOP("CoachPlanChanges", "Break duration")},
        {QStringLiteral("timeLimit.allowedSecs"), QT_TRANSLATE_NOOP("CoachPlanChanges", "Time limit")},
        {QStringLiteral("activeProtectionRunUpMins"), QT_TRANSLATE_NOOP("CoachPlanChanges", "Run-up time")},
        {QStringLiteral("pausesAllowed"), QT_TRANSLATE_NOOP("CoachPlanChanges", "Pause limit")},
        {QStringLiteral("pauseMinimumDelaySecs"), QT_TRANSLATE_NOOP("CoachPlanChanges", "Minimum pause delay")},
        {QStringLiteral("skipBreakLimitPerDay"), QT_TRANSLATE_NOOP("CoachPlanChanges", "Skip break limit")},
        {QStringLiteral("activeProtection"), QT_TRANSLATE_NOOP("CoachPlanChanges", "Active protection")},
        {QStringLiteral("pauseProtection"), QT_TRANSLATE_NOOP("CoachPlanChanges", "Pause protection")},
        {QStringLiteral("skipBreakProtection"), QT_TRANSLATE_NOOP("CoachPlanChanges", "Skip break protection")},
        {QStringLiteral("blockingType"), QT_TRANSLATE_NOOP("CoachPlanChanges", "Blocking type")},
        {QStringLiteral("ruleType"), QT_TRANSLATE_NOOP("CoachPlanChanges", "Rule type")},
        {QStringLiteral("schedule.style"), QT_TRANSLATE_NOOP("CoachPlanChanges", "Schedule")},
        {QStringLiteral("blockedWebsites"), QT_TRANSLATE_NOOP("CoachPlanChanges", "Blocked websites")},
        {QStringLiteral("blockedApps"), QT_TRANSLATE_NOOP("CoachPlanChanges", "Blocked apps")}};
    const char *label = labels.value(key);
    return label ? previewText(label) : key;
}

QString secondsText(int seconds)
{
    if (seconds < 60)
        return QStringLiteral("%1s").arg(seconds);
    if (seconds >= 3600 && seconds % 3600 == 0)
        return QStringLiteral("%1h").arg(seconds / 3600);
    return QStringLiteral("%1 min").arg(seconds / 60);
}

QString formatNewValue(const QString &key, const QJsonValue &value)
{
    const int number = value.isDouble() && value.toDouble() == double(qint64(value.toDouble())) ? int(value.toDouble()) : 0;
    if (key.endsWith(QLatin1String("Secs")))
        return secondsText(number);
    if (key == QLatin1String("activeProtectionRunUpMins"))
        return QStringLiteral("%1 min").arg(number);
    if (key == QLatin1String("pausesAllowed") || key == QLatin1String("skipBreakLimitPerDay"))
        return number == 0 ? previewText(QT_TRANSLATE_NOOP("CoachPlanChanges", "unlimited")) : QString::number(number);
    if (key.endsWith(QLatin1String("Protection")))
        return value.toString();
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toDouble());
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return QString();
}

QString currentValueForKey(const Plan *plan, const QString &key)
{
    if (key.endsWith(QLatin1String("Secs")) && numberKey(key))
        return secondsText(numberValue(plan, key));
    if (key == QLatin1String("activeProtectionRunUpMins"))
        return QStringLiteral("%1 min").arg(numberValue(plan, key));
    if (key == QLatin1String("pausesAllowed") || key == QLatin1String("skipBreakLimitPerDay")) {
        const int value = numberValue(plan, key);
        return value == 0 ? previewText(QT_TRANSLATE_NOOP("CoachPlanChanges", "unlimited")) : QString::number(value);
    }
    if (isProtectionKey(key))
        return CoachWords::protectionWord(protectionOfKey(plan, key), QStringLiteral("None"));
    return QString();
}

int parseTimeToSecs(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 2)
        return -1;
    return parts.at(0).trimmed().toInt() * 3600 + parts.at(1).trimmed().toInt() * 60;
}

QList<QPair<int, int>> parseIntervals(const QJsonArray &texts)
{
    QList<QPair<int, int>> out;
    for (const QJsonValue &value : texts) {
        const QString text = value.toString();
        const qsizetype hyphen = text.indexOf(QLatin1Char('-'));
        if (hyphen < 0)
            continue;
        const int start = parseTimeToSecs(text.left(hyphen));
        const int end = parseTimeToSecs(text.mid(hyphen + 1));
        // Only times within the day, and intervals that last.
        if (start >= 0 && end > start && end <= 86400)
            out.append({start, end});
    }
    return out;
}

int dayNameToIndex(const QString &name)
{
    for (int day = 0; day < 7; ++day)
        if (name == kDayNames[day])
            return day;
    return -1;
}

QString preview(const CoachPlanHost &host, const QJsonObject &action)
{
    const QString planName = action.value(QStringLiteral("planName")).toString();
    const QJsonObject changes = action.value(QStringLiteral("changes")).toObject();
    QStringList lines;
    const auto listLine = [](const QString &key, const QJsonValue &value) -> QString {
        if (key == QLatin1String("weeklySchedule"))
            return QString();
        if (key == QLatin1String("schedule") && value.isObject()) {
            const QString style = value.toObject().value(QStringLiteral("style")).toString();
            return style.isEmpty() ? QString() : QStringLiteral("  ") + previewText(QT_TRANSLATE_NOOP("CoachPlanChanges", "Schedule: %1")).arg(style.toHtmlEscaped());
        }
        if ((key == QLatin1String("blockedWebsites") || key == QLatin1String("blockedApps")) && value.isArray())
            return QStringLiteral("  %1: %2").arg(labelForKey(key), joinedStrings(value.toArray()).toHtmlEscaped());
        return QString();
    };

    if (action.value(QStringLiteral("action")).toString() == QLatin1String("create")) {
        lines << QStringLiteral("<b>%1</b>").arg(
            previewText(QT_TRANSLATE_NOOP("CoachPlanChanges", "Create new plan: \"%1\"")).arg(planName.toHtmlEscaped()));
        lines << QStringLiteral("  ") + previewText(QT_TRANSLATE_NOOP("CoachPlanChanges", "Status: Disabled (you can enable it after review)"));
        for (auto it = changes.begin(); it != changes.end(); ++it) {
            const QString key = it.key();
            if (key == QLatin1String("weeklySchedule") && it.value().isObject()) {
                const QJsonObject days = it.value().toObject();
                lines << QStringLiteral("  ") + previewText(QT_TRANSLATE_NOOP("CoachPlanChanges", "Schedule:"));
                for (const char *day : {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"})
                    if (days.contains(QLatin1String(day)))
                        lines << QStringLiteral("    %1: %2").arg(QLatin1String(day),
                                                                 intervalsText(parseIntervals(days.value(QLatin1String(day)).toArray())));
            } else if (const QString line = listLine(key, it.value()); !line.isEmpty()) {
                lines << line;
            } else if (key != QLatin1String("schedule")) {
                lines << QStringLiteral("  %1: %2").arg(labelForKey(key).toHtmlEscaped(),
                                                       formatNewValue(key, it.value()).toHtmlEscaped());
            }
        }
        lines << QStringLiteral("  ") + previewText(QT_TRANSLATE_NOOP("CoachPlanChanges", "Protection: Random (default)"));
        return lines.join(QLatin1Char('\n'));
    }

    const Plan *plan = host.findPlanByName(planName);
    if (!plan)
        return MainTexts::tr("Plan \"%1\" not found").arg(planName.toHtmlEscaped());
    lines << QStringLiteral("<b>%1</b>").arg(plan->name().toHtmlEscaped());
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        const QString key = it.key();
        if (key == QLatin1String("weeklySchedule") && it.value().isObject()) {
            const QJsonObject days = it.value().toObject();
            for (auto day = days.begin(); day != days.end(); ++day) {
                const TimeLine *line = dayLine(plan, dayNameToIndex(day.key()));
                if (!line)
                    continue;
                QString current = intervalsText(intervalsOf(line));
                QString wanted = intervalsText(parseIntervals(day.value().toArray()));
                const QString none = previewText(QT_TRANSLATE_NOOP("CoachPlanChanges", "none"));
                if (current.isEmpty())
                    current = none;
                if (wanted.isEmpty())
                    wanted = none;
                if (current != wanted)
                    lines << QStringLiteral("  %1: %2 -> %3").arg(day.key(), current, wanted);
            }
            continue;
        }
        if (const QString line = listLine(key, it.value()); !line.isEmpty()) {
            lines << line;
            continue;
        }
        const QString current = currentValueForKey(plan, key);
        const QString wanted = formatNewValue(key, it.value()).toHtmlEscaped();
        const QString label = labelForKey(key).toHtmlEscaped();
        lines << (current.isEmpty() ? QStringLiteral("  %1: %2").arg(label, wanted)
                                    : QStringLiteral("  %1: %2 -> %3").arg(label, current, wanted));
    }
    return lines.join(QLatin1Char('\n'));
}

void apply(CoachPlanHost &host, AnonymousUploader &coach, int actionIndex, const QJsonObject &action)
{
    const QString planName = action.value(QStringLiteral("planName")).toString();
    const QString word = action.value(QStringLiteral("action")).toString();
    QJsonObject changes = action.value(QStringLiteral("changes")).toObject();
    const QString summary = action.value(QStringLiteral("summary")).toString();

    if (word == QLatin1String("create")) {
        if (host.findPlanByName(planName)) {
            emit coach.actionError(actionIndex, MainTexts::tr("A plan named \"%1\" already exists").arg(planName));
            return;
        }
        auto *plan = new Plan(host.planParent());
        plan->setName(planName);
        plan->startDisabled();
        if (changes.contains(QStringLiteral("weeklySchedule")) && !changes.contains(QStringLiteral("schedule.style")))
            changes.insert(QStringLiteral("schedule.style"), QStringLiteral("Weekly"));
        const int applied = applyPlanChanges(plan, changes);
        if (!changes.contains(QStringLiteral("activeProtection")))
            setProtection(plan->protectionActive(), protectionType::Random, 8);
        if (!changes.contains(QStringLiteral("skipBreakProtection")))
            setProtection(plan->protectionSkipBreak(), protectionType::Random, 4);
        if (!changes.contains(QStringLiteral("pauseProtection")))
            setProtection(plan->protectionPause(), protectionType::Random, 4);
        if (plan->protectionAllowlist())
            plan->protectionAllowlist()->setType(protectionType::Enforced);
        qCInfo(lcCoach).noquote() << "AI Coach: Created new plan" << planName << "with" << applied << "settings -" << summary;
        host.commitPlanChange(plan);
        host.savePlanEvent(QStringLiteral("coach_create"), plan, summary);
        coach.markActionApplied(actionIndex);
        emit coach.actionApplied(actionIndex, summary);
        return;
    }

    if (word == QLatin1String("edit")) {
        Plan *plan = host.findPlanByName(planName);
        if (!plan) {
            qCWarning(lcCoach).noquote() << "AI Coach: Plan not found:" << planName;
            emit coach.actionError(actionIndex, MainTexts::tr("Plan \"%1\" not found").arg(planName));
            return;
        }
        // The coach never makes a protected plan easier to get around behind the user's back.
        if (guardingProtection(plan) && weakens(plan, changes) && !coach.challengeMet(actionIndex)) {
            qCWarning(lcCoach).noquote() << "AI Coach: Refused to weaken protected plan" << plan->name();
            emit coach.actionError(actionIndex,
                                   MainTexts::tr("\"%1\" is protected: meet its protection to apply this change").arg(plan->name()));
            return;
        }
        int applied = applyPlanChanges(plan, changes);
        const QString statusWord = changes.value(QStringLiteral("status")).toString();
        PlanStatusEnum::Type status;
        if (!statusWord.isEmpty() && statusFromWord(statusWord, &status) && status != plan->planStatus()
            && plan->updatePlanStatus(status, false, QString())) {
            ++applied;
            qCInfo(lcCoach).noquote() << "AI Coach: Changed plan status to" << statusWord;
        }
        if (applied > 0) {
            qCInfo(lcCoach).noquote() << "AI Coach: Applied" << applied << "changes to plan" << plan->name() << "-" << summary;
            host.commitPlanChange(plan);
            host.savePlanEvent(QStringLiteral("coach_edit"), plan, summary);
            coach.markActionApplied(actionIndex);
            emit coach.actionApplied(actionIndex, summary);
        } else {
            qCWarning(lcCoach).noquote() << "AI Coach: No changes applied for action" << actionIndex;
            emit coach.actionError(actionIndex, MainTexts::tr("No valid changes to apply"));
        }
        return;
    }

    qCWarning(lcCoach).noquote() << "AI Coach: Unsupported action type:" << word;
    emit coach.actionError(actionIndex, MainTexts::tr("Unsupported action type: %1").arg(word));
}

} // namespace CoachPlanChanges
