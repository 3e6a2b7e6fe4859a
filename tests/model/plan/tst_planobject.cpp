#include "model/plan/RecordingPlanEventRecorder.h"
#include "model/ModelQml.h"
#include "model/Plan.h"
#include "store/base/Separators.h"
#include "support/TestClock.h"
#include "support/TestSteadyClock.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

// One namespace per test file: several are built as one compile.
namespace tst_planobject {

using S = PlanStatusEnum;

namespace {

const QDateTime kStart(QDate(2026, 12, 15), QTime(10, 0), Qt::UTC);

SteadyTimer *cooldownTimer(Plan &plan)
{
    return plan.findChild<SteadyTimer *>(QStringLiteral("cooldownTimer"), Qt::FindDirectChildrenOnly);
}

} // namespace

class TestPlanObject : public QObject
{
    Q_OBJECT

public:
    // The zone is pinned before the application starts: times are read and written in UTC.
    static void initMain() { qputenv("TZ", "UTC"); }

private slots:
    void init() { m_clock = TestClock::install(kStart); }
    void cleanup() { TestClock::uninstall(); }

    // Words of the enumerations

    void statusWords_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("status");
        QTest::newRow("active lower") << "active" << int(S::Active);
        QTest::newRow("active upper") << "ACTIVE" << int(S::Active);
        QTest::newRow("starting") << "Starting" << int(S::Active);
        QTest::newRow("stopped lower") << "stopped" << int(S::Disabled);
        QTest::newRow("inactive lower") << "inactive" << int(S::Standby);
        QTest::newRow("paused") << "Paused" << int(S::Paused);
        QTest::newRow("break") << "BREAK" << int(S::Break);
        QTest::newRow("idle") << "idle" << int(S::Idle);
        QTest::newRow("expired") << "Expired" << int(S::Expired);
        QTest::newRow("leading blank") << " Active" << int(S::Undefined);
        QTest::newRow("display word Disabled") << "Disabled" << int(S::Undefined);
        QTest::newRow("display word Standby") << "Standby" << int(S::Undefined);
        QTest::newRow("empty") << "" << int(S::Undefined);
    }

    void statusWords()
    {
        QFETCH(QString, word);
        QTEST(int(Plan::parsePlanStatusString(word)), "status");
    }

    void displayWords()
    {
        QCOMPARE(Plan::planStatusToString(S::Disabled), QStringLiteral("Disabled"));
        QCOMPARE(Plan::planStatusToString(S::Standby), QStringLiteral("Standby"));
        QCOMPARE(Plan::planStatusToString(S::Undefined), QStringLiteral("Undefined"));
        QCOMPARE(Plan::planStatusToString(S::Type(7)), QStringLiteral("Unknown"));
        QCOMPARE(Plan::websiteBlockActionToString(WebsiteBlockActionEnum::BlockPage), QStringLiteral("Block page"));
        QCOMPARE(Plan::websiteBlockActionToString(WebsiteBlockActionEnum::CloseWindow), QStringLiteral("Close window"));
        QCOMPARE(Plan::websiteBlockActionToString(WebsiteBlockActionEnum::Type(6)), QStringLiteral("Unknown"));
        QCOMPARE(Plan::applicationBlockActionToString(ApplicationBlockActionEnum::Delete), QStringLiteral("Delete"));
        QCOMPARE(Plan::applicationBlockActionToString(ApplicationBlockActionEnum::Type(5)), QStringLiteral("Unknown"));
    }

    void qmlRegistration()
    {
        ModelQml::registerQml();
        qmlRegisterType<QObject>("TestRoot", 1, 0, "Root");
        QQmlEngine engine;
        QQmlComponent reading(&engine);
        reading.setData("import TestRoot 1.0\nimport Zelmora.Models.Plan 1.0 as ZMMFP\nRoot {\n"
                        " property int status: ZMMFP.planStatus.Active\n"
                        " property int site: ZMMFP.websiteBlockAction.BlockPage\n"
                        " property int app: ZMMFP.applicationBlockAction.Kill\n"
                        " property int blocking: ZMMFP.blockingType.BlockComputer\n"
                        " property int page: ZMMFP.pages.Details\n}",
                        QUrl());
        QScopedPointer<QObject> object(reading.create());
        QVERIFY2(object, qPrintable(reading.errorString()));
        QCOMPARE(object->property("status").toInt(), 1);
        QCOMPARE(object->property("site").toInt(), 3);
        QCOMPARE(object->property("app").toInt(), 2);
        QCOMPARE(object->property("blocking").toInt(), 1);
        QCOMPARE(object->property("page").toInt(), 6);

        for (const char *name : {"planStatus", "websiteBlockAction", "applicationBlockAction", "blockingType", "pages"}) {
            QQmlComponent creating(&engine);
            creating.setData(QByteArray("import Zelmora.Models.Plan 1.0 as ZMMFP\nZMMFP.") + name + " {}", QUrl());
            QVERIFY2(creating.isError(), name);
        }
    }

