// The main controller as main() creates it: creation order, the context
// objects the screens read, the wiring, the settings bootstrap and the
// built-in templates and lists.
#include "app/BuiltInData.h"
#include "app/QmlSetup.h"
#include "app/WindowControllerMain.h"
#include "app/ControllerTranslations.h"
#include "wizard/ControllerOnboarding.h"
#include "wizard/ControllerPlanWizard.h"
#include "stats/ControllerStatistic.h"
#include "notify/ControllerNotifications.h"
#include "model/Plan.h"
#include "model/PlanProtectionHandler.h"
#include "model/PlanRuleHandler.h"
#include "model/PlanStrings.h"
#include "model/schedule/PlanScheduleHandler.h"
#include "model/targets/TargetListHandler.h"
#include "platform/base/UtilsFunctions.h"
#include "store/settings/SettingsManager.h"
#include "bridge/ControllerAddonServer.h"
#include "platform/clock/TrustedClock.h"
#include "support/LogCapture.h"
#include "support/TestDataDir.h"
#include "support/TestTimeScale.h"
#include "app/ControllerTabs.h"
#include "app/ControllerUI.h"
#include "cloud/ControllerParseServer.h"
#include "coach/AnonymousUploader.h"
#include "engine/breaks/BreakScreens.h"
#include "notify/tray/ControllerTrayIcon.h"
#include "plans/collection/FolderSync.h"
#include "plans/collection/PlanTemplate.h"
#include "plans/list/PlanList.h"
#include "platform/geometry/CommonSettings.h"
#include "store/controller/ControllerSettings.h"
#include "watcher/Watcher.h"

#include <QApplication>
#include <QDir>
#include <QQmlApplicationEngine>
#include <QSettings>
#include <QQmlContext>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void creationOrder();
    void contextObjects();
    void settingsChangeReachesStore();
    void planChangeArmsDebouncedSave();
    void bootstrapNamesAndFirstUse();
    void enterpriseEdition_data();
    void enterpriseEdition();
    void mainWindowSetsThePlanPollInEnterpriseOnly_data();
    void mainWindowSetsThePlanPollInEnterpriseOnly();
    void folderSyncMinute();
    void folderSyncAtStart();
    void ignoredLists();
    void templatesReadBack_data();
    void templatesReadBack();
    void templateImportLandsInThePlanList();
    void ntpReplyIsHandledOnce();
    void ownedObjectsGoWithTheController();

private:
    std::unique_ptr<TestDataDir> m_data;
    std::unique_ptr<WindowControllerMain> m_main;
};

void TestStartup::initTestCase()
{
    m_data = std::make_unique<TestDataDir>(QStringLiteral("startup"));
    QVERIFY(m_data->isValid());
    // The settings store keeps a copy in the temporary folder: this run's own.
    QVERIFY(QDir(m_data->path()).mkpath(QStringLiteral("tmp")));
    qputenv("TMPDIR", m_data->filePath(QStringLiteral("tmp")).toLocal8Bit());
    m_main = std::make_unique<WindowControllerMain>();
}

void TestStartup::creationOrder()
{
    const QStringList expected = {
        "ControllerSettings", "CommonSettings", "ScreensManager", "ControllerTranslations", "ControllerUI",
        "ControllerTabs", "ControllerPlanWizard", "ControllerOnboarding", "planSaveTimer", "ControllerTrayIcon",
        "ControllerNotifications", "ControllerTimerWindows", "ControllerParseServer", "ControllerStatistic",
        "AnonymousUploader", "TrustedClock", "ControllerAddonServer"};
    QCOMPARE(m_main->creationOrder(), expected);
    // The break screens' engine waits for the first break.
    QVERIFY(!m_main->breakScreens()->hasBreakScreenEngine());
    QCOMPARE(m_main->objectName(), QStringLiteral("windowControllerMain"));
    QCOMPARE(m_main->currentWindow(), QStringLiteral("Loading"));
    QVERIFY(m_main->getControllerTrayIcon() && !m_main->getControllerTrayIcon()->windowInfoActionEnabled());
    QCOMPARE(m_main->controllerParseServer()->loggedIn(), int(ControllerParseServer::LoggedOut));
    QVERIFY(m_main->controllerParseServer()->loginTimer()->isActive()); // guest login outside enterprise mode
    // The preference is undecided: the coach records nothing.
    QVERIFY(m_main->getAnonymousUploader()->lastAppEventType().isEmpty());

    // The plan status machine records through the main controller; the
    // watcher works from the main controller's built-in sets.
    QCOMPARE(PlanEventRecorder::instance(), static_cast<PlanEventRecorder *>(m_main.get()));
    QCOMPARE(m_main->watcher()->state().ignoredProcesses, m_main->ignoredProcessNames());
    QCOMPARE(m_main->watcher()->state().ignoredWindowTitles, m_main->ignoredWindowTitles());
}

