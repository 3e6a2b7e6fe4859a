// The coach's automatic reports on the controllable clock with a scripted
// idle time: the nine skip rules, the week of the last seven days, the end
// of a run (a report, a failure, no data), a manual request beside an
// automatic one, and the newest complete report on the test cloud.
#include "coach/CoachFixture.h"

#include "support/LogCapture.h"
#include "support/OpenRequests.h"
#include "support/StandInHttpServer.h"
#include "support/TestClock.h"
#include "support/TestCloudServer.h"

#include "platform/base/UtilsFunctions.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>
#include <QUuid>

// One namespace per test file: several are built as one compile.
namespace tst_coachautoreports {

namespace {
// A Monday.
const QDate kMonday(2025, 3, 10);
const QString kSkipped = QStringLiteral("AI Coach: Auto-report skipped, ");

QJsonObject completeAnswer(const QString &headline)
{
    return {{"status", "complete"}, {"insights", "**Summary**\nA calmer week."}, {"headline", headline}};
}
} // namespace

class TestCoachAutoReports : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void timerStartsOnTheFirstTurn();
    void skipRules_data();
    void skipRules();
    void busyWhileEitherRequestRuns();
    void reasonLoggedOnceInARow();
    void runAsksForTheLastSevenDays();
    void runEnds_data();
    void runEnds();
    void manualRequestBesideAnAutomaticOne();
    void manualErrorLeavesTheAutomaticRunGoing();
    void latestServerReport();
    void latestServerReportNotAnnounced();

private:
    AnonymousUploader *newCoach(const QString &token, const QString &server = QString())
    {
        SettingsManager::instance()->save(SettingsManager::ANONYMOUS_DATA_CACHED_TOKEN, token);
        AnonymousUploader *c = m_fixture->makeCoach();
        if (server.isEmpty())
            c->setParseCredentials(m_cloud.baseAddress(), m_cloud.applicationId(), m_cloud.restKey());
        else
            c->setParseCredentials(server, "app", "rest");
        c->setPollInterval(20);
        return c;
    }
    AnonymousUploader *coach() { return m_fixture->coach.get(); }
    void script(const QJsonObject &start, const QJsonArray &polls = QJsonArray())
    {
        CoachFixture::scriptInsight(m_cloud, m_token, start, polls);
    }
    QList<QJsonObject> calls(const QString &function) { return CoachFixture::recordedCallsTo(m_cloud, m_token, function); }
    QString createReport(const QJsonObject &fields)
    {
        QJsonObject body{{"anonymousToken", m_token.left(8)}, {"status", "complete"}};
        for (auto it = fields.begin(); it != fields.end(); ++it)
            body.insert(it.key(), it.value());
        const TestCloudServer::Reply reply = m_cloud.master("POST", QStringLiteral("classes/AnonymousReport"), body);
        [&] { QVERIFY2(reply.ok(), reply.raw.constData()); }();
        return reply.body.value("objectId").toString();
    }

    TestCloudServer m_cloud;
    std::unique_ptr<CoachFixture> m_fixture;
    std::shared_ptr<TestClock> m_clock;
    QString m_token;
};

void TestCoachAutoReports::initTestCase()
{
    QVERIFY2(m_cloud.load(), qPrintable(m_cloud.error()));
    CoachFixture::setUpProcess(QStringLiteral("coachautoreports"));
}

void TestCoachAutoReports::init()
{
    m_token = QUuid::createUuid().toString(QUuid::Id128);
    m_fixture = std::make_unique<CoachFixture>(1);
    SettingsManager::instance()->save(SettingsManager::AI_COACH_DAILY_REPORT_LIMIT, QVariant());
    m_clock = TestClock::install();
    m_clock->setLocal(kMonday, QTime(10, 0));
}

void TestCoachAutoReports::cleanup()
{
    m_fixture.reset();
    m_clock.reset();
    TestClock::uninstall();
}

