// The coach in the real main controller: created with the settings
// controller and the cloud client's backend, published to the screens, fed
// by the main controller's plan events, the engine's block actions and the
// start and quit, and uploading to the test cloud at quit.
#include "coach/CoachFixture.h"

#include "support/TestCloudConfig.h"
#include "support/TestCloudServer.h"

#include "app/QmlSetup.h"
#include "app/WindowControllerMain.h"
#include "model/Plan.h"
#include "model/schedule/PlanScheduleHandler.h"
#include "watcher/WindowInfoData.h"
#include "engine/PlanEngine.h"
#include "plans/list/PlanList.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>

class TestCoachWiring : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void createdWithTheSettingsController();
    void eventsReachTheCoachTables();
    void plansOfTheListReachTheCoach();
    void reportRequestsNeedConsent_data();
    void reportRequestsNeedConsent();
    void quitRecordsTheStopAndUploads();

private:
    AnonymousUploader *coach() const { return m_main->getAnonymousUploader(); }
    QList<QJsonObject> uploads()
    {
        QList<QJsonObject> out;
        for (const QJsonValue &call : CoachFixture::recordedCalls(m_cloud, m_token))
            out << call.toObject().value("params").toObject();
        return out;
    }
    TestCloudServer m_cloud;
    QString m_token = QStringLiteral("tok-") + QUuid::createUuid().toString(QUuid::Id128);
    std::unique_ptr<WindowControllerMain> m_main;
};

void TestCoachWiring::initTestCase()
{
    QVERIFY2(m_cloud.load(), qPrintable(m_cloud.error()));
    CoachFixture::setUpProcess(QStringLiteral("coachwiring"));
    pointCloudAccountAt(m_cloud);
    SettingsManager::instance()->save(SettingsManager::ANONYMOUS_DATA_PREFERENCE, 1);
    SettingsManager::instance()->save(SettingsManager::ANONYMOUS_DATA_CACHED_TOKEN, m_token);
    SettingsManager::instance()->save(SettingsManager::ANONYMOUS_DATA_DEVICE_ID, QStringLiteral("0a1b2c3d4e5f"));
    m_main = std::make_unique<WindowControllerMain>();
}

void TestCoachWiring::createdWithTheSettingsController()
{
    QVERIFY(coach());
    QCOMPARE(coach()->parent(), m_main.get());
    QVERIFY(coach()->property("consented").toBool());
    QCOMPARE(coach()->anonymousId(), m_token.left(8));

    QQmlApplicationEngine engine;
    QmlSetup::publishContextObjects(engine, m_main.get());
    QCOMPARE(engine.rootContext()->contextProperty(QStringLiteral("anonymousUploader")).value<QObject *>(),
             static_cast<QObject *>(coach()));

    // The start was recorded by hand from the screens' point of view.
    const QJsonArray apps = coach()->activityAnalyzer()->getAppEventBatch(0);
    QCOMPARE(apps.size(), 1);
    QCOMPARE(apps.at(0).toObject().value("eventType").toString(), QStringLiteral("app_start"));
    QCOMPARE(apps.at(0).toObject().value("detail").toString(), QStringLiteral("manual"));

    // The consent is the main controller's settings controller, read live.
    m_main->controllerSettings()->setAnonDataEnabled(0);
    QVERIFY(!coach()->property("consented").toBool());
    m_main->savePlanEvent(QStringLiteral("start"), new Plan(m_main.get()), QString());
    QVERIFY(coach()->activityAnalyzer()->getPlanEventBatch(0).isEmpty());
    m_main->controllerSettings()->setAnonDataEnabled(1);
    QVERIFY(coach()->property("consented").toBool());
}

void TestCoachWiring::eventsReachTheCoachTables()
{
    auto *plan = new Plan(m_main.get());
    plan->schedule()->setStyle(scheduleStyle::Weekly);
    m_main->savePlanEvent(QStringLiteral("edit"), plan, QStringLiteral("protection: Random"));
    const QJsonArray plans = coach()->activityAnalyzer()->getPlanEventBatch(0);
    QCOMPARE(plans.size(), 1);
    QCOMPARE(plans.at(0).toObject().value("planUuid").toString(), plan->uuid());
    QCOMPARE(plans.at(0).toObject().value("scheduleStyle").toString(),
             PlanScheduleHandler::scheduleStyleToString(scheduleStyle::Weekly));
    QCOMPARE(plans.at(0).toObject().value("detail").toString(), QStringLiteral("protection: Random"));

    // A block by the engine: the blocked process, the kind and the action word.
    WindowInfoData info;
    info.windowID = 4242;
    info.appName = QStringLiteral("Game");
    info.processName = QStringLiteral("game-bin");
    QVERIFY(!m_main->planEngine()->blockApp(info, ApplicationBlockActionEnum::Minimize, plan->uuid()).isEmpty());
    const QJsonArray blocks = coach()->activityAnalyzer()->getBlockEventBatch(0);
    QCOMPARE(blocks.size(), 1);
    const QJsonObject block = blocks.at(0).toObject();
    QCOMPARE(block.value("planUuid").toString(), plan->uuid());
    QCOMPARE(block.value("target").toString(), QStringLiteral("game-bin"));
    QCOMPARE(block.value("type").toString(), QStringLiteral("app"));
    QCOMPARE(block.value("action").toString(), QStringLiteral("Minimize"));
}