void TestStartup::contextObjects()
{
    QQmlApplicationEngine engine;
    QmlSetup::registerTypes();
    QmlSetup::publishContextObjects(engine, m_main.get());
    QQmlContext *context = engine.rootContext();
    const auto object = [context](const char *name) { return context->contextProperty(QString::fromLatin1(name)).value<QObject *>(); };
    QCOMPARE(object("windowControllerMain"), m_main.get());
    QCOMPARE(object("languages"), m_main->languageController());
    QCOMPARE(object("controllerPlanWizard"), m_main->getControllerPlanWizard());
    QCOMPARE(object("controllerTabs"), m_main->getControllerTabs());
    QCOMPARE(object("controllerTrayIcon"), m_main->getControllerTrayIcon());
    QCOMPARE(object("utilsFunctions"), UtilsFunctions::instance());
    QCOMPARE(object("controllerStatistic"), m_main->getControllerStatistic());
    QCOMPARE(object("controllerSettings"), m_main->controllerSettings());
    QCOMPARE(object("controllerNotifications"), m_main->getControllerNotifications());
    QCOMPARE(object("UI"), m_main->getControllerUI());
    QVERIFY(object("platform"));
    QCOMPARE(object("anonymousUploader"), m_main->getAnonymousUploader());
    QCOMPARE(object("controllerOnboarding"), m_main->getControllerOnboarding());

    // QML sees the controller's members through the published names.
    engine.loadData("import QtQml\nQtObject { property string name: windowControllerMain.applicationDisplayName;"
                    " property int templates: windowControllerMain.planTemplates.length;"
                    " property string tab: controllerTabs.currentTab }");
    QCOMPARE(engine.rootObjects().size(), 1);
    QCOMPARE(engine.rootObjects().first()->property("name").toString(), QGuiApplication::applicationDisplayName());
    QCOMPARE(engine.rootObjects().first()->property("templates").toInt(), 9);
}

void TestStartup::settingsChangeReachesStore()
{
    ControllerUI *ui = m_main->getControllerUI();
    ui->setFontScaleLevel(FontScaleLevelEnum::Large);
    QCOMPARE(SettingsManager::instance()->load(SettingsManager::COMMON_FONT_SCALE).toInt(), 1);
    ui->setNightMode(1);
    QCOMPARE(SettingsManager::instance()->load(SettingsManager::COMMON_NIGHT_MODE).toInt(), 1);

    // A day-start change of the settings reaches the clock.
    m_main->controllerSettings()->setNextDayOffsetHours(6);
    QCOMPARE(UtilsFunctions::instance()->nextDayOffsetHours(), 6);
    m_main->controllerSettings()->setNextDayOffsetHours(4);

    // A new predefined group is stored at once.
    m_main->setPredefinedAppsHandlers({new TargetListHandler(QStringLiteral("Games"), m_main.get())});
    const QStringList groups = SettingsManager::instance()->load(SettingsManager::PREDEFINED_APPS_HANDLERS).toStringList();
    QCOMPARE(groups.size(), 1);
    QVERIFY(groups.first().contains(QStringLiteral("Games")));

    // What the watcher finds reaches the controller's properties and the cloud client.
    emit m_main->watcher()->appsOpenChanged(3);
    QCOMPARE(m_main->appsOpen(), 3);
    emit m_main->watcher()->userIsActiveChanged(true);
    QVERIFY(m_main->controllerParseServer()->userIsActive());

    // An error of the tabs is shown with an empty title.
    QSignalSpy errors(m_main.get(), &WindowControllerMain::showError);
    emit m_main->getControllerTabs()->showError(QStringLiteral("Oops"));
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.first().at(0).toString(), QStringLiteral("Oops"));
    QCOMPARE(errors.first().at(1).toString(), QString());
}

