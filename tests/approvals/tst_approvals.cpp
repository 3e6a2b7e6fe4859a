// Approval requests against the real test cloud with scripted request
// states: a partner request approved after a delay, denied, settled by a
// typed code; a support request without an own account (fulfilled, and asked
// twice); the pending requests kept across a restart, with the legacy
// setting; one poll per request at a time and the time-out of a poll.
#include "approvals/ApprovalTestKit.h"
#include "approvals/EmergencyStopCodes.h"
#include "store/settings/SettingsManager.h"
#include "support/LogCapture.h"

#include <QHostInfo>
#include <QTest>
#include <QTimer>

// One namespace per test file: several are built as one compile.
namespace tst_approvals {

namespace {
SettingsManager *store()
{
    return SettingsManager::instance();
}
QString pendingSetting()
{
    return store()->load(SettingsManager::APPROVAL_PENDING_REQUESTS).toString();
}
QJsonArray storedArray()
{
    return QJsonDocument::fromJson(pendingSetting().toUtf8()).array();
}
} // namespace

class TestApprovals : public QObject
{
    Q_OBJECT

    TestCloudServer m_server;
    std::unique_ptr<CloudClientRig> m_rig;
    std::unique_ptr<CPS> m_client;

    // A signed-in account with one confirmed partner.
    QString userWithPartner(const QString &stem)
    {
        const QString name = TestCloudServer::uniqueUserName(stem);
        if (m_server.createUser(name, QStringLiteral("Secret123")).isEmpty() || !signIn(m_client.get(), name))
            return {};
        const QString email = TestCloudServer::uniqueUserName(QStringLiteral("partner"));
        QSignalSpy added(m_client.get(), &CPS::partnerAdded);
        m_client->addPartner(email, QStringLiteral("Pat"));
        if (!waitFor(added, 1))
            return {};
        cloudFunction(m_server, QStringLiteral("testConfirmPartner"), {{"username", name}, {"email", email}});
        return name;
    }

    // A partner request for these plans; its id.
    QString askPartners(const QStringList &plans)
    {
        QSignalSpy sent(m_client.get(), &CPS::approvalCodeSent);
        m_client->requestApprovalCode(plans, QStringLiteral("stop"), 8);
        return waitFor(sent, 1) ? sent.first().first().toString() : QString();
    }

    void script(const QString &requestId, const QJsonArray &states)
    {
        cloudFunction(m_server, QStringLiteral("testScriptApproval"), {{"requestId", requestId}, {"script", states}});
    }

    QJsonObject serverRequest(const QString &requestId)
    {
        return cloudFunction(m_server, QStringLiteral("testApprovalRequest"), {{"requestId", requestId}});
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_server.load(), qPrintable(m_server.error()));
        QCoreApplication::setOrganizationName(QStringLiteral("ZelmoraTests"));
        // One data folder for the run: the settings store settles its folders once.
        m_rig = std::make_unique<CloudClientRig>(QStringLiteral("approvals"));
        SettingsManager::instance()->load(SettingsManager::TOOLS);
    }
    void init()
    {
        m_rig->pointAt(m_server);
        store()->save(SettingsManager::APPROVAL_PENDING_REQUESTS, QString());
        store()->save(SettingsManager::SUPPORT_PENDING_REQUEST, QString());
        m_client = m_rig->client();
    }
    void cleanup()
    {
        m_client.reset();
        ControllerParseServer::setTimeScale(1.0);
    }

