// The anonymous upload end to end: the tokenize request to a stand-in of
// the anonymising proxy, the chunks of 2000 rows, their bodies, the marks
// after success and failure, the time-outs, the upload at quit, the reset
// and the deletion.
#include "CoachFixture.h"
#include "HttpStandIn.h"

#include <QElapsedTimer>
#include <QHostInfo>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTest>

namespace {
const QString kBearer = QStringLiteral("9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08");
const QString kToken = QStringLiteral("tok-4711-abcdef");
const QByteArray kSave = "/parse/functions/saveAnonymousActivity";
const QByteArray kDelete = "/parse/functions/deleteAnonymousActivity";
} // namespace

class TestCoachUpload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { CoachFixture::setUpProcess(QStringLiteral("coachupload")); }
    void init();
    void cleanup();
    void chunksOf2000();
    void failedChunkKeepsConfirmedMarks();
    void chunkBody();
    void deviceIds();
    void tokenFailures_data();
    void tokenFailures();
    void chunkFailures_data();
    void chunkFailures();
    void bearerTokenNeverLogged();
    void uploadAtQuit();
    void uploadAtQuitWithoutAnswer();
    void resetAndDeletion();

private:
    // Requests to one path, in order.
    QList<StandInRequest> sent(const QByteArray &path) const
    {
        QList<StandInRequest> out;
        for (const StandInRequest &r : m_server->requests)
            if (r.path == path)
                out << r;
        return out;
    }
    AnonymousUploader *coach() { return m_fixture->coach.get(); }
    enum Outcome { Success, Failure, Nothing };
    void uploadAndWait(Outcome outcome = Success)
    {
        QSignalSpy success(coach(), &AnonymousUploader::uploadSuccess);
        QSignalSpy failure(coach(), &AnonymousUploader::uploadError);
        coach()->uploadNow();
        QTRY_VERIFY_WITH_TIMEOUT(!coach()->uploading(), 15000);
        QCOMPARE(success.size(), outcome == Success ? 1 : 0);
        QCOMPARE(failure.size(), outcome == Failure ? 1 : 0);
    }

    std::unique_ptr<CoachFixture> m_fixture;
    std::unique_ptr<HttpStandIn> m_server;
    QTemporaryFile m_machineId;
    int m_failSaveNumber = 0; // the n-th save answers 500; 0 for none
};

void TestCoachUpload::init()
{
    m_fixture = std::make_unique<CoachFixture>(1);
    m_server = std::make_unique<HttpStandIn>();
    m_failSaveNumber = 0;
    m_server->setHandler([this](const StandInRequest &r) {
        StandInReply reply;
        if (r.path == "/tokenize")
            reply.body = QJsonDocument(QJsonObject{{"token", kToken}}).toJson();
        if (r.path == kSave && int(sent(kSave).size()) == m_failSaveNumber)
            reply = {500, "{\"code\":1,\"error\":\"scripted\"}", false};
        return reply;
    });
    CoachFixture::setIni(QStringLiteral("TokenizeService/address"), m_server->baseUrl());
    CoachFixture::setIni(QStringLiteral("TokenizeService/bearerToken"), kBearer);
    QVERIFY(m_machineId.open());
    m_machineId.resize(0);
    m_machineId.write("abc123\n");
    m_machineId.flush();

    AnonymousUploader *c = m_fixture->makeCoach();
    c->setParseCredentials(m_server->baseUrl() + QStringLiteral("/parse/"), "test-app", "test-rest");
    c->setCloudUserId(QStringLiteral("user42"));
    c->setMachineIdPath(m_machineId.fileName());
}

