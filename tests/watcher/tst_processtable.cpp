// The process table, the application-window scan and the watcher's start-up.
#include "support/WatcherTestAccess.h"
#include "watcher/WatcherTestKit.h"
#include "support/TestTime.h"
#include "support/TestDataDir.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

#include <memory>

// One namespace per test file: several are built as one compile.
namespace tst_processtable {

// A desktop read like the real one: the process listing runs on a worker,
// and waits at the gate when one is set.
class WorkerScannedDesktop : public ScriptedDesktop
{
public:
    QSemaphore *gate = nullptr;
    bool scansOnAnyThread() const override { return true; }
    QMap<int, QString> listProcesses() override
    {
        if (gate)
            gate->acquire();
        return ScriptedDesktop::listProcesses();
    }
};

class TestProcessTable : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestTime> m_time;
    TestClock *m_clock = nullptr;
    std::unique_ptr<WatcherRig> m_rig;

    Watcher &w() { return m_rig->watcher; }
    ScriptedDesktop &desk() { return m_rig->desktop; }
    void scan()
    {
        m_time->advance(1000);
        w().getRunningProcessesWindows();
    }

private slots:
    void init()
    {
        m_time = std::make_unique<TestTime>();
        m_clock = &m_time->wall();
        m_rig = std::make_unique<WatcherRig>();
    }
    void cleanup()
    {
        m_rig.reset();
        m_clock = nullptr;
        m_time.reset();
    }

    void ignoredNames()
    {
        QCOMPARE(w().state().ignoredProcesses.size(), 153);
        QVERIFY(w().state().ignoredProcesses.contains(QStringLiteral("java")));
        QVERIFY(w().state().ignoredProcesses.contains(QStringLiteral("scsi_tmf_1")));
        QVERIFY(w().state().ignoredWindowTitles.contains(QStringLiteral("Global Media Controls")));
    }

    void throttleOfTheProcessTable()
    {
        desk().addProcess(100, QStringLiteral("gedit"));
        w().getRunningProcesses();
        QCOMPARE(desk().processScans, 1);
        m_time->advance(999);
        QTest::ignoreMessage(QtDebugMsg, "getRunningProcesses called too quickly. Ignoring.");
        w().getRunningProcesses();
        QCOMPARE(desk().processScans, 1);
        w().getRunningProcesses(true); // forced always runs, and restarts the interval
        QCOMPARE(desk().processScans, 2);
        m_time->advance(999);
        w().getRunningProcesses();
        QCOMPARE(desk().processScans, 2);
        m_time->advance(1);
        w().getRunningProcesses();
        QCOMPARE(desk().processScans, 3);
    }

    void tableContents()
    {
        desk().addProcess(100, QStringLiteral("gedit"), QStringLiteral("/usr/bin/gedit"));
        desk().addProcess(101, QStringLiteral("java"));
        desk().addProcess(102, QStringLiteral("secret"), QStringLiteral("")); // link unreadable
        desk().addProcess(103, QStringLiteral(""));
        WatcherTestAccess::state(w()).activeWindowInfo.processID = 102;
        w().getRunningProcesses(true);
        QCOMPARE(w().state().runningProcesses.keys(), QList<int>{100});
        QCOMPARE(w().state().runningProcesses.value(100), qMakePair(QStringLiteral("gedit"), QStringLiteral("/usr/bin/gedit")));
        // The active window still gets its name, with the empty path.
        QCOMPARE(w().state().activeWindowInfo.processName, QStringLiteral("secret"));
        QVERIFY(w().state().activeWindowInfo.processPath.isEmpty());

        // A process id taken over keeps the path recorded for it; its name is the new one.
        desk().processes[100] = {QStringLiteral("bash"), QStringLiteral("/usr/bin/bash")};
        w().getRunningProcesses(true);
        QCOMPARE(w().state().runningProcesses.value(100), qMakePair(QStringLiteral("bash"), QStringLiteral("/usr/bin/gedit")));
        QCOMPARE(w().getProcessPath(100), QStringLiteral("/usr/bin/gedit"));
        QCOMPARE(w().getProcessPath(102), QString()); // asked of the system every time

        QCOMPARE(Watcher::getApplicationName(QStringLiteral("/usr/bin/gedit")), QStringLiteral("gedit"));
        QCOMPARE(Watcher::getApplicationName(QStringLiteral("/usr/bin/")), QString());
    }

