#include "model/plan/RecordingPlanEventRecorder.h"
#include "model/Plan.h"
#include "platform/base/UtilsFunctions.h"
#include "support/TestClock.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

// One namespace per test file: several are built as one compile.
namespace tst_planstatus {

using S = PlanStatusEnum;

namespace {

const QDateTime kCreated(QDate(2026, 1, 1), QTime(8, 0), Qt::UTC);
const QDateTime kStart(QDate(2026, 12, 15), QTime(10, 0), Qt::UTC);

// A plan in the given status with counters, quick-timer values, punisher and
// break flag set, so each effect of a transition shows.
void prepare(Plan &plan, S::Type status, bool quick)
{
    if (status != S::Undefined)
        plan.updatePlanStatus(status);
    plan.setCreatedAt(kCreated);
    plan.setFirstEnabledAt(QDateTime());
    plan.setEnabledAt(QDateTime());
    plan.rule()->setType(RuleTypeEnum::TimeLimit);
    plan.rule()->setLimitUsed(50);
    plan.rule()->setPauseLengthUsed(40);
    plan.setPunisherActive(true);
    plan.setPunisherRecentBlocks(2);
    plan.setPunisherBlockedAt(kStart);
    plan.setPlanBreakAborted(true);
    plan.schedule()->setStyle(quick ? scheduleStyle::Quick : scheduleStyle::Weekly);
    plan.schedule()->setQuickTimeTotal(900);
    plan.schedule()->setQuickTimeLeft(100);
    plan.schedule()->setQuickDelayTime(120);
    plan.schedule()->setQuickDelayLeft(0);
    plan.schedule()->setQuickBreakTime(60);
    plan.schedule()->setQuickBreakLeft(0);
}

} // namespace

class TestPlanStatus : public QObject
{
    Q_OBJECT

public:
    // The zone is pinned before the application starts: times are read and written in UTC.
    static void initMain() { qputenv("TZ", "UTC"); }

private slots:
    void init()
    {
        m_clock = TestClock::install(kStart);
        m_recorder = std::make_unique<RecordingPlanEventRecorder>();
    }
    void cleanup()
    {
        m_recorder.reset();
        TestClock::uninstall();
    }

    void transitions_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("stopReason");
        QTest::addColumn<bool>("quick");
        QTest::addColumn<bool>("startStamps");
        QTest::addColumn<bool>("reset");        // rule counters, punisher
        QTest::addColumn<int>("quickTimeLeft"); // 100 untouched, 900 refilled (the schedule's reset refills it too)
        QTest::addColumn<int>("quickDelayLeft");
        QTest::addColumn<int>("quickBreakLeft");
        QTest::addColumn<int>("pauseLengthUsed");
        QTest::addColumn<bool>("breakAborted");
        QTest::addColumn<QString>("statusEvent");
        QTest::addColumn<QString>("planEvent");
        QTest::addColumn<QString>("reason");

