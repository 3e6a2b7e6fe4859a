// The day totals of the activity table against the sessions themselves: on
// random sessions over more than a year, in zones with and without clock
// changes and with a day-start hour, every range gives the same figures from
// the totals as from the sessions, also after the writes, rewrites and
// deletions that the triggers follow; and the refresh on the statistics'
// own thread gives the figures of the refresh on the calling thread.
#include "stats/StatsFixture.h"
#include "stats/ActivityTotals.h"
#include "stats/ControllerStatistic.h"
#include "stats/SqliteStatement.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

#include <sqlite3.h>

#include <algorithm>

// One namespace per test file: several are built as one compile.
namespace tst_activitytotals {

namespace {

// The figures in an order that does not depend on hashing.
QStringList flatten(const ActivityTotals::Figures &f)
{
    QStringList out;
    for (const QVariant &d : f.daily) {
        const QVariantMap m = d.toMap();
        out << QStringLiteral("day %1 %2 %3").arg(m.value("date").toString()).arg(m.value("focusTime").toInt()).arg(m.value("visibleTime").toInt());
    }
    QStringList targets;
    for (const auto &t : f.sites)
        targets << QStringLiteral("site %1 %2 %3 %4").arg(QString::fromUtf8(t.name)).arg(t.focused).arg(t.visible).arg(t.sessions);
    for (const auto &t : f.apps)
        targets << QStringLiteral("app %1 %2 %3 %4").arg(QString::fromUtf8(t.name)).arg(t.focused).arg(t.visible).arg(t.sessions);
    std::sort(targets.begin(), targets.end());
    out << targets;
    out << QStringLiteral("first %1 %2 %3 last %4").arg(f.firstStarted).arg(f.firstWhat).arg(f.firstFocused).arg(f.lastStarted);
    return out;
}

} // namespace

class TestActivityTotals : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<StatsFixture> m_fx;

    // Every range of `ranges` random ones within the data, from the totals and from the sessions.
    void compareRanges(sqlite3 *db, int hour, QRandomGenerator &rng, int ranges, const QDate &first, int days)
    {
        QVERIFY(ActivityTotals::isCurrent(db, hour));
        // Ranges that begin or end on the days of the clock changes, then random ones.
        QList<QPair<QDate, QDate>> fixed;
        for (const QDate &change : {QDate(2025, 10, 26), QDate(2026, 3, 29), QDate(2025, 11, 2), QDate(2026, 3, 8)}) {
            fixed << qMakePair(change, change) << qMakePair(change, change.addDays(10))
                  << qMakePair(change.addDays(-10), change) << qMakePair(change.addDays(-1), change.addDays(1))
                  << qMakePair(change.addDays(1), change.addDays(40));
        }
        for (int i = 0; i < fixed.size() + ranges; ++i) {
            ActivityTotals::Range r;
            r.hour = hour;
            r.from = first.addDays(rng.bounded(-3, days));
            r.to = r.from.addDays(i % 3 == 0 ? rng.bounded(0, 3) : rng.bounded(0, 200));
            if (i < fixed.size()) {
                r.from = fixed.at(i).first;
                r.to = fixed.at(i).second;
            }
            const ActivityTotals::Figures totals = ActivityTotals::compute(db, r, true);
            const ActivityTotals::Figures sessions = ActivityTotals::compute(db, r, false);
            QVERIFY(totals.fromTotals);
            QVERIFY(!sessions.fromTotals);
            QVERIFY2(totals.passError.isEmpty(), qPrintable(totals.passError));
            QCOMPARE(flatten(totals), flatten(sessions));
        }
    }

private slots:
    void init() { m_fx = std::make_unique<StatsFixture>(); }
    void cleanup() { m_fx.reset(); }