void TestCoachAutoReports::timerStartsOnTheFirstTurn()
{
    for (const bool dev : {false, true}) {
        AnonymousUploader *c = newCoach(m_token);
        c->setDevMode(dev);
        auto *timer = c->findChild<QTimer *>(QStringLiteral("coachAutoReportTimer"));
        QVERIFY(timer);
        QVERIFY(!timer->isActive());
        QTRY_VERIFY(timer->isActive());
        QCOMPARE(timer->interval(), dev ? 10000 : 60000);
        QVERIFY(!timer->isSingleShot());
    }
}

void TestCoachAutoReports::skipRules_data()
{
    QTest::addColumn<int>("frequency");
    QTest::addColumn<int>("preference");
    QTest::addColumn<bool>("token");
    QTest::addColumn<int>("idle");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QDate>("last");
    QTest::addColumn<int>("oldestHoursAgo"); // 0: no activity stored
    QTest::addColumn<int>("weekStart");
    QTest::addColumn<QString>("reason"); // empty: the run starts

    const QDateTime ten(kMonday, QTime(10, 0));
    const QDate none;
    // No two rows in a row share a reason: a repeated reason is logged once.
    QTest::newRow("frequency 0") << 0 << 1 << true << 0 << ten << none << 0 << 1 << "frequency disabled: 0";
    QTest::newRow("frequency -1") << -1 << 1 << true << 0 << ten << none << 0 << 1 << "frequency disabled: -1";
    QTest::newRow("no consent") << 2 << 0 << true << 0 << ten << none << 0 << 1 << "data sharing disabled";
    QTest::newRow("idle 299 s") << 2 << 1 << true << 299 << ten << none << 0 << 1 << "";
    QTest::newRow("undecided") << 2 << -1 << true << 0 << ten << none << 0 << 1 << "data sharing disabled";
    QTest::newRow("no token") << 2 << 1 << false << 0 << ten << none << 0 << 1 << "no anonymous token";
    QTest::newRow("idle 300 s") << 2 << 1 << true << 300 << ten << none << 0 << 1 << "user idle";
    QTest::newRow("08:59") << 1 << 1 << true << 0 << QDateTime(kMonday, QTime(8, 59, 59)) << none << 0 << 1 << "before 9am";
    QTest::newRow("09:00") << 1 << 1 << true << 0 << QDateTime(kMonday, QTime(9, 0)) << none << 0 << 1 << "";
    QTest::newRow("daily, done today") << 1 << 1 << true << 0 << ten << kMonday << 0 << 1 << "already generated today";
    QTest::newRow("daily, done yesterday") << 1 << 1 << true << 0 << ten << kMonday.addDays(-1) << 0 << 1 << "";
    QTest::newRow("weekly, failed on Monday") << 2 << 1 << true << 0 << QDateTime(kMonday.addDays(4), QTime(15, 0))
                                              << kMonday << 0 << 1 << "already generated this week (last: 2025-03-10)";
    QTest::newRow("weekly, done last Sunday") << 2 << 1 << true << 0 << QDateTime(kMonday, QTime(9, 0))
                                              << kMonday.addDays(-1) << 0 << 1 << "";
    // A week that starts on Sunday: last Sunday is this week.
    QTest::newRow("weekly from Sunday") << 2 << 1 << true << 0 << ten << kMonday.addDays(-1) << 0 << 0
                                        << "already generated this week (last: 2025-03-09)";
    // A stored frequency above 2 counts as weekly.
    QTest::newRow("stored 3, done today") << 3 << 1 << true << 0 << ten << kMonday << 0 << 1
                                          << "already generated this week (last: 2025-03-10)";
    QTest::newRow("stored 3, done last week") << 3 << 1 << true << 0 << ten << kMonday.addDays(-3) << 0 << 1 << "";
    QTest::newRow("36 h of data") << 2 << 1 << true << 0 << ten << none << 36 << 1 << "only 1 day(s) of data";
    QTest::newRow("48 h of data") << 2 << 1 << true << 0 << ten << none << 48 << 1 << "";
    QTest::newRow("47 h of data") << 1 << 1 << true << 0 << ten << none << 47 << 1 << "only 1 day(s) of data";
    QTest::newRow("no data at all") << 1 << 1 << true << 0 << ten << none << 0 << 1 << "";
}

