// Keys, windows and first pictures as a user meets them in the real
// program: the root window and main controller on a private X server with a
// window manager, the real cloud client against the test cloud. Keys go in
// through XTEST (xdotool); where windows stand and what they show when they
// appear is read from the X server.
#include "XPointer.h"
#include "app/WindowControllerMain.h"
#include "model/Plan.h"
#include "model/PlanRuleHandler.h"
#include "model/schedule/PlanScheduleHandler.h"
#include "store/settings/SettingsManager.h"
#include "support/ProgramInProcess.h"
#include "support/QuickItems.h"
#include "support/TestCloudConfig.h"
#include "support/TestCloudServer.h"
#include "support/TestDataDir.h"
#include "support/XvfbTestMain.h"
#include "app/ControllerUI.h"
#include "store/controller/ControllerSettings.h"
#include "wizard/ControllerOnboarding.h"
#include "wizard/ControllerPlanWizard.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <functional>
#include <memory>

#include <xcb/xcb.h>

// Last: Xlib's macros.
#include "XWindows.h"

namespace {

XvfbSession *g_display = nullptr;

SettingsManager *store() { return SettingsManager::instance(); }

bool within(QQuickItem *item, QQuickItem *ancestor)
{
    for (; item; item = item->parentItem())
        if (item == ancestor)
            return true;
    return false;
}

// A slot for a signal that only has a name (a QML type's own).
class Callback : public QObject
{
    Q_OBJECT

public:
    explicit Callback(std::function<void()> call)
        : m_call(std::move(call))
    {
    }

public slots:
    void call() { m_call(); }

private:
    std::function<void()> m_call;
};

// The places the window manager reports a window moved to, read as they
// arrive: the program may have moved the window on before it handles them.
class MoveReports : public QAbstractNativeEventFilter
{
public:
    explicit MoveReports(WId window)
        : m_window(xcb_window_t(window))
    {
        qApp->installNativeEventFilter(this);
    }
    ~MoveReports() override { qApp->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray &, void *message, qintptr *) override
    {
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        // A move of a framed window comes as the window manager's own
        // (synthetic) notice in root coordinates.
        if (event->response_type == (XCB_CONFIGURE_NOTIFY | 0x80)) {
            const auto *notice = reinterpret_cast<const xcb_configure_notify_event_t *>(event);
            if (notice->window == m_window)
                m_places << QPoint(notice->x, notice->y);
        }
        return false;
    }
    bool contains(const QPoint &at) const { return m_places.contains(at); }
    void clear() { m_places.clear(); }

private:
    xcb_window_t m_window;
    QList<QPoint> m_places;
};

QString nameOf(QQuickItem *item) { return item ? item->objectName() : QStringLiteral("(none)"); }

struct Start
{
    // As a new installation: no theme chosen, onboarding never done.
    bool firstStart = false;
    QStringList plans = {};
    // The main window's place and size on the 1280x800 screen.
    QRect window = QRect(40, 30, 1000, 700);
};

QString quickPlan(const QString &name)
{
    Plan plan;
    plan.setName(name);
    plan.rule()->setType(RuleTypeEnum::JustBlock);
    plan.schedule()->setStyle(scheduleStyle::Quick);
    plan.schedule()->setQuickTimeTotal(20 * 60);
    return plan.planData(true);
}

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void firstStartKeysReachOnlyTheTopPage();
    void mainWindowMapsInItsColour();
    void planRowsMenuAndWizardByKeys();
    void quickTimerOverTheMainWindowByKeys();
    void challengeOverTheMainWindow();

private:
    void startProgram(const Start &start = Start());
    QQuickItem *item(const QString &name) const { return m_window->findChild<QQuickItem *>(name); }
    QObject *object(const QString &name) const { return m_window->findChild<QObject *>(name); }
    // Keys typed into `window` (the main window by default) once it is active.
    void keys(const QStringList &names, QWindow *window = nullptr);
    // Tab until `target` holds the focus; false after `most` presses.
    bool tabTo(QQuickItem *target, int most = 60);
    QQuickItem *focused() const { return m_window->activeFocusItem(); }

