#include "plans/list/PlanTestKit.h"

#include "plans/list/PlanStatusNotices.h"
#include "support/TestClock.h"

#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

// One namespace per test file: several are built as one compile.
namespace tst_planstatusnotices {

namespace {
struct RecordingSink : PlanNoticeSink
{
    struct Notice
    {
        bool show;
        QString title, message, sound;
        int ms;
        QString action;
    };
    void notify(bool show, const QString &title, const QString &message, const QString &sound, int ms,
                const QString &action) override
    {
        notices.append({show, title, message, sound, ms, action});
    }
    QString planBreakId() const override { return breakId; }
    bool planBreakPomodoro() const override { return breakPomodoro; }
    void hideBreakWindow() override { ++breakHidden; }

    QList<Notice> notices;
    QString breakId;
    bool breakPomodoro = false;
    int breakHidden = 0;
};
} // namespace

class TestPlanStatusNotices : public QObject
{
    Q_OBJECT

    PlanStoreEnv *m_env = nullptr;

private slots:
    void initTestCase()
    {
        m_env = new PlanStoreEnv;
        m_env->writeStoredPlans({});
    }
    void cleanupTestCase()
    {
        QThreadPool::globalInstance()->waitForDone(5000);
        delete m_env;
    }
    void init() { TestClock::install(); }
    void cleanup() { TestClock::uninstall(); }

    void noticeTable_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("pomodoro");
        QTest::addColumn<QString>("sound");
        QTest::addColumn<QString>("text");
        const struct
        {
            PlanStatusEnum::Type status;
            const char *sound, *text, *pomodoroSound, *pomodoroText;
        } rows[] = {
            {PlanStatusEnum::Active, "start.wav", "Plan started", "pomodoro-start.wav", "Begin work!"},
            {PlanStatusEnum::Disabled, "stop.wav", "Plan stopped", "pomodoro-stop.wav", "Plan completed. Well done!"},
            {PlanStatusEnum::Expired, "stop.wav", "Plan expired", "pomodoro-stop.wav", "Plan completed. Well done!"},
            {PlanStatusEnum::Standby, "notify.wav", "Plan on standby", "pomodoro-pause.wav", "Time for a break"},
            {PlanStatusEnum::Idle, "notify.wav", "Waiting for activity", "pomodoro-pause.wav", "Waiting for User"},
            {PlanStatusEnum::Paused, "notify.wav", "Plan paused", "notify.wav", ""},
            {PlanStatusEnum::Break, "notify.wav", "Break time", "notify.wav", ""},
            {PlanStatusEnum::Undefined, "notify.wav", "Plan updated", "notify.wav", ""},
        };
        for (const auto &row : rows) {
            const QByteArray word = Plan::planStatusToString(row.status).toLatin1();
            QTest::newRow(word + " other") << int(row.status) << false << QString::fromLatin1(row.sound)
                                           << QString::fromLatin1(row.text);
            QTest::newRow(word + " pomodoro") << int(row.status) << true << QString::fromLatin1(row.pomodoroSound)
                                              << QString::fromLatin1(row.pomodoroText);
        }
    }
    // Through a real status change of a listed plan, for every status the plan can reach.
    void noticeTable()
    {
        QFETCH(int, status);
        QFETCH(bool, pomodoro);
        QFETCH(QString, sound);
        QFETCH(QString, text);
        const auto notice = PlanStatusNotices::noticeFor(PlanStatusEnum::Type(status), pomodoro);
        QCOMPARE(notice.sound, sound);
        QCOMPARE(notice.text, text);

        RecordingSink sink;
        PlanList list(nullptr, nullptr, &sink);
        Plan *plan = makePlan(&list, QStringLiteral("Deep work"), pomodoro ? scheduleStyle::Pomodoro : scheduleStyle::Weekly,
                              status == PlanStatusEnum::Disabled ? PlanStatusEnum::Active : PlanStatusEnum::Disabled);
        list.appendPlan(plan);
        if (status == PlanStatusEnum::Undefined) {
            list.notices()->planStatusNotify(makePlan(&list, QStringLiteral("x"), pomodoro ? scheduleStyle::Pomodoro : scheduleStyle::Weekly, PlanStatusEnum::Undefined));
            QCOMPARE(sink.notices.size(), 1);
            QCOMPARE(sink.notices.first().message, text);
            return;
        }
        QVERIFY(plan->updatePlanStatus(PlanStatusEnum::Type(status), false, QString()));
        QCOMPARE(sink.notices.size(), 1);
        const auto &n = sink.notices.first();
        QCOMPARE(n.show, true);
        QCOMPARE(n.title, QStringLiteral("Deep work"));
        QCOMPARE(n.message, text);
        QCOMPARE(n.sound, sound);
        QCOMPARE(n.ms, 5000);
        QCOMPARE(n.action, QString());
    }

