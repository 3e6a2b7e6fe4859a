// The ways out of a protected plan as the running program reaches them: the
// real main controller with its own stop codes and cloud client.
#include "app/WindowControllerMain.h"
#include "approvals/ApprovalTestKit.h"
#include "approvals/EmergencyStopCodes.h"
#include "approvals/StopCodeDerivation.h"
#include "approvals/StopCodeTable.h"
#include "model/Plan.h"
#include "model/schedule/PlanScheduleHandler.h"
#include "store/settings/SettingsManager.h"
#include "support/LogCapture.h"
#include "support/TestClock.h"
#include "support/TestCloudConfig.h"
#include "support/TestDataDir.h"
#include "plans/list/PlanList.h"

#include <QApplication>
#include <QDir>
#include <QScopeGuard>
#include <QTest>

#include <memory>

namespace {
// A protected plan that runs all week: the plan tick keeps it running while a
// case waits for the cloud, however long the answer takes.
Plan *runningPlan(WindowControllerMain &main, const QString &name)
{
    auto *plan = new Plan();
    plan->setName(name);
    plan->schedule()->setStyle(scheduleStyle::Weekly);
    plan->schedule()->setNonStopPreset();
    plan->setIdleTimeout(false);
    plan->protectionActive()->setType(protectionType::Enforced);
    plan->updatePlanStatus(PlanStatusEnum::Active, false, QString());
    main.planList()->appendPlan(plan);
    return plan;
}
} // namespace

class TestApprovalWiring : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDataDir> m_data;
    TestCloudServer m_server;

    // An account whose one partner is confirmed and becomes active only
    // once no plan runs.
    QString userWithDelayedPartner(const QString &stem)
    {
        const QString name = TestCloudServer::uniqueUserName(stem);
        if (m_server.createUser(name, QStringLiteral("Secret123")).isEmpty())
            return {};
        const QByteArray token = m_server.call("POST", QStringLiteral("login"), {{"username", name}, {"password", "Secret123"}})
                                     .body.value(QStringLiteral("sessionToken")).toString().toUtf8();
        const QString email = TestCloudServer::uniqueUserName(QStringLiteral("buddy"));
        if (!m_server.call("POST", QStringLiteral("functions/addAccountabilityPartner"), {{"email", email}, {"name", "Bo"}}, token).ok())
            return {};
        cloudFunction(m_server, QStringLiteral("testConfirmPartner"),
                      {{"username", name}, {"email", email}, {"activatesAt", "2026-12-31T08:00:00.000Z"}});
        return name;
    }

    // Signs the running program in, as the login dialog does, once its guest login at start is through.
    static bool signInAs(WindowControllerMain &main, const QString &name)
    {
        CPS *client = main.controllerParseServer();
        return waitForLogin(client, CPS::Guest) && signIn(client, name);
    }

    // A partner request for "Focus" through QML's interface: what approvalCodeSent carried, empty when none came.
    static QList<QVariant> askPartnersFromQml(CPS *client)
    {
        QSignalSpy sent(client, &CPS::approvalCodeSent);
        if (!QMetaObject::invokeMethod(client, "requestApprovalCode", Q_ARG(QStringList, QStringList{"Focus"}),
                                       Q_ARG(QString, "stop"), Q_ARG(int, 8))
            || !waitFor(sent, 1))
            return {};
        return sent.first();
    }