void TestCoachUpload::cleanup()
{
    m_fixture.reset();
    m_server.reset();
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
    const QList<StandInRequest> tokenize = sent("/tokenize");
    QCOMPARE(tokenize.size(), 1);
    QCOMPARE(tokenize.at(0).headers.value("authorization"), "Bearer " + kBearer.toLatin1());
    QCOMPARE(tokenize.at(0).json(), QJsonObject({{"user_id", "user42"}}));
    QCOMPARE(SettingsManager::instance()->load(SettingsManager::ANONYMOUS_DATA_CACHED_TOKEN).toString(), kToken);
    QCOMPARE(coach()->anonymousId(), kToken.left(8));

    const QList<StandInRequest> chunks = sent(kSave);
    QCOMPARE(chunks.size(), 3);
    const int sizes[] = {2000, 2000, 500};
    qint64 expectedStart = 1800000000;
    for (int i = 0; i < 3; ++i) {
        const QJsonObject body = chunks.at(i).json();
        const QJsonArray rows = body.value("activities").toArray();
        QCOMPARE(rows.size(), sizes[i]);
        QCOMPARE(rows.first().toObject().value("startedAt").toInteger(), expectedStart);
        expectedStart += 60 * sizes[i];
        QCOMPARE(body.contains("planEvents"), i == 0); // the events go with the first chunk only
        QCOMPARE(chunks.at(i).headers.value("x-parse-application-id"), QByteArray("test-app"));
        QCOMPARE(chunks.at(i).headers.value("x-parse-rest-api-key"), QByteArray("test-rest"));
    }
    QCOMPARE(chunks.at(0).json().value("planEvents").toArray().size(), 3);
    QCOMPARE(coach()->activityAnalyzer()->lastUploadRowId(), 4500);
    QCOMPARE(coach()->activityAnalyzer()->lastPlanEventUploadRowId(), 3);
    QVERIFY(CoachFixture::ini(QStringLiteral("AnonymousData/reuploadMigrationV2Done")).toBool());

    // Nothing new: no request, no signal.
    m_server->requests.clear();
    uploadAndWait(Nothing);
    QCOMPARE(m_server->requests.size(), 0);
}

void TestCoachUpload::failedChunkKeepsConfirmedMarks()
{
    m_fixture->addActivity(4500);
    coach()->saveAppEvent(QStringLiteral("app_start"), QStringLiteral("manual"));
    coach()->saveAppEvent(QStringLiteral("app_stop"), QStringLiteral("user_exit"));
    m_failSaveNumber = 2;

    QSignalSpy failure(coach(), &AnonymousUploader::uploadError);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^AI Coach: Upload failed:"));
    uploadAndWait(Failure);
    QCOMPARE(failure.at(0).at(1).toBool(), true);
    QVERIFY(!failure.at(0).at(0).toString().isEmpty());
    QCOMPARE(sent(kSave).size(), 2);
    // Chunk 1 and its events stay confirmed; chunk 2 goes again.
    QCOMPARE(coach()->activityAnalyzer()->lastUploadRowId(), 2000);
    QCOMPARE(coach()->activityAnalyzer()->lastAppEventUploadRowId(), 2);

    m_failSaveNumber = 0;
    m_server->requests.clear();
    uploadAndWait();
    const QList<StandInRequest> chunks = sent(kSave);
    QCOMPARE(chunks.size(), 2);
    QCOMPARE(chunks.at(0).json().value("activities").toArray().first().toObject().value("startedAt").toInteger(),
             1800000000 + 60 * 2000);
    QCOMPARE(chunks.at(1).json().value("activities").toArray().size(), 500);
    QVERIFY(!chunks.at(0).json().contains("appEvents"));
    QCOMPARE(sent("/tokenize").size(), 0); // the cached token serves
    QCOMPARE(coach()->activityAnalyzer()->lastUploadRowId(), 4500);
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
    QCOMPARE(sent(kSave).size(), 1);
    const QJsonObject body = sent(kSave).at(0).json();
    QCOMPARE(body.value("activities").toArray(), QJsonArray());
    QCOMPARE(body.value("anonymousToken").toString(), kToken);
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
    QCOMPARE(mine.value("planUuid").toString(), AnonymousUploader::anonymousPlanId(uuid, kToken));
    QCOMPARE(mine.value("detail").toString(), QStringLiteral("manual"));
    QCOMPARE(plans.at(1).toObject().value("planUuid").toString(), QStringLiteral("00aa11bb22cc33dd"));
    QCOMPARE(body.value("blockEvents").toArray().at(0).toObject().value("planUuid").toString(),
             AnonymousUploader::anonymousPlanId(uuid, kToken));
    QCOMPARE(body.value("appEvents").toArray().at(0).toObject().value("detail").toString(), QStringLiteral("boot"));
    // The internal members never leave the computer.
    const QByteArray raw = sent(kSave).at(0).body;
    QVERIFY(!raw.contains("_hashed"));
    QVERIFY(!raw.contains("_rowId"));
    QVERIFY(raw.contains("\n    ")); // indented JSON text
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
    QJsonObject body = sent(kSave).last().json();
    QCOMPARE(body.value("deviceId").toString(), QStringLiteral("b525b3fb1a7f"));
    QCOMPARE(body.value("oldDeviceId").toString(), QStringLiteral("6ca13d52ca70"));
    QVERIFY(!body.contains("deviceName"));
    m_fixture->addActivity(1, 1910000000);
    uploadAndWait();
    QVERIFY(!sent(kSave).last().json().contains("oldDeviceId"));

    // No machine id to read and no stored id: a random one, kept from then on.
    SettingsManager::instance()->save(SettingsManager::ANONYMOUS_DATA_DEVICE_ID, QVariant());
    coach()->setMachineIdPath(QStringLiteral("/nonexistent/machine-id"));
    m_fixture->addActivity(1, 1920000000);
    uploadAndWait();
    const QString random = sent(kSave).last().json().value("deviceId").toString();
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{12}$")).match(random).hasMatch());
    QCOMPARE(SettingsManager::instance()->load(SettingsManager::ANONYMOUS_DATA_DEVICE_ID).toString(), random);
    m_fixture->addActivity(1, 1930000000);
    uploadAndWait();
    QCOMPARE(sent(kSave).last().json().value("deviceId").toString(), random);
    QVERIFY(!sent(kSave).last().json().contains("oldDeviceId"));
}

