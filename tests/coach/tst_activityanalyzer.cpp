// The coach's event store on the real activity database: its three tables,
// the migration of older table layouts, the batches and the row-id marks.
#include "coach/CoachFixture.h"

#include "stats/ActivityRecords.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

// One namespace per test file: several are built as one compile.
namespace tst_activityanalyzer {

class TestActivityAnalyzer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { CoachFixture::setUpProcess(QStringLiteral("activityanalyzer")); }
    void freshInstallation();
    void eventsReadBack();
    void oldTableLayoutsGainColumns();
    void activityRowsOfTheStore();
    void marksFollowRowIds();
    void emptiedTableLowersMark();
    void unreadableDatabase();

private:
    static QStringList tables(CoachFixture &f)
    {
        QStringList names;
        QSqlQuery q(f.connection());
        q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
        while (q.next())
            names << q.value(0).toString();
        return names;
    }
};

void TestActivityAnalyzer::freshInstallation()
{
    CoachFixture f;
    ActivityAnalyzer store;
    QCOMPARE(store.lastAppEventType(), QString());
    QVERIFY(store.getPlanEventBatch(0).isEmpty());
    QVERIFY(store.getBlockEventBatch(0).isEmpty());
    QVERIFY(store.getAppEventBatch(0).isEmpty());
    QVERIFY(store.readPending().isEmpty());
    QCOMPARE(store.pendingRowCount(), 0);
    QCOMPARE(store.oldestActivityTimestamp(), 0);
    // Reading never makes the coach's tables; the activity store's are there.
    const QStringList names = tables(f);
    QVERIFY(names.contains(QStringLiteral("activity")));
    QVERIFY(!names.contains(QStringLiteral("plan_events")));
    QVERIFY(!names.contains(QStringLiteral("app_events")));
    QCOMPARE(store.lastUploadRowId(), 0);
}

void TestActivityAnalyzer::eventsReadBack()
{
    CoachFixture f;
    ActivityAnalyzer store;
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    store.savePlanEvent(QStringLiteral("start"), QStringLiteral("{uuid-1}"), QStringLiteral("Quick"), QString());
    store.savePlanEvent(QStringLiteral("edit"), QStringLiteral("{uuid-1}"), QStringLiteral("Weekly"),
                        QStringLiteral("protection: Random"));
    store.saveBlockEvent(1800000123, QStringLiteral("{uuid-2}"), QStringLiteral("game"), QStringLiteral("app"),
                         QStringLiteral("Close"));
    store.saveAppEvent(QStringLiteral("app_start"), QStringLiteral("manual"));
    store.saveAppEvent(QStringLiteral("app_stop"), QString());

    const QJsonArray plans = store.getPlanEventBatch(0);
    QCOMPARE(plans.size(), 2);
    const QJsonObject first = plans.at(0).toObject();
    QCOMPARE(first.value("eventType").toString(), QStringLiteral("start"));
    QCOMPARE(first.value("planUuid").toString(), QStringLiteral("{uuid-1}"));
    QCOMPARE(first.value("scheduleStyle").toString(), QStringLiteral("Quick"));
    QVERIFY(!first.contains("detail")); // an empty detail is left out
    QCOMPARE(first.value("_hashed").toInt(-1), 0); // this program's rows carry the plan's own uuid
    QVERIFY(first.value("timestamp").toInteger() >= before);
    QCOMPARE(plans.at(1).toObject().value("detail").toString(), QStringLiteral("protection: Random"));
    QVERIFY(ActivityAnalyzer::rowIdOf(plans.at(1)) > ActivityAnalyzer::rowIdOf(plans.at(0)));

    const QJsonObject block = store.getBlockEventBatch(0).at(0).toObject();
    const QJsonObject expectedBlock{{"timestamp", 1800000123}, {"planUuid", "{uuid-2}"}, {"target", "game"},
                                    {"type", "app"},           {"action", "Close"},      {"_hashed", 0},
                                    {"_rowId", 1}};
    QCOMPARE(block, expectedBlock);

    const QJsonArray apps = store.getAppEventBatch(0);
    QCOMPARE(apps.size(), 2);
    QCOMPARE(apps.at(0).toObject().value("detail").toString(), QStringLiteral("manual"));
    QVERIFY(!apps.at(1).toObject().contains("detail"));
    QVERIFY(!apps.at(1).toObject().contains("_hashed"));
    QCOMPARE(store.lastAppEventType(), QStringLiteral("app_stop"));

    // Above a mark only the newer rows come back; the row at the mark does not.
    QCOMPARE(store.getPlanEventBatch(ActivityAnalyzer::rowIdOf(plans.at(0))).size(), 1);
    QCOMPARE(store.getAppEventBatch(2).size(), 0);
}

