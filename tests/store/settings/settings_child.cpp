// A separate process for the reliability tests of the settings store.
//   seed <generation>   saves that plan list (and a Common key) and ends
//   save-loop           saves ever newer plan lists until it is killed
//   load [--daily] [--pre-update]   loads, optionally makes those copies, ends
// Every mode first prints "loaded <generation> <ok|reason>" for what the
// first load of the process found.
#include "store/settings/PlanListFixture.h"

#include "store/settings/SettingsManager.h"

#include <QCoreApplication>

#include <cstdio>

namespace {
void say(const QString &line)
{
    std::fprintf(stdout, "%s\n", qPrintable(line));
    std::fflush(stdout);
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("ZelmoraOrg"));
    QCoreApplication::setApplicationName(QStringLiteral("Zelmora"));
    const QStringList args = app.arguments();
    const QString mode = args.value(1);

    SettingsManager *store = SettingsManager::instance();
    QString why;
    const int generation = PlanListFixture::check(store->load(SettingsManager::PLANS).toStringList(), &why);
    say(QStringLiteral("loaded %1 %2").arg(generation).arg(why));

    if (mode == QLatin1String("seed")) {
        store->save(SettingsManager::COMMON_DISPLAY_WATCHER_INFO, false);
        store->save(SettingsManager::PLANS, PlanListFixture::make(args.value(2).toInt()));
        return 0;
    }
    if (mode == QLatin1String("load")) {
        if (args.contains(QLatin1String("--daily"))) {
            SettingsManager::setDailyBackupSettings(true);
            store->dailySettingsBackup();
        }
        if (args.contains(QLatin1String("--pre-update")))
            SettingsManager::clearBackupsForUpdate();
        return 0;
    }
    if (mode != QLatin1String("save-loop"))
        return 2;

    int next = qMax(generation, 0) + 1;
    QObject::connect(store, &SettingsManager::plansAsyncSaveCompleted, &app, [&](bool ok) {
        say(QStringLiteral("saved %1 %2").arg(next).arg(ok ? "ok" : "failed"));
        ++next;
        store->savePlansAsync(PlanListFixture::make(next));
    });
    store->savePlansAsync(PlanListFixture::make(next));
    return app.exec();
}
