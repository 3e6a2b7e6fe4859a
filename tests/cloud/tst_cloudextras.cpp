// The real main controller with the real cloud client against the test
// cloud: an activity queued in an earlier run waits through the guest login
// at start and goes up once a user signs in and this computer's device
// record is known; a tracked session goes
// up, first created and then updated under the cloud's id, and an event goes
// up while events are shared; the working hours come from the settings and
// go back to them; the e-mail service is
// reached with the settings of the cloud account file; the site's pages open
// in the desktop's browser and are recorded as events.
#include "app/WindowControllerMain.h"
#include "cloud/ActivityQueue.h"
#include "cloud/CloudTestKit.h"
#include "platform/base/UtilsFunctions.h"
#include "stats/ActivitySessions.h"
#include "store/controller/ControllerSettings.h"
#include "support/TestCloudConfig.h"
#include "support/WatcherTestAccess.h"
#include "watcher/Watcher.h"
#include "app/ControllerTabs.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QHostInfo>
#include <QJsonArray>
#include <QTest>

using CPS = ControllerParseServer;

namespace {
// Records the addresses the desktop would have opened.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};
} // namespace

class TestCloudExtras : public QObject
{
    Q_OBJECT

private:
    TestCloudServer m_server;
    std::unique_ptr<TestDataDir> m_data;

