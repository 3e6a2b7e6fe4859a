#include "ControllerStatistic.h"

#include "platform/base/ClockSource.h"
#include "platform/base/PrivateFiles.h"
#include "platform/base/UtilsFunctions.h"
#include "stats/ActivityCleanup.h"
#include "stats/SqliteStatement.h"
#include "stats/StatsPaths.h"
#include "stats/StatisticsWorker.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QSqlError>
#include <QSqlRecord>
#include <QHash>
#include <QThread>
#include <QVariantMap>

#include <sqlite3.h>

Q_LOGGING_CATEGORY(lcStatistic, "zelmora.stats.controllerstatistic")

namespace {
const QString kConnectionName = QStringLiteral("store");
const QString kActivityTable = QStringLiteral("activity");
const QString kExclusionsTable = QStringLiteral("exclusions");
const QString kZombieMarker = QStringLiteral("fixZombieEndedAt.done");
const QString kOffsetMarker = QStringLiteral(".timeoffset_backfill_done");

// Read paths: the range index covers the statistics and today's total and lets
// the start-up de-duplication group without sorting. The partial indexes hold
// only the rows that a start-up repair step would change (normally none), so
// those steps no longer scan the whole table at every start.
const char *const kIndexSql[] = {
    "CREATE INDEX IF NOT EXISTS activity_range_idx ON activity (startedAt, appName, website, focusedTime, visibleTime)",
    "CREATE INDEX IF NOT EXISTS activity_fsext_idx ON activity (website) "
    "WHERE website LIKE 'filesystem:chrome-extension://%/%'",
    "CREATE INDEX IF NOT EXISTS activity_ext_idx ON activity (website) WHERE website LIKE 'chrome-extension://%/%'",
    "CREATE INDEX IF NOT EXISTS activity_mozext_idx ON activity (website) WHERE website LIKE 'moz-extension://%/%'",
    "CREATE INDEX IF NOT EXISTS activity_junk_idx ON activity (website) "
    "WHERE website LIKE 'file:///%' OR website LIKE 'blob:%'",
    "CREATE INDEX IF NOT EXISTS activity_overfocus_idx ON activity (startedAt) "
    "WHERE endedAt > startedAt AND focusedTime > endedAt - startedAt",
    "CREATE INDEX IF NOT EXISTS activity_negative_idx ON activity (startedAt) "
    "WHERE focusedTime < 0 OR visibleTime < 0 OR meetingTime < 0",
};

QVariant textOrNull(const QString &s)
{
    return s.isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(s);
}

QVariant secsOrNull(const QDateTime &dt)
{
    return dt.isValid() ? QVariant(dt.toSecsSinceEpoch()) : QVariant(QMetaType::fromType<qlonglong>());
}

using ActivityTotals::planDayStart;

int systemOffsetMinutes()
{
    ClockSource *source = UtilsFunctions::instance()->clockSource();
    const int secs = source ? source->systemOffsetFromUtc() : QDateTime::currentDateTime().offsetFromUtc();
    return secs / 60; // truncated toward zero
}

void touchMarker(const QString &name)
{
    PrivateFiles::makePrivateFolder(StatsPaths::settingsPath());
    PrivateFiles::createPrivateFile(StatsPaths::settingsPath() + QLatin1Char('/') + name);
}

bool markerExists(const QString &name)
{
    return QFile::exists(StatsPaths::settingsPath() + QLatin1Char('/') + name);
}

} // namespace

