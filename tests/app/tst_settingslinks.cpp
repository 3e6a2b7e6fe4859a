// The settings the watcher, the plan tick and its duties read, through the
// interfaces a real main controller hands them: a value changed in the
// settings controller (or the main controller's own) is the value each reads,
// so a link that reads a neighbouring setting fails here.
#include "app/WindowControllerMain.h"
#include "engine/PlanEngine.h"
#include "engine/duties/PlanDuties.h"
#include "plans/collection/FolderSync.h"
#include "store/controller/ControllerSettings.h"
#include "support/LogCapture.h"
#include "support/TestDataDir.h"
#include "watcher/Watcher.h"
#include "watcher/WatcherInterfaces.h"

#include <QApplication>
#include <QDir>
#include <QTest>

#include <memory>

namespace {

using Reader = QVariant (*)(const WindowControllerMain &);

const WatcherSettings &watcherReads(const WindowControllerMain &main) { return *main.watcher()->settings(); }
const EngineSettings &engineReads(const WindowControllerMain &main) { return *main.planEngine()->settings(); }
const DutySettings &dutiesRead(const WindowControllerMain &main) { return *main.planDuties()->settings(); }

// A value unlike the current one, of the same type.
QVariant another(const QVariant &value, const QByteArray &name)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return !value.toBool();
    case QMetaType::Int:
        return value.toInt() + 7;
    case QMetaType::QString:
        return QString::fromLatin1("linked-" + name);
    default:
        return QVariant();
    }
}

} // namespace

Q_DECLARE_METATYPE(Reader)

