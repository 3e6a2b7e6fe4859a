#include "coach/ActivityAnalyzer.h"

#include "coach/CoachFiles.h"
#include "platform/base/PrivateFiles.h"

#include <QDateTime>
#include <QJsonObject>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>

Q_LOGGING_CATEGORY(lcActivityAnalyzer, "zelmora.coach.activityanalyzer")

namespace {
const char kGroup[] = "AnonymousData";

struct MarkSpec
{
    const char *key;
    const char *timeKey;
    const char *timeSql;
};
const MarkSpec kMarks[] = {
    {"lastUploadRowId", "lastUploadRowTime", "SELECT startedAt FROM activity WHERE rowid = ?"},
    {"lastPlanEventUploadRowId", "lastPlanEventUploadRowTime", "SELECT timestamp FROM plan_events WHERE id = ?"},
    {"lastBlockEventUploadRowId", "lastBlockEventUploadRowTime", "SELECT timestamp FROM block_events WHERE id = ?"},
    {"lastAppEventUploadRowId", "lastAppEventUploadRowTime", "SELECT timestamp FROM app_events WHERE id = ?"},
};

QString iniKey(const char *key) { return QLatin1String(kGroup) + QLatin1Char('/') + QLatin1String(key); }

struct TableSql
{
    const char *create;
    const char *additions[2];
};

// The column additions bring tables of older layouts up to date; they fail
// harmlessly where the column is there already.
const TableSql kTables[] = {
    {"CREATE TABLE IF NOT EXISTS plan_events (id INTEGER PRIMARY KEY AUTOINCREMENT, timestamp INTEGER NOT NULL, "
     "eventType TEXT NOT NULL, planUuid TEXT NOT NULL, scheduleStyle TEXT NOT NULL, detail TEXT DEFAULT '', "
     "hashed INTEGER DEFAULT 1)",
     {"ALTER TABLE plan_events ADD COLUMN detail TEXT DEFAULT ''",
      "ALTER TABLE plan_events ADD COLUMN hashed INTEGER DEFAULT 1"}},
    {"CREATE TABLE IF NOT EXISTS block_events (id INTEGER PRIMARY KEY AUTOINCREMENT, timestamp INTEGER NOT NULL, "
     "planUuid TEXT NOT NULL, target TEXT NOT NULL, type TEXT NOT NULL, action TEXT NOT NULL, hashed INTEGER DEFAULT 1)",
     {"ALTER TABLE block_events ADD COLUMN hashed INTEGER DEFAULT 1", nullptr}},
    {"CREATE TABLE IF NOT EXISTS app_events (id INTEGER PRIMARY KEY AUTOINCREMENT, timestamp INTEGER NOT NULL, "
     "eventType TEXT NOT NULL, detail TEXT DEFAULT '')",
     {nullptr, nullptr}},
};

void putText(QJsonObject &row, const QString &name, const QVariant &value, bool skipEmpty = false)
{
    const QString text = value.toString();
    if (!skipEmpty || !text.isEmpty())
        row.insert(name, text);
}
} // namespace

ActivityAnalyzer::ActivityAnalyzer(QObject *parent)
    : QObject(parent), m_path(CoachFiles::activityDatabasePath())
{
    QSettings ini(CoachFiles::aiCoachIniPath(), QSettings::IniFormat);
    for (int i = 0; i < 4; ++i) {
        m_marks[i].rowId = ini.value(iniKey(kMarks[i].key), 0).toLongLong();
        m_marks[i].rowTime = ini.value(iniKey(kMarks[i].timeKey), -1).toLongLong();
    }
}

ActivityAnalyzer::~ActivityAnalyzer()
{
    // A connection another store still shares stays open.
    if (!m_addedConnection)
        return;
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QLatin1String(kConnectionName));
}

bool ActivityAnalyzer::openDatabase()
{
    if (m_db.isOpen())
        return true;
    if (!m_db.isValid()) {
        const QString name = QLatin1String(kConnectionName);
        if (QSqlDatabase::contains(name)) {
            m_db = QSqlDatabase::database(name, false);
        } else {
            m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            m_addedConnection = true;
            m_db.setDatabaseName(m_path);
            // The activity store writes the same file; wait for its lock instead of failing.
            m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
        }
    }
    if (!m_db.open()) {
        qCWarning(lcActivityAnalyzer).noquote() << "ActivityAnalyzer: Failed to open activity.db:"
                                                << m_db.lastError().driverText();
        emit error(QStringLiteral("Failed to open activity database"));
        return false;
    }
    return true;
}

