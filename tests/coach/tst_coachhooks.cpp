// The coach's hooks in the real main controller: a crash inferred at start,
// reports announced as notices, the unread headline kept for the next start,
// the notice's click and close, and the cloud account's user id (with the
// guest purge), consent and daily report limit.
#include "coach/CoachFixture.h"

#include "support/LogCapture.h"
#include "support/TestCloudConfig.h"
#include "support/TestCloudServer.h"

#include "app/MainCoachLinks.h"
#include "app/WindowControllerMain.h"
#include "notify/ControllerNotifications.h"
#include "platform/base/UtilsFunctions.h"
#include "cloud/ControllerParseServer.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUuid>

namespace {
const QString kFallback = QStringLiteral("Your AI Coach report is ready. Click to view.");
const QString kFetching = QStringLiteral("AI Coach: Fetching latest server report for startup notification");

QDate today() { return UtilsFunctions::instance()->systemLocal().date(); }
QString iso(const QDate &date) { return date.toString(Qt::ISODate); }
} // namespace

class TestCoachHooks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void createdWithItsConnections();
    void reportNotices_data();
    void reportNotices();
    void serverReportNotice_data();
    void serverReportNotice();
    void startupNotice_data();
    void startupNotice();
    void clickOpensTheCoach();
    void dismissSuppressesUntilNewer();
    void consentFromTheCloud_data();
    void consentFromTheCloud();
    void consentToTheCloud();
    void reportLimitFromTheCloud();
    void cloudUserIdAndTheGuestPurge();

private:
    AnonymousUploader *coach() const { return m_main->getAnonymousUploader(); }
    ControllerNotifications *notices() const { return m_main->getControllerNotifications(); }
    ControllerParseServer *cloud() const { return m_main->controllerParseServer(); }
    static QVariant ini(const char *key) { return CoachFixture::ini(QLatin1String(key)); }
    static void setIni(const char *key, const QVariant &value) { CoachFixture::setIni(QLatin1String(key), value); }
    QList<QJsonObject> calls(const QString &function) { return CoachFixture::recordedCallsTo(m_cloud, m_token, function); }

    TestCloudServer m_cloud;
    QString m_token = QUuid::createUuid().toString(QUuid::Id128);
    std::unique_ptr<WindowControllerMain> m_main;
};

void TestCoachHooks::initTestCase()
{
    QVERIFY2(m_cloud.load(), qPrintable(m_cloud.error()));
    CoachFixture::setUpProcess(QStringLiteral("coachhooks"));
    pointCloudAccountAt(m_cloud);
    SettingsManager::instance()->save(SettingsManager::ANONYMOUS_DATA_PREFERENCE, 1);
    SettingsManager::instance()->save(SettingsManager::ANONYMOUS_DATA_CACHED_TOKEN, m_token);
    CoachFixture::writeReports({QJsonObject{{"text", "Shown"}, {"reportId", "r-shown"}}});
    {
        // The previous run recorded its start and then crashed.
        ControllerSettings settings;
        AnonymousUploader previous(&settings);
        previous.saveAppEvent(QStringLiteral("app_start"), QStringLiteral("manual"));
    }
    // No login: the tests play the cloud client's account themselves.
    SettingsManager::instance()->save(SettingsManager::COMMON_SIGN_ON_MODE, int(WindowControllerMain::DISABLE));
    m_main = std::make_unique<WindowControllerMain>();

    // The start-up check 10 s after creation, and the automatic-report timer
    // from the first turn of the event loop; the tests call both themselves.
    auto *startup = m_main->coachHooks()->findChild<QTimer *>(QStringLiteral("coachStartupNoticeTimer"));
    QVERIFY(startup);
    QVERIFY(startup->isActive());
    QVERIFY(startup->isSingleShot());
    QCOMPARE(startup->interval(), 10000);
    startup->stop();
    auto *automatic = coach()->findChild<QTimer *>(QStringLiteral("coachAutoReportTimer"));
    QTRY_VERIFY(automatic->isActive());
    automatic->stop();
}

