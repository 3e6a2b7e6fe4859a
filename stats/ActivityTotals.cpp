#include "stats/ActivityTotals.h"

#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QTimeZone>
#include <QVariantMap>

#include "stats/SqliteStatement.h"

#include <sqlite3.h>

namespace ActivityTotals {
namespace {

constexpr int kVersion = 1;
constexpr int kFirstActivityMinSeconds = 10;
// A clock change moves a plan day's bounds against the plan day of the
// sessions near them by at most this much.
constexpr qint64 kBoundaryMargin = 3 * 3600;
// Totals are kept for single days and for aligned runs of 4, 16 and 64 days.
constexpr int kSpans[] = {64, 16, 4, 1};

using Statement = SqliteStatement;

bool exec(sqlite3 *db, const QByteArray &sql, QString *error)
{
    char *message = nullptr;
    if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    if (error)
        *error = QString::fromUtf8(message ? message : sqlite3_errmsg(db));
    sqlite3_free(message);
    return false;
}

QByteArray zoneId()
{
    return QTimeZone::systemTimeZoneId();
}

// A session's plan day (Julian day number), site flag and target name in SQL,
// for the row `r` ("NEW.", "OLD." or "").
QByteArray dayOf(const QByteArray &r, int hour)
{
    return "CAST(julianday(date(" + r + "startedAt - " + QByteArray::number(qint64(hour) * 3600)
        + ", 'unixepoch', 'localtime')) + 0.5 AS INTEGER)";
}
QByteArray siteOf(const QByteArray &r)
{
    return "(" + r + "website IS NOT NULL AND " + r + "website <> '' AND " + r + "website <> ' ')";
}
QByteArray nameOf(const QByteArray &r)
{
    return "CASE WHEN " + siteOf(r) + " THEN " + r + "website ELSE coalesce(" + r + "appName, '') END";
}

// Adds (sign 1) or takes away (sign -1) one session's figures.
QByteArray applyRow(const QByteArray &r, int hour, int sign)
{
    const QByteArray s = sign > 0 ? "" : "-";
    const QByteArray day = dayOf(r, hour);
    return "INSERT INTO activity_totals (span, block, site, name, focused, visible, sessions) "
           "SELECT s.span, d.day / s.span, " + siteOf(r) + ", " + nameOf(r) + ", "
        + s + "coalesce(" + r + "focusedTime, 0), " + s + "coalesce(" + r + "visibleTime, 0), " + s + "1 "
           "FROM (SELECT " + day + " AS day) d, "
           "(SELECT 1 AS span UNION ALL SELECT 4 UNION ALL SELECT 16 UNION ALL SELECT 64) s "
           "WHERE d.day IS NOT NULL "
           "ON CONFLICT (span, block, site, name) DO UPDATE SET focused = focused + excluded.focused, "
           "visible = visible + excluded.visible, sessions = sessions + excluded.sessions;"
           "INSERT INTO activity_day_totals (day, focused, visible, sessions) "
           "SELECT d.day, " + s + r + "focusedTime, " + s + "coalesce(" + r + "visibleTime, 0), " + s + "1 "
           "FROM (SELECT " + day + " AS day) d WHERE d.day IS NOT NULL AND " + r + "focusedTime > 0 "
           "ON CONFLICT (day) DO UPDATE SET focused = focused + excluded.focused, "
           "visible = visible + excluded.visible, sessions = sessions + excluded.sessions;";
}

QByteArray triggersSql(int hour)
{
    return "CREATE TRIGGER activity_totals_insert AFTER INSERT ON activity BEGIN " + applyRow("NEW.", hour, 1)
        + " END;"
          "CREATE TRIGGER activity_totals_update AFTER UPDATE OF startedAt, appName, website, focusedTime, "
          "visibleTime ON activity BEGIN "
        + applyRow("OLD.", hour, -1) + applyRow("NEW.", hour, 1)
        + " END;"
          "CREATE TRIGGER activity_totals_delete AFTER DELETE ON activity BEGIN "
        + applyRow("OLD.", hour, -1) + " END;";
}

const char kDropTriggers[] = "DROP TRIGGER IF EXISTS activity_totals_insert;"
                             "DROP TRIGGER IF EXISTS activity_totals_update;"
                             "DROP TRIGGER IF EXISTS activity_totals_delete;";

struct Sums {
    qint64 focused = 0;
    qint64 visible = 0;
    int count = 0;
    void add(qint64 f, qint64 v, int n)
    {
        focused += f;
        visible += v;
        count += n;
    }
};

// The plan day of a start: the local date of the start moved back by the
// day-start hour. Sessions come in start order, so the last day's bounds
// answer most of them.
class PlanDays
{
public:
    explicit PlanDays(int hour)
        : m_shift(qint64(hour) * 3600)
    {
    }
    qint64 of(qint64 started)
    {
        if (started < m_from || started >= m_to) {
            const QDate day = QDateTime::fromSecsSinceEpoch(started - m_shift, Qt::LocalTime).date();
            m_day = day.toJulianDay();
            m_from = QDateTime(day, QTime(0, 0), Qt::LocalTime).toSecsSinceEpoch() + m_shift;
            m_to = QDateTime(day.addDays(1), QTime(0, 0), Qt::LocalTime).toSecsSinceEpoch() + m_shift;
            if (started < m_from || started >= m_to) { // an odd zone change: no caching
                m_from = started;
                m_to = started;
            }
        }
        return m_day;
    }

private:
    qint64 m_shift;
    qint64 m_from = 0;
    qint64 m_to = 0;
    qint64 m_day = 0;
};

struct Accumulator {
    QHash<QByteArray, Sums> sites;
    QHash<QByteArray, Sums> apps;
    QMap<qint64, Sums> days;

