#include "SteadyClock.h"

#include "Heartbeat.h"

#include <QElapsedTimer>
#include <QList>

namespace {

std::shared_ptr<SteadyClock> g_installed;
// The timers waiting on the installed clock.
QList<SteadyTimer *> g_waiting;

} // namespace

void SteadyClock::install(std::shared_ptr<SteadyClock> clock)
{
    g_installed = std::move(clock);
}

SteadyClock *SteadyClock::installed()
{
    return g_installed.get();
}

qint64 SteadyClock::now()
{
    if (g_installed)
        return g_installed->nowMs();
    static const QElapsedTimer started = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return started.elapsed();
}

SteadyTimer::SteadyTimer(QObject *parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    connect(m_timer, &QTimer::timeout, this, &SteadyTimer::timeout);
}

SteadyTimer::~SteadyTimer()
{
    g_waiting.removeAll(this);
}

void SteadyTimer::setInterval(int ms)
{
    const bool running = m_timer->isActive();
    // Set again from its own firing, a repeating timer on the beat already
    // waits for the beat a restart would give: the restart, a new system
    // timer each time, is left out.
    if (running && !m_onInstalledClock && !m_singleShot && ms == m_interval && Heartbeat::beatOf(ms) != 0
        && qAbs(m_timer->remainingTime() - Heartbeat::firstWait(ms, Heartbeat::monotonicNowMs())) <= 2)
        return;
    m_interval = ms;
    m_timer->setInterval(ms);
    // As a QTimer does, a running timer counts the new interval from now.
    if (m_onInstalledClock)
        m_deadline = SteadyClock::now() + m_interval;
    else if (running)
        Heartbeat::start(m_timer);
}

void SteadyTimer::setSingleShot(bool singleShot)
{
    m_singleShot = singleShot;
    m_timer->setSingleShot(singleShot);
}

bool SteadyTimer::isActive() const
{
    return m_onInstalledClock || m_timer->isActive();
}

void SteadyTimer::start()
{
    stop();
    if (SteadyClock::installed()) {
        m_onInstalledClock = true;
        m_deadline = SteadyClock::now() + m_interval;
        g_waiting.append(this);
    } else {
        Heartbeat::start(m_timer);
    }
}

void SteadyTimer::start(int ms)
{
    setInterval(ms);
    start();
}

void SteadyTimer::stop()
{
    m_timer->stop();
    if (m_onInstalledClock) {
        m_onInstalledClock = false;
        g_waiting.removeAll(this);
    }
}

void SteadyTimer::expire()
{
    if (m_singleShot) {
        stop();
    } else {
        m_deadline += qMax(1, m_interval);
    }
    emit timeout();
}

void SteadyTimer::singleShot(int ms, QObject *context, std::function<void()> then)
{
    if (!SteadyClock::installed()) {
        QTimer::singleShot(ms, context, std::move(then));
        return;
    }
    auto *timer = new SteadyTimer(context);
    timer->setSingleShot(true);
    connect(timer, &SteadyTimer::timeout, context, [timer, then = std::move(then)] {
        then();
        timer->deleteLater();
    });
    timer->start(ms);
}

void SteadyTimer::fireDue(qint64 untilMs, const std::function<void(qint64)> &setNow)
{
    for (;;) {
        SteadyTimer *next = nullptr;
        for (SteadyTimer *t : std::as_const(g_waiting))
            if (t->m_deadline <= untilMs && (!next || t->m_deadline < next->m_deadline))
                next = t;
        if (!next)
            break;
        setNow(next->m_deadline);
        next->expire();
    }
    setNow(untilMs);
}
