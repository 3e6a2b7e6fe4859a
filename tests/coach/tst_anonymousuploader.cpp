// The coach object: consent by preference and locale, the event hooks, its
// settings, the start values, the request builder and the upload timers.
#include "coach/CoachFixture.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

// One namespace per test file: several are built as one compile.
namespace tst_anonymousuploader {

class TestAnonymousUploader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { CoachFixture::setUpProcess(QStringLiteral("anonymousuploader")); }
    void consentByLocale_data();
    void consentByLocale();
    void consentChangeDrivesTheTimers();
    void screenSettings();
    void planDataSettings();
    void startValues();
    void requestBuilder();
    void anonymousPlanId();

private:
    static QTimer *timer(AnonymousUploader *coach, const char *name)
    {
        return coach->findChild<QTimer *>(QLatin1String(name));
    }
};

void TestAnonymousUploader::consentByLocale_data()
{
    QTest::addColumn<int>("preference");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("consented");
    QTest::addColumn<bool>("gdpr");

    const QLocale germany(QLocale::German, QLocale::Germany);
    const QLocale states(QLocale::English, QLocale::UnitedStates);
    const QLocale kingdom(QLocale::English, QLocale::UnitedKingdom);
    const QLocale norway(QLocale::NorwegianBokmal, QLocale::Norway);
    const QLocale noTerritory = QLocale::c();
    // Undecided is no everywhere: nothing is shared before the user says yes.
    QTest::newRow("undecided, Germany") << -1 << germany << false << true;
    QTest::newRow("undecided, United States") << -1 << states << false << false;
    QTest::newRow("undecided, no territory") << -1 << noTerritory << false << true;
    QTest::newRow("yes, Germany") << 1 << germany << true << true;
    QTest::newRow("yes, United States") << 1 << states << true << false;
    QTest::newRow("yes, no territory") << 1 << noTerritory << true << true;
    QTest::newRow("no, United States") << 0 << states << false << false;
    QTest::newRow("no, United Kingdom") << 0 << kingdom << false << true;
    QTest::newRow("yes, Norway") << 1 << norway << true << true;
}

void TestAnonymousUploader::consentByLocale()
{
    QFETCH(int, preference);
    QFETCH(QLocale, locale);
    QFETCH(bool, consented);
    QFETCH(bool, gdpr);

    CoachFixture f(preference);
    AnonymousUploader *coach = f.makeCoach();
    coach->setSystemLocaleSource([locale] { return locale; });
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^AI Coach: System locale: \\S+ territory: \\w+ \\(.+\\)$"));
    QCOMPARE(coach->property("gdprRegion").toBool(), gdpr);
    QCOMPARE(coach->property("consented").toBool(), consented);

    // The hooks record only with consent.
    coach->saveAppEvent(QStringLiteral("app_start"), QStringLiteral("manual"));
    coach->savePlanEvent(QStringLiteral("start"), QStringLiteral("{p}"), QStringLiteral("Quick"), QString());
    coach->saveBlockEvent(QStringLiteral("{p}"), QStringLiteral("game"), QStringLiteral("app"), QStringLiteral("Kill"));
    QCOMPARE(coach->lastAppEventType(), consented ? QStringLiteral("app_start") : QString());
    const ActivityAnalyzer::Pending pending = coach->activityAnalyzer()->readPending();
    QCOMPARE(pending.planEvents.size(), consented ? 1 : 0);
    QCOMPARE(pending.blockEvents.size(), consented ? 1 : 0);
    if (consented) {
        const qint64 stamp = pending.blockEvents.at(0).toObject().value("timestamp").toInteger();
        QVERIFY(qAbs(stamp - QDateTime::currentSecsSinceEpoch()) <= 5); // the system clock's UTC seconds
    }
}

