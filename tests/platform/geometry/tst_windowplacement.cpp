// The main window shown, maximised and pulled back on a private Xvfb split
// into two RandR monitors, with openbox managing it.
#include "platform/facade/ScreensManager.h"
#include "platform/geometry/WindowGeometry.h"
#include "support/TestTime.h"
#include "support/XvfbTestMain.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>

#include <cstdio>

namespace {
XvfbSession *g_session = nullptr;
}

class TestWindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    void offScreenPointIsCentredButNotStored()
    {
        CommonSettings common;
        common.setMainWindowSize(QSize(400, 300));
        common.setMainWindowPoint(QPoint(5000, 5000));
        WindowGeometry geometry(&common);
        QQuickWindow window;
        geometry.setMainWindow(&window);
        geometry.showAndPositionWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.visibility(), QWindow::Windowed);
        const QRect primary = QGuiApplication::primaryScreen()->availableGeometry();
        const QPoint centred(primary.left() + (primary.width() - 400) / 2, primary.top() + (primary.height() - 300) / 2);
        QTRY_COMPARE(window.position(), centred);
        QCOMPARE(window.size(), QSize(400, 300));
        QCOMPARE(common.mainWindowPoint(), QPoint(5000, 5000));
    }

    void maximisedAfterTheStoredGeometry()
    {
        CommonSettings common;
        common.setMainWindowSize(QSize(500, 400));
        common.setMainWindowPoint(QPoint(850, 60));
        common.setMainWindowMaximized(true);
        WindowGeometry geometry(&common);
        QQuickWindow window;
        geometry.setMainWindow(&window);
        QTest::ignoreMessage(QtInfoMsg, "[show and position window] Commanded window geometry to: QRect(850,60 500x400)");
        QTest::ignoreMessage(QtInfoMsg, "[show and position window] Commanding window to show MAXIMIZED.");
        geometry.showAndPositionWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(window.visibility(), QWindow::Maximized);
        // Restored, it comes back to the stored geometry on its own screen.
        window.setVisibility(QWindow::Windowed);
        QTRY_COMPARE(window.size(), QSize(500, 400));
        QTRY_VERIFY(window.x() >= 800);
    }

    void unpluggedScreenPullsTheWindowBackButLeavesAHiddenOneAlone()
    {
        TestTime time;
        ScreensManager screens;
        CommonSettings common;
        common.setMainWindowSize(QSize(400, 300));
        common.setMainWindowPoint(QPoint(1000, 100));
        WindowGeometry geometry(&common);
        connect(&screens, &ScreensManager::screenRemoved, &geometry, &WindowGeometry::onScreenConfigurationChanged);
        connect(&screens, &ScreensManager::screenAdded, &geometry, &WindowGeometry::onScreenConfigurationChanged);
        QQuickWindow window;
        geometry.setMainWindow(&window);
        geometry.showAndPositionWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(window.position(), QPoint(1000, 100));

        QVERIFY(g_session->deleteMonitor(QStringLiteral("ZM1")));
        QTRY_COMPARE(screens.screensCount(), 1);
        // The window is looked at again half a second after the change.
        time.advance(500);
        QTRY_VERIFY(window.x() + window.width() <= 800);
        QCOMPARE(window.x(), 400);
        QCOMPARE(window.y(), 100);
        QCOMPARE(window.size(), QSize(400, 300));

        // A hidden window is left alone.
        QVERIFY(g_session->addMonitor(QStringLiteral("ZM1"), QRect(800, 0, 800, 600)));
        QTRY_COMPARE(screens.screensCount(), 2);
        window.setPosition(1000, 100);
        QTRY_COMPARE(window.x(), 1000);
        window.hide();
        QVERIFY(g_session->deleteMonitor(QStringLiteral("ZM1")));
        QTRY_COMPARE(screens.screensCount(), 1);
        time.advance(1000);
        QCOMPARE(window.x(), 1000);
    }
};

int main(int argc, char **argv)
{
    XvfbSession::Options options;
    options.width = 1600;
    options.height = 600;
    options.monitors = 2;
    qputenv("QT_QUICK_BACKEND", "software");
    return execOnXvfb<TestWindowPlacement>(argc, argv, g_session, options);
}

#include "tst_windowplacement.moc"
