// The watcher tick on a scripted desktop: active window and target, idle,
// sessions and their saves, meetings and videos, the window lifecycle and the
// browser duties, second by second.
#include "support/WatcherTestAccess.h"
#include "watcher/WatcherTestKit.h"
#include "support/LogCapture.h"
#include "support/TestTime.h"
#include "watcher/AddonBridge.h"
#include "watcher/MeetingDetection.h"

#include "platform/base/UtilsFunctions.h"

#include <QCoreApplication>
#include <QHashFunctions>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// One namespace per test file: several are built as one compile.
namespace tst_watchertick {

namespace {

class FakeAddon : public AddonBridge
{
public:
    bool isConnected = false;
    bool connected() const override { return isConnected; }
};

} // namespace

class TestWatcherTick : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestTime> m_time;
    TestClock *m_clock = nullptr;
    std::unique_ptr<WatcherRig> m_rig;

    Watcher &w() { return m_rig->watcher; }
    ScriptedDesktop &desk() { return m_rig->desktop; }
    // A window of the browser process 100.
    void addChromeWindow(int id, const QString &title)
    {
        desk().addWindow(id, 100, QStringLiteral("chrome"), title, QStringLiteral("Google-chrome"),
                         QStringLiteral("Google-chrome"));
    }
    // One internal-clock second, then one tick.
    void second(int count = 1)
    {
        for (int i = 0; i < count; ++i) {
            m_time->advance(1000);
            w().checkWins();
        }
    }
    // Two windows of one browser with its secondary windows blocked: the
    // first is its main window, the second comes to the front after it.
    void twoChromeWindows(const QString &secondTitle, int first = 10, int next = 11)
    {
        m_rig->switches().setBlockBrowsersSecondary(true);
        addChromeWindow(first, QStringLiteral("A - a.com - Google Chrome"));
        addChromeWindow(next, secondTitle);
        desk().active = first;
        second();
        desk().active = next;
    }
    // A tick within the same second.
    void sameSecond() { w().checkWins(); }
    WindowInfoData rec(int id) { return w().state().appWindows.value(id); }

private slots:
    // The table's order is the same in every run, so that the rows below
    // meet both orders.
    void initTestCase() { QHashSeed::setDeterministicGlobalSeed(); }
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

    void activeWindowBecomesTheTrackedTarget()
    {
        desk().addWindow(10, 100, QStringLiteral("gedit"), QStringLiteral("notes.txt"), QStringLiteral("Gedit"),
                         QStringLiteral("Text Editor"));
        desk().active = 10;
        second();
        QCOMPARE(w().state().targetWindowInfo.windowID, 10);
        QVERIFY(w().state().targetAccepted);
        QVERIFY(w().state().activeWindowChanged);
        QCOMPARE(w().state().activeWindowInfo.processName, QStringLiteral("gedit"));
        QCOMPARE(w().state().activeWindowInfo.processPath, QStringLiteral("/usr/bin/gedit"));
        QCOMPARE(w().state().activeWindowInfo.appName, QStringLiteral("Text Editor"));
        QVERIFY(w().state().appWindows.contains(10));
        QCOMPARE(rec(10).appName, QStringLiteral("Text Editor"));
        QVERIFY(rec(10).sessionStart.isValid());
        QCOMPARE(w().appsOpen(), 1);

        // Nothing changes: no second refresh, no new lookups, and the window
        // list is read once, half a second after the change, and not again.
        const int lookups = desk().appNameLookups;
        const int scans = desk().processScans;
        second(3);
        QVERIFY(!w().state().activeWindowChanged);
        QCOMPARE(desk().appNameLookups, lookups);
        QCOMPARE(desk().processScans, scans);
        QCOMPARE(desk().windowLists, 1);
    }

    // The log names the target whenever it is another window, also one the
    // table already holds, and only then.
    void theLogNamesEachNewTarget()
    {
        desk().addWindow(10, 100, QStringLiteral("gedit"), QStringLiteral("notes.txt"), QStringLiteral("Gedit"),
                         QStringLiteral("Text Editor"));
        desk().addWindow(20, 200, QStringLiteral("xterm"), QStringLiteral("shell"), QStringLiteral("XTerm"),
                         QStringLiteral("Terminal"));
        LogCapture log(LogCapture::Silent);
        desk().active = 10;
        second();
        desk().active = 20;
        second();
        QVERIFY(w().state().appWindows.contains(10) && w().state().appWindows.contains(20));
        log.clear();
        desk().active = 10;
        second();
        second(2);
        QCOMPARE(log.count(QStringLiteral("Target window")), 1);
        QVERIFY(log.contains(QStringLiteral("Target window 10 \"gedit\" \"notes.txt\"")));
        QVERIFY(!log.contains(QStringLiteral("New active app window")));

        // A block that takes the target away is told at the next tick.
        log.clear();
        w().clearTargetWindow();
        second();
        QCOMPARE(log.count(QStringLiteral("Target window")), 1);
        QVERIFY(log.has(QStringLiteral("Target window ") + QString::number(w().state().blankWindowInfo.windowID)));
    }

    void twoTicksInOneSecondCountOnce()
    {
        desk().addWindow(10, 100, QStringLiteral("gedit"), QStringLiteral("notes.txt"));
        desk().active = 10;
        second(3);
        const WindowInfoData before = rec(10);
        sameSecond();
        sameSecond();
        const WindowInfoData after = rec(10);
        QCOMPARE(after.focusedSeconds, before.focusedSeconds);
        QCOMPARE(after.trackedSeconds, before.trackedSeconds);
        QCOMPARE(after.visibleSeconds, before.visibleSeconds);
        second();
        QCOMPARE(rec(10).focusedSeconds, before.focusedSeconds + 1);
    }

