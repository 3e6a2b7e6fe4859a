// The floating timers' refresh on the GUI thread, offscreen: one refresh of
// the timer controller (as the plan tick runs it) over 20 running plans that
// all show their card, which makes no card and builds every card's two
// lines again from its plan's texts. The clock moves a second between
// refreshes, so the countdowns change each time.
#include "app/QmlSetup.h"
#include "app/WindowControllerMain.h"
#include "bench/support/MixedPlans.h"
#include "model/Plan.h"
#include "model/schedule/PlanScheduleHandler.h"
#include "notify/timers/ControllerTimerWindows.h"
#include "plans/list/PlanList.h"
#include "support/TestClock.h"
#include "support/TestDataDir.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QQuickWindow>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

struct Rig {
    std::unique_ptr<TestDataDir> data;
    std::unique_ptr<QApplication> app;
    std::shared_ptr<TestClock> clock;
    std::unique_ptr<WindowControllerMain> main;
};

Rig *g_rig = nullptr;

// Plan i, running, with its card wished for; its pomodoro has long breaks
// and its launch has begun.
Plan *makePlan(int i)
{
    auto *plan = new Plan();
    plan->setName(QStringLiteral("Plan %1").arg(i));
    plan->setShowTimer(true);
    g_rig->main->planList()->appendPlan(plan);
    // Starting resets the counters: the values come after.
    plan->updatePlanStatus(PlanStatusEnum::Active, true);
    setMixedPlanValues(plan, i);
    plan->rule()->setLaunchTimeUsed(100);
    plan->schedule()->setPomodoroLongBreakEvery(4);
    return plan;
}

int shownCards()
{
    int cards = 0;
    for (QWindow *window : QGuiApplication::topLevelWindows())
        cards += window->objectName() == QLatin1String("timerCard") && window->isVisible() ? 1 : 0;
    return cards;
}

void BM_RefreshCards(benchmark::State &state)
{
    const int count = int(state.range(0));
    WindowControllerMain &main = *g_rig->main;
    ControllerTimerWindows *timers = main.getControllerTimerWindows();
    main.clearPlans();
    timers->updateTimerWindows({}, false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (int i = 0; i < count; ++i)
        makePlan(i);
    const QList<Plan *> plans = main.planList()->items();
    timers->updateTimerWindows(plans, false);
    if (!QTest::qWaitFor([count] { return shownCards() == count; }, 10000)) {
        state.SkipWithError("the cards did not show");
        return;
    }
    const QList<TimerWindow *> rows = timers->timers();
    for (auto _ : state) {
        state.PauseTiming();
        // What the event loop does between two ticks (the cards' frames) is not the refresh.
        QCoreApplication::processEvents();
        g_rig->clock->advance(1);
        for (Plan *plan : plans)
            plan->schedule()->setQuickTimeLeft(plan->schedule()->quickTimeLeft() - 1);
        state.ResumeTiming();
        timers->updateTimerWindows(plans, false);
    }
    if (timers->timers() != rows || shownCards() != count)
        state.SkipWithError("a refresh made or dropped a card");
    state.counters["cards"] = double(count);
}
BENCHMARK(BM_RefreshCards)->Arg(20)->Unit(benchmark::kMicrosecond);

bool setUp(Rig &rig, int &argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    rig.data = std::make_unique<TestDataDir>(QStringLiteral("zelmora-bench-timercards"));
    rig.app = std::make_unique<QApplication>(argc, argv);
    rig.clock = TestClock::install(QDateTime(QDate(2026, 3, 4), QTime(9, 30), Qt::UTC));
    QmlSetup::registerTypes();
    rig.main = std::make_unique<WindowControllerMain>();
    return rig.main->getControllerTimerWindows() != nullptr;
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    Rig rig;
    g_rig = &rig;
    if (!setUp(rig, argc, argv))
        return 1;
    // The program's debug lines of each plan's start would time the console.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_rig = nullptr;
    rig.main.reset();
    TestClock::uninstall();
    return 0;
}
