// The plans as the coaching service is told of them: which plans go, their
// rule, schedule, protection, targets and devices, what generalised data
// leaves out, and the anonymous plan id.
#include "coach/CoachFixture.h"

#include "model/PlanProtectionHandler.h"
#include "model/PlanRuleHandler.h"
#include "model/schedule/PlanScheduleHandler.h"
#include "model/schedule/TimeLine.h"
#include "model/targets/TargetListHandler.h"

#include <QHostInfo>
#include <QTest>

// One namespace per test file: several are built as one compile.
namespace tst_plancontext {

class TestPlanContext : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { CoachFixture::setUpProcess(QStringLiteral("plancontext")); }
    void init()
    {
        m_fixture = std::make_unique<CoachFixture>(1);
        m_host = std::make_unique<TestPlanHost>();
        m_fixture->makeCoach()->setPlanHost(m_host.get());
    }
    void cleanup()
    {
        m_fixture.reset();
        m_host.reset();
    }
    void stoppedPlansByRange_data();
    void stoppedPlansByRange();
    void fullPlanObject();
    void durationTexts_data();
    void durationTexts();
    void devices();
    void generalisedData();
    void scheduleShapes();
    void pauseAndSkipFields();

private:
    QJsonArray context(const QString &start = QString())
    {
        return m_fixture->coach->buildPlanContext(start, QStringLiteral("2025-03-09"));
    }
    std::unique_ptr<CoachFixture> m_fixture;
    std::unique_ptr<TestPlanHost> m_host;
};

void TestPlanContext::stoppedPlansByRange_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("included");
    QTest::newRow("after the stop") << "2025-03-03" << false;
    QTest::newRow("the day of the stop") << "2025-03-02" << true;
    QTest::newRow("no range") << "" << true;
    QTest::newRow("unparsable") << "March" << true;
}

void TestPlanContext::stoppedPlansByRange()
{
    QFETCH(QString, start);
    QFETCH(bool, included);
    Plan *stopped = m_host->add(QStringLiteral("Stopped"), PlanStatusEnum::Disabled);
    stopped->setStatusChangedAt(QDateTime(QDate(2025, 3, 2), QTime(18, 30), Qt::UTC));
    // Never stopped on record, and never set up: both are left out whatever the range.
    m_host->add(QStringLiteral("No stamp"), PlanStatusEnum::Disabled)->setStatusChangedAt(QDateTime());
    m_host->add(QStringLiteral("Undefined"), PlanStatusEnum::Undefined);

    const QJsonArray plans = context(start);
    QCOMPARE(plans.size(), included ? 1 : 0);
    if (included) {
        QCOMPARE(plans.at(0).toObject().value("planName").toString(), QStringLiteral("Stopped"));
        QCOMPARE(plans.at(0).toObject().value("lastActiveAt").toString(), QStringLiteral("2025-03-02T18:30:00Z"));
    }
}