ControllerStatistic::ControllerStatistic(QObject *parent, Cleanup cleanup)
    : QObject(parent)
    , m_cleanupLater(cleanup == Cleanup::Later)
{
    setObjectName(QStringLiteral("controllerStatistic"));
    const QDate today = UtilsFunctions::instance(false)->getTodayWithOffset();
    m_lastSeenPlanDay = today;
    m_historyFrom = today.toString(QStringLiteral("yyyyMMdd"));
    m_historyTo = m_historyFrom;
    m_historyText = todayText(today);

    m_cooldownTimer = new QTimer(this);
    m_cooldownTimer->setInterval(10000);
    connect(m_cooldownTimer, &QTimer::timeout, this, &ControllerStatistic::unsetCooldown);

    lockSaving();
    setupStore();

    m_uiVisible = true;
    m_historyTimer = new QTimer(this);
    // Once a second while a view shows: the figures are made on the statistics' thread.
    connect(m_historyTimer, &QTimer::timeout, this, &ControllerStatistic::requestHistoryRefresh);
    m_historyTimer->setInterval(1000);
}

ControllerStatistic::~ControllerStatistic()
{
    if (m_workerThread) {
        m_worker->interrupt();
        m_workerThread->quit();
        m_workerThread->wait();
        delete m_worker;
    }
    m_updateQuery.reset();
    m_insertQuery.reset();
    m_todayQuery.reset();
    const bool ours = m_store.isValid();
    m_store.close();
    m_store = QSqlDatabase();
    if (ours)
        QSqlDatabase::removeDatabase(kConnectionName);
}

QString ControllerStatistic::databasePath()
{
    return StatsPaths::statisticsPath() + QStringLiteral("/activity.db");
}

// The store: set-up, the start-up repairs and the writes. The statistics
// page's model is in ControllerStatisticView.cpp.

void ControllerStatistic::setupStore()
{
    m_store = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnectionName);
    PrivateFiles::makePrivateFolder(StatsPaths::statisticsPath());
    // The database's journal files take its access rights.
    PrivateFiles::createPrivateFile(databasePath());
    m_store.setDatabaseName(databasePath());
    // Other connections to the same file (the coach's reader) wait instead of failing.
    m_store.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!m_store.open()) {
        qCCritical(lcStatistic) << "Cannot open database" << m_store.lastError().text();
        return;
    }
    if (const QString damage = damageOf(m_store); !damage.isEmpty())
        replaceDamagedStore(damage);
    {
        // Write-ahead log: readers never block the writer, and a killed process
        // leaves every committed session in place.
        QSqlQuery q(m_store);
        if (!q.exec(QStringLiteral("PRAGMA journal_mode=WAL")))
            qCCritical(lcStatistic) << "Cannot enable write-ahead logging:" << q.lastError().text();
        if (!q.exec(QStringLiteral("PRAGMA synchronous=NORMAL")))
            qCCritical(lcStatistic) << "Cannot set synchronous mode:" << q.lastError().text();
    }

    {
        QSqlQuery q(m_store);
        if (!q.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS exclusions (name TEXT NOT NULL UNIQUE)")))
            qCCritical(lcStatistic) << "Cannot create table" << kExclusionsTable << q.lastError().text();
    }

    if (ensureActivityTable()) {
        QSqlQuery q(m_store);
        for (const char *sql : kIndexSql) {
            if (!q.exec(QString::fromLatin1(sql)))
                qCCritical(lcStatistic) << "Cannot create index on" << kActivityTable << q.lastError().text();
        }
    }
    if (!m_cleanupLater)
        cleanupActivityData();
}

QString ControllerStatistic::damageOf(const QSqlDatabase &store)
{
    // The quick check reads every page but leaves out the costly index
    // comparisons; it says "ok" or what it found.
    QSqlQuery q(store);
    if (!q.exec(QStringLiteral("PRAGMA quick_check")))
        return q.lastError().text();
    QStringList found;
    int lines = 0;
    while (q.next()) {
        // A badly damaged file reports a line per cell: the first few tell enough.
        if (++lines <= 3)
            found << q.value(0).toString();
    }
    if (found == QStringList{QStringLiteral("ok")})
        return QString();
    if (lines > 3)
        found << QStringLiteral("%1 more").arg(lines - 3);
    return found.join(QStringLiteral("; "));
}

