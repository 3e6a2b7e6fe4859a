#pragma once

#include <QtGlobal>

class QTimer;

// Repeating timers of whole (or half) seconds beat together on the steady
// clock's whole seconds, so that a still program wakes once a second for all
// of them instead of once for each at a phase of its own.
namespace Heartbeat {

// The beat a repeating timer of this interval keeps: 1000 or 500 ms, or 0 for
// none (an interval that is no multiple of either runs from its start).
int beatOf(int intervalMs);

// The first wait of such a timer started now: its interval, moved onto the
// nearest beat (at most half a beat shorter or longer).
int firstWait(int intervalMs, qint64 monotonicNowMs);

// Milliseconds on the monotonic clock that the event loop's timers run on.
qint64 monotonicNowMs();

// Starts a repeating timer with its interval, its first period moved onto the
// beat; it then repeats from there, and comes back onto the beat after it
// fired late.
void start(QTimer *timer);

} // namespace Heartbeat
