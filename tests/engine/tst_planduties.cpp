// The duties of the plan tick on the controllable clock and a scripted
// desktop: break screens with postpone, skip and stop, pomodoro breaks and
// the wait for the user, quick breaks, notices at their thresholds,
// scheduled starts, the protection sweep and the duties after the loop.
#include "engine/EngineRig.h"
#include "engine/breaks/BreakScreens.h"
#include "engine/duties/PlanDuties.h"
#include "model/schedule/TimeLine.h"
#include "platform/base/UtilsFunctions.h"
#include "support/TestClock.h"
#include "support/TestDataDir.h"
#include "support/WatcherTestAccess.h"
#include "watcher/WatcherTestKit.h"

#include <QRegularExpression>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <sys/stat.h>

// One namespace per test file: several are built as one compile.
namespace tst_planduties {

namespace {
// The file's inode: a file written anew and renamed over it has another.
ino_t inode(const QString &path)
{
    struct stat info{};
    return ::stat(qPrintable(path), &info) == 0 ? info.st_ino : 0;
}

// The file as a restart reads it (a settings object of this process would
// answer from its cache).
QByteArray fileText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString storedInstant(const QString &path)
{
    const QByteArray text = fileText(path);
    const qsizetype at = text.indexOf("ClockDateTimeUtc=");
    return at < 0 ? QString() : QString::fromLatin1(text.mid(at + 17, text.indexOf('\n', at) - at - 17).trimmed());
}

// A settings object sees a change by the file's size and time, and the
// time moves with the system's coarse clock: a write in place within the
// tick of the object's own last write goes unseen, and the object's next
// write puts its old value back. Waits until a write now gets another time.
bool waitForNextFileTime(const QString &path)
{
    const QDateTime last = QFileInfo(path).lastModified();
    QFile probe(path + QStringLiteral(".tick"));
    const bool moved = QTest::qWaitFor([&] {
        if (!probe.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        probe.write("x");
        probe.close();
        return QFileInfo(probe.fileName()).lastModified() != last;
    }, 1000);
    probe.remove();
    return moved;
}

class StubDutySettings : public DutySettings
{
public:
    QString applicationInstalledName() const override { return QStringLiteral("Zelmora"); }
    QString applicationDisplayName() const override { return QStringLiteral("Zelmora"); }
    QString productWebDomain() const override { return QStringLiteral("zelmora.app"); }
    QString watcherName() const override { return QStringLiteral("svcwf"); }
    QString serviceName() const override { return QStringLiteral("SystemMonitorSvc"); }
};

// The later subsystems, recorded.
class RecordingNeighbours : public DutyAddon, public DutyTimerWindows, public DutyCloud, public DutyStatistics
{
public:
    QStringList addon;
    int timerUpdates = 0;
    int timerPlans = 0;
    int partners = 0;
    QStringList statusUploads;
    int focused = 0;
    void enforceDistractionBlocking(bool shorts, bool reels) override
    {
        addon << QStringLiteral("%1 %2").arg(shorts).arg(reels);
    }
    void updateTimerWindows(const QList<Plan *> &plans, bool) override
    {
        ++timerUpdates;
        timerPlans = int(plans.size());
    }
    void activateDelayedPartners() override { ++partners; }
    void updatePlanStatus(Plan *plan) override { statusUploads << plan->name(); }
    int getTodayFocusedSeconds() const override { return focused; }
};
} // namespace

class TestPlanDuties : public QObject, private EngineRig
{
    Q_OBJECT

private:
    std::unique_ptr<BreakScreens> m_breaks;
    std::unique_ptr<PlanDuties> m_duties;
    StubDutySettings m_settings;
    RecordingNeighbours m_neighbours;

    void tick(int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            m_clock->advance(1);
            m_engine->checkPlans();
        }
    }
    // A plan that blocks the computer with a screen break after `work` seconds of use.
    Plan *screenBreakPlan(const QString &name, int work, int breakLength)
    {
        Plan *plan = m_plans.add(makePlan(name, ApplicationBlockActionEnum::Minimize));
        plan->setBlockingType(BlockingTypeEnum::BlockComputer);
        PlanRuleHandler *rule = plan->rule();
        rule->setType(RuleTypeEnum::ScreenBreak);
        rule->setDeviceTimeAllowed(work);
        rule->setDeviceBreakLength(breakLength);
        rule->setDeviceBreakMinLength(0);
        rule->setPauseCount(1);
        rule->setPauseLength(120);
        rule->setSkipCount(2);
        return activate(plan);
    }
    bool tickUntil(const std::function<bool()> &check, int limit)
    {
        for (int i = 0; i < limit; ++i) {
            if (check())
                return true;
            tick();
        }
        return check();
    }
    QStringList messages() const
    {
        QStringList list;
        for (const auto &n : m_notices.notices)
            list << n.message;
        return list;
    }
    WindowInfoData &addRecord(int id, const QString &processName, const QString &title, int type = WindowInfoData::APPLICATION)
    {
        WindowInfoData r;
        r.windowID = id;
        r.processID = id + 1000;
        r.processName = processName;
        r.appName = processName;
        r.title = title;
        r.processType = type;
        WatcherTestAccess::state(*m_watcher).appWindows.insert(id, r);
        m_actions.processNames.insert(r.processID, processName);
        m_desktop->addWindow(id, r.processID, processName, title, processName, processName);
        return WatcherTestAccess::state(*m_watcher).appWindows[id];
    }

private slots:
    void init()
    {
        setUpEngine();
        m_breaks = std::make_unique<BreakScreens>(*m_engine, *m_watcher);
        m_duties = std::make_unique<PlanDuties>(*m_engine, *m_watcher, *m_breaks);
        m_neighbours = RecordingNeighbours();
        m_engine->setDuties(m_duties.get());
        m_breaks->setPlans(&m_plans);
        m_breaks->setEvents(&m_events);
        m_duties->setActions(&m_actions);
        m_duties->setEvents(&m_events);
        m_duties->setNotices(&m_notices);
        m_duties->setPlans(&m_plans);
        m_duties->setSettings(&m_settings);
        m_duties->setControllerSettings(&switches());
        m_duties->setAddon(&m_neighbours);
        m_duties->setTimerWindows(&m_neighbours);
        m_duties->setCloud(&m_neighbours);
        m_duties->setStatistics(&m_neighbours);
    }
    void cleanup()
    {
        tearDownEngine([this] {
            m_duties.reset();
            m_breaks.reset();
        });
    }

    // ---- Break screens in the tick ----

