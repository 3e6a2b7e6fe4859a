// One active-window query (process id, title, window id): in process on the
// display connection against the three xdotool runs, on the same Xvfb.
#include "platform/desktop/UtilsLinux.h"
#include "platform/desktop/X11Desktop.h"
#include "platform/desktop/ToolReference.h"
#include "support/TestWindow.h"
#include "support/XvfbSession.h"

#include <QCoreApplication>
#include <QThread>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

int g_expectedWindow = 0;

void BM_ActiveWindowInProcess(benchmark::State &state)
{
    for (auto _ : state) {
        int pid = 0, window = 0;
        QString title;
        UtilsLinux::getActiveWindowInfo(pid, title, window);
        benchmark::DoNotOptimize(pid);
        if (window != g_expectedWindow)
            state.SkipWithError("wrong active window");
    }
}
BENCHMARK(BM_ActiveWindowInProcess)->Unit(benchmark::kMicrosecond);

void BM_ActiveWindowThreeToolRuns(benchmark::State &state)
{
    for (auto _ : state) {
        int pid = 0, window = 0;
        QString title;
        ToolReference::getActiveWindowInfo(pid, title, window);
        benchmark::DoNotOptimize(pid);
        if (window != g_expectedWindow)
            state.SkipWithError("wrong active window");
    }
}
BENCHMARK(BM_ActiveWindowThreeToolRuns)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("ZELMORA_TEST_BIN_DIR"))
        qputenv("ZELMORA_TEST_BIN_DIR", ZELMORA_TEST_BIN_DIR);
    QCoreApplication app(argc, argv);
    XvfbSession session;
    if (!session.start()) {
        std::fprintf(stderr, "cannot start Xvfb: %s\n", qPrintable(session.errorString()));
        return 1;
    }
    session.exportToEnvironment();
    TestWindow window;
    TestWindow::Options options;
    options.title = QStringLiteral("Benchmark – Übung ✓");
    if (!window.start(session, options)) {
        std::fprintf(stderr, "cannot start the test window\n");
        return 1;
    }
    g_expectedWindow = int(window.windowId());
    UtilsLinux::setBackend(std::make_shared<X11Desktop>());
    UtilsLinux::activateWindow(g_expectedWindow);
    for (int i = 0; i < 100 && UtilsLinux::backend()->activeWindowId() != g_expectedWindow; ++i)
        QThread::msleep(20);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    UtilsLinux::setBackend(nullptr);
    return 0;
}
