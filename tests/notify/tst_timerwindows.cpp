// The floating plan timers of a real main controller on a private X server
// split into two monitors: which plans show one, where it is placed and
// kept, what a steady tick emits, the plan tick and the plans page reaching
// them, and the timer cards as the user meets them (their texts, dragged,
// closed, read in both themes).
#include "app/QmlSetup.h"
#include "app/WindowControllerMain.h"
#include "app/commands/QuitHandler.h"
#include "model/Plan.h"
#include "model/PlanEnums.h"
#include "model/PlanRuleHandler.h"
#include "model/schedule/PlanScheduleHandler.h"
#include "model/schedule/QQmlObjectListModel.h"
#include "model/schedule/TimeLine.h"
#include "notify/timers/ControllerTimerWindows.h"
#include "platform/desktop/UtilsLinux.h"
#include "platform/facade/ScreensManager.h"
#include "store/controller/ControllerSettings.h"
#include "support/LogCapture.h"
#include "support/TestClock.h"
#include "support/TestDataDir.h"
#include "support/TestSteadyClock.h"
#include "support/TestTimeScale.h"
#include "support/XvfbTestMain.h"
#include "app/ControllerUI.h"
#include "plans/list/PlanList.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

XvfbSession *g_session = nullptr;

// The window of a timer card once the container has made it.
QQuickWindow *cardOf(const QString &title)
{
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (window->objectName() == QLatin1String("timerCard") && window->title() == title && window->isVisible())
            return qobject_cast<QQuickWindow *>(window);
    }
    return nullptr;
}

// A card's panel opens from half size; it is whole once it rests.
bool rests(QQuickWindow *card)
{
    const QList<QQuickItem *> items = card ? card->contentItem()->childItems() : QList<QQuickItem *>();
    return !items.isEmpty() && items.first()->scale() == 1.0 && items.first()->opacity() == 1.0;
}

// The shown card of the plan, once its panel rests.
QQuickWindow *restingCard(const QString &title)
{
    QQuickWindow *card = nullptr;
    if (!QTest::qWaitFor([&] { return rests(card = cardOf(title)); }, scaledTimeout(10000)))
        return nullptr;
    return card;
}

QString textOf(QQuickWindow *card, const char *label)
{
    QQuickItem *item = card->findChild<QQuickItem *>(QLatin1String(label));
    return item ? item->property("text").toString() : QStringLiteral("<no %1>").arg(QLatin1String(label));
}

void click(const QPoint &at)
{
    runOnDisplay(*g_session, QStringLiteral("xdotool"),
                 {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"),
                  QStringLiteral("1")});
}

double luminance(const QColor &colour)
{
    const auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(colour.redF()) + 0.7152 * lin(colour.greenF()) + 0.0722 * lin(colour.blueF());
}

// The WCAG contrast of a text colour (its alpha laid over the surface) on an opaque surface.
double contrast(const QColor &text, const QColor &surface)
{
    const double a = text.alphaF();
    const QColor shown = QColor::fromRgbF(text.redF() * a + surface.redF() * (1 - a), text.greenF() * a + surface.greenF() * (1 - a),
                                          text.blueF() * a + surface.blueF() * (1 - a));
    const double l1 = luminance(shown) + 0.05;
    const double l2 = luminance(surface) + 0.05;
    return std::max(l1, l2) / std::min(l1, l2);
}

} // namespace

class TestTimerWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void containerComesWithTheFirstTimer();
    void whichPlansHaveATimer_data();
    void whichPlansHaveATimer();
    void selectiveDisplayFollowsTheCountedUse();
    void showTimerIgnoresTheSelectiveSwitchOnce();
    void newPlanGoesToTheTopRightOfThePrimaryScreen();
    void storedPositionOnTheSecondScreenIsKept();
    void unknownOrUnpluggedScreenResetsToThePrimary();
    void draggedOntoAnotherScreenReturnsWhenRecreated();
    void steadyTickEmitsOnlyTheUpdateSignal();
    void emptyListStillEmitsOnce();
    void nameChangeAndRemovalFollowThePlan();
    void deletedPlanTakesItsTimerAlong();
    void requestsOfTheScreens();
    void planTickAndPlansPageReachTheTimers();

    void cardsShowWhereTheTimersAre();
    void cardTextsFollowTheRefresh_data();
    void cardTextsFollowTheRefresh();
    void waitingQuickPlanSaysDelay();
    void longLineShrinksBeforeItIsCut();
    void planTickFollowsTheCountedUse();
    void draggedCardIsReportedOnceItRests();
    void closeMarkHidesTheTimer();
    void cardTextsReadInBothThemes_data();
    void cardTextsReadInBothThemes();

private:
    Plan *addPlan(const QString &name, PlanStatusEnum::Type status, scheduleStyle::Type style,
                  RuleTypeEnum::Type rule = RuleTypeEnum::JustBlock, bool showTimer = true);
    QList<Plan *> plans() const { return m_main->planList()->items(); }
    void tick(bool onlyTicking = false) { m_timers->updateTimerWindows(plans(), onlyTicking); }
    QScreen *screenAt(int index) const { return QGuiApplication::screens().value(index); }

    std::unique_ptr<TestDataDir> m_data;
    std::shared_ptr<TestClock> m_clock;
    std::unique_ptr<WindowControllerMain> m_main;
    ScreensManager *m_screens = nullptr;
    ControllerTimerWindows *m_timers = nullptr;
};