    void totalsGiveTheFiguresOfTheSessions_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<int>("hour");
        QTest::newRow("UTC, midnight") << QByteArray("UTC") << 0;
        QTest::newRow("Berlin, 4 h") << QByteArray("Europe/Berlin") << 4;
        QTest::newRow("Berlin, 0 h") << QByteArray("Europe/Berlin") << 0;
        QTest::newRow("Kathmandu, 3 h") << QByteArray("Asia/Kathmandu") << 3;
        QTest::newRow("New York, 23 h") << QByteArray("America/New_York") << 23;
    }
    void totalsGiveTheFiguresOfTheSessions()
    {
        QFETCH(QByteArray, zone);
        QFETCH(int, hour);
        qputenv("TZ", zone);
        tzset();
        m_fx->clock->setDayStartHour(hour);
        ControllerStatistic stat;
        sqlite3 *db = sqliteHandle(stat.store());
        QRandomGenerator rng(11);
        const QStringList sites{"a.com", "b.org", "c.net", "", " ", "Editor", QString()};
        const QStringList apps{"Chrome", "Editor", "Term", "", " ", QString()};
        const QDate first(2025, 10, 1);
        const int days = 420; // over two clock changes each way
        const qint64 begin = QDateTime(first, QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
        {
            // Sessions written before the totals exist, as in a store of an earlier release.
            SideConnection side(m_fx->dbPath());
            QSqlQuery q(side.db());
            QVERIFY(side.db().transaction());
            QVERIFY(q.prepare("INSERT INTO activity (startedAt, appName, website, focusedTime, visibleTime) "
                              "VALUES (?, ?, ?, ?, ?)"));
            for (int i = 0; i < 20000; ++i) {
                q.bindValue(0, begin + qint64(rng.bounded(days * 86400)));
                q.bindValue(1, apps.at(rng.bounded(apps.size())));
                const QString site = sites.at(rng.bounded(sites.size()));
                q.bindValue(2, site.isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(site));
                q.bindValue(3, int(rng.bounded(-5, 600)));
                q.bindValue(4, i % 50 == 0 ? QVariant(QMetaType::fromType<int>()) : QVariant(int(rng.bounded(0, 700))));
                QVERIFY(q.exec());
            }
            QVERIFY(side.db().commit());
        }
        QVERIFY(!ActivityTotals::isCurrent(db, hour));
        QString error;
        QVERIFY2(ActivityTotals::rebuild(db, hour, &error), qPrintable(error));
        compareRanges(db, hour, rng, 40, first, days);

        // Writes the triggers follow: new sessions and rewrites of them, a
        // site cut short, a target deleted, sessions removed.
        for (int i = 0; i < 300; ++i) {
            const QDateTime start = QDateTime::fromSecsSinceEpoch(begin + qint64(rng.bounded(days * 86400)), Qt::UTC);
            ActivityInfo a = makeActivity(start, apps.at(rng.bounded(apps.size())), sites.at(rng.bounded(sites.size())),
                                          int(rng.bounded(0, 300)), int(rng.bounded(0, 300)));
            QVERIFY(stat.saveLocalActivity(a));
            a.focusedTime += 30;
            a.visibleTime += 10;
            QVERIFY(stat.saveLocalActivity(a));
        }
        QSqlQuery q(stat.store());
        QVERIFY(q.exec("UPDATE activity SET website = 'b.org' WHERE website = 'c.net' AND rowid % 3 = 0"));
        QVERIFY(q.exec("UPDATE activity SET startedAt = startedAt + 7200 WHERE rowid % 97 = 0"));
        QVERIFY(stat.deleteHistory(QStringLiteral("Term")));
        QVERIFY(q.exec("DELETE FROM activity WHERE rowid % 11 = 0"));
        compareRanges(db, hour, rng, 40, first, days);

        // Another day-start hour: the totals no longer count until rebuilt.
        QVERIFY(!ActivityTotals::isCurrent(db, (hour + 1) % 24));
        ActivityTotals::Range r{first, first.addDays(30), (hour + 1) % 24};
        QVERIFY(!ActivityTotals::compute(db, r, true).fromTotals);
    }

    void refreshOnItsOwnThreadMatches()
    {
        ControllerStatistic stat;
        const QDateTime begin(QDate(2026, 11, 1), QTime(8, 0), Qt::UTC);
        QRandomGenerator rng(3);
        for (int i = 0; i < 2000; ++i)
            QVERIFY(stat.saveLocalActivity(makeActivity(begin.addSecs(i * 1200), i % 2 ? "Chrome" : "Editor",
                                                        i % 3 ? QStringLiteral("s%1.com").arg(i % 7) : QString(),
                                                        int(rng.bounded(1, 400)), int(rng.bounded(0, 400)))));
        stat.setHistoryText(QStringLiteral("Custom"));
        stat.setHistoryTo(QStringLiteral("20261215"));
        stat.setHistoryFrom(QStringLiteral("20261101"));

        QSignalSpy targets(&stat, &ControllerStatistic::historyTargetsChanged);
        stat.requestHistoryRefresh();
        stat.requestHistoryRefresh(); // follows the one in progress
        QVERIFY(stat.isRefreshing());
        QVERIFY(targets.wait(10000));
        QTRY_VERIFY(!stat.isRefreshing());
        QTRY_COMPARE(targets.size(), 2);
        QStringList onWorker;
        for (const StatisticTarget *t : stat.historyAllTargets())
            onWorker << QStringLiteral("%1 %2 %3 %4").arg(t->name()).arg(t->focusTime()).arg(t->visibleTime()).arg(t->launches());
        const QVariantList daily = stat.dailyTotals();
        QVERIFY(ActivityTotals::isCurrent(sqliteHandle(stat.store()), 0)); // built on the way

        stat.updateHistoryTargets();
        QStringList here;
        for (const StatisticTarget *t : stat.historyAllTargets())
            here << QStringLiteral("%1 %2 %3 %4").arg(t->name()).arg(t->focusTime()).arg(t->visibleTime()).arg(t->launches());
        QCOMPARE(onWorker, here);
        QCOMPARE(stat.dailyTotals(), daily);
        QCOMPARE(here.size(), 9); // seven sites and two applications
    }

    void clearingTheHistoryClearsTheTotals()
    {
        ControllerStatistic stat;
        QVERIFY(stat.saveLocalActivity(makeActivity(QDateTime(QDate(2026, 12, 15), QTime(9, 0), Qt::UTC),
                                                    QStringLiteral("Editor"), QString(), 60, 60)));
        QString error;
        QVERIFY(ActivityTotals::rebuild(sqliteHandle(stat.store()), 0, &error));
        stat.clearHistory();
        QVERIFY(!ActivityTotals::isCurrent(sqliteHandle(stat.store()), 0));
        stat.updateHistoryTargets();
        QVERIFY(stat.historyAllTargets().isEmpty());
        QVERIFY(stat.dailyTotals().isEmpty());
    }
};

} // namespace tst_activitytotals

QTEST_GUILESS_MAIN(tst_activitytotals::TestActivityTotals)
#include "tst_activitytotals.moc"
