// The break windows of a real main controller on a private Xvfb split into
// two RandR monitors, with openbox managing them: one window per screen
// covering it, pinned to every desktop, following a monitor that goes away
// and comes back, reading the break state through the main controller, the
// plan, time and challenge on the primary screen only; real keys (xdotool)
// reach it whatever had the focus, a close request is refused, a window
// raised over it goes under it again; a skip and a postpone through the
// real plan tick on the controllable clock; and the offline stop code asked
// on the secondary screen with the real pointer, keys and X clipboard.
#include "app/QmlSetup.h"
#include "app/WindowControllerMain.h"
#include "approvals/StopCodeDerivation.h"
#include "approvals/StopCodeTable.h"
#include "engine/breaks/BreakScreens.h"
#include "model/Plan.h"
#include "model/PlanProtectionHandler.h"
#include "model/PlanRuleHandler.h"
#include "model/schedule/PlanScheduleHandler.h"
#include "plans/list/PlanList.h"
#include "platform/facade/ScreensManager.h"
#include "support/QuickItems.h"
#include "support/TestClock.h"
#include "support/TestDataDir.h"
#include "support/TestWindow.h"
#include "support/XvfbSession.h"

#include <QApplication>
#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <cstdio>
#include <functional>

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

QQuickItem *part(QQuickWindow *window, const char *name)
{
    const QList<QQuickItem *> items = window ? visualDescendants(window->contentItem()) : QList<QQuickItem *>();
    for (QQuickItem *item : items)
        if (item->objectName() == QLatin1String(name))
            return item;
    return nullptr;
}
QObject *dialog(QQuickWindow *window, const char *name)
{
    return window ? window->findChild<QObject *>(QString::fromLatin1(name)) : nullptr;
}
bool dialogShown(QQuickWindow *window, const char *name)
{
    const QObject *found = dialog(window, name);
    return found && found->property("visible").toBool();
}

QString xdotool(const QStringList &args)
{
    return runOnDisplay(*g_session, QStringLiteral("xdotool"), args);
}

// A click of the real pointer on the middle of the item.
void clickOn(QQuickItem *item)
{
    const QPointF scene = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    const QPoint at = item->window()->mapToGlobal(scene.toPoint());
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()), QString::number(at.y())});
    xdotool({QStringLiteral("click"), QStringLiteral("1")});
}

QQuickItem *itemIn(QQuickWindow *window, const char *name)
{
    return window ? window->findChild<QQuickItem *>(QString::fromLatin1(name)) : nullptr;
}

