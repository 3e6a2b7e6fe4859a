#pragma once

#include <QAnimationDriver>
#include <QBasicTimer>
#include <QElapsedTimer>
#include <QTimerEvent>

// Animation time that runs `speed` times faster than real time while it
// lives: the transitions, behaviours and QML timers of a scene end sooner,
// in the same steps and at the same values.
class FastAnimationDriver : public QAnimationDriver
{
public:
    // The speed of the tests and pictures that look at where a screen comes to rest.
    static constexpr int restingSpeed = 8;

    explicit FastAnimationDriver(int speed) : m_speed(speed) { install(); }
    ~FastAnimationDriver() override { uninstall(); }

    qint64 elapsed() const override { return m_clock.isValid() ? m_clock.elapsed() * m_speed : 0; }

protected:
    // Counted from zero at each start, as animation time expects of a driver.
    void start() override
    {
        m_clock.start();
        m_ticks.start(16, Qt::PreciseTimer, this);
        QAnimationDriver::start();
    }
    void stop() override
    {
        m_ticks.stop();
        QAnimationDriver::stop();
    }
    void timerEvent(QTimerEvent *event) override
    {
        if (event->timerId() == m_ticks.timerId())
            advance();
        else
            QAnimationDriver::timerEvent(event);
    }

private:
    int m_speed;
    QElapsedTimer m_clock;
    QBasicTimer m_ticks;
};
