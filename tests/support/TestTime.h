#pragma once

#include "support/TestClock.h"
#include "support/TestSteadyClock.h"

#include <QDateTime>

#include <memory>

// The test's one time: the internal clock (TestClock) and the steady clock
// (TestSteadyClock) installed together for the scope it lives in, and moved
// together. Create it before the component under test starts its timers.
class TestTime
{
public:
    explicit TestTime(const QDateTime &utc = QDateTime(QDate(2026, 12, 15), QTime(10, 0), Qt::UTC), int offsetFromUtc = 0)
        : m_wall(TestClock::install(utc, offsetFromUtc))
        , m_steady(TestSteadyClock::install())
    {
    }
    ~TestTime()
    {
        TestSteadyClock::uninstall();
        TestClock::uninstall();
    }
    TestTime(const TestTime &) = delete;
    TestTime &operator=(const TestTime &) = delete;

    TestClock &wall() const { return *m_wall; }
    TestSteadyClock &steady() const { return *m_steady; }

    // Moves both clocks forward by ms and fires the steady timers due on the
    // way, in deadline order. The internal clock moves in whole seconds, as
    // its 1 s timer moves it in the program: each timer fires with both
    // clocks at its deadline.
    void advance(qint64 ms)
    {
        SteadyTimer::fireDue(m_steady->nowMs() + ms, [this](qint64 at) {
            m_steady->setNow(at);
            const qint64 seconds = (at - m_steadyAtStart) / 1000;
            if (seconds != m_wallSeconds) {
                m_wall->advance(seconds - m_wallSeconds);
                m_wallSeconds = seconds;
            }
        });
    }

private:
    std::shared_ptr<TestClock> m_wall;
    std::shared_ptr<TestSteadyClock> m_steady;
    const qint64 m_steadyAtStart = m_steady->nowMs();
    qint64 m_wallSeconds = 0; // whole seconds the internal clock was moved
};
