// The activity store on a year of data: 1,000,000 sessions over 365 days
// with 1,000 distinct applications and websites.
#include "platform/base/UtilsFunctions.h"
#include "stats/ControllerStatistic.h"
#include "stats/StatsPaths.h"

#ifdef ZELMORA_PROGRAM
#include "app/ProgramRun.h"
#include "support/XvfbSession.h"
#endif

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <memory>

namespace {
constexpr int kSessions = 1000000;
constexpr int kDays = 365;
constexpr int kTargets = 1000;

QTemporaryDir *g_dir = nullptr;
std::unique_ptr<ControllerStatistic> g_stat;

QString fullDataHome()
{
    return g_dir->path() + QStringLiteral("/full");
}

void generate()
{
    g_dir = new QTemporaryDir();
    // A data home of the program's layout, so that the real program can start on it.
    const QString folder = fullDataHome() + QStringLiteral("/Zelmora");
    QDir().mkpath(folder);
    StatsPaths::setPaths(folder, folder);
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

// The refresh as the statistics page gets it: asked for on the GUI thread,
// made on the statistics' own thread from the day totals (built by the first
// one), and its targets made on the GUI thread. The time is the round trip.
void BM_StatisticsRefreshWorker(benchmark::State &state)
{
    setRange(int(state.range(0)));
    auto wait = [] {
        while (g_stat->isRefreshing())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    };
    QElapsedTimer first;
    first.start();
    g_stat->requestHistoryRefresh();
    wait();
    state.counters["first_ms"] = double(first.elapsed()); // with the totals' build when missing
    for (auto _ : state) {
        g_stat->requestHistoryRefresh();
        wait();
    }
    state.counters["targets"] = double(g_stat->historyAllTargets().size());
    state.counters["days"] = double(g_stat->dailyTotals().size());
}
BENCHMARK(BM_StatisticsRefreshWorker)->Arg(30)->Arg(365)->Unit(benchmark::kMillisecond);

// The same figures on the calling thread (from the totals once they exist).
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

// What the program's start waits for now: the store opened, the repairs left for later.
void BM_StartupCleanupLater(benchmark::State &state)
{
    for (auto _ : state) {
        g_stat.reset();
        g_stat = std::make_unique<ControllerStatistic>(nullptr, ControllerStatistic::Cleanup::Later);
    }
}
BENCHMARK(BM_StartupCleanupLater)->Iterations(3)->Unit(benchmark::kMillisecond);

// The repairs themselves, in batches on the statistics' own thread.
void BM_CleanupInBatches(benchmark::State &state)
{
    for (auto _ : state) {
        bool done = false;
        QObject context;
        QObject::connect(g_stat.get(), &ControllerStatistic::cleanupFinished, &context, [&done] { done = true; });
        g_stat->startCleanup();
        while (!done)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
}
BENCHMARK(BM_CleanupInBatches)->Iterations(3)->Unit(benchmark::kMillisecond);
#ifdef ZELMORA_PROGRAM
// The real program from its start to its first plan tick, on a private X
// server, over an empty data folder and over the 1,000,000 sessions; runs
// alternate, after one unmeasured run of each.
qint64 startToFirstTick(XvfbSession &session, const QString &dataHome)
{
    const QString tmp = dataHome + QStringLiteral("/tmp");
    const QString runtime = dataHome + QStringLiteral("/runtime");
    QDir().mkpath(tmp);
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment env = session.environment();
    env.insert(QStringLiteral("HOME"), dataHome);
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dataHome + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), dataHome + QStringLiteral("/cache"));
    env.insert(QStringLiteral("TMPDIR"), tmp);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=") + tmp + QStringLiteral("/no-bus"));
    env.insert(QStringLiteral("USER"), QStringLiteral("zelmora-bench-%1").arg(QCoreApplication::applicationPid()));
    env.remove(QStringLiteral("QT_LOGGING_RULES"));
    QElapsedTimer timer;
    timer.start();
    ProgramRun::Run run({}, env, 0, 0, QStringLiteral(ZELMORA_PROGRAM));
    const bool ticked = run.waitForOutput("void WindowControllerMain::checkPlans() Elapsed time:", 60000);
    const qint64 ms = timer.elapsed();
    run.signal(SIGTERM);
    run.finish(20000);
    ProgramRun::removeInstanceMemory(tmp);
    return ticked ? ms : -1;
}

void BM_StartToFirstPlanTick(benchmark::State &state)
{
    g_stat.reset(); // the program opens the file on its own
    XvfbSession session;
    if (!session.start()) {
        state.SkipWithError("cannot start Xvfb");
        return;
    }
    const QString empty = g_dir->path() + QStringLiteral("/empty");
    QList<qint64> emptyRuns, fullRuns;
    for (auto _ : state) {
        for (int i = 0; i < 4; ++i) {
            const qint64 e = startToFirstTick(session, empty);
            const qint64 f = startToFirstTick(session, fullDataHome());
            if (e < 0 || f < 0) {
                state.SkipWithError("the program did not reach its first plan tick");
                break;
            }
            if (i > 0) {
                emptyRuns << e;
                fullRuns << f;
            }
        }
        state.SetIterationTime(1);
    }
    std::sort(emptyRuns.begin(), emptyRuns.end());
    std::sort(fullRuns.begin(), fullRuns.end());
    if (!emptyRuns.isEmpty()) {
        state.counters["empty_median_ms"] = double(emptyRuns.at(emptyRuns.size() / 2));
        state.counters["full_median_ms"] = double(fullRuns.at(fullRuns.size() / 2));
        state.counters["difference_ms"] = double(fullRuns.at(fullRuns.size() / 2) - emptyRuns.at(emptyRuns.size() / 2));
    }
    g_stat = std::make_unique<ControllerStatistic>();
}
BENCHMARK(BM_StartToFirstPlanTick)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
#endif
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
