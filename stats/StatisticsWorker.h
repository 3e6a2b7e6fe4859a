#pragma once

#include "stats/ActivityTotals.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>

struct sqlite3;

// The statistics' own thread: the start-up repairs, the upkeep of the day
// totals and the refreshes of the statistics page, on a connection of its
// own to activity.db. Its functions run on that thread only; interrupt()
// may be called from any thread.
class StatisticsWorker : public QObject
{
    Q_OBJECT

public:
    explicit StatisticsWorker(const QString &path);
    ~StatisticsWorker() override;

    // The repairs of stored sessions; the backfill when `backfillMinutes` is given.
    void cleanup(const int *backfillMinutes, const std::function<void()> &backfillDone);
    // Rebuilds the totals when missing or built for another hour or zone.
    void prepareTotals(int hour);
    // Those totals ready, the figures of the range.
    ActivityTotals::Figures refresh(const ActivityTotals::Range &range);
    // Breaks off a statement in progress (the end of the program).
    void interrupt();

private:
    sqlite3 *connection();

    QString m_path;
    sqlite3 *m_db = nullptr;
    std::atomic<sqlite3 *> m_open{nullptr};
    bool m_failed = false;
};