    void counting_data()
    {
        QTest::addColumn<bool>("isActive");
        QTest::addColumn<int>("idle");
        QTest::addColumn<int>("stillSeconds");
        QTest::addColumn<bool>("breakHidden");
        QTest::addColumn<int>("focused");
        QTest::addColumn<int>("visible");
        QTest::addColumn<int>("keyboard");
        QTest::newRow("visible, not focused") << false << 0 << 0 << true << 0 << 10 << 0;
        QTest::newRow("typing") << true << 0 << 5 << true << 10 << 10 << 10;
        QTest::newRow("pointer moving") << true << 0 << 0 << true << 10 << 10 << 0;
        QTest::newRow("idle past the limit") << true << 400 << 5 << true << 0 << 0 << 0;
        QTest::newRow("break screen shown, typing") << true << 0 << 5 << false << 0 << 0 << 10;
        QTest::newRow("break screen shown, idle") << true << 10 << 5 << false << 0 << 0 << 0;
    }
    void counting()
    {
        QFETCH(bool, isActive);
        QFETCH(int, idle);
        QFETCH(int, stillSeconds);
        QFETCH(bool, breakHidden);
        desk().addWindow(10, 100, QStringLiteral("gedit"), QStringLiteral("notes.txt"));
        desk().addWindow(20, 200, QStringLiteral("xterm"), QStringLiteral("shell"));
        desk().active = 10;
        second();
        desk().active = 20;
        second();
        const int id = isActive ? 20 : 10;
        const WindowInfoData start = rec(id);
        QVERIFY(w().state().appWindows.contains(10) && w().state().appWindows.contains(20));
        m_rig->engine.breakHidden = breakHidden;
        WatcherTestAccess::state(w()).stillSeconds = stillSeconds;
        m_clock->setIdleSeconds(idle);
        const qsizetype savesBefore = m_rig->activity.saves.size();
        second(10);
        // A purging save moves the counted seconds out of the record.
        WindowInfoData end = rec(id);
        for (const auto &s : m_rig->activity.saves.mid(savesBefore)) {
            if (s.windowID == id && s.purge) {
                end.focusedSeconds += s.focused;
                end.visibleSeconds += s.visible;
                end.keyboardSeconds += s.keyboard;
            }
        }
        QCOMPARE(end.trackedSeconds - start.trackedSeconds, 10);
        QTEST(end.focusedSeconds - start.focusedSeconds, "focused");
        QTEST(end.visibleSeconds - start.visibleSeconds, "visible");
        QTEST(end.keyboardSeconds - start.keyboardSeconds, "keyboard");
    }

    void titleChanges()
    {
        desk().addWindow(10, 100, QStringLiteral("gedit"), QStringLiteral("notes.txt"));
        desk().active = 10;
        second();
        desk().windows[10].title = QStringLiteral("Helper");
        second();
        QVERIFY(!w().state().activeTitleChanged);
        QCOMPARE(w().state().lastActiveTitle, QStringLiteral("notes.txt"));
        desk().windows[10].title = QStringLiteral("todo.txt");
        second();
        QVERIFY(w().state().activeTitleChanged);
        QCOMPARE(w().state().lastActiveTitle, QStringLiteral("todo.txt"));
        QCOMPARE(w().state().targetWindowInfo.title, QStringLiteral("todo.txt"));
        QCOMPARE(rec(10).title, QStringLiteral("todo.txt"));
        QVERIFY(rec(10).titleChanged);
    }

