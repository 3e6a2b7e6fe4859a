#include "StallProbe.h"

#include <QEvent>
#include <QMetaEnum>
#include <QTimerEvent>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

#include <cxxabi.h>
#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

namespace stallprobe {

namespace {

constexpr int kDepth = 48;
void *g_frames[kDepth];
std::atomic<int> g_frameCount{0};
std::atomic<bool> g_taken{false};

void onSample(int)
{
    const int saved = errno;
    g_frameCount.store(backtrace(g_frames, kDepth));
    g_taken.store(true);
    errno = saved;
}

qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1000.0 + double(ts.tv_nsec) / 1e6;
}

std::string describeEvent(QObject *receiver, QEvent *event)
{
    std::string what = receiver->metaObject()->className();
    if (!receiver->objectName().isEmpty())
        what += " \"" + receiver->objectName().toStdString() + "\"";
    const char *type = QMetaEnum::fromType<QEvent::Type>().valueToKey(event->type());
    what += " ";
    what += type ? type : std::to_string(int(event->type()));
    return what;
}

// "module(mangled+0x12)" -> "demangled"
std::string symbolOf(const char *line)
{
    std::string s(line);
    const size_t open = s.find('(');
    const size_t plus = s.find('+', open);
    if (open == std::string::npos || plus == std::string::npos || plus == open + 1) {
        const size_t slash = s.rfind('/');
        return slash == std::string::npos ? s : s.substr(slash + 1);
    }
    const std::string mangled = s.substr(open + 1, plus - open - 1);
    int status = 0;
    char *demangled = abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    if (name.size() > 110)
        name = name.substr(0, 110) + "...";
    return name;
}

} // namespace

Probe::Probe()
{
    s_instance = this;
    m_gui = pthread_self();
    m_guiTid = int(::syscall(SYS_gettid));
    struct sigaction action{};
    action.sa_handler = &onSample;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGUSR2, &action, nullptr);
    void *warm[2];
    backtrace(warm, 2); // loads the unwinder outside the handler
    char path[64];
    std::snprintf(path, sizeof path, "/proc/self/task/%d/schedstat", m_guiTid);
    m_schedFd = ::open(path, O_RDONLY | O_CLOEXEC);
    m_beats.reserve(1 << 20);
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(1);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        Beat beat;
        beat.at = Clock::now();
        readSched(beat);
        m_beats.push_back(beat);
        m_lastBeatNs.store(nowNs());
    });
    m_timer.start();
    m_thread = std::thread([this] { sampler(); });
}

Probe::~Probe()
{
    m_stop = true;
    m_thread.join();
    if (m_schedFd >= 0)
        ::close(m_schedFd);
    s_instance = nullptr;
}

void Probe::clear()
{
    m_beats.clear();
    m_spans.clear();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_samples.clear();
}

void Probe::eventStarted(QObject *receiver, QEvent *event)
{
    if (m_depth++ != 0)
        return;
    m_eventStart = Clock::now();
    m_eventCpuStart = threadCpuMs();
    // The heartbeat's own timer is not worth a name.
    const bool beat = event->type() == QEvent::Timer && receiver == &m_timer;
    m_eventWhat = beat ? std::string() : describeEvent(receiver, event);
}

void Probe::eventEnded()
{
    if (--m_depth != 0)
        return;
    const Clock::time_point end = Clock::now();
    if (msBetween(m_eventStart, end) >= 2.0)
        m_spans.push_back({m_eventStart, end, threadCpuMs() - m_eventCpuStart, m_eventWhat});
}

void Probe::readSched(Beat &beat) const
{
    // "run_ns wait_ns slices", read again from the start at every beat
    char text[96];
    const ssize_t n = m_schedFd >= 0 ? ::pread(m_schedFd, text, sizeof text - 1, 0) : -1;
    if (n <= 0)
        return;
    text[n] = '\0';
    unsigned long long run = 0, wait = 0;
    if (std::sscanf(text, "%llu %llu", &run, &wait) != 2)
        return;
    beat.runMs = double(run) / 1e6;
    beat.queueMs = double(wait) / 1e6;
}

void Probe::sampler()
{
    qint64 lastSampleNs = 0;
    while (!m_stop) {
        std::this_thread::sleep_for(std::chrono::microseconds(500));
        const qint64 now = nowNs();
        const qint64 beat = m_lastBeatNs.load();
        if (beat == 0 || now - beat < 6'000'000 || now - lastSampleNs < 2'000'000)
            continue;
        lastSampleNs = now;
        g_taken.store(false);
        pthread_kill(m_gui, SIGUSR2);
        for (int i = 0; i < 200 && !g_taken.load(); ++i)
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        if (!g_taken.load())
            continue;
        Sample sample;
        sample.at = Clock::now();
        sample.frames.assign(g_frames, g_frames + g_frameCount.load());
        std::lock_guard<std::mutex> lock(m_mutex);
        m_samples.push_back(std::move(sample));
    }
}

Stall Probe::longestStall(Clock::time_point from, Clock::time_point to) const
{
    Stall best;
    for (size_t i = 1; i < m_beats.size(); ++i) {
        const Beat &a = m_beats[i - 1];
        const Beat &b = m_beats[i];
        if (b.at < from || a.at > to)
            continue;
        const double gap = msBetween(a.at, b.at);
        if (gap <= best.wallMs)
            continue;
        best.wallMs = gap;
        best.from = a.at;
        best.to = b.at;
        // The kernel adds a wait for a CPU to the account when the thread
        // runs again: the beat that ends the gap has it.
        best.runMs = std::min(gap, b.runMs - a.runMs);
        best.queueMs = std::min(gap - best.runMs, b.queueMs - a.queueMs);
    }
    return best;
}

void Probe::describe(const Stall &stall, FILE *out) const
{
    std::fprintf(out, "  gap %.1f ms: on a CPU %.1f, waiting for a CPU %.1f, asleep or blocked %.1f\n", stall.wallMs,
                 stall.runMs, stall.queueMs, stall.blockedMs());
    for (const Span &span : m_spans) {
        if (span.end < stall.from || span.start > stall.to)
            continue;
        std::fprintf(out, "    event %-60s %6.1f ms wall %6.1f ms cpu\n",
                     span.what.empty() ? "(heartbeat)" : span.what.c_str(), msBetween(span.start, span.end),
                     span.cpuMs);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    // Identical stacks once, with their count.
    std::map<std::vector<void *>, int> stacks;
    for (const Sample &s : m_samples) {
        if (s.at >= stall.from && s.at <= stall.to + std::chrono::milliseconds(1))
            ++stacks[s.frames];
    }
    for (const auto &[frames, count] : stacks) {
        std::fprintf(out, "    %d sample(s):\n", count);
        char **symbols = backtrace_symbols(frames.data(), int(frames.size()));
        // Frame 0 and 1 are the handler and the signal trampoline.
        for (size_t i = 2; i < frames.size() && i < 26; ++i)
            std::fprintf(out, "      %s\n", symbolOf(symbols[i]).c_str());
        std::free(symbols);
    }
}

} // namespace stallprobe