void TestActivityAnalyzer::oldTableLayoutsGainColumns()
{
    CoachFixture f;
    // Tables as an older release made them: no detail, no hashed.
    QVERIFY(f.exec("CREATE TABLE plan_events (id INTEGER PRIMARY KEY AUTOINCREMENT, timestamp INTEGER NOT NULL, "
                   "eventType TEXT NOT NULL, planUuid TEXT NOT NULL, scheduleStyle TEXT NOT NULL)"));
    QVERIFY(f.exec("INSERT INTO plan_events (timestamp, eventType, planUuid, scheduleStyle) "
                   "VALUES (1700000000, 'start', 'a1b2c3d4e5f60718', 'Quick')"));
    QVERIFY(f.exec("CREATE TABLE block_events (id INTEGER PRIMARY KEY AUTOINCREMENT, timestamp INTEGER NOT NULL, "
                   "planUuid TEXT NOT NULL, target TEXT NOT NULL, type TEXT NOT NULL, action TEXT NOT NULL)"));
    QVERIFY(f.exec("INSERT INTO block_events (timestamp, planUuid, target, type, action) "
                   "VALUES (1700000001, '0011223344556677', 'news.example', 'website', 'Close Tab')"));

    ActivityAnalyzer store;
    // Before a save of this run the old tables are read as they are.
    QVERIFY(store.getPlanEventBatch(0).isEmpty());

    store.savePlanEvent(QStringLiteral("stop"), QStringLiteral("{new}"), QStringLiteral("Weekly"), QStringLiteral("manual"));
    store.saveBlockEvent(1700000002, QStringLiteral("{new}"), QStringLiteral("game"), QStringLiteral("app"),
                         QStringLiteral("Kill"));

    const QJsonArray plans = store.getPlanEventBatch(0);
    QCOMPARE(plans.size(), 2);
    QCOMPARE(plans.at(0).toObject().value("_hashed").toInt(), 1); // sent as stored
    QVERIFY(!plans.at(0).toObject().contains("detail"));
    QCOMPARE(plans.at(1).toObject().value("_hashed").toInt(-1), 0);
    QCOMPARE(plans.at(1).toObject().value("detail").toString(), QStringLiteral("manual"));

    const QJsonArray blocks = store.getBlockEventBatch(0);
    QCOMPARE(blocks.size(), 2);
    QCOMPARE(blocks.at(0).toObject().value("_hashed").toInt(), 1);
    QCOMPARE(blocks.at(0).toObject().value("planUuid").toString(), QStringLiteral("0011223344556677"));
    QCOMPARE(blocks.at(1).toObject().value("_hashed").toInt(-1), 0);

    // A second store in a new run prepares the tables again without harm.
    ActivityAnalyzer again;
    again.savePlanEvent(QStringLiteral("start"), QStringLiteral("{new}"), QStringLiteral("Weekly"), QString());
    QCOMPARE(again.getPlanEventBatch(0).size(), 3);
}

void TestActivityAnalyzer::activityRowsOfTheStore()
{
    CoachFixture f;
    ActivityInfo a;
    a.startedAt = QDateTime::fromSecsSinceEpoch(1800000000, Qt::UTC);
    a.endedAt = a.startedAt.addSecs(90);
    a.username = QStringLiteral("someone");
    a.appName = QStringLiteral("editor");
    a.website = QStringLiteral("docs.example");
    a.title = QStringLiteral("private title");
    a.focusedTime = 80;
    a.visibleTime = 90;
    a.meetingTime = 5;
    a.timeout = 3;
    a.incognito = true;
    a.timeOffset = QStringLiteral("7200");
    QVERIFY(f.statistic->saveLocalActivity(a));
    // A session with no end recorded.
    QVERIFY(f.exec("INSERT INTO activity (startedAt, appName, website, focusedTime, visibleTime, meetingTime, "
                   "timeoutSec, incognito, timeOffset) VALUES (1700000000, 'shell', NULL, 10, 10, 0, 0, 0, 0)"));

    ActivityAnalyzer store;
    const QJsonArray rows = store.getActivityBatch(0);
    QCOMPARE(rows.size(), 2);
    const QJsonObject expected{{"startedAt", 1800000000}, {"focusedTime", 80},     {"visibleTime", 90},
                               {"meetingTime", 5},        {"timeoutSec", 3},       {"appName", "editor"},
                               {"website", "docs.example"}, {"incognito", true},   {"timeOffset", 7200},
                               {"endedAt", 1800000090},   {"_rowId", 1}};
    QCOMPARE(rows.at(0).toObject(), expected); // no title, no user name
    QVERIFY(!rows.at(1).toObject().contains("endedAt"));
    QCOMPARE(rows.at(1).toObject().value("website").toString(), QString());
    QCOMPARE(store.oldestActivityTimestamp(), 1700000000);
    QCOMPARE(store.pendingRowCount(), 2);
}

