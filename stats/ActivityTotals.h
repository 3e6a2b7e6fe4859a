#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QVariantList>

struct sqlite3;

// Totals of the activity table per plan day, kept beside it so that the
// statistics of a range read a few thousand rows instead of every session.
// Triggers keep them with every write to `activity`; they are rebuilt from it
// when missing or built for another day-start hour or time zone. Plan day
// numbers are Julian day numbers. Works on any connection, on the thread
// that owns it.
namespace ActivityTotals {

// What the statistics page shows of one range of plan days.
struct Figures {
    struct Target {
        QByteArray name; // UTF-8
        qint64 focused = 0;
        qint64 visible = 0;
        int sessions = 0;
    };
    qint64 firstStarted = -1;   // epoch seconds of the first session with at least 10 focused seconds
    QString firstWhat;          // its website, or its application when it has none
    int firstFocused = 0;
    qint64 lastStarted = -1;    // epoch seconds of the latest start with focused time
    QVariantList daily;         // {"date", "focusTime", "visibleTime"} per plan day, ascending
    QList<Target> sites;
    QList<Target> apps;         // blank names included; the caller leaves them out
    QString firstError;
    QString lastError;
    QString passError;
    bool fromTotals = false;
};

struct Range {
    QDate from;
    QDate to;
    int hour = 0; // the day-start hour
};

// True when the totals exist and were built for this hour and the system's zone.
bool isCurrent(sqlite3 *db, int hour);
// Builds the totals and their triggers afresh, in one transaction.
bool rebuild(sqlite3 *db, int hour, QString *error);
// Drops the totals and their triggers (before a bulk delete of every session).
bool drop(sqlite3 *db, QString *error);
// The figures of a range: from the totals when `useTotals` and they are
// current, else from the sessions themselves. Both give the same figures.
Figures compute(sqlite3 *db, const Range &range, bool useTotals);

// Start of a plan day: the date at the day-start hour, local time.
qint64 planDayStart(const QDate &date, int hour);

} // namespace ActivityTotals
