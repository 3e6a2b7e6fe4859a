// The real program on a private Xvfb desktop with openbox, ten still windows
// and two plans, one of which minimises the windows of one class:
//  - start to the first plan tick, from the plans loaded to that tick, and
//    start to the main window mapped and to its first frame drawn, each start
//    on an empty QML disk cache;
//  - resident memory once it has settled;
//  - the whole program's CPU over a still stretch, main window shown and
//    hidden, with its resident and proportional memory after each;
//  - the same still stretches of workrave and safeeyes (Debian's break
//    reminders, when installed) on the same desktop, for comparison;
//  - a blocked window's latency from coming to the front (the root's
//    _NET_ACTIVE_WINDOW changes) to minimised (its WM_STATE turns Iconic);
//  - meanwhile, the longest wait of the GUI thread's answer to a _NET_WM_PING
//    sent to the main window every 5 ms, from the activation to 500 ms after
//    the window was minimised (Qt sends the answer to the root window, to
//    those who select StructureNotify there), and the same less the GUI
//    thread's waits for a CPU meanwhile (its schedstat).
// Options (before the benchmark ones):
//   --program=PATH      the program to measure (default: this build's)
//   --still_seconds=N   length of each still stretch (default 60)
//   --tries=N           block latency tries (default 20)
//   --runs=N            starts measured for the start-up times (default 5)
//   --program_libs=DIR  the libraries of that program (its LD_LIBRARY_PATH)
//   --program_log=PATH  appends the program's log (debug lines included) there once it ends
//   --program_logging_rules=RULES  Qt's logging rules for the program (QT_LOGGING_RULES)
#include "app/ProgramRun.h"
#include "model/Plan.h"
#include "model/PlanEnums.h"
#include "model/PlanRuleHandler.h"
#include "model/PlanStrings.h"
#include "model/schedule/PlanScheduleHandler.h"
#include "model/targets/TargetListHandler.h"
#include "support/TestWindow.h"
#include "support/XvfbSession.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QStandardPaths>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

QString g_program = QStringLiteral(ZELMORA_PROGRAM);
QString g_programLibs;
QString g_programLog;
QString g_programLoggingRules;
int g_stillSeconds = 60;
int g_tries = 20;
int g_runs = 5;

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point a, Clock::time_point b = Clock::now())
{
    return std::chrono::duration<double, std::milli>(b - a).count();
}

double loadAverage()
{
    double one = 0;
    getloadavg(&one, 1);
    return one;
}

// median [min-max] of a list, into three counters.
void report(benchmark::State &state, const char *name, std::vector<double> values)
{
    if (values.empty())
        return;
    std::sort(values.begin(), values.end());
    const std::string n(name);
    state.counters[n + "_median"] = values.at(values.size() / 2);
    state.counters[n + "_min"] = values.front();
    state.counters[n + "_max"] = values.back();
}

Plan *minimisingPlan(QObject *owner, const QString &name, const QString &windowClass)
{
    auto *plan = new Plan(owner);
    plan->setName(name);
    plan->rule()->setType(RuleTypeEnum::JustBlock);
    plan->schedule()->setStyle(scheduleStyle::Weekly);
    plan->schedule()->setNonStopPreset();
    plan->setIdleTimeout(false);
    plan->setAppBlockAction(ApplicationBlockActionEnum::Minimize);
    plan->applicationsHandler()->appendTarget(true, QStringLiteral("Window Class"), windowClass);
    plan->updatePlanStatus(PlanStatusEnum::Active);
    return plan;
}

// The program's data folder: its settings with the two plans.
struct DataFolder
{
    QTemporaryDir dir;
    QString home() const { return dir.path(); }
    QString tmp() const { return dir.path() + QStringLiteral("/tmp"); }

    bool prepare()
    {
        if (!dir.isValid())
            return false;
        QDir().mkpath(tmp());
        const QString runtime = dir.path() + QStringLiteral("/runtime");
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        const QString settingsDir = dir.path() + QStringLiteral("/Zelmora");
        QDir().mkpath(settingsDir);
        QObject owner;
        const QList<Plan *> plans = {minimisingPlan(&owner, QStringLiteral("Bench blocks"), QStringLiteral("BenchBlocked")),
                                     minimisingPlan(&owner, QStringLiteral("Bench other"), QStringLiteral("BenchAbsent"))};
        QSettings settings(settingsDir + QStringLiteral("/settings.ini"), QSettings::IniFormat);
        settings.setValue(QStringLiteral("Common/DisplayWatcherInfo"), false);
        settings.setValue(QStringLiteral("Focus plan/Plans"), PlanStrings::parsePlansToStringList(plans));
        settings.sync();
        return settings.status() == QSettings::NoError;
    }

