#pragma once

#include "model/Plan.h"
#include "model/PlanEventRecorder.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

// Keeps every event the plans record, in order. install() in init(), and
// uninstall() (or let the destructor do it) in cleanup().
class RecordingPlanEventRecorder : public PlanEventRecorder
{
public:
    struct Event
    {
        QString type;
        QString details;
        Plan *plan = nullptr;
        QStringList extras;
        PlanStatusEnum::Type statusAtEvent = PlanStatusEnum::Undefined; // the plan's status while it records
    };
    struct PlanEvent
    {
        QString event;
        Plan *plan = nullptr;
        QString reason;
        PlanStatusEnum::Type statusAtEvent = PlanStatusEnum::Undefined;
    };

    RecordingPlanEventRecorder() { PlanEventRecorder::install(this); }
    ~RecordingPlanEventRecorder() override
    {
        if (PlanEventRecorder::instance() == this)
            PlanEventRecorder::install(nullptr);
    }

    void saveEvent(const QString &type, const QString &details, Plan *plan, const QString &extra1, const QString &extra2,
                   const QString &extra3, const QString &extra4) override
    {
        events.append(Event{type, details, plan, {extra1, extra2, extra3, extra4}, statusOf(plan)});
    }
    void savePlanEvent(const QString &event, Plan *plan, const QString &reason) override
    {
        planEvents.append(PlanEvent{event, plan, reason, statusOf(plan)});
    }

    static PlanStatusEnum::Type statusOf(const Plan *plan) { return plan ? plan->planStatus() : PlanStatusEnum::Undefined; }

    void clear()
    {
        events.clear();
        planEvents.clear();
    }

    QList<Event> events;
    QList<PlanEvent> planEvents;
};