    void partnerApprovalAfterADelay()
    {
        const QString name = userWithPartner(QStringLiteral("delay"));
        QVERIFY(!name.isEmpty());
        QSignalSpy sent(m_client.get(), &CPS::approvalCodeSent);
        m_client->requestApprovalCode({QStringLiteral("Work"), QStringLiteral("Games")}, QStringLiteral("stop"), 8,
                                      QStringLiteral("Deadline moved"), QStringLiteral("Stop both"));
        QVERIFY(m_client->partnerLoading());
        QVERIFY(waitFor(sent, 1));
        QVERIFY(!m_client->partnerLoading());
        const QString id = sent.first().at(0).toString();
        QCOMPARE(sent.first().at(1).toString(), QString());
        QCOMPARE(sent.first().at(2).toInt(), 1);
        QCOMPARE(sent.first().at(3).toInt(), 0);
        const QJsonObject asked = serverRequest(id).value("params").toObject();
        QCOMPARE(asked.value("codeLength").toInt(), 8);
        QCOMPARE(asked.value("deviceName").toString(), QHostInfo::localHostName());
        QCOMPARE(asked.value("reason").toString(), QStringLiteral("Deadline moved"));
        QCOMPARE(asked.value("changeSummary").toString(), QStringLiteral("Stop both"));

        // Kept: the id and poll token, never the code.
        QVERIFY(m_client->hasPendingApprovalRequestForPlan(QStringLiteral("Games")));
        QVERIFY(!m_client->hasPendingApprovalRequestForPlan(QStringLiteral("games")));
        QCOMPARE(m_client->pendingApprovalRequestIdForPlan(QStringLiteral("Work")), id);
        QCOMPARE(storedArray().size(), 1);
        QCOMPARE(storedArray().first().toObject().value("pollToken").toString(), serverRequest(id).value("pollToken").toString());
        QVERIFY(!pendingSetting().contains(QStringLiteral("K7M2Q9X4")));
        QVERIFY(m_client->approvalRequests()->pollTimer()->isActive());
        QCOMPARE(m_client->approvalRequests()->pollTimer()->interval(), 15000);
        // Only the test polls from here: on a slow machine the 15 s timer would take a scripted state.
        m_client->approvalRequests()->pollTimer()->start(3600 * 1000);

        script(id, {QJsonObject{{"status", "pending"}},
                    QJsonObject{{"status", "approved_delayed"}, {"approveAt", "2026-12-15T12:00:00.000Z"}},
                    QJsonObject{{"status", "approved"}, {"resolvedBy", "pat@example.com"}}});
        QSignalSpy delayed(m_client.get(), &CPS::approvalRequestApprovedDelayed);
        QSignalSpy approved(m_client.get(), &CPS::approvalRequestApproved);
        for (int poll = 1; poll <= 3; ++poll) {
            m_client->checkApprovalRequests();
            // At least this poll: a poll of the client's own may come between two of the test's.
            QTRY_VERIFY_WITH_TIMEOUT(serverRequest(id).value("polls").toInt() >= poll, 10000);
            QTRY_VERIFY_WITH_TIMEOUT(!m_client->approvalRequests()->pollInFlight(id), 10000);
        }
        QCOMPARE(delayed.count(), 1);
        QCOMPARE(delayed.first(), (QList<QVariant>{id, QStringLiteral("2026-12-15T12:00:00.000Z")}));
        QCOMPARE(approved.count(), 1);
        QCOMPARE(approved.first().at(1).toStringList(), (QStringList{"Work", "Games"}));
        QCOMPARE(approved.first().at(2).toString(), QStringLiteral("pat@example.com"));
        QVERIFY(!m_client->hasPendingApprovalRequest());
        QCOMPARE(pendingSetting(), QString());
        QVERIFY(!m_client->approvalRequests()->pollTimer()->isActive());
        // Settled: the right code no longer counts.
        QSignalSpy validated(m_client.get(), &CPS::approvalCodeValidated);
        m_client->validateApprovalCode(id, QStringLiteral("K7M2Q9X4"));
        QCOMPARE(validated.count(), 1);
        QCOMPARE(validated.first(), (QList<QVariant>{id, false, QStringList()}));
    }

    void partnerDenies()
    {
        QVERIFY(!userWithPartner(QStringLiteral("deny")).isEmpty());
        const QString id = askPartners({QStringLiteral("Social")});
        QVERIFY(!id.isEmpty());
        script(id, {QJsonObject{{"status", "denied"}, {"denyReason", "Not today"}, {"resolvedBy", "pat@example.com"}}});
        QSignalSpy denied(m_client.get(), &CPS::approvalRequestDenied);
        m_client->checkApprovalRequests();
        QVERIFY(waitFor(denied, 1));
        QCOMPARE(denied.first(), (QList<QVariant>{id, QStringLiteral("Not today"), QStringLiteral("pat@example.com")}));
        QVERIFY(!m_client->hasPendingApprovalRequest());
    }

    void typedCodeSettlesTheRequest()
    {
        QVERIFY(!userWithPartner(QStringLiteral("code")).isEmpty());
        const QString id = askPartners({QStringLiteral("News")});
        QVERIFY(!id.isEmpty());
        QSignalSpy validated(m_client.get(), &CPS::approvalCodeValidated);
        m_client->validateApprovalCode(id, QStringLiteral("WRONG000"));
        QVERIFY(waitFor(validated, 1));
        QCOMPARE(validated.at(0), (QList<QVariant>{id, false, QStringList()}));
        QVERIFY(m_client->hasPendingApprovalRequest());
        m_client->validateApprovalCode(id, QStringLiteral("K7M2Q9X4"));
        QVERIFY(waitFor(validated, 2));
        QCOMPARE(validated.at(1), (QList<QVariant>{id, true, QStringList{"News"}}));
        QVERIFY(!m_client->hasPendingApprovalRequest());
        QCOMPARE(pendingSetting(), QString());
    }