void TestCoachAutoReports::skipRules()
{
    QFETCH(int, frequency);
    QFETCH(int, preference);
    QFETCH(bool, token);
    QFETCH(int, idle);
    QFETCH(QDateTime, now);
    QFETCH(QDate, last);
    QFETCH(int, oldestHoursAgo);
    QFETCH(int, weekStart);
    QFETCH(QString, reason);

    StandInHttpServer backend;
    backend.serve("/parse/functions/startCoachingInsight", R"({"result":{"status":"no_data","message":"none"}})");
    m_clock->setLocal(now);
    m_clock->setIdleSeconds(idle);
    UtilsFunctions::instance()->setStartOfWeek(weekStart);
    m_fixture->settings->setAutoCoachFrequency(frequency);
    m_fixture->settings->setAnonDataEnabled(preference);
    if (last.isValid())
        SettingsManager::instance()->save(SettingsManager::AI_COACH_LAST_AUTO_REPORT_DATE, last.toString(Qt::ISODate));
    if (oldestHoursAgo > 0)
        m_fixture->addActivity(1, now.toSecsSinceEpoch() - 3600 * qint64(oldestHoursAgo));
    AnonymousUploader *c = newCoach(token ? m_token : QString(), backend.base() + "/parse/");

    LogCapture log;
    c->maybeAutoGenerateReport();
    if (reason.isEmpty()) {
        QVERIFY(c->autoRunBusy());
        QVERIFY(!log.contains(kSkipped));
        QVERIFY(log.contains(QStringLiteral("AI Coach: Auto-generating report (freq=%1)").arg(frequency)));
        QVERIFY(backend.waitForRequests(1));
        const QJsonObject sent = QJsonDocument::fromJson(backend.received().at(0).body).object();
        QCOMPARE(sent.value("autoGenerated").toBool(), true);
        QCOMPARE(sent.value("autoReportMode").toString(), frequency == 1 ? QStringLiteral("daily") : QStringLiteral("weekly"));
        QCOMPARE(sent.value("startDate").toString(), now.date().addDays(-7).toString(Qt::ISODate));
        QCOMPARE(sent.value("endDate").toString(), now.date().addDays(-1).toString(Qt::ISODate));
        QCOMPARE(sent.value("localHour").toInt(), now.time().hour());
        // The run did not set the screens' loading state.
        QVERIFY(!c->insightLoading());
    } else {
        QVERIFY(!c->autoRunBusy());
        QVERIFY2(log.contains(kSkipped + reason), qPrintable(log.lines().join('\n')));
        QCOMPARE(openRequests(*c), QStringList());
        QCOMPARE(backend.requests(), QStringList());
    }
}

void TestCoachAutoReports::busyWhileEitherRequestRuns()
{
    StandInHttpServer backend;
    backend.set("/parse/functions/startCoachingInsight", {200, {}, 0, {}, StandInHttpServer::Behaviour::Hang});
    m_fixture->settings->setAutoCoachFrequency(2);
    AnonymousUploader *c = newCoach(m_token, backend.base() + "/parse/");
    LogCapture log;
    c->requestInsights(QStringLiteral("2025-03-03"), QStringLiteral("2025-03-09"));
    QVERIFY(c->insightLoading());
    c->maybeAutoGenerateReport();
    QVERIFY(log.contains(kSkipped + "already in progress"));
    QVERIFY(!c->autoRunBusy());

    AnonymousUploader *other = newCoach(m_token, backend.base() + "/parse/");
    other->maybeAutoGenerateReport();
    QVERIFY(other->autoRunBusy());
    log.clear();
    other->maybeAutoGenerateReport();
    QVERIFY(log.contains(kSkipped + "already in progress"));
}