    void screenBreakIsShownAndEnds()
    {
        Plan *plan = screenBreakPlan(QStringLiteral("Eyes"), 5, 4);
        QVERIFY(tickUntil([&] { return !m_breaks->planBreakHidden(); }, 10));
        QCOMPARE(m_breaks->planBreakId(), plan->uuid());
        QCOMPARE(m_breaks->planBreakName(), QStringLiteral("Eyes"));
        QCOMPARE(m_breaks->planBreakIndex(), 0);
        QVERIFY(!m_breaks->planBreakPomodoro());
        QCOMPARE(m_breaks->planBreakPauseCount(), 1);
        QCOMPARE(m_breaks->planBreakPauseMaxLength(), 120);
        QCOMPARE(m_breaks->planBreakSkipCount(), 2);
        QCOMPARE(m_breaks->planBreakProtectionStop(), plan->protectionActive());
        QCOMPARE(m_breaks->planBreakTimeLeft(), 4 - plan->rule()->deviceBreakTimeUsed());
        // A plan that blocks the computer is enforced by its screen, not by blocks.
        QVERIFY(m_actions.calls.isEmpty());

        QVERIFY(tickUntil([&] { return m_breaks->planBreakHidden(); }, 8));
        QCOMPARE(m_breaks->planBreakId(), QString());
        QCOMPARE(m_breaks->planBreakIndex(), -1);
        QCOMPARE(plan->planStatus(), PlanStatusEnum::Active);
        QVERIFY(!plan->rule()->deviceBreakActivated());
    }

    void screenBreakPostponedWithinItsLimit()
    {
        Plan *plan = screenBreakPlan(QStringLiteral("Eyes"), 5, 60);
        QVERIFY(tickUntil([&] { return !m_breaks->planBreakHidden(); }, 10));
        QCOMPARE(m_breaks->planBreakPauseCountUsed(), 0);

        m_breaks->setPauseDuration(1);
        QCOMPARE(m_breaks->planBreakPauseTemporaryLength(), 60);
        m_breaks->pausePlanBreakRequest();
        QVERIFY(m_breaks->planBreakPaused());
        QCOMPARE(m_events.planEvents, QStringList{QStringLiteral("pause_break")});
        tick();
        QCOMPARE(plan->planStatus(), PlanStatusEnum::Paused);
        QVERIFY(m_breaks->planBreakHidden());
        QVERIFY(!m_breaks->planBreakPaused());
        QCOMPARE(plan->rule()->pauseCountUsed(), 1);
        QCOMPARE(plan->rule()->pauseTemporaryLength(), 60);
        QVERIFY(m_actions.calls.isEmpty());

        // The pause runs out, the break comes back with the postpone used up.
        QVERIFY(tickUntil([&] { return !m_breaks->planBreakHidden(); }, 90));
        QCOMPARE(plan->planStatus(), PlanStatusEnum::Active);
        QCOMPARE(m_breaks->planBreakPauseCountUsed(), m_breaks->planBreakPauseCount());
        QCOMPARE(m_notices.count(QStringLiteral("Pause ends in 30 seconds.")), 1);
    }

    void screenBreakSkippedWithinItsLimit()
    {
        Plan *plan = screenBreakPlan(QStringLiteral("Eyes"), 5, 60);
        QVERIFY(tickUntil([&] { return !m_breaks->planBreakHidden(); }, 10));
        m_breaks->skipPlanBreakRequest(QStringLiteral("done"));
        QVERIFY(m_breaks->planBreakAborted());
        QCOMPARE(m_events.planEvents, QStringList{QStringLiteral("skip_break")});
        tick();
        QVERIFY(m_breaks->planBreakHidden());
        QVERIFY(!m_breaks->planBreakAborted());
        QVERIFY(plan->planBreakAborted());
        QCOMPARE(plan->rule()->skipCountUsed(), 1);
        QVERIFY(!plan->rule()->deviceBreakActivated());
        QCOMPARE(m_neighbours.statusUploads, QStringList{QStringLiteral("Eyes")});
        QVERIFY(m_actions.calls.isEmpty()); // the skipped break blocks nothing in its own tick

        // The next break comes after the next stretch of use, and is not
        // dismissed by the skip before it.
        QVERIFY(tickUntil([&] { return !m_breaks->planBreakHidden(); }, 10));
        tick(2);
        QVERIFY(!m_breaks->planBreakHidden());
        QCOMPARE(m_breaks->planBreakSkipCountUsed(), 1);
        QVERIFY(!plan->planBreakAborted());
    }

    void breakSkippedOnAnotherDeviceIsDismissed()
    {
        Plan *plan = screenBreakPlan(QStringLiteral("Eyes"), 5, 60);
        QVERIFY(tickUntil([&] { return !m_breaks->planBreakHidden(); }, 10));
        plan->setPlanBreakAborted(true); // as the cloud sync writes it
        tick();
        QVERIFY(m_breaks->planBreakHidden());
        QVERIFY(!plan->planBreakAborted());
        QVERIFY(!plan->rule()->deviceBreakActivated());
    }

    void firstPlanInPassOrderOwnsTheScreen()
    {
        Plan *first = screenBreakPlan(QStringLiteral("First"), 5, 60);
        Plan *second = screenBreakPlan(QStringLiteral("Second"), 5, 60);
        first->protectionSkipBreak()->setType(protectionType::Password);
        second->protectionSkipBreak()->setType(protectionType::Enforced);
        QVERIFY(tickUntil([&] { return !m_breaks->planBreakHidden(); }, 10));
        tick(2);
        QCOMPARE(m_breaks->planBreakId(), first->uuid());
        QCOMPARE(m_breaks->planBreakProtectionSkip(), first->protectionSkipBreak());
        QCOMPARE(m_breaks->planBreakProtectionPause(), first->protectionPause());
        QCOMPARE(m_breaks->planBreakIndex(), 0);
    }

    void orphanedScreenIsDismissed()
    {
        screenBreakPlan(QStringLiteral("Eyes"), 5, 60);
        QVERIFY(tickUntil([&] { return !m_breaks->planBreakHidden(); }, 10));
        m_plans.plans.clear(); // deleted behind the tick's back
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Break screen orphaned - no active plan with ID .* found. Dismissing.$")));
        tick();
        QVERIFY(m_breaks->planBreakHidden());
        QCOMPARE(m_breaks->planBreakId(), QString());
        QCOMPARE(m_breaks->planBreakProtectionStop(), nullptr); // the plan's protections went with it
        QCOMPARE(m_breaks->planBreakProtectionSkip(), nullptr);
    }

    void stopFromTheBreakDisablesThePlan()
    {
        Plan *plan = screenBreakPlan(QStringLiteral("Eyes"), 5, 60);
        QVERIFY(tickUntil([&] { return !m_breaks->planBreakHidden(); }, 10));
        m_breaks->setPlanBreakStopping(true);
        m_breaks->stopPlanBreak();
        QCOMPARE(plan->planStatus(), PlanStatusEnum::Disabled);
        QVERIFY(m_breaks->planBreakAborted());
        QVERIFY(!m_breaks->planBreakStopping());
        QCOMPARE(m_events.planEvents.first(), QStringLiteral("stop_plan_from_break"));
        QVERIFY(m_plans.cloudSaves.contains(0));
        tick();
        QVERIFY(m_breaks->planBreakHidden());
        QCOMPARE(m_breaks->planBreakId(), QString());
    }

