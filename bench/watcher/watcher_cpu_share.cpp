// The CPU share of the real watcher on a private Xvfb desktop with ten still
// windows: the watcher timer, the pointer timer and the process timer as the
// first main-page report starts them, and a stand-in plan tick that takes
// over the watcher's timing once a second as the plan tick does.
// Usage: watcher_cpu_share [seconds, default 60]
#include "platform/base/UtilsFunctions.h"
#include "platform/desktop/UtilsLinux.h"
#include "support/TestWindow.h"
#include "support/XvfbSession.h"
#include "watcher/Watcher.h"
#include "watcher/WatcherInterfaces.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

double cpuMs(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
}

// CPU milliseconds of a child process by its comm, from /proc.
double childCpuMs(const QByteArray &comm)
{
    const QString tasks = QStringLiteral("/proc/%1/task").arg(getpid());
    for (const QString &task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile children(tasks + QLatin1Char('/') + task + QStringLiteral("/children"));
        if (!children.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &pid : children.readAll().split(' ')) {
            if (pid.trimmed().isEmpty())
                continue;
            QFile stat(QStringLiteral("/proc/%1/stat").arg(QString::fromLatin1(pid.trimmed())));
            if (!stat.open(QIODevice::ReadOnly))
                continue;
            const QByteArray line = stat.readAll();
            const int open = line.indexOf('(');
            const int close = line.lastIndexOf(')');
            if (line.mid(open + 1, close - open - 1) != comm)
                continue;
            const QList<QByteArray> fields = line.mid(close + 2).split(' ');
            // utime and stime are fields 14 and 15 of the line, 12 and 13 after the comm.
            const double ticks = fields.value(11).toDouble() + fields.value(12).toDouble();
            return ticks * 1000.0 / double(sysconf(_SC_CLK_TCK));
        }
    }
    return 0;
}

class PlanTickStandIn : public WatcherController
{
public:
    Watcher *watcher = nullptr;
    int ticks = 0;
    void checkPlans() override
    {
        // The plan tick reads the desktop at its start and its end.
        watcher->planTickStarted();
        watcher->setPlanTickRunning(true);
        watcher->checkWins();
        watcher->checkWins();
        watcher->setPlanTickRunning(false);
        if (UtilsFunctions::instance()->getCurrentSecond() % 30 == 0)
            QTimer::singleShot(500, watcher, &Watcher::getRunningProcessesWindows);
        ++ticks;
    }
};

void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int measure(XvfbSession &session, int seconds, int argc, char **argv);

int main(int argc, char **argv)
{
    const int seconds = argc > 1 ? qMax(1, atoi(argv[1])) : 60;
    if (qEnvironmentVariableIsEmpty("ZELMORA_TEST_BIN_DIR")) {
        const QByteArray self = QFile::symLinkTarget(QStringLiteral("/proc/self/exe")).toLocal8Bit();
        qputenv("ZELMORA_TEST_BIN_DIR", QFileInfo(QString::fromLocal8Bit(self)).absolutePath().toLocal8Bit() + "/../tests");
    }
    XvfbSession session;
    if (!session.start()) {
        std::fprintf(stderr, "cannot start Xvfb: %s\n", qPrintable(session.errorString()));
        return 1;
    }
    session.exportToEnvironment();
    return measure(session, seconds, argc, argv); // the application ends before its X server
}

int measure(XvfbSession &session, int seconds, int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    UtilsFunctions::instance();

    std::vector<std::unique_ptr<TestWindow>> windows;
    for (int i = 0; i < 10; ++i) {
        auto w = std::make_unique<TestWindow>();
        TestWindow::Options o;
        o.title = QStringLiteral("Still window %1").arg(i);
        o.windowClass = QStringLiteral("Still%1").arg(i);
        if (!w->start(session, o)) {
            std::fprintf(stderr, "cannot start test window %d\n", i);
            return 1;
        }
        windows.push_back(std::move(w));
    }
    runFor(1000);

    PlanTickStandIn controller;
    Watcher watcher;
    controller.watcher = &watcher;
    watcher.setController(&controller);
    watcher.setCurrentWindow(QStringLiteral("MainForm"));
    runFor(3000); // settle: the windows enter the table
    watcher.getRunningProcessesWindows();
    runFor(1000);

    const double selfBefore = cpuMs(RUSAGE_SELF);
    const double childrenBefore = cpuMs(RUSAGE_CHILDREN);
    const double xvfbBefore = childCpuMs("Xvfb");
    const int ticksBefore = controller.ticks;
    QElapsedTimer wall;
    wall.start();
    runFor(seconds * 1000);
    const double elapsed = double(wall.elapsed());
    const double self = cpuMs(RUSAGE_SELF) - selfBefore;
    const double children = cpuMs(RUSAGE_CHILDREN) - childrenBefore;
    const double xvfb = childCpuMs("Xvfb") - xvfbBefore;

    std::printf("tracked windows: %d, plan ticks: %d, wall: %.0f ms\n", int(watcher.state().appWindows.size()),
                controller.ticks - ticksBefore, elapsed);
    std::printf("watcher process CPU: %.1f ms (%.3f%% of one core)\n", self, 100.0 * self / elapsed);
    std::printf("child processes CPU: %.1f ms (%.3f%% of one core)\n", children, 100.0 * children / elapsed);
    std::printf("total: %.3f%% of one core\n", 100.0 * (self + children) / elapsed);
    std::printf("X server answering it (for reference): %.1f ms (%.3f%%)\n", xvfb, 100.0 * xvfb / elapsed);
    std::fflush(stdout);
    UtilsLinux::setBackend(nullptr);
    return 0;
}