void TestStartup::planChangeArmsDebouncedSave()
{
    SteadyTimer *timer = m_main->planSaveTimer();
    QVERIFY(timer);
    QVERIFY(timer->isSingleShot());
    QCOMPARE(timer->interval(), 2000);
    QVERIFY(!timer->isActive());

    m_main->setCurrentWindow(QStringLiteral("MainForm")); // loads the plans, starts the ticks
    // The first plan tick follows the loaded plans at once, without waiting for the timer's second.
    QCOMPARE(m_main->planTicks(), quint64(1));
    auto *plan = new Plan();
    plan->setName(QStringLiteral("Wired"));
    m_main->planList()->appendPlan(plan);
    emit plan->changed();
    QVERIFY(timer->isActive());

    // When the timer fires the plans reach the store, written off the GUI
    // thread: a sanitizer build on a loaded machine may take longer.
    QSignalSpy saved(SettingsManager::instance(), &SettingsManager::plansAsyncSaveCompleted);
    QVERIFY(saved.wait(scaledTimeout(4000)));
    const QStringList stored = SettingsManager::instance()->load(SettingsManager::PLANS).toStringList();
    QCOMPARE(stored.size(), 1);
    QVERIFY(stored.first().contains(QStringLiteral("Wired")));

    // The watcher and plan ticks run.
    QTRY_VERIFY_WITH_TIMEOUT(m_main->planTicks() >= 2 && m_main->watcherTicks() >= 2, scaledTimeout(5000));
}

void TestStartup::bootstrapNamesAndFirstUse()
{
    QCOMPARE(m_main->applicationName(), QStringLiteral("Zelmora"));
    QCOMPARE(m_main->applicationInstalledName(), QStringLiteral("Zelmora"));
    QCOMPARE(m_main->appVersion(), QStringLiteral("7.7.2.3"));
    QVERIFY(m_main->isZelmora());
    QVERIFY(!m_main->isParvenel());
    QVERIFY(!m_main->isKalvoren());
    QVERIFY(!m_main->supportInfo().isEmpty());
    QVERIFY(m_main->commonSettings()->loaded());
    QVERIFY(m_main->startTime().isValid());
    QVERIFY(!m_main->hostName().isEmpty());

    const QDate first = SettingsManager::instance()->load(SettingsManager::STATISTIC_FIRST_USAGE).toDate();
    QCOMPARE(first, UtilsFunctions::instance()->getTodayWithOffset());
    // A later start keeps the first date.
    SettingsManager::instance()->save(SettingsManager::STATISTIC_FIRST_USAGE, QDate(2024, 1, 2));
    WindowControllerMain later;
    QCOMPARE(SettingsManager::instance()->load(SettingsManager::STATISTIC_FIRST_USAGE).toDate(), QDate(2024, 1, 2));
}

void TestStartup::enterpriseEdition_data()
{
    QTest::addColumn<QVariant>("displayName");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no display name") << QVariant() << QStringLiteral("Parvenel");
    QTest::newRow("empty display name") << QVariant(QString()) << QStringLiteral("Parvenel");
    QTest::newRow("own display name") << QVariant(QStringLiteral("Acme Focus")) << QStringLiteral("Acme Focus");
}

void TestStartup::enterpriseEdition()
{
    QFETCH(QVariant, displayName);
    QFETCH(QString, expected);
    SettingsManager *store = SettingsManager::instance();
    store->save(SettingsManager::COMMON_ENTERPRISE_MODE, true);
    store->save(SettingsManager::COMMON_APP_DISPLAY_NAME, displayName.isValid() ? displayName : QVariant(QString()));
    WindowControllerMain enterprise;
    store->save(SettingsManager::COMMON_ENTERPRISE_MODE, false);
    store->save(SettingsManager::COMMON_APP_DISPLAY_NAME, QString());
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Zelmora"));

    QVERIFY(enterprise.isParvenel());
    QVERIFY(!enterprise.isZelmora());
    QCOMPARE(enterprise.applicationDisplayName(), expected);
    QVERIFY(!enterprise.getAnonymousUploader()); // no coach in the enterprise edition
    QVERIFY(!enterprise.creationOrder().contains(QStringLiteral("AnonymousUploader")));
    QVERIFY(enterprise.controllerParseServer()->showDialog()); // no saved credentials
    QVERIFY(!enterprise.controllerParseServer()->loginTimer()->isActive());
    QVERIFY(enterprise.supportInfo() != m_main->supportInfo());
}

