#pragma once

// What the screen benchmarks share: the work from a user's action to the
// next frame on screen. The scene graph renders on the GUI thread (basic
// render loop), so that thread's CPU time from the action to the swapped
// frame is the frame's cost and the reported time; the wall time to the
// frame (waiting for the X server, the machine's load) is the counter wall_ms.
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <functional>

namespace FrameTiming {

// Waits for the next frame that reaches the screen.
inline bool waitForFrame(QQuickWindow &window)
{
    QSignalSpy frames(&window, &QQuickWindow::frameSwapped);
    window.requestUpdate();
    return frames.wait(2000);
}

inline double threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Times each action to its frame; `between` runs untimed after each one.
template <typename Action>
void timeToFrame(benchmark::State &state, QQuickWindow &window, Action action, const std::function<void()> &between = {})
{
    waitForFrame(window);
    double wall = 0;
    for (auto _ : state) {
        QSignalSpy frames(&window, &QQuickWindow::frameSwapped);
        QElapsedTimer timer;
        timer.start();
        const double cpu = threadCpuSeconds();
        action();
        if (!frames.wait(10000)) {
            state.SkipWithError("no frame");
            break;
        }
        state.SetIterationTime(threadCpuSeconds() - cpu);
        wall += double(timer.nsecsElapsed()) / 1e6;
        if (between)
            between();
    }
    state.counters["wall_ms"] = benchmark::Counter(wall / double(std::max<int64_t>(1, state.iterations())));
}

inline QQuickItem *findItem(QQuickItem *item, const std::function<bool(QQuickItem *)> &test)
{
    if (test(item))
        return item;
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = findItem(child, test))
            return found;
    }
    return nullptr;
}

} // namespace FrameTiming
