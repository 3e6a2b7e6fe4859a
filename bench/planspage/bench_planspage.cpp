// The plans table's script work on the GUI thread, offscreen: a whole
// refresh of 100 plans of which one row changed (every record built and
// compared, one role set), and one second of 20 running plans (each row's
// texts built again after its plan's tick, the changed roles set). The
// clock moves a second between ticks, so the countdowns change each time.
#include "app/QmlSetup.h"
#include "app/WindowControllerMain.h"
#include "bench/support/MixedPlans.h"
#include "model/Plan.h"
#include "model/PlanProtectionHandler.h"
#include "model/PlanRuleHandler.h"
#include "model/schedule/PlanScheduleHandler.h"
#include "model/schedule/QQmlObjectListModel.h"
#include "model/schedule/TimeLine.h"
#include "model/targets/TargetListHandler.h"
#include "plans/list/PlanList.h"
#include "support/TestClock.h"
#include "support/TestDataDir.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

const char *kScene = R"(
import QtQuick
import "qrc:/QML/MainForm"
import "qrc:/QML/MainForm/PlansPage.js" as JS

Item {
    width: 1100
    height: 700

    function refresh() { JS.refreshPlansModel() }
    function staleRow(row) { listHandler.listView.plansModel.setProperty(row, "limitType", "stale") }
    function rows() { return listHandler.listView.plansModel.count }

    PlansListView {
        id: listHandler
        anchors.fill: parent
    }
}
)";

struct Rig {
    std::unique_ptr<TestDataDir> data;
    std::unique_ptr<QApplication> app;
    std::shared_ptr<TestClock> clock;
    std::unique_ptr<WindowControllerMain> main;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    QQuickItem *root = nullptr;
};

Rig *g_rig = nullptr;

// Plan i: the rule types, the four schedule styles and the protections in turn.
Plan *makePlan(int i, bool running)
{
    auto *plan = new Plan();
    plan->setName(QStringLiteral("Plan %1").arg(i));
    for (int t = 0; t < 4; ++t)
        plan->websitesHandler()->appendTarget(true, QStringLiteral("Website"), QStringLiteral("site-%1-%2.example.com").arg(i).arg(t), 0);
    plan->applicationsHandler()->appendTarget(true, QStringLiteral("Application"), QStringLiteral("app-%1").arg(i), 0);
    setMixedPlanValues(plan, i);
    plan->protectionActive()->setType(i % 3 == 0 ? protectionType::Random : protectionType::Password);
    plan->protectionActive()->setRandomLength(20);
    plan->protectionActive()->setPassword(QStringLiteral("secret"));
    plan->protectionPause()->setType(protectionType::Random);
    plan->protectionPause()->setRandomLength(10);
    plan->updatePlanStatus(running ? PlanStatusEnum::Active : PlanStatusEnum::Disabled, true);
    return plan;
}

void fill(int count, int running)
{
    Rig &rig = *g_rig;
    rig.main->clearPlans();
    for (int i = 0; i < count; ++i)
        rig.main->planList()->appendPlan(makePlan(i, i < running));
    QMetaObject::invokeMethod(rig.root, "refresh");
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

int rows()
{
    QVariant count;
    QMetaObject::invokeMethod(g_rig->root, "rows", Q_RETURN_ARG(QVariant, count));
    return count.toInt();
}

void BM_RefreshOneChanged(benchmark::State &state)
{
    const int count = int(state.range(0));
    fill(count, 0);
    if (rows() != count) {
        state.SkipWithError("the table did not fill");
        return;
    }
    int row = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QMetaObject::invokeMethod(g_rig->root, "staleRow", Q_ARG(QVariant, row));
        row = (row + 37) % count;
        state.ResumeTiming();
        QMetaObject::invokeMethod(g_rig->root, "refresh");
    }
}
BENCHMARK(BM_RefreshOneChanged)->Arg(100)->Unit(benchmark::kMillisecond);

// The once-a-second work of the rows of running plans: each row answers
// its plan's tick by building its record again and setting what changed.
void BM_TickRunningRows(benchmark::State &state)
{
    const int running = int(state.range(0));
    fill(running, running);
    QList<Plan *> plans;
    for (int i = 0; i < running; ++i)
        plans << g_rig->main->getPlan(i);
    for (auto _ : state) {
        state.PauseTiming();
        g_rig->clock->advance(1);
        for (Plan *plan : plans)
            plan->schedule()->setQuickTimeLeft(plan->schedule()->quickTimeLeft() - 1);
        state.ResumeTiming();
        for (Plan *plan : plans)
            emit plan->ticked();
    }
}
BENCHMARK(BM_TickRunningRows)->Arg(20)->Unit(benchmark::kMillisecond);

bool setUp(Rig &rig, int &argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    rig.data = std::make_unique<TestDataDir>(QStringLiteral("zelmora-bench-planspage"));
    rig.app = std::make_unique<QApplication>(argc, argv);
    rig.clock = TestClock::install(QDateTime(QDate(2026, 3, 4), QTime(9, 30), Qt::UTC));
    QmlSetup::registerTypes();
    rig.main = std::make_unique<WindowControllerMain>();
    rig.engine = std::make_unique<QQmlEngine>();
    QmlSetup::setUpEngine(*rig.engine, rig.main.get());
    QQmlComponent component(rig.engine.get());
    component.setData(kScene, QUrl(QStringLiteral("qrc:/bench/PlansScene.qml")));
    rig.root = qobject_cast<QQuickItem *>(component.create());
    if (!rig.root) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return false;
    }
    rig.window = std::make_unique<QQuickWindow>();
    rig.window->resize(1100, 700);
    rig.root->setParentItem(rig.window->contentItem());
    rig.window->show();
    return QTest::qWaitForWindowExposed(rig.window.get(), 10000);
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    Rig rig;
    g_rig = &rig;
    if (!setUp(rig, argc, argv))
        return 1;
    // The console lines of each refresh would time the terminal.
    QLoggingCategory::setFilterRules(QStringLiteral("qml.debug=false\njs.debug=false"));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_rig = nullptr;
    delete rig.root;
    rig.window.reset();
    rig.engine.reset();
    rig.main.reset();
    TestClock::uninstall();
    return 0;
}
