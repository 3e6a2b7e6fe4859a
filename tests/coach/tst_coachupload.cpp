// The anonymous upload end to end: the tokenize request to a stand-in of the
// anonymising proxy, then the chunks of 2000 rows to the test cloud's
// functions, which record what they receive: the bodies, the marks after
// success and failure, the upload at quit, the reset and the deletion. A
// hanging backend, which the test cloud cannot be, is a stand-in.
#include "coach/CoachFixture.h"

#include "support/LogCapture.h"
#include "support/StandInHttpServer.h"
#include "support/TestCloudServer.h"

#include <QElapsedTimer>
#include <QHostInfo>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTest>
#include <QUuid>

// One namespace per test file: several are built as one compile.
namespace tst_coachupload {

using Route = StandInHttpServer::Route;
using Behaviour = StandInHttpServer::Behaviour;

namespace {
const QString kBearer = QStringLiteral("9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08");
const QString kSavePath = QStringLiteral("/parse/functions/saveAnonymousActivity");

QByteArray tokenReply(const QString &token)
{
    return QJsonDocument(QJsonObject{{"token", token}}).toJson();
}
} // namespace

class TestCoachUpload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void chunksOf2000();
    void failedChunkKeepsConfirmedMarks();
    void rewrittenRowsGoAgain();
    void chunkBody();
    void deviceIds();
    void tokenFailures_data();
    void tokenFailures();
    void timedUploadFailureIsNotManual_data();
    void timedUploadFailureIsNotManual();
    void chunkFailures_data();
    void chunkFailures();
    void bearerTokenNeverLogged();
    void uploadAtQuit();
    void uploadAtQuitWithoutAnswer();
    void resetAndDeletion();

private:
    AnonymousUploader *coach() { return m_fixture->coach.get(); }
    AnonymousUploader *newCoach()
    {
        AnonymousUploader *c = m_fixture->makeCoach();
        c->setParseCredentials(m_cloud.baseAddress(), m_cloud.applicationId(), m_cloud.restKey());
        c->setCloudUserId(QStringLiteral("user42"));
        c->setMachineIdPath(m_machineId.fileName());
        return c;
    }

    // What the test cloud's functions received under this test's token, in order.
    QList<QJsonObject> calls(const QString &function = QStringLiteral("saveAnonymousActivity"), bool failed = false)
    {
        QList<QJsonObject> out;
        for (const QJsonValue &call : CoachFixture::recordedCalls(m_cloud, m_token)) {
            const QJsonObject object = call.toObject();
            if (object.value("function").toString() == function && object.value("failed").toBool() == failed)
                out << object.value("params").toObject();
        }
        return out;
    }
    int callCount()
    {
        return int(CoachFixture::recordedCalls(m_cloud, m_token).size());
    }
    // The cloud answers these calls of the token (1, 2, ...) with an error.
    void failCalls(const QJsonArray &numbers)
    {
        const TestCloudServer::Reply reply = m_cloud.master(
            "POST", QStringLiteral("functions/testScriptAnonymousCalls"), {{"anonymousToken", m_token}, {"fail", numbers}});
        QVERIFY(reply.ok());
    }
    int tokenRequests() const { return m_proxy->count(QStringLiteral("/tokenize")); }

    enum Outcome { Success, Failure, Nothing };
    void uploadAndWait(Outcome outcome = Success)
    {
        QSignalSpy success(coach(), &AnonymousUploader::uploadSuccess);
        QSignalSpy failure(coach(), &AnonymousUploader::uploadError);
        coach()->uploadNow();
        QTRY_VERIFY_WITH_TIMEOUT(!coach()->uploading(), 20000);
        QCOMPARE(success.size(), outcome == Success ? 1 : 0);
        QCOMPARE(failure.size(), outcome == Failure ? 1 : 0);
    }

    TestCloudServer m_cloud;
    std::unique_ptr<CoachFixture> m_fixture;
    std::unique_ptr<StandInHttpServer> m_proxy;
    QString m_token;
    QTemporaryFile m_machineId;
};

void TestCoachUpload::initTestCase()
{
    QVERIFY2(m_cloud.load(), qPrintable(m_cloud.error()));
    CoachFixture::setUpProcess(QStringLiteral("coachupload"));
}