void TestCoachAutoReports::reasonLoggedOnceInARow()
{
    StandInHttpServer backend;
    backend.serve("/parse/functions/startCoachingInsight", R"({"result":{"status":"no_data","message":"none"}})");
    m_fixture->settings->setAutoCoachFrequency(0);
    AnonymousUploader *c = newCoach(m_token, backend.base() + "/parse/");
    LogCapture log;
    for (int i = 0; i < 3; ++i)
        c->maybeAutoGenerateReport();
    QCOMPARE(log.count(kSkipped + "frequency disabled: 0"), 1);

    // A run that starts clears the reason: the next skip of that kind is logged again.
    m_fixture->settings->setAutoCoachFrequency(1);
    c->maybeAutoGenerateReport();
    QTRY_VERIFY_WITH_TIMEOUT(!c->autoRunBusy(), 10000);
    m_fixture->settings->setAutoCoachFrequency(0);
    c->maybeAutoGenerateReport();
    c->maybeAutoGenerateReport();
    QCOMPARE(log.count(kSkipped + "frequency disabled: 0"), 2);
}

void TestCoachAutoReports::runAsksForTheLastSevenDays()
{
    script({{"status", "pending"}}, {QJsonObject{{"status", "pending"}}, completeAnswer("Screen time down 12%")});
    m_fixture->settings->setAutoCoachFrequency(1);
    SettingsManager::instance()->save(SettingsManager::ANONYMOUS_DATA_COACH_CONTEXT, QStringLiteral("exam week"));
    AnonymousUploader *c = newCoach(m_token);
    QSignalSpy automatic(c, &AnonymousUploader::autoReportReady);
    QSignalSpy manual(c, &AnonymousUploader::manualReportReady);
    QSignalSpy loading(c, &AnonymousUploader::insightLoadingChanged);
    c->maybeAutoGenerateReport();
    QTRY_COMPARE_WITH_TIMEOUT(automatic.size(), 1, 20000);
    QCOMPARE(automatic.at(0).at(0).toString(), QStringLiteral("Screen time down 12%"));
    QCOMPARE(manual.size(), 0);
    QCOMPARE(loading.size(), 0);

    const QJsonObject sent = calls("startCoachingInsight").value(0);
    QCOMPARE(sent.value("startDate").toString(), QStringLiteral("2025-03-03"));
    QCOMPARE(sent.value("endDate").toString(), QStringLiteral("2025-03-09"));
    QCOMPARE(sent.value("userContext").toString(), QStringLiteral("exam week"));
    QCOMPARE(sent.value("autoReportMode").toString(), QStringLiteral("daily"));
    // Stored, kept with its context, not marked read.
    QCOMPARE(c->reportCount(), 1);
    QCOMPARE(c->reports().at(0).toObject().value("context").toString(), QStringLiteral("exam week"));
    QVERIFY(calls("markReportRead").isEmpty());
    QVERIFY(!c->autoRunBusy());
    QCOMPARE(c->lastAutoReportDate(), kMonday);
    QCOMPARE(CoachFixture::ini("AICoach/lastAutoReportDate").toString(), QStringLiteral("2025-03-10"));

    // Done today; after midnight the first check at or after 9:00 runs again.
    LogCapture log;
    c->maybeAutoGenerateReport();
    QVERIFY(log.contains(kSkipped + "already generated today"));
    m_clock->setLocal(kMonday.addDays(1), QTime(8, 59));
    c->maybeAutoGenerateReport();
    QVERIFY(log.contains(kSkipped + "before 9am"));
    m_clock->setLocal(kMonday.addDays(1), QTime(9, 0));
    c->maybeAutoGenerateReport();
    QVERIFY(c->autoRunBusy());
    // The date survives a restart.
    QCOMPARE(newCoach(m_token)->lastAutoReportDate(), kMonday);
}