void ControllerStatistic::replaceDamagedStore(const QString &damage)
{
    m_store.close();
    const QString path = databasePath();
    const QString kept = path + QStringLiteral(".damaged-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    // The write-ahead log belongs to the damaged file: it goes with it.
    bool moved = QFile::rename(path, kept);
    for (const char *suffix : {"-wal", "-shm"}) {
        const QString part = path + QLatin1String(suffix);
        if (QFile::exists(part))
            moved = QFile::rename(part, kept + QLatin1String(suffix)) && moved;
    }
    if (!moved) {
        qCCritical(lcStatistic).noquote() << "The activity database" << path << "is damaged (" << damage
                                          << ") and cannot be moved aside; it stays in use.";
        m_store.open();
        return;
    }
    qCWarning(lcStatistic).noquote() << "The activity database" << path << "is damaged (" << damage << "). It is kept as"
                                     << kept << "and a new one is started.";
    m_damagedStoreKeptAs = kept;
    PrivateFiles::createPrivateFile(path);
    if (!m_store.open())
        qCCritical(lcStatistic) << "Cannot open database" << m_store.lastError().text();
}

bool ControllerStatistic::ensureActivityTable()
{
    QSqlQuery find(m_store);
    const bool prepared = find.prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?"));
    find.addBindValue(kActivityTable);
    if (!prepared || !find.exec()) {
        qCCritical(lcStatistic) << "Cannot create table" << kActivityTable << find.lastError().text();
        return false;
    }
    const bool present = find.next();
    find.finish();

    if (!present) {
        QSqlQuery q(m_store);
        const bool ok = q.exec(QStringLiteral(
            "CREATE TABLE activity (startedAt int, username text, focusedTime int, meetingTime int, timeoutSec int, "
            "appName text, title text, website text, incognito bool, timeOffset int, identifiable bool, "
            "\"groups\" text, visibleTime int, endedAt int, UNIQUE (startedAt, username, appName, website))"));
        if (ok)
            qCInfo(lcStatistic) << "Created database table" << kActivityTable << "with visibleTime column.";
        else
            qCCritical(lcStatistic) << "Cannot create table" << kActivityTable << m_store.lastError().text();
        return ok;
    }

    QSet<QString> columns;
    {
        QSqlQuery info(m_store);
        if (info.exec(QStringLiteral("PRAGMA table_info(activity)"))) {
            while (info.next())
                columns.insert(info.value(1).toString());
        }
    }
    struct Upgrade { const char *column; const char *sql; const char *adding; const char *done; };
    const Upgrade upgrades[] = {
        {"visibleTime", "ALTER TABLE activity ADD COLUMN visibleTime INTEGER DEFAULT 0",
         "table schema to add 'visibleTime' column...", "schema upgraded successfully."},
        {"endedAt", "ALTER TABLE activity ADD COLUMN endedAt INTEGER",
         "table schema to add 'endedAt' column...", "schema upgraded successfully (endedAt)."},
    };
    bool allPresent = true;
    for (const Upgrade &u : upgrades) {
        if (columns.contains(QLatin1String(u.column)))
            continue;
        qCInfo(lcStatistic).noquote() << "Upgrading" << kActivityTable << u.adding;
        QSqlQuery q(m_store);
        if (q.exec(QString::fromLatin1(u.sql))) {
            qCInfo(lcStatistic).noquote() << "Table" << kActivityTable << u.done;
        } else {
            qCCritical(lcStatistic).noquote() << "Failed to upgrade table schema for" << kActivityTable << ":"
                                              << q.lastError().text();
            allPresent = false;
        }
    }
    fixZombieEndedAt();
    return allPresent;
}

void ControllerStatistic::fixZombieEndedAt()
{
    if (markerExists(kZombieMarker))
        return;
    QSqlQuery q(m_store);
    if (q.exec(QStringLiteral("UPDATE activity SET endedAt = startedAt + focusedTime, timeoutSec = 0 "
                              "WHERE endedAt IS NOT NULL AND (endedAt - startedAt) > 3600 "
                              "AND (endedAt - startedAt) > focusedTime * 2 + 600"))) {
        const int rows = q.numRowsAffected();
        if (rows > 0)
            qCInfo(lcStatistic) << "Migration fixZombieEndedAt: corrected" << rows << "rows with inflated endedAt timestamps";
    } else {
        qCCritical(lcStatistic) << "Migration fixZombieEndedAt failed:" << q.lastError().text();
    }
    touchMarker(kZombieMarker);
}

void ControllerStatistic::cleanupActivityData()
{
    sqlite3 *db = sqliteHandle(m_store);
    if (!db) {
        qCCritical(lcStatistic) << "Failed to clean up activity data:" << "Database is not open";
        return;
    }
    const int minutes = systemOffsetMinutes();
    const bool backfill = !markerExists(kOffsetMarker);
    ActivityCleanup::run(db, backfill ? &minutes : nullptr, [] { touchMarker(kOffsetMarker); });
}

void ControllerStatistic::startCleanup()
{
    const int minutes = systemOffsetMinutes();
    const bool backfill = !markerExists(kOffsetMarker);
    const int hour = UtilsFunctions::instance(false)->nextDayOffsetHours();
    StatisticsWorker *w = worker();
    QMetaObject::invokeMethod(w, [this, w, minutes, backfill, hour] {
        w->cleanup(backfill ? &minutes : nullptr, [] { touchMarker(kOffsetMarker); });
        // The totals are ready before the statistics page first asks.
        w->prepareTotals(hour);
        QMetaObject::invokeMethod(this, [this] { emit cleanupFinished(); });
    });
}

StatisticsWorker *ControllerStatistic::worker()
{
    if (!m_worker) {
        m_workerThread = new QThread(this);
        m_workerThread->setObjectName(QStringLiteral("statistics"));
        m_worker = new StatisticsWorker(databasePath());
        m_worker->moveToThread(m_workerThread);
        m_workerThread->start(QThread::LowPriority);
    }
    return m_worker;
}

QSqlQuery *ControllerStatistic::savedQuery(std::unique_ptr<QSqlQuery> &slot, const char *sql)
{
    if (!slot) {
        auto q = std::make_unique<QSqlQuery>(m_store);
        if (!q->prepare(QString::fromLatin1(sql))) {
            m_lastPrepareError = q->lastError().text();
            return nullptr;
        }
        slot = std::move(q);
    }
    return slot.get();
}

bool ControllerStatistic::saveLocalActivity(const ActivityInfo &info)
{
    if (!m_store.isValid()) {
        qCCritical(lcStatistic) << "Database connection is invalid.";
        return false;
    }
    QString website = info.website;
    if (!website.isNull()) {
        if (website.startsWith(QLatin1String("filesystem:")))
            website.remove(0, 11);
        if (website.startsWith(QLatin1String("chrome-extension://")) && website.size() > 22) {
            const qsizetype slash = website.indexOf(QLatin1Char('/'), 22);
            if (slash >= 0)
                website.truncate(slash);
        } else if (website.startsWith(QLatin1String("moz-extension://")) && website.size() > 18) {
            const qsizetype slash = website.indexOf(QLatin1Char('/'), 18);
            if (slash >= 0)
                website.truncate(slash);
        } else if (website.startsWith(QLatin1String("file:///")) || website.startsWith(QLatin1String("blob:"))) {
            website = QString();
        }
    }
    const qint64 started = info.startedAt.toSecsSinceEpoch();

    QSqlQuery *update = savedQuery(m_updateQuery,
        "UPDATE activity SET focusedTime = ?, visibleTime = ?, meetingTime = ?, timeoutSec = ?, endedAt = ?, title = ? "
        "WHERE startedAt = ? AND appName = ? AND username IS ? AND website IS ?");
    bool ok = update != nullptr;
    if (ok) {
        update->bindValue(0, info.focusedTime);
        update->bindValue(1, info.visibleTime);
        update->bindValue(2, info.meetingTime);
        update->bindValue(3, info.timeout);
        update->bindValue(4, secsOrNull(info.endedAt));
        update->bindValue(5, textOrNull(info.title));
        update->bindValue(6, started);
        update->bindValue(7, textOrNull(info.appName));
        update->bindValue(8, textOrNull(info.username));
        update->bindValue(9, textOrNull(website));
        ok = update->exec();
    }
    if (!ok) {
        qCCritical(lcStatistic) << "Failed to execute activity UPDATE query:"
                                << (update ? update->lastError().text() : m_lastPrepareError);
        m_updateQuery.reset(); // prepared again next time, e.g. after a schema repair
        return false;
    }
    const int changed = update->numRowsAffected();
    update->finish();
    if (changed > 0)
        return true;

    QSqlQuery *insert = savedQuery(m_insertQuery,
        "INSERT INTO activity (startedAt, username, appName, website, focusedTime, visibleTime, meetingTime, "
        "timeoutSec, endedAt, title, incognito, timeOffset, identifiable, \"groups\") "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    ok = insert != nullptr;
    if (ok) {
        insert->bindValue(0, started);
        insert->bindValue(1, textOrNull(info.username));
        insert->bindValue(2, textOrNull(info.appName));
        insert->bindValue(3, textOrNull(website));
        insert->bindValue(4, info.focusedTime);
        insert->bindValue(5, info.visibleTime);
        insert->bindValue(6, info.meetingTime);
        insert->bindValue(7, info.timeout);
        insert->bindValue(8, secsOrNull(info.endedAt));
        insert->bindValue(9, textOrNull(info.title));
        insert->bindValue(10, info.incognito);
        insert->bindValue(11, textOrNull(info.timeOffset));
        insert->bindValue(12, info.identifiable);
        insert->bindValue(13, textOrNull(info.groups));
        ok = insert->exec();
    }
    if (!ok) {
        qCCritical(lcStatistic) << "Failed to execute activity INSERT query:"
                                << (insert ? insert->lastError().text() : m_lastPrepareError);
        m_insertQuery.reset();
        return false;
    }
    insert->finish();
    return true;
}

int ControllerStatistic::getTodayFocusedSeconds()
{
    if (!m_store.isValid())
        return 0;
    UtilsFunctions *uf = UtilsFunctions::instance(false);
    const int hour = uf->nextDayOffsetHours();
    const QDate day = uf->getTodayWithOffset();
    QSqlQuery *q = savedQuery(m_todayQuery,
        "SELECT SUM(focusedTime) FROM activity WHERE startedAt >= ? AND startedAt < ? AND focusedTime > 0");
    if (!q)
        return 0;
    q->bindValue(0, planDayStart(day, hour));
    q->bindValue(1, planDayStart(day.addDays(1), hour));
    int total = 0;
    if (q->exec() && q->next())
        total = q->value(0).toInt();
    else
        m_todayQuery.reset();
    if (m_todayQuery)
        m_todayQuery->finish();
    return total;
}

QStringList ControllerStatistic::readRecentWebsites()
{
    QStringList result;
    if (!m_store.isValid()) {
        qCCritical(lcStatistic) << "Cannot read recent websites, database is not valid.";
        return result;
    }
    // Newest first through the start-time index, stopping at the 50th distinct site:
    // the same list as grouping every site by its newest start, without the full scan.
    constexpr int limit = 50;
    QSqlQuery q(m_store);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT website FROM activity WHERE website IS NOT NULL AND website <> '' "
                               "AND website <> ' ' ORDER BY startedAt DESC"))) {
        qCCritical(lcStatistic) << "Failed to query for recent websites:" << q.lastError().text();
        return result;
    }
    QSet<QString> seen;
    while (result.size() < limit && q.next()) {
        const QString site = q.value(0).toString();
        if (!seen.contains(site)) {
            seen.insert(site);
            result.append(site);
        }
    }
    if (result.size() < limit && q.lastError().isValid()) { // a read that broke off half-way
        qCCritical(lcStatistic) << "Failed to query for recent websites:" << q.lastError().text();
        return QStringList();
    }
    return result;
}