void TestTimerWindows::initTestCase()
{
    m_data = std::make_unique<TestDataDir>(QStringLiteral("timerwindows"));
    QVERIFY(QDir(m_data->path()).mkpath(QStringLiteral("tmp")));
    qputenv("TMPDIR", m_data->filePath(QStringLiteral("tmp")).toLocal8Bit());
    QCOMPARE(QGuiApplication::screens().size(), 2);
    QmlSetup::registerTypes();
    m_main = std::make_unique<WindowControllerMain>();
    m_main->quitHandler()->setServiceStop([] {});
    m_timers = m_main->getControllerTimerWindows();
    m_screens = m_main->screensManager();
    QVERIFY(m_timers && m_screens);
    // The timers' engine and container window wait for the first timer.
    QVERIFY(!m_timers->engine() && !m_timers->containerWindow());
}

void TestTimerWindows::cleanupTestCase()
{
    m_main.reset();
    // The desktop backend's own connection goes before its server does.
    UtilsLinux::setBackend(nullptr);
}

void TestTimerWindows::init()
{
    m_clock = TestClock::install(QDateTime(QDate(2026, 3, 4), QTime(9, 30), Qt::UTC));
}

void TestTimerWindows::cleanup()
{
    m_main->clearPlans();
    tick();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TestClock::uninstall();
}

Plan *TestTimerWindows::addPlan(const QString &name, PlanStatusEnum::Type status, scheduleStyle::Type style,
                                RuleTypeEnum::Type rule, bool showTimer)
{
    auto *plan = new Plan();
    plan->setName(name);
    plan->schedule()->setStyle(style);
    plan->rule()->setType(rule);
    plan->setShowTimer(showTimer);
    if (status != plan->planStatus())
        plan->updatePlanStatus(status, true);
    m_main->planList()->appendPlan(plan);
    return plan;
}

// The first timer brings the container: one transparent pixel in its
// screen's last corner, shown from then on.
void TestTimerWindows::containerComesWithTheFirstTimer()
{
    addPlan(QStringLiteral("First"), PlanStatusEnum::Active, scheduleStyle::Weekly);
    tick();
    auto *container = qobject_cast<QQuickWindow *>(m_timers->containerWindow());
    QVERIFY(container);
    QTRY_VERIFY_WITH_TIMEOUT(container->isVisible() && container->isExposed(), 10000);
    QCOMPARE(container->size(), QSize(1, 1));
    QCOMPARE(container->position(), container->screen()->geometry().bottomRight());
    QCOMPARE(container->color().alpha(), 0);
    QVERIFY(container->flags() & Qt::FramelessWindowHint);
    QVERIFY(cardOf(QStringLiteral("First")));
}

void TestTimerWindows::whichPlansHaveATimer_data()
{
    QTest::addColumn<bool>("showTimer");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("timer");
    QTest::addColumn<bool>("grey");

    const int weekly = scheduleStyle::Weekly, quick = scheduleStyle::Quick, pomodoro = scheduleStyle::Pomodoro;
    QTest::newRow("active weekly") << true << int(PlanStatusEnum::Active) << weekly << true << false;
    QTest::newRow("active without the wish") << false << int(PlanStatusEnum::Active) << weekly << false << false;
    QTest::newRow("paused weekly") << true << int(PlanStatusEnum::Paused) << weekly << true << false;
    QTest::newRow("disabled pomodoro") << true << int(PlanStatusEnum::Disabled) << pomodoro << false << false;
    QTest::newRow("expired quick") << true << int(PlanStatusEnum::Expired) << quick << false << false;
    QTest::newRow("standby quick") << true << int(PlanStatusEnum::Standby) << quick << true << true;
    QTest::newRow("standby weekly") << true << int(PlanStatusEnum::Standby) << weekly << false << false;
    QTest::newRow("standby pomodoro") << true << int(PlanStatusEnum::Standby) << pomodoro << true << true;
    QTest::newRow("idle weekly") << true << int(PlanStatusEnum::Idle) << weekly << false << false;
    QTest::newRow("idle pomodoro") << true << int(PlanStatusEnum::Idle) << pomodoro << true << false;
    QTest::newRow("break quick") << true << int(PlanStatusEnum::Break) << quick << false << false;
    QTest::newRow("break pomodoro") << true << int(PlanStatusEnum::Break) << pomodoro << true << false;
}

void TestTimerWindows::whichPlansHaveATimer()
{
    QFETCH(bool, showTimer);
    QFETCH(int, status);
    QFETCH(int, style);
    QFETCH(bool, timer);
    QFETCH(bool, grey);
    Plan *plan = addPlan(QStringLiteral("Deep work"), PlanStatusEnum::Type(status), scheduleStyle::Type(style),
                         RuleTypeEnum::JustBlock, showTimer);
    QCOMPARE(int(plan->planStatus()), status);
    tick(true);
    TimerWindow *window = m_timers->timerWindowByPlanId(plan->uuid());
    QCOMPARE(window != nullptr, timer);
    QCOMPARE(m_timers->timerWindowIndexByPlanId(plan->uuid()), timer ? 0 : -1);
    if (!window)
        return;
    QCOMPARE(window->greyScale(), grey);
    QVERIFY(window->visible());
    QVERIFY(window->showAdditionalMessage());
    QCOMPARE(window->title(), QStringLiteral("Deep work"));
    QCOMPARE(window->icon(), QStringLiteral("qrc:/resources/icons/timer_icon_zelmora.svg"));
    QVERIFY(window->message().isEmpty() && window->additionalMessage().isEmpty());

    // Switching the wish off, or stopping the plan, takes the timer at the next tick.
    plan->setShowTimer(false);
    tick(true);
    QVERIFY(!m_timers->timerWindowByPlanId(plan->uuid()));
    plan->setShowTimer(true);
    tick(true);
    QVERIFY(m_timers->timerWindowByPlanId(plan->uuid()));
    plan->updatePlanStatus(PlanStatusEnum::Disabled, true);
    tick(true);
    QVERIFY(!m_timers->timerWindowByPlanId(plan->uuid()));
}

