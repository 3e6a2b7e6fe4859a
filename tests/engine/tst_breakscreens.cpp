// The break windows on a private Xvfb split into two RandR monitors, with
// openbox managing them: one window per screen covering it, pinned to every
// desktop, following a monitor that goes away and comes back.
#include "engine/PlanEngine.h"
#include "engine/breaks/BreakScreens.h"
#include "platform/facade/ScreensManager.h"
#include "support/XvfbSession.h"
#include "watcher/Watcher.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>

#include <cstdio>

namespace {
XvfbSession *g_session = nullptr;

QList<QQuickWindow *> liveWindows(const BreakScreens &breaks)
{
    QList<QQuickWindow *> list;
    for (const QPointer<QQuickWindow> &w : breaks.planBreakWindows()) {
        if (w)
            list << w.data();
    }
    return list;
}

QQuickWindow *windowOn(const BreakScreens &breaks, const QString &screenName)
{
    for (QQuickWindow *w : liveWindows(breaks)) {
        if (w->screen() && w->screen()->name() == screenName)
            return w;
    }
    return nullptr;
}

// Pinned to every desktop: the desktop "all" or the sticky state, as the window manager wrote it.
bool pinned(QWindow *window)
{
    const QString id = QString::number(window->winId());
    const QString desktop = runOnDisplay(*g_session, QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("_NET_WM_DESKTOP")});
    const QString state = runOnDisplay(*g_session, QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("_NET_WM_STATE")});
    return desktop.contains(QLatin1String("4294967295")) || state.contains(QLatin1String("_NET_WM_STATE_STICKY"));
}
} // namespace

class TestBreakScreens : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Watcher> m_watcher;
    std::unique_ptr<PlanEngine> m_engine;
    std::unique_ptr<ScreensManager> m_screens;
    std::unique_ptr<BreakScreens> m_breaks;
    std::unique_ptr<QQuickWindow> m_mainWindow;

    void showBreak()
    {
        m_breaks->setPlanBreakId(QStringLiteral("plan-1"));
        m_breaks->setPlanBreakName(QStringLiteral("Deep work"));
        m_breaks->setPlanBreakTimeLeft(300);
        m_breaks->showBreakWindow(true);
    }
    bool covers(const QString &screenName)
    {
        QScreen *screen = m_screens->screenByName(screenName);
        QQuickWindow *w = windowOn(*m_breaks, screenName);
        return screen && w && w->isVisible() && w->geometry() == screen->geometry();
    }

