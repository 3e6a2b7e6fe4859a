// The plan engine on a scripted desktop: the two passes, deletion and the
// cloud queue, the schedule decision, evaluation, dispatch and punishment,
// and the blocking primitives with their safety rules.
#include "engine/EngineRig.h"
#include "support/LogCapture.h"
#include "platform/base/UtilsFunctions.h"
#include "support/WatcherTestAccess.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

// One namespace per test file: several are built as one compile.
namespace tst_planengine {

class TestPlanEngine : public QObject, private EngineRig
{
    Q_OBJECT

private:
    RecordingDuties m_duties;

    // An application window in front, known to the watcher's table as well.
    WindowInfoData &putInFront(int id, const QString &appName, const QString &windowClass, const QString &title)
    {
        WindowInfoData r;
        r.windowID = id;
        r.processID = id + 1000;
        r.processName = appName.toLower();
        r.appName = appName;
        r.windowClass = windowClass;
        r.title = title;
        WatcherTestAccess::state(*m_watcher).appWindows.insert(id, r);
        WatcherTestAccess::state(*m_watcher).activeWindowInfo = r;
        WatcherTestAccess::state(*m_watcher).targetWindowInfo = r;
        m_actions.activeWindow = id;
        m_desktop->addWindow(id, r.processID, r.processName, title, windowClass, appName);
        m_desktop->active = id;
        return WatcherTestAccess::state(*m_watcher).appWindows[id];
    }
    WindowInfoData &putBrowser(int id, const QString &url, bool front)
    {
        WindowInfoData r;
        r.windowID = id;
        r.processID = id + 1000;
        r.processName = QStringLiteral("firefox");
        r.appName = QStringLiteral("Firefox");
        r.processType = WindowInfoData::BROWSER;
        r.title = url + QStringLiteral(" - Mozilla Firefox");
        r.urlTitle = r.title;
        r.websiteTitle = url;
        r.url = url;
        r.website = url;
        WatcherTestAccess::state(*m_watcher).appWindows.insert(id, r);
        m_desktop->addWindow(id, r.processID, r.processName, r.title, QStringLiteral("firefox"), r.appName);
        if (front) {
            WatcherTestAccess::state(*m_watcher).browserWindowInfo = r;
            WatcherTestAccess::state(*m_watcher).activeWindowInfo = r;
            WatcherTestAccess::state(*m_watcher).targetWindowInfo = r;
            m_actions.activeWindow = id;
            m_desktop->active = id;
        }
        return WatcherTestAccess::state(*m_watcher).appWindows[id];
    }
    Plan *classPlan(const QString &name, ApplicationBlockActionEnum::Type action, const QString &windowClass)
    {
        Plan *plan = m_plans.add(makePlan(name, action));
        plan->applicationsHandler()->appendTarget(true, QStringLiteral("Window Class"), windowClass);
        QString why;
        [[maybe_unused]] bool built = waitForLists([&] { return !plan->applicationsHandler()->isClassPassed(windowClass, why); });
        return activate(plan);
    }
    Plan *sitePlan(const QString &name, const QString &site)
    {
        Plan *plan = m_plans.add(makePlan(name, ApplicationBlockActionEnum::Minimize));
        plan->setWebsiteBlockAction(WebsiteBlockActionEnum::CloseTab);
        plan->websitesHandler()->appendTarget(true, QStringLiteral("URL"), site);
        QString why;
        [[maybe_unused]] bool built = waitForLists([&] { return !plan->websitesHandler()->isWebsitePassed(site, QString(), false, why); });
        return activate(plan);
    }
    // A website block with its re-check run at once (the kit's waits do
    // not wait): whether the site is gone.
    bool blockWebsite(const WindowInfoData &info, int action, Plan *plan)
    {
        std::optional<bool> result;
        m_engine->blockWebsiteThen(info, action, plan->uuid(), 0, [&result](bool gone) { result = gone; });
        if (!result)
            QTest::qFail("the website block left its re-check waiting", __FILE__, __LINE__);
        return result.value_or(false);
    }
    void tick()
    {
        m_clock->advance(1);
        m_engine->checkPlans();
    }

private slots:
    void init()
    {
        setUpEngine();
        m_duties = RecordingDuties();
        m_engine->setDuties(&m_duties);
    }
    void cleanup() { tearDownEngine(); }

    // ---- plan tick ----

    void eachActionIsTickedOnce_data()
    {
        QTest::addColumn<int>("action");
        QTest::newRow("minimize, second pass") << int(ApplicationBlockActionEnum::Minimize);
        QTest::newRow("close, first pass") << int(ApplicationBlockActionEnum::Close);
        QTest::newRow("hide") << int(ApplicationBlockActionEnum::Hide);
        QTest::newRow("kill") << int(ApplicationBlockActionEnum::Kill);
        QTest::newRow("out of range") << 17;
    }
    void eachActionIsTickedOnce()
    {
        QFETCH(int, action);
        Plan *plan = activate(m_plans.add(makePlan(QStringLiteral("P"), ApplicationBlockActionEnum::Type(action))));
        QSignalSpy ticked(plan, &Plan::ticked);
        tick();
        QCOMPARE(ticked.count(), 1);
        QCOMPARE(m_duties.active, 1);
        QCOMPARE(m_engine->plansActiveCount(), 1);
        QVERIFY(m_engine->planActive());
        QVERIFY(m_engine->planEnabled());
        QCOMPARE(m_duties.afterLoops, 1);
    }

    void planExcludedHereIsNotActiveHere()
    {
        // Folder sync keeps this plan off this device: it is enabled, but
        // nothing of it runs here, so the Active-only sweeps must not either.
        Plan *plan = activate(m_plans.add(makePlan(QStringLiteral("Elsewhere"), ApplicationBlockActionEnum::Close)));
        m_engineSettings.excluded = {QStringLiteral("Elsewhere")};
        tick();
        QCOMPARE(plan->planStatus(), PlanStatusEnum::Active);
        QCOMPARE(m_duties.active, 0); // not evaluated here
        QVERIFY(!m_engine->planActive());
        QVERIFY(m_engine->planEnabled());
        QCOMPARE(m_engine->plansActiveCount(), 0);

        // The same plan without the exclusion is active here.
        m_engineSettings.excluded.clear();
        tick();
        QVERIFY(m_engine->planActive());
    }

    void emptyListRunsTheDutiesAfterTheLoop()
    {
        tick();
        QCOMPARE(m_duties.afterLoops, 1);
        QVERIFY(!m_engine->planActive());
        QVERIFY(!m_engine->planEnabled());
    }

