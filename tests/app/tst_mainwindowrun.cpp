// The real Zelmora binary's main window on a private X server with a window
// manager: it comes up where it was left, Ctrl+W, Ctrl+H and the window
// manager's close hide it while the program runs on in a tray (trayer), a
// second real start brings it back; without a tray a close minimises it, the
// first one saying so; and a moved window is stored and found there by the
// next start, as X reports it.
#include "app/ProgramRun.h"
#include "app/commands/ScreenProbe.h"
#include "support/ChildEnvironment.h"
#include "support/TestDataDir.h"
#include "support/XvfbSession.h"

#include <QCoreApplication>
#include <QDir>
#include <QPoint>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>

#include "support/TrayHost.h" // Xlib's macros after every Qt header

#include <memory>

using ProgramRun::Run;

class TestMainWindowRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void hidesOnEveryCloseAndComesBack();
    void withoutATrayCloseMinimisesAndSaysSoOnce();
    void movedWindowReopensThere();
    void cleanupTestCase();

private:
    QString settingsFile() const { return m_data->dataHome() + QStringLiteral("/Zelmora/settings.ini"); }
    QString x(const QString &program, const QStringList &args) const
    {
        return runOnDisplay(*m_session, program, args);
    }
    // The main window of the run: the shown window of its process titled with
    // the display name alone (xdotool joins its conditions by "or" unless
    // told otherwise, and Qt keeps hidden helper windows of the same name).
    QString mainWindowOf(Run &run) const
    {
        const QStringList found = x(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--all"),
                                                                 QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                                                                 QString::number(run.pid()), QStringLiteral("--name"),
                                                                 QStringLiteral("^Zelmora$")})
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return found.isEmpty() ? QString() : found.first().trimmed();
    }
    // The run's main window once it is seen mapped, empty after 40 s without.
    // The first sighting counts: QTRY_VERIFY reads both again after it, and a
    // read that came back empty then on a loaded display failed the test.
    QString waitForMainWindow(Run &run) const
    {
        QString window;
        (void)QTest::qWaitFor([&] { return !(window = mainWindowOf(run)).isEmpty() && mapped(window); }, scaledTimeout(40000));
        return window;
    }
    // Iconic in the window manager's eyes: minimised, not hidden.
    bool minimised(const QString &window) const
    {
        return x(QStringLiteral("xprop"), {QStringLiteral("-id"), window, QStringLiteral("_NET_WM_STATE")})
            .contains(QStringLiteral("_NET_WM_STATE_HIDDEN"));
    }
    bool mapped(const QString &window) const
    {
        return x(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window}).contains(QStringLiteral("IsViewable"));
    }
    QPoint position(const QString &window) const
    {
        const QString info = x(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window});
        static const QRegularExpression ax(QStringLiteral("Absolute upper-left X:\\s+(-?\\d+)"));
        static const QRegularExpression ay(QStringLiteral("Absolute upper-left Y:\\s+(-?\\d+)"));
        return QPoint(ax.match(info).captured(1).toInt(), ay.match(info).captured(1).toInt());
    }
    void keysTo(const QString &window, const QString &keys) const
    {
        x(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), window});
        x(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("--clearmodifiers"), keys});
    }
    QPoint storedPoint() const
    {
        return QSettings(settingsFile(), QSettings::IniFormat).value(QStringLiteral("Common/MainWindowPoint")).toPoint();
    }

    std::unique_ptr<XvfbSession> m_session;
    std::unique_ptr<TestDataDir> m_data;
    QProcessEnvironment m_env;
};

