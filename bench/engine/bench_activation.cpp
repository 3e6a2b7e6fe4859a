// From a blocked window coming to the front to its minimised state, with the
// real watcher and plan engine on a private Xvfb with openbox, driven by the
// program's own timers; and the longest stall of the GUI thread from the
// activation until well after the block. 30 tries, each at a random phase of
// the plan timer.
#include "engine/EngineTestKit.h"
#include "platform/desktop/UtilsLinux.h"
#include "support/TestDataDir.h"
#include "support/TestWindow.h"
#include "support/XvfbSession.h"
#include "watcher/Watcher.h"
#include "watcher/WatcherInterfaces.h"
#include "watcher/WatcherTestKit.h"

#include "StallProbe.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <poll.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msBetween(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double, std::milli>(b - a).count();
}

XvfbSession *g_session = nullptr;
// With --describe_stalls each try's longest stall is split up on stderr.
bool g_describe = false;

// Watches the root window's active window and one window's state on a
// connection of its own, on its own thread, and stamps each change the
// moment the server reports it: the GUI thread's stalls do not move them.
class StateWatch
{
public:
    explicit StateWatch(Window watched)
        : m_watched(watched)
    {
        m_display = XOpenDisplay(nullptr);
        m_root = DefaultRootWindow(m_display);
        m_active = XInternAtom(m_display, "_NET_ACTIVE_WINDOW", False);
        m_state = XInternAtom(m_display, "_NET_WM_STATE", False);
        m_hidden = XInternAtom(m_display, "_NET_WM_STATE_HIDDEN", False);
        XSelectInput(m_display, m_root, PropertyChangeMask);
        XSelectInput(m_display, m_watched, PropertyChangeMask);
        XSync(m_display, False);
        m_thread = std::thread([this] { run(); });
    }
    ~StateWatch()
    {
        m_stop = true;
        m_thread.join();
        XCloseDisplay(m_display);
    }
    // Forgets the stamps of the previous try.
    void reset()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_front = {};
        m_minimized = {};
    }
    bool front(Clock::time_point &at) const { return take(m_front, at); }
    bool minimized(Clock::time_point &at) const { return take(m_minimized, at); }

private:
    bool take(const Clock::time_point &stamp, Clock::time_point &at) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (stamp == Clock::time_point())
            return false;
        at = stamp;
        return true;
    }
    unsigned long cardinal(Window w, Atom name, Atom type)
    {
        Atom actual = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char *data = nullptr;
        unsigned long value = 0;
        if (XGetWindowProperty(m_display, w, name, 0, 1, False, type, &actual, &format, &items, &after, &data) == Success
            && data && items > 0 && format == 32)
            value = reinterpret_cast<unsigned long *>(data)[0];
        if (data)
            XFree(data);
        return value;
    }
    bool hidden()
    {
        Atom actual = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char *data = nullptr;
        bool found = false;
        if (XGetWindowProperty(m_display, m_watched, m_state, 0, 64, False, XA_ATOM, &actual, &format, &items, &after,
                               &data) == Success && data && format == 32) {
            const auto *atoms = reinterpret_cast<unsigned long *>(data);
            for (unsigned long i = 0; i < items; ++i)
                found = found || atoms[i] == m_hidden;
        }
        if (data)
            XFree(data);
        return found;
    }
    void run()
    {
        pollfd fd{ConnectionNumber(m_display), POLLIN, 0};
        while (!m_stop) {
            if (XPending(m_display) == 0 && ::poll(&fd, 1, 20) <= 0)
                continue;
            while (XPending(m_display) > 0) {
                XEvent event;
                XNextEvent(m_display, &event);
                if (event.type != PropertyNotify)
                    continue;
                const Clock::time_point now = Clock::now();
                // The first change of the active window after a reset is the window
                // manager's answer to the activation: by the time it is read, a block
                // may already have moved the front on.
                const bool activeChanged = event.xproperty.window == m_root && event.xproperty.atom == m_active;
                const bool isFront = activeChanged || cardinal(m_root, m_active, XA_WINDOW) == m_watched;
                const bool isHidden = hidden();
                std::lock_guard<std::mutex> lock(m_mutex);
                if (isFront && m_front == Clock::time_point())
                    m_front = now;
                if (isHidden && m_front != Clock::time_point() && m_minimized == Clock::time_point())
                    m_minimized = now;
            }
        }
    }

    Display *m_display = nullptr;
    Window m_root = 0;
    Window m_watched = 0;
    Atom m_active = 0;
    Atom m_state = 0;
    Atom m_hidden = 0;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    Clock::time_point m_front;
    Clock::time_point m_minimized;
};