    void onlyTheFirstBlockingPlanBlocks()
    {
        putInFront(11, QStringLiteral("Game"), QStringLiteral("GameClass"), QStringLiteral("Level 1"));
        Plan *first = classPlan(QStringLiteral("First"), ApplicationBlockActionEnum::Close, QStringLiteral("GameClass"));
        Plan *second = classPlan(QStringLiteral("Second"), ApplicationBlockActionEnum::Close, QStringLiteral("GameClass"));
        QSignalSpy secondTicked(second, &Plan::ticked);
        tick();
        QCOMPARE(m_actions.calls.count(QStringLiteral("close 11")), 1);
        QCOMPARE(m_notices.notices.size(), 1);
        QCOMPARE(m_notices.notices.first().title, first->name());
        QCOMPARE(m_notices.notices.first().sound, QStringLiteral("blocked.wav"));
        QVERIFY(m_notices.notices.first().message.startsWith(QStringLiteral("Closed app: ")));
        QCOMPARE(secondTicked.count(), 0);
        QCOMPARE(m_actions.waitedMs, 500);
        QCOMPARE(m_duties.afterLoops, 1); // the loop ends, not the tick
        QCOMPARE(m_events.events.first().name, QStringLiteral("Block application"));
        QCOMPARE(m_events.blockEvents.first(), first->uuid() + QStringLiteral("|game|app|Close"));
    }

    void minimizeAndOwnWindow()
    {
        WindowInfoData &game = putInFront(12, QStringLiteral("Game"), QStringLiteral("GameClass"), QStringLiteral("Level"));
        classPlan(QStringLiteral("P"), ApplicationBlockActionEnum::Minimize, QStringLiteral("GameClass"));
        tick();
        QCOMPARE(m_actions.calls, QStringList{QStringLiteral("minimize 12")});
        Q_UNUSED(game)

        // Our own window is never blocked, and nothing is counted.
        init();
        putInFront(13, QStringLiteral("Zelmora"), QStringLiteral("GameClass"), QStringLiteral("Plans"));
        classPlan(QStringLiteral("P"), ApplicationBlockActionEnum::Close, QStringLiteral("GameClass"));
        tick();
        QVERIFY(m_actions.calls.isEmpty());
        QVERIFY(m_notices.notices.isEmpty());
        QVERIFY(m_events.events.isEmpty());
    }

    // A window that comes to the front is judged as soon as the watcher sees
    // it, with the tick's criteria and action; the rule counts no second
    // for it, and the tick that follows does not block it a second time.
    void frontWindowIsJudgedAtOnce_data()
    {
        QTest::addColumn<int>("rule");
        QTest::addColumn<int>("limitUsed");
        QTest::addColumn<QString>("windowClass");
        QTest::addColumn<bool>("blockedAtOnce");
        QTest::newRow("just block") << int(RuleTypeEnum::JustBlock) << 0 << QStringLiteral("GameClass") << true;
        QTest::newRow("another class") << int(RuleTypeEnum::JustBlock) << 0 << QStringLiteral("EditorClass") << false;
        QTest::newRow("time limit used up") << int(RuleTypeEnum::TimeLimit) << 300 << QStringLiteral("GameClass") << true;
        // Time left: the tick counts it and blocks once it is used.
        QTest::newRow("time limit left") << int(RuleTypeEnum::TimeLimit) << 10 << QStringLiteral("GameClass") << false;
    }
    void frontWindowIsJudgedAtOnce()
    {
        QFETCH(int, rule);
        QFETCH(int, limitUsed);
        QFETCH(QString, windowClass);
        QFETCH(bool, blockedAtOnce);
        Plan *plan = classPlan(QStringLiteral("P"), ApplicationBlockActionEnum::Minimize, QStringLiteral("GameClass"));
        plan->rule()->setType(RuleTypeEnum::Type(rule));
        plan->rule()->setLimitAllowed(300);
        plan->rule()->setLimitUsed(limitUsed);
        m_desktop->addWindow(12, 1012, QStringLiteral("game"), QStringLiteral("Level"), windowClass);
        m_desktop->active = 12;
        m_actions.activeWindow = 12;
        QSignalSpy ticked(plan, &Plan::ticked);

        m_watcher->checkWins(); // the watcher's own tick sees the new window
        QCOMPARE(ticked.count(), 0);
        QCOMPARE(plan->rule()->limitUsed(), limitUsed);
        QCOMPARE(m_actions.calls.count(QStringLiteral("minimize 12")), blockedAtOnce ? 1 : 0);
        QCOMPARE(m_notices.notices.size(), blockedAtOnce ? 1 : 0);
        if (!blockedAtOnce)
            return;
        QCOMPARE(m_notices.notices.first().title, QStringLiteral("P"));
        QCOMPARE(m_events.blockEvents.size(), 1);
        if (rule != RuleTypeEnum::JustBlock)
            return;

        // The window manager has not minimised it yet: the next tick leaves it be.
        tick();
        QCOMPARE(m_actions.calls.count(QStringLiteral("minimize 12")), 1);
        QCOMPARE(m_events.blockEvents.size(), 1);
        // Still in front a second later: the tick blocks it again as it would any window.
        QTRY_VERIFY(!m_engine->tickInProgress());
        tick();
        QTRY_VERIFY(!m_engine->tickInProgress());
        QCOMPARE(m_actions.calls.count(QStringLiteral("minimize 12")), 2);

        // A plan tick in progress judges the window itself.
        m_actions.calls.clear();
        m_watcher->setPlanTickRunning(true);
        m_desktop->addWindow(14, 1014, QStringLiteral("game"), QStringLiteral("Level 2"), QStringLiteral("GameClass"));
        m_desktop->active = 14;
        m_watcher->checkWins();
        m_watcher->setPlanTickRunning(false);
        QVERIFY(m_actions.calls.isEmpty());
    }