    // The object

    void defaults()
    {
        Plan plan;
        QVERIFY(QRegularExpression(QStringLiteral("^\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}$"))
                    .match(plan.uuid())
                    .hasMatch());
        QVERIFY(plan.uuid() != Plan().uuid());
        QCOMPARE(plan.planStatus(), S::Undefined);
        QCOMPARE(plan.websiteBlockAction(), WebsiteBlockActionEnum::BlockPage);
        QCOMPARE(plan.appBlockAction(), ApplicationBlockActionEnum::Minimize);
        QCOMPARE(plan.timerX(), -1);
        QCOMPARE(plan.punisherMaxBlocks(), 3);
        QCOMPARE(plan.punisherTimeout(), 300);
        QCOMPARE(plan.punisherDuration(), 600);
        QVERIFY(plan.idleTimeout());
        QVERIFY(plan.notifyStatus() && plan.notifyUsage() && plan.notifyStarting() && plan.notifyEnding());
        QVERIFY(!plan.notifyIntervals());
        QVERIFY(!plan.statusChangeDate().isValid());
        QCOMPARE(plan.protectionActive()->type(), protectionType::Random);
        QCOMPARE(plan.protectionActive()->randomLength(), 8);
        QCOMPARE(plan.protectionStandby()->type(), protectionType::Unprotected);
        QVERIFY(plan.planProtected());
        for (QObject *part : {static_cast<QObject *>(plan.applicationsHandler()), static_cast<QObject *>(plan.rule()),
                              static_cast<QObject *>(plan.schedule()), static_cast<QObject *>(plan.protectionDisabled())})
            QCOMPARE(part->parent(), &plan);
    }

    void resets()
    {
        Plan plan;
        plan.setPunisherTimeout(90);
        plan.setPunisherMaxBlocks(9);
        plan.setIdleTimeout(false);
        plan.setWebsiteBlockAction(WebsiteBlockActionEnum::CloseTab);
        QVERIFY(plan.metaObject()->property(plan.metaObject()->indexOfProperty("punisherTimeout")).reset(&plan));
        plan.resetPunisherMaxBlocks();
        plan.resetIdleTimeout();
        plan.resetWebsiteBlockAction();
        QCOMPARE(plan.punisherTimeout(), 300);
        QCOMPARE(plan.punisherMaxBlocks(), 3);
        QVERIFY(plan.idleTimeout());
        QCOMPARE(plan.websiteBlockAction(), WebsiteBlockActionEnum::BlockPage);
    }

    void protectionStatus()
    {
        Plan plan;
        QSignalSpy spy(&plan, &Plan::planProtectedChanged);
        plan.protectionActive()->setType(protectionType::Unprotected);
        QVERIFY(!plan.planProtected());
        plan.protectionStandby()->setType(protectionType::Enforced);
        QVERIFY(plan.planProtected());
        QCOMPARE(spy.count(), 2);
        // A password change alone does not recompute it.
        plan.protectionStandby()->setType(protectionType::Password);
        QVERIFY(!plan.planProtected());
        plan.protectionStandby()->setPassword(QStringLiteral("pw"));
        QVERIFY(!plan.planProtected());
    }

