#pragma once

#include <QString>
#include <QVariantList>

class Plan;
class QObject;

// The plan collection as the coach sees it: the main controller implements
// this, so the coach reads and changes plans without reaching up into it.
class CoachPlanHost
{
public:
    virtual ~CoachPlanHost() = default;
    virtual int planCount() const = 0;
    virtual Plan *getPlan(int index) const = 0;
    // The first plan whose uuid, failing that whose name, equals the text, ignoring case.
    virtual Plan *findPlanByName(const QString &nameOrUuid) const = 0;
    // A new plan is appended to the list, a listed one refreshed; both are saved.
    virtual void commitPlanChange(Plan *plan) = 0;
    virtual void savePlanEvent(const QString &eventType, Plan *plan, const QString &detail) = 0;
    // The parent of plans the coach creates.
    virtual QObject *planParent() = 0;
    // Whether a cloud client exists, and its account's partners (maps with "status").
    virtual bool hasCloudClient() const = 0;
    virtual QVariantList partners() const = 0;
};