    QProcessEnvironment environment(const XvfbSession &session) const
    {
        QProcessEnvironment env = session.environment();
        env.insert(QStringLiteral("HOME"), home());
        env.insert(QStringLiteral("XDG_DATA_HOME"), home());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home() + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home() + QStringLiteral("/cache"));
        env.insert(QStringLiteral("TMPDIR"), tmp());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home() + QStringLiteral("/runtime"));
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=") + tmp() + QStringLiteral("/no-bus"));
        env.insert(QStringLiteral("USER"), QStringLiteral("zelmora-bench-%1").arg(QCoreApplication::applicationPid()));
        env.remove(QStringLiteral("QT_LOGGING_RULES"));
        if (!g_programLoggingRules.isEmpty())
            env.insert(QStringLiteral("QT_LOGGING_RULES"), g_programLoggingRules);
        if (!g_programLibs.isEmpty())
            env.insert(QStringLiteral("LD_LIBRARY_PATH"), g_programLibs);

        return env;
    }
};

// The desktop of every measure: the server, the still windows, the blocked one.
struct Desktop
{
    XvfbSession session;
    std::vector<std::unique_ptr<TestWindow>> still;
    std::unique_ptr<TestWindow> blocked;

    bool start(bool withBlocked)
    {
        if (!session.start())
            return false;
        for (int i = 0; i < 10; ++i) {
            TestWindow::Options o;
            o.title = QStringLiteral("Still window %1").arg(i);
            o.windowClass = QStringLiteral("BenchStill");
            auto w = std::make_unique<TestWindow>();
            if (!w->start(session, o))
                return false;
            still.push_back(std::move(w));
        }
        if (withBlocked) {
            TestWindow::Options o;
            o.title = QStringLiteral("Bench blocked window");
            o.windowClass = QStringLiteral("BenchBlocked");
            blocked = std::make_unique<TestWindow>();
            if (!blocked->start(session, o))
                return false;
        }
        return true;
    }
};

// One run of the program over the folder, up to its first plan tick.
struct Program
{
    std::unique_ptr<ProgramRun::Run> run;
    Clock::time_point startedAt;
    double startToTickMs = -1;
    double loadedToTickMs = -1;
    double startToWindowMs = -1;
    double startToFrameMs = -1;

    // windowShown, when given, is asked while the program starts; the first
    // time it holds is the start-to-window time.
    bool start(const DataFolder &data, const XvfbSession &session, const std::function<bool(pid_t)> &windowShown = {})
    {
        QElapsedTimer timer;
        timer.start();
        startedAt = Clock::now();
        run = std::make_unique<ProgramRun::Run>(QStringList(), data.environment(session), 0, 0, g_program);
        const auto waitFor = [&](const QByteArray &line) {
            return run->waitUntil([&] {
                if (windowShown && startToWindowMs < 0 && windowShown(pid()))
                    startToWindowMs = double(timer.elapsed());
                return run->err().contains(line) || run->out().contains(line);
            }, 60000);
        };
        // Logged by the first main page's start-up right after it loaded the plans and started the ticks.
        if (!waitFor("m_mouseTimer initialisation"))
            return false;
        const qint64 loaded = timer.elapsed();
        if (!waitFor("void WindowControllerMain::checkPlans() Elapsed time:"))
            return false;
        startToTickMs = double(timer.elapsed());
        loadedToTickMs = double(timer.elapsed() - loaded);
        if (windowShown && startToWindowMs < 0)
            run->waitUntil([&] {
                if (windowShown(pid()))
                    startToWindowMs = double(timer.elapsed());
                return startToWindowMs >= 0;
            }, 60000);
        // Its first frame drawn, which the renderer gives later than the map.
        if (windowShown && waitFor("Main window's first frame drawn"))
            startToFrameMs = double(timer.elapsed());
        return true;
    }
    void stop(const DataFolder &data)
    {
        if (!run)
            return;
        run->signal(SIGTERM);
        run->finish(20000);
        if (!g_programLog.isEmpty()) {
            QFile log(g_programLog);
            if (log.open(QIODevice::WriteOnly | QIODevice::Append))
                log.write(run->err());
        }
        run.reset();
        ProgramRun::removeInstanceMemory(data.tmp());
    }
    pid_t pid() const { return pid_t(run->pid()); }
    // Takes in what the program wrote: the pipes are read by the event loop,
    // and a full one would stop the program at its next log line.
    void drain()
    {
        QCoreApplication::processEvents();
        run->poll();
    }
    // Reads the output meanwhile, so that the program never waits on a full pipe.
    void idle(int ms)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            drain();
            QThread::msleep(100);
        }
    }
};