void TestCoachUpload::init()
{
    // A token of this test's own: the test cloud keeps every run's calls.
    m_token = QStringLiteral("tok-") + QUuid::createUuid().toString(QUuid::Id128);
    m_fixture = std::make_unique<CoachFixture>(1);
    m_proxy = std::make_unique<StandInHttpServer>();
    m_proxy->serve(QStringLiteral("/tokenize"), tokenReply(m_token));
    CoachFixture::setIni(QStringLiteral("TokenizeService/address"), m_proxy->base());
    CoachFixture::setIni(QStringLiteral("TokenizeService/bearerToken"), kBearer);
    QVERIFY(m_machineId.open());
    m_machineId.resize(0);
    m_machineId.write("abc123\n");
    m_machineId.flush();
    newCoach();
}

void TestCoachUpload::cleanup()
{
    m_fixture.reset();
    m_proxy.reset();
}

void TestCoachUpload::chunksOf2000()
{
    m_fixture->addActivity(4500);
    for (int i = 0; i < 3; ++i)
        coach()->savePlanEvent(QStringLiteral("start"), QStringLiteral("{plan-%1}").arg(i), QStringLiteral("Quick"), QString());
    // A mark from before the one-time full re-upload is reset by it.
    coach()->activityAnalyzer()->setLastUploadRowId(4000);

    QSignalSpy success(coach(), &AnonymousUploader::uploadSuccess);
    uploadAndWait();
    QCOMPARE(success.at(0).at(0).toBool(), true); // started from the screens

    // The token first, with the bearer token and the cloud user id.
    QCOMPARE(tokenRequests(), 1);
    const StandInHttpServer::Request tokenize = m_proxy->received().at(0);
    QCOMPARE(tokenize.method, QByteArray("POST"));
    QCOMPARE(tokenize.header("authorization"), "Bearer " + kBearer.toLatin1());
    QCOMPARE(QJsonDocument::fromJson(tokenize.body).object(), QJsonObject({{"user_id", "user42"}}));
    QCOMPARE(SettingsManager::instance()->load(SettingsManager::ANONYMOUS_DATA_CACHED_TOKEN).toString(), m_token);
    QCOMPARE(coach()->anonymousId(), m_token.left(8));

    const QList<QJsonObject> chunks = calls();
    QCOMPARE(chunks.size(), 3);
    const int sizes[] = {2000, 2000, 500};
    qint64 expectedStart = 1800000000;
    for (int i = 0; i < 3; ++i) {
        const QJsonArray rows = chunks.at(i).value("activities").toArray();
        QCOMPARE(rows.size(), sizes[i]);
        QCOMPARE(rows.first().toObject().value("startedAt").toInteger(), expectedStart);
        expectedStart += 60 * sizes[i];
        QCOMPARE(chunks.at(i).contains("planEvents"), i == 0); // the events go with the first chunk only
    }
    QCOMPARE(chunks.at(0).value("planEvents").toArray().size(), 3);
    QCOMPARE(coach()->activityAnalyzer()->lastUploadRowId(), 4500);
    QCOMPARE(coach()->activityAnalyzer()->lastPlanEventUploadRowId(), 3);
    QVERIFY(CoachFixture::ini(QStringLiteral("AnonymousData/reuploadMigrationV2Done")).toBool());

    // Nothing new: no request, no signal.
    uploadAndWait(Nothing);
    QCOMPARE(callCount(), 3);
}

void TestCoachUpload::failedChunkKeepsConfirmedMarks()
{
    m_fixture->addActivity(4500);
    coach()->saveAppEvent(QStringLiteral("app_start"), QStringLiteral("manual"));
    coach()->saveAppEvent(QStringLiteral("app_stop"), QStringLiteral("user_exit"));
    failCalls({2});

    QSignalSpy failure(coach(), &AnonymousUploader::uploadError);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^AI Coach: Upload failed:"));
    uploadAndWait(Failure);
    QCOMPARE(failure.at(0).at(1).toBool(), true);
    QVERIFY(!failure.at(0).at(0).toString().isEmpty());
    QCOMPARE(calls().size(), 1);
    QCOMPARE(calls(QStringLiteral("saveAnonymousActivity"), true).size(), 1);
    // Chunk 1 and its events stay confirmed; chunk 2 goes again.
    QCOMPARE(coach()->activityAnalyzer()->lastUploadRowId(), 2000);
    QCOMPARE(coach()->activityAnalyzer()->lastAppEventUploadRowId(), 2);

    uploadAndWait();
    const QList<QJsonObject> chunks = calls();
    QCOMPARE(chunks.size(), 3);
    QCOMPARE(chunks.at(1).value("activities").toArray().first().toObject().value("startedAt").toInteger(),
             1800000000 + 60 * 2000);
    QCOMPARE(chunks.at(2).value("activities").toArray().size(), 500);
    QVERIFY(!chunks.at(1).contains("appEvents"));
    QCOMPARE(tokenRequests(), 1); // the cached token serves
    QCOMPARE(coach()->activityAnalyzer()->lastUploadRowId(), 4500);
}