private slots:
    void initTestCase()
    {
        m_data = std::make_unique<TestDataDir>(QStringLiteral("approvalwiring"));
        QVERIFY(QDir(m_data->path()).mkpath(QStringLiteral("tmp")));
        qputenv("TMPDIR", m_data->filePath(QStringLiteral("tmp")).toLocal8Bit());
        SettingsManager::instance()->load(SettingsManager::TOOLS); // settles the settings folders
        QVERIFY2(m_server.load(), qPrintable(m_server.error()));
        pointCloudAccountAt(m_server);
        StopCodeTable::useSeed(ZELMORA_TEST_STOP_CODE_SEED);
    }

    // An installation whose build was given no seed: where a code is asked
    // for the screens say so, and no code stops anything.
    void stopCodesNotSetUp()
    {
        StopCodeTable::useSeed(QByteArray());
        const auto restore = qScopeGuard([] { StopCodeTable::useSeed(ZELMORA_TEST_STOP_CODE_SEED); });
        auto clock = TestClock::install(QDateTime(QDate(2026, 7, 4), QTime(12, 0), Qt::UTC), 0);
        const auto unclock = qScopeGuard([] { TestClock::uninstall(); });
        WindowControllerMain main;
        main.setCurrentWindow(QStringLiteral("MainForm"));
        Plan *plan = runningPlan(main, QStringLiteral("Enforced"));
        QString notice;
        QVERIFY(QMetaObject::invokeMethod(&main, "emergencyStopCodesNotice", Q_RETURN_ARG(QString, notice)));
        QCOMPARE(notice, QStringLiteral("Emergency stop codes are not set up for this installation."));
        for (const QString &code : StopCodeDerivation::codes(ZELMORA_TEST_STOP_CODE_SEED, 7, 4))
            QCOMPARE(main.emergencyStopPlans(code), -1);
        QCOMPARE(plan->planStatus(), PlanStatusEnum::Active);
        QVERIFY(main.stopCodes()->usedEmergencyCodes().isEmpty());

        StopCodeTable::useSeed(ZELMORA_TEST_STOP_CODE_SEED);
        QVERIFY(QMetaObject::invokeMethod(&main, "emergencyStopCodesNotice", Q_RETURN_ARG(QString, notice)));
        QCOMPARE(notice, QString());
    }

    // Today's code typed into the program stops every plan, also an
    // enforced one, and stays used after a restart.
    void stopCodeStopsEveryPlanOnce()
    {
        auto clock = TestClock::install(QDateTime(QDate(2026, 7, 4), QTime(12, 0), Qt::UTC), 0);
        const QString code = StopCodeDerivation::codes(ZELMORA_TEST_STOP_CODE_SEED, 7, 4).at(2);
        LogCapture log;
        {
            WindowControllerMain main;
            main.setCurrentWindow(QStringLiteral("MainForm"));
            QCOMPARE(main.deviceId(), EmergencyStopCodes::hardwareId() + QStringLiteral("12"));
            Plan *first = runningPlan(main, QStringLiteral("Enforced one"));
            Plan *second = runningPlan(main, QStringLiteral("Enforced two"));
            QCOMPARE(main.emergencyStopPlans(QStringLiteral(" ") + code), -1);
            QCOMPARE(first->planStatus(), PlanStatusEnum::Active);
            QCOMPARE(main.emergencyStopPlans(code.toLower()), 0);
            QCOMPARE(first->planStatus(), PlanStatusEnum::Disabled);
            QCOMPARE(second->planStatus(), PlanStatusEnum::Disabled);
            QVERIFY(log.contains(QStringLiteral("Used Stop Code")));
        }
        WindowControllerMain restarted;
        restarted.setCurrentWindow(QStringLiteral("MainForm"));
        Plan *again = runningPlan(restarted, QStringLiteral("Enforced three"));
        QCOMPARE(restarted.emergencyStopPlans(code), 1);
        QCOMPARE(again->planStatus(), PlanStatusEnum::Active);
        QVERIFY(restarted.stopCodes()->usedEmergencyCodes().contains(code));
        TestClock::uninstall();
    }

    // Support stop requests are refused on a computer by a setting, absent
    // by default, that the program reads once at start.
    void supportStopRequestsDisabledIsReadAtStart()
    {
        SettingsManager *store = SettingsManager::instance();
        const auto reset = qScopeGuard([store] { store->save(SettingsManager::SUPPORT_STOP_REQUESTS_DISABLED, QVariant()); });
        const char *name = "supportStopRequestsDisabled";
        {
            WindowControllerMain main;
            QCOMPARE(main.property(name), QVariant(false));
        }
        store->save(SettingsManager::SUPPORT_STOP_REQUESTS_DISABLED, true);
        WindowControllerMain main;
        QCOMPARE(main.property(name), QVariant(true));
        store->save(SettingsManager::SUPPORT_STOP_REQUESTS_DISABLED, false);
        QCOMPARE(main.property(name), QVariant(true));
        QCOMPARE(SettingsManager::settingKey(SettingsManager::SUPPORT_STOP_REQUESTS_DISABLED), QStringLiteral("Support/StopRequestsDisabled"));
    }

    // The login fetches the partners; the plan tick in which the last plan
    // stops asks the cloud to activate the delayed one.
    void delayedPartnerActivatedWhenTheLastPlanStops()
    {
        const QString name = userWithDelayedPartner(QStringLiteral("wiring"));
        QVERIFY(!name.isEmpty());
        WindowControllerMain main;
        main.setCurrentWindow(QStringLiteral("MainForm"));
        CPS *client = main.controllerParseServer();
        QSignalSpy fetched(client, &CPS::partnersChanged);
        QVERIFY(signInAs(main, name));
        QVERIFY(waitFor(fetched, 1));
        QVERIFY(client->hasPartners());

        runningPlan(main, QStringLiteral("Running"));
        main.checkPlans();
        QCOMPARE(callCount(m_server, name, QStringLiteral("activateDelayedPartners")), 0);
        main.stopPlans(QStringLiteral("test"));
        main.checkPlans();
        QTRY_COMPARE_WITH_TIMEOUT(callCount(m_server, name, QStringLiteral("activateDelayedPartners")), 1, 15000);
        // The list comes again, now without the delay.
        QVERIFY(waitFor(fetched, 2));
        QVERIFY(client->partners().first().toMap().value(QStringLiteral("activatesAt")).toString().isEmpty());
        client->startLogout();
    }

    // The screens learn that a code may be typed, never the code: the
    // server keeps it and judges what is typed.
    void approvalCodesStayWithTheServer()
    {
        const QString name = userWithDelayedPartner(QStringLiteral("code"));
        QVERIFY(!name.isEmpty());
        WindowControllerMain main;
        CPS *client = main.controllerParseServer();
        QVERIFY(signInAs(main, name));
        const QList<QVariant> sent = askPartnersFromQml(client);
        QCOMPARE(sent.size(), 4);
        const QString id = sent.at(0).toString();
        QVERIFY(!id.isEmpty());
        QCOMPARE(sent.at(1).toString(), QString());

        QSignalSpy requested(client, &CPS::approvalRequested);
        QVERIFY(QMetaObject::invokeMethod(client, "requestApprovalFromSupport", Q_ARG(QStringList, QStringList{"Focus"}),
                                          Q_ARG(QString, "stop")));
        QVERIFY(waitFor(requested, 1));
        QCOMPARE(requested.first().at(1).toString(), QString());

        // The test server's code for this request, as the partner's mail would tell it.
        QSignalSpy validated(client, &CPS::approvalCodeValidated);
        client->validateApprovalCode(id, QStringLiteral("K7M2Q9X5"));
        QVERIFY(waitFor(validated, 1));
        QCOMPARE(validated.at(0).at(1).toBool(), false);
        client->validateApprovalCode(id, QStringLiteral("K7M2Q9X4"));
        QVERIFY(waitFor(validated, 2));
        QCOMPARE(validated.at(1).at(1).toBool(), true);
        QCOMPARE(validated.at(1).at(2).toStringList(), QStringList{"Focus"});
        client->cancelAllApprovalRequests();
        client->startLogout();
    }

    // A partner request made through QML's interface is kept across a
    // restart of the program; its approval, polled at the next start, lets
    // the screen stop the plans it names.
    void approvalPendingAcrossARestart()
    {
        const QString name = userWithDelayedPartner(QStringLiteral("restart"));
        QVERIFY(!name.isEmpty());
        QString id;
        {
            WindowControllerMain main;
            CPS *client = main.controllerParseServer();
            QVERIFY(signInAs(main, name));
            id = askPartnersFromQml(client).value(0).toString();
            QVERIFY(!id.isEmpty());
            client->startLogout();
        }
        cloudFunction(m_server, QStringLiteral("testScriptApproval"),
                      {{"requestId", id}, {"script", QJsonArray{QJsonObject{{"status", "approved"}, {"resolvedBy", "bo"}}}}});
        WindowControllerMain restarted;
        restarted.setCurrentWindow(QStringLiteral("MainForm"));
        Plan *focus = runningPlan(restarted, QStringLiteral("Focus"));
        Plan *other = runningPlan(restarted, QStringLiteral("Other"));
        CPS *client = restarted.controllerParseServer();
        QVERIFY(client->hasPendingApprovalRequestForPlan(QStringLiteral("Focus")));
        QSignalSpy approved(client, &CPS::approvalRequestApproved);
        QVERIFY(waitFor(approved, 1));
        QCOMPARE(approved.first().at(0).toString(), id);
        restarted.stopPlansByName(approved.first().at(1).toStringList(), QStringLiteral("partner_approved"));
        QCOMPARE(focus->planStatus(), PlanStatusEnum::Disabled);
        QCOMPARE(other->planStatus(), PlanStatusEnum::Active);
        QVERIFY(!client->hasPendingApprovalRequest());
    }
};

QTEST_MAIN(TestApprovalWiring)
#include "tst_approvalwiring.moc"
