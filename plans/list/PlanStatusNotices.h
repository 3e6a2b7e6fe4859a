#pragma once

#include "model/PlanEnums.h"
#include "plans/list/PlanListInterfaces.h"

#include <QObject>
#include <QString>

class Plan;
class PlanList;

// The reactions to a listed plan's status change: hide the quick-start window
// of a quick plan that started, dismiss a break screen no longer wanted, and
// raise the status notice. GUI thread only.
class PlanStatusNotices : public QObject
{
    Q_OBJECT

public:
    struct Notice
    {
        QString sound;
        QString text;
    };
    // The sound and text for a status, by whether the plan runs a pomodoro schedule.
    static Notice noticeFor(PlanStatusEnum::Type status, bool pomodoro);

    PlanStatusNotices(PlanList *list, PlanNoticeSink *sink, QObject *parent = nullptr);

    void planStatusNotify(Plan *plan);

public slots:
    void handlePlanStatusChanged();
    void handlePlanStoppedForReshow();

signals:
    void hideQuickScheduleWindowForPlan(int planIndex);
    void showStartQuickScheduleWindow(int planIndex, const QString &planName);

private:
    PlanList *m_list;
    PlanNoticeSink *m_sink;
};