    // The first table is read at once; later ones on a worker, put in place
    // through the event loop but never while the plan tick runs, with the
    // active window's process read at once. A scan asked for while one runs
    // follows it.
    void tableReadOnAWorker()
    {
        WorkerScannedDesktop desktop;
        w().setDesktop(&desktop);
        desktop.addProcess(100, QStringLiteral("gedit"), QStringLiteral("/usr/bin/gedit"));
        w().getRunningProcesses(true);
        QCOMPARE(w().state().runningProcesses.keys(), QList<int>{100});

        desktop.addProcess(200, QStringLiteral("vlc"), QStringLiteral("/usr/bin/vlc"));
        WatcherTestAccess::state(w()).activeWindowInfo.processID = 200;
        w().setPlanTickRunning(true);
        w().getRunningProcesses(true);
        QCOMPARE(w().state().activeWindowInfo.processName, QStringLiteral("vlc"));
        QCOMPARE(w().state().activeWindowInfo.processPath, QStringLiteral("/usr/bin/vlc"));
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QCOMPARE(desktop.processScans, 2);
        QVERIFY(!w().state().runningProcesses.contains(200)); // the tick walks the table it had
        w().setPlanTickRunning(false);
        QCOMPARE(w().state().runningProcesses.value(200), qMakePair(QStringLiteral("vlc"), QStringLiteral("/usr/bin/vlc")));

        QSemaphore gate;
        desktop.gate = &gate;
        w().getRunningProcesses(true);
        desktop.addProcess(300, QStringLiteral("gimp"), QStringLiteral("/usr/bin/gimp"));
        w().getRunningProcesses(true);
        gate.release(2);
        QTRY_VERIFY(w().state().runningProcesses.contains(300));
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QCOMPARE(desktop.processScans, 4);
        w().setDesktop(nullptr);
    }

