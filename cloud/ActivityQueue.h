#pragma once

#include "stats/ActivityRecords.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>

// The cloud client's offline queue of failed activity uploads: cache.db in
// the settings folder, one table, oldest row first. It also keeps the one
// row whose upload is in flight, so a drain removes exactly the row it sent
// and two drains never run at once, and the refusals of each row, so a row
// the backend keeps refusing is set aside instead of blocking the queue.
// GUI thread only; one connection per queue.
class ActivityQueue
{
public:
    static const char *const kCreateStatement;
    static const char *const kFileName;
    static const char *const kSetAsideFileName;
    static constexpr int kMaxRows = 1000000;
    // A row refused this many times by a 4xx reply is set aside.
    static constexpr int kMaxRefusals = 3;

    ActivityQueue() = default;
    ~ActivityQueue();
    ActivityQueue(const ActivityQueue &) = delete;
    ActivityQueue &operator=(const ActivityQueue &) = delete;

    // Opens <folder>/cache.db and makes sure the table has its layout. A
    // folder that does not exist gets no queue file: the queue stays closed.
    bool open(const QString &folder);
    bool isOpen() const { return m_cacheDb.isOpen(); }
    QString filePath() const { return m_path; }
    QString connectionName() const { return m_connection; }

    // The row's timeOffset, userObjectId, deviceObjectId and
    // organizationObjectId are stored as given: the caller fills them.
    bool push(const ActivityInfo &row);
    // The oldest row; its rowid in *rowId when given.
    bool peek(ActivityInfo &row, qint64 *rowId = nullptr);
    bool pop();
    bool remove(qint64 rowId);
    // Rows, or -1 on a database error.
    int count() const;

    // The drain: the row whose create is in flight, -1 when none.
    qint64 inFlight() const { return m_inFlight; }
    void beginSend(qint64 rowId) { m_inFlight = rowId; }
    void endSend() { m_inFlight = -1; }
    // Counts one 4xx refusal of the row; true when it has reached the limit.
    bool refused(qint64 rowId) { return ++m_refusals[rowId] >= kMaxRefusals; }
    // Moves the row out of the queue into the set-aside file beside it, as
    // one JSON line with the reason; true when it left the queue.
    bool setAside(qint64 rowId, const QString &reason);
    QString setAsidePath() const;

private:
    bool ensureTable();

    QSqlDatabase m_cacheDb;
    QString m_connection;
    QString m_path;
    qint64 m_inFlight = -1;
    QHash<qint64, int> m_refusals;
};
