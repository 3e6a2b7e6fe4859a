// The real watcher on a private Xvfb with openbox and real test windows: the
// records and sessions it builds from the desktop's own answers.
#include "watcher/WatcherTestKit.h"
#include "platform/desktop/UtilsLinux.h"
#include "platform/desktop/X11Desktop.h"
#include "support/TestClock.h"
#include "support/TestDataDir.h"
#include "support/TestWindow.h"
#include "support/X11TestDisplay.h"
#include "watcher/MeetingDetection.h"

#include <QDir>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QTest>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <sys/resource.h>

#include <cstdio>
#include <memory>

namespace {

XvfbSession *g_session = nullptr;

int openDescriptors()
{
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System).size());
}

long childrenCpuMicroseconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_utime.tv_sec * 1000000L + usage.ru_utime.tv_usec + usage.ru_stime.tv_sec * 1000000L
        + usage.ru_stime.tv_usec;
}

} // namespace

class TestWatcherDisplay : public QObject
{
    Q_OBJECT

private:
    X11TestDisplay m_x11;
    std::shared_ptr<TestClock> m_clock;

    void setTitle(int windowId, const QByteArray &title) { m_x11.setTitle(windowId, title); }
    bool startWindow(TestWindow &window, const QString &title, const QString &windowClass)
    {
        TestWindow::Options options;
        options.title = title;
        options.windowClass = windowClass;
        return window.start(*g_session, options);
    }
    bool activate(int windowId)
    {
        UtilsLinux::activateWindow(windowId);
        return QTest::qWaitFor([&] { return UtilsLinux::backend()->activeWindowId() == windowId; }, 3000);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_x11.open(*g_session));
    }
    void cleanupTestCase() { m_x11.close(); }
    void init() { m_clock = TestClock::install(); }
    void cleanup()
    {
        TestClock::uninstall();
        m_clock.reset();
    }

    // Once the main page is shown, a change of the desktop's active window
    // runs the tick at once, through the desktop's own connection; while a
    // plan tick runs it waits for that tick's own reading.
    void activeWindowChangeRunsTheTick()
    {
        TestDataDir data;
        TestWindow alpha, beta;
        QVERIFY(startWindow(alpha, QStringLiteral("Alpha front"), QStringLiteral("AlphaApp")));
        QVERIFY(startWindow(beta, QStringLiteral("Beta front"), QStringLiteral("BetaApp")));
        const int alphaId = int(alpha.windowId());
        const int betaId = int(beta.windowId());
        QVERIFY(activate(alphaId));

        RecordingActivity activity;
        RecordingEngine engine;
        RecordingController controller;
        Watcher watcher; // the real desktop
        // No timer ticks: only the desktop's report can run the tick.
        wireDesktopWatcher(watcher, &activity, engine, controller, Watcher::WindowTick | Watcher::PlanTick);
        // The window manager may still hand the focus to the window mapped
        // last; read again until the desktop settles on alpha.
        QVERIFY(QTest::qWaitFor([&] {
            if (UtilsLinux::backend()->activeWindowId() != alphaId)
                UtilsLinux::activateWindow(alphaId);
            m_clock->advance(1);
            watcher.checkWins();
            return watcher.state().activeWindowInfo.windowID == alphaId;
        }, 3000));

        UtilsLinux::activateWindow(betaId);
        QTRY_COMPARE_WITH_TIMEOUT(watcher.state().activeWindowInfo.windowID, betaId, 3000);
        QCOMPARE(watcher.state().targetWindowInfo.windowID, betaId);
        QVERIFY(watcher.state().appWindows.contains(betaId));

        watcher.setPlanTickRunning(true);
        QVERIFY(activate(alphaId));
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        QCOMPARE(watcher.state().activeWindowInfo.windowID, betaId);
        watcher.setPlanTickRunning(false);
        QVERIFY(activate(betaId));
        QTRY_COMPARE_WITH_TIMEOUT(watcher.state().activeWindowInfo.windowID, betaId, 3000);
        UtilsLinux::activateWindow(alphaId);
        QTRY_COMPARE_WITH_TIMEOUT(watcher.state().activeWindowInfo.windowID, alphaId, 3000);
    }

    // While the watch runs, a tick on a still desktop asks the server
    // nothing: what it reads was reported by the server when it changed. A
    // change of a title or of the window in front is seen by the next tick.
    void stillDesktopAsksTheServerNothing()
    {
        TestDataDir data;
        auto desktop = std::make_shared<X11Desktop>(g_session->display().toLocal8Bit());
        UtilsLinux::setBackend(desktop);
        auto restore = qScopeGuard([] { UtilsLinux::setBackend(nullptr); });
        TestWindow alpha, beta;
        QVERIFY(startWindow(alpha, QStringLiteral("Still alpha"), QStringLiteral("StillAlpha")));
        QVERIFY(startWindow(beta, QStringLiteral("Still beta"), QStringLiteral("StillBeta")));
        const int alphaId = int(alpha.windowId());
        const int betaId = int(beta.windowId());

        RecordingActivity activity;
        RecordingEngine engine;
        RecordingController controller;
        Watcher watcher;
        wireDesktopWatcher(watcher, &activity, engine, controller, Watcher::AllTicks);
        // No input for a while: the pointer stays where it was.
        m_clock->setIdleSeconds(20);
        auto tick = [&] {
            m_clock->advance(1);
            QCoreApplication::processEvents();
            watcher.checkWins();
        };
        QVERIFY(activate(alphaId));
        // Both windows get their records (the window scan follows a change of the front).
        QVERIFY(QTest::qWaitFor([&] {
            tick();
            return watcher.state().activeWindowInfo.windowID == alphaId && watcher.state().appWindows.contains(alphaId)
                && watcher.state().appWindows.contains(betaId);
        }, 5000));
        tick();

        // Nor does it read the socket for each window it reads: the reports
        // are taken once for each batch of reads, with two windows or three.
        const auto stillTicks = [&] {
            const quint64 reads = desktop->reportReads();
            for (int i = 0; i < 10; ++i)
                tick();
            return desktop->reportReads() - reads;
        };
        const quint64 asked = desktop->roundTrips();
        const quint64 readsForTwo = stillTicks();
        QCOMPARE(desktop->roundTrips(), asked);
        TestWindow gamma;
        QVERIFY(startWindow(gamma, QStringLiteral("Still gamma"), QStringLiteral("StillGamma")));
        const int gammaId = int(gamma.windowId());
        QVERIFY(QTest::qWaitFor([&] {
            tick();
            return watcher.state().appWindows.contains(gammaId);
        }, 5000));
        tick();
        const quint64 askedForThree = desktop->roundTrips();
        // A batch that a busy machine stretched past its moment reads once more.
        const quint64 readsForThree = stillTicks();
        QVERIFY2(readsForThree <= readsForTwo + 5, qPrintable(QStringLiteral("%1 reads, %2 with two windows").arg(readsForThree).arg(readsForTwo)));
        QCOMPARE(desktop->roundTrips(), askedForThree);
        QCOMPARE(watcher.state().appWindows.value(betaId).title, QStringLiteral("Still beta"));

        setTitle(betaId, "Still beta, renamed");
        watcher.checkWins();
        QCOMPARE(watcher.state().appWindows.value(betaId).title, QStringLiteral("Still beta, renamed"));
        QVERIFY(desktop->roundTrips() > askedForThree);

        UtilsLinux::activateWindow(betaId);
        QTRY_COMPARE_WITH_TIMEOUT(watcher.state().activeWindowInfo.windowID, betaId, 3000);
        QCOMPARE(watcher.state().targetWindowInfo.title, QStringLiteral("Still beta, renamed"));
    }

    void realWatcherBuildsRecordsAndSessions()
    {
        TestDataDir data; // no desktop entries: the window class names the application
        TestWindow alpha, beta;
        TestWindow::Options a;
        a.title = QStringLiteral("Alpha notes");
        a.windowClass = QStringLiteral("AlphaApp");
        TestWindow::Options b;
        b.title = QStringLiteral("Beta page");
        b.windowClass = QStringLiteral("BetaApp");
        QVERIFY(alpha.start(*g_session, a));
        QVERIFY(beta.start(*g_session, b));
        const int alphaId = int(alpha.windowId());
        const int betaId = int(beta.windowId());
        QVERIFY(QTest::qWaitFor([&] {
            const QList<int> ids = UtilsLinux::windowIdList();
            return ids.contains(alphaId) && ids.contains(betaId);
        }, 3000));
        QVERIFY(activate(betaId));

        RecordingActivity activity;
        RecordingEngine engine;
        Watcher watcher; // the real desktop
        watcher.setActivity(&activity);
        watcher.setEngine(&engine);

        m_clock->advance(1);
        watcher.checkWins();
        QCOMPARE(watcher.state().activeWindowInfo.windowID, betaId);
        QCOMPARE(watcher.state().activeWindowInfo.processID, int(beta.pid()));
        QCOMPARE(watcher.state().activeWindowInfo.processName, QStringLiteral("zelmora_testwin"));
        QCOMPARE(watcher.state().activeWindowInfo.appName, QStringLiteral("BetaApp"));
        QCOMPARE(watcher.state().activeWindowInfo.processPath, TestWindow::programPath());
        QCOMPARE(watcher.state().targetWindowInfo.windowID, betaId);
        QVERIFY(watcher.state().appWindows.contains(betaId));
        QVERIFY(!watcher.state().runningProcesses.isEmpty());

        // The scan enters the other window.
        watcher.getRunningProcessesWindows();
        QVERIFY(watcher.state().appWindows.contains(alphaId));
        QCOMPARE(watcher.state().appWindows.value(alphaId).title, QStringLiteral("Alpha notes"));
        QCOMPARE(watcher.state().appWindows.value(alphaId).appName, QStringLiteral("AlphaApp"));

        for (int i = 0; i < 5; ++i) {
            m_clock->advance(1);
            watcher.checkWins();
            watcher.checkWins(); // the second tick of a second counts nothing
        }
        QCOMPARE(watcher.state().appWindows.value(betaId).focusedSeconds, 5);
        QCOMPARE(watcher.state().appWindows.value(alphaId).visibleSeconds, 5);
        QCOMPARE(watcher.state().appWindows.value(alphaId).focusedSeconds, 0);
        QVERIFY(!watcher.state().appWindows.value(betaId).programSignature.isEmpty());
        QCOMPARE(watcher.appsOpen(), 2);

        // Steady state: no child process, no new connection or file.
        const int fds = openDescriptors();
        const long children = childrenCpuMicroseconds();
        for (int i = 0; i < 25; ++i) {
            m_clock->advance(1);
            watcher.checkWins();
        }
        QCOMPARE(openDescriptors(), fds);
        QCOMPARE(childrenCpuMicroseconds(), children);

        // A title change of the active window.
        setTitle(betaId, "Beta page two");
        m_clock->advance(1);
        watcher.checkWins();
        QVERIFY(watcher.state().activeTitleChanged);
        QCOMPARE(watcher.state().appWindows.value(betaId).title, QStringLiteral("Beta page two"));

        // Minimised and restored, after more than the idle limit without use.
        m_clock->advance(MeetingDetection::DefaultIdleLimit);
        UtilsLinux::minimizeWindow(alphaId);
        QVERIFY(QTest::qWaitFor([&] { return UtilsLinux::isWindowMinimized(alphaId); }, 3000));
        m_clock->advance(1);
        watcher.checkWins();
        QVERIFY(!watcher.state().appWindows.value(alphaId).visible);
        // Minimised and long unused: at the next tick its session ends, and it counts no more.
        m_clock->advance(1);
        watcher.checkWins();
        const auto ended = activity.withReason(QStringLiteral("session ended"));
        QCOMPARE(ended.size(), 1);
        QCOMPARE(ended.first().appName, QStringLiteral("AlphaApp"));
        QVERIFY(ended.first().visible >= 30);
        m_clock->advance(1);
        watcher.checkWins();
        QCOMPARE(watcher.state().appWindows.value(alphaId).visibleSeconds, 0);
        QVERIFY(activate(alphaId));
        m_clock->advance(1);
        watcher.checkWins();
        QVERIFY(watcher.state().appWindows.value(alphaId).visible);
        QCOMPARE(watcher.state().activeWindowInfo.windowID, alphaId);

        // Beta closes: its session is saved and its record leaves the table.
        beta.stop();
        QVERIFY(QTest::qWaitFor([&] { return !UtilsLinux::windowIdList().contains(betaId); }, 3000));
        for (int i = 0; i < 3 && watcher.state().appWindows.contains(betaId); ++i) {
            m_clock->advance(1);
            watcher.checkWins();
        }
        QVERIFY(!watcher.state().appWindows.contains(betaId));
        const auto saves = activity.withReason(QStringLiteral("app window closed"));
        QCOMPARE(saves.size(), 1);
        QCOMPARE(saves.first().appName, QStringLiteral("BetaApp"));
        QVERIFY(saves.first().focused >= 30);
        QVERIFY(watcher.state().appWindows.contains(alphaId));
        m_clock->advance(1);
        watcher.checkWins(); // a removal ends the pass before the rest is counted
        QCOMPARE(watcher.appsOpen(), 1);
    }
};

int main(int argc, char **argv)
{
    return execOnXvfb<TestWatcherDisplay>(argc, argv, g_session);
}

#include "tst_watcherdisplay.moc"
