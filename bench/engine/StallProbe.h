#pragma once
// Where the GUI thread's time goes while it does not answer: a 1 ms heartbeat
// whose late beats are its stalls, with the thread's scheduler accounts read
// at every beat (time on a CPU, time runnable but waiting for one), every
// event it dispatches timed by wall clock and by the thread's own CPU time,
// and its stack sampled every 2 ms while a beat is overdue. A stall is then split into what the thread ran,
// what the machine's load took from it, and what it slept or waited for.

#include <QCoreApplication>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <pthread.h>

namespace stallprobe {

using Clock = std::chrono::steady_clock;

inline double msBetween(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// One beat of the heartbeat, with the thread's scheduler accounts then.
struct Beat {
    Clock::time_point at;
    double runMs = 0;   // on a CPU
    double queueMs = 0; // runnable, waiting for a CPU
};

// One event dispatched by the GUI thread that took 2 ms or more.
struct Span {
    Clock::time_point start;
    Clock::time_point end;
    double cpuMs = 0;
    std::string what;
};

struct Sample {
    Clock::time_point at;
    std::vector<void *> frames;
};

// A gap between two beats.
struct Stall {
    Clock::time_point from;
    Clock::time_point to;
    double wallMs = 0;
    double runMs = 0;
    double queueMs = 0;
    double blockedMs() const { return std::max(0.0, wallMs - runMs - queueMs); }
    // The thread's own share: all but the time the machine kept it from a CPU.
    double ownMs() const { return std::max(0.0, wallMs - queueMs); }
};

class Probe
{
public:
    // Call on the GUI thread once the application exists.
    Probe();
    ~Probe();
    Probe(const Probe &) = delete;
    Probe &operator=(const Probe &) = delete;

    static Probe *instance() { return s_instance; }

    void clear();
    // The longest gap between two beats that ends inside [from, to], split up.
    Stall longestStall(Clock::time_point from, Clock::time_point to) const;
    // Prints the gap, the events that ran in it and the stacks sampled in it.
    void describe(const Stall &stall, FILE *out) const;

    // From the application's notify().
    void eventStarted(QObject *receiver, QEvent *event);
    void eventEnded();

private:
    void sampler();
    void readSched(Beat &beat) const;

    static inline Probe *s_instance = nullptr;
    QTimer m_timer;
    std::vector<Beat> m_beats;
    int m_schedFd = -1;
    std::atomic<qint64> m_lastBeatNs{0};

    // Nesting of notify(): only the outermost event is timed.
    int m_depth = 0;
    Clock::time_point m_eventStart;
    double m_eventCpuStart = 0;
    std::string m_eventWhat;
    std::vector<Span> m_spans;

    pthread_t m_gui;
    int m_guiTid = 0;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex; // the sampler's records
    std::vector<Sample> m_samples;
};

// Times the events of the thread it runs on through the probe.
template <typename Base>
class TimedApplication : public Base
{
public:
    using Base::Base;
    bool notify(QObject *receiver, QEvent *event) override
    {
        Probe *probe = Probe::instance();
        if (probe)
            probe->eventStarted(receiver, event);
        const bool result = Base::notify(receiver, event);
        if (probe)
            probe->eventEnded();
        return result;
    }
};

} // namespace stallprobe
