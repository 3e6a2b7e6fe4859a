#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class Plan;

// What the plan collection's parts need of the plan list (the list model the
// main controller owns). The main controller implements it over its list.
class PlanListAccess
{
public:
    virtual ~PlanListAccess() = default;

    virtual int planCount() const = 0;
    // Null outside the list.
    virtual Plan *getPlan(int index) const = 0;
    // -1 when no plan has that uuid (exact comparison).
    virtual int planIndexById(const QString &uuid) const = 0;
    // Appends at the end; the list takes ownership, announces the row and its count.
    virtual void appendPlan(Plan *plan) = 0;
    // Takes the plan out of the list (no event, no cloud delete); deleted later.
    virtual void removePlan(int index) = 0;
    virtual void connectPlanSignals(Plan *plan) = 0;
    // False, with the list's own message, when the plan limit is reached.
    virtual bool canAddPlan() = 0;
    // Gives an arriving plan a fresh uuid (and the copy suffix) when its uuid is taken.
    virtual void handleDuplicatePlan(QPointer<Plan> plan) = 0;
    // Adds a new plan to the list (or refreshes one already in it), records, saves, uploads.
    virtual void commitPlanChange(Plan *plan) = 0;
    virtual void clearPlans() = 0;
    virtual void loadPlans() = 0;
    virtual bool isPlanEnabled() const = 0;
    // Parent of plans made here before they join the list (the main controller).
    virtual QObject *planParent() const = 0;
    // A message for the user in the main window's error dialog.
    virtual void raiseError(const QString &message, const QString &title) = 0;
};
