// The real watcher and plan engine on a private Xvfb with openbox, driven by
// their own timers as in the program: plans made through the plan and target
// types block real test windows, each within 2 s of the window coming to the
// front, while an allowed window is left alone.
#include "engine/RealDesktopRig.h"
#include "support/TestTimeScale.h"
#include "support/TestWindow.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include "support/X11TestDisplay.h" // Xlib's macros after every Qt header

#include <memory>

namespace {

XvfbSession *g_session = nullptr;

// The real desktop actions, each stamped with the plan ticks begun since the
// window came to the front (and the milliseconds, for the log).
class StampedActions : public RecordingActions
{
public:
    QElapsedTimer sinceFront;
    std::function<int()> ticksSinceFront;
    QList<qint64> stamps;
    QList<qint64> millis;

    StampedActions() { real = true; }
    void minimizeWindow(int windowId) override
    {
        stamp();
        RecordingActions::minimizeWindow(windowId);
    }
    void closeWindow(int windowId) override
    {
        stamp();
        RecordingActions::closeWindow(windowId);
    }
    void closeTab() override
    {
        stamp();
        RecordingActions::closeTab();
    }
    void killProcessId(int processId) override
    {
        stamp();
        RecordingActions::killProcessId(processId); // recorded only, never sent
    }
    // The ticks of the first action that names the window, -1 when none did.
    qint64 stampOf(const QString &call) const
    {
        const int i = int(calls.indexOf(call));
        return i >= 0 && i < stamps.size() ? stamps.at(i) : -1;
    }
    qint64 millisOf(const QString &call) const
    {
        const int i = int(calls.indexOf(call));
        return i >= 0 && i < millis.size() ? millis.at(i) : -1;
    }

private:
    void stamp()
    {
        // One stamp per recorded call, so the lists stay side by side.
        while (stamps.size() < calls.size())
            stamps << -1;
        while (millis.size() < calls.size())
            millis << -1;
        const bool fronted = sinceFront.isValid() && ticksSinceFront;
        stamps << (fronted ? ticksSinceFront() : -1);
        millis << (fronted ? sinceFront.elapsed() : -1);
    }
};

} // namespace

class TestEngineDisplay : public QObject, private RealDesktopRig
{
    Q_OBJECT

private:
    X11TestDisplay m_x11;
    QTemporaryDir m_keysDir;
    StampedActions m_actions;