// User and system CPU milliseconds of every thread of a process.
double processCpuMs(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return (fields.value(11).toDouble() + fields.value(12).toDouble()) * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

// A field of /proc/PID/status or smaps_rollup, in MB.
double memoryMb(pid_t pid, const char *file, const char *field)
{
    QFile f(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(file)));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(strlen(field))).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

// The X side of the measures, on a connection of its own.
class Probe
{
public:
    explicit Probe(const XvfbSession &session) { m_display = XOpenDisplay(session.display().toLocal8Bit().constData()); }
    ~Probe()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    bool ok() const { return m_display != nullptr; }
    Display *display() const { return m_display; }
    Atom atom(const char *name) const { return XInternAtom(m_display, name, False); }

    unsigned long cardinal(Window w, Atom name, Atom type)
    {
        Atom actual = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char *data = nullptr;
        unsigned long value = 0;
        if (XGetWindowProperty(m_display, w, name, 0, 1, False, type, &actual, &format, &items, &after, &data) == Success
            && data && items > 0)
            value = reinterpret_cast<unsigned long *>(data)[0];
        if (data)
            XFree(data);
        return value;
    }

    // The program's main window: a client of its process titled "Zelmora".
    Window mainWindowOf(pid_t pid)
    {
        const Atom clientList = atom("_NET_CLIENT_LIST");
        const Atom wmPid = atom("_NET_WM_PID");
        Atom actual = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char *data = nullptr;
        Window found = 0;
        Window fallback = 0;
        if (XGetWindowProperty(m_display, DefaultRootWindow(m_display), clientList, 0, 4096, False, XA_WINDOW, &actual,
                               &format, &items, &after, &data)
                == Success
            && data) {
            const auto *windows = reinterpret_cast<unsigned long *>(data);
            for (unsigned long i = 0; i < items && !found; ++i) {
                if (cardinal(windows[i], wmPid, XA_CARDINAL) != unsigned(pid))
                    continue;
                char *name = nullptr;
                if (XFetchName(m_display, windows[i], &name) && name && QByteArray(name) == "Zelmora")
                    found = windows[i];
                else if (!fallback && isViewable(windows[i]))
                    fallback = windows[i];
                if (name)
                    XFree(name);
            }
        }
        if (data)
            XFree(data);
        return found ? found : fallback;
    }

    // Whether the window asks to be pinged (_NET_WM_PING in its WM_PROTOCOLS).
    bool takesPing(Window w)
    {
        Atom *protocols = nullptr;
        int count = 0;
        bool found = false;
        if (XGetWMProtocols(m_display, w, &protocols, &count)) {
            for (int i = 0; i < count; ++i)
                found = found || protocols[i] == atom("_NET_WM_PING");
            XFree(protocols);
        }
        return found;
    }

    bool isViewable(Window w)
    {
        XWindowAttributes a{};
        return XGetWindowAttributes(m_display, w, &a) && a.map_state == IsViewable;
    }

private:
    Display *m_display = nullptr;
};

bool startAll(benchmark::State &state, Desktop &desktop, DataFolder &data, Program &program, bool withBlocked)
{
    if (!desktop.start(withBlocked) || !data.prepare()) {
        state.SkipWithError("cannot start the desktop");
        return false;
    }
    if (!program.start(data, desktop.session)) {
        state.SkipWithError("the program did not reach its first plan tick");
        return false;
    }
    return true;
}

