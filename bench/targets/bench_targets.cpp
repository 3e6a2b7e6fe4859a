// Matcher cost on a miss and on a hit, and the match-list build, for block
// lists of 10, 1,000 and 10,000 entries. "Pure" lists hold only bare domains
// (websites) or exact names (processes); "Mixed" lists add 100 path Contains
// entries and 20 regexes, whose cost is linear in their count.

#include "model/targets/TargetListHandler.h"
#include "model/targets/TargetMatchLists.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QThread>
#include <QThreadPool>

#include <memory>

namespace {

struct Lists
{
    QStringList types, values;
    QList<int> matchTypes;
    void add(const QString &t, const QString &v, int m)
    {
        types << t;
        values << v;
        matchTypes << m;
    }
};

Lists websiteLists(int n, bool mixed)
{
    Lists l;
    for (int i = 0; i < n; ++i)
        l.add("URL", QStringLiteral("site%1.test").arg(i), 0);
    if (mixed) {
        for (int i = 0; i < 100; ++i)
            l.add("URL", QStringLiteral("portal%1.test/section/news").arg(i), 0);
        for (int i = 0; i < 20; ++i)
            l.add("URL", QStringLiteral("^ads%1[0-9]*\\.example\\.net/.*$").arg(i), 1);
    }
    return l;
}

Lists processLists(int n, bool mixed)
{
    Lists l;
    for (int i = 0; i < n; ++i)
        l.add("Process Name", QStringLiteral("proc%1").arg(i), 2);
    if (mixed) {
        for (int i = 0; i < 100; ++i)
            l.add("Process Path", QStringLiteral("/opt/vendor%1/bin/").arg(i), 0);
        for (int i = 0; i < 20; ++i)
            l.add("Process Name", QStringLiteral("^game%1[a-z]*-launcher$").arg(i), 1);
    }
    return l;
}

QString targetListString(const Lists &l)
{
    QString s = QStringLiteral("|A^S^D|1|A^S^D|1|A^S^D|");
    for (qsizetype i = 0; i < l.types.size(); ++i)
        s += l.types.at(i) + "|a^s^d|" + l.values.at(i) + "|a^s^d|" + QString::number(l.matchTypes.at(i))
            + "|a^s^d||J^K^L|";
    return s + QStringLiteral("|F^G^H||F^G^H||A^S^D|");
}

// Waits for the pool to run dry without waitForDone, which also ends the
// pool's threads and would make every build pay for a new thread.
void waitForBuilds()
{
    while (QThreadPool::globalInstance()->activeThreadCount() > 0)
        QThread::yieldCurrentThread();
}

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        waitForBuilds();
    }
    QCoreApplication::processEvents();
}

std::unique_ptr<TargetListHandler> handlerWith(const Lists &l)
{
    auto h = std::make_unique<TargetListHandler>();
    h->loadData(targetListString(l));
    settle();
    return h;
}

void websiteBench(benchmark::State &state, bool mixed, bool hit)
{
    const int n = int(state.range(0));
    auto h = handlerWith(websiteLists(n, mixed));
    const QString url = hit ? QStringLiteral("https://www.news.site%1.test/watch?v=1").arg(n / 2)
                            : QStringLiteral("https://www.unlisted-site.org/some/path?q=1");
    const QString title = QStringLiteral("Some page title");
    QString reason;
    if (h->isWebsitePassed(url, title, false, reason) == hit)
        state.SkipWithError("unexpected verdict");
    for (auto _ : state) {
        QString r;
        benchmark::DoNotOptimize(h->isWebsitePassed(url, title, false, r));
    }
}

void processBench(benchmark::State &state, bool mixed, bool hit)
{
    const int n = int(state.range(0));
    auto h = handlerWith(processLists(n, mixed));
    const QString name = hit ? QStringLiteral("proc%1").arg(n / 2) : QStringLiteral("unlisted-proc");
    const QString path = QStringLiteral("/usr/bin/") + name;
    QString reason;
    if (h->isProcessPassed(name, path, reason) == hit)
        state.SkipWithError("unexpected verdict");
    for (auto _ : state) {
        QString r;
        benchmark::DoNotOptimize(h->isProcessPassed(name, path, r));
    }
}

