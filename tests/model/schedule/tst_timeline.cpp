#include "model/schedule/TimeLine.h"
#include "platform/base/UtilsFunctions.h"
#include "support/TestClock.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

// One namespace per test file: several are built as one compile.
namespace tst_timeline {

using Pairs = QList<QPair<int, int>>;

static Pairs pairsOf(const TimeLine &tl)
{
    Pairs out;
    for (const TimeLineInterval *iv : tl.intervalList()->items())
        out.append({iv->start(), iv->end()});
    return out;
}

static const QString SEP = QStringLiteral("|Z^X^C|");

class TestTimeLine : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_clock = TestClock::install(QDateTime(QDate(2026, 12, 15), QTime(10, 0), Qt::UTC), 0); }
    void cleanup() { TestClock::uninstall(); }

    void intervalProperties()
    {
        TimeLineInterval iv;
        QSignalSpy starts(&iv, &TimeLineInterval::startChanged);
        iv.setStart(60);
        iv.setStart(60);
        iv.resetStart();
        iv.resetStart();
        QCOMPARE(starts.count(), 2);
        TimeLineInterval pair(nullptr, 600, 300); // order is not enforced
        QCOMPARE(pair.start(), 600);
        QCOMPARE(pair.end(), 300);
    }

    void createRoundsToMinute_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("storedStart");
        QTest::addColumn<int>("storedEnd");
        QTest::newRow("seconds dropped") << 32401 << 61201 << 32400 << 61200;
        QTest::newRow("negative down") << -30 << 90 << -60 << 60;
        QTest::newRow("reversed kept") << 600 << 300 << 600 << 300;
        QTest::newRow("end of day") << 0 << 86400 << 0 << 86400;
    }
    void createRoundsToMinute()
    {
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(int, storedStart);
        QFETCH(int, storedEnd);
        TimeLine tl;
        QSignalSpy changed(&tl, &TimeLine::intervalsChanged);
        QSignalSpy counted(tl.intervals(), &QQmlObjectListModelBase::countChanged);
        tl.createInterval(start, end);
        QCOMPARE(pairsOf(tl), (Pairs{{storedStart, storedEnd}}));
        QCOMPARE(tl.intervalList()->itemAt(0)->parent(), &tl);
        QCOMPARE(counted.count(), 1);
        QCOMPARE(changed.count(), 0);
    }

    void queries_data()
    {
        QTest::addColumn<int>("time");
        QTest::addColumn<int>("contains");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("end");
        QTest::newRow("start") << 32400 << 0 << 28800 << 61200;
        QTest::newRow("end") << 61200 << 0 << 0 << 61200;
        QTest::newRow("before") << 32399 << -1 << 0 << 0;
        QTest::newRow("after") << 61201 << -1 << 0 << 0;
        QTest::newRow("inside") << 60000 << 0 << 1200 << 61200;
        QTest::newRow("evening") << 70000 << -1 << 0 << 0;
    }
    void queries()
    {
        QFETCH(int, time);
        QFETCH(int, contains);
        QFETCH(int, left);
        QFETCH(int, end);
        TimeLine tl;
        QCOMPARE(tl.containsTime(time), -1);
        tl.createInterval(32400, 61200);
        QCOMPARE(tl.containsTime(time), contains);
        QCOMPARE(tl.timeLeft(time), left);
        QCOMPARE(tl.intervalEnd(time), end);
        // -1 asks about now on the internal clock.
        m_clock->setLocal(QDate(2026, 12, 15), QTime(0, 0).addSecs(time));
        QCOMPARE(tl.timeLeft(), left);
        QCOMPARE(tl.intervalEnd(-1), end);
    }

    void firstContainingIntervalAnswers()
    {
        TimeLine tl;
        tl.setIntervals({{0, 600}, {300, 900}});
        QCOMPARE(tl.containsTime(400), 0);
        QCOMPARE(tl.timeLeft(400), 200);
        QCOMPARE(tl.containsTime(700), 1);
    }

    void nextIntervalStart_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("next");
        QTest::newRow("0") << 0 << 32400;
        QTest::newRow("at start") << 32400 << 32400;
        QTest::newRow("just after") << 32401 << 46800;
        QTest::newRow("past last") << 46801 << 86400;
    }
    void nextIntervalStart()
    {
        QFETCH(int, from);
        QFETCH(int, next);
        TimeLine tl;
        QCOMPARE(tl.nextIntervalStart(from), 86400);
        tl.createInterval(46800, 61200); // not in order
        tl.createInterval(32400, 43200);
        QCOMPARE(tl.nextIntervalStart(from), next);
    }

    void merge_data()
    {
        QTest::addColumn<Pairs>("before");
        QTest::addColumn<Pairs>("after");
        QTest::newRow("overlap") << Pairs{{0, 600}, {300, 900}} << Pairs{{0, 900}};
        QTest::newRow("touching") << Pairs{{0, 600}, {600, 900}} << Pairs{{0, 600}, {600, 900}};
        QTest::newRow("identical") << Pairs{{60, 120}, {60, 120}} << Pairs{{60, 120}, {60, 120}};
        QTest::newRow("empty inside") << Pairs{{0, 600}, {300, 300}} << Pairs{{0, 600}};
        QTest::newRow("later first") << Pairs{{300, 900}, {0, 600}} << Pairs{{0, 900}};
        QTest::newRow("contained") << Pairs{{300, 400}, {0, 900}, {1020, 1200}} << Pairs{{0, 900}, {1020, 1200}};
        QTest::newRow("chain of three") << Pairs{{0, 600}, {500, 1100}, {1000, 1500}} << Pairs{{0, 1500}};
        QTest::newRow("apart") << Pairs{{0, 60}, {120, 180}} << Pairs{{0, 60}, {120, 180}};
    }
    void merge()
    {
        QFETCH(Pairs, before);
        QFETCH(Pairs, after);
        TimeLine tl;
        for (const auto &p : before)
            tl.createInterval(p.first, p.second);
        QPointer<TimeLineInterval> first = tl.intervalList()->itemAt(0);
        QSignalSpy changed(&tl, &TimeLine::intervalsChanged);
        tl.mergeIntervals();
        QCOMPARE(pairsOf(tl), after);
        QCOMPARE(changed.count(), before.size() == after.size() ? 0 : 1);
        QCOMPARE(tl.intervalList()->itemAt(0), first.data()); // the merged one keeps its place
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(tl.children().size(), 1 + after.size()); // merged-away intervals are gone
    }

    void mergeEmpty()
    {
        TimeLine tl;
        QSignalSpy changed(&tl, &TimeLine::intervalsChanged);
        tl.mergeIntervals();
        QCOMPARE(changed.count(), 0);
    }

    void moveInterval_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("empty interval") << 0 << 600 << 600 << true;
        QTest::newRow("unrounded") << 1 << 61 << 119 << true;
        QTest::newRow("reversed") << 0 << 700 << 600 << false;
        QTest::newRow("negative index") << -1 << 0 << 60 << false;
        QTest::newRow("index = count") << 2 << 0 << 60 << false;
    }
    void moveInterval()
    {
        QFETCH(int, index);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(bool, accepted);
        TimeLine tl;
        tl.setIntervals({{0, 60}, {120, 180}});
        const Pairs before = pairsOf(tl);
        QSignalSpy changed(&tl, &TimeLine::intervalsChanged);
        QCOMPARE(tl.moveInterval(index, start, end), accepted);
        Pairs expected = before;
        if (accepted)
            expected[index] = {start, end};
        QCOMPARE(pairsOf(tl), expected);
        QCOMPARE(changed.count(), 0);
    }

    void removal()
    {
        TimeLine tl;
        tl.setIntervals({{0, 60}, {120, 180}, {240, 300}});
        QSignalSpy changed(&tl, &TimeLine::intervalsChanged);
        tl.removeInterval(3);
        tl.removeInterval(-1);
        QCOMPARE(tl.intervalCount(), 3);
        QPointer<TimeLineInterval> gone = tl.intervalList()->itemAt(1);
        tl.removeInterval(1);
        QCOMPARE(pairsOf(tl), (Pairs{{0, 60}, {240, 300}}));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(gone.isNull());
        tl.removeIntervals();
        QCOMPARE(tl.intervalCount(), 0);
        QCOMPARE(changed.count(), 0);
    }

    void setIntervalsAndCopy()
    {
        TimeLine tl;
        tl.createInterval(0, 60);
        QSignalSpy changed(&tl, &TimeLine::intervalsChanged);
        tl.setIntervals({{30, 95}});
        QCOMPARE(pairsOf(tl), (Pairs{{30, 95}}));
        QCOMPARE(changed.count(), 1);
        QObject parent;
        TimeLine copy(&tl, &parent);
        QCOMPARE(copy.parent(), &parent);
        QCOMPARE(pairsOf(copy), (Pairs{{0, 60}}));
        tl.setIntervals({});
        QCOMPARE(changed.count(), 2);
        QCOMPARE(copy.intervalCount(), 1);
    }

    void saveData()
    {
        TimeLine tl;
        QCOMPARE(tl.saveData(), QString());
        tl.createInterval(32400, 43200);
        tl.createInterval(46800, 61200);
        QCOMPARE(tl.saveData(), "32400:43200" + SEP + "46800:61200" + SEP);
        TimeLine back;
        back.loadData(tl.saveData());
        QCOMPARE(pairsOf(back), pairsOf(tl));
    }

    void loadData_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Pairs>("added");
        QTest::addColumn<int>("announced");
        QTest::newRow("empty") << QString() << Pairs{} << 0;
        QTest::newRow("bare separators") << SEP + SEP << Pairs{} << 1;
        QTest::newRow("rounded") << "30:90" + SEP << Pairs{{0, 60}} << 1;
        QTest::newRow("not numbers") << "abc:def" + SEP << Pairs{{0, 0}} << 1;
        QTest::newRow("extra part") << "60:120:180" + SEP << Pairs{{60, 120}} << 1;
        QTest::newRow("empty end") << "120:" + SEP << Pairs{{120, 0}} << 1;
        QTest::newRow("beyond int") << "99999999999:60" + SEP << Pairs{{0, 60}} << 1;
        QTest::newRow("no separator at end") << QStringLiteral("0:86400") << Pairs{{0, 86400}} << 1;
    }
    void loadData()
    {
        QFETCH(QString, text);
        QFETCH(Pairs, added);
        QFETCH(int, announced);
        TimeLine tl;
        tl.createInterval(600, 1200);
        QSignalSpy changed(&tl, &TimeLine::intervalsChanged);
        tl.loadData(text);
        QCOMPARE(pairsOf(tl), (Pairs{{600, 1200}} + added)); // appends
        QCOMPARE(changed.count(), announced);
    }

    void loadDataSkipsPieceWithoutColon()
    {
        TimeLine tl;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("without ':'"));
        tl.loadData("600" + SEP + "60:120" + SEP);
        QCOMPARE(pairsOf(tl), (Pairs{{60, 120}}));
    }

private:
    std::shared_ptr<TestClock> m_clock;
};

} // namespace tst_timeline

QTEST_GUILESS_MAIN(tst_timeline::TestTimeLine)
#include "tst_timeline.moc"
