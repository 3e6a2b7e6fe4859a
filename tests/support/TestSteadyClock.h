#pragma once

#include "platform/base/SteadyClock.h"

#include <memory>

// A steady clock that moves only when the test moves it. install() in a
// test's init() (before the component under test starts its timers),
// uninstall() in cleanup().
class TestSteadyClock : public SteadyClock
{
public:
    static std::shared_ptr<TestSteadyClock> install()
    {
        auto clock = std::make_shared<TestSteadyClock>();
        SteadyClock::install(clock);
        return clock;
    }
    static void uninstall() { SteadyClock::install(nullptr); }

    qint64 nowMs() const override { return m_now; }
    // Moves the clock forward, firing the timers due on the way, in order.
    void advance(qint64 ms)
    {
        SteadyTimer::fireDue(m_now + ms, [this](qint64 at) { m_now = at; });
    }
    // Sets the time without firing anything (the moves of TestTime).
    void setNow(qint64 ms) { m_now = ms; }

private:
    qint64 m_now = 1000000;
};

// A test clock installed for the scope it lives in.
class ScopedSteadyClock
{
public:
    ScopedSteadyClock()
        : m_clock(TestSteadyClock::install())
    {
    }
    ~ScopedSteadyClock() { TestSteadyClock::uninstall(); }
    ScopedSteadyClock(const ScopedSteadyClock &) = delete;
    ScopedSteadyClock &operator=(const ScopedSteadyClock &) = delete;

    TestSteadyClock *operator->() const { return m_clock.get(); }

private:
    std::shared_ptr<TestSteadyClock> m_clock;
};