void TestCoachHooks::init()
{
    for (const char *key : {"AICoach/pendingHeadline", "AICoach/pendingHeadlineDate", "AICoach/lastReadReportDate"})
        setIni(key, QVariant());
    m_main->controllerSettings()->setAnonDataEnabled(1);
    m_main->controllerSettings()->setAutoCoachFrequency(2);
    cloud()->setUsername(QString());
}

void TestCoachHooks::createdWithItsConnections()
{
    QVERIFY(coach());
    QVERIFY(m_main->coachHooks());
    // The crash inferred from a start without a stop, then this start.
    const QJsonArray apps = coach()->activityAnalyzer()->getAppEventBatch(0);
    QCOMPARE(apps.size(), 3);
    QCOMPARE(apps.at(1).toObject().value("eventType").toString(), QStringLiteral("app_stop"));
    QCOMPARE(apps.at(1).toObject().value("detail").toString(), QStringLiteral("crash_inferred"));
    QCOMPARE(apps.at(2).toObject().value("eventType").toString(), QStringLiteral("app_start"));
    QVERIFY(coach()->supportsActions());
    QCOMPARE(coach()->devMode(), m_main->isDevPC());
}

void TestCoachHooks::reportNotices_data()
{
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<QString>("headline");
    QTest::addColumn<QString>("message");
    QTest::newRow("automatic") << true << "Screen time down 12%" << "Screen time down 12%";
    QTest::newRow("automatic, no headline") << true << "" << kFallback;
    QTest::newRow("asked for") << false << "Calmer evenings" << "Calmer evenings";
    QTest::newRow("asked for, no headline") << false << "" << kFallback;
}

void TestCoachHooks::reportNotices()
{
    QFETCH(bool, automatic);
    QFETCH(QString, headline);
    QFETCH(QString, message);
    QSignalSpy shown(notices(), &ControllerNotifications::showAnimated);
    if (automatic)
        emit coach()->autoReportReady(headline);
    else
        emit coach()->manualReportReady(headline);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(notices()->title(), QStringLiteral("AI Coach Report"));
    QCOMPARE(notices()->message(), message);
    QCOMPARE(notices()->notificationAction(), QStringLiteral("openAICoach"));
    QCOMPARE(notices()->displayDuration(), automatic ? 60000 : 30000);
    // Only an automatic report waits to be read at the next start.
    QCOMPARE(ini("AICoach/pendingHeadline").toString(), automatic ? message : QString());
    QCOMPARE(ini("AICoach/pendingHeadlineDate").toString(), automatic ? iso(today()) : QString());
}

void TestCoachHooks::serverReportNotice_data()
{
    QTest::addColumn<int>("daysAgo"); // -1: no date
    QTest::addColumn<int>("lastReadDaysAgo"); // -1: none
    QTest::addColumn<QString>("log"); // empty: shown
    QTest::newRow("15 days old") << 15 << -1 << "AI Coach: Server report too old to notify:";
    QTest::newRow("14 days old") << 14 << -1 << "";
    QTest::newRow("read on its day") << 14 << 14 << "AI Coach: Server report already read, skipping notification";
    QTest::newRow("read after it") << 2 << 1 << "AI Coach: Server report already read, skipping notification";
    QTest::newRow("newer than the last read") << 2 << 3 << "";
    QTest::newRow("no date") << -1 << 1 << "";
}

void TestCoachHooks::serverReportNotice()
{
    QFETCH(int, daysAgo);
    QFETCH(int, lastReadDaysAgo);
    QFETCH(QString, log);
    if (lastReadDaysAgo >= 0)
        setIni("AICoach/lastReadReportDate", iso(today().addDays(-lastReadDaysAgo)));
    const QDate date = daysAgo >= 0 ? today().addDays(-daysAgo) : QDate();
    QSignalSpy shown(notices(), &ControllerNotifications::showAnimated);
    LogCapture capture;
    emit coach()->latestServerReportFetched(QStringLiteral("From the server"), QStringLiteral("r9"), date);
    if (!log.isEmpty()) {
        QVERIFY2(capture.contains(log), qPrintable(capture.lines().join('\n')));
        QCOMPARE(shown.size(), 0);
        QVERIFY(!ini("AICoach/pendingHeadline").isValid());
        return;
    }
    QCOMPARE(shown.size(), 1);
    QCOMPARE(notices()->message(), QStringLiteral("From the server"));
    QCOMPARE(notices()->displayDuration(), 60000);
    QCOMPARE(ini("AICoach/pendingHeadline").toString(), QStringLiteral("From the server"));
    QCOMPARE(ini("AICoach/pendingHeadlineDate").toString(), iso(date));
    QVERIFY(capture.contains(QStringLiteral("AI Coach: Showing server-fetched report from ") + iso(date)));
}

