// Coaching report requests against the test cloud, whose cloud code answers
// startCoachingInsight and the polls with the states a test scripts: the
// daily limit, the progress texts and the time-out, the report made of a
// complete answer, the pre-upload, and the report ids found again. Faults of
// the network come from a stand-in.
#include "coach/CoachFixture.h"

#include "support/OpenRequests.h"
#include "support/StandInHttpServer.h"
#include "support/TestCloudServer.h"
#include "support/TestTimeScale.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUuid>

// One namespace per test file: several are built as one compile.
namespace tst_coachinsights {

namespace {
const QString kBearer = QStringLiteral("9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08");
const QString kStillWorking = QStringLiteral("Still working on your report...");
const QString kAlmostThere = QStringLiteral("Almost there... just finishing up!");
const QString kAnalysing =
    QStringLiteral("Analysing your activity data... This can take a couple of minutes, but it's worth the wait!");

QJsonObject completeAnswer()
{
    return {{"status", "complete"},
            {"insights", "**Summary**\nA calmer week."},
            {"headline", "Screen time down 12%"},
            {"summary", QJsonObject{{"startDate", "2025-03-03"}, {"endDate", "2025-03-09"},
                                    {"deviceTypes", QJsonArray{"unknown", "desktop", "laptop"}}}},
            {"version", "3.0"},
            {"reportsUsedToday", 1},
            {"suggestedActions", QJsonArray{QJsonObject{{"planName", "Evenings"}, {"action", "create"}}}}};
}
} // namespace

class TestCoachInsights : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void dailyLimit();
    void counterFromReplies();
    void completeReport();
    void progressTextsAndTimeout();
    void endingAnswers_data();
    void endingAnswers();
    void pollNetworkFailures();
    void preUploadFirst();
    void notLoggedIn();
    void backfill();

private:
    AnonymousUploader *newCoach(const QString &token)
    {
        SettingsManager::instance()->save(SettingsManager::ANONYMOUS_DATA_CACHED_TOKEN, token);
        AnonymousUploader *c = m_fixture->makeCoach();
        c->setPlanHost(&m_host);
        c->setParseCredentials(m_cloud.baseAddress(), m_cloud.applicationId(), m_cloud.restKey());
        // Quick polls, yet 36 of them (the limit) outlast the two or three
        // answers a report takes from the test cloud on a loaded machine.
        c->setPollInterval(25 * testTimeScale);
        return c;
    }
    AnonymousUploader *coach() { return m_fixture->coach.get(); }
    void script(const QJsonObject &start, const QJsonArray &polls = QJsonArray())
    {
        CoachFixture::scriptInsight(m_cloud, m_token, start, polls);
    }
    QList<QJsonObject> calls(const QString &function) { return CoachFixture::recordedCallsTo(m_cloud, m_token, function); }
    QStringList functions()
    {
        QStringList out;
        for (const QJsonValue &call : CoachFixture::recordedCalls(m_cloud, m_token))
            out << call.toObject().value("function").toString();
        return out;
    }
    void waitForEnd()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!coach()->insightLoading(), 20000);
    }

    TestCloudServer m_cloud;
    std::unique_ptr<CoachFixture> m_fixture;
    TestPlanHost m_host;
    QString m_token;
};

void TestCoachInsights::initTestCase()
{
    QVERIFY2(m_cloud.load(), qPrintable(m_cloud.error()));
    CoachFixture::setUpProcess(QStringLiteral("coachinsights"));
}

void TestCoachInsights::init()
{
    // The short form (8 characters) keys the server's reports: unique per test.
    m_token = QUuid::createUuid().toString(QUuid::Id128);
    m_fixture = std::make_unique<CoachFixture>(1);
    // The limit lives in settings.ini, which the fixture leaves alone.
    SettingsManager::instance()->save(SettingsManager::AI_COACH_DAILY_REPORT_LIMIT, QVariant());
    newCoach(m_token);
}

void TestCoachInsights::cleanup()
{
    m_fixture.reset();
    qDeleteAll(m_host.plans);
    m_host.plans.clear();
}