void TestPlanContext::fullPlanObject()
{
    SettingsManager::instance()->save(SettingsManager::ANONYMOUS_DATA_CACHED_TOKEN, QStringLiteral("tok-abc"));
    m_fixture->makeCoach()->setPlanHost(m_host.get()); // the coach reads the token when it is made
    Plan *plan = m_host->add(QStringLiteral("Evenings"));
    plan->setBlockingType(BlockingTypeEnum::BlockComputer);
    plan->protectionActive()->setType(protectionType::Enforced);
    plan->protectionStandby()->setType(protectionType::Password);
    plan->setCreatedAt(QDateTime(QDate(2025, 1, 5), QTime(9, 0), Qt::UTC));
    plan->setFirstEnabledAt(QDateTime(QDate(2025, 1, 6), QTime(23, 0), Qt::UTC));
    plan->rule()->setType(RuleTypeEnum::TimeLimit);
    plan->rule()->setLimitUnits(LimitUnitsEnum::PerHourMin);
    plan->rule()->setLimitPeriod(1800);
    plan->rule()->setLimitAllowed(300);
    plan->rule()->setLimitUsed(120);
    plan->schedule()->setStyle(scheduleStyle::Weekly);
    plan->schedule()->weeklyList()->items().at(1)->setIntervals({{32400, 61200}, {72000, 86400}});
    plan->schedule()->setActiveProtectionRunUpMins(5);
    plan->websitesHandler()->appendTarget(true, QStringLiteral("URL"), QStringLiteral("news.example"), 0);
    plan->setAppPunisherEnabled(true);
    plan->setPunisherMaxBlocks(3);

    const QJsonObject object = context().at(0).toObject();
    QCOMPARE(object.value("status").toString(), QStringLiteral("Active"));
    QCOMPARE(object.value("blockingType").toString(), QStringLiteral("BlockComputer"));
    QCOMPARE(object.value("activeProtection").toString(), QStringLiteral("Enforced"));
    QCOMPARE(object.value("inactiveProtection").toString(), QStringLiteral("Password"));
    QCOMPARE(object.value("createdDate").toString(), QStringLiteral("2025-01-05"));
    QCOMPARE(object.value("firstEnabledDate").toString(), QStringLiteral("2025-01-06"));
    QVERIFY(!object.contains("enabledDate"));
    QVERIFY(!object.contains("lastActiveAt"));
    QCOMPARE(object.value("ruleType").toString(), QStringLiteral("TimeLimit"));
    QCOMPARE(object.value("timeLimit").toObject(),
             QJsonObject({{"allowedSecs", 300}, {"usedSecs", 120}, {"description", "5 minutes every 30 minutes"},
                          {"usedDescription", "2 minutes used so far"}}));
    QCOMPARE(object.value("planAnonId").toString(), AnonymousUploader::anonymousPlanId(plan->uuid(), "tok-abc"));
    QCOMPARE(object.value("planAnonId").toString().size(), 16);
    QCOMPARE(object.value("scheduleStyle").toString(), QStringLiteral("Weekly"));
    QCOMPARE(object.value("weeklySchedule").toObject(), QJsonObject({{"Mon", QJsonArray{"09:00-17:00", "20:00-24:00"}}}));
    QVERIFY(!object.contains("dailySchedule"));
    QCOMPARE(object.value("activeProtectionRunUpMins").toInt(), 5);
    QCOMPARE(object.value("blockedWebsites").toInt(), 1);
    QCOMPARE(object.value("allowedWebsites").toInt(), 0);
    QCOMPARE(object.value("blockedWebsiteNames").toArray(), QJsonArray{"news.example"});
    QVERIFY(!object.contains("allowedWebsiteNames"));
    QCOMPARE(object.value("punisher").toObject(),
             QJsonObject({{"enabled", true}, {"maxBlocks", 3}, {"recentBlocks", 0}, {"triggered", false}}));
    QVERIFY(!object.contains("activeOnThisDevice"));

    // No token: no plan id, the rest the same.
    SettingsManager::instance()->save(SettingsManager::ANONYMOUS_DATA_CACHED_TOKEN, QString());
    m_fixture->makeCoach()->setPlanHost(m_host.get());
    QJsonObject without = context().at(0).toObject();
    QVERIFY(!without.contains("planAnonId"));
    without.insert("planAnonId", object.value("planAnonId"));
    QCOMPARE(without, object);
}

void TestPlanContext::durationTexts_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("units");
    QTest::addColumn<QString>("description");
    QTest::newRow("59") << 59 << int(LimitUnitsEnum::PerDay) << "59 seconds per day";
    QTest::newRow("60") << 60 << int(LimitUnitsEnum::PerDay) << "1 minute per day";
    QTest::newRow("119") << 119 << int(LimitUnitsEnum::PerDay) << "1 minute per day";
    QTest::newRow("120") << 120 << int(LimitUnitsEnum::PerWeek) << "2 minutes per week";
    QTest::newRow("3600") << 3600 << int(LimitUnitsEnum::PerDay) << "1 hour per day";
    QTest::newRow("3660") << 3660 << int(LimitUnitsEnum::PerMonth) << "61 minutes per month";
    QTest::newRow("5400") << 5400 << int(LimitUnitsEnum::PerWeek) << "90 minutes per week";
    QTest::newRow("7200") << 7200 << int(LimitUnitsEnum::PerHourMin) << "2 hours per hour";
}

