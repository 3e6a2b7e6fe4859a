// The real main controller with the real cloud client against the test
// cloud: the login at start, the account ids in the settings, the plan
// tick's cloud-delete queue kept with the plan merge across restarts, and
// plans going up to the account and coming back from it.
#include "app/WindowControllerMain.h"
#include "cloud/CloudTestKit.h"
#include "model/Plan.h"
#include "model/PlanCloudObject.h"
#include "store/settings/SettingsManager.h"
#include "support/LogCapture.h"
#include "support/TestCloudConfig.h"
#include "support/TestCloudServer.h"
#include "support/TestDataDir.h"
#include "plans/collection/CloudPlanMerge.h"
#include "plans/list/PlanList.h"
#include "store/controller/ControllerSettings.h"

#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaEnum>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTest>

#include <memory>

using CPS = ControllerParseServer;

class TestCloudWiring : public QObject
{
    Q_OBJECT

private:
    TestCloudServer m_server;
    std::unique_ptr<TestDataDir> m_data;

    static bool waitForState(CPS *client, int state)
    {
        QSignalSpy changed(client, &CPS::loggedInChanged);
        while (client->loggedIn() != state)
            if (!changed.wait(20000))
                return false;
        return true;
    }

    // Signs the running program in to an account, as the login dialog does,
    // once its guest login at start is through; true after the first plan poll.
    static bool signInAs(WindowControllerMain &main, const QString &name)
    {
        CPS *client = main.controllerParseServer();
        if (!waitForState(client, CPS::Guest))
            return false;
        QSignalSpy success(client, &CPS::requestSuccess);
        if (!client->setLoginInfo(name, QStringLiteral("Secret123"), QStringLiteral("Interactive")) || !client->startLogin())
            return false;
        return waitForKind(success, CPS::LoadAllPlans);
    }

    QJsonArray serverPlan(const QString &planId) const
    {
        const QString where = QString::fromUtf8(QJsonDocument(QJsonObject{{"planId", planId}}).toJson(QJsonDocument::Compact));
        return m_server.master("GET", QStringLiteral("classes/Plan?where=") + QString::fromUtf8(QUrl::toPercentEncoding(where)))
            .body.value(QStringLiteral("results"))
            .toArray();
    }

    static QString storedQueue()
    {
        return SettingsManager::instance()->load(SettingsManager::PENDING_CLOUD_DELETES).toString();
    }

