#pragma once

#include "watcher/WebAddressFinder.h"
#include "watcher/WebAddressInputs.h"
#include "watcher/WindowInfoData.h"

#include <QDateTime>
#include <QFutureWatcher>
#include <QHash>
#include <QLoggingCategory>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QPoint>
#include <QSet>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class AddonBridge;
class WatcherActivity;
class WatcherCloud;
class WatcherController;
class WatcherDesktop;
class WatcherEngine;
class WatcherNotices;
class WatcherSettings;

Q_DECLARE_LOGGING_CATEGORY(lcWatcher)

// The watcher's share of the main controller: the window records and the
// window table, the tick that fills them five times a second with the
// sessions, meetings, window lifecycle and browser duties, the process table
// and the timers of the first main-page report. The main controller owns
// one and forwards its members under their own names. GUI thread only.
//
// Members keep their names (m_...) and are public, so that the plan tick and
// the main controller read and write them as their own.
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
    void setActivity(WatcherActivity *activity);
    void setNotices(WatcherNotices *notices);
    void setCloud(WatcherCloud *cloud); // may stay null
    void setEngine(WatcherEngine *engine);
    void setController(WatcherController *controller);
    void setAddonBridge(const AddonBridge *addon);
    // Monotonic milliseconds for the call throttles (tests step it).
    void setMonotonicClock(std::function<qint64()> clock);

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

    // Records (construction order matters: the blank one is taken last).
    WindowInfoData m_activeWindowInfo;
    WindowInfoData m_targetWindowInfo;
    WindowInfoData m_lastTickWindowInfo;
    WindowInfoData m_browserWindowInfo;
    WindowInfoData m_addonBlockWindowInfo;
    WindowInfoData m_blockedSiteWindowInfo;
    const WindowInfoData m_blankWindowInfo;
    QHash<int, WindowInfoData> m_appWindows;

    // Tick.
    bool m_watcherRunning = false;
    QDateTime m_lastTickTime;
    bool m_workingTime = false;
    bool m_prevWorkingTime = false;
    int m_lastActiveWindowID = 0;
    QString m_lastActiveTitle = QStringLiteral("");
    bool m_activeWindowChanged = false;
    bool m_activeTitleChanged = false;
    QDateTime m_lastWindowChangeTime;
    int m_idleSeconds = 0;
    bool m_targetAccepted = false;
    bool m_processRefreshRequested = false;
    bool m_systemIdle = false;
    // Idle as m_systemIdle, and the front window has not changed for as long:
    // what the block decision asks. A window brought to the front (by a script,
    // say) while the user is away is blocked like any other.
    bool m_idleForBlocking = false;
    QDateTime m_frontChangedAt;
    bool m_meetingTimedOut = false;
    QSet<QString> m_ignoredWindowTitles;
    QPoint m_lastCursorPos;
    QDateTime m_lastInputTime;
    // Local system time at which the program started (the main controller's).
    QDateTime m_startTime;

    // Sessions.
    QSet<QString> m_aliveSessions;
    int m_localSaveSeconds = 0;
    static constexpr int m_meetingSecondsCap = 7200;

    // Window lifecycle and browsers.
    QHash<int, int> m_shownBrowserWindows;
    bool m_browserWindowSeen = false;
    QMap<QString, int> m_browserMainWindows;

    // Start-up.
    QPoint m_pointerPos;
    int m_stillSeconds = 0;
    QTimer *m_watcherTimer = nullptr;
    QTimer *m_planTimer = nullptr;
    QTimer *m_updateCheckTimer = nullptr;
    QTimer *m_startMinimizedTimer = nullptr;
    std::unique_ptr<QTimer> m_mouseTimer;
    std::unique_ptr<QTimer> m_checkClockTimer;
    std::unique_ptr<QTimer> m_processTimer;

    // Process table.
    QHash<int, QPair<QString, QString>> m_runningProcesses;
    QSet<QString> m_ignoredProcesses;

signals:
    void userIsActiveChanged(bool active);
    void appsOpenChanged(int count);
    void protectSignOutChanged(bool on);
    void currentWindowChanged();

private:
    class FinderInputs;
    friend class FinderInputs;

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
    void secondPass(Pass &pass);
    // Whether the second pass asks if the record's window is minimised.
    static bool readsMinimized(const WindowInfoData &r);
    void lastBrowserWindowCheck();
    void applyIdleTimeout(WindowInfoData &r, Pass &pass);
    void detectMeetingAndVideo(WindowInfoData &r);
    // These take the window id: what they call may run an event loop, so
    // they look the record up again afterwards.
    void browserDuties(int key, bool newSecond);
    void addonCountdown(int key, bool newSecond);
    void applicationProtections(int key);
    void websiteChange(WindowInfoData &r);
    // Hands a leaving record's time to a surviving window of its session, or saves it.
    void handOverTime(WindowInfoData &r, const QString &reason);
    bool acceptsTarget(const QString &title) const;
    void setAppsOpen(int count);
    void setProtectSignOut(bool on);
    bool throttled(qint64 &lastMs, const char *name);

    WatcherDesktop *m_desktop = nullptr;
    WatcherSettings *m_settings = nullptr;
    WatcherActivity *m_activity = nullptr;
    WatcherNotices *m_notices = nullptr;
    WatcherCloud *m_cloud = nullptr;
    WatcherEngine *m_engine = nullptr;
    WatcherController *m_controller = nullptr;
    const AddonBridge *m_addon = nullptr;
    std::function<qint64()> m_monotonic;

    std::unique_ptr<FinderInputs> m_finderInputs;
    WebAddressFinder m_finder;

    bool m_userIsActive = true;
    int m_appsOpen = 0;
    bool m_protectSignOut = false;
    bool m_queltPC = false;
    QString m_currentWindow = QStringLiteral("");

    // Browser windows whose add-on page was opened in the current countdown.
    QSet<int> m_addonPageOpened;
    // The process table was replaced since the browser record was checked against it.
    bool m_processTableReplaced = false;
    // A window scan asked for while the tick walks the table runs after it.
    bool m_windowScanDeferred = false;
    // The same for the timer's process scan while the plan tick runs.
    bool m_processScanDeferred = false;
    bool m_planTickRunning = false;
    // The process scan on a worker, a scan asked for while it runs, and a
    // table that waits for the tick walking the current one to end.
    std::unique_ptr<QFutureWatcher<ProcessScan>> m_scanWatcher;
    bool m_scanAgain = false;
    std::optional<ProcessScan> m_pendingScan;
    int m_lastIdleMs = 0;
    // The windows whose titles or states a pass is about to read (kept for its capacity).
    QList<int> m_prefetchIds;
    qint64 m_lastProcessesMs = -1;   // m_processesElapsed
    qint64 m_lastAppWindowsMs = -1;  // m_appWindowsElapsed
};