void TestMainWindowRun::initTestCase()
{
    m_data = std::make_unique<TestDataDir>(QStringLiteral("tst_mainwindowrun"));
    QVERIFY(m_data->isValid());
    m_session = std::make_unique<XvfbSession>();
    QVERIFY2(m_session->start(), qPrintable(m_session->errorString()));
    m_env = childEnvironment(*m_session, *m_data, QStringLiteral("zelmora-window-test"));
    QVERIFY(!m_env.isEmpty());

    // A theme chosen and a window left at 70, 60.
    QVERIFY(QDir().mkpath(QFileInfo(settingsFile()).path()));
    QSettings settings(settingsFile(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("Common/NightMode"), 0);
    settings.setValue(QStringLiteral("Common/MainWindowSize"), QSize(1000, 640));
    settings.setValue(QStringLiteral("Common/MainWindowPoint"), QPoint(70, 60));
    settings.setValue(QStringLiteral("Common/MainWindowMaximized"), false);
    settings.sync();
    QCOMPARE(settings.status(), QSettings::NoError);
}

void TestMainWindowRun::cleanupTestCase()
{
    ProgramRun::removeInstanceMemory(m_env.value(QStringLiteral("TMPDIR")));
}

void TestMainWindowRun::hidesOnEveryCloseAndComesBack()
{
    TrayHost tray;
    QVERIFY(tray.start(*m_session));
    QVERIFY(QTest::qWaitFor([&] { return tray.serving(); }, scaledTimeout(10000)));
    Run program({}, m_env);
    QVERIFY2(program.waitForPrimary(), program.err().right(3000).constData());
    const QString window = waitForMainWindow(program);
    QVERIFY2(!window.isEmpty(), program.err().right(3000).constData());
    QTRY_COMPARE_WITH_TIMEOUT(position(window), QPoint(70, 60), scaledTimeout(10000));

    const QStringList ways = {QStringLiteral("ctrl+w"), QStringLiteral("ctrl+h"), QStringLiteral("wm")};
    for (const QString &way : ways) {
        if (way == QLatin1String("wm"))
            x(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-c"), window});
        else
            keysTo(window, way);
        QTRY_VERIFY2_WITH_TIMEOUT(!mapped(window), qPrintable(way), scaledTimeout(10000));

        // A second real start hands over and ends; the window comes back.
        // The program answers it only after it has dealt with the close, so
        // a quit on the close would have come before.
        Run second({}, m_env);
        QVERIFY(second.finish());
        QCOMPARE(second.exitCode(), 0);
        QTRY_VERIFY2_WITH_TIMEOUT(mapped(window), qPrintable(way), scaledTimeout(10000));
        program.poll();
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2(!program.finish(0), "the program ended on a close");
        QTRY_COMPARE_WITH_TIMEOUT(position(window), QPoint(70, 60), scaledTimeout(10000));
    }
    ProgramRun::quitPrimary(program);
}

// No tray to bring it back: the first close asks nothing and hides
// nothing, it says how the program goes on; Accept minimises the window. The
// next close minimises it at once. The program runs on throughout.
void TestMainWindowRun::withoutATrayCloseMinimisesAndSaysSoOnce()
{
    QProcessEnvironment env = m_env;
    ScreenProbe probe(*m_session, env.value(QStringLiteral("TMPDIR")) + QStringLiteral("/probe"));
    probe.addTo(env);
    Run program({}, env);
    QVERIFY2(program.waitForPrimary(), program.err().right(3000).constData());
    const QString window = waitForMainWindow(program);
    QVERIFY2(!window.isEmpty(), program.err().right(3000).constData());

    const auto message = [&probe](const QString &property) { return probe.get(QStringLiteral("messageDialog"), property); };
    keysTo(window, QStringLiteral("ctrl+w"));
    QVERIFY2(QTest::qWaitFor([&] { return message(QStringLiteral("opened")) == QLatin1String("true"); }, scaledTimeout(30000)),
             program.err().right(3000).constData());
    QCOMPARE(message(QStringLiteral("title")), QStringLiteral("Zelmora keeps running"));
    QVERIFY(message(QStringLiteral("messageText")).startsWith(QStringLiteral("This desktop has no system tray, so closing the window only minimises it")));
    QVERIFY(mapped(window));
    QVERIFY(probe.clickButton(QStringLiteral("Accept")));
    QTRY_VERIFY_WITH_TIMEOUT(minimised(window), scaledTimeout(10000));
    program.poll();
    QVERIFY2(!program.finish(0), "the program ended on a close");

    // Back from the window list, and closed again: minimised, without a word.
    x(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), window});
    QTRY_VERIFY_WITH_TIMEOUT(mapped(window) && !minimised(window), scaledTimeout(10000));
    keysTo(window, QStringLiteral("ctrl+w"));
    QTRY_VERIFY_WITH_TIMEOUT(minimised(window), scaledTimeout(10000));
    QVERIFY(message(QStringLiteral("opened")) != QLatin1String("true"));
    QVERIFY2(!program.finish(0), "the program ended on a close");
    ProgramRun::quitPrimary(program);
}

void TestMainWindowRun::movedWindowReopensThere()
{
    {
        Run program({}, m_env);
        QVERIFY2(program.waitForPrimary(), program.err().right(3000).constData());
        const QString window = waitForMainWindow(program);
        QVERIFY2(!window.isEmpty(), program.err().right(3000).constData());
        // Settled before it moves: at its stored place, and past the main
        // page's start-up, which sets the flag that lets a move be saved.
        QTRY_COMPARE_WITH_TIMEOUT(position(window), QPoint(70, 60), scaledTimeout(10000));
        QVERIFY2(program.waitForOutput("m_mouseTimer initialisation"), program.err().right(3000).constData());
        x(QStringLiteral("xdotool"), {QStringLiteral("windowmove"), window, QStringLiteral("210"), QStringLiteral("130")});
        QTRY_COMPARE_WITH_TIMEOUT(position(window), QPoint(210, 130), scaledTimeout(10000));
        QTRY_COMPARE_WITH_TIMEOUT(storedPoint(), QPoint(210, 130), scaledTimeout(10000));
        ProgramRun::quitPrimary(program);
    }
    Run again({}, m_env);
    QVERIFY2(again.waitForPrimary(), again.err().right(3000).constData());
    const QString window = waitForMainWindow(again);
    QVERIFY2(!window.isEmpty(), again.err().right(3000).constData());
    QTRY_COMPARE_WITH_TIMEOUT(position(window), QPoint(210, 130), scaledTimeout(10000));
    ProgramRun::quitPrimary(again);
}

QTEST_GUILESS_MAIN(TestMainWindowRun)
#include "tst_mainwindowrun.moc"
