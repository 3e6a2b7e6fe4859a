#pragma once

#include "watcher/WindowInfoData.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class Plan;
class QObject;

// What the plan engine needs of the subsystems around it. Each is a small
// interface with harmless defaults; the main controller hands in the real
// ones as they land, and tests record what the engine asked for.

// Machine facts and the main controller's own values the plan tick reads (the
// switches come from the settings controller).
class EngineSettings
{
public:
    virtual ~EngineSettings() = default;

    virtual bool saveActivityLocal() const { return true; }
    virtual bool isParvenel() const { return false; }
    // Folder device sync: the control machine skips blocking.
    virtual bool isControl() const { return false; }
    virtual bool folderDeviceSync() const { return false; }
    virtual int folderSyncPeriod() const { return 0; }
    virtual int folderSyncMinute() const { return 0; }
    virtual QStringList syncExcludedPlans() const { return {}; }
    virtual QString hostName() const;
    virtual QString applicationDisplayName() const;
};

// The plan list and its saves.
class EnginePlans
{
public:
    virtual ~EnginePlans() = default;

    virtual int count() const { return 0; }
    virtual Plan *at(int index) const
    {
        Q_UNUSED(index)
        return nullptr;
    }
    virtual void remove(int index) { Q_UNUSED(index) }
    virtual void plansListChanged() {}
    virtual void savePlansAfterDelay() {}
    virtual void savePlanNumToCloud(int index) { Q_UNUSED(index) }
    virtual void importSettings(bool forced) { Q_UNUSED(forced) }
};

// Events, block events, the statistics counter and the site cache.
class EngineEvents
{
public:
    virtual ~EngineEvents() = default;

    virtual void saveEvent(const QString &name, const QString &data, const Plan *plan, const QString &appName,
                           const QString &processName, const QString &title, const QString &website)
    {
        Q_UNUSED(name) Q_UNUSED(data) Q_UNUSED(plan) Q_UNUSED(appName)
        Q_UNUSED(processName) Q_UNUSED(title) Q_UNUSED(website)
    }
    virtual void savePlanEvent(const QString &type, const Plan *plan, const QString &detail)
    {
        Q_UNUSED(type) Q_UNUSED(plan) Q_UNUSED(detail)
    }
    virtual void saveBlockEvent(const QString &planUuid, const QString &target, const QString &type,
                                const QString &action)
    {
        Q_UNUSED(planUuid) Q_UNUSED(target) Q_UNUSED(type) Q_UNUSED(action)
    }
    // The statistics controller exists.
    virtual bool hasStatistics() const { return false; }
    virtual void incBlocks(const QString &name) { Q_UNUSED(name) }
    virtual void saveCachedSite(const WindowInfoData &info, bool force)
    {
        Q_UNUSED(info) Q_UNUSED(force)
    }
};

// The queue of plans deleted here whose cloud copy must still go: the plan
// collection keeps it (stored across restarts) and sends it through the
// cloud client. The default is a device without an account.
class EngineCloud
{
public:
    virtual ~EngineCloud() = default;

    // Queues the plan's uuid when its cloud copy must be deleted; true when queued.
    virtual bool queueCloudDelete(const Plan *plan)
    {
        Q_UNUSED(plan)
        return false;
    }
    virtual void savePendingCloudDeletes() {}
    // The sending step of the queue, once per plan tick.
    virtual void processCloudDeleteQueue() {}
};

// The per-plan duties and the duties after the loop that land with the
// break screens, notices, scheduled starts and protections.
class EngineDuties
{
public:
    virtual ~EngineDuties() = default;

    // The start of every tick, and a plan that is not stopped just before its status update.
    virtual void tickStarted() {}
    virtual void beforeStatusUpdate(Plan *plan) { Q_UNUSED(plan) }
    // A Disabled or Expired plan.
    virtual void stoppedPlan(Plan *plan, int index) { Q_UNUSED(plan) Q_UNUSED(index) }
    // Saves, notices and break screens of an Active plan after its evaluation;
    // a break that ends here clears the rule tick reason before the dispatch.
    virtual void activePlan(Plan *plan, int index, int tickReason, QString &ruleTickReason)
    {
        Q_UNUSED(plan) Q_UNUSED(index) Q_UNUSED(tickReason) Q_UNUSED(ruleTickReason)
    }
    virtual void standbyPlan(Plan *plan, int index) { Q_UNUSED(plan) Q_UNUSED(index) }
    virtual void pausedPlan(Plan *plan, int index) { Q_UNUSED(plan) Q_UNUSED(index) }
    virtual void breakPlan(Plan *plan, int index) { Q_UNUSED(plan) Q_UNUSED(index) }
    virtual void afterLoop(int enabledCount, int activeCount, bool forcedShorts, bool forcedReels)
    {
        Q_UNUSED(enabledCount) Q_UNUSED(activeCount) Q_UNUSED(forcedShorts) Q_UNUSED(forcedReels)
    }
    virtual void screenTimeAlert() {}
    virtual void clockTimerCheck() {}
    virtual void getRunningProcessesWindows() {}
};

// Window and process actions, the clipboard and the pause of a block. The
// default acts on the real desktop through UtilsLinux.
class EngineActions
{
public:
    virtual ~EngineActions() = default;

    virtual void activateWindow(int windowId);
    virtual void closeWindow(int windowId);
    virtual void minimizeWindow(int windowId);
    virtual void closeTab();
    virtual void newTab();
    virtual void sendHome();
    virtual void getActiveWindowInfo(int &processId, QString &title, int &windowId);
    // The short process name of a pid, read from /proc.
    virtual QString processName(int processId);
    virtual void killProcessId(int processId);
    virtual void startProgram(const QString &program, const QStringList &arguments);
    // Lets pending events run once.
    virtual void processEvents();
    // The wait of a window activation: events run until the desktop names
    // the window active, or `ms` have passed.
    virtual void waitForActivation(int windowId, int ms);
    // Runs `then` on this thread once `ms` have passed, while `context` lives;
    // the thread goes on with its events meanwhile.
    virtual void after(QObject *context, int ms, std::function<void()> then);
    virtual QString clipboardText();
    virtual void setClipboardText(const QString &text);
};