    TestCloudServer m_server;
    std::unique_ptr<TestDataDir> m_data;
    std::unique_ptr<ProgramInProcess> m_program;
    std::unique_ptr<XMapWatcher> m_maps;
    WindowControllerMain *m_main = nullptr;
    QQuickWindow *m_window = nullptr;
    QPoint m_pointer{-1, -1};
};

void TestKeyboard::initTestCase()
{
    QVERIFY2(m_server.load(), qPrintable(m_server.error()));
    m_data = std::make_unique<TestDataDir>(QStringLiteral("tst_keyboard"));
    QVERIFY(ProgramInProcess::prepareProcess(*m_data));
    store()->load(SettingsManager::TOOLS);
    pointCloudAccountAt(m_server);
    m_maps = std::make_unique<XMapWatcher>();
    QVERIFY(m_maps->start());
}

void TestKeyboard::cleanup()
{
    if (m_program)
        m_program->waitForSecrets();
    m_window = nullptr;
    m_main = nullptr;
    m_program.reset();
    store()->save(SettingsManager::PLANS, QStringList());
}

void TestKeyboard::startProgram(const Start &start)
{
    store()->save(SettingsManager::COMMON_SIGN_ON_MODE, -1);
    store()->save(SettingsManager::PLANS, start.plans);
    store()->save(SettingsManager::COMMON_MAIN_WINDOW_SIZE, start.window.size());
    store()->save(SettingsManager::COMMON_MAIN_WINDOW_POINT, start.window.topLeft());
    store()->save(SettingsManager::COMMON_MAIN_WINDOW_MAXIMIZED, false);
    if (!start.firstStart)
        store()->save(SettingsManager::ONBOARDING_COMPLETED, true);
    m_program = std::make_unique<ProgramInProcess>();
    m_main = m_program->main();
    if (!start.firstStart)
        m_main->getControllerUI()->setNightMode(0);
    m_main->controllerSettings()->setStartMinimized(false);
    m_main->controllerSettings()->setLatestVersion(QString());
    m_window = m_program->showRootWindow();
    QVERIFY(m_window);
    QTRY_COMPARE(m_main->currentWindow(), QStringLiteral("MainForm"));
    QTRY_VERIFY_WITH_TIMEOUT(m_window->isExposed(), 10000);
}