void TestCoachUpload::rewrittenRowsGoAgain()
{
    m_fixture->addActivity(3);
    uploadAndWait();
    QCOMPARE(coach()->activityAnalyzer()->lastUploadRowId(), 3);

    // The activity store writes a sent session anew (it grew), and a new one starts.
    QVERIFY(m_fixture->exec("UPDATE activity SET focusedTime = 99, endedAt = endedAt + 69 WHERE rowid = 2"));
    m_fixture->addActivity(1, 1800001000);
    uploadAndWait();
    QList<QJsonObject> chunks = calls();
    QCOMPARE(chunks.size(), 2);
    const QJsonArray rows = chunks.at(1).value("activities").toArray();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0).toObject().value("startedAt").toInteger(), 1800000060);
    QCOMPARE(rows.at(0).toObject().value("focusedTime").toInt(), 99);
    QCOMPARE(rows.at(1).toObject().value("startedAt").toInteger(), 1800001000);
    QVERIFY(!QJsonDocument(chunks.at(1)).toJson().contains("_changes"));
    QCOMPARE(coach()->activityAnalyzer()->lastUploadRowId(), 4); // the mark never goes back
    uploadAndWait(Nothing);

    // Written anew again while its upload was under way: the confirmation keeps it pending.
    ActivityAnalyzer *analyzer = coach()->activityAnalyzer();
    QVERIFY(m_fixture->exec("UPDATE activity SET focusedTime = 120 WHERE rowid = 1"));
    const QJsonArray sent = analyzer->readPending().activities;
    QCOMPARE(sent.size(), 1);
    QVERIFY(m_fixture->exec("UPDATE activity SET focusedTime = 150 WHERE rowid = 1"));
    analyzer->confirmActivityRows(sent);
    const QJsonArray again = analyzer->readPending().activities;
    QCOMPARE(again.size(), 1);
    QCOMPARE(again.at(0).toObject().value("focusedTime").toInt(), 150);
    analyzer->confirmActivityRows(again);
    QVERIFY(analyzer->readPending().activities.isEmpty());
    QCOMPARE(analyzer->lastUploadRowId(), 4);
}

void TestCoachUpload::chunkBody()
{
    // Only events pending: one request with an empty activity list.
    const QString uuid = QStringLiteral("{0f8fad5b-d9cb-469f-a165-70867728950e}");
    coach()->savePlanEvent(QStringLiteral("start"), uuid, QStringLiteral("Quick"), QStringLiteral("manual"));
    coach()->saveBlockEvent(uuid, QStringLiteral("news.example"), QStringLiteral("website"), QStringLiteral("Close Tab"));
    // A row of an older release, stored already anonymised.
    QVERIFY(m_fixture->exec("INSERT INTO plan_events (timestamp, eventType, planUuid, scheduleStyle, hashed) "
                            "VALUES (1700000000, 'stop', '00aa11bb22cc33dd', 'Weekly', 1)"));
    coach()->saveAppEvent(QStringLiteral("app_start"), QStringLiteral("boot"));
    QCoreApplication::setApplicationVersion(QStringLiteral("7.7.2.3"));

    uploadAndWait();
    QCOMPARE(calls().size(), 1);
    const QJsonObject body = calls().at(0);
    QCOMPARE(body.value("activities").toArray(), QJsonArray());
    QCOMPARE(body.value("anonymousToken").toString(), m_token);
    QCOMPARE(body.value("version").toString(), QStringLiteral("7.7.2.3"));
    QCOMPARE(body.value("platform").toString(), QStringLiteral("linux"));
    QCOMPARE(body.value("deviceType").toString(), QStringLiteral("unknown"));
    QCOMPARE(body.value("deviceName").toString(), QHostInfo::localHostName());
    // The first 12 hex digits of SHA-256 over the machine id.
    QCOMPARE(body.value("deviceId").toString(), QStringLiteral("6ca13d52ca70"));
    QVERIFY(!body.contains("oldDeviceId"));

    const QJsonArray plans = body.value("planEvents").toArray();
    QCOMPARE(plans.size(), 2);
    const QJsonObject mine = plans.at(0).toObject();
    QCOMPARE(mine.value("planUuid").toString(), AnonymousUploader::anonymousPlanId(uuid, m_token));
    QCOMPARE(mine.value("detail").toString(), QStringLiteral("manual"));
    QCOMPARE(plans.at(1).toObject().value("planUuid").toString(), QStringLiteral("00aa11bb22cc33dd"));
    QCOMPARE(body.value("blockEvents").toArray().at(0).toObject().value("planUuid").toString(),
             AnonymousUploader::anonymousPlanId(uuid, m_token));
    QCOMPARE(body.value("appEvents").toArray().at(0).toObject().value("detail").toString(), QStringLiteral("boot"));
    // The internal members never leave the computer.
    const QByteArray raw = QJsonDocument(body).toJson();
    QVERIFY(!raw.contains("_hashed"));
    QVERIFY(!raw.contains("_rowId"));
}