bool ControllerStatistic::deleteHistory(const QString &name)
{
    if (!m_store.isValid() || !m_store.isOpen())
        return false;
    QSqlQuery q(m_store);
    const bool prepared = q.prepare(QStringLiteral("DELETE FROM activity WHERE appName = ? OR website = ?"));
    q.addBindValue(name);
    q.addBindValue(name);
    if (!prepared || !q.exec()) {
        qCCritical(lcStatistic).noquote() << "Cannot execute delete query: " + q.lastError().text();
        return false;
    }
    return q.numRowsAffected() > 0;
}

void ControllerStatistic::removeFromHistory(const QString &nameToRemove)
{
    if (!deleteHistory(nameToRemove))
        qCCritical(lcStatistic).noquote() << "Failed to delete history for: " + nameToRemove;
    requestHistoryRefresh();
}

bool ControllerStatistic::clearStoreTable(const QString &tableName)
{
    if (!m_store.isValid())
        return false;
    // Only the store's own table names are ever passed here; anything else is refused.
    if (tableName != kActivityTable && tableName != kExclusionsTable) {
        qCCritical(lcStatistic) << "Cannot delete rows from table" << tableName << "unknown table";
        return false;
    }
    if (tableName == kActivityTable) {
        // Every session goes: the totals go with them, not row by row, and
        // the next refresh builds them anew.
        QString error;
        if (sqlite3 *db = sqliteHandle(m_store); db && !ActivityTotals::drop(db, &error))
            qCCritical(lcStatistic) << "Cannot drop the day totals:" << error;
    }
    QSqlQuery q(m_store);
    const bool ok = q.exec(QStringLiteral("DELETE FROM ") + tableName);
    if (!ok)
        qCCritical(lcStatistic) << "Cannot delete rows from table" << tableName << m_store.lastError().text();
    return ok;
}