void TestKeyboard::keys(const QStringList &names, QWindow *window)
{
    window = window ? window : m_window;
    xdotool(*g_display, {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(window->winId())});
    QTRY_VERIFY_WITH_TIMEOUT(window->isActive(), 10000);
    xdotool(*g_display, QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40")} + names);
}

bool TestKeyboard::tabTo(QQuickItem *target, int most)
{
    for (int i = 0; i < most && !target->hasActiveFocus(); ++i) {
        QQuickItem *before = focused();
        keys({QStringLiteral("Tab")});
        // Each press moves the focus on; one that leaves it where it was
        // (a control that keeps Tab) shows in the end as a target not reached.
        (void)QTest::qWaitFor([&] { return focused() != before; }, 2000);
    }
    return target->hasActiveFocus();
}

// A new installation shows the theme picker over the onboarding wizard:
// Space there once pressed the covered "Skip Setup". Keys reach only the
// page on top; Tab and the arrows walk its cards, Space picks one, and in
// the wizard Enter goes on to the next step.
void TestKeyboard::firstStartKeysReachOnlyTheTopPage()
{
    startProgram({true});
    ControllerOnboarding *onboarding = m_main->getControllerOnboarding();
    QObject *picker = object(QStringLiteral("themePickerLoader"));
    QTRY_VERIFY(picker->property("item").value<QObject *>());
    QTRY_VERIFY(onboarding->visible());
    auto *pickerPage = picker->property("item").value<QQuickItem *>();
    QQuickItem *light = nullptr;
    QQuickItem *dark = nullptr;
    for (QQuickItem *candidate : visualDescendants(pickerPage)) {
        if (candidate->objectName() == QLatin1String("lightThemeCard"))
            light = candidate;
        if (candidate->objectName() == QLatin1String("darkThemeCard"))
            dark = candidate;
    }
    QVERIFY(light && dark);

    // Space before anything holds the focus, then Tab: the keys come in
    // order, so the card's focus shows that Space has been handled.
    keys({QStringLiteral("space"), QStringLiteral("Tab")});
    QTRY_VERIFY2(light->hasActiveFocus(), qPrintable(nameOf(focused())));
    QVERIFY(onboarding->visible());
    QVERIFY(!onboarding->completed());
    QCOMPARE(m_main->getControllerUI()->nightMode(), -1);
    keys({QStringLiteral("Right")});
    QTRY_VERIFY2(dark->hasActiveFocus(), qPrintable(nameOf(focused())));
    keys({QStringLiteral("Left"), QStringLiteral("space")});
    QTRY_COMPARE(m_main->getControllerUI()->nightMode(), 0);
    QTRY_VERIFY(!picker->property("item").value<QObject *>());

    QQuickItem *wizard = nullptr;
    QTRY_VERIFY((wizard = item(QStringLiteral("onboardingWizard"))));
    QTRY_VERIFY(within(focused(), wizard));
    QQuickItem *skip = item(QStringLiteral("onboardingSkipButton"));
    QVERIFY(skip->isVisible());
    // Space on the wizard itself presses nothing; Tab goes to its first card.
    keys({QStringLiteral("space"), QStringLiteral("Tab")});
    QTRY_VERIFY2(nameOf(focused()).startsWith(QLatin1String("useCaseCard")), qPrintable(nameOf(focused())));
    QVERIFY(!onboarding->completed());
    QCOMPARE(onboarding->selectedUseCases(), 0);
    QQuickItem *first = focused();
    keys({QStringLiteral("space")});
    QTRY_VERIFY(onboarding->selectedUseCases() != 0);
    keys({QStringLiteral("Right")});
    QTRY_VERIFY(focused() != first && nameOf(focused()).startsWith(QLatin1String("useCaseCard")));
    QCOMPARE(onboarding->currentStep(), 0);
    keys({QStringLiteral("Return")});
    QTRY_COMPARE(onboarding->currentStep(), 1);
    QVERIFY(!onboarding->completed());
    // Tab goes on through the step's controls to the wizard's buttons.
    QVERIFY(tabTo(skip));
}

// The main window comes up in its own colour: before its first frame it
// once showed the screen's black for seconds.
void TestKeyboard::mainWindowMapsInItsColour()
{
    startProgram();
    const WId id = m_window->winId();
    QTRY_VERIFY_WITH_TIMEOUT(m_maps->blackAtMap(id) >= 0, 10000);
    QVERIFY2(m_maps->blackAtMap(id) < 0.2, qPrintable(QString::number(m_maps->blackAtMap(id))));
}

// The plans list, its row menu and the plan wizard without a pointer: Tab
// reaches the list, the arrows walk its rows and, once Enter has opened a
// row's menu, its entries; "Edit" opens the wizard, where Next (pressed
// with Enter) is disabled until the next step has been drawn and then takes
// the focus back, the arrows go between Back, Next and Done, and Escape asks
// about the changes; Escape on that question goes back to the wizard.
void TestKeyboard::planRowsMenuAndWizardByKeys()
{
    startProgram({false, {quickPlan(QStringLiteral("Alpha")), quickPlan(QStringLiteral("Beta"))}});
    auto *view = item(QStringLiteral("plansListView"));
    QTRY_COMPARE(view->property("count").toInt(), 2);
    QVERIFY(tabTo(view));
    QCOMPARE(view->property("currentIndex").toInt(), 0);
    keys({QStringLiteral("Down")});
    QTRY_COMPARE(view->property("currentIndex").toInt(), 1);
    QQuickItem *row = view->property("currentItem").value<QQuickItem *>();
    QQuickItem *ring = row->findChild<QQuickItem *>(QStringLiteral("rowFocusRing"));
    QVERIFY(ring && ring->isVisible());
    keys({QStringLiteral("Up"), QStringLiteral("Return")});
    QObject *menu = object(QStringLiteral("plansListDropdown"));
    QTRY_VERIFY(menu->property("opened").toBool());
    int edit = -1;
    for (int i = 0; i < menu->property("count").toInt() && edit < 0; ++i) {
        QQuickItem *entry = nullptr;
        QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem *, entry), Q_ARG(int, i));
        if (entry && entry->property("text").toString() == QLatin1String("Edit"))
            edit = i;
    }
    QVERIFY(edit > 0);
    for (int i = 0; i <= edit; ++i) {
        keys({QStringLiteral("Down")});
        QTRY_COMPARE(menu->property("currentIndex").toInt(), i);
    }
    ControllerPlanWizard *planWizard = m_main->getControllerPlanWizard();
    keys({QStringLiteral("Return")});
    QTRY_VERIFY(!planWizard->isHidden());
    QCOMPARE(planWizard->currentPlan()->name(), QStringLiteral("Alpha"));

    QQuickItem *frame = nullptr;
    QTRY_VERIFY((frame = item(QStringLiteral("planWizard"))));
    QQuickItem *next = item(QStringLiteral("planWizardNextButton"));
    QQuickItem *back = item(QStringLiteral("planWizardBackButton"));
    QQuickItem *stack = item(QStringLiteral("planWizardMainStack"));
    QTRY_VERIFY(next->isEnabled());
    QTRY_VERIFY(within(focused(), frame));
    QVERIFY(tabTo(next));

    // Next, once off, comes back on only after a frame swapped since the
    // new step came to rest.
    const QString firstPage = frame->property("currentPage").value<QObject *>()->objectName();
    std::atomic<int> frames = 0;
    int framesAtRest = -1;
    QList<bool> nextStates;
    QList<int> framesSinceRest;
    QObject watch;
    connect(m_window, &QQuickWindow::frameSwapped, &watch, [&frames] { ++frames; }, Qt::DirectConnection);
    Callback rested([&] {
        if (!stack->property("busy").toBool())
            framesAtRest = frames;
    });
    QVERIFY(connect(stack, SIGNAL(busyChanged()), &rested, SLOT(call())));
    connect(next, &QQuickItem::enabledChanged, &watch, [&] {
        nextStates << next->isEnabled();
        if (next->isEnabled())
            framesSinceRest << (framesAtRest < 0 ? -1 : frames - framesAtRest);
    });
    keys({QStringLiteral("Return")});
    QTRY_VERIFY(frame->property("currentPage").value<QObject *>()->objectName() != firstPage);
    QTRY_VERIFY(next->isEnabled());
    QCOMPARE(nextStates, (QList<bool>{false, true}));
    QVERIFY2(framesSinceRest.size() == 1 && framesSinceRest.first() >= 1, "Next came on before the step was drawn");
    QTRY_VERIFY2(next->hasActiveFocus(), qPrintable(nameOf(focused())));

    keys({QStringLiteral("Left")});
    QTRY_VERIFY(back->hasActiveFocus());
    keys({QStringLiteral("Right")});
    QTRY_VERIFY(next->hasActiveFocus());

    // Escape asks before it drops the changes; Escape on the question keeps them.
    QTRY_VERIFY(QTest::qWaitFor([&] {
        planWizard->currentPlan()->setPunisherMaxBlocks(planWizard->currentPlan()->punisherMaxBlocks() + 1);
        return planWizard->hasChanges();
    }));
    QObject *unsaved = object(QStringLiteral("planWizardUnsavedChangesDialog"));
    keys({QStringLiteral("Escape")});
    QTRY_VERIFY(unsaved->property("opened").toBool());
    keys({QStringLiteral("Escape")});
    QTRY_VERIFY(!unsaved->property("visible").toBool());
    QVERIFY(!planWizard->isHidden());
    QVERIFY(planWizard->hasChanges());
    // Enter on the question saves, as its default button does.
    keys({QStringLiteral("Escape")});
    QTRY_VERIFY(unsaved->property("opened").toBool());
    keys({QStringLiteral("Return")});
    QTRY_VERIFY(planWizard->isHidden());
    QVERIFY(!planWizard->hasChanges());
}