    void requestsBehindTheirProtections_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("skipDone");
        QTest::addColumn<bool>("challenge");
        QTest::newRow("none") << -1 << true << false;
        QTest::newRow("unprotected") << int(protectionType::Unprotected) << true << false;
        QTest::newRow("password") << int(protectionType::Password) << false << true;
        QTest::newRow("random") << int(protectionType::Random) << false << true;
        QTest::newRow("enforced") << int(protectionType::Enforced) << false << false;
    }
    void requestsBehindTheirProtections()
    {
        QFETCH(int, type);
        QFETCH(bool, skipDone);
        QFETCH(bool, challenge);
        PlanProtectionHandler protection;
        if (type >= 0)
            protection.setType(protectionType::Type(type));
        m_breaks->setPlanBreakProtectionSkip(type >= 0 ? &protection : nullptr);
        m_breaks->setPlanBreakProtectionPause(type >= 0 ? &protection : nullptr);

        m_breaks->skipPlanBreakRequest();
        QCOMPARE(m_breaks->planBreakAborted(), skipDone);
        QCOMPARE(m_breaks->planBreakAborting(), challenge);
        m_breaks->pausePlanBreakRequest();
        QCOMPARE(m_breaks->planBreakPaused(), skipDone);
        QCOMPARE(m_breaks->planBreakPausing(), challenge);
        m_breaks->setPlanBreakProtectionSkip(nullptr);
        m_breaks->setPlanBreakProtectionPause(nullptr);
    }

    void skipRefusedWhileTheMinimumRuns()
    {
        m_breaks->setPlanBreakMinTimeActive(true);
        m_breaks->skipPlanBreakRequest();
        QVERIFY(!m_breaks->planBreakAborted());
        QVERIFY(!m_breaks->planBreakAborting());
        // The screen break of a plan with a minimum length sets it from the rule.
        Plan *plan = screenBreakPlan(QStringLiteral("Eyes"), 5, 60);
        plan->rule()->setDeviceBreakMinLength(30);
        m_breaks->setPlanBreakMinTimeActive(false);
        QVERIFY(tickUntil([&] { return !m_breaks->planBreakHidden(); }, 10));
        tick();
        QVERIFY(m_breaks->planBreakMinTimeActive());
        QCOMPARE(m_breaks->planBreakMinTimeLeft(), 30 - plan->rule()->deviceBreakTimeUsed());
        m_breaks->skipPlanBreakRequest();
        QVERIFY(!m_breaks->planBreakAborted());
    }

    void hidingWhileHiddenEmptiesTheProperties()
    {
        m_breaks->setPlanBreakId(QStringLiteral("x"));
        m_breaks->setPlanBreakName(QStringLiteral("X"));
        m_breaks->setPlanBreakIndex(3);
        m_breaks->setPlanBreakPomodoro(true);
        QSignalSpy hidden(m_breaks.get(), &BreakScreens::planBreakHiddenChanged);
        m_breaks->hideBreakWindow();
        QCOMPARE(hidden.count(), 0);
        QCOMPARE(m_breaks->planBreakId(), QString());
        QCOMPARE(m_breaks->planBreakName(), QString());
        QCOMPARE(m_breaks->planBreakIndex(), -1);
        QVERIFY(!m_breaks->planBreakPomodoro());
    }

    void showingTheBreakClosesRunningSessions()
    {
        RecordingActivity activity;
        m_breaks->setActivity(&activity);
        WindowInfoData &running = addRecord(81, QStringLiteral("editor"), QStringLiteral("notes"));
        running.sessionStart = UtilsFunctions::instance()->getCurrentDateTimeLocal().addSecs(-60);
        running.focusedSeconds = 60;
        WindowInfoData &unused = addRecord(82, QStringLiteral("viewer"), QStringLiteral("pics"));
        unused.sessionStart = running.sessionStart;
        addRecord(83, QStringLiteral("idle"), QStringLiteral("none")).focusedSeconds = 5; // no session
        m_breaks->showBreakWindow(true);
        const auto saves = activity.withReason(QStringLiteral("break window shown"));
        QCOMPARE(saves.size(), 1);
        QCOMPARE(saves.first().windowID, 81);
        QVERIFY(saves.first().purge && !saves.first().savePrev && saves.first().toCloud);
        m_breaks->showBreakWindow(true); // already shown: nothing more
        QCOMPARE(activity.saves.size(), 1);
        m_breaks->setActivity(nullptr);
    }

    // ---- Pomodoro and quick breaks ----

    void pomodoroCycleWithBreakScreenAndTheWaitForTheUser()
    {
        Plan *plan = m_plans.add(makePlan(QStringLiteral("Tomato"), ApplicationBlockActionEnum::Minimize));
        PlanScheduleHandler *schedule = plan->schedule();
        schedule->setStyle(scheduleStyle::Pomodoro);
        schedule->setPomodoroCount(3);
        schedule->setPomodoroDuration(40);
        schedule->setPomodoroShortBreak(35);
        schedule->setPomodoroLongBreakEvery(4);
        schedule->setPomodoroBreakScreen(true);
        schedule->setPomodoroWaitForUser(true);
        plan->protectionSkipBreak()->setType(protectionType::Password);
        activate(plan);
        WatcherTestAccess::state(*m_watcher).lastInputTime = UtilsFunctions::instance()->getCurrentDateTimeLocal();

        // Work, then the break on its own screen.
        QVERIFY(tickUntil([&] { return plan->planStatus() == PlanStatusEnum::Standby; }, 45));
        QVERIFY(!m_breaks->planBreakHidden());
        QVERIFY(m_breaks->planBreakPomodoro());
        QCOMPARE(m_breaks->planBreakProtectionPause(), nullptr);
        QCOMPARE(m_breaks->planBreakProtectionSkip(), plan->protectionSkipBreak());
        QCOMPARE(m_breaks->pomodoroRemainingStepTime(), schedule->pomodoroRemainingStepTime());
        tick();
        QCOMPARE(m_breaks->planBreakTimeLeft(), schedule->pomodoroRemainingStepTime());
        QCOMPARE(m_notices.count(QStringLiteral("Pomodoro ending in 30s")), 1);

        // The user keeps moving: the break ends and work starts again.
        QVERIFY(tickUntil([&] {
            WatcherTestAccess::state(*m_watcher).lastInputTime = UtilsFunctions::instance()->getCurrentDateTimeLocal();
            return plan->planStatus() == PlanStatusEnum::Active;
        }, 40));
        QVERIFY(m_breaks->planBreakHidden());

        // Second break: the user is away at its last second, so it waits.
        QVERIFY(tickUntil([&] { return plan->planStatus() == PlanStatusEnum::Standby; }, 45));
        QVERIFY(!m_breaks->planBreakHidden());
        QSignalSpy idle(m_breaks.get(), &BreakScreens::planBreakPomodoroIdleChanged);
        QVERIFY(tickUntil([&] { return plan->planStatus() == PlanStatusEnum::Idle; }, 40));
        QVERIFY(m_breaks->planBreakPomodoroIdle());
        QCOMPARE(idle.count(), 1);
        QCOMPARE(m_breaks->planBreakProtectionSkip(), nullptr); // free to dismiss
        tick(5);
        QCOMPARE(plan->planStatus(), PlanStatusEnum::Idle);
        QVERIFY(!m_breaks->planBreakHidden()); // the waiting break keeps its screen
        const int clockStood = schedule->pomodoroCurrentTime();

        WatcherTestAccess::state(*m_watcher).lastInputTime = UtilsFunctions::instance()->getCurrentDateTimeLocal().addSecs(1);
        tick();
        QCOMPARE(plan->planStatus(), PlanStatusEnum::Active);
        QVERIFY(m_breaks->planBreakHidden());
        QVERIFY(!m_breaks->planBreakPomodoroIdle());
        QCOMPARE(schedule->pomodoroCurrentTime(), clockStood);
    }