void TestCoachInsights::dailyLimit()
{
    SettingsManager::instance()->save(SettingsManager::AI_COACH_REPORTS_USED_TODAY, 3);
    SettingsManager::instance()->save(SettingsManager::AI_COACH_REPORTS_USED_DATE, QDate::currentDate().toString(Qt::ISODate));
    AnonymousUploader *c = newCoach(m_token);
    QCOMPARE(c->reportsUsedToday(), 3);
    QSignalSpy errors(c, &AnonymousUploader::insightError);
    QSignalSpy loading(c, &AnonymousUploader::insightLoadingChanged);
    c->requestInsights(QStringLiteral("2025-03-03"), QStringLiteral("2025-03-09"));
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("Daily limit reached (3 reports per day). Try again tomorrow."));
    QCOMPARE(loading.size(), 0);
    QVERIFY(functions().isEmpty());

    // A count of another day does not hold.
    SettingsManager::instance()->save(SettingsManager::AI_COACH_REPORTS_USED_DATE, QStringLiteral("2000-01-01"));
    QCOMPARE(newCoach(m_token)->reportsUsedToday(), 0);

    // In developer mode the request goes ahead; a second one while it runs is ignored.
    SettingsManager::instance()->save(SettingsManager::AI_COACH_REPORTS_USED_DATE, QDate::currentDate().toString(Qt::ISODate));
    c = newCoach(m_token);
    c->setDevMode(true);
    QSignalSpy started(c, &AnonymousUploader::insightLoadingChanged);
    c->requestInsights();
    c->requestInsights();
    QCOMPARE(started.size(), 1);
    waitForEnd();
    QCOMPARE(calls("startCoachingInsight").size(), 1);
}

void TestCoachInsights::counterFromReplies()
{
    script({{"status", "limit_reached"}, {"message", "Come back tomorrow"}, {"reportsUsedToday", 2}, {"dailyReportLimit", 5}});
    QSignalSpy errors(coach(), &AnonymousUploader::insightError);
    QSignalSpy used(coach(), &AnonymousUploader::reportsUsedTodayChanged);
    coach()->requestInsights();
    waitForEnd();
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("Come back tomorrow"));
    QCOMPARE(coach()->reportsUsedToday(), 2);
    QCOMPARE(coach()->dailyReportLimit(), 5);
    QCOMPARE(used.size(), 1);
    QCOMPARE(SettingsManager::instance()->load(SettingsManager::AI_COACH_REPORTS_USED_TODAY).toInt(), 2);
    QCOMPARE(SettingsManager::instance()->load(SettingsManager::AI_COACH_REPORTS_USED_DATE).toString(),
             QDate::currentDate().toString(Qt::ISODate));
    QCOMPARE(SettingsManager::instance()->load(SettingsManager::AI_COACH_DAILY_REPORT_LIMIT).toInt(), 5);

    // A limit of 0 is no limit the client takes.
    script({{"status", "limit_reached"}, {"message", "x"}, {"reportsUsedToday", 2}, {"dailyReportLimit", 0}});
    coach()->requestInsights();
    waitForEnd();
    QCOMPARE(coach()->dailyReportLimit(), 5);
}

