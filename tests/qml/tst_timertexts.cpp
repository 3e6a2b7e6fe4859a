// The Qt Quick Test runner of the floating timers' texts: a real main
// controller with its plan list, the real clock functions on the
// controllable clock, offscreen. The QML cases make their plans and move the
// clock through the context object `timerRig`.
#include "QuickMainSetup.h"
#include "app/WindowControllerMain.h"
#include "model/Plan.h"
#include "model/PlanRuleHandler.h"
#include "model/schedule/PlanScheduleHandler.h"
#include "plans/list/PlanList.h"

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

class TimerTextsSetup : public QuickMainSetup
{
public:
    TimerTextsSetup()
        : QuickMainSetup({QStringLiteral("zelmora-timertexts"), "tst_timertexts", QStringLiteral("timerRig")})
    {
    }

protected:
    std::unique_ptr<QObject> makeRig() override { return std::make_unique<TimerRig>(main(), clock()); }
};

QUICK_TEST_MAIN_WITH_SETUP(zelmora_timertexts, TimerTextsSetup)

#include "tst_timertexts.moc"