void TestPlanContext::durationTexts()
{
    QFETCH(int, seconds);
    QFETCH(int, units);
    QFETCH(QString, description);
    Plan *plan = m_host->add(QStringLiteral("Limit"));
    plan->rule()->setType(RuleTypeEnum::TimeLimit);
    plan->rule()->setLimitUnits(LimitUnitsEnum::Type(units));
    plan->rule()->setLimitPeriod(3600);
    plan->rule()->setLimitAllowed(seconds);
    QCOMPARE(context().at(0).toObject().value("timeLimit").toObject().value("description").toString(), description);
}

void TestPlanContext::devices()
{
    const QString host = QHostInfo::localHostName();
    Plan *onlyDefault = m_host->add(QStringLiteral("Default"));
    onlyDefault->setSyncDevices({{"_default", false}});
    Plan *excluded = m_host->add(QStringLiteral("Excluded"));
    excluded->setSyncDevices({{"Laptop", true}, {host.toUpper(), false}});
    Plan *listed = m_host->add(QStringLiteral("Listed"));
    listed->setSyncDevices({{"_default", false}, {"Laptop", true}, {"Desk", true}});
    Plan *personal = m_host->add(QStringLiteral("Personal"));
    personal->setSyncDevices({{"_default", false}, {"LAPTOP", true}});
    SettingsManager::instance()->save(SettingsManager::ANONYMOUS_DATA_COACH_CONTEXT,
                                      QStringLiteral("I study in the evenings\npersonal devices: laptop, , Phone\nmore"));

    const QJsonArray plans = context();
    QCOMPARE(plans.at(0).toObject().value("activeOnThisDevice").toBool(), true);
    for (const char *key : {"excludedFromDevices", "excludedDeviceCount", "activeOnDevices", "personalDeviceOnly"})
        QVERIFY2(!plans.at(0).toObject().contains(key), key);

    const QJsonObject second = plans.at(1).toObject();
    QCOMPARE(second.value("activeOnThisDevice").toBool(), false);
    QCOMPARE(second.value("excludedDeviceCount").toInt(), 1);
    QCOMPARE(second.value("excludedFromDevices").toArray(), QJsonArray{host.toUpper()});
    QVERIFY(!second.contains("activeOnDevices")); // runs on unlisted devices too
    QVERIFY(second.value("personalDeviceOnly").toBool());

    QCOMPARE(plans.at(2).toObject().value("activeOnDevices").toArray(), (QJsonArray{"Desk", "Laptop"}));
    QVERIFY(!plans.at(2).toObject().contains("personalDeviceOnly"));
    QVERIFY(plans.at(3).toObject().value("personalDeviceOnly").toBool());
}

void TestPlanContext::generalisedData()
{
    Plan *plan = m_host->add(QStringLiteral("Secret name"));
    plan->setSyncDevices({{"_default", false}, {"Laptop", true}, {"Old-PC", false}});
    plan->applicationsHandler()->appendTarget(true, QStringLiteral("Application Name"), QStringLiteral("game"), 0);
    plan->applicationsHandler()->appendTarget(false, QStringLiteral("Application Name"), QStringLiteral("editor"), 0);
    const QJsonObject open = context().at(0).toObject();
    QVERIFY(open.contains("planName") && open.contains("blockedAppNames") && open.contains("allowedAppNames")
            && open.contains("excludedFromDevices") && open.contains("activeOnDevices"));

    m_fixture->coach->setGeneraliseData(true);
    const QJsonObject general = context().at(0).toObject();
    for (const char *key : {"planName", "blockedAppNames", "allowedAppNames", "blockedWebsiteNames",
                            "allowedWebsiteNames", "excludedFromDevices", "activeOnDevices"})
        QVERIFY2(!general.contains(key), key);
    QCOMPARE(general.value("blockedApps").toInt(), 1);
    QCOMPARE(general.value("allowedApps").toInt(), 1);
    QCOMPARE(general.value("excludedDeviceCount").toInt(), 1);
    QVERIFY(!QJsonDocument(general).toJson().contains("Secret name"));
}

