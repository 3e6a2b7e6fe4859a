#include "plans/collection/CollectionTestEnv.h"

#include "model/PlanStrings.h"
#include "model/targets/TargetListHandler.h"
#include "plans/collection/PredefinedGroups.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

// One namespace per test file: several are built as one compile.
namespace tst_predefinedgroups {

class TestPredefinedGroups : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<CollectionTestEnv> m_env;
    std::unique_ptr<QObject> m_owner;
    PredefinedGroups *m_groups = nullptr;

    static QStringList stored(SettingsManager::SETTINGS_SAVE_TYPE type)
    {
        return SettingsManager::instance()->load(type).toStringList();
    }

    // What a restart reads back: group names with their block-list targets.
    static QStringList readBack(SettingsManager::SETTINGS_SAVE_TYPE type)
    {
        QObject parent;
        QStringList out;
        const QList<TargetListHandler *> groups =
            PlanStrings::parsePredefinedGroupsFromStringList(SettingsManager::instance()->load(type).toList(), &parent);
        for (const TargetListHandler *group : groups) {
            QStringList targets;
            for (int i = 0; i < group->getTargetListCount(true); ++i)
                targets << group->getTargetName(true, i);
            out << group->getName() + QLatin1Char(':') + targets.join(QLatin1Char(','));
        }
        return out;
    }

private slots:
    void initTestCase() { m_env = std::make_unique<CollectionTestEnv>(); }
    void cleanupTestCase() { m_env.reset(); }

    void init()
    {
        SettingsManager::instance()->save(SettingsManager::PREDEFINED_APPS_HANDLERS, QStringList());
        SettingsManager::instance()->save(SettingsManager::PREDEFINED_SITES_HANDLERS, QStringList());
        m_owner = std::make_unique<QObject>();
        m_groups = new PredefinedGroups(m_owner.get());
        m_groups->setPredefinedAppsHandlers({});
        m_groups->setPredefinedSitesHandlers({});
        m_groups->connectSaving();
    }

    void cleanup() { m_owner.reset(); }

    // Names are compared ignoring case within one collection only.
    void duplicateNamesAreRefused()
    {
        QVERIFY(m_groups->appendPredefinedHandler(false, QStringLiteral("Social")));
        const QStringList before = stored(SettingsManager::PREDEFINED_SITES_HANDLERS);
        QCOMPARE(before.size(), 1);
        QSignalSpy sites(m_groups, &PredefinedGroups::predefinedSitesHandlersChanged);
        QVERIFY(!m_groups->appendPredefinedHandler(false, QStringLiteral("social")));
        QCOMPARE(sites.count(), 0);
        QCOMPARE(m_groups->predefinedSitesHandlers().size(), 1);
        QCOMPARE(stored(SettingsManager::PREDEFINED_SITES_HANDLERS), before);

        QVERIFY(m_groups->appendPredefinedHandler(true, QStringLiteral("social")));
        QCOMPARE(m_groups->predefinedAppsHandlers().size(), 1);
        QCOMPARE(m_groups->predefinedAppsHandlers().first()->parent(), m_owner.get());
        QCOMPARE(readBack(SettingsManager::PREDEFINED_APPS_HANDLERS), QStringList{"social:"});
    }

    // An edit of any group rewrites its whole collection at once.
    void targetEditsAreStoredAtOnce()
    {
        m_groups->appendPredefinedHandler(false, QStringLiteral("News"));
        m_groups->appendPredefinedHandler(false, QStringLiteral("Video"));
        TargetListHandler *video = m_groups->predefinedSitesHandlers().at(1);
        QVERIFY(video->appendTarget(true, QStringLiteral("URL"), QStringLiteral("video.example")));
        QCOMPARE(readBack(SettingsManager::PREDEFINED_SITES_HANDLERS),
                 (QStringList{"News:", "Video:video.example"}));
        m_groups->predefinedSitesHandlers().at(0)->appendTarget(true, QStringLiteral("URL"),
                                                                QStringLiteral("news.example"));
        QCOMPARE(readBack(SettingsManager::PREDEFINED_SITES_HANDLERS),
                 (QStringList{"News:news.example", "Video:video.example"}));
        QVERIFY(readBack(SettingsManager::PREDEFINED_APPS_HANDLERS).isEmpty());
    }

