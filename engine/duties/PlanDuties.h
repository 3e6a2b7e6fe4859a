#pragma once

#include "engine/EngineInterfaces.h"
#include "engine/duties/DutyInterfaces.h"
#include "engine/duties/InPlaceKey.h"

#include <QDate>
#include <QLoggingCategory>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QSettings>

class BreakScreens;
class ControllerSettings;
class PlanEngine;
class PlanProtectionHandler;
class TrustedClock;
class Watcher;
class WatcherNotices;
struct WindowInfoData;

Q_DECLARE_LOGGING_CATEGORY(lcDuties)

// Everything the plan tick does besides evaluation and blocking: the break
// screens of each plan, the notices and saves of running, waiting and paused
// plans, the scheduled starts of stopped plans, and after the loop the
// orphaned break screen, the partner activation, the add-on's distraction
// settings, the protection sweep, the clock keys, the timer windows and the
// screen-time alert. The main controller owns one and hands it to the
// engine as its duties. GUI thread only.
class PlanDuties : public QObject, public EngineDuties
{
    Q_OBJECT

public:
    PlanDuties(PlanEngine &engine, Watcher &watcher, BreakScreens &breaks, QObject *parent = nullptr);
    ~PlanDuties() override;

    // The neighbours; null restores the default of each. Plans, events,
    // notices and actions must be the engine's own.
    void setSettings(DutySettings *settings);
    const DutySettings *settings() const { return m_settings; }
    // The switches of the settings page; may stay null.
    void setControllerSettings(const ControllerSettings *settings) { m_store = settings; }
    const ControllerSettings *controllerSettings() const { return m_store; }
    void setPlans(EnginePlans *plans);
    void setEvents(EngineEvents *events);
    void setNotices(WatcherNotices *notices);
    void setActions(EngineActions *actions);
    void setAddon(DutyAddon *addon);
    void setTimerWindows(DutyTimerWindows *timerWindows);
    void setCloud(DutyCloud *cloud);
    void setStatistics(DutyStatistics *statistics);
    void setTrustedClock(TrustedClock *clock);
    // The sync INI file that holds the clock keys (may stay null: nothing is written).
    void setSyncSettings(QSettings *sync);
    // Writes the internal clock's instant now (at the quit, so that a restart
    // resumes from it); nothing while the internal clock is off.
    void storeClock();

    // A change of any screen-time alert setting re-arms the alert for today.
    void screenTimeAlertSettingsChanged() { m_screenTimeAlertDay = QDate(); }

    // EngineDuties
    void tickStarted() override;
    void beforeStatusUpdate(Plan *plan) override;
    void stoppedPlan(Plan *plan, int index) override;
    void activePlan(Plan *plan, int index, int tickReason, QString &ruleTickReason) override;
    void standbyPlan(Plan *plan, int index) override;
    void pausedPlan(Plan *plan, int index) override;
    void breakPlan(Plan *plan, int index) override;
    void afterLoop(int enabledCount, int activeCount, bool forcedShorts, bool forcedReels) override;
    void screenTimeAlert() override;
    void clockTimerCheck() override;
    void getRunningProcessesWindows() override;

    // The protection sweep: steps while a plan is enabled, and while one is Active.
    void sweepEnabled();
    void sweepActive();

    bool forcedShortsSent() const { return m_forcedShortsSent; }
    bool forcedReelsSent() const { return m_forcedReelsSent; }
    QDate screenTimeAlertDay() const { return m_screenTimeAlertDay; }

private:
    enum class Claim { Active, Pomodoro, Break };

    // Break screens of the tick.
    void claim(Plan *plan, Claim kind);
    void showFor(Plan *plan, int index);
    static void resetDeviceBreak(Plan *plan);
    void activePomodoroBreak(Plan *plan);
    void computerBreak(Plan *plan, int index, QString &ruleTickReason);
    void syncedSkip(Plan *plan, const QString &ruleTickReason);
    void standbyBreak(Plan *plan, int index);
    bool ownsBreak(const Plan *plan) const;

    // Notices and saves.
    void activeNotices(Plan *plan, int index, const QString &ruleTickReason);
    void periodicSave(Plan *plan, int index);
    void sessionIntervals(Plan *plan);
    void usageNotices(Plan *plan);
    void reasonNotices(Plan *plan, int index, const QString &ruleTickReason);
    void resetNotices(Plan *plan, int index, const QString &ruleTickReason, bool paused);
    void notify(const Plan *plan, bool show, const QString &message, const QString &sound = QStringLiteral("notify.wav"));
    void notifyProtection(const QString &message, const QString &title);
    void savePlan(Plan *plan, int index);
    void recordEvent(const QString &name, const Plan *plan);

    // Scheduled starts.
    void scheduledStart(Plan *plan);

    // After the loop.
    void orphanedBreakScreen();
    void writeClockKeys(int second);
    bool dangerousClipboard();
    // Looks its record up by window id, again after the reload.
    void sweepBrowser(int key);
    // Kills only a process that still carries the expected (known) name, never init nor ourselves.
    void killChecked(int processId, const QString &expectedName);

    // sync.ini's clock instant, written over in place each second.
    InPlaceKey m_clockKey{QByteArrayLiteral("ClockDateTimeUtc")};
    // The tick's minute, and whether it is another than the last tick's.
    qint64 m_tickMinute = -1;
    bool m_minuteTurned = true;

    PlanEngine &m_engine;
    Watcher &m_watcher;
    BreakScreens &m_breaks;
    DutySettings *m_settings = nullptr;
    const ControllerSettings *m_store = nullptr;
    EnginePlans *m_plans = nullptr;
    EngineEvents *m_events = nullptr;
    WatcherNotices *m_notices = nullptr;
    EngineActions *m_actions = nullptr;
    DutyAddon *m_addon = nullptr;
    DutyTimerWindows *m_timerWindows = nullptr;
    DutyCloud *m_cloud = nullptr;
    DutyStatistics *m_statistics = nullptr;
    QPointer<TrustedClock> m_trustedClock;
    QPointer<QSettings> m_sync;

    // The strongest skip and pause protections among this tick's claims.
    PlanProtectionHandler *m_strongestSkip = nullptr;
    PlanProtectionHandler *m_strongestPause = nullptr;
    // Plans whose planBreakAborted was set before this tick's status update.
    QSet<const Plan *> m_abortedBefore;
    bool m_dangerousClipboard = false;
    bool m_lastPlanEnabled = false;
    bool m_forcedShortsSent = false;
    bool m_forcedReelsSent = false;
    bool m_clockZonePending = true;
    QDate m_screenTimeAlertDay;
};