void TestPlanContext::scheduleShapes()
{
    Plan *weekly = m_host->add(QStringLiteral("Empty week"));
    weekly->schedule()->setStyle(scheduleStyle::Weekly);
    Plan *quick = m_host->add(QStringLiteral("Quick"));
    quick->schedule()->setStyle(scheduleStyle::Quick);
    quick->schedule()->setQuickTimeTotal(1500);
    quick->schedule()->setScheduledStart(true);
    quick->schedule()->setScheduledStartDays(0);
    quick->schedule()->setScheduledStartTime(540);
    Plan *pomodoro = m_host->add(QStringLiteral("Pomodoro"));
    pomodoro->schedule()->setStyle(scheduleStyle::Pomodoro);
    pomodoro->schedule()->setScheduledStart(true);
    pomodoro->schedule()->setScheduledStartDays(0b0100011); // Sun, Mon, Fri

    const QJsonArray plans = context();
    QVERIFY(!plans.at(0).toObject().contains("weeklySchedule"));
    QVERIFY(!plans.at(0).toObject().contains("dailySchedule"));
    const QJsonObject session = plans.at(1).toObject().value("quickSession").toObject();
    QCOMPARE(session.value("durationSecs").toInt(), 1500);
    QCOMPARE(session.value("scheduledStart").toBool(), true);
    QCOMPARE(session.value("scheduledStartTime").toString(), QStringLiteral("09:00"));
    QCOMPARE(session.value("scheduledStartDays").toString(), QString());
    QVERIFY(session.contains("scheduledStartDays"));
    QCOMPARE(plans.at(2).toObject().value("pomodoroSession").toObject().value("scheduledStartDays").toString(),
             QStringLiteral("Sun,Mon,Fri"));
}

void TestPlanContext::pauseAndSkipFields()
{
    const protectionType::Type kinds[] = {protectionType::Unprotected, protectionType::Password, protectionType::Random,
                                          protectionType::Enforced};
    for (protectionType::Type kind : kinds) {
        Plan *plan = m_host->add(QStringLiteral("Pause %1").arg(int(kind)));
        plan->protectionPause()->setType(kind);
        plan->protectionSkipBreak()->setType(kind);
        plan->rule()->setPauseCount(2);
        plan->rule()->setPauseLength(60);
        plan->rule()->setSkipCount(3);
    }
    const QJsonArray plans = context();
    for (int i = 0; i < 4; ++i) {
        const QJsonObject object = plans.at(i).toObject();
        const bool pauses = kinds[i] == protectionType::Password || kinds[i] == protectionType::Random;
        QCOMPARE(object.contains("pausesAllowed"), pauses);
        QCOMPARE(object.contains("pauseMinimumDelaySecs"), pauses);
        QCOMPARE(object.contains("skipBreakLimitPerDay"), kinds[i] != protectionType::Enforced);
    }
    QCOMPARE(plans.at(1).toObject().value("pausesAllowed").toInt(), 2);
    QCOMPARE(plans.at(1).toObject().value("pauseMinimumDelaySecs").toInt(), 60);
}

} // namespace tst_plancontext

QTEST_GUILESS_MAIN(tst_plancontext::TestPlanContext)
#include "tst_plancontext.moc"