#define ZT_READ(reads, member) [](const WindowControllerMain &m) { return QVariant(reads(m).member()); }
#define ZT_ROW(reads, member)                                                                            \
    QTest::newRow(#reads " " #member) << QByteArray(#member) << Reader(ZT_READ(reads, member))

class TestSettingsLinks : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDataDir> m_data;
    std::unique_ptr<LogCapture> m_log;
    std::unique_ptr<WindowControllerMain> m_main;

private slots:
    void initTestCase()
    {
        m_data = std::make_unique<TestDataDir>(QStringLiteral("settingslinks"));
        QVERIFY(QDir(m_data->path()).mkpath(QStringLiteral("tmp")));
        qputenv("TMPDIR", m_data->filePath(QStringLiteral("tmp")).toLocal8Bit());
        m_log = std::make_unique<LogCapture>(LogCapture::Silent);
        m_main = std::make_unique<WindowControllerMain>();
    }
    void cleanupTestCase()
    {
        m_main.reset();
        m_log.reset();
    }

    // The settings controller's: each row's setting takes a new value.
    void settingReachesItsReader_data()
    {
        QTest::addColumn<QByteArray>("setting");
        QTest::addColumn<Reader>("read");

        ZT_ROW(watcherReads, blockBrowserIfNoAddon);
        ZT_ROW(watcherReads, blockBrowsersSecondary);
        ZT_ROW(watcherReads, protectUninstallers);
        ZT_ROW(watcherReads, blockTaskManager);
        ZT_ROW(watcherReads, protectProcess);
        ZT_ROW(watcherReads, protectSignOut);
        ZT_ROW(watcherReads, overrideUrls);
        ZT_ROW(watcherReads, cacheWebsites);
        ZT_ROW(watcherReads, assumeWebsitesWithNoUrl);
        ZT_ROW(watcherReads, parseServerUsername);

        ZT_ROW(engineReads, checkSecondaryBrowser);
        ZT_ROW(engineReads, checkMinimizedBrowser);
        ZT_ROW(engineReads, includeBlankUrl);
        ZT_ROW(engineReads, checkInactiveApps);
        ZT_ROW(engineReads, checkBackgroundProcesses);
        ZT_ROW(engineReads, trackApps);
        ZT_ROW(engineReads, protectClipboard);
        ZT_ROW(engineReads, blockBrowsersAsFallback);

        ZT_ROW(dutiesRead, protectProcess);
        ZT_ROW(dutiesRead, protectClipboard);
        ZT_ROW(dutiesRead, blockTaskManager);
        ZT_ROW(dutiesRead, reloadBrowsersWithNoUrl);
        ZT_ROW(dutiesRead, blockBrowsersWithNoUrl);
        ZT_ROW(dutiesRead, blockCommandPrompt);
        ZT_ROW(dutiesRead, blockDateTimeChanges);
        ZT_ROW(dutiesRead, internalClock);
        ZT_ROW(dutiesRead, selectiveShowTimers);
        ZT_ROW(dutiesRead, screenTimeAlertEnabled);
        ZT_ROW(dutiesRead, screenTimeAlertWeekdayHours);
        ZT_ROW(dutiesRead, screenTimeAlertWeekendHours);
        ZT_ROW(dutiesRead, notificationsSeparator);
        ZT_ROW(dutiesRead, notificationsSeparatorAbove);
        ZT_ROW(dutiesRead, notificationsSeparatorBelow);
    }
    void settingReachesItsReader()
    {
        QFETCH(QByteArray, setting);
        QFETCH(Reader, read);
        ControllerSettings *settings = m_main->controllerSettings();
        const QVariant before = settings->property(setting.constData());
        QVERIFY2(before.isValid(), setting.constData());
        QCOMPARE(read(*m_main), before);

        const QVariant changed = another(before, setting);
        QVERIFY(changed.isValid());
        QVERIFY(settings->setProperty(setting.constData(), changed));
        const auto restore = qScopeGuard([&] { settings->setProperty(setting.constData(), before); });
        QCOMPARE(read(*m_main), changed);
    }

    // The main controller's own values and the machine's facts, as the
    // main controller tells them to the screens.
    void ownValueReachesItsReader_data()
    {
        QTest::addColumn<QByteArray>("setting");
        QTest::addColumn<Reader>("read");

        ZT_ROW(watcherReads, isParvenel);
        ZT_ROW(watcherReads, saveActivityLocal);
        ZT_ROW(watcherReads, applicationDisplayName);
        ZT_ROW(engineReads, isParvenel);
        ZT_ROW(engineReads, saveActivityLocal);
        ZT_ROW(engineReads, applicationDisplayName);
        ZT_ROW(engineReads, isControl);
        ZT_ROW(engineReads, folderDeviceSync);
        ZT_ROW(dutiesRead, applicationDisplayName);
        ZT_ROW(dutiesRead, applicationInstalledName);
    }
    void ownValueReachesItsReader()
    {
        QFETCH(QByteArray, setting);
        QFETCH(Reader, read);
        const QVariant own = m_main->property(setting.constData());
        QVERIFY2(own.isValid(), setting.constData());
        QCOMPARE(read(*m_main), own);

        const QMetaProperty property =
            m_main->metaObject()->property(m_main->metaObject()->indexOfProperty(setting.constData()));
        if (!property.isWritable())
            return;
        const QVariant changed = another(own, setting);
        QVERIFY(m_main->setProperty(setting.constData(), changed));
        const auto restore = qScopeGuard([&] { m_main->setProperty(setting.constData(), own); });
        QCOMPARE(read(*m_main), changed);
    }

    // The machine's name, the folder sync's timing and its excluded plans,
    // which no screen reads through the main controller's properties.
    void folderSyncValuesReachThePlanTick()
    {
        const EngineSettings &engine = engineReads(*m_main);
        QCOMPARE(engine.hostName(), m_main->hostName());
        QCOMPARE(engine.folderSyncMinute(), m_main->folderSyncMinute());
        QCOMPARE(engine.folderSyncPeriod(), m_main->folderSync()->syncPeriod());
        QCOMPARE(engine.syncExcludedPlans(), m_main->folderSync()->excludedPlans());
        QCOMPARE(watcherReads(*m_main).ownAddonExtensionId().isEmpty(), false);
    }
};

QTEST_MAIN(TestSettingsLinks)
#include "tst_settingslinks.moc"
