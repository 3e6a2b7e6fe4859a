// The cloud client against a scripted stand-in: headers, replies that fail,
// time-outs, the login retry, back-off and offline rules, the login reply's
// fields, logout, and the input rules.
#include "cloud/CloudTestKit.h"
#include "support/OpenRequests.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QSettings>
#include <QTcpServer>
#include <QTimer>
#include <QtTest>

// One namespace per test file: several are built as one compile.
namespace tst_cloudclient {

using CPS = ControllerParseServer;

namespace {
const QString kToken = QStringLiteral("r:secret-session-token");
const QString kPassword = QStringLiteral("Sesame-Pass1");

QByteArray accountReply(const QString &name, const QJsonObject &extra = QJsonObject())
{
    QJsonObject reply{{QStringLiteral("objectId"), QStringLiteral("u1")},
                      {QStringLiteral("sessionToken"), kToken},
                      {QStringLiteral("username"), name}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        reply.insert(it.key(), it.value());
    return json(reply);
}

StandInHttpServer::Route hang()
{
    StandInHttpServer::Route route;
    route.behaviour = StandInHttpServer::Behaviour::Hang;
    return route;
}

// A port of 127.0.0.1 where nothing listens.
quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}
} // namespace

class TestCloudClient : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<CloudClientRig> m_rig;
    std::unique_ptr<StandInHttpServer> m_standIn;
    std::unique_ptr<CPS> m_client;

    // A signed-in client: the stand-in accepted its login and answered the
    // first plan poll that a login starts.
    void signIn()
    {
        m_standIn->serve(QStringLiteral("/parse/login"), accountReply(QStringLiteral("alice@example.com")));
        m_standIn->serve(QStringLiteral("/parse/classes/Plan"), R"({"results":[]})");
        m_standIn->serve(QStringLiteral("/parse/functions/getAccountabilityPartners"), R"({"result":{}})");
        m_client->setLoginInfo(QStringLiteral("alice@example.com"), kPassword);
        QSignalSpy success(m_client.get(), &CPS::requestSuccess);
        QSignalSpy partners(m_client.get(), &CPS::partnersChanged); // the login also fetches the partners
        QVERIFY(m_client->startLogin());
        QVERIFY(waitFor(success, 2));
        QVERIFY(waitFor(partners, 1));
        QCOMPARE(success.at(1).first().value<CPS::RequestType>(), CPS::LoadAllPlans);
        QCOMPARE(m_client->loggedIn(), int(CPS::LoggedIn));
        m_standIn->clear();
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("ZelmoraTests"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_cloudclient"));
        qRegisterMetaType<CPS::RequestType>();
    }

    void init()
    {
        m_rig = std::make_unique<CloudClientRig>(QStringLiteral("cloudclient"));
        QVERIFY(m_rig->isValid());
        m_standIn = std::make_unique<StandInHttpServer>();
        m_rig->pointAt(*m_standIn);
        // Every case starts without approval requests left by an earlier one,
        // whose polls would go to this case's stand-in.
        SettingsManager::instance()->save(SettingsManager::APPROVAL_PENDING_REQUESTS, QString());
        SettingsManager::instance()->save(SettingsManager::SUPPORT_PENDING_REQUEST, QString());
        m_client = m_rig->client();
    }

    void cleanup()
    {
        m_client.reset();
        m_standIn.reset();
        m_rig.reset();
    }

    void addressSetting_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("accepted");
        QTest::newRow("https") << "https://cloud.example.com/parse/" << "https://cloud.example.com/parse/";
        QTest::newRow("https without slash") << "https://cloud.example.com/parse" << "https://cloud.example.com/parse/";
        QTest::newRow("http to 127.0.0.1") << "http://127.0.0.1:1337/parse/" << "http://127.0.0.1:1337/parse/";
        QTest::newRow("http elsewhere") << "http://cloud.example.com/parse/" << "";
        QTest::newRow("http to localhost") << "http://localhost:1337/parse/" << "";
        QTest::newRow("other scheme") << "ftp://cloud.example.com/" << "";
        QTest::newRow("no host") << "https:///parse/" << "";
        QTest::newRow("empty") << "" << "";
    }

