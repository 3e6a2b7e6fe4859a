#include "stats/StatsFixture.h"
#include "stats/ControllerStatistic.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSemaphore>
#include <QThread>
#include <QSqlError>
#include <QSqlRecord>
#include <QSignalSpy>
#include <QTest>

// One namespace per test file: several are built as one compile.
namespace tst_activitydatabase {

class TestActivityDatabase : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<StatsFixture> m_fx;
    QDateTime at(int day, int hour, int minute = 0) const
    {
        return QDateTime(QDate(2026, 12, day), QTime(hour, minute), Qt::UTC);
    }
    static QStringList columnsOf(const SideConnection &side)
    {
        QStringList cols;
        QSqlQuery q(side.db());
        q.exec(QStringLiteral("PRAGMA table_info(activity)"));
        while (q.next())
            cols << q.value(1).toString();
        return cols;
    }

private slots:
    void init() { m_fx = std::make_unique<StatsFixture>(); }
    void cleanup() { m_fx.reset(); }

    void newFolderCreatesSchema()
    {
        {
            ControllerStatistic stat;
            QVERIFY(stat.store().isOpen());
            QVERIFY(stat.isSavingLocked());
            QVERIFY(QFile::exists(m_fx->marker(".timeoffset_backfill_done")));
            QVERIFY(!QFile::exists(m_fx->marker("fixZombieEndedAt.done")));
        }
        {
            SideConnection side(m_fx->dbPath());
            QCOMPARE(columnsOf(side), (QStringList{"startedAt", "username", "focusedTime", "meetingTime", "timeoutSec",
                                                   "appName", "title", "website", "incognito", "timeOffset",
                                                   "identifiable", "groups", "visibleTime", "endedAt"}));
            QCOMPARE(side.scalar("PRAGMA journal_mode").toString(), QStringLiteral("wal"));
            QCOMPARE(side.scalar("SELECT count(*) FROM sqlite_master WHERE name = 'exclusions'").toInt(), 1);
        }
        ControllerStatistic second;
        QVERIFY(QFile::exists(m_fx->marker("fixZombieEndedAt.done")));
    }