// The client windows bottom to top, as the window manager stacks them.
QList<quint64> stacking()
{
    const QString out = runOnDisplay(*g_session, QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    QList<quint64> ids;
    const QRegularExpression hex(QStringLiteral("0x[0-9a-fA-F]+"));
    for (auto it = hex.globalMatch(out); it.hasNext();)
        ids << it.next().captured().toULongLong(nullptr, 16);
    return ids;
}
bool above(quint64 upper, quint64 lower)
{
    const QList<quint64> ids = stacking();
    return ids.contains(upper) && ids.contains(lower) && ids.indexOf(upper) > ids.indexOf(lower);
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
    std::shared_ptr<TestClock> m_tickClock;

    // As the plan tick starts a break: the state through the main controller.
    void showBreak()
    {
        m_main->setPlanBreakId(QStringLiteral("plan-1"));
        m_main->setPlanBreakName(QStringLiteral("Deep work"));
        m_main->setPlanBreakTimeLeft(300);
        m_breaks->showBreakWindow(true);
    }
    QQuickWindow *primaryWindow() const { return windowOn(*m_breaks, QGuiApplication::primaryScreen()->name()); }
    QQuickWindow *secondaryWindow() const
    {
        for (QQuickWindow *w : liveWindows(*m_breaks))
            if (w->screen() != QGuiApplication::primaryScreen())
                return w;
        return nullptr;
    }
    // The window whose dialog of that name shows (Escape asks on whichever window has the keys).
    QQuickWindow *windowShowing(const char *name) const
    {
        for (QQuickWindow *w : liveWindows(*m_breaks))
            if (dialogShown(w, name))
                return w;
        return nullptr;
    }
    // A running plan that blocks the whole computer, unprotected, in the main controller's list.
    Plan *computerPlan(const QString &name)
    {
        auto *plan = new Plan();
        plan->setName(name);
        plan->setBlockingType(BlockingTypeEnum::BlockComputer);
        for (PlanProtectionHandler *protection : {plan->protectionActive(), plan->protectionPause(), plan->protectionSkipBreak()})
            protection->setType(protectionType::Unprotected);
        plan->rule()->setType(RuleTypeEnum::JustBlock);
        plan->schedule()->setStyle(scheduleStyle::Quick);
        plan->schedule()->setQuickTimeTotal(3600);
        m_main->planList()->appendPlan(plan);
        plan->updatePlanStatus(PlanStatusEnum::Active, true);
        return plan;
    }
    // Each window shown, opened from half size, and one of them with the keys.
    void waitUntilShown()
    {
        QTRY_COMPARE(liveWindows(*m_breaks).size(), 2);
        for (QQuickWindow *w : liveWindows(*m_breaks)) {
            QVERIFY(QTest::qWaitForWindowExposed(w));
            QQuickItem *panel = w->contentItem()->childItems().value(0);
            QTRY_VERIFY_WITH_TIMEOUT(panel && panel->scale() == 1.0, 5000);
        }
        QTRY_VERIFY(primaryWindow()->isActive() || secondaryWindow()->isActive());
    }
    // The real plan tick on the controllable clock: a plan that blocks the
    // whole computer, prepared before the ticks that show its break.
    Plan *tickIntoBreak(const std::function<void(Plan *)> &prepare = {})
    {
        m_tickClock = TestClock::install(QDateTime(QDate(2026, 3, 4), QTime(9, 30), Qt::UTC));
        m_main->setMainWindow(m_mainWindow.get());
        Plan *plan = computerPlan(QStringLiteral("Whole computer"));
        if (prepare)
            prepare(plan);
        for (int i = 0; i < 5 && m_breaks->planBreakHidden(); ++i)
            tick();
        return plan;
    }
    void tick()
    {
        m_tickClock->advance(1);
        m_main->checkPlans();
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
        if (m_tickClock) {
            TestClock::uninstall();
            m_tickClock.reset();
        }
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

    void planTimeAndChallengeOnThePrimaryOnly()
    {
        m_main->setMainWindow(m_mainWindow.get());
        PlanProtectionHandler pause;
        m_breaks->setPlanBreakProtectionPause(&pause); // unprotected: Escape offers the postpone
        showBreak();
        waitUntilShown();
        QQuickWindow *primary = primaryWindow();
        QQuickWindow *secondary = secondaryWindow();
        for (const char *name : {"breakIcon", "breakPlanName", "breakMessage", "breakClock"}) {
            QVERIFY2(part(primary, name) && part(secondary, name), name);
            QVERIFY2(part(primary, name)->isVisible(), name);
            QVERIFY2(!part(secondary, name)->isVisible(), name);
        }
        QVERIFY(part(secondary, "breakControls")->isVisible());
        QTRY_VERIFY(!part(primary, "breakClock")->property("text").toString().isEmpty());

        // The controls work on the secondary screen: Escape asks there.
        xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(secondary->winId())});
        QTRY_VERIFY(secondary->isActive());
        xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
        QTRY_VERIFY(dialogShown(secondary, "breakChoiceDialog"));
        QVERIFY(!dialogShown(primary, "breakChoiceDialog"));

        // A challenge asked for on any screen opens on the primary one.
        auto *skip = new PlanProtectionHandler(m_main.get());
        skip->setType(protectionType::Password);
        skip->setPassword(QStringLiteral("pw"));
        m_breaks->setPlanBreakProtectionSkip(skip);
        m_main->setPlanBreakAborting(true);
        QTRY_VERIFY(dialogShown(primary, "breakChallenge"));
        QVERIFY(!dialogShown(secondary, "breakChallenge"));
    }

    // Escape reaches the break screen though another window had the focus,
    // and no key goes on to that window.
    void keysReachItWhateverHadTheFocus()
    {
        const QString keys = m_data->filePath(QStringLiteral("keys.txt"));
        TestWindow other;
        TestWindow::Options options;
        options.keysFile = keys;
        QVERIFY(other.start(*g_session, options));
        xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(other.windowId())});
        m_main->setMainWindow(m_mainWindow.get());
        // A skip with nothing to ask: granted at once.
        m_breaks->setPlanBreakProtectionPause(nullptr);
        showBreak();
        waitUntilShown();
        xdotool({QStringLiteral("key"), QStringLiteral("a"), QStringLiteral("Escape")});
        QTRY_VERIFY(m_main->planBreakAborted());
        QVERIFY(!other.receivedKeys().contains(QStringLiteral("a")));
    }

    void closeRequestIsRefused()
    {
        m_main->setMainWindow(m_mainWindow.get());
        showBreak();
        waitUntilShown();
        QQuickWindow *primary = primaryWindow();
        QSignalSpy closing(primary, SIGNAL(closing(QQuickCloseEvent *)));
        xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(primary->winId())});
        QTRY_VERIFY(primary->isActive());
        xdotool({QStringLiteral("key"), QStringLiteral("alt+F4")});
        QTRY_VERIFY(closing.count() >= 1);
        QCoreApplication::processEvents();
        QVERIFY(primary->isVisible());
        QVERIFY(covers(QGuiApplication::primaryScreen()->name()));
    }

    void aWindowRaisedOverItGoesUnderItAgain()
    {
        m_main->setMainWindow(m_mainWindow.get());
        showBreak();
        waitUntilShown();
        TestWindow other;
        QVERIFY(other.start(*g_session, TestWindow::Options()));
        const QString id = QString::number(other.windowId());
        // Kept above other windows and brought to the front, as the break screen is.
        runOnDisplay(*g_session, QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-r"), id, QStringLiteral("-b"), QStringLiteral("add,above")});
        runOnDisplay(*g_session, QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-a"), id});
        QTRY_VERIFY(above(other.windowId(), primaryWindow()->winId()));
        // Within the 900 ms of the cover's timer, and some slack for a loaded machine.
        QTRY_VERIFY_WITH_TIMEOUT(above(primaryWindow()->winId(), other.windowId()), 2000);
        QVERIFY(above(secondaryWindow()->winId(), other.windowId()));
    }

    // The real plan tick on the controllable clock: a plan that blocks the
    // whole computer shows the break screens; a skip behind a password typed
    // with real keys is applied on the next tick.
    void skipThroughTheTick()
    {
        Plan *plan = tickIntoBreak([](Plan *plan) {
            plan->protectionSkipBreak()->setType(protectionType::Password);
            plan->protectionSkipBreak()->setPassword(QStringLiteral("pw"));
        });
        QVERIFY(!m_breaks->planBreakHidden());
        QCOMPARE(m_breaks->planBreakName(), plan->name());
        // No postpone left (the day's first tick has reset the counts): Escape asks for the skip.
        plan->rule()->setPauseCount(1);
        plan->rule()->setPauseCountUsed(1);
        tick();
        QCOMPARE(m_breaks->planBreakPauseCountUsed(), 1);
        waitUntilShown();
        xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
        QQuickWindow *primary = primaryWindow();
        QTRY_VERIFY(dialogShown(primary, "breakChallenge"));
        QTRY_VERIFY(primary->isActive());
        xdotool({QStringLiteral("type"), QStringLiteral("pw")});
        xdotool({QStringLiteral("key"), QStringLiteral("Return")});
        QTRY_VERIFY(m_breaks->planBreakHidden());
        QVERIFY(m_breaks->planBreakAborted());
        tick();
        QVERIFY(plan->planBreakAborted());
        QCOMPARE(plan->rule()->skipCountUsed(), 1);
        QVERIFY(!m_breaks->planBreakAborted());
        tick();
        QVERIFY(m_breaks->planBreakHidden());
        for (QQuickWindow *w : liveWindows(*m_breaks))
            QTRY_VERIFY(!w->isVisible());
    }

    // The choice and the postpone length chosen on the screen become the
    // plan's pause on the next tick.
    void postponeThroughTheTick()
    {
        Plan *plan = tickIntoBreak();
        QVERIFY(!m_breaks->planBreakHidden());
        // No skip left: only the postpone is offered, up to 30 minutes.
        plan->rule()->setPauseCount(2);
        plan->rule()->setPauseLength(1800);
        plan->rule()->setSkipCount(1);
        plan->rule()->setSkipCountUsed(1);
        tick();
        QCOMPARE(m_breaks->planBreakSkipCountUsed(), 1);
        waitUntilShown();
        xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
        QQuickWindow *asked = nullptr;
        QTRY_VERIFY((asked = windowShowing("breakChoiceDialog")) != nullptr);
        QCOMPARE(dialog(asked, "breakChoiceDialog")->property("title").toString(), QStringLiteral("Postpone?"));
        QMetaObject::invokeMethod(dialog(asked, "breakChoiceDialog"), "accepted");
        QObject *length = dialog(asked, "postponeLengthDialog");
        QTRY_VERIFY(length->property("opened").toBool());
        QCOMPARE(length->property("value").toInt(), 30);
        QMetaObject::invokeMethod(length, "accepted");
        QVERIFY(m_breaks->planBreakPaused());
        tick();
        QCOMPARE(plan->planStatus(), PlanStatusEnum::Paused);
        QCOMPARE(plan->rule()->pauseTemporaryLength(), 1800);
        QCOMPARE(plan->rule()->pauseCountUsed(), 1);
        QVERIFY(m_breaks->planBreakHidden());
    }

    // An Enforced plan that blocks the whole computer, on the secondary
    // screen: the Request Stop Code button, a reason typed, the offline
    // dialog, its Stop Request Code copied to the X clipboard, a wrong code
    // and then today's typed with Enter; the next tick ends the break.
    void offlineStopCodeWithPointerAndKeys()
    {
        const QByteArray seed = "zelmora-tests-only-breakscreens-seed-0d17";
        StopCodeTable::useSeed(seed);
        const auto unseed = qScopeGuard([] { StopCodeTable::useSeed(QByteArray()); });
        Plan *plan = tickIntoBreak([](Plan *plan) { plan->protectionActive()->setType(protectionType::Enforced); });
        QVERIFY(!m_breaks->planBreakHidden());
        waitUntilShown();
        QQuickWindow *secondary = secondaryWindow();
        QQuickWindow *primary = primaryWindow();

        clickOn(part(secondary, "requestStopCodeButton"));
        QTRY_VERIFY(dialogShown(secondary, "emergencyCodeInputDialog"));
        QVERIFY(!dialogShown(primary, "emergencyCodeInputDialog"));
        QObject *request = dialog(secondary, "emergencyCodeInputDialog");
        QTRY_VERIFY(request->property("opened").toBool());
        QVariant selected;
        QVERIFY(QMetaObject::invokeMethod(request, "getSelectedNames", Q_RETURN_ARG(QVariant, selected)));
        QCOMPARE(selected.toStringList(), QStringList{plan->name()});
        QQuickItem *reason = itemIn(secondary, "stopCodeReasonField");
        clickOn(reason);
        QTRY_VERIFY(reason->hasActiveFocus());
        xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), QStringLiteral("Exam in an hour")});
        QTRY_COMPARE(reason->property("text").toString(), QStringLiteral("Exam in an hour"));

        clickOn(itemIn(secondary, "legacyStopCodeLink"));
        QTRY_VERIFY(dialogShown(secondary, "legacyBreakStopCodeDialog"));
        QTRY_VERIFY(!dialogShown(secondary, "emergencyCodeInputDialog"));
        QObject *offline = dialog(secondary, "legacyBreakStopCodeDialog");
        QTRY_VERIFY(offline->property("opened").toBool());
        clickOn(itemIn(secondary, "copyRequestCodeButton"));
        QTRY_COMPARE(TestWindow::clipboardText(*g_session), m_main->deviceId());

        QQuickItem *code = itemIn(secondary, "legacyStopCodeField");
        clickOn(code);
        QTRY_VERIFY(code->hasActiveFocus());
        xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), QStringLiteral("NOTACODE")});
        xdotool({QStringLiteral("key"), QStringLiteral("Return")});
        QTRY_COMPARE(offline->property("helperText").toString(), QStringLiteral("Sorry, code is not valid or has expired."));
        QCOMPARE(plan->planStatus(), PlanStatusEnum::Active);

        const QString today = StopCodeDerivation::codes(seed, 3, 4).first().toLower();
        xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")});
        xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), today});
        xdotool({QStringLiteral("key"), QStringLiteral("Return")});
        QTRY_VERIFY(!dialogShown(secondary, "legacyBreakStopCodeDialog"));
        QCOMPARE(plan->planStatus(), PlanStatusEnum::Disabled);
        tick();
        QVERIFY(m_breaks->planBreakHidden());
        for (QQuickWindow *w : liveWindows(*m_breaks))
            QTRY_VERIFY(!w->isVisible());
    }

    void screenChangesWhileHiddenWaitForTheNextShow()
    {
        m_main->setMainWindow(m_mainWindow.get());
        showBreak();
        m_breaks->hideBreakWindow();
        QCOMPARE(liveWindows(*m_breaks).size(), 2);

        QVERIFY(g_session->deleteMonitor(QStringLiteral("ZM1")));
        QTRY_COMPARE(m_screens->screensCount(), 1);
        QCoreApplication::processEvents(); // what the change queued has had its turn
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
