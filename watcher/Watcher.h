#pragma once

#include "platform/base/SteadyClock.h"
#include "watcher/WatcherState.h"
#include "watcher/WebAddressFinder.h"
#include "watcher/WebAddressInputs.h"
#include "watcher/WindowInfoData.h"

#include <QDateTime>
#include <QFutureWatcher>
#include <QHash>
#include <QList>
#include <QLoggingCategory>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QPoint>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class AddonBridge;
class WatcherActivity;
class WatcherCloud;
class WatcherController;
class WatcherDesktop;
class WatcherEngine;
class WatcherNotices;
class WatcherSettings;
class ControllerSettings;

Q_DECLARE_LOGGING_CATEGORY(lcWatcher)

// The watcher's share of the main controller: the window records and the
// window table, the tick that fills them five times a second with the
// sessions, meetings, window lifecycle and browser duties, the process table
// and the timers of the first main-page report. The main controller owns
// one and forwards its members under their own names. GUI thread only.
class Watcher : public QObject
{
    Q_OBJECT

public:
    using WindowInfoData = ::WindowInfoData;

    explicit Watcher(QObject *parent = nullptr);
    ~Watcher() override;

    // The neighbours; null restores the default of each.
    void setDesktop(WatcherDesktop *desktop);
    void setSettings(WatcherSettings *settings);
    const WatcherSettings *settings() const { return m_settings; }
    // The switches of the settings page; may stay null.
    void setControllerSettings(const ControllerSettings *settings) { m_store = settings; }
    const ControllerSettings *controllerSettings() const { return m_store; }
    void setActivity(WatcherActivity *activity);
    void setNotices(WatcherNotices *notices);
    void setCloud(WatcherCloud *cloud); // may stay null
    void setEngine(WatcherEngine *engine);
    void setController(WatcherController *controller);
    void setAddonBridge(const AddonBridge *addon);

    WebAddressFinder &webAddressFinder() { return m_finder; }

    // The watcher tick.
    void checkWins();
    // The plan tick runs (from its start to the end of any wait it continues
    // after): the window and process scans that change the tables it walks
    // wait for its end, and so does a tick for an active-window change.
    void setPlanTickRunning(bool running);
    bool planTickRunning() const { return m_planTickRunning; }

    // Start-up.
    QString currentWindow() const { return m_currentWindow; }
    void setCurrentWindow(const QString &name);
    void mouseTimerTick();

    // Process table and application windows.
    void getRunningProcesses(bool force = false);
    QMap<int, QString> getProcesses();
    QString getProcessPath(int processId);
    static QString getApplicationName(const QString &path);
    void getRunningProcessesWindows();
    QList<WindowInfoData> getOpenWindows() const;

    // Properties the tick writes.
    bool userIsActive() const { return m_userIsActive; }
    int appsOpen() const { return m_appsOpen; }
    bool protectSignOut() const { return m_protectSignOut; }
    bool queltPC() const { return m_queltPC; }

    // Kill safety: a process id above 1 that is not ours and whose comm
    // still names the expected process.
    bool isSafeToKill(int processId, const QString &expectedName);

    // The watcher's state, read-only; the calls below change what others may.
    const WatcherState &state() const { return m_state; }

    // A watched window's record by window id, read-only; null when it is not
    // watched. Good until the next change through the calls below.
    const WindowInfoData *watchedWindow(int windowId) const;

    // What the plan tick changes in the records.
    // The rule the window in front failed, as the plan tick found it.
    void setTargetMatch(const QString &matchedTarget);
    // The plan tick's verdict on each watched window in turn: the rule it
    // matched, or none; the watcher writes it into the record.
    template <typename Judge>
    void judgeWindows(Judge &&judge)
    {
        for (WindowInfoData &record : m_state.appWindows) {
            const std::optional<QString> matched = judge(std::as_const(record));
            record.ruleTriggered = matched.has_value();
            if (matched)
                record.matchedTarget = *matched;
        }
    }
    // A block hid the window in front: its record takes the target's reading,
    // and nothing is in front until the next tick.
    void frontWindowHidden();
    // A block minimised the window.
    void markMinimized(int windowId);
    // A block closed the window or its page: the record forgets what it showed.
    void forgetShown(int windowId, bool page);
    // A browser's page address could not be read once more; returns the count.
    int countUrlFailure(int windowId);
    void clearUrlFailures(int windowId);
    // Reads the page of a watched window again; null when it is not watched.
    const WindowInfoData *rereadWebsite(int windowId, bool active);