void TestCoachHooks::startupNotice_data()
{
    QTest::addColumn<int>("preference");
    QTest::addColumn<int>("frequency");
    QTest::addColumn<QString>("pending");
    QTest::addColumn<QString>("pendingDate");
    QTest::addColumn<int>("lastReadDaysAgo"); // -1: none
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("fetched");
    QTest::addColumn<bool>("kept");
    const QString yesterday = iso(today().addDays(-1));
    QTest::newRow("yesterday, unread") << 1 << 2 << "Unread" << yesterday << 2 << true << false << true;
    QTest::newRow("3 days old") << 1 << 1 << "Unread" << iso(today().addDays(-3)) << -1 << true << false << true;
    QTest::newRow("4 days old: stale") << 1 << 2 << "Unread" << iso(today().addDays(-4)) << -1 << false << true << false;
    QTest::newRow("read since") << 1 << 2 << "Read" << yesterday << 1 << false << false << false;
    QTest::newRow("bad date") << 1 << 2 << "Unread" << "someday" << 0 << true << false << true;
    QTest::newRow("nothing pending") << 1 << 2 << "" << "" << -1 << false << true << false;
    QTest::newRow("consent off") << 0 << 2 << "Unread" << yesterday << -1 << false << false << true;
    QTest::newRow("no automatic reports") << 1 << 0 << "" << "" << -1 << false << false << false;
}

void TestCoachHooks::startupNotice()
{
    QFETCH(int, preference);
    QFETCH(int, frequency);
    QFETCH(QString, pending);
    QFETCH(QString, pendingDate);
    QFETCH(int, lastReadDaysAgo);
    QFETCH(bool, shown);
    QFETCH(bool, fetched);
    QFETCH(bool, kept);
    m_main->controllerSettings()->setAnonDataEnabled(preference);
    m_main->controllerSettings()->setAutoCoachFrequency(frequency);
    if (!pending.isEmpty())
        setIni("AICoach/pendingHeadline", pending);
    if (!pendingDate.isEmpty())
        setIni("AICoach/pendingHeadlineDate", pendingDate);
    if (lastReadDaysAgo >= 0)
        setIni("AICoach/lastReadReportDate", iso(today().addDays(-lastReadDaysAgo)));
    QSignalSpy notices(this->notices(), &ControllerNotifications::showAnimated);
    LogCapture log;
    m_main->coachHooks()->checkStartupNotice();
    QCOMPARE(notices.size(), shown ? 1 : 0);
    if (shown) {
        QCOMPARE(this->notices()->message(), pending);
        QCOMPARE(this->notices()->displayDuration(), 60000);
    }
    QCOMPARE(log.contains(kFetching), fetched);
    QCOMPARE(log.contains(QStringLiteral("AI Coach: Clearing stale pending notification from ") + pendingDate),
             fetched && !pending.isEmpty());
    QCOMPARE(ini("AICoach/pendingHeadline").toString(), kept ? pending : QString());
    QCOMPARE(ini("AICoach/pendingHeadlineDate").isValid(), kept);
}