// Waits that keep the GUI thread in its event loop: QTest's waits sleep
// 10 ms at a time between their rounds of events, which the heartbeat would
// count as stalls of the program.
void spin(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

template <typename Predicate>
bool spinUntil(Predicate done, int timeoutMs)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer poll;
    poll.setTimerType(Qt::PreciseTimer);
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer::singleShot(timeoutMs, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    poll.start();
    loop.exec();
    return done();
}

// The program's timers call the plan tick through the main controller.
class TickController : public WatcherController
{
public:
    PlanEngine *engine = nullptr;
    double longestTickMs = 0; // the plan tick's own run, up to its first wait
    void checkPlans() override
    {
        const Clock::time_point start = Clock::now();
        engine->checkPlans();
        longestTickMs = std::max(longestTickMs, msBetween(start, Clock::now()));
    }
};

// Asks the window manager to bring a window to the front, as a pager does.
void requestActivation(Display *display, Window w)
{
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = 2; // from a pager
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XFlush(display);
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void BM_ActivationToBlock(benchmark::State &state)
{
    constexpr int kTries = 30;
    TestDataDir data; // no desktop entries: the window class names the application
    TestWindow notes, game;
    TestWindow::Options o;
    o.title = QStringLiteral("Meeting notes");
    o.windowClass = QStringLiteral("NotesApp");
    o.instance = QStringLiteral("notesapp");
    if (!notes.start(*g_session, o)) {
        state.SkipWithError("cannot start the allowed window");
        return;
    }
    o.title = QStringLiteral("Level one");
    o.windowClass = QStringLiteral("GameMin");
    o.instance = QStringLiteral("gamemin");
    if (!game.start(*g_session, o)) {
        state.SkipWithError("cannot start the blocked window");
        return;
    }
    Display *display = XOpenDisplay(nullptr);
    StateWatch watch(Window(game.windowId()));

    Watcher watcher; // the real desktop
    PlanEngine engine(watcher);
    // The program's own window actions and waits (no recording stand-in).
    StubEngineSettings settings;
    PlanList plans;
    RecordingNotices notices;
    TickController controller;
    controller.engine = &engine;
    watcher.setEngine(&engine);
    watcher.setController(&controller);
    engine.setSettings(&settings);
    engine.setPlans(&plans);
    engine.setNotices(&notices);
    Plan *plan = plans.add(makePlan(QStringLiteral("No games"), ApplicationBlockActionEnum::Minimize));
    plan->applicationsHandler()->appendTarget(true, QStringLiteral("Window Class"), QStringLiteral("GameMin"));
    QString why;
    if (!waitForLists([&] { return !plan->applicationsHandler()->isClassPassed(QStringLiteral("GameMin"), why); })) {
        state.SkipWithError("the match lists were not built");
        return;
    }
    activate(plan);

    // The first main page starts the program's timers.
    requestActivation(display, Window(notes.windowId()));
    watcher.setCurrentWindow(QStringLiteral("MainForm"));
    stallprobe::Probe &probe = *stallprobe::Probe::instance();
    spin(1500);

    std::vector<double> latencies;
    std::vector<stallprobe::Stall> stalls;
    std::vector<double> quiet; // the same measure while nothing is blocked: the machine's own noise
    QRandomGenerator rng(7);
    for (auto _ : state) {
        for (int t = 0; t < kTries; ++t) {
            // The allowed window in front, then the blocked one at a random phase of the plan timer.
            requestActivation(display, Window(notes.windowId()));
            spin(400);
            probe.clear();
            const Clock::time_point calm = Clock::now();
            spin(int(rng.bounded(1000)) + 1000);
            quiet.push_back(probe.longestStall(calm, Clock::now()).wallMs);
            watch.reset();
            probe.clear();
            requestActivation(display, Window(game.windowId()));
            Clock::time_point front, minimized;
            const bool blocked = spinUntil([&] { return watch.minimized(minimized); }, 5000);
            if (!blocked || !watch.front(front)) {
                state.SkipWithError("the window was not minimised within 5 s");
                break;
            }
            spin(700); // the wait after the block and the watcher tick after it
            latencies.push_back(msBetween(front, minimized));
            stalls.push_back(probe.longestStall(front, minimized + std::chrono::milliseconds(700)));
            if (g_describe) {
                std::fprintf(stderr, "try %d: %.1f ms to minimised\n", t + 1, latencies.back());
                probe.describe(stalls.back(), stderr);
            }
        }
        state.SetIterationTime(1);
    }
    XCloseDisplay(display);
    if (latencies.empty())
        return;
    state.counters["min_ms"] = *std::min_element(latencies.begin(), latencies.end());
    state.counters["median_ms"] = median(latencies);
    state.counters["max_ms"] = *std::max_element(latencies.begin(), latencies.end());
    std::vector<double> walls, owns;
    const stallprobe::Stall *worst = &stalls.front();
    for (const stallprobe::Stall &s : stalls) {
        walls.push_back(s.wallMs);
        owns.push_back(s.ownMs());
        if (s.wallMs > worst->wallMs)
            worst = &s;
    }
    state.counters["stall_ms"] = worst->wallMs;
    state.counters["stall_median_ms"] = median(walls);
    // The longest stall split up: on a CPU, waiting for one (the machine's load), asleep or blocked.
    state.counters["stall_cpu_ms"] = worst->runMs;
    state.counters["stall_runqueue_ms"] = worst->queueMs;
    state.counters["stall_blocked_ms"] = worst->blockedMs();
    // The thread's own stalls: each gap less the time the machine kept it from a CPU.
    state.counters["own_stall_ms"] = *std::max_element(owns.begin(), owns.end());
    state.counters["own_stall_median_ms"] = median(owns);
    state.counters["quiet_stall_ms"] = *std::max_element(quiet.begin(), quiet.end());
    state.counters["quiet_stall_median_ms"] = median(quiet);
    state.counters["longest_plan_tick_ms"] = controller.longestTickMs;
    state.counters["tries"] = double(latencies.size());
}
BENCHMARK(BM_ActivationToBlock)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    XInitThreads();
    XvfbSession server;
    if (!server.start()) {
        std::fprintf(stderr, "cannot start Xvfb: %s\n", qPrintable(server.errorString()));
        return 1;
    }
    server.exportToEnvironment();
    g_session = &server;
    // The program's own kind of application, on the same display.
    stallprobe::TimedApplication<QGuiApplication> app(argc, argv);
    stallprobe::Probe probe;
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\n*.warning=false"));
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--describe_stalls") == 0) {
            g_describe = true;
            std::copy(argv + i + 1, argv + argc, argv + i);
            --argc;
            break;
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    UtilsLinux::setBackend(nullptr); // its display connection closes while the server runs
    g_session = nullptr;
    return 0;
}
