// UtilsLinux over a scripted desktop, the desktop-entry names, /proc and the
// child-process runner.
#include "platform/desktop/DesktopBackend.h"
#include "platform/desktop/DesktopEntryIndex.h"
#include "platform/desktop/UtilsLinux.h"
#include "support/LogCapture.h"
#include "support/TestDataDir.h"
#include "support/TestTimeScale.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <cerrno>
#include <csignal>

#include <unistd.h>

namespace {

class FakeDesktop : public DesktopBackend
{
public:
    ActiveWindow active;
    std::optional<int> pid;
    std::optional<QString> title;
    std::optional<QString> windowClass_;
    QList<int> clients;
    QList<int> ofProcess;
    bool minimized = false;
    int calls = 0;
    QStringList actions;

    ActiveWindow activeWindow() override { ++calls; return active; }
    int activeWindowId() override { ++calls; return active.windowId; }
    std::optional<int> windowProcessId(int) override { ++calls; return pid; }
    std::optional<QString> windowTitle(int) override { ++calls; return title; }
    std::optional<QString> windowClass(int) override { ++calls; return windowClass_; }
    QList<int> clientWindows() override { ++calls; return clients; }
    QList<int> windowsOfProcess(int) override { ++calls; return ofProcess; }
    bool isMinimized(int) override { ++calls; return minimized; }
    void activate(int id) override { actions << QStringLiteral("activate %1").arg(id); }
    void close(int id) override { actions << QStringLiteral("close %1").arg(id); }
    void minimize(int id) override { actions << QStringLiteral("minimize %1").arg(id); }
    void sendKeyChord(KeyChord chord) override { actions << QStringLiteral("keys %1").arg(int(chord)); }
};

void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

} // namespace

class TestUtilsLinux : public QObject
{
    Q_OBJECT

    std::shared_ptr<FakeDesktop> m_desktop;

private slots:
    void init()
    {
        m_desktop = std::make_shared<FakeDesktop>();
        UtilsLinux::setBackend(m_desktop);
        UtilsLinux::detail::resetRunState();
        qputenv("XDG_SESSION_TYPE", "x11");
        qunsetenv("WAYLAND_DISPLAY");
    }
    void cleanup() { UtilsLinux::setBackend(nullptr); }

