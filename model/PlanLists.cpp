// The stored plan list and the predefined target groups, to and from their string lists.
#include "model/Plan.h"
#include "model/PlanStrings.h"

#include <QSet>

QStringList PlanStrings::parsePlansToStringList(const QList<Plan *> &plans)
{
    QStringList result;
    result.reserve(plans.size());
    for (const Plan *plan : plans) {
        if (plan)
            result.append(plan->planData(true));
    }
    return result;
}

QList<QPointer<Plan>> PlanStrings::parsePlansFromStringList(const QList<QVariant> &items, QObject *parent,
                                                             bool importFlag, bool &imported)
{
    return parsePlansFromStringList(items, parent, importFlag, imported, nullptr);
}

QList<QPointer<Plan>> PlanStrings::parsePlansFromStringList(const QList<QVariant> &items, QObject *parent,
                                                             bool importFlag, bool &imported, QStringList *unread)
{
    qCDebug(lcPlanStrings).nospace() << "parsePlansFromStringList called with parameters: Number of plans:"
                                     << items.size() << ". Import flag:" << (importFlag ? "true" : "false");
    // The stored plans are read in normal mode whatever the flag says.
    imported = false;
    if (!importFlag)
        qCDebug(lcPlanStrings) << "Import flag is false. No plans imported.";
    qCDebug(lcPlanStrings) << "parsePlansFromStringList imported flag set to:" << imported;
    qCDebug(lcPlanStrings) << "Starting to parse plans from string list.";

    QList<QPointer<Plan>> result;
    QSet<QString> seen;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QString text = items.at(i).toString();
        // A plan string carries enciphered passwords: its place and size are logged, never its text.
        qCDebug(lcPlanStrings) << "Parsing plan data:" << "item" << i << "," << text.size() << "characters";
        QPointer<Plan> plan = createPlanFromString(text, parent, false);
        if (!plan) {
            qCDebug(lcPlanStrings) << "Failed to create plan from string data:" << "item" << i;
            if (unread && !text.isEmpty()) {
                qCWarning(lcPlanStrings) << "Stored plan" << "item" << i << "," << text.size()
                                         << "characters, could not be read: kept unchanged in the settings file.";
                unread->append(text);
            }
            continue;
        }
        qCDebug(lcPlanStrings).noquote() << "Generated plan UUID:" << plan->uuid();
        if (seen.contains(plan->uuid())) {
            qCWarning(lcPlanStrings).noquote() << "Duplicate UUID found. Skipping plan." << "name:" << plan->name()
                                               << "uuid:" << plan->uuid();
            delete plan.data();
            continue;
        }
        qCDebug(lcPlanStrings) << "UUID is unique. Adding plan to result list.";
        seen.insert(plan->uuid());
        result.append(plan);
    }
    qCDebug(lcPlanStrings) << "parsePlansFromStringList completed. Number of plans parsed:" << result.size();
    return result;
}

QStringList PlanStrings::parsePredefinedGroupsToStringList(const QList<TargetListHandler *> &groups)
{
    QStringList result;
    result.reserve(groups.size());
    for (const TargetListHandler *group : groups) {
        if (group)
            result.append(group->saveData());
    }
    return result;
}

QList<TargetListHandler *> PlanStrings::parsePredefinedGroupsFromStringList(const QList<QVariant> &items,
                                                                            QObject *parent)
{
    QList<TargetListHandler *> result;
    result.reserve(items.size());
    for (const QVariant &item : items) {
        auto *group = new TargetListHandler(parent);
        group->loadData(item.toString());
        result.append(group);
    }
    return result;
}