void BM_StartToFirstPlanTick(benchmark::State &state)
{
    std::vector<double> start, loaded, window, frame, rss, anon;
    const double load = loadAverage();
    for (auto _ : state) {
        Desktop desktop;
        if (!desktop.start(false)) {
            state.SkipWithError("cannot start the desktop");
            return;
        }
        Probe probe(desktop.session);
        // The main window mapped on the screen.
        const auto windowShown = [&](pid_t pid) {
            const Window w = probe.mainWindowOf(pid);
            return w && probe.isViewable(w);
        };
        for (int i = 0; i <= g_runs; ++i) {
            // Each run has a data folder of its own, so its QML disk cache
            // (under XDG_CACHE_HOME) starts empty.
            DataFolder data;
            Program program;
            if (!data.prepare() || !program.start(data, desktop.session, windowShown)) {
                state.SkipWithError("the program did not reach its first plan tick");
                return;
            }
            if (i > 0) { // the first run warms the caches
                start.push_back(program.startToTickMs);
                loaded.push_back(program.loadedToTickMs);
                window.push_back(program.startToWindowMs);
                frame.push_back(program.startToFrameMs);
            }
            if (i == g_runs) {
                // Memory once the program has settled, its main window shown.
                program.idle(10000);
                rss.push_back(memoryMb(program.pid(), "status", "VmRSS:"));
                anon.push_back(memoryMb(program.pid(), "smaps_rollup", "Anonymous:"));
            }
            program.stop(data);
        }
        state.SetIterationTime(1);
    }
    report(state, "start_to_tick_ms", start);
    report(state, "loaded_to_tick_ms", loaded);
    report(state, "start_to_window_ms", window);
    report(state, "start_to_first_frame_ms", frame);
    report(state, "rss_mb", rss);
    report(state, "anonymous_mb", anon);
    state.counters["load_average"] = load;
}
BENCHMARK(BM_StartToFirstPlanTick)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_StillCpu(benchmark::State &state)
{
    Desktop desktop;
    DataFolder data;
    Program program;
    if (!startAll(state, desktop, data, program, false))
        return;
    Probe probe(desktop.session);
    program.idle(10000);
    const Window main = probe.mainWindowOf(program.pid());
    const double load = loadAverage();
    auto share = [&] {
        const double before = processCpuMs(program.pid());
        QElapsedTimer wall;
        wall.start();
        program.idle(g_stillSeconds * 1000);
        return 100.0 * (processCpuMs(program.pid()) - before) / double(wall.elapsed());
    };
    const auto memory = [&](const char *when) {
        const std::string w(when);
        state.counters["rss_" + w + "_mb"] = memoryMb(program.pid(), "status", "VmRSS:");
        state.counters["pss_" + w + "_mb"] = memoryMb(program.pid(), "smaps_rollup", "Pss:");
    };
    for (auto _ : state) {
        state.counters["shown_at_start"] = main && probe.isViewable(main) ? 1 : 0;
        state.counters["cpu_shown_percent"] = share();
        memory("shown");
        if (main) {
            bool ok = false;
            runOnDisplay(desktop.session, QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-c"), QString::number(main)}, &ok);
            program.idle(3000);
            // Without a tray the close only explains that it keeps running:
            // the window is then minimised, as the user would.
            if (probe.isViewable(main)) {
                runOnDisplay(desktop.session, QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), QString::number(main)}, &ok);
                program.idle(3000);
            }
            state.counters["hidden"] = probe.isViewable(main) ? 0 : 1;
        }
        state.counters["cpu_hidden_percent"] = share();
        memory("hidden");
        state.SetIterationTime(1);
    }
    state.counters["load_average"] = load;
    state.counters["still_seconds"] = g_stillSeconds;
    program.stop(data);
}
BENCHMARK(BM_StillCpu)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The break reminders of the same desktop, for comparison: each on the
// same still desktop as the program, with a session bus of its own, two
// still stretches as long as the program's (CPU of its whole process tree).
struct Neighbour
{
    const char *name;
    QStringList command;
};