void TestCoachUpload::deviceIds()
{
    m_fixture->addActivity(1);
    uploadAndWait();
    QCOMPARE(SettingsManager::instance()->load(SettingsManager::ANONYMOUS_DATA_DEVICE_ID).toString(),
             QStringLiteral("6ca13d52ca70"));

    // A new machine id: the next chunk names the old id once; generalised data has no device name.
    m_machineId.resize(0);
    m_machineId.write("changed-machine");
    m_machineId.flush();
    coach()->setGeneraliseData(true);
    m_fixture->addActivity(1, 1900000000);
    uploadAndWait();
    QJsonObject body = calls().last();
    QCOMPARE(body.value("deviceId").toString(), QStringLiteral("b525b3fb1a7f"));
    QCOMPARE(body.value("oldDeviceId").toString(), QStringLiteral("6ca13d52ca70"));
    QVERIFY(!body.contains("deviceName"));
    m_fixture->addActivity(1, 1910000000);
    uploadAndWait();
    QVERIFY(!calls().last().contains("oldDeviceId"));

    // No machine id to read and no stored id: a random one, kept from then on.
    SettingsManager::instance()->save(SettingsManager::ANONYMOUS_DATA_DEVICE_ID, QVariant());
    coach()->setMachineIdPath(QStringLiteral("/nonexistent/machine-id"));
    m_fixture->addActivity(1, 1920000000);
    uploadAndWait();
    const QString random = calls().last().value("deviceId").toString();
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{12}$")).match(random).hasMatch());
    QCOMPARE(SettingsManager::instance()->load(SettingsManager::ANONYMOUS_DATA_DEVICE_ID).toString(), random);
    m_fixture->addActivity(1, 1930000000);
    uploadAndWait();
    QCOMPARE(calls().last().value("deviceId").toString(), random);
    QVERIFY(!calls().last().contains("oldDeviceId"));
}

void TestCoachUpload::tokenFailures_data()
{
    QTest::addColumn<QString>("userId");
    QTest::addColumn<QString>("address"); // "proxy" for the stand-in
    QTest::addColumn<QString>("bearer");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("hang");
    QTest::addColumn<QString>("message"); // a prefix; empty for the network's text
    QTest::addColumn<bool>("reachesProxy");

    const QString proxy = QStringLiteral("proxy");
    const QString user = QStringLiteral("user42");
    const QString empty = QStringLiteral("Empty token received from anonymization proxy");
    const QString unset = QStringLiteral("Anonymization proxy is not configured");
    QTest::newRow("guest account, no user id")
        << QString() << proxy << kBearer << 200 << QByteArray() << false << "Not logged in" << false;
    QTest::newRow("proxy refuses") << user << proxy << kBearer << 401 << QByteArray("{}") << false << "" << true;
    QTest::newRow("reply without a token")
        << user << proxy << kBearer << 200 << QByteArray("{\"id\":1}") << false << empty << true;
    QTest::newRow("reply not JSON") << user << proxy << kBearer << 200 << QByteArray("<html>") << false << empty << true;
    QTest::newRow("no proxy address") << user << "" << kBearer << 200 << QByteArray() << false << unset << false;
    QTest::newRow("malformed bearer token")
        << user << proxy << "abc\r\nX-Evil: 1" << 200 << QByteArray() << false << unset << false;
    QTest::newRow("plain http to another host") << user << "http://proxy.example" << kBearer << 200 << QByteArray()
                                                << false << "Anonymization proxy address must use https" << false;
    QTest::newRow("proxy never answers") << user << proxy << kBearer << 200 << QByteArray() << true << "" << true;
}