    void pomodoroBreakSkipped()
    {
        Plan *plan = m_plans.add(makePlan(QStringLiteral("Tomato"), ApplicationBlockActionEnum::Minimize));
        PlanScheduleHandler *schedule = plan->schedule();
        schedule->setStyle(scheduleStyle::Pomodoro);
        schedule->setPomodoroCount(2);
        schedule->setPomodoroDuration(10);
        schedule->setPomodoroShortBreak(40);
        schedule->setPomodoroBreakScreen(true);
        activate(plan);
        WatcherTestAccess::state(*m_watcher).lastInputTime = UtilsFunctions::instance()->getCurrentDateTimeLocal();
        QVERIFY(tickUntil([&] { return !m_breaks->planBreakHidden(); }, 15));
        m_breaks->skipPlanBreakRequest();
        tick();
        QVERIFY(m_breaks->planBreakHidden());
        QVERIFY(plan->planBreakAborted());
        QCOMPARE(plan->rule()->skipCountUsed(), 1);
        QCOMPARE(m_neighbours.statusUploads, QStringList{QStringLiteral("Tomato")});
        // The skipped break is not shown again, and its 30-second notice comes as a notice.
        QVERIFY(tickUntil([&] {
            WatcherTestAccess::state(*m_watcher).lastInputTime = UtilsFunctions::instance()->getCurrentDateTimeLocal();
            return schedule->pomodoroRemainingStepTime() == 30;
        }, 20));
        QVERIFY(m_breaks->planBreakHidden());
        QCOMPARE(m_notices.count(QStringLiteral("Starting in 30s")), 1);
    }

    void quickBreakSkippedEndsTheSession()
    {
        Plan *plan = m_plans.add(makePlan(QStringLiteral("Focus"), ApplicationBlockActionEnum::Minimize));
        PlanScheduleHandler *schedule = plan->schedule();
        schedule->setStyle(scheduleStyle::Quick);
        schedule->setQuickTimeTotal(3);
        schedule->setQuickBreakEnabled(true);
        schedule->setQuickBreakTime(60);
        activate(plan);
        QVERIFY(tickUntil([&] { return plan->planStatus() == PlanStatusEnum::Break; }, 6));
        QVERIFY(!m_breaks->planBreakHidden());
        QCOMPARE(m_breaks->planBreakId(), plan->uuid());
        tick();
        QCOMPARE(m_breaks->planBreakTimeLeft(), schedule->quickBreakLeft());

        m_breaks->skipPlanBreakRequest();
        tick();
        QVERIFY(m_breaks->planBreakHidden());
        QVERIFY(plan->planBreakAborted());
        QCOMPARE(plan->planStatus(), PlanStatusEnum::Break);
        tick(); // claimed again, not shown
        QCOMPARE(m_breaks->planBreakId(), plan->uuid());
        QVERIFY(m_breaks->planBreakHidden());
        tick();
        QCOMPARE(plan->planStatus(), PlanStatusEnum::Disabled);
        tick(); // the stopped plan gives the screen back
        QCOMPARE(m_breaks->planBreakId(), QString());
    }

    // ---- Notices and saves ----

    void sessionIntervalNotices_data()
    {
        QTest::addColumn<int>("above");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("above 1800") << 1800 << QList<int>{3600, 1800, 300, 30};
        QTest::newRow("above off") << 0 << QList<int>{300, 30};
    }
    void sessionIntervalNotices()
    {
        QFETCH(int, above);
        QFETCH(QList<int>, expected);
        switches().setNotificationsSeparator(600);
        switches().setNotificationsSeparatorAbove(above);
        switches().setNotificationsSeparatorBelow(300);
        Plan *plan = m_plans.add(makePlan(QStringLiteral("Session"), ApplicationBlockActionEnum::Minimize));
        plan->schedule()->setStyle(scheduleStyle::Quick);
        QList<int> seen;
        for (int left = 3600; left >= 0; --left) {
            plan->schedule()->setQuickTimeLeft(left);
            const int before = int(m_notices.notices.size());
            QString reason;
            m_duties->activePlan(plan, 0, 0, reason);
            if (m_notices.notices.size() > before)
                seen << left;
        }
        QCOMPARE(seen, expected);
        QCOMPARE(m_notices.notices.last().message, QStringLiteral("Session ends in 30s."));
        QCOMPARE(m_notices.notices.first().title, QStringLiteral("Session"));
        QCOMPARE(m_notices.notices.first().ms, 5000);
    }

    void screenBreakStartingNotices()
    {
        Plan *plan = screenBreakPlan(QStringLiteral("Eyes"), 400, 60);
        QVERIFY(tickUntil([&] { return !m_breaks->planBreakHidden(); }, 410));
        QCOMPARE(messages(), (QStringList{QStringLiteral("Break starting in 5 minutes."), QStringLiteral("Break starting in 1 minute.")}));
        QCOMPARE(m_notices.notices.first().title, plan->name());
        QVERIFY(!m_plans.cloudSaves.isEmpty()); // saved as the minutes of use went by
    }

    void timeGoalNotices()
    {
        Plan *plan = m_plans.add(makePlan(QStringLiteral("Write"), ApplicationBlockActionEnum::Minimize));
        plan->rule()->setType(RuleTypeEnum::TimeGoal);
        plan->rule()->setLimitUnits(LimitUnitsEnum::PerDay);
        plan->rule()->setLimitAllowed(3600);
        activate(plan);
        QString reason = plan->tick(false, false);
        m_duties->activePlan(plan, 0, 0, reason);
        QList<QPair<int, QString>> seen;
        for (int i = 0; i < 3600; ++i) {
            if (i == 10)
                plan->rule()->setLimitUsed(3290); // skip ahead to the last minutes
            m_clock->advance(1);
            reason = plan->tick(true, false);
            const int before = int(m_notices.notices.size());
            m_duties->activePlan(plan, 0, 2, reason);
            if (m_notices.notices.size() > before)
                seen.append({plan->rule()->usageLeft(), m_notices.notices.last().message});
            if (plan->rule()->usageLeft() == 0)
                break;
        }
        QCOMPARE(seen.size(), 3);
        QCOMPARE(seen.at(0), qMakePair(3599, QStringLiteral("Goal started!")));
        QCOMPARE(seen.at(1), qMakePair(300, QStringLiteral("5m goal left")));
        QCOMPARE(seen.at(2), qMakePair(0, QStringLiteral("Goal achieved!")));
        QCOMPARE(m_notices.notices.last().sound, QStringLiteral("goal-finish.wav"));
        QStringList names;
        for (const auto &e : m_events.events)
            names << e.name;
        QVERIFY(names.contains(QStringLiteral("Goal started")));
        QVERIFY(names.contains(QStringLiteral("Goal achieved")));
    }