    void addTarget(bool site, const char *name, int length, qint64 f, qint64 v, int n)
    {
        QHash<QByteArray, Sums> &bucket = site ? sites : apps;
        const QByteArray raw = QByteArray::fromRawData(name, length);
        auto it = bucket.find(raw);
        if (it == bucket.end())
            it = bucket.insert(QByteArray(name, length), Sums());
        it->add(f, v, n);
    }
};

const char *textOf(sqlite3_stmt *stmt, int column, int &length)
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, column));
    length = sqlite3_column_bytes(stmt, column);
    return text ? text : "";
}

bool isSiteValue(sqlite3_stmt *stmt, int column, const char *site, int length)
{
    return sqlite3_column_type(stmt, column) != SQLITE_NULL && length > 0 && !(length == 1 && site[0] == ' ');
}

// Visits the sessions that start in [from, to): start, application, site, focused, visible.
template <typename Visit>
bool scanSessions(sqlite3 *db, qint64 from, qint64 to, Visit visit, QString *error)
{
    Statement q(db, "SELECT startedAt, appName, website, focusedTime, visibleTime FROM activity "
                    "WHERE startedAt >= ?1 AND startedAt < ?2");
    if (!q) {
        *error = QString::fromUtf8(sqlite3_errmsg(db));
        return false;
    }
    sqlite3_bind_int64(q.get(), 1, from);
    sqlite3_bind_int64(q.get(), 2, to);
    int rc;
    while ((rc = sqlite3_step(q.get())) == SQLITE_ROW) {
        int appLength = 0;
        int siteLength = 0;
        const char *app = textOf(q.get(), 1, appLength);
        const char *site = textOf(q.get(), 2, siteLength);
        const bool isSite = isSiteValue(q.get(), 2, site, siteLength);
        visit(sqlite3_column_int64(q.get(), 0), isSite, isSite ? site : app, isSite ? siteLength : appLength,
              sqlite3_column_int64(q.get(), 3), sqlite3_column_int64(q.get(), 4));
    }
    if (rc != SQLITE_DONE) {
        *error = QString::fromUtf8(sqlite3_errmsg(db));
        return false;
    }
    return true;
}

bool fromSessions(sqlite3 *db, qint64 rangeStart, qint64 rangeEnd, int hour, Accumulator &acc, QString *error)
{
    PlanDays days(hour);
    return scanSessions(
        db, rangeStart, rangeEnd,
        [&](qint64 started, bool site, const char *name, int length, qint64 f, qint64 v) {
            acc.addTarget(site, name, length, f, v, 1);
            if (f > 0)
                acc.days[days.of(started)].add(f, v, 1);
        },
        error);
}

