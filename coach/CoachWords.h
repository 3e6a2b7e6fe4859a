#pragma once

#include "model/PlanProtectionHandler.h"
#include "model/PlanRuleHandler.h"
#include "model/schedule/PlanScheduleHandler.h"

#include <QString>

#include <iterator>
#include <utility>

// The words the coach and the coaching service name rule types, schedule
// styles and protections by, both ways.
namespace CoachWords {

template <typename T>
using Table = std::pair<const char *, T>;

inline constexpr Table<RuleTypeEnum::Type> kRuleTypes[] = {{"JustBlock", RuleTypeEnum::JustBlock},
                                                           {"TimeLimit", RuleTypeEnum::TimeLimit},
                                                           {"LaunchLimit", RuleTypeEnum::LaunchLimit},
                                                           {"ScreenBreak", RuleTypeEnum::ScreenBreak},
                                                           {"TimeGoal", RuleTypeEnum::TimeGoal}};
inline constexpr Table<scheduleStyle::Type> kStyles[] = {{"Quick", scheduleStyle::Quick},
                                                         {"Pomodoro", scheduleStyle::Pomodoro},
                                                         {"Weekly", scheduleStyle::Weekly},
                                                         {"DaySequence", scheduleStyle::DaySequence}};
inline constexpr Table<protectionType::Type> kProtections[] = {{"Unprotected", protectionType::Unprotected},
                                                               {"Password", protectionType::Password},
                                                               {"Random", protectionType::Random},
                                                               {"Enforced", protectionType::Enforced}};

// The value a word names, ignoring case; false for a word not in the table.
template <typename T, std::size_t N>
bool fromWord(const Table<T> (&table)[N], const QString &word, T *value)
{
    for (const auto &entry : table) {
        if (word.compare(QLatin1String(entry.first), Qt::CaseInsensitive) == 0) {
            *value = entry.second;
            return true;
        }
    }
    return false;
}

// The word of a value, or fallback for one not in the table.
template <typename T, std::size_t N>
QString wordOf(const Table<T> (&table)[N], T value, const QString &fallback)
{
    for (const auto &entry : table)
        if (entry.second == value)
            return QLatin1String(entry.first);
    return fallback;
}

// A protection's word; unprotected (or none) reads as whenUnprotected.
inline QString protectionWord(const PlanProtectionHandler *protection, const QString &whenUnprotected)
{
    if (!protection || protection->type() == protectionType::Unprotected)
        return whenUnprotected;
    return wordOf(kProtections, protection->type(), whenUnprotected);
}

} // namespace CoachWords
