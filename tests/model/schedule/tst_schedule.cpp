#include "model/ModelQml.h"
#include "model/schedule/PlanScheduleHandler.h"
#include "platform/base/UtilsFunctions.h"
#include "support/TestClock.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

// One namespace per test file: several are built as one compile.
namespace tst_schedule {

using Pairs = QList<QPair<int, int>>;
using Week = QList<Pairs>; // Sunday first

static Pairs pairsOf(const TimeLine *tl)
{
    Pairs out;
    for (const TimeLineInterval *iv : tl->intervalList()->items())
        out.append({iv->start(), iv->end()});
    return out;
}

static Week weekOf(const PlanScheduleHandler &s)
{
    Week out;
    for (const TimeLine *tl : s.weeklyList()->items())
        out.append(pairsOf(tl));
    return out;
}

static QList<bool> selection(const PlanScheduleHandler &s)
{
    QList<bool> out;
    for (const DayScheduleItem *d : s.dayList()->items())
        out.append(d->selected());
    return out;
}

static QList<bool> bits(const char *pattern)
{
    QList<bool> out;
    for (const char *c = pattern; *c; ++c)
        out.append(*c == '1');
    return out;
}

static void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Tuesday 15 December 2026; weekday index 2.
static const QDate kTuesday(2026, 12, 15);

class TestSchedule : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_clock = TestClock::install(QDateTime(kTuesday, QTime(10, 0), Qt::UTC), 3600); }
    void cleanup()
    {
        TestClock::uninstall();
        flushDeletes();
    }

    // ---- model

    void newScheduleDefaults()
    {
        PlanScheduleHandler s;
        auto *uf = UtilsFunctions::instance();
        QCOMPARE(s.style(), scheduleStyle::Undefined);
        QCOMPARE(s.weeklyTimeLines()->count(), 7);
        for (const TimeLine *tl : s.weeklyList()->items()) {
            QCOMPARE(tl->intervalCount(), 0);
            QCOMPARE(tl->parent(), &s);
        }
        QCOMPARE(s.daySequence()->count(), 30);
        QCOMPARE(s.daySequenceDaysCount(), 30);
        QCOMPARE(s.dayList()->itemAt(0)->parent(), s.daySequence()); // adopted by the list
        QCOMPARE(s.scheduleEndDate(), uf->getCurrentDateTimeLocal());
        QCOMPARE(s.planStartedDateTimeUtc(), uf->getCurrentDateTimeUtc());
        QCOMPARE(s.planStartedDateTimeUtc().timeSpec(), Qt::UTC);
        QCOMPARE(s.quickTimeTotal(), 300);
        QCOMPARE(s.scheduledStartDays(), 62);
        QCOMPARE(s.scheduledStartTime(), 540);
        QVERIFY(s.quickPrompt());
        QVERIFY(s.countdownWhenOff());
        QCOMPARE(s.dailyTimeLine(), nullptr);
        QCOMPARE(s.daySequence()->roleNames().value(258), QByteArray("selected"));
        QCOMPARE(s.daySequence()->roleNames().value(259), QByteArray("timeline"));
        s.resetScheduleEndDate();
        QVERIFY(!s.scheduleEndDate().isValid());
    }

    void quickTimeTotalDrivesTimeLeft()
    {
        PlanScheduleHandler s;
        QStringList order;
        connect(&s, &PlanScheduleHandler::quickTimeTotalChanged, this, [&](int v) { order << QStringLiteral("total %1").arg(v); });
        connect(&s, &PlanScheduleHandler::changed, this, [&] { order << QStringLiteral("changed, left %1").arg(s.quickTimeLeft()); });
        connect(&s, &PlanScheduleHandler::quickTimeLeftChanged, this, [&](int v) { order << QStringLiteral("left %1").arg(v); });
        s.setQuickTimeTotal(600);
        // The schedule's own receivers run first: changed(), then the time left follows.
        QCOMPARE(order, (QStringList{"changed, left 0", "left 600", "total 600"}));
        order.clear();
        s.setQuickTimeTotal(600);
        QVERIFY(order.isEmpty());
    }

    void whichSettersAnnounceChanged_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("announced");
        QTest::newRow("style") << QByteArray("style") << QVariant::fromValue(scheduleStyle::Weekly) << true;
        QTest::newRow("run-up") << QByteArray("activeProtectionRunUpMins") << QVariant(10) << true;
        QTest::newRow("end date") << QByteArray("scheduleEndDate") << QVariant(QDateTime(kTuesday, QTime(1, 0))) << true;
        QTest::newRow("pomodoroCount") << QByteArray("pomodoroCount") << QVariant(6) << false;
        QTest::newRow("scheduledStartDays") << QByteArray("scheduledStartDays") << QVariant(1) << false;
        QTest::newRow("quickTimeLeft") << QByteArray("quickTimeLeft") << QVariant(5) << false;
        QTest::newRow("quickDelayLeft") << QByteArray("quickDelayLeft") << QVariant(5) << false;
    }
    void whichSettersAnnounceChanged()
    {
        QFETCH(QByteArray, property);
        QFETCH(QVariant, value);
        QFETCH(bool, announced);
        PlanScheduleHandler s;
        QSignalSpy changed(&s, &PlanScheduleHandler::changed);
        QVERIFY(s.setProperty(property.constData(), value));
        QCOMPARE(changed.count(), announced ? 1 : 0);
    }

    void pomodoroDurationRestartsCurrentTime()
    {
        PlanScheduleHandler s;
        s.setPomodoroCurrentTime(700);
        QSignalSpy changed(&s, &PlanScheduleHandler::changed);
        s.setPomodoroDuration(1200);
        QCOMPARE(s.pomodoroCurrentTime(), 0);
        QCOMPARE(changed.count(), 0);
    }

    void selectionTracksActiveSelection()
    {
        PlanScheduleHandler s;
        QSignalSpy active(&s, &PlanScheduleHandler::daySequenceActiveSelectionChanged);
        QSignalSpy dayChanged(&s, &PlanScheduleHandler::daySequenceChanged);
        s.dayList()->itemAt(3)->setSelected(true);
        QVERIFY(s.daySequenceActiveSelection());
        QCOMPARE(dayChanged.count(), 1);
        s.dayList()->itemAt(5)->setSelected(true);
        s.dayList()->itemAt(3)->setSelected(false);
        QVERIFY(s.daySequenceActiveSelection());
        s.dayList()->itemAt(5)->setSelected(false);
        QVERIFY(!s.daySequenceActiveSelection());
        QCOMPARE(active.count(), 2);
        QCOMPARE(dayChanged.count(), 4);
    }

    void updateDaySequenceCount()
    {
        PlanScheduleHandler s;
        QSignalSpy inserted(s.daySequence(), &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(s.daySequence(), &QAbstractItemModel::rowsRemoved);
        QSignalSpy counted(s.daySequence(), &QQmlObjectListModelBase::countChanged);
        s.updateDaySequenceCount(45);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted.at(0).at(1).toInt(), 30);
        QCOMPARE(inserted.at(0).at(2).toInt(), 44);
        QCOMPARE(counted.count(), 1);
        QCOMPARE(s.daySequenceDaysCount(), 45);
        QCOMPARE(s.dayList()->itemAt(44)->parent(), &s);
        s.dayList()->itemAt(40)->setSelected(true);
        QVERIFY(s.daySequenceActiveSelection());
        s.updateDaySequenceCount(10);
        QVERIFY(!s.daySequenceActiveSelection());
        QCOMPARE(removed.count(), 35);
        QCOMPARE(removed.first().at(1).toInt(), 44);
        QCOMPARE(removed.last().at(1).toInt(), 10);
        QCOMPARE(s.daySequenceDaysCount(), 10);
        s.updateDaySequenceCount(10);
        QCOMPARE(removed.count(), 35);
        s.updateDaySequenceCount(-3);
        QCOMPARE(s.daySequence()->count(), 0);
        QCOMPARE(s.daySequenceDaysCount(), 0);
    }

    void copyIsIndependent()
    {
        PlanScheduleHandler src;
        src.setStyle(scheduleStyle::Quick);
        src.setQuickTimeTotal(0);
        src.setQuickTimeLeft(1234);
        src.setPomodoroTotalTime(99);
        src.setActiveProtectionRunUpMins(15);
        src.setDailyWorkingUntilEnabled(true);
        src.weeklyList()->itemAt(1)->createInterval(600, 1200);
        src.updateDaySequenceCount(3);
        src.dayList()->itemAt(2)->timeline()->createInterval(60, 120);
        src.dayList()->itemAt(2)->setSelected(true);

        PlanScheduleHandler copy(&src, nullptr);
        QCOMPARE(copy.style(), scheduleStyle::Quick);
        QCOMPARE(copy.quickTimeTotal(), 300);
        QCOMPARE(copy.quickTimeLeft(), 1234);
        QCOMPARE(copy.pomodoroTotalTime(), 99);
        QCOMPARE(copy.activeProtectionRunUpMins(), 15);
        QVERIFY(!copy.dailyWorkingUntilEnabled());
        QVERIFY(!copy.daySequenceActiveSelection());
        QCOMPARE(weekOf(copy), weekOf(src));
        QCOMPARE(copy.daySequenceDaysCount(), 3);
        QCOMPARE(selection(copy), bits("001"));
        const TimeLine *dayLine = copy.dayList()->itemAt(2)->timeline();
        QCOMPARE(pairsOf(dayLine), (Pairs{{60, 120}}));
        QCOMPARE(dayLine->parent(), &copy);
        QVERIFY(dayLine != src.dayList()->itemAt(2)->timeline());

        src.weeklyList()->itemAt(1)->removeIntervals();
        src.dayList()->itemAt(2)->timeline()->createInterval(300, 360);
        QCOMPARE(pairsOf(copy.weeklyList()->itemAt(1)), (Pairs{{600, 1200}}));
        QCOMPARE(pairsOf(dayLine), (Pairs{{60, 120}}));
        // The copy's wiring works.
        QSignalSpy changed(&copy, &PlanScheduleHandler::changed);
        copy.setQuickTimeTotal(900);
        QCOMPARE(copy.quickTimeLeft(), 900);
        QCOMPARE(changed.count(), 1);
    }

    void updateFrom_data()
    {
        QTest::addColumn<bool>("preserveCounters");
        QTest::newRow("preserve counters") << true;
        QTest::newRow("take counters") << false;
    }
    void updateFrom()
    {
        QFETCH(bool, preserveCounters);
        PlanScheduleHandler other;
        other.setStyle(scheduleStyle::Weekly);
        other.setQuickTimeTotal(1800);
        other.setQuickTimeLeft(111);
        other.setQuickBreakLeft(222);
        other.setQuickDelayLeft(333);
        other.setPomodoroCurrentTime(444);
        other.setPomodoroRemainingStepTime(555);
        other.setScheduledStartTime(600);
        other.setOfficeHoursPreset();
        other.updateDaySequenceCount(4);
        other.dayList()->itemAt(1)->timeline()->createInterval(0, 600);
        other.dayList()->itemAt(1)->setSelected(true);
        other.setDaySequenceStartDate(QDate(2026, 12, 1));

        PlanScheduleHandler s;
        s.setQuickTimeLeft(7);
        s.setQuickBreakLeft(8);
        s.setQuickDelayLeft(9);
        s.setPomodoroCurrentTime(10);
        s.setPomodoroRemainingStepTime(11);
        QStringList order;
        connect(&s, &PlanScheduleHandler::styleChanged, this, [&] { order << "style"; });
        connect(&s, &PlanScheduleHandler::quickTimeLeftChanged, this, [&] { order << "quickTimeLeft"; });
        connect(&s, &PlanScheduleHandler::changed, this, [&] { order << "changed"; });
        connect(&s, &PlanScheduleHandler::weeklyTimeLinesChanged, this, [&] { order << "weekly"; });
        connect(&s, &PlanScheduleHandler::daySequenceChanged, this, [&] { order << "days"; });
        s.updateFrom(&other, preserveCounters);

        QCOMPARE(order, (QStringList{"changed", "changed", "weekly", "days"}));
        QCOMPARE(s.style(), scheduleStyle::Weekly);
        QCOMPARE(s.quickTimeTotal(), 1800);
        QCOMPARE(s.scheduledStartTime(), 600);
        QCOMPARE(weekOf(s), weekOf(other));
        QCOMPARE(s.daySequenceDaysCount(), 4);
        QCOMPARE(selection(s), bits("0100"));
        QVERIFY(s.daySequenceActiveSelection());
        QCOMPARE(s.daySequenceStartDate(), QDate(2026, 12, 1));
        QCOMPARE(pairsOf(s.dayList()->itemAt(1)->timeline()), (Pairs{{0, 600}}));
        const QList<int> counters = {s.quickTimeLeft(), s.quickBreakLeft(), s.quickDelayLeft(),
                                     s.pomodoroCurrentTime(), s.pomodoroRemainingStepTime()};
        QCOMPARE(counters, preserveCounters ? (QList<int>{7, 8, 9, 10, 11}) : (QList<int>{111, 222, 333, 444, 555}));

        // Nothing of the old content stays behind as hidden children.
        s.updateFrom(&other, preserveCounters);
        flushDeletes();
        QCOMPARE(s.findChildren<TimeLine *>(QString(), Qt::FindDirectChildrenOnly).size(), 7 + 4);

        order.clear();
        s.updateFrom(&s, false);
        s.updateFrom(nullptr, false);
        QVERIFY(order.isEmpty());
    }

    void startStampIsLabelledUtc()
    {
        PlanScheduleHandler s;
        const QDateTime local(QDate(2026, 12, 1), QTime(10, 0), Qt::OffsetFromUTC, 3600);
        s.setPlanStartedDateTimeUtc(local);
        QCOMPARE(s.planStartedDateTimeUtc(), QDateTime(QDate(2026, 12, 1), QTime(10, 0), Qt::UTC));
        QCOMPARE(s.planStartedDateTimeUtc().timeSpec(), Qt::UTC);
    }

    // ---- timing

    void weeklyToday_data()
    {
        QTest::addColumn<QTime>("at");
        QTest::addColumn<int>("until");
        QTest::addColumn<int>("left");
        QTest::newRow("08:00") << QTime(8, 0) << 3600 << 0;
        QTest::newRow("09:00") << QTime(9, 0) << 0 << 28800;
        QTest::newRow("10:00") << QTime(10, 0) << 50400 << 25200;
        QTest::newRow("17:00") << QTime(17, 0) << 25200 << 0;
        QTest::newRow("18:00") << QTime(18, 0) << 21600 << 0;
        QTest::newRow("23:59:59") << QTime(23, 59, 59) << 1 << 0;
    }
    void weeklyToday()
    {
        QFETCH(QTime, at);
        QFETCH(int, until);
        QFETCH(int, left);
        PlanScheduleHandler s;
        s.setStyle(scheduleStyle::Weekly);
        s.weeklyList()->itemAt(2)->createInterval(32400, 61200); // Tuesday
        s.weeklyList()->itemAt(3)->createInterval(0, 3600);      // Wednesday, not joined
        m_clock->setLocal(kTuesday, at);
        QCOMPARE(s.timeUntil(), until);
        QCOMPARE(s.timeLeft(), left);
    }

    void weeklyPastMidnight_data()
    {
        QTest::addColumn<Pairs>("today");
        QTest::addColumn<Pairs>("tomorrow");
        QTest::addColumn<QTime>("at");
        QTest::addColumn<int>("left");
        QTest::newRow("joined") << Pairs{{72000, 86400}} << Pairs{{0, 21600}} << QTime(23, 0) << 3600 + 21600;
        QTest::newRow("tomorrow at 00:01") << Pairs{{72000, 86400}} << Pairs{{60, 21600}} << QTime(23, 0) << 3600;
        QTest::newRow("two whole days") << Pairs{{0, 86400}} << Pairs{{0, 86400}} << QTime(23, 0) << 3600 + 86400;
        QTest::newRow("today ends 23:59") << Pairs{{72000, 86340}} << Pairs{{0, 21600}} << QTime(23, 0) << 3540;
        QTest::newRow("tomorrow's first not at 0") << Pairs{{72000, 86400}} << Pairs{{3600, 7200}, {0, 600}} << QTime(23, 0) << 3600 + 600;
        QTest::newRow("outside today") << Pairs{{72000, 86400}} << Pairs{{0, 21600}} << QTime(19, 0) << 0;
    }
    void weeklyPastMidnight()
    {
        QFETCH(Pairs, today);
        QFETCH(Pairs, tomorrow);
        QFETCH(QTime, at);
        QFETCH(int, left);
        PlanScheduleHandler s;
        s.setStyle(scheduleStyle::Weekly);
        s.weeklyList()->itemAt(2)->setIntervals(today);
        s.weeklyList()->itemAt(3)->setIntervals(tomorrow);
        m_clock->setLocal(kTuesday, at);
        QCOMPARE(s.timeLeft(), left);
    }

    void weeklySaturdayJoinsSunday()
    {
        PlanScheduleHandler s;
        s.setStyle(scheduleStyle::Weekly);
        s.weeklyList()->itemAt(6)->createInterval(79200, 86400);
        s.weeklyList()->itemAt(0)->createInterval(0, 7200);
        m_clock->setLocal(QDate(2026, 12, 19), QTime(23, 30));
        QCOMPARE(s.timeLeft(), 1800 + 7200);
    }

    void weeklyEmptyToday()
    {
        PlanScheduleHandler s;
        s.setStyle(scheduleStyle::Weekly);
        m_clock->setLocal(kTuesday, QTime(15, 0));
        QCOMPARE(s.timeUntil(), 86400 - 15 * 3600);
        QCOMPARE(s.timeLeft(), 0);
    }

    // Time lines belong to calendar days in local time: the plan day's start hour does not move them.
    void weeklyIgnoresDayStartHour()
    {
        PlanScheduleHandler s;
        s.setStyle(scheduleStyle::Weekly);
        s.weeklyList()->itemAt(1)->createInterval(0, 86400);    // Monday
        s.weeklyList()->itemAt(2)->createInterval(7200, 10800); // Tuesday 02:00-03:00
        m_clock->setDayStartHour(4);
        m_clock->setLocal(kTuesday, QTime(2, 30));
        QCOMPARE(UtilsFunctions::instance()->getTodayWithOffset(), kTuesday.addDays(-1));
        QCOMPARE(s.timeLeft(), 1800);
        QCOMPARE(s.timeUntil(), 86400 - 9000);
        m_clock->setLocal(kTuesday, QTime(1, 0));
        QCOMPARE(s.timeUntil(), 3600);
    }

    void otherStyles_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("left");
        QTest::newRow("quick") << int(scheduleStyle::Quick) << 1234;
        QTest::newRow("pomodoro") << int(scheduleStyle::Pomodoro) << 777;
        QTest::newRow("undefined") << int(scheduleStyle::Undefined) << 0;
    }
    void otherStyles()
    {
        QFETCH(int, style);
        QFETCH(int, left);
        PlanScheduleHandler s;
        s.setNonStopPreset();
        s.setStyle(scheduleStyle::Type(style));
        s.setQuickTimeLeft(1234);
        s.setPomodoroRemainingStepTime(777);
        s.setActiveProtectionRunUpMins(60);
        QCOMPARE(s.timeLeft(), left);
        QCOMPARE(s.timeUntil(), 0);
        QVERIFY(!s.isInActiveProtectionRunUp());
    }

    void daySequenceAcrossDays_data()
    {
        QTest::addColumn<QDateTime>("nowUtc");
        QTest::addColumn<int>("dayIndex");
        QTest::addColumn<int>("until");
        QTest::addColumn<int>("left");
        // Local time is UTC + 1 h; the day index follows UTC dates, the times local time.
        QTest::newRow("day 0, 40 min") << QDateTime(kTuesday.addDays(-1), QTime(23, 50), Qt::UTC) << 0 << 86400 - 3000 << 86400 - 3000;
        QTest::newRow("day 1 after 40 min") << QDateTime(kTuesday, QTime(0, 10), Qt::UTC) << 1 << 14400 - 4200 << 0;
        QTest::newRow("day 1 inside") << QDateTime(kTuesday, QTime(4, 0), Qt::UTC) << 1 << 86400 - 18000 << 3600;
        QTest::newRow("day 2 before") << QDateTime(kTuesday.addDays(1), QTime(6, 0), Qt::UTC) << 2 << 3600 << 0;
        QTest::newRow("day 2 inside") << QDateTime(kTuesday.addDays(1), QTime(9, 0), Qt::UTC) << 2 << 86400 - 36000 << 3600;
        QTest::newRow("past the last day") << QDateTime(kTuesday.addDays(2), QTime(9, 0), Qt::UTC) << 3 << 0 << 0;
        QTest::newRow("before the start") << QDateTime(kTuesday.addDays(-2), QTime(12, 0), Qt::UTC) << -1 << 0 << 0;
    }
    void daySequenceAcrossDays()
    {
        QFETCH(QDateTime, nowUtc);
        QFETCH(int, dayIndex);
        QFETCH(int, until);
        QFETCH(int, left);
        PlanScheduleHandler s;
        s.setStyle(scheduleStyle::DaySequence);
        s.updateDaySequenceCount(3);
        s.dayList()->itemAt(0)->timeline()->createInterval(0, 86400);
        s.dayList()->itemAt(1)->timeline()->createInterval(14400, 21600); // 04:00-06:00 local
        s.dayList()->itemAt(2)->timeline()->createInterval(28800, 39600); // 08:00-11:00 local
        s.setPlanStartedDateTimeUtc(QDateTime(kTuesday.addDays(-1), QTime(23, 30), Qt::UTC));
        m_clock->setUtc(nowUtc);
        QCOMPARE(s.daySequenceDayIndex(), dayIndex);
        QCOMPARE(s.timeUntil(), until);
        QCOMPARE(s.timeLeft(), left);
    }

    void runUp_data()
    {
        QTest::addColumn<int>("runUpMins");
        QTest::addColumn<QTime>("at");
        QTest::addColumn<bool>("inRunUp");
        // Next start 12:00.
        QTest::newRow("600 s before, 10 min") << 10 << QTime(11, 50) << true;
        QTest::newRow("601 s before, 10 min") << 10 << QTime(11, 49, 59) << false;
        QTest::newRow("at the start") << 10 << QTime(12, 0) << false;
        QTest::newRow("no run-up") << 0 << QTime(11, 55) << false;
        QTest::newRow("12 hours") << 720 << QTime(0, 0) << true;
    }
    void runUp()
    {
        QFETCH(int, runUpMins);
        QFETCH(QTime, at);
        QFETCH(bool, inRunUp);
        PlanScheduleHandler s;
        s.setStyle(scheduleStyle::Weekly);
        s.weeklyList()->itemAt(2)->createInterval(43200, 50400);
        s.setActiveProtectionRunUpMins(runUpMins);
        m_clock->setLocal(kTuesday, at);
        QCOMPARE(s.isInActiveProtectionRunUp(), inRunUp);
    }

    void startAndReset()
    {
        PlanScheduleHandler s;
        s.setQuickTimeTotal(3600);
        s.setQuickTimeLeft(5);
        s.setQuickDelayTime(300);
        s.setPomodoroCurrentTime(100);
        s.setQuickBreakLeft(42);
        s.setPomodoroRemainingStepTime(43);
        m_clock->advance(7200);
        QSignalSpy changed(&s, &PlanScheduleHandler::changed);
        QSignalSpy stamp(&s, &PlanScheduleHandler::planStartedDateTimeUtcChanged);
        s.setStartedNow();
        QCOMPARE(s.quickTimeLeft(), 3600);
        QCOMPARE(s.planStartedDateTimeUtc(), UtilsFunctions::instance()->getCurrentDateTimeUtc());
        m_clock->advance(60);
        s.setQuickTimeLeft(5);
        s.reset();
        QCOMPARE(s.quickDelayLeft(), 300);
        QCOMPARE(s.pomodoroCurrentTime(), 0);
        QCOMPARE(s.quickTimeLeft(), 3600);
        QCOMPARE(s.planStartedDateTimeUtc(), UtilsFunctions::instance()->getCurrentDateTimeUtc());
        QCOMPARE(s.quickBreakLeft(), 42);
        QCOMPARE(s.pomodoroRemainingStepTime(), 43);
        s.skipQuickDelay();
        QCOMPARE(s.quickDelayLeft(), 0);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(stamp.count(), 0);
    }

    // A list emptied from QML leaves the answers at 0 instead of a crash.
    void weeklyListEmptiedFromOutside()
    {
        PlanScheduleHandler s;
        s.setStyle(scheduleStyle::Weekly);
        s.weeklyTimeLines()->clear();
        QCOMPARE(s.timeUntil(), 0);
        QCOMPARE(s.timeLeft(), 0);
        s.setOfficeHoursPreset();
        s.setNonStopPreset();
    }

    // ---- presets and selection

    void presets_data()
    {
        QTest::addColumn<QByteArray>("preset");
        QTest::addColumn<Week>("week");
        const Pairs all{{0, 86400}};
        const Pairs office{{32400, 61200}};
        const Pairs none;
        QTest::newRow("non-stop") << QByteArray("setNonStopPreset") << Week{all, all, all, all, all, all, all};
        QTest::newRow("office") << QByteArray("setOfficeHoursPreset") << Week{none, office, office, office, office, office, none};
        QTest::newRow("weekdays") << QByteArray("setWeekdaysPreset") << Week{none, all, all, all, all, all, none};
        QTest::newRow("weekend") << QByteArray("setWeekendPreset") << Week{all, none, none, none, none, none, all};
        QTest::newRow("clean") << QByteArray("cleanTimeIntervals") << Week{none, none, none, none, none, none, none};
    }
    void presets()
    {
        QFETCH(QByteArray, preset);
        QFETCH(Week, week);
        PlanScheduleHandler s;
        s.weeklyList()->itemAt(6)->createInterval(36000, 43200); // Saturday 10:00-12:00
        s.weeklyList()->itemAt(1)->createInterval(0, 600);
        QSignalSpy changed(&s, &PlanScheduleHandler::changed);
        QVERIFY(QMetaObject::invokeMethod(&s, preset.constData()));
        QVERIFY(QMetaObject::invokeMethod(&s, preset.constData())); // twice: still one interval a day
        QCOMPARE(weekOf(s), week);
        QCOMPARE(changed.count(), 0);
    }

    void invertAndSelectAll()
    {
        PlanScheduleHandler s;
        int selectedSignals = 0;
        for (DayScheduleItem *d : s.dayList()->items())
            connect(d, &DayScheduleItem::selectedChanged, this, [&] { ++selectedSignals; });
        s.invertSelection();
        QCOMPARE(selectedSignals, 30);
        QCOMPARE(selection(s), QList<bool>(30, true));
        QVERIFY(s.daySequenceActiveSelection());
        s.selectAll();
        QCOMPARE(selectedSignals, 30);
        s.unselectAll();
        QCOMPARE(selection(s), QList<bool>(30, false));
        QVERIFY(!s.daySequenceActiveSelection());
    }

    void selectionPatterns_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<int>("active");
        QTest::addColumn<int>("skip");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("odd") << 5 << QByteArray("odd") << 0 << 0 << "01111" << "10101";
        QTest::newRow("even") << 5 << QByteArray("even") << 0 << 0 << "10000" << "01010";
        QTest::newRow("custom 3,2") << 10 << QByteArray("custom") << 3 << 2 << "0000000000" << "1110011100";
        QTest::newRow("custom 2,1") << 7 << QByteArray("custom") << 2 << 1 << "0000000" << "1101101";
        QTest::newRow("custom 2,0") << 4 << QByteArray("custom") << 2 << 0 << "0000" << "1111";
        QTest::newRow("custom 0,2") << 4 << QByteArray("custom") << 0 << 2 << "1111" << "0000";
        QTest::newRow("custom -1,2") << 4 << QByteArray("custom") << -1 << 2 << "1010" << "1010";
    }
    void selectionPatterns()
    {
        QFETCH(int, days);
        QFETCH(QByteArray, method);
        QFETCH(int, active);
        QFETCH(int, skip);
        QFETCH(QString, before);
        QFETCH(QString, after);
        PlanScheduleHandler s;
        s.updateDaySequenceCount(days);
        for (int i = 0; i < days; ++i)
            s.dayList()->itemAt(i)->setSelected(before.at(i) == QLatin1Char('1'));
        if (method == "odd")
            s.selectOddDaySequence();
        else if (method == "even")
            s.selectEvenDaySequence();
        else
            s.selectCustomDaySequence(active, skip);
        QCOMPARE(selection(s), bits(after.toLatin1().constData()));
        QCOMPARE(s.daySequenceActiveSelection(), after.contains(QLatin1Char('1')));
    }

    void selectNonEmptyAndClean()
    {
        PlanScheduleHandler s;
        s.updateDaySequenceCount(4);
        s.dayList()->itemAt(1)->timeline()->createInterval(0, 60);
        s.dayList()->itemAt(3)->timeline()->createInterval(60, 120);
        s.dayList()->itemAt(0)->setSelected(true);
        s.selectNonEmpty();
        QCOMPARE(selection(s), bits("0101"));
        s.cleanDaySequenceIntervals();
        QCOMPARE(selection(s), bits("0000"));
        s.selectNonEmpty();
        QCOMPARE(selection(s), bits("0000"));
        QVERIFY(!s.daySequenceActiveSelection());
        for (const DayScheduleItem *d : s.dayList()->items())
            QCOMPARE(d->timeline()->intervalCount(), 0);
    }

    void qmlRegistration()
    {
        ModelQml::registerQml();
        QQmlEngine engine;
        QQmlComponent ok(&engine);
        ok.setData("import Zelmora.Utils.TimeLine 1.0\nimport Zelmora.Models.PlanScheduleHandler 1.0 as ZMMPSH\n"
                   "TimeLine { property int w: ZMMPSH.scheduleStyle.Weekly; property int e: ZMMPSH.pomodoroState.Expired }",
                   QUrl());
        std::unique_ptr<QObject> obj(ok.create());
        QVERIFY2(obj, qPrintable(ok.errorString()));
        QCOMPARE(obj->property("w").toInt(), 3);
        QCOMPARE(obj->property("e").toInt(), 5);
        QQmlComponent bad(&engine);
        bad.setData("import Zelmora.Models.PlanScheduleHandler 1.0 as ZMMPSH\nZMMPSH.scheduleStyle {}", QUrl());
        QVERIFY(bad.isError());
    }

    void enumWords()
    {
        QCOMPARE(PlanScheduleHandler::scheduleStyleToString(scheduleStyle::Type(0)), QStringLiteral("Unknown"));
        QCOMPARE(PlanScheduleHandler::scheduleStyleToString(scheduleStyle::Undefined), QStringLiteral("Undefined"));
        QCOMPARE(PlanScheduleHandler::scheduleStyleToString(scheduleStyle::DaySequence), QStringLiteral("DaySequence"));
        QCOMPARE(PlanScheduleHandler::pomodoroStateToString(pomodoroState::Expired), QStringLiteral("Expired"));
        QCOMPARE(PlanScheduleHandler::pomodoroStateToString(pomodoroState::Type(9)), QStringLiteral("Unknown"));
    }

private:
    std::shared_ptr<TestClock> m_clock;
};

} // namespace tst_schedule

QTEST_GUILESS_MAIN(tst_schedule::TestSchedule)
#include "tst_schedule.moc"
