// What the user does with a report reaches the test cloud (rating, read
// mark, applied actions) and the coach context travels both ways through the
// backend class AnonymousUserSettings. Network faults come from a stand-in.
#include "coach/CoachFixture.h"

#include "support/OpenRequests.h"
#include "support/StandInHttpServer.h"
#include "support/TestCloudServer.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QUuid>

// One namespace per test file: several are built as one compile.
namespace tst_coachsync {

class TestCoachSync : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void feedbackNeedsAReportId();
    void feedbackIsStoredAndSent_data();
    void feedbackIsStoredAndSent();
    void readMarkIsSentOnlyWithATokenAndAnId();
    void fullSyncSendsEveryUnsyncedReportOnce();
    void syncMarksOnlyWhatItSent();
    void failedSyncStaysUnsynced();
    void contextFromServer();
    void contextToServerCreatesThenUpdates();

private:
    AnonymousUploader *newCoach(const QString &token, const QString &server = QString())
    {
        SettingsManager::instance()->save(SettingsManager::ANONYMOUS_DATA_CACHED_TOKEN, token);
        AnonymousUploader *c = m_fixture->makeCoach();
        if (server.isEmpty())
            c->setParseCredentials(m_cloud.baseAddress(), m_cloud.applicationId(), m_cloud.restKey());
        else
            c->setParseCredentials(server, "app", "rest");
        return c;
    }
    AnonymousUploader *coach() { return m_fixture->coach.get(); }
    QList<QJsonObject> calls(const QString &function) { return CoachFixture::recordedCallsTo(m_cloud, m_token, function); }
    // Replies the coach's network access manager has delivered so far.
    std::unique_ptr<QSignalSpy> replies()
    {
        return std::make_unique<QSignalSpy>(coach()->findChild<QNetworkAccessManager *>(), &QNetworkAccessManager::finished);
    }
    QJsonArray contextObjects()
    {
        const QByteArray where = QUrl::toPercentEncoding(QStringLiteral("{\"anonymousToken\":\"%1\"}").arg(m_token.left(8)));
        const TestCloudServer::Reply reply =
            m_cloud.master("GET", QStringLiteral("classes/AnonymousUserSettings?where=") + QString::fromLatin1(where));
        [&] { QVERIFY2(reply.ok(), reply.raw.constData()); }();
        return reply.body.value("results").toArray();
    }
    static QJsonObject report(const QString &id, const QJsonArray &applied = QJsonArray(), bool synced = false)
    {
        QJsonObject record{{"text", "A report " + id}};
        if (!id.isEmpty())
            record.insert("reportId", id);
        if (!applied.isEmpty()) {
            record.insert("appliedActions", applied);
            record.insert("appliedActionsSynced", synced);
        }
        return record;
    }
    static QJsonArray stored()
    {
        QFile file(CoachFixture::reportsPath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(file.readAll()).array();
    }

    TestCloudServer m_cloud;
    std::unique_ptr<CoachFixture> m_fixture;
    QString m_token;
};

void TestCoachSync::initTestCase()
{
    QVERIFY2(m_cloud.load(), qPrintable(m_cloud.error()));
    CoachFixture::setUpProcess(QStringLiteral("coachsync"));
}

void TestCoachSync::init()
{
    // The short form keys the context object on the server: unique per test.
    m_token = QUuid::createUuid().toString(QUuid::Id128);
    m_fixture = std::make_unique<CoachFixture>(1);
}

void TestCoachSync::cleanup()
{
    m_fixture.reset();
}

void TestCoachSync::feedbackNeedsAReportId()
{
    CoachFixture::writeReports({report(QString())});
    newCoach(m_token);
    QSignalSpy errors(coach(), &AnonymousUploader::insightError);
    coach()->submitFeedback(QStringLiteral("up"));
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("Feedback unavailable for this report."));
    QVERIFY(!stored().at(0).toObject().contains("feedback"));
    QCOMPARE(coach()->currentFeedback(), QString());
}

void TestCoachSync::feedbackIsStoredAndSent_data()
{
    QTest::addColumn<QString>("rating");
    QTest::addColumn<QString>("comment");
    QTest::newRow("up with a comment") << "up" << "Spot on";
    QTest::newRow("down") << "down" << "";
    QTest::newRow("withdrawn") << "" << "";
}