    // A window that comes to the front while a plan tick runs is judged as
    // soon as the tick ends, not a whole tick later: told during the tick,
    // or seen by the tick's last look at the front window.
    void frontChangeDuringATickJudgedAtItsEnd_data()
    {
        QTest::addColumn<bool>("toldDuringTheTick");
        QTest::newRow("told during the tick") << true;
        QTest::newRow("seen by the tick's last look") << false;
    }
    void frontChangeDuringATickJudgedAtItsEnd()
    {
        QFETCH(bool, toldDuringTheTick);
        classPlan(QStringLiteral("P"), ApplicationBlockActionEnum::Minimize, QStringLiteral("GameClass"));
        tick();
        QTRY_VERIFY(!m_engine->tickInProgress());
        m_actions.calls.clear();
        m_duties.onAfterLoop = [&] {
            m_desktop->addWindow(12, 1012, QStringLiteral("game"), QStringLiteral("Level"), QStringLiteral("GameClass"));
            m_desktop->active = 12;
            m_actions.activeWindow = 12;
            if (toldDuringTheTick)
                WatcherTestAccess::activeWindowChanged(*m_watcher);
        };
        tick();
        m_duties.onAfterLoop = {};
        QTRY_COMPARE(m_actions.calls.count(QStringLiteral("minimize 12")), 1);
        QTRY_VERIFY(!m_engine->tickInProgress());
        QCoreApplication::processEvents();
        QCOMPARE(m_actions.calls.count(QStringLiteral("minimize 12")), 1);
    }

    // What a block of the window in front leaves in its record and in the
    // front window, as the tick's wait after the block finds them.
    void frontBlockLeavesItsRecord_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("programKept");
        QTest::addColumn<bool>("ruleKept");
        QTest::addColumn<bool>("frontKept");
        QTest::newRow("minimize") << int(ApplicationBlockActionEnum::Minimize) << false << true << false << true;
        QTest::newRow("hide") << int(ApplicationBlockActionEnum::Hide) << true << true << true << false;
        QTest::newRow("close") << int(ApplicationBlockActionEnum::Close) << true << false << false << false;
    }
    void frontBlockLeavesItsRecord()
    {
        QFETCH(int, action);
        QFETCH(bool, visible);
        QFETCH(bool, programKept);
        QFETCH(bool, ruleKept);
        QFETCH(bool, frontKept);
        putInFront(16, QStringLiteral("Game"), QStringLiteral("GameClass"), QStringLiteral("Level"));
        classPlan(QStringLiteral("P"), ApplicationBlockActionEnum::Type(action), QStringLiteral("GameClass"));
        m_actions.holdWaits = true;
        tick();
        QCOMPARE(m_notices.notices.size(), 1);
        const WindowInfoData *record = m_watcher->watchedWindow(16);
        QVERIFY(record);
        QCOMPARE(record->visible, visible);
        QCOMPARE(record->processName.isEmpty(), !programKept);
        // The hidden window's record takes the target's reading, with the rule it failed.
        QCOMPARE(!record->matchedTarget.isEmpty(), ruleKept);
        QCOMPARE(m_watcher->state().targetWindowInfo.windowID == 16, frontKept);
        QCOMPARE(m_watcher->state().activeWindowInfo.windowID == 16, frontKept);
        m_actions.runHeldWaits();
        m_actions.holdWaits = false;
    }

    void meetingTimeOutAndIdleStopTheForegroundBlock()
    {
        putInFront(14, QStringLiteral("Game"), QStringLiteral("GameClass"), QStringLiteral("Level"));
        classPlan(QStringLiteral("P"), ApplicationBlockActionEnum::Close, QStringLiteral("GameClass"));
        // The flags as the watcher's tick left them: the plan tick's own
        // watcher passes find that tick still running and change nothing.
        WatcherTestAccess::state(*m_watcher).watcherRunning = true;
        QTest::ignoreMessage(QtWarningMsg, "checkWins() already running");
        QTest::ignoreMessage(QtWarningMsg, "checkWins() already running");
        WatcherTestAccess::state(*m_watcher).meetingTimedOut = true;
        tick();
        QVERIFY(m_actions.calls.isEmpty());
        WatcherTestAccess::state(*m_watcher).watcherRunning = false;
        WatcherTestAccess::state(*m_watcher).meetingTimedOut = false;
        // Idle as the watcher reads it at the start of the tick, with the
        // same window in front for as long.
        WatcherTestAccess::state(*m_watcher).lastActiveWindowID = 14;
        m_clock->advance(400);
        m_clock->setIdleSeconds(400);
        tick();
        QVERIFY(m_watcher->state().systemIdle);
        QVERIFY(m_watcher->state().idleForBlocking);
        QVERIFY(m_actions.calls.isEmpty());
        m_clock->setIdleSeconds(0);
        tick();
        QCOMPARE(m_actions.calls, QStringList{QStringLiteral("close 14")});
    }

    void flaggedPlansAreDeletedHighestFirst()
    {
        for (int i = 0; i < 5; ++i)
            m_plans.add(makePlan(QStringLiteral("P%1").arg(i), ApplicationBlockActionEnum::Close));
        Plan *one = m_plans.at(1);
        Plan *three = m_plans.at(3);
        one->setSavedToCloud(true);
        three->setSavedToCloud(true);
        three->setSyncDevices({{QStringLiteral("TESTHOST"), false}});
        const QString oneUuid = one->uuid();
        const QString threeUuid = three->uuid();
        QSignalSpy firstTicked(m_plans.at(0), &Plan::ticked);
        one->setShouldDelete(true);
        three->setShouldDelete(true);
        tick();
        QCOMPARE(m_plans.count(), 3);
        QCOMPARE(m_plans.at(0)->name(), QStringLiteral("P0"));
        QCOMPARE(m_plans.at(1)->name(), QStringLiteral("P2"));
        QCOMPARE(m_plans.at(2)->name(), QStringLiteral("P4"));
        // Both are offered to the cloud-delete queue, whose rules decide (the plan list's tests).
        QCOMPARE(m_cloud.offered, (QStringList{QStringLiteral("P3"), QStringLiteral("P1")}));
        QCOMPARE(m_cloud.queued, (QStringList{threeUuid, oneUuid}));
        QCOMPARE(m_events.planEvents, (QStringList{QStringLiteral("delete"), QStringLiteral("delete")}));
        QCOMPARE(m_plans.listChanged, 1);
        QCOMPARE(m_plans.savedAfterDelay, 1);
        QCOMPARE(m_cloud.saves, 1);
        QCOMPARE(m_duties.afterLoops, 0); // the tick ends there
        QCOMPARE(firstTicked.count(), 1); // the plan before the flagged one was handled
    }

    void cloudDeleteQueueStepsOncePerTick()
    {
        tick();
        tick();
        QCOMPARE(m_cloud.queueSteps, 2);
        m_plans.add(makePlan(QStringLiteral("Local"), ApplicationBlockActionEnum::Close))->setShouldDelete(true);
        tick();
        QCOMPARE(m_cloud.offered, QStringList{QStringLiteral("Local")});
        QCOMPARE(m_cloud.saves, 0); // nothing was queued: nothing to store
    }

