#pragma once

#include "plans/list/PlanListInterfaces.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

class Plan;
class PlanList;

// The edits of the plan list one plan at a time: open in the wizard, create,
// commit, duplicate, resolve a uuid clash, move, delete, mark for deletion and
// submit to the library. Events go to the plan event recorder. GUI thread only.
class PlanEdits : public QObject
{
    Q_OBJECT

public:
    // The wizard is not owned; null takes a wizard that is never open.
    explicit PlanEdits(PlanList *list, PlanWizardAccess *wizard = nullptr, QObject *parent = nullptr);

    void setWizard(PlanWizardAccess *wizard);

    void openPlan(Plan *plan = nullptr, int page = 0, int subpage = 0, bool creating = false);
    void editPlan(int index, int page = 0, int subpage = 0);
    void createPlan(Plan *plan = nullptr, int page = 0, int subpage = 0);
    void commitPlanChange(Plan *plan);
    void duplicatePlan(int index);
    void handleDuplicatePlan(const QPointer<Plan> &plan);
    void movePlan(int index, bool isUp);
    void planMoved();
    void deletePlan(int index, bool deleteFromServer = true);
    void deleteAllPlans();
    void deleteSelectedPlans(const QVariantList &indices);
    bool submitToLibrary(int index);

    // The name a duplicate of a plan with this name gets in the current list.
    QString duplicateName(const QString &sourceName) const;

private:
    PlanList *m_list;
    PlanWizardAccess *m_wizard;
};