    void partnerRequestRefusals()
    {
        QSignalSpy failed(m_client.get(), &CPS::approvalCodeFailed);
        m_client->requestApprovalCode({QStringLiteral("Work")}, QStringLiteral("stop"), 8);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.at(0), (QList<QVariant>{QString(), QStringLiteral("You must be logged in.")}));
        QVERIFY(signIn(m_client.get(), QString()));
        m_client->requestApprovalCode({QStringLiteral("Work")}, QStringLiteral("stop"), 8);
        QCOMPARE(failed.count(), 2);
        QCOMPARE(failed.at(1).at(1).toString(),
                 QStringLiteral("Accountability partners need your own account. Please sign in."));
        QVERIFY(!m_client->partnerLoading());
        // An account without a confirmed partner: the backend's text.
        m_client->startLogout();
        const QString name = TestCloudServer::uniqueUserName(QStringLiteral("alone"));
        QVERIFY(!m_server.createUser(name, QStringLiteral("Secret123")).isEmpty());
        QVERIFY(signIn(m_client.get(), name));
        m_client->requestApprovalCode({QStringLiteral("Work")}, QStringLiteral("stop"), 8);
        QVERIFY(waitFor(failed, 3));
        QCOMPARE(failed.at(2), (QList<QVariant>{QString(), QStringLiteral("You have no confirmed accountability partner.")}));
        QVERIFY(!m_client->hasPendingApprovalRequest());
    }

    // Logged out: support finds the user by the machine and the e-mail given.
    void supportRequestWithoutAccount()
    {
        QSignalSpy requested(m_client.get(), &CPS::approvalRequested);
        m_client->requestApprovalFromSupport({QStringLiteral("Work")}, QStringLiteral("stop"), QString(),
                                             QStringLiteral("me@example.com"));
        QVERIFY(waitFor(requested, 1));
        const QString id = requested.first().at(0).toString();
        QCOMPARE(requested.first().at(2).toBool(), false);
        const QJsonObject asked = serverRequest(id).value("params").toObject();
        QCOMPARE(asked.value("hardwareId").toString(), EmergencyStopCodes::hardwareId());
        QCOMPARE(asked.value("userEmail").toString(), QStringLiteral("me@example.com"));
        QVERIFY(!asked.contains("reason"));

        m_client->requestApprovalFromSupport({QStringLiteral("Work")}, QStringLiteral("stop"));
        QVERIFY(waitFor(requested, 2));
        QCOMPARE(requested.at(1).at(0).toString(), id);
        QCOMPARE(requested.at(1).at(2).toBool(), true);
        QCOMPARE(m_client->approvalRequests()->pendingRequests().size(), 1);

        script(id, {QJsonObject{{"status", "fulfilled"}, {"resolvedBy", "support"}}});
        QSignalSpy approved(m_client.get(), &CPS::approvalRequestApproved);
        m_client->checkApprovalRequests();
        QVERIFY(waitFor(approved, 1));
        QCOMPARE(approved.first(), (QList<QVariant>{id, QStringList{"Work"}, QStringLiteral("support")}));
        QVERIFY(!m_client->hasPendingApprovalRequest());
    }

    void pendingRequestsSurviveARestart()
    {
        QVERIFY(!userWithPartner(QStringLiteral("restart")).isEmpty());
        const QString id = askPartners({QStringLiteral("Work")});
        QVERIFY(!id.isEmpty());
        m_client.reset();
        // The earlier form's request joins; its empty plan name is dropped.
        const QString legacyId = QStringLiteral("legacy-1");
        store()->save(SettingsManager::SUPPORT_PENDING_REQUEST, legacyId + QStringLiteral("|tok|Games,,Chat"));
        script(id, {QJsonObject{{"status", "approved"}, {"resolvedBy", "pat@example.com"}}});

        m_client = m_rig->client();
        QSignalSpy approvedNow(m_client.get(), &CPS::approvalRequestApproved);
        QCOMPARE(store()->load(SettingsManager::SUPPORT_PENDING_REQUEST).toString(), QString());
        QVERIFY(m_client->approvalRequests()->pollTimer()->isActive());
        // Polled at once.
        QVERIFY(waitFor(approvedNow, 1));
        QCOMPARE(approvedNow.first().at(0).toString(), id);
        const auto pending = m_client->approvalRequests()->pendingRequests();
        QCOMPARE(pending.keys(), QStringList{legacyId});
        QCOMPARE(pending.value(legacyId).planNames, (QStringList{"Games", "Chat"}));
        QCOMPARE(pending.value(legacyId).pollToken, QStringLiteral("tok"));
        QCOMPARE(storedArray().size(), 1);
        QCOMPARE(storedArray().first().toObject().value("requestId").toString(), legacyId);
        m_client->cancelApprovalRequest(legacyId);
        QCOMPARE(pendingSetting(), QString());
        QVERIFY(!m_client->approvalRequests()->pollTimer()->isActive());
    }

    void storedRequests_data()
    {
        QTest::addColumn<QString>("legacy");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("restored");
        const QString two = QStringLiteral(R"([{"requestId":"b-2","pollToken":"","action":"stop","planNames":["X"]},)"
                                           R"({"requestId":"a-1","pollToken":"t","action":"edit","planNames":["Y","X"],"other":1},)"
                                           R"({"requestId":"","pollToken":"t","planNames":["Z"]}])");
        QTest::newRow("two, one without id") << QString() << two << QStringList{"a-1", "b-2"};
        QTest::newRow("legacy of two parts") << QStringLiteral("only|two") << two << QStringList{"a-1", "b-2"};
        QTest::newRow("unparsable") << QString() << QStringLiteral("[{not json") << QStringList();
    }
    void storedRequests()
    {
        QFETCH(QString, legacy);
        QFETCH(QString, stored);
        QFETCH(QStringList, restored);
        m_client.reset();
        store()->save(SettingsManager::SUPPORT_PENDING_REQUEST, legacy);
        store()->save(SettingsManager::APPROVAL_PENDING_REQUESTS, stored);
        m_client = m_rig->client();
        QCOMPARE(m_client->approvalRequests()->pendingRequests().keys(), restored);
        QCOMPARE(store()->load(SettingsManager::SUPPORT_PENDING_REQUEST).toString(), QString());
        if (restored.isEmpty()) {
            QVERIFY(!m_client->approvalRequests()->pollTimer()->isActive());
            return;
        }
        // Map order: the smaller id comes first.
        QCOMPARE(m_client->pendingApprovalRequestIdForPlan(QStringLiteral("X")), QStringLiteral("a-1"));
        QCOMPARE(m_client->pendingApprovalRequestIdForPlan(QStringLiteral("Z")), QString());
        QCOMPARE(m_client->approvalRequests()->pendingRequests().value("a-1").action, QStringLiteral("edit"));
        m_client->cancelAllApprovalRequests();
        QCOMPARE(pendingSetting(), QString());
        QVERIFY(!m_client->approvalRequests()->pollTimer()->isActive());
    }

    // A slow cloud: the second tick sends no second poll, and the first gives up after its time-out.
    void onePollAtATime()
    {
        QVERIFY(!userWithPartner(QStringLiteral("slow")).isEmpty());
        const QString id = askPartners({QStringLiteral("Work")});
        QVERIFY(!id.isEmpty());
        // A poll of the asking client may still reach the server: counted before.
        m_client->approvalRequests()->pollTimer()->stop();
        QTRY_VERIFY_WITH_TIMEOUT(!m_client->approvalRequests()->pollInFlight(id), 10000);
        const int pollsBefore = serverRequest(id).value("polls").toInt();
        m_client.reset();
        ControllerParseServer::setTimeScale(0.2);
        // Answers after 3 s; the time-out is 1 s at this scale.
        script(id, {QJsonObject{{"status", "approved"}, {"delayMs", 3000}}});
        LogCapture log;
        m_client = m_rig->client();
        QVERIFY(m_client->approvalRequests()->pollInFlight(id));
        m_client->approvalRequests()->pollTimer()->stop(); // only the ticks of the test
        m_client->checkApprovalRequests();
        m_client->checkApprovalRequests();
        // Both ticks found the restored poll on its way and sent nothing.
        QCOMPARE(log.count(QStringLiteral("still on its way")), 2);
        QTRY_VERIFY_WITH_TIMEOUT(!m_client->approvalRequests()->pollInFlight(id), 10000);
        QVERIFY(log.contains(QStringLiteral("checkApprovalRequest poll failed for")));
        QVERIFY(serverRequest(id).value("polls").toInt() > pollsBefore);
        QVERIFY(m_client->hasPendingApprovalRequest());
    }
};

} // namespace tst_approvals

QTEST_GUILESS_MAIN(tst_approvals::TestApprovals)
#include "tst_approvals.moc"