    void scanOfProc()
    {
        TestDataDir dir;
        const QString root = dir.path() + QStringLiteral("/proc/");
        const auto put = [&](const QString &entry, const QString &name, const QByteArray &content) {
            QDir().mkpath(root + entry);
            if (content.isNull())
                return;
            QFile f(root + entry + QLatin1Char('/') + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        };
        const auto make = [&](const QString &entry, const QByteArray &comm) { put(entry, QStringLiteral("comm"), comm); };
        make(QStringLiteral("12"), "gedit\n");
        make(QStringLiteral("13"), "kworker/0:1\n");
        make(QStringLiteral("14"), "systemd-journal\n");
        make(QStringLiteral("15"), "xdg-desktop-por\n");
        make(QStringLiteral("16"), "Systemd-thing\n");
        make(QStringLiteral("17"), QByteArray()); // ended: no comm
        make(QStringLiteral("self"), "me\n");
        make(QStringLiteral("7"), "  spaced  \n");
        // Kernel threads have no program file: skipped, so that the table
        // never asks for their path (a warning every 30 s for each).
        const auto stat = [&](const QString &entry, const QByteArray &line) { put(entry, QStringLiteral("stat"), line); };
        make(QStringLiteral("18"), "irq/9-acpi\n");
        stat(QStringLiteral("18"), "18 (irq/9-acpi) S 2 0 0 0 -1 69238848 0 0 0 0 0 0 0 0 -51 0 1 0 38 0 0\n");
        make(QStringLiteral("19"), "kthreadd\n");
        stat(QStringLiteral("19"), "19 (kthreadd) S 0 0 0 0 -1 2129984 0 0 0 0 0 0 0 0 20 0 1 0 1 0 0\n");
        make(QStringLiteral("20"), "odd) name\n");
        stat(QStringLiteral("20"), "20 (odd) name) S 1 20 20 34816 20 4194560 900 0 0 0 3 1 0 0 20 0 1 0 90 0 0\n");
        stat(QStringLiteral("12"), "12 (gedit) S 1 12 12 0 -1 4194304 0 0 0 0 0 0 0 0 20 0 3 0 50 0 0\n");
        const QMap<int, QString> found = UtilsLinuxDesktop::scanProcesses(root);
        QCOMPARE(found.keys(), (QList<int>{7, 12, 16, 20}));
        QCOMPARE(found.value(7), QStringLiteral("spaced"));
        QCOMPARE(found.value(16), QStringLiteral("Systemd-thing"));

        // The real one holds this process.
        QVERIFY(UtilsLinuxDesktop::scanProcesses().contains(int(QCoreApplication::applicationPid())));
    }

    // A scanner kept from scan to scan reads a process's stat only when its
    // entry is new or its name changed, and lists what a fresh scan lists.
    void repeatedScansOfProc()
    {
        TestDataDir dir;
        const QString root = dir.path() + QStringLiteral("/proc/");
        const auto write = [](const QString &path, const QByteArray &content) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(content);
        };
        const QByteArray user = " S 1 30 30 0 -1 4194304 0 0 0 0 0 0 0 0 20 0 1 0 50 0 0\n";
        const QByteArray kernel = " S 2 0 0 0 -1 2129984 0 0 0 0 0 0 0 0 20 0 1 0 1 0 0\n";
        const auto process = [&](const QString &folder, const QByteArray &comm, const QByteArray &stat) {
            QVERIFY(QDir().mkpath(folder));
            write(folder + QStringLiteral("/comm"), comm + '\n');
            write(folder + QStringLiteral("/stat"), "1 (" + comm + ')' + stat);
        };
        process(root + QStringLiteral("30"), "editor", user);
        process(root + QStringLiteral("31"), "player", user);
        ProcessTableScanner scanner;
        // What the scanner lists, checked against a fresh scan.
        const auto expect = [&](const QMap<int, QString> &expected) {
            QCOMPARE(scanner.scan(root), expected);
            QCOMPARE(UtilsLinuxDesktop::scanProcesses(root), expected);
        };
        QCOMPARE(scanner.scan(root), (QMap<int, QString>{{30, QStringLiteral("editor")}, {31, QStringLiteral("player")}}));

        // The same entry under the same name: its stat is not read again.
        write(root + QStringLiteral("30/stat"), "1 (editor)" + kernel);
        QCOMPARE(scanner.scan(root).keys(), (QList<int>{30, 31}));
        // A new name (the process ran another program) reads it again.
        write(root + QStringLiteral("30/comm"), "helper\n");
        expect({{31, QStringLiteral("player")}});

        // A process that started and one that ended.
        process(root + QStringLiteral("32"), "shell", user);
        QVERIFY(QDir(root + QStringLiteral("31")).removeRecursively());
        expect({{32, QStringLiteral("shell")}});

        // A new process under a reused pid and the old name has a new entry.
        process(root + QStringLiteral("next"), "shell", kernel);
        QVERIFY(QDir(root + QStringLiteral("32")).removeRecursively());
        QVERIFY(QDir(root).rename(QStringLiteral("next"), QStringLiteral("32")));
        expect({});

        // On the real /proc: a child's start, its new program, its end.
        QProcess child;
        child.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("read line; exec sleep 30")});
        QVERIFY(child.waitForStarted());
        const int pid = int(child.processId());
        ProcessTableScanner real;
        QTRY_COMPARE(real.scan().value(pid), QStringLiteral("sh"));
        child.write("go\n");
        QTRY_COMPARE(real.scan().value(pid), QStringLiteral("sleep"));
        child.kill();
        QVERIFY(child.waitForFinished());
        QVERIFY(!real.scan().contains(pid));
    }

    void windowScanEntersAndPurges()
    {
        desk().addWindow(10, 100, QStringLiteral("gedit"), QStringLiteral("a.txt"), QStringLiteral("Gedit"),
                         QStringLiteral("Text Editor"));
        desk().addWindow(11, 100, QStringLiteral("gedit"), QStringLiteral("b.txt"), QStringLiteral("Gedit"));
        desk().addWindow(20, 200, QStringLiteral("anydesk"), QStringLiteral("Remote"));
        desk().addWindow(30, 300, QStringLiteral("firefox"), QStringLiteral("Page - Mozilla Firefox"),
                         QStringLiteral("Firefox"));
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^New running app window found\\.")));
        scan();
        QCOMPARE(w().state().appWindows.keys().size(), 3);
        QVERIFY(!w().state().appWindows.contains(20)); // ignored program
        const WindowInfoData r = w().state().appWindows.value(10);
        QCOMPARE(r.appName, QStringLiteral("Text Editor"));
        QCOMPARE(r.processPath, QStringLiteral("/usr/bin/gedit"));
        QCOMPARE(r.windowClass, QStringLiteral("Gedit"));
        QCOMPARE(r.sessionStart, m_clock->systemUtc());
        QCOMPARE(w().state().appWindows.value(30).processType, qint32(WindowInfoData::BROWSER));
        const int lookups = desk().appNameLookups;

        // A second call within 1000 ms does nothing; a known record is not refreshed.
        m_time->advance(500);
        w().getRunningProcessesWindows();
        QCOMPARE(desk().windowLists, 1);
        WatcherTestAccess::state(w()).appWindows[10].title = QStringLiteral("kept");
        scan();
        QCOMPARE(w().state().appWindows.value(10).title, QStringLiteral("kept"));
        QCOMPARE(desk().appNameLookups, lookups);

        // One of two windows of a program closes: both records stay while the name is listed.
        desk().removeWindow(11);
        scan();
        QVERIFY(w().state().appWindows.contains(11));

        // The program ends: its records leave one per call, each saved first.
        WatcherTestAccess::state(w()).appWindows[10].visible = false; // minimised, with unsaved seconds
        WatcherTestAccess::state(w()).appWindows[10].focusedSeconds = 40;
        WatcherTestAccess::state(w()).appWindows[11].focusedSeconds = 7;
        desk().endProcess(100);
        scan();
        QCOMPARE(w().state().appWindows.size(), 2);
        scan();
        QCOMPARE(w().state().appWindows.size(), 1);
        const auto saves = m_rig->activity.withReason(QStringLiteral("app process closed"));
        QCOMPARE(saves.size(), 2);
        int focused = 0;
        for (const auto &s : saves) {
            QVERIFY(s.purge && s.savePrev && s.toCloud);
            focused += s.focused;
        }
        QCOMPARE(focused, 47);
    }

    void theActiveWindowIsNeverPurged()
    {
        desk().addWindow(10, 100, QStringLiteral("gedit"), QStringLiteral("a.txt"));
        scan();
        WatcherTestAccess::state(w()).activeWindowInfo.windowID = 10;
        desk().endProcess(100);
        scan();
        QVERIFY(w().state().appWindows.contains(10));
    }

    void openWindowsAreCopies()
    {
        desk().addWindow(10, 100, QStringLiteral("gedit"), QStringLiteral("a.txt"));
        scan();
        QList<WindowInfoData> list = w().getOpenWindows();
        QCOMPARE(list.size(), 1);
        list[0].title = QStringLiteral("changed");
        QCOMPARE(w().state().appWindows.value(10).title, QStringLiteral("a.txt"));
    }

    // ---- start-up ----

    void startUp()
    {
        QSignalSpy spy(&w(), &Watcher::currentWindowChanged);
        w().setCurrentWindow(QStringLiteral("Loading"));
        QCOMPARE(w().currentWindow(), QStringLiteral("Loading"));
        QCOMPARE(spy.count(), 1);
        QVERIFY(!w().testTimer(Watcher::WindowTick) && !w().testTimer(Watcher::PlanTick) && !w().testTimer(Watcher::PointerTick) && !w().testTimer(Watcher::ProcessTick));
        w().setCurrentWindow(QStringLiteral("mainform"));
        QVERIFY(!w().testTimer(Watcher::PlanTick));
        QCOMPARE(m_rig->controller.loads, 0);

        m_rig->switches().setParseServerUsername(QStringLiteral("tester@example.test"));
        m_rig->settings.testAccounts = {QStringLiteral("tester@example.test")};
        w().setCurrentWindow(QStringLiteral("MainForm"));
        w().setCurrentWindow(QStringLiteral("MainForm"));
        QCOMPARE(m_rig->controller.loads, 1);
        QCOMPARE(m_rig->controller.launchAgents, 2);
        QVERIFY(w().queltPC());
        QCOMPARE(w().testTimer(Watcher::WindowTick)->interval(), 200);
        QVERIFY(w().testTimer(Watcher::WindowTick)->isActive());
        QCOMPARE(w().testTimer(Watcher::PlanTick)->interval(), 1000);
        QVERIFY(w().testTimer(Watcher::StartMinimizedTick)->isSingleShot());
        QCOMPARE(w().testTimer(Watcher::StartMinimizedTick)->interval(), 5000);
        QCOMPARE(w().testTimer(Watcher::PointerTick)->interval(), 1000);
        QCOMPARE(w().testTimer(Watcher::ClockCheckTick)->interval(), 15000);
        QCOMPARE(w().testTimer(Watcher::ProcessTick)->interval(), 30000);
        QCOMPARE(w().testTimer(Watcher::WindowTick)->parent(), &w());
        // Of the watcher's own timers only the plan tick beats each second:
        // one with nothing to do would wake the program for nothing.
        QList<const SteadyTimer *> eachSecond;
        for (SteadyTimer *t : w().findChildren<SteadyTimer *>())
            if (t->isActive() && !t->isSingleShot() && t->interval() == 1000)
                eachSecond << t;
        QCOMPARE(eachSecond, QList<const SteadyTimer *>{w().testTimer(Watcher::PlanTick)});
        QVERIFY(!w().testTimer(Watcher::PointerTick)->parent());
        QCOMPARE(spy.count(), 4);
    }

    // The plan tick and the shutdown stop and start the timers only through the watcher.
    void ticksPauseAndResume()
    {
        w().setCurrentWindow(QStringLiteral("MainForm"));
        const SteadyTimer *window = w().testTimer(Watcher::WindowTick);
        const SteadyTimer *plan = w().testTimer(Watcher::PlanTick);
        QVERIFY(w().ticksStarted() && window->isActive() && plan->isActive());
        w().startTicks(); // once only
        QCOMPARE(w().testTimer(Watcher::WindowTick), window);

        w().pauseTicks(Watcher::WindowTick | Watcher::PlanTick);
        QVERIFY(!window->isActive() && !plan->isActive());
        QVERIFY(w().testTimer(Watcher::PointerTick)->isActive());
        w().planTickStarted(); // the pace changes, a stopped timer stays stopped
        QCOMPARE(window->interval(), 1000);
        QCOMPARE(plan->interval(), 1000);
        QVERIFY(!window->isActive() && !plan->isActive());

        w().resumeTicks(Watcher::WindowTick);
        QVERIFY(window->isActive() && !plan->isActive());
        const quint64 ticks = w().timerTicks();
        const int plans = m_rig->controller.planChecks;
        m_time->advance(999);
        QCOMPARE(w().timerTicks(), ticks);
        m_time->advance(1);
        QCOMPARE(w().timerTicks(), ticks + 1);
        m_time->advance(5000);
        QCOMPARE(w().timerTicks(), ticks + 6);
        QCOMPARE(m_rig->controller.planChecks, plans);

        w().pauseTicks(Watcher::AllTicks);
        for (const Watcher::Tick tick : {Watcher::WindowTick, Watcher::PlanTick,
                                         Watcher::StartMinimizedTick, Watcher::PointerTick, Watcher::ClockCheckTick,
                                         Watcher::ProcessTick})
            QVERIFY2(!w().testTimer(tick)->isActive(), qPrintable(QString::number(int(tick))));
    }

    // The timers run on the steady clock; the first plan tick comes with the
    // main page, and a plan tick's start puts the watcher on the plan timer's
    // second and makes the plan timer count from then.
    void ticksOnTheSteadyClock()
    {
        w().setCurrentWindow(QStringLiteral("MainForm"));
        QCOMPARE(m_rig->controller.planChecks, 1);
        m_time->advance(999);
        QCOMPARE(w().timerTicks(), quint64(4));
        QCOMPARE(m_rig->controller.planChecks, 1);
        m_time->advance(1);
        QCOMPARE(w().timerTicks(), quint64(5));
        QCOMPARE(m_rig->controller.planChecks, 2);

        m_time->advance(600);
        w().planTickStarted();
        m_time->advance(999);
        QCOMPARE(m_rig->controller.planChecks, 2);
        QCOMPARE(w().timerTicks(), quint64(8)); // three at 200 ms, none since
        m_time->advance(1);
        QCOMPARE(m_rig->controller.planChecks, 3);
        QCOMPARE(w().timerTicks(), quint64(9));
    }

    // While plan ticks come, they read the desktop and the watcher's timer
    // reads nothing of its own; it reads again once they stop coming, and
    // never inside a tick.
    void timerLeavesTheReadsToThePlanTick()
    {
        w().setCurrentWindow(QStringLiteral("MainForm"));
        const SteadyTimer *window = w().testTimer(Watcher::WindowTick);
        w().pauseTicks(Watcher::PlanTick);
        const auto planTick = [this](bool running) {
            w().planTickStarted();
            w().setPlanTickRunning(running);
            w().checkWins();
        };
        planTick(false);
        const quint64 ticks = w().timerTicks();
        int reads = desk().frontReads;
        for (int i = 0; i < 3; ++i) {
            m_time->advance(1000);
            planTick(false);
        }
        QCOMPARE(w().timerTicks(), ticks + 3);
        QCOMPARE(desk().frontReads, reads + 3); // the plan ticks' reads alone

        // A tick that waits (after a block) holds the reads however long.
        planTick(true);
        reads = desk().frontReads;
        m_time->advance(3000);
        QCOMPARE(desk().frontReads, reads);
        w().setPlanTickRunning(false);

        // No plan tick since: the timer's own reads, one a second.
        m_time->advance(1000);
        QCOMPARE(desk().frontReads, reads + 1);
        m_time->advance(2000);
        QCOMPARE(desk().frontReads, reads + 3);
        QCOMPARE(window->interval(), 1000);
    }

    void pointerStillSeconds()
    {
        desk().cursor = QPoint(5, 5);
        w().setCurrentWindow(QStringLiteral("MainForm"));
        for (int i = 0; i < 4; ++i)
            w().mouseTimerTick();
        QCOMPARE(w().state().stillSeconds, 4);
        desk().cursor = QPoint(6, 5);
        w().mouseTimerTick();
        QCOMPARE(w().state().stillSeconds, 0);
    }

    // Without input since the last reading the pointer is not asked for:
    // each question is a round trip to the display.
    void pointerAskedOnlyAfterInput()
    {
        desk().cursor = QPoint(5, 5);
        w().setCurrentWindow(QStringLiteral("MainForm"));
        w().mouseTimerTick();
        const int reads = desk().cursorReads;
        for (int i = 1; i <= 3; ++i) {
            m_time->steady().setNow(m_time->steady().nowMs() + 1000);
            m_clock->setIdleMilliseconds(i * 1000 + 400);
            w().mouseTimerTick();
        }
        QCOMPARE(desk().cursorReads, reads);
        QCOMPARE(w().state().stillSeconds, 4);

        // Input since: it is asked for, and a move is seen.
        desk().cursor = QPoint(6, 5);
        m_time->steady().setNow(m_time->steady().nowMs() + 1000);
        m_clock->setIdleMilliseconds(300);
        w().mouseTimerTick();
        QCOMPARE(desk().cursorReads, reads + 1);
        QCOMPARE(w().state().stillSeconds, 0);
    }
};

} // namespace tst_processtable

QTEST_GUILESS_MAIN(tst_processtable::TestProcessTable)
#include "tst_processtable.moc"
