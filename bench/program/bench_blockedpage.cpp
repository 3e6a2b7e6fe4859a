// The real build/bin/Zelmora on a private X display with openbox and Debian's
// browsers without the add-on: the time from a plan's start (the --start
// command given) to the blocked page closed, when the page is in a
// window behind another of the browser, and when two tabs carry the blocked
// title. Each try starts the browsers afresh; --tries=N sets the tries per
// case (default 10). Median and max per browser and case.
#include "app/ProgramRun.h"
#include "model/Plan.h"
#include "platform/desktop/UtilsLinux.h"
#include "support/StandInHttpServer.h"
#include "support/TestBrowser.h"
#include "support/TitlePlan.h"
#include "support/XvfbSession.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <csignal>
#include <memory>
#include <vector>

namespace {

QString g_program = QStringLiteral(ZELMORA_PROGRAM);
int g_tries = 10;

struct Rig {
    XvfbSession session;
    QTemporaryDir data;
    QProcessEnvironment env;
    StandInHttpServer pages;
    std::unique_ptr<ProgramRun::Run> program;

    bool start()
    {
        if (!data.isValid() || !session.start())
            return false;
        session.exportToEnvironment();
        const QString home = data.path();
        for (const char *folder : {"tmp", "runtime", "Zelmora"})
            QDir().mkpath(home + QLatin1Char('/') + QLatin1String(folder));
        QFile::setPermissions(home + QStringLiteral("/runtime"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        env = session.environment();
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_DATA_HOME"), home);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        env.insert(QStringLiteral("TMPDIR"), home + QStringLiteral("/tmp"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/runtime"));
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=") + home + QStringLiteral("/tmp/no-bus"));
        env.insert(QStringLiteral("USER"), QStringLiteral("zelmora-bench-%1").arg(QCoreApplication::applicationPid()));
        env.remove(QStringLiteral("QT_LOGGING_RULES"));

        if (!TitlePlan::store(home + QStringLiteral("/Zelmora"), QStringLiteral("No cats"), QStringLiteral("Cats Page"),
                              PlanStatusEnum::Disabled))
            return false;

        const auto html = [](const char *title) {
            return StandInHttpServer::Route{200,
                                            QByteArray("<!DOCTYPE html><html><head><title>") + title
                                                + "</title></head><body>" + title + "</body></html>",
                                            0, {}, StandInHttpServer::Behaviour::Answer, "text/html"};
        };
        pages.set(QStringLiteral("/cats.html"), html("Cats Page"));
        pages.set(QStringLiteral("/more-cats.html"), html("Cats Page"));
        pages.set(QStringLiteral("/neutral.html"), html("Neutral Page"));

        program = std::make_unique<ProgramRun::Run>(QStringList(), env, 0, 0, g_program);
        return program->waitForPrimary(60000);
    }

    bool command(const QString &verb)
    {
        ProgramRun::Run run({verb, QStringLiteral("No cats")}, env, 0, 0, g_program);
        return run.finish(30000) && run.exitCode() == 0;
    }
};

Rig *g_rig = nullptr;
// How long each --start command took to get its answer, for comparison.
std::vector<double> g_commandMs;

bool anyWindowTitled(const QString &text)
{
    for (const int id : UtilsLinux::windowIdList()) {
        if (UtilsLinux::getWindowTitle(id).contains(text))
            return true;
    }
    return false;
}

// One try: the browser shows the page(s), the plan starts, the page goes.
// The time in ms, or -1 when the page stayed.
double oneTry(const QString &browser, bool behind)
{
    Rig &rig = *g_rig;
    QTemporaryDir catsHome;
    QTemporaryDir frontHome;
    QProcess cats;
    QProcess front;
    const QString base = rig.pages.base();
    const QStringList more = behind ? QStringList() : QStringList{base + QStringLiteral("/more-cats.html")};
    if (!TestBrowser::start(cats, browser, more, base + QStringLiteral("/cats.html"), rig.env, catsHome)
        || !QTest::qWaitFor([] { return anyWindowTitled(QStringLiteral("Cats Page")); }, 60000))
        return -1;
    if (behind) {
        // Another window of the same browser in front of it.
        if (!TestBrowser::start(front, browser, {}, base + QStringLiteral("/neutral.html"), rig.env, frontHome)
            || !QTest::qWaitFor([] { return anyWindowTitled(QStringLiteral("Neutral Page")); }, 60000))
            return -1;
        // In front once the window manager has given it the focus.
        (void)QTest::qWaitFor([] { return UtilsLinux::getWindowTitle(UtilsLinux::getWindowId()).contains(QLatin1String("Neutral Page")); },
                        10000);
    }
    // From the moment the --start command is given: the program may close
    // the page before the command has its answer.
    double ms = -1;
    QElapsedTimer since;
    since.start();
    if (rig.command(QStringLiteral("--start"))) {
        g_commandMs.push_back(double(since.nsecsElapsed()) / 1e6);
        if (QTest::qWaitFor([] { return !anyWindowTitled(QStringLiteral("Cats Page")); }, 30000))
            ms = double(since.nsecsElapsed()) / 1e6;
    }
    rig.command(QStringLiteral("--stop"));
    TestBrowser::stop(cats);
    TestBrowser::stop(front);
    rig.program->poll();
    return ms;
}

void BM_PageClosed(benchmark::State &state, const QString &browser, bool behind)
{
    std::vector<double> times;
    g_commandMs.clear();
    int stayed = 0;
    for (auto _ : state) {
        for (int i = 0; i < g_tries; ++i) {
            const double ms = oneTry(browser, behind);
            if (ms < 0)
                ++stayed;
            else
                times.push_back(ms);
        }
        state.SetIterationTime(1);
    }
    std::sort(times.begin(), times.end());
    if (!times.empty()) {
        state.counters["closed_median_ms"] = times.at(times.size() / 2);
        state.counters["closed_max_ms"] = times.back();
    }
    state.counters["stayed"] = stayed;
    std::sort(g_commandMs.begin(), g_commandMs.end());
    if (!g_commandMs.empty())
        state.counters["command_median_ms"] = g_commandMs.at(g_commandMs.size() / 2);
}

} // namespace

BENCHMARK_CAPTURE(BM_PageClosed, chromium_behind, QStringLiteral("chromium"), true)->Iterations(1)->UseManualTime();
BENCHMARK_CAPTURE(BM_PageClosed, chromium_two_tabs, QStringLiteral("chromium"), false)->Iterations(1)->UseManualTime();
BENCHMARK_CAPTURE(BM_PageClosed, firefox_behind, QStringLiteral("firefox-esr"), true)->Iterations(1)->UseManualTime();
BENCHMARK_CAPTURE(BM_PageClosed, firefox_two_tabs, QStringLiteral("firefox-esr"), false)->Iterations(1)->UseManualTime();

int main(int argc, char **argv)
{
    std::vector<char *> rest;
    for (int i = 0; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a.startsWith("--program="))
            g_program = QString::fromLocal8Bit(a.mid(10));
        else if (a.startsWith("--tries="))
            g_tries = a.mid(8).toInt();
        else
            rest.push_back(argv[i]);
    }
    int restCount = int(rest.size());
    QCoreApplication app(restCount, rest.data());
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    Rig rig;
    if (!rig.start()) {
        std::fprintf(stderr, "cannot start the display or the program\n");
        return 1;
    }
    g_rig = &rig;
    benchmark::Initialize(&restCount, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    g_rig = nullptr;
    rig.program->signal(SIGTERM);
    rig.program->finish();
    // This process's display connection goes before its server.
    UtilsLinux::setBackend(nullptr);
    return 0;
}
