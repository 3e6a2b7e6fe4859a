#pragma once

// A scripted desktop and recording neighbours for the watcher, shared by the
// watcher tests and its benchmark.
#include "support/KitSettings.h"
#include "watcher/Watcher.h"
#include "watcher/WatcherDesktop.h"
#include "watcher/WatcherInterfaces.h"

#include <QList>
#include <QMap>
#include <QString>

#include <functional>
#include <memory>

class ScriptedDesktop : public WatcherDesktop
{
public:
    struct Window {
        int pid = 0;
        QString title;
        QString windowClass;
        QString appName; // empty: the class names the application
        bool minimized = false;
    };
    struct Process {
        QString name;
        QString path;
    };

    QMap<int, Window> windows;     // in client-list order of their ids
    QMap<int, Process> processes;
    int active = 0;
    QPoint cursor;

    // Calls that cost on a real desktop.
    int processScans = 0;
    int windowLists = 0;
    int appNameLookups = 0;
    int frontReads = 0; // the front window asked for: one a watcher tick
    int classLookups = 0;
    int cursorReads = 0;

    void addProcess(int pid, const QString &name, const QString &path = QString())
    {
        processes.insert(pid, {name, path.isNull() ? QStringLiteral("/usr/bin/") + name : path});
    }
    // A window with its own process (added when missing).
    void addWindow(int id, int pid, const QString &processName, const QString &title,
                   const QString &windowClass = QString(), const QString &appName = QString())
    {
        if (!processes.contains(pid))
            addProcess(pid, processName);
        windows.insert(id, {pid, title, windowClass.isEmpty() ? processName : windowClass, appName, false});
    }
    void removeWindow(int id)
    {
        windows.remove(id);
        if (active == id)
            active = 0;
    }
    void endProcess(int pid)
    {
        processes.remove(pid);
        for (auto it = windows.begin(); it != windows.end();) {
            if (it->pid == pid) {
                if (active == it.key())
                    active = 0;
                it = windows.erase(it);
            } else {
                ++it;
            }
        }
    }

    int getWindowId() override
    {
        ++frontReads;
        return windows.contains(active) ? active : 0;
    }
    void getActiveWindowInfo(int &processId, QString &title, int &windowId) override
    {
        const auto it = windows.constFind(active);
        if (it == windows.cend() || it->pid <= 0) {
            processId = 0;
            windowId = 0;
            return;
        }
        processId = it->pid;
        title = it->title.trimmed();
        windowId = active;
    }
    QString getWindowTitle(int windowId) override { return windows.value(windowId).title.trimmed(); }
    QString getWindowClass(int windowId) override
    {
        ++classLookups;
        return windows.value(windowId).windowClass;
    }
    int getWindowProcessId(int windowId) override
    {
        const auto it = windows.constFind(windowId);
        return it == windows.cend() ? -1 : it->pid;
    }
    bool isWindowMinimized(int windowId) override { return windows.value(windowId).minimized; }
    QList<int> windowIdList() override
    {
        ++windowLists;
        return windows.keys();
    }
    QString getProcessName(int processId) override { return processes.value(processId).name; }
    QString getProcessPath(int processId) override { return processes.value(processId).path; }
    QString getAppNameTemporary(int windowId) override
    {
        ++appNameLookups;
        const Window w = windows.value(windowId);
        return w.appName.isEmpty() ? w.windowClass : w.appName;
    }
    QMap<int, QString> listProcesses() override
    {
        ++processScans;
        QMap<int, QString> result;
        for (auto it = processes.cbegin(); it != processes.cend(); ++it)
            result.insert(it.key(), it->name);
        return result;
    }
    QPoint cursorPos() override
    {
        ++cursorReads;
        return cursor;
    }
};

// Records every save and does the purge the store does.
class RecordingActivity : public WatcherActivity
{
public:
    struct Save {
        QString appName;
        QString website;
        QString prevAppName;
        QString prevWebsite;
        int windowID = 0;
        bool purge = false;
        bool savePrev = false;
        bool toCloud = false;
        QString reason;
        int focused = 0;
        int visible = 0;
        int tracked = 0;
        int meeting = 0;
        int keyboard = 0;
        QString sessionID;
    };
    QList<Save> saves;
    QList<WindowInfoData> cachedSites;

    void saveActivity(WindowInfoData &info, bool purge, bool savePrev, bool toCloud, const QString &reason) override
    {
        saves.append({info.appName, info.website, info.prevAppName, info.prevWebsite, info.windowID, purge, savePrev,
                      toCloud, reason, info.focusedSeconds, info.visibleSeconds, info.trackedSeconds,
                      info.meetingSeconds, info.keyboardSeconds, info.sessionID});
        WatcherActivity::saveActivity(info, purge, savePrev, toCloud, reason);
    }
    void saveCachedSite(const WindowInfoData &info, bool force) override
    {
        Q_UNUSED(force)
        cachedSites.append(info);
    }
    QList<Save> withReason(const QString &reason) const
    {
        QList<Save> found;
        for (const Save &s : saves)
            if (s.reason == reason)
                found.append(s);
        return found;
    }
};

