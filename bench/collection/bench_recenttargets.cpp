// The installed-applications scan of the add-target pages over a program
// folder of 2,000 programs and an entry folder of 2,000 desktop entries:
// 1,000 programs with an icon, 500 whose entry names an icon that is not
// there (50 names shared, so the misses are looked up once each), and 500
// without an entry. Cold: a fresh list, every icon found and loaded; warm:
// the found icons are kept, the misses are searched again.

#include "plans/collection/RecentTargets.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int kPrograms = 2000;

struct Desktop
{
    QTemporaryDir dir;
    RecentTargets::Sources sources;

    Desktop()
    {
        const QString entries = dir.filePath(QStringLiteral("applications"));
        const QString icons = dir.filePath(QStringLiteral("icons"));
        const QString bin = dir.filePath(QStringLiteral("bin"));
        QDir().mkpath(entries);
        QDir().mkpath(icons + QStringLiteral("/48x48/apps"));
        QDir().mkpath(bin);
        QImage image(48, 48, QImage::Format_ARGB32);
        image.fill(Qt::darkCyan);
        for (int i = 0; i < kPrograms; ++i) {
            const QString program = QStringLiteral("prog%1").arg(i, 4, 10, QLatin1Char('0'));
            QFile(bin + QLatin1Char('/') + program).open(QIODevice::WriteOnly);
            QString exec = QStringLiteral("/usr/bin/") + program + QStringLiteral(" %U");
            QString icon;
            if (i < 1000) {
                icon = QStringLiteral("icon%1").arg(i);
                image.save(icons + QStringLiteral("/48x48/apps/") + icon + QStringLiteral(".png"));
            } else if (i < 1500) {
                icon = QStringLiteral("missing%1").arg(i % 50);
            } else {
                exec = QStringLiteral("other%1").arg(i);
                icon = QStringLiteral("icon%1").arg(i % 1000);
            }
            QFile file(entries + QStringLiteral("/entry%1.desktop").arg(i, 4, 10, QLatin1Char('0')));
            file.open(QIODevice::WriteOnly);
            file.write(QStringLiteral("[Desktop Entry]\nType=Application\nName=Program %1\nExec=%2\nIcon=%3\n"
                                      "Categories=Utility;\n")
                           .arg(i)
                           .arg(exec, icon)
                           .toUtf8());
        }
        sources.installedFolder = bin;
        sources.home = dir.path();
        sources.entryFolders = {entries};
        sources.iconFolders = {icons};
    }
};

Desktop &desktop()
{
    static Desktop d;
    return d;
}

void report(benchmark::State &state, const RecentTargets &targets)
{
    state.counters["rows"] = double(targets.recentTargetsStartMenu().size());
    state.counters["entriesRead"] = double(targets.lastScanEntriesRead());
}

void BM_InstalledScanCold(benchmark::State &state)
{
    Desktop &d = desktop();
    std::unique_ptr<RecentTargets> targets;
    for (auto _ : state) {
        targets = std::make_unique<RecentTargets>();
        targets->setSources(d.sources);
        targets->updateHistoryTargets(true, RecentTargets::INSTALLED);
    }
    report(state, *targets);
}

void BM_InstalledScanWarm(benchmark::State &state)
{
    Desktop &d = desktop();
    RecentTargets targets;
    targets.setSources(d.sources);
    targets.updateHistoryTargets(true, RecentTargets::INSTALLED);
    for (auto _ : state)
        targets.updateHistoryTargets(true, RecentTargets::INSTALLED);
    report(state, targets);
}

} // namespace

BENCHMARK(BM_InstalledScanCold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InstalledScanWarm)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("zelmora.*.debug=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
