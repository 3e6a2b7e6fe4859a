#pragma once

#include <QAnimationDriver>
#include <QCoreApplication>

// Animation time that moves only when the test moves it, while it lives: a
// check of a value half-way through an animation sees the same frame on any
// machine, however slow its build.
class ManualAnimationDriver : public QAnimationDriver
{
public:
    ManualAnimationDriver() { install(); }
    ~ManualAnimationDriver() override { uninstall(); }

    void advanceBy(qint64 ms)
    {
        QCoreApplication::processEvents();
        m_elapsed += ms;
        advance();
        QCoreApplication::processEvents();
    }
    qint64 elapsed() const override { return m_elapsed; }

protected:
    // Animation time adds this count to where it stood when the driver
    // started: a driver started again after its animations stopped counts
    // from zero, or the next animations would skip the time already counted.
    void start() override
    {
        m_elapsed = 0;
        QAnimationDriver::start();
    }

private:
    qint64 m_elapsed = 0;
};