void TestCoachInsights::completeReport()
{
    Plan *plan = m_host.add(QStringLiteral("Evenings"));
    m_host.cloud = true;
    m_host.partnerList = {QVariantMap{{"status", "confirmed"}}, QVariantMap{{"status", "pending"}},
                          QVariantMap{{"status", "confirmed"}}, QVariantMap{{"status", "left"}}};
    SettingsManager::instance()->save(SettingsManager::ANONYMOUS_DATA_DEVICE_ID, QStringLiteral("0a1b2c3d4e5f"));
    coach()->setSupportsActions(true);
    script({{"status", "pending"},
            {"trend", QJsonObject{{"pctChange", -12}, {"firstAvgHours", 2.54}, {"currentAvgHours", 2.2},
                                  {"firstStartDate", "2025-02-24"}, {"firstEndDate", "2025-03-02"}, {"totalReports", 1}}}},
           {QJsonObject{{"status", "pending"}}, completeAnswer()});
    QSignalSpy ready(coach(), &AnonymousUploader::manualReportReady);
    QStringList texts;
    connect(coach(), &AnonymousUploader::insightStatusChanged, this, [&] { texts << coach()->insightStatus(); });
    QSignalSpy errors(coach(), &AnonymousUploader::insightError);

    coach()->requestInsights(QStringLiteral("2025-03-03"), QStringLiteral("2025-03-09"), QStringLiteral("exam week"));
    QVERIFY(coach()->insightLoading());
    QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 1, 20000);
    QCOMPARE(ready.at(0).at(0).toString(), QStringLiteral("Screen time down 12%"));
    QCOMPARE(errors.size(), 0);
    QVERIFY(!coach()->insightLoading());
    QCOMPARE(texts.value(0), kAnalysing); // a slow reply may see the later texts too

    // The request, field by field.
    const QJsonObject sent = calls("startCoachingInsight").value(0);
    QCOMPARE(sent.value("anonymousToken").toString(), m_token);
    QCOMPARE(sent.value("startDate").toString(), QStringLiteral("2025-03-03"));
    QCOMPARE(sent.value("endDate").toString(), QStringLiteral("2025-03-09"));
    QCOMPARE(sent.value("userContext").toString(), QStringLiteral("exam week"));
    QCOMPARE(sent.value("thisDeviceId").toString(), QStringLiteral("0a1b2c3d4e5f"));
    QCOMPARE(sent.value("generaliseData").toBool(), false);
    QCOMPARE(sent.value("dailyReportLimit").toInt(), 3);
    QCOMPARE(sent.value("supportActions").toBool(), true);
    QVERIFY(sent.contains("appVersion") && sent.contains("locale"));
    QVERIFY(!sent.contains("autoGenerated"));
    QCOMPARE(sent.value("partnerContext").toObject(), QJsonObject({{"confirmedCount", 2}, {"pendingCount", 1}}));
    QCOMPARE(sent.value("planContext").toArray().at(0).toObject().value("planAnonId").toString(),
             AnonymousUploader::anonymousPlanId(plan->uuid(), m_token));
    // Polls overlap at this pace; those answered after the report was done change nothing.
    const QList<QJsonObject> polls = calls("checkCoachingInsight");
    QVERIFY(polls.size() >= 2);
    QCOMPARE(polls.at(0).keys(), QStringList{"reportId"});
    QTRY_COMPARE(openRequests(*coach()), QStringList());
    QCOMPARE(ready.size(), 1);

    // The report: current, stored, with its meta line and trend.
    QCOMPARE(coach()->reportCount(), 1);
    QCOMPARE(coach()->currentReportIndex(), 0);
    QCOMPARE(coach()->insightText(), QStringLiteral("**Summary**\nA calmer week."));
    QCOMPARE(coach()->insightContext(), QStringLiteral("exam week"));
    QCOMPARE(coach()->insightVersion(), QStringLiteral("3.0"));
    QCOMPARE(coach()->trendText(), QStringLiteral("↓ 12% since Feb 24 - Mar 2 (2.5h/day → 2.2h/day)"));
    const QRegularExpression meta(QStringLiteral("^<b>Monday 3rd March 2025 - Sunday 9th March 2025</b> \\| desktop and "
                                                 "laptop use \\| Generated \\d{1,2} [A-Z][a-z]{2} \\d{4}, \\d{1,2}:\\d\\d(am|pm)$"));
    QVERIFY2(meta.match(coach()->insightMeta()).hasMatch(), qPrintable(coach()->insightMeta()));
    QCOMPARE(coach()->currentReportId(), polls.at(0).value("reportId").toString());
    QCOMPARE(coach()->currentActions().size(), 1);
    QCOMPARE(coach()->reportsUsedToday(), 1);
    const QJsonObject stored = newCoach(m_token)->reports().at(0).toObject();
    QCOMPARE(stored.value("trend").toString(), coach()->trendText());
    QCOMPARE(stored.value("context").toString(), QStringLiteral("exam week"));
    QVERIFY(QDateTime::fromString(stored.value("generated").toString(), Qt::ISODate).isValid());
    QVERIFY(stored.value("generated").toString().endsWith('Z'));
}

void TestCoachInsights::progressTextsAndTimeout()
{
    script({{"status", "pending"}}, {QJsonObject{{"status", "pending"}}});
    QStringList texts;
    connect(coach(), &AnonymousUploader::insightStatusChanged, this, [&] { texts << coach()->insightStatus(); });
    QSignalSpy errors(coach(), &AnonymousUploader::insightError);
    coach()->requestInsights();
    QTRY_COMPARE_WITH_TIMEOUT(errors.size(), 1, 30000);
    QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("Report generation timed out. Please try again."));
    QCOMPARE(texts, (QStringList{kAnalysing, kStillWorking, kAlmostThere}));
    QVERIFY(!coach()->insightLoading());
    QVERIFY(coach()->pendingReportId().isEmpty());
    // 36 polls went out, the 37th did not; late replies change nothing.
    QTRY_COMPARE_WITH_TIMEOUT(calls("checkCoachingInsight").size(), 36, 10000);
    QTRY_COMPARE(openRequests(*coach()), QStringList());
    QVERIFY(!coach()->findChild<QTimer *>(QStringLiteral("coachPollTimer"))->isActive());
    QCOMPARE(calls("checkCoachingInsight").size(), 36);
    QCOMPARE(errors.size(), 1);
    QCOMPARE(coach()->reportCount(), 0);
}

