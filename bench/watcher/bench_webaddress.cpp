// The web-address step runs five times a second for the active browser window
// and once per tick for each background one; titles come from web pages.
#include "platform/base/ClockSource.h"
#include "platform/base/UtilsFunctions.h"
#include "watcher/TitleRules.h"
#include "watcher/WebAddressFinder.h"
#include "watcher/WebAddressInputs.h"
#include "watcher/WindowClassification.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <benchmark/benchmark.h>

namespace {

// A fixed clock with no display behind it.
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

class Inputs : public WebAddressInputs
{
public:
    QString title;
    bool assume = false;
    QList<QPair<QString, QString>> pairs;
    QString windowTitle(int) const override { return title; }
    bool assumeWebsitesWithNoUrl() const override { return assume; }
    QList<QPair<QString, QString>> siteCache() const override { return pairs; }
};

QString hostile(const QString &unit, int size = 8192)
{
    return unit.repeated(size / unit.size() + 1).left(size);
}

void runGetWebsite(benchmark::State &state, const QString &title, bool assume)
{
    Inputs in;
    in.title = title;
    in.assume = assume;
    for (int i = 0; i < 100; ++i)
        in.pairs.append({QStringLiteral("Cached page %1").arg(i), QStringLiteral("https://example.com/%1").arg(i)});
    WebAddressFinder finder(nullptr, &in);
    WindowInfoData w;
    w.processName = QStringLiteral("chrome");
    w.appName = QStringLiteral("Google-chrome");
    w.processType = WindowInfoData::BROWSER;
    for (auto _ : state) {
        w.url.clear();
        finder.getWebsite(w, true);
        benchmark::DoNotOptimize(w.website);
    }
}

void BM_GetWebsite_Ordinary(benchmark::State &state)
{
    runGetWebsite(state, QStringLiteral("How to read a file line by line - Stack Overflow - Google Chrome"), false);
}
void BM_GetWebsite_CachedPage(benchmark::State &state)
{
    runGetWebsite(state, QStringLiteral("Cached page 7 - Google Chrome"), true);
}
void BM_GetWebsite_KeywordPage(benchmark::State &state)
{
    runGetWebsite(state, QStringLiteral("Best deals of the week at Walmart - Google Chrome"), true);
}
void BM_GetWebsite_Hostile8K_Dots(benchmark::State &state) { runGetWebsite(state, hostile(QStringLiteral("a.ab1")), true); }
void BM_GetWebsite_Hostile8K_ShortLinks(benchmark::State &state)
{
    runGetWebsite(state, QStringLiteral("http") + hostile(QStringLiteral(" a.b ")) + QStringLiteral("t.co - Google Chrome"), true);
}

void BM_OverrideTable(benchmark::State &state)
{
    const QString title = QStringLiteral("(3) Someone (@someone) / X");
    const QString url;
    const QString app = QStringLiteral("Google Chrome");
    for (auto _ : state)
        benchmark::DoNotOptimize(TitleRules::checkOverrideURLs(title, url, app));
}

void BM_ProcessType(benchmark::State &state)
{
    const QString process = QStringLiteral("gedit"), app = QStringLiteral("Text Editor"),
                  cls = QStringLiteral("gedit.Gedit"), title = QStringLiteral("notes.txt");
    for (auto _ : state)
        benchmark::DoNotOptimize(WindowClassification::getProcessType(process, app, cls, title));
}

} // namespace

BENCHMARK(BM_GetWebsite_Ordinary);
BENCHMARK(BM_GetWebsite_CachedPage);
BENCHMARK(BM_GetWebsite_KeywordPage);
BENCHMARK(BM_GetWebsite_Hostile8K_Dots);
BENCHMARK(BM_GetWebsite_Hostile8K_ShortLinks);
BENCHMARK(BM_OverrideTable);
BENCHMARK(BM_ProcessType);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // As in a normal run, where debug lines are filtered out.
    QLoggingCategory::setFilterRules(QStringLiteral("zelmora.*.debug=false"));
    UtilsFunctions::instance()->installClockSource(std::make_shared<QuietClock>());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