    void changeForwarding_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("changed");
        QTest::newRow("name") << QByteArray("name") << QVariant(QStringLiteral("n")) << true;
        QTest::newRow("timerX") << QByteArray("timerX") << QVariant(10) << true;
        QTest::newRow("blockingType") << QByteArray("blockingType") << QVariant(1) << true;
        QTest::newRow("punisherActive") << QByteArray("punisherActive") << QVariant(true) << true;
        QTest::newRow("syncDevices") << QByteArray("syncDevices") << QVariant(QVariantMap{{"pc", true}}) << true;
        QTest::newRow("idleTimeout") << QByteArray("idleTimeout") << QVariant(false) << true;
        QTest::newRow("description") << QByteArray("description") << QVariant(QStringLiteral("d")) << false;
        QTest::newRow("websiteBlockAction") << QByteArray("websiteBlockAction") << QVariant(0) << false;
        QTest::newRow("appBlockAction") << QByteArray("appBlockAction") << QVariant(2) << false;
        QTest::newRow("appPunisherEnabled") << QByteArray("appPunisherEnabled") << QVariant(true) << false;
        QTest::newRow("savedToCloud") << QByteArray("savedToCloud") << QVariant(true) << false;
        QTest::newRow("createdAt") << QByteArray("createdAt") << QVariant(kStart) << false;
        QTest::newRow("planBreakAborted") << QByteArray("planBreakAborted") << QVariant(true) << false;
    }

    void changeForwarding()
    {
        QFETCH(QByteArray, property);
        QFETCH(QVariant, value);
        Plan plan;
        const QMetaProperty meta = plan.metaObject()->property(plan.metaObject()->indexOfProperty(property));
        QSignalSpy notify(&plan, meta.notifySignal());
        QSignalSpy changed(&plan, &Plan::changed);
        QVERIFY(plan.setProperty(property, value));
        QCOMPARE(notify.count(), 1);
        QTEST(changed.count() == 1, "changed");
        // The same value again changes nothing.
        QVERIFY(plan.setProperty(property, value));
        QCOMPARE(notify.count(), 1);
    }

    void partsReachChanged()
    {
        Plan plan;
        QSignalSpy changed(&plan, &Plan::changed);
        plan.rule()->setLimitAllowed(1234);
        plan.schedule()->setQuickTimeTotal(77);
        plan.protectionDisabled()->setType(protectionType::Enforced);
        plan.websitesHandler()->appendTarget(true, QStringLiteral("website"), QStringLiteral("example.org"));
        QCOMPARE(changed.count(), 4);
    }

    void rename()
    {
        Plan plan;
        QSignalSpy nameSpy(&plan, &Plan::nameChanged);
        QSignalSpy changed(&plan, &Plan::changed);
        QVERIFY(plan.rename(QStringLiteral("Work")));
        QVERIFY(plan.rename(QString()));
        QCOMPARE(plan.name(), QString());
        QCOMPARE(nameSpy.count(), 0);
        QCOMPARE(changed.count(), 2);
    }

    void separatorsStripped()
    {
        Plan plan;
        plan.setName(QStringLiteral("Deep|R^T^Y|work"));
        plan.setDescription(QStringLiteral("a|A^S^D|b|M^ZZ^XX|c"));
        plan.setTimerScreenName(QStringLiteral("HDMI|R^T^Y|-1"));
        plan.rename(QStringLiteral("x|F^G^H|y"));
        QCOMPARE(plan.name(), QStringLiteral("xy"));
        QCOMPARE(plan.description(), QStringLiteral("abc"));
        QCOMPARE(plan.timerScreenName(), QStringLiteral("HDMI-1"));
        QVERIFY(!Separators::containsSeparator(plan.name()));
    }

    void cooldownSingleChange()
    {
        ScopedSteadyClock steady;
        Plan plan;
        SteadyTimer *timer = cooldownTimer(plan);
        QVERIFY(timer);
        QCOMPARE(timer->interval(), 5000);
        QSignalSpy changed(&plan, &Plan::changed);
        plan.setName(QStringLiteral("a"));
        QCOMPARE(changed.count(), 1);
        QVERIFY(timer->isActive());
        QVERIFY(!plan.isSavingLocked());
        steady->advance(4999);
        QVERIFY(timer->isActive());
        steady->advance(1);
        QVERIFY(!timer->isActive());
        steady->advance(6000);
        QCOMPARE(changed.count(), 1);
        QVERIFY(!plan.isSavingLocked());
    }

    void cooldownBurst()
    {
        ScopedSteadyClock steady;
        Plan plan;
        SteadyTimer *timer = cooldownTimer(plan);
        QSignalSpy changed(&plan, &Plan::changed);
        plan.setName(QStringLiteral("a"));
        steady->advance(1000);
        plan.setName(QStringLiteral("b"));
        QCOMPARE(changed.count(), 2);
        QVERIFY(plan.isSavingLocked());
        // The window ends: one trailing change, and the lock lifts.
        steady->advance(3999);
        QCOMPARE(changed.count(), 2);
        steady->advance(1);
        QCOMPARE(changed.count(), 3);
        QVERIFY(!plan.isSavingLocked());
        QVERIFY(timer->isActive());
        // The trailing change opens a quiet window.
        steady->advance(5000);
        QVERIFY(!timer->isActive());
        steady->advance(6000);
        QCOMPARE(changed.count(), 3);
    }

    void duplicate()
    {
        Plan source;
        source.setName(QStringLiteral("Focus"));
        source.setDescription(QStringLiteral("desc"));
        source.setTimerX(5);
        source.setTimerScreenName(QStringLiteral("DP-1"));
        source.setBlockingType(BlockingTypeEnum::BlockComputer);
        source.setAppBlockAction(ApplicationBlockActionEnum::Kill);
        source.setPunisherRecentBlocks(2);
        source.setPunisherActive(true);
        source.setPunisherBlockedAt(kStart);
        source.setPunisherTimeout(120);
        source.setSyncDevices({{QStringLiteral("pc"), true}});
        source.setCreatedAt(kStart.addDays(-10));
        source.setFirstEnabledAt(kStart.addDays(-9));
        source.setEnabledAt(kStart.addDays(-1));
        source.setSavedToCloud(true);
        source.setIsNewer(true);
        source.setPlanBreakPostponed(true);
        source.protectionStandby()->setType(protectionType::Password);
        source.protectionStandby()->setPassword(QStringLiteral("pw"));
        source.rule()->setType(RuleTypeEnum::TimeLimit);
        source.rule()->setLimitAllowed(600);
        source.schedule()->setStyle(scheduleStyle::Pomodoro);
        source.websitesHandler()->appendTarget(true, QStringLiteral("website"), QStringLiteral("example.org"));
        source.updatePlanStatus(S::Active);
        QVERIFY(source.statusChangedAt().isValid());

        RecordingPlanEventRecorder recorder;
        Plan copy(&source, nullptr);
        QVERIFY(recorder.events.isEmpty());
        QCOMPARE(copy.planStatus(), S::Disabled);
        QCOMPARE(copy.name(), QStringLiteral("Focus (copy)"));
        QVERIFY(copy.uuid() != source.uuid());
        QCOMPARE(copy.description(), QStringLiteral("desc"));
        QCOMPARE(copy.timerX(), 5);
        QCOMPARE(copy.timerScreenName(), QStringLiteral("DP-1"));
        QCOMPARE(copy.blockingType(), BlockingTypeEnum::BlockComputer);
        QCOMPARE(copy.appBlockAction(), ApplicationBlockActionEnum::Kill);
        QCOMPARE(copy.punisherRecentBlocks(), 0);
        QVERIFY(!copy.punisherActive());
        QVERIFY(!copy.punisherBlockedAt().isValid());
        QCOMPARE(copy.punisherTimeout(), 120);
        QCOMPARE(copy.syncDevices(), source.syncDevices());
        QCOMPARE(copy.createdAt(), source.createdAt());
        QCOMPARE(copy.firstEnabledAt(), source.firstEnabledAt());
        QCOMPARE(copy.enabledAt(), source.enabledAt());
        QVERIFY(!copy.statusChangeDate().isValid());
        QVERIFY(!copy.statusChangedAt().isValid());
        QVERIFY(!copy.savedToCloud() && !copy.isNewer() && !copy.planBreakPostponed());
        QCOMPARE(copy.protectionStandby()->password(), QStringLiteral("pw"));
        QVERIFY(copy.protectionStandby() != source.protectionStandby());
        QVERIFY(copy.planProtected());
        QCOMPARE(copy.rule()->limitAllowed(), 600);
        QCOMPARE(copy.schedule()->style(), scheduleStyle::Pomodoro);
        QCOMPARE(copy.websitesHandler()->saveData(), source.websitesHandler()->saveData());
        QVERIFY(copy.rule() != source.rule());

        // The copy's parts report to the copy.
        QSignalSpy changed(&copy, &Plan::changed);
        copy.rule()->setLimitAllowed(700);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(source.rule()->limitAllowed(), 600);
    }

    void duplicateOfNothing()
    {
        QTest::ignoreMessage(QtWarningMsg, "Attempted to copy-construct Plan with null source!");
        Plan copy(static_cast<const Plan *>(nullptr), nullptr);
        QVERIFY(copy.rule() && copy.schedule() && copy.protectionActive() && copy.websitesHandler());
        QVERIFY(!copy.planData(true).isEmpty());
    }

    void updateFrom_data()
    {
        QTest::addColumn<bool>("preserveCounters");
        QTest::newRow("taking the counters") << false;
        QTest::newRow("preserving the counters") << true;
    }

    void updateFrom()
    {
        QFETCH(bool, preserveCounters);
        RecordingPlanEventRecorder recorder;
        Plan mine;
        mine.setName(QStringLiteral("Mine"));
        mine.setTimerX(40);
        mine.setPunisherRecentBlocks(1);
        mine.setFirstEnabledAt(kStart.addDays(-5));
        mine.setEnabledAt(kStart.addDays(-2));
        mine.setCreatedAt(kStart.addDays(-6));
        mine.updatePlanStatus(S::Standby);
        mine.rule()->setType(RuleTypeEnum::ScreenBreak);
        mine.rule()->setDeviceTimeUsed(100);
        const QString uuid = mine.uuid();

        Plan other;
        other.setName(QStringLiteral("Theirs"));
        other.setDescription(QStringLiteral("from the cloud"));
        other.setTimerX(99);
        other.setPunisherRecentBlocks(2);
        other.setPunisherActive(true);
        other.setPunisherBlockedAt(kStart);
        other.setFirstEnabledAt(kStart.addDays(-1));
        other.setPlanBreakAborted(true);
        other.protectionPause()->setType(protectionType::Enforced);
        other.rule()->setType(RuleTypeEnum::ScreenBreak);
        other.rule()->setDeviceBreakLength(300);
        other.updatePlanStatus(S::Active);
        recorder.clear();

        QSignalSpy nameSpy(&mine, &Plan::nameChanged);
        QSignalSpy changed(&mine, &Plan::changed);
        QSignalSpy syncing(&mine, &Plan::updatingFromSyncChanged);
        mine.updateFrom(&other, preserveCounters);

        QCOMPARE(nameSpy.count(), 0);
        QVERIFY(changed.count() >= 1);
        QCOMPARE(syncing.count(), 2);
        QVERIFY(!mine.updatingFromSync());
        QCOMPARE(mine.uuid(), uuid);
        QCOMPARE(mine.name(), QStringLiteral("Theirs"));
        QCOMPARE(mine.description(), QStringLiteral("from the cloud"));
        QCOMPARE(mine.timerX(), 40);
        QCOMPARE(mine.punisherRecentBlocks(), preserveCounters ? 1 : 2);
        QCOMPARE(mine.punisherActive(), !preserveCounters);
        QCOMPARE(mine.punisherBlockedAt(), preserveCounters ? QDateTime() : kStart);
        // Stamps: the first start never moves, the others are not cleared by invalid ones.
        QCOMPARE(mine.firstEnabledAt(), kStart.addDays(-5));
        QCOMPARE(mine.createdAt(), kStart.addDays(-6));
        QCOMPARE(mine.enabledAt(), kStart.addDays(-2));
        QCOMPARE(mine.protectionPause()->type(), protectionType::Enforced);
        QCOMPARE(mine.rule()->deviceBreakLength(), 300);
        // The status goes through the machine.
        QCOMPARE(mine.planStatus(), S::Active);
        QCOMPARE(recorder.events.size(), 1);
        QCOMPARE(recorder.events.first().type, QStringLiteral("Status Standby to Active"));
        // The aborted break resets the local break state.
        QVERIFY(mine.planBreakAborted());
        QCOMPARE(mine.rule()->deviceTimeUsed(), 0);

        other.setPlanBreakAborted(false);
        mine.updateFrom(&other, preserveCounters);
        QVERIFY(!mine.planBreakAborted());

        QSignalSpy none(&mine, &Plan::changed);
        mine.updateFrom(nullptr);
        mine.updateFrom(&mine);
        QCOMPARE(none.count(), 0);
    }

private:
    std::shared_ptr<TestClock> m_clock;
};

} // namespace tst_planobject

QTEST_GUILESS_MAIN(tst_planobject::TestPlanObject)
#include "tst_planobject.moc"
