// A plan as the cloud account holds it: what the Plan, status and Template
// objects carry, and what a downloaded object reads back into a fresh plan.
#include "model/Plan.h"
#include "model/PlanCloudObject.h"
#include "model/plan/RecordingPlanEventRecorder.h"
#include "support/TestClock.h"

#include <QJsonArray>
#include <QTest>

// One namespace per test file: several are built as one compile.
namespace tst_plancloudobject {

using S = PlanStatusEnum;

namespace {
const QDateTime kNow(QDate(2026, 12, 15), QTime(10, 0), Qt::UTC);
const QJsonObject kUser{{"__type", "Pointer"}, {"className", "_User"}, {"objectId", "u1"}};
const QJsonObject kDevice{{"__type", "Pointer"}, {"className", "Device"}, {"objectId", "d1"}};

// A fresh plan read from an object in the merge's stages.
std::unique_ptr<Plan> read(const QJsonObject &object)
{
    auto plan = std::make_unique<Plan>();
    PlanCloudObject::readIdentity(*plan, object);
    PlanCloudObject::readProtections(*plan, object);
    PlanCloudObject::readTargets(*plan, object);
    PlanCloudObject::readState(*plan, object);
    return plan;
}
} // namespace

class TestPlanCloudObject : public QObject
{
    Q_OBJECT

public:
    // The zone is pinned before the application starts: times are read and written in UTC.
    static void initMain() { qputenv("TZ", "UTC"); }

private slots:
    void init() { TestClock::install(kNow); }
    void cleanup() { TestClock::uninstall(); }

    // Everything a Plan object carries comes back when it is read.
    void planObjectReadsBack()
    {
        Plan plan;
        plan.setName(QStringLiteral("Evenings"));
        plan.setDescription(QStringLiteral("No games after eight"));
        plan.updatePlanStatus(S::Standby);
        plan.protectionStandby()->setType(protectionType::Password);
        plan.protectionStandby()->setPassword(QStringLiteral("pw"));
        plan.protectionPause()->setType(protectionType::Random);
        plan.protectionPause()->setRandomLength(12);
        plan.rule()->setPauseCount(3);
        plan.rule()->setPauseLengthUsed(40);
        plan.rule()->setActiveDelayLength(60);
        plan.rule()->setInactiveDelayLengthLeft(7);
        plan.setNotifyUsage(false);
        plan.setShowTimer(true);
        plan.setWebsiteBlockAction(WebsiteBlockActionEnum::CloseTab);
        plan.setAppBlockAction(ApplicationBlockActionEnum::Kill);
        plan.setAppPunisherEnabled(true);
        plan.setPunisherDuration(900);
        plan.setPunisherBlockedAt(kNow.addSecs(-60));
        plan.setIdleTimeout(false);
        plan.setSyncDevices({{QStringLiteral("desk.home$1"), true}, {QStringLiteral("laptop"), false}});
        plan.setPlanBreakAborted(true);

        const QJsonObject object = PlanCloudObject::planObject(plan, kUser, kDevice, false);
        QCOMPARE(object.value("user").toObject(), kUser);
        QCOMPARE(object.value("device").toObject(), kDevice);
        QCOMPARE(object.value("userIsActive").toBool(true), false);
        QCOMPARE(object.value("planStatus").toString(), QStringLiteral("Inactive"));
        QCOMPARE(object.value("statusChangeDate").toString(), QStringLiteral("2026.12.15"));
        QCOMPARE(object.value("statusChangedAt").toString(), kNow.toString(Qt::ISODate));
        QCOMPARE(object.value("syncDevices").toObject(), (QJsonObject{{"desk_dot_home_dlr_1", true}, {"laptop", false}}));
        QVERIFY(!object.value("protectionInactivePwd").toString().contains(QStringLiteral("pw")));
        for (const char *never : {"timerX", "timerY", "timerScreenName", "savedToCloud", "isNewer", "pendingCloudSave"})
            QVERIFY2(!object.contains(QLatin1String(never)), never);

        auto back = read(object);
        QCOMPARE(back->uuid(), plan.uuid());
        QCOMPARE(back->name(), plan.name());
        QCOMPARE(back->description(), plan.description());
        QCOMPARE(back->planStatus(), S::Standby);
        QCOMPARE(back->statusChangeDate(), plan.statusChangeDate());
        QCOMPARE(back->statusChangedAt(), plan.statusChangedAt());
        QCOMPARE(back->protectionStandby()->type(), protectionType::Password);
        QCOMPARE(back->protectionStandby()->password(), QStringLiteral("pw"));
        QCOMPARE(back->protectionPause()->randomLength(), 12);
        QCOMPARE(back->rule()->pauseCount(), 3);
        QCOMPARE(back->rule()->pauseLengthUsed(), 40);
        QCOMPARE(back->rule()->activeDelayLength(), 60);
        QCOMPARE(back->rule()->inactiveDelayLengthLeft(), 7);
        QVERIFY(!back->notifyUsage());
        QVERIFY(back->showTimer());
        QCOMPARE(back->websiteBlockAction(), WebsiteBlockActionEnum::CloseTab);
        QCOMPARE(back->appBlockAction(), ApplicationBlockActionEnum::Kill);
        QVERIFY(back->appPunisherEnabled());
        QCOMPARE(back->punisherDuration(), 900);
        QCOMPARE(back->punisherBlockedAt(), plan.punisherBlockedAt());
        QVERIFY(!back->idleTimeout());
        QCOMPARE(back->syncDevices(), plan.syncDevices());
        QVERIFY(back->planBreakAborted());
        QVERIFY(!back->planLoading());
    }

