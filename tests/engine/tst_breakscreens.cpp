// The break windows of a real main controller on a private Xvfb split into
// two RandR monitors, with openbox managing them: one window per screen
// covering it, pinned to every desktop, following a monitor that goes away
// and comes back, and reading the break state through the main controller.
#include "app/QmlSetup.h"
#include "app/WindowControllerMain.h"
#include "engine/breaks/BreakScreens.h"
#include "platform/facade/ScreensManager.h"
#include "support/QuickItems.h"
#include "support/TestDataDir.h"
#include "support/XvfbSession.h"

#include <QApplication>
#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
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

// The texts the window shows.
QStringList shownTexts(QQuickWindow *window)
{
    QStringList texts;
    const QList<QQuickItem *> items = visualDescendants(window->contentItem());
    for (const QQuickItem *item : items) {
        const QVariant text = item->property("text");
        if (text.isValid() && item->isVisible())
            texts.append(text.toString());
    }
    return texts;
}
} // namespace

class TestBreakScreens : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestDataDir> m_data;
    std::unique_ptr<WindowControllerMain> m_main;
    ScreensManager *m_screens = nullptr;
    BreakScreens *m_breaks = nullptr;
    std::unique_ptr<QQuickWindow> m_mainWindow;

    // As the plan tick starts a break: the state through the main controller.
    void showBreak()
    {
        m_main->setPlanBreakId(QStringLiteral("plan-1"));
        m_main->setPlanBreakName(QStringLiteral("Deep work"));
        m_main->setPlanBreakTimeLeft(300);
        m_breaks->showBreakWindow(true);
    }
    bool covers(const QString &screenName)
    {
        QScreen *screen = m_screens->screenByName(screenName);
        QQuickWindow *w = windowOn(*m_breaks, screenName);
        return screen && w && w->isVisible() && w->geometry() == screen->geometry();
    }

private slots:
    void initTestCase()
    {
        m_data = std::make_unique<TestDataDir>(QStringLiteral("breakscreens"));
        QVERIFY(QDir(m_data->path()).mkpath(QStringLiteral("tmp")));
        qputenv("TMPDIR", m_data->filePath(QStringLiteral("tmp")).toLocal8Bit());
        QmlSetup::registerTypes();
    }
    void init()
    {
        // A window that reads anything but the main controller says so.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("PlanBreaksWindow\\.qml")));
        m_main = std::make_unique<WindowControllerMain>();
        m_breaks = m_main->breakScreens();
        m_screens = m_main->screensManager();
        QVERIFY(m_breaks && m_screens);
        m_mainWindow = std::make_unique<QQuickWindow>();
    }
    void cleanup()
    {
        m_main.reset();
        m_mainWindow.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the windows the break screens let go
    }
    void cleanupTestCase() { m_data.reset(); }

    void noWindowsBeforeTheMainWindow()
    {
        QTest::ignoreMessage(QtWarningMsg, "PlanBreaksScreens: Main window not yet defined");
        showBreak();
        QVERIFY(!m_breaks->planBreakHidden());
        QVERIFY(liveWindows(*m_breaks).isEmpty());
        // The main window's arrival brings the windows of a break already shown.
        m_main->setMainWindow(m_mainWindow.get());
        QCOMPARE(liveWindows(*m_breaks).size(), 2);
    }

    void oneWindowPerScreenPinnedToAllDesktops()
    {
        QCOMPARE(QGuiApplication::screens().size(), 2);
        m_main->setMainWindow(m_mainWindow.get());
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

    void windowReadsTheMainController()
    {
        m_main->setMainWindow(m_mainWindow.get());
        showBreak();
        QQuickWindow *primary = windowOn(*m_breaks, QGuiApplication::primaryScreen()->name());
        QVERIFY(primary);
        // One name in every engine: the break window's is the main controller.
        QCOMPARE(qmlContext(primary)->contextProperty(QStringLiteral("windowControllerMain")).value<QObject *>(),
                 static_cast<QObject *>(m_main.get()));
        QCOMPARE(qmlEngine(primary), m_main->breakScreenEngine());
        QTRY_VERIFY(shownTexts(primary).contains(QStringLiteral("Deep work")));
        QVERIFY(shownTexts(primary).join(QLatin1Char('\n')).contains(QStringLiteral("5 mins 0 secs")));

        // What the plan tick changes reaches the window through the main controller.
        m_breaks->setPlanBreakName(QStringLiteral("Eyes"));
        m_breaks->setPlanBreakTimeLeft(61);
        QTRY_VERIFY(shownTexts(primary).contains(QStringLiteral("Eyes")));
        QVERIFY(shownTexts(primary).join(QLatin1Char('\n')).contains(QStringLiteral("1 mins 1 secs")));
        m_breaks->hideBreakWindow();
        QTRY_VERIFY(!primary->isVisible());
    }

    void followsAMonitorRemovedAndAdded()
    {
        m_main->setMainWindow(m_mainWindow.get());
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
        m_main->setMainWindow(m_mainWindow.get());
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
    QApplication app(argc, argv);
    TestBreakScreens test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_breakscreens.moc"
