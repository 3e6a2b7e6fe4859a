#pragma once

#include <QList>
#include <QString>

class Plan;

// What the tick's duties need of subsystems that arrive later. Each is a
// small interface with harmless defaults; the main controller hands in the
// real ones, and tests record what the duties asked for.

// Settings values and the program's own names.
class DutySettings
{
public:
    virtual ~DutySettings() = default;

    virtual bool protectProcess() const { return false; }
    virtual bool protectClipboard() const { return false; }
    virtual bool reloadBrowsersWithNoUrl() const { return false; }
    virtual bool blockBrowsersWithNoUrl() const { return false; }
    virtual bool blockCommandPrompt() const { return false; }
    virtual bool blockTaskManager() const { return false; }
    virtual bool blockDateTimeChanges() const { return false; }
    virtual bool internalClock() const { return false; }
    virtual bool selectiveShowTimers() const { return false; }
    virtual bool screenTimeAlertEnabled() const { return false; }
    virtual int screenTimeAlertWeekdayHours() const { return 0; }
    virtual int screenTimeAlertWeekendHours() const { return 0; }
    // Interval notices, in seconds; 0 switches each off.
    virtual int notificationsSeparator() const { return 0; }
    virtual int notificationsSeparatorAbove() const { return 0; }
    virtual int notificationsSeparatorBelow() const { return 0; }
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
