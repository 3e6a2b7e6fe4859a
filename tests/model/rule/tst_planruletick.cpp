#include "model/PlanRuleHandler.h"
#include "platform/base/UtilsFunctions.h"
#include "support/TestClock.h"

#include <QTest>

// One namespace per test file: several are built as one compile.
namespace tst_planruletick {

namespace {

// A run of ticks, one second apart, that must all give the same reason.
struct Run
{
    int count = 1;
    QString flags; // u = in use, i = idle, p = paused
    QString reason;
    int jumpBefore = 0; // seconds the clock moves first without a tick (program off)
    int idleSeconds = 0; // the desktop's idle time during the run
};

Run run(int count, const char *flags, const char *reason, int jumpBefore = 0, int idleSeconds = 0)
{
    return Run{count, QString::fromLatin1(flags), QString::fromUtf8(reason), jumpBefore, idleSeconds};
}

// "name=value name=value", applied in order (an allowance set after its counter would reset it).
void applySettings(PlanRuleHandler &rule, const QString &settings)
{
    const QStringList parts = settings.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        const QStringList kv = part.split(QLatin1Char('='));
        QVERIFY2(rule.setProperty(qPrintable(kv.at(0)), kv.at(1).toInt()), qPrintable(part));
    }
}

int valueOf(const PlanRuleHandler &rule, const QString &name)
{
    if (name == u"usageLeft")
        return rule.usageLeft();
    if (name == u"previousUsageLeft")
        return rule.previousUsageLeft();
    if (name == u"breakLeft")
        return rule.breakLeft();
    if (name == u"usageUsed")
        return rule.usageUsed();
    return rule.property(qPrintable(name)).toInt();
}

} // namespace

} // namespace tst_planruletick
Q_DECLARE_METATYPE(QList<tst_planruletick::Run>)
namespace tst_planruletick {

class TestPlanRuleTick : public QObject
{
    Q_OBJECT

public:
    // The zone is pinned before the application starts: times are read and written in UTC.
    static void initMain() { qputenv("TZ", "UTC"); }

private slots:
    void init() { m_clock = TestClock::install(QDateTime(QDate(2026, 12, 15), QTime(10, 0, 10), Qt::UTC)); }
    void cleanup() { TestClock::uninstall(); }

