#pragma once

#include "watcher/WindowInfoData.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

// What the watcher needs of the subsystems around it. Each is a small
// interface with harmless defaults; the main controller hands in the real
// ones as they exist, and tests record what the watcher asked for.

// Build values and the main controller's own values the watcher reads (the
// switches come from the settings controller).
class WatcherSettings
{
public:
    virtual ~WatcherSettings() = default;

    // Extension id of our own add-on in Chromium browsers; empty while none is configured.
    virtual QString ownAddonExtensionId() const { return QString(); }
    // The enterprise edition runs.
    virtual bool isParvenel() const { return false; }
    virtual bool saveActivityLocal() const { return true; }
    // The application's display name ("Zelmora").
    virtual QString applicationDisplayName() const;
    // The test accounts the cloud user name is compared with at start.
    virtual QStringList testAccountNames() const { return {}; }
    // Add-on download pages (build values).
    virtual QString firefoxAddonPage() const;
    virtual QString chromiumAddonPage() const;
};

// The activity store: sessions and the site cache.
class WatcherActivity
{
public:
    virtual ~WatcherActivity() = default;

    // Stores the session held in the record. With purge the store resets the
    // record's session (resetSession); the default stores nothing and only
    // does that reset, which callers rely on.
    virtual void saveActivity(WindowInfoData &info, bool purge, bool savePrev, bool toCloud, const QString &reason);
    virtual void saveCachedSite(const WindowInfoData &info, bool force)
    {
        Q_UNUSED(info)
        Q_UNUSED(force)
    }
    // Pairs of page title and address, oldest first.
    virtual QList<QPair<QString, QString>> siteCache() const { return {}; }
    virtual void loadExclusions() {}

    // What a purge does to a record: counters but the tracked seconds to 0,
    // no session id, no session start, last active now.
    static void resetSession(WindowInfoData &info);
};

// Notices.
class WatcherNotices
{
public:
    virtual ~WatcherNotices() = default;

    virtual void notify(bool show, const QString &title, const QString &message, const QString &sound, int ms,
                        const QString &action)
    {
        Q_UNUSED(show)
        Q_UNUSED(title)
        Q_UNUSED(message)
        Q_UNUSED(sound)
        Q_UNUSED(ms)
        Q_UNUSED(action)
    }
    // The show flag of block notices.
    virtual bool notifyBlock() const { return true; }
};

// The cloud client; the watcher runs without one until it exists.
class WatcherCloud
{
public:
    virtual ~WatcherCloud() = default;

    virtual bool isWorkingTime() { return true; }
    virtual bool zelmoraActive() const { return false; }
    virtual void setZelmoraActive(bool active) { Q_UNUSED(active) }
};

// The plan engine: plan state and the blocking primitives.
class WatcherEngine
{
public:
    // ApplicationBlockActionEnum and WebsiteBlockActionEnum values used here.
    static constexpr int AppClose = 1;
    static constexpr int AppKill = 2;
    static constexpr int WebsiteCloseWindow = 5;

    virtual ~WatcherEngine() = default;

    // Some plan is enabled.
    virtual bool planEnabled() const { return false; }
    // The break windows are hidden.
    virtual bool planBreakHidden() const { return true; }

    virtual QString blockApp(const WindowInfoData &info, int action, const QString &planUuid)
    {
        Q_UNUSED(info)
        Q_UNUSED(action)
        Q_UNUSED(planUuid)
        return QString();
    }
    virtual void killProcessID(int processId) { Q_UNUSED(processId) }
    // True when the record's window is the active window at the end.
    virtual bool activateWindow(const WindowInfoData &info)
    {
        Q_UNUSED(info)
        return false;
    }
    // Blocks the record's site without holding the thread for the re-check:
    // the steps up to the chord or add-on command on info now, the re-check
    // after the wait on the record the watcher holds then for windowId (the
    // copy of info when it holds none). done gets whether the site is gone,
    // at once when nothing was sent.
    virtual void blockWebsiteThen(const WindowInfoData &info, int action, const QString &planUuid, int windowId,
                                  std::function<void(bool gone)> done)
    {
        Q_UNUSED(info)
        Q_UNUSED(action)
        Q_UNUSED(planUuid)
        Q_UNUSED(windowId)
        done(false);
    }
    virtual void openBrowser(const QString &program, const QString &url)
    {
        Q_UNUSED(program)
        Q_UNUSED(url)
    }
};

// The main controller's own slots that the watcher's start-up drives.
class WatcherController
{
public:
    virtual ~WatcherController() = default;

    virtual void runLaunchAgent() {}
    virtual void loadPlans() {}
    // Slots of the timers created at the first main-page report.
    virtual void checkPlans() {}
    virtual void enableStartMinimized() {}
    virtual void clockTimerCheck() {}
};
