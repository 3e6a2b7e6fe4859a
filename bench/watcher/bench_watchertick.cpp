// One watcher tick in steady state on a scripted desktop: every tracked
// window's counters, title, meeting and video tests, browser duties and the
// session passes, as five times a second on a user's desktop.
#include "platform/base/ClockSource.h"
#include "platform/base/UtilsFunctions.h"
#include "tests/watcher/WatcherTestKit.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <benchmark/benchmark.h>

namespace {

class QuietClock : public ClockSource
{
public:
    QDateTime systemUtc() const override { return QDateTime(QDate(2026, 12, 15), QTime(10, 0), Qt::UTC); }
    QDateTime systemLocal() const override { return systemUtc(); }
    int systemOffsetFromUtc() const override { return 0; }
    QString systemTimeZoneAbbreviation() const override { return QStringLiteral("UTC"); }
    int milliSecsIdle() override { return 0; }
    bool autoTick() const override { return false; }
};

// A desktop of n windows, a third of them browser windows; the last one is active.
void fill(WatcherRig &rig, int n)
{
    const QString exe = QCoreApplication::applicationFilePath();
    for (int i = 0; i < n; ++i) {
        const int id = 1000 + i;
        const int pid = 5000 + i;
        if (i % 3 == 0) {
            rig.desktop.processes.insert(pid, {QStringLiteral("chrome"), exe});
            rig.desktop.windows.insert(id, {pid, QStringLiteral("Question %1 - Stack Overflow - Google Chrome").arg(i),
                                            QStringLiteral("Google-chrome"), QStringLiteral("Google-chrome"), false});
        } else {
            rig.desktop.processes.insert(pid, {QStringLiteral("app%1").arg(i), exe});
            rig.desktop.windows.insert(id, {pid, QStringLiteral("Document %1 - Editor").arg(i),
                                            QStringLiteral("App%1").arg(i), QString(), false});
        }
    }
    rig.desktop.active = 1000 + n - 1;
}

void runTick(benchmark::State &state, bool newSecond)
{
    const int n = int(state.range(0));
    WatcherRig rig;
    fill(rig, n);
    UtilsFunctions *clock = UtilsFunctions::instance();
    QDateTime now(QDate(2026, 12, 15), QTime(10, 0), Qt::UTC);
    clock->setCurrentDateTimeUtc(now);
    rig.watcher.getRunningProcessesWindows();
    for (int i = 0; i < 5; ++i) {
        now = now.addSecs(1);
        clock->setCurrentDateTimeUtc(now);
        rig.watcher.checkWins();
    }
    if (rig.watcher.state().appWindows.size() != n) {
        state.SkipWithError("the windows were not tracked");
        return;
    }
    for (auto _ : state) {
        if (newSecond) {
            now = now.addSecs(1);
            clock->setCurrentDateTimeUtc(now);
        }
        rig.watcher.checkWins();
    }
    state.counters["windows"] = double(rig.watcher.state().appWindows.size());
}

void BM_TickNewSecond(benchmark::State &state) { runTick(state, true); }
void BM_TickSameSecond(benchmark::State &state) { runTick(state, false); }

} // namespace

BENCHMARK(BM_TickNewSecond)->Arg(10)->Arg(50)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickSameSecond)->Arg(10)->Arg(50)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // As in a normal run, where debug lines are filtered out.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    UtilsFunctions::instance()->installClockSource(std::make_shared<QuietClock>());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
