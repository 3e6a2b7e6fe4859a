#include "Heartbeat.h"

#include <QElapsedTimer>
#include <QTimer>

namespace Heartbeat {

int beatOf(int intervalMs)
{
    if (intervalMs <= 0)
        return 0;
    if (intervalMs % 1000 == 0)
        return 1000;
    if (intervalMs % 500 == 0)
        return 500;
    return 0;
}

int firstWait(int intervalMs, qint64 monotonicNowMs)
{
    const int beat = beatOf(intervalMs);
    if (beat == 0)
        return intervalMs;
    // The event loop's timers run on the monotonic clock: its whole seconds
    // are where the coarse timers of a second round to as well.
    const qint64 due = monotonicNowMs + intervalMs;
    const qint64 onBeat = (due + beat / 2) / beat * beat;
    return int(qMax<qint64>(1, onBeat - monotonicNowMs));
}

qint64 monotonicNowMs()
{
    QElapsedTimer now;
    now.start();
    return now.msecsSinceReference();
}

void start(QTimer *timer)
{
    QObject *keeper = timer->findChild<QObject *>(QStringLiteral("heartbeat"), Qt::FindDirectChildrenOnly);
    if (!keeper) {
        keeper = new QObject(timer);
        keeper->setObjectName(QStringLiteral("heartbeat"));
    }
    // Restarted while it waits for a beat, the timer holds that wait: its
    // own interval is the one kept, unless another was set since.
    int interval = timer->interval();
    const int pendingWait = keeper->property("wait").toInt();
    if (pendingWait > 0 && interval == pendingWait)
        interval = keeper->property("interval").toInt();
    QObject::disconnect(timer, &QTimer::timeout, keeper, nullptr);
    keeper->setProperty("wait", 0);
    keeper->setProperty("interval", interval);
    const int beat = beatOf(interval);
    if (timer->isSingleShot() || beat == 0) {
        timer->start(interval);
        return;
    }
    const auto toBeat = [timer, keeper, interval](qint64 now) {
        const int wait = firstWait(interval, now);
        keeper->setProperty("wait", wait == interval ? 0 : wait);
        timer->start(wait);
    };
    toBeat(monotonicNowMs());
    // At each firing: its own interval again after a wait for the beat, and
    // back onto the beat after a late one (a busy thread, a suspend), which
    // a repeating timer would otherwise keep for good. Left alone once its
    // own slots stopped it or set another interval.
    QObject::connect(timer, &QTimer::timeout, keeper, [timer, keeper, interval, beat, toBeat] {
        const int current = timer->interval();
        if (!timer->isActive() || (current != interval && current != keeper->property("wait").toInt()))
            return;
        const qint64 now = monotonicNowMs();
        const qint64 phase = now % beat;
        // Coarse timers fire up to a twentieth of their interval either side
        // and come back by themselves; a later firing (a busy thread at the
        // first beat) would keep its phase and wake the thread on its own.
        if (qMin(phase, beat - phase) > beat / 20) {
            toBeat(now);
        } else if (current != interval) {
            keeper->setProperty("wait", 0);
            timer->setInterval(interval);
        }
    });
}

} // namespace Heartbeat