void TestStartup::mainWindowSetsThePlanPollInEnterpriseOnly_data()
{
    QTest::addColumn<bool>("enterprise");
    QTest::newRow("Zelmora") << false;
    QTest::newRow("enterprise edition") << true;
}

// Hiding the main window slows the cloud plan poll to two minutes in the
// enterprise edition; elsewhere the poll keeps its own period.
void TestStartup::mainWindowSetsThePlanPollInEnterpriseOnly()
{
    QFETCH(bool, enterprise);
    SettingsManager *store = SettingsManager::instance();
    store->save(SettingsManager::COMMON_ENTERPRISE_MODE, enterprise);
    QQuickWindow window;
    WindowControllerMain main;
    store->save(SettingsManager::COMMON_ENTERPRISE_MODE, false);
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Zelmora"));
    main.setMainWindow(&window);
    ControllerParseServer *client = main.controllerParseServer();
    window.show();
    QCOMPARE(client->refreshPlansPeriodMs(), 15000);
    window.hide();
    QCOMPARE(client->refreshPlansPeriodMs(), enterprise ? 120000 : 15000);
    window.show();
    QCOMPARE(client->refreshPlansPeriodMs(), 15000);
    main.setMainWindow(nullptr);
}

void TestStartup::folderSyncMinute()
{
    for (int i = 0; i < 5; ++i) {
        WindowControllerMain another;
        QVERIFY(another.folderSyncMinute() >= 0);
        QVERIFY(another.folderSyncMinute() <= 58);
    }
}

void TestStartup::folderSyncAtStart()
{
    const QString path = SettingsManager::SETTINGS_PATH + SettingsManager::getSyncFileName();
    {
        QSettings sync(path, QSettings::IniFormat);
        sync.setValue(QStringLiteral("Enable"), 1);
        sync.setValue(QStringLiteral("Direction"), 2); // export only: nothing is imported
        sync.setValue(QStringLiteral("Period"), 3600);
    }
    WindowControllerMain synced;
    QFile::remove(path);
    QVERIFY(synced.folderDeviceSync());
    QVERIFY(synced.syncButton());
    QCOMPARE(int(synced.folderDeviceSyncDirection()), int(FolderDeviceSyncDirectionEnum::Out));
    QCOMPARE(synced.syncPeriod(), 3600);
    QVERIFY(!synced.isControl());
    // The hourly import runs at the minute drawn at start.
    QCOMPARE(synced.folderSync()->folderSyncMinute(), synced.folderSyncMinute());
    QVERIFY(synced.folderSync()->isImportDue(QTime(10, synced.folderSyncMinute(), 0)));
}

void TestStartup::ignoredLists()
{
    const QSet<QString> &processes = m_main->ignoredProcessNames();
    QCOMPARE(processes.size(), 153);
    QVERIFY(processes.contains(QStringLiteral("gnome-shell")));
    QVERIFY(!processes.contains(QStringLiteral("gnome-shell-extra")));
    for (const QString &name : processes)
        QVERIFY2(name.size() <= 15, qPrintable(name));
    const QSet<QString> &titles = m_main->ignoredWindowTitles();
    QCOMPARE(titles.size(), 4);
    QVERIFY(titles.contains(QStringLiteral("Print")));
    QVERIFY(!titles.contains(QStringLiteral("print")));
}

