#pragma once

#include "engine/EngineInterfaces.h"
#include "engine/duties/DutyInterfaces.h"
#include "stats/ActivitySessions.h"
#include "stats/EventRecorder.h"
#include "watcher/WatcherInterfaces.h"

class CloudPlanMerge;
class ControllerParseServer;

// The cloud client and the plan list's cloud merge as the watcher, the plan
// tick, its duties, the activity sessions and the event recorder reach them.
class MainCloudLinks : public WatcherCloud, public EngineCloud, public DutyCloud, public ActivityCloud, public EventCloud
{
public:
    MainCloudLinks(ControllerParseServer *client, CloudPlanMerge *merge) : m_client(client), m_merge(merge) {}

    // The watcher's.
    bool isWorkingTime() override;
    bool zelmoraActive() const override;
    void setZelmoraActive(bool active) override;

    // The plan tick's cloud-delete queue.
    bool queueCloudDelete(const Plan *plan) override;
    void savePendingCloudDeletes() override;
    void processCloudDeleteQueue() override;

    // The duties'.
    void activateDelayedPartners() override;
    void updatePlanStatus(Plan *plan) override;

    // The activity sessions'.
    bool enterpriseTracking() const override;
    QString username() const override;
    QString groups() const override;
    QString groupIds() const override;
    QString organizationObjectId() const override;
    bool isUserTracked(const QString &appName, const QString &website) const override;
    void recordActivity(const ActivityInfo &info, bool fromCache, bool cacheable) override;

    // The event recorder's.
    void recordEvent(const EventInfo &event) override;

private:
    ControllerParseServer *m_client;
    CloudPlanMerge *m_merge;
};