    bool bringToFront(const TestWindow &window)
    {
        return RealDesktopRig::bringToFront(*g_session, int(window.windowId()), [this] { m_actions.sinceFront.start(); });
    }
    bool startWindow(TestWindow &window, const QString &title, const QString &windowClass, const QString &keysName,
                     bool setPid = true)
    {
        TestWindow::Options o;
        o.setPid = setPid;
        o.title = title;
        o.windowClass = windowClass;
        o.instance = windowClass.toLower();
        o.keysFile = m_keysDir.filePath(keysName);
        if (!window.start(*g_session, o))
            return false;
        const int id = int(window.windowId());
        return QTest::qWaitFor([&] { return UtilsLinux::windowIdList().contains(id); }, scaledTimeout(10000));
    }
    Plan *classPlan(const QString &name, ApplicationBlockActionEnum::Type action, const QString &windowClass)
    {
        Plan *plan = m_plans.add(makePlan(name, action));
        TargetListHandler *apps = plan->applicationsHandler();
        apps->appendTarget(true, QStringLiteral("Window Class"), windowClass);
        QString why;
        if (!waitForLists([&] { return !apps->isClassPassed(windowClass, why); }))
            return nullptr;
        return activate(plan);
    }
    Plan *sitePlan(const QString &name, const QString &site)
    {
        Plan *plan = m_plans.add(makePlan(name, ApplicationBlockActionEnum::Minimize));
        plan->setWebsiteBlockAction(WebsiteBlockActionEnum::CloseTab);
        TargetListHandler *sites = plan->websitesHandler();
        sites->appendTarget(true, QStringLiteral("URL"), site);
        QString why;
        if (!waitForLists([&] { return !sites->isWebsitePassed(site, QString(), false, why); }))
            return nullptr;
        return activate(plan);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_keysDir.isValid());
        QVERIFY(m_x11.open(*g_session));
    }
    void cleanupTestCase()
    {
        stopTicks();
        m_engine.reset();
        m_watcher.reset();
        m_x11.close();
    }
    void init()
    {
        m_actions.calls.clear();
        m_actions.stamps.clear();
        m_actions.millis.clear();
        m_actions.sinceFront.invalidate();
        m_actions.ticksSinceFront = [this] { return ticksSinceFront(); };
        // No desktop entries: the window class names the application.
        setUpRealEngine(m_actions, Pace::Fast);
    }
    void cleanup() { tearDownRealEngine(); }

    void plansBlockWindowsThatComeToTheFront()
    {
        QVERIFY(classPlan(QStringLiteral("No games"), ApplicationBlockActionEnum::Minimize, QStringLiteral("GameMin")));
        QVERIFY(classPlan(QStringLiteral("No puzzles"), ApplicationBlockActionEnum::Close, QStringLiteral("PuzzleClose")));
        QVERIFY(sitePlan(QStringLiteral("No social"), QStringLiteral("social.example.org")));

        TestWindow notes, game, puzzle, browser;
        QVERIFY(startWindow(notes, QStringLiteral("Meeting notes"), QStringLiteral("NotesApp"), QStringLiteral("notes")));
        QVERIFY(startWindow(game, QStringLiteral("Level one"), QStringLiteral("GameMin"), QStringLiteral("game")));
        QVERIFY(startWindow(puzzle, QStringLiteral("Puzzle of the day"), QStringLiteral("PuzzleClose"),
                            QStringLiteral("puzzle")));
        // A browser by its window class; its title carries the address.
        QVERIFY(startWindow(browser, QStringLiteral("Read social.example.org/feed now \u2014 Mozilla Firefox"),
                            QStringLiteral("Firefox"), QStringLiteral("browser")));
        const QString notesId = QString::number(notes.windowId());
        const QString gameId = QString::number(game.windowId());
        const QString puzzleId = QString::number(puzzle.windowId());

        // The allowed window in front: a few seconds of ticks change nothing.
        QVERIFY(bringToFront(notes));
        QVERIFY(waitTicks(3));
        QVERIFY(m_notices.notices.isEmpty());
        QVERIFY(m_actions.calls.isEmpty());
        QCOMPARE(m_engine->plansActiveCount(), 3);

        // Minimize.
        QVERIFY(bringToFront(game));
        QVERIFY(QTest::qWaitFor([&] { return UtilsLinux::isWindowMinimized(int(game.windowId())); }, scaledTimeout(10000)));
        const qint64 minimized = m_actions.stampOf(QStringLiteral("minimize ") + gameId);
        QVERIFY2(minimized >= 0 && minimized <= 2, qPrintable(QString::number(minimized)));
        QVERIFY(game.isRunning());

        // Close.
        QVERIFY(bringToFront(puzzle));
        // Waited for with the event loop running, so that the ticks go on.
        QVERIFY(QTest::qWaitFor([&] { return !puzzle.isRunning(); }, scaledTimeout(10000)));
        const qint64 closed = m_actions.stampOf(QStringLiteral("close ") + puzzleId);
        QVERIFY2(closed >= 0 && closed <= 2, qPrintable(QString::number(closed)));

        // A blocked site in the browser in front gets the close-tab chord.
        QVERIFY(bringToFront(browser));
        QVERIFY(QTest::qWaitFor([&] { return browser.receivedKeys().contains(QStringLiteral("ctrl+w")); }, scaledTimeout(10000)));
        const qint64 chord = m_actions.stampOf(QStringLiteral("ctrl+w"));
        QVERIFY2(chord >= 0 && chord <= 2, qPrintable(QString::number(chord)));
        qInfo() << "ticks (ms) from the front to the action: minimise" << minimized << m_actions.millisOf(QStringLiteral("minimize ") + gameId)
                << "close" << closed << m_actions.millisOf(QStringLiteral("close ") + puzzleId) << "close tab" << chord
                << m_actions.millisOf(QStringLiteral("ctrl+w"));
        // The tab closes as in a browser; a site still shown would be pulled to the front again.
        m_x11.setTitle(int(browser.windowId()), "New Tab \u2014 Mozilla Firefox");
        // The block's re-check and its notice follow on a timer.
        QTRY_VERIFY(!m_engine->tickInProgress());
        stopTicks();

        // Each plan blocked its own window: three notices, one per plan.
        QStringList titles;
        for (const auto &n : m_notices.notices)
            titles << n.title;
        QVERIFY(titles.contains(QStringLiteral("No games")));
        QVERIFY(titles.contains(QStringLiteral("No puzzles")));
        QVERIFY(titles.contains(QStringLiteral("No social")));

        // The allowed window was never touched and received no keys.
        QVERIFY(bringToFront(notes));
        QVERIFY(waitTicks(2));
        stopTicks();
        for (const QString &call : m_actions.calls)
            QVERIFY2(!call.endsWith(QLatin1Char(' ') + notesId), qPrintable(call));
        QVERIFY(notes.isRunning());
        QVERIFY(!UtilsLinux::isWindowMinimized(int(notes.windowId())));
        QVERIFY(notes.receivedKeys().isEmpty());
        QCOMPARE(UtilsLinux::backend()->activeWindowId(), int(notes.windowId()));
    }

    // The user away for longer than the idle limit, and a window brought to
    // the front by a script: it is blocked all the same.
    void windowBroughtUpWhileIdleIsBlocked()
    {
        QVERIFY(classPlan(QStringLiteral("No idle games"), ApplicationBlockActionEnum::Minimize,
                          QStringLiteral("IdleGame")));
        TestWindow notes, game;
        QVERIFY(startWindow(notes, QStringLiteral("Meeting notes"), QStringLiteral("NotesApp"), QStringLiteral("notes")));
        QVERIFY(startWindow(game, QStringLiteral("Idle level"), QStringLiteral("IdleGame"), QStringLiteral("game")));
        QVERIFY(bringToFront(notes));
        QVERIFY(waitTicks(1));
        stopTicks();
        m_clock->setIdleSeconds(600);
        m_clock->advance(600);
        startTicks();
        QVERIFY(QTest::qWaitFor([&] { return m_watcher->state().systemIdle; }, scaledTimeout(10000)));
        // A few ticks of the idle user with the same window in front.
        QVERIFY(waitTicks(2));
        QVERIFY(m_actions.calls.isEmpty());

        QVERIFY(bringToFront(game));
        QVERIFY2(QTest::qWaitFor([&] { return UtilsLinux::isWindowMinimized(int(game.windowId())); }, scaledTimeout(10000)),
                 qPrintable(m_actions.calls.join(QLatin1String(", "))));
        QVERIFY(m_watcher->state().systemIdle);
        stopTicks();
    }

    // A window that does not name its process (_NET_WM_PID) is matched by its
    // class and acted on by its window id.
    void windowWithoutProcessIdIsBlocked()
    {
        QVERIFY(classPlan(QStringLiteral("No anonymous games"), ApplicationBlockActionEnum::Minimize,
                          QStringLiteral("NoPidGame")));
        TestWindow notes, game;
        QVERIFY(startWindow(notes, QStringLiteral("Meeting notes"), QStringLiteral("NotesApp"), QStringLiteral("notes")));
        QVERIFY(startWindow(game, QStringLiteral("Anonymous level"), QStringLiteral("NoPidGame"), QStringLiteral("game"),
                            false));
        QVERIFY(bringToFront(notes));
        QVERIFY(waitTicks(2));
        QVERIFY2(m_actions.calls.isEmpty(), qPrintable(m_actions.calls.join(QLatin1String(", "))));

        for (int attempt = 0; attempt < 3; ++attempt) {
            QVERIFY(bringToFront(game));
            QVERIFY2(QTest::qWaitFor([&] { return UtilsLinux::isWindowMinimized(int(game.windowId())); }, scaledTimeout(10000)),
                     qPrintable(m_actions.calls.join(QLatin1String(", "))));
            const qint64 minimized = m_actions.stampOf(QStringLiteral("minimize ") + QString::number(game.windowId()));
            QVERIFY2(minimized >= 0 && minimized <= 2, qPrintable(QString::number(minimized)));
            stopTicks();
            m_actions.calls.clear();
            m_actions.stamps.clear();
            m_actions.millis.clear();
            QVERIFY(bringToFront(notes));
            QVERIFY(waitTicks(1));
        }
        QVERIFY(game.isRunning());
        QVERIFY(!UtilsLinux::isWindowMinimized(int(notes.windowId())));
    }
};

int main(int argc, char **argv)
{
    return execOnXvfb<TestEngineDisplay>(argc, argv, g_session);
}

#include "tst_enginedisplay.moc"