QList<pid_t> processTree(pid_t root)
{
    QList<pid_t> tree{root};
    QMultiHash<pid_t, pid_t> children;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool ok = false;
        const pid_t pid = pid_t(entry.toInt(&ok));
        if (!ok)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        children.insert(pid_t(line.mid(line.lastIndexOf(')') + 2).split(' ').value(1).toInt()), pid);
    }
    for (int i = 0; i < tree.size(); ++i)
        tree += children.values(tree.at(i));
    return tree;
}

void BM_NeighbourStillCpu(benchmark::State &state, const Neighbour &neighbour)
{
    if (QStandardPaths::findExecutable(neighbour.command.first()).isEmpty()) {
        state.SkipWithError("not installed (apt-get install workrave safeeyes)");
        return;
    }
    Desktop desktop;
    DataFolder data;
    if (!desktop.start(false) || !data.prepare()) {
        state.SkipWithError("cannot start the desktop");
        return;
    }
    // A session bus, and another one of the same kind in the system bus's
    // place (safeeyes connects to both).
    QProcess bus;
    QProcess systemBus;
    QProcessEnvironment env = data.environment(desktop.session);
    for (auto [daemon, variable] : {std::pair{&bus, "DBUS_SESSION_BUS_ADDRESS"}, std::pair{&systemBus, "DBUS_SYSTEM_BUS_ADDRESS"}}) {
        daemon->start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        if (!daemon->waitForStarted() || !daemon->waitForReadyRead(10000)) {
            state.SkipWithError("no session bus");
            return;
        }
        env.insert(QString::fromLatin1(variable), QString::fromLocal8Bit(daemon->readLine().trimmed()));
    }
    env.remove(QStringLiteral("LD_LIBRARY_PATH"));
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    QDir().mkpath(data.home() + QStringLiteral("/config/safeeyes/style")); // safeeyes does not make its folders
    process.start(neighbour.command.first(), neighbour.command.mid(1));
    if (!process.waitForStarted()) {
        state.SkipWithError("cannot start it");
        return;
    }
    const pid_t pid = pid_t(process.processId());
    QThread::sleep(10); // its own start settles, as the program's does
    const double load = loadAverage();
    const auto treeCpu = [&] {
        double ms = 0;
        for (pid_t p : processTree(pid))
            ms += std::max(0.0, processCpuMs(p));
        return ms;
    };
    const auto share = [&] {
        const double before = treeCpu();
        QElapsedTimer wall;
        wall.start();
        QThread::sleep(unsigned(g_stillSeconds));
        return 100.0 * (treeCpu() - before) / double(wall.elapsed());
    };
    for (auto _ : state) {
        state.counters["cpu_first_percent"] = share();
        state.counters["cpu_second_percent"] = share();
        double rss = 0, pss = 0;
        for (pid_t p : processTree(pid)) {
            rss += std::max(0.0, memoryMb(p, "status", "VmRSS:"));
            pss += std::max(0.0, memoryMb(p, "smaps_rollup", "Pss:"));
        }
        state.counters["rss_mb"] = rss;
        state.counters["pss_mb"] = pss;
        state.SetIterationTime(1);
    }
    state.counters["load_average"] = load;
    state.counters["still_seconds"] = g_stillSeconds;
    for (pid_t p : processTree(pid))
        ::kill(p, SIGTERM);
    if (!process.waitForFinished(10000))
        process.kill();
    for (QProcess *daemon : {&bus, &systemBus}) {
        daemon->kill();
        daemon->waitForFinished(5000);
    }
}
BENCHMARK_CAPTURE(BM_NeighbourStillCpu, workrave, Neighbour{"workrave", {QStringLiteral("workrave")}})
    ->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NeighbourStillCpu, safeeyes, Neighbour{"safeeyes", {QStringLiteral("safeeyes")}})
    ->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// A /proc file of the program's GUI thread, kept open and read from its start.
class ThreadFile
{
public:
    ThreadFile(pid_t pid, const char *name)
    {
        const QByteArray path = QStringLiteral("/proc/%1/task/%1/%2").arg(pid).arg(QLatin1String(name)).toLocal8Bit();
        m_fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    }
    ~ThreadFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    ThreadFile(const ThreadFile &) = delete;
    ThreadFile &operator=(const ThreadFile &) = delete;
    // Its text into the buffer, false when it cannot be read.
    template <size_t N>
    bool read(char (&buffer)[N]) const
    {
        const ssize_t got = m_fd >= 0 ? ::pread(m_fd, buffer, N - 1, 0) : -1;
        if (got <= 0)
            return false;
        buffer[got] = 0;
        return true;
    }

private:
    int m_fd = -1;
};