    void addressSetting()
    {
        QFETCH(QString, address);
        QFETCH(QString, accepted);
        QString error;
        QCOMPARE(CloudConfig::acceptedAddress(address, &error), accepted);
        QCOMPARE(error.isEmpty(), !accepted.isEmpty());
    }

    void rejectedAddressSendsNothing()
    {
        m_rig->pointAt(QStringLiteral("http://cloud.example.com/parse/"), "a", "b", "c");
        LogCapture log;
        auto client = m_rig->client();
        QVERIFY(log.contains(QStringLiteral("Cloud server address rejected:")));
        QVERIFY(!client->startLogin());
        QVERIFY(log.contains(QStringLiteral("Cannot send request 2")));
    }

    void timeOffset_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("east") << 19800 << "+05:30";
        QTest::newRow("west") << -12600 << "-03:30";
        QTest::newRow("utc") << 0 << "+00:00";
        QTest::newRow("far east") << 50400 << "+14:00";
    }

    void timeOffset()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(CPS::timeOffsetText(seconds), text);
    }

    void passwordRule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("upper, six lower, digit") << "Abcdefg1" << true;
        QTest::newRow("no upper") << "abcdefg1" << false;
        QTest::newRow("no lower") << "ABCDEFG1" << false;
        QTest::newRow("no digit") << "Abcdefgh" << false;
        QTest::newRow("seven") << "Abcdef1" << false;
        QTest::newRow("A with umlaut is upper") << QString::fromUtf8("\xc3\x84" "bcdefg1") << true;
        QTest::newRow("other characters count for length") << "Ab1-----" << true;
        QTest::newRow("empty") << "" << false;
    }

    void passwordRule()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(CPS::isValidPassword(text), valid);
    }

    void emailRule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "alice@example.com" << true;
        QTest::newRow("between words") << "mail me at Alice.B+x@Mail.Example.org today" << true;
        QTest::newRow("one-letter end") << "alice@example.c" << false;
        QTest::newRow("no at") << "alice.example.com" << false;
        QTest::newRow("no domain dot") << "alice@localhost" << false;
        QTest::newRow("empty") << "" << false;
    }

    void emailRule()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(CPS::isValidEmail(text), valid);
        QCOMPARE(CPS::isValidUsername(text), !text.isEmpty());
    }

    void anonymousIdStaysPerInstallation()
    {
        const QString first = CPS::getOrCreateUniqueUserID();
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(first).hasMatch());
        QCOMPARE(CPS::getOrCreateUniqueUserID(), first);
        QCOMPARE(m_client->anonymizedId(), first);
        QCOMPARE(m_rig->client()->anonymizedId(), first); // a restart
        QSettings().remove(QStringLiteral("uniqueUserID"));
        QVERIFY(CPS::getOrCreateUniqueUserID() != first);
    }

    void loginInfoIsTrimmed()
    {
        QSignalSpy names(m_client.get(), &CPS::usernameChanged);
        QVERIFY(m_client->setLoginInfo(QStringLiteral("  Alice@Example.com "), QStringLiteral("\tSecret1 "), QStringLiteral("Saved")));
        QCOMPARE(m_client->username(), QStringLiteral("Alice@Example.com"));
        QCOMPARE(m_client->password(), QStringLiteral("Secret1"));
        QVERIFY(!m_client->setLoginInfo(QStringLiteral("   "), QStringLiteral("x")));
        QVERIFY(!m_client->setLoginInfo(QStringLiteral("bob"), QString()));
        QCOMPARE(m_client->username(), QStringLiteral("Alice@Example.com"));
        QCOMPARE(names.count(), 1);
    }

    void loginRequest_data()
    {
        QTest::addColumn<QString>("username");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("sentName");
        QTest::addColumn<QString>("sentPassword");
        QTest::newRow("guest") << "" << "ignored" << "guestauth" << CloudClientRig::kStandInGuestPassword;
        QTest::newRow("account, lower-cased") << "Alice@Example.COM" << "MixedCase1" << "alice@example.com" << "MixedCase1";
    }

    void loginRequest()
    {
        QFETCH(QString, username);
        QFETCH(QString, password);
        QFETCH(QString, sentName);
        QFETCH(QString, sentPassword);
        m_client->setUsername(username);
        m_client->setPassword(password);
        m_standIn->set(QStringLiteral("/parse/login"), hang());
        QVERIFY(m_client->startLogin());
        QVERIFY(m_standIn->waitForRequests(1));
        const auto &request = m_standIn->received().first();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.path, QStringLiteral("/parse/login"));
        QCOMPARE(request.header("X-Parse-Application-Id"), CloudClientRig::kStandInApplicationId);
        QCOMPARE(request.header("X-Parse-REST-API-Key"), CloudClientRig::kStandInRestKey);
        QCOMPARE(request.header("X-Parse-Revocable-Session"), QByteArray("1"));
        QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
        QVERIFY(!request.headers.contains("x-parse-session-token"));
        QCOMPARE(bodyOf(request), (QJsonObject{{QStringLiteral("username"), sentName}, {QStringLiteral("password"), sentPassword}}));
        QVERIFY(!request.body.contains('\n')); // compact
        QCOMPARE(m_client->username(), username); // the property keeps its case
    }

    // Every request of a signed-in account carries its session; the verb
    // and content type follow the kind.
    void signedInRequests_data()
    {
        QTest::addColumn<CPS::RequestType>("type");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("contentType");
        QTest::newRow("query") << CPS::ReadDevice << QByteArray("GET") << "/parse/classes/Device" << QByteArray("application/x-www-form-urlencoded");
        QTest::newRow("update") << CPS::UpdatePlan << QByteArray("PUT") << "/parse/classes/Plan/obj9" << QByteArray("application/json");
        QTest::newRow("delete") << CPS::DeletePlan << QByteArray("DELETE") << "/parse/classes/Plan/obj9" << QByteArray("application/x-www-form-urlencoded");
        QTest::newRow("create") << CPS::NewEvent << QByteArray("POST") << "/parse/classes/Event" << QByteArray("application/json");
        QTest::newRow("verification mail") << CPS::VerifyEmail << QByteArray("POST") << "/parse/verificationEmailRequest" << QByteArray("application/json");
    }

    void signedInRequests()
    {
        QFETCH(CPS::RequestType, type);
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QByteArray, contentType);
        signIn();
        m_standIn->set(path, reply(200, "{}"));
        m_client->setCurrentObjectId(QStringLiteral("obj9"));
        if (method == "GET")
            QVERIFY(m_client->sendQueryRequest(type, QUrlQuery(QStringLiteral("limit=1"))));
        else
            QVERIFY(m_client->sendPayloadRequest(type, {{QStringLiteral("a"), 1}}));
        QVERIFY(m_standIn->waitForRequests(1));
        const auto &request = m_standIn->received().first();
        QCOMPARE(request.method, method);
        QCOMPARE(request.path, path);
        QCOMPARE(request.header("Content-Type"), contentType);
        QCOMPARE(request.header("X-Parse-Session-Token"), kToken.toUtf8());
        QCOMPARE(request.header("X-Parse-REST-API-Key"), CloudClientRig::kStandInRestKey);
        QVERIFY(!request.headers.contains("x-parse-revocable-session"));
        if (method == "GET" || method == "DELETE")
            QVERIFY(request.body.isEmpty());
        if (method == "GET")
            QCOMPARE(request.target, path + QStringLiteral("?limit=1"));
    }

    void unknownAndMissingObjectId()
    {
        LogCapture log;
        QVERIFY(!m_client->sendPayloadRequest(CPS::Unknown, QJsonObject()));
        QVERIFY(log.contains(QStringLiteral("Cannot send request 0")));

        QSignalSpy fail(m_client.get(), &CPS::requestFail);
        m_client->setCurrentObjectId(QString());
        QVERIFY(m_client->sendPayloadRequest(CPS::UpdatePlan, {{QStringLiteral("a"), 1}}));
        QVERIFY(log.contains(QStringLiteral("Object ID is empty")));
        QVERIFY(waitFor(fail, 1));
        QCOMPARE(m_standIn->received().size(), 1);
        QCOMPARE(m_standIn->received().first().path, QStringLiteral("/parse/")); // the bare base address
        QCOMPARE(fail.first().first().value<CPS::RequestType>(), CPS::UpdatePlan);
        QVERIFY(m_client->errorMessage().startsWith(QStringLiteral("Error from Zelmora server. Code: ")));
        QCOMPARE(m_client->loadingCount(), 0);
    }

    void failedReplies_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("logLine");
        QTest::newRow("array") << 200 << QByteArray("[1,2]") << "Unexpected JSON structure: not a JSON object.";
        QTest::newRow("not JSON") << 200 << QByteArray("<html>oops</html>") << "JSON parsing error: ";
        QTest::newRow("empty") << 200 << QByteArray("") << "Empty or unexpected response (not JSON?):";
        QTest::newRow("object with a server error") << 502 << QByteArray("{}") << "Network error: ";
    }

    void failedReplies()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, logLine);
        m_standIn->set(QStringLiteral("/parse/classes/Event"), reply(status, body));
        LogCapture log;
        QSignalSpy fail(m_client.get(), &CPS::requestFail);
        QSignalSpy success(m_client.get(), &CPS::requestSuccess);
        QVERIFY(m_client->sendPayloadRequest(CPS::NewEvent, {{QStringLiteral("event_name"), QStringLiteral("x")}}));
        QVERIFY(waitFor(fail, 1));
        QVERIFY2(log.contains(logLine), qPrintable(log.lines().join(QLatin1Char('\n'))));
        QCOMPARE(fail.count(), 1);
        QCOMPARE(success.count(), 0);
        QVERIFY(m_client->errorMessage().startsWith(QStringLiteral("Error from Zelmora server. Code: ")));
        QVERIFY(m_client->cacheTimer()->isActive()); // the offline queue's polling starts
        QCOMPARE(m_client->loadingCount(), 0);
    }

    void errorBodyFailsTwice()
    {
        m_standIn->set(QStringLiteral("/parse/classes/Event"), reply(400, R"({"code":137,"error":"Duplicate value"})"));
        QStringList messages;
        connect(m_client.get(), &CPS::requestFail, this, [this, &messages] { messages << m_client->errorMessage(); });
        QSignalSpy fail(m_client.get(), &CPS::requestFail);
        QVERIFY(m_client->sendPayloadRequest(CPS::NewEvent, QJsonObject()));
        QVERIFY(waitFor(fail, 2));
        QCOMPARE(messages.first(), QStringLiteral("Duplicate value (137)"));
        QVERIFY(messages.last().startsWith(QStringLiteral("Error from Zelmora server. Code: ")));
    }

    void deleteReplyMustBeEmpty()
    {
        m_client->setCurrentObjectId(QStringLiteral("p1"));
        m_standIn->script(QStringLiteral("/parse/classes/Plan/p1"), {reply(200, R"({"unexpected":1})"), reply(200, "{}")});
        QSignalSpy fail(m_client.get(), &CPS::requestFail);
        QSignalSpy success(m_client.get(), &CPS::requestSuccess);
        QVERIFY(m_client->sendPayloadRequest(CPS::DeletePlan, QJsonObject()));
        QVERIFY(waitFor(fail, 1));
        QVERIFY(m_client->sendPayloadRequest(CPS::DeletePlan, QJsonObject()));
        QVERIFY(waitFor(success, 1));
        QCOMPARE(success.first().first().value<CPS::RequestType>(), CPS::DeletePlan);
    }

    void loginClientError()
    {
        m_standIn->set(QStringLiteral("/parse/login"), reply(404, R"({"code":101,"error":"Invalid username/password."})"));
        m_client->setLoginInfo(QStringLiteral("alice@example.com"), QStringLiteral("wrong"));
        QStringList messages;
        connect(m_client.get(), &CPS::requestFail, this, [this, &messages] { messages << m_client->errorMessage(); });
        QSignalSpy fail(m_client.get(), &CPS::requestFail);
        m_client->startLoginTimer();
        QVERIFY(waitFor(fail, 2));
        QCOMPARE(messages, (QStringList{QStringLiteral("Invalid username/password. (101)"),
                                        QStringLiteral("Invalid username or password.")}));
        QCOMPARE(fail.at(1).first().value<CPS::RequestType>(), CPS::LogIn);
        QCOMPARE(m_client->loggedIn(), int(CPS::LoggedOut));
        QVERIFY(!m_client->loginRetryTimer()->isActive()); // the user must fix the credentials
    }

    void loginBackOffSeries()
    {
        CPS::setTimeScale(0.01);
        m_standIn->set(QStringLiteral("/parse/login"), reply(503, R"({"message":"maintenance"})"));
        m_client->setLoginInfo(QStringLiteral("alice@example.com"), kPassword);
        LogCapture log;
        QSignalSpy fail(m_client.get(), &CPS::requestFail);
        m_client->startLoginTimer();
        QVERIFY(waitFor(fail, 1, 20000));
        QCOMPARE(m_standIn->count(QStringLiteral("/parse/login")), 6);
        int n = 1;
        for (int seconds : {5, 10, 20, 40, 60})
            QVERIFY(log.contains(QStringLiteral("Scheduling login retry %1 / 5 in %2 seconds.").arg(n++).arg(seconds)));
        QVERIFY(log.contains(QStringLiteral("Login failed after 5 retries. Giving up for now.")));
        QCOMPARE(m_client->errorMessage(), QStringLiteral("The server is currently unavailable. Please try again later."));
        QCOMPARE(m_client->loggedIn(), int(CPS::LoggedOut));
        QCOMPARE(fail.count(), 1);
    }

    void successKeepsRetryCount()
    {
        CPS::setTimeScale(0.01);
        m_standIn->script(QStringLiteral("/parse/login"),
                          {reply(500, "{}"), reply(200, accountReply(QStringLiteral("alice@example.com")))});
        m_client->setLoginInfo(QStringLiteral("alice@example.com"), kPassword);
        QSignalSpy success(m_client.get(), &CPS::requestSuccess);
        m_client->startLoginTimer();
        QVERIFY(waitFor(success, 1));
        QCOMPARE(m_client->loginRetryCount(), 1);
        m_client->startLoginTimer();
        QCOMPARE(m_client->loginRetryCount(), 0);
    }

    void droppedConnectionBacksOff()
    {
        StandInHttpServer::Route drop;
        drop.behaviour = StandInHttpServer::Behaviour::Drop;
        m_standIn->set(QStringLiteral("/parse/login"), drop);
        LogCapture log;
        QVERIFY(m_client->startLogin());
        QTRY_VERIFY(log.contains(QStringLiteral("Scheduling login retry 1 / 5 in 5 seconds.")));
        QVERIFY(m_client->loginRetryTimer()->isActive());
        m_client->loginRetryTimer()->stop();
    }

    void offlineLoginRetriesEveryMinute()
    {
        CPS::setTimeScale(0.01);
        m_rig->pointAt(QStringLiteral("http://127.0.0.1:%1/parse/").arg(closedPort()), "a", "b", "c");
        auto client = m_rig->client();
        LogCapture log;
        QSignalSpy fail(client.get(), &CPS::requestFail);
        QCOMPARE(client->loginDelayMs(), 500);
        client->startLoginTimer();
        QTRY_COMPARE_WITH_TIMEOUT(log.count(QStringLiteral("Network appears to be offline. Retrying login in 60 seconds.")), 3, 10000);
        QCOMPARE(client->errorMessage(), QStringLiteral("Offline. Trying to reconnect..."));
        QCOMPARE(fail.count(), 0);
        QCOMPARE(client->loginRetryCount(), 0);
        client->startLoginTimer();
        QCOMPARE(client->loginDelayMs(), 60000); // kept for the rest of the run
        client->loginTimer()->stop();
    }

    void timedOutRequestsEndQuietly_data()
    {
        QTest::addColumn<CPS::RequestType>("type");
        QTest::addColumn<QString>("path");
        QTest::newRow("login") << CPS::LogIn << "/parse/login";
        QTest::newRow("delete") << CPS::DeletePlan << "/parse/classes/Plan/p1";
        QTest::newRow("cacheable activity") << CPS::CreateActivityCacheable << "/parse/classes/Activity";
    }

    void timedOutRequestsEndQuietly()
    {
        QFETCH(CPS::RequestType, type);
        QFETCH(QString, path);
        CPS::setTimeScale(0.01);
        m_standIn->set(path, hang());
        m_client->setCurrentObjectId(QStringLiteral("p1"));
        LogCapture log;
        QSignalSpy fail(m_client.get(), &CPS::requestFail);
        QSignalSpy success(m_client.get(), &CPS::requestSuccess);
        QVERIFY(m_client->sendPayloadRequest(type, QJsonObject()));
        QTRY_VERIFY_WITH_TIMEOUT(log.contains(QStringLiteral("Request was canceled/aborted:")), 5000);
        QVERIFY(log.contains(QStringLiteral("Reply timeout")));
        QCOMPARE(m_client->loadingCount(), 0);
        // A retry would come from one of the client's timers or a request
        // already under way after the next event turn.
        QCoreApplication::processEvents();
        QVERIFY(!m_client->loginRetryTimer()->isActive());
        QVERIFY(!m_client->loginTimer()->isActive());
        QVERIFY(!m_client->cacheTimer()->isActive());
        QCOMPARE(openRequests(*m_client), QStringList());
        QCOMPARE(fail.count(), 0);
        QCOMPARE(success.count(), 0);
        QVERIFY(m_standIn->count(path) <= 1); // sent once (or closed before it arrived), never again
        QVERIFY(!log.contains(QStringLiteral("Caching failed activity request.")));
    }

    void untrackedReplyIsUnknown()
    {
        LogCapture log;
        m_client->updateUserField(QStringLiteral("anonDataEnabled"), true);
        QVERIFY(log.contains(QStringLiteral("updateUserField: No user object ID")));
        QCOMPARE(m_standIn->received().size(), 0);

        signIn();
        m_standIn->set(QStringLiteral("/parse/users/u1"), reply(200, R"({"updatedAt":"2026-01-01T00:00:00.000Z"})"));
        m_client->updateUserField(QStringLiteral("anonDataEnabled"), true);
        QTRY_VERIFY(log.contains(QStringLiteral("updateUserField success: \"anonDataEnabled\"")));
        QVERIFY(log.contains(QStringLiteral("Unknown request:")));
        const auto &request = m_standIn->received().first();
        QCOMPARE(request.method, QByteArray("PUT"));
        QCOMPARE(request.header("X-Parse-Session-Token"), kToken.toUtf8());
        QCOMPARE(bodyOf(request), (QJsonObject{{QStringLiteral("anonDataEnabled"), true}}));
    }

    void loginReplyFields_data()
    {
        QTest::addColumn<QJsonObject>("fields");
        QTest::addColumn<bool>("lockedMode");
        QTest::addColumn<bool>("enablePlans");
        QTest::addColumn<QVariantList>("anonData"); // empty: not emitted
        QTest::addColumn<int>("reportLimit");       // 0: not emitted
        const QJsonValue null(QJsonValue::Null);
        // The client starts with lockedMode true and enablePlans true.
        QTest::newRow("nothing set") << QJsonObject() << true << true << QVariantList() << 0;
        QTest::newRow("lockApp null") << QJsonObject{{"lockApp", null}} << false << true << QVariantList() << 0;
        QTest::newRow("lockApp false, plans off") << QJsonObject{{"lockApp", false}, {"enablePlans", false}} << false << false << QVariantList() << 0;
        QTest::newRow("opted out") << QJsonObject{{"anonDataOptIn", false}, {"anonDataEnabled", true}} << true << true << QVariantList() << 0;
        QTest::newRow("opted in, no enabled") << QJsonObject{{"anonDataOptIn", true}} << true << true << QVariantList() << 0;
        QTest::newRow("opted in, disabled") << QJsonObject{{"anonDataOptIn", true}, {"anonDataEnabled", false}} << true << true << QVariantList{true, false} << 0;
        QTest::newRow("opt-in not a bool") << QJsonObject{{"anonDataOptIn", 1}, {"anonDataEnabled", true}} << true << true << QVariantList() << 0;
        QTest::newRow("limit zero") << QJsonObject{{"aiCoachReportLimit", 0}} << true << true << QVariantList() << 0;
        QTest::newRow("limit three") << QJsonObject{{"aiCoachReportLimit", 3}} << true << true << QVariantList() << 3;
    }

    void loginReplyFields()
    {
        QFETCH(QJsonObject, fields);
        QFETCH(bool, lockedMode);
        QFETCH(bool, enablePlans);
        QFETCH(QVariantList, anonData);
        QFETCH(int, reportLimit);
        m_client->setLockedMode(true);
        QSignalSpy anon(m_client.get(), &CPS::anonDataLoaded);
        QSignalSpy limit(m_client.get(), &CPS::aiCoachReportLimitLoaded);
        QVERIFY(m_client->parseLogIn(QJsonDocument::fromJson(accountReply(QStringLiteral("alice@example.com"), fields)).object()));
        QCOMPARE(m_client->loggedIn(), int(CPS::LoggedIn));
        QCOMPARE(m_client->lockedMode(), lockedMode);
        QCOMPARE(m_client->enablePlans(), enablePlans);
        QCOMPARE(anon.count(), anonData.isEmpty() ? 0 : 1);
        if (!anonData.isEmpty())
            QCOMPARE(anon.first(), anonData);
        QCOMPARE(limit.count(), reportLimit ? 1 : 0);
        if (reportLimit)
            QCOMPARE(limit.first().first().toInt(), reportLimit);
        QVERIFY(m_client->refreshPlanTimer()->isActive());
        QCOMPARE(m_client->userObjectId(), QStringLiteral("u1"));
        QVERIFY(m_client->hasUserEmail());
    }

    void guestReplyStartsNothing()
    {
        m_client->setLockedMode(true);
        m_client->setEnablePlans(false);
        QSignalSpy loggedIn(m_client.get(), &CPS::loggedInChanged);
        QVERIFY(m_client->parseLogIn(QJsonDocument::fromJson(
            accountReply(QStringLiteral("guestauth"), {{"lockApp", false}, {"enablePlans", true}, {"lockPartners", true}})).object()));
        QCOMPARE(m_client->loggedIn(), int(CPS::Guest));
        QCOMPARE(loggedIn.count(), 1);
        QVERIFY(!m_client->refreshPlanTimer()->isActive());
        QVERIFY(m_client->lockedMode());
        QVERIFY(!m_client->enablePlans());
        QVERIFY(!m_client->lockPartners());
        QVERIFY(!m_client->hasUserEmail());
    }

    void rejectedLoginRepliesBackOff_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("error");
        QTest::newRow("enterprise") << accountReply(QStringLiteral("boss@example.com"), {{"organization", QStringLiteral("org1")}})
                                    << "Login Rejected: Enterprise user attempted login on to Zelmora."
                                    << "Enterprise accounts must use the Parvenel application.";
        QTest::newRow("no token") << QByteArray(R"({"objectId":"u1","username":"alice@example.com"})")
                                  << "Cannot find sessionToken field" << "";
        QTest::newRow("no name") << json({{"objectId", "u1"}, {"sessionToken", kToken}}) << "Cannot find username field" << "";
    }

    void rejectedLoginRepliesBackOff()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, warning);
        QFETCH(QString, error);
        m_standIn->set(QStringLiteral("/parse/login"), reply(200, body));
        LogCapture log;
        QSignalSpy success(m_client.get(), &CPS::requestSuccess);
        QVERIFY(m_client->startLogin());
        QTRY_VERIFY(log.contains(QStringLiteral("Scheduling login retry 1 / 5 in 5 seconds.")));
        QVERIFY(log.contains(warning));
        QCOMPARE(m_client->errorMessage(), error);
        QCOMPARE(success.count(), 0);
        QVERIFY(m_client->loggedIn() != int(CPS::LoggedIn));
        m_client->loginRetryTimer()->stop();
    }

    void logoutEndsTheSessionAndKeepsARetry()
    {
        signIn();
        QSignalSpy userId(m_client.get(), &CPS::userObjectIdChanged);
        QSignalSpy deviceId(m_client.get(), &CPS::deviceObjectIdChanged);
        m_client->setDeviceObjectId(QStringLiteral("d1"));
        m_standIn->set(QStringLiteral("/parse/logout"), reply(200, "{}"));
        m_client->startLogout();
        QVERIFY(m_standIn->waitForRequests(1));
        const auto &request = m_standIn->received().first();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.path, QStringLiteral("/parse/logout"));
        QCOMPARE(request.header("X-Parse-Session-Token"), kToken.toUtf8());
        QCOMPARE(m_client->loggedIn(), int(CPS::LoggedOut));
        QVERIFY(!m_client->hasSessionToken());
        QVERIFY(m_client->userObjectId().isEmpty());
        QVERIFY(m_client->deviceObjectId().isEmpty());
        QCOMPARE(userId.count(), 1);
        QCOMPARE(deviceId.count(), 1);
        QCOMPARE(m_client->username(), QStringLiteral("alice@example.com")); // kept for the next login

        // A retry scheduled before the logout still goes out with the stored credentials.
        CPS::setTimeScale(0.01);
        m_standIn->clear();
        m_standIn->set(QStringLiteral("/parse/login"), reply(500, "{}"));
        QVERIFY(m_client->startLogin());
        QTRY_VERIFY(m_client->loginRetryTimer()->isActive());
        m_client->startLogout(); // no session now: nothing to end on the server
        QVERIFY(m_standIn->waitForRequests(2));
        QCOMPARE(m_standIn->count(QStringLiteral("/parse/login")), 2);
        QCOMPARE(bodyOf(m_standIn->received().at(1)).value(QStringLiteral("username")).toString(), QStringLiteral("alice@example.com"));
        m_client->loginRetryTimer()->stop();
    }

    void signUpStoresTheAccountAndLogsIn()
    {
        m_standIn->set(QStringLiteral("/parse/users"),
                       reply(201, json({{"objectId", "n1"}, {"createdAt", "2026-12-15T10:00:00.000Z"}, {"sessionToken", kToken}})));
        m_standIn->set(QStringLiteral("/parse/login"), hang());
        QSignalSpy success(m_client.get(), &CPS::requestSuccess);
        QVERIFY(m_client->registerUser(QStringLiteral(" New@Example.com"), QStringLiteral("Secret12")));
        QVERIFY(waitFor(success, 1));
        QCOMPARE(success.first().first().value<CPS::RequestType>(), CPS::SignUp);
        QCOMPARE(m_client->userObjectId(), QStringLiteral("n1"));
        QCOMPARE(m_client->loggedIn(), int(CPS::LoggedOut)); // only the login reply changes it
        QVERIFY(m_standIn->waitForRequests(2));
        const auto &signUp = m_standIn->received().first();
        QCOMPARE(signUp.header("X-Parse-Revocable-Session"), QByteArray("1"));
        QCOMPARE(bodyOf(signUp), (QJsonObject{{"username", " New@Example.com"}, {"email", " New@Example.com"}, {"password", "Secret12"}}));
        QCOMPARE(m_standIn->received().at(1).path, QStringLiteral("/parse/login"));
    }

    void secretsStayOutOfTheLog()
    {
        LogCapture log;
        signIn();
        m_standIn->set(QStringLiteral("/parse/users"),
                       reply(201, json({{"objectId", "n1"}, {"createdAt", "2026-12-15T10:00:00.000Z"}, {"sessionToken", kToken}})));
        QVERIFY(m_client->registerUser(QStringLiteral("x@example.com"), kPassword));
        QTRY_VERIFY(log.contains(QStringLiteral("Signup reply")));
        m_standIn->set(QStringLiteral("/parse/login"), reply(200, "not json " + kToken.toUtf8()));
        QVERIFY(m_client->startLogin());
        QTRY_VERIFY(log.contains(QStringLiteral("Raw response:")));
        m_client->loginRetryTimer()->stop();
        m_client->startLogout();
        const QString all = log.lines().join(QLatin1Char('\n'));
        QVERIFY(!all.contains(kToken));
        QVERIFY(!all.contains(kPassword));
        QVERIFY(all.contains(QStringLiteral("Login reply")));
    }
};

} // namespace tst_cloudclient

QTEST_GUILESS_MAIN(tst_cloudclient::TestCloudClient)
#include "tst_cloudclient.moc"
