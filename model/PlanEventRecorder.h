#pragma once

#include <QString>

class Plan;

// Where the plan status machine records its events: the main controller
// implements it (its saveEvent and savePlanEvent) and installs itself at
// start-up. Until then the events go nowhere.
class PlanEventRecorder
{
public:
    virtual ~PlanEventRecorder() = default;

    // One activity event: type, details, the plan and four further texts.
    virtual void saveEvent(const QString &type, const QString &details, Plan *plan, const QString &extra1,
                           const QString &extra2, const QString &extra3, const QString &extra4) = 0;
    // One plan event word ("start", "resume", "stop", "pause", "break") with its reason.
    virtual void savePlanEvent(const QString &event, Plan *plan, const QString &reason) = 0;

    // The installed recorder, or one that drops every event; never null.
    static PlanEventRecorder *instance();
    // nullptr goes back to dropping events. The recorder is not owned.
    static void install(PlanEventRecorder *recorder);

    // While one exists, events are dropped: the status changes of plan objects
    // that are no plan of the user (the cloud client's copies) record nothing.
    class Quiet
    {
    public:
        Quiet();
        ~Quiet();
        Quiet(const Quiet &) = delete;
        Quiet &operator=(const Quiet &) = delete;
    };
};