void BM_WebsiteMissPure(benchmark::State &s) { websiteBench(s, false, false); }
void BM_WebsiteHitPure(benchmark::State &s) { websiteBench(s, false, true); }
void BM_WebsiteMissMixed(benchmark::State &s) { websiteBench(s, true, false); }
void BM_WebsiteHitMixed(benchmark::State &s) { websiteBench(s, true, true); }
void BM_ProcessMissPure(benchmark::State &s) { processBench(s, false, false); }
void BM_ProcessHitPure(benchmark::State &s) { processBench(s, false, true); }
void BM_ProcessMissMixed(benchmark::State &s) { processBench(s, true, false); }
void BM_ProcessHitMixed(benchmark::State &s) { processBench(s, true, true); }

// The worker's share: one side of 10,000 entries.
void BM_BuildWorker(benchmark::State &state)
{
    const Lists l = websiteLists(int(state.range(0)) - 120, true);
    for (auto _ : state)
        benchmark::DoNotOptimize(buildProcessedTargets(l.types, l.values, l.matchTypes));
}

// What a build costs the GUI thread: copying the lists and handing them to the pool.
void BM_BuildStartOnGuiThread(benchmark::State &state)
{
    auto h = handlerWith(websiteLists(int(state.range(0)) - 120, true));
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QMetaObject::invokeMethod(h.get(), "preprocessTargets", Qt::DirectConnection);
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        settle();
    }
}

// What applying a finished build costs the GUI thread.
void BM_BuildApplyOnGuiThread(benchmark::State &state)
{
    auto h = handlerWith(websiteLists(int(state.range(0)) - 120, true));
    for (auto _ : state) {
        QMetaObject::invokeMethod(h.get(), "preprocessTargets", Qt::DirectConnection);
        waitForBuilds();
        QElapsedTimer timer;
        timer.start();
        QCoreApplication::processEvents();
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        settle();
    }
}

// From the start of a build to its result in place on the GUI thread.
void BM_BuildRoundTrip(benchmark::State &state)
{
    auto h = handlerWith(websiteLists(int(state.range(0)) - 120, true));
    for (auto _ : state) {
        QMetaObject::invokeMethod(h.get(), "preprocessTargets", Qt::DirectConnection);
        waitForBuilds();
        QCoreApplication::processEvents();
    }
}

} // namespace

#define SIZES Arg(10)->Arg(1000)->Arg(10000)
BENCHMARK(BM_WebsiteMissPure)->SIZES;
BENCHMARK(BM_WebsiteHitPure)->SIZES;
BENCHMARK(BM_WebsiteMissMixed)->SIZES;
BENCHMARK(BM_WebsiteHitMixed)->SIZES;
BENCHMARK(BM_ProcessMissPure)->SIZES;
BENCHMARK(BM_ProcessHitPure)->SIZES;
BENCHMARK(BM_ProcessMissMixed)->SIZES;
BENCHMARK(BM_ProcessHitMixed)->SIZES;
BENCHMARK(BM_BuildWorker)->Arg(10000)->Unit(benchmark::kMillisecond);
// Each iteration of the GUI-thread cases waits for a whole build: a fixed
// count keeps the run short (the measured share alone would ask for thousands).
BENCHMARK(BM_BuildStartOnGuiThread)->Arg(10000)->UseManualTime()->Iterations(30)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildApplyOnGuiThread)->Arg(10000)->UseManualTime()->Iterations(30)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildRoundTrip)->Arg(10000)->Iterations(30)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The block path's debug line would measure the terminal, not the matcher.
    QLoggingCategory::setFilterRules(QStringLiteral("zelmora.*.debug=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