void TestCoachHooks::clickOpensTheCoach()
{
    // A notice of another kind: its click changes nothing of the coach's.
    setIni("AICoach/pendingHeadline", QStringLiteral("Unread"));
    notices()->notify(true, QStringLiteral("Plan"), QStringLiteral("Started"), QString(), 5000, QString());
    QSignalSpy open(m_main.get(), &WindowControllerMain::showAICoachWindow);
    emit notices()->notificationClicked();
    emit notices()->notificationDismissed();
    QCOMPARE(open.size(), 0);
    QCOMPARE(ini("AICoach/pendingHeadline").toString(), QStringLiteral("Unread"));
    QVERIFY(!ini("AICoach/lastReadReportDate").isValid());

    emit coach()->autoReportReady(QStringLiteral("New report"));
    LogCapture log;
    emit notices()->notificationClicked();
    QVERIFY(log.contains(QStringLiteral("AI Coach: Notification clicked, action: openAICoach")));
    QCOMPARE(open.size(), 1);
    QVERIFY(!ini("AICoach/pendingHeadline").isValid());
    QVERIFY(!ini("AICoach/pendingHeadlineDate").isValid());
    QCOMPARE(ini("AICoach/lastReadReportDate").toString(), iso(today()));
    // The report shown in the coach is marked read on the server.
    QTRY_COMPARE_WITH_TIMEOUT(calls("markReportRead").size(), 1, 10000);
    QCOMPARE(calls("markReportRead").at(0).value("reportId").toString(), QStringLiteral("r-shown"));
}

void TestCoachHooks::dismissSuppressesUntilNewer()
{
    const QDate fiveDaysAgo = today().addDays(-5);
    emit coach()->latestServerReportFetched(QStringLiteral("Older report"), QStringLiteral("r5"), fiveDaysAgo);
    LogCapture log;
    notices()->dismissNotification();
    QVERIFY(log.contains(QStringLiteral("AI Coach: Notification dismissed, suppressing until newer report")));
    QCOMPARE(ini("AICoach/lastReadReportDate").toString(), iso(fiveDaysAgo));
    QVERIFY(!ini("AICoach/pendingHeadline").isValid());
    // The same report is not announced again; a newer one is.
    QSignalSpy shown(notices(), &ControllerNotifications::showAnimated);
    emit coach()->latestServerReportFetched(QStringLiteral("Older report"), QStringLiteral("r5"), fiveDaysAgo);
    QCOMPARE(shown.size(), 0);
    emit coach()->latestServerReportFetched(QStringLiteral("Newer report"), QStringLiteral("r6"), fiveDaysAgo.addDays(1));
    QCOMPARE(shown.size(), 1);

    // A notice without a pending date: today becomes the last read date.
    setIni("AICoach/pendingHeadlineDate", QVariant());
    notices()->dismissNotification();
    QCOMPARE(ini("AICoach/lastReadReportDate").toString(), iso(today()));
}

void TestCoachHooks::consentFromTheCloud_data()
{
    QTest::addColumn<int>("local");
    QTest::addColumn<bool>("optedIn");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("userName");
    QTest::addColumn<int>("expected");
    QTest::newRow("undecided, both on") << -1 << true << true << "someone@example.com" << 1;
    QTest::newRow("off, both on") << 0 << true << true << "someone@example.com" << 1;
    QTest::newRow("on, both on") << 1 << true << true << "someone@example.com" << 1;
    QTest::newRow("off, not enabled") << 0 << true << false << "someone@example.com" << 0;
    QTest::newRow("undecided, not opted in") << -1 << false << true << "someone@example.com" << -1;
    QTest::newRow("on stays on") << 1 << true << false << "someone@example.com" << 1;
    QTest::newRow("guest account") << 0 << true << true << "guestauth" << 0;
    QTest::newRow("no login name") << 0 << true << true << "" << 0;
}

void TestCoachHooks::consentFromTheCloud()
{
    QFETCH(int, local);
    QFETCH(bool, optedIn);
    QFETCH(bool, enabled);
    QFETCH(QString, userName);
    QFETCH(int, expected);
    m_main->controllerSettings()->setAnonDataEnabled(local);
    m_main->setShowAnonymousConsent(true);
    cloud()->setUsername(userName);
    LogCapture log;
    emit cloud()->anonDataLoaded(optedIn, enabled);
    QVERIFY(log.contains(QStringLiteral("Anonymous data from cloud: optedIn= %1 enabled= %2")
                             .arg(optedIn ? "true" : "false", enabled ? "true" : "false")));
    QCOMPARE(m_main->controllerSettings()->anonDataEnabled(), expected);
    QCOMPARE(m_main->showAnonymousConsent(), !(expected == 1 && optedIn && enabled));
    QCOMPARE(coach()->effectiveShareData(), expected == 1);
}

