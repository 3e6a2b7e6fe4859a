#pragma once

#include "engine/EngineInterfaces.h"
#include "engine/BackgroundProcessCheck.h"
#include "engine/PreparedWindows.h"
#include "watcher/WatcherInterfaces.h"
#include "watcher/WindowInfoData.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class AddonBridge;
class ControllerSettings;
class Plan;
class PlanProtectionHandler;
class Watcher;

Q_DECLARE_LOGGING_CATEGORY(lcEngine)

// The plan tick's share of the main controller: once a second every plan is
// brought up to date, every Active plan is evaluated against the watcher's
// records, and at most one block per tick is carried out on windows,
// processes and browser tabs. It also serves the watcher's blocking calls.
// The main controller owns one and forwards to it. GUI thread only.
class PlanEngine : public QObject, public WatcherEngine
{
    Q_OBJECT

public:
    using WindowInfoData = ::WindowInfoData;

    // The watcher holds the records the tick reads and marks.
    explicit PlanEngine(Watcher &watcher, QObject *parent = nullptr);
    ~PlanEngine() override;

    // The neighbours; null restores the default of each.
    void setSettings(EngineSettings *settings);
    const EngineSettings *settings() const { return m_settings; }
    // The switches of the settings page; may stay null.
    void setControllerSettings(const ControllerSettings *settings) { m_store = settings; }
    const ControllerSettings *controllerSettings() const { return m_store; }
    void setPlans(EnginePlans *plans);
    void setEvents(EngineEvents *events);
    void setCloud(EngineCloud *cloud);
    void setDuties(EngineDuties *duties);
    void setActions(EngineActions *actions);
    void setNotices(WatcherNotices *notices);
    void setAddonBridge(AddonBridge *addon);

    // The plan tick. A block ends it with a wait on a timer, and a website
    // block waits for its re-check the same way: the tick goes on from there,
    // and a tick due meanwhile follows it.
    void checkPlans();
    // The window that came to the front is judged at once by the Active
    // plans' application criteria and blocked with the tick's action; the
    // counting, resets and every other duty stay on the tick.
    void judgeFrontWindow();
    // A tick is in progress, waiting or not.
    bool tickInProgress() const { return m_tick.running || m_retryRunning; }
    // The status the plan's schedule calls for now.
    int checkPlanNow(Plan *plan);

    // Blocking primitives (also the watcher's).
    QString blockApp(const WindowInfoData &info, int action, const QString &planUuid) override;
    void killProcessID(int processId) override;
    void killProcessName(const QString &name);
    bool activateWindow(const WindowInfoData &info) override;
    bool reloadTab(const WindowInfoData &info);
    // A website block: steps up to the chord or add-on command now, the
    // re-check after the wait, without holding the thread, on the record
    // the watcher holds then for `windowId` (the copy taken now when it holds
    // none, or for 0). The result comes at once when nothing was sent, else
    // through `done`.
    std::optional<bool> blockWebsiteLater(const WindowInfoData &info, int action, const QString &planUuid,
                                          int windowId, std::function<void(bool gone)> done);
    void blockWebsiteThen(const WindowInfoData &info, int action, const QString &planUuid, int windowId,
                          std::function<void(bool gone)> done) override;
    void blockWebsiteTimeout();
    void closeTab(const WindowInfoData &info);
    void newTab(const WindowInfoData &info);
    void goHome(const WindowInfoData &info);
    void openBrowser(const QString &program, const QString &url) override;

    bool planEnabled() const override { return m_planEnabled; }
    bool planActive() const { return m_planActive; }
    bool planBreakHidden() const override { return m_planBreakHidden; }
    bool justStarted() const { return m_justStarted; }
    int plansEnabledCount() const { return m_plansEnabledCount; }
    // The plans the tick counts as enabled, from their statuses as they stand
    // now: right after the plans are read, before any tick has counted them.
    int countEnabledPlans() const;
    int plansActiveCount() const { return m_plansActiveCount; }

    // The break screen's state: the break screens set it, the tick reads it,
    // and the pomodoro wait sets the idle flag and clears the skip.
    const QString &planBreakId() const { return m_planBreakId; }
    void setPlanBreakId(const QString &id) { m_planBreakId = id; }
    void setPlanBreakHidden(bool hidden) { m_planBreakHidden = hidden; }
    bool planBreakPomodoroIdle() const { return m_planBreakPomodoroIdle; }
    void setPlanBreakPomodoroIdle(bool idle) { m_planBreakPomodoroIdle = idle; }
    PlanProtectionHandler *planBreakProtectionSkip() const { return m_planBreakProtectionSkip; }
    void setPlanBreakProtectionSkip(PlanProtectionHandler *skip) { m_planBreakProtectionSkip = skip; }

    // How far the website block of the blocked site has gone: the next step
    // (0 for the first) and the re-checks that found it still shown.
    int websiteBlockStep() const { return m_websiteBlockStep; }
    int websiteBlockFailCount() const { return m_websiteBlockFailCount; }
    // The next website block starts from its first step.
    void resetWebsiteBlockSteps();

signals:
    void planEnabledChanged(bool enabled);
    void planActiveChanged(bool active);

private:
    // Which of the six criteria on an application the window in front fails.
    struct ForegroundFails {
        bool process = false;
        bool appName = false;
        bool signature = false;
        bool title = false;
        bool windowClass = false;
        bool location = false;
        bool all() const { return process && appName && signature && title && windowClass && location; }
    };
    // What the evaluation of one Active plan found.
    struct Evaluation {
        bool allowlist = false;
        bool foregroundBlocked = false;
        ForegroundFails foreground;
        bool foregroundWebsite = false;
        bool backgroundWebsite = false;
        bool inactiveWindow = false;
        int tickReason = 0;
        QString ruleTickReason;
    };

