// The settings the watcher, the plan tick and its duties read, through what a
// real main controller hands them: a value changed in the settings controller
// is the value each reads of the settings controller it holds, and a value of
// the main controller's own is the value each reads through its interface, so
// a reader left without the settings page's object, or a link that reads a
// neighbouring value, fails here.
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

// What a reader reads of the settings controller it holds; nothing without one.
template <typename T>
QVariant through(const ControllerSettings *held, T (ControllerSettings::*get)() const)
{
    return held ? QVariant((held->*get)()) : QVariant();
}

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
// reader: watcher, planEngine or planDuties, which read the switch themselves.
#define ZT_SWITCH(reader, member)                                                                        \
    QTest::newRow(#reader " " #member)                                                                   \
        << QByteArray(#member) << Reader([](const WindowControllerMain &m) {                             \
               return through(m.reader()->controllerSettings(), &ControllerSettings::member);            \
           })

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

        ZT_SWITCH(watcher, blockBrowserIfNoAddon);
        ZT_SWITCH(watcher, blockBrowsersSecondary);
        ZT_SWITCH(watcher, protectUninstallers);
        ZT_SWITCH(watcher, blockTaskManager);
        ZT_SWITCH(watcher, protectProcess);
        ZT_SWITCH(watcher, protectSignOut);
        ZT_SWITCH(watcher, overrideUrls);
        ZT_SWITCH(watcher, cacheWebsites);
        ZT_SWITCH(watcher, assumeWebsitesWithNoUrl);
        ZT_SWITCH(watcher, parseServerUsername);

        ZT_SWITCH(planEngine, checkSecondaryBrowser);
        ZT_SWITCH(planEngine, checkMinimizedBrowser);
        ZT_SWITCH(planEngine, includeBlankUrl);
        ZT_SWITCH(planEngine, checkInactiveApps);
        ZT_SWITCH(planEngine, checkBackgroundProcesses);
        ZT_SWITCH(planEngine, trackApps);
        ZT_SWITCH(planEngine, protectClipboard);
        ZT_SWITCH(planEngine, blockBrowsersAsFallback);

        ZT_SWITCH(planDuties, protectProcess);
        ZT_SWITCH(planDuties, protectClipboard);
        ZT_SWITCH(planDuties, blockTaskManager);
        ZT_SWITCH(planDuties, reloadBrowsersWithNoUrl);
        ZT_SWITCH(planDuties, blockBrowsersWithNoUrl);
        ZT_SWITCH(planDuties, blockCommandPrompt);
        ZT_SWITCH(planDuties, blockDateTimeChanges);
        ZT_SWITCH(planDuties, internalClock);
        ZT_SWITCH(planDuties, selectiveShowTimers);
        ZT_SWITCH(planDuties, screenTimeAlertEnabled);
        ZT_SWITCH(planDuties, screenTimeAlertWeekdayHours);
        ZT_SWITCH(planDuties, screenTimeAlertWeekendHours);
        ZT_SWITCH(planDuties, notificationsSeparator);
        ZT_SWITCH(planDuties, notificationsSeparatorAbove);
        ZT_SWITCH(planDuties, notificationsSeparatorBelow);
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