void TestCoachInsights::endingAnswers_data()
{
    QTest::addColumn<QJsonObject>("start");
    QTest::addColumn<QJsonArray>("polls");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("status");
    QTest::newRow("no data") << QJsonObject{{"status", "no_data"}, {"message", "Not enough activity yet"}} << QJsonArray()
                             << "" << "Not enough activity yet" << "";
    QTest::newRow("unknown start") << QJsonObject{{"status", "queued"}} << QJsonArray()
                                   << "Unexpected response from server" << "" << "";
    QTest::newRow("duplicate") << QJsonObject{{"status", "duplicate"}, {"reportId", QUuid::createUuid().toString()}}
                               << QJsonArray{completeAnswer()} << "" << "**Summary**\nA calmer week." << "";
    QTest::newRow("failed") << QJsonObject{{"status", "pending"}}
                            << QJsonArray{QJsonObject{{"status", "error"}, {"message", "Model unavailable"}}}
                            << "Model unavailable" << "" << kAnalysing;
    QTest::newRow("failed quietly") << QJsonObject{{"status", "pending"}} << QJsonArray{QJsonObject{{"status", "error"}}}
                                    << "Report generation failed. Please try again." << "" << kAnalysing;
    QTest::newRow("unknown poll") << QJsonObject{{"status", "pending"}} << QJsonArray{QJsonObject{{"status", "done"}}}
                                  << "Unexpected response from server" << "" << kAnalysing;
}

void TestCoachInsights::endingAnswers()
{
    QFETCH(QJsonObject, start);
    QFETCH(QJsonArray, polls);
    QFETCH(QString, error);
    QFETCH(QString, text);
    QFETCH(QString, status);
    script(start, polls);
    QSignalSpy errors(coach(), &AnonymousUploader::insightError);
    QSignalSpy ready(coach(), &AnonymousUploader::manualReportReady);
    // Slow enough that a loaded machine answers the first poll before the
    // sixth would change the status text.
    coach()->setPollInterval(400);
    coach()->requestInsights();
    QTRY_VERIFY_WITH_TIMEOUT(!coach()->insightLoading() && coach()->pendingReportId().isEmpty(), 20000);
    QCOMPARE(errors.size(), error.isEmpty() ? 0 : 1);
    if (!error.isEmpty())
        QCOMPARE(errors.at(0).at(0).toString(), error);
    QCOMPARE(coach()->insightText(), text);
    QCOMPARE(coach()->insightStatus(), status);
    QCOMPARE(coach()->reportCount(), ready.size());
}

void TestCoachInsights::pollNetworkFailures()
{
    StandInHttpServer backend;
    backend.serve("/parse/functions/startCoachingInsight", R"({"result":{"status":"pending","reportId":"r1"}})");
    const StandInHttpServer::Route broken{500, R"({"error":"down"})", 0, {}};
    const StandInHttpServer::Route pending{200, R"({"result":{"status":"pending"}})", 0, {}};
    backend.script("/parse/functions/checkCoachingInsight", {broken, broken, pending, broken, broken, broken});
    coach()->setParseCredentials(backend.base() + "/parse/", "app", "rest");
    coach()->setPollInterval(150);
    QSignalSpy errors(coach(), &AnonymousUploader::insightError);
    coach()->requestInsights();
    QTRY_COMPARE_WITH_TIMEOUT(errors.size(), 1, 20000);
    QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("Lost connection to server. Please try again."));
    // Two failures, then a good reply that resets the count, then three in a row.
    QVERIFY(backend.count("/parse/functions/checkCoachingInsight") >= 6); // a slow reply lets one more go out
    QVERIFY(!coach()->insightLoading());
}