void TestCoachAutoReports::runEnds_data()
{
    QTest::addColumn<QJsonObject>("start");
    QTest::addColumn<QJsonArray>("polls");
    QTest::addColumn<QString>("error");
    QTest::newRow("limit reached") << QJsonObject{{"status", "limit_reached"}, {"message", "Daily limit reached"}}
                                   << QJsonArray() << "Daily limit reached";
    QTest::newRow("failed on the service") << QJsonObject{{"status", "pending"}}
                                           << QJsonArray{QJsonObject{{"status", "error"}, {"message", "Model down"}}}
                                           << "Model down";
    QTest::newRow("unexpected") << QJsonObject{{"status", "queued"}} << QJsonArray() << "Unexpected response from server";
    QTest::newRow("no data") << QJsonObject{{"status", "no_data"}, {"message", "Not enough activity yet"}}
                             << QJsonArray() << "";
}

void TestCoachAutoReports::runEnds()
{
    QFETCH(QJsonObject, start);
    QFETCH(QJsonArray, polls);
    QFETCH(QString, error);
    script(start, polls);
    m_fixture->settings->setAutoCoachFrequency(2);
    AnonymousUploader *c = newCoach(m_token);
    QSignalSpy errors(c, &AnonymousUploader::insightError);
    QSignalSpy automatic(c, &AnonymousUploader::autoReportReady);
    LogCapture log;
    c->maybeAutoGenerateReport();
    QTRY_VERIFY_WITH_TIMEOUT(!c->autoRunBusy(), 20000);
    QCOMPARE(errors.size(), error.isEmpty() ? 0 : 1);
    if (!error.isEmpty())
        QCOMPARE(errors.at(0).at(0).toString(), error);
    QCOMPARE(log.contains(QStringLiteral("AI Coach: Auto-report failed, will retry next cycle")), !error.isEmpty());
    QCOMPARE(automatic.size(), 0);
    QVERIFY(!c->insightLoading());
    // It counts as this week's run: the rest of the week is skipped, the next week runs.
    QCOMPARE(CoachFixture::ini("AICoach/lastAutoReportDate").toString(), QStringLiteral("2025-03-10"));
    m_clock->setLocal(kMonday.addDays(6), QTime(20, 0));
    c->maybeAutoGenerateReport();
    QVERIFY(log.contains(kSkipped + "already generated this week (last: 2025-03-10)"));
    m_clock->setLocal(kMonday.addDays(7), QTime(9, 30));
    c->maybeAutoGenerateReport();
    QVERIFY(c->autoRunBusy());
    if (start.value("status").toString() == "no_data")
        QCOMPARE(c->insightText(), QStringLiteral("Not enough activity yet"));
}

void TestCoachAutoReports::manualRequestBesideAnAutomaticOne()
{
    // Each request is polled for its own report and ends as its own kind.
    script({{"status", "pending"}}, {QJsonObject{{"status", "pending"}}, QJsonObject{{"status", "pending"}},
                                     completeAnswer("Both done")});
    m_fixture->settings->setAutoCoachFrequency(2);
    AnonymousUploader *c = newCoach(m_token);
    QSignalSpy automatic(c, &AnonymousUploader::autoReportReady);
    QSignalSpy manual(c, &AnonymousUploader::manualReportReady);
    c->maybeAutoGenerateReport();
    QTRY_VERIFY_WITH_TIMEOUT(!c->pendingReportId().isEmpty(), 10000);
    const QString autoId = c->pendingReportId();
    c->requestInsights(QStringLiteral("2025-02-01"), QStringLiteral("2025-02-28"));
    QTRY_VERIFY_WITH_TIMEOUT(automatic.size() == 1 && manual.size() == 1, 20000);
    QVERIFY(!c->autoRunBusy());
    QVERIFY(!c->insightLoading());
    QCOMPARE(c->reportCount(), 2);

    const QList<QJsonObject> starts = calls("startCoachingInsight");
    QCOMPARE(starts.size(), 2);
    QVERIFY(starts.at(0).value("autoGenerated").toBool());
    QVERIFY(!starts.at(1).contains("autoGenerated"));
    QCOMPARE(starts.at(1).value("startDate").toString(), QStringLiteral("2025-02-01"));
    // Only the report the user asked for is marked read.
    QTRY_COMPARE_WITH_TIMEOUT(calls("markReportRead").size(), 1, 10000);
    const QString readId = calls("markReportRead").at(0).value("reportId").toString();
    QVERIFY(readId != autoId);
    QStringList ids{c->reports().at(0).toObject().value("reportId").toString(),
                    c->reports().at(1).toObject().value("reportId").toString()};
    ids.sort();
    QStringList expected{autoId, readId};
    expected.sort();
    QCOMPARE(ids, expected);
}