    void upgradeFromOlderLayout()
    {
        {
            SideConnection side(m_fx->dbPath());
            QVERIFY(side.exec("CREATE TABLE activity (startedAt int, username text, focusedTime int, meetingTime int, "
                              "timeoutSec int, appName text, title text, website text, incognito bool, timeOffset int, "
                              "identifiable bool, groups text, UNIQUE (startedAt, username, appName, website))"));
            // 100 focused seconds but an end two hours on: inflated; a second row whose focus exceeds its span;
            // a third written with an extension page and a negative time.
            QVERIFY(side.exec("INSERT INTO activity (startedAt, appName, website, focusedTime, meetingTime, timeOffset) "
                              "VALUES (1000, 'Firefox', 'moz-extension://0123456789/page.html', -5, 3, 0)"));
        }
        QTest::ignoreMessage(QtInfoMsg, "Upgrading activity table schema to add 'visibleTime' column...");
        QTest::ignoreMessage(QtInfoMsg, "Table activity schema upgraded successfully.");
        QTest::ignoreMessage(QtInfoMsg, "Upgrading activity table schema to add 'endedAt' column...");
        QTest::ignoreMessage(QtInfoMsg, "Table activity schema upgraded successfully (endedAt).");
        {
            ControllerStatistic stat;
            QVERIFY(QFile::exists(m_fx->marker("fixZombieEndedAt.done")));
        }
        SideConnection side(m_fx->dbPath());
        const QStringList cols = columnsOf(side);
        QCOMPARE(cols.mid(cols.size() - 2), (QStringList{"visibleTime", "endedAt"}));
        QSqlQuery q(side.db());
        QVERIFY(q.exec("SELECT visibleTime, endedAt, website, focusedTime, meetingTime FROM activity"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 0);
        QVERIFY(q.value(1).isNull());
        QCOMPARE(q.value(2).toString(), QStringLiteral("moz-extension://0123456789"));
        QCOMPARE(q.value(3).toInt(), 0);
        QCOMPARE(q.value(4).toInt(), 3);
    }

    // The repairs at construction, and later in batches on the statistics'
    // own thread, as the program runs them once its window is shown.
    void startupRepairs_data()
    {
        QTest::addColumn<bool>("later");
        QTest::newRow("at construction") << false;
        QTest::newRow("later, in batches") << true;
    }
    void startupRepairs()
    {
        QFETCH(bool, later);
        {
            ControllerStatistic stat; // creates the table and the first marker
        }
        {
            SideConnection side(m_fx->dbPath());
            const char *rows[] = {
                // inflated end: span 7200 > 3600 and > 2*100+600
                "(100, 'A', NULL, 100, 7300, 0)",
                // focus above span: capped at every start
                "(200, 'B', NULL, 500, 300, 0)",
                // duplicates differing only by user name: the larger focus stays
                "(300, 'C', 'x.com', 10, NULL, 0)", "(300, 'C', 'x.com', 20, NULL, 0)",
                // NULL sites count as equal
                "(400, 'D', NULL, 5, NULL, 0)", "(400, 'D', NULL, 7, NULL, 0)",
                "(500, 'E', 'filesystem:chrome-extension://abcdefghijklmnopabcdefghijklmnop/x/y.html', 1, NULL, 0)",
                "(600, 'E', 'Chrome-Extension://abcdefghijklmnopabcdefghijklmnop/index.html', 1, NULL, 0)",
                "(700, 'E', 'blob:https://a.com/123', 1, NULL, 0)",
                "(800, 'E', 'file:///home/u/a.pdf', 1, NULL, 0)",
            };
            int user = 0;
            for (const char *r : rows) {
                QString sql = QStringLiteral("INSERT INTO activity (startedAt, appName, website, focusedTime, endedAt, "
                                             "timeOffset) VALUES ") + QLatin1String(r);
                QVERIFY2(side.exec(sql), qPrintable(sql));
                side.exec(QStringLiteral("UPDATE activity SET username = 'u%1' WHERE rowid = last_insert_rowid()").arg(user++));
            }
        }
        QFile::remove(m_fx->marker("fixZombieEndedAt.done"));
        QFile::remove(m_fx->marker(".timeoffset_backfill_done"));
        QTest::ignoreMessage(QtInfoMsg, "Migration fixZombieEndedAt: corrected 1 rows with inflated endedAt timestamps");
        if (later) {
            ControllerStatistic stat(nullptr, ControllerStatistic::Cleanup::Later);
            {
                // Nothing repaired yet: the start does not wait for it.
                SideConnection side(m_fx->dbPath(), QStringLiteral("before"));
                QCOMPARE(side.scalar("SELECT count(*) FROM activity WHERE startedAt = 300").toInt(), 2);
            }
            QSignalSpy done(&stat, &ControllerStatistic::cleanupFinished);
            stat.startCleanup();
            QVERIFY(done.wait(10000));
        } else {
            ControllerStatistic stat;
        }
        QVERIFY(QFile::exists(m_fx->marker(".timeoffset_backfill_done")));
        SideConnection side(m_fx->dbPath());
        QCOMPARE(side.scalar("SELECT endedAt FROM activity WHERE startedAt = 100").toInt(), 200);
        QCOMPARE(side.scalar("SELECT timeoutSec FROM activity WHERE startedAt = 100").toInt(), 0);
        QCOMPARE(side.scalar("SELECT focusedTime FROM activity WHERE startedAt = 200").toInt(), 100);
        QCOMPARE(side.scalar("SELECT count(*) FROM activity WHERE startedAt = 300").toInt(), 1);
        QCOMPARE(side.scalar("SELECT focusedTime FROM activity WHERE startedAt = 300").toInt(), 20);
        QCOMPARE(side.scalar("SELECT count(*) FROM activity WHERE startedAt = 400").toInt(), 1);
        QCOMPARE(side.scalar("SELECT focusedTime FROM activity WHERE startedAt = 400").toInt(), 7);
        QCOMPARE(side.scalar("SELECT website FROM activity WHERE startedAt = 500").toString(),
                 QStringLiteral("chrome-extension://abcdefghijklmnopabcdefghijklmnop"));
        QCOMPARE(side.scalar("SELECT website FROM activity WHERE startedAt = 600").toString(),
                 QStringLiteral("Chrome-Extension://abcdefghijklmnopabcdefghijklmnop"));
        QCOMPARE(side.scalar("SELECT website FROM activity WHERE startedAt = 700").toString(), QString(""));
        QCOMPARE(side.scalar("SELECT website FROM activity WHERE startedAt = 800").toString(), QString(""));
    }

    void websiteNormalisation_data()
    {
        QTest::addColumn<QString>("website");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("isNull");
        const QString id = QStringLiteral("abcdefghijklmnopabcdefghijklmnop");
        QTest::newRow("filesystem extension") << "filesystem:chrome-extension://" + id + "/popup/index.html"
                                              << "chrome-extension://" + id << false;
        QTest::newRow("extension") << "chrome-extension://" + id + "/a" << "chrome-extension://" + id << false;
        QTest::newRow("extension without page") << "chrome-extension://" + id << "chrome-extension://" + id << false;
        QTest::newRow("moz extension") << "moz-extension://1234-5678/options.html" << "moz-extension://1234-5678" << false;
        QTest::newRow("blob") << "blob:https://a.com/x" << QString() << true;
        QTest::newRow("file") << "file:///tmp/a.html" << QString() << true;
        QTest::newRow("case kept") << "Blob:x" << "Blob:x" << false;
        QTest::newRow("plain site") << "github.com" << "github.com" << false;
        QTest::newRow("hostile text") << "x'); DROP TABLE activity; --" << "x'); DROP TABLE activity; --" << false;
    }
    void websiteNormalisation()
    {
        QFETCH(QString, website);
        QFETCH(QString, stored);
        QFETCH(bool, isNull);
        ControllerStatistic stat;
        QVERIFY(stat.saveLocalActivity(makeActivity(at(15, 9), QStringLiteral("Chrome"), website, 30)));
        QSqlQuery q(stat.store());
        QVERIFY(q.exec("SELECT website FROM activity"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).isNull(), isNull);
        if (!isNull)
            QCOMPARE(q.value(0).toString(), stored);
        QVERIFY(!q.next());
    }

    void updateThenInsert()
    {
        ControllerStatistic stat;
        ActivityInfo a = makeActivity(at(15, 9), QStringLiteral("Chrome"), QStringLiteral("a.com"), 30, 40);
        a.groups = QStringLiteral("g1");
        a.incognito = true;
        QVERIFY(stat.saveLocalActivity(a));
        ActivityInfo b = a;
        b.focusedTime = 90;
        b.visibleTime = 100;
        b.meetingTime = 5;
        b.timeout = 7;
        b.title = QStringLiteral("second");
        b.endedAt = QDateTime();
        b.groups = QStringLiteral("changed");
        b.incognito = false;
        QVERIFY(stat.saveLocalActivity(b));
        QSqlQuery q(stat.store());
        QVERIFY(q.exec("SELECT focusedTime, visibleTime, meetingTime, timeoutSec, endedAt, title, \"groups\", incognito, "
                       "username FROM activity"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 90);
        QCOMPARE(q.value(1).toInt(), 100);
        QCOMPARE(q.value(2).toInt(), 5);
        QCOMPARE(q.value(3).toInt(), 7);
        QVERIFY(q.value(4).isNull());
        QCOMPARE(q.value(5).toString(), QStringLiteral("second"));
        QCOMPARE(q.value(6).toString(), QStringLiteral("g1")); // first save's values stay
        QCOMPARE(q.value(7).toBool(), true);
        QVERIFY(q.value(8).isNull());
        QVERIFY(!q.next());

        // A null user name updates only the row whose user is NULL; a named one gets its own row.
        ActivityInfo named = b;
        named.username = QStringLiteral("ann");
        QVERIFY(stat.saveLocalActivity(named));
        ActivityInfo app = makeActivity(at(15, 9), QStringLiteral("Chrome"), QString(), 3);
        QVERIFY(stat.saveLocalActivity(app));
        app.focusedTime = 4;
        QVERIFY(stat.saveLocalActivity(app));
        QVERIFY(q.exec("SELECT count(*) FROM activity"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 3);
    }

    void todayFocusedSecondsWithDayStart()
    {
        ControllerStatistic stat;
        m_fx->clock->setDayStartHour(4);
        m_fx->clock->setUtc(at(15, 3)); // plan day is the 14th, from 04:00 on the 14th
        stat.saveLocalActivity(makeActivity(at(14, 3, 59), "A", QString(), 5000)); // before the bound: nothing
        stat.saveLocalActivity(makeActivity(at(14, 4), "B", QString(), 100));
        stat.saveLocalActivity(makeActivity(at(14, 23, 30), "C", QString(), 200));
        stat.saveLocalActivity(makeActivity(at(15, 2), "D", "d.com", 50));
        stat.saveLocalActivity(makeActivity(at(15, 4), "E", QString(), 1000)); // next plan day
        ActivityInfo negative = makeActivity(at(15, 1), "F", QString(), 0);
        negative.focusedTime = -20;
        stat.saveLocalActivity(negative);
        QCOMPARE(stat.getTodayFocusedSeconds(), 350);
        m_fx->clock->setUtc(at(15, 5));
        QCOMPARE(stat.getTodayFocusedSeconds(), 1000);
    }

    void recentWebsites()
    {
        ControllerStatistic stat;
        for (int i = 0; i < 60; ++i)
            stat.saveLocalActivity(makeActivity(at(10, 0).addSecs(i * 60), "Chrome", QStringLiteral("s%1.com").arg(i), 10));
        stat.saveLocalActivity(makeActivity(at(11, 0), "Chrome", QStringLiteral("s0.com"), 10)); // newest again
        stat.saveLocalActivity(makeActivity(at(11, 1), "Chrome", QStringLiteral(" "), 10));
        stat.saveLocalActivity(makeActivity(at(11, 2), "Chrome", QStringLiteral(""), 10));
        stat.saveLocalActivity(makeActivity(at(11, 3), "Editor", QString(), 10));
        const QStringList sites = stat.readRecentWebsites();
        QCOMPARE(sites.size(), 50);
        QCOMPARE(sites.first(), QStringLiteral("s0.com"));
        QCOMPARE(sites.at(1), QStringLiteral("s59.com"));
        QCOMPARE(sites.last(), QStringLiteral("s11.com"));
        QCOMPARE(QSet<QString>(sites.begin(), sites.end()).size(), 50);
    }

    void deletions()
    {
        ControllerStatistic stat;
        stat.saveLocalActivity(makeActivity(at(15, 1), "same", QString(), 10));
        stat.saveLocalActivity(makeActivity(at(15, 2), "Chrome", "same", 10));
        stat.saveLocalActivity(makeActivity(at(15, 3), "Other", QString(), 10));
        QVERIFY(stat.deleteHistory(QStringLiteral("same")));
        QTest::ignoreMessage(QtCriticalMsg, "Failed to delete history for: nothing");
        QSignalSpy targets(&stat, &ControllerStatistic::historyTargetsChanged);
        stat.removeFromHistory(QStringLiteral("nothing"));
        QTRY_COMPARE(targets.count(), 1);
        QSqlQuery q(stat.store());
        QVERIFY(q.exec("SELECT appName FROM activity"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("Other"));
        QVERIFY(!q.next());
        QVERIFY(stat.clearStoreTable(QStringLiteral("activity")));
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Cannot delete rows from table"));
        QVERIFY(!stat.clearStoreTable(QStringLiteral("activity; DROP TABLE exclusions")));
    }

    void exclusionsAndLegacySave()
    {
        {
            SideConnection side(m_fx->dbPath());
            side.exec("CREATE TABLE exclusions (name TEXT NOT NULL UNIQUE)");
            side.exec("INSERT INTO exclusions VALUES ('Games')");
        }
        ControllerStatistic stat;
        QSignalSpy spy(&stat, &ControllerStatistic::historyExclusionsChanged);
        QVERIFY(stat.loadExclusions());
        QCOMPARE(stat.historyExclusions(), QStringList{"Games"});
        QCOMPARE(spy.count(), 1);
        QVERIFY(stat.saveExclusions());
        QVERIFY(!stat.saveHistory()); // locked since construction
        stat.unlockSaving();
        QVERIFY(!stat.saveHistory()); // nothing fills the legacy list
    }

    void otherConnectionWritesMeanwhile()
    {
        ControllerStatistic stat;
        SideConnection side(m_fx->dbPath());
        QVERIFY(side.exec("CREATE TABLE IF NOT EXISTS plan_events (t int)"));
        QSqlQuery reader(side.db());
        QVERIFY(reader.exec("BEGIN"));
        QVERIFY(reader.exec("SELECT count(*) FROM activity")); // an open read transaction
        QVERIFY(reader.next());
        QVERIFY(stat.saveLocalActivity(makeActivity(at(15, 9), "A", QString(), 10)));
        QVERIFY(reader.exec("COMMIT"));
        QVERIFY(side.exec("INSERT INTO plan_events VALUES (1)"));
        QCOMPARE(side.scalar("SELECT count(*) FROM activity").toInt(), 1);
    }

    void saveWaitsForAnotherWriter()
    {
        ControllerStatistic stat;
        QSemaphore locked, done;
        const QString path = m_fx->dbPath();
        std::unique_ptr<QThread> holder(QThread::create([&] {
            {
                SideConnection side(path, QStringLiteral("holder"));
                side.exec("CREATE TABLE IF NOT EXISTS block_events (t int)");
                QSqlQuery q(side.db());
                q.exec("BEGIN IMMEDIATE"); // the coach writing its own table
                q.exec("INSERT INTO block_events VALUES (1)");
                locked.release();
                QThread::msleep(300);
                q.exec("COMMIT");
            }
            done.release();
        }));
        holder->start();
        QVERIFY(locked.tryAcquire(1, 5000));
        QElapsedTimer waited;
        waited.start();
        QVERIFY(stat.saveLocalActivity(makeActivity(at(15, 9), "A", QString(), 10)));
        QVERIFY(waited.elapsed() >= 100); // it waited for the lock instead of failing
        QVERIFY(done.tryAcquire(1, 5000));
        holder->wait();
        QCOMPARE(stat.getTodayFocusedSeconds(), 10);
    }

    void foreignOrDamagedFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("text file") << QByteArray("this is not a database\n").repeated(200);
        QByteArray header("SQLite format 3");
        header.append('\0');
        QTest::newRow("damaged header") << header + QByteArray(4096, '\xff');
    }
    // A file that is no database, or a damaged one, is kept beside under a
    // name of its own, as it was, and a new database takes its place.
    void foreignOrDamagedFile()
    {
        QFETCH(QByteArray, content);
        {
            QFile f(m_fx->dbPath());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        ControllerStatistic stat;
        const QString kept = stat.damagedStoreKeptAs();
        QVERIFY(kept.startsWith(m_fx->dbPath() + QStringLiteral(".damaged-")));
        QFile f(kept);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), content); // the user's file, as it was
        QVERIFY(stat.saveLocalActivity(makeActivity(at(15, 9), "A", QString(), 10)));
        QCOMPARE(stat.getTodayFocusedSeconds(), 10);
        SideConnection side(m_fx->dbPath());
        QCOMPARE(side.scalar("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
    }

    void damagedPagesDoNotCrash()
    {
        {
            ControllerStatistic stat;
            for (int i = 0; i < 2000; ++i)
                stat.saveLocalActivity(makeActivity(at(15, 0).addSecs(i * 30), QStringLiteral("App%1").arg(i % 40),
                                                    QStringLiteral("site%1.com").arg(i % 70), 20));
        }
        {
            SideConnection side(m_fx->dbPath());
            side.exec("PRAGMA wal_checkpoint(TRUNCATE)");
        }
        {
            QFile f(m_fx->dbPath());
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.size() > 8 * 4096);
            for (qint64 page = 1; page * 4096 < f.size(); page += 2) { // every other page after the first
                f.seek(page * 4096 + 100);
                f.write(QByteArray(600, '\x5a'));
            }
        }
        ControllerStatistic stat; // must come up, whatever its statements report
        // The start's quick check found the damage: a new database from here on.
        QVERIFY(!stat.damagedStoreKeptAs().isEmpty());
        QVERIFY(QFileInfo(stat.damagedStoreKeptAs()).size() > 8 * 4096);
        QVERIFY(stat.saveLocalActivity(makeActivity(at(15, 9), "A", QString(), 10)));
        QCOMPARE(stat.getTodayFocusedSeconds(), 10);
        stat.readRecentWebsites();
        stat.updateHistoryTargets();
        stat.deleteHistory("App1");
        QVERIFY(stat.historyAllTargets().size() <= 110);
    }

    void aWholeDatabaseIsKept()
    {
        {
            ControllerStatistic stat;
            QVERIFY(stat.saveLocalActivity(makeActivity(at(15, 9), "A", QString(), 10)));
        }
        ControllerStatistic stat;
        QVERIFY(stat.damagedStoreKeptAs().isEmpty());
        QCOMPARE(stat.getTodayFocusedSeconds(), 10);
        QVERIFY(QDir(m_fx->folder).entryList({QStringLiteral("activity.db.damaged-*")}).isEmpty());
    }
};

} // namespace tst_activitydatabase

QTEST_GUILESS_MAIN(tst_activitydatabase::TestActivityDatabase)
#include "tst_activitydatabase.moc"