bool fromTotals(sqlite3 *db, const Range &range, qint64 rangeStart, qint64 rangeEnd, Accumulator &acc, QString *error)
{
    const qint64 first = range.from.toJulianDay();
    const qint64 last = range.to.toJulianDay();
    {
        Statement q(db, "SELECT site, name, focused, visible, sessions FROM activity_totals WHERE span = ?1 AND block = ?2");
        if (!q) {
            *error = QString::fromUtf8(sqlite3_errmsg(db));
            return false;
        }
        // The largest aligned runs that fit, then smaller ones at the ends.
        for (qint64 day = first; day <= last;) {
            int span = 1;
            for (int s : kSpans) {
                if (day % s == 0 && day + s - 1 <= last) {
                    span = s;
                    break;
                }
            }
            sqlite3_reset(q.get());
            sqlite3_bind_int(q.get(), 1, span);
            sqlite3_bind_int64(q.get(), 2, day / span);
            int rc;
            while ((rc = sqlite3_step(q.get())) == SQLITE_ROW) {
                int length = 0;
                const char *name = textOf(q.get(), 1, length);
                acc.addTarget(sqlite3_column_int(q.get(), 0) != 0, name, length, sqlite3_column_int64(q.get(), 2),
                              sqlite3_column_int64(q.get(), 3), sqlite3_column_int(q.get(), 4));
            }
            if (rc != SQLITE_DONE) {
                *error = QString::fromUtf8(sqlite3_errmsg(db));
                return false;
            }
            day += span;
        }
    }
    {
        Statement q(db, "SELECT day, focused, visible, sessions FROM activity_day_totals WHERE day >= ?1 AND day <= ?2");
        if (!q) {
            *error = QString::fromUtf8(sqlite3_errmsg(db));
            return false;
        }
        sqlite3_bind_int64(q.get(), 1, first);
        sqlite3_bind_int64(q.get(), 2, last);
        int rc;
        while ((rc = sqlite3_step(q.get())) == SQLITE_ROW)
            acc.days[sqlite3_column_int64(q.get(), 0)].add(sqlite3_column_int64(q.get(), 1),
                                                           sqlite3_column_int64(q.get(), 2),
                                                           sqlite3_column_int(q.get(), 3));
        if (rc != SQLITE_DONE) {
            *error = QString::fromUtf8(sqlite3_errmsg(db));
            return false;
        }
    }
    // The totals hold the sessions by plan day, the range holds them by
    // start: near the range's bounds a clock change can tell the two apart,
    // and there the sessions themselves settle it.
    PlanDays days(range.hour);
    auto settle = [&](qint64 started, bool site, const char *name, int length, qint64 f, qint64 v) {
        const bool inRange = started >= rangeStart && started < rangeEnd;
        const qint64 day = days.of(started);
        const bool inTotals = day >= first && day <= last;
        if (inRange == inTotals)
            return;
        const int sign = inRange ? 1 : -1;
        acc.addTarget(site, name, length, sign * f, sign * v, sign);
        if (f > 0)
            acc.days[day].add(sign * f, sign * v, sign);
    };
    if (rangeEnd - kBoundaryMargin <= rangeStart + kBoundaryMargin)
        return scanSessions(db, rangeStart - kBoundaryMargin, rangeEnd + kBoundaryMargin, settle, error);
    return scanSessions(db, rangeStart - kBoundaryMargin, rangeStart + kBoundaryMargin, settle, error)
        && scanSessions(db, rangeEnd - kBoundaryMargin, rangeEnd + kBoundaryMargin, settle, error);
}

} // namespace

qint64 planDayStart(const QDate &date, int hour)
{
    if (hour >= 0 && hour <= 23)
        return QDateTime(date, QTime(hour, 0), Qt::LocalTime).toSecsSinceEpoch();
    return QDateTime(date, QTime(0, 0), Qt::LocalTime).toSecsSinceEpoch() + qint64(hour) * 3600;
}