void TestCoachUpload::tokenFailures()
{
    QFETCH(QString, userId);
    QFETCH(QString, address);
    QFETCH(QString, bearer);
    QFETCH(int, status);
    QFETCH(QByteArray, reply);
    QFETCH(bool, hang);
    QFETCH(QString, message);
    QFETCH(bool, reachesProxy);

    m_proxy->set(QStringLiteral("/tokenize"), Route{status, reply, 0, {}, hang ? Behaviour::Hang : Behaviour::Answer});
    CoachFixture::setIni(QStringLiteral("TokenizeService/address"), address == "proxy" ? m_proxy->base() : address);
    CoachFixture::setIni(QStringLiteral("TokenizeService/bearerToken"), bearer);
    coach()->setCloudUserId(userId);
    coach()->setRequestTimeout(300);
    m_fixture->addActivity(5);
    coach()->saveAppEvent(QStringLiteral("app_start"), QStringLiteral("manual"));

    QSignalSpy failure(coach(), &AnonymousUploader::uploadError);
    QSignalSpy uploadingChanged(coach(), &AnonymousUploader::uploadingChanged);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(userId.isEmpty() ? "^AI Coach: No user ID available"
                                                                           : "^AI Coach: Token request failed:"));
    uploadAndWait(Failure);
    QCOMPARE(uploadingChanged.size(), 2); // on, and off again
    const QString text = failure.at(0).at(0).toString();
    QVERIFY2(message.isEmpty() ? !text.isEmpty() : text.startsWith(message), qPrintable(text));
    QCOMPARE(failure.at(0).at(1).toBool(), true);
    QCOMPARE(tokenRequests(), reachesProxy ? 1 : 0);
    QCOMPARE(coach()->activityAnalyzer()->lastUploadRowId(), 0);
    QCOMPARE(coach()->anonymousToken(), QString());
}

void TestCoachUpload::timedUploadFailureIsNotManual_data()
{
    QTest::addColumn<QString>("userId");
    QTest::addColumn<QString>("address"); // "proxy" for the stand-in
    QTest::addColumn<QString>("warning");
    // The first two fail before the upload leaves the computer.
    QTest::newRow("no user id") << QString() << "proxy" << "^AI Coach: No user ID available";
    QTest::newRow("no proxy address") << "user42" << "" << "^AI Coach: Token request failed:";
    QTest::newRow("proxy refuses") << "user42" << "proxy" << "^AI Coach: Token request failed:";
}

// An upload of the coach's own timers reports its failure as not manual,
// however early it fails: the screens show only manual failures.
void TestCoachUpload::timedUploadFailureIsNotManual()
{
    QFETCH(QString, userId);
    QFETCH(QString, address);
    QFETCH(QString, warning);
    m_proxy->set(QStringLiteral("/tokenize"), Route{401, "{}", 0, {}});
    CoachFixture::setIni(QStringLiteral("TokenizeService/address"), address == "proxy" ? m_proxy->base() : address);
    coach()->setCloudUserId(userId);
    m_fixture->addActivity(3);
    QSignalSpy failure(coach(), &AnonymousUploader::uploadError);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
    QVERIFY(QMetaObject::invokeMethod(coach(), "onScheduledUpload"));
    QTRY_COMPARE(failure.size(), 1);
    QCOMPARE(failure.at(0).at(1).toBool(), false);
    QVERIFY(!coach()->uploading());
}

void TestCoachUpload::chunkFailures_data()
{
    QTest::addColumn<bool>("backendKnown");
    QTest::newRow("backend never answers") << true;
    QTest::newRow("no backend address") << false;
}