    void idleAndUserActive()
    {
        desk().addWindow(10, 100, QStringLiteral("gedit"), QStringLiteral("notes.txt"));
        desk().active = 10;
        QSignalSpy spy(&w(), &Watcher::userIsActiveChanged);
        m_clock->setIdleSeconds(29);
        second();
        m_clock->setIdleSeconds(30);
        QTest::ignoreMessage(QtInfoMsg, "User was idle for 30s");
        second();
        QVERIFY(!w().userIsActive());
        QCOMPARE(spy.count(), 1);
        sameSecond(); // the same second at 30 does nothing
        QCOMPARE(spy.count(), 1);
        m_clock->setIdleSeconds(45);
        second();
        m_clock->setIdleSeconds(2);
        QTest::ignoreMessage(QtInfoMsg, "User is active. Was idle for 45s");
        second();
        QVERIFY(w().userIsActive());
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).toBool(), true);
    }

    void ignoredTitlesAreNoTarget()
    {
        desk().addWindow(10, 100, QStringLiteral("gedit"), QStringLiteral("notes.txt"));
        desk().addWindow(11, 100, QStringLiteral("gedit"), QStringLiteral("Print"));
        desk().active = 10;
        second();
        desk().active = 11;
        second();
        QVERIFY(!w().state().targetAccepted);
        QCOMPARE(w().state().targetWindowInfo.windowID, 10); // still has a title
        // Listed half a second after the change like any open window, but
        // never taken as the target.
        QVERIFY(w().state().appWindows.contains(11));
        desk().windows[10].title.clear();
        desk().active = 10;
        second();
        desk().active = 11;
        second();
        QCOMPARE(w().state().targetWindowInfo.windowID, -1); // the previous target has gone
    }

    void systemIdleFollowsTheLargestLimit()
    {
        second();
        m_clock->setIdleSeconds(299);
        second();
        QVERIFY(!w().state().systemIdle); // no tracked window: idle from 300 s
        m_clock->setIdleSeconds(300);
        second();
        QVERIFY(w().state().systemIdle);

        m_clock->setIdleSeconds(0);
        desk().addWindow(10, 100, QStringLiteral("vlc"), QStringLiteral("Film - watch"));
        desk().active = 10;
        second(2);
        QCOMPARE(rec(10).idleLimit, MeetingDetection::VideoIdleLimit);
        m_clock->setIdleSeconds(3000);
        second();
        QVERIFY(!w().state().systemIdle);
        m_clock->setIdleSeconds(10800);
        second();
        QVERIFY(w().state().systemIdle);
    }

    // Idle for blocking also asks that the front window stayed as long: a
    // window brought up while the user is away ends it, counting anew.
    void frontWindowChangeEndsIdlenessForBlocking()
    {
        desk().addWindow(10, 100, QStringLiteral("notes"), QStringLiteral("Notes"));
        desk().addWindow(11, 101, QStringLiteral("game"), QStringLiteral("Game"));
        desk().active = 10;
        second();
        m_clock->advance(400);
        m_clock->setIdleSeconds(400);
        second();
        QVERIFY(w().state().systemIdle);
        QVERIFY(w().state().idleForBlocking);

        desk().active = 11;
        m_clock->setIdleSeconds(401);
        second();
        QVERIFY(w().state().systemIdle); // no input came: the user is still away
        QVERIFY(!w().state().idleForBlocking);
        m_clock->advance(298);
        m_clock->setIdleSeconds(700);
        second();
        QVERIFY(!w().state().idleForBlocking);
        second();
        QVERIFY(w().state().idleForBlocking);

        // Input ends both.
        m_clock->setIdleSeconds(0);
        second();
        QVERIFY(!w().state().systemIdle);
        QVERIFY(!w().state().idleForBlocking);
    }

    void propertiesForTheNeighbours()
    {
        StubCloud cloud;
        w().setCloud(&cloud);
        QSignalSpy apps(&w(), &Watcher::appsOpenChanged);
        desk().addWindow(10, 100, QStringLiteral("Zelmora"), QStringLiteral("Zelmora"));
        desk().active = 10;
        second();
        QVERIFY(cloud.active);
        QCOMPARE(apps.count(), 1);
        second(3);
        QCOMPARE(apps.count(), 1); // only on change
        desk().windows[10].title = QStringLiteral("Zelmora - Settings");
        second();
        QVERIFY(!cloud.active);
    }

    void browserRecordFollowsItsProcess()
    {
        addChromeWindow(10, QStringLiteral("A - Stack Overflow - Google Chrome"));
        desk().addWindow(20, 200, QStringLiteral("gedit"), QStringLiteral("a.txt"));
        desk().active = 10;
        second(2);
        QCOMPARE(w().state().browserWindowInfo.windowID, 10);
        QVERIFY(w().state().browserWindowSeen);
        // The browser's last window closes: the browser record is reset.
        desk().active = 20;
        desk().removeWindow(10);
        second(3);
        QCOMPARE(w().state().browserWindowInfo.windowID, -1);
        QVERIFY(!w().state().browserWindowSeen);

        // A browser record whose program is gone from the process table, after a window change.
        WatcherTestAccess::state(w()).browserWindowInfo.processName = QStringLiteral("chrome");
        desk().processes.remove(100);
        desk().addWindow(21, 200, QStringLiteral("gedit"), QStringLiteral("b.txt"));
        desk().active = 21;
        QTest::ignoreMessage(QtInfoMsg, "Clearing browser window info. \"chrome\"");
        second();
        QVERIFY(w().state().browserWindowInfo.processName.isNull());
    }

    // ---- sessions ----

    void localSaveEveryThirtySecondsSavesFirstRecordOfASession()
    {
        desk().addWindow(10, 100, QStringLiteral("gedit"), QStringLiteral("a.txt"));
        desk().addWindow(11, 100, QStringLiteral("gedit"), QStringLiteral("b.txt"));
        desk().active = 10;
        second();
        desk().active = 11;
        second();
        m_rig->activity.saves.clear();
        second(30);
        const auto saves = m_rig->activity.withReason(QStringLiteral("local save"));
        QCOMPARE(saves.size(), 1);
        QVERIFY(!saves.first().purge && !saves.first().savePrev && !saves.first().toCloud);
        QVERIFY(saves.first().visible > 0);
    }

    void idleTimeOutCutsTheSession()
    {
        desk().addWindow(10, 100, QStringLiteral("gedit"), QStringLiteral("a.txt"));
        desk().active = 10;
        second();
        WatcherTestAccess::state(w()).appWindows[10].visibleSeconds = 1000;
        WatcherTestAccess::state(w()).appWindows[10].focusedSeconds = 900;
        m_rig->activity.saves.clear();
        m_clock->setIdleSeconds(300);
        second();
        const auto saves = m_rig->activity.withReason(QStringLiteral("screen was locked or system idle"));
        QVERIFY(!saves.isEmpty());
        QCOMPARE(saves.first().visible, 700);
        QCOMPARE(saves.first().focused, 600);
        QVERIFY(saves.first().purge && saves.first().toCloud && !saves.first().savePrev);
        QCOMPARE(rec(10).visibleSeconds, 0);
        QVERIFY(w().state().systemIdle);
    }

    void unusedMinimisedWindowEndsItsSession()
    {
        desk().addWindow(10, 100, QStringLiteral("gedit"), QStringLiteral("a.txt"));
        desk().addWindow(20, 200, QStringLiteral("xterm"), QStringLiteral("shell"));
        desk().active = 10;
        second();
        desk().active = 20;
        second();
        desk().windows[10].minimized = true;
        second();
        QVERIFY(!rec(10).visible);
        QVERIFY(w().state().aliveSessions.contains(QStringLiteral("gedit")));
        WatcherTestAccess::state(w()).appWindows[10].lastActive = m_clock->systemUtc().addSecs(-301);
        m_rig->activity.saves.clear();
        second();
        const auto saves = m_rig->activity.withReason(QStringLiteral("session ended"));
        QCOMPARE(saves.size(), 1);
        QCOMPARE(saves.first().appName, QStringLiteral("gedit"));
        QVERIFY(!w().state().aliveSessions.contains(QStringLiteral("gedit")));
    }

    void enterpriseCloudSave()
    {
        StubCloud cloud;
        w().setCloud(&cloud);
        m_rig->settings.enterprise = true;
        desk().addWindow(10, 100, QStringLiteral("gedit"), QStringLiteral("a.txt"));
        desk().active = 10;
        second();
        WatcherTestAccess::state(w()).appWindows[10].visibleSeconds = 59;
        second(); // 60 visible seconds after this second's count
        auto saves = m_rig->activity.withReason(QStringLiteral("cloud save"));
        QCOMPARE(saves.size(), 1);
        QCOMPARE(saves.first().sessionID.size(), 36);
        QVERIFY(saves.first().toCloud && !saves.first().purge);
        QCOMPARE(rec(10).sessionID, saves.first().sessionID);
        second(119);
        QCOMPARE(m_rig->activity.withReason(QStringLiteral("cloud save")).size(), 1);
        second();
        saves = m_rig->activity.withReason(QStringLiteral("cloud save"));
        QCOMPARE(saves.size(), 2);
        QCOMPARE(saves.last().sessionID, saves.first().sessionID);
        QVERIFY(cloud.workingQueries >= 2 && cloud.workingQueries <= 4); // once a minute
    }

    void workingTimeEndSavesEverySession()
    {
        StubCloud cloud;
        w().setCloud(&cloud);
        m_rig->settings.enterprise = true;
        m_clock->setUtc(QDateTime(QDate(2026, 12, 15), QTime(10, 0, 50), Qt::UTC));
        desk().addWindow(10, 100, QStringLiteral("gedit"), QStringLiteral("a.txt"));
        desk().active = 10;
        second(3);
        cloud.working = false;
        second(10); // the minute turns
        QCOMPARE(m_rig->activity.withReason(QStringLiteral("working time ended")).size(), 1);
        cloud.working = true;
        second(60);
        QVERIFY(rec(10).sessionStart.isValid());
        QVERIFY(rec(10).trackedSeconds < 60);
    }

    // ---- meetings and videos ----

    void meetingTests_data()
    {
        QTest::addColumn<QString>("appName");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("tracked");
        QTest::addColumn<int>("keyboard");
        QTest::addColumn<bool>("meeting");
        QTest::newRow("Zoom in a call") << "Zoom Meetings" << "Zoom Meeting" << 0 << 0 << true;
        QTest::newRow("Zoom participants") << "Zoom Meetings" << "Participants (3)" << 0 << 0 << true;
        QTest::newRow("Zoom home") << "Zoom Meetings" << "Zoom - Home" << 0 << 0 << false;
        QTest::newRow("Teams call") << "Microsoft Teams" << "Call in progress | Microsoft Teams" << 0 << 0 << true;
        QTest::newRow("Teams chat never") << "Microsoft Teams" << "Chat | Team" << 500 << 0 << false;
        QTest::newRow("Teams external") << "Microsoft Teams" << "Anna (EXT)" << 500 << 0 << false;
        QTest::newRow("Teams plain, young") << "Microsoft Teams" << "General" << 100 << 0 << false;
        QTest::newRow("Teams plain, quiet") << "Microsoft Teams" << "General" << 150 << 10 << true;
        QTest::newRow("Teams plain, typing") << "Microsoft Teams" << "General" << 150 << 30 << false;
        QTest::newRow("Skype") << "Skype" << "Skype" << 0 << 0 << true;
        QTest::newRow("other app") << "gedit" << "Zoom Meeting" << 0 << 0 << false;
    }
    void meetingTests()
    {
        QFETCH(QString, appName);
        QFETCH(QString, title);
        WindowInfoData r;
        r.appName = appName;
        r.title = title;
        QFETCH(int, tracked);
        QFETCH(int, keyboard);
        r.trackedSeconds = tracked;
        r.keyboardSeconds = keyboard;
        QTEST(MeetingDetection::isMeeting(r), "meeting");
    }

    void videoTests()
    {
        WindowInfoData r;
        r.url = QStringLiteral("https://www.youtube.com/x");
        QVERIFY(MeetingDetection::isVideo(r));
        r = WindowInfoData();
        r.title = QStringLiteral("How to WATCH birds");
        QVERIFY(MeetingDetection::isVideo(r));
        r = WindowInfoData();
        r.processName = QStringLiteral("VLC.exe");
        QVERIFY(MeetingDetection::isVideo(r));
        r = WindowInfoData();
        r.appName = QStringLiteral("Media Player");
        QVERIFY(MeetingDetection::isVideo(r));
        r = WindowInfoData();
        r.url = QStringLiteral("https://YouTube.com/x");
        QVERIFY(!MeetingDetection::isVideo(r));
    }

    void meetingRaisesTheLimitAndCutsTheSession()
    {
        desk().addWindow(10, 100, QStringLiteral("zoom"), QStringLiteral("Zoom - Home"), QStringLiteral("zoom"),
                         QStringLiteral("Zoom Meetings"));
        desk().active = 10;
        second(5);
        m_rig->activity.saves.clear();
        desk().windows[10].title = QStringLiteral("Zoom Meeting");
        QTest::ignoreMessage(QtInfoMsg, "Meeting detected \"Zoom Meetings\"");
        second();
        auto saves = m_rig->activity.withReason(QStringLiteral("meeting status changed"));
        QCOMPARE(saves.size(), 1);
        QVERIFY(saves.first().purge);
        QVERIFY(saves.first().focused >= 4);
        QCOMPARE(rec(10).idleLimit, MeetingDetection::MeetingIdleLimit);
        QCOMPARE(rec(10).meetingSeconds, 1);
        second(4);
        QCOMPARE(rec(10).meetingSeconds, 5);
        WatcherTestAccess::state(w()).appWindows[10].meetingSeconds = Watcher::m_meetingSecondsCap - 1;
        second(3);
        QCOMPARE(rec(10).meetingSeconds, Watcher::m_meetingSecondsCap);

        // Idle beyond 300 s still counts in a meeting; beyond 1800 s it times out.
        m_clock->setIdleSeconds(600);
        second();
        QVERIFY(!w().state().systemIdle);
        QVERIFY(!w().state().meetingTimedOut);
        m_clock->setIdleSeconds(1800);
        second();
        QVERIFY(w().state().meetingTimedOut);
        m_clock->setIdleSeconds(0);
        desk().windows[10].title = QStringLiteral("Zoom - Home");
        second();
        QCOMPARE(rec(10).idleLimit, MeetingDetection::DefaultIdleLimit);
        QVERIFY(!rec(10).inMeeting);
    }

    void videoEndingInAMeetingFallsBackToTheDefault()
    {
        desk().addWindow(10, 100, QStringLiteral("zoom"), QStringLiteral("Zoom Meeting"), QStringLiteral("zoom"),
                         QStringLiteral("Zoom Meetings"));
        desk().active = 10;
        second(2);
        QCOMPARE(rec(10).idleLimit, MeetingDetection::MeetingIdleLimit);
        WatcherTestAccess::state(w()).appWindows[10].watchingVideo = true; // as if a video had played
        second();
        QCOMPARE(rec(10).idleLimit, MeetingDetection::DefaultIdleLimit);
    }

    void enterpriseVideoLimit()
    {
        m_rig->settings.enterprise = true;
        desk().addWindow(10, 100, QStringLiteral("mpv"), QStringLiteral("Watch later"));
        desk().active = 10;
        second(2);
        QCOMPARE(rec(10).idleLimit, MeetingDetection::VideoIdleLimitEnterprise);
    }

    // ---- window lifecycle ----

    void minimiseRestoreAndClose()
    {
        desk().addWindow(10, 100, QStringLiteral("gedit"), QStringLiteral("a.txt"));
        desk().addWindow(11, 100, QStringLiteral("gedit"), QStringLiteral("b.txt"));
        desk().active = 10;
        second();
        desk().active = 11;
        second(5);
        const QString start = rec(10).sessionStart.toString();
        desk().windows[10].minimized = true;
        second();
        QVERIFY(!rec(10).visible);
        QVERIFY(rec(10).minimized);
        desk().windows[10].minimized = false;
        second();
        QVERIFY(rec(10).visible);
        QCOMPARE(rec(10).sessionStart.toString(), start); // no new session

        // One of two windows closes: its time goes to the other, nothing is saved.
        const WindowInfoData closing = rec(10);
        const WindowInfoData survivor = rec(11);
        m_rig->activity.saves.clear();
        desk().removeWindow(10);
        second();
        QVERIFY(!w().state().appWindows.contains(10));
        QVERIFY(m_rig->activity.withReason(QStringLiteral("app window closed")).isEmpty());
        QVERIFY(rec(11).visibleSeconds >= survivor.visibleSeconds + closing.visibleSeconds);

        // The only window closes: saved with the previous names, and the target is blank.
        desk().removeWindow(11);
        second();
        const auto saves = m_rig->activity.withReason(QStringLiteral("app window closed"));
        QCOMPARE(saves.size(), 1);
        QVERIFY(saves.first().purge && saves.first().savePrev && saves.first().toCloud);
        QVERIFY(saves.first().visible > 0);
        QVERIFY(w().state().appWindows.isEmpty());
        QCOMPARE(w().state().targetWindowInfo.windowID, -1);
        // Nothing is active now: the last title seen names no window.
        second(3);
        QVERIFY(w().state().appWindows.isEmpty());
    }

    void twoClosingWindowsLeaveInTwoTicks()
    {
        desk().addWindow(10, 100, QStringLiteral("gedit"), QStringLiteral("a.txt"));
        desk().addWindow(20, 200, QStringLiteral("xterm"), QStringLiteral("shell"));
        desk().addWindow(30, 300, QStringLiteral("nano"), QStringLiteral("edit"));
        for (int id : {10, 20, 30}) {
            desk().active = id;
            second();
        }
        m_time->advance(500); // the window list read after the last change
        desk().removeWindow(10);
        desk().removeWindow(20);
        second();
        QCOMPARE(w().state().appWindows.size(), 2);
        second();
        QCOMPARE(w().state().appWindows.size(), 1);
    }

    void aBackgroundWindowClosingKeepsTheTarget()
    {
        desk().addWindow(10, 100, QStringLiteral("gedit"), QStringLiteral("a.txt"));
        desk().addWindow(20, 200, QStringLiteral("xterm"), QStringLiteral("shell"));
        desk().active = 10;
        second();
        desk().active = 20;
        second();
        desk().removeWindow(10);
        second();
        QCOMPARE(w().state().targetWindowInfo.windowID, 20);
    }

    void newTargetInheritsARunningSession()
    {
        desk().addWindow(10, 100, QStringLiteral("gedit"), QStringLiteral("a.txt"));
        desk().active = 10;
        second(3);
        WatcherTestAccess::state(w()).appWindows[10].sessionID = QStringLiteral("abc");
        const QDateTime start = rec(10).sessionStart;
        desk().addWindow(11, 100, QStringLiteral("gedit"), QStringLiteral("b.txt"));
        desk().active = 11;
        second();
        QCOMPARE(rec(11).sessionStart, start);
        QCOMPARE(rec(11).sessionID, QStringLiteral("abc"));
    }

    // A new browser window joins the table once it has settled for 500 ms
    // on its first page title; the tick does not wait for it, and the ticks
    // meanwhile do not start another wait.
    void newBrowserTarget()
    {
        LogCapture log(LogCapture::Silent);
        const auto joined = [&log](int id) {
            return log.count(QStringLiteral("New active app window %1 ").arg(id));
        };
        desk().addWindow(10, 100, QStringLiteral("firefox"), QStringLiteral("Mozilla Firefox"),
                         QStringLiteral("Firefox"), QStringLiteral("Firefox"));
        desk().active = 10;
        second();
        QVERIFY(w().state().appWindows.contains(10)); // no page title to wait for
        m_time->advance(500); // the window list read after that change
        desk().addWindow(11, 100, QStringLiteral("firefox"), QStringLiteral("Example Domain - example.com - Mozilla Firefox"),
                         QStringLiteral("Firefox"), QStringLiteral("Firefox"));
        desk().active = 11;
        second();
        QVERIFY(!w().state().appWindows.contains(11));
        QCOMPARE(w().state().targetWindowInfo.windowID, 11);
        m_time->advance(250);
        sameSecond();
        m_time->advance(249);
        QVERIFY(!w().state().appWindows.contains(11));
        m_time->advance(1);
        QVERIFY(w().state().appWindows.contains(11));
        QCOMPARE(joined(11), 1);
        QCOMPARE(w().state().browserWindowInfo.windowID, 11);
        QCOMPARE(rec(11).website, QStringLiteral("example.com"));
        QCOMPARE(w().state().targetWindowInfo.website, QStringLiteral("example.com"));
        // The other window of the browser reads its address again.
        QVERIFY(log.count(QStringLiteral("Clear original browser window URL")) >= 1);
        second(2);
        QCOMPARE(joined(11), 1);
    }

    // A wait that ends while the plan tick walks the table: the window
    // joins it when that tick ends.
    void aSettledBrowserWindowWaitsForThePlanTick()
    {
        desk().addWindow(11, 100, QStringLiteral("firefox"), QStringLiteral("Example Domain - example.com - Mozilla Firefox"),
                         QStringLiteral("Firefox"), QStringLiteral("Firefox"));
        desk().active = 11;
        second();
        w().setPlanTickRunning(true);
        m_time->advance(500);
        QVERIFY(!w().state().appWindows.contains(11));
        w().setPlanTickRunning(false);
        QVERIFY(w().state().appWindows.contains(11));
        QCOMPARE(rec(11).website, QStringLiteral("example.com"));
    }

    void ownWindowCountsUnlessNamedLikeTheExe()
    {
        desk().addWindow(10, 100, QStringLiteral("Zelmora.exe"), QStringLiteral("Zelmora"));
        desk().addWindow(20, 200, QStringLiteral("Zelmora"), QStringLiteral("Zelmora"));
        desk().active = 10;
        second();
        desk().active = 20;
        second();
        QCOMPARE(w().state().appWindows.size(), 2);
        QCOMPARE(w().appsOpen(), 1);
    }

    // ---- browsers and protections ----

    void websiteChangeCutsTheSession()
    {
        // Sites the override table knows by their titles.
        addChromeWindow(10, QStringLiteral("New Tab - Google Chrome"));
        desk().active = 10;
        second(2);
        desk().windows[10].title = QStringLiteral("A song - YouTube - Google Chrome");
        second(2);
        QCOMPARE(rec(10).website, QStringLiteral("youtube.com"));
        // The page without an address was the browser's own session: it ends too.
        const auto fromNone = m_rig->activity.withReason(QStringLiteral("website changed"));
        QCOMPARE(fromNone.size(), 1);
        QVERIFY(fromNone.first().prevWebsite.isEmpty());
        QVERIFY(fromNone.first().purge && fromNone.first().savePrev);
        m_rig->activity.saves.clear();
        desk().windows[10].title = QStringLiteral("A question - Stack Overflow - Google Chrome");
        second();
        const auto saves = m_rig->activity.withReason(QStringLiteral("website changed"));
        QCOMPARE(saves.size(), 1);
        QCOMPARE(saves.first().prevWebsite, QStringLiteral("youtube.com"));
        QVERIFY(saves.first().purge && saves.first().savePrev);
        QCOMPARE(rec(10).website, QStringLiteral("stackoverflow.com"));
        QVERIFY(rec(10).sessionStart.isValid());
    }

    void addonCountdown()
    {
        FakeAddon addon;
        w().setAddonBridge(&addon);
        m_rig->switches().setBlockBrowserIfNoAddon(true);
        addChromeWindow(10, QStringLiteral("Some page - Google Chrome"));
        desk().active = 10;
        second(); // entered
        second(6);
        QCOMPARE(rec(10).addonMissingSeconds, 6);
        QCOMPARE(m_rig->notices.count(QStringLiteral("Addon is not found. Browser will be blocked in 30 seconds.")), 1);
        QCOMPARE(m_rig->engine.opened.size(), 1);
        QCOMPARE(m_rig->engine.opened.first().second, QStringLiteral("https://example.test/addon/chrome"));
        QCOMPARE(m_rig->engine.opened.first().first, QStringLiteral("/usr/bin/chrome"));
        second(29);
        QCOMPARE(rec(10).addonMissingSeconds, 35);
        QCOMPARE(m_rig->notices.count(QStringLiteral("Addon is not found.")), 6);
        sameSecond();
        QVERIFY(m_rig->engine.blockedApps.isEmpty());
        second();
        QCOMPARE(rec(10).addonMissingSeconds, 36);
        QVERIFY(m_rig->engine.blockedApps.isEmpty()); // the new second only counts
        sameSecond();
        QCOMPARE(m_rig->engine.blockedApps.size(), 1);
        QCOMPARE(m_rig->engine.blockedApps.first(), qMakePair(10, int(WatcherEngine::AppClose)));
        QCOMPARE(m_rig->notices.count(QStringLiteral("Browser was blocked because addon is not found.")), 1);
        QCOMPARE(m_rig->engine.opened.size(), 1);

        // A connecting add-on ends the countdown at once.
        addon.isConnected = true;
        sameSecond();
        QCOMPARE(rec(10).addonMissingSeconds, 0);
    }

    void addonPageOpensOncePerCountdown()
    {
        FakeAddon addon;
        w().setAddonBridge(&addon);
        m_rig->switches().setBlockBrowserIfNoAddon(true);
        desk().addWindow(10, 100, QStringLiteral("firefox"), QStringLiteral("Some page - Mozilla Firefox"),
                         QStringLiteral("Firefox"), QStringLiteral("Firefox"));
        desk().active = 10;
        second(7);
        QCOMPARE(rec(10).addonMissingSeconds, 6);
        desk().windows[10].title = QStringLiteral("New tab - Mozilla Firefox");
        second(5);
        QCOMPARE(rec(10).addonMissingSeconds, 6); // paused, not reset
        QCOMPARE(m_rig->engine.opened.size(), 1);
        QCOMPARE(m_rig->engine.opened.first().second, QStringLiteral("https://example.test/addon/firefox"));
        // A new countdown opens it again.
        addon.isConnected = true;
        second();
        addon.isConnected = false;
        desk().windows[10].title = QStringLiteral("Other page - Mozilla Firefox");
        second(6);
        QCOMPARE(m_rig->engine.opened.size(), 2);
    }

    void newTabPageIsNeverClosed()
    {
        m_rig->switches().setBlockBrowserIfNoAddon(true);
        addChromeWindow(10, QStringLiteral("New Tab - Google Chrome"));
        desk().active = 10;
        for (int i = 0; i < 50; ++i) {
            second();
            sameSecond();
        }
        QCOMPARE(rec(10).addonMissingSeconds, 0);
        QVERIFY(m_rig->engine.blockedApps.isEmpty());
    }

    // The first window is still settling on its page title when the window
    // list read half a second later enters both; whichever the table holds
    // first, the first window stays the main one.
    void secondaryBrowserWindowIsClosed_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("next");
        QTest::newRow("lower id first") << 10 << 11;
        QTest::newRow("higher id first") << 11 << 10;
    }
    void secondaryBrowserWindowIsClosed()
    {
        QFETCH(int, first);
        QFETCH(int, next);
        twoChromeWindows(QStringLiteral("Sign in - Google Accounts"), first, next);
        second();
        QCOMPARE(w().state().browserMainWindows.value(QStringLiteral("chrome")), first);
        QVERIFY(m_rig->engine.blockedWebsites.isEmpty()); // "Sign in" is left alone
        desk().windows[next].title = QStringLiteral("B - b.com - Google Chrome");
        second();
        QCOMPARE(m_rig->engine.activated, QList<int>{first});
        QCOMPARE(m_rig->engine.blockedWebsites.size(), 1);
        QCOMPARE(m_rig->engine.blockedWebsites.first(), qMakePair(next, int(WatcherEngine::WebsiteCloseWindow)));
        QCOMPARE(m_rig->notices.count(QStringLiteral("Secondary browser window was blocked.")), 1);

        // The main window has gone: the other one takes its place.
        desk().removeWindow(first);
        second(2);
        QCOMPARE(w().state().browserMainWindows.value(QStringLiteral("chrome")), next);
    }

    // The block's re-check comes after the tick: the ticks meanwhile do not
    // block the window again, and the notice follows the re-check.
    void secondaryBlockWaitsForItsRecheck()
    {
        m_rig->engine.holdRechecks = true;
        twoChromeWindows(QStringLiteral("B - b.com - Google Chrome"));
        second(3);
        QCOMPARE(m_rig->engine.blockedWebsites.size(), 1);
        QCOMPARE(m_rig->engine.heldRechecks.size(), 1);
        QCOMPARE(m_rig->notices.count(QStringLiteral("Secondary browser window was blocked.")), 0);
        m_rig->engine.heldRechecks.takeFirst()();
        QCOMPARE(m_rig->notices.count(QStringLiteral("Secondary browser window was blocked.")), 1);
        // Still there: the next tick blocks it again.
        second();
        QCOMPARE(m_rig->engine.blockedWebsites.size(), 2);
    }

    void aScanDuringAnEventLoopOfTheTickWaitsForItsEnd()
    {
        twoChromeWindows(QStringLiteral("B - b.com - Google Chrome"));
        second();
        m_time->advance(500); // the window list read after that change
        // Activation lets the event loop run: a scan and a tick come in between.
        desk().addWindow(50, 500, QStringLiteral("gedit"), QStringLiteral("new"));
        int nested = 0;
        m_rig->engine.duringActivate = [&] {
            ++nested;
            m_time->advance(1000);
            QTest::ignoreMessage(QtWarningMsg, "checkWins() already running");
            w().checkWins();
            w().getRunningProcessesWindows();
        };
        desk().windows[11].title = QStringLiteral("C - c.com - Google Chrome");
        second();
        QVERIFY(nested > 0);
        QVERIFY(!w().state().appWindows.contains(50));
        QCoreApplication::processEvents();
        QVERIFY(w().state().appWindows.contains(50));
    }

    void taskManager_data()
    {
        QTest::addColumn<int>("secondsAfterStart");
        QTest::addColumn<bool>("planEnabled");
        QTest::addColumn<bool>("blockTaskManager");
        QTest::addColumn<QString>("reason"); // empty: not killed
        QTest::newRow("launch, nothing enabled") << 5 << false << false << "blocked during launch!";
        QTest::newRow("later, nothing enabled") << 20 << false << true << "";
        QTest::newRow("later, plan without the switch") << 20 << true << false << "";
        QTest::newRow("later, plan and switch") << 20 << true << true << "blocked while any plan is enabled!";
    }
    void taskManager()
    {
        QFETCH(int, secondsAfterStart);
        QFETCH(bool, planEnabled);
        QFETCH(bool, blockTaskManager);
        QFETCH(QString, reason);
        m_rig->switches().setProtectProcess(true);
        m_rig->switches().setBlockTaskManager(blockTaskManager);
        m_rig->engine.enabled = planEnabled;
        WatcherTestAccess::state(w()).startTime = m_clock->systemLocal().addSecs(-secondsAfterStart);
        m_rig->engine.onKill = [this](int pid) { desk().endProcess(pid); };
        desk().addWindow(10, 100, QStringLiteral("gnome-system-mo"), QStringLiteral("System Monitor"));
        desk().active = 10;
        second();
        second();
        if (reason.isEmpty()) {
            QVERIFY(m_rig->engine.killed.isEmpty());
            QVERIFY(w().state().appWindows.contains(10));
            return;
        }
        QCOMPARE(m_rig->engine.killed, QList<int>{100});
        QCOMPARE(m_rig->notices.notices.size(), 1);
        QCOMPARE(m_rig->notices.notices.first().message, QStringLiteral("gnome-system-mo ") + reason);
        QCOMPARE(m_rig->notices.notices.first().sound, QStringLiteral("blocked.wav"));
        second();
        QVERIFY(!w().state().appWindows.contains(10)); // cleared, then removed
    }

    void killsOnlyTheProcessTheRecordNames_data()
    {
        QTest::addColumn<int>("pid");
        QTest::addColumn<QString>("commNow"); // what /proc says at kill time
        QTest::newRow("unknown -1") << -1 << "gnome-system-mo";
        QTest::newRow("none 0") << 0 << "gnome-system-mo";
        QTest::newRow("init") << 1 << "gnome-system-mo";
        QTest::newRow("our own") << int(QCoreApplication::applicationPid()) << "gnome-system-mo";
        QTest::newRow("id taken over") << 4242 << "bash";
        QTest::newRow("ended") << 4243 << "";
    }
    void killsOnlyTheProcessTheRecordNames()
    {
        QFETCH(int, pid);
        QFETCH(QString, commNow);
        m_rig->switches().setProtectProcess(true);
        WatcherTestAccess::state(w()).startTime = m_clock->systemLocal();
        second();
        WindowInfoData r;
        r.windowID = 10;
        r.processID = pid;
        r.processName = QStringLiteral("gnome-system-mo");
        r.title = QStringLiteral("System Monitor");
        r.sessionStart = m_clock->systemUtc();
        WatcherTestAccess::state(w()).appWindows.insert(10, r);
        desk().windows.insert(10, {pid, r.title, QStringLiteral("x"), QString(), false});
        desk().processes.insert(pid, {commNow, QStringLiteral("/usr/bin/x")});
        if (commNow.isEmpty())
            desk().processes.remove(pid);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Refusing to kill|not killed")));
        second();
        QVERIFY(m_rig->engine.killed.isEmpty());
        QVERIFY(m_rig->notices.notices.isEmpty());
    }
};

} // namespace tst_watchertick

QTEST_GUILESS_MAIN(tst_watchertick::TestWatcherTick)
#include "tst_watchertick.moc"