void TestCoachAutoReports::manualErrorLeavesTheAutomaticRunGoing()
{
    StandInHttpServer backend;
    const StandInHttpServer::Route queued{200, R"({"result":{"status":"pending","reportId":"r-auto"}})", 0, {}};
    const StandInHttpServer::Route refused{500, R"({"error":"Service unavailable"})", 0, {}};
    backend.script("/parse/functions/startCoachingInsight", {queued, refused});
    const StandInHttpServer::Route pending{200, R"({"result":{"status":"pending"}})", 0, {}};
    const StandInHttpServer::Route complete{200, R"({"result":{"status":"complete","insights":"Text","headline":"Auto"}})", 0, {}};
    backend.set("/parse/functions/checkCoachingInsight", pending);
    m_fixture->settings->setAutoCoachFrequency(2);
    // Three reports used today, of a limit of three.
    SettingsManager::instance()->save(SettingsManager::AI_COACH_REPORTS_USED_TODAY, 3);
    SettingsManager::instance()->save(SettingsManager::AI_COACH_REPORTS_USED_DATE, QDate::currentDate().toString(Qt::ISODate));
    AnonymousUploader *c = newCoach(m_token, backend.base() + "/parse/");
    c->setPollInterval(200);
    QSignalSpy automatic(c, &AnonymousUploader::autoReportReady);
    QSignalSpy errors(c, &AnonymousUploader::insightError);
    c->maybeAutoGenerateReport();
    QTRY_COMPARE_WITH_TIMEOUT(c->pendingReportId(), QStringLiteral("r-auto"), 10000);

    // A manual request over the daily limit, and one the service refuses.
    c->requestInsights();
    QCOMPARE(errors.size(), 1);
    c->setDailyReportLimit(5);
    c->requestInsights();
    QTRY_COMPARE_WITH_TIMEOUT(errors.size(), 2, 10000);
    QCOMPARE(errors.at(1).at(0).toString(), QStringLiteral("Service unavailable"));
    QVERIFY(c->autoRunBusy());
    QVERIFY(!CoachFixture::ini("AICoach/lastAutoReportDate").isValid());

    backend.set("/parse/functions/checkCoachingInsight", complete);
    QTRY_COMPARE_WITH_TIMEOUT(automatic.size(), 1, 20000);
    QCOMPARE(automatic.at(0).at(0).toString(), QStringLiteral("Auto"));
    QCOMPARE(c->lastAutoReportDate(), kMonday);
}