    // What the activity sessions change in the records.
    // The windows of one session share its id and start.
    void joinSession(const QList<int> &windowIds, const QString &sessionId, const QDateTime &start);
    // The cloud named the session these windows belong to.
    void nameSession(const QList<int> &windowIds, const QString &sessionId);
    // The session was stored: its windows start a new one, last active at `at`.
    void resetSessions(const QList<int> &windowIds, const QDateTime &at);
    // The session was stored and goes on.
    void markSessionSaved(const QList<int> &windowIds, const QDateTime &at);
    // Ends the session of each watched window in `activity` (null: the
    // watcher's own); with `heldOnly` only a started session that holds seconds.
    void endSessions(const QString &reason, bool heldOnly, WatcherActivity *activity = nullptr);

    // A block closed or hid the window in front: nothing is in front until the next tick.
    void clearFrontWindow();
    void clearTargetWindow() { m_state.targetWindowInfo = m_state.blankWindowInfo; }
    // What the desktop reports as active while the plan tick waits for an activation.
    void setActiveWindow(int processId, const QString &title, int windowId);
    // The plan tick takes the active window as its own; true when it is another than last tick's.
    bool takeTickWindow();
    // The site a website block works on, and the one handed to the add-on.
    void setBlockedSite(const WindowInfoData &info) { m_state.blockedSiteWindowInfo = info; }
    void clearBlockedSite() { m_state.blockedSiteWindowInfo = m_state.blankWindowInfo; }
    void setAddonBlock(const WindowInfoData &info) { m_state.addonBlockWindowInfo = info; }
    void clearAddonBlock() { m_state.addonBlockWindowInfo = m_state.blankWindowInfo; }
    // The next tick reads the process table afresh.
    void requestProcessRefresh() { m_state.processRefreshRequested = true; }
    // A window went away now (a blocked site's tab or window closed).
    void noteWindowGone();
    // The main controller's start-up values.
    void setIgnoredLists(const QSet<QString> &windowTitles, const QSet<QString> &processes);
    void setStartTime(const QDateTime &local) { m_state.startTime = local; }

    // The timers. Only the watcher starts and stops them: the plan tick and
    // the shutdown pause and resume them through these calls.
    enum Tick {
        WindowTick = 0x01,       // the watcher tick
        PlanTick = 0x02,         // the plan tick, through the main controller
        StartMinimizedTick = 0x08,
        PointerTick = 0x10,      // the pointer's stillness
        ClockCheckTick = 0x20,
        ProcessTick = 0x40,      // the process table's scan
        AllTicks = 0x7f,
    };
    Q_DECLARE_FLAGS(Ticks, Tick)
    // Starts the watcher and plan ticks unless they run (the first main page does).
    void startTicks();
    bool ticksStarted() const { return m_planTimer != nullptr; }
    void pauseTicks(Ticks which);
    void resumeTicks(Ticks which);
    // A plan tick begins: the watcher tick keeps to two a second from now on,
    // and a running plan timer counts its second from now.
    void planTickStarted();
    // The watcher tick's timer has fired this many times.
    quint64 timerTicks() const { return m_timerTicks; }

    static constexpr int m_meetingSecondsCap = 7200;

    // For tests: a timer to look at (the state to script is WatcherTestAccess's).
    const SteadyTimer *testTimer(Tick which) const { return timer(which); }

signals:
    void userIsActiveChanged(bool active);
    void appsOpenChanged(int count);
    void protectSignOutChanged(bool on);
    void currentWindowChanged();
    // Another window came to the front, seen by a tick outside the plan tick.
    void frontWindowChanged();

private:
    class FinderInputs;
    friend class FinderInputs;
    friend class WatcherTestAccess;

    // The record of a watched window to change; null when it is not watched.
    WindowInfoData *record(int windowId);

    // One read of the process table, made on the GUI thread or on a worker.
    struct ProcessScan {
        QHash<int, QPair<QString, QString>> table;
        bool activeFound = false; // the scan listed activePid
        QString activeName;
        QString activePath;
        qint64 elapsedMs = 0;
    };
    // Names of the listed processes that are not ignored, with their program
    // paths; a pid keeps the path `known` records for it.
    static ProcessScan readProcessTable(WatcherDesktop *desktop, const QSet<QString> &ignored,
                                        const QHash<int, QPair<QString, QString>> &known, int activePid);
    void noteActiveProcess();
    void startProcessScan();
    void processScanFinished();
    // Puts a table read on the worker in place, unless a tick walks the table now.
    void applyProcessScan();

    struct Pass {
        QSet<QString> alive;
        QSet<QString> counted;
        QSet<QString> purged;
        int largestIdleLimit = 300;
        int openWindows = 0;
        bool meetingTimedOut = false;
    };