void TestCoachUpload::tokenFailures_data()
{
    QTest::addColumn<QString>("userId");
    QTest::addColumn<QString>("address"); // "server" for the stand-in
    QTest::addColumn<QString>("bearer");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("hang");
    QTest::addColumn<QString>("message"); // a prefix; empty for the network's text
    QTest::addColumn<bool>("reachesProxy");

    const QString server = QStringLiteral("server");
    const QString user = QStringLiteral("user42");
    const QString empty = QStringLiteral("Empty token received from anonymization proxy");
    const QString unset = QStringLiteral("Anonymization proxy is not configured");
    QTest::newRow("guest account, no user id")
        << QString() << server << kBearer << 200 << QByteArray() << false << "Not logged in" << false;
    QTest::newRow("proxy refuses") << user << server << kBearer << 401 << QByteArray("{}") << false << "" << true;
    QTest::newRow("reply without a token")
        << user << server << kBearer << 200 << QByteArray("{\"id\":1}") << false << empty << true;
    QTest::newRow("reply not JSON") << user << server << kBearer << 200 << QByteArray("<html>") << false << empty << true;
    QTest::newRow("no proxy address") << user << "" << kBearer << 200 << QByteArray() << false << unset << false;
    QTest::newRow("malformed bearer token")
        << user << server << "abc\r\nX-Evil: 1" << 200 << QByteArray() << false << unset << false;
    QTest::newRow("plain http to another host") << user << "http://proxy.example" << kBearer << 200 << QByteArray()
                                                << false << "Anonymization proxy address must use https" << false;
    QTest::newRow("proxy never answers") << user << server << kBearer << 200 << QByteArray() << true << "" << true;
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

    m_server->setHandler([=](const StandInRequest &) { return StandInReply{status, reply, hang}; });
    CoachFixture::setIni(QStringLiteral("TokenizeService/address"), address == "server" ? m_server->baseUrl() : address);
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
    QCOMPARE(sent(kSave).size(), 0);
    QCOMPARE(coach()->activityAnalyzer()->lastUploadRowId(), 0);
    QCOMPARE(coach()->anonymousToken(), QString());
    QCOMPARE(m_server->requests.size(), reachesProxy ? 1 : 0);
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
    m_server->setHandler([](const StandInRequest &r) {
        return r.path == "/tokenize" ? StandInReply{200, QJsonDocument(QJsonObject{{"token", kToken}}).toJson(), false}
                                     : StandInReply{200, "{}", true};
    });
    if (!backendKnown)
        coach()->setParseCredentials(QString(), QByteArray(), QByteArray());
    coach()->setRequestTimeout(300);
    m_fixture->addActivity(3);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^AI Coach: Upload failed:"));
    uploadAndWait(Failure);
    QCOMPARE(coach()->activityAnalyzer()->lastUploadRowId(), 0);
}

void TestCoachUpload::bearerTokenNeverLogged()
{
    static QStringList lines;
    lines.clear();
    QLoggingCategory::setFilterRules(QStringLiteral("Zelmora.*=true"));
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) {
        lines << text;
    });
    m_fixture->addActivity(2);
    // A refusal, then a good reply, then the deletion.
    int calls = 0;
    m_server->setHandler([&calls](const StandInRequest &r) {
        if (r.path == "/tokenize" && ++calls == 1)
            return StandInReply{403, "{\"error\":\"bad bearer\"}", false};
        if (r.path == "/tokenize")
            return StandInReply{200, QJsonDocument(QJsonObject{{"token", kToken}}).toJson(), false};
        return StandInReply();
    });
    coach()->uploadNow();
    QTRY_VERIFY(!coach()->uploading());
    coach()->uploadNow();
    QTRY_VERIFY(!coach()->uploading());
    QSignalSpy deleted(coach(), &AnonymousUploader::deletionSuccess);
    coach()->requestDeletion();
    QTRY_COMPARE(deleted.size(), 1);
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());

    QVERIFY(lines.join('\n').contains(QStringLiteral("AI Coach: Token request failed:")));
    for (const QString &line : std::as_const(lines)) {
        QVERIFY2(!line.contains(kBearer, Qt::CaseInsensitive), qPrintable(line));
        QVERIFY2(!line.contains(kToken), qPrintable(line));
    }
}

