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
    QObject *correction = timer->findChild<QObject *>(QStringLiteral("heartbeat"), Qt::FindDirectChildrenOnly);
    if (!correction) {
        correction = new QObject(timer);
        correction->setObjectName(QStringLiteral("heartbeat"));
    }
    // Restarted before its first beat, the timer still holds that first
    // wait: its own interval is the one the correction keeps, unless
    // another was set since.
    int interval = timer->interval();
    const int pendingWait = correction->property("wait").toInt();
    if (pendingWait > 0 && interval == pendingWait)
        interval = correction->property("interval").toInt();
    correction->setProperty("wait", 0);
    // A restart before the first beat forgets the earlier one's correction.
    QObject::disconnect(timer, &QTimer::timeout, correction, nullptr);
    const int wait = firstWait(interval, monotonicNowMs());
    if (timer->isSingleShot() || wait == interval) {
        timer->start(interval);
        return;
    }
    timer->start(wait);
    correction->setProperty("wait", wait);
    correction->setProperty("interval", interval);
    // Set again at the first beat, the interval counts from there, unless
    // the timer's own slots set another one meanwhile.
    QObject::connect(
        timer, &QTimer::timeout, correction,
        [timer, correction, interval, wait] {
            correction->setProperty("wait", 0);
            if (timer->interval() == wait)
                timer->setInterval(interval);
        },
        Qt::SingleShotConnection);
}

} // namespace Heartbeat
