#pragma once

#include "engine/duties/DutyInterfaces.h"
#include "model/schedule/QQmlObjectListModel.h"
#include "notify/timers/TimerWindow.h"

#include <QList>
#include <QLoggingCategory>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QQmlEngine>

#include <functional>
#include <memory>

class Plan;
class QScreen;
class ScreensManager;

Q_DECLARE_LOGGING_CATEGORY(lcControllerTimerWindows)

// What the timers need of the main controller: its plan list.
class TimerWindowsHost
{
public:
    virtual ~TimerWindowsHost() = default;
    virtual QList<Plan *> timerPlans() const = 0;
    virtual int planIndexById(const QString &planId) const = 0;
};

// The floating plan timers: which plans show one, where each sits (stored
// in the plan, so it survives a restart) and the requests of the timer
// screen and of the plans page. The timers run in a QML engine of the
// controller's own; the plan tick refreshes them once a second. GUI thread only.
class ControllerTimerWindows : public QObject, public DutyTimerWindows
{
    Q_OBJECT
    Q_PROPERTY(QQmlObjectListModelBase *timerWindows READ timerWindows CONSTANT)

public:
    using EngineSetup = std::function<void(QQmlEngine &engine)>;

    static constexpr const char *TimerIcon = "qrc:/resources/icons/timer_icon_zelmora.svg";
    static QString windowUrl() { return QStringLiteral("qrc:/QML/Zelmora/UI/Windows/TimerContainerWindow.qml"); }

    // ui: the shared font-scale object, seen as `UI`; engineSetup publishes
    // the program's context objects before the container window loads.
    ControllerTimerWindows(std::shared_ptr<QObject> ui, ScreensManager *screens, TimerWindowsHost *host,
                           QObject *parent = nullptr, const EngineSetup &engineSetup = EngineSetup());
    ~ControllerTimerWindows() override;

    QQmlObjectListModelBase *timerWindows() const { return m_timerWindows; }

    // Creates, updates and removes the timers of the given plans.
    void updateTimerWindows(const QList<Plan *> &plans, bool onlyTicking) override;

    Q_INVOKABLE void showTimer(const QString &planId);
    Q_INVOKABLE void hideTimer(const QString &planId);
    Q_INVOKABLE void changePosition(const QString &planId, const QPoint &position);
    Q_INVOKABLE void resetTimerPosition(const QString &planId);
    Q_INVOKABLE int timerWindowIndexByPlanId(const QString &planId) const;
    TimerWindow *timerWindowByPlanId(const QString &planId) const;
    bool validateTimerPosition(const QPoint &position, QScreen *screen) const;

    // Every timer goes (the quit).
    void clear() { m_timerWindows->clear(); }

    // Null until the first timer shows.
    QQmlEngine *engine() const { return m_engine; }
    // The container window once it has loaded; null before the first timer or when it failed to load.
    QObject *containerWindow() const { return m_container; }
    const QList<TimerWindow *> &timers() const { return m_timerWindows->items(); }

signals:
    void timerWindowsUpdated();

private:
    void ensureEngine();
    bool qualifies(const Plan *plan, bool onlyTicking) const;
    TimerWindow *createTimer(Plan *plan, QScreen *&screen, bool &resetRequired);
    void updateTimer(TimerWindow *timer, Plan *plan, QScreen *screen, bool resetRequired);
    void removeTimer(TimerWindow *timer, const QString &planName);
    void linkToPlan(TimerWindow *timer, Plan *plan);

    QQmlObjectListModel<TimerWindow> *m_timerWindows;
    std::shared_ptr<QObject> m_ui;
    QPointer<ScreensManager> m_screens;
    TimerWindowsHost *m_host;
    EngineSetup m_engineSetup;
    QPointer<QQmlEngine> m_engine;
    QPointer<QObject> m_container;
};