// The time a thread has run and waited for a CPU so far (its schedstat), in ms.
struct SchedTimes
{
    double runMs = 0;
    double waitMs = 0;
};

SchedTimes readSched(const ThreadFile &schedstat)
{
    SchedTimes t;
    char buffer[128];
    unsigned long long run = 0, wait = 0;
    if (schedstat.read(buffer) && std::sscanf(buffer, "%llu %llu", &run, &wait) == 2) {
        t.runMs = double(run) / 1e6;
        t.waitMs = double(wait) / 1e6;
    }
    return t;
}

// What the GUI thread is in while a ping waits (its /proc syscall file):
// the event loop's poll over many descriptors (the ping has not reached it
// yet: the X server or Qt's event reader thread lags), a wait for one X
// reply (a poll on one descriptor), a futex (another thread of the program,
// such as the render thread, or a lock), another call, or running (on a CPU
// or waiting for one).
enum ThreadKind { EventLoop, XReply, Futex, OtherCall, Running, ThreadKinds };
constexpr const char *threadKindNames[ThreadKinds] = {"event_loop", "x_reply", "futex", "other_call", "running"};

std::optional<ThreadKind> readKind(const ThreadFile &syscall)
{
    char buffer[256];
    if (!syscall.read(buffer))
        return std::nullopt;
    if (std::strncmp(buffer, "running", 7) == 0)
        return Running;
    long nr = -1;
    unsigned long fds = 0, nfds = 0;
    if (std::sscanf(buffer, "%ld 0x%lx 0x%lx", &nr, &fds, &nfds) < 1)
        return std::nullopt;
    if (nr == 7 /* poll */ || nr == 271 /* ppoll */)
        return nfds > 1 ? EventLoop : XReply;
    if (nr == 202 /* futex */)
        return Futex;
    return OtherCall;
}

// A wait for a ping's answer, split into the GUI thread's time on a CPU and
// waiting for one (the machine's load); the rest it slept or was blocked.
struct Stall
{
    double wallMs = 0;
    double runMs = 0;
    double waitMs = 0;
    double ownMs() const { return wallMs - waitMs; }
};

// Pings a window every 5 ms and times the answers, which come to the root.
class PingProbe
{
public:
    PingProbe(Probe &probe, Window target, pid_t program)
        : m_probe(probe)
        , m_target(target)
        , m_protocols(probe.atom("WM_PROTOCOLS"))
        , m_ping(probe.atom("_NET_WM_PING"))
        , m_sched(program, "schedstat")
        , m_state(program, "syscall")
    {
    }

    // While a ping has waited more than a frame, what the GUI thread is in,
    // counted in the time since the last look.
    void observe(Clock::time_point now)
    {
        const bool late = !m_sent.empty() && m_sent.front().at >= m_windowStart && msSince(m_sent.front().at, now) > 16.0;
        if (late && m_lookedAt != Clock::time_point{}) {
            if (const auto kind = readKind(m_state))
                m_lateMs[*kind] += msSince(m_lookedAt, now);
        }
        m_lookedAt = late ? now : Clock::time_point{};
    }
    // The time pings waited past a frame, by what the GUI thread was in.
    const std::array<double, ThreadKinds> &lateMs() const { return m_lateMs; }

    // Sends the next ping when it is due.
    void tick(Clock::time_point now)
    {
        if (!m_target || now < m_nextAt)
            return;
        m_nextAt = now + std::chrono::milliseconds(5);
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = m_target;
        e.xclient.message_type = m_protocols;
        e.xclient.format = 32;
        e.xclient.data.l[0] = long(m_ping);
        e.xclient.data.l[1] = long(++m_sequence); // the timestamp field carries the sequence back
        e.xclient.data.l[2] = long(m_target);
        XSendEvent(m_probe.display(), m_target, False, NoEventMask, &e);
        XFlush(m_probe.display());
        m_sent.push_back({m_sequence, now, readSched(m_sched)});
    }