void TestCoachInsights::preUploadFirst()
{
    StandInHttpServer proxy;
    proxy.serve(QStringLiteral("/tokenize"), QJsonDocument(QJsonObject{{"token", m_token}}).toJson());
    CoachFixture::setIni(QStringLiteral("TokenizeService/address"), proxy.base());
    CoachFixture::setIni(QStringLiteral("TokenizeService/bearerToken"), kBearer);
    CoachFixture::setIni(QStringLiteral("AnonymousData/reuploadMigrationV2Done"), true);
    coach()->setCloudUserId(QStringLiteral("user42"));
    m_fixture->addActivity(3);
    QSignalSpy uploading(coach(), &AnonymousUploader::uploadingChanged);
    QSignalSpy ready(coach(), &AnonymousUploader::manualReportReady);

    coach()->requestInsights(QStringLiteral("2025-03-03"), QStringLiteral("2025-03-09"), QStringLiteral("context"));
    QVERIFY(coach()->uploading());
    QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 1, 20000);
    // A fresh token, the rows, then the request with this request's range.
    QCOMPARE(proxy.count(QStringLiteral("/tokenize")), 1);
    QCOMPARE(functions().mid(0, 2), (QStringList{"saveAnonymousActivity", "startCoachingInsight"}));
    QCOMPARE(calls("saveAnonymousActivity").at(0).value("activities").toArray().size(), 3);
    const QJsonObject sent = calls("startCoachingInsight").at(0);
    QCOMPARE(sent.value("startDate").toString(), QStringLiteral("2025-03-03"));
    QCOMPARE(sent.value("userContext").toString(), QStringLiteral("context"));
    QCOMPARE(coach()->activityAnalyzer()->lastUploadRowId(), 3);
    QCOMPARE(coach()->insightContext(), QStringLiteral("context"));

    // Without consent neither the rows nor the request go.
    m_fixture->addActivity(2, 1900000000);
    m_fixture->settings->setAnonDataEnabled(0);
    QSignalSpy errors(coach(), &AnonymousUploader::insightError);
    coach()->requestInsights();
    QVERIFY(!coach()->uploading());
    QVERIFY(!coach()->insightLoading());
    QCOMPARE(errors.size(), 1);
    QCOMPARE(calls("saveAnonymousActivity").size(), 1);
    QCOMPARE(calls("startCoachingInsight").size(), 1);
}

void TestCoachInsights::notLoggedIn()
{
    AnonymousUploader *c = newCoach(QString());
    QSignalSpy errors(c, &AnonymousUploader::insightError);
    c->requestInsights();
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("Not logged in"));
    QVERIFY(!c->insightLoading());
}

void TestCoachInsights::backfill()
{
    // A server report of this token, and the time the server gave it.
    const TestCloudServer::Reply created =
        m_cloud.master("POST", QStringLiteral("classes/AnonymousReport"),
                       {{"anonymousToken", m_token.left(8)}, {"status", "complete"}, {"startDate", "2025-03-03"}});
    QVERIFY2(created.ok(), created.raw.constData());
    const QString id = created.body.value("objectId").toString();
    const QDateTime at = QDateTime::fromString(created.body.value("createdAt").toString(), Qt::ISODate);
    QVERIFY(at.isValid());
    // One not complete, which never matches.
    QVERIFY(m_cloud.master("POST", QStringLiteral("classes/AnonymousReport"),
                           {{"anonymousToken", m_token.left(8)}, {"status", "pending"}}).ok());
    const auto generated = [&](int seconds) { return at.addSecs(seconds).toUTC().toString(Qt::ISODate); };
    CoachFixture::writeReports({QJsonObject{{"text", "too early"}, {"generated", generated(-300)}},
                                QJsonObject{{"text", "matches"}, {"generated", generated(299)}},
                                QJsonObject{{"text", "close too, but the id is taken"}, {"generated", generated(10)}},
                                QJsonObject{{"text", "kept"}, {"generated", generated(0)}, {"reportId", "own"}},
                                QJsonObject{{"text", "no time"}}});
    AnonymousUploader *c = newCoach(m_token);
    QSignalSpy changed(c, &AnonymousUploader::insightTextChanged);
    QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 1, 10000);
    const QJsonArray reports = c->reports();
    const auto idOf = [&](int i) { return reports.at(i).toObject().value("reportId").toString(); };
    QCOMPARE(idOf(0), QString());
    QCOMPARE(idOf(1), id);
    QCOMPARE(idOf(2), QString());
    QCOMPARE(idOf(3), QStringLiteral("own"));
    QCOMPARE(idOf(4), QString());
    QCOMPARE(newCoach(m_token)->reports().at(1).toObject().value("reportId").toString(), id);
}

} // namespace tst_coachinsights

QTEST_GUILESS_MAIN(tst_coachinsights::TestCoachInsights)
#include "tst_coachinsights.moc"
