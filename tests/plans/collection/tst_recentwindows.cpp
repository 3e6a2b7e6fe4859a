// The open-window targets from the real desktop queries on a private Xvfb.
#include "plans/collection/RecentTargetsKit.h"

#include "platform/desktop/UtilsLinux.h"
#include "platform/desktop/X11Desktop.h"
#include "support/TestDataDir.h"
#include "support/TestWindow.h"
#include "support/XvfbTestMain.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTest>

#include <cstdio>
#include <memory>

using namespace RecentTargetsKit;

namespace {
XvfbSession *g_session = nullptr;
}

class TestRecentWindows : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestDataDir> m_data;
    TestWindow m_first;
    TestWindow m_second;

    static const HistoryTarget *rowTitled(const QList<HistoryTarget *> &rows, const QString &title)
    {
        return rowWith(rows, &HistoryTarget::title, title);
    }

private slots:
    void initTestCase()
    {
        m_data = std::make_unique<TestDataDir>(QStringLiteral("recentwindows"));
        UtilsLinux::setBackend(std::make_shared<X11Desktop>());
        qputenv("XDG_SESSION_TYPE", "x11");
        qunsetenv("WAYLAND_DISPLAY");
        // The test window's desktop entry and icon in the user's own folders.
        const QString program = QFileInfo(TestWindow::programPath()).fileName();
        QVERIFY(writeEntry(QDir::homePath() + "/.local/share/applications", "testwindow.desktop", program,
                           "testwindow-icon"));
        QVERIFY(writeIcon(QDir::homePath() + "/.local/share/icons/48x48/apps/testwindow-icon.png", 48));

        TestWindow::Options first;
        first.title = QStringLiteral("Report draft");
        first.windowClass = QStringLiteral("ReportClass");
        QVERIFY(m_first.start(*g_session, first));
        TestWindow::Options second;
        second.title = QStringLiteral("Second window");
        QVERIFY(m_second.start(*g_session, second));
    }

    void cleanupTestCase()
    {
        m_first.stop();
        m_second.stop();
        // The desktop's connection goes before the server does.
        UtilsLinux::setBackend(nullptr);
        m_data.reset();
    }

    // One row per window of the application, with what the desktop says of it.
    void windowsOfTheDesktop()
    {
        RecentTargets targets;
        const QList<HistoryTarget *> &rows = targets.recentTargetsActive();
        // The window manager lists a mapped window a moment later.
        QTRY_VERIFY_WITH_TIMEOUT(
            (targets.updateHistoryTargets(true, RecentTargets::WINDOWS),
             rowTitled(rows, QStringLiteral("Report draft")) && rowTitled(rows, QStringLiteral("Second window"))),
            5000);
        const HistoryTarget *first = rowTitled(rows, QStringLiteral("Report draft"));
        const HistoryTarget *second = rowTitled(rows, QStringLiteral("Second window"));
        const int id = int(m_first.windowId());
        QCOMPARE(first->className(), UtilsLinux::getWindowClass(id));
        QVERIFY(first->className().contains(QStringLiteral("ReportClass")));
        QCOMPARE(first->process(), UtilsLinux::getProcessName(int(m_first.pid())));
        QCOMPARE(first->name(), UtilsLinux::getAppNameTemporary(id));
        QCOMPARE(first->path(), QString());
        QCOMPARE(rowImage(first->icon()).width(), 48);
        // One executable, one icon.
        QCOMPARE(second->icon(), first->icon());
    }

    // Windows whose program path holds the program's installed name are its own.
    void ownWindowsAreLeftOut()
    {
        RecentTargets targets;
        targets.setApplicationInstalledName(QFileInfo(TestWindow::programPath()).fileName());
        targets.updateHistoryTargets(true, RecentTargets::WINDOWS);
        QVERIFY(!rowTitled(targets.recentTargetsActive(), QStringLiteral("Report draft")));
        QVERIFY(!rowTitled(targets.recentTargetsActive(), QStringLiteral("Second window")));
    }
};

int main(int argc, char **argv)
{
    return execOnXvfb<TestRecentWindows>(argc, argv, g_session);
}

#include "tst_recentwindows.moc"