    void tickSequences_data()
    {
        QTest::addColumn<QTime>("start");
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QList<Run>>("runs");
        QTest::addColumn<QString>("after"); // "name=value ..." once the runs are done

        const QTime morning(10, 0, 10);
        QTest::newRow("block") << morning << "type=0" << QList<Run>{run(3, "u", "Block"), run(2, "", ""), run(1, "ui", "Block")}
                               << "usageLeft=0";
        QTest::newRow("undefined") << morning << "type=-1" << QList<Run>{run(3, "u", "")} << "usageLeft=0";
        QTest::newRow("type outside the list") << morning << "type=7 limitUsed=5" << QList<Run>{run(3, "u", "")} << "limitUsed=5";

        const QString limit = QStringLiteral("type=1 limitUnits=0 limitPeriod=3600 limitAllowed=300");
        QTest::newRow("time limit used up")
            << morning << limit
            << QList<Run>{run(299, "u", ""), run(1, "u", "Time limit used"), run(3, "u", "Time limit used"), run(2, "", "")}
            << "limitUsed=300 usageLeft=0 usageUsed=300";
        QTest::newRow("time limit, idle seconds not counted")
            << morning << limit << QList<Run>{run(10, "ui", ""), run(5, "u", ""), run(4, "", "")}
            << "limitUsed=5 usageLeft=295 previousUsageLeft=295";
        QTest::newRow("time limit, idle after used up")
            << morning << limit + " limitUsed=300" << QList<Run>{run(2, "ui", "Time limit used"), run(2, "", "")}
            << "limitUsed=300";
        QTest::newRow("time limit reset at the hour")
            << QTime(10, 59, 50) << limit + " limitUsed=100"
            << QList<Run>{run(9, "u", ""), run(1, "u", "Time limit reset scheduled"), run(2, "u", "")}
            << "limitUsed=2 usageLeft=298";
        QTest::newRow("time limit reset missed while off")
            << QTime(10, 30) << limit + " limitUsed=300"
            << QList<Run>{run(1, "u", "Time limit used"), run(1, "u", "Time limit reset missed", 7200), run(1, "u", "")}
            << "limitUsed=1";
        QTest::newRow("time limit, new period with nothing used")
            << QTime(10, 59, 59) << limit << QList<Run>{run(2, "u", "")} << "limitUsed=2";
        QTest::newRow("time limit per day at midnight")
            << QTime(23, 59, 58) << "type=1 limitUnits=1 limitPeriod=86400 limitAllowed=3600"
            << QList<Run>{run(1, "u", ""), run(1, "u", "Time limit reset missed"), run(1, "u", "")} << "limitUsed=1";
        QTest::newRow("paused with no break still counts")
            << morning << limit << QList<Run>{run(3, "up", "")} << "limitUsed=3";

        const QString goal = QStringLiteral("type=4 limitUnits=0 limitPeriod=3600 limitAllowed=60");
        QTest::newRow("time goal reached") << morning << goal << QList<Run>{run(60, "u", ""), run(5, "u", "")}
                                           << "limitUsed=60 usageLeft=0 usageUsed=0";
        QTest::newRow("time goal reset")
            << QTime(10, 59, 50) << goal + " limitUsed=30"
            << QList<Run>{run(9, "u", ""), run(1, "", "Time goal reset scheduled")} << "limitUsed=0";
        QTest::newRow("time goal reset missed")
            << QTime(10, 30) << goal + " limitUsed=30" << QList<Run>{run(1, "", "Time goal reset missed", 3600)} << "limitUsed=0";

        const QString launches =
            QStringLiteral("type=2 launchesAllowed=2 launchTimeAllowed=60 launchBreakMin=120 launchTimeOut=300");
        QTest::newRow("one launch")
            << morning << launches
            << QList<Run>{run(1, "u", "Launch started"), run(59, "u", ""), run(1, "u", "Launch ended")}
            << "launchesUsed=1 launchStarted=0 launchTimeUsed=0 launchBreakLeft=120 usageLeft=60";
        QTest::newRow("launch break, then the next launch")
            << morning << launches
            << QList<Run>{run(1, "u", "Launch started"), run(59, "u", ""), run(1, "u", "Launch ended"),
                          run(119, "u", "Launch break active"), run(1, "u", "Launch break ended"), run(1, "u", "Launch started")}
            << "launchesUsed=2 launchStarted=1 launchTimeUsed=1 breakLeft=0";
        QTest::newRow("launches all used")
            << morning << launches
            << QList<Run>{run(1, "u", "Launch started"), run(59, "u", ""), run(1, "u", "Launch ended"),
                          run(119, "", "Launch break active"), run(1, "", "Launch break ended"), run(1, "u", "Launch started"),
                          run(59, "", ""), run(1, "u", "Launches all used"), run(2, "u", "Launches all used"), run(1, "", "")}
            << "launchesUsed=2 launchStarted=0 launchBreakLeft=0";
        QTest::newRow("idle does not start a launch")
            << morning << launches << QList<Run>{run(3, "ui", ""), run(3, "", "")} << "launchesUsed=0";
        QTest::newRow("unlimited launches")
            << morning << "type=2 launchesAllowed=0 launchTimeAllowed=2 launchBreakMin=0"
            << QList<Run>{run(1, "u", "Launch started"), run(1, "u", ""), run(1, "u", "Launch ended"), run(1, "u", "Launch started"),
                          run(1, "u", ""), run(1, "u", "Launch ended"), run(1, "u", "Launch started")}
            << "launchesUsed=3";
        QTest::newRow("launch without a length times out")
            << morning << "type=2 launchesAllowed=0 launchTimeAllowed=0 launchBreakMin=60 launchTimeOut=300"
            << QList<Run>{run(1, "u", "Launch started"), run(300, "", ""), run(1, "", "Launch ended")}
            << "launchTimeUsed=0 launchBreakLeft=60";
        QTest::newRow("use within the time-out keeps the launch")
            << morning << "type=2 launchesAllowed=0 launchTimeAllowed=0 launchTimeOut=5"
            << QList<Run>{run(1, "u", "Launch started"), run(5, "", ""), run(1, "u", ""), run(5, "", ""), run(1, "", "Launch ended")}
            << "launchesUsed=1";
        QTest::newRow("launch break caught up after time away")
            << morning << launches
            << QList<Run>{run(1, "u", "Launch started"), run(59, "u", ""), run(1, "u", "Launch ended"),
                          run(1, "", "Launch break active", 100), run(18, "", "Launch break active"), run(1, "", "Launch break ended")}
            << "launchBreakLeft=0";
        QTest::newRow("new plan day gives the launches back")
            << QTime(23, 59, 58) << launches + " launchesUsed=2"
            << QList<Run>{run(1, "u", "Launches all used"), run(1, "u", "ResetDailyCounts"), run(1, "u", "Launch started")}
            << "launchesUsed=1";

        const QString screen = QStringLiteral("type=3 deviceTimeAllowed=3600 deviceBreakLength=300");
        QTest::newRow("screen break of its length")
            << morning << screen
            << QList<Run>{run(3600, "u", ""), run(1, "u", "Break started"), run(300, "u", "Break active"), run(1, "u", "Break ended"),
                          run(1, "u", "")}
            << "deviceTimeUsed=1 deviceBreakActivated=0 usageUsed=1";
        QTest::newRow("screen time not counted when idle or away")
            << morning << screen << QList<Run>{run(10, "u", ""), run(5, "ui", ""), run(5, "", "")}
            << "deviceTimeUsed=10 usageLeft=3590";
        QTest::newRow("no screen time allowed") << morning << "type=3 deviceTimeAllowed=0 deviceBreakLength=0"
                                                << QList<Run>{run(1, "u", "Break started"), run(1, "u", "Break ended")}
                                                << "deviceBreakActivated=0";
        QTest::newRow("screen break caught up after time away")
            << morning << "type=3 deviceTimeAllowed=60 deviceBreakLength=300"
            << QList<Run>{run(60, "u", ""), run(1, "u", "Break started"), run(59, "u", "Break active"), run(1, "u", "Break ended", 540)}
            << "deviceTimeUsed=0 deviceBreakTimeUsed=600";
        QTest::newRow("idle stretch of a break length counts as a break")
            << morning << screen << QList<Run>{run(100, "u", ""), run(1, "ui", "", 0, 299), run(1, "i", "", 0, 299)}
            << "deviceTimeUsed=100";
        QTest::newRow("idle stretch in use")
            << morning << screen << QList<Run>{run(100, "u", ""), run(1, "ui", "", 0, 300)} << "deviceTimeUsed=0";
        QTest::newRow("idle stretch away")
            << morning << screen << QList<Run>{run(100, "u", ""), run(1, "i", "", 0, 300)} << "deviceTimeUsed=0";
        QTest::newRow("screen time starts afresh each day")
            << QTime(23, 59) << screen << QList<Run>{run(59, "u", ""), run(1, "u", "")} << "deviceTimeUsed=1";
        QTest::newRow("new plan day resets pauses and skips first")
            << QTime(23, 59, 59) << limit + " pauseCountUsed=2 skipCountUsed=1"
            << QList<Run>{run(1, "u", "ResetDailyCounts"), run(1, "u", "")} << "pauseCountUsed=0 skipCountUsed=0 limitUsed=1";
    }
    void tickSequences()
    {
        QFETCH(QTime, start);
        QFETCH(QString, settings);
        QFETCH(QList<Run>, runs);
        QFETCH(QString, after);

        m_clock->setLocal(QDate(2026, 12, 15), start);
        PlanRuleHandler rule;
        rule.resetTime();        // the period starts now
        rule.resetDailyCounts(); // and the plan day is known
        applySettings(rule, settings);

        int tickNo = 0;
        for (const Run &r : runs) {
            m_clock->advance(r.jumpBefore);
            m_clock->setIdleSeconds(r.idleSeconds);
            for (int i = 0; i < r.count; ++i) {
                m_clock->advance(1);
                ++tickNo;
                const QString reason = rule.tick(r.flags.contains(u'u'), r.flags.contains(u'i'), r.flags.contains(u'p'));
                if (reason != r.reason)
                    QFAIL(qPrintable(QStringLiteral("tick %1 at %2 gave \"%3\", expected \"%4\"")
                                         .arg(tickNo)
                                         .arg(UtilsFunctions::instance()->getCurrentTime().toString())
                                         .arg(reason, r.reason)));
            }
        }
        const QStringList checks = after.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString &check : checks) {
            const QStringList kv = check.split(QLatin1Char('='));
            QVERIFY2(valueOf(rule, kv.at(0)) == kv.at(1).toInt(),
                     qPrintable(QStringLiteral("%1 is %2").arg(check).arg(valueOf(rule, kv.at(0)))));
        }
    }