void TestTimerWindows::selectiveDisplayFollowsTheCountedUse()
{
    Plan *limit = addPlan(QStringLiteral("Limit"), PlanStatusEnum::Active, scheduleStyle::Weekly, RuleTypeEnum::TimeLimit);
    Plan *block = addPlan(QStringLiteral("Block"), PlanStatusEnum::Active, scheduleStyle::Weekly, RuleTypeEnum::JustBlock);
    limit->rule()->setLimitAllowed(3600);

    // A rule that never counted use shows nothing; a blocking plan shows regardless.
    QCOMPARE(limit->rule()->secsAgoLastTicked(), -1);
    tick(true);
    QVERIFY(!m_timers->timerWindowByPlanId(limit->uuid()));
    QVERIFY(m_timers->timerWindowByPlanId(block->uuid()));

    limit->rule()->tick(true, false, false);
    QCOMPARE(limit->rule()->secsAgoLastTicked(), 0);
    tick(true);
    QVERIFY(m_timers->timerWindowByPlanId(limit->uuid()));
    m_clock->advance(3);
    tick(true);
    QVERIFY(m_timers->timerWindowByPlanId(limit->uuid()));
    m_clock->advance(1);
    tick(true);
    QVERIFY(!m_timers->timerWindowByPlanId(limit->uuid()));
    // Without the switch the plan shows its timer all the same.
    tick(false);
    QVERIFY(m_timers->timerWindowByPlanId(limit->uuid()));
    QVERIFY(m_timers->timerWindowByPlanId(block->uuid()));
}

void TestTimerWindows::showTimerIgnoresTheSelectiveSwitchOnce()
{
    Plan *limit = addPlan(QStringLiteral("Limit"), PlanStatusEnum::Active, scheduleStyle::Weekly, RuleTypeEnum::LaunchLimit,
                          false);
    QSignalSpy wish(limit, &Plan::showTimerChanged);
    m_timers->showTimer(limit->uuid());
    QCOMPARE(wish.size(), 1);
    QVERIFY(limit->showTimer());
    QVERIFY(m_timers->timerWindowByPlanId(limit->uuid()));
    tick(true);
    QVERIFY(!m_timers->timerWindowByPlanId(limit->uuid()));

    // Hiding clears the wish only; the timer goes at the next tick.
    m_timers->showTimer(limit->uuid());
    m_timers->hideTimer(limit->uuid());
    QVERIFY(!limit->showTimer());
    QVERIFY(m_timers->timerWindowByPlanId(limit->uuid()));
    tick(false);
    QVERIFY(!m_timers->timerWindowByPlanId(limit->uuid()));
    // Unknown ids change nothing, and showTimer still refreshes.
    QSignalSpy updated(m_timers, &ControllerTimerWindows::timerWindowsUpdated);
    m_timers->hideTimer(QStringLiteral("{no-such-plan}"));
    m_timers->showTimer(QStringLiteral("{no-such-plan}"));
    QCOMPARE(updated.size(), 1);
}

void TestTimerWindows::newPlanGoesToTheTopRightOfThePrimaryScreen()
{
    LogCapture log;
    Plan *plan = addPlan(QStringLiteral("New"), PlanStatusEnum::Active, scheduleStyle::Weekly);
    QCOMPARE(plan->timerX(), -1);
    QVERIFY(plan->timerScreenName().isEmpty());
    QSignalSpy changed(plan, &Plan::changed);
    tick();
    QScreen *primary = m_screens->primaryScreen();
    const QRect area = primary->availableGeometry();
    TimerWindow *window = m_timers->timerWindowByPlanId(plan->uuid());
    QVERIFY(window);
    QCOMPARE(window->displayScreen(), primary);
    QCOMPARE(window->position(), QPoint(area.x() + area.width() - 250, area.y()));
    QCOMPARE(QPoint(plan->timerX(), plan->timerY()), window->position());
    QCOMPARE(plan->timerScreenName(), primary->name());
    QVERIFY(changed.size() >= 1); // the delayed save of the plan list hears it
    QVERIFY(log.contains(QStringLiteral("Timer window new")));
    QVERIFY(log.contains(QStringLiteral("SCREEN CHANGED!!! NEW SCREEN: ")));
}

void TestTimerWindows::storedPositionOnTheSecondScreenIsKept()
{
    QScreen *second = screenAt(1);
    const QRect area = second->availableGeometry();
    Plan *plan = addPlan(QStringLiteral("Second"), PlanStatusEnum::Active, scheduleStyle::Weekly);
    plan->setTimerScreenName(second->name());
    plan->setTimerX(area.x() + 40);
    plan->setTimerY(area.y() + 30);
    tick();
    TimerWindow *window = m_timers->timerWindowByPlanId(plan->uuid());
    QCOMPARE(window->displayScreen(), second);
    QCOMPARE(window->position(), QPoint(area.x() + 40, area.y() + 30));
    QCOMPARE(plan->timerScreenName(), second->name());

    // The edge of the available area still counts as inside; one past it does not.
    QVERIFY(m_timers->validateTimerPosition(area.bottomRight(), second));
    QVERIFY(!m_timers->validateTimerPosition(area.bottomRight() + QPoint(1, 0), second));
    QVERIFY(!m_timers->validateTimerPosition(QPoint(-1, -1), second));
    QVERIFY(!m_timers->validateTimerPosition(area.topLeft(), nullptr));
}