    void controlMachineEndsAfterTheFirstTick()
    {
        m_engineSettings.control = true;
        putInFront(15, QStringLiteral("Game"), QStringLiteral("GameClass"), QStringLiteral("Level"));
        classPlan(QStringLiteral("P"), ApplicationBlockActionEnum::Close, QStringLiteral("GameClass"));
        tick();
        QVERIFY(m_actions.calls.isEmpty());
        QCOMPARE(m_duties.afterLoops, 0);
    }

    void clockCheckAndScreenTimeAlert()
    {
        m_clock->setUtc(QDateTime(QDate(2026, 12, 15), QTime(10, 0, 29), Qt::UTC));
        tick(); // second 30
        QCOMPARE(m_duties.clockChecks, 1);
        QCOMPARE(m_duties.screenTimeAlerts, 0);
        m_clock->setUtc(QDateTime(QDate(2026, 12, 15), QTime(10, 0, 59), Qt::UTC));
        tick(); // second 0
        QCOMPARE(m_duties.clockChecks, 2);
        QCOMPARE(m_duties.screenTimeAlerts, 1);
    }

    // ---- schedule decision ----

    void quickTimer()
    {
        Plan *plan = m_plans.add(makePlan(QStringLiteral("Q"), ApplicationBlockActionEnum::Minimize));
        PlanScheduleHandler *s = plan->schedule();
        s->setStyle(scheduleStyle::Quick);
        s->setQuickTimeTotal(3);
        s->setQuickTimeLeft(2);
        s->setQuickDelayEnabled(false);
        s->setCountdownWhenOff(false);
        plan->updatePlanStatus(PlanStatusEnum::Standby, true, QString());
        QCOMPARE(m_engine->checkPlanNow(plan), int(PlanStatusEnum::Active)); // delay off
        plan->updatePlanStatus(PlanStatusEnum::Active, true, QString());
        s->setQuickTimeLeft(2);
        QCOMPARE(m_engine->checkPlanNow(plan), int(PlanStatusEnum::Active));
        QCOMPARE(s->quickTimeLeft(), 1);
        s->setQuickTimeLeft(0);
        QCOMPARE(m_engine->checkPlanNow(plan), int(PlanStatusEnum::Disabled));
        s->setQuickBreakEnabled(true);
        QCOMPARE(m_engine->checkPlanNow(plan), int(PlanStatusEnum::Break));
        // Asleep longer than the timer: 0, never below.
        s->setCountdownWhenOff(true);
        s->setQuickTimeLeft(2);
        m_clock->advance(3600);
        QCOMPARE(m_engine->checkPlanNow(plan), int(PlanStatusEnum::Active));
        QCOMPARE(s->quickTimeLeft(), 0);
    }

