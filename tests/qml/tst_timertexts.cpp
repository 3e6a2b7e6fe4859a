// The Qt Quick Test runner of the floating timers' texts: a real main
// controller with its plan list, the real clock functions on the
// controllable clock, offscreen. The QML cases make their plans and move the
// clock through the context object `timerRig`.
#include "QuickTestStart.h"
#include "app/QmlSetup.h"
#include "app/WindowControllerMain.h"
#include "model/Plan.h"
#include "model/PlanRuleHandler.h"
#include "model/schedule/PlanScheduleHandler.h"
#include "plans/list/PlanList.h"
#include "support/TestClock.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>
#include <utility>

class TimerRig : public QObject
{
    Q_OBJECT

public:
    TimerRig(WindowControllerMain *main, std::shared_ptr<TestClock> clock)
        : m_main(main), m_clock(std::move(clock))
    {
    }

    // A plan of the rule type and schedule style, in the status, in the list.
    // The status comes first: starting a plan resets its counters.
    Q_INVOKABLE Plan *addPlan(const QString &name, int ruleType, int style, int status)
    {
        auto *plan = new Plan();
        plan->setName(name);
        plan->rule()->setType(RuleTypeEnum::Type(ruleType));
        plan->schedule()->setStyle(scheduleStyle::Type(style));
        m_main->planList()->appendPlan(plan);
        plan->updatePlanStatus(PlanStatusEnum::Type(status), true);
        return plan;
    }
    Q_INVOKABLE void clearPlans() { m_main->clearPlans(); }

    // The local wall-clock time of the internal clock (local time is UTC here).
    Q_INVOKABLE void setLocal(int year, int month, int day, int hour, int minute, int second = 0)
    {
        m_clock->setLocal(QDate(year, month, day), QTime(hour, minute, second));
    }
    Q_INVOKABLE void setIdleSeconds(int seconds) { m_clock->setIdleSeconds(seconds); }

private:
    WindowControllerMain *m_main;
    std::shared_ptr<TestClock> m_clock;
};

class TimerTextsSetup : public QObject
{
    Q_OBJECT

public:
    TimerTextsSetup()
        : m_start(QStringLiteral("zelmora-timertexts"), "tst_timertexts")
    {
    }

public slots:
    void applicationAvailable()
    {
        // Wednesday 4 March 2026, 09:30 local time, UTC.
        m_clock = TestClock::install(QDateTime(QDate(2026, 3, 4), QTime(9, 30), Qt::UTC));
        QmlSetup::registerTypes();
        m_main = std::make_unique<WindowControllerMain>();
        m_rig = std::make_unique<TimerRig>(m_main.get(), m_clock);
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QmlSetup::setUpEngine(*engine, m_main.get());
        engine->rootContext()->setContextProperty(QStringLiteral("timerRig"), m_rig.get());
    }

    void cleanupTestCase()
    {
        m_rig.reset();
        m_main.reset();
        TestClock::uninstall();
    }

private:
    QuickTestStart m_start;
    std::shared_ptr<TestClock> m_clock;
    std::unique_ptr<WindowControllerMain> m_main;
    std::unique_ptr<TimerRig> m_rig;
};

QUICK_TEST_MAIN_WITH_SETUP(zelmora_timertexts, TimerTextsSetup)

#include "tst_timertexts.moc"