void TestStartup::templatesReadBack_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("uuid");
    QTest::addColumn<int>("rule");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("activeProtection");
    QTest::addColumn<int>("websiteAction");
    QTest::addColumn<int>("blockingType");
    QTest::addColumn<bool>("showTimer");

    const int R = protectionType::Random, U = protectionType::Unprotected;
    const int page = WebsiteBlockActionEnum::BlockPage, close = WebsiteBlockActionEnum::CloseTab;
    const int targets = BlockingTypeEnum::BlockTargets, computer = BlockingTypeEnum::BlockComputer;
    QTest::newRow("1") << 0 << "Block Internet" << "{4c1d1d71-4d39-4a15-8a47-c5287a562520}" << int(RuleTypeEnum::JustBlock) << int(scheduleStyle::Quick) << U << page << targets << false;
    QTest::newRow("2") << 1 << "Block Social Media" << "{af30634e-83a1-4b69-9257-5348fad69ffd}" << int(RuleTypeEnum::JustBlock) << int(scheduleStyle::Quick) << R << page << targets << false;
    QTest::newRow("3") << 2 << "Time Limit News" << "{e7dbc432-d44e-42a3-9a74-801315e767d0}" << int(RuleTypeEnum::TimeLimit) << int(scheduleStyle::Weekly) << U << page << targets << true;
    QTest::newRow("4") << 3 << "Train Email Habits" << "{173d3f66-8990-440a-ab43-7c69c654ccab}" << int(RuleTypeEnum::LaunchLimit) << int(scheduleStyle::Weekly) << U << page << targets << true;
    QTest::newRow("5") << 4 << "Pomodoro Focus" << "{52780708-0c17-48a3-99ef-f1b1c1ae4af4}" << int(RuleTypeEnum::JustBlock) << int(scheduleStyle::Pomodoro) << R << page << targets << true;
    QTest::newRow("6") << 5 << "Block Adult Sites" << "{35a6ed61-01e2-46f1-8c7e-0d8548bcb697}" << int(RuleTypeEnum::JustBlock) << int(scheduleStyle::Weekly) << R << close << targets << false;
    QTest::newRow("7") << 6 << "Block Steam Games" << "{bbdc86b8-9dc0-423f-93ab-03fd155d748f}" << int(RuleTypeEnum::JustBlock) << int(scheduleStyle::Quick) << R << close << targets << false;
    QTest::newRow("8") << 7 << "Fixed Break" << "{ea02304e-0915-4b09-a22c-5e429a8c660b}" << int(RuleTypeEnum::JustBlock) << int(scheduleStyle::Weekly) << R << close << computer << false;
    QTest::newRow("9") << 8 << "Auto Break 5m/1hr" << "{4f045c66-4403-40f1-a6d4-b3b211049551}" << int(RuleTypeEnum::ScreenBreak) << int(scheduleStyle::Weekly) << R << close << computer << false;
}

void TestStartup::templatesReadBack()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(QString, uuid);
    QFETCH(int, rule);
    QFETCH(int, style);
    QFETCH(int, activeProtection);
    QFETCH(int, websiteAction);
    QFETCH(int, blockingType);
    QFETCH(bool, showTimer);

    const QList<PlanTemplate *> templates = m_main->planTemplates();
    QCOMPARE(templates.size(), 9);
    PlanTemplate *entry = templates.at(index);
    QCOMPARE(entry->name(), name);
    QVERIFY(!entry->description().isEmpty());
    QString data = entry->data();
    QVERIFY(data.endsWith(Separators::SUB)); // every field, the last included, is terminated
    data.chop(Separators::SUB.size());
    QCOMPARE(Separators::split(data, Separators::SUB).size(), 35);

    QObject parent;
    QPointer<Plan> plan = PlanStrings::createPlanFromString(entry->data(), &parent, false);
    QVERIFY(plan);
    QCOMPARE(plan->uuid(), uuid);
    QCOMPARE(plan->name(), name);
    QCOMPARE(int(plan->planStatus()), int(PlanStatusEnum::Disabled));
    QCOMPARE(int(plan->rule()->type()), rule);
    QCOMPARE(int(plan->schedule()->style()), style);
    QCOMPARE(int(plan->protectionActive()->type()), activeProtection);
    QCOMPARE(int(plan->protectionStandby()->type()), int(protectionType::Unprotected));
    QCOMPARE(int(plan->websiteBlockAction()), websiteAction);
    QCOMPARE(int(plan->blockingType()), blockingType);
    QCOMPARE(int(plan->appBlockAction()), int(ApplicationBlockActionEnum::Minimize));
    QCOMPARE(plan->showTimer(), showTimer);
    // Their layout has no notification flags of its own: every one notifies.
    QVERIFY(plan->notifyStatus());
    QVERIFY(plan->notifyEnding());
    QCOMPARE(plan->timerX(), -1);

    switch (index) {
    case 0: // every website blocked, no application
        QVERIFY(!plan->websitesHandler()->getListEnabled(true));
        QVERIFY(plan->websitesHandler()->getListEnabled(false));
        QCOMPARE(plan->websitesHandler()->getTargetListCount(false), 0);
        QCOMPARE(plan->applicationsHandler()->getTargetListCount(true), 0);
        QCOMPARE(plan->schedule()->quickTimeTotal(), 7200);
        QCOMPARE(plan->protectionActive()->randomLength(), 8);
        break;
    case 1:
        QCOMPARE(plan->websitesHandler()->getTargetListCount(true), 13);
        QCOMPARE(plan->websitesHandler()->getTargetListCount(false), 2);
        QCOMPARE(plan->rule()->limitAllowed(), 120);
        QCOMPARE(plan->schedule()->quickTimeTotal(), 3600);
        break;
    case 2:
        QCOMPARE(plan->websitesHandler()->getTargetListCount(true), 9);
        QCOMPARE(plan->rule()->limitAllowed(), 300);
        QCOMPARE(plan->rule()->limitPeriod(), 3600);
        break;
    case 3:
        QCOMPARE(plan->rule()->launchesAllowed(), 10);
        QCOMPARE(plan->rule()->launchTimeAllowed(), 300);
        QCOMPARE(plan->rule()->launchBreakMin(), 900);
        QCOMPARE(int(plan->rule()->limitUnits()), int(LimitUnitsEnum::PerDay));
        QCOMPARE(plan->applicationsHandler()->getTargetName(true, 0), QStringLiteral("outlook.exe"));
        break;
    case 4:
        QCOMPARE(plan->schedule()->pomodoroCount(), 4);
        QCOMPARE(plan->schedule()->pomodoroDuration(), 1500);
        QCOMPARE(plan->applicationsHandler()->getTargetListCount(false), 3);
        QCOMPARE(plan->protectionActive()->randomLength(), 5);
        break;
    case 5:
        QCOMPARE(plan->websitesHandler()->getTargetType(true, 0), QStringLiteral("Title"));
        QCOMPARE(plan->websitesHandler()->getMatchType(true, 0), 1);
        QVERIFY(plan->websitesHandler()->getTargetName(true, 0).startsWith(QStringLiteral("\\b(")));
        break;
    case 7:
        QCOMPARE(plan->rule()->pauseCount(), 1);
        QCOMPARE(plan->rule()->launchTimeOut(), 300);
        break;
    case 8:
        QCOMPARE(plan->rule()->deviceTimeAllowed(), 3600);
        QCOMPARE(plan->rule()->deviceBreakLength(), 300);
        QCOMPARE(plan->rule()->pauseCount(), 3);
        QCOMPARE(int(plan->protectionPause()->type()), int(protectionType::Random));
        QCOMPARE(plan->protectionPause()->randomLength(), 5);
        break;
    default:
        break;
    }
}