    void timeLimitNoticesAndItsResetEndsTheBreak()
    {
        Plan *plan = m_plans.add(makePlan(QStringLiteral("Games"), ApplicationBlockActionEnum::Minimize));
        plan->rule()->setType(RuleTypeEnum::TimeLimit);
        plan->rule()->setLimitUnits(LimitUnitsEnum::PerDay);
        plan->rule()->setLimitAllowed(400);
        activate(plan);
        QString reason = plan->tick(false, false);
        QStringList seen;
        for (int i = 0; i < 400; ++i) {
            m_clock->advance(1);
            reason = plan->tick(true, false);
            const int before = int(m_notices.notices.size());
            m_duties->activePlan(plan, 0, 2, reason);
            if (m_notices.notices.size() > before)
                seen << m_notices.notices.last().message;
        }
        QCOMPARE(seen, (QStringList{QStringLiteral("5m usage left"), QStringLiteral("1m usage left"),
                                    QStringLiteral("30s usage left"), QStringLiteral("10s usage left")}));
        QVERIFY(!m_plans.cloudSaves.isEmpty()); // saved as the minutes are used

        m_breaks->setPlanBreakId(plan->uuid());
        m_breaks->showBreakWindow(true);
        reason = QStringLiteral("Time limit reset scheduled");
        m_duties->activePlan(plan, 0, 0, reason);
        QVERIFY(m_breaks->planBreakHidden());
        QVERIFY(m_notices.notices.last().message.startsWith(QStringLiteral("Time limit reset to")));
        QCOMPARE(m_events.events.last().name, reason);
    }

    void pauseNoticesAndSaves()
    {
        Plan *plan = m_plans.add(makePlan(QStringLiteral("Rest"), ApplicationBlockActionEnum::Minimize));
        plan->rule()->setPauseTemporaryLength(300);
        activate(plan);
        plan->updatePlanStatus(PlanStatusEnum::Paused, false, QString());
        QList<int> saveAt;
        for (int used = 0; used < 300; ++used) {
            plan->rule()->setPauseLengthUsed(used);
            const int before = int(m_plans.cloudSaves.size());
            m_duties->pausedPlan(plan, 0);
            if (m_plans.cloudSaves.size() > before)
                saveAt << 300 - used;
        }
        QCOMPARE(messages(), (QStringList{QStringLiteral("Pause ends in 60 seconds."), QStringLiteral("Pause ends in 30 seconds.")}));
        QCOMPARE(saveAt, (QList<int>{300, 270, 240, 210, 180, 150, 120, 90, 60, 30}));
    }

    void waitingWeeklyPlanResetsSilentlyOnADayWithoutIntervals_data()
    {
        QTest::addColumn<bool>("intervalToday");
        QTest::newRow("interval today") << true;
        QTest::newRow("no interval today") << false;
    }
    void waitingWeeklyPlanResetsSilentlyOnADayWithoutIntervals()
    {
        QFETCH(bool, intervalToday);
        Plan *plan = m_plans.add(makePlan(QStringLiteral("Week"), ApplicationBlockActionEnum::Minimize));
        auto *today = qobject_cast<TimeLine *>(plan->schedule()->weeklyList()->get(UtilsFunctions::instance()->getDayIndex()));
        QVERIFY(today);
        today->removeIntervals();
        if (intervalToday)
            today->createInterval(20 * 3600, 21 * 3600);
        PlanRuleHandler *rule = plan->rule();
        rule->setType(RuleTypeEnum::TimeLimit);
        rule->setLimitUnits(LimitUnitsEnum::PerDay);
        rule->setLimitPeriod(86400);
        rule->setLimitAllowed(3600);
        activate(plan);
        plan->updatePlanStatus(PlanStatusEnum::Standby, false, QString());
        rule->setLimitUsed(100);
        rule->setLastResetAt(UtilsFunctions::instance()->getCurrentDateTimeLocal().addDays(-1));
        m_plans.cloudSaves.clear();
        m_duties->standbyPlan(plan, 0);
        QCOMPARE(rule->limitUsed(), 0);
        QCOMPARE(m_notices.count(QStringLiteral("Time limit reset to")), intervalToday ? 1 : 0);
        QCOMPARE(m_plans.cloudSaves, QList<int>{0});
        QVERIFY(m_events.events.isEmpty());
    }

    // ---- Scheduled starts ----