void ActivityAnalyzer::prepareTable(Table table)
{
    if (m_prepared[table])
        return;
    QSqlQuery q(m_db);
    q.exec(QString::fromLatin1(kTables[table].create));
    for (const char *sql : kTables[table].additions) {
        if (sql)
            q.exec(QString::fromLatin1(sql));
    }
    m_prepared[table] = true;
}

void ActivityAnalyzer::savePlanEvent(const QString &eventType, const QString &planUuid, const QString &scheduleStyle,
                                     const QString &detail)
{
    if (!openDatabase())
        return;
    prepareTable(PlanEvents);
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("INSERT INTO plan_events (timestamp, eventType, planUuid, scheduleStyle, detail, hashed) "
                             "VALUES (?, ?, ?, ?, ?, 0)"));
    q.addBindValue(QDateTime::currentSecsSinceEpoch());
    q.addBindValue(eventType);
    q.addBindValue(planUuid);
    q.addBindValue(scheduleStyle);
    q.addBindValue(detail);
    if (!q.exec())
        qCWarning(lcActivityAnalyzer).noquote() << "ActivityAnalyzer: Failed to save plan event:" << q.lastError().text();
}

void ActivityAnalyzer::saveBlockEvent(qint64 timestamp, const QString &planUuid, const QString &target,
                                      const QString &type, const QString &action)
{
    if (!openDatabase())
        return;
    prepareTable(BlockEvents);
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("INSERT INTO block_events (timestamp, planUuid, target, type, action, hashed) "
                             "VALUES (?, ?, ?, ?, ?, 0)"));
    q.addBindValue(timestamp);
    q.addBindValue(planUuid);
    q.addBindValue(target);
    q.addBindValue(type);
    q.addBindValue(action);
    if (!q.exec())
        qCWarning(lcActivityAnalyzer).noquote() << "ActivityAnalyzer: Failed to save block event:" << q.lastError().text();
}

void ActivityAnalyzer::saveAppEvent(const QString &eventType, const QString &detail)
{
    if (!openDatabase())
        return;
    prepareTable(AppEvents);
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("INSERT INTO app_events (timestamp, eventType, detail) VALUES (?, ?, ?)"));
    q.addBindValue(QDateTime::currentSecsSinceEpoch());
    q.addBindValue(eventType);
    q.addBindValue(detail);
    if (!q.exec())
        qCWarning(lcActivityAnalyzer).noquote() << "ActivityAnalyzer: Failed to save app event:" << q.lastError().text();
}

QJsonArray ActivityAnalyzer::getActivityBatch(qint64 sinceRowId)
{
    if (!openDatabase())
        return QJsonArray();
    return readActivity(QStringLiteral("a.rowid > ?"), sinceRowId);
}

QJsonArray ActivityAnalyzer::getPendingActivity()
{
    if (!openDatabase())
        return QJsonArray();
    QJsonArray rows;
    if (prepareRewriteLog())
        rows = readActivity(QStringLiteral("a.rowid <= ? AND r.changes IS NOT NULL"), m_marks[ActivityMark].rowId);
    for (const QJsonValue &row : readActivity(QStringLiteral("a.rowid > ?"), m_marks[ActivityMark].rowId))
        rows.append(row);
    return rows;
}

bool ActivityAnalyzer::prepareRewriteLog()
{
    if (m_rewriteLog)
        return true;
    QSqlQuery q(m_db);
    // One record per rewritten row, counting its rewrites; the activity
    // store's updates pay one keyed upsert.
    if (!q.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS coach_activity_rewrites (activityRowId INTEGER PRIMARY KEY, "
                               "changes INTEGER NOT NULL DEFAULT 1)"))
        || !q.exec(QStringLiteral("CREATE TRIGGER IF NOT EXISTS coach_activity_rewritten AFTER UPDATE ON activity "
                                  "BEGIN INSERT INTO coach_activity_rewrites (activityRowId, changes) VALUES (new.rowid, 1) "
                                  "ON CONFLICT(activityRowId) DO UPDATE SET changes = changes + 1; END"))) {
        qCWarning(lcActivityAnalyzer).noquote() << "ActivityAnalyzer: Failed to prepare the rewrite record:"
                                                << q.lastError().text();
        return false;
    }
    m_rewriteLog = true;
    return true;
}

