#pragma once

#include "engine/breaks/BreakProperties.h"
#include "model/PlanProtectionHandler.h"
#include "platform/base/PropertyAssign.h"

#include <QList>
#include <QLoggingCategory>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QString>

#include <functional>

class EngineEvents;
class EnginePlans;
class Plan;
class PlanEngine;
class QQmlEngine;
class QScreen;
class ScreensManager;
class Watcher;
class WatcherActivity;

Q_DECLARE_LOGGING_CATEGORY(lcBreaks)

// The break screens' share of the main controller: the break properties the
// break window and the plan tick talk through, one full-screen break window
// per screen on a QML engine of its own, and the postpone, skip and stop
// requests behind their protections. The plan id, the hidden flag, the
// pomodoro-idle flag and the skip protection live in the plan engine, whose
// tick reads them; this class keeps the rest, and the main controller
// forwards all of them to QML. GUI thread only.
class BreakScreens : public QObject
{
    Q_OBJECT
    ZELMORA_BREAK_PROTECTIONS(ZELMORA_BREAK_READ_PROPERTY)
    ZELMORA_BREAK_VALUES(ZELMORA_BREAK_PROPERTY)

public:
    static const QString breakWindowFile;

    BreakScreens(PlanEngine &engine, Watcher &watcher, QObject *parent = nullptr);
    ~BreakScreens() override;

    // The neighbours; null restores the default of each.
    void setPlans(EnginePlans *plans);
    void setEvents(EngineEvents *events);
    void setActivity(WatcherActivity *activity);
    // Screens come from the manager when there is one, else from the application.
    void setScreensManager(ScreensManager *manager);
    void setMainWindow(QQuickWindow *window);
    QQuickWindow *mainWindow() const { return m_mainWindow; }
    // The break-screen engine, made on first use (most runs show no break)
    // and handed to the setup, which gives it what every engine of the program has.
    QQmlEngine *breakScreenEngine();
    void setEngineSetup(std::function<void(QQmlEngine &engine)> setup) { m_engineSetup = std::move(setup); }
    bool hasBreakScreenEngine() const { return m_breakEngine != nullptr; }
    const QList<QPointer<QQuickWindow>> &planBreakWindows() const { return m_planBreakWindows; }

    Q_INVOKABLE void pausePlanBreakRequest(const QString &note = QString());
    Q_INVOKABLE void skipPlanBreakRequest(const QString &note = QString());
    Q_INVOKABLE void stopPlanBreak();
    Q_INVOKABLE void setPauseDuration(qint64 minutes);
    void pausePlanBreak();
    void abortPlanBreak();

    void showBreakWindow(bool show);
    void hideBreakWindow() { showBreakWindow(false); }
    void adjustPlanBreakScreens();
    // Before the object their engine reads goes; the next show makes them again.
    void deleteWindows();

    // The engine's copies were written behind our back (the schedule decision): emit what changed.
    void syncEngineState();