void TestCoachHooks::consentToTheCloud()
{
    // Both account fields are written for a signed-in account (here without
    // an object id, so the cloud client refuses each by name); never for the guest.
    cloud()->setUsername(QStringLiteral("someone@example.com"));
    cloud()->setUserObjectId(QString());
    LogCapture log;
    m_main->controllerSettings()->setAnonDataEnabled(0);
    QCOMPARE(log.count(QStringLiteral("updateUserField: No user object ID")), 2);
    cloud()->setUsername(QString());
    m_main->controllerSettings()->setAnonDataEnabled(1);
    cloud()->setUsername(QStringLiteral("guestauth"));
    m_main->controllerSettings()->setAnonDataEnabled(0);
    QCOMPARE(log.count(QStringLiteral("updateUserField: No user object ID")), 2);
}

void TestCoachHooks::reportLimitFromTheCloud()
{
    LogCapture log;
    emit cloud()->aiCoachReportLimitLoaded(7);
    QVERIFY(log.contains(QStringLiteral("AI Coach report limit from cloud: 7")));
    QCOMPARE(coach()->dailyReportLimit(), 7);
    emit cloud()->aiCoachReportLimitLoaded(0);
    QCOMPARE(coach()->dailyReportLimit(), 7);
}

void TestCoachHooks::cloudUserIdAndTheGuestPurge()
{
    QVERIFY(coach()->reportCount() > 0);
    // A signed-in account: the coach gets its id, the settings controller too.
    cloud()->setUsername(QStringLiteral("someone@example.com"));
    cloud()->setUserObjectId(QStringLiteral("user42"));
    emit cloud()->userObjectIdChanged();
    QCOMPARE(coach()->cloudUserId(), QStringLiteral("user42"));
    QCOMPARE(m_main->controllerSettings()->parseServerUserObjectId(), QStringLiteral("user42"));

    // The guest account with a token of another identity: nothing goes.
    setIni("TokenizeService/guestTokenPrefix", QStringLiteral("0badf00d"));
    cloud()->setUsername(QString());
    cloud()->setUserObjectId(QStringLiteral("guest1"));
    emit cloud()->userObjectIdChanged();
    QCOMPARE(coach()->cloudUserId(), QStringLiteral("user42"));
    QCOMPARE(m_main->controllerSettings()->parseServerUserObjectId(), QStringLiteral("guest1"));
    QVERIFY(coach()->reportCount() > 0);
    QCOMPARE(coach()->anonymousToken(), m_token);

    // The guest account's own token: its reports and upload state are cleared.
    setIni("TokenizeService/guestTokenPrefix", m_token.left(8));
    cloud()->setUsername(QStringLiteral("guestauth"));
    emit cloud()->userObjectIdChanged();
    QCOMPARE(coach()->reportCount(), 0);
    QVERIFY(coach()->anonymousToken().isEmpty());
    QVERIFY(!QFile::exists(CoachFixture::reportsPath()) || coach()->reports().isEmpty());
    QCOMPARE(coach()->cloudUserId(), QStringLiteral("user42"));
    setIni("TokenizeService/guestTokenPrefix", QVariant());
}

ZELMORA_TEST_MAIN(argc, argv)
{
    // A socket name of this test's own for the add-on server.
    qputenv("USER", QByteArray("zelmora-coachhooks-test-") + QByteArray::number(qint64(QCoreApplication::applicationPid())));
    // The program's own name from the start: the report file is found where
    // the main controller's coach looks for it.
    QCoreApplication::setApplicationName(QStringLiteral("Zelmora"));
    QApplication app(argc, argv);
    TestCoachHooks test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_coachhooks.moc"