class RecordingNotices : public WatcherNotices
{
public:
    struct Notice {
        bool show;
        QString title;
        QString message;
        QString sound;
        int ms;
    };
    QList<Notice> notices;
    void notify(bool show, const QString &title, const QString &message, const QString &sound, int ms,
                const QString &action) override
    {
        Q_UNUSED(action)
        notices.append({show, title, message, sound, ms});
    }
    int count(const QString &messageStart) const
    {
        int n = 0;
        for (const Notice &x : notices)
            n += x.message.startsWith(messageStart) ? 1 : 0;
        return n;
    }
};

class RecordingEngine : public WatcherEngine
{
public:
    bool enabled = false;
    bool breakHidden = true;
    bool activateResult = true;
    bool blockWebsiteResult = true;
    QList<QPair<int, int>> blockedApps;      // window id, action
    QList<int> killed;
    QList<int> activated;
    QList<QPair<int, int>> blockedWebsites;  // window id, action
    QList<QPair<QString, QString>> opened;   // program, url
    std::function<void()> duringActivate;
    std::function<void(int)> onKill;

    bool planEnabled() const override { return enabled; }
    bool planBreakHidden() const override { return breakHidden; }
    QString blockApp(const WindowInfoData &info, int action, const QString &) override
    {
        blockedApps.append({info.windowID, action});
        return QStringLiteral("Closed app");
    }
    void killProcessID(int processId) override
    {
        killed.append(processId);
        if (onKill)
            onKill(processId);
    }
    bool activateWindow(const WindowInfoData &info) override
    {
        activated.append(info.windowID);
        if (duringActivate)
            duringActivate();
        return activateResult;
    }
    // The re-check comes at once unless the test holds it.
    bool holdRechecks = false;
    QList<std::function<void()>> heldRechecks;
    void blockWebsiteThen(const WindowInfoData &info, int action, const QString &, int,
                          std::function<void(bool)> done) override
    {
        blockedWebsites.append({info.windowID, action});
        if (holdRechecks)
            heldRechecks.append([done, result = blockWebsiteResult] { done(result); });
        else
            done(blockWebsiteResult);
    }
    void openBrowser(const QString &program, const QString &url) override { opened.append({program, url}); }
};

class StubSettings : public WatcherSettings
{
public:
    bool enterprise = false;
    QStringList testAccounts;

    bool isParvenel() const override { return enterprise; }
    QStringList testAccountNames() const override { return testAccounts; }
    QString firefoxAddonPage() const override { return QStringLiteral("https://example.test/addon/firefox"); }
    QString chromiumAddonPage() const override { return QStringLiteral("https://example.test/addon/chrome"); }
};

class StubCloud : public WatcherCloud
{
public:
    bool working = true;
    bool active = false;
    int workingQueries = 0;
    bool isWorkingTime() override
    {
        ++workingQueries;
        return working;
    }
    bool zelmoraActive() const override { return active; }
    void setZelmoraActive(bool a) override { active = a; }
};

class RecordingController : public WatcherController
{
public:
    int loads = 0;
    int launchAgents = 0;
    int planChecks = 0;
    void loadPlans() override { ++loads; }
    void checkPlans() override { ++planChecks; }
    void runLaunchAgent() override { ++launchAgents; }
};

// Wires a watcher of the real desktop to what it reports to, with the main
// window current and the `paused` ticks left to the test.
inline void wireDesktopWatcher(Watcher &watcher, WatcherActivity *activity, RecordingEngine &engine,
                               RecordingController &controller, Watcher::Ticks paused)
{
    watcher.setActivity(activity);
    watcher.setEngine(&engine);
    watcher.setController(&controller);
    watcher.setCurrentWindow(QStringLiteral("MainForm"));
    watcher.pauseTicks(paused);
}

// A watcher wired to the scripted desktop and the recording neighbours. The
// test installs its time (support/TestTime.h) before it makes one.
struct WatcherRig {
    ScriptedDesktop desktop;
    RecordingActivity activity;
    RecordingNotices notices;
    RecordingEngine engine;
    StubSettings settings;
    RecordingController controller;
    std::unique_ptr<KitSettings> store;
    Watcher watcher;

    WatcherRig()
    {
        watcher.setDesktop(&desktop);
        watcher.setActivity(&activity);
        watcher.setNotices(&notices);
        watcher.setEngine(&engine);
        watcher.setSettings(&settings);
        watcher.setController(&controller);
    }

    // The settings page's switches, made at the first case that sets one.
    ControllerSettings &switches()
    {
        if (!store) {
            store = std::make_unique<KitSettings>();
            watcher.setControllerSettings(store->get());
        }
        return *store->get();
    }
};
