#pragma once

// The real watcher and plan engine on the test's own Xvfb, driven by their
// own timers as in the program, one test second per plan tick. The display
// tests of the engine build on it.
#include "engine/EngineTestKit.h"
#include "platform/desktop/DesktopBackend.h"
#include "platform/desktop/UtilsLinux.h"
#include "support/TestClock.h"
#include "support/TestDataDir.h"
#include "support/TestSteadyClock.h"
#include "support/TestTimeScale.h"
#include "support/XvfbSession.h"
#include "watcher/Watcher.h"
#include "watcher/WatcherTestKit.h"

#include <QTimer>

#include <functional>
#include <memory>

class RealDesktopRig
{
protected:
    std::shared_ptr<TestClock> m_clock;
    // How the watcher's timers run: on the system's clock, or on a test
    // clock that moves one window tick every 50 ms, four times as fast. The
    // fast pace suits desktops that answer at once (the test's own windows);
    // a real browser needs the real seconds between the checks. Faster still,
    // a tick lands in the window manager's passing focus changes of a window
    // just mapped.
    enum class Pace { RealTime, Fast };
    std::shared_ptr<TestSteadyClock> m_steady;
    QTimer m_pacer;
    bool m_pacing = false;
    std::unique_ptr<TestDataDir> m_data;
    std::unique_ptr<Watcher> m_watcher;
    std::unique_ptr<PlanEngine> m_engine;
    StubEngineSettings m_settings;
    PlanList m_plans;
    RecordingNotices m_notices;
    RecordingActivity m_activity;
    // The watcher's plan timer runs the plan tick, one test second each.
    struct TickController : WatcherController {
        std::function<void()> tick;
        void checkPlans() override { tick(); }
    } m_controller;
    // Plan ticks run so far, and the count when the window came to the front:
    // a block's bound counts ticks, not milliseconds, so that a loaded
    // machine's late timers fail nothing while a block a tick late still does.
    int m_ticksRun = 0;
    int m_frontTick = -1;

    // Ticks begun since the window came to the front, -1 before any front.
    int ticksSinceFront() const { return m_frontTick < 0 ? -1 : m_ticksRun - m_frontTick; }
    // Lets `count` more plan ticks run to their end.
    bool waitTicks(int count)
    {
        const int until = m_ticksRun + count;
        return QTest::qWaitFor([&] { return m_ticksRun >= until && !m_engine->tickInProgress(); },
                               scaledTimeout(count * 1000 + 10000));
    }

    void stopTicks()
    {
        if (m_watcher)
            m_watcher->pauseTicks(Watcher::WindowTick | Watcher::PlanTick);
    }
    void startTicks() { m_watcher->resumeTicks(Watcher::WindowTick | Watcher::PlanTick); }

    // A fresh watcher and engine with the given actions; the ticks wait for bringToFront.
    void setUpRealEngine(EngineActions &actions, Pace pace = Pace::RealTime)
    {
        m_clock = TestClock::install();
        if (pace == Pace::Fast) {
            // Before the watcher makes its timers, so that they run on it.
            m_steady = TestSteadyClock::install();
            m_pacer.setInterval(50);
            m_pacer.callOnTimeout([this] {
                // An action that waits with the event loop running comes back here: the clock
                // moves on once that tick is over, as the system's would.
                if (m_pacing)
                    return;
                m_pacing = true;
                m_steady->advance(200);
                m_pacing = false;
            });
            m_pacer.start();
        }
        m_data = std::make_unique<TestDataDir>();
        m_watcher = std::make_unique<Watcher>(); // the real desktop
        m_engine = std::make_unique<PlanEngine>(*m_watcher);
        m_watcher->setActivity(&m_activity);
        m_watcher->setEngine(m_engine.get());
        m_engine->setActions(&actions);
        m_engine->setSettings(&m_settings);
        m_engine->setPlans(&m_plans);
        m_engine->setNotices(&m_notices);
        m_notices.notices.clear();
        m_ticksRun = 0;
        m_frontTick = -1;
        m_controller.tick = [this] {
            ++m_ticksRun;
            m_clock->advance(1);
            m_engine->checkPlans();
        };
        m_watcher->setController(&m_controller);
        m_watcher->startTicks();
        stopTicks();
    }
    void tearDownRealEngine()
    {
        stopTicks();
        m_pacer.stop();
        m_pacer.disconnect();
        m_engine.reset();
        m_watcher.reset();
        if (m_steady) {
            TestSteadyClock::uninstall();
            m_steady.reset();
        }
        m_plans.plans.clear();
        m_data.reset();
        TestClock::uninstall();
        m_clock.reset();
    }

    // Brings a window to the front with the desktop's own tool while nothing
    // ticks, waits until it really is the active window, calls `inFront`,
    // then lets the watcher and engine run: the window has just come to the front.
    bool bringToFront(const XvfbSession &session, int id, const std::function<void()> &inFront)
    {
        stopTicks();
        bool ok = false;
        runOnDisplay(session, QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QString::number(id)}, &ok);
        if (!QTest::qWaitFor([&] { return UtilsLinux::backend()->activeWindowId() == id; }, 5000))
            return false;
        m_frontTick = m_ticksRun;
        inFront();
        startTicks();
        return true;
    }
};