void TestCoachAutoReports::latestServerReport()
{
    createReport({{"headline", "An older week"}});
    createReport({{"headline", "Not finished"}, {"status", "pending"}});
    const QString id = createReport({{"headline", QString(70, 'h')}, {"feedbackRating", "up"}});
    CoachFixture::writeReports({QJsonObject{{"text", "a"}, {"reportId", id}}, QJsonObject{{"text", "b"}, {"reportId", "other"}}});
    AnonymousUploader *c = newCoach(m_token);
    QSignalSpy fetched(c, &AnonymousUploader::latestServerReportFetched);
    QSignalSpy changed(c, &AnonymousUploader::insightTextChanged);
    LogCapture log;
    c->fetchLatestServerReport();
    QVERIFY(log.contains(QStringLiteral("AI Coach: Fetching latest server report for startup notification")));
    QTRY_COMPARE_WITH_TIMEOUT(fetched.size(), 1, 10000);
    QCOMPARE(fetched.at(0).at(0).toString(), QString(70, 'h'));
    QCOMPARE(fetched.at(0).at(1).toString(), id);
    // The date of its creation on the server, a UTC date.
    QCOMPARE(fetched.at(0).at(2).toDate(), QDateTime::currentDateTimeUtc().date());
    QVERIFY(log.contains(QStringLiteral("AI Coach: Latest server report from %1 headline: %2")
                             .arg(QDateTime::currentDateTimeUtc().date().toString(Qt::ISODate), QString(60, 'h'))));
    // The service's rating reaches the local copy that had none.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(c->reports().at(0).toObject().value("feedback").toString(), QStringLiteral("up"));
    QVERIFY(!c->reports().at(1).toObject().contains("feedback"));
    QVERIFY(log.contains(QStringLiteral("AI Coach: synced feedback up for latest report ") + id));

    // A local rating is kept.
    CoachFixture::writeReports({QJsonObject{{"text", "a"}, {"reportId", id}, {"feedback", "down"}}});
    c = newCoach(m_token);
    QSignalSpy again(c, &AnonymousUploader::latestServerReportFetched);
    c->fetchLatestServerReport();
    QTRY_COMPARE_WITH_TIMEOUT(again.size(), 1, 10000);
    QCOMPARE(c->reports().at(0).toObject().value("feedback").toString(), QStringLiteral("down"));
}

void TestCoachAutoReports::latestServerReportNotAnnounced()
{
    // No token, or no consent: nothing is asked.
    LogCapture log;
    newCoach(QString())->fetchLatestServerReport();
    m_fixture->settings->setAnonDataEnabled(0);
    newCoach(m_token)->fetchLatestServerReport();
    QVERIFY(!log.contains(QStringLiteral("AI Coach: Fetching latest server report")));
    m_fixture->settings->setAnonDataEnabled(1);

    // Nothing on the server, then a newest report without a headline: no signal.
    AnonymousUploader *c = newCoach(m_token);
    auto finished = std::make_unique<QSignalSpy>(c->findChild<QNetworkAccessManager *>(), &QNetworkAccessManager::finished);
    QSignalSpy fetched(c, &AnonymousUploader::latestServerReportFetched);
    c->fetchLatestServerReport();
    QTRY_COMPARE_WITH_TIMEOUT(finished->size(), 1, 10000);
    createReport({{"headline", "Older"}});
    createReport({{"feedbackRating", "up"}});
    c->fetchLatestServerReport();
    QTRY_COMPARE_WITH_TIMEOUT(finished->size(), 2, 10000);
    QCOMPARE(fetched.size(), 0);

    // A failing backend is logged, nothing else.
    StandInHttpServer backend;
    backend.set("/parse/classes/AnonymousReport", {500, R"({"error":"down"})", 0, {}});
    c = newCoach(m_token, backend.base() + "/parse/");
    QSignalSpy failed(c, &AnonymousUploader::latestServerReportFetched);
    c->fetchLatestServerReport();
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(QStringLiteral("AI Coach: Failed to fetch latest server report:")), 10000);
    QCOMPARE(failed.size(), 0);
    // The query is JSON: the token's short form and the status, compact.
    const QUrl url(backend.received().at(0).target);
    QCOMPARE(QUrlQuery(url).queryItemValue("where", QUrl::FullyDecoded),
             QStringLiteral("{\"anonymousToken\":\"%1\",\"status\":\"complete\"}").arg(m_token.left(8)));
    QCOMPARE(QUrlQuery(url).queryItemValue("keys"), QStringLiteral("createdAt,headline,feedbackRating"));
    QCOMPARE(QUrlQuery(url).queryItemValue("order"), QStringLiteral("-createdAt"));
    QCOMPARE(QUrlQuery(url).queryItemValue("limit"), QStringLiteral("1"));
}

} // namespace tst_coachautoreports

QTEST_GUILESS_MAIN(tst_coachautoreports::TestCoachAutoReports)
#include "tst_coachautoreports.moc"