    // A plan of the list that the cloud has and that the next tick deletes here.
    static QString flagForDeletion(WindowControllerMain &main, const QString &name)
    {
        auto *plan = new Plan();
        plan->setName(name);
        plan->setSavedToCloud(true);
        main.planList()->appendPlan(plan);
        plan->setShouldDelete(true);
        const QString uuid = plan->uuid();
        main.checkPlans();
        return uuid;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_server.load(), qPrintable(m_server.error()));
        m_data = std::make_unique<TestDataDir>(QStringLiteral("cloudwiring"));
        QVERIFY(QDir(m_data->path()).mkpath(QStringLiteral("tmp")));
        qputenv("TMPDIR", m_data->filePath(QStringLiteral("tmp")).toLocal8Bit());
        SettingsManager::instance()->load(SettingsManager::TOOLS); // settles the settings folders
        pointCloudAccountAt(m_server);
    }

    void guestLoginAtStartStoresTheAccountId()
    {
        WindowControllerMain main;
        CPS *client = main.controllerParseServer();
        QCOMPARE(client->serverAddress(), m_server.baseAddress());
        QVERIFY(waitForState(client, CPS::Guest));
        QVERIFY(!client->userObjectId().isEmpty());
        QCOMPARE(main.controllerSettings()->parseServerUserObjectId(), client->userObjectId());
        // The coach gets the same backend.
        QVERIFY(main.getAnonymousUploader());
    }

    // The guest account is shared by every guest: this computer is
    // registered as a device only under a signed-in user.
    void devicesOnlyForASignedInUser()
    {
        const QString name = TestCloudServer::uniqueUserName(QStringLiteral("device"));
        const QString id = m_server.createUser(name, QStringLiteral("Secret123"));
        QVERIFY(!id.isEmpty());
        LogCapture log;
        WindowControllerMain main;
        CPS *client = main.controllerParseServer();
        QSignalSpy success(client, &CPS::requestSuccess);
        QSignalSpy failed(client, &CPS::requestFail);
        // What the guest login set going, seen right after the program's own handlers ran.
        int loadingAfterGuestLogin = -1;
        connect(client, &CPS::requestSuccess, this, [&](CPS::RequestType kind) {
            if (kind == CPS::LogIn && client->loggedIn() == CPS::Guest)
                loadingAfterGuestLogin = client->loadingCount();
        });
        QVERIFY(waitForState(client, CPS::Guest));
        QCOMPARE(loadingAfterGuestLogin, 1); // the login's own request, no device call

        QVERIFY(signInAs(main, name));
        QVERIFY(waitForKind(success, CPS::CreateDevice));
        QStringList kinds;
        for (const QList<QVariant> &signal : std::as_const(success)) {
            const auto kind = signal.first().value<CPS::RequestType>();
            if (kind == CPS::LogIn || kind == CPS::ReadDevice || kind == CPS::CreateDevice)
                kinds << QString::fromLatin1(QMetaEnum::fromType<CPS::RequestType>().valueToKey(kind));
        }
        // No device call between the guest's login and the user's, none that failed either.
        QCOMPARE(kinds, (QStringList{"LogIn", "LogIn", "CreateDevice"}));
        for (const QList<QVariant> &signal : std::as_const(failed)) {
            const auto kind = signal.first().value<CPS::RequestType>();
            QVERIFY2(kind != CPS::ReadDevice && kind != CPS::CreateDevice, QMetaEnum::fromType<CPS::RequestType>().valueToKey(kind));
        }
        QCOMPARE(log.count(QStringLiteral("Device registration skipped: no user is signed in (guest session)")), 1);
        const QString where = QString::fromUtf8(QJsonDocument(QJsonObject{{"user", CPS::userPointer(id)}}).toJson(QJsonDocument::Compact));
        const QJsonArray devices = m_server.master("GET", QStringLiteral("classes/Device?where=") + QString::fromUtf8(QUrl::toPercentEncoding(where)))
                                       .body.value(QStringLiteral("results"))
                                       .toArray();
        QCOMPARE(devices.size(), 1);
        QCOMPARE(devices.first().toObject().value("uniqueId").toString(), QString::fromUtf8(QSysInfo::machineUniqueId()));
        client->startLogout();
    }

    void deleteQueueSurvivesARestart()
    {
        QString uuid;
        {
            WindowControllerMain main;
            main.setCurrentWindow(QStringLiteral("MainForm")); // loads the plans
            uuid = flagForDeletion(main, QStringLiteral("Gone here"));
            QCOMPARE(main.planIndexById(uuid), -1);
            QCOMPARE(main.cloudPlanMerge()->pendingCloudDeletes(), QStringList{uuid});
            QCOMPARE(storedQueue(), uuid);
            // Logged in as a guest, the client has no plan list: the queue waits.
            main.checkPlans();
            QCOMPARE(main.cloudPlanMerge()->pendingCloudDeletes(), QStringList{uuid});
        }
        WindowControllerMain restarted;
        restarted.setCurrentWindow(QStringLiteral("MainForm"));
        QCOMPARE(restarted.cloudPlanMerge()->pendingCloudDeletes(), QStringList{uuid});
        restarted.cloudPlanMerge()->clearPendingCloudDeletes();
    }

    void interactiveLoginToAnotherAccountDropsTheQueue_data()
    {
        QTest::addColumn<bool>("sameAccount");
        QTest::newRow("another account") << false;
        QTest::newRow("the same account in capitals") << true;
    }

    void interactiveLoginToAnotherAccountDropsTheQueue()
    {
        QFETCH(bool, sameAccount);
        const QString name = TestCloudServer::uniqueUserName(QStringLiteral("wiring"));
        QVERIFY(!m_server.createUser(name, QStringLiteral("Secret123")).isEmpty());

        WindowControllerMain main;
        CPS *client = main.controllerParseServer();
        QVERIFY(waitForState(client, CPS::Guest));
        main.setCurrentWindow(QStringLiteral("MainForm"));
        auto *saved = new Plan();
        saved->setName(QStringLiteral("Uploaded"));
        saved->setSavedToCloud(true);
        main.planList()->appendPlan(saved);
        const QString uuid = flagForDeletion(main, QStringLiteral("Deleted before the switch"));
        QCOMPARE(storedQueue(), uuid);

        main.controllerSettings()->setParseServerUsername(sameAccount ? name.toUpper() : QStringLiteral("previous@example.com"));
        main.setInteractiveLogin(true);
        QVERIFY(client->setLoginInfo(name, QStringLiteral("Secret123"), QStringLiteral("Interactive")));
        QVERIFY(client->startLogin());
        QVERIFY(waitForState(client, CPS::LoggedIn));
        QVERIFY(!main.interactiveLogin());
        QVERIFY(!saved->savedToCloud()); // counts as not yet uploaded to this account
        QCOMPARE(main.cloudPlanMerge()->pendingCloudDeletes().isEmpty(), !sameAccount);
        QCOMPARE(storedQueue().isEmpty(), !sameAccount);
        main.cloudPlanMerge()->clearPendingCloudDeletes();
        main.controllerSettings()->setParseServerUsername(QString());
        client->startLogout();
    }

    // A plan saved on the plans page goes up to the account.
    void planSavedLocallyReachesTheServer()
    {
        const QString name = TestCloudServer::uniqueUserName(QStringLiteral("upload"));
        QVERIFY(!m_server.createUser(name, QStringLiteral("Secret123")).isEmpty());
        WindowControllerMain main;
        main.setCurrentWindow(QStringLiteral("MainForm"));
        QVERIFY(signInAs(main, name));
        CPS *client = main.controllerParseServer();
        auto *plan = new Plan();
        plan->setName(QStringLiteral("Saved here"));
        plan->protectionActive()->setType(protectionType::Password);
        plan->protectionActive()->setPassword(QStringLiteral("open sesame"));
        QSignalSpy success(client, &CPS::requestSuccess);
        main.commitPlanChange(plan);
        QVERIFY(waitForKind(success, CPS::CreatePlan));
        QVERIFY(plan->savedToCloud());
        const QJsonArray objects = serverPlan(plan->uuid());
        QCOMPARE(objects.size(), 1);
        const QJsonObject object = objects.first().toObject();
        QCOMPARE(object.value(QStringLiteral("name")).toString(), QStringLiteral("Saved here"));
        QCOMPARE(object.value(QStringLiteral("user")).toObject().value(QStringLiteral("objectId")).toString(),
                 client->userObjectId());
        QVERIFY(!object.value(QStringLiteral("protectionActivePwd")).toString().contains(QStringLiteral("sesame")));
        client->startLogout();
    }

    // A plan changed on the server since the version this computer knows
    // reaches the plan list at the next poll; the plan list keeps its own plan.
    void planChangedOnServerReachesThePlanList()
    {
        const QString name = TestCloudServer::uniqueUserName(QStringLiteral("merge"));
        const QString userId = m_server.createUser(name, QStringLiteral("Secret123"));
        QVERIFY(!userId.isEmpty());
        auto *local = new Plan();
        local->setName(QStringLiteral("As this computer knows it"));
        local->setSavedToCloud(true);
        Plan elsewhere;
        elsewhere.setUuid(local->uuid());
        elsewhere.setName(QStringLiteral("Changed elsewhere"));
        elsewhere.setDescription(QStringLiteral("on the other computer"));
        QVERIFY(m_server.master("POST", QStringLiteral("classes/Plan"),
                                PlanCloudObject::planObject(elsewhere, CPS::userPointer(userId),
                                                            CPS::devicePointer(QStringLiteral("other")), true)).ok());
        const QDateTime updated = QDateTime::fromString(
            serverPlan(local->uuid()).first().toObject().value(QStringLiteral("updatedAt")).toString(), Qt::ISODate);
        QVERIFY(updated.isValid());
        // This computer last saw the version of a minute before.
        SettingsManager::instance()->save(SettingsManager::PARSE_SERVER_UPDATED_AT_MAP,
                                          QVariantHash{{local->uuid(), updated.addSecs(-60)}});

        WindowControllerMain main;
        main.setCurrentWindow(QStringLiteral("MainForm"));
        main.planList()->appendPlan(local);
        QVERIFY(signInAs(main, name));
        QTRY_COMPARE(local->name(), QStringLiteral("Changed elsewhere"));
        QCOMPARE(local->description(), QStringLiteral("on the other computer"));
        QCOMPARE(main.planIndexById(local->uuid()), main.planList()->indexOf(local));
        const QList<QPointer<Plan>> copies = main.controllerParseServer()->plans();
        QCOMPARE(copies.size(), 1);
        QVERIFY(copies.first() != local);
        QCOMPARE(main.controllerParseServer()->updatedAtMap().value(local->uuid()).toDateTime(), updated);
        main.controllerParseServer()->startLogout();
    }
};

ZELMORA_TEST_MAIN(argc, argv)
{
    qputenv("USER", QByteArray("zelmora-cloudwiring-test-") + QByteArray::number(qint64(QCoreApplication::applicationPid())));
    QApplication app(argc, argv);
    TestCloudWiring test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_cloudwiring.moc"