void ControllerStatistic::clearHistory()
{
    clearStoreTable(kActivityTable);
}

bool ControllerStatistic::loadExclusions()
{
    m_historyExclusions.clear();
    if (!m_store.isValid())
        return false;
    QSqlQuery q(m_store);
    if (!q.exec(QStringLiteral("SELECT name FROM exclusions")))
        return false;
    while (q.next())
        m_historyExclusions.append(q.value(0).toString());
    emit historyExclusionsChanged();
    return true;
}

bool ControllerStatistic::saveExclusions()
{
    if (!m_store.isValid())
        return false;
    QSqlQuery q(m_store);
    if (!q.prepare(QStringLiteral("INSERT OR REPLACE INTO exclusions (name) VALUES (?)")))
        return false;
    for (const QString &name : std::as_const(m_historyExclusions)) {
        q.bindValue(0, name);
        if (!q.exec())
            return false;
    }
    return true;
}

bool ControllerStatistic::saveHistory()
{
    if (isSavingLocked())
        return false;
    if (m_store.isValid() && !m_allTargets.isEmpty()) {
        qCDebug(lcStatistic) << "Legacy saveHistory() called, but is deprecated.";
        return true;
    }
    return false;
}

void ControllerStatistic::lockSaving() { m_savingLocked.exchange(true); }
void ControllerStatistic::unlockSaving() { m_savingLocked.exchange(false); }

void ControllerStatistic::setCooldown()
{
    if (!m_cooldownTimer->isActive())
        m_cooldownTimer->start();
    else
        lockSaving();
}

void ControllerStatistic::unsetCooldown()
{
    m_cooldownTimer->stop();
    unlockSaving();
}