void TestCoachUpload::chunkFailures()
{
    QFETCH(bool, backendKnown);
    StandInHttpServer backend;
    backend.set(kSavePath, Route{200, "{}", 0, {}, Behaviour::Hang});
    coach()->setParseCredentials(backendKnown ? backend.base() + QStringLiteral("/parse/") : QString(), "app", "rest");
    coach()->setRequestTimeout(300);
    m_fixture->addActivity(3);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^AI Coach: Upload failed:"));
    uploadAndWait(Failure);
    QCOMPARE(coach()->activityAnalyzer()->lastUploadRowId(), 0);
    QCOMPARE(backend.count(kSavePath), backendKnown ? 1 : 0);
    if (backendKnown) {
        const StandInHttpServer::Request chunk = backend.received().at(0);
        QVERIFY(chunk.body.contains("\n    ")); // indented JSON text
        QCOMPARE(chunk.header("x-parse-application-id"), QByteArray("app"));
        QCOMPARE(chunk.header("x-parse-rest-api-key"), QByteArray("rest"));
    }
}

void TestCoachUpload::bearerTokenNeverLogged()
{
    QLoggingCategory::setFilterRules(QStringLiteral("zelmora.*=true\nZelmora.*=true"));
    auto log = std::make_unique<LogCapture>(LogCapture::Silent);
    m_fixture->addActivity(2);
    // A refusal, then a good reply, then the deletion.
    m_proxy->script(QStringLiteral("/tokenize"), {Route{403, "{\"error\":\"bad bearer\"}", 0, {}}, Route{200, tokenReply(m_token), 0, {}}});
    coach()->uploadNow();
    QTRY_VERIFY(!coach()->uploading());
    coach()->uploadNow();
    QTRY_VERIFY_WITH_TIMEOUT(!coach()->uploading(), 20000);
    QSignalSpy deleted(coach(), &AnonymousUploader::deletionSuccess);
    coach()->requestDeletion();
    QTRY_COMPARE_WITH_TIMEOUT(deleted.size(), 1, 20000);
    const QStringList lines = log->lines();
    log.reset();
    QLoggingCategory::setFilterRules(QString());

    QVERIFY(lines.join('\n').contains(QStringLiteral("AI Coach: Token request failed:")));
    QVERIFY(lines.join('\n').contains(QStringLiteral("AI Coach: All chunks uploaded successfully")));
    for (const QString &line : std::as_const(lines)) {
        QVERIFY2(!line.contains(kBearer, Qt::CaseInsensitive), qPrintable(line));
        QVERIFY2(!line.contains(m_token), qPrintable(line));
    }
}

void TestCoachUpload::uploadAtQuit()
{
    // Nothing is sent without a device id, even with a token.
    SettingsManager::instance()->save(SettingsManager::ANONYMOUS_DATA_CACHED_TOKEN, m_token);
    newCoach();
    m_fixture->addActivity(2500);
    coach()->saveAppEvent(QStringLiteral("app_stop"), QStringLiteral("system_shutdown"));
    coach()->uploadOnShutdown();
    QCOMPARE(callCount(), 0);

    SettingsManager::instance()->save(SettingsManager::ANONYMOUS_DATA_DEVICE_ID, QStringLiteral("aaaabbbbcccc"));
    QTest::ignoreMessage(QtInfoMsg, "AI Coach: Shutdown upload - 2500 activity rows, 0 plan events, 0 block events, 1 app events");
    QTest::ignoreMessage(QtInfoMsg, "AI Coach: Shutdown upload succeeded");
    coach()->uploadOnShutdown(); // returns with the reply in
    QCOMPARE(calls().size(), 1);
    const QJsonObject body = calls().at(0);
    QCOMPARE(body.value("activities").toArray().size(), 2500); // no chunks at quit
    QCOMPARE(body.value("deviceId").toString(), QStringLiteral("aaaabbbbcccc"));
    QVERIFY(!body.contains("oldDeviceId"));
    QCOMPARE(body.value("appEvents").toArray().size(), 1);
    QVERIFY(!body.contains("planEvents"));
    QCOMPARE(coach()->activityAnalyzer()->lastUploadRowId(), 2500);
    QCOMPARE(coach()->activityAnalyzer()->lastAppEventUploadRowId(), 1);

    // Without consent nothing goes.
    m_fixture->addActivity(1, 1900000000);
    m_fixture->settings->setAnonDataEnabled(0);
    coach()->uploadOnShutdown();
    QCOMPARE(callCount(), 1);
}