void TestAnonymousUploader::consentChangeDrivesTheTimers()
{
    {
        CoachFixture f(1);
        AnonymousUploader *coach = f.makeCoach();
        // Sharing on at start: the first upload after 30 s, then every 4 hours.
        QVERIFY(timer(coach, "coachFirstUploadTimer")->isActive());
        QCOMPARE(timer(coach, "coachFirstUploadTimer")->interval(), 30000);
        QVERIFY(timer(coach, "coachUploadTimer")->isActive());
        QCOMPARE(timer(coach, "coachUploadTimer")->interval(), 14400000);
        QVERIFY(!timer(coach, "coachUploadTimer")->isSingleShot());
    }

    CoachFixture f(-1);
    AnonymousUploader *coach = f.makeCoach();
    QVERIFY(!timer(coach, "coachFirstUploadTimer")->isActive());
    QVERIFY(!timer(coach, "coachUploadTimer")->isActive());
    QSignalSpy consent(coach, &AnonymousUploader::consentedChanged);

    // Yes: 4-hourly uploads, and one after a second.
    f.settings->setAnonDataEnabled(1);
    QCOMPARE(consent.size(), 1);
    QVERIFY(timer(coach, "coachUploadTimer")->isActive());
    QTimer *soon = timer(coach, "coachConsentUploadTimer");
    QVERIFY(soon->isActive());
    QCOMPARE(soon->interval(), 1000);
    QVERIFY(soon->isSingleShot());
    // Its upload ran: the one-time full re-upload mark is written by the first upload.
    QTRY_VERIFY_WITH_TIMEOUT(CoachFixture::ini(QStringLiteral("AnonymousData/reuploadMigrationV2Done")).toBool(), 5000);

    // No again before the second is up: nothing is started.
    f.settings->setAnonDataEnabled(0);
    QCOMPARE(consent.size(), 2);
    f.settings->setAnonDataEnabled(1);
    f.settings->setAnonDataEnabled(0);
    QVERIFY(!timer(coach, "coachUploadTimer")->isActive());
    QVERIFY(!timer(coach, "coachConsentUploadTimer")->isActive());
    QCOMPARE(SettingsManager::instance()->load(SettingsManager::ANONYMOUS_DATA_PREFERENCE).toInt(), 0);
}

void TestAnonymousUploader::screenSettings()
{
    CoachFixture f;
    AnonymousUploader *coach = f.makeCoach();
    QCOMPARE(coach->loadSetting(QStringLiteral("coachContext"), QStringLiteral("none yet")), QStringLiteral("none yet"));
    coach->saveSetting(QStringLiteral("coachContext"), QStringLiteral("Write the thesis"));
    coach->saveSetting(QStringLiteral("windowGeometry"), QStringLiteral("10,20,600,400"));
    QCOMPARE(coach->loadSetting(QStringLiteral("coachContext")), QStringLiteral("Write the thesis"));
    QCOMPARE(SettingsManager::instance()->load(SettingsManager::AI_COACH_WINDOW_GEOMETRY).toString(),
             QStringLiteral("10,20,600,400"));
    QCOMPARE(CoachFixture::ini(QStringLiteral("AnonymousData/coachContext")).toString(), QStringLiteral("Write the thesis"));

    // Only those two keys, spelled exactly.
    SettingsManager::instance()->save(SettingsManager::AI_COACH_PENDING_HEADLINE, QStringLiteral("stored"));
    QCOMPARE(coach->loadSetting(QStringLiteral("pendingHeadline"), QStringLiteral("default")), QStringLiteral("default"));
    QCOMPARE(coach->loadSetting(QStringLiteral("CoachContext"), QStringLiteral("default")), QStringLiteral("default"));
    coach->saveSetting(QStringLiteral("pendingHeadline"), QStringLiteral("changed"));
    QCOMPARE(SettingsManager::instance()->load(SettingsManager::AI_COACH_PENDING_HEADLINE).toString(), QStringLiteral("stored"));
}