void TestTimerWindows::unknownOrUnpluggedScreenResetsToThePrimary()
{
    QScreen *primary = m_screens->primaryScreen();
    const QRect primaryArea = primary->availableGeometry();
    // A name no screen has: a new timer goes to the primary screen and keeps a position that lies there.
    Plan *kept = addPlan(QStringLiteral("Kept"), PlanStatusEnum::Active, scheduleStyle::Weekly);
    kept->setTimerScreenName(QStringLiteral("gone-monitor"));
    kept->setTimerX(primaryArea.x() + 100);
    kept->setTimerY(primaryArea.y() + 100);
    tick();
    TimerWindow *keptWindow = m_timers->timerWindowByPlanId(kept->uuid());
    QCOMPARE(keptWindow->position(), QPoint(primaryArea.x() + 100, primaryArea.y() + 100));
    QCOMPARE(kept->timerScreenName(), primary->name());

    // An existing timer whose screen goes away returns to the reset position.
    QVERIFY(g_session->addMonitor(QStringLiteral("extra"), QRect(1600, 0, 400, 400)));
    QTRY_VERIFY_WITH_TIMEOUT(m_screens->screenByName(QStringLiteral("extra")) || QGuiApplication::screens().size() == 3, 10000);
    QScreen *extra = QGuiApplication::screens().value(2);
    QVERIFY(extra);
    Plan *moved = addPlan(QStringLiteral("Moved"), PlanStatusEnum::Active, scheduleStyle::Weekly);
    moved->setTimerScreenName(extra->name());
    moved->setTimerX(extra->availableGeometry().x() + 10);
    moved->setTimerY(extra->availableGeometry().y() + 10);
    tick();
    TimerWindow *movedWindow = m_timers->timerWindowByPlanId(moved->uuid());
    QCOMPARE(movedWindow->displayScreen(), extra);
    QVERIFY(g_session->deleteMonitor(QStringLiteral("extra")));
    QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::screens().size(), 2, 10000);
    tick();
    QCOMPARE(movedWindow->displayScreen(), primary);
    QCOMPARE(movedWindow->position(), QPoint(primaryArea.x() + primaryArea.width() - 250, primaryArea.y()));
    QCOMPARE(moved->timerScreenName(), primary->name());
    QCOMPARE(QPoint(moved->timerX(), moved->timerY()), movedWindow->position());
    // Its card follows onto the primary screen.
    QQuickWindow *card = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((card = cardOf(QStringLiteral("Moved"))) != nullptr, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(card->position(), movedWindow->position(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(card->screen(), primary, 10000);
}

void TestTimerWindows::draggedOntoAnotherScreenReturnsWhenRecreated()
{
    QScreen *primary = m_screens->primaryScreen();
    QScreen *second = screenAt(1) == primary ? screenAt(0) : screenAt(1);
    Plan *plan = addPlan(QStringLiteral("Dragged"), PlanStatusEnum::Active, scheduleStyle::Weekly);
    tick();
    const QPoint within = primary->availableGeometry().topLeft() + QPoint(60, 70);
    m_timers->changePosition(plan->uuid(), within);
    QCOMPARE(QPoint(plan->timerX(), plan->timerY()), within);
    tick();
    QCOMPARE(m_timers->timerWindowByPlanId(plan->uuid())->position(), within);

    // Recreated (as after a restart): the position within its screen holds.
    plan->setShowTimer(false);
    tick();
    plan->setShowTimer(true);
    tick();
    QCOMPARE(m_timers->timerWindowByPlanId(plan->uuid())->position(), within);

    // Dragged onto the other screen: kept while it exists, the screen name stays.
    const QPoint across = second->availableGeometry().topLeft() + QPoint(20, 20);
    m_timers->changePosition(plan->uuid(), across);
    tick();
    QCOMPARE(m_timers->timerWindowByPlanId(plan->uuid())->position(), across);
    QCOMPARE(plan->timerScreenName(), primary->name());
    plan->setShowTimer(false);
    tick();
    plan->setShowTimer(true);
    tick();
    const QRect area = primary->availableGeometry();
    QCOMPARE(m_timers->timerWindowByPlanId(plan->uuid())->position(), QPoint(area.x() + area.width() - 250, area.y()));
}

void TestTimerWindows::steadyTickEmitsOnlyTheUpdateSignal()
{
    addPlan(QStringLiteral("One"), PlanStatusEnum::Active, scheduleStyle::Weekly);
    addPlan(QStringLiteral("Two"), PlanStatusEnum::Standby, scheduleStyle::Quick);
    tick();
    QCOMPARE(m_timers->timerWindows()->rowCount(), 2);

    QAbstractItemModel *model = m_timers->timerWindows();
    QSignalSpy data(model, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy updated(m_timers, &ControllerTimerWindows::timerWindowsUpdated);
    QList<std::shared_ptr<QSignalSpy>> planSignals;
    for (Plan *plan : plans())
        planSignals.append(std::make_shared<QSignalSpy>(plan, &Plan::changed));
    for (int second = 0; second < 5; ++second) {
        m_clock->advance(1);
        tick(true);
    }
    QCOMPARE(updated.size(), 5);
    QCOMPARE(data.size(), 0);
    QCOMPARE(inserted.size(), 0);
    QCOMPARE(removed.size(), 0);
    for (const auto &spy : std::as_const(planSignals))
        QCOMPARE(spy->size(), 0);
}

void TestTimerWindows::emptyListStillEmitsOnce()
{
    QSignalSpy updated(m_timers, &ControllerTimerWindows::timerWindowsUpdated);
    QSignalSpy inserted(m_timers->timerWindows(), &QAbstractItemModel::rowsInserted);
    tick(true);
    QCOMPARE(updated.size(), 1);
    QCOMPARE(inserted.size(), 0);
}

void TestTimerWindows::nameChangeAndRemovalFollowThePlan()
{
    LogCapture log;
    Plan *plan = addPlan(QStringLiteral("Before"), PlanStatusEnum::Active, scheduleStyle::Weekly);
    tick();
    QPointer<TimerWindow> window = m_timers->timerWindowByPlanId(plan->uuid());
    QSignalSpy title(window.data(), &TimerWindow::titleChanged);
    plan->setName(QStringLiteral("After"));
    tick();
    QCOMPARE(title.size(), 1);
    QCOMPARE(window->title(), QStringLiteral("After"));

    // A removed timer is released and never reused: the next one is new.
    QSignalSpy visible(window.data(), &TimerWindow::visibleChanged);
    plan->updatePlanStatus(PlanStatusEnum::Disabled, true);
    tick();
    QCOMPARE(visible.size(), 1);
    QVERIFY(log.contains(QStringLiteral("Timer window removed")));
    QTRY_VERIFY(window.isNull());
    plan->updatePlanStatus(PlanStatusEnum::Active, true);
    tick();
    QVERIFY(m_timers->timerWindowByPlanId(plan->uuid()));
}

void TestTimerWindows::deletedPlanTakesItsTimerAlong()
{
    Plan *plan = addPlan(QStringLiteral("Doomed"), PlanStatusEnum::Active, scheduleStyle::Weekly);
    tick();
    QPointer<TimerWindow> window = m_timers->timerWindowByPlanId(plan->uuid());
    QVERIFY(window);
    QPointer<Plan> guarded(plan);
    m_main->planList()->removePlan(m_main->planIndexById(plan->uuid()));
    QTRY_VERIFY(guarded.isNull());
    QCOMPARE(m_timers->timerWindows()->rowCount(), 0);
    // The window may still be told to move before it goes; no plan is touched.
    if (window)
        window->setPosition(QPoint(5, 5));
    QTRY_VERIFY(window.isNull());
    tick();
}

void TestTimerWindows::requestsOfTheScreens()
{
    LogCapture log;
    Plan *plan = addPlan(QStringLiteral("Requests"), PlanStatusEnum::Active, scheduleStyle::Weekly);
    m_timers->resetTimerPosition(plan->uuid());
    QVERIFY(log.contains(QStringLiteral("Timer window not found")));
    tick();
    TimerWindow *window = m_timers->timerWindowByPlanId(plan->uuid());
    QSignalSpy moved(window, &TimerWindow::positionChanged);
    m_timers->changePosition(plan->uuid(), window->position());
    QCOMPARE(moved.size(), 0);
    m_timers->changePosition(QStringLiteral("{other}"), QPoint(1, 1));
    QCOMPARE(moved.size(), 0);
    m_timers->changePosition(plan->uuid(), QPoint(200, 150));
    QCOMPARE(QPoint(plan->timerX(), plan->timerY()), QPoint(200, 150));
    m_timers->resetTimerPosition(plan->uuid());
    const QRect area = m_screens->primaryScreen()->availableGeometry();
    QCOMPARE(QPoint(plan->timerX(), plan->timerY()), QPoint(area.x() + area.width() - 250, area.y()));
    QCOMPARE(m_timers->timerWindowIndexByPlanId(QStringLiteral("{other}")), -1);
}

void TestTimerWindows::planTickAndPlansPageReachTheTimers()
{
    Plan *plan = addPlan(QStringLiteral("Ticked"), PlanStatusEnum::Active, scheduleStyle::Pomodoro);
    QSignalSpy updated(m_timers, &ControllerTimerWindows::timerWindowsUpdated);
    m_main->checkPlans();
    QCOMPARE(updated.size(), 1);
    QVERIFY(m_timers->timerWindowByPlanId(plan->uuid()));

    // The plans page's forwarders.
    QTRY_VERIFY_WITH_TIMEOUT(cardOf(QStringLiteral("Ticked")), 10000);
    // "Hide Timer" leaves the card until the next tick takes it.
    m_main->requestPlanTimerWindowVisibilityChange(plan->uuid(), false);
    QVERIFY(!plan->showTimer());
    QVERIFY(cardOf(QStringLiteral("Ticked")));
    m_main->checkPlans();
    QVERIFY(!m_timers->timerWindowByPlanId(plan->uuid()));
    QTRY_VERIFY_WITH_TIMEOUT(!cardOf(QStringLiteral("Ticked")), 10000);
    // "Show Timer" brings it back at once, without a tick.
    m_main->requestPlanTimerWindowVisibilityChange(plan->uuid(), true);
    QVERIFY(plan->showTimer());
    TimerWindow *window = m_timers->timerWindowByPlanId(plan->uuid());
    QVERIFY(window);
    QTRY_VERIFY_WITH_TIMEOUT(cardOf(QStringLiteral("Ticked")), 10000);
    m_timers->changePosition(plan->uuid(), QPoint(10, 10));
    m_main->requestPlanTimerResetPosition(plan->uuid());
    const QRect area = m_screens->primaryScreen()->availableGeometry();
    QCOMPARE(window->position(), QPoint(area.x() + area.width() - 250, area.y()));

    // The timer engine sees what every engine sees, and the timers.
    QQmlContext *context = m_timers->engine()->rootContext();
    QCOMPARE(context->contextProperty(QStringLiteral("controllerTimerWindows")).value<QObject *>(), m_timers);
    QCOMPARE(context->contextProperty(QStringLiteral("windowControllerMain")).value<QObject *>(), m_main.get());
    QCOMPARE(context->contextProperty(QStringLiteral("UI")).value<QObject *>(), m_main->getControllerUI());
    QVERIFY(context->contextProperty(QStringLiteral("utilsFunctions")).value<QObject *>());
    QVERIFY(context->contextProperty(QStringLiteral("platform")).value<QObject *>());
}

void TestTimerWindows::cardsShowWhereTheTimersAre()
{
    QVERIFY(m_timers->containerWindow());
    QScreen *second = screenAt(1);
    Plan *plan = addPlan(QStringLiteral("Card"), PlanStatusEnum::Active, scheduleStyle::Weekly);
    plan->setTimerScreenName(second->name());
    plan->setTimerX(second->availableGeometry().x() + 50);
    plan->setTimerY(second->availableGeometry().y() + 60);
    // Two new plans: both cards at the top right of the primary screen, one on the other.
    Plan *fresh = addPlan(QStringLiteral("Fresh"), PlanStatusEnum::Active, scheduleStyle::Weekly);
    Plan *other = addPlan(QStringLiteral("Other"), PlanStatusEnum::Active, scheduleStyle::Weekly);
    tick();
    QQuickWindow *card = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((card = cardOf(QStringLiteral("Card"))) != nullptr, 10000);
    QVERIFY(QTest::qWaitForWindowExposed(card));
    QCOMPARE(card->size(), QSize(250, 80));
    QTRY_COMPARE_WITH_TIMEOUT(card->position(), QPoint(plan->timerX(), plan->timerY()), 10000);
    QCOMPARE(card->screen(), second);
    QVERIFY(card->flags() & Qt::WindowStaysOnTopHint);
    QVERIFY(card->flags() & Qt::FramelessWindowHint);
    QVERIFY(!card->transientParent());
    const QRect area = m_screens->primaryScreen()->availableGeometry();
    for (Plan *added : {fresh, other}) {
        QQuickWindow *shown = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((shown = cardOf(added->name())) != nullptr, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(shown->position(), QPoint(area.x() + area.width() - 250, area.y()), 10000);
    }
    // Stopped, the card goes with its row.
    plan->updatePlanStatus(PlanStatusEnum::Disabled, true);
    tick();
    QTRY_VERIFY_WITH_TIMEOUT(!cardOf(QStringLiteral("Card")), 10000);
}

void TestTimerWindows::cardTextsFollowTheRefresh_data()
{
    QTest::addColumn<int>("rule");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("additionalMessage");

    // The clock: Wednesday 09:30; weekly plans hold a session from 09:00 to 12:00.
    const int weekly = scheduleStyle::Weekly, pomodoro = scheduleStyle::Pomodoro, quick = scheduleStyle::Quick;
    QTest::newRow("limit and schedule, first lines") << int(RuleTypeEnum::TimeLimit) << weekly << int(PlanStatusEnum::Active)
                                                     << QStringLiteral("20m left this hour") << QStringLiteral("Until 12:00 PM");
    QTest::newRow("launches all used") << int(RuleTypeEnum::LaunchLimit) << weekly << int(PlanStatusEnum::Active)
                                       << QStringLiteral("All launches (3) used") << QStringLiteral("Until 12:00 PM");
    QTest::newRow("pomodoro step and pomodoro") << int(RuleTypeEnum::JustBlock) << pomodoro << int(PlanStatusEnum::Active)
                                                << QStringLiteral("3m 20s break until") << QStringLiteral("pomodoro 2 of 4");
    QTest::newRow("pomodoro waiting for the user") << int(RuleTypeEnum::JustBlock) << pomodoro << int(PlanStatusEnum::Idle)
                                                   << QStringLiteral("Waiting for User") << QStringLiteral("Waiting for User");
    QTest::newRow("paused pomodoro keeps the rest") << int(RuleTypeEnum::JustBlock) << pomodoro << int(PlanStatusEnum::Paused)
                                                    << QStringLiteral("5m 0s pause left")
                                                    << QStringLiteral("3m 20s break until\npomodoro 2 of 4");
    QTest::newRow("paused quick, the pause first") << int(RuleTypeEnum::JustBlock) << quick << int(PlanStatusEnum::Paused)
                                                   << QStringLiteral("Stay focused") << QStringLiteral("5m 0s pause left");
}

// The card's two lines come from the plan's texts at every refresh.
void TestTimerWindows::cardTextsFollowTheRefresh()
{
    QFETCH(int, rule);
    QFETCH(int, style);
    QFETCH(int, status);
    QFETCH(QString, message);
    QFETCH(QString, additionalMessage);
    Plan *plan = addPlan(QStringLiteral("Texts"), PlanStatusEnum::Type(status), scheduleStyle::Type(style), RuleTypeEnum::Type(rule));
    PlanRuleHandler *limits = plan->rule();
    limits->setLimitUnits(LimitUnitsEnum::PerHourMin);
    limits->setLimitPeriod(3600);
    limits->setLimitAllowed(1800);
    limits->setLimitUsed(600);
    limits->setLaunchesAllowed(3);
    limits->setLaunchesUsed(3);
    limits->setLaunchTimeAllowed(900);
    limits->setPauseTemporaryLength(300);
    PlanScheduleHandler *schedule = plan->schedule();
    qobject_cast<TimeLine *>(schedule->weeklyTimeLines()->get(3))->createInterval(9 * 3600, 12 * 3600);
    schedule->setPomodoroDuration(1500);
    schedule->setPomodoroShortBreak(300);
    schedule->setPomodoroLongBreak(900);
    schedule->setPomodoroLongBreakEvery(4);
    schedule->setPomodoroCount(4);
    schedule->setPomodoroCurrentTime(1600);
    tick();
    QQuickWindow *card = restingCard(QStringLiteral("Texts"));
    QVERIFY(card);
    QCOMPARE(textOf(card, "timerMessageLine"), message);
    QCOMPARE(textOf(card, "timerAdditionalMessage"), additionalMessage);
    QCOMPARE(card->property("message").toString(), message);

    // The next refresh reads the plan again.
    limits->setLimitUsed(1200);
    schedule->setPomodoroCurrentTime(1700);
    tick();
    if (rule == RuleTypeEnum::TimeLimit)
        QCOMPARE(textOf(card, "timerMessageLine"), QStringLiteral("10m left this hour"));
    if (style == scheduleStyle::Pomodoro && status == PlanStatusEnum::Active)
        QCOMPARE(textOf(card, "timerMessageLine"), QStringLiteral("1m 40s break until"));
}

// A quick plan waiting for its start: the name with " [Delay]", semi-bold,
// and back to the bold name alone once the session runs.
void TestTimerWindows::waitingQuickPlanSaysDelay()
{
    Plan *plan = addPlan(QStringLiteral("Later"), PlanStatusEnum::Standby, scheduleStyle::Quick);
    plan->schedule()->setQuickDelayEnabled(true);
    plan->schedule()->setQuickDelayLeft(90);
    tick();
    QQuickWindow *card = restingCard(QStringLiteral("Later"));
    QVERIFY(card);
    QQuickItem *title = card->findChild<QQuickItem *>(QStringLiteral("timerTitle"));
    QVERIFY(title);
    QCOMPARE(title->property("text").toString(), QStringLiteral("Later [Delay]"));
    QCOMPARE(title->property("font").value<QFont>().weight(), QFont::DemiBold);
    QCOMPARE(textOf(card, "timerAdditionalMessage"), QStringLiteral("1m 30s until focus session start"));
    plan->updatePlanStatus(PlanStatusEnum::Active, true);
    tick();
    QCOMPARE(cardOf(QStringLiteral("Later")), card);
    QCOMPARE(title->property("text").toString(), QStringLiteral("Later"));
    QCOMPARE(title->property("font").value<QFont>().weight(), QFont::Bold);
}

// A line somewhat wider than the card (longer sentences of other languages)
// is drawn smaller rather than cut off.
void TestTimerWindows::longLineShrinksBeforeItIsCut()
{
    Plan *plan = addPlan(QStringLiteral("Long"), PlanStatusEnum::Standby, scheduleStyle::Quick);
    plan->schedule()->setQuickDelayEnabled(true);
    plan->schedule()->setQuickDelayLeft(90);
    tick();
    QQuickWindow *card = restingCard(QStringLiteral("Long"));
    QVERIFY(card);
    QQuickItem *label = card->findChild<QQuickItem *>(QStringLiteral("timerAdditionalMessage"));
    QVERIFY(label);
    const QFontMetricsF metrics(label->property("font").value<QFont>());
    QString line = QStringLiteral("1m 30s until focus session start");
    while (metrics.horizontalAdvance(line) < label->width() * 1.2)
        line += QStringLiteral(" x");
    card->setProperty("additionalMessage", line);
    QCOMPARE(textOf(card, "timerAdditionalMessage"), line);
    QTRY_VERIFY(!label->property("truncated").toBool());
}

// The plan tick shows a limit plan's card while its rule counts use and
// takes it about four seconds after the use stops; without the switch the
// card stays.
void TestTimerWindows::planTickFollowsTheCountedUse()
{
    ControllerSettings *settings = m_main->controllerSettings();
    QVERIFY(settings->selectiveShowTimers());
    Plan *plan = addPlan(QStringLiteral("Counted"), PlanStatusEnum::Active, scheduleStyle::Weekly, RuleTypeEnum::TimeLimit);
    qobject_cast<TimeLine *>(plan->schedule()->weeklyTimeLines()->get(3))->createInterval(0, 86400);
    plan->rule()->setLimitPeriod(3600);
    plan->rule()->setLimitAllowed(3600);
    m_main->checkPlans();
    QVERIFY(!m_timers->timerWindowByPlanId(plan->uuid()));
    plan->rule()->tick(true, false, false);
    m_main->checkPlans();
    QVERIFY(restingCard(QStringLiteral("Counted")));
    for (int second = 1; second <= 3; ++second) {
        m_clock->advance(1);
        m_main->checkPlans();
        QVERIFY2(cardOf(QStringLiteral("Counted")), qPrintable(QString::number(second)));
    }
    m_clock->advance(1);
    m_main->checkPlans();
    QTRY_VERIFY_WITH_TIMEOUT(!cardOf(QStringLiteral("Counted")), 10000);
    settings->setSelectiveShowTimers(false);
    m_main->checkPlans();
    QTRY_VERIFY_WITH_TIMEOUT(cardOf(QStringLiteral("Counted")), 10000);
    settings->setSelectiveShowTimers(true);
}

// Five seconds of dragging with the pointer, then holding still: one report,
// between one and two seconds after the last move.
void TestTimerWindows::draggedCardIsReportedOnceItRests()
{
    // The card's report waits on a clock the test moves.
    ScopedSteadyClock steady;
    Plan *plan = addPlan(QStringLiteral("Mover"), PlanStatusEnum::Active, scheduleStyle::Weekly);
    tick();
    m_timers->changePosition(plan->uuid(), m_screens->primaryScreen()->availableGeometry().topLeft() + QPoint(100, 100));
    QQuickWindow *card = restingCard(QStringLiteral("Mover"));
    QVERIFY(card);
    QTRY_COMPARE_WITH_TIMEOUT(card->position(), QPoint(plan->timerX(), plan->timerY()), 10000);
    // The placement's own report goes first.
    steady->advance(2000);
    TimerWindow *row = m_timers->timerWindowByPlanId(plan->uuid());
    QSignalSpy reports(row, &TimerWindow::positionChanged);

    const auto pointer = [](const QStringList &args) { runOnDisplay(*g_session, QStringLiteral("xdotool"), args); };
    const QPoint grip = card->position() + QPoint(60, 40);
    pointer({QStringLiteral("mousemove"), QString::number(grip.x()), QString::number(grip.y()), QStringLiteral("mousedown"),
             QStringLiteral("1")});
    // 20 moves of 8 px, a quarter of a second apart.
    for (int step = 1; step <= 20; ++step) {
        const QPoint before = card->position();
        pointer({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(grip.x() + 8 * step),
                 QString::number(grip.y() + 4 * step)});
        QTRY_VERIFY_WITH_TIMEOUT(card->position() != before, scaledTimeout(10000));
        steady->advance(250);
        QCOMPARE(reports.size(), 0);
    }
    QTRY_COMPARE_WITH_TIMEOUT(card->position(), QPoint(100, 100) + m_screens->primaryScreen()->availableGeometry().topLeft()
                                                    + QPoint(160, 80), scaledTimeout(10000));
    // Held still: the report comes after one second and before two.
    int waited = 0;
    while (reports.isEmpty() && waited < 3000) {
        steady->advance(100);
        waited += 100;
    }
    QVERIFY2(waited > 1000 - 250 && waited <= 2000, qPrintable(QString::number(waited)));
    QCOMPARE(reports.size(), 1);
    QCOMPARE(QPoint(plan->timerX(), plan->timerY()), card->position());
    pointer({QStringLiteral("mouseup"), QStringLiteral("1")});
    steady->advance(3000);
    QCOMPARE(reports.size(), 1);
    // The next refresh keeps the card where it was left.
    tick();
    QCOMPARE(row->position(), card->position());
    QCOMPARE(cardOf(QStringLiteral("Mover"))->position(), card->position());
}

void TestTimerWindows::cardTextsReadInBothThemes_data()
{
    QTest::addColumn<int>("nightMode");
    QTest::newRow("light") << 0;
    QTest::newRow("dark") << 1;
}

// Both message lines read on the card (WCAG AA for body text) and the
// card's texts draw in the library's fonts, not the fallback.
void TestTimerWindows::cardTextsReadInBothThemes()
{
    QFETCH(int, nightMode);
    ControllerUI *ui = m_main->getControllerUI();
    const int saved = ui->nightMode();
    ui->setNightMode(nightMode);
    addPlan(QStringLiteral("Themed"), PlanStatusEnum::Active, scheduleStyle::Weekly);
    tick();
    QQuickWindow *card = restingCard(QStringLiteral("Themed"));
    QVERIFY(card);
    QList<QQuickItem *> texts;
    for (const char *name : {"timerTitle", "timerMessageLine", "timerAdditionalMessage"}) {
        texts.append(card->findChild<QQuickItem *>(QLatin1String(name)));
        QVERIFY2(texts.last(), name);
    }
    // A slow build may still be animating the colours: read once they have come to rest.
    const auto colours = [&] {
        return std::tuple{texts[1]->property("color").value<QColor>(), texts[2]->property("color").value<QColor>(),
                          card->property("windowBackgroundColor").value<QColor>()};
    };
    auto rest = colours();
    QElapsedTimer resting;
    resting.start();
    for (QTest::qWait(300); colours() != rest && resting.elapsed() < scaledTimeout(5000); QTest::qWait(200))
        rest = colours();
    const auto [message, additional, surface] = rest;
    QCOMPARE(surface.alpha(), 255);
    for (const QColor &line : {message, additional}) {
        const double ratio = contrast(line, surface);
        QVERIFY2(ratio >= 4.5, qPrintable(line.name(QColor::HexArgb) + QStringLiteral(": ") + QString::number(ratio)));
    }
    // The library's fonts are the ones the program loaded itself.
    QStringList loaded;
    for (int id = 0; id < 64; ++id)
        loaded += QFontDatabase::applicationFontFamilies(id);
    for (QQuickItem *text : std::as_const(texts)) {
        const QString family = text->property("font").value<QFont>().family();
        QVERIFY2(loaded.contains(family), qPrintable(family + QStringLiteral(" not in ") + loaded.join(QLatin1Char(','))));
    }
    ui->setNightMode(saved);
}

void TestTimerWindows::closeMarkHidesTheTimer()
{
    Plan *plan = addPlan(QStringLiteral("Closer"), PlanStatusEnum::Active, scheduleStyle::Weekly);
    tick();
    // Away from the corner where the program's notices show.
    m_timers->changePosition(plan->uuid(), m_screens->primaryScreen()->availableGeometry().center());
    QQuickWindow *card = restingCard(QStringLiteral("Closer"));
    QVERIFY(card);
    QTRY_COMPARE_WITH_TIMEOUT(card->position(), QPoint(plan->timerX(), plan->timerY()), 10000);
    // A real click on the close mark: 8 by 8 pixels, 8 from the right and 6
    // from the top of the card, inside its 10-pixel margin.
    QSignalSpy hidden(card, SIGNAL(hideTimer()));
    click(card->position() + QPoint(card->width() - 10 - 8 - 4, 10 + 6 + 4));
    QTRY_VERIFY_WITH_TIMEOUT(!plan->showTimer(), 10000);
    QCOMPARE(hidden.size(), 1);
    QVERIFY(!card->isVisible());
    // It stays hidden; the next refresh takes its row.
    tick();
    QVERIFY(!m_timers->timerWindowByPlanId(plan->uuid()));
    QTRY_VERIFY_WITH_TIMEOUT(!cardOf(QStringLiteral("Closer")), 10000);
}

int main(int argc, char **argv)
{
    XvfbSession::Options options;
    options.width = 1600;
    options.height = 800;
    options.monitors = 2;
    // No session bus: the secret service answers at once.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/zelmora-timers-bus");
    return execOnXvfb<TestTimerWindows, QApplication>(argc, argv, g_session, options);

}

#include "tst_timerwindows.moc"
