// The Activity view's processing on the GUI thread, offscreen, over the real
// statistics controller and activity.db: a full rebuild of the rows (sorted
// anew) and a patch after one target's value changed, with 100, 1,000 and
// 5,000 targets.
#include "app/QmlSetup.h"
#include "app/WindowControllerMain.h"
#include "stats/ActivityRecords.h"
#include "stats/ControllerStatistic.h"
#include "support/TestClock.h"
#include "support/TestDataDir.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSqlDatabase>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

const char *kScene = R"(
import QtQuick
import "qrc:/QML/MainForm"

Item {
    width: 1200
    height: 760

    function process(force) { _view._processAndDisplayStatistics(force) }
    function rows() { return _view.statsModel.count }

    StatisticsContent {
        id: _view
        anchors.fill: parent
        hostShown: false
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
    int filled = -1;
};

Rig *g_rig = nullptr;

ControllerStatistic *statistic() { return g_rig->main->getControllerStatistic(); }

// count targets of today: every fourth a website of a browser, the others
// applications, each with a few sessions' worth of seconds.
void fill(int count)
{
    Rig &rig = *g_rig;
    if (rig.filled == count)
        return;
    ControllerStatistic *stat = statistic();
    stat->clearHistory();
    QSqlDatabase db = stat->store();
    db.transaction();
    const QDateTime morning(QDate(2026, 3, 4), QTime(6, 0), Qt::UTC);
    for (int i = 0; i < count; ++i) {
        ActivityInfo a;
        a.startedAt = morning.addSecs(i);
        a.focusedTime = 10 + (i * 37) % 3000;
        a.visibleTime = a.focusedTime + i % 50;
        a.endedAt = a.startedAt.addSecs(a.focusedTime);
        a.appName = i % 4 == 0 ? QStringLiteral("Firefox") : QStringLiteral("Application %1").arg(i);
        a.website = i % 4 == 0 ? QStringLiteral("site-%1.example.com").arg(i) : QString();
        a.title = QStringLiteral("title");
        a.timeOffset = QStringLiteral("0");
        stat->saveLocalActivity(a);
    }
    db.commit();
    stat->updateHistoryTargets();
    rig.filled = count;
}

int rows()
{
    QVariant count;
    QMetaObject::invokeMethod(g_rig->root, "rows", Q_RETURN_ARG(QVariant, count));
    return count.toInt();
}

void process(bool force)
{
    QMetaObject::invokeMethod(g_rig->root, "process", Q_ARG(QVariant, force));
}

void BM_FullRebuild(benchmark::State &state)
{
    const int count = int(state.range(0));
    fill(count);
    // Browsers are hidden: their websites stay, the browser itself goes.
    if (rows() < count - 1) {
        state.SkipWithError("the table did not fill");
        return;
    }
    for (auto _ : state)
        process(true);
    state.counters["rows"] = rows();
}
BENCHMARK(BM_FullRebuild)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// A refresh that changed one target: the patch compares every row and sets
// the one value (and the palette places that moved with it).
void BM_PatchOneChanged(benchmark::State &state)
{
    const int count = int(state.range(0));
    fill(count);
    process(true);
    const QList<StatisticTarget *> &targets = statistic()->historyAllTargets();
    if (targets.size() < count - 1) {
        state.SkipWithError("the targets did not fill");
        return;
    }
    int index = 0;
    for (auto _ : state) {
        state.PauseTiming();
        StatisticTarget *target = targets.at(index);
        target->setFocusTime(target->focusTime() + 1);
        index = (index + 97) % int(targets.size());
        state.ResumeTiming();
        process(false);
    }
    state.counters["rows"] = rows();
}
BENCHMARK(BM_PatchOneChanged)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

bool setUp(Rig &rig, int &argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TZ", "UTC");
    rig.data = std::make_unique<TestDataDir>(QStringLiteral("zelmora-bench-activityview"));
    rig.app = std::make_unique<QApplication>(argc, argv);
    rig.clock = TestClock::install(QDateTime(QDate(2026, 3, 4), QTime(9, 30), Qt::UTC));
    QmlSetup::registerTypes();
    rig.main = std::make_unique<WindowControllerMain>();
    rig.engine = std::make_unique<QQmlEngine>();
    QmlSetup::setUpEngine(*rig.engine, rig.main.get());
    QQmlComponent component(rig.engine.get());
    component.setData(kScene, QUrl(QStringLiteral("qrc:/bench/ActivityScene.qml")));
    rig.root = qobject_cast<QQuickItem *>(component.create());
    if (!rig.root) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return false;
    }
    rig.window = std::make_unique<QQuickWindow>();
    rig.window->resize(1200, 760);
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
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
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