    void activeWindowOutcomes_data()
    {
        QTest::addColumn<int>("backendWindow");
        QTest::addColumn<int>("backendPid");
        QTest::addColumn<int>("expectedPid");
        QTest::addColumn<QString>("expectedTitle");
        QTest::addColumn<int>("expectedWindow");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<int>("level"); // QtMsgType
        QTest::newRow("answered") << 4194305 << 321 << 321 << "Inbox – Mail" << 4194305 << "" << int(QtWarningMsg);
        QTest::newRow("pid without window id") << 0 << 321 << 321 << "Inbox – Mail" << 0 << "Cannot get window ID"
                                               << int(QtWarningMsg);
        // The window is kept: it is matched by class and title and acted on by its id.
        QTest::newRow("no pid, not Wayland") << 4194305 << 0 << 0 << "Inbox – Mail" << 4194305
                                             << "Cannot get process ID for active window" << int(QtWarningMsg);
        // Nothing in front is no fault: a debug line.
        QTest::newRow("no window, not Wayland") << 0 << 0 << 0 << "unchanged" << 0
                                                << "Cannot get process ID for active window" << int(QtDebugMsg);
    }
    void activeWindowOutcomes()
    {
        QFETCH(int, backendWindow);
        QFETCH(int, backendPid);
        QFETCH(int, expectedPid);
        QFETCH(QString, expectedTitle);
        QFETCH(int, expectedWindow);
        QFETCH(QString, warning);
        QFETCH(int, level);
        m_desktop->active = {backendWindow, backendPid, QStringLiteral("  Inbox – Mail \n")};
        if (warning.isEmpty() || level != QtWarningMsg)
            QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtMsgType(level), warning.toUtf8().constData());
        int pid = 99;
        int window = 98;
        QString title = QStringLiteral("unchanged");
        UtilsLinux::getActiveWindowInfo(pid, title, window);
        QCOMPARE(pid, expectedPid);
        QCOMPARE(title, expectedTitle);
        QCOMPARE(window, expectedWindow);
    }

    void failureValuesAndWarnings()
    {
        QTest::ignoreMessage(QtWarningMsg, "Cannot convert to PID \"\"");
        QCOMPARE(UtilsLinux::getWindowProcessId(7), -1);
        QTest::ignoreMessage(QtWarningMsg, "Could not get window title for window ID: 7");
        QCOMPARE(UtilsLinux::getWindowTitle(7), QString());
        m_desktop->title = QStringLiteral("  \t ");
        QTest::ignoreMessage(QtWarningMsg, "Could not get window title for window ID: 7");
        QCOMPARE(UtilsLinux::getWindowTitle(7), QString());
        QTest::ignoreMessage(QtWarningMsg, "Could not get window class for window ID: 7");
        QCOMPARE(UtilsLinux::getWindowClass(7), QString());
        QTest::ignoreMessage(QtDebugMsg, "Cannot get window ID");
        QCOMPARE(UtilsLinux::getWindowId(), 0);

        m_desktop->windowClass_ = QStringLiteral(" Navigator ");
        QCOMPARE(UtilsLinux::getWindowClass(7), QStringLiteral("Navigator"));
        m_desktop->ofProcess = {1, 2, 3};
        QCOMPARE(UtilsLinux::getAllWindowIds(5), (QList<int>{3, 2, 1}));
    }

    void windowZeroAsksNothing()
    {
        // Window 0 is no window: nothing to ask, nothing to warn about.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        QCOMPARE(UtilsLinux::getWindowTitle(0), QString());
        QCOMPARE(UtilsLinux::isWindowMinimized(0), false);
        QCOMPARE(UtilsLinux::getWindowClass(0), QString());
        QCOMPARE(UtilsLinux::getWindowProcessId(0), -1);
        QCOMPARE(m_desktop->calls, 0);
    }

    // Nothing in front is a normal state, read five times a second: one
    // debug line when it begins, none while it lasts, again after a window.
    void noWindowInFrontIsSaidOncePerChange()
    {
        LogCapture log(LogCapture::Silent);
        int pid = 0;
        int window = 0;
        QString title;
        const auto readTimes = [&](int times) {
            for (int i = 0; i < times; ++i)
                UtilsLinux::readActiveWindow(pid, title, window);
        };
        m_desktop->active = {0, 0, QString()};
        readTimes(20);
        m_desktop->active = {4194305, 321, QStringLiteral("Inbox")};
        readTimes(3);
        QCOMPARE(window, 4194305);
        m_desktop->active = {0, 0, QString()};
        readTimes(20);
        QCOMPARE(window, 0);
        const QStringList once{QStringLiteral("Cannot get window ID"), QStringLiteral("Cannot get process ID for active window")};
        QCOMPARE(log.lines(), once + once);
        for (const LogCapture::Line &line : log.entries())
            QCOMPARE(line.type, QtDebugMsg);
    }

    void actionsLogTheirSignature_data()
    {
        QTest::addColumn<QString>("signature");
        QTest::addColumn<QString>("action");
        QTest::newRow("activate") << "void UtilsLinux::activateWindow(int)" << "activate 12";
        QTest::newRow("close") << "void UtilsLinux::closeWindow(int)" << "close 12";
        QTest::newRow("minimize") << "void UtilsLinux::minimizeWindow(int)" << "minimize 12";
        QTest::newRow("close tab") << "void UtilsLinux::closeTab()" << "keys 0";
        QTest::newRow("new tab") << "void UtilsLinux::newTab()" << "keys 1";
        QTest::newRow("home") << "void UtilsLinux::sendHome()" << "keys 2";
    }
    void actionsLogTheirSignature()
    {
        QFETCH(QString, signature);
        QFETCH(QString, action);
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d,\\d{3} \\+ ")
                                                            + QRegularExpression::escape(signature) + QLatin1Char('$')));
        if (signature.contains(QLatin1String("activate")))
            UtilsLinux::activateWindow(12);
        else if (signature.contains(QLatin1String("closeWindow")))
            UtilsLinux::closeWindow(12);
        else if (signature.contains(QLatin1String("minimize")))
            UtilsLinux::minimizeWindow(12);
        else if (signature.contains(QLatin1String("closeTab")))
            UtilsLinux::closeTab();
        else if (signature.contains(QLatin1String("newTab")))
            UtilsLinux::newTab();
        else
            UtilsLinux::sendHome();
        QCOMPARE(m_desktop->actions, QStringList{action});
    }

    void sessionKindIsDecidedOnce()
    {
        qputenv("WAYLAND_DISPLAY", "wayland-0");
        QTest::ignoreMessage(QtInfoMsg, "Wayland session detected. Using AT-SPI2 fallback for active window detection.");
        QVERIFY(UtilsLinux::isWaylandSession());
        qunsetenv("WAYLAND_DISPLAY");
        QVERIFY(UtilsLinux::isWaylandSession());

        UtilsLinux::detail::resetRunState();
        qputenv("XDG_SESSION_TYPE", "WayLand");
        QTest::ignoreMessage(QtInfoMsg, "Wayland session detected. Using AT-SPI2 fallback for active window detection.");
        QVERIFY(UtilsLinux::isWaylandSession());

        UtilsLinux::detail::resetRunState();
        qputenv("XDG_SESSION_TYPE", "x11");
        qputenv("WAYLAND_DISPLAY", "");
        QVERIFY(!UtilsLinux::isWaylandSession());
        qputenv("WAYLAND_DISPLAY", "wayland-0");
        QVERIFY(!UtilsLinux::isWaylandSession());
    }

    void desktopEntryNames_data()
    {
        QTest::addColumn<QString>("processName");
        QTest::addColumn<QString>("windowClass");
        QTest::addColumn<QString>("expected");
        QTest::newRow("full command path with arguments") << "writer-bin" << "X" << "Office Writer";
        QTest::newRow("file name equals process, any case") << "GIMP" << "X" << "Image Editor";
        QTest::newRow("file name equals class, any case") << "nothing" << "pavucontrol" << "Volume Control";
        QTest::newRow("path contains process") << "calcu" << "X" << "Calculator";
        QTest::newRow("entry without Name never matches") << "nameless" << "X" << "X";
        QTest::newRow("localised names do not count") << "viewer" << "X" << "Viewer";
        QTest::newRow("empty process name: only the class") << "" << "Pavucontrol" << "Volume Control";
        QTest::newRow("empty process name, unknown class") << "" << "Unknown" << "Unknown";
        QTest::newRow("earlier folder wins") << "dup" << "X" << "First Dup";
        QTest::newRow("no match gives the class") << "zzz" << "SomeClass" << "SomeClass";
    }
    void desktopEntryNames()
    {
        QFETCH(QString, processName);
        QFETCH(QString, windowClass);
        QFETCH(QString, expected);
        TestDataDir dir;
        const QString first = dir.filePath(QStringLiteral("first"));
        const QString second = dir.filePath(QStringLiteral("second"));
        writeFile(first + QStringLiteral("/dup.desktop"), "[Desktop Entry]\nName=First Dup\nExec=dup\n");
        writeFile(second + QStringLiteral("/dup.desktop"), "[Desktop Entry]\nName=Second Dup\nExec=dup\n");
        writeFile(second + QStringLiteral("/office-writer.desktop"),
                  "[Desktop Entry]\n  Exec=/opt/office/program/writer-bin --writer %U  \nName=Office Writer\n");
        writeFile(second + QStringLiteral("/gimp.DESKTOP"), "[Desktop Entry]\nName=Image Editor\nExec=gimp-2.10 %U\n");
        writeFile(second + QStringLiteral("/Pavucontrol.desktop"), "[Desktop Entry]\nName=Volume Control\nExec=pavu\n");
        writeFile(second + QStringLiteral("/org.calculator.desktop"), "[Desktop Entry]\nName=Calculator\nExec=calc\n");
        writeFile(second + QStringLiteral("/nameless.desktop"), "[Desktop Entry]\nExec=nameless\nName=\n");
        writeFile(second + QStringLiteral("/viewer.desktop"),
                  "[Desktop Entry]\nName[de]=Betrachter\nName=Viewer\nExec=viewer\n[Desktop Action New]\nName=New Viewer\n");
        writeFile(second + QStringLiteral("/.hidden.desktop"), "[Desktop Entry]\nName=Hidden\nExec=zzz\n");
        const QStringList folders{first, dir.filePath(QStringLiteral("missing")), second};
        QCOMPARE(UtilsLinux::detail::appNameFromDesktopEntries(folders, processName, windowClass), expected);
    }

    void desktopEntriesAreReadOnceAndAgainOnAFolderChange()
    {
        TestDataDir dir;
        const QString apps = dir.filePath(QStringLiteral("apps"));
        writeFile(apps + QStringLiteral("/editor.desktop"), "[Desktop Entry]\nName=Old Editor\nExec=editor\n");
        DesktopEntryIndex index;
        QSignalSpy read(&index, &DesktopEntryIndex::entriesRead);
        index.prepare({apps});
        QVERIFY(read.wait(5000));
        QCOMPARE(index.appName({apps}, QStringLiteral("editor"), QString()), QStringLiteral("Old Editor"));

        // An edit in place is no change of the folder: the entries are not read again.
        writeFile(apps + QStringLiteral("/editor.desktop"), "[Desktop Entry]\nName=New Editor\nExec=editor\n");
        QCOMPARE(index.appName({apps}, QStringLiteral("editor"), QString()), QStringLiteral("Old Editor"));

        // An entry added (as a package installs one) is read on the thread pool.
        writeFile(apps + QStringLiteral("/viewer.desktop"), "[Desktop Entry]\nName=Viewer\nExec=viewer\n");
        QTRY_COMPARE_WITH_TIMEOUT(index.appName({apps}, QStringLiteral("viewer"), QStringLiteral("Viewer-class")),
                                  QStringLiteral("Viewer"), 5000);
        QCOMPARE(index.appName({apps}, QStringLiteral("editor"), QString()), QStringLiteral("New Editor"));
        QVERIFY(QFile::remove(apps + QStringLiteral("/viewer.desktop")));
        QTRY_COMPARE_WITH_TIMEOUT(index.appName({apps}, QStringLiteral("viewer"), QStringLiteral("Viewer-class")),
                                  QStringLiteral("Viewer-class"), 5000);

        // Other folders (another home) are read at once.
        const QString other = dir.filePath(QStringLiteral("other"));
        writeFile(other + QStringLiteral("/editor.desktop"), "[Desktop Entry]\nName=Other Editor\nExec=editor\n");
        QCOMPARE(index.appName({other}, QStringLiteral("editor"), QString()), QStringLiteral("Other Editor"));
    }

    void desktopEntryFoldersInOrder()
    {
        TestDataDir dir;
        const QStringList folders = UtilsLinux::detail::desktopEntryFolders();
        QCOMPARE(folders.size(), 5);
        QCOMPARE(folders.first(), QDir::homePath() + QStringLiteral("/.local/share/applications"));
        QCOMPARE(folders.at(1), QStringLiteral("/usr/share/applications"));
        QCOMPARE(folders.last(), QDir::homePath() + QStringLiteral("/snap/firefox/current/usr/share/applications"));
    }

    void processPathAndName()
    {
        const int own = int(QCoreApplication::applicationPid());
        QCOMPARE(UtilsLinux::getProcessPath(own), QCoreApplication::applicationFilePath());
        QCOMPARE(UtilsLinux::getProcessName(own), QStringLiteral("tst_utilslinux"));

        // A process that has ended is no warning.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Cannot get process path for PID: \\d+ , Error: ")));
        QCOMPARE(UtilsLinux::getProcessPath(999999), QString());
        QCOMPARE(UtilsLinux::getProcessName(999999), QString());
    }

    void processPathOfAnotherUser()
    {
        if (geteuid() == 0)
            QSKIP("root reads every process's executable");
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        QCOMPARE(UtilsLinux::getProcessPath(1), QString());
    }

    void runProcessOutputAndErrors()
    {
        QTest::ignoreMessage(QtCriticalMsg, "a warning\n answer\n");
        QCOMPARE(UtilsLinux::runProcess(QStringLiteral("sh"),
                                        {QStringLiteral("-c"), QStringLiteral("echo answer; echo a warning >&2; exit 3")}),
                 QStringLiteral("answer\n"));
        QCOMPARE(UtilsLinux::runProcess(QStringLiteral("printf"), {QStringLiteral("%s"), QStringLiteral("ünïcode")}),
                 QStringLiteral("ünïcode"));
        // A child that reads its standard input sees its end at once.
        QCOMPARE(UtilsLinux::runProcess(QStringLiteral("cat"), {}), QString());
        QCOMPARE(UtilsLinux::runProcess(QStringLiteral("/nonexistent/tool"), {}), QString());
    }

    void detachedProgramKeepsRunningOnItsOwn()
    {
        TestDataDir dir;
        const QString marker = dir.filePath(QStringLiteral("started"));
        // The child outlives the start by far: the start does not wait for it.
        const int childMs = 300 * testTimeScale;
        QElapsedTimer t;
        t.start();
        QVERIFY(UtilsLinux::startDetached(
            QStringLiteral("sh"),
            {QStringLiteral("-c"), QStringLiteral("sleep %1; touch '%2'").arg(childMs / 1000.0).arg(marker)}));
        QVERIFY(t.elapsed() < childMs * 5 / 6);
        QTRY_VERIFY(QFile::exists(marker));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Cannot start")));
        QVERIFY(!UtilsLinux::startDetached(QStringLiteral("/nonexistent/browser"), {}));
    }

    void runProcessTimeOutKillsTheChild()
    {
        TestDataDir dir;
        const QString marker = dir.filePath(QStringLiteral("survived"));
        const QString pidFile = dir.filePath(QStringLiteral("pid"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("did not end within 300 ms; killed$")));
        QElapsedTimer t;
        t.start();
        const QString out = UtilsLinux::runProcess(
            QStringLiteral("sh"),
            {QStringLiteral("-c"), QStringLiteral("echo $$ > '%2'; echo early; sleep 1; touch '%1'").arg(marker, pidFile)}, 300);
        QVERIFY(t.elapsed() < 1500);
        QCOMPARE(out, QString());
        // The shell that would touch the marker is gone, so it never will.
        QFile pid(pidFile);
        QVERIFY(pid.open(QIODevice::ReadOnly));
        const pid_t shell = pid_t(pid.readAll().trimmed().toLongLong());
        QVERIFY(shell > 0);
        QTRY_VERIFY(::kill(shell, 0) != 0 && errno == ESRCH);
        QVERIFY(!QFile::exists(marker));
    }
};

QTEST_GUILESS_MAIN(TestUtilsLinux)
#include "tst_utilslinux.moc"
