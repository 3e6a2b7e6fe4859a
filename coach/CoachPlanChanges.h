#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>

class AnonymousUploader;
class CoachPlanHost;
class Plan;
class PlanProtectionHandler;

// A report's suggested plan changes: the preview of an action and its
// application to the plan list. A change that would weaken a protected plan
// (its protections, limits, rule or a stop) is made only when the user met
// the plan's own challenge; values are checked for type and range, and a key
// counts as applied only when it changed something.
namespace CoachPlanChanges {

QString preview(const CoachPlanHost &host, const QJsonObject &action);
void apply(CoachPlanHost &host, AnonymousUploader &coach, int actionIndex, const QJsonObject &action);

// The protection that guards changes of the plan in its present state:
// the active one while it runs, the standby one while it waits, the
// stopped-plan one otherwise. Null when it asks for nothing.
PlanProtectionHandler *guardingProtection(const Plan *plan);
// Whether applying the changes would make the plan easier to get around.
bool weakens(const Plan *plan, const QJsonObject &changes);

int applyPlanChanges(Plan *plan, const QJsonObject &changes);
QString labelForKey(const QString &key);
QString formatNewValue(const QString &key, const QJsonValue &value);
QString currentValueForKey(const Plan *plan, const QString &key);
int parseTimeToSecs(const QString &text);
QList<QPair<int, int>> parseIntervals(const QJsonArray &texts);
int dayNameToIndex(const QString &name);
QString secondsText(int seconds);

} // namespace CoachPlanChanges