// The quick-timer start window opens centred over the main window, inside
// the screen also when "Screen break" makes it grow, takes the keys (Escape
// cancels, Enter starts) and, on a desktop without a compositor, shows its
// panel's colour where it is see-through rather than black.
void TestKeyboard::quickTimerOverTheMainWindowByKeys()
{
    // Low on the screen: centred over it, the grown window would reach past the bottom.
    startProgram({false, {quickPlan(QStringLiteral("Sprint"))}, QRect(200, 190, 1000, 600)});
    Plan *sprint = m_main->findPlanByName(QStringLiteral("Sprint"));
    QVERIFY(sprint);
    XWindows x;
    QVERIFY(x.open());
    const QRect screen(0, 0, 1280, 800);
    QQuickWindow *quick = nullptr;
    const auto opened = [this, &quick] {
        quick = qobject_cast<QQuickWindow *>(object(QStringLiteral("quickScheduleWindow")));
        if (!quick || !quick->isExposed())
            return false;
        const QList<QQuickItem *> items = quick->contentItem()->childItems();
        return !items.isEmpty() && items.first()->scale() == 1.0;
    };
    emit m_main->showStartQuickScheduleWindow(0, sprint->name());
    QTRY_VERIFY_WITH_TIMEOUT(opened(), 10000);
    const QRect main = x.outerGeometry(m_window->winId());
    QRect placed;
    QTRY_VERIFY(x.settledGeometry(quick->winId(), &placed));
    QVERIFY2(qAbs(placed.center().x() - main.center().x()) <= 2 && qAbs(placed.center().y() - main.center().y()) <= 2,
             qPrintable(QStringLiteral("window %1,%2 %3x%4 over %5,%6 %7x%8")
                            .arg(placed.x()).arg(placed.y()).arg(placed.width()).arg(placed.height())
                            .arg(main.x()).arg(main.y()).arg(main.width()).arg(main.height())));
    QVERIFY(screen.contains(placed));
    // The see-through margin round the panel.
    const double marginBlack = x.blackShare(quick->winId(), QRect(0, 0, placed.width(), 4));
    QVERIFY2(marginBlack < 0.2, qPrintable(QString::number(marginBlack)));

    QQuickItem *breakCheck = quick->findChild<QQuickItem *>(QStringLiteral("breakCheck"));
    QVERIFY(breakCheck);
    QVERIFY(xClickItem(*g_display, breakCheck, m_pointer));
    QRect grown;
    QTRY_VERIFY(x.settledGeometry(quick->winId(), &grown) && grown.height() > placed.height());
    QVERIFY2(screen.contains(grown), qPrintable(QStringLiteral("grown to %1,%2 %3x%4")
                                                     .arg(grown.x()).arg(grown.y()).arg(grown.width()).arg(grown.height())));

    // The window manager may answer one of the program's earlier requests
    // late and put the grown window back where it stood before it grew: it
    // comes back inside. A place of the user's own past the edge is kept.
    MoveReports reported(quick->winId());
    const auto moveTo = [&](const QPoint &at) {
        reported.clear();
        xdotool(*g_display, {QStringLiteral("windowmove"), QString::number(quick->winId()), QString::number(at.x()),
                             QString::number(at.y())});
        return QTest::qWaitFor([&] { return reported.contains(at); }, 10000);
    };
    QVERIFY(moveTo(placed.topLeft()));
    QRect answered;
    QTRY_VERIFY2(x.settledGeometry(quick->winId(), &answered) && answered == grown,
                 qPrintable(QStringLiteral("at %1,%2 %3x%4").arg(answered.x()).arg(answered.y()).arg(answered.width()).arg(answered.height())));
    const QPoint own(grown.x() + 30, screen.bottom() + 1 - grown.height() + 40);
    QVERIFY(moveTo(own));
    QTRY_VERIFY(x.settledGeometry(quick->winId(), &answered));
    QCOMPARE(answered.topLeft(), own);

    keys({QStringLiteral("Escape")}, quick);
    QTRY_VERIFY(!quick->isVisible());
    QCOMPARE(sprint->planStatus(), PlanStatusEnum::Disabled);
    emit m_main->showStartQuickScheduleWindow(0, sprint->name());
    QTRY_VERIFY_WITH_TIMEOUT(opened(), 10000);
    keys({QStringLiteral("Return")}, quick);
    QTRY_COMPARE(sprint->planStatus(), PlanStatusEnum::Active);
    QTRY_VERIFY(!quick->isVisible());
}