private slots:
    void init()
    {
        m_watcher = std::make_unique<Watcher>();
        m_engine = std::make_unique<PlanEngine>(*m_watcher);
        m_screens = std::make_unique<ScreensManager>();
        m_breaks = std::make_unique<BreakScreens>(*m_engine, *m_watcher);
        m_breaks->setScreensManager(m_screens.get());
        m_mainWindow = std::make_unique<QQuickWindow>();
    }
    void cleanup()
    {
        m_breaks.reset();
        m_mainWindow.reset();
        m_screens.reset();
        m_engine.reset();
        m_watcher.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the windows the break screens let go
    }

    void noWindowsBeforeTheMainWindow()
    {
        QTest::ignoreMessage(QtWarningMsg, "PlanBreaksScreens: Main window not yet defined");
        showBreak();
        QVERIFY(!m_breaks->planBreakHidden());
        QVERIFY(liveWindows(*m_breaks).isEmpty());
        // The main window's arrival brings the windows of a break already shown.
        m_breaks->setMainWindow(m_mainWindow.get());
        QCOMPARE(liveWindows(*m_breaks).size(), 2);
    }

    void oneWindowPerScreenPinnedToAllDesktops()
    {
        QCOMPARE(QGuiApplication::screens().size(), 2);
        m_breaks->setMainWindow(m_mainWindow.get());
        QVERIFY(liveWindows(*m_breaks).isEmpty()); // hidden: nothing is made
        showBreak();
        QCOMPARE(liveWindows(*m_breaks).size(), 2);
        QTRY_VERIFY(covers(QStringLiteral("ZM0")));
        QTRY_VERIFY(covers(QStringLiteral("ZM1")));
        for (QQuickWindow *w : liveWindows(*m_breaks)) {
            QVERIFY(QTest::qWaitForWindowExposed(w));
            QTRY_VERIFY(pinned(w));
            QVERIFY(w->flags() & Qt::MSWindowsFixedSizeDialogHint);
            QCOMPARE(w->minimumSize(), w->size());
            QCOMPARE(w->maximumSize(), w->size());
            const bool primary = w->screen() == QGuiApplication::primaryScreen();
            QCOMPARE(w->property("isPrimaryScreen").toBool(), primary);
            QCOMPARE(w->property("appWindow").value<QObject *>(), m_mainWindow.get());
        }

        // Shown again while shown: nothing new.
        const QList<QQuickWindow *> before = liveWindows(*m_breaks);
        m_breaks->showBreakWindow(true);
        QCOMPARE(liveWindows(*m_breaks), before);

        // Hidden: the windows hide themselves and stay for the next break.
        m_breaks->hideBreakWindow();
        for (QQuickWindow *w : before)
            QTRY_VERIFY(!w->isVisible());
        QCOMPARE(m_breaks->planBreakId(), QString());
        QCOMPARE(m_breaks->planBreakIndex(), -1);
        showBreak();
        QCOMPARE(liveWindows(*m_breaks), before);
        for (QQuickWindow *w : before)
            QTRY_VERIFY(w->isVisible());
    }

    void followsAMonitorRemovedAndAdded()
    {
        m_breaks->setMainWindow(m_mainWindow.get());
        showBreak();
        QCOMPARE(liveWindows(*m_breaks).size(), 2);

        QVERIFY(g_session->deleteMonitor(QStringLiteral("ZM1")));
        QTRY_COMPARE(m_screens->screensCount(), 1);
        QTRY_COMPARE(liveWindows(*m_breaks).size(), 1);
        QTRY_VERIFY(covers(QStringLiteral("ZM0")));

        QVERIFY(g_session->addMonitor(QStringLiteral("ZM1"), QRect(800, 0, 800, 600)));
        QTRY_COMPARE(m_screens->screensCount(), 2);
        QTRY_COMPARE(liveWindows(*m_breaks).size(), 2);
        QTRY_VERIFY(covers(QStringLiteral("ZM1")));
        QTRY_VERIFY(covers(QStringLiteral("ZM0")));
        QQuickWindow *added = windowOn(*m_breaks, QStringLiteral("ZM1"));
        QVERIFY(QTest::qWaitForWindowExposed(added));
        QTRY_VERIFY(pinned(added));
    }

    void screenChangesWhileHiddenWaitForTheNextShow()
    {
        m_breaks->setMainWindow(m_mainWindow.get());
        showBreak();
        m_breaks->hideBreakWindow();
        QCOMPARE(liveWindows(*m_breaks).size(), 2);

        QVERIFY(g_session->deleteMonitor(QStringLiteral("ZM1")));
        QTRY_COMPARE(m_screens->screensCount(), 1);
        QTest::qWait(100);
        QCOMPARE(liveWindows(*m_breaks).size(), 2); // ignored while hidden

        showBreak();
        QTRY_COMPARE(liveWindows(*m_breaks).size(), 1);
        QTRY_VERIFY(covers(QStringLiteral("ZM0")));
        QVERIFY(g_session->addMonitor(QStringLiteral("ZM1"), QRect(800, 0, 800, 600)));
        QTRY_COMPARE(m_screens->screensCount(), 2);
        QTRY_COMPARE(liveWindows(*m_breaks).size(), 2);
    }
};

int main(int argc, char **argv)
{
    XvfbSession::Options options;
    options.width = 1600;
    options.height = 600;
    options.monitors = 2;
    XvfbSession session(options);
    if (!session.start()) {
        std::fprintf(stderr, "cannot start Xvfb: %s\n", qPrintable(session.errorString()));
        return 1;
    }
    // The real X11 platform, not offscreen: the window manager must see the windows.
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("DISPLAY", session.display().toLocal8Bit());
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    g_session = &session;
    QGuiApplication app(argc, argv);
    TestBreakScreens test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_breakscreens.moc"
