// Nanoseconds per rule tick for each rule type over a long run, the clock
// advancing one second per tick, and the allocations a tick makes.
#include "model/PlanRuleHandler.h"
#include "platform/base/ClockSource.h"
#include "platform/base/UtilsFunctions.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>

namespace {

std::atomic<long> g_allocations{0};

// A clock that moves only when the benchmark moves it; local time in the
// system zone, as the real system clock gives it.
class BenchClock : public ClockSource
{
public:
    QDateTime utc = QDateTime(QDate(2026, 12, 15), QTime(6, 0), Qt::UTC);
    QDateTime systemUtc() const override { return utc; }
    QDateTime systemLocal() const override { return utc.toLocalTime(); }
    int systemOffsetFromUtc() const override { return utc.toLocalTime().offsetFromUtc(); }
    QString systemTimeZoneAbbreviation() const override { return QStringLiteral("UTC"); }
    int milliSecsIdle() override { return 0; }
    bool autoTick() const override { return false; }
};

void configure(PlanRuleHandler &rule, RuleTypeEnum::Type type)
{
    rule.setType(type);
    switch (type) {
    case RuleTypeEnum::TimeLimit:
    case RuleTypeEnum::TimeGoal:
        rule.setLimitUnits(LimitUnitsEnum::PerHourMin);
        rule.setLimitPeriod(3600);
        rule.setLimitAllowed(1200);
        break;
    case RuleTypeEnum::LaunchLimit:
        rule.setLaunchesAllowed(0);
        rule.setLaunchTimeAllowed(600);
        rule.setLaunchBreakMin(300);
        break;
    case RuleTypeEnum::ScreenBreak:
        rule.setDeviceTimeAllowed(3000);
        rule.setDeviceBreakLength(300);
        break;
    default:
        break;
    }
}

// state.range(0): rule type; state.range(1): 1 = in use every tick, 0 = never in use
// (a tick that changes nothing); state.range(2): 1 = internal clock on.
void BM_RuleTick(benchmark::State &state)
{
    auto clock = std::make_shared<BenchClock>();
    UtilsFunctions *uf = UtilsFunctions::instance();
    uf->setInternalClock(state.range(2) != 0);
    uf->installClockSource(clock);

    PlanRuleHandler rule;
    configure(rule, RuleTypeEnum::Type(state.range(0)));
    rule.resetTime();
    const bool inUse = state.range(1) != 0;
    rule.tick(inUse, false, false); // the first tick of the plan day resets the daily counts

    QDateTime utc = clock->utc;
    long allocations = 0;
    long busyTicks = 0;
    long quietAllocations = 0; // on ticks that changed nothing
    const auto snapshot = [&rule] {
        return std::array<int, 8>{rule.limitUsed(), rule.launchesUsed(), rule.launchTimeUsed(), rule.launchBreakLeft(),
                                  rule.deviceTimeUsed(), rule.deviceBreakTimeUsed(), int(rule.launchStarted()),
                                  int(rule.deviceBreakActivated())};
    };
    for (auto _ : state) {
        utc = utc.addSecs(1);
        clock->utc = utc;
        uf->setCurrentDateTimeUtc(utc);

        const auto counters = snapshot();
        const QDate countsDate = rule.lastCountsCheckedDate();
        const QDateTime periodStart = rule.lastResetAt();

        const long before = g_allocations.load(std::memory_order_relaxed);
        const auto start = std::chrono::steady_clock::now();
        QString reason = rule.tick(inUse, false, false);
        benchmark::DoNotOptimize(reason);
        const auto end = std::chrono::steady_clock::now();
        const long made = g_allocations.load(std::memory_order_relaxed) - before;
        allocations += made;
        if (!reason.isEmpty())
            ++busyTicks;
        else if (counters == snapshot() && countsDate == rule.lastCountsCheckedDate() && periodStart == rule.lastResetAt())
            quietAllocations += made;
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    state.counters["allocs/tick"] = benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
    state.counters["quietAllocs"] = double(quietAllocations);
    state.counters["reason/tick"] = benchmark::Counter(double(busyTicks), benchmark::Counter::kAvgIterations);
    uf->installClockSource(nullptr);
}

void ruleArgs(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"type", "inUse", "internalClock"});
    for (int clockOn : {0, 1})
        for (int inUse : {1, 0})
            for (int type : {0, 1, 2, 3, 4})
                b->Args({type, inUse, clockOn});
}

} // namespace

BENCHMARK(BM_RuleTick)->Apply(ruleArgs)->UseManualTime()->Iterations(2000000);

void *operator new(std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void *p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }

int main(int argc, char **argv)
{
    // The count's log lines go nowhere: the figure is the tick, not the terminal.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
