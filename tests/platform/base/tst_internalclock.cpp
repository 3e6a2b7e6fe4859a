#include "platform/base/UtilsFunctions.h"
#include "support/TestClock.h"

#include <QSignalSpy>
#include <QTest>

// One namespace per test file: several are built as one compile.
namespace tst_internalclock {

class TestInternalClock : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_clock = TestClock::install(QDateTime(QDate(2026, 12, 15), QTime(10, 0), Qt::UTC), 3600); }
    void cleanup() { TestClock::uninstall(); }

    void firstTickFollowsSystem()
    {
        auto *uf = UtilsFunctions::instance();
        QCOMPARE(uf->getCurrentDateTimeUtc(), QDateTime(QDate(2026, 12, 15), QTime(10, 0), Qt::UTC));
        QCOMPARE(uf->getCurrentDateTimeUtc().timeSpec(), Qt::UTC);
        QCOMPARE(uf->getOffsetFromUtc(), 3600);
        QCOMPARE(uf->getCurrentHour(), 11);
        QCOMPARE(uf->getDayTime(), 11 * 3600);
    }

    void internalClockDrift_data()
    {
        QTest::addColumn<int>("systemShift"); // system time moved by this before one tick
        QTest::addColumn<int>("expectedAdvance");
        QTest::addColumn<bool>("logsDrift");
        QTest::newRow("system set back an hour") << -3600 << 1 << false;
        QTest::newRow("system in step") << 1 << 1 << false;
        QTest::newRow("30 s ahead of next") << 31 << 1 << false;
        QTest::newRow("31 s ahead of next") << 32 << 32 << true;
        QTest::newRow("two-hour suspend") << 7200 << 7200 << true;
    }
    void internalClockDrift()
    {
        QFETCH(int, systemShift);
        QFETCH(int, expectedAdvance);
        QFETCH(bool, logsDrift);
        auto *uf = UtilsFunctions::instance();
        uf->setInternalClock(true);
        const QDateTime before = uf->getCurrentDateTimeUtc();
        m_clock->shiftSystem(systemShift);
        if (logsDrift)
            QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^Internal clock drift detected \\(likely sleep/wake\\). "
                                                               "Syncing forward from \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d to "));
        else
            QTest::failOnWarning(QRegularExpression(".*"));
        m_clock->tick();
        QCOMPARE(before.secsTo(uf->getCurrentDateTimeUtc()), qint64(expectedAdvance));
    }

    void internalClockKeepsCountingAfterSetBack()
    {
        auto *uf = UtilsFunctions::instance();
        uf->setInternalClock(true);
        const QDateTime start = uf->getCurrentDateTimeUtc();
        m_clock->shiftSystem(-3600);
        for (int i = 0; i < 10; ++i)
            m_clock->tick();
        QCOMPARE(start.secsTo(uf->getCurrentDateTimeUtc()), qint64(10));
    }

    void internalClockOnUsesFixedOffset()
    {
        auto *uf = UtilsFunctions::instance();
        uf->setInternalClock(true);
        m_clock->tick();
        QCOMPARE(uf->getCurrentDateTimeLocal().offsetFromUtc(), 3600);
        QCOMPARE(uf->getCurrentDateTimeLocal(), uf->getCurrentDateTimeUtc()); // same instant
        uf->setOffsetFromUtc(-7 * 3600);
        m_clock->tick();
        QCOMPARE(uf->getCurrentHour(), 3);
        uf->setOffsetFromUtc(57601); // beyond 16 hours
        m_clock->tick();
        QVERIFY(!uf->getCurrentDateTimeLocal().isValid());
        QVERIFY(!uf->getTodayWithOffset().isValid());
    }

    void internalClockOffFollowsSystemLocal()
    {
        auto *uf = UtilsFunctions::instance();
        uf->setOffsetFromUtc(5 * 3600); // ignored while the internal clock is off
        m_clock->shiftSystem(-600);
        m_clock->tick();
        QCOMPARE(uf->getCurrentDateTimeUtc(), QDateTime(QDate(2026, 12, 15), QTime(9, 50), Qt::UTC));
        QCOMPARE(uf->getCurrentHour(), 10);
    }

    void setUtcTakesZonelessTextAsUtc()
    {
        auto *uf = UtilsFunctions::instance();
        const QDateTime stored = QDateTime::fromString(QStringLiteral("2026-01-02T03:04:05"), Qt::ISODate);
        uf->setCurrentDateTimeUtc(stored);
        QCOMPARE(uf->getCurrentDateTimeUtc(), QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC));
    }

    void planDay_data()
    {
        QTest::addColumn<int>("dayStart");
        QTest::addColumn<QTime>("local");
        QTest::addColumn<QDate>("planDay");
        QTest::newRow("4h, just before") << 4 << QTime(3, 59, 59) << QDate(2026, 12, 14);
        QTest::newRow("4h, at the hour") << 4 << QTime(4, 0, 0) << QDate(2026, 12, 15);
        QTest::newRow("midnight start") << 0 << QTime(0, 0, 0) << QDate(2026, 12, 15);
        QTest::newRow("midnight, late") << 0 << QTime(23, 59, 59) << QDate(2026, 12, 15);
    }
    void planDay()
    {
        QFETCH(int, dayStart);
        QFETCH(QTime, local);
        QFETCH(QDate, planDay);
        m_clock->setDayStartHour(dayStart);
        m_clock->setLocal(QDate(2026, 12, 15), local);
        auto *uf = UtilsFunctions::instance();
        QCOMPARE(uf->getTodayWithOffset(), planDay);
        QCOMPARE(uf->getYesterdayWithOffset(), planDay.addDays(-1));
    }

    void dayIndex_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("addDays");
        QTest::addColumn<int>("index");
        QTest::newRow("Sunday") << QDate(2026, 12, 13) << 0 << 0;
        QTest::newRow("Saturday + 1") << QDate(2026, 12, 12) << 1 << 0;
        QTest::newRow("Monday - 1") << QDate(2026, 12, 14) << -1 << 0;
        QTest::newRow("Tuesday") << QDate(2026, 12, 15) << 0 << 2;
    }
    void dayIndex()
    {
        QFETCH(QDate, date);
        QFETCH(int, addDays);
        QFETCH(int, index);
        // The day index uses the calendar date, not the plan day.
        m_clock->setDayStartHour(4);
        m_clock->setLocal(date, QTime(1, 0));
        QCOMPARE(UtilsFunctions::instance()->getDayIndex(addDays), index);
    }

    void properties()
    {
        auto *uf = UtilsFunctions::instance();
        QSignalSpy offsetSpy(uf, &UtilsFunctions::nextDayOffsetHoursChanged);
        QSignalSpy weekSpy(uf, &UtilsFunctions::startOfWeekChanged);
        uf->setNextDayOffsetHours(4);
        uf->setNextDayOffsetHours(4);
        uf->setStartOfWeek(1); // unchanged
        uf->setStartOfWeek(0);
        QCOMPARE(offsetSpy.count(), 1);
        QCOMPARE(offsetSpy.at(0).at(0).toInt(), 4);
        QCOMPARE(weekSpy.count(), 1);
        uf->resetNextDayOffsetHours();
        uf->resetStartOfWeek();
        QCOMPARE(uf->nextDayOffsetHours(), 0);
        QCOMPARE(uf->startOfWeek(), 1);
    }

    void idleFromClock()
    {
        m_clock->setIdleMilliseconds(12999);
        QCOMPARE(UtilsFunctions::instance()->secondsIdle(), 12);
    }

    void rounding_data()
    {
        QTest::addColumn<qint64>("n");
        QTest::addColumn<qint64>("m");
        QTest::addColumn<qint64>("down");
        QTest::addColumn<qint64>("up");
        QTest::newRow("59/60") << qint64(59) << qint64(60) << qint64(0) << qint64(60);
        QTest::newRow("60/60") << qint64(60) << qint64(60) << qint64(60) << qint64(60);
        QTest::newRow("-1/60") << qint64(-1) << qint64(60) << qint64(-60) << qint64(0);
        QTest::newRow("-60/60") << qint64(-60) << qint64(60) << qint64(-60) << qint64(-60);
        QTest::newRow("-5/3") << qint64(-5) << qint64(3) << qint64(-6) << qint64(-3);
        QTest::newRow("5/3") << qint64(5) << qint64(3) << qint64(3) << qint64(6);
        QTest::newRow("6/3") << qint64(6) << qint64(3) << qint64(6) << qint64(6);
    }
    void rounding()
    {
        QFETCH(qint64, n);
        QFETCH(qint64, m);
        QFETCH(qint64, down);
        QFETCH(qint64, up);
        QCOMPARE(UtilsFunctions::roundDown(n, m), down);
        QCOMPARE(UtilsFunctions::roundUp(n, m), up);
    }

    void deviceIdComesFromProvider()
    {
        auto *uf = UtilsFunctions::instance();
        uf->setDeviceIdProvider(nullptr);
        QCOMPARE(uf->getDeviceId(), QString());
        uf->setDeviceIdProvider([] { return QStringLiteral("dev-1"); });
        QCOMPARE(uf->getDeviceId(), QStringLiteral("dev-1"));
        uf->setDeviceIdProvider(nullptr);
    }

private:
    std::shared_ptr<TestClock> m_clock;
};

} // namespace tst_internalclock

QTEST_GUILESS_MAIN(tst_internalclock::TestInternalClock)
#include "tst_internalclock.moc"