bool isCurrent(sqlite3 *db, int hour)
{
    Statement state(db, "SELECT hour, zone, version FROM activity_totals_state WHERE id = 1");
    if (!state || sqlite3_step(state.get()) != SQLITE_ROW)
        return false;
    int length = 0;
    const char *zone = textOf(state.get(), 1, length);
    if (sqlite3_column_int(state.get(), 0) != hour || QByteArray(zone, length) != zoneId()
        || sqlite3_column_int(state.get(), 2) != kVersion)
        return false;
    Statement triggers(db, "SELECT count(*) FROM sqlite_master WHERE type = 'trigger' AND name IN "
                           "('activity_totals_insert', 'activity_totals_update', 'activity_totals_delete')");
    return triggers && sqlite3_step(triggers.get()) == SQLITE_ROW && sqlite3_column_int(triggers.get(), 0) == 3;
}

bool rebuild(sqlite3 *db, int hour, QString *error)
{
    const QByteArray day = dayOf("", hour);
    // The write lock is held from the first statement on, so that no session
    // is written between the sums and the triggers that keep them.
    const QByteArray sql = QByteArray("BEGIN IMMEDIATE;") + kDropTriggers
        + "CREATE TABLE IF NOT EXISTS activity_totals (span INTEGER NOT NULL, block INTEGER NOT NULL, "
          "site INTEGER NOT NULL, name TEXT NOT NULL, focused INTEGER NOT NULL, visible INTEGER NOT NULL, "
          "sessions INTEGER NOT NULL, PRIMARY KEY (span, block, site, name)) WITHOUT ROWID;"
          "CREATE TABLE IF NOT EXISTS activity_day_totals (day INTEGER PRIMARY KEY, focused INTEGER NOT NULL, "
          "visible INTEGER NOT NULL, sessions INTEGER NOT NULL);"
          "CREATE TABLE IF NOT EXISTS activity_totals_state (id INTEGER PRIMARY KEY CHECK (id = 1), hour INTEGER, "
          "zone TEXT, version INTEGER);"
          "DELETE FROM activity_totals_state;"
          "DELETE FROM activity_totals;"
          "DELETE FROM activity_day_totals;"
          "INSERT INTO activity_totals (span, block, site, name, focused, visible, sessions) "
          "SELECT 1, day, site, name, sum(f), sum(v), count(*) FROM (SELECT "
        + day + " AS day, " + siteOf("") + " AS site, " + nameOf("")
        + " AS name, coalesce(focusedTime, 0) AS f, coalesce(visibleTime, 0) AS v FROM activity) "
          "WHERE day IS NOT NULL GROUP BY day, site, name;"
          "INSERT INTO activity_totals (span, block, site, name, focused, visible, sessions) "
          "SELECT s.span, t.block / s.span, t.site, t.name, sum(t.focused), sum(t.visible), sum(t.sessions) "
          "FROM activity_totals t, (SELECT 4 AS span UNION ALL SELECT 16 UNION ALL SELECT 64) s WHERE t.span = 1 "
          "GROUP BY s.span, t.block / s.span, t.site, t.name;"
          "INSERT INTO activity_day_totals (day, focused, visible, sessions) "
          "SELECT day, sum(focusedTime), sum(coalesce(visibleTime, 0)), count(*) FROM (SELECT "
        + day + " AS day, focusedTime, visibleTime FROM activity WHERE focusedTime > 0) "
          "WHERE day IS NOT NULL GROUP BY day;"
        + triggersSql(hour);
    if (!exec(db, sql, error)) {
        exec(db, "ROLLBACK", nullptr);
        return false;
    }
    Statement state(db, "INSERT INTO activity_totals_state (id, hour, zone, version) VALUES (1, ?1, ?2, ?3)");
    bool ok = bool(state);
    if (ok) {
        const QByteArray zone = zoneId();
        sqlite3_bind_int(state.get(), 1, hour);
        sqlite3_bind_text(state.get(), 2, zone.constData(), int(zone.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(state.get(), 3, kVersion);
        ok = sqlite3_step(state.get()) == SQLITE_DONE;
    }
    if (!ok) {
        if (error)
            *error = QString::fromUtf8(sqlite3_errmsg(db));
        exec(db, "ROLLBACK", nullptr);
        return false;
    }
    return exec(db, "COMMIT", error);
}

bool drop(sqlite3 *db, QString *error)
{
    return exec(db, QByteArray(kDropTriggers) + "DROP TABLE IF EXISTS activity_totals;"
                    "DROP TABLE IF EXISTS activity_day_totals;DROP TABLE IF EXISTS activity_totals_state;",
                error);
}

Figures compute(sqlite3 *db, const Range &range, bool useTotals)
{
    Figures figures;
    const qint64 rangeStart = planDayStart(range.from, range.hour);
    const qint64 rangeEnd = planDayStart(range.to.addDays(1), range.hour);

    {
        Statement q(db, "SELECT startedAt, website, appName, focusedTime FROM activity WHERE startedAt >= ?1 "
                        "AND startedAt < ?2 AND focusedTime >= ?3 ORDER BY startedAt LIMIT 1");
        int rc = SQLITE_ERROR;
        if (q) {
            sqlite3_bind_int64(q.get(), 1, rangeStart);
            sqlite3_bind_int64(q.get(), 2, rangeEnd);
            sqlite3_bind_int(q.get(), 3, kFirstActivityMinSeconds);
            rc = sqlite3_step(q.get());
        }
        if (rc == SQLITE_ROW) {
            figures.firstStarted = sqlite3_column_int64(q.get(), 0);
            int length = 0;
            const char *site = textOf(q.get(), 1, length);
            figures.firstWhat = QString::fromUtf8(site, length);
            if (figures.firstWhat.isEmpty() || figures.firstWhat == QLatin1String(" ")) {
                const char *app = textOf(q.get(), 2, length);
                figures.firstWhat = QString::fromUtf8(app, length);
            }
            figures.firstFocused = sqlite3_column_int(q.get(), 3);
        } else if (rc != SQLITE_DONE) {
            figures.firstError = QString::fromUtf8(sqlite3_errmsg(db));
        }
    }
    {
        Statement q(db, "SELECT startedAt FROM activity WHERE startedAt >= ?1 AND startedAt < ?2 "
                        "AND focusedTime > 0 ORDER BY startedAt DESC LIMIT 1");
        int rc = SQLITE_ERROR;
        if (q) {
            sqlite3_bind_int64(q.get(), 1, rangeStart);
            sqlite3_bind_int64(q.get(), 2, rangeEnd);
            rc = sqlite3_step(q.get());
        }
        if (rc == SQLITE_ROW)
            figures.lastStarted = sqlite3_column_int64(q.get(), 0);
        else if (rc != SQLITE_DONE)
            figures.lastError = QString::fromUtf8(sqlite3_errmsg(db));
    }

    Accumulator acc;
    QString error;
    bool done = false;
    if (useTotals && range.from.isValid() && range.to.isValid() && range.from <= range.to
        && isCurrent(db, range.hour)) {
        done = fromTotals(db, range, rangeStart, rangeEnd, acc, &error);
        figures.fromTotals = done;
        if (!done)
            acc = Accumulator(); // the sessions themselves then
    }
    if (!done && !fromSessions(db, rangeStart, rangeEnd, range.hour, acc, &error)) {
        figures.passError = error;
        return figures;
    }

    for (auto it = acc.days.cbegin(); it != acc.days.cend(); ++it) {
        if (it->count <= 0)
            continue;
        QVariantMap m;
        m.insert(QStringLiteral("date"), QDate::fromJulianDay(it.key()).toString(QStringLiteral("yyyy-MM-dd")));
        m.insert(QStringLiteral("focusTime"), int(it->focused));
        m.insert(QStringLiteral("visibleTime"), int(it->visible));
        figures.daily.append(m);
    }
    auto collect = [](const QHash<QByteArray, Sums> &from, QList<Figures::Target> &to) {
        to.reserve(from.size());
        for (auto it = from.cbegin(); it != from.cend(); ++it) {
            if (it->count > 0)
                to.append({it.key(), it->focused, it->visible, it->count});
        }
    };
    collect(acc.sites, figures.sites);
    collect(acc.apps, figures.apps);
    return figures;
}

} // namespace ActivityTotals