    // The desktop reported another active window.
    void activeWindowChanged();
    // Steps of the tick.
    void refreshActiveWindow();
    void firstPassRecord(int key, bool newSecond, const QDateTime &now, Pass &pass);
    void sessionPasses(bool newSecond, Pass &pass);
    void enterNewTarget();
    // New browser windows whose 500 ms wait ended: their addresses are read
    // and they join the table, unless a tick walks it now.
    void addSettledWindows();
    void addNewTarget(const WindowInfoData &record);
    void secondPass(Pass &pass);
    // Whether the second pass asks if the record's window is minimised.
    static bool readsMinimized(const WindowInfoData &r);
    void lastBrowserWindowCheck();
    void applyIdleTimeout(WindowInfoData &r, Pass &pass);
    void detectMeetingAndVideo(WindowInfoData &r);
    // These take the window id: what they call may run an event loop, so
    // they look the record up again afterwards.
    void browserDuties(int key, bool newSecond);
    // The end of a secondary window's block, after its re-check.
    void secondaryWindowBlocked(int key, bool closed);
    void addonCountdown(int key, bool newSecond);
    void applicationProtections(int key);
    void websiteChange(WindowInfoData &r);
    // Hands a leaving record's time to a surviving window of its session, or saves it.
    void handOverTime(WindowInfoData &r, const QString &reason);
    bool acceptsTarget(const QString &title) const;
    SteadyTimer *timer(Tick which) const;
    void setAppsOpen(int count);
    void setProtectSignOut(bool on);
    bool throttled(qint64 &lastMs, const char *name);

    WatcherDesktop *m_desktop = nullptr;
    WatcherSettings *m_settings = nullptr;
    const ControllerSettings *m_store = nullptr;
    WatcherActivity *m_activity = nullptr;
    WatcherNotices *m_notices = nullptr;
    WatcherCloud *m_cloud = nullptr;
    WatcherEngine *m_engine = nullptr;
    WatcherController *m_controller = nullptr;
    const AddonBridge *m_addon = nullptr;

    std::unique_ptr<FinderInputs> m_finderInputs;
    WebAddressFinder m_finder;

    WatcherState m_state;
    SteadyTimer *m_watcherTimer = nullptr;
    SteadyTimer *m_planTimer = nullptr;
    SteadyTimer *m_startMinimizedTimer = nullptr;
    std::unique_ptr<SteadyTimer> m_mouseTimer;
    std::unique_ptr<SteadyTimer> m_checkClockTimer;
    std::unique_ptr<SteadyTimer> m_processTimer;
    quint64 m_timerTicks = 0;

    bool m_userIsActive = true;
    int m_appsOpen = 0;
    bool m_protectSignOut = false;
    bool m_queltPC = false;
    QString m_currentWindow = QStringLiteral("");

    // New browser windows that wait to settle on their first page titles,
    // and those whose wait ended while a tick walked the table.
    QSet<int> m_settlingWindows;
    QList<WindowInfoData> m_settledWindows;
    // Secondary browser windows whose block waits for its re-check.
    QSet<int> m_secondaryBlocks;
    // Browser windows whose add-on page was opened in the current countdown.
    QSet<int> m_addonPageOpened;
    // The process table was replaced since the browser record was checked against it.
    bool m_processTableReplaced = false;
    // A window scan asked for while the tick walks the table runs after it.
    bool m_windowScanDeferred = false;
    // The same for the timer's process scan while the plan tick runs.
    bool m_processScanDeferred = false;
    bool m_planTickRunning = false;
    // When the last plan tick started, on the steady clock (-1: none yet);
    // for a tick and a half after it the watcher's timer leaves the reads to it.
    qint64 m_planTickAtMs = -1;
    static constexpr qint64 kPlanTickCoverMs = 1500;
    // A front window change came while the plan tick ran; the front moved
    // after the tick's first reading, which its loop judges.
    bool m_activationPending = false;
    bool m_frontMovedInTick = false;
    bool m_tickFirstRead = false;
    // The process scan on a worker, a scan asked for while it runs, and a
    // table that waits for the tick walking the current one to end.
    std::unique_ptr<QFutureWatcher<ProcessScan>> m_scanWatcher;
    bool m_scanAgain = false;
    std::optional<ProcessScan> m_pendingScan;
    int m_lastIdleMs = 0;
    // The windows whose titles or states a pass is about to read (kept for its capacity).
    QList<int> m_prefetchIds;
    int m_loggedTargetId = 0; // the target window the log last named
    qint64 m_lastProcessesMs = -1;   // m_processesElapsed
    qint64 m_lastAppWindowsMs = -1;  // m_appWindowsElapsed
    qint64 m_pointerReadMs = -1;     // the tick's last reading of the pointer
    qint64 m_stillReadMs = -1;       // the still seconds' last reading of the pointer
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Watcher::Ticks)