    void removing()
    {
        m_groups->appendPredefinedHandler(true, QStringLiteral("Games"));
        QSignalSpy apps(m_groups, &PredefinedGroups::predefinedAppsHandlersChanged);
        m_groups->removePredefinedHandler(true, 1);
        m_groups->removePredefinedHandler(true, -1);
        QCOMPARE(apps.count(), 0);
        QCOMPARE(m_groups->predefinedAppsHandlers().size(), 1);

        QPointer<TargetListHandler> removed = m_groups->predefinedAppsHandlers().first();
        m_groups->removePredefinedHandler(true, 0);
        QCOMPARE(apps.count(), 1);
        QVERIFY(m_groups->predefinedAppsHandlers().isEmpty());
        QVERIFY(stored(SettingsManager::PREDEFINED_APPS_HANDLERS).isEmpty());
        // A group taken out is no longer saved when a screen still edits it.
        QVERIFY(removed);
        removed->appendTarget(true, QStringLiteral("Process Name"), QStringLiteral("game"));
        QCOMPARE(apps.count(), 1);
        QVERIFY(stored(SettingsManager::PREDEFINED_APPS_HANDLERS).isEmpty());
    }

    // The groups come back in the stored order with their targets; the first
    // setting announces the collection once and, before the wiring, writes nothing.
    void groupsComeBackAfterARestart()
    {
        m_groups->appendPredefinedHandler(true, QStringLiteral("Zeta"));
        m_groups->appendPredefinedHandler(true, QStringLiteral("Alpha"));
        m_groups->predefinedAppsHandlers().at(0)->appendTarget(true, QStringLiteral("Process Name"),
                                                               QStringLiteral("zeta-game"));
        const QStringList storedValue = stored(SettingsManager::PREDEFINED_APPS_HANDLERS);

        QObject owner;
        PredefinedGroups restarted(&owner);
        QSignalSpy apps(&restarted, &PredefinedGroups::predefinedAppsHandlersChanged);
        restarted.setPredefinedAppsHandlers(PlanStrings::parsePredefinedGroupsFromStringList(
            SettingsManager::instance()->load(SettingsManager::PREDEFINED_APPS_HANDLERS).toList(), &owner));
        QCOMPARE(apps.count(), 1);
        QCOMPARE(stored(SettingsManager::PREDEFINED_APPS_HANDLERS), storedValue);
        QCOMPARE(restarted.predefinedAppsHandlers().size(), 2);
        QCOMPARE(restarted.predefinedAppsHandlers().at(0)->getName(), QStringLiteral("Zeta"));
        QCOMPARE(restarted.predefinedAppsHandlers().at(0)->getTargetName(true, 0), QStringLiteral("zeta-game"));
        QCOMPARE(restarted.predefinedAppsHandlers().at(1)->getName(), QStringLiteral("Alpha"));

        // Edits of a group set at start are announced too.
        restarted.predefinedAppsHandlers().at(1)->appendTarget(true, QStringLiteral("Process Name"), QStringLiteral("a"));
        QCOMPARE(apps.count(), 2);
    }

    void listPropertiesGiveCountAndIndex()
    {
        m_groups->appendPredefinedHandler(false, QStringLiteral("One"));
        m_groups->appendPredefinedHandler(false, QStringLiteral("Two"));
        QQmlListProperty<TargetListHandler> sites = m_groups->sitesProperty();
        QCOMPARE(sites.count(&sites), 2);
        QCOMPARE(sites.at(&sites, 1)->getName(), QStringLiteral("Two"));
        QQmlListProperty<TargetListHandler> apps = m_groups->appsProperty();
        QCOMPARE(apps.count(&apps), 0);
    }
};

} // namespace tst_predefinedgroups

QTEST_GUILESS_MAIN(tst_predefinedgroups::TestPredefinedGroups)
#include "tst_predefinedgroups.moc"