// The protection challenge opens centred over the main window, in its own
// colour from the moment it maps, takes Tab from its field to its buttons,
// and Escape hides it.
void TestKeyboard::challengeOverTheMainWindow()
{
    startProgram({false, {quickPlan(QStringLiteral("Guarded"))}, QRect(120, 60, 1000, 600)});
    auto *challenge = qobject_cast<QQuickWindow *>(object(QStringLiteral("passwordRectangle")));
    QVERIFY(challenge);
    QVERIFY(QMetaObject::invokeMethod(challenge, "show", Q_ARG(QVariant, true), Q_ARG(QVariant, QStringLiteral("protectionActive")),
                                      Q_ARG(QVariant, false), Q_ARG(QVariant, 0), Q_ARG(QVariant, QVariant())));
    QTRY_VERIFY_WITH_TIMEOUT(challenge->isExposed(), 10000);
    XWindows x;
    QVERIFY(x.open());
    QRect placed;
    QTRY_VERIFY(x.settledGeometry(challenge->winId(), &placed));
    const QRect main = x.outerGeometry(m_window->winId());
    QVERIFY2(qAbs(placed.center().x() - main.center().x()) <= 2 && qAbs(placed.center().y() - main.center().y()) <= 2,
             qPrintable(QStringLiteral("challenge %1,%2 %3x%4 over %5,%6 %7x%8")
                            .arg(placed.x()).arg(placed.y()).arg(placed.width()).arg(placed.height())
                            .arg(main.x()).arg(main.y()).arg(main.width()).arg(main.height())));
    QTRY_VERIFY_WITH_TIMEOUT(m_maps->blackAtMap(challenge->winId()) >= 0, 10000);
    QVERIFY2(m_maps->blackAtMap(challenge->winId()) < 0.2, qPrintable(QString::number(m_maps->blackAtMap(challenge->winId()))));

    QQuickItem *entry = challenge->findChild<QQuickItem *>(QStringLiteral("challengeEntry"));
    QTRY_VERIFY(within(challenge->activeFocusItem(), entry));
    keys({QStringLiteral("Tab")}, challenge);
    const QStringList buttons = {QStringLiteral("requestPartnerButton"), QStringLiteral("acceptButton"), QStringLiteral("cancelButton")};
    QTRY_VERIFY2(challenge->activeFocusItem() && buttons.contains(challenge->activeFocusItem()->objectName()),
                 qPrintable(nameOf(challenge->activeFocusItem())));
    keys({QStringLiteral("Escape")}, challenge);
    QTRY_VERIFY(!challenge->isVisible());
}

int main(int argc, char *argv[])
{
    return execOnXvfb<TestKeyboard, QApplication>(argc, argv, g_display);
}

#include "tst_keyboard.moc"
