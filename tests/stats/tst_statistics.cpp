#include "stats/StatsFixture.h"
#include "stats/ControllerStatistic.h"
#include "support/LogCapture.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>

// One namespace per test file: several are built as one compile.
namespace tst_statistics {

class TestStatistics : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<StatsFixture> m_fx;
    QDateTime at(int day, int hour, int minute = 0) const
    {
        return QDateTime(QDate(2026, 12, day), QTime(hour, minute), Qt::UTC);
    }
    static QMap<QString, QList<int>> figures(const ControllerStatistic &stat)
    {
        QMap<QString, QList<int>> m;
        for (const StatisticTarget *t : stat.historyAllTargets())
            m.insert(t->name(), {t->focusTime(), t->visibleTime(), t->launches(), t->blocks()});
        return m;
    }

private slots:
    void init() { m_fx = std::make_unique<StatsFixture>(); }
    void cleanup() { m_fx.reset(); }

    void construction()
    {
        m_fx->clock->setUtc(at(15, 2));
        m_fx->clock->setDayStartHour(4);
        ControllerStatistic stat;
        QCOMPARE(stat.objectName(), QStringLiteral("controllerStatistic"));
        QCOMPARE(stat.historyFrom(), QStringLiteral("20261214"));
        QCOMPARE(stat.historyTo(), QStringLiteral("20261214"));
        QCOMPARE(stat.historyText(), QStringLiteral("Today: Mon 14 December"));
        QCOMPARE(stat.firstActivityTimestamp(), -1);
        QVERIFY(!stat.isHistoryTimerRunning());
    }

    void rangeSetters()
    {
        ControllerStatistic stat;
        QSignalSpy dates(&stat, &ControllerStatistic::historyDatesChanged);
        stat.setHistoryTo(QStringLiteral("20261215"));
        QCOMPARE(dates.count(), 0); // unchanged value
        stat.setHistoryFrom(QStringLiteral("20261220"));
        QCOMPARE(stat.historyTo(), QStringLiteral("20261220"));
        stat.setHistoryTo(QStringLiteral("20261201"));
        QCOMPARE(stat.historyFrom(), QStringLiteral("20261201"));
        stat.setHistoryFrom(QStringLiteral("garbage"));
        QCOMPARE(stat.historyTo(), QStringLiteral("20261201"));
        stat.setHistoryText(QStringLiteral("Last week"));
        stat.setHistoryText(QStringLiteral("Last week"));
        QCOMPARE(dates.count(), 4);
    }

    void totalsPerDayAndTarget()
    {
        ControllerStatistic stat;
        m_fx->clock->setDayStartHour(4);
        stat.saveLocalActivity(makeActivity(at(6, 2), "Chrome", "a.com", 30, 10));   // plan day 5th
        stat.saveLocalActivity(makeActivity(at(5, 23, 30), "Chrome", "a.com", 5400, 6000)); // lasts past midnight
        stat.saveLocalActivity(makeActivity(at(6, 9), "Firefox", "a.com", 8, 100));
        stat.saveLocalActivity(makeActivity(at(6, 10), "Editor", QString(), 100, 50));
        stat.saveLocalActivity(makeActivity(at(6, 11), "Editor", " ", 0, 20));     // no focus: counts as a launch
        stat.saveLocalActivity(makeActivity(at(6, 12), "Chrome", "Editor", 40));     // site named like an app
        stat.saveLocalActivity(makeActivity(at(6, 13), " ", QString(), 7));          // no target, in the totals
        stat.saveLocalActivity(makeActivity(at(4, 5), "Old", QString(), 999));       // outside the range
        stat.setHistoryFrom(QStringLiteral("20261205"));
        stat.setHistoryTo(QStringLiteral("20261206"));
        stat.setHistoryText(QStringLiteral("Custom"));

        QSignalSpy targets(&stat, &ControllerStatistic::historyTargetsChanged);
        QSignalSpy dates(&stat, &ControllerStatistic::historyDatesChanged);
        QSignalSpy daily(&stat, &ControllerStatistic::dailyTotalsChanged);
        stat.updateHistoryTargets();
        QMap<QString, QList<int>> expected;
        expected.insert("a.com", {5438, 6110, 3, 0});
        expected.insert("Editor", {100, 100, 2, 0}); // the application wins over the site
        QCOMPARE(figures(stat), expected);
        QCOMPARE(stat.firstActivityTimestamp(), at(5, 23, 30).toMSecsSinceEpoch());
        QCOMPARE(stat.lastActivityTimestamp(), at(6, 13).toMSecsSinceEpoch());
        const QVariantList days = stat.dailyTotals();
        QCOMPARE(days.size(), 2);
        QCOMPARE(days.at(0).toMap().value("date").toString(), QStringLiteral("2026-12-05"));
        QCOMPARE(days.at(0).toMap().value("focusTime").toInt(), 5430);
        QCOMPARE(days.at(0).toMap().value("visibleTime").toInt(), 6010);
        QCOMPARE(days.at(1).toMap().value("date").toString(), QStringLiteral("2026-12-06"));
        QCOMPARE(days.at(1).toMap().value("focusTime").toInt(), 155);

        stat.updateHistoryTargets();
        QCOMPARE(targets.count(), 2);
        QCOMPARE(dates.count(), 2);
        QCOMPARE(daily.count(), 1); // unchanged totals are not announced again
        stat.incBlocks(QStringLiteral("Editor"));
        QCOMPARE(figures(stat).value("Editor").at(3), 0);
    }

