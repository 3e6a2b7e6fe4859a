// The activity store on a year of data: 1,000,000 sessions over 365 days
// with 1,000 distinct applications and websites.
#include "platform/base/UtilsFunctions.h"
#include "stats/ControllerStatistic.h"
#include "stats/StatsPaths.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {
constexpr int kSessions = 1000000;
constexpr int kDays = 365;
constexpr int kTargets = 1000;

QTemporaryDir *g_dir = nullptr;
std::unique_ptr<ControllerStatistic> g_stat;

void generate()
{
    g_dir = new QTemporaryDir();
    StatsPaths::setPaths(g_dir->path(), g_dir->path());
    g_stat = std::make_unique<ControllerStatistic>(); // creates the schema

    QElapsedTimer timer;
    timer.start();
    const qint64 end = UtilsFunctions::instance()->getCurrentDateTimeUtc().toSecsSinceEpoch();
    const qint64 begin = end - qint64(kDays) * 86400;
    const double step = double(end - begin) / kSessions;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("generator"));
        db.setDatabaseName(ControllerStatistic::databasePath());
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral("PRAGMA synchronous=OFF"));
        db.transaction();
        q.prepare(QStringLiteral("INSERT INTO activity (startedAt, username, appName, website, focusedTime, visibleTime, "
                                 "meetingTime, timeoutSec, endedAt, title, incognito, timeOffset, identifiable, \"groups\") "
                                 "VALUES (?, NULL, ?, ?, ?, ?, 0, 0, ?, ?, 0, 60, 0, NULL)"));
        QStringList apps, sites;
        for (int t = 0; t < kTargets; ++t) {
            if (t < 600) {
                apps << (t % 2 ? QStringLiteral("Chrome") : QStringLiteral("Firefox"));
                sites << QStringLiteral("site%1.example.com").arg(t);
            } else {
                apps << QStringLiteral("Application %1").arg(t);
                sites << QString();
            }
        }
        QRandomGenerator rng(42);
        for (int i = 0; i < kSessions; ++i) {
            const int t = int(rng.bounded(kTargets));
            const qint64 started = begin + qint64(i * step);
            const int focused = int(rng.bounded(600));
            q.bindValue(0, started);
            q.bindValue(1, apps.at(t));
            q.bindValue(2, sites.at(t).isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(sites.at(t)));
            q.bindValue(3, focused);
            q.bindValue(4, focused + int(rng.bounded(300)));
            q.bindValue(5, started + focused);
            q.bindValue(6, QStringLiteral("A window title"));
            q.exec();
        }
        db.commit();
        q.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("generator"));
    std::fprintf(stderr, "Generated %d sessions in %lld ms; activity.db is %.1f MB\n", kSessions,
                 timer.elapsed(), QFileInfo(ControllerStatistic::databasePath()).size() / 1048576.0);
}

void setRange(int days)
{
    const QDate today = UtilsFunctions::instance()->getTodayWithOffset();
    g_stat->setHistoryText(QStringLiteral("Range"));
    g_stat->setHistoryTo(today.toString(QStringLiteral("yyyyMMdd")));
    g_stat->setHistoryFrom(today.addDays(-(days - 1)).toString(QStringLiteral("yyyyMMdd")));
}

void BM_StatisticsRefresh(benchmark::State &state)
{
    setRange(int(state.range(0)));
    for (auto _ : state)
        g_stat->updateHistoryTargets();
    state.counters["targets"] = double(g_stat->historyAllTargets().size());
    state.counters["days"] = double(g_stat->dailyTotals().size());
}
BENCHMARK(BM_StatisticsRefresh)->Arg(30)->Arg(365)->Unit(benchmark::kMillisecond);

void BM_TodayFocusedSeconds(benchmark::State &state)
{
    int total = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(total = g_stat->getTodayFocusedSeconds());
    state.counters["seconds"] = total;
}
BENCHMARK(BM_TodayFocusedSeconds)->Unit(benchmark::kMicrosecond);

void BM_SaveSession(benchmark::State &state)
{
    // A new session each time: the update finds nothing, then the insert.
    QDateTime start = UtilsFunctions::instance()->getCurrentDateTimeUtc().addSecs(3600);
    ActivityInfo a;
    a.appName = QStringLiteral("Bench");
    a.website = QStringLiteral("bench.example.com");
    a.title = QStringLiteral("Bench page");
    a.focusedTime = 30;
    a.visibleTime = 30;
    a.timeOffset = QStringLiteral("60");
    for (auto _ : state) {
        start = start.addSecs(1);
        a.startedAt = start;
        a.endedAt = start.addSecs(30);
        if (!g_stat->saveLocalActivity(a))
            state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveSession)->Unit(benchmark::kMicrosecond);

void BM_SaveCheckpoint(benchmark::State &state)
{
    // The same session again: the update path of every 30 s checkpoint.
    ActivityInfo a;
    a.startedAt = UtilsFunctions::instance()->getCurrentDateTimeUtc().addSecs(-60);
    a.appName = QStringLiteral("Checkpoint");
    a.title = QStringLiteral("Editor");
    a.timeOffset = QStringLiteral("60");
    for (auto _ : state) {
        a.focusedTime += 30;
        a.visibleTime = a.focusedTime;
        a.endedAt = a.startedAt.addSecs(a.focusedTime);
        if (!g_stat->saveLocalActivity(a))
            state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveCheckpoint)->Unit(benchmark::kMicrosecond);

void BM_StartupCleanup(benchmark::State &state)
{
    for (auto _ : state) {
        g_stat.reset();
        g_stat = std::make_unique<ControllerStatistic>(); // opens, checks the schema, runs the clean-up
    }
}
BENCHMARK(BM_StartupCleanup)->Iterations(3)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    benchmark::Initialize(&argc, argv);
    generate();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_stat.reset();
    delete g_dir;
    return 0;
}
