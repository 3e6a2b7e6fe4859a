// The Activity view's processing on the GUI thread, offscreen, over the real
// statistics controller and activity.db: a full rebuild of the rows (sorted
// anew) and a patch after one target's value changed, with 100, 1,000 and
// 5,000 targets.
#include "qml/FrameTiming.h"
#include "stats/ActivityRecords.h"
#include "stats/ControllerStatistic.h"

#include <QLoggingCategory>
#include <QSqlDatabase>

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

struct Rig : FrameTiming::SceneRig {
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
    qputenv("TZ", "UTC");
    return rig.start(QStringLiteral("zelmora-bench-activityview"), argc, argv, Rig::Offscreen)
        && rig.show(kScene, QStringLiteral("qrc:/bench/ActivityScene.qml"), QSize(1200, 760));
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
    rig.stop();
    return 0;
}