void TestCoachWiring::plansOfTheListReachTheCoach()
{
    auto *plan = new Plan();
    plan->setName(QStringLiteral("Evening Reading"));
    plan->updatePlanStatus(PlanStatusEnum::Idle, true);
    m_main->planList()->appendPlan(plan);
    const QString id = AnonymousUploader::anonymousPlanId(plan->uuid(), m_token);

    // The plan context of a request describes the main controller's plans under their anonymous ids.
    QStringList described;
    for (const QJsonValue &entry : coach()->buildPlanContext(QStringLiteral("2025-03-03"), QStringLiteral("2025-03-09")))
        described << entry.toObject().value("planAnonId").toString();
    QCOMPARE(described, QStringList{id});

    // A report that names the plan by its ids shows the plan's name.
    CoachFixture::writeReports({QJsonObject{{"text", QStringLiteral("**%1** went well, keep %2 going").arg(id, id.left(8))}}},
                               coach()->reportsFilePath());
    coach()->loadReports();
    QCOMPARE(coach()->insightText(), QStringLiteral("**Evening Reading** went well, keep Evening Reading going"));
}

void TestCoachWiring::reportRequestsNeedConsent_data()
{
    QTest::addColumn<int>("preference");
    QTest::newRow("undecided") << -1;
    QTest::newRow("off") << 0;
}

void TestCoachWiring::reportRequestsNeedConsent()
{
    // The coach window asks for a report while the main controller has plans to describe.
    QFETCH(int, preference);
    m_main->controllerSettings()->setAnonDataEnabled(preference);
    QSignalSpy errors(coach(), &AnonymousUploader::insightError);
    QVERIFY(QMetaObject::invokeMethod(coach(), "requestInsights", Q_ARG(QString, QStringLiteral("2025-03-03")),
                                      Q_ARG(QString, QStringLiteral("2025-03-09")), Q_ARG(QString, QStringLiteral("my context"))));
    QVERIFY(!coach()->insightLoading());
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.at(0).at(0).toString(), AnonymousUploader::noConsentText());
    QCOMPARE(coach()->insightStatus(), AnonymousUploader::noConsentText());
    // Nor does an automatic report start.
    QVERIFY(m_main->controllerSettings()->autoCoachFrequency() > 0);
    coach()->maybeAutoGenerateReport();
    QVERIFY(!coach()->autoRunBusy());
    QVERIFY(uploads().isEmpty());
    m_main->controllerSettings()->setAnonDataEnabled(1);
}

void TestCoachWiring::quitRecordsTheStopAndUploads()
{
    m_main->onAboutToQuit();
    QCOMPARE(coach()->lastAppEventType(), QStringLiteral("app_stop"));
    // Sent to the cloud client's backend and answered before the quit goes on.
    const QList<QJsonObject> sent = uploads();
    QCOMPARE(sent.size(), 1);
    const QJsonObject body = sent.at(0);
    QCOMPARE(body.value("anonymousToken").toString(), m_token);
    QCOMPARE(body.value("deviceId").toString(), QStringLiteral("0a1b2c3d4e5f"));
    const QJsonArray apps = body.value("appEvents").toArray();
    QCOMPARE(apps.size(), 2);
    QCOMPARE(apps.at(1).toObject().value("eventType").toString(), QStringLiteral("app_stop"));
    QCOMPARE(apps.at(1).toObject().value("detail").toString(), QStringLiteral("system_shutdown"));
    const QString uuid = coach()->activityAnalyzer()->getPlanEventBatch(0).at(0).toObject().value("planUuid").toString();
    QCOMPARE(body.value("planEvents").toArray().at(0).toObject().value("planUuid").toString(),
             AnonymousUploader::anonymousPlanId(uuid, m_token));
    QCOMPARE(body.value("blockEvents").toArray().size(), 1);
    QVERIFY(coach()->activityAnalyzer()->readPending().isEmpty());

    // A second quit path in the same run records no second stop.
    m_main->onAboutToQuit();
    QCOMPARE(coach()->activityAnalyzer()->getAppEventBatch(0).size(), 2);
}

ZELMORA_TEST_MAIN(argc, argv)
{
    // A socket name of this test's own for the add-on server.
    qputenv("USER", QByteArray("zelmora-coachwiring-test-") + QByteArray::number(qint64(QCoreApplication::applicationPid())));
    QApplication app(argc, argv);
    TestCoachWiring test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_coachwiring.moc"