ZELMORA_TEST_MAIN(argc, argv)
{
    // A socket name of this test's own for the add-on server.
    qputenv("USER", QByteArray("zelmora-startup-test-") + QByteArray::number(qint64(QCoreApplication::applicationPid())));
    QApplication app(argc, argv);
    TestStartup test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"

// A built-in template imported through the main controller becomes a plan of its list.
void TestStartup::templateImportLandsInThePlanList()
{
    const int before = m_main->planCount();
    const QString name = m_main->planTemplates().at(0)->name();
    m_main->importTemplate(0);
    QCOMPARE(m_main->planCount(), before + 1);
    QVERIFY(m_main->findPlanByName(name));
    m_main->importTemplate(99); // out of range: nothing added
    QCOMPARE(m_main->planCount(), before + 1);
}

// The trusted clock hears each answer of its NTP client once.
void TestStartup::ntpReplyIsHandledOnce()
{
    LogCapture log;
    emit m_main->trustedClock()->ntpClient().replyReceived(QHostAddress::LocalHost, 123, NtpReply());
    QCOMPARE(log.count(QStringLiteral("Received NTP clock reply")), 1);
    QCOMPARE(log.count(QStringLiteral("Empty NTP reply")), 1);
}

// The settings files and the add-on server made at start belong to the
// controller and go with it (the server's socket file with them).
void TestStartup::ownedObjectsGoWithTheController()
{
    QCOMPARE(m_main->findChildren<QSettings *>(QString(), Qt::FindDirectChildrenOnly).size(), 3);
    const QPointer<QSettings> sync = m_main->syncSettings();
    const QPointer<QSettings> local = m_main->localSettings();
    const QPointer<ControllerAddonServer> addon = m_main->findChild<ControllerAddonServer *>();
    QVERIFY(sync && local && addon);
    m_main.reset();
    QVERIFY(!sync);
    QVERIFY(!local);
    QVERIFY(!addon);
    QVERIFY(!WindowControllerMain::m_controllerAddon);
}