void TestCoachUpload::uploadAtQuitWithoutAnswer()
{
    StandInHttpServer backend;
    backend.set(kSavePath, Route{200, "{}", 0, {}, Behaviour::Hang});
    SettingsManager::instance()->save(SettingsManager::ANONYMOUS_DATA_CACHED_TOKEN, m_token);
    SettingsManager::instance()->save(SettingsManager::ANONYMOUS_DATA_DEVICE_ID, QStringLiteral("aaaabbbbcccc"));
    newCoach()->setParseCredentials(backend.base() + QStringLiteral("/parse/"), "app", "rest");
    m_fixture->addActivity(3);
    coach()->savePlanEvent(QStringLiteral("stop"), QStringLiteral("{p}"), QStringLiteral("Quick"), QString());

    QElapsedTimer clock;
    clock.start();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^AI Coach: Shutdown upload failed:"));
    coach()->uploadOnShutdown();
    QVERIFY(clock.elapsed() < 6000);
    QCOMPARE(backend.count(kSavePath), 1);
    QVERIFY(!backend.received().at(0).body.contains('\n')); // compact JSON text
    QCOMPARE(coach()->activityAnalyzer()->lastUploadRowId(), 0);
    QCOMPARE(coach()->activityAnalyzer()->lastPlanEventUploadRowId(), 0);
}

void TestCoachUpload::resetAndDeletion()
{
    m_fixture->addActivity(10);
    coach()->saveAppEvent(QStringLiteral("app_start"), QStringLiteral("manual"));
    uploadAndWait();

    // A reset: a new token, every activity row again, no event again.
    coach()->resetUploadState();
    QCOMPARE(coach()->anonymousToken(), QString());
    QCOMPARE(SettingsManager::instance()->load(SettingsManager::ANONYMOUS_DATA_CACHED_TOKEN).toString(), QString());
    uploadAndWait();
    QCOMPARE(tokenRequests(), 2);
    QCOMPARE(calls().size(), 2);
    QCOMPARE(calls().at(1).value("activities").toArray().size(), 10);
    QVERIFY(!calls().at(1).contains("appEvents"));

    // A refused deletion changes nothing.
    failCalls({callCount() + 1});
    QSignalSpy refused(coach(), &AnonymousUploader::deletionError);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^AI Coach: Deletion failed:"));
    coach()->requestDeletion();
    QTRY_COMPARE_WITH_TIMEOUT(refused.size(), 1, 20000);
    QCOMPARE(refused.at(0).at(0).toString(), QStringLiteral("Request failed. Please try again."));
    QCOMPARE(coach()->anonymousToken(), m_token);
    QCOMPARE(coach()->activityAnalyzer()->lastUploadRowId(), 10);

    // An accepted one clears the token and the activity mark.
    QSignalSpy deleted(coach(), &AnonymousUploader::deletionSuccess);
    coach()->requestDeletion();
    QTRY_COMPARE_WITH_TIMEOUT(deleted.size(), 1, 20000);
    const QList<QJsonObject> deletions = calls(QStringLiteral("deleteAnonymousActivity"));
    QCOMPARE(deletions.size(), 1);
    QCOMPARE(deletions.at(0), QJsonObject({{"anonymousToken", m_token}}));
    QCOMPARE(coach()->anonymousToken(), QString());
    QVERIFY(!SettingsManager::instance()->load(SettingsManager::ANONYMOUS_DATA_CACHED_TOKEN).isValid());
    QCOMPARE(coach()->activityAnalyzer()->lastUploadRowId(), 0);
    QCOMPARE(coach()->activityAnalyzer()->lastAppEventUploadRowId(), 1);

    // Without a token or a user id there is nothing to delete under.
    coach()->setCloudUserId(QString());
    coach()->requestDeletion();
    QCOMPARE(refused.size(), 2);
    QCOMPARE(refused.at(1).at(0).toString(), QStringLiteral("Not logged in"));
}

} // namespace tst_coachupload

QTEST_GUILESS_MAIN(tst_coachupload::TestCoachUpload)
#include "tst_coachupload.moc"
