#pragma once

#include <functional>

struct sqlite3;

// The start-up repairs of stored sessions, in short batches, each in a
// transaction of its own, so that the session writes of another connection
// wait for one batch at most. Runs on the thread that owns the connection.
namespace ActivityCleanup {

// `backfillMinutes` is the offset for the one-time time-offset backfill, or
// nothing when it has run; `backfillDone` is called after it, whatever its outcome.
void run(sqlite3 *db, const int *backfillMinutes, const std::function<void()> &backfillDone);

} // namespace ActivityCleanup
