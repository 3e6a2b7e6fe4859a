#include "platform/facade/QmlSteadyTimer.h"

#include "platform/base/SteadyClock.h"

QmlSteadyTimer::QmlSteadyTimer(QObject *parent)
    : QObject(parent)
    , m_timer(new SteadyTimer(this))
{
    // A screen's "5 s later" means five seconds, not up to 5 % less: the
    // system clock's timer that the steady timer runs is a precise one.
    if (auto *systemTimer = m_timer->findChild<QTimer *>())
        systemTimer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &SteadyTimer::timeout, this, &QmlSteadyTimer::fire);
}

void QmlSteadyTimer::setInterval(int ms)
{
    if (ms == m_interval)
        return;
    m_interval = ms;
    emit intervalChanged();
    // As QML's Timer does, a running timer counts the new interval from now.
    if (m_running)
        apply();
}

void QmlSteadyTimer::setRunning(bool running)
{
    if (running == m_running)
        return;
    m_running = running;
    apply();
    emit runningChanged();
}

void QmlSteadyTimer::setRepeat(bool repeat)
{
    if (repeat == m_repeat)
        return;
    m_repeat = repeat;
    m_timer->setSingleShot(!repeat);
    emit repeatChanged();
}

void QmlSteadyTimer::restart()
{
    if (!m_running) {
        setRunning(true);
        return;
    }
    apply();
}

void QmlSteadyTimer::componentComplete()
{
    m_complete = true;
    apply();
}

// A timer declared running starts once its component is complete.
void QmlSteadyTimer::apply()
{
    if (!m_complete)
        return;
    if (m_running) {
        m_timer->setSingleShot(!m_repeat);
        m_timer->start(m_interval);
    } else {
        m_timer->stop();
    }
}

void QmlSteadyTimer::fire()
{
    if (!m_repeat) {
        m_running = false;
        emit runningChanged();
    }
    emit triggered();
}
