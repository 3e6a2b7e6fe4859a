#pragma once

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

// The monotonic milliseconds behind debounces and time-outs. The program reads
// the system's steady clock; a test installs a clock of its own whose time
// moves only when the test moves it (tests/support/TestSteadyClock.h).
class SteadyClock
{
public:
    virtual ~SteadyClock() = default;
    virtual qint64 nowMs() const = 0;

    // Timers started from now on run on this clock; nullptr goes back to the
    // system's. GUI thread only.
    static void install(std::shared_ptr<SteadyClock> clock);
    // The installed clock, nullptr while the system's runs.
    static SteadyClock *installed();
    // Milliseconds on the installed clock or the system's steady clock.
    static qint64 now();
};

// A timer on the steady clock, used as a QTimer is. On the system's clock it
// is a QTimer; on an installed clock it fires when that clock is moved past
// its deadline (SteadyTimer::fireDue), earliest first.
class SteadyTimer : public QObject
{
    Q_OBJECT

public:
    explicit SteadyTimer(QObject *parent = nullptr);
    ~SteadyTimer() override;

    void setInterval(int ms);
    int interval() const { return m_interval; }
    void setSingleShot(bool singleShot);
    bool isSingleShot() const { return m_singleShot; }
    bool isActive() const;

    void start();
    void start(int ms);
    void stop();

    // Calls then after ms, unless context is gone by then.
    static void singleShot(int ms, QObject *context, std::function<void()> then);

    // Fires, in deadline order, every timer of an installed clock that is due
    // at or before untilMs, moving setNow to each deadline first.
    static void fireDue(qint64 untilMs, const std::function<void(qint64)> &setNow);

signals:
    void timeout();

private:
    void expire();

    QTimer *m_timer; // a child, so it moves threads with the timer
    int m_interval = 0;
    bool m_singleShot = false;
    bool m_onInstalledClock = false;
    qint64 m_deadline = 0;
};