QJsonArray ActivityAnalyzer::readActivity(const QString &where, qint64 bound)
{
    QJsonArray rows;
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    const QString changes = m_rewriteLog ? QStringLiteral("r.changes") : QStringLiteral("NULL");
    const QString join = m_rewriteLog ? QStringLiteral(" LEFT JOIN coach_activity_rewrites r ON r.activityRowId = a.rowid")
                                      : QString();
    q.prepare(QStringLiteral("SELECT a.rowid, a.startedAt, a.focusedTime, a.visibleTime, a.meetingTime, a.timeoutSec, "
                             "a.appName, a.website, a.incognito, a.timeOffset, a.endedAt, %1 FROM activity a%2 "
                             "WHERE %3 ORDER BY a.rowid ASC")
                  .arg(changes, join, where));
    q.addBindValue(bound);
    if (!q.exec()) {
        qCWarning(lcActivityAnalyzer).noquote() << "ActivityAnalyzer: Query failed:" << q.lastError().text();
        emit error(QStringLiteral("Failed to query activity data"));
        return rows;
    }
    while (q.next()) {
        QJsonObject row;
        row.insert(QStringLiteral("startedAt"), q.value(1).toLongLong());
        row.insert(QStringLiteral("focusedTime"), q.value(2).toInt());
        row.insert(QStringLiteral("visibleTime"), q.value(3).toInt());
        row.insert(QStringLiteral("meetingTime"), q.value(4).toInt());
        row.insert(QStringLiteral("timeoutSec"), q.value(5).toInt());
        putText(row, QStringLiteral("appName"), q.value(6));
        putText(row, QStringLiteral("website"), q.value(7));
        row.insert(QStringLiteral("incognito"), q.value(8).toBool());
        row.insert(QStringLiteral("timeOffset"), q.value(9).toInt());
        const qint64 ended = q.value(10).toLongLong();
        if (ended > 0)
            row.insert(QStringLiteral("endedAt"), ended);
        row.insert(kRowIdMember, q.value(0).toLongLong());
        if (!q.value(11).isNull())
            row.insert(kChangesMember, q.value(11).toLongLong());
        rows.append(row);
    }
    return rows;
}

void ActivityAnalyzer::confirmActivityRows(const QJsonArray &rows)
{
    qint64 newest = m_marks[ActivityMark].rowId;
    bool rewritten = false;
    for (const QJsonValue &row : rows) {
        newest = qMax(newest, rowIdOf(row));
        rewritten = rewritten || row.toObject().contains(kChangesMember);
    }
    if (newest != m_marks[ActivityMark].rowId)
        storeMark(ActivityMark, newest);
    if (!rewritten || !openDatabase())
        return;
    m_db.transaction();
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("DELETE FROM coach_activity_rewrites WHERE activityRowId = ? AND changes = ?"));
    for (const QJsonValue &row : rows) {
        const QJsonObject object = row.toObject();
        if (!object.contains(kChangesMember))
            continue;
        q.addBindValue(rowIdOf(row));
        q.addBindValue(object.value(kChangesMember).toInteger());
        q.exec();
    }
    m_db.commit();
}

QJsonArray ActivityAnalyzer::readEvents(const char *table, const QStringList &columns, qint64 sinceRowId)
{
    QJsonArray rows;
    if (!openDatabase())
        return rows;
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    // A table not made yet reads as empty, without a message.
    if (!q.prepare(QStringLiteral("SELECT id, %1 FROM %2 WHERE id > ? ORDER BY id ASC")
                       .arg(columns.join(QStringLiteral(", ")), QLatin1String(table))))
        return rows;
    q.addBindValue(sinceRowId);
    if (!q.exec())
        return rows;
    while (q.next()) {
        QJsonObject row;
        for (int i = 0; i < columns.size(); ++i) {
            const QString &column = columns.at(i);
            const QVariant value = q.value(i + 1);
            if (column == QLatin1String("timestamp"))
                row.insert(column, value.toLongLong());
            else if (column == QLatin1String("hashed"))
                row.insert(kHashedMember, value.toInt());
            else
                putText(row, column, value, column == QLatin1String("detail")); // an empty detail is left out
        }
        row.insert(kRowIdMember, q.value(0).toLongLong());
        rows.append(row);
    }
    return rows;
}