void TestCoachSync::feedbackIsStoredAndSent()
{
    QFETCH(QString, rating);
    QFETCH(QString, comment);
    CoachFixture::writeReports({report("older"), report("r-current")});
    newCoach(m_token);
    QSignalSpy changed(coach(), &AnonymousUploader::insightTextChanged);
    coach()->submitFeedback(rating, comment);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(coach()->currentFeedback(), rating);
    QCOMPARE(stored().at(1).toObject().value("feedback").toString(), rating);
    QVERIFY(stored().at(1).toObject().contains("feedback"));
    QVERIFY(!stored().at(0).toObject().contains("feedback"));
    QTRY_COMPARE_WITH_TIMEOUT(calls("submitReportFeedback").size(), 1, 10000);
    const QJsonObject sent = calls("submitReportFeedback").at(0);
    QCOMPARE(sent.value("reportId").toString(), QStringLiteral("r-current"));
    QCOMPARE(sent.value("anonymousToken").toString(), m_token);
    QCOMPARE(sent.value("rating").toString(), rating);
    QCOMPARE(sent.contains("comment"), !comment.isEmpty());
    QCOMPARE(sent.value("comment").toString(), comment);
}

void TestCoachSync::readMarkIsSentOnlyWithATokenAndAnId()
{
    CoachFixture::writeReports({report("r-old"), report("r-shown")});
    newCoach(m_token);
    coach()->markReportRead();
    coach()->markReportRead(QStringLiteral("r-old"));
    QTRY_COMPARE_WITH_TIMEOUT(calls("markReportRead").size(), 2, 10000);
    QSet<QString> ids;
    for (const QJsonObject &sent : calls("markReportRead")) {
        QCOMPARE(sent.value("anonymousToken").toString(), m_token);
        ids.insert(sent.value("reportId").toString());
    }
    QCOMPARE(ids, (QSet<QString>{"r-shown", "r-old"}));

    // Without a token, and for a report without an id, nothing is sent.
    StandInHttpServer backend;
    CoachFixture::writeReports({report(QString())});
    newCoach(QString(), backend.base() + "/parse/");
    coach()->markReportRead(QStringLiteral("r1"));
    newCoach(m_token, backend.base() + "/parse/");
    coach()->markReportRead();
    coach()->syncAllAppliedActions();
    // (The report without an id is looked for on the server, as at every start.)
    QCOMPARE(openRequests(*coach()).filter(QStringLiteral("/functions/")), QStringList());
    QCOMPARE(backend.requests().filter(QStringLiteral("/functions/")), QStringList());
}

void TestCoachSync::fullSyncSendsEveryUnsyncedReportOnce()
{
    CoachFixture::writeReports({report("r1", {0, 2}), report("r-synced", {1}, true), report(QString(), {1}),
                                report("r-none"), report("r2", {3})});
    newCoach(m_token);
    coach()->syncAllAppliedActions();
    QTRY_VERIFY_WITH_TIMEOUT(stored().at(4).toObject().value("appliedActionsSynced").toBool(), 10000);
    const QList<QJsonObject> sent = calls("syncAppliedActions");
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.at(0).value("anonymousToken").toString(), m_token);
    QCOMPARE(sent.at(0).value("actions").toArray(),
             (QJsonArray{QJsonObject{{"reportId", "r1"}, {"appliedActions", QJsonArray{0, 2}}},
                         QJsonObject{{"reportId", "r2"}, {"appliedActions", QJsonArray{3}}}}));
    const QJsonArray after = stored();
    QVERIFY(after.at(0).toObject().value("appliedActionsSynced").toBool());
    // A report without an id is never sent and stays unsynced.
    QVERIFY(!after.at(2).toObject().value("appliedActionsSynced").toBool());
    QVERIFY(!after.at(3).toObject().contains("appliedActionsSynced"));

    // Nothing left: the next sync sends nothing.
    coach()->syncAllAppliedActions();
    QCOMPARE(openRequests(*coach()), QStringList());
    QCOMPARE(calls("syncAppliedActions").size(), 1);

    // One report's applied action, from the suggested change, is synced at once.
    CoachFixture::writeReports({report("r3")});
    newCoach(m_token)->markActionApplied(1);
    QCOMPARE(stored().at(0).toObject().value("appliedActionsSynced").toBool(), false);
    QTRY_VERIFY_WITH_TIMEOUT(stored().at(0).toObject().value("appliedActionsSynced").toBool(), 10000);
    QCOMPARE(calls("syncAppliedActions").at(1).value("actions").toArray(),
             (QJsonArray{QJsonObject{{"reportId", "r3"}, {"appliedActions", QJsonArray{1}}}}));
}

void TestCoachSync::syncMarksOnlyWhatItSent()
{
    // The full sync is answered late; meanwhile another action of the report
    // is applied, whose own sync fails. The report must stay unsynced.
    StandInHttpServer backend;
    const StandInHttpServer::Route late{200, R"({"result":{"ok":true}})", 600, {}};
    const StandInHttpServer::Route broken{500, R"({"error":"down"})", 0, {}};
    backend.script("/parse/functions/syncAppliedActions", {late, broken});
    CoachFixture::writeReports({report("r1", {0})});
    newCoach(m_token, backend.base() + "/parse/");
    auto finished = replies();
    coach()->syncAllAppliedActions();
    QVERIFY(backend.waitForRequests(1));
    coach()->markActionApplied(1);
    QTRY_COMPARE_WITH_TIMEOUT(finished->size(), 2, 10000);
    const QJsonObject record = stored().at(0).toObject();
    QCOMPARE(record.value("appliedActions").toArray(), (QJsonArray{0, 1}));
    QVERIFY(!record.value("appliedActionsSynced").toBool());
}