    // The status upload carries four keys; unset stamps and dates take their defaults.
    void statusObject()
    {
        Plan plan;
        const QJsonObject status = PlanCloudObject::statusObject(plan);
        QCOMPARE(status.keys(), (QStringList{"planBreakAborted", "planStatus", "startedDateTime", "statusChangeDate"}));
        QCOMPARE(status.value("statusChangeDate").toString(), QStringLiteral("2026.12.15")); // today's plan day
        QCOMPARE(status.value("startedDateTime").toString(), plan.schedule()->planStartedDateTimeUtc().toString(Qt::ISODate));
        const QJsonObject whole = PlanCloudObject::planObject(plan, kUser, kDevice, true);
        QVERIFY(!whole.contains("statusChangedAt"));
        QVERIFY(!whole.contains("punisherBlockedAt"));
        QVERIFY(!whole.contains("syncDevices"));
    }

    // What a downloaded object lacks reads as the merge's defaults.
    void sparseObjectDefaults()
    {
        auto plan = read({{"planId", "{x}"}, {"focusTimeType", "Break"}, {"blockingType", 0}, {"planStatus", "starting"},
                          {"syncDevices", QJsonArray{"desk", "laptop"}}});
        QCOMPARE(plan->planStatus(), S::Active);
        QCOMPARE(plan->blockingType(), BlockingTypeEnum::BlockComputer); // a screen break blocks the computer
        QVERIFY(plan->idleTimeout());
        QVERIFY(plan->notifyStatus()); // the plan's default stays
        QCOMPARE(plan->statusChangeDate(), QDate(2026, 12, 15));
        QCOMPARE(plan->syncDevices(), (QVariantMap{{"desk", true}, {"laptop", true}}));
        QCOMPARE(plan->punisherMaxBlocks(), 0);
    }

    // Objects written before the numbered protection types: unset skip-break,
    // pause and allowlist protections become enforced (skip-break follows an
    // active protection); numbered unprotected ones stay as they are.
    void protectionMigration_data()
    {
        QTest::addColumn<QJsonObject>("object");
        QTest::addColumn<int>("skip");
        QTest::addColumn<int>("pause");
        QTest::addColumn<int>("allowlist");
        const int U = protectionType::Unprotected, R = protectionType::Random, E = protectionType::Enforced;
        QTest::newRow("old object, nothing set") << QJsonObject{} << E << E << E;
        QTest::newRow("old object, active random")
            << QJsonObject{{"protectionActiveType", "RANDOM"}, {"protectionActiveRndLen", 5}} << R << E << E;
        QTest::newRow("numbered, unprotected")
            << QJsonObject{{"protectionSkipBreakTypeV2", U}, {"protectionPauseTypeV2", U}, {"protectionAllowlistTypeV2", U}}
            << U << U << U;
    }

    void protectionMigration()
    {
        QFETCH(QJsonObject, object);
        object.insert("planId", "{m}");
        auto plan = read(object);
        QTEST(int(plan->protectionSkipBreak()->type()), "skip");
        QTEST(int(plan->protectionPause()->type()), "pause");
        QTEST(int(plan->protectionAllowlist()->type()), "allowlist");
    }

    // A template is stopped and carries no password and none of the plan's
    // running state; read back, it is never started by itself.
    void templateObject()
    {
        Plan plan;
        plan.updatePlanStatus(S::Active);
        plan.protectionActive()->setType(protectionType::Password);
        plan.protectionActive()->setPassword(QStringLiteral("pw"));
        plan.schedule()->setAutoEnable(true);
        plan.setSyncDevices({{QStringLiteral("desk"), true}});
        const QJsonObject object = PlanCloudObject::templateObject(plan, kUser);
        QCOMPARE(object.value("planStatus").toString(), QStringLiteral("Stopped"));
        QCOMPARE(object.value("protectionActiveType").toString(), QStringLiteral("PASSWORD"));
        for (const char *never : {"protectionActivePwd", "protectionInactivePwd", "device", "userIsActive", "pauseCountUsed",
                                  "pauseLengthUsed", "pauseTemporaryLength", "activeDelayLengthLeft",
                                  "inactiveDelayLengthLeft", "planBreakAborted", "statusChangeDate", "statusChangedAt",
                                  "punisherActive", "punisherBlockedAt", "syncDevices", "appPunisherEnabled"})
            QVERIFY2(!object.contains(QLatin1String(never)), never);

        Plan back;
        PlanCloudObject::readTemplate(back, object);
        QCOMPARE(back.uuid(), plan.uuid());
        QCOMPARE(back.protectionActive()->type(), protectionType::Random);
        QCOMPARE(back.protectionActive()->randomLength(), 8);
        QVERIFY(back.protectionActive()->password().isEmpty());
        QVERIFY(!back.schedule()->autoEnable());
    }

    // The status changes of the cloud client's copies record nothing while quiet.
    void quietRecorder()
    {
        RecordingPlanEventRecorder recorder;
        Plan plan;
        plan.updatePlanStatus(S::Disabled);
        {
            PlanEventRecorder::Quiet quiet;
            plan.updatePlanStatus(S::Active);
        }
        QCOMPARE(recorder.planEvents.size(), 0);
        plan.updatePlanStatus(S::Disabled);
        QCOMPARE(recorder.planEvents.size(), 1);
    }
};

} // namespace tst_plancloudobject

QTEST_GUILESS_MAIN(tst_plancloudobject::TestPlanCloudObject)
#include "tst_plancloudobject.moc"