    PlanProtectionHandler *planBreakProtectionSkip() const;
    void setPlanBreakProtectionSkip(PlanProtectionHandler *value);
    PlanProtectionHandler *planBreakProtectionPause() const { return m_planBreakProtectionPause.data(); }
    void setPlanBreakProtectionPause(PlanProtectionHandler *value);
    PlanProtectionHandler *planBreakProtectionStop() const { return m_planBreakProtectionStop.data(); }
    void setPlanBreakProtectionStop(PlanProtectionHandler *value);
    QString planBreakId() const;
    void setPlanBreakId(const QString &value);
    QString planBreakName() const { return m_planBreakName; }
    void setPlanBreakName(const QString &value);
    bool planBreakHidden() const;
    void setPlanBreakHidden(bool value);
    bool planBreakAborting() const { return m_planBreakAborting; }
    void setPlanBreakAborting(bool value);
    bool planBreakAborted() const { return m_planBreakAborted; }
    void setPlanBreakAborted(bool value);
    bool planBreakStopping() const { return m_planBreakStopping; }
    void setPlanBreakStopping(bool value);
    bool planBreakPomodoro() const { return m_planBreakPomodoro; }
    void setPlanBreakPomodoro(bool value);
    bool planBreakPomodoroIdle() const;
    void setPlanBreakPomodoroIdle(bool value);
    int planBreakIndex() const { return m_planBreakIndex; }
    void setPlanBreakIndex(int value);
    int planBreakTimeLeft() const { return m_planBreakTimeLeft; }
    void setPlanBreakTimeLeft(int value);
    bool planBreakMinTimeActive() const { return m_planBreakMinTimeActive; }
    void setPlanBreakMinTimeActive(bool value);
    int planBreakMinTimeLeft() const { return m_planBreakMinTimeLeft; }
    void setPlanBreakMinTimeLeft(int value);
    bool planBreakPausing() const { return m_planBreakPausing; }
    void setPlanBreakPausing(bool value);
    bool planBreakPaused() const { return m_planBreakPaused; }
    void setPlanBreakPaused(bool value);
    int planBreakPauseCount() const { return m_planBreakPauseCount; }
    void setPlanBreakPauseCount(int value);
    int planBreakPauseCountUsed() const { return m_planBreakPauseCountUsed; }
    void setPlanBreakPauseCountUsed(int value);
    int planBreakPauseTemporaryLength() const { return m_planBreakPauseTemporaryLength; }
    void setPlanBreakPauseTemporaryLength(int value);
    int planBreakPauseMaxLength() const { return m_planBreakPauseMaxLength; }
    void setPlanBreakPauseMaxLength(int value);
    int planBreakSkipCount() const { return m_planBreakSkipCount; }
    void setPlanBreakSkipCount(int value);
    int planBreakSkipCountUsed() const { return m_planBreakSkipCountUsed; }
    void setPlanBreakSkipCountUsed(int value);
    int pomodoroRemainingStepTime() const { return m_pomodoroRemainingStepTime; }
    void setPomodoroRemainingStepTime(int value);
    // The tick's write: no signal.
    void storePomodoroRemainingStepTime(int value) { m_pomodoroRemainingStepTime = value; }

    // The plan of planBreakId: by uuid first, then by name; null when none.
    Plan *findPlanByName(const QString &idOrName) const;
    int planIndexById(const QString &uuid) const;

signals:
    ZELMORA_BREAK_PROPERTIES(ZELMORA_BREAK_SIGNAL)

private:
    template <typename T, typename Signal>
    void assign(T &member, const T &value, Signal signal)
    {
        assignProperty(this, member, value, signal);
    }

    QList<QScreen *> screens() const;
    QScreen *primaryScreen() const;
    void watchScreen(QScreen *screen);
    void fitToScreen(QQuickWindow *window, QScreen *screen);
    QQuickWindow *createWindow(QScreen *screen, QScreen *primary);

    PlanEngine &m_engine;
    Watcher &m_watcher;
    EnginePlans *m_plans = nullptr;
    EngineEvents *m_events = nullptr;
    WatcherActivity *m_activity = nullptr;
    QPointer<ScreensManager> m_screensManager;
    QPointer<QQuickWindow> m_mainWindow;
    QQmlEngine *m_breakEngine = nullptr;
    std::function<void(QQmlEngine &engine)> m_engineSetup;
    QList<QPointer<QQuickWindow>> m_planBreakWindows;

    // A plan deleted while its break is up takes its protections with it.
    QPointer<PlanProtectionHandler> m_planBreakProtectionPause;
    QPointer<PlanProtectionHandler> m_planBreakProtectionStop;
    QPointer<PlanProtectionHandler> m_planBreakProtectionSkipGuard;
    QString m_planBreakName;
    bool m_planBreakAborting = false;
    bool m_planBreakAborted = false;
    bool m_planBreakStopping = false;
    bool m_planBreakPomodoro = false;
    int m_planBreakIndex = -1;
    int m_planBreakTimeLeft = 0;
    bool m_planBreakMinTimeActive = false;
    int m_planBreakMinTimeLeft = 0;
    bool m_planBreakPausing = false;
    bool m_planBreakPaused = false;
    int m_planBreakPauseCount = 0;
    int m_planBreakPauseCountUsed = 0;
    int m_planBreakPauseTemporaryLength = 300;
    int m_planBreakPauseMaxLength = 300;
    int m_planBreakSkipCount = 0;
    int m_planBreakSkipCountUsed = 0;
    int m_pomodoroRemainingStepTime = 0;
    // What was last announced of the engine's copies.
    bool m_sentPomodoroIdle = false;
    PlanProtectionHandler *m_sentProtectionSkip = nullptr;
};
