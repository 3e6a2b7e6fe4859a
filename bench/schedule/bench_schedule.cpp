// Cost of the questions the 1 s plan tick asks a schedule.
#include "model/schedule/PlanScheduleHandler.h"
#include "platform/base/ClockSource.h"
#include "platform/base/UtilsFunctions.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A clock that stands still, so every run asks about the same second.
class FixedClock : public ClockSource
{
public:
    QDateTime utc;
    QDateTime systemUtc() const override { return utc; }
    QDateTime systemLocal() const override { return utc.toOffsetFromUtc(3600); }
    int systemOffsetFromUtc() const override { return 3600; }
    QString systemTimeZoneAbbreviation() const override { return QStringLiteral("BEN"); }
    int milliSecsIdle() override { return 0; }
    bool autoTick() const override { return false; }
};

std::shared_ptr<FixedClock> g_clock;

// Local wall-clock time on Tuesday 15 December 2026 (UTC + 1 h).
void setLocalSeconds(int secs)
{
    g_clock->utc = QDateTime(QDate(2026, 12, 15), QTime(0, 0), Qt::UTC).addSecs(secs - 3600);
    UtilsFunctions::instance()->installClockSource(g_clock);
}

// 20 intervals a day: 19 of 30 minutes through the day and 23:00 to midnight last,
// so a late query scans the whole day and joins tomorrow's first interval.
void fillDay(TimeLine *tl)
{
    for (int i = 0; i < 19; ++i)
        tl->createInterval(i * 4320, i * 4320 + 1800);
    tl->createInterval(82800, 86400);
}

std::unique_ptr<PlanScheduleHandler> weekly()
{
    auto s = std::make_unique<PlanScheduleHandler>();
    s->setStyle(scheduleStyle::Weekly);
    for (TimeLine *tl : s->weeklyList()->items())
        fillDay(tl);
    return s;
}

std::unique_ptr<PlanScheduleHandler> daySequence()
{
    auto s = std::make_unique<PlanScheduleHandler>();
    s->setStyle(scheduleStyle::DaySequence);
    s->updateDaySequenceCount(999);
    for (DayScheduleItem *day : s->dayList()->items())
        fillDay(day->timeline());
    // Day 500 of the sequence today.
    s->setPlanStartedDateTimeUtc(QDateTime(QDate(2026, 12, 15).addDays(-500), QTime(12, 0), Qt::UTC));
    return s;
}

// Argument: local time of day in seconds.
void BM_WeeklyTimeUntil(benchmark::State &state)
{
    auto s = weekly();
    setLocalSeconds(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(s->timeUntil());
}

void BM_WeeklyTimeLeft(benchmark::State &state)
{
    auto s = weekly();
    setLocalSeconds(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(s->timeLeft());
}

void BM_DaySequenceTimeUntil(benchmark::State &state)
{
    auto s = daySequence();
    setLocalSeconds(int(state.range(0)));
    if (s->daySequenceDayIndex() != 500)
        state.SkipWithError("unexpected day index");
    for (auto _ : state)
        benchmark::DoNotOptimize(s->timeUntil());
}

void BM_DaySequenceTimeLeft(benchmark::State &state)
{
    auto s = daySequence();
    setLocalSeconds(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(s->timeLeft());
}

// 10:00 lies between intervals; 23:30 is inside the last one, which runs into tomorrow.
BENCHMARK(BM_WeeklyTimeUntil)->Arg(36000)->Arg(84600);
BENCHMARK(BM_WeeklyTimeLeft)->Arg(36000)->Arg(84600);
BENCHMARK(BM_DaySequenceTimeUntil)->Arg(36000)->Arg(84600);
BENCHMARK(BM_DaySequenceTimeLeft)->Arg(36000)->Arg(84600);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    g_clock = std::make_shared<FixedClock>();
    UtilsFunctions::instance()->installClockSource(g_clock);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    UtilsFunctions::instance()->installClockSource(nullptr);
    return 0;
}