    // True for an answer, which is taken.
    bool take(const XEvent &e, Clock::time_point now)
    {
        if (e.type != ClientMessage || e.xclient.message_type != m_protocols || Atom(e.xclient.data.l[0]) != m_ping
            || e.xclient.window != DefaultRootWindow(m_probe.display()))
            return false;
        const unsigned long sequence = static_cast<unsigned long>(e.xclient.data.l[1]);
        for (auto it = m_sent.begin(); it != m_sent.end(); ++it) {
            if (it->sequence != sequence)
                continue;
            ++m_answered;
            if (it->at >= m_windowStart)
                note(*it, now, readSched(m_sched));
            m_sent.erase(m_sent.begin(), it + 1); // answers come in order
            break;
        }
        return true;
    }

    // The longest wait for an answer since the last call, and the longest
    // of the GUI thread's own (less its waits for a CPU); a ping still
    // unanswered counts as waiting until now.
    std::pair<Stall, double> takeLongest(Clock::time_point now)
    {
        const SchedTimes sched = readSched(m_sched);
        for (const Sent &sent : m_sent) {
            if (sent.at >= m_windowStart)
                note(sent, now, sched);
        }
        const std::pair<Stall, double> longest{m_longest, m_longestOwn};
        startWindow(now);
        return longest;
    }
    void startWindow(Clock::time_point now)
    {
        m_longest = Stall();
        m_longestOwn = 0;
        m_windowStart = now;
    }
    quint64 answered() const { return m_answered; }

private:
    struct Sent
    {
        unsigned long sequence = 0;
        Clock::time_point at;
        SchedTimes sched;
    };
    void note(const Sent &sent, Clock::time_point now, const SchedTimes &sched)
    {
        Stall s;
        s.wallMs = msSince(sent.at, now);
        s.runMs = sched.runMs - sent.sched.runMs;
        s.waitMs = sched.waitMs - sent.sched.waitMs;
        if (s.wallMs > m_longest.wallMs)
            m_longest = s;
        m_longestOwn = std::max(m_longestOwn, s.ownMs());
    }

    Probe &m_probe;
    Window m_target;
    Atom m_protocols;
    Atom m_ping;
    ThreadFile m_sched;
    ThreadFile m_state;
    Clock::time_point m_lookedAt{};
    std::array<double, ThreadKinds> m_lateMs{};
    Clock::time_point m_nextAt{};
    Clock::time_point m_windowStart{};
    unsigned long m_sequence = 0;
    std::vector<Sent> m_sent;
    Stall m_longest;
    double m_longestOwn = 0;
    quint64 m_answered = 0;
};

