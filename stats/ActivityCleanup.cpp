#include "stats/ActivityCleanup.h"

#include <QList>
#include <QLoggingCategory>
#include <QString>

#include "stats/SqliteStatement.h"

#include <sqlite3.h>

Q_DECLARE_LOGGING_CATEGORY(lcStatistic)

namespace ActivityCleanup {
namespace {

constexpr int kBatchRows = 2000;
// Duplicates share their start, so the table is de-duplicated a week of starts at a time.
constexpr qint64 kSliceSeconds = 7 * 86400;
constexpr qint64 kBackfillRowids = 20000;

using Statement = SqliteStatement;

QString lastError(sqlite3 *db)
{
    return QString::fromUtf8(sqlite3_errmsg(db));
}

bool exec(sqlite3 *db, const char *sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// One repair: the ids of the rows it concerns, in batches, and the change of one row by id.
struct RowRepair {
    const char *ids;    // ?1: the last id done, ?2: the batch size
    const char *change; // ?1: the id
    const char *failure;
};

// Returns the rows changed, or -1 with the error logged.
int repairRows(sqlite3 *db, const RowRepair &r)
{
    Statement ids(db, r.ids);
    Statement change(db, r.change);
    if (!ids || !change) {
        qCCritical(lcStatistic).noquote() << r.failure << lastError(db);
        return -1;
    }
    int changed = 0;
    sqlite3_int64 last = -1;
    for (;;) {
        QList<sqlite3_int64> batch;
        sqlite3_reset(ids.get());
        sqlite3_bind_int64(ids.get(), 1, last);
        sqlite3_bind_int(ids.get(), 2, kBatchRows);
        int rc;
        while ((rc = sqlite3_step(ids.get())) == SQLITE_ROW)
            batch.append(sqlite3_column_int64(ids.get(), 0));
        if (rc != SQLITE_DONE) {
            qCCritical(lcStatistic).noquote() << r.failure << lastError(db);
            return -1;
        }
        if (batch.isEmpty())
            return changed;
        exec(db, "BEGIN IMMEDIATE");
        for (sqlite3_int64 id : batch) {
            sqlite3_reset(change.get());
            sqlite3_bind_int64(change.get(), 1, id);
            if (sqlite3_step(change.get()) != SQLITE_DONE) {
                const QString error = lastError(db);
                exec(db, "ROLLBACK");
                qCCritical(lcStatistic).noquote() << r.failure << error;
                return -1;
            }
            changed += sqlite3_changes(db);
        }
        exec(db, "COMMIT");
        last = batch.last();
    }
}

#define ZELMORA_CUT(W, P, N) \
    "CASE WHEN instr(substr(" W ", " #P "), '/') > 0 THEN substr(" W ", 1, " #P " + instr(substr(" W ", " #P "), '/') - 2) " \
    "ELSE substr(" W ", 1, " #N ") END"
#define ZELMORA_IDS(COND) "SELECT rowid FROM activity WHERE (" COND ") AND rowid > ?1 ORDER BY rowid LIMIT ?2"
#define ZELMORA_CHANGE(SET, COND) "UPDATE activity SET " SET " WHERE rowid = ?1 AND (" COND ")"

// Duplicates by start, application and site (NULL sites equal): the most focused row stays.
int removeDuplicates(sqlite3 *db)
{
    const char *failure = "Failed to clean up activity data:";
    qint64 first = 0;
    qint64 last = -1;
    {
        Statement bounds(db, "SELECT min(startedAt), max(startedAt) FROM activity");
        if (!bounds || sqlite3_step(bounds.get()) != SQLITE_ROW) {
            qCCritical(lcStatistic).noquote() << failure << lastError(db);
            return -1;
        }
        if (sqlite3_column_type(bounds.get(), 0) == SQLITE_NULL)
            return 0;
        first = sqlite3_column_int64(bounds.get(), 0);
        last = sqlite3_column_int64(bounds.get(), 1);
    }
    Statement slice(db, "DELETE FROM activity WHERE rowid IN ("
                        " SELECT a.rowid FROM activity a JOIN ("
                        "  SELECT startedAt AS s, appName AS ap, website AS w FROM activity"
                        "  WHERE startedAt >= ?1 AND startedAt < ?2"
                        "  GROUP BY startedAt, appName, website HAVING count(*) > 1) d"
                        " ON a.startedAt = d.s AND a.appName IS d.ap AND a.website IS d.w"
                        " WHERE a.rowid <> (SELECT b.rowid FROM activity b WHERE b.startedAt = d.s AND b.appName IS d.ap"
                        "  AND b.website IS d.w ORDER BY b.focusedTime DESC LIMIT 1))");
    if (!slice) {
        qCCritical(lcStatistic).noquote() << failure << lastError(db);
        return -1;
    }
    int changed = 0;
    for (qint64 from = first; from <= last; from += kSliceSeconds) {
        sqlite3_reset(slice.get());
        sqlite3_bind_int64(slice.get(), 1, from);
        sqlite3_bind_int64(slice.get(), 2, from + kSliceSeconds);
        if (sqlite3_step(slice.get()) != SQLITE_DONE) {
            qCCritical(lcStatistic).noquote() << failure << lastError(db);
            return -1;
        }
        changed += sqlite3_changes(db);
    }
    return changed;
}

int backfillOffsets(sqlite3 *db, int minutes)
{
    const char *failure = "Failed to backfill timeOffset:";
    qint64 top = 0;
    {
        Statement bounds(db, "SELECT max(rowid) FROM activity");
        if (!bounds || sqlite3_step(bounds.get()) != SQLITE_ROW) {
            qCCritical(lcStatistic).noquote() << failure << lastError(db);
            return -1;
        }
        top = sqlite3_column_int64(bounds.get(), 0);
    }
    Statement slice(db, "UPDATE activity SET timeOffset = ?1 WHERE rowid >= ?2 AND rowid < ?3 "
                        "AND (timeOffset = 0 OR timeOffset IS NULL)");
    if (!slice) {
        qCCritical(lcStatistic).noquote() << failure << lastError(db);
        return -1;
    }
    int changed = 0;
    for (qint64 from = 0; from <= top; from += kBackfillRowids) {
        sqlite3_reset(slice.get());
        sqlite3_bind_int(slice.get(), 1, minutes);
        sqlite3_bind_int64(slice.get(), 2, from);
        sqlite3_bind_int64(slice.get(), 3, from + kBackfillRowids);
        if (sqlite3_step(slice.get()) != SQLITE_DONE) {
            qCCritical(lcStatistic).noquote() << failure << lastError(db);
            return -1;
        }
        changed += sqlite3_changes(db);
    }
    return changed;
}

} // namespace

void run(sqlite3 *db, const int *backfillMinutes, const std::function<void()> &backfillDone)
{
    // Cut an extension address before the first "/" at or after position p (1-based), else keep n characters.
    const RowRepair fsExt{ZELMORA_IDS("website LIKE 'filesystem:chrome-extension://%/%'"),
                          ZELMORA_CHANGE("website = " ZELMORA_CUT("replace(website, 'filesystem:', '')", 23, 21),
                                         "website LIKE 'filesystem:chrome-extension://%/%'"),
                          "Failed to clean filesystem extension URLs:"};
    const RowRepair ext{ZELMORA_IDS("website LIKE 'chrome-extension://%/%'"),
                        ZELMORA_CHANGE("website = " ZELMORA_CUT("website", 23, 21), "website LIKE 'chrome-extension://%/%'"),
                        "Failed to clean extension URLs:"};
    const RowRepair mozExt{ZELMORA_IDS("website LIKE 'moz-extension://%/%'"),
                           ZELMORA_CHANGE("website = " ZELMORA_CUT("website", 19, 17), "website LIKE 'moz-extension://%/%'"),
                           "Failed to clean moz-extension URLs:"};
    const RowRepair junk{ZELMORA_IDS("website LIKE 'file:///%' OR website LIKE 'blob:%'"),
                         ZELMORA_CHANGE("website = ''", "website LIKE 'file:///%' OR website LIKE 'blob:%'"),
                         "Failed to clean junk URLs:"};
    const RowRepair overfocus{ZELMORA_IDS("endedAt > startedAt AND focusedTime > endedAt - startedAt"),
                              ZELMORA_CHANGE("focusedTime = endedAt - startedAt",
                                             "endedAt > startedAt AND focusedTime > endedAt - startedAt"),
                              "Failed to cap focusedTime:"};
    const RowRepair negative{ZELMORA_IDS("focusedTime < 0 OR visibleTime < 0 OR meetingTime < 0"),
                             ZELMORA_CHANGE("focusedTime = max(focusedTime, 0), visibleTime = max(visibleTime, 0), "
                                            "meetingTime = max(meetingTime, 0)",
                                            "focusedTime < 0 OR visibleTime < 0 OR meetingTime < 0"),
                             "Failed to fix negative times:"};

    int rows = repairRows(db, fsExt);
    if (rows > 0)
        qCDebug(lcStatistic) << "Cleaned" << rows << "filesystem extension URLs.";
    rows = repairRows(db, ext);
    if (rows > 0)
        qCDebug(lcStatistic) << "Cleaned" << rows << "extension URLs.";
    repairRows(db, mozExt);
    repairRows(db, junk);
    removeDuplicates(db);
    rows = repairRows(db, overfocus);
    if (rows > 0)
        qCDebug(lcStatistic) << "Capped focusedTime on" << rows << "rows.";
    rows = repairRows(db, negative);
    if (rows > 0)
        qCDebug(lcStatistic) << "Fixed negative times on" << rows << "rows.";

    if (backfillMinutes) {
        rows = backfillOffsets(db, *backfillMinutes);
        if (rows > 0)
            qCInfo(lcStatistic) << "Backfilled timeOffset =" << *backfillMinutes << "on" << rows << "rows.";
        if (backfillDone)
            backfillDone();
    }
    qCDebug(lcStatistic) << "Cleanup of activity data completed successfully.";
}

#undef ZELMORA_CUT
#undef ZELMORA_IDS
#undef ZELMORA_CHANGE

} // namespace ActivityCleanup