    void pausedBreakMovesItsStart()
    {
        PlanRuleHandler rule;
        rule.resetTime();
        rule.resetDailyCounts();
        rule.setType(RuleTypeEnum::ScreenBreak);
        rule.setDeviceBreakLength(300);
        m_clock->advance(1);
        QCOMPARE(rule.tick(true, false, false), QStringLiteral("Break started"));
        const QDateTime started = rule.breakStartedAt();
        for (int i = 0; i < 3; ++i) {
            m_clock->advance(1);
            QCOMPARE(rule.tick(true, false, true), QString());
        }
        QCOMPARE(rule.breakStartedAt(), started.addSecs(3));
        QCOMPARE(rule.deviceBreakTimeUsed(), 0);
    }

    void lastTicked()
    {
        PlanRuleHandler rule;
        rule.resetTime();
        rule.resetDailyCounts();
        QCOMPARE(rule.secsAgoLastTicked(), -1);
        rule.setType(RuleTypeEnum::TimeLimit);
        rule.tick(true, false, false);
        m_clock->advance(7);
        QCOMPARE(rule.secsAgoLastTicked(), 7);
    }

    void skipTime_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("skip");
        QTest::addColumn<int>("used");
        QTest::addColumn<int>("maxSkip");
        // Each starts with 100 used of 300 allowed.
        QTest::newRow("time limit") << int(RuleTypeEnum::TimeLimit) << 60 << 160 << 140;
        QTest::newRow("time limit, more than left") << int(RuleTypeEnum::TimeLimit) << 600 << 300 << 0;
        QTest::newRow("time limit, negative") << int(RuleTypeEnum::TimeLimit) << -60 << 40 << 260;
        QTest::newRow("launch") << int(RuleTypeEnum::LaunchLimit) << 60 << 160 << 140;
        QTest::newRow("screen break") << int(RuleTypeEnum::ScreenBreak) << 600 << 300 << 0;
        QTest::newRow("goal") << int(RuleTypeEnum::TimeGoal) << 60 << 0 << 0;
    }
    void skipTime()
    {
        QFETCH(int, type);
        QFETCH(int, skip);
        QFETCH(int, used);
        QFETCH(int, maxSkip);
        PlanRuleHandler rule;
        rule.setType(RuleTypeEnum::Type(type));
        rule.setLimitAllowed(300);
        rule.setLaunchTimeAllowed(300);
        rule.setDeviceTimeAllowed(300);
        rule.setLimitUsed(100);
        rule.setLaunchTimeUsed(100);
        rule.setDeviceTimeUsed(100);
        rule.skipTime(skip);
        QCOMPARE(rule.usageUsed(), used);
        QCOMPARE(rule.maxSkipTime(), maxSkip);
        if (type == RuleTypeEnum::TimeGoal)
            QCOMPARE(rule.limitUsed(), 100);
    }

private:
    std::shared_ptr<TestClock> m_clock;
};

} // namespace tst_planruletick

QTEST_GUILESS_MAIN(tst_planruletick::TestPlanRuleTick)
#include "tst_planruletick.moc"