void BM_BlockLatency(benchmark::State &state)
{
    Desktop desktop;
    DataFolder data;
    Program program;
    if (!startAll(state, desktop, data, program, true))
        return;
    Probe probe(desktop.session);
    // The tries start once the program ticks steadily, its start-up work done.
    program.run->waitUntil([&] { return program.run->err().count("void WindowControllerMain::checkPlans() Elapsed time:") >= 4; }, 60000);
    Display *dpy = probe.display();
    const Window root = DefaultRootWindow(dpy);
    const Window blocked = Window(desktop.blocked->windowId());
    const Window main = probe.mainWindowOf(program.pid());
    const Atom active = probe.atom("_NET_ACTIVE_WINDOW");
    const Atom wmState = probe.atom("WM_STATE");
    // Qt sends the ping's answer to the root for those who select StructureNotify
    // there (the window manager takes it through SubstructureRedirect).
    XSelectInput(dpy, root, PropertyChangeMask | StructureNotifyMask);
    XSelectInput(dpy, blocked, PropertyChangeMask);
    XSync(dpy, False);
    state.counters["ping_protocol"] = main && probe.takesPing(main) ? 1 : 0;
    PingProbe ping(probe, main, program.pid());
    const double load = loadAverage();

    std::vector<double> latencies;
    std::vector<double> stalls;
    std::vector<double> ownStalls;
    Stall worst;
    int missed = 0;
    auto pump = [&](int ms, const std::function<bool(const XEvent &)> &done) {
        const Clock::time_point until = Clock::now() + std::chrono::milliseconds(ms);
        while (Clock::now() < until) {
            ping.tick(Clock::now());
            while (XPending(dpy) > 0) {
                XEvent e;
                XNextEvent(dpy, &e);
                if (ping.take(e, Clock::now()))
                    continue;
                if (done && done(e))
                    return true;
            }
            ping.observe(Clock::now());
            pollfd fd{ConnectionNumber(dpy), POLLIN, 0};
            poll(&fd, 1, 1);
            program.drain();
        }
        return false;
    };
    for (auto _ : state) {
        for (int i = 0; i < g_tries; ++i) {
            // The blocked window comes to the front as a pager would bring it.
            XEvent e{};
            e.xclient.type = ClientMessage;
            e.xclient.window = blocked;
            e.xclient.message_type = active;
            e.xclient.format = 32;
            e.xclient.data.l[0] = 2;
            ping.startWindow(Clock::now());
            XSendEvent(dpy, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
            XFlush(dpy);
            Clock::time_point inFront{};
            bool front = false;
            const bool minimised = pump(5000, [&](const XEvent &ev) {
                if (ev.type != PropertyNotify)
                    return false;
                // The window manager's answer is the next change of the active
                // window (by the time it is read, the block may have changed it again).
                if (!front && ev.xproperty.window == root && ev.xproperty.atom == active) {
                    front = true;
                    inFront = Clock::now();
                }
                return front && ev.xproperty.window == blocked && ev.xproperty.atom == wmState
                    && probe.cardinal(blocked, wmState, wmState) == IconicState;
            });
            if (minimised)
                latencies.push_back(msSince(inFront));
            else
                ++missed; // not minimised within 5 s
            // The stall around the block: what follows the minimise is part of it.
            pump(500, {});
            if (main) {
                const auto [longest, own] = ping.takeLongest(Clock::now());
                stalls.push_back(longest.wallMs);
                ownStalls.push_back(own);
                if (longest.wallMs > worst.wallMs)
                    worst = longest;
            }
            // Each try on the program's own clock, to be read beside its log.
            if (!g_programLog.isEmpty())
                fprintf(stderr, "try %d ended at %.3f s of the program: %s, stall %.1f ms\n", i,
                        msSince(program.startedAt) / 1000.0, minimised ? "minimised" : "missed",
                        main ? stalls.back() : -1.0);
            // The next try from a calm desktop, off the beat of the plan tick.
            pump(200 + 137 * (i % 7), {});
        }
        state.SetIterationTime(1);
    }
    report(state, "latency_ms", latencies);
    report(state, "stall_ms", stalls);
    // Each try's longest wait less the GUI thread's waits for a CPU meanwhile:
    // what the program held itself, whatever the machine's load.
    report(state, "own_stall_ms", ownStalls);
    // The longest stall of all: on a CPU, and waiting for one.
    state.counters["worst_stall_cpu_ms"] = worst.runMs;
    state.counters["worst_stall_runqueue_ms"] = worst.waitMs;
    // All the time pings waited past 16 ms, by what the GUI thread was in.
    for (int k = 0; k < ThreadKinds; ++k)
        state.counters[std::string("late_") + threadKindNames[k] + "_ms"] = ping.lateMs()[size_t(k)];
    state.counters["pings_answered"] = double(ping.answered());
    state.counters["missed_tries"] = missed;
    state.counters["load_average"] = load;
    program.stop(data);
}
BENCHMARK(BM_BlockLatency)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    std::vector<char *> rest;
    for (int i = 0; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a.startsWith("--program="))
            g_program = QString::fromLocal8Bit(a.mid(10));
        else if (a.startsWith("--program_libs="))
            g_programLibs = QString::fromLocal8Bit(a.mid(15));
        else if (a.startsWith("--program_logging_rules="))
            g_programLoggingRules = QString::fromLocal8Bit(a.mid(24));
        else if (a.startsWith("--program_log="))
            g_programLog = QString::fromLocal8Bit(a.mid(14));
        else if (a.startsWith("--still_seconds="))
            g_stillSeconds = a.mid(16).toInt();
        else if (a.startsWith("--tries="))
            g_tries = a.mid(8).toInt();
        else if (a.startsWith("--runs="))
            g_runs = a.mid(7).toInt();
        else
            rest.push_back(argv[i]);
    }
    int restCount = int(rest.size());
    QCoreApplication app(restCount, rest.data());
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    benchmark::Initialize(&restCount, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