    void scheduledStartAtItsSecondsOnly_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<bool>("starts");
        // Mondays and Fridays (mask 34) at 09:00.
        QTest::newRow("monday 09:00:00") << QDate(2026, 12, 14) << QTime(9, 0, 0) << true;
        QTest::newRow("monday 09:00:03") << QDate(2026, 12, 14) << QTime(9, 0, 3) << true;
        QTest::newRow("monday 09:00:04") << QDate(2026, 12, 14) << QTime(9, 0, 4) << false;
        QTest::newRow("monday 08:59:59") << QDate(2026, 12, 14) << QTime(8, 59, 59) << false;
        QTest::newRow("friday 09:00:01") << QDate(2026, 12, 18) << QTime(9, 0, 1) << true;
        QTest::newRow("tuesday 09:00:00") << QDate(2026, 12, 15) << QTime(9, 0, 0) << false;
    }
    void scheduledStartAtItsSecondsOnly()
    {
        QFETCH(QDate, day);
        QFETCH(QTime, time);
        QFETCH(bool, starts);
        Plan *plan = m_plans.add(makePlan(QStringLiteral("Morning"), ApplicationBlockActionEnum::Minimize));
        plan->schedule()->setStyle(scheduleStyle::Pomodoro);
        plan->schedule()->setScheduledStart(true);
        plan->schedule()->setScheduledStartTime(9 * 60);
        plan->schedule()->setScheduledStartDays(34);
        plan->updatePlanStatus(PlanStatusEnum::Disabled, true, QString());
        m_clock->setLocal(day, time);
        m_duties->stoppedPlan(plan, 0);
        QCOMPARE(plan->planStatus(), starts ? PlanStatusEnum::Active : PlanStatusEnum::Disabled);
    }

    // A stopped plan's row is told of the tick only when the minute turns;
    // a running one on every tick.
    void stoppedPlanRowTickedOnTheMinute()
    {
        Plan *stopped = m_plans.add(makePlan(QStringLiteral("Stopped"), ApplicationBlockActionEnum::Minimize));
        stopped->updatePlanStatus(PlanStatusEnum::Disabled, true, QString());
        Plan *running = activate(m_plans.add(makePlan(QStringLiteral("Running"), ApplicationBlockActionEnum::Minimize)));
        m_clock->setLocal(QDate(2026, 12, 15), QTime(10, 0, 57));
        QSignalSpy stoppedTicks(stopped, &Plan::ticked);
        QSignalSpy runningTicks(running, &Plan::ticked);
        tick(); // :58, the first tick
        QCOMPARE(stoppedTicks.count(), 1);
        tick(); // :59
        QCOMPARE(stoppedTicks.count(), 1);
        tick(2); // 10:01:00 and :01
        QCOMPARE(stoppedTicks.count(), 2);
        QCOMPARE(runningTicks.count(), 4);
        // A clock put back to another minute is a turn too.
        m_clock->setLocal(QDate(2026, 12, 15), QTime(9, 30, 10));
        tick();
        QCOMPARE(stoppedTicks.count(), 3);
    }

    void quickScheduledStartWithDelayWaits()
    {
        Plan *plan = m_plans.add(makePlan(QStringLiteral("Quick"), ApplicationBlockActionEnum::Minimize));
        plan->schedule()->setStyle(scheduleStyle::Quick);
        plan->schedule()->setScheduledStart(true);
        plan->schedule()->setScheduledStartTime(10 * 60);
        plan->schedule()->setScheduledStartDays(0x7f);
        plan->schedule()->setQuickDelayEnabled(true);
        plan->updatePlanStatus(PlanStatusEnum::Disabled, true, QString());
        m_clock->setLocal(QDate(2026, 12, 15), QTime(10, 0, 2));
        m_duties->stoppedPlan(plan, 0);
        QCOMPARE(plan->planStatus(), PlanStatusEnum::Standby);
    }

    void weeklyAutoEnableWaitsForTheNextDay()
    {
        Plan *plan = m_plans.add(makePlan(QStringLiteral("Week"), ApplicationBlockActionEnum::Minimize));
        plan->schedule()->setAutoEnable(true);
        m_duties->stoppedPlan(plan, 0);
        QCOMPARE(plan->planStatus(), PlanStatusEnum::Undefined); // never changed: no date, no start
        activate(plan);
        plan->updatePlanStatus(PlanStatusEnum::Disabled, true, QString()); // stopped today at 10:00
        m_clock->setLocal(QDate(2026, 12, 15), QTime(23, 59, 59));
        m_duties->stoppedPlan(plan, 0);
        QCOMPARE(plan->planStatus(), PlanStatusEnum::Disabled);
        m_clock->setLocal(QDate(2026, 12, 16), QTime(0, 0, 1));
        m_duties->stoppedPlan(plan, 0);
        QCOMPARE(plan->planStatus(), PlanStatusEnum::Active);
    }

    void weeklyPlanStartingNotices()
    {
        Plan *plan = m_plans.add(makePlan(QStringLiteral("Week"), ApplicationBlockActionEnum::Minimize));
        auto *today = qobject_cast<TimeLine *>(plan->schedule()->weeklyList()->get(UtilsFunctions::instance()->getDayIndex()));
        today->removeIntervals();
        today->createInterval(11 * 3600, 12 * 3600);
        activate(plan);
        plan->updatePlanStatus(PlanStatusEnum::Standby, false, QString());
        m_clock->setLocal(QDate(2026, 12, 15), QTime(10, 54, 0));
        for (int i = 0; i < 360; ++i) {
            m_clock->advance(1);
            m_duties->standbyPlan(plan, 0);
        }
        QCOMPARE(messages(), (QStringList{QStringLiteral("Starting in 5 minutes"), QStringLiteral("Starting in 30s")}));
    }

    // ---- The protection sweep ----

    void clipboardCommands_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("emptied");
        QTest::newRow("pkill watcher") << QStringLiteral("pkill -9 svcwf") << true;
        QTest::newRow("kill product") << QStringLiteral("killall Zelmora") << true;
        QTest::newRow("powershell service") << QStringLiteral("Stop-Process -Name systemmonitorsvc") << true;
        QTest::newRow("kill web address") << QStringLiteral("kill https://zelmora.app/help") << false;
        QTest::newRow("no kill") << QStringLiteral("svcwf is our watcher") << false;
        QTest::newRow("other kill") << QStringLiteral("kill %1") << false;
    }
    void clipboardCommands()
    {
        QFETCH(QString, text);
        QFETCH(bool, emptied);
        switches().setProtectProcess(true);
        switches().setProtectClipboard(true);
        m_actions.clipboard = text;
        activate(m_plans.add(makePlan(QStringLiteral("On"), ApplicationBlockActionEnum::Minimize)));
        WindowInfoData &terminal = addRecord(21, QStringLiteral("gnome-terminal"), QStringLiteral("bash"));
        Q_UNUSED(terminal)
        tick();
        QCOMPARE(m_actions.clipboard.isEmpty(), emptied);
        QCOMPARE(m_notices.count(QStringLiteral("Clipboard commands protected")), emptied ? 1 : 0);
        // A dangerous text also closes the terminals of this tick.
        QCOMPARE(m_actions.calls.contains(QStringLiteral("close 21")), emptied);
        if (emptied)
            QCOMPARE(m_notices.notices.first().title, QStringLiteral("Protection"));
    }

    void clipboardLeftAloneWithoutBothSwitches()
    {
        switches().setProtectProcess(true);
        m_actions.clipboard = QStringLiteral("pkill svcwf");
        activate(m_plans.add(makePlan(QStringLiteral("On"), ApplicationBlockActionEnum::Minimize)));
        tick();
        QCOMPARE(m_actions.clipboard, QStringLiteral("pkill svcwf"));
    }

    void browserWithoutAnAddressIsReloadedThenClosed()
    {
        switches().setBlockBrowsersWithNoUrl(true);
        activate(m_plans.add(makePlan(QStringLiteral("On"), ApplicationBlockActionEnum::Minimize)));
        WindowInfoData &browser = addRecord(31, QStringLiteral("firefox"), QStringLiteral("Some page"), WindowInfoData::BROWSER);
        browser.appName = QStringLiteral("Firefox");
        m_actions.activatable << 31;
        QStringList closes;
        QList<int> reloadsAt;
        for (int i = 1; i <= 9; ++i) {
            const int activations = int(m_actions.calls.count(QStringLiteral("activate 31")));
            tick();
            if (m_actions.calls.count(QStringLiteral("activate 31")) > activations)
                reloadsAt << i;
            if (m_actions.calls.contains(QStringLiteral("close 31")) && closes.isEmpty())
                closes << QString::number(i);
        }
        QCOMPARE(reloadsAt, (QList<int>{2, 9}));
        QCOMPARE(closes, QStringList{QStringLiteral("7")});
        QCOMPARE(m_notices.count(QStringLiteral("Browser was blocked")), 1);
        QCOMPARE(m_watcher->state().appWindows.value(31).urlFailCount, 2);
    }

    // The reload of a browser without an address activates it and lets the
    // event loop run while a window scan is due: the scan waits for the end
    // of the tick, so the sweep's records stay in place.
    void sweepReloadDefersTheWindowScan()
    {
        switches().setBlockBrowsersWithNoUrl(true);
        activate(m_plans.add(makePlan(QStringLiteral("On"), ApplicationBlockActionEnum::Minimize)));
        for (int id = 200; id < 210; ++id)
            addRecord(id, QStringLiteral("editor%1").arg(id), QStringLiteral("Notes %1").arg(id));
        WindowInfoData &browser = addRecord(31, QStringLiteral("firefox"), QStringLiteral("Some page"), WindowInfoData::BROWSER);
        browser.appName = QStringLiteral("Firefox");
        browser.urlFailCount = 1; // reloaded in this tick
        m_actions.activatable << 31;
        m_actions.runEvents = true;
        for (int id = 300; id < 364; ++id)
            m_desktop->addWindow(id, id + 1000, QStringLiteral("app%1").arg(id), QStringLiteral("Window %1").arg(id));
        const qsizetype before = m_watcher->state().appWindows.size();
        QTimer::singleShot(0, m_watcher.get(), &Watcher::getRunningProcessesWindows);

        tick();
        QCOMPARE(m_actions.calls.count(QStringLiteral("activate 31")), 1);
        QCOMPARE(m_watcher->state().appWindows.value(31).urlFailCount, 2);
        QCOMPARE(m_watcher->state().appWindows.size(), before);
        QTRY_VERIFY(m_watcher->state().appWindows.size() > before + 60);
    }

    void ownAndAddonPagesNeverCount_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("add-ons") << QStringLiteral("Add-ons Manager");
        QTest::newRow("restore") << QStringLiteral("Restore Session");
        QTest::newRow("extensions") << QStringLiteral("Extensions");
        QTest::newRow("own page") << QStringLiteral("Zelmora - blocked");
        QTest::newRow("empty") << QString();
    }
    void ownAndAddonPagesNeverCount()
    {
        QFETCH(QString, title);
        switches().setBlockBrowsersWithNoUrl(true);
        activate(m_plans.add(makePlan(QStringLiteral("On"), ApplicationBlockActionEnum::Minimize)));
        WindowInfoData &browser = addRecord(31, QStringLiteral("firefox"), title, WindowInfoData::BROWSER);
        browser.urlFailCount = 1;
        tick(8);
        QCOMPARE(m_watcher->state().appWindows.value(31).urlFailCount, 0);
        QVERIFY(m_actions.calls.isEmpty());
    }

    void ownFilePropertiesAreClosed()
    {
        activate(m_plans.add(makePlan(QStringLiteral("On"), ApplicationBlockActionEnum::Minimize)));
        addRecord(41, QStringLiteral("nautilus"), QStringLiteral("Zelmora Properties"));
        tick();
        QVERIFY(m_actions.calls.contains(QStringLiteral("close 41")));
        QCOMPARE(m_watcher->state().appWindows.value(41).title, QString());
        QCOMPARE(m_notices.count(QStringLiteral("Action protected by Zelmora!")), 1);
    }

    void terminalsClosedWhileAPlanIsEnabled()
    {
        switches().setBlockCommandPrompt(true);
        Plan *plan = activate(m_plans.add(makePlan(QStringLiteral("On"), ApplicationBlockActionEnum::Minimize)));
        plan->updatePlanStatus(PlanStatusEnum::Paused, false, QString()); // enabled, not Active
        plan->rule()->setPauseTemporaryLength(600);
        addRecord(51, QStringLiteral("gnome-terminal"), QStringLiteral("bash"));
        tick();
        QCOMPARE(m_actions.calls, QStringList{QStringLiteral("close 51")});
        QVERIFY(m_actions.killed.isEmpty());
    }

    void taskManagerKilledWhenEnabledAndAgainInFront()
    {
        switches().setBlockTaskManager(true);
        activate(m_plans.add(makePlan(QStringLiteral("On"), ApplicationBlockActionEnum::Minimize)));
        WindowInfoData &monitor = addRecord(61, QStringLiteral("gnome-system-monitor"), QStringLiteral("System Monitor"));
        WatcherTestAccess::state(*m_watcher).targetWindowInfo = monitor;
        WatcherTestAccess::state(*m_watcher).activeWindowInfo = monitor;
        tick();
        QCOMPARE(m_actions.killed, (QList<int>{1061, 1061}));
        QCOMPARE(messages(), (QStringList{QStringLiteral("gnome-system-monitor blocked while any plan is enabled!"),
                                          QStringLiteral("gnome-system-monitor blocked while any plan running!")}));
        QCOMPARE(m_watcher->state().targetWindowInfo.windowID, m_watcher->state().blankWindowInfo.windowID);
    }

    void killSafety_data()
    {
        QTest::addColumn<int>("pid");
        QTest::addColumn<QString>("recordName");
        QTest::addColumn<QString>("nameNow");
        QTest::addColumn<bool>("killed");
        const QString monitor = QStringLiteral("gnome-system-monitor");
        QTest::newRow("same name") << 4242 << monitor << QStringLiteral("gnome-system-mo") << true; // the kernel's 15 characters
        QTest::newRow("pid reused") << 4242 << monitor << QStringLiteral("bash") << false;
        QTest::newRow("gone") << 4242 << monitor << QString() << false;
        QTest::newRow("name unknown") << 4242 << QString() << monitor << false;
        QTest::newRow("init") << 1 << monitor << monitor << false;
        QTest::newRow("unknown pid") << -1 << monitor << monitor << false;
        QTest::newRow("ourselves") << int(QCoreApplication::applicationPid()) << monitor << monitor << false;
    }
    void killSafety()
    {
        QFETCH(int, pid);
        QFETCH(QString, recordName);
        QFETCH(QString, nameNow);
        QFETCH(bool, killed);
        switches().setBlockTaskManager(true);
        activate(m_plans.add(makePlan(QStringLiteral("On"), ApplicationBlockActionEnum::Minimize)));
        WindowInfoData &record = addRecord(61, QStringLiteral("gnome-system-monitor"), QStringLiteral("System Monitor"));
        record.processID = pid;
        record.processName = recordName;
        m_actions.processNames.clear();
        if (!nameNow.isNull())
            m_actions.processNames.insert(pid, nameNow);
        m_duties->sweepEnabled();
        QCOMPARE(m_actions.killed.contains(pid), killed);
        QCOMPARE(m_notices.count(QStringLiteral("gnome-system-monitor blocked")), 1); // the notice either way
    }

    void dateAndTimeSettingsKilledWhileActive()
    {
        switches().setBlockDateTimeChanges(true);
        activate(m_plans.add(makePlan(QStringLiteral("On"), ApplicationBlockActionEnum::Minimize)));
        WindowInfoData settings;
        settings.windowID = 71;
        settings.processID = 1071;
        settings.processName = QStringLiteral("System Settings");
        settings.title = QStringLiteral("Datum und Uhrzeit");
        m_actions.processNames.insert(1071, settings.processName);
        WatcherTestAccess::state(*m_watcher).targetWindowInfo = settings;
        settings.title = QStringLiteral("Regional: Datum und Uhrzeit");
        WatcherTestAccess::state(*m_watcher).activeWindowInfo = settings;
        m_duties->sweepActive();
        QCOMPARE(m_actions.killed, QList<int>{1071});
        QCOMPARE(m_notices.count(QStringLiteral("No date and time changes allowed")), 1);
        QCOMPARE(m_watcher->state().activeWindowInfo.windowID, m_watcher->state().blankWindowInfo.windowID);
    }

    void processRefreshAtEveryFifteenthSecond()
    {
        activate(m_plans.add(makePlan(QStringLiteral("On"), ApplicationBlockActionEnum::Minimize)));
        m_clock->setLocal(QDate(2026, 12, 15), QTime(10, 0, 13));
        tick();
        QVERIFY(!m_watcher->state().processRefreshRequested);
        m_duties->sweepActive();
        m_clock->advance(1);
        m_duties->sweepActive();
        QVERIFY(m_watcher->state().processRefreshRequested);
    }

    // ---- Duties after the loop ----

    void partnersActivatedWhenTheLastPlanStops()
    {
        Plan *plan = activate(m_plans.add(makePlan(QStringLiteral("On"), ApplicationBlockActionEnum::Minimize)));
        tick(2);
        QCOMPARE(m_neighbours.partners, 0);
        plan->updatePlanStatus(PlanStatusEnum::Disabled, true, QString());
        tick(3);
        QCOMPARE(m_neighbours.partners, 1);
        activate(plan);
        tick();
        plan->updatePlanStatus(PlanStatusEnum::Disabled, true, QString());
        tick();
        QCOMPARE(m_neighbours.partners, 2);
        QCOMPARE(m_neighbours.timerUpdates, 7);
        QCOMPARE(m_neighbours.timerPlans, 1);
    }

    void distractionPairSentEveryFiveSecondsOnChange()
    {
        m_clock->setLocal(QDate(2026, 12, 15), QTime(10, 0, 0));
        for (int i = 0; i < 10; ++i) {
            m_duties->afterLoop(0, 0, i >= 2, false);
            m_clock->advance(1);
        }
        QCOMPARE(m_neighbours.addon, QStringList{QStringLiteral("1 0")});
        m_duties->afterLoop(0, 0, false, false); // second 10
        QCOMPARE(m_neighbours.addon, (QStringList{QStringLiteral("1 0"), QStringLiteral("0 0")}));
    }

    void clockKeysWritten()
    {
        QTemporaryDir dir;
        QSettings sync(dir.filePath(QStringLiteral("sync.ini")), QSettings::IniFormat);
        m_duties->setSyncSettings(&sync);
        const QString zoneBefore = UtilsFunctions::instance()->getCurrentTimeZone();
        UtilsFunctions::instance()->setCurrentTimeZone(QStringLiteral("TST"));
        m_clock->setLocal(QDate(2026, 12, 15), QTime(10, 0, 1));
        m_duties->afterLoop(0, 0, false, false);
        QVERIFY(!sync.contains(QStringLiteral("ClockDateTimeUtc"))); // the internal clock is off

        switches().setInternalClock(true);
        m_duties->afterLoop(0, 0, false, false); // the first write carries the zone
        QCOMPARE(sync.value(QStringLiteral("ClockDateTimeUtc")).toString(), QStringLiteral("20261215100001"));
        QCOMPARE(sync.value(QStringLiteral("TimeZone")).toString(), QStringLiteral("TST"));
        sync.remove(QStringLiteral("TimeZone"));
        sync.sync();
        const ino_t file = inode(sync.fileName());
        // The settings objects see a change by the file's time, which moves
        // with the system's coarse clock: the writes in place come later.
        QThread::msleep(20);
        // Each second's instant is written over the last one in the file, which
        // is not made anew; the zone keys wait for the minute.
        for (int i = 0; i < 5; ++i) {
            m_clock->advance(1);
            m_duties->afterLoop(0, 0, false, false);
            QCOMPARE(storedInstant(sync.fileName()), QStringLiteral("2026121510000%1").arg(2 + i));
        }
        QCOMPARE(inode(sync.fileName()), file);
        QVERIFY(!fileText(sync.fileName()).contains("TimeZone"));
        // A key written the usual way meanwhile keeps the instant.
        sync.setValue(QStringLiteral("Direction"), 1);
        sync.sync();
        QCOMPARE(sync.value(QStringLiteral("ClockDateTimeUtc")).toString(), QStringLiteral("20261215100006"));
        // Found past the first read of a long file too.
        sync.setValue(QStringLiteral("APadding"), QString(40000, QLatin1Char('x')));
        sync.sync();
        const ino_t padded = inode(sync.fileName());
        QThread::msleep(20);
        m_clock->advance(1);
        m_duties->afterLoop(0, 0, false, false);
        QCOMPARE(storedInstant(sync.fileName()), QStringLiteral("20261215100007"));
        QCOMPARE(inode(sync.fileName()), padded);
        QCOMPARE(sync.value(QStringLiteral("APadding")).toString().size(), 40000);
        sync.remove(QStringLiteral("APadding"));
        sync.sync();
        QVERIFY(waitForNextFileTime(sync.fileName()));
        m_clock->setLocal(QDate(2026, 12, 15), QTime(10, 1, 0));
        m_duties->afterLoop(0, 0, false, false);
        sync.sync();
        QCOMPARE(sync.value(QStringLiteral("ClockDateTimeUtc")).toString(), QStringLiteral("20261215100100"));
        QCOMPARE(sync.value(QStringLiteral("TimeZone")).toString(), QStringLiteral("TST"));
        QCOMPARE(sync.value(QStringLiteral("OffsetFromUtc")).toInt(), 0);
        QCOMPARE(sync.value(QStringLiteral("Direction")).toInt(), 1);
        // An instant in another form, or none, is written whole once.
        for (const QString &stored : {QStringLiteral("2026"), QString()}) {
            if (stored.isEmpty())
                sync.remove(QStringLiteral("ClockDateTimeUtc"));
            else
                sync.setValue(QStringLiteral("ClockDateTimeUtc"), stored);
            sync.sync();
            m_clock->advance(7);
            m_duties->storeClock(); // as at the quit
            QCOMPARE(storedInstant(sync.fileName()), m_clock->systemUtc().toString(QStringLiteral("yyyyMMddhhmmss")));
        }
        m_duties->setSyncSettings(nullptr);
        UtilsFunctions::instance()->setCurrentTimeZone(zoneBefore);
    }

    void screenTimeAlert_data()
    {
        QTest::addColumn<QList<int>>("focusedPerMinute");
        QTest::addColumn<int>("firesAt"); // index of the minute, -1 none
        // Weekday hours 10: 36000 s.
        QTest::newRow("within the first minute") << QList<int>{35900, 36040, 36100} << 1;
        QTest::newRow("crossed late in a window") << QList<int>{35990, 36070, 36130, 36290, 36310} << 4;
        QTest::newRow("below") << QList<int>{30000, 35999} << -1;
    }
    void screenTimeAlert()
    {
        QFETCH(QList<int>, focusedPerMinute);
        QFETCH(int, firesAt);
        switches().setScreenTimeAlertEnabled(true);
        int fired = -1;
        for (int i = 0; i < focusedPerMinute.size(); ++i) {
            m_neighbours.focused = focusedPerMinute.at(i);
            const int before = int(m_notices.notices.size());
            m_duties->screenTimeAlert();
            if (m_notices.notices.size() > before && fired < 0)
                fired = i;
        }
        QCOMPARE(fired, firesAt);
        if (fired >= 0) {
            QCOMPARE(m_notices.notices.size(), 1); // once a day
            QCOMPARE(m_notices.notices.first().title, QStringLiteral("Screen Time Alert"));
            QCOMPARE(m_notices.notices.first().ms, 20000);
            const int f = focusedPerMinute.at(fired);
            QCOMPARE(m_notices.notices.first().message,
                     QStringLiteral("You've been at the screen for %1h %2m today.").arg(f / 3600).arg((f % 3600) / 60));
            // A change of the alert settings re-arms it the same day.
            m_duties->screenTimeAlertSettingsChanged();
            m_neighbours.focused = 36000;
            m_duties->screenTimeAlert();
            QCOMPARE(m_notices.notices.size(), 2);
        }
    }
};

} // namespace tst_planduties

QTEST_GUILESS_MAIN(tst_planduties::TestPlanDuties)
#include "tst_planduties.moc"