    void noNoticeShownWhenTheFlagIsOffButTheReactionsStay()
    {
        RecordingSink sink;
        PlanList list(nullptr, nullptr, &sink);
        list.appendPlan(makePlan(&list, QStringLiteral("First")));
        Plan *plan = makePlan(&list, QStringLiteral("Quiet"), scheduleStyle::Quick);
        plan->setNotifyStatus(false);
        list.appendPlan(plan);
        sink.breakId = plan->uuid();
        QSignalSpy hide(list.notices(), &PlanStatusNotices::hideQuickScheduleWindowForPlan);
        plan->updatePlanStatus(PlanStatusEnum::Active, false, QString());
        QCOMPARE(hide.size(), 1);
        QCOMPARE(hide.first().first().toInt(), 1);
        QCOMPARE(sink.notices.size(), 1);
        QCOMPARE(sink.notices.first().show, false);
        plan->updatePlanStatus(PlanStatusEnum::Disabled, false, QString());
        QCOMPARE(sink.breakHidden, 1);
    }

    void quickWindowHiddenForQuickPlansOnly_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("hidden");
        QTest::newRow("quick active") << int(scheduleStyle::Quick) << int(PlanStatusEnum::Active) << true;
        QTest::newRow("quick standby") << int(scheduleStyle::Quick) << int(PlanStatusEnum::Standby) << true;
        QTest::newRow("quick expired") << int(scheduleStyle::Quick) << int(PlanStatusEnum::Expired) << false;
        QTest::newRow("pomodoro active") << int(scheduleStyle::Pomodoro) << int(PlanStatusEnum::Active) << false;
    }
    void quickWindowHiddenForQuickPlansOnly()
    {
        QFETCH(int, style);
        QFETCH(int, status);
        QFETCH(bool, hidden);
        RecordingSink sink;
        PlanList list(nullptr, nullptr, &sink);
        Plan *plan = makePlan(&list, QStringLiteral("Q"), scheduleStyle::Type(style));
        list.appendPlan(plan);
        QSignalSpy hide(list.notices(), &PlanStatusNotices::hideQuickScheduleWindowForPlan);
        plan->updatePlanStatus(PlanStatusEnum::Type(status), false, QString());
        QCOMPARE(hide.size(), hidden ? 1 : 0);
    }

    void breakScreenDismissal_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("breakPomodoro");
        QTest::addColumn<bool>("ownBreak");
        QTest::addColumn<bool>("dismissed");
        QTest::newRow("standby, plain break") << int(PlanStatusEnum::Standby) << false << true << true;
        QTest::newRow("standby, pomodoro pause") << int(PlanStatusEnum::Standby) << true << true << false;
        QTest::newRow("disabled, pomodoro pause") << int(PlanStatusEnum::Disabled) << true << true << true;
        QTest::newRow("expired") << int(PlanStatusEnum::Expired) << false << true << true;
        QTest::newRow("another plan's break") << int(PlanStatusEnum::Disabled) << false << false << false;
    }
    void breakScreenDismissal()
    {
        QFETCH(int, status);
        QFETCH(bool, breakPomodoro);
        QFETCH(bool, ownBreak);
        QFETCH(bool, dismissed);
        RecordingSink sink;
        PlanList list(nullptr, nullptr, &sink);
        Plan *plan = makePlan(&list, QStringLiteral("B"), scheduleStyle::Weekly, PlanStatusEnum::Active);
        list.appendPlan(plan);
        plan->setPlanBreakAborted(true);
        sink.breakId = ownBreak ? plan->uuid() : QStringLiteral("{other}");
        sink.breakPomodoro = breakPomodoro;
        plan->updatePlanStatus(PlanStatusEnum::Type(status), false, QString());
        QCOMPARE(sink.breakHidden, dismissed ? 1 : 0);
        if (dismissed)
            QVERIFY(!plan->planBreakAborted());
    }

    void plansOutsideTheListRaiseNothing()
    {
        RecordingSink sink;
        PlanList list(nullptr, nullptr, &sink);
        Plan *plan = makePlan(&list, QStringLiteral("Loose"));
        list.connectPlanSignals(plan); // connected, but never listed
        QTest::ignoreMessage(QtWarningMsg, "handlePlanStatusChanged could not find the sending plan in the list: \"Loose\"");
        plan->updatePlanStatus(PlanStatusEnum::Active, false, QString());
        QVERIFY(sink.notices.isEmpty());
    }

    void stoppedQuickPlanAsksToBeOfferedAgain()
    {
        RecordingSink sink;
        PlanList list(nullptr, nullptr, &sink);
        list.appendPlan(makePlan(&list, QStringLiteral("Zero")));
        Plan *plan = makePlan(&list, QStringLiteral("Again"), scheduleStyle::Quick, PlanStatusEnum::Active);
        plan->schedule()->setQuickPrompt(true);
        plan->schedule()->setQuickReshow(true);
        list.appendPlan(plan);
        QSignalSpy reshow(list.notices(), &PlanStatusNotices::showStartQuickScheduleWindow);
        plan->updatePlanStatus(PlanStatusEnum::Disabled, false, QString());
        QCOMPARE(reshow.size(), 1);
        QCOMPARE(reshow.first().at(0).toInt(), 1);
        QCOMPARE(reshow.first().at(1).toString(), QStringLiteral("Again"));
    }
};

} // namespace tst_planstatusnotices

QTEST_GUILESS_MAIN(tst_planstatusnotices::TestPlanStatusNotices)
#include "tst_planstatusnotices.moc"