    QJsonArray serverObjects(const QString &className, const QJsonObject &where) const
    {
        const QString text = QString::fromUtf8(json(where));
        return m_server.master("GET", QStringLiteral("classes/") + className + QStringLiteral("?where=")
                                          + QString::fromUtf8(QUrl::toPercentEncoding(text)))
            .body.value(QStringLiteral("results"))
            .toArray();
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_server.load(), qPrintable(m_server.error()));
        m_data = std::make_unique<TestDataDir>(QStringLiteral("cloudextras"));
        QVERIFY(QDir(m_data->path()).mkpath(QStringLiteral("tmp")));
        qputenv("TMPDIR", m_data->filePath(QStringLiteral("tmp")).toLocal8Bit());
        SettingsManager::instance()->load(SettingsManager::TOOLS); // settles the settings folders
        pointCloudAccountAt(m_server);
    }

    void queuedActivityGoesUpAfterTheLoginAtStart()
    {
        const QString app = QStringLiteral("queued-") + TestCloudServer::uniqueUserName(QStringLiteral("app"));
        {
            ActivityQueue queue;
            QVERIFY(queue.open(QDir::cleanPath(SettingsManager::SETTINGS_PATH)));
            ActivityInfo row;
            row.startedAt = QDateTime(QDate(2026, 12, 14), QTime(16, 0), Qt::UTC);
            row.endedAt = row.startedAt.addSecs(90);
            row.appName = app;
            row.focusedTime = 90;
            row.visibleTime = 90;
            row.timeOffset = QStringLiteral("+01:00");
            QVERIFY(queue.push(row));
        }

        WindowControllerMain main;
        CPS *client = main.controllerParseServer();
        QVERIFY(waitForLoginState(client, CPS::Guest));
        // A guest session registers no device: the row waits for a signed-in user.
        QCOMPARE(client->cachedActivityCount(), 1);
        const QString name = TestCloudServer::uniqueUserName(QStringLiteral("queued"));
        QVERIFY(!m_server.createUser(name, QStringLiteral("Secret123")).isEmpty());
        QVERIFY(client->setLoginInfo(name, QStringLiteral("Secret123"), QStringLiteral("Interactive")));
        QVERIFY(client->startLogin());
        QVERIFY(waitForLoginState(client, CPS::LoggedIn));
        QTRY_VERIFY_WITH_TIMEOUT(!client->deviceObjectId().isEmpty(), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(client->cachedActivityCount(), 0, 20000);
        QCOMPARE(main.controllerSettings()->parseServerDeviceObjectId(), client->deviceObjectId());

        const QJsonArray activities = serverObjects(QStringLiteral("Activity"), {{"app_name", app}});
        QCOMPARE(activities.size(), 1);
        const QJsonObject activity = activities.first().toObject();
        QCOMPARE(activity.value("cached").toBool(), true);
        QCOMPARE(activity.value("focusedTime").toInt(), 90);
        QCOMPARE(activity.value("time_offset").toString(), QStringLiteral("+01:00"));
        QCOMPARE(activity.value("anonymizedId").toString(), client->anonymizedId());
        QCOMPARE(activity.value("startedAt").toObject().value("iso").toString(), QStringLiteral("2026-12-14T16:00:00.000Z"));

        const QJsonArray devices = serverObjects(QStringLiteral("Device"), {{"objectId", client->deviceObjectId()}});
        QCOMPARE(devices.size(), 1);
        QCOMPARE(devices.first().toObject().value("name").toString(), QHostInfo::localHostName());
        QCOMPARE(devices.first().toObject().value("uniqueId").toString(), QString::fromUtf8(QSysInfo::machineUniqueId()));
    }

    void trackedSessionAndSharedEventGoUp()
    {
        WindowControllerMain main;
        CPS *client = main.controllerParseServer();
        QVERIFY(waitForLoginState(client, CPS::Guest));
        // The guest registers none: what it has is at most the one an earlier run stored.
        const QString guestDevice = client->deviceObjectId();
        // Sessions go up only for a named account, as the login dialog signs one in.
        const QString name = TestCloudServer::uniqueUserName(QStringLiteral("tracked"));
        QVERIFY(!m_server.createUser(name, QStringLiteral("Secret123")).isEmpty());
        QVERIFY(client->setLoginInfo(name, QStringLiteral("Secret123"), QStringLiteral("Interactive")));
        QVERIFY(client->startLogin());
        QVERIFY(waitForLoginState(client, CPS::LoggedIn));
        QTRY_VERIFY_WITH_TIMEOUT(!client->deviceObjectId().isEmpty() && client->deviceObjectId() != guestDevice, 20000);
        client->setEnterpriseTracking(true);

        // One window of the watcher's table; its local session key holds a "-".
        const int id = 987654;
        const QString app = QStringLiteral("live-") + TestCloudServer::uniqueUserName(QStringLiteral("app"));
        const QDateTime now = UtilsFunctions::instance()->getCurrentDateTimeUtc();
        WindowInfoData window;
        window.windowID = id;
        window.appName = app;
        window.processType = WindowInfoData::APPLICATION;
        window.title = QStringLiteral("Live notes");
        window.focusedSeconds = 30;
        window.visibleSeconds = 30;
        window.sessionStart = now.addSecs(-60);
        window.lastActive = now;
        window.sessionID = QStringLiteral("1b4e28ba-2fa1-11d2-883f-0016d3cca427");
        QHash<int, WindowInfoData> &windows = WatcherTestAccess::state(*main.watcher()).appWindows;
        windows.insert(id, window);
        const QJsonObject where{{"app_name", app}};

        main.activitySessions()->saveActivity(windows[id], false, false, true, QStringLiteral("checkpoint"));
        QTRY_COMPARE_WITH_TIMEOUT(serverObjects(QStringLiteral("Activity"), where).size(), 1, 20000);
        const QString objectId = serverObjects(QStringLiteral("Activity"), where).first().toObject().value("objectId").toString();
        // The cloud's id reaches the window, so the session's end is an update of the same object.
        QTRY_COMPARE_WITH_TIMEOUT(windows[id].sessionID, objectId, 10000);
        windows[id].focusedSeconds = 45;
        main.activitySessions()->saveActivity(windows[id], true, false, true, QStringLiteral("session ended"));
        QTRY_COMPARE_WITH_TIMEOUT(
            serverObjects(QStringLiteral("Activity"), where).first().toObject().value("focusedTime").toInt(), 45, 20000);
        QCOMPARE(serverObjects(QStringLiteral("Activity"), where).size(), 1);
        windows.remove(id);

        const QString data = TestCloudServer::uniqueUserName(QStringLiteral("event"));
        main.saveEvent(QStringLiteral("Not shared"), data);
        main.controllerSettings()->setShareEvents(true);
        main.saveEvent(QStringLiteral("Shared"), data);
        main.controllerSettings()->setShareEvents(false);
        QTRY_COMPARE_WITH_TIMEOUT(serverObjects(QStringLiteral("Event"), {{"event_data", data}}).size(), 1, 20000);
        const QJsonObject event = serverObjects(QStringLiteral("Event"), {{"event_data", data}}).first().toObject();
        QCOMPARE(event.value("event_name").toString(), QStringLiteral("Shared"));
        QCOMPARE(event.value("anonymizedId").toString(), client->anonymizedId());
        client->setEnterpriseTracking(false);
        client->startLogout();
    }

    void workingHoursKeptInTheSettings()
    {
        {
            WindowControllerMain main;
            CPS *client = main.controllerParseServer();
            QCOMPARE(client->workingDaysOfWeek(), 127);
            client->setWorkingDaysOfWeek(62);
            client->setWorkingStartTime(540);
            client->setWorkingEndTime(1020);
            QCOMPARE(main.controllerSettings()->parseServerWorkingDaysOfWeek(), 62);
            QCOMPARE(main.controllerSettings()->parseServerWorkingStartTime(), 540);
            QCOMPARE(main.controllerSettings()->parseServerWorkingEndTime(), 1020);
        }
        WindowControllerMain restarted;
        CPS *client = restarted.controllerParseServer();
        QCOMPARE(client->workingDaysOfWeek(), 62);
        QCOMPARE(client->workingStartTime(), 540);
        QCOMPARE(client->workingEndTime(), 1020);
        client->setWorkingDaysOfWeek(127);
        client->setWorkingStartTime(0);
        client->setWorkingEndTime(1440);
    }

    void emailServiceFromTheAccountFile()
    {
        StandInHttpServer service;
        CloudConfig config = CloudConfig::load();
        config.emailCustomerAddress = service.base();
        config.emailTrackingAddress = service.base();
        config.emailAppApiKey = "00112233445566778899aabbccddeeff";
        config.emailTrackingCredentials = "00112233445566778899:aabbccddeeff00112233";
        config.save(CloudConfig::accountFilePath());
        service.serve(QStringLiteral("/v1/customers/ann%40example.com/attributes"),
                      json({{"customer", QJsonObject{{"attributes", QJsonObject{{"getting_started", true}}}}}}));

        WindowControllerMain main;
        QVERIFY(waitForLoginState(main.controllerParseServer(), CPS::Guest));
        QCOMPARE(main.emailSubscriptionStatus(), 0); // the guest has no address
        main.controllerParseServer()->setUsername(QStringLiteral("ann@example.com"));
        QCOMPARE(main.getSubscriptionEmail(), QStringLiteral("ann@example.com"));
        QSignalSpy status(&main, &WindowControllerMain::emailSubscriptionStatusChanged);
        main.checkEmailSubscription();
        QVERIFY(status.wait(10000));
        QCOMPARE(status.last().first().toInt(), 2);
        QCOMPARE(main.emailSubscriptionStatus(), 2);
        QCOMPARE(service.received().first().header("Authorization"), QByteArray("Bearer 00112233445566778899aabbccddeeff"));
        main.controllerParseServer()->setUsername(QString());
        pointCloudAccountAt(m_server);
    }

    void pagesOpenAndAreRecorded()
    {
        UrlRecorder recorder;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
        WindowControllerMain main;
        LogCapture log;
        main.openTOS();
        main.openAccessibilityHelp();
        main.openSupport(); // the support address is an e-mail address: nothing opens
        main.openContactUs();
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(recorder.opened, (QList<QUrl>{QUrl(main.linkTos()), QUrl(main.linkAccessibilityAccess())}));
        QVERIFY(log.contains(QStringLiteral("Open ToS | ") + main.linkTos()));
        QVERIFY(!log.contains(QStringLiteral("Open Support")));
        QVERIFY(!log.contains(QStringLiteral("Open ContactUs")));

        QSignalSpy shown(&main, &WindowControllerMain::showSubscribeRequested);
        main.requestShowSubscribe();
        QCOMPARE(shown.count(), 1);
        QCOMPARE(main.getControllerTabs()->currentTab(), QStringLiteral("Plans"));
    }
};

ZELMORA_TEST_MAIN(argc, argv)
{
    qputenv("USER", QByteArray("zelmora-cloudextras-test-") + QByteArray::number(qint64(QCoreApplication::applicationPid())));
    QApplication app(argc, argv);
    TestCloudExtras test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_cloudextras.moc"
