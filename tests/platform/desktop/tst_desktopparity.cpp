// The in-process desktop queries and actions held against the real xdotool,
// xprop and wmctrl on a private Xvfb with openbox.
#include "platform/desktop/ToolReference.h"
#include "platform/desktop/UtilsLinux.h"
#include "platform/desktop/X11Desktop.h"
#include "support/LogCapture.h"
#include "support/TestDataDir.h"
#include "support/TestWindow.h"
#include "support/X11TestDisplay.h"

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>
#include <QWindow>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <memory>

namespace {

XvfbSession *g_session = nullptr;

// A test window with a process id of our choosing (TestWindow sets its own).
class RawWindow
{
public:
    bool start(const QStringList &args)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(TestWindow::programPath(), args);
        if (!m_process.waitForStarted(5000))
            return false;
        while (!m_process.canReadLine() && m_process.waitForReadyRead(5000)) {
        }
        m_id = m_process.readLine().trimmed().toInt();
        return m_id != 0;
    }
    ~RawWindow()
    {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
    int id() const { return m_id; }

private:
    QProcess m_process;
    int m_id = 0;
};

} // namespace

class TestDesktopParity : public QObject
{
    Q_OBJECT

private:
    X11TestDisplay m_x11;
    Display *m_display = nullptr;

    Atom atom(const char *name) { return m_x11.atom(name); }
    void setTitleBytes(int windowId, const QByteArray &bytes) { m_x11.setTitle(windowId, bytes); }

    bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 3000)
    {
        return QTest::qWaitFor(condition, timeoutMs);
    }

    bool hasState(int windowId, const char *state)
    {
        return ToolReference::run(QStringLiteral("xprop"),
                                  {QStringLiteral("-id"), QString::number(windowId), QStringLiteral("_NET_WM_STATE")})
            .contains(QLatin1String(state));
    }

    bool inClientList(int windowId) { return ToolReference::windowIdList().contains(windowId); }

    bool activateWithTool(int windowId)
    {
        ToolReference::activateWindow(windowId);
        return waitUntil([&] { return ToolReference::getWindowId() == windowId; });
    }

    // The class the tools give, or the empty text where xprop prints an
    // error message instead of a class.
    static QString expectedClass(const QString &toolClass)
    {
        if (toolClass == QLatin1String("WM_CLASS") || toolClass == QLatin1String("WM_CLASS:  not found."))
            return QString();
        return toolClass;
    }

    // `processId`: the pid expected where the tools know none (a window
    // without _NET_WM_PID, whose process the X server names).
    void compareQueries(int id, int processId = -1)
    {
        const int toolPid = ToolReference::getWindowProcessId(id);
        QCOMPARE(UtilsLinux::getWindowProcessId(id), toolPid == -1 && processId > 0 ? processId : toolPid);
        QCOMPARE(UtilsLinux::getWindowTitle(id), ToolReference::getWindowTitle(id));
        QCOMPARE(UtilsLinux::getWindowClass(id), expectedClass(ToolReference::getWindowClass(id)));
        QCOMPARE(UtilsLinux::isWindowMinimized(id), ToolReference::isWindowMinimized(id));
    }

    // Answers asked for ahead of their reads are the answers of the reads.
    void comparePrefetched(int id)
    {
        const QString title = UtilsLinux::getWindowTitle(id);
        const bool minimized = UtilsLinux::isWindowMinimized(id);
        const int processId = UtilsLinux::getWindowProcessId(id);
        UtilsLinux::prefetchWindowTitles({id, id});
        UtilsLinux::prefetchWindowStates({id});
        UtilsLinux::prefetchWindowProcessIds({id});
        QCOMPARE(UtilsLinux::getWindowTitle(id), title);
        QCOMPARE(UtilsLinux::isWindowMinimized(id), minimized);
        QCOMPARE(UtilsLinux::getWindowProcessId(id), processId);
        UtilsLinux::dropPrefetched();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_x11.open(*g_session));
        m_display = m_x11.display();
    }

    void cleanupTestCase()
    {
        m_x11.close();
    }

    void queriesMatchTools_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("UTF-8 title") << "utf8";
        QTest::newRow("padded title") << "padded";
        QTest::newRow("title with a NUL") << "nul";
        QTest::newRow("no _NET_WM_PID") << "nopid";
        QTest::newRow("no WM_CLASS") << "noclass";
        QTest::newRow("minimised") << "iconic";
        QTest::newRow("gone") << "gone";
    }
    void queriesMatchTools()
    {
        QFETCH(QString, kind);
        TestWindow window;
        TestWindow::Options o;
        o.title = QStringLiteral("Grüße aus Köln — 日本語 ✓");
        o.windowClass = QStringLiteral("Klass");
        o.instance = QStringLiteral("inst");
        o.setPid = kind != QLatin1String("nopid");
        if (kind == QLatin1String("padded"))
            o.title = QStringLiteral("  padded title \t ");
        QVERIFY(window.start(*g_session, o));
        const int id = int(window.windowId());
        QVERIFY(waitUntil([&] { return inClientList(id); }));
        if (kind == QLatin1String("nul"))
            setTitleBytes(id, QByteArray("  Vor", 5) + '\0' + QByteArray("nach  "));
        if (kind == QLatin1String("noclass")) {
            XDeleteProperty(m_display, Window(id), XA_WM_CLASS);
            XSync(m_display, False);
        }
        if (kind == QLatin1String("iconic")) {
            // The rig's initial iconic state does not survive its repeated
            // map requests, so the window is minimised after mapping.
            ToolReference::minimizeWindow(id);
            QVERIFY(waitUntil([&] { return hasState(id, "_NET_WM_STATE_HIDDEN"); }));
            QVERIFY(UtilsLinux::isWindowMinimized(id));
        }
        if (kind == QLatin1String("gone")) {
            window.stop();
            QVERIFY(waitUntil([&] { return !inClientList(id); }));
        }

        // Unlike the tools, a window that names no process is read with the
        // process of the connection that made it.
        compareQueries(id, kind == QLatin1String("nopid") ? int(window.pid()) : -1);
        if (QTest::currentTestFailed())
            return;
        comparePrefetched(id);
        if (QTest::currentTestFailed())
            return;
        if (kind == QLatin1String("nul"))
            QCOMPARE(UtilsLinux::getWindowTitle(id), QStringLiteral("Vor"));
        if (kind == QLatin1String("utf8"))
            QCOMPARE(UtilsLinux::getWindowTitle(id), o.title);
        if (kind == QLatin1String("gone")) {
            QCOMPARE(UtilsLinux::getWindowProcessId(id), -1);
            QCOMPARE(UtilsLinux::getWindowClass(id), QString());
        }
        QCOMPARE(UtilsLinux::windowIdList(), ToolReference::windowIdList());
    }

    // A prefetched answer serves one read, and none after an action or a
    // drop: those reads see the window as it is now.
    void prefetchedAnswersGiveWayToFreshReads_data()
    {
        QTest::addColumn<QString>("between");
        QTest::newRow("the answers were read") << "read";
        QTest::newRow("dropped") << "dropped";
        QTest::newRow("an action on the desktop") << "action";
    }
    void prefetchedAnswersGiveWayToFreshReads()
    {
        QFETCH(QString, between);
        TestWindow window;
        TestWindow::Options o;
        o.title = QStringLiteral("before");
        QVERIFY(window.start(*g_session, o));
        const int id = int(window.windowId());
        QVERIFY(waitUntil([&] { return inClientList(id); }));
        QVERIFY(activateWithTool(id));

        UtilsLinux::prefetchWindowTitles({id});
        UtilsLinux::prefetchWindowStates({id});
        if (between == QLatin1String("read")) {
            QCOMPARE(UtilsLinux::getWindowTitle(id), QStringLiteral("before"));
            QVERIFY(!UtilsLinux::isWindowMinimized(id));
        } else if (between == QLatin1String("dropped")) {
            UtilsLinux::dropPrefetched();
        } else {
            UtilsLinux::activateWindow(id);
        }
        setTitleBytes(id, "after");
        ToolReference::minimizeWindow(id);
        QVERIFY(waitUntil([&] { return hasState(id, "_NET_WM_STATE_HIDDEN"); }));
        QCOMPARE(UtilsLinux::getWindowTitle(id), QStringLiteral("after"));
        QVERIFY(UtilsLinux::isWindowMinimized(id));
    }

    void pointerFollowsTheServer()
    {
        for (const QPoint &p : {QPoint(17, 23), QPoint(201, 99)}) {
            ToolReference::run(QStringLiteral("xdotool"),
                               {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(p.x()),
                                QString::number(p.y())});
            QVERIFY(waitUntil([&] { return UtilsLinux::pointerPosition() == std::optional<QPoint>(p); }));
        }
    }

    void windowsOfProcessMatchTools()
    {
        const QString pid = QStringLiteral("424242");
        RawWindow a, b, c;
        QVERIFY(a.start({QStringLiteral("--pid"), pid, QStringLiteral("--title"), QStringLiteral("a")}));
        QVERIFY(b.start({QStringLiteral("--pid"), pid, QStringLiteral("--title"), QStringLiteral("b")}));
        QVERIFY(c.start({QStringLiteral("--pid"), pid, QStringLiteral("--title"), QStringLiteral("c")}));
        QVERIFY(waitUntil([&] { return inClientList(c.id()); }));
        // Raising a changes the stacking order, which the search follows.
        QVERIFY(activateWithTool(a.id()));
        const QList<int> tools = ToolReference::getAllWindowIds(pid.toInt());
        QCOMPARE(tools.size(), 3);
        QCOMPARE(UtilsLinux::getAllWindowIds(pid.toInt()), tools);
        QCOMPARE(UtilsLinux::getAllWindowIds(1), ToolReference::getAllWindowIds(1));
        QCOMPARE(UtilsLinux::windowIdList(), ToolReference::windowIdList());
    }

    void activeWindowMatchesTools_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("UTF-8 title") << "utf8";
        QTest::newRow("title with a NUL") << "nul";
        QTest::newRow("no _NET_WM_PID") << "nopid";
        QTest::newRow("restored from minimised") << "iconic";
        QTest::newRow("no active window") << "none";
    }
    void activeWindowMatchesTools()
    {
        QFETCH(QString, kind);
        TestWindow window;
        TestWindow::Options o;
        o.title = QStringLiteral("Aktiv — ✓ 活动");
        o.setPid = kind != QLatin1String("nopid");
        QVERIFY(window.start(*g_session, o));
        const int id = int(window.windowId());
        QVERIFY(waitUntil([&] { return inClientList(id); }));
        if (kind == QLatin1String("iconic")) {
            ToolReference::minimizeWindow(id);
            QVERIFY(waitUntil([&] { return ToolReference::isWindowMinimized(id); }));
        }
        if (kind == QLatin1String("nul"))
            setTitleBytes(id, QByteArray("  Tab 1", 7) + '\0' + QByteArray("hidden"));
        if (kind == QLatin1String("none")) {
            QVERIFY(activateWithTool(id));
            // Minimising every client leaves openbox with no active window.
            for (int w : UtilsLinux::windowIdList())
                ToolReference::minimizeWindow(w);
            QVERIFY(waitUntil([&] { return ToolReference::getWindowId() == 0; }));
        } else {
            QVERIFY(activateWithTool(id));
        }

        int pid = 77, wid = 55;
        QString title = QStringLiteral("keep");
        int refPid = 77, refWid = 55;
        QString refTitle = QStringLiteral("keep");
        ToolReference::getActiveWindowInfo(refPid, refTitle, refWid);
        UtilsLinux::getActiveWindowInfo(pid, title, wid);
        if (kind != QLatin1String("nopid"))
            QCOMPARE(pid, refPid);
        if (kind != QLatin1String("nopid")) {
            QCOMPARE(title, refTitle);
            QCOMPARE(wid, refWid);
        }
        QCOMPARE(UtilsLinux::getWindowId(), ToolReference::getWindowId());
        if (kind == QLatin1String("utf8")) {
            QCOMPARE(pid, int(window.pid()));
            QCOMPARE(title, o.title);
            QCOMPARE(wid, id);
        } else if (kind == QLatin1String("nul")) {
            QCOMPARE(title, QStringLiteral("Tab 1"));
        } else if (kind == QLatin1String("nopid")) {
            // Unlike the tools, the window and its title are kept, and the
            // X server names the process that made it.
            QCOMPARE(refPid, 0);
            QCOMPARE(pid, int(window.pid()));
            QCOMPARE(title, o.title);
            QCOMPARE(wid, id);
        } else if (kind == QLatin1String("none")) {
            QCOMPARE(pid, 0);
            QCOMPARE(title, QStringLiteral("keep"));
            QCOMPARE(wid, 0);
        }
    }

    void actionsHaveTheToolsEffect()
    {
        // Twins: the tool acts on one, the program on the other; both end
        // in the same state. They ignore WM_DELETE_WINDOW, so closing must
        // take the window away all the same.
        TestWindow byTool, byUs;
        TestWindow::Options o;
        o.ignoreClose = true;
        o.title = QStringLiteral("tool twin");
        QVERIFY(byTool.start(*g_session, o));
        o.title = QStringLiteral("our twin");
        QVERIFY(byUs.start(*g_session, o));
        const int a = int(byTool.windowId());
        const int b = int(byUs.windowId());
        QVERIFY(waitUntil([&] { return inClientList(a) && inClientList(b); }));

        ToolReference::minimizeWindow(a);
        UtilsLinux::minimizeWindow(b);
        QVERIFY(waitUntil([&] { return hasState(a, "_NET_WM_STATE_HIDDEN"); }));
        QVERIFY(waitUntil([&] { return hasState(b, "_NET_WM_STATE_HIDDEN"); }));
        QVERIFY(UtilsLinux::isWindowMinimized(a));
        QVERIFY(UtilsLinux::isWindowMinimized(b));

        ToolReference::activateWindow(a);
        QVERIFY(waitUntil([&] { return ToolReference::getWindowId() == a; }));
        QVERIFY(!ToolReference::isWindowMinimized(a));
        UtilsLinux::activateWindow(b);
        QVERIFY(waitUntil([&] { return ToolReference::getWindowId() == b; }));
        QVERIFY(!ToolReference::isWindowMinimized(b));

        ToolReference::closeWindow(a);
        UtilsLinux::closeWindow(b);
        QVERIFY(waitUntil([&] { return !inClientList(a) && !inClientList(b); }));
        QVERIFY(byTool.waitForExit(3000));
        QVERIFY(byUs.waitForExit(3000));

        // Acting on a window that is gone changes nothing and ends nothing.
        UtilsLinux::activateWindow(a);
        UtilsLinux::minimizeWindow(a);
        UtilsLinux::closeWindow(a);
        QCOMPARE(UtilsLinux::windowIdList(), ToolReference::windowIdList());
    }

    void keyChordsMatchTools()
    {
        TestDataDir dir;
        TestWindow window;
        TestWindow::Options o;
        o.keysFile = dir.filePath(QStringLiteral("keys.txt"));
        QVERIFY(window.start(*g_session, o));
        QVERIFY(activateWithTool(int(window.windowId())));
        struct Chord {
            void (*tool)();
            void (*ours)();
            const char *last;
        };
        const Chord chords[] = {{ToolReference::closeTab, UtilsLinux::closeTab, "ctrl+w"},
                                {ToolReference::newTab, UtilsLinux::newTab, "ctrl+t"},
                                {ToolReference::sendHome, UtilsLinux::sendHome, "alt+Home"}};
        for (const Chord &chord : chords) {
            const qsizetype before = window.receivedKeys().size();
            chord.tool();
            // No key may have come yet: the last of none is not read.
            QVERIFY(waitUntil([&] {
                const QStringList keys = window.receivedKeys();
                return keys.size() > before && keys.constLast() == QLatin1String(chord.last);
            }));
            const QStringList byTool = window.receivedKeys().mid(before);
            chord.ours();
            QVERIFY(waitUntil([&] { return window.receivedKeys().size() >= before + 2 * byTool.size(); }));
            QCOMPARE(window.receivedKeys().mid(before + byTool.size()), byTool);
        }
    }

    void windowClosingDuringQueries()
    {
        // The window's process is killed and the queries race the server
        // taking its window away: each answer is the window's own or the
        // failure value, and no X error ends the process.
        for (int round = 0; round < 12; ++round) {
            TestWindow window;
            TestWindow::Options o;
            o.title = QStringLiteral("short-lived %1").arg(round);
            o.windowClass = QStringLiteral("Brief");
            QVERIFY(window.start(*g_session, o));
            const int id = int(window.windowId());
            const int ownPid = int(window.pid());
            UtilsLinux::activateWindow(id);
            if (round % 2)
                QVERIFY(waitUntil([&] { return UtilsLinux::backend()->activeWindowId() == id; }));
            window.stop();
            LogCapture quiet(LogCapture::Silent); // drops the expected failure warnings of this noisy stretch
            for (int i = 0; i < 20; ++i) {
                const int pid = UtilsLinux::getWindowProcessId(id);
                QVERIFY(pid == ownPid || pid == -1);
                const QString title = UtilsLinux::getWindowTitle(id);
                QVERIFY(title == o.title || title.isEmpty());
                const QString cls = UtilsLinux::getWindowClass(id);
                QVERIFY(cls == o.windowClass || cls.isEmpty());
                UtilsLinux::isWindowMinimized(id);
                int apid = 0, awid = 0;
                QString atitle;
                UtilsLinux::getActiveWindowInfo(apid, atitle, awid);
                // A window whose process id went first is still named by its id.
                QVERIFY(awid != id || apid == ownPid || apid == 0);
                QVERIFY(awid != id || atitle == o.title || atitle.isEmpty());
                UtilsLinux::getAllWindowIds(ownPid);
                UtilsLinux::windowIdList();
            }
        }
        // The connection still answers.
        QVERIFY(static_cast<X11Desktop *>(UtilsLinux::backend())->isConnected());
    }

    // The X server gives a gone program's ids to the next one. While the
    // desktop is watched (answers kept until the server reports a change),
    // each window is read as itself, though its id was read in between,
    // after the window before it had gone, as the watcher's next pass does.
    void reusedIdIsReadAfresh()
    {
        QObject receiver;
        QVERIFY(UtilsLinux::watchActiveWindow(&receiver, [] {}));
        const auto unwatch = qScopeGuard([] { UtilsLinux::watchActiveWindow(nullptr, {}); });
        int firstId = 0;
        for (int n = 1; n <= 4; ++n) {
            TestWindow window;
            TestWindow::Options o;
            o.title = QStringLiteral("reused id %1").arg(n);
            o.windowClass = QStringLiteral("Reused%1").arg(n);
            QVERIFY(window.start(*g_session, o));
            const int id = int(window.windowId());
            if (n == 1)
                firstId = id;
            QCOMPARE(id, firstId); // the premise: the id came back
            QCOMPARE(UtilsLinux::getWindowTitle(id), o.title);
            QCOMPARE(UtilsLinux::getWindowProcessId(id), int(window.pid()));
            QCOMPARE(UtilsLinux::getWindowClass(id), o.windowClass);
            window.stop();
            LogCapture quiet(LogCapture::Silent); // the failure warnings of the reads of a gone window
            QVERIFY2(waitUntil([&] { return UtilsLinux::getWindowTitle(id).isEmpty(); }), qPrintable(o.title));
            QCOMPARE(UtilsLinux::getWindowProcessId(id), -1);
        }
    }

    // While watched, a new title of the front window is told as a change of
    // the front, so that nobody polls for it; another window's title is not.
    void frontTitleChangeIsTold()
    {
        TestWindow front, behind;
        TestWindow::Options o;
        o.title = QStringLiteral("front before");
        QVERIFY(front.start(*g_session, o));
        o.title = QStringLiteral("behind before");
        QVERIFY(behind.start(*g_session, o));
        const int frontId = int(front.windowId());
        const int behindId = int(behind.windowId());
        QVERIFY(waitUntil([&] { return inClientList(frontId) && inClientList(behindId); }));
        QVERIFY(activateWithTool(frontId));
        int told = 0;
        QObject receiver;
        QVERIFY(UtilsLinux::watchActiveWindow(&receiver, [&] { ++told; }));
        const auto unwatch = qScopeGuard([] { UtilsLinux::watchActiveWindow(nullptr, {}); });
        // Read as the watcher's tick reads them.
        int pid = 0, id = 0;
        QString title;
        UtilsLinux::getActiveWindowInfo(pid, title, id);
        QCOMPARE(id, frontId);
        QCOMPARE(UtilsLinux::getWindowTitle(behindId), QStringLiteral("behind before"));
        QCoreApplication::processEvents();
        told = 0;

        setTitleBytes(behindId, "behind after");
        QVERIFY(waitUntil([&] { return UtilsLinux::getWindowTitle(behindId) == QStringLiteral("behind after"); }));
        setTitleBytes(frontId, "front after");
        QVERIFY(waitUntil([&] { return told > 0; }));
        QCOMPARE(told, 1);
        UtilsLinux::getActiveWindowInfo(pid, title, id);
        QCOMPARE(title, QStringLiteral("front after"));
    }

    void latinOneTitleIsReadAsLatinOne()
    {
        TestWindow window;
        QVERIFY(window.start(*g_session, TestWindow::Options()));
        const Window w = Window(window.windowId());
        XDeleteProperty(m_display, w, atom("_NET_WM_NAME"));
        const QByteArray latin1 = QByteArray("caf\xe9 cr\xe8me");
        XChangeProperty(m_display, w, XA_WM_NAME, XA_STRING, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char *>(latin1.constData()), int(latin1.size()));
        XSync(m_display, False);
        QCOMPARE(UtilsLinux::getWindowTitle(int(w)), QStringLiteral("café crème"));
        UtilsLinux::prefetchWindowTitles({int(w)});
        QCOMPARE(UtilsLinux::getWindowTitle(int(w)), QStringLiteral("café crème"));
    }

    void appNameFromDesktopEntry()
    {
        TestDataDir dir;
        const QString apps = dir.path() + QStringLiteral("/.local/share/applications");
        QVERIFY(QDir().mkpath(apps));
        QFile entry(apps + QStringLiteral("/zelmoraclassy.desktop"));
        QVERIFY(entry.open(QIODevice::WriteOnly));
        entry.write("[Desktop Entry]\nName=Classy Program\nExec=/opt/none/classy %U\n");
        entry.close();
        TestWindow window;
        TestWindow::Options o;
        o.windowClass = QStringLiteral("ZelmoraClassy");
        QVERIFY(window.start(*g_session, o));
        QCOMPARE(UtilsLinux::getAppNameTemporary(int(window.windowId())), QStringLiteral("Classy Program"));
        o.windowClass = QStringLiteral("NoEntryForThis");
        TestWindow other;
        QVERIFY(other.start(*g_session, o));
        QCOMPARE(UtilsLinux::getAppNameTemporary(int(other.windowId())), QStringLiteral("NoEntryForThis"));
    }

    void stickyRequestReachesWindowManager()
    {
        QVERIFY(qGuiApp->nativeInterface<QNativeInterface::QX11Application>());
        XSelectInput(m_display, DefaultRootWindow(m_display), SubstructureNotifyMask);
        XSync(m_display, False);
        QWindow window;
        window.resize(120, 80);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::ignoreMessage(QtDebugMsg, "PlatformUtils(Linux): Attempting to set window as sticky on all desktops.");
        QTest::ignoreMessage(QtDebugMsg, "PlatformUtils(Linux): 'Sticky' request sent.");
        PlatformUtils::setWindowVisibleOnAllDesktops(&window);
        const Atom state = atom("_NET_WM_STATE");
        const Atom sticky = atom("_NET_WM_STATE_STICKY");
        bool seen = false;
        QVERIFY(waitUntil([&] {
            while (XPending(m_display)) {
                XEvent e;
                XNextEvent(m_display, &e);
                if (e.type == ClientMessage && e.xclient.message_type == state && e.xclient.window == window.winId()
                    && e.xclient.data.l[0] == 1 && Atom(e.xclient.data.l[1]) == sticky && e.xclient.data.l[3] == 1)
                    seen = true;
            }
            return seen;
        }));
        QTest::ignoreMessage(QtWarningMsg, "PlatformUtils(Linux): setWindowVisibleOnAllDesktops called with null window.");
        PlatformUtils::setWindowVisibleOnAllDesktops(nullptr);
    }
};

int main(int argc, char **argv)
{
    return execOnXvfb<TestDesktopParity>(argc, argv, g_session);
}

#include "tst_desktopparity.moc"
