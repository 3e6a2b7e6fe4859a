#include "model/PlanRuleHandler.h"
#include "platform/base/UtilsFunctions.h"
#include "support/TestClock.h"

#include <QTest>

#include <cstdlib>

// Stored reset stamps are wall-clock times of the system zone; pin it.
static const bool g_utcZone = (qputenv("TZ", "UTC"), true);

namespace {
QDateTime at(int day, int h, int m = 0, int s = 0)
{
    return QDateTime(QDate(2026, 12, day), QTime(h, m, s));
}
} // namespace

class TestPlanRulePeriod : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_clock = TestClock::install(); }
    void cleanup() { TestClock::uninstall(); }

    void periodCheck_data()
    {
        QTest::addColumn<int>("units");
        QTest::addColumn<int>("period");
        QTest::addColumn<QDateTime>("lastReset");
        QTest::addColumn<int>("used");
        QTest::addColumn<int>("dayStart");
        QTest::addColumn<int>("weekStart");
        // Checks in a row: the time of each and the result it must give.
        QTest::addColumn<QList<QDateTime>>("checks");
        QTest::addColumn<QList<int>>("results");

        const int hour = LimitUnitsEnum::PerHourMin;
        QTest::newRow("hour boundary reached, then same period")
            << hour << 3600 << at(15, 13, 20) << 100 << 0 << 1 << QList<QDateTime>{at(15, 14), at(15, 14, 0, 1)} << QList<int>{1, 0};
        QTest::newRow("exactly one hour counts as missed")
            << hour << 3600 << at(15, 13) << 100 << 0 << 1 << QList<QDateTime>{at(15, 14)} << QList<int>{2};
        QTest::newRow("two-hour period keeps its pair of hours")
            << hour << 7200 << at(15, 12) << 100 << 0 << 1 << QList<QDateTime>{at(15, 13), at(15, 13, 59, 59), at(15, 14)}
            << QList<int>{0, 0, 2};
        QTest::newRow("hour period missed while off")
            << hour << 3600 << at(15, 10, 30) << 100 << 0 << 1 << QList<QDateTime>{at(15, 12, 30)} << QList<int>{2};
        QTest::newRow("hour period across midnight")
            << hour << 3600 << at(15, 23, 30) << 100 << 0 << 1 << QList<QDateTime>{at(16, 0, 0, 5)} << QList<int>{2};
        QTest::newRow("minute period across midnight")
            << hour << 900 << at(15, 23, 59) << 100 << 0 << 1 << QList<QDateTime>{at(16, 0, 0, 30)} << QList<int>{2};
        QTest::newRow("15-minute boundary mid-period reset")
            << hour << 900 << at(15, 14, 7) << 100 << 0 << 1
            << QList<QDateTime>{at(15, 14, 14, 59), at(15, 14, 15), at(15, 14, 15, 1)} << QList<int>{0, 1, 0};
        QTest::newRow("15 minutes whole is missed")
            << hour << 900 << at(15, 14) << 100 << 0 << 1 << QList<QDateTime>{at(15, 14, 15)} << QList<int>{2};
        QTest::newRow("new period with nothing used")
            << hour << 3600 << at(15, 13, 20) << 0 << 0 << 1 << QList<QDateTime>{at(15, 14)} << QList<int>{0};

        const int day = LimitUnitsEnum::PerDay;
        QTest::newRow("two-day period resets on the third plan day")
            << day << 172800 << at(5, 9) << 100 << 0 << 1 << QList<QDateTime>{at(6, 12), at(7, 0, 0, 1)} << QList<int>{0, 2};
        QTest::newRow("day starting at four")
            << day << 86400 << at(5, 9) << 100 << 4 << 1 << QList<QDateTime>{at(6, 2), at(6, 3, 59, 59), at(6, 4)}
            << QList<int>{0, 0, 2};
        QTest::newRow("day period below a day never resets")
            << day << 3600 << at(5, 9) << 100 << 0 << 1 << QList<QDateTime>{at(9, 9)} << QList<int>{0};

        const int week = LimitUnitsEnum::PerWeek;
        QTest::newRow("week from Monday, reset on a Wednesday")
            << week << 604800 << at(16, 9) << 100 << 0 << 1 << QList<QDateTime>{at(20, 23, 59, 59), at(21, 0)} << QList<int>{0, 2};
        QTest::newRow("week from Sunday")
            << week << 604800 << at(16, 9) << 100 << 0 << 0 << QList<QDateTime>{at(19, 23), at(20, 0, 0, 1)} << QList<int>{0, 2};
        QTest::newRow("two-week period")
            << week << 1209600 << at(16, 9) << 100 << 0 << 1 << QList<QDateTime>{at(21, 0), at(28, 0)} << QList<int>{0, 2};

        QTest::newRow("month")
            << int(LimitUnitsEnum::PerMonth) << 2592000 << QDateTime(QDate(2026, 11, 30), QTime(9, 0)) << 100 << 0 << 1
            << QList<QDateTime>{QDateTime(QDate(2026, 11, 30), QTime(23, 59)), at(1, 0, 0, 1)} << QList<int>{0, 2};
    }
    void periodCheck()
    {
        QFETCH(int, units);
        QFETCH(int, period);
        QFETCH(QDateTime, lastReset);
        QFETCH(int, used);
        QFETCH(int, dayStart);
        QFETCH(int, weekStart);
        QFETCH(QList<QDateTime>, checks);
        QFETCH(QList<int>, results);

        m_clock->setDayStartHour(dayStart);
        UtilsFunctions::instance()->setStartOfWeek(weekStart);
        PlanRuleHandler rule;
        rule.setType(RuleTypeEnum::TimeLimit);
        rule.setLimitUnits(LimitUnitsEnum::Type(units));
        rule.setLimitPeriod(period);
        rule.setLastResetAt(lastReset);
        rule.setLimitUsed(used);
        for (int i = 0; i < checks.size(); ++i) {
            m_clock->setLocal(checks.at(i));
            const QDateTime before = rule.lastResetAt();
            const int r = rule.resetIfNewPeriod();
            QVERIFY2(r == results.at(i), qPrintable(QStringLiteral("check %1 gave %2").arg(i).arg(r)));
            QCOMPARE(rule.lastCheckedAt(), checks.at(i));
            // A period that restarted moves its start, even with nothing used.
            const bool restarted = rule.lastResetAt() != before;
            if (r != 0)
                QVERIFY(restarted);
            if (restarted)
                QCOMPARE(rule.lastResetAt(), checks.at(i));
        }
    }

    void newPeriodWithNothingUsedMovesStart()
    {
        PlanRuleHandler rule;
        rule.setType(RuleTypeEnum::TimeGoal);
        rule.setLastResetAt(at(15, 13, 20));
        m_clock->setLocal(at(15, 14));
        QCOMPARE(rule.resetIfNewPeriod(), 0);
        QCOMPARE(rule.lastResetAt(), at(15, 14));
    }

    void exactHourLogsPassed()
    {
        PlanRuleHandler rule;
        rule.setType(RuleTypeEnum::TimeLimit);
        rule.setLastResetAt(at(15, 13));
        rule.setLimitUsed(5);
        m_clock->setLocal(at(15, 14));
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^New hour period passed - reset allowed time\\. "));
        QCOMPARE(rule.resetIfNewPeriod(), 2);
    }

    void periodStartSetBetweenChecks()
    {
        PlanRuleHandler rule;
        rule.setType(RuleTypeEnum::TimeLimit);
        rule.setLastResetAt(at(15, 13, 20));
        rule.setLimitUsed(10);
        m_clock->setLocal(at(15, 14));
        QCOMPARE(rule.resetIfNewPeriod(), 1);
        // A start written from outside (the wizard, a merge) counts at once.
        rule.setLastResetAt(at(15, 13));
        rule.setLimitUsed(10);
        m_clock->setLocal(at(15, 14, 0, 30));
        QCOMPARE(rule.resetIfNewPeriod(), 2);
    }

    void planDayFollowsSettingsWithinAMinute()
    {
        PlanRuleHandler rule;
        rule.setType(RuleTypeEnum::LaunchLimit);
        m_clock->setLocal(at(16, 3, 0, 10));
        QVERIFY(rule.resetDailyCounts());
        QCOMPARE(rule.lastCountsCheckedDate(), QDate(2026, 12, 16));
        m_clock->setDayStartHour(4); // same minute, earlier plan day
        QVERIFY(rule.resetDailyCounts());
        QCOMPARE(rule.lastCountsCheckedDate(), QDate(2026, 12, 15));
        m_clock->setOffsetFromUtc(3600); // the zone moves: local 04:00:20, the 16th again
        m_clock->setLocal(at(16, 4, 0, 20)); // still the same UTC minute
        QVERIFY(rule.resetDailyCounts());
        QCOMPARE(rule.lastCountsCheckedDate(), QDate(2026, 12, 16));
    }

    void screenBreakNewDay()
    {
        PlanRuleHandler rule;
        rule.setType(RuleTypeEnum::ScreenBreak);
        m_clock->setDayStartHour(4);
        rule.setLastResetAt(at(15, 10));
        m_clock->setLocal(at(16, 3, 59));
        QCOMPARE(rule.resetIfNewPeriod(), 0);
        m_clock->setLocal(at(16, 4));
        QCOMPARE(rule.resetIfNewPeriod(), 2); // whatever the counters hold
        QCOMPARE(rule.lastResetAt(), at(16, 4));
        QCOMPARE(rule.resetIfNewPeriod(), 0);
    }

    void otherTypesNeverReset()
    {
        PlanRuleHandler rule;
        rule.setType(RuleTypeEnum::LaunchLimit);
        rule.setLastResetAt(at(1, 10));
        rule.setLimitUsed(100);
        QCOMPARE(rule.resetIfNewPeriod(), 0);
        QCOMPARE(rule.lastResetAt(), at(1, 10));
        QCOMPARE(rule.lastCheckedAt(), UtilsFunctions::instance()->getCurrentDateTimeLocal());
    }

    void repairInvalidReset_data()
    {
        QTest::addColumn<int>("units");
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("dayStart");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDateTime>("repaired");
        QTest::addColumn<QString>("message");
        const int hour = LimitUnitsEnum::PerHourMin;
        QTest::newRow("three-hour period") << hour << 10800 << 0 << at(15, 14, 25) << at(15, 12) << "setting to period start:";
        QTest::newRow("minute period") << hour << 900 << 0 << at(15, 14, 25) << at(15, 14, 25) << "periodHours zero, setting to now:";
        QTest::newRow("day") << int(LimitUnitsEnum::PerDay) << 86400 << 4 << at(16, 2) << at(15, 0) << "setting to start of today:";
        QTest::newRow("week") << int(LimitUnitsEnum::PerWeek) << 604800 << 0 << at(17, 9) << at(14, 0) << "setting to start of week:";
        QTest::newRow("month") << int(LimitUnitsEnum::PerMonth) << 2592000 << 0 << at(17, 9) << at(1, 0) << "setting to start of month:";
        QTest::newRow("unknown unit") << 9 << 3600 << 0 << at(17, 9) << at(17, 0) << "defaulting to start of today:";
    }
    void repairInvalidReset()
    {
        QFETCH(int, units);
        QFETCH(int, period);
        QFETCH(int, dayStart);
        QFETCH(QDateTime, now);
        QFETCH(QDateTime, repaired);
        QFETCH(QString, message);
        m_clock->setDayStartHour(dayStart);
        m_clock->setLocal(now);
        PlanRuleHandler rule;
        rule.setType(RuleTypeEnum::TimeLimit);
        rule.setLimitUnits(LimitUnitsEnum::Type(units));
        rule.setLimitPeriod(period);
        rule.setLimitUsed(50);
        // A plan that never reset is repaired without a warning.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^Last reset not valid \u2013 ")
                                                              + QRegularExpression::escape(message)));
        rule.resetIfNewPeriod();
        QCOMPARE(rule.lastResetAt(), repaired);
        QCOMPARE(rule.limitUsed(), 50);
    }

    void dailyCounts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("pausesUsed");
        QTest::addColumn<int>("skipsUsed");
        QTest::addColumn<bool>("resets");
        QTest::newRow("launch limit with nothing used") << int(RuleTypeEnum::LaunchLimit) << 0 << 0 << true;
        QTest::newRow("time limit with nothing used") << int(RuleTypeEnum::TimeLimit) << 0 << 0 << false;
        QTest::newRow("pauses used") << int(RuleTypeEnum::JustBlock) << 2 << 0 << true;
        QTest::newRow("skips used") << int(RuleTypeEnum::ScreenBreak) << 0 << 1 << true;
    }
    void dailyCounts()
    {
        QFETCH(int, type);
        QFETCH(int, pausesUsed);
        QFETCH(int, skipsUsed);
        QFETCH(bool, resets);
        m_clock->setDayStartHour(4);
        m_clock->setLocal(at(15, 10));
        PlanRuleHandler rule;
        rule.setType(RuleTypeEnum::Type(type));
        QCOMPARE(rule.resetDailyCounts(), type == RuleTypeEnum::LaunchLimit); // first check of the day
        QCOMPARE(rule.lastCountsCheckedDate(), QDate(2026, 12, 15));
        rule.setPauseCountUsed(pausesUsed);
        rule.setPauseLengthUsed(pausesUsed * 60);
        rule.setSkipCountUsed(skipsUsed);
        rule.setLaunchesUsed(2);
        rule.setLaunchStarted(true);
        rule.setLaunchBreakLeft(30);
        rule.setBreakStartedAt(UtilsFunctions::instance()->getCurrentDateTimeUtc());

        m_clock->setLocal(at(16, 3, 59, 59)); // still the same plan day
        QCOMPARE(rule.resetDailyCounts(), false);
        QCOMPARE(rule.pauseCountUsed(), pausesUsed);
        QCOMPARE(rule.skipCountUsed(), skipsUsed);

        m_clock->setLocal(at(16, 4));
        QCOMPARE(rule.resetDailyCounts(), resets);
        QCOMPARE(rule.lastCountsCheckedDate(), QDate(2026, 12, 16));
        QCOMPARE(rule.pauseCountUsed(), 0);
        QCOMPARE(rule.pauseLengthUsed(), 0);
        QCOMPARE(rule.skipCountUsed(), 0);
        const bool launch = type == RuleTypeEnum::LaunchLimit;
        QCOMPARE(rule.launchesUsed(), launch ? 0 : 2);
        QCOMPARE(rule.launchStarted(), !launch);
        QCOMPARE(rule.launchBreakLeft(), launch ? 0 : 30);
        QCOMPARE(rule.breakStartedAt().isValid(), !launch);
        QCOMPARE(rule.resetDailyCounts(), false);
    }

    void nextResetIn_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("units");
        QTest::addColumn<int>("period");
        QTest::addColumn<QDateTime>("lastReset");
        QTest::addColumn<int>("dayStart");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<int>("expected");
        const int limit = RuleTypeEnum::TimeLimit;
        const int hour = LimitUnitsEnum::PerHourMin;
        QTest::newRow("one hour") << limit << hour << 3600 << at(15, 14) << 0 << at(15, 14, 20, 15) << 2385;
        QTest::newRow("15 minutes") << limit << hour << 900 << at(15, 14) << 0 << at(15, 14, 20, 15) << 585;
        QTest::newRow("goal, two hours") << int(RuleTypeEnum::TimeGoal) << hour << 7200 << at(15, 14) << 0 << at(15, 15, 0) << 3600;
        QTest::newRow("just block") << int(RuleTypeEnum::JustBlock) << hour << 3600 << at(15, 14) << 0 << at(15, 14, 20, 15) << 0;
        QTest::newRow("day, day starting at four")
            << limit << int(LimitUnitsEnum::PerDay) << 86400 << at(15, 4) << 4 << at(15, 23) << 5 * 3600;
        QTest::newRow("day, after midnight before four")
            << limit << int(LimitUnitsEnum::PerDay) << 86400 << at(15, 4) << 4 << at(16, 3) << 3600;
        QTest::newRow("week from Monday")
            << limit << int(LimitUnitsEnum::PerWeek) << 604800 << at(16, 9) << 0 << at(20, 12) << 12 * 3600;
        QTest::newRow("month") << limit << int(LimitUnitsEnum::PerMonth) << 2592000 << at(2, 9) << 0 << at(31, 12) << 12 * 3600;
        QTest::newRow("period already over") << limit << int(LimitUnitsEnum::PerDay) << 86400 << at(10, 9) << 0 << at(15, 12) << 0;
    }
    void nextResetIn()
    {
        QFETCH(int, type);
        QFETCH(int, units);
        QFETCH(int, period);
        QFETCH(QDateTime, lastReset);
        QFETCH(int, dayStart);
        QFETCH(QDateTime, now);
        QFETCH(int, expected);
        m_clock->setDayStartHour(dayStart);
        m_clock->setLocal(now);
        PlanRuleHandler rule;
        rule.setType(RuleTypeEnum::Type(type));
        rule.setLimitUnits(LimitUnitsEnum::Type(units));
        rule.setLimitPeriod(period);
        rule.setLastResetAt(lastReset);
        QCOMPARE(rule.nextResetIn(), expected);
    }

private:
    std::shared_ptr<TestClock> m_clock;
};

QTEST_GUILESS_MAIN(TestPlanRulePeriod)
#include "tst_planruleperiod.moc"