        // from to reason quick | stamps reset timeLeft delayLeft breakLeft pauseUsed aborted | events
        QTest::newRow("stopped to active") << int(S::Disabled) << int(S::Active) << "" << true << true << true << 900
                                           << 120 << 0 << 0 << false << "Status Disabled to Active" << "start" << "";
        QTest::newRow("expired to active") << int(S::Expired) << int(S::Active) << "" << true << true << true << 900
                                           << 120 << 0 << 0 << false << "Status Expired to Active" << "start" << "";
        QTest::newRow("stopped to active, not quick")
            << int(S::Disabled) << int(S::Active) << "" << false << true << true << 900 << 120 << 0 << 0 << false
            << "Status Disabled to Active" << "start" << "";
        QTest::newRow("active to disabled") << int(S::Active) << int(S::Disabled) << "manual" << true << false << true
                                            << 900 << 120 << 0 << 0 << false << "Status Active to Disabled" << "stop"
                                            << "manual";
        QTest::newRow("active to expired") << int(S::Active) << int(S::Expired) << "" << true << false << true << 900
                                           << 120 << 0 << 0 << false << "Status Active to Expired" << "stop" << "";
        QTest::newRow("disabled to expired") << int(S::Disabled) << int(S::Expired) << "" << true << false << true
                                             << 900 << 120 << 0 << 0 << false << "Status Disabled to Expired" << "stop"
                                             << "";
        QTest::newRow("disabled to standby") << int(S::Disabled) << int(S::Standby) << "ignored" << true << true
                                             << false << 100 << 120 << 0 << 40 << true << "Status Disabled to Standby"
                                             << "" << "";
        QTest::newRow("disabled to standby, not quick")
            << int(S::Disabled) << int(S::Standby) << "" << false << true << false << 100 << 0 << 0 << 40 << true
            << "Status Disabled to Standby" << "" << "";
        QTest::newRow("expired to standby") << int(S::Expired) << int(S::Standby) << "" << true << false << false
                                            << 100 << 0 << 0 << 40 << true << "Status Expired to Standby" << "" << "";
        QTest::newRow("standby to active") << int(S::Standby) << int(S::Active) << "" << true << false << false << 900
                                           << 0 << 0 << 40 << false << "Status Standby to Active" << "" << "";
        QTest::newRow("active to paused") << int(S::Active) << int(S::Paused) << "" << true << false << false << 100
                                          << 0 << 0 << 0 << true << "Status Active to Paused" << "pause" << "";
        QTest::newRow("paused to active") << int(S::Paused) << int(S::Active) << "" << true << false << false << 100
                                          << 0 << 0 << 40 << true << "Status Paused to Active" << "resume" << "";
        QTest::newRow("active to break") << int(S::Active) << int(S::Break) << "" << true << false << false << 100 << 0
                                         << 60 << 40 << true << "Status Active to Break" << "break" << "";
        QTest::newRow("idle to break, not quick") << int(S::Idle) << int(S::Break) << "" << false << false << false
                                                  << 100 << 0 << 0 << 40 << true << "Status Idle to Break" << "break"
                                                  << "";
        QTest::newRow("active to idle") << int(S::Active) << int(S::Idle) << "" << true << false << false << 100 << 0
                                        << 0 << 40 << true << "Status Active to Idle" << "" << "";
        QTest::newRow("break to active") << int(S::Break) << int(S::Active) << "" << true << false << false << 100
                                         << 0 << 0 << 40 << true << "Status Break to Active" << "" << "";
        QTest::newRow("undefined to active") << int(S::Undefined) << int(S::Active) << "" << true << false << false
                                             << 100 << 0 << 0 << 40 << true << "" << "" << "";
        QTest::newRow("undefined to disabled") << int(S::Undefined) << int(S::Disabled) << "" << true << false << true
                                               << 900 << 120 << 0 << 0 << false << "" << "" << "";
    }