QJsonArray ActivityAnalyzer::getPlanEventBatch(qint64 sinceRowId)
{
    static const QStringList columns = {"timestamp", "eventType", "planUuid", "scheduleStyle", "detail", "hashed"};
    return readEvents("plan_events", columns, sinceRowId);
}

QJsonArray ActivityAnalyzer::getBlockEventBatch(qint64 sinceRowId)
{
    static const QStringList columns = {"timestamp", "planUuid", "target", "type", "action", "hashed"};
    return readEvents("block_events", columns, sinceRowId);
}

QJsonArray ActivityAnalyzer::getAppEventBatch(qint64 sinceRowId)
{
    static const QStringList columns = {"timestamp", "eventType", "detail"};
    return readEvents("app_events", columns, sinceRowId);
}

bool ActivityAnalyzer::rowTime(MarkIndex index, qint64 rowId, qint64 *time, bool *found)
{
    QSqlQuery q(m_db);
    if (!q.prepare(QString::fromLatin1(kMarks[index].timeSql)))
        return false;
    q.addBindValue(rowId);
    if (!q.exec())
        return false;
    *found = q.next();
    *time = *found ? q.value(0).toLongLong() : -1;
    return true;
}

void ActivityAnalyzer::checkMark(MarkIndex index)
{
    Mark &mark = m_marks[index];
    if (mark.rowId <= 0)
        return;
    qint64 time = -1;
    bool found = false;
    // A table that does not answer (busy, not made yet) keeps its mark.
    if (!rowTime(index, mark.rowId, &time, &found))
        return;
    if (found && (mark.rowTime < 0 || mark.rowTime == time))
        return;
    qCInfo(lcActivityAnalyzer).noquote() << "ActivityAnalyzer: The row at upload mark" << kMarks[index].key
                                         << "is gone or another; sending the table again from the start";
    storeMark(index, 0);
}

ActivityAnalyzer::Pending ActivityAnalyzer::readPending()
{
    Pending pending;
    if (!openDatabase())
        return pending;
    for (MarkIndex index : {ActivityMark, PlanMark, BlockMark, AppMark})
        checkMark(index);
    pending.activities = getPendingActivity();
    pending.planEvents = getPlanEventBatch(m_marks[PlanMark].rowId);
    pending.blockEvents = getBlockEventBatch(m_marks[BlockMark].rowId);
    pending.appEvents = getAppEventBatch(m_marks[AppMark].rowId);
    return pending;
}

int ActivityAnalyzer::pendingRowCount()
{
    if (!openDatabase())
        return 0;
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM activity WHERE rowid > ?"));
    q.addBindValue(m_marks[ActivityMark].rowId);
    return q.exec() && q.next() ? q.value(0).toInt() : 0;
}

qint64 ActivityAnalyzer::oldestActivityTimestamp()
{
    if (!openDatabase())
        return 0;
    QSqlQuery q(m_db);
    return q.exec(QStringLiteral("SELECT MIN(startedAt) FROM activity")) && q.next() ? q.value(0).toLongLong() : 0;
}

QString ActivityAnalyzer::lastAppEventType()
{
    if (!openDatabase())
        return QString();
    QSqlQuery q(m_db);
    return q.exec(QStringLiteral("SELECT eventType FROM app_events ORDER BY id DESC LIMIT 1")) && q.next()
               ? q.value(0).toString()
               : QString();
}

void ActivityAnalyzer::storeMark(MarkIndex index, qint64 rowId)
{
    qint64 time = -1;
    bool found = false;
    if (rowId > 0 && openDatabase())
        rowTime(index, rowId, &time, &found);
    m_marks[index] = {rowId, time};
    QSettings ini(CoachFiles::aiCoachIniPath(), QSettings::IniFormat);
    ini.setValue(iniKey(kMarks[index].key), rowId);
    ini.setValue(iniKey(kMarks[index].timeKey), time);
    ini.sync();
    PrivateFiles::keepPrivate(CoachFiles::aiCoachIniPath());
}

qint64 ActivityAnalyzer::rowIdOf(const QJsonValue &row)
{
    return row.toObject().value(kRowIdMember).toInteger();
}
