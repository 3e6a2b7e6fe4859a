#pragma once

// What the screen benchmarks share: the work from a user's action to the
// next frame on screen. The scene graph renders on the GUI thread (basic
// render loop), so that thread's CPU time from the action to the swapped
// frame is the frame's cost and the reported time; the wall time to the
// frame (waiting for the X server, the machine's load) is the counter wall_ms.
#include "app/QmlSetup.h"
#include "app/WindowControllerMain.h"
#include "support/TestClock.h"
#include "support/TestDataDir.h"
#include "support/XvfbSession.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QVariantList>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>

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
        // QTest's key and mouse functions process events, which may have
        // drawn the frame already; waiting then would time the next one.
        if (frames.isEmpty() && !frames.wait(10000)) {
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

// Targets "site-N.example.com" of type URL, their match types in turn.
inline QVariantList siteTargets(int count)
{
    QVariantList targets;
    for (int i = 0; i < count; ++i) {
        targets.append(QVariantMap{{QStringLiteral("type"), QStringLiteral("URL")},
                                   {QStringLiteral("value"), QStringLiteral("site-%1.example.com").arg(i)},
                                   {QStringLiteral("matchType"), i % 5}});
    }
    return targets;
}

// A private Xvfb (or the offscreen platform, for work that is not timed to
// a frame), the program's controllers at a fixed clock, and a scene in a
// window on it; the reason of a failure is printed.
struct SceneRig {
    enum Display { Xvfb, Offscreen };
    std::unique_ptr<XvfbSession> xvfb;
    std::unique_ptr<TestDataDir> data;
    std::unique_ptr<QApplication> app;
    std::shared_ptr<TestClock> clock;
    std::unique_ptr<WindowControllerMain> main;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    QQuickItem *root = nullptr;

    bool start(const QString &dataName, int &argc, char **argv, Display display = Xvfb)
    {
        if (display == Offscreen) {
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
                qputenv("QT_QPA_PLATFORM", "offscreen");
        } else {
            xvfb = std::make_unique<XvfbSession>();
            if (!xvfb->start()) {
                std::fprintf(stderr, "cannot start Xvfb: %s\n", qPrintable(xvfb->errorString()));
                return false;
            }
            xvfb->exportToEnvironment();
            qputenv("QSG_RENDER_LOOP", "basic");
        }
        data = std::make_unique<TestDataDir>(dataName);
        app = std::make_unique<QApplication>(argc, argv);
        clock = TestClock::install(QDateTime(QDate(2026, 3, 4), QTime(9, 30), Qt::UTC));
        QmlSetup::registerTypes();
        main = std::make_unique<WindowControllerMain>();
        return true;
    }

    // The scene's engine is set up first; `publish` adds what the scene reads.
    bool show(const char *scene, const QString &url, const QSize &size, const std::function<void(QQmlEngine &)> &publish = {})
    {
        engine = std::make_unique<QQmlEngine>();
        QmlSetup::setUpEngine(*engine, main.get());
        if (publish)
            publish(*engine);
        QQmlComponent component(engine.get());
        component.setData(scene, QUrl(url));
        root = qobject_cast<QQuickItem *>(component.create());
        if (!root) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            return false;
        }
        window = std::make_unique<QQuickWindow>();
        window->resize(size);
        root->setParentItem(window->contentItem());
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get(), 10000)) {
            std::fprintf(stderr, "the window was not shown\n");
            return false;
        }
        return true;
    }

    void stop()
    {
        delete root;
        root = nullptr;
        window.reset();
        engine.reset();
        main.reset();
        TestClock::uninstall();
    }
};

} // namespace FrameTiming