    void transitions()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, stopReason);
        QFETCH(bool, quick);

        Plan plan;
        prepare(plan, S::Type(from), quick);
        m_recorder->clear();
        m_clock->advance(3600);
        const QDateTime now = kStart.addSecs(3600);

        QSignalSpy statusSpy(&plan, &Plan::planStatusChanged);
        QSignalSpy changedSpy(&plan, &Plan::changed);
        QVERIFY(plan.updatePlanStatus(S::Type(to), false, stopReason));

        QCOMPARE(int(plan.planStatus()), to);
        QCOMPARE(statusSpy.count(), 1);
        QCOMPARE(statusSpy.at(0).at(0).value<S::Type>(), S::Type(to));
        QVERIFY(changedSpy.count() >= 1);
        QCOMPARE(plan.statusChangeDate(), now.date());
        QCOMPARE(plan.statusChangedAt(), now);

        QFETCH(bool, startStamps);
        QCOMPARE(plan.firstEnabledAt(), startStamps ? kCreated : QDateTime());
        QCOMPARE(plan.enabledAt(), startStamps ? now : QDateTime());

        QFETCH(bool, reset);
        QCOMPARE(plan.rule()->limitUsed(), reset ? 0 : 50);
        QCOMPARE(plan.punisherActive(), !reset);
        QCOMPARE(plan.punisherRecentBlocks(), reset ? 0 : 2);
        QCOMPARE(plan.punisherBlockedAt(), reset ? QDateTime() : kStart);

        QTEST(plan.schedule()->quickTimeLeft(), "quickTimeLeft");
        QTEST(plan.schedule()->quickDelayLeft(), "quickDelayLeft");
        QTEST(plan.schedule()->quickBreakLeft(), "quickBreakLeft");
        QTEST(plan.rule()->pauseLengthUsed(), "pauseLengthUsed");
        QTEST(plan.planBreakAborted(), "breakAborted");

        QFETCH(QString, statusEvent);
        if (statusEvent.isEmpty()) {
            QVERIFY(m_recorder->events.isEmpty());
        } else {
            QCOMPARE(m_recorder->events.size(), 1);
            const auto &event = m_recorder->events.first();
            QCOMPARE(event.type, statusEvent);
            QCOMPARE(event.details, PlanScheduleHandler::scheduleStyleToString(plan.schedule()->style()));
            QCOMPARE(event.plan, &plan);
            QCOMPARE(event.extras, QStringList(4, QString()));
            // The status moves only after the events.
            QCOMPARE(int(event.statusAtEvent), from);
        }
        QFETCH(QString, planEvent);
        if (planEvent.isEmpty()) {
            QVERIFY(m_recorder->planEvents.isEmpty());
        } else {
            QCOMPARE(m_recorder->planEvents.size(), 1);
            QCOMPARE(m_recorder->planEvents.first().event, planEvent);
            QTEST(m_recorder->planEvents.first().reason, "reason");
            QCOMPARE(m_recorder->planEvents.first().plan, &plan);
            QCOMPARE(int(m_recorder->planEvents.first().statusAtEvent), from);
        }
    }

    void firstEnabledKeptOrNow()
    {
        Plan plan;
        plan.updatePlanStatus(S::Disabled);
        m_clock->advance(60);
        // No creation time: the first start is now.
        QVERIFY(plan.updatePlanStatus(S::Active));
        QCOMPARE(plan.firstEnabledAt(), kStart.addSecs(60));
        plan.updatePlanStatus(S::Disabled);
        m_clock->advance(60);
        plan.updatePlanStatus(S::Active);
        QCOMPARE(plan.firstEnabledAt(), kStart.addSecs(60));
        QCOMPARE(plan.enabledAt(), kStart.addSecs(120));
    }

    void sameStatus()
    {
        Plan plan;
        plan.updatePlanStatus(S::Active);
        const QDate date = plan.statusChangeDate();
        m_recorder->clear();
        m_clock->advance(90);

        QSignalSpy statusSpy(&plan, &Plan::planStatusChanged);
        QSignalSpy changedSpy(&plan, &Plan::changed);
        QSignalSpy dateSpy(&plan, &Plan::statusChangeDateChanged);
        QVERIFY(!plan.updatePlanStatus(S::Active));
        QVERIFY(!plan.updatePlanStatus(S::Active, false, QStringLiteral("manual")));
        QCOMPARE(changedSpy.count(), 0);
        QCOMPARE(plan.statusChangedAt(), kStart);

        QVERIFY(plan.updatePlanStatus(S::Active, true));
        QCOMPARE(plan.statusChangedAt(), kStart.addSecs(90));
        QCOMPARE(plan.statusChangeDate(), date);
        QCOMPARE(statusSpy.count(), 0);
        QCOMPARE(dateSpy.count(), 0);
        QVERIFY(changedSpy.count() >= 1);
        QVERIFY(m_recorder->events.isEmpty());
        QVERIFY(m_recorder->planEvents.isEmpty());
    }

    void quickReshow_data()
    {
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("prompt");
        QTest::addColumn<bool>("reshow");
        QTest::addColumn<bool>("emitted");
        QTest::newRow("disabled") << int(S::Disabled) << true << true << true;
        QTest::newRow("expired") << int(S::Expired) << true << true << false;
        QTest::newRow("no reshow") << int(S::Disabled) << true << false << false;
        QTest::newRow("no prompt") << int(S::Disabled) << false << true << false;
    }

    void quickReshow()
    {
        QFETCH(int, to);
        Plan plan;
        plan.schedule()->setStyle(scheduleStyle::Quick);
        QFETCH(bool, prompt);
        QFETCH(bool, reshow);
        plan.schedule()->setQuickPrompt(prompt);
        plan.schedule()->setQuickReshow(reshow);
        plan.updatePlanStatus(S::Active);
        QSignalSpy spy(&plan, &Plan::stoppedWithQuickReshow);
        plan.updatePlanStatus(S::Type(to), false, QStringLiteral("manual"));
        QTEST(spy.count() == 1, "emitted");
    }

    void resetPlanClearsQuietly()
    {
        Plan plan;
        plan.updatePlanStatus(S::Active);
        plan.setPlanBreakAborted(true);
        plan.setPunisherActive(true);
        plan.setPunisherRecentBlocks(2);
        plan.rule()->setLimitUsed(30);

        QSignalSpy aborted(&plan, &Plan::planBreakAbortedChanged);
        QSignalSpy punisher(&plan, &Plan::punisherActiveChanged);
        QSignalSpy date(&plan, &Plan::statusChangeDateChanged);
        plan.resetPlan();
        QCOMPARE(aborted.count(), 1);
        QCOMPARE(punisher.count(), 0);
        QCOMPARE(date.count(), 0);
        QVERIFY(!plan.punisherActive());
        QCOMPARE(plan.punisherRecentBlocks(), 0);
        QCOMPARE(plan.rule()->limitUsed(), 0);
        QVERIFY(plan.statusChangeDate().isNull());
        QVERIFY(!plan.statusChangedAt().isValid());
        QCOMPARE(plan.planStatus(), S::Active);
    }

    // Tick

    void delayedStop_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("activeLeft");
        QTest::addColumn<int>("inactiveLeft");
        QTest::addColumn<int>("ticks"); // ticks until the plan is stopped
        QTest::newRow("active") << int(S::Active) << 3 << 0 << 3;
        QTest::newRow("paused active countdown does not run") << int(S::Paused) << 3 << 0 << -1;
        QTest::newRow("standby, both set") << int(S::Standby) << 5 << 2 << 2;
        QTest::newRow("active, both set") << int(S::Active) << 1 << 4 << 1;
    }

    void delayedStop()
    {
        QFETCH(int, status);
        QFETCH(int, activeLeft);
        QFETCH(int, inactiveLeft);
        QFETCH(int, ticks);
        Plan plan;
        plan.rule()->setType(RuleTypeEnum::JustBlock);
        plan.updatePlanStatus(S::Disabled);
        plan.updatePlanStatus(S::Type(status));
        plan.rule()->setPauseTemporaryLength(1000);
        plan.rule()->setActiveDelayLengthLeft(activeLeft);
        plan.rule()->setInactiveDelayLengthLeft(inactiveLeft);
        m_recorder->clear();

        const int rounds = ticks < 0 ? 5 : ticks;
        for (int i = 1; i <= rounds; ++i) {
            m_clock->advance(1);
            plan.tick(false, false);
            if (i < ticks || ticks < 0) {
                QCOMPARE(int(plan.planStatus()), status);
                if (status == S::Active)
                    QCOMPARE(plan.rule()->activeDelayLengthLeft(), activeLeft - i);
                if (status == S::Standby) {
                    QCOMPARE(plan.rule()->inactiveDelayLengthLeft(), inactiveLeft - i);
                    QCOMPARE(plan.rule()->activeDelayLengthLeft(), activeLeft);
                }
            }
        }
        if (ticks < 0) {
            QCOMPARE(plan.rule()->activeDelayLengthLeft(), activeLeft);
            return;
        }
        QCOMPARE(plan.planStatus(), S::Disabled);
        QCOMPARE(plan.rule()->activeDelayLengthLeft(), 0);
        QCOMPARE(plan.rule()->inactiveDelayLengthLeft(), 0);
        QCOMPARE(m_recorder->planEvents.size(), 1);
        QCOMPARE(m_recorder->planEvents.first().event, QStringLiteral("stop"));
        QCOMPARE(m_recorder->planEvents.first().reason, QStringLiteral("delayed_stop"));
    }

    void pauseEnds_data()
    {
        QTest::addColumn<int>("temporary");
        QTest::addColumn<int>("cap");
        QTest::addColumn<int>("usedAtStart");
        QTest::addColumn<int>("ticks"); // the tick that resumes
        QTest::newRow("length reached") << 600 << 900 << 598 << 2;
        QTest::newRow("cap below the length") << 1200 << 900 << 895 << 5;
        QTest::newRow("no length: first tick") << 0 << 900 << 0 << 1;
        QTest::newRow("no cap") << 5 << 0 << 0 << 5;
        QTest::newRow("whole pause from zero") << 4 << 900 << 0 << 4;
    }

    void pauseEnds()
    {
        QFETCH(int, temporary);
        QFETCH(int, cap);
        QFETCH(int, usedAtStart);
        QFETCH(int, ticks);
        Plan plan;
        plan.rule()->setType(RuleTypeEnum::JustBlock);
        plan.updatePlanStatus(S::Active);
        plan.updatePlanStatus(S::Paused);
        plan.rule()->setPauseLength(cap);
        plan.rule()->setPauseTemporaryLength(temporary);
        plan.rule()->setPauseLengthUsed(usedAtStart);
        m_recorder->clear();

        for (int i = 1; i < ticks; ++i) {
            m_clock->advance(1);
            plan.tick(false, false);
            QCOMPARE(plan.planStatus(), S::Paused);
            QCOMPARE(plan.rule()->pauseLengthUsed(), usedAtStart + i);
        }
        m_clock->advance(1);
        plan.tick(false, false);
        QCOMPARE(plan.planStatus(), S::Active);
        QCOMPARE(plan.rule()->pauseTemporaryLength(), 0);
        QCOMPARE(m_recorder->planEvents.size(), 1);
        QCOMPARE(m_recorder->planEvents.first().event, QStringLiteral("resume"));
    }

    void endingPauseStillTellsTheRulePaused()
    {
        Plan plan;
        plan.rule()->setType(RuleTypeEnum::ScreenBreak);
        plan.updatePlanStatus(S::Active);
        plan.updatePlanStatus(S::Paused);
        plan.rule()->setPauseTemporaryLength(1);
        plan.tick(false, false); // the first tick of a day resets the daily counts
        plan.updatePlanStatus(S::Paused);
        plan.rule()->setPauseTemporaryLength(1);
        plan.rule()->setBreakStartedAt(kStart);
        plan.tick(false, false);
        QCOMPARE(plan.planStatus(), S::Active);
        QCOMPARE(plan.rule()->breakStartedAt(), kStart.addSecs(1));
    }

    void punisher_data()
    {
        QTest::addColumn<int>("ruleType");
        QTest::addColumn<bool>("web");
        QTest::addColumn<bool>("app");
        QTest::addColumn<bool>("active");
        QTest::addColumn<int>("secsAgo");
        QTest::addColumn<bool>("activeAfter");
        QTest::addColumn<int>("blocksAfter");
        QTest::addColumn<bool>("blockedAtKept");

        const int block = int(RuleTypeEnum::JustBlock);
        QTest::newRow("punishment goes on at its length") << block << true << false << true << 600 << true << 2 << true;
        QTest::newRow("punishment ends after its length") << block << true << false << true << 601 << false << 0 << false;
        QTest::newRow("app switch alone") << block << false << true << true << 601 << false << 0 << false;
        QTest::newRow("blocks forgotten after the timeout") << block << true << false << false << 301 << false << 0
                                                            << false;
        QTest::newRow("blocks kept within the timeout") << block << true << false << false << 300 << false << 2 << true;
        QTest::newRow("time limit keeps its punishment")
            << int(RuleTypeEnum::TimeLimit) << true << true << true << 5000 << true << 2 << true;
        QTest::newRow("switches off") << block << false << false << true << 5000 << true << 2 << true;
    }

    void punisher()
    {
        QFETCH(int, ruleType);
        QFETCH(bool, web);
        QFETCH(bool, app);
        QFETCH(bool, active);
        QFETCH(int, secsAgo);
        Plan plan;
        plan.rule()->setType(RuleTypeEnum::Type(ruleType));
        plan.updatePlanStatus(S::Active);
        plan.setWebPunisherEnabled(web);
        plan.setAppPunisherEnabled(app);
        plan.setPunisherDuration(600);
        plan.setPunisherTimeout(300);
        plan.setPunisherRecentBlocks(2);
        plan.setPunisherActive(active);
        plan.setPunisherBlockedAt(kStart);
        m_clock->advance(secsAgo);

        QSignalSpy changedSpy(&plan, &Plan::changed);
        QSignalSpy activeSpy(&plan, &Plan::punisherActiveChanged);
        plan.tick(false, false);
        QTEST(plan.punisherActive(), "activeAfter");
        QTEST(plan.punisherRecentBlocks(), "blocksAfter");
        QFETCH(bool, blockedAtKept);
        QCOMPARE(plan.punisherBlockedAt(), blockedAtKept ? kStart : QDateTime());
        // Written quietly.
        QCOMPARE(activeSpy.count(), 0);
    }

    void tickGivesTheRuleWord()
    {
        Plan plan;
        plan.rule()->setType(RuleTypeEnum::JustBlock);
        plan.updatePlanStatus(S::Active);
        plan.tick(false, false);
        m_clock->advance(1);
        QCOMPARE(plan.tick(true, false), QStringLiteral("Block"));
        m_clock->advance(1);
        QCOMPARE(plan.tick(false, false), QString());
    }

private:
    std::shared_ptr<TestClock> m_clock;
    std::unique_ptr<RecordingPlanEventRecorder> m_recorder;
};

} // namespace tst_planstatus

QTEST_GUILESS_MAIN(tst_planstatus::TestPlanStatus)
#include "tst_planstatus.moc"