void TestCoachSync::failedSyncStaysUnsynced()
{
    StandInHttpServer backend;
    backend.set("/parse/functions/syncAppliedActions", {500, R"({"error":"down"})", 0, {}});
    CoachFixture::writeReports({report("r1", {0}), report("r2")});
    newCoach(m_token, backend.base() + "/parse/");
    auto finished = replies();
    coach()->syncAllAppliedActions();
    coach()->markActionApplied(2);
    QTRY_COMPARE_WITH_TIMEOUT(finished->size(), 2, 10000);
    QCOMPARE(backend.count("/parse/functions/syncAppliedActions"), 2);
    QVERIFY(!stored().at(0).toObject().value("appliedActionsSynced").toBool());
    QVERIFY(!stored().at(1).toObject().value("appliedActionsSynced").toBool());
}

void TestCoachSync::contextFromServer()
{
    newCoach(m_token);
    coach()->saveSetting(QStringLiteral("coachContext"), QStringLiteral("Deep work in the mornings"));
    // No object on the server yet: nothing changes.
    auto finished = replies();
    QSignalSpy synced(coach(), &AnonymousUploader::coachContextSynced);
    coach()->syncContextFromServer();
    QTRY_COMPARE_WITH_TIMEOUT(finished->size(), 1, 10000);
    QCOMPARE(synced.size(), 0);

    const TestCloudServer::Reply created = m_cloud.master(
        "POST", QStringLiteral("classes/AnonymousUserSettings"),
        {{"anonymousToken", m_token.left(8)}, {"coachContext", "Deep work in the mornings"}});
    QVERIFY2(created.ok(), created.raw.constData());
    coach()->syncContextFromServer();
    QTRY_COMPARE_WITH_TIMEOUT(finished->size(), 2, 10000);
    QCOMPARE(synced.size(), 0);

    QVERIFY(m_cloud.master("PUT", "classes/AnonymousUserSettings/" + created.body.value("objectId").toString(),
                           {{"coachContext", "Exams until June"}}).ok());
    coach()->syncContextFromServer();
    QTRY_COMPARE_WITH_TIMEOUT(synced.size(), 1, 10000);
    QCOMPARE(synced.at(0).at(0).toString(), QStringLiteral("Exams until June"));
    QCOMPARE(coach()->loadSetting(QStringLiteral("coachContext")), QStringLiteral("Exams until June"));
    QCOMPARE(CoachFixture::ini("AnonymousData/coachContext").toString(), QStringLiteral("Exams until June"));
}

void TestCoachSync::contextToServerCreatesThenUpdates()
{
    newCoach(m_token);
    auto finished = replies();
    auto *debounce = coach()->findChild<QTimer *>(QStringLiteral("coachContextUploadTimer"));
    QVERIFY(debounce);
    coach()->saveSetting(QStringLiteral("windowGeometry"), QStringLiteral("10,10,800,600"));
    QVERIFY(!debounce->isActive());

    // A burst of edits: only the last text goes, once.
    for (const char *text : {"Fewer", "Fewer videos", "Fewer videos at night"})
        coach()->saveSetting(QStringLiteral("coachContext"), QString::fromLatin1(text));
    QVERIFY(debounce->isActive());
    QCOMPARE(debounce->interval(), 2000);
    QTRY_COMPARE_WITH_TIMEOUT(finished->size(), 2, 15000); // the query, then the create
    QJsonArray objects = contextObjects();
    QCOMPARE(objects.size(), 1);
    const QString objectId = objects.at(0).toObject().value("objectId").toString();
    QCOMPARE(objects.at(0).toObject().value("anonymousToken").toString(), m_token.left(8));
    QCOMPARE(objects.at(0).toObject().value("coachContext").toString(), QStringLiteral("Fewer videos at night"));

    // The next change updates the same object, an empty text too.
    coach()->uploadContextToServer(QString());
    QTRY_COMPARE_WITH_TIMEOUT(finished->size(), 4, 15000);
    objects = contextObjects();
    QCOMPARE(objects.size(), 1);
    QCOMPARE(objects.at(0).toObject().value("objectId").toString(), objectId);
    QCOMPARE(objects.at(0).toObject().value("coachContext").toString(), QString());
}

} // namespace tst_coachsync

QTEST_GUILESS_MAIN(tst_coachsync::TestCoachSync)
#include "tst_coachsync.moc"