    enum class Dispatch { None, Blocked, Waiting };

    // The tick in progress, kept so that it can go on after a wait.
    struct Tick {
        bool running = false;
        int second = 0;
        int i = 0;           // the pass position over the plans
        int enabledCount = 0;
        int activeCount = 0;
        bool anyEnabled = false;
        bool anyActive = false;
        bool blocked = false;
        QStringList excluded;
        QElapsedTimer planElapsed;
    };
    // The windows a plan's dispatch marked, walked one website block at a time.
    struct MarkedWindows {
        QString planUuid;
        int index = -1;
        int action = 0;
        bool websiteHit = false;
        bool inactiveWindow = false;
        bool allowlist = false;
        QList<int> keys;
        int next = 0;
        int carried = 0;
        int blockingKey = 0;
        QString matched;
        QString message;
    };
    // A website block waiting for its re-check.
    struct SiteCheck {
        WindowInfoData copy;
        int action = 0;
        bool activated = false;
        QString planUuid;
        int windowId = 0;
        std::function<void(bool)> done;
    };

    void runLoop();
    void planDone(Plan *plan);
    void loopEnded();
    void afterLoopSteps();
    void endTick();
    void runQueuedTick();
    Plan *planByUuid(const QString &uuid, int index = -1) const;
    // Steps of a website block before and after its wait; the start returns
    // the wait in ms, or -1 with the result in `gone` when nothing waits.
    int blockWebsiteStart(const WindowInfoData &info, int &action, const QString &planUuid, bool &activated, bool &gone);
    bool blockWebsiteFinish(WindowInfoData &info, int action, bool activated, Plan *plan);
    // The re-check on the page just read again: true when the site is gone.
    bool judgeSiteBlock(const WindowInfoData &info, int action, Plan *plan);
    // The site of a block is gone: its events, and the next block starts afresh.
    void websiteGone(const WindowInfoData &blocked, Plan *plan);
    // A block whose window or tab went away after a re-check found it still
    // there ends as done.
    void endBlockIfGone();
    void finishSiteCheck(SiteCheck check);
    Dispatch walkMarked();
    void markedSiteDone(bool gone);
    void resumeDispatch();
    Dispatch killBackground(Plan *plan, int index, int action, QString message);
    void deleteFlaggedPlans();
    // Returns false when the tick must end here (control machine).
    bool evaluatePlan(Plan *plan, int index, Evaluation &eval);
    void evaluateForeground(Plan *plan, Evaluation &eval);
    // Blocks the window in front with the plan's action; false when nothing was carried out.
    bool blockForeground(Plan *plan, int index);
    bool appFails(Plan *plan, const WindowInfoData &r, const PreparedWindow &w, bool allowlist, QString &reason) const;
    // Blocked when a block was carried out; Waiting when a website block
    // waits, and the tick goes on when it ends.
    Dispatch dispatch(Plan *plan, int index, const Evaluation &eval);
    void noBlockDuties(Plan *plan);
    void punish(Plan *plan, int index, QString message);
    int quickStatus(Plan *plan);
    int pomodoroStatus(Plan *plan);
    bool isSafeToKill(int processId, const QString &expectedName);

    Watcher &m_watcher;
    EngineSettings *m_settings = nullptr;
    const ControllerSettings *m_store = nullptr;
    EnginePlans *m_plans = nullptr;
    EngineEvents *m_events = nullptr;
    EngineCloud *m_cloud = nullptr;
    EngineDuties *m_duties = nullptr;
    EngineActions *m_actions = nullptr;
    WatcherNotices *m_notices = nullptr;
    AddonBridge *m_addon = nullptr;

    QString m_planBreakId;
    bool m_planBreakHidden = true;
    bool m_planBreakPomodoroIdle = false;
    PlanProtectionHandler *m_planBreakProtectionSkip = nullptr;

    int m_websiteBlockStep = 0;
    int m_websiteBlockFailCount = 0;
    // The first attempt's copy of the block in progress and its plan, kept
    // until the block ends (the tick may forget the watcher's copy before).
    WindowInfoData m_pendingSite;
    QString m_pendingSitePlanUuid;
    // The last website block sent a chord or command or closed a window.
    bool m_websiteActionTaken = false;

    bool m_planEnabled = false;
    bool m_planActive = false;
    bool m_justStarted = false;
    // The watcher's start time, and it in milliseconds of the epoch.
    QDateTime m_startTimeSeen;
    qint64 m_startMs = 0;
    int m_plansEnabledCount = 0;
    int m_plansActiveCount = 0;
    bool m_forcedShorts = false;
    bool m_forcedReels = false;
    bool m_clipboardLooked = false;
    BackgroundProcessCheck m_backgroundProcesses;
    PreparedWindows m_preparedWindows;
    QElapsedTimer m_tickElapsed;
    Tick m_tick;
    MarkedWindows m_marked;
    // The add-on time-out's retry: waits for a tick in progress, and a tick waits for it.
    bool m_retryRunning = false;
    bool m_retryDue = false;
    // A tick came due while another one or the retry waited.
    bool m_tickQueued = false;
    // The window the front-window decision blocked, until the front changes or a tick has passed.
    int m_frontBlockedId = 0;
};