void TestCoachUpload::uploadAtQuit()
{
    // Nothing is sent without a device id, even with a token.
    SettingsManager::instance()->save(SettingsManager::ANONYMOUS_DATA_CACHED_TOKEN, kToken);
    m_fixture->makeCoach();
    coach()->setParseCredentials(m_server->baseUrl() + QStringLiteral("/parse/"), "test-app", "test-rest");
    m_fixture->addActivity(2500);
    coach()->saveAppEvent(QStringLiteral("app_stop"), QStringLiteral("system_shutdown"));
    coach()->uploadOnShutdown();
    QCOMPARE(m_server->requests.size(), 0);

    SettingsManager::instance()->save(SettingsManager::ANONYMOUS_DATA_DEVICE_ID, QStringLiteral("aaaabbbbcccc"));
    QTest::ignoreMessage(QtInfoMsg, "AI Coach: Shutdown upload - 2500 activity rows, 0 plan events, 0 block events, 1 app events");
    QTest::ignoreMessage(QtInfoMsg, "AI Coach: Shutdown upload succeeded");
    coach()->uploadOnShutdown(); // returns with the reply in
    QCOMPARE(sent(kSave).size(), 1);
    const StandInRequest request = sent(kSave).at(0);
    QVERIFY(!request.body.contains('\n')); // compact
    const QJsonObject body = request.json();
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
    QCOMPARE(sent(kSave).size(), 1);
}

void TestCoachUpload::uploadAtQuitWithoutAnswer()
{
    m_server->setHandler([](const StandInRequest &) { return StandInReply{200, "{}", true}; });
    SettingsManager::instance()->save(SettingsManager::ANONYMOUS_DATA_CACHED_TOKEN, kToken);
    SettingsManager::instance()->save(SettingsManager::ANONYMOUS_DATA_DEVICE_ID, QStringLiteral("aaaabbbbcccc"));
    m_fixture->makeCoach();
    coach()->setParseCredentials(m_server->baseUrl() + QStringLiteral("/parse/"), "test-app", "test-rest");
    m_fixture->addActivity(3);
    coach()->savePlanEvent(QStringLiteral("stop"), QStringLiteral("{p}"), QStringLiteral("Quick"), QString());

    QElapsedTimer clock;
    clock.start();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^AI Coach: Shutdown upload failed:"));
    coach()->uploadOnShutdown();
    QVERIFY(clock.elapsed() < 6000);
    QCOMPARE(sent(kSave).size(), 1);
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
    m_server->requests.clear();
    uploadAndWait();
    QCOMPARE(sent("/tokenize").size(), 1);
    QCOMPARE(sent(kSave).at(0).json().value("activities").toArray().size(), 10);
    QVERIFY(!sent(kSave).at(0).json().contains("appEvents"));

    // A refused deletion changes nothing.
    m_server->setHandler([](const StandInRequest &) { return StandInReply{500, "{}", false}; });
    QSignalSpy refused(coach(), &AnonymousUploader::deletionError);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^AI Coach: Deletion failed:"));
    coach()->requestDeletion();
    QTRY_COMPARE(refused.size(), 1);
    QCOMPARE(refused.at(0).at(0).toString(), QStringLiteral("Request failed. Please try again."));
    QCOMPARE(coach()->anonymousToken(), kToken);
    QCOMPARE(coach()->activityAnalyzer()->lastUploadRowId(), 10);

    // An accepted one clears the token and the activity mark.
    m_server->setHandler([](const StandInRequest &) { return StandInReply(); });
    m_server->requests.clear();
    QSignalSpy deleted(coach(), &AnonymousUploader::deletionSuccess);
    coach()->requestDeletion();
    QTRY_COMPARE(deleted.size(), 1);
    QCOMPARE(sent(kDelete).size(), 1);
    QCOMPARE(sent(kDelete).at(0).json(), QJsonObject({{"anonymousToken", kToken}}));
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

QTEST_GUILESS_MAIN(TestCoachUpload)
#include "tst_coachupload.moc"