void TestActivityAnalyzer::marksFollowRowIds()
{
    CoachFixture f;
    f.addActivity(3, 1800000000);
    ActivityAnalyzer store;
    store.setLastUploadRowId(3);
    store.setLastPlanEventUploadRowId(7);
    store.setLastBlockEventUploadRowId(8);
    store.setLastAppEventUploadRowId(9);
    QCOMPARE(CoachFixture::ini(QStringLiteral("AnonymousData/lastUploadRowId")).toLongLong(), 3);
    QCOMPARE(CoachFixture::ini(QStringLiteral("AnonymousData/lastAppEventUploadRowId")).toLongLong(), 9);

    // A session that began before the newest uploaded one but was written
    // after it still lies above the mark.
    f.addActivity(1, 1700000000, QStringLiteral("late"));
    const QJsonArray rows = store.getActivityBatch(store.lastUploadRowId());
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.at(0).toObject().value("appName").toString(), QStringLiteral("late"));
    QCOMPARE(store.pendingRowCount(), 1);

    // The next run reads the marks back.
    ActivityAnalyzer next;
    QCOMPARE(next.lastUploadRowId(), 3);
    QCOMPARE(next.lastPlanEventUploadRowId(), 7);
    QCOMPARE(next.lastBlockEventUploadRowId(), 8);
    QCOMPARE(next.lastAppEventUploadRowId(), 9);
}

void TestActivityAnalyzer::emptiedTableLowersMark()
{
    CoachFixture f;
    f.addActivity(5);
    ActivityAnalyzer store;
    store.setLastUploadRowId(5);
    store.saveAppEvent(QStringLiteral("app_start"), QStringLiteral("manual"));
    store.setLastAppEventUploadRowId(1);
    QVERIFY(store.readPending().isEmpty());

    // The user clears the history; ids start again at 1, fewer rows than the mark.
    f.statistic->clearHistory();
    f.addActivity(3, 1900000000);
    ActivityAnalyzer::Pending pending = store.readPending();
    QCOMPARE(pending.activities.size(), 3);
    QCOMPARE(pending.activities.at(0).toObject().value("startedAt").toInteger(), 1900000000);
    QCOMPARE(store.lastUploadRowId(), 0);
    QCOMPARE(CoachFixture::ini(QStringLiteral("AnonymousData/lastUploadRowId")).toLongLong(), 0);
    QVERIFY(pending.appEvents.isEmpty()); // that table is as it was: its mark stays
    QCOMPARE(store.lastAppEventUploadRowId(), 1);

    // Cleared again, and more new rows than the mark: the row at the mark is another one.
    store.setLastUploadRowId(3);
    f.statistic->clearHistory();
    f.addActivity(8, 2000000000);
    pending = store.readPending();
    QCOMPARE(pending.activities.size(), 8);
    QCOMPARE(store.lastUploadRowId(), 0);
}

void TestActivityAnalyzer::unreadableDatabase()
{
    CoachFixture f;
    f.statistic.reset();
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
    const QString path = CoachFiles::activityDatabasePath();
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkpath(path)); // a folder where the file should be

    ActivityAnalyzer store;
    QSignalSpy errors(&store, &ActivityAnalyzer::error);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^ActivityAnalyzer: Failed to open activity.db:"));
    QVERIFY(!store.openDatabase());
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("Failed to open activity database"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^ActivityAnalyzer: Failed to open activity.db:"));
    store.saveAppEvent(QStringLiteral("app_start"), QStringLiteral("manual")); // lost, logged
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^ActivityAnalyzer: Failed to open activity.db:"));
    QCOMPARE(store.lastAppEventType(), QString());

    // The next operation tries again; a file without the activity table fails its query only.
    QVERIFY(QDir(path).removeRecursively());
    QVERIFY(store.openDatabase());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^ActivityAnalyzer: Query failed:"));
    QVERIFY(store.getActivityBatch(0).isEmpty());
    QCOMPARE(errors.last().at(0).toString(), QStringLiteral("Failed to query activity data"));
    store.saveAppEvent(QStringLiteral("app_start"), QStringLiteral("manual"));
    QCOMPARE(store.lastAppEventType(), QStringLiteral("app_start"));
}

} // namespace tst_activityanalyzer

QTEST_GUILESS_MAIN(tst_activityanalyzer::TestActivityAnalyzer)
#include "tst_activityanalyzer.moc"
