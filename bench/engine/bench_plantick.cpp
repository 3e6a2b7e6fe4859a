// One plan tick: 50 Active plans of 500 targets each against 20 watched
// windows and 300 processes, with every check switched on and the window
// actions stubbed. No plan blocks, so every plan is evaluated in full.
#include "engine/PlanEngine.h"
#include "model/Plan.h"
#include "platform/base/ClockSource.h"
#include "platform/base/UtilsFunctions.h"
#include "support/KitSettings.h"
#include "support/WatcherTestAccess.h"
#include "watcher/Watcher.h"
#include "watcher/WatcherTestKit.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QThreadPool>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

class QuietClock : public ClockSource
{
public:
    QDateTime systemUtc() const override { return QDateTime(QDate(2026, 12, 15), QTime(10, 0, 7), Qt::UTC); }
    QDateTime systemLocal() const override { return systemUtc(); }
    int systemOffsetFromUtc() const override { return 0; }
    QString systemTimeZoneAbbreviation() const override { return QStringLiteral("UTC"); }
    int milliSecsIdle() override { return 0; }
    bool autoTick() const override { return false; }
};

class StubActions : public EngineActions
{
public:
    void activateWindow(int) override {}
    void closeWindow(int) override {}
    void minimizeWindow(int) override {}
    void closeTab() override {}
    void newTab() override {}
    void sendHome() override {}
    void getActiveWindowInfo(int &processId, QString &title, int &windowId) override
    {
        processId = 0;
        title.clear();
        windowId = 0;
    }
    QString processName(int) override { return QString(); }
    void killProcessId(int) override {}
    void startProgram(const QString &, const QStringList &) override {}
    void processEvents() override {}
    QString clipboardText() override { return QString(); }
    void setClipboardText(const QString &) override {}
};

class BenchSettings : public EngineSettings
{
public:
    QString hostName() const override { return QStringLiteral("bench"); }
    QString applicationDisplayName() const override { return QStringLiteral("Zelmora"); }
};

class Plans : public EnginePlans
{
public:
    std::vector<std::unique_ptr<Plan>> plans;
    int count() const override { return int(plans.size()); }
    Plan *at(int index) const override { return plans[size_t(index)].get(); }
};

struct Fixture {
    ScriptedDesktop desktop;
    KitSettings store;
    Watcher watcher;
    PlanEngine engine{watcher};
    StubActions actions;
    BenchSettings settings;
    Plans plans;

    Fixture()
    {
        watcher.setDesktop(&desktop);
        engine.setActions(&actions);
        engine.setSettings(&settings);
        store->setCheckSecondaryBrowser(true);
        store->setCheckMinimizedBrowser(true);
        store->setCheckInactiveApps(true);
        store->setCheckBackgroundProcesses(true);
        engine.setControllerSettings(store.get());
        engine.setPlans(&plans);
        watcher.setEngine(&engine);
        for (int p = 0; p < 300; ++p)
            desktop.addProcess(2000 + p, QStringLiteral("proc%1").arg(p));
        for (int w = 0; w < 20; ++w) {
            const bool browser = w % 4 == 0;
            desktop.addWindow(100 + w, 3000 + w, browser ? QStringLiteral("firefox") : QStringLiteral("app%1").arg(w),
                              browser ? QStringLiteral("Read page%1.example/x now \u2014 Mozilla Firefox").arg(w)
                                      : QStringLiteral("Document %1").arg(w),
                              browser ? QStringLiteral("Firefox") : QStringLiteral("App%1").arg(w));
        }
        desktop.active = 101;
        for (int i = 0; i < 50; ++i) {
            auto plan = std::make_unique<Plan>();
            plan->setName(QStringLiteral("Plan %1").arg(i));
            plan->setAppBlockAction(i % 2 ? ApplicationBlockActionEnum::Close : ApplicationBlockActionEnum::Minimize);
            plan->schedule()->setStyle(scheduleStyle::Weekly);
            plan->schedule()->setNonStopPreset();
            TargetListHandler *apps = plan->applicationsHandler();
            TargetListHandler *sites = plan->websitesHandler();
            for (int t = 0; t < 125; ++t) {
                apps->appendTarget(true, QStringLiteral("Process Name"), QStringLiteral("game%1_%2").arg(i).arg(t));
                apps->appendTarget(true, QStringLiteral("Window Class"), QStringLiteral("GameClass%1_%2").arg(i).arg(t));
                apps->appendTarget(true, QStringLiteral("Window Title"), QStringLiteral("Level %1 %2").arg(i).arg(t));
                sites->appendTarget(true, QStringLiteral("URL"), QStringLiteral("site%1-%2.test").arg(i).arg(t));
            }
            plan->updatePlanStatus(PlanStatusEnum::Active, true, QString());
            plans.plans.push_back(std::move(plan));
        }
        // The match lists are built on the thread pool.
        for (int i = 0; i < 20; ++i) {
            QCoreApplication::processEvents();
            QThreadPool::globalInstance()->waitForDone();
        }
        QCoreApplication::processEvents();
        watcher.getRunningProcesses(true);
        watcher.checkWins();
        watcher.getRunningProcessesWindows();
    }
};

void BM_PlanTick(benchmark::State &state)
{
    Fixture f;
    UtilsFunctions *clock = UtilsFunctions::instance();
    for (auto _ : state) {
        // Stay clear of the seconds with extra duties (multiples of 5, 15 and 30).
        clock->setCurrentDateTimeUtc(QDateTime(QDate(2026, 12, 15), QTime(10, 0, 7), Qt::UTC));
        f.engine.checkPlans();
    }
    state.counters["windows"] = double(f.watcher.state().appWindows.size());
    state.counters["processes"] = double(f.watcher.state().runningProcesses.size());
    state.counters["active"] = double(f.engine.plansActiveCount());
}
BENCHMARK(BM_PlanTick)->Unit(benchmark::kMicrosecond);

// The same tick right after the watcher read its process table again (as at
// every window change) and found the same processes.
void BM_PlanTickTableReread(benchmark::State &state)
{
    Fixture f;
    UtilsFunctions *clock = UtilsFunctions::instance();
    for (auto _ : state) {
        clock->setCurrentDateTimeUtc(QDateTime(QDate(2026, 12, 15), QTime(10, 0, 7), Qt::UTC));
        WatcherTestAccess::state(f.watcher).runningProcesses.detach();
        f.engine.checkPlans();
    }
}
BENCHMARK(BM_PlanTickTableReread)->Unit(benchmark::kMicrosecond);

// The same tick after a process started or ended: every plan tests every
// process again.
void BM_PlanTickProcessChanged(benchmark::State &state)
{
    Fixture f;
    UtilsFunctions *clock = UtilsFunctions::instance();
    bool started = false;
    for (auto _ : state) {
        clock->setCurrentDateTimeUtc(QDateTime(QDate(2026, 12, 15), QTime(10, 0, 7), Qt::UTC));
        if (started)
            WatcherTestAccess::state(f.watcher).runningProcesses.remove(9999);
        else
            WatcherTestAccess::state(f.watcher).runningProcesses.insert(9999, {QStringLiteral("newproc"), QStringLiteral("/usr/bin/newproc")});
        started = !started;
        f.engine.checkPlans();
    }
}
BENCHMARK(BM_PlanTickProcessChanged)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\n*.warning=false"));
    UtilsFunctions::instance()->installClockSource(std::make_shared<QuietClock>());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