    // The clock put back to before a countdown's stamp (a restart whose
    // internal clock was synced back): the countdown goes on from where it
    // stood and never shows more than its length.
    void countdownsAfterTheClockWentBack_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("countdown");
        QTest::newRow("quick timer") << int(PlanStatusEnum::Active) << "time";
        QTest::newRow("start delay") << int(PlanStatusEnum::Standby) << "delay";
        QTest::newRow("quick break") << int(PlanStatusEnum::Break) << "break";
    }
    void countdownsAfterTheClockWentBack()
    {
        QFETCH(int, status);
        QFETCH(QString, countdown);
        Plan *plan = m_plans.add(makePlan(QStringLiteral("Q"), ApplicationBlockActionEnum::Minimize));
        PlanScheduleHandler *s = plan->schedule();
        s->setStyle(scheduleStyle::Quick);
        s->setCountdownWhenOff(true);
        s->setQuickTimeTotal(600);
        s->setQuickDelayEnabled(true);
        s->setQuickDelayTime(120);
        s->setQuickBreakEnabled(true);
        s->setQuickBreakTime(300);
        plan->updatePlanStatus(PlanStatusEnum::Type(status), true, QString());
        s->setQuickTimeLeft(540);
        s->setQuickDelayLeft(100);
        s->setQuickBreakLeft(200);
        const QDateTime now = UtilsFunctions::instance()->getCurrentDateTimeUtc();
        plan->setStatusChangedAt(now.addSecs(7200));
        s->setPlanStartedDateTimeUtc(now.addSecs(7200));
        QCOMPARE(m_engine->checkPlanNow(plan), status);
        if (countdown == QLatin1String("time"))
            QCOMPARE(s->quickTimeLeft(), 539);
        else if (countdown == QLatin1String("delay"))
            QCOMPARE(s->quickDelayLeft(), 99);
        else
            QCOMPARE(s->quickBreakLeft(), 199);

        // A stored count above the length shows the length at most.
        s->setQuickTimeLeft(5000);
        s->setQuickDelayLeft(5000);
        s->setQuickBreakLeft(5000);
        m_engine->checkPlanNow(plan);
        if (countdown == QLatin1String("time"))
            QCOMPARE(s->quickTimeLeft(), 600);
        else if (countdown == QLatin1String("delay"))
            QCOMPARE(s->quickDelayLeft(), 120);
        else
            QCOMPARE(s->quickBreakLeft(), 300);
    }

    void pomodoroAfterTheClockWentBack()
    {
        Plan *plan = m_plans.add(makePlan(QStringLiteral("P"), ApplicationBlockActionEnum::Minimize));
        PlanScheduleHandler *s = plan->schedule();
        s->setStyle(scheduleStyle::Pomodoro);
        s->setCountdownWhenOff(true);
        s->setPomodoroCount(4);
        s->setPomodoroDuration(1500);
        s->setPomodoroCurrentTime(5);
        plan->updatePlanStatus(PlanStatusEnum::Active, true, QString());
        s->setPlanStartedDateTimeUtc(UtilsFunctions::instance()->getCurrentDateTimeUtc().addSecs(100));
        // Still in the first work period, not in a break before it.
        QCOMPARE(m_engine->checkPlanNow(plan), int(PlanStatusEnum::Active));
        QCOMPARE(s->pomodoroCurrentTime(), 6);
        QCOMPARE(s->pomodoroRemainingStepTime(), 1494);
    }

    void pomodoro_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("every");
        QTest::addColumn<int>("current"); // before the tick
        QTest::addColumn<int>("shortBreaks");
        QTest::addColumn<int>("longBreaks");
        QTest::addColumn<int>("status");
        // 25 min work, 5 short, 15 long.
        QTest::newRow("4 every 4, working") << 4 << 4 << 10 << 3 << 0 << int(PlanStatusEnum::Active);
        QTest::newRow("end of a work period is the break") << 4 << 4 << 1499 << 3 << 0 << int(PlanStatusEnum::Standby);
        QTest::newRow("8 every 4, in the long break (step 8)") << 8 << 4 << 4 * 1500 + 3 * 300 + 1500 * 0 + 10 << 6 << 1
                                                              << int(PlanStatusEnum::Standby);
        QTest::newRow("cycle over") << 4 << 4 << 4 * 1500 + 3 * 300 << 3 << 0 << int(PlanStatusEnum::Disabled);
    }
    void pomodoro()
    {
        QFETCH(int, count);
        QFETCH(int, every);
        QFETCH(int, current);
        QFETCH(int, shortBreaks);
        QFETCH(int, longBreaks);
        QFETCH(int, status);
        Plan *plan = m_plans.add(makePlan(QStringLiteral("Po"), ApplicationBlockActionEnum::Minimize));
        PlanScheduleHandler *s = plan->schedule();
        s->setStyle(scheduleStyle::Pomodoro);
        s->setPomodoroCount(count);
        s->setPomodoroLongBreakEvery(every);
        s->setPomodoroDuration(1500);
        s->setPomodoroShortBreak(300);
        s->setPomodoroLongBreak(900);
        s->setPomodoroCurrentTime(current);
        plan->updatePlanStatus(PlanStatusEnum::Active, true, QString());
        QCOMPARE(m_engine->checkPlanNow(plan), status);
        QCOMPARE(s->pomodoroShortBreaks(), shortBreaks);
        QCOMPARE(s->pomodoroLongBreaks(), longBreaks);
    }

    void weeklyEndDateAndPause()
    {
        Plan *plan = m_plans.add(makePlan(QStringLiteral("W"), ApplicationBlockActionEnum::Minimize));
        PlanScheduleHandler *s = plan->schedule();
        s->setScheduleEndDateEnabled(true);
        s->setScheduleEndDate(QDateTime(QDate(2026, 12, 15), QTime(0, 0)));
        QCOMPARE(m_engine->checkPlanNow(plan), int(PlanStatusEnum::Active)); // on its end date
        m_clock->advance(86400);
        QCOMPARE(m_engine->checkPlanNow(plan), int(PlanStatusEnum::Expired));

        s->setScheduleEndDateEnabled(false);
        s->setPlanStartedDateTimeUtc(QDateTime(QDate(2026, 12, 1), QTime(8, 0), Qt::UTC));
        plan->updatePlanStatus(PlanStatusEnum::Active, true, QString());
        plan->updatePlanStatus(PlanStatusEnum::Paused, true, QString());
        const QDateTime pausedAt = plan->statusChangedAt();
        QVERIFY(pausedAt.isValid());
        QCOMPARE(m_engine->checkPlanNow(plan), int(PlanStatusEnum::Paused));
        QCOMPARE(s->planStartedDateTimeUtc(), QDateTime(QDate(2026, 12, 1), QTime(8, 0, 1), Qt::UTC));
        QCOMPARE(plan->statusChangedAt(), pausedAt.addSecs(1));
    }

    // ---- evaluation and marked windows ----

    void websiteInFrontGetsTheCloseTabChord()
    {
        putBrowser(21, QStringLiteral("social.test"), true);
        Plan *plan = sitePlan(QStringLiteral("Web"), QStringLiteral("social.test"));
        m_actions.activeWindow = 21;
        tick();
        QVERIFY(m_actions.calls.contains(QStringLiteral("ctrl+w")));
        QCOMPARE(m_notices.notices.size(), 1);
        QVERIFY(m_notices.notices.first().message.startsWith(QStringLiteral("Blocked website: ")));
        Q_UNUSED(plan)
    }

    void secondBrowserCountsOnlyWithTheSetting()
    {
        putBrowser(22, QStringLiteral("news.test"), true);
        putBrowser(23, QStringLiteral("social.test"), false);
        sitePlan(QStringLiteral("Web"), QStringLiteral("social.test"));
        tick();
        QVERIFY(m_actions.calls.isEmpty());
        QVERIFY(m_notices.notices.isEmpty());
        switches().setCheckSecondaryBrowser(true);
        m_actions.activatable = {23};
        tick();
        QVERIFY(m_actions.calls.contains(QStringLiteral("activate 23")));
        QVERIFY(m_actions.calls.contains(QStringLiteral("ctrl+w")));
    }

    // The watcher tick's block of a secondary browser window sends the chord
    // and returns; the re-check after the wait gives the block's result.
    void secondaryWindowBlockDoesNotHoldTheWatcherTick()
    {
        switches().setBlockBrowsersSecondary(true);
        m_watcher->setEngine(m_engine.get());
        m_watcher->setNotices(&m_notices);
        putBrowser(22, QStringLiteral("news.test"), true);
        putBrowser(23, QStringLiteral("social.test"), false);
        WatcherTestAccess::state(*m_watcher).browserMainWindows.insert(QStringLiteral("firefox"), 22);
        m_actions.activatable = {22, 23};
        m_actions.holdWaits = true;
        LogCapture log;

        m_watcher->checkWins();
        QVERIFY(log.contains(QStringLiteral("Block secondary browser window:")));
        QVERIFY(m_actions.calls.contains(QStringLiteral("activate 23")));
        QVERIFY(m_actions.calls.contains(QStringLiteral("ctrl+w")));
        QCOMPARE(m_actions.heldWaits.size(), 1);
        QVERIFY(m_notices.notices.isEmpty());

        // The tab closed meanwhile: the re-check finds it gone.
        m_desktop->removeWindow(23);
        m_actions.runHeldWaits();
        QVERIFY(log.contains(QStringLiteral("Website closed successfully")));
        QCOMPARE(m_notices.count(QStringLiteral("Secondary browser window was blocked.")), 1);
        m_watcher->setNotices(nullptr);
    }

    // A window scan falls due while a website block activates its browser
    // and lets the event loop run: the scan would insert into and erase from
    // the table the dispatch walks, so it waits for the tick to end; the tick
    // itself waits for the re-check and the wait after the block on timers,
    // and a tick due meanwhile follows it.
    void scansAndTicksWaitForTheBlockInProgress()
    {
        putBrowser(22, QStringLiteral("news.test"), true);
        putBrowser(23, QStringLiteral("social.test"), false);
        sitePlan(QStringLiteral("Web"), QStringLiteral("social.test"));
        switches().setCheckSecondaryBrowser(true);
        m_actions.activatable = {23};
        m_actions.runEvents = true;
        m_actions.holdWaits = true;
        // Enough new windows for the table to grow past its capacity.
        for (int id = 300; id < 364; ++id)
            m_desktop->addWindow(id, id + 1000, QStringLiteral("app%1").arg(id), QStringLiteral("Window %1").arg(id));
        const qsizetype before = m_watcher->state().appWindows.size();
        QTimer::singleShot(0, m_watcher.get(), &Watcher::getRunningProcessesWindows);

        tick();
        QVERIFY(m_actions.calls.contains(QStringLiteral("activate 23")));
        QVERIFY(m_actions.calls.contains(QStringLiteral("ctrl+w")));
        QCOMPARE(m_watcher->state().appWindows.size(), before); // the scan waits
        QVERIFY(m_engine->tickInProgress());
        QCOMPARE(m_duties.afterLoops, 0);
        // A tick that comes due now waits for this one.
        QCoreApplication::processEvents();
        tick();
        QCOMPARE(m_duties.afterLoops, 0);
        QCOMPARE(m_watcher->state().appWindows.size(), before);

        // The re-check, then the wait after the block: the tick ends.
        m_actions.runHeldWaits();
        QVERIFY(!m_engine->tickInProgress());
        QCOMPARE(m_duties.afterLoops, 1);
        QCOMPARE(m_notices.notices.size(), 1);
        QCOMPARE(m_actions.waitedMs, 750);
        // Then the scan and the tick that came due.
        m_actions.holdWaits = false;
        QTRY_COMPARE(m_duties.afterLoops, 2);
        QTRY_VERIFY(m_watcher->state().appWindows.size() > before + 60);
    }

    void chordGoesOnlyToTheWindowInFront()
    {
        putBrowser(24, QStringLiteral("social.test"), true);
        sitePlan(QStringLiteral("Web"), QStringLiteral("social.test"));
        m_actions.intruder = 99; // another window comes to the front just before the chord
        tick();
        QVERIFY(!m_actions.calls.contains(QStringLiteral("ctrl+w")));
        QVERIFY(m_notices.notices.isEmpty()); // nothing was taken away: no block
        QVERIFY(m_events.events.isEmpty());
    }

    // The re-check after a website block's wait works on the record the
    // watcher holds then, or on the copy taken before when the window left
    // the table meanwhile, which then does not come back.
    void websiteRecheckAfterTheWait_data()
    {
        QTest::addColumn<bool>("windowCloses");
        QTest::newRow("tab closed") << false;
        QTest::newRow("window closed") << true;
    }
    void websiteRecheckAfterTheWait()
    {
        QFETCH(bool, windowCloses);
        putBrowser(25, QStringLiteral("social.test"), true);
        Plan *plan = sitePlan(QStringLiteral("Web"), QStringLiteral("social.test"));
        m_actions.holdWaits = true;
        tick();
        QVERIFY(m_actions.calls.contains(QStringLiteral("ctrl+w")));
        QCOMPARE(m_actions.heldWaits.size(), 1);

        if (windowCloses) {
            m_desktop->windows.remove(25);
            WatcherTestAccess::state(*m_watcher).appWindows.remove(25);
        } else {
            m_desktop->windows[25].title = QStringLiteral("New Tab - Mozilla Firefox");
        }
        m_actions.heldWaits.takeFirst()(); // the re-check alone, before the tick's end reads the desktop
        QCOMPARE(m_events.blockEvents, QStringList{plan->uuid() + QStringLiteral("|social.test|website|Close tab")});
        const WindowInfoData *record = m_watcher->watchedWindow(25);
        QCOMPARE(record == nullptr, windowCloses);
        QCOMPARE(m_watcher->state().appWindows.size(), windowCloses ? 0 : 1);
        if (record) {
            // The closed page is forgotten; the window stays watched.
            QVERIFY(record->url.isEmpty() && record->title.isEmpty() && record->website.isEmpty());
            QCOMPARE(record->processName, QStringLiteral("firefox"));
        }
        m_actions.runHeldWaits();
        QVERIFY(!m_engine->tickInProgress());
        m_actions.holdWaits = false;
    }

    void inactiveWindowsAreBlockedWithTheSetting()
    {
        putInFront(31, QStringLiteral("Editor"), QStringLiteral("EditorClass"), QStringLiteral("notes"));
        WindowInfoData game;
        game.windowID = 32;
        game.processID = 1032;
        game.processName = QStringLiteral("game");
        game.appName = QStringLiteral("Game");
        game.windowClass = QStringLiteral("GameClass");
        game.title = QStringLiteral("Level");
        game.visible = false;
        WatcherTestAccess::state(*m_watcher).appWindows.insert(32, game);
        m_desktop->addWindow(32, 1032, QStringLiteral("game"), QStringLiteral("Level"), QStringLiteral("GameClass"));
        classPlan(QStringLiteral("P"), ApplicationBlockActionEnum::Close, QStringLiteral("GameClass"));
        tick();
        QVERIFY(m_actions.calls.isEmpty());
        switches().setCheckInactiveApps(true);
        tick();
        QCOMPARE(m_actions.calls, QStringList{QStringLiteral("close 32")});
        QCOMPARE(m_notices.notices.size(), 1);
    }

    void backgroundProcessesAreKilledSafely()
    {
        switches().setCheckBackgroundProcesses(true);
        Plan *plan = m_plans.add(makePlan(QStringLiteral("K"), ApplicationBlockActionEnum::Close));
        plan->applicationsHandler()->appendTarget(true, QStringLiteral("Process Name"), QStringLiteral("game"));
        plan->applicationsHandler()->appendTarget(true, QStringLiteral("Process Name"), QStringLiteral("chat"));
        QString why;
        QVERIFY(waitForLists([&] { return !plan->applicationsHandler()->isProcessPassed(QStringLiteral("chat"), QString(), why); }));
        activate(plan);
        const int own = int(QCoreApplication::applicationPid());
        WatcherTestAccess::state(*m_watcher).runningProcesses = {
            {1, {QStringLiteral("game"), QStringLiteral("/usr/bin/game")}},
            {own, {QStringLiteral("game"), QStringLiteral("/usr/bin/game")}},
            {500, {QStringLiteral("game"), QStringLiteral("/usr/bin/game")}},
            {501, {QStringLiteral("game"), QStringLiteral("/usr/bin/game")}},
            {502, {QStringLiteral("chat"), QStringLiteral("/usr/bin/chat")}},
            {503, {QStringLiteral("editor"), QStringLiteral("/usr/bin/editor")}},
        };
        m_actions.processNames = {{500, QStringLiteral("game")}, {501, QStringLiteral("other")},
                                  {502, QStringLiteral("chat")}, {1, QStringLiteral("game")},
                                  {own, QStringLiteral("game")}};
        m_desktop->processes.clear(); // the watcher's own tick must not refill the table
        m_engine->checkPlans();
        std::sort(m_actions.killed.begin(), m_actions.killed.end());
        // 501 is no longer a game by its /proc name; 1 and we are never killed.
        QVERIFY(!m_actions.killed.contains(1));
        QVERIFY(!m_actions.killed.contains(own));
        QVERIFY(!m_actions.killed.contains(501));
        QVERIFY(m_actions.killed.contains(500));
        QVERIFY(m_actions.killed.contains(502));
        QCOMPARE(m_notices.notices.size(), 1);
        // Names in order, with the count of each.
        QVERIFY(m_notices.notices.first().message.startsWith(QStringLiteral("Killed process: chat\nKilled process: game (x")));
    }

    // The texts of a window are made ready once for all plans; a title that
    // changes between ticks must be judged anew.
    void changedTitlesAreJudgedAgain()
    {
        Plan *plan = m_plans.add(makePlan(QStringLiteral("T"), ApplicationBlockActionEnum::Minimize));
        plan->applicationsHandler()->appendTarget(true, QStringLiteral("Window Title"), QStringLiteral("Level"));
        QString why;
        QVERIFY(waitForLists([&] { return !plan->applicationsHandler()->isTitlePassed(QStringLiteral("Level"), QString(), why); }));
        activate(plan);
        putInFront(41, QStringLiteral("Writer"), QStringLiteral("WriterClass"), QStringLiteral("Notes"));
        tick();
        QVERIFY(m_actions.calls.isEmpty());
        putInFront(41, QStringLiteral("Writer"), QStringLiteral("WriterClass"), QStringLiteral("Level 2"));
        tick();
        QCOMPARE(m_actions.calls, QStringList{QStringLiteral("minimize 41")});
    }

    // The answer of the process test is kept between ticks: it must follow a
    // list changed under the same table and a table changed in place.
    void backgroundCheckFollowsListAndTableChanges()
    {
        switches().setCheckBackgroundProcesses(true);
        Plan *plan = m_plans.add(makePlan(QStringLiteral("K"), ApplicationBlockActionEnum::Close));
        TargetListHandler *apps = plan->applicationsHandler();
        apps->appendTarget(true, QStringLiteral("Process Name"), QStringLiteral("game"));
        QString why;
        QVERIFY(waitForLists([&] { return !apps->isProcessPassed(QStringLiteral("game"), QString(), why); }));
        activate(plan);
        m_desktop->processes.clear();
        m_actions.processNames = {{503, QStringLiteral("editor")}, {600, QStringLiteral("game")}};
        const QHash<int, QPair<QString, QString>> editorOnly{
            {503, {QStringLiteral("editor"), QStringLiteral("/usr/bin/editor")}}};
        WatcherTestAccess::state(*m_watcher).runningProcesses = editorOnly;
        tick();
        QVERIFY(m_actions.killed.isEmpty());
        QCOMPARE(m_watcher->state().runningProcesses, editorOnly); // the same table stays for the next tick

        apps->appendTarget(true, QStringLiteral("Process Name"), QStringLiteral("editor"));
        QVERIFY(waitForLists([&] { return !apps->isProcessPassed(QStringLiteral("editor"), QString(), why); }));
        tick();
        QCOMPARE(m_actions.killed, QList<int>{503});

        apps->removeTarget(true, apps->find(true, QStringLiteral("Process Name"), QStringLiteral("editor")));
        QVERIFY(waitForLists([&] { return apps->isProcessPassed(QStringLiteral("editor"), QString(), why); }));
        m_actions.killed.clear();
        WatcherTestAccess::state(*m_watcher).runningProcesses = editorOnly;
        tick();
        QVERIFY(m_actions.killed.isEmpty());
        QCOMPARE(m_watcher->state().runningProcesses, editorOnly);
        WatcherTestAccess::state(*m_watcher).runningProcesses.insert(600, {QStringLiteral("game"), QStringLiteral("/usr/bin/game")});
        tick();
        QCOMPARE(m_actions.killed, QList<int>{600});
    }

    void punisherCountsCarriedOutBlocks()
    {
        putInFront(41, QStringLiteral("Game"), QStringLiteral("GameClass"), QStringLiteral("Level"));
        Plan *plan = classPlan(QStringLiteral("P"), ApplicationBlockActionEnum::Minimize, QStringLiteral("GameClass"));
        plan->setAppPunisherEnabled(true);
        plan->setPunisherMaxBlocks(3);
        for (int i = 1; i <= 3; ++i) {
            putInFront(41, QStringLiteral("Game"), QStringLiteral("GameClass"), QStringLiteral("Level"));
            tick();
            QCOMPARE(plan->punisherRecentBlocks(), i);
        }
        QVERIFY(plan->punisherActive());
        QVERIFY(m_notices.notices.last().message.endsWith(QStringLiteral("Block attempt 3 of 3")));
        putInFront(41, QStringLiteral("Game"), QStringLiteral("GameClass"), QStringLiteral("Level"));
        tick();
        QVERIFY(m_notices.notices.last().message.endsWith(QStringLiteral("punishment remaining")));
        QCOMPARE(plan->punisherRecentBlocks(), 3);
    }

    // ---- primitives ----

    void blockAppTable_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("blockAction");
        QTest::addColumn<QString>("message");
        QTest::newRow("close") << 1 << "close 51" << "Close" << "Close" << "Closed app";
        QTest::newRow("kill") << 2 << "close 51" << "Kill" << "Kill" << "Killed app";
        QTest::newRow("minimize") << 0 << "minimize 51" << "Minimize" << "Minimize" << "Minimized app";
        QTest::newRow("hide") << 3 << "minimize 51" << "Minimize" << "Hide" << "Minimized app";
        QTest::newRow("delete") << 4 << "minimize 51" << "Minimize" << "Delete" << "Minimized app";
        QTest::newRow("other") << 9 << "minimize 51" << "Minimize" << "Minimize" << "Minimized app";
    }
    void blockAppTable()
    {
        QFETCH(int, action);
        QFETCH(QString, call);
        QFETCH(QString, data);
        QFETCH(QString, blockAction);
        QFETCH(QString, message);
        WindowInfoData r;
        r.windowID = 51;
        r.appName = QStringLiteral("Game");
        r.processName = QStringLiteral("game");
        QCOMPARE(m_engine->blockApp(r, action, QStringLiteral("u1")), message);
        QCOMPARE(m_actions.calls, QStringList{call});
        QCOMPARE(m_events.events.first().data, data);
        QCOMPARE(m_events.blockEvents.first(), QStringLiteral("u1|game|app|") + blockAction);
        // No window: nothing is done and nothing recorded.
        r.windowID = 0;
        QVERIFY(m_engine->blockApp(r, action, QString()).isEmpty());
        QCOMPARE(m_actions.calls.size(), 1);
    }

    void activateWindowGivesUpAfterFiveReads()
    {
        WindowInfoData r;
        r.windowID = 61;
        WatcherTestAccess::state(*m_watcher).activeWindowInfo.windowID = 61;
        QVERIFY(m_engine->activateWindow(r));
        QVERIFY(m_actions.calls.isEmpty()); // already in front
        WatcherTestAccess::state(*m_watcher).activeWindowInfo.windowID = 60;
        m_actions.activeWindow = 60;
        QVERIFY(!m_engine->activateWindow(r));
        QCOMPARE(m_actions.calls, QStringList{QStringLiteral("activate 61")});
        m_actions.activatable = {61};
        QVERIFY(m_engine->activateWindow(r));
    }

    void websiteEscalation()
    {
        // A site that never goes away: the title stays.
        WindowInfoData &b = putBrowser(71, QStringLiteral("social.test"), true);
        Plan *plan = sitePlan(QStringLiteral("Web"), QStringLiteral("social.test"));
        WindowInfoData r = b;
        WatcherTestAccess::state(*m_watcher).blockedSiteWindowInfo = WatcherTestAccess::state(*m_watcher).blankWindowInfo;
        QVERIFY(!blockWebsite(r, WebsiteBlockActionEnum::SendHome, plan));
        QVERIFY(!blockWebsite(r, WebsiteBlockActionEnum::SendHome, plan));
        QVERIFY(!blockWebsite(r, WebsiteBlockActionEnum::SendHome, plan));
        QCOMPARE(m_actions.calls.filter(QRegularExpression(QStringLiteral("\\+"))),
                 (QStringList{QStringLiteral("alt+home"), QStringLiteral("ctrl+t"), QStringLiteral("ctrl+w")}));
        // Fallback: the browser is closed from the second failing call on.
        switches().setBlockBrowsersAsFallback(true);
        m_engine->resetWebsiteBlockSteps();
        m_actions.calls.clear();
        QVERIFY(!blockWebsite(r, WebsiteBlockActionEnum::CloseTab, plan));
        QVERIFY(blockWebsite(r, WebsiteBlockActionEnum::CloseTab, plan));
        QVERIFY(m_actions.calls.contains(QStringLiteral("close 71")));
        QCOMPARE(m_notices.notices.last().message, QStringLiteral("Browser was blocked because website block failed."));
        // A record without pid or window is not gone, and nothing is done.
        m_actions.calls.clear();
        r.windowID = 0;
        QVERIFY(!blockWebsite(r, WebsiteBlockActionEnum::CloseTab, plan));
        QVERIFY(m_actions.calls.isEmpty());
    }

    void siteGoneRecordsEvents()
    {
        WindowInfoData &b = putBrowser(72, QStringLiteral("social.test"), true);
        Plan *plan = sitePlan(QStringLiteral("Web"), QStringLiteral("social.test"));
        WindowInfoData r = b;
        m_desktop->windows[72].title = QStringLiteral("New Tab - Mozilla Firefox"); // the tab went away
        QVERIFY(blockWebsite(r, WebsiteBlockActionEnum::CloseTab, plan));
        QCOMPARE(m_events.events.last().name, QStringLiteral("Block website"));
        QCOMPARE(m_events.events.last().data, QStringLiteral("Close tab"));
        QCOMPARE(m_events.blockEvents.last(), plan->uuid() + QStringLiteral("|social.test|website|Close tab"));
        QCOMPARE(m_engine->websiteBlockStep(), 0);
    }

    // A close whose re-check still found the page, and whose window then went
    // away by itself: the next tick ends that block as done, and the next
    // block, in another browser, starts from its first step.
    void blockLeftHalfDoneEndsWhenTheWindowGoes_data()
    {
        QTest::addColumn<bool>("windowGone");
        QTest::newRow("window closed") << true;
        QTest::newRow("tab closed") << false;
    }
    void blockLeftHalfDoneEndsWhenTheWindowGoes()
    {
        QFETCH(bool, windowGone);
        WindowInfoData &b = putBrowser(73, QStringLiteral("social.test"), true);
        Plan *plan = sitePlan(QStringLiteral("Web"), QStringLiteral("social.test"));
        WindowInfoData r = b;
        QVERIFY(!blockWebsite(r, WebsiteBlockActionEnum::CloseTab, plan));
        QCOMPARE(m_engine->websiteBlockStep(), 1);
        QVERIFY(m_events.blockEvents.isEmpty());

        if (windowGone) {
            m_desktop->windows.remove(73);
            WatcherTestAccess::state(*m_watcher).appWindows.remove(73);
            putInFront(90, QStringLiteral("Editor"), QStringLiteral("Editor"), QStringLiteral("notes"));
        } else {
            m_desktop->windows[73].title = QStringLiteral("New Tab - Mozilla Firefox");
        }
        tick();
        QCOMPARE(m_events.blockEvents, QStringList{plan->uuid() + QStringLiteral("|social.test|website|Close tab")});
        QCOMPARE(m_events.events.last().name, QStringLiteral("Block website"));
        QCOMPARE(m_engine->websiteBlockStep(), 0);
        QCOMPARE(m_engine->websiteBlockFailCount(), 0);
        QVERIFY(m_watcher->state().blockedSiteWindowInfo.url.isEmpty());

        // The next block is a new one: the close chord first, no fail counted.
        WindowInfoData &other = putBrowser(74, QStringLiteral("social.test"), true);
        WindowInfoData r2 = other;
        m_actions.calls.clear();
        QVERIFY(!blockWebsite(r2, WebsiteBlockActionEnum::CloseTab, plan));
        QVERIFY(m_actions.calls.contains(QStringLiteral("ctrl+w")));
        QCOMPARE(m_engine->websiteBlockFailCount(), 0);
        QCOMPARE(m_events.blockEvents.size(), 1);
    }

    void pictureInPictureIsClosed()
    {
        WindowInfoData r;
        r.windowID = 81;
        r.processName = QStringLiteral("firefox");
        r.appName = QStringLiteral("Firefox");
        r.title = QStringLiteral("Picture-in-Picture");
        m_engine->closeTab(r);
        QCOMPARE(m_actions.calls, QStringList{QStringLiteral("close 81")});
    }
};

} // namespace tst_planengine

QTEST_GUILESS_MAIN(tst_planengine::TestPlanEngine)
#include "tst_planengine.moc"