    // The refresh's figures against the plain grouped queries that define them.
    void matchesGroupedQueries_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<int>("dayStartHour");
        QTest::newRow("UTC, 4 h") << QByteArray("UTC") << 4;
        QTest::newRow("Berlin over the clock change, 0 h") << QByteArray("Europe/Berlin") << 0;
        QTest::newRow("Berlin over the clock change, 5 h") << QByteArray("Europe/Berlin") << 5;
        QTest::newRow("Kathmandu, 3 h") << QByteArray("Asia/Kathmandu") << 3;
    }
    void matchesGroupedQueries()
    {
        QFETCH(QByteArray, zone);
        QFETCH(int, dayStartHour);
        qputenv("TZ", zone);
        tzset();
        ControllerStatistic stat;
        m_fx->clock->setDayStartHour(dayStartHour);
        QRandomGenerator rng(7);
        const QStringList sites{"a.com", "b.org", "", " ", "Editor", QString()};
        const QStringList apps{"Chrome", "Editor", "Term", "", " "};
        const QDateTime begin(QDate(2026, 3, 25), QTime(0, 0), Qt::UTC);
        for (int i = 0; i < 3000; ++i) {
            ActivityInfo a = makeActivity(begin.addSecs(i * 257), apps.at(rng.bounded(apps.size())),
                                          sites.at(rng.bounded(sites.size())), int(rng.bounded(-5, 300)),
                                          int(rng.bounded(0, 400)));
            QVERIFY(stat.saveLocalActivity(a));
        }
        stat.setHistoryText(QStringLiteral("Custom"));
        stat.setHistoryTo(QStringLiteral("20260402"));
        stat.setHistoryFrom(QStringLiteral("20260326"));
        stat.updateHistoryTargets();

        const auto bound = [&](const QDate &d) {
            return QDateTime(d, QTime(dayStartHour, 0), Qt::LocalTime).toSecsSinceEpoch();
        };
        const qint64 from = bound(QDate(2026, 3, 26));
        const qint64 to = bound(QDate(2026, 4, 3));
        QVariantList daily;
        QSqlQuery q(stat.store());
        q.prepare("SELECT date(startedAt - ?, 'unixepoch', 'localtime') AS day, SUM(focusedTime), SUM(visibleTime) "
                  "FROM activity WHERE startedAt >= ? AND startedAt < ? AND focusedTime > 0 GROUP BY day ORDER BY day");
        q.addBindValue(dayStartHour * 3600);
        q.addBindValue(from);
        q.addBindValue(to);
        QVERIFY(q.exec());
        while (q.next())
            daily.append(QVariantMap{{"date", q.value(0).toString()}, {"focusTime", q.value(1).toInt()},
                                     {"visibleTime", q.value(2).toInt()}});
        QCOMPARE(stat.dailyTotals(), daily);
        QCOMPARE(daily.size(), 8);

        QMap<QString, QList<int>> expected;
        for (const char *sql : {"SELECT website, SUM(focusedTime), SUM(visibleTime), COUNT(*) FROM activity WHERE "
                                "startedAt >= ? AND startedAt < ? AND website IS NOT NULL AND website <> '' AND "
                                "website <> ' ' GROUP BY website",
                                "SELECT appName, SUM(focusedTime), SUM(visibleTime), COUNT(*) FROM activity WHERE "
                                "startedAt >= ? AND startedAt < ? AND (website IS NULL OR website = '' OR "
                                "website = ' ') AND appName <> '' AND appName <> ' ' GROUP BY appName"}) {
            q.prepare(sql);
            q.addBindValue(from);
            q.addBindValue(to);
            QVERIFY(q.exec());
            while (q.next())
                expected.insert(q.value(0).toString(), {q.value(1).toInt(), qMax(q.value(1).toInt(), q.value(2).toInt()),
                                                        q.value(3).toInt(), 0});
        }
        QCOMPARE(figures(stat), expected);
        QCOMPARE(expected.size(), 5); // a.com, b.org, Chrome, Editor, Term
    }

    void firstActivityNeedsTenSeconds()
    {
        ControllerStatistic stat;
        stat.saveLocalActivity(makeActivity(at(15, 8), "A", QString(), 9));
        stat.saveLocalActivity(makeActivity(at(15, 9), "B", QString(), 3));
        stat.updateHistoryTargets();
        QCOMPARE(stat.firstActivityTimestamp(), -1);
        QCOMPARE(stat.lastActivityTimestamp(), at(15, 9).toMSecsSinceEpoch());
    }

    // The figures are read again every second while the view is open: the
    // range's first activity is logged when it changes, not on each read.
    void firstActivityIsLoggedOnChange()
    {
        ControllerStatistic stat;
        stat.saveLocalActivity(makeActivity(at(15, 9), "B", QString(), 30));
        LogCapture log(LogCapture::Silent);
        const auto told = [&log] {
            int n = 0;
            for (const QString &line : log.lines())
                n += line.startsWith(QLatin1String("First activity (>=10s) in range was:")) ? 1 : 0;
            return n;
        };
        for (int i = 0; i < 5; ++i)
            stat.updateHistoryTargets();
        QCOMPARE(told(), 1);
        stat.saveLocalActivity(makeActivity(at(15, 8), "A", QString(), 20));
        stat.updateHistoryTargets();
        stat.updateHistoryTargets();
        QCOMPARE(told(), 2);
        QCOMPARE(stat.firstActivityTimestamp(), at(15, 8).toMSecsSinceEpoch());
    }

    void viewsAndTimer()
    {
        ControllerStatistic stat;
        QSignalSpy targets(&stat, &ControllerStatistic::historyTargetsChanged);
        stat.registerStatisticsView();
        QVERIFY(stat.isRefreshing()); // first view refreshes at once, on the statistics' thread
        QTRY_COMPARE(targets.count(), 1);
        stat.registerStatisticsView();
        QCOMPARE(targets.count(), 1);
        stat.unregisterStatisticsView();
        QVERIFY(stat.isHistoryTimerRunning());
        stat.setUiGloballyVisible(false);
        QVERIFY(!stat.isHistoryTimerRunning());
        stat.setUiGloballyVisible(true);
        QVERIFY(stat.isHistoryTimerRunning());
        QCOMPARE(targets.count(), 1); // no refresh until the first tick
        QVERIFY(targets.wait(1500));
        stat.unregisterStatisticsView();
        stat.unregisterStatisticsView();
        QCOMPARE(stat.activeViewCount(), 0);
        QVERIFY(!stat.isHistoryTimerRunning());
    }

    // A range chosen while a refresh is on its way: the old range's figures
    // never reach the view, the new range's come instead.
    void rangeChosenDuringARefresh()
    {
        m_fx->clock->setUtc(at(16, 9));
        ControllerStatistic stat;
        QVERIFY(stat.saveLocalActivity(makeActivity(at(16, 8), "Editor", QString(), 100)));
        QVERIFY(stat.saveLocalActivity(makeActivity(at(15, 8), "Terminal", QString(), 200)));
        QSignalSpy targets(&stat, &ControllerStatistic::historyTargetsChanged);
        stat.registerStatisticsView();
        QVERIFY(stat.isRefreshing());
        stat.setHistoryFrom(QStringLiteral("20261215"));
        stat.setHistoryTo(QStringLiteral("20261215"));
        stat.setHistoryText(QStringLiteral("Yesterday:"));
        QVERIFY(targets.wait(5000));
        QCOMPARE(figures(stat).keys(), QStringList{QStringLiteral("Terminal")});
        stat.unregisterStatisticsView();
    }

    void dayRollover_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("fromAfter");
        QTest::newRow("today follows") << "Today: Tue 15 December" << "20261216";
        QTest::newRow("custom stays") << "Yesterday" << "20261215";
    }
    void dayRollover()
    {
        QFETCH(QString, caption);
        QFETCH(QString, fromAfter);
        ControllerStatistic stat;
        stat.setHistoryText(caption);
        m_fx->clock->setUtc(at(16, 0, 30));
        stat.updateHistoryTargets();
        QCOMPARE(stat.historyFrom(), fromAfter);
        QCOMPARE(stat.historyTo(), fromAfter);
        if (caption.startsWith("Today"))
            QCOMPARE(stat.historyText(), QStringLiteral("Today: Wed 16 December"));
    }
};

} // namespace tst_statistics

QTEST_GUILESS_MAIN(tst_statistics::TestStatistics)
#include "tst_statistics.moc"
