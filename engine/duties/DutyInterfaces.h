#pragma once

#include <QList>
#include <QString>

class Plan;

// What the tick's duties need of subsystems that arrive later. Each is a
// small interface with harmless defaults; the main controller hands in the
// real ones, and tests record what the duties asked for.

// The program's own names (the switches come from the settings controller).
class DutySettings
{
public:
    virtual ~DutySettings() = default;

    // The installed program's name ("<name> Properties" is its file-properties window).
    virtual QString applicationInstalledName() const { return QString(); }
    virtual QString applicationDisplayName() const;
    // The product's web address without scheme (a build value).
    virtual QString productWebDomain() const;
    // The watcher's and the service's process names.
    virtual QString watcherName() const;
    virtual QString serviceName() const;
};

// The browser add-on: the distraction settings it enforces itself.
class DutyAddon
{
public:
    virtual ~DutyAddon() = default;
    virtual void enforceDistractionBlocking(bool shorts, bool reels) { Q_UNUSED(shorts) Q_UNUSED(reels) }
};

// The floating timer windows.
class DutyTimerWindows
{
public:
    virtual ~DutyTimerWindows() = default;
    virtual void updateTimerWindows(const QList<Plan *> &plans, bool onlyTicking)
    {
        Q_UNUSED(plans) Q_UNUSED(onlyTicking)
    }
};

// Accountability partners and the cloud status of a plan.
class DutyCloud
{
public:
    virtual ~DutyCloud() = default;
    // Partners whose activation waited for all plans to stop.
    virtual void activateDelayedPartners() {}
    // The plan's status and its planBreakAborted to the cloud.
    virtual void updatePlanStatus(Plan *plan) { Q_UNUSED(plan) }
};

// The statistics of today.
class DutyStatistics
{
public:
    virtual ~DutyStatistics() = default;
    virtual int getTodayFocusedSeconds() const { return 0; }
};