void TestAnonymousUploader::planDataSettings()
{
    CoachFixture f;
    AnonymousUploader *coach = f.makeCoach();
    QSignalSpy plans(coach, &AnonymousUploader::includePlansChanged);
    QSignalSpy generalise(coach, &AnonymousUploader::generaliseDataChanged);
    QVERIFY(coach->includePlans());
    QVERIFY(!coach->generaliseData());
    coach->setIncludePlans(true); // missing reads as true already
    coach->setGeneraliseData(false);
    QCOMPARE(plans.size(), 0);
    QCOMPARE(generalise.size(), 0);
    QVERIFY(!SettingsManager::instance()->load(SettingsManager::ANONYMOUS_DATA_INCLUDE_PLANS).isValid());

    QVERIFY(coach->setProperty("includePlans", false));
    QVERIFY(coach->setProperty("generaliseData", true));
    QCOMPARE(plans.size(), 1);
    QCOMPARE(generalise.size(), 1);
    QVERIFY(!coach->includePlans());
    QVERIFY(coach->generaliseData());
    QCOMPARE(CoachFixture::ini(QStringLiteral("AnonymousData/generaliseData")).toBool(), true);
}

void TestAnonymousUploader::startValues()
{
    {
        CoachFixture f;
        SettingsManager::instance()->save(SettingsManager::ANONYMOUS_DATA_CACHED_TOKEN, QStringLiteral("0123456789abcdef"));
        SettingsManager::instance()->save(SettingsManager::AI_COACH_REPORTS_USED_DATE,
                                          QDate::currentDate().toString(Qt::ISODate));
        SettingsManager::instance()->save(SettingsManager::AI_COACH_REPORTS_USED_TODAY, 2);
        SettingsManager::instance()->save(SettingsManager::AI_COACH_DAILY_REPORT_LIMIT, 5);
        AnonymousUploader *coach = f.makeCoach();
        QCOMPARE(coach->property("anonymousId").toString(), QStringLiteral("01234567"));
        QCOMPARE(coach->property("reportsUsedToday").toInt(), 2);
        QCOMPARE(coach->property("dailyReportLimit").toInt(), 5);
        QCOMPARE(coach->objectName(), QStringLiteral("anonymousUploader"));
        QVERIFY(!coach->property("uploading").toBool());
    }
    CoachFixture f;
    SettingsManager::instance()->save(SettingsManager::AI_COACH_REPORTS_USED_DATE,
                                      QDate::currentDate().addDays(-1).toString(Qt::ISODate));
    SettingsManager::instance()->save(SettingsManager::AI_COACH_REPORTS_USED_TODAY, 2);
    SettingsManager::instance()->save(SettingsManager::AI_COACH_DAILY_REPORT_LIMIT, 0);
    AnonymousUploader *coach = f.makeCoach();
    QCOMPARE(coach->property("anonymousId").toString(), QString());
    QCOMPARE(coach->reportsUsedToday(), 0); // a count of another day
    QCOMPARE(coach->dailyReportLimit(), 3);
}

void TestAnonymousUploader::requestBuilder()
{
    CoachFixture f;
    AnonymousUploader *coach = f.makeCoach();
    coach->setParseCredentials(QStringLiteral("https://cloud.example/parse/"), "app-id", "rest-key");
    const QNetworkRequest request = coach->makeParseRequest(QStringLiteral("saveAnonymousActivity"));
    QCOMPARE(request.url(), QUrl(QStringLiteral("https://cloud.example/parse/functions/saveAnonymousActivity")));
    QCOMPARE(request.header(QNetworkRequest::ContentTypeHeader).toString(), QStringLiteral("application/json"));
    QCOMPARE(request.rawHeader("X-Parse-Application-Id"), QByteArray("app-id"));
    QCOMPARE(request.rawHeader("X-Parse-REST-API-Key"), QByteArray("rest-key"));
    QCOMPARE(request.rawHeaderList().size(), 3); // no session token, nothing else
}

void TestAnonymousUploader::anonymousPlanId()
{
    // SHA-256 over the uuid followed by the token, first 16 hex digits.
    QCOMPARE(AnonymousUploader::anonymousPlanId(QStringLiteral("{0f8fad5b-d9cb-469f-a165-70867728950e}"),
                                                QStringLiteral("tok-4711")),
             QStringLiteral("6941d4967097e3d8"));
}

} // namespace tst_anonymousuploader

QTEST_GUILESS_MAIN(tst_anonymousuploader::TestAnonymousUploader)
#include "tst_anonymousuploader.moc"
