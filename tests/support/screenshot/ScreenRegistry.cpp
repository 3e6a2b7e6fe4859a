#include "support/FastAnimationDriver.h"
#include "support/QuickItems.h"
#include "support/TestTimeScale.h"
#include "support/WatcherTestAccess.h"
#include "support/screenshot/ScreenRegistry.h"
#include "support/screenshot/SamplePlans.h"

#include "app/ControllerTabs.h"
#include "app/WindowControllerMain.h"
#include "wizard/ControllerOnboarding.h"
#include "wizard/ControllerPlanWizard.h"
#include "model/PlanRuleHandler.h"
#include "model/schedule/PlanScheduleHandler.h"
#include "model/schedule/TimeLine.h"
#include "cloud/ControllerParseServer.h"
#include "approvals/AccountabilityPartners.h"
#include "platform/base/UtilsFunctions.h"
#include "model/Plan.h"
#include "model/targets/TargetListHandler.h"
#include "model/PlanProtectionHandler.h"
#include "notify/ControllerNotifications.h"
#include "notify/timers/ControllerTimerWindows.h"
#include "notify/tray/DialogTrayIcon.h"
#include "engine/breaks/BreakScreens.h"
#include "plans/list/PlanList.h"
#include "stats/ActivityRecords.h"
#include "stats/ControllerStatistic.h"
#include "support/WebsiteVisits.h"
#include "store/controller/ControllerSettings.h"
#include "watcher/Watcher.h"
#include "coach/AnonymousUploader.h"
#include "coach/CoachFiles.h"
#include "qml/CoachReports.h"
#include "support/StandInHttpServer.h"

#include <QAnimationDriver>
#include <QJSValue>
#include <QJsonArray>
#include <QJsonDocument>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QMetaProperty>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

const QAnimationDriver *g_animations = nullptr;

// Waits until the scene's animations (transitions, behaviours, QML timers)
// have ended, at most `ms` of real time. The driver stops once none runs; an
// animation an action starts begins within a frame, so the driver must stay
// stopped a short while. A screen whose animations never end (a clock, a busy
// indicator) is taken after `ms`, as it was before it could tell.
void restAnimations(int ms)
{
    QElapsedTimer quiet;
    quiet.start();
    (void)QTest::qWaitFor([&quiet] {
        if (g_animations && g_animations->isRunning())
            quiet.restart();
        return g_animations && quiet.elapsed() >= 100;
    }, ms);
}

// Draws frames until the animations have ended, as restAnimations tells,
// at most `ms` of real time: the window's animations (fades, dialogs
// scaling in, a page's scroll) move on with the frames drawn.
void drawUntilRest(QQuickWindow &window, int ms)
{
    QSignalSpy frames(&window, &QQuickWindow::frameSwapped);
    QElapsedTimer elapsed, quiet;
    elapsed.start();
    quiet.start();
    while (elapsed.elapsed() < ms && quiet.elapsed() < 100) {
        window.requestUpdate();
        frames.wait(50);
        if (!g_animations || g_animations->isRunning())
            quiet.restart();
    }
}

// The theme singleton of the screen's engine.
QObject *themeOf(QQmlEngine &engine)
{
    QQmlComponent component(&engine);
    component.setData("import QtQml\nimport Zelmora.UI.Style as ZMUIS\nQtObject { property QtObject theme: ZMUIS.ZelmoraTheme }",
                      QUrl(QStringLiteral("qrc:/ScreenshotRig/roles.qml")));
    std::unique_ptr<QObject> holder(component.create());
    return holder ? holder->property("theme").value<QObject *>() : nullptr;
}

// The gallery lists the theme's roles in declaration order as `themeRoles`.
void publishThemeRoles(ScreenContext &context)
{
    QStringList names;
    if (QObject *theme = themeOf(context.engine)) {
        const QMetaObject *meta = theme->metaObject();
        // The basis (mode, brand, accent pair) comes first and is shown apart.
        for (int i = QObject::staticMetaObject.propertyCount() + 4; i < meta->propertyCount(); ++i)
            names.append(QString::fromLatin1(meta->property(i).name()));
    }
    context.scope.setContextProperty(QStringLiteral("themeRoles"), names);
}

// The base controls' showcase opens its lists and popups once it is shown,
// and both showcases wait out their opening animations.
void openShowcasePopups(ScreenContext &, QQuickWindow &window)
{
    const QList<QQuickItem *> roots = window.contentItem()->childItems();
    if (!roots.isEmpty())
        QMetaObject::invokeMethod(roots.first(), "openPopups");
    restAnimations(400);
}

// A showcase whose popups open with an animation says when they rest
// through its `settled` property.
void openSettledPopups(ScreenContext &context, QQuickWindow &window)
{
    openShowcasePopups(context, window);
    const QList<QQuickItem *> roots = window.contentItem()->childItems();
    if (!roots.isEmpty()) {
        QQuickItem *root = roots.first();
        (void)QTest::qWaitFor([root] { return root->property("settled").toBool(); }, scaledTimeout(5000));
    }
    restAnimations(200);
}

// A showcase that needs a user's clicks to show its state (a chooser
// opened, an interval selected) lists them in window coordinates from
// `clickPoints()`; they are clicked as a user would.
void clickShowcasePoints(ScreenContext &, QQuickWindow &window)
{
    const QList<QQuickItem *> roots = window.contentItem()->childItems();
    if (roots.isEmpty())
        return;
    QVariant points;
    QMetaObject::invokeMethod(roots.first(), "clickPoints", Q_RETURN_ARG(QVariant, points));
    const QVariantList list = points.value<QJSValue>().isArray() ? points.value<QJSValue>().toVariant().toList() : points.toList();
    for (const QVariant &point : list) {
        const QVariantList xy = point.toList();
        if (xy.size() == 2)
            QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(xy[0].toInt(), xy[1].toInt()));
        restAnimations(400);
    }
}

// A frameless window's panel (the first item of its content) opens from
// half size; wait until it rests at full size.
void waitForWindowOpening(ScreenContext &, QQuickWindow &window)
{
    const QList<QQuickItem *> items = window.contentItem()->childItems();
    if (items.isEmpty())
        return;
    QQuickItem *panel = items.first();
    (void)QTest::qWaitFor([panel] { return panel->scale() == 1.0 && panel->opacity() == 1.0; }, scaledTimeout(5000));
    // A window that follows its content's height eases to it (the quick timer
    // turned to extend mode shrinks): a grab on the way caught its buttons squashed.
    QElapsedTimer steady;
    steady.start();
    int last = window.height();
    (void)QTest::qWaitFor([&window, &steady, &last] {
        if (window.height() != last) {
            last = window.height();
            steady.restart();
        }
        return steady.elapsed() >= 250;
    }, scaledTimeout(5000));
}

// A gallery that holds popup windows of its own (the choosers): the gallery
// in a window of `size`, then each popup shown at its place, grabbed while
// it is shown and drawn over the gallery there. A popup takes the focus,
// which hides the one before, so they are shown one after the other.
std::function<QImage(ScreenContext &)> galleryWithPopups(const QString &qmlFile, QSize size)
{
    return [=](ScreenContext &context) {
        QQmlComponent component(&context.engine, QUrl(qmlFile));
        std::unique_ptr<QObject> root(component.create(&context.scope));
        auto *item = qobject_cast<QQuickItem *>(root.get());
        if (!item) {
            qWarning().noquote() << qmlFile << component.errorString();
            return QImage();
        }
        QQuickWindow host;
        host.setTitle(QStringLiteral("Zelmora screenshot: gallery"));
        item->setParentItem(host.contentItem());
        item->setSize(size);
        host.resize(size);
        host.show();
        if (!QTest::qWaitForWindowExposed(&host))
            return QImage();
        restAnimations(400); // the theme's colour animations
        QImage sheet = ScreenRegistry::grabShown(host).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&sheet);
        const int count = item->property("popupCount").toInt();
        for (int i = 0; i < count; ++i) {
            QVariant popup;
            QVariant offset;
            QMetaObject::invokeMethod(item, "popupWindow", Q_RETURN_ARG(QVariant, popup), Q_ARG(QVariant, i));
            auto *window = qobject_cast<QQuickWindow *>(popup.value<QObject *>());
            if (!window)
                continue;
            QMetaObject::invokeMethod(item, "showPopup", Q_ARG(QVariant, i));
            const bool settled = QTest::qWaitFor([item, i] {
                QVariant done;
                QMetaObject::invokeMethod(item, "popupSettled", Q_RETURN_ARG(QVariant, done), Q_ARG(QVariant, i));
                return done.toBool();
            }, scaledTimeout(5000));
            restAnimations(200);
            if (!settled)
                qWarning().noquote() << qmlFile << "popup" << i << "did not come to rest";
            QMetaObject::invokeMethod(item, "popupOffset", Q_RETURN_ARG(QVariant, offset), Q_ARG(QVariant, i));
            painter.drawImage(offset.toPointF(), ScreenRegistry::grabShown(*window));
            window->hide();
        }
        painter.end();
        return sheet;
    };
}

// The notice window shows the controller's current notice: one is raised
// (silently) before the window loads. Its colours are fixed, so both themes
// must look alike.
std::function<void(ScreenContext &)> notice(const QString &title, const QString &message, const QString &sound,
                                            const QString &action)
{
    return [=](ScreenContext &context) {
        ControllerNotifications *notices = context.main.getControllerNotifications();
        notices->setShouldPlaySound(false);
        notices->notify(true, title, message, sound, 5000, action);
    };
}

WindowInfoData trackedWindow(int id, const char *app, const char *process, const char *title, const char *url = nullptr)
{
    WindowInfoData info;
    info.windowID = id;
    info.appName = QString::fromUtf8(app);
    info.processName = QString::fromUtf8(process);
    info.processPath = QStringLiteral("/usr/bin/") + info.processName;
    info.title = QString::fromUtf8(title);
    info.windowClass = info.processName + QLatin1Char('.') + info.appName;
    info.processType = url ? WindowInfoData::BROWSER : WindowInfoData::APPLICATION;
    info.url = url ? QString::fromUtf8(url) : QString();
    info.folderLocation = QStringLiteral("/home/sam");
    return info;
}

// The Helper window over a few tracked windows, the browser's in front.
QImage helperWindow(ScreenContext &context)
{
    WindowControllerMain &main = context.main;
    QHash<int, WindowInfoData> &table = WatcherTestAccess::state(*main.watcher()).appWindows;
    table.clear();
    table.insert(41943046, trackedWindow(41943046, "Firefox", "firefox", "World news - Mozilla Firefox", "https://news.example.com/world"));
    table.insert(37748739, trackedWindow(37748739, "Text Editor", "gedit", "chapter-3.md (~/book)"));
    table.insert(46137350, trackedWindow(46137350, "Terminal", "xterm", "sam@desk: ~/book"));
    table.insert(50331655, trackedWindow(50331655, "Files", "nautilus", "Downloads"));
    WatcherTestAccess::state(*main.watcher()).targetWindowInfo = table.value(41943046);
    WatcherTestAccess::state(*main.watcher()).browserWindowInfo = table.value(41943046);
    DialogTrayIcon *dialog = main.helperDialog();
    main.showHelper(true);
    if (!QTest::qWaitForWindowExposed(dialog))
        return QImage();
    restAnimations(300);
    ScreenRegistry::recordShown(*dialog);
    const QImage image = dialog->grab().toImage();
    main.showHelper(false);
    return image;
}

// The shown card of a plan: a card that is going (its row removed, its
// deletion still pending) is not taken.
QQuickWindow *shownTimerCard(const QString &planName)
{
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (window->objectName() == QLatin1String("timerCard") && window->title() == planName && window->isExposed()
            && window->isVisible())
            return qobject_cast<QQuickWindow *>(window);
    }
    return nullptr;
}

// A card's panel opens from half size: it rests once it is whole.
bool timerCardRests(QQuickWindow *card)
{
    const QList<QQuickItem *> items = card ? card->contentItem()->childItems() : QList<QQuickItem *>();
    return !items.isEmpty() && items.first()->scale() == 1.0 && items.first()->opacity() == 1.0;
}

// A plan's floating timer card, made by the timer controller as the plan tick
// would. The card is looked up again after every wait (a card found earlier
// may be gone by then), and the next screen starts only once it is gone.
std::function<QImage(ScreenContext &)> timerCard(const QString &planName)
{
    return [=](ScreenContext &context) {
        WindowControllerMain &main = context.main;
        ControllerTimerWindows *timers = main.getControllerTimerWindows();
        Plan *plan = main.findPlanByName(planName);
        if (!plan)
            return QImage();
        plan->setShowTimer(true);
        timers->updateTimerWindows(main.planList()->items(), false);
        QImage image;
        if (QTest::qWaitFor([planName] { return timerCardRests(shownTimerCard(planName)); }, scaledTimeout(5000))) {
            restAnimations(400); // the theme's colour animations
            if (QQuickWindow *card = shownTimerCard(planName))
                image = ScreenRegistry::grabShown(*card);
        }
        plan->setShowTimer(false);
        timers->updateTimerWindows(main.planList()->items(), false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        (void)QTest::qWaitFor([planName] { return shownTimerCard(planName) == nullptr; }, scaledTimeout(5000));
        return image;
    };
}

// One plan of the timer-card screens: its name, rule, schedule style, status
// and the values that give its card the state to show.
struct TimerCardPlan {
    const char *name;
    RuleTypeEnum::Type rule;
    scheduleStyle::Type style;
    PlanStatusEnum::Type status;
    std::function<void(Plan *)> values;
};

void workingHours(Plan *plan)
{
    for (int day = 1; day <= 5; ++day) {
        if (auto *line = qobject_cast<TimeLine *>(plan->schedule()->weeklyTimeLines()->get(day))) {
            line->createInterval(9 * 3600, 12 * 3600);
            line->createInterval(13 * 3600, 17 * 3600 + 30 * 60);
        }
    }
}

void pomodoroCycle(Plan *plan, int current)
{
    PlanScheduleHandler *schedule = plan->schedule();
    schedule->setPomodoroDuration(1500);
    schedule->setPomodoroShortBreak(300);
    schedule->setPomodoroLongBreak(900);
    schedule->setPomodoroLongBreakEvery(4);
    schedule->setPomodoroCount(4);
    schedule->setPomodoroCurrentTime(current);
}

// A time limit or goal: `allowed` of `period` seconds, `used` of it counted.
void limitOf(Plan *plan, LimitUnitsEnum::Type units, int period, int allowed, int used)
{
    plan->rule()->setLimitUnits(units);
    plan->rule()->setLimitPeriod(period);
    plan->rule()->setLimitAllowed(allowed);
    plan->rule()->setLimitUsed(used);
}

// A card for each rule, each schedule style and the waiting, paused and
// delayed states, at the sample clock (Wednesday 09:30).
const QList<TimerCardPlan> &timerCardPlans()
{
    static const QList<TimerCardPlan> plans = {
        {"Deep Work Mornings", RuleTypeEnum::JustBlock, scheduleStyle::Weekly, PlanStatusEnum::Active, workingHours},
        {"Evening News", RuleTypeEnum::TimeLimit, scheduleStyle::Weekly, PlanStatusEnum::Active, [](Plan *plan) {
             workingHours(plan);
             limitOf(plan, LimitUnitsEnum::PerDay, 86400, 3600, 1500);
         }},
        {"Reading Goal", RuleTypeEnum::TimeGoal, scheduleStyle::Weekly, PlanStatusEnum::Active, [](Plan *plan) {
             workingHours(plan);
             limitOf(plan, LimitUnitsEnum::PerWeek, 604800, 7200, 7200);
         }},
        {"Game Launches", RuleTypeEnum::LaunchLimit, scheduleStyle::DaySequence, PlanStatusEnum::Active, [](Plan *plan) {
             plan->rule()->setLaunchesAllowed(3);
             plan->rule()->setLaunchesUsed(3);
             plan->rule()->setLaunchTimeAllowed(1800);
             PlanScheduleHandler *schedule = plan->schedule();
             schedule->updateDaySequenceCount(7);
             for (int day = 0; day < 7; ++day) {
                 if (auto *item = qobject_cast<DayScheduleItem *>(schedule->daySequence()->get(day)))
                     item->timeline()->createInterval(9 * 3600, 21 * 3600);
             }
             schedule->setPlanStartedDateTimeUtc(UtilsFunctions::instance()->getCurrentDateTimeUtc().addDays(-2));
         }},
        {"Eye Breaks", RuleTypeEnum::ScreenBreak, scheduleStyle::Weekly, PlanStatusEnum::Active, [](Plan *plan) {
             workingHours(plan);
             plan->rule()->setDeviceTimeAllowed(3000);
             plan->rule()->setDeviceBreakLength(600);
             plan->rule()->setDeviceTimeUsed(1260);
         }},
        {"Writing Sprint", RuleTypeEnum::JustBlock, scheduleStyle::Quick, PlanStatusEnum::Active,
         [](Plan *plan) { plan->schedule()->setQuickTimeLeft(2280); }},
        {"Inbox Zero", RuleTypeEnum::JustBlock, scheduleStyle::Quick, PlanStatusEnum::Standby, [](Plan *plan) {
             plan->schedule()->setQuickDelayEnabled(true);
             plan->schedule()->setQuickDelayLeft(185);
         }},
        {"Focus Sprints", RuleTypeEnum::JustBlock, scheduleStyle::Pomodoro, PlanStatusEnum::Active,
         [](Plan *plan) { pomodoroCycle(plan, 700); }},
        {"Study Pomodoros", RuleTypeEnum::JustBlock, scheduleStyle::Pomodoro, PlanStatusEnum::Idle,
         [](Plan *plan) { pomodoroCycle(plan, 1600); }},
        {"Office Hours", RuleTypeEnum::JustBlock, scheduleStyle::Weekly, PlanStatusEnum::Paused, [](Plan *plan) {
             workingHours(plan);
             plan->rule()->setPauseTemporaryLength(900);
             plan->rule()->setPauseLengthUsed(260);
         }},
        {"A plan with a name far too long for its card", RuleTypeEnum::TimeLimit, scheduleStyle::Quick, PlanStatusEnum::Standby,
         [](Plan *plan) {
             limitOf(plan, LimitUnitsEnum::PerHourMin, 5400, 2700, 0);
             plan->schedule()->setQuickTimeLeft(4000);
         }},
    };
    return plans;
}

// Timer cards as the plan tick makes them (a refresh with every timer
// shown), each grabbed from its own window once its panel rests and laid
// out in rows of `columns` over a plain desktop. The plans go afterwards,
// and with them their cards.
std::function<QImage(ScreenContext &)> timerCards(const QList<int> &which, int columns)
{
    return [=](ScreenContext &context) {
        WindowControllerMain &main = context.main;
        ControllerTimerWindows *timers = main.getControllerTimerWindows();
        // The plans' starts are not announced with a sound.
        ControllerNotifications *notices = main.getControllerNotifications();
        const bool sounds = notices->shouldPlaySound();
        notices->setShouldPlaySound(false);
        QStringList names;
        for (const int index : which) {
            const TimerCardPlan &sample = timerCardPlans().at(index);
            auto *plan = new Plan();
            plan->setName(QString::fromUtf8(sample.name));
            plan->rule()->setType(sample.rule);
            plan->schedule()->setStyle(sample.style);
            plan->setShowTimer(true);
            main.planList()->appendPlan(plan);
            plan->updatePlanStatus(sample.status, true);
            sample.values(plan);
            names << plan->name();
        }
        timers->updateTimerWindows(main.planList()->items(), false);
        const auto allRest = [&names] {
            return std::all_of(names.cbegin(), names.cend(), [](const QString &name) { return timerCardRests(shownTimerCard(name)); });
        };
        QImage sheet;
        if (QTest::qWaitFor(allRest, scaledTimeout(10000))) {
            restAnimations(300); // the theme's colour animations
            const QSize cell(250, 80);
            const int rows = int((names.size() + columns - 1) / columns);
            const int gap = 12;
            sheet = QImage(columns * (cell.width() + gap) + gap, rows * (cell.height() + gap) + gap, QImage::Format_ARGB32);
            // A plain desktop behind the cards, in neither theme's colours.
            sheet.fill(QColor(0x7F, 0x87, 0x96));
            QPainter painter(&sheet);
            for (int i = 0; i < names.size(); ++i) {
                if (QQuickWindow *card = shownTimerCard(names.at(i)))
                    painter.drawImage(gap + (i % columns) * (cell.width() + gap), gap + (i / columns) * (cell.height() + gap),
                                      ScreenRegistry::grabShown(*card));
            }
        }
        for (const QString &name : std::as_const(names))
            main.planList()->removePlan(main.planIndexById(main.findPlanByName(name)->uuid()));
        timers->updateTimerWindows(main.planList()->items(), false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        (void)QTest::qWaitFor([&names] {
            return std::none_of(names.cbegin(), names.cend(), [](const QString &name) { return shownTimerCard(name) != nullptr; });
        }, scaledTimeout(5000));
        notices->setShouldPlaySound(sounds);
        return sheet;
    };
}

// A break of a sample plan as the plan tick shows it: the break state set
// through the main controller and the break screens, the windows on the
// break screens' own engine, and the primary screen's window taken once it
// has opened and `shown` has opened what the screen shows. The skip and
// pause protections are the capture's own; what a state changes of the
// plan is put back, for the screens after it.
struct BreakProtections {
    PlanProtectionHandler skip;
    PlanProtectionHandler pause;
};
using BreakState = std::function<void(WindowControllerMain &, BreakProtections &, Plan &)>;
using BreakShown = std::function<void(WindowControllerMain &, QQuickWindow &)>;

void breakProtection(PlanProtectionHandler *protection, protectionType::Type type, int randomLength, bool perfect,
                     const QString &password = QString())
{
    protection->setType(type);
    protection->setRandomLength(randomLength);
    protection->setPerfectPassword(perfect);
    protection->setPassword(password);
}

std::function<QImage(ScreenContext &)> breakScreen(const QString &planName, const BreakState &state, const BreakShown &shown = {})
{
    return [=](ScreenContext &context) {
        WindowControllerMain &main = context.main;
        BreakScreens *breaks = main.breakScreens();
        Plan *plan = main.findPlanByName(planName);
        if (!plan)
            return QImage();
        main.setPlanBreakId(plan->uuid());
        main.setPlanBreakName(plan->name());
        main.setPlanBreakIndex(main.planIndexById(plan->uuid()));
        main.setPlanBreakTimeLeft(272);
        BreakProtections protections;
        breaks->setPlanBreakProtectionSkip(&protections.skip);
        breaks->setPlanBreakProtectionPause(&protections.pause);
        const PlanProtectionHandler stopBefore(plan->protectionActive(), nullptr);
        const int loggedIn = main.controllerParseServer()->loggedIn();
        const BlockingTypeEnum::Type blockingBefore = plan->blockingType();
        state(main, protections, *plan);
        QQuickWindow appWindow;
        breaks->setMainWindow(&appWindow);
        breaks->showBreakWindow(true);
        QQuickWindow *primary = nullptr;
        (void)QTest::qWaitFor([breaks, &primary] {
            for (const QPointer<QQuickWindow> &window : breaks->planBreakWindows())
                if (window && window->property("isPrimaryScreen").toBool() && window->isExposed())
                    primary = window.data();
            return primary != nullptr;
        }, scaledTimeout(5000));
        QImage image;
        if (primary) {
            // The cover opens from half size. A window shown again counts as
            // exposed until the server's unmap of its last showing comes
            // back, and draws nothing until it is mapped anew: its picture
            // is taken after a frame drawn at rest.
            const QList<QQuickItem *> items = primary->contentItem()->childItems();
            QQuickItem *panel = items.isEmpty() ? nullptr : items.first();
            const auto rests = [panel] { return !panel || (panel->scale() == 1.0 && panel->opacity() == 1.0); };
            bool drawnAtRest = false;
            {
                // Gone before the flag: a frame's call still queued goes with it.
                QObject frames;
                QObject::connect(primary, &QQuickWindow::frameSwapped, &frames,
                                 [&] { drawnAtRest = drawnAtRest || rests(); }, Qt::QueuedConnection);
                (void)QTest::qWaitFor([&] {
                    if (rests() && !drawnAtRest)
                        primary->requestUpdate();
                    return drawnAtRest;
                }, scaledTimeout(5000));
            }
            if (shown)
                shown(main, *primary);
            // The dialogs' openings and the theme's colour animations.
            restAnimations(400);
            (void)QTest::qWaitFor([primary] {
                const QList<QQuickItem *> popups = visualDescendants(primary->contentItem());
                return std::all_of(popups.begin(), popups.end(), [](const QQuickItem *item) {
                    return !item->inherits("QQuickPopupItem") || !item->isVisible() || item->opacity() == 1.0;
                });
            }, scaledTimeout(5000));
            image = ScreenRegistry::grabShown(*primary);
        }
        main.setPlanBreakStopping(false);
        main.setPlanBreakPausing(false);
        main.setPlanBreakAborting(false);
        breaks->hideBreakWindow();
        // The windows are shown again for the next break screen: until the
        // server's unmap has come back, a window still counts as exposed,
        // and the next screen would take it before it has drawn again.
        (void)QTest::qWaitFor([breaks] {
            const QList<QPointer<QQuickWindow>> &windows = breaks->planBreakWindows();
            return std::none_of(windows.begin(), windows.end(), [](const QPointer<QQuickWindow> &window) {
                return window && (window->isVisible() || window->isExposed());
            });
        }, scaledTimeout(5000));
        breaks->setPlanBreakProtectionSkip(nullptr);
        breaks->setPlanBreakProtectionPause(nullptr);
        main.controllerParseServer()->setHasPartners(false);
        main.controllerParseServer()->setLoggedIn(loggedIn);
        plan->protectionActive()->updateFrom(&stopBefore);
        plan->setBlockingType(blockingBefore);
        return image;
    };
}

// A function of the break window, as its controls call it.
BreakShown breakCall(const char *function)
{
    return [function](WindowControllerMain &, QQuickWindow &window) { QMetaObject::invokeMethod(&window, function); };
}

// A dialog of the break window, as its controls open it, with the texts typed
// into its fields (by object name) and, when `reply` is set, the cloud's
// reply to the request it is making.
enum class BreakReply { None, PartnerSent, SupportSent };
BreakShown breakDialog(const char *function, const QList<QPair<QString, QString>> &typed = {},
                       BreakReply reply = BreakReply::None, const char *then = nullptr)
{
    return [=](WindowControllerMain &main, QQuickWindow &window) {
        QMetaObject::invokeMethod(&window, function);
        restAnimations(200);
        for (const auto &[name, text] : typed) {
            if (QObject *field = window.findChild<QObject *>(name))
                field->setProperty("text", text);
        }
        QObject *partner = window.findChild<QObject *>(QStringLiteral("breakPartnerApproval"));
        QObject *stopCode = window.findChild<QObject *>(QStringLiteral("emergencyCodeInputDialog"));
        if (reply == BreakReply::PartnerSent && partner && partner->property("visible").toBool()) {
            partner->setProperty("requesting", true);
            emit main.controllerParseServer()->approvalCodeSent(QStringLiteral("screenshot"), QString(), 2, 1);
        } else if (reply != BreakReply::None && stopCode) {
            stopCode->setProperty("requesting", true);
            if (reply == BreakReply::PartnerSent)
                emit main.controllerParseServer()->approvalCodeSent(QStringLiteral("screenshot"), QString(), 1, 0);
            else
                emit main.controllerParseServer()->approvalRequested(QStringLiteral("screenshot"), QString(), false);
        }
        if (then)
            QMetaObject::invokeMethod(&window, then);
    };
}

// Skips and postpones within their limits, unprotected: every control shows.
void openBreak(WindowControllerMain &main, BreakProtections &, Plan &)
{
    main.setPlanBreakSkipCount(3);
    main.setPlanBreakSkipCountUsed(1);
    main.setPlanBreakPauseCount(2);
    main.setPlanBreakPauseMaxLength(1800);
}

// The break plan's stop guarded by an Enforced protection that partners may lift, with partners.
void enforcedStop(WindowControllerMain &main, BreakProtections &protections, Plan &plan)
{
    openBreak(main, protections, plan);
    breakProtection(plan.protectionActive(), protectionType::Enforced, 0, false);
    plan.protectionActive()->setAllowPartnerOverride(true);
    main.controllerParseServer()->setHasPartners(true);
}

// The input dialogs' showcase opens the dialog named here.
std::function<void(ScreenContext &)> showcaseDialog(const QString &which)
{
    return [which](ScreenContext &context) {
        context.scope.setContextProperty(QStringLiteral("showcaseDialog"), which);
    };
}

const QString kRootWindow = QStringLiteral("qrc:/QML/Forms/main.qml");
const QString kCoachWindow = QStringLiteral("qrc:/QML/MainForm/AICoachWindow.qml");
const QString kOnboarding = QStringLiteral("qrc:/QML/Zelmora/UI/Pages/OnboardingWizard/OnboardingWizard.qml");

// The root window's screens start from no master password and no update.
void plainRootWindow(ScreenContext &context)
{
    ControllerSettings *settings = context.main.controllerSettings();
    auto *protection = qobject_cast<PlanProtectionHandler *>(settings->accessProtection());
    protection->setType(protectionType::Unprotected);
    protection->setPassword(QString());
    protection->setRandomLength(0);
    settings->setLatestVersion(QString());
    settings->setWhatsNew(QString());
    settings->setUpdateMethod(0);
    context.main.setShowAnonymousConsent(false);
}

std::function<void(ScreenContext &)> masterPassword(protectionType::Type type)
{
    return [type](ScreenContext &context) {
        plainRootWindow(context);
        auto *protection = qobject_cast<PlanProtectionHandler *>(context.main.controllerSettings()->accessProtection());
        protection->setPassword(QStringLiteral("Secret1"));
        protection->setRandomLength(24);
        protection->setType(type);
    };
}

// The gate as a request opens it; the Password type with a few masked letters typed.
void requestAccess(ScreenContext &context, QQuickWindow &window)
{
    QMetaObject::invokeMethod(&window, "requestAccess");
    if (context.main.controllerSettings()->accessProtection()->property("type").toInt() == protectionType::Password) {
        if (QObject *input = window.findChild<QObject *>(QStringLiteral("passwordInput")))
            input->setProperty("text", QStringLiteral("secr"));
    }
    restAnimations(200);
}

std::function<void(ScreenContext &, QQuickWindow &)> announceUpdate(const QString &notes)
{
    return [notes](ScreenContext &context, QQuickWindow &) {
        ControllerSettings *settings = context.main.controllerSettings();
        settings->setWhatsNew(notes);
        settings->setLatestVersion(QStringLiteral("7.8.0.1"));
        restAnimations(400);
    };
}

std::function<void(ScreenContext &, QQuickWindow &)> showErrorOf(const QString &message, const QString &title)
{
    return [message, title](ScreenContext &, QQuickWindow &window) {
        QMetaObject::invokeMethod(&window, "showErrorMask", Q_ARG(QVariant, message), Q_ARG(QVariant, title));
        restAnimations(400);
    };
}

// The locked-mode window, pending or after a failed sign-on.
std::function<void(ScreenContext &)> lockedMode(const QString &error)
{
    return [error](ScreenContext &context) {
        plainRootWindow(context);
        context.main.controllerParseServer()->setProperty("errorMessage", error);
    };
}

// The login dialog over the main window, with a refused login's error.
void openLoginDialog(ScreenContext &context)
{
    plainRootWindow(context);
    context.main.controllerParseServer()->setShowDialog(true);
}

void showLoginError(ScreenContext &, QQuickWindow &window)
{
    QObject *dialog = window.findChild<QObject *>(QStringLiteral("loginDialog"));
    if (!dialog)
        return;
    (void)QTest::qWaitFor([dialog] { return dialog->property("opened").toBool(); }, scaledTimeout(5000));
    if (QObject *user = dialog->findChild<QObject *>(QStringLiteral("loginUserField")))
        user->setProperty("text", QStringLiteral("ann@example.org"));
    if (QObject *password = dialog->findChild<QObject *>(QStringLiteral("loginPasswordField")))
        password->setProperty("text", QStringLiteral("secret123"));
    QMetaObject::invokeMethod(dialog, "showError",
                              Q_ARG(QVariant, QStringLiteral("Cannot login: Invalid username or password.")));
    restAnimations(400);
}

// The main form as a logged-in account sees it, on one of its tabs.
std::function<void(ScreenContext &)> mainFormSignedIn(bool signedIn)
{
    return [signedIn](ScreenContext &context) {
        plainRootWindow(context);
        ControllerParseServer *cloud = context.main.controllerParseServer();
        cloud->setUsername(signedIn ? QStringLiteral("ann@example.org") : QString());
        cloud->setLoggedIn(signedIn ? ControllerParseServer::LoggedIn : ControllerParseServer::LoggedOut);
    };
}

// The second brand: its accent comes from the theme's brand flag, which the
// program keeps off in this build; the screen's engine gets it set.
void secondBrand(ScreenContext &context)
{
    mainFormSignedIn(false)(context);
    if (QObject *theme = themeOf(context.engine))
        theme->setProperty("kalvorenTheme", true);
}

// The sidebar of another edition: the form's inputs are fixed for a run, so
// the screen sets them on the form itself.
// The main window's tab of an English name: the tabs are known by their
// names in the language shown.
void showTab(ScreenContext &context, const QString &tab)
{
    context.main.getControllerTabs()->setCurrentTab(QCoreApplication::translate("MainForm", tab.toUtf8().constData()));
}

std::function<void(ScreenContext &, QQuickWindow &)> mainFormOf(const QString &edition, const QString &tab)
{
    return [edition, tab](ScreenContext &context, QQuickWindow &window) {
        if (QObject *inputs = window.findChild<QObject *>(QStringLiteral("mainFormInputs"))) {
            if (!edition.isEmpty()) {
                // The second brand's logo is not among this build's resources.
                if (edition == QLatin1String("isKalvoren")) {
                    if (QObject *logo = window.findChild<QObject *>(QStringLiteral("mainFormLogo"))) {
                        // An assignment in QML, so the source's binding goes too.
                        QQmlExpression(qmlContext(logo), logo, QStringLiteral("source = \"\"")).evaluate();
                    }
                }
                inputs->setProperty("isZelmora", false);
                inputs->setProperty(edition.toLatin1().constData(), true);
            }
            // The badge as it looked before its end date.
            inputs->setProperty("createdAt", QDateTime(QDate(2026, 3, 4), QTime(9, 30)));
        }
        if (!tab.isEmpty())
            showTab(context, tab);
        restAnimations(700);
    };
}

// The Plans tab: the sample plans, no plans, the e-mail banner as an
// invitation and with its form open, and the "Delete Plans" dialog.
void plansPage(ScreenContext &context)
{
    mainFormSignedIn(false)(context);
    context.main.controllerParseServer()->setUsername(QStringLiteral("ann@example.org"));
}

void noPlans(ScreenContext &context)
{
    plansPage(context);
    context.main.clearPlans();
}

// The check of the subscription at start answers after the window is up,
// so the banner's states are set once it is shown.
enum class PlansPageOpens { Nothing, Invitation, SubscribeForm, DeleteDialog };

std::function<void(ScreenContext &, QQuickWindow &)> onPlansPage(PlansPageOpens opens)
{
    return [opens](ScreenContext &context, QQuickWindow &window) {
        mainFormOf(QString(), QString())(context, window);
        if (opens == PlansPageOpens::Invitation) {
            context.main.setEmailSubscriptionStatus(1);
        } else if (opens == PlansPageOpens::SubscribeForm) {
            context.main.setEmailSubscriptionStatus(1);
            context.main.requestShowSubscribe();
        } else if (opens == PlansPageOpens::DeleteDialog) {
            if (QObject *dialog = window.findChild<QObject *>(QStringLiteral("deleteSelectDialog"))) {
                QMetaObject::invokeMethod(dialog, "populate");
                QMetaObject::invokeMethod(dialog, "open");
            }
        }
        restAnimations(900);
    };
}

// A plan row clicked as a user would: the named cell of the row at a
// position of the table, with the button, once the page is up; the menu or
// dialog it opens rests before the picture.
std::function<void(ScreenContext &, QQuickWindow &)> onPlanRow(int row, const char *cell, Qt::MouseButton button)
{
    return [row, cell, button](ScreenContext &context, QQuickWindow &window) {
        mainFormOf(QString(), QString())(context, window);
        auto *view = window.findChild<QQuickItem *>(QStringLiteral("plansListView"));
        QQuickItem *item = nullptr;
        if (view)
            QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, row));
        auto *target = item ? item->findChild<QQuickItem *>(QString::fromLatin1(cell)) : nullptr;
        if (!target)
            return;
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(&window, button, {}, centre.toPoint());
        restAnimations(700);
    };
}

// Three Active rows in a run: one block without shadows between them.
void activeRun(ScreenContext &context)
{
    plansPage(context);
    for (int i = 0; i < 3; ++i) {
        if (Plan *plan = context.main.getPlan(i))
            plan->updatePlanStatus(PlanStatusEnum::Active, true);
    }
}

// The settings page on one of its inner tabs, once it has faded in (the
// fade moves on with the frames drawn, not with the clock).
std::function<void(ScreenContext &, QQuickWindow &)> settingsTabShown(int index)
{
    return [index](ScreenContext &, QQuickWindow &window) {
        const QList<QQuickItem *> roots = window.contentItem()->childItems();
        if (roots.isEmpty())
            return;
        QMetaObject::invokeMethod(roots.first(), "showTab", Q_ARG(QVariant, index));
        QQuickItem *bar = roots.first()->findChild<QQuickItem *>(QStringLiteral("settingsTabBar"));
        // The page is the tab that holds the bar, which it makes when it first shows.
        QQuickItem *page = bar;
        while (page && !page->property("tabName").isValid())
            page = page->parentItem();
        (void)QTest::qWaitFor([&window, page] {
            window.update();
            return !page || page->opacity() == 1.0;
        }, scaledTimeout(10000));
        restAnimations(300);
    };
}

// A settings tab with the tool tip of one of its controls shown, as a
// pointer resting on the control shows it.
std::function<void(ScreenContext &, QQuickWindow &)> settingsToolTipShown(int index, const QString &control)
{
    return [index, control](ScreenContext &context, QQuickWindow &window) {
        settingsTabShown(index)(context, window);
        const QList<QQuickItem *> items = visualDescendants(window.contentItem());
        const auto found = std::find_if(items.begin(), items.end(), [&control](QQuickItem *item) { return item->objectName() == control; });
        if (found == items.end())
            return;
        QQuickItem *item = *found;
        QQmlExpression show(qmlContext(item), item, QStringLiteral("ToolTip.show(ToolTip.text)"));
        show.evaluate();
        if (show.hasError())
            qWarning().noquote() << show.error().toString();
        restAnimations(300);
    };
}

// The System, Accountability and Sync tabs: signed in or not, partners of
// every state (as a fetch would bring them), the plans' enabled state as a
// plan tick finds it.
void signInForSettings(ScreenContext &context)
{
    ControllerParseServer *cloud = context.main.controllerParseServer();
    cloud->setUsername(QStringLiteral("ann@example.org"));
    cloud->setLoggedIn(ControllerParseServer::LoggedIn);
}

std::function<void(ScreenContext &)> systemTab(bool signedIn)
{
    return [signedIn](ScreenContext &context) {
        plainRootWindow(context);
        ControllerSettings *settings = context.main.controllerSettings();
        settings->setAnonDataEnabled(signedIn ? 0 : -1);
        settings->setAutoCoachFrequency(2);
        if (signedIn) {
            signInForSettings(context);
            context.main.checkPlans();
        }
    };
}

std::function<void(ScreenContext &)> partnersOfEachState(bool locked)
{
    return [locked](ScreenContext &context) {
        plainRootWindow(context);
        signInForSettings(context);
        const QDateTime now = context.main.getUtilsFunctionsObject()->getCurrentDateTimeUtc();
        const auto partner = [](const QString &id, const QString &name, const QString &email, const QString &status,
                                const QString &activatesAt) {
            return QJsonObject{{"id", id}, {"name", name}, {"email", email}, {"status", status},
                               {"confirmedAt", status == QLatin1String("confirmed") ? "2026-01-05T09:30:00.000Z" : ""},
                               {"activatesAt", activatesAt}};
        };
        const QJsonArray partners = {
            partner(QStringLiteral("p1"), QStringLiteral("Sam Porter"), QStringLiteral("sam@example.org"), QStringLiteral("pending"), QString()),
            partner(QStringLiteral("p2"), QString(), QStringLiteral("kim@example.org"), QStringLiteral("pending"), QString()),
            partner(QStringLiteral("p3"), QStringLiteral("Alex Moreau"), QStringLiteral("alex@example.org"), QStringLiteral("confirmed"), QString()),
            partner(QStringLiteral("p4"), QStringLiteral("Jo Tanaka"), QStringLiteral("jo@example.org"), QStringLiteral("confirmed"),
                    now.addSecs(30 * 60).toString(Qt::ISODateWithMs)),
            partner(QStringLiteral("p5"), QStringLiteral("Lee Novak"), QStringLiteral("lee@example.org"), QStringLiteral("confirmed"),
                    now.addSecs(25 * 3600 + 10 * 60).toString(Qt::ISODateWithMs))};
        context.main.controllerParseServer()->accountabilityPartners()->applyPartners(
            {{"lockPartners", locked}, {"partners", partners}});
        if (locked)
            context.main.checkPlans();
    };
}

// A settings tab with one of its dialogs open, once it has scaled in.
std::function<void(ScreenContext &, QQuickWindow &)> settingsDialogShown(int index, const QString &dialog)
{
    return [index, dialog](ScreenContext &context, QQuickWindow &window) {
        settingsTabShown(index)(context, window);
        const QList<QQuickItem *> roots = window.contentItem()->childItems();
        QObject *popup = roots.isEmpty() ? nullptr : roots.first()->findChild<QObject *>(dialog);
        if (!popup)
            return;
        QMetaObject::invokeMethod(popup, "open");
        (void)QTest::qWaitFor([&window, popup] {
            window.update();
            return popup->property("opened").toBool();
        }, scaledTimeout(5000));
        restAnimations(300);
    };
}

std::function<void(ScreenContext &)> syncTab(bool on)
{
    return [on](ScreenContext &context) {
        plainRootWindow(context);
        context.main.setFolderDeviceSyncDirection(FolderDeviceSyncDirectionEnum::Both);
        context.main.setFolderDeviceSync(on);
        if (on)
            context.main.checkPlans();
    };
}

// The plan wizard over the main form, opened once the window is up (the
// main window makes the frame when the wizard turns visible): on a new plan
// of a rule type, or on a sample plan; `then` runs on the frame once it rests.
enum class WizardOpens { Page, EditApproval, PendingApproval, UnsavedChanges, EmptyAllowlist };

// The page rises into place, its title fades in and the dialogs scale in;
// each frame moves them on, and the underline follows the title.
void waitForWizardRest(QObject &frame, QQuickWindow &window)
{
    QObject *stack = frame.findChild<QObject *>(QStringLiteral("planWizardMainStack"));
    QObject *overlays = frame.findChild<QObject *>(QStringLiteral("planWizardOverlayStack"));
    QObject *title = frame.findChild<QObject *>(QStringLiteral("planWizardTitle"));
    (void)QTest::qWaitFor([&] {
        window.update();
        return stack && title && !stack->property("busy").toBool() && !(overlays && overlays->property("busy").toBool())
               && title->property("opacity").toReal() >= 1.0;
    }, scaledTimeout(5000));
    // The underline's animation, in animation time.
    (void)QTest::qWaitFor([&window] {
        window.update();
        return false;
    }, 700 / ScreenRegistry::animationSpeed());
}

std::function<void(ScreenContext &, QQuickWindow &)> planWizard(const QString &planName, int ruleType,
                                                                 WizardOpens opens = WizardOpens::Page)
{
    return [planName, ruleType, opens](ScreenContext &context, QQuickWindow &window) {
        WindowControllerMain &main = context.main;
        ControllerPlanWizard *wizard = main.getControllerPlanWizard();
        if (planName.isEmpty() && ruleType < 0) {
            main.createPlan();
        } else if (planName.isEmpty()) {
            // A new plan that has its type already opens on that type's page.
            auto *plan = new Plan();
            plan->rule()->setType(RuleTypeEnum::Type(ruleType));
            main.createPlan(plan);
        } else if (Plan *plan = main.findPlanByName(planName)) {
            main.editPlan(main.planList()->items().indexOf(plan), opens == WizardOpens::EmptyAllowlist ? 2 : 0);
        }
        QObject *frame = nullptr;
        (void)QTest::qWaitFor([&] { return (frame = window.findChild<QObject *>(QStringLiteral("planWizard"))) != nullptr; }, scaledTimeout(5000));
        if (!frame)
            return;
        const char *dialog = nullptr;
        switch (opens) {
        case WizardOpens::Page:
            break;
        case WizardOpens::EditApproval:
            // A running plan of an account with partners, renamed.
            main.controllerParseServer()->setHasPartners(true);
            wizard->currentPlan()->setName(planName + QStringLiteral(" (mornings)"));
            QMetaObject::invokeMethod(frame, "saving");
            break;
        case WizardOpens::PendingApproval:
            dialog = "planWizardPendingApprovalDialog";
            break;
        case WizardOpens::UnsavedChanges:
            dialog = "planWizardUnsavedChangesDialog";
            break;
        case WizardOpens::EmptyAllowlist:
            dialog = "planWizardEmptyAllowlistDialog";
            break;
        }
        if (dialog) {
            if (QObject *popup = frame->findChild<QObject *>(QString::fromLatin1(dialog)))
                QMetaObject::invokeMethod(popup, "open");
        }
        waitForWizardRest(*frame, window);
    };
}

// The plan wizard at its Schedule step: over a new plan that `setUp` gives
// its rule and schedule, or over a sample plan; `drive` then acts on the
// page (selects days, opens the editor) before the frame comes to rest.
std::function<void(ScreenContext &, QQuickWindow &)> scheduleWizard(const QString &planName, std::function<void(Plan *)> setUp,
                                                                    std::function<void(QObject *)> drive = {})
{
    return [planName, setUp, drive](ScreenContext &context, QQuickWindow &window) {
        WindowControllerMain &main = context.main;
        const int schedulePage = 3;
        if (planName.isEmpty()) {
            auto *plan = new Plan();
            plan->rule()->setType(RuleTypeEnum::JustBlock);
            if (setUp)
                setUp(plan);
            main.createPlan(plan, schedulePage);
        } else if (Plan *plan = main.findPlanByName(planName)) {
            main.editPlan(main.planList()->items().indexOf(plan), schedulePage);
        }
        QObject *frame = nullptr;
        (void)QTest::qWaitFor([&] { return (frame = window.findChild<QObject *>(QStringLiteral("planWizard"))) != nullptr; }, scaledTimeout(5000));
        if (!frame)
            return;
        if (drive) {
            if (auto *page = frame->property("currentPage").value<QObject *>())
                drive(page);
        }
        waitForWizardRest(*frame, window);
    };
}

// A click on a day of a schedule page, by its place in the page's list.
void clickDay(QObject *page, int position)
{
    QMetaObject::invokeMethod(page, "toggleDay", Q_ARG(QVariant, position));
}

// The Protection and Details steps of the plan wizard on a sample plan that
// `setUp` has protected (an empty name: a new plan); once the step rests,
// `then` runs in the page's own scope (a menu, a dialog).
std::function<void(ScreenContext &)> wizardAccount(bool signedIn, bool partners, std::function<void(WindowControllerMain &)> setUp)
{
    return [=](ScreenContext &context) {
        mainFormSignedIn(signedIn)(context);
        context.main.controllerParseServer()->setHasPartners(partners);
        if (setUp)
            setUp(context.main);
    };
}

void protectSamples(WindowControllerMain &main)
{
    if (Plan *reading = main.findPlanByName(QStringLiteral("Reading Goal"))) {
        reading->protectionStandby()->setType(protectionType::Password);
        reading->protectionStandby()->setPassword(QStringLiteral("standby"));
        reading->protectionPause()->setType(protectionType::Random);
        reading->protectionPause()->setRandomLength(4);
        reading->protectionAllowlist()->setType(protectionType::Enforced);
        reading->rule()->setPauseCount(3);
        reading->schedule()->setActiveProtectionRunUpMins(15);
    }
    if (Plan *deep = main.findPlanByName(QStringLiteral("Deep Work"))) {
        deep->protectionActive()->setRandomLength(12);
        deep->protectionActive()->setPerfectPassword(true);
        deep->protectionPause()->setType(protectionType::Password);
        deep->protectionPause()->setPassword(QStringLiteral("pause"));
        deep->protectionDisabled()->setType(protectionType::Enforced);
        deep->rule()->setPauseCount(3);
        deep->rule()->setActiveDelayLength(300);
        deep->schedule()->setActiveProtectionRunUpMins(30);
    }
    if (Plan *breaks = main.findPlanByName(QStringLiteral("Eye Breaks"))) {
        breaks->protectionSkipBreak()->setType(protectionType::Random);
        breaks->protectionSkipBreak()->setRandomLength(6);
        breaks->rule()->setSkipCount(2);
    }
    if (Plan *exam = main.findPlanByName(QStringLiteral("Exam Week"))) {
        exam->setWebPunisherEnabled(true);
        exam->setSyncDevices({{QStringLiteral("studio-desk"), false}, {QStringLiteral("_default"), true}});
    }
}

// A page's own scope scrolled to the end of its content.
const QString kScrollToEnd = QStringLiteral("_content.parent.parent.parent.contentY = _content.height - _content.parent.parent.parent.height");

// The account's devices as the cloud lists them, this computer first (the
// screenshot program has no cloud; the dialog takes them in place of its list).
const QString kSampleDevices = QStringLiteral(
    "_syncDialog.devices = [{name: 'studio-desk', os: 'debian', isCurrent: true, lastSeen: '2026-03-04T09:28:00Z'},"
    " {name: 'studio-laptop', os: 'macos', lastSeen: '2026-03-03T18:05:00Z'},"
    " {name: 'office-pc', os: 'windows', lastSeen: '2026-01-12T08:00:00Z'}]");

// `shows` names an item that `then` brings up later (after a dialog has
// opened, say): the picture waits until it is on screen.
std::function<void(ScreenContext &, QQuickWindow &)> wizardStep(const QString &planName, int page, const QString &then = QString(),
                                                                 const QString &shows = QString())
{
    return [=](ScreenContext &context, QQuickWindow &window) {
        WindowControllerMain &main = context.main;
        if (Plan *plan = main.findPlanByName(planName))
            main.editPlan(main.planList()->items().indexOf(plan), page);
        else
            main.createPlan(nullptr, page);
        QObject *frame = nullptr;
        (void)QTest::qWaitFor([&] { return (frame = window.findChild<QObject *>(QStringLiteral("planWizard"))) != nullptr; }, scaledTimeout(5000));
        if (!frame)
            return;
        waitForWizardRest(*frame, window);
        QObject *shown = frame->property("currentPage").value<QObject *>();
        if (shown && !then.isEmpty()) {
            QQmlExpression expression(qmlContext(shown), shown, then);
            expression.evaluate();
            if (expression.hasError())
                qWarning().noquote() << "Screen step failed:" << expression.error().toString();
        }
        if (!shows.isEmpty())
            (void)QTest::qWaitFor([&] {
                window.update();
                const auto *item = window.findChild<QQuickItem *>(shows);
                return item && item->isVisible() && item->opacity() > 0.0;
            }, scaledTimeout(5000));
        drawUntilRest(window, 700);
    };
}

// The quick-timer windows on a Quick plan of their own: stopped for a start
// (with the delay, the screen break and the reshow on, or all off), running
// with ten minutes left for an extend (and with a lowered length refused).
enum class QuickShows { Start, StartOptions, Extend, ExtendMinimum };

std::function<void(ScreenContext &)> quickTimerPlan(QuickShows shows)
{
    return [shows](ScreenContext &context) {
        auto *plan = new Plan();
        plan->setName(QStringLiteral("Writing Sprint"));
        plan->rule()->setType(RuleTypeEnum::JustBlock);
        PlanScheduleHandler *schedule = plan->schedule();
        schedule->setStyle(scheduleStyle::Quick);
        schedule->setQuickTimeTotal(50 * 60);
        const bool options = shows == QuickShows::StartOptions;
        schedule->setQuickDelayEnabled(options);
        schedule->setQuickDelayTime(15 * 60);
        schedule->setQuickBreakEnabled(options);
        schedule->setQuickBreakTime(10 * 60);
        schedule->setQuickReshow(options);
        plan->updatePlanStatus(PlanStatusEnum::Disabled, true);
        context.main.commitPlanChange(plan);
        const bool extend = shows == QuickShows::Extend || shows == QuickShows::ExtendMinimum;
        if (extend) {
            plan->updatePlanStatus(PlanStatusEnum::Active, true);
            schedule->setQuickTimeLeft(600);
        }
        context.scope.setContextProperty(
            QStringLiteral("quickTimerShowcase"),
            QVariantMap{{QStringLiteral("index"), context.main.planIndexById(plan->uuid())},
                        {QStringLiteral("planName"), plan->name()},
                        {QStringLiteral("extend"), extend}});
    };
}

// Apply with the length lowered below the one the window opened with.
void refuseLowerLength(ScreenContext &context, QQuickWindow &window)
{
    waitForWindowOpening(context, window);
    QObject *editor = window.findChild<QObject *>(QStringLiteral("sessionEditor"));
    if (!editor)
        return;
    QMetaObject::invokeMethod(editor, "setValue", Q_ARG(QVariant, 5));
    QMetaObject::invokeMethod(&window, "acceptValues");
    restAnimations(400);
}

// The clock strip or the count badges.
std::function<void(ScreenContext &)> panels(const QString &which)
{
    return [which](ScreenContext &context) {
        context.scope.setContextProperty(QStringLiteral("panelsShowcase"), which);
    };
}

// A small window of the Plans tab, opened as its menu entries and buttons
// open it: the quick add for a plan's application block list with a value
// typed, the template library with its first row picked, the confirmation
// of a deletion for a plan whose name holds markup characters.
enum class PlansPageWindow { QuickAdd, TemplateImport, Confirmation };

std::function<void(ScreenContext &, QQuickWindow &)> plansPageWindow(PlansPageWindow which)
{
    return [which](ScreenContext &context, QQuickWindow &window) {
        mainFormOf(QString(), QString())(context, window);
        if (which == PlansPageWindow::QuickAdd) {
            QObject *dialog = window.findChild<QObject *>(QStringLiteral("appendTargetDialog"));
            if (!dialog)
                return;
            QMetaObject::invokeMethod(dialog, "show", Q_ARG(QVariant, 0), Q_ARG(QVariant, QStringLiteral("applications")),
                                      Q_ARG(QVariant, true));
            if (QObject *value = dialog->findChild<QObject *>(QStringLiteral("appendTargetValue")))
                value->setProperty("text", QStringLiteral("chatter"));
        } else if (which == PlansPageWindow::TemplateImport) {
            context.main.requestTemplates();
            restAnimations(700);
            if (auto *area = window.findChild<QQuickItem *>(QStringLiteral("templateTableArea"))) {
                // Below the 50 px header, in the middle of the first row.
                const QPointF row = area->mapToScene(QPointF(area->width() / 3, 75));
                QTest::mouseClick(&window, Qt::LeftButton, {}, row.toPoint());
            }
        } else {
            QObject *dialog = window.findChild<QObject *>(QStringLiteral("planConfirmationWindow"));
            if (!dialog)
                return;
            dialog->setProperty("title", QStringLiteral("Delete Plan?"));
            dialog->setProperty("confirmMessage", QStringLiteral("Are you sure you want to delete this plan?"));
            dialog->setProperty("boldText", QStringLiteral("Deep Work <b>& friends</b>"));
            QMetaObject::invokeMethod(dialog, "show", Q_ARG(QVariant, QVariant()));
        }
        restAnimations(700);
    };
}


// The website and application steps on a listed plan with targets of each
// kind; the predefined groups and the recent websites in the activity store
// are there for the overlay pages, which `opens` lays over the step.
enum class TargetOpens { Step, ListsMenu, AddTarget, AddTyped, Lists };

struct TargetPlan {
    bool apps = false;
    RuleTypeEnum::Type rule = RuleTypeEnum::JustBlock;
    PlanStatusEnum::Type status = PlanStatusEnum::Disabled;
    BlockingTypeEnum::Type blocking = BlockingTypeEnum::BlockTargets;
    int addTargetTab = 0;
};

void addSampleGroups(WindowControllerMain &main)
{
    if (!main.predefinedSitesHandlers().isEmpty())
        return;
    const auto group = [&main](bool apps, const QString &name, const QVariantList &targets) {
        main.appendPredefinedHandler(apps, name);
        const QList<TargetListHandler *> groups = apps ? main.predefinedAppsHandlers() : main.predefinedSitesHandlers();
        groups.last()->appendTargets(true, targets);
    };
    const auto target = [](const char *type, const char *value, int match) {
        return QVariantMap{{"type", QString::fromLatin1(type)}, {"value", QString::fromLatin1(value)}, {"matchType", match}};
    };
    group(false, QStringLiteral("Social"), {target("URL", "social.example.com", 3), target("URL", "friends.example.net", 0),
                                            target("Title", "Photo feed", 0)});
    group(false, QStringLiteral("Shopping"), {target("URL", "shop.example.org", 0)});
    group(true, QStringLiteral("Games"), {target("Process Name", "arena", 2), target("Application Name", "Puzzle Quest", 2),
                                          target("Process Path", "/opt/games/bin/racer", 0)});
    group(true, QStringLiteral("Chat"), {target("Window Title", "Team chat", 0)});
    saveWebsiteVisits(*main.getControllerStatistic(),
                      {"news.example.com", "video.example.org", "docs.example.net", "mail.example.com", "maps.example.org",
                       "weather.example.com", "forum.example.net", "recipes.example.org", "music.example.com"});
}

// Added before the window loads, so that the plans page lists it from the start.
std::function<void(ScreenContext &)> targetPlan(TargetPlan shape)
{
    return [shape](ScreenContext &context) {
        plainRootWindow(context);
        WindowControllerMain &main = context.main;
        addSampleGroups(main);
        auto *plan = new Plan();
        plan->setName(QStringLiteral("Quiet Mornings"));
        plan->rule()->setType(shape.rule);
        plan->setBlockingType(shape.blocking);
        TargetListHandler *sites = plan->websitesHandler();
        sites->appendTargets(true, {QVariantMap{{"type", "URL"}, {"value", "news.example.com"}, {"matchType", 0}},
                                    QVariantMap{{"type", "URL"}, {"value", "video.example.org"}, {"matchType", 3}},
                                    QVariantMap{{"type", "Title"}, {"value", "Live stream"}, {"matchType", 0}},
                                    QVariantMap{{"type", "URL"}, {"value", "^shop\\..*"}, {"matchType", 1}}});
        sites->appendTarget(false, QStringLiteral("URL"), QStringLiteral("docs.example.net"), 2);
        TargetListHandler *apps = plan->applicationsHandler();
        apps->appendTargets(true, {QVariantMap{{"type", "Process Name"}, {"value", "chatter"}, {"matchType", 2}},
                                   QVariantMap{{"type", "Window Title"}, {"value", "Solitaire"}, {"matchType", 0}},
                                   QVariantMap{{"type", "Process Path"}, {"value", "/usr/games/arena"}, {"matchType", 0}}});
        apps->appendTarget(false, QStringLiteral("Application Name"), QStringLiteral("Text Editor"), 2);
        main.planList()->appendPlan(plan);
        plan->updatePlanStatus(shape.status, true);
    };
}

std::function<void(ScreenContext &, QQuickWindow &)> targetStep(TargetPlan shape, TargetOpens opens)
{
    return [shape, opens](ScreenContext &context, QQuickWindow &window) {
        WindowControllerMain &main = context.main;
        Plan *plan = main.findPlanByName(QStringLiteral("Quiet Mornings"));
        main.editPlan(int(main.planList()->items().indexOf(plan)),
                      shape.apps ? ControllerPlanWizard::APPLICATIONS : ControllerPlanWizard::WEBSITES);
        QObject *frame = nullptr;
        (void)QTest::qWaitFor([&] { return (frame = window.findChild<QObject *>(QStringLiteral("planWizard"))) != nullptr; }, scaledTimeout(5000));
        if (!frame)
            return;
        waitForWizardRest(*frame, window);
        QObject *stack = frame->findChild<QObject *>(QStringLiteral("planWizardMainStack"));
        QObject *page = stack ? stack->property("currentItem").value<QObject *>() : nullptr;
        if (!page)
            return;
        switch (opens) {
        case TargetOpens::Step:
            break;
        case TargetOpens::ListsMenu:
            if (QObject *menu = page->findChild<QObject *>(QStringLiteral("listsMenu")))
                QMetaObject::invokeMethod(menu, "open");
            break;
        case TargetOpens::AddTarget:
        case TargetOpens::AddTyped:
            QMetaObject::invokeMethod(page, "addTargetPageOpen");
            break;
        case TargetOpens::Lists:
            QMetaObject::invokeMethod(page, "targetListPageOpen", Q_ARG(bool, true));
            break;
        }
        QObject *overlays = frame->findChild<QObject *>(QStringLiteral("planWizardOverlayStack"));
        QObject *overlay = overlays ? overlays->property("currentItem").value<QObject *>() : nullptr;
        if (overlay && opens == TargetOpens::Lists) {
            if (QObject *groups = overlay->findChild<QObject *>(QStringLiteral("groupBox")))
                groups->setProperty("currentIndex", 1);
        } else if (overlay) {
            if (QObject *tabs = overlay->findChild<QObject *>(QStringLiteral("addTargetTabs")))
                tabs->setProperty("currentIndex", shape.addTargetTab);
            if (opens == TargetOpens::AddTyped) {
                // A paste of five lines, one of them in the plan already, and a line typed after it.
                QObject *field = overlay->findChild<QObject *>(QStringLiteral("typedTargetsField"));
                const QString paste = shape.apps ? QStringLiteral("chatter\nstreamer\nmailer\n\nplayer\nviewer\n")
                                                 : QStringLiteral("news.example.com\nsports.example.org\n\nblog.example.net\n"
                                                                  "clips.example.com\nradio.example.org\n");
                if (field) {
                    field->setProperty("text", paste);
                    field->setProperty("text", shape.apps ? QStringLiteral("editor") : QStringLiteral("travel.example"));
                }
            }
        }
        waitForWizardRest(*frame, window);
    };
}

Screen targetScreen(const QString &name, TargetPlan shape, TargetOpens opens)
{
    return {name, kRootWindow, QSize(1000, 700), targetPlan(shape), targetStep(shape, opens)};
}

} // namespace

namespace ScreenRegistry {

// The onboarding wizard at a step, with the answers of a first start that
// chose to focus at work and limit gaming; the summary is reached by Next.
std::function<void(ScreenContext &)> onboardingAt(int step)
{
    return [step](ScreenContext &context) {
        ControllerOnboarding *onboarding = context.main.getControllerOnboarding();
        onboarding->reset();
        onboarding->setSelectedUseCases(ControllerOnboarding::FocusWork | ControllerOnboarding::LimitGaming);
        onboarding->setSelectedTargetCategories(onboarding->suggestedTargetsForUseCases(onboarding->selectedUseCases()));
        if (step >= 2)
            onboarding->setScheduleType(2);
        if (step >= 3) {
            onboarding->setScheduleType(0);
            onboarding->setPlanEnabled(ControllerOnboarding::FocusWork, true);
            onboarding->setPlanScheduleOverride(ControllerOnboarding::LimitGaming, 3);
        }
        onboarding->setCurrentStep(std::min(step, 2));
    };
}

void onboardingNext(ScreenContext &, QQuickWindow &window)
{
    const QList<QQuickItem *> roots = window.contentItem()->childItems();
    if (!roots.isEmpty())
        QMetaObject::invokeMethod(roots.first(), "next");
    // The step dots ease to their new widths; each frame moves them on.
    drawUntilRest(window, 800);
}

// ---- The ways out of a protected plan: the plans page's challenge window
// and stop-code dialogs. Each screen puts back what it changed (the sample
// plan's protection, the account's partners and login), so the screens
// after it see the sample plans as they were.

enum class ChallengeShows { Typing, Refused, Pause, Failed, Sent, Overwrite };

// The challenge window for the Active sample plan's protection: a few
// characters typed (a password accepted with them: refused), the pause length, a partner request refused (nobody is
// signed in here) or sent, or the question before a pending one is replaced.
std::function<QImage(ScreenContext &)> challengeWindow(protectionType::Type type, ChallengeShows shows)
{
    return [=](ScreenContext &context) {
        WindowControllerMain &main = context.main;
        ControllerParseServer *cloud = main.controllerParseServer();
        Plan *plan = main.findPlanByName(QStringLiteral("Deep Work"));
        if (!plan)
            return QImage();
        const bool pause = shows == ChallengeShows::Pause;
        PlanProtectionHandler *handler = pause ? plan->protectionPause() : plan->protectionActive();
        const PlanProtectionHandler before(handler, nullptr);
        const bool partners = cloud->hasPartners();
        const int loggedIn = cloud->loggedIn();
        handler->setType(type);
        handler->setPassword(QStringLiteral("Secret1"));
        handler->setRandomLength(24);
        handler->setPerfectPassword(true);
        const bool password = type == protectionType::Password;
        cloud->setHasPartners(!password);
        cloud->setLoggedIn(password ? ControllerParseServer::LoggedIn : ControllerParseServer::LoggedOut);

        QQmlComponent component(&context.engine, QUrl(QStringLiteral("qrc:/QML/MainForm/PasswordRectangle.qml")));
        std::unique_ptr<QObject> root(component.create(&context.scope));
        auto *window = qobject_cast<QQuickWindow *>(root.get());
        QImage image;
        if (window) {
            QMetaObject::invokeMethod(window, "show", Q_ARG(QVariant, type == protectionType::Random),
                                      Q_ARG(QVariant, pause ? QStringLiteral("protectionPause") : QStringLiteral("protectionActive")),
                                      Q_ARG(QVariant, true), Q_ARG(QVariant, main.planList()->items().indexOf(plan)),
                                      Q_ARG(QVariant, QVariant()));
            QObject *entry = window->findChild<QObject *>(QStringLiteral("challengeEntry"));
            QObject *state = window->findChild<QObject *>(QStringLiteral("challengeState"));
            QObject *button = window->findChild<QObject *>(QStringLiteral("requestPartnerButton"));
            // A few letters typed, the random text's two at a time as it allows.
            if (entry && password)
                entry->setProperty("text", QStringLiteral("Secr"));
            for (int typed = 2; entry && !password && shows != ChallengeShows::Sent && typed <= 6; typed += 2)
                entry->setProperty("text", window->property("password").toString().left(typed));
            if ((shows == ChallengeShows::Failed || shows == ChallengeShows::Sent) && button)
                QMetaObject::invokeMethod(button, "clicked", Q_ARG(qreal, 0), Q_ARG(qreal, 0));
            if (shows == ChallengeShows::Sent && state) {
                // The reply a signed-in account would get, with one partner still waiting to become active.
                state->setProperty("awaitingReply", true);
                emit cloud->approvalCodeSent(QStringLiteral("screenshot"), QString(), 2, 1);
            }
            if (shows == ChallengeShows::Overwrite && state)
                state->setProperty("overlayShown", true);
            if (shows == ChallengeShows::Refused && state)
                QMetaObject::invokeMethod(state, "tryAccept");
            if (QTest::qWaitForWindowExposed(window)) {
                drawUntilRest(*window, 400);
                image = grabShown(*window);
            }
            window->setVisible(false);
        }
        handler->updateFrom(&before);
        cloud->setHasPartners(partners);
        cloud->setLoggedIn(loggedIn);
        return image;
    };
}

enum class StopCodeShows { Partner, Support, Sent, Pending, Offline };

// The plans page's stop-code dialogs over the main window, for the running
// sample plans (Deep Work and Evening News): the partner request with a
// reason typed, the support form signed out, the sent request, the question
// before a pending request is replaced, and the offline code.
std::function<QImage(ScreenContext &)> stopCodeDialog(StopCodeShows shows)
{
    return [=](ScreenContext &context) {
        ControllerParseServer *cloud = context.main.controllerParseServer();
        const bool partners = cloud->hasPartners();
        const int loggedIn = cloud->loggedIn();
        plainRootWindow(context);
        cloud->setHasPartners(shows != StopCodeShows::Support);
        cloud->setLoggedIn(ControllerParseServer::LoggedOut);
        QQmlComponent component(&context.engine, QUrl(kRootWindow));
        std::unique_ptr<QObject> root(component.create(&context.scope));
        auto *window = qobject_cast<QQuickWindow *>(root.get());
        QImage image;
        if (window) {
            window->resize(1200, 760);
            window->show();
            if (QTest::qWaitForWindowExposed(window)) {
                drawUntilRest(*window, 300);
                mainFormOf(QString(), QString())(context, *window);
                drawUntilRest(*window, 300);
                QObject *dialog = window->findChild<QObject *>(QStringLiteral("stopCodeRequestDialog"));
                QObject *legacy = window->findChild<QObject *>(QStringLiteral("legacyStopCodeDialog"));
                if (shows == StopCodeShows::Offline && legacy) {
                    QMetaObject::invokeMethod(legacy, "open");
                } else if (dialog) {
                    QMetaObject::invokeMethod(dialog, "populate", Q_ARG(QVariant, QString()));
                    QMetaObject::invokeMethod(dialog, "open");
                    if (QObject *reason = dialog->findChild<QObject *>(QStringLiteral("stopCodeReasonField")))
                        reason->setProperty("text", QStringLiteral("Exams are over, I need the video lectures"));
                    if (shows == StopCodeShows::Support)
                        dialog->setProperty("supportWarningVisible", true);
                    if (shows == StopCodeShows::Sent) {
                        // The reply a signed-in account would get for its request.
                        dialog->setProperty("requesting", true);
                        emit cloud->approvalCodeSent(QStringLiteral("screenshot"), QString(), 1, 0);
                    }
                    if (shows == StopCodeShows::Pending) {
                        if (QObject *pending = window->findChild<QObject *>(QStringLiteral("stopPendingOverwriteDialog")))
                            QMetaObject::invokeMethod(pending, "open");
                    }
                }
                drawUntilRest(*window, 900);
                image = grabShown(*window);
            }
            window->setVisible(false);
        }
        cloud->setHasPartners(partners);
        cloud->setLoggedIn(loggedIn);
        return image;
    };
}

// Sample activity of the week up to the fixed clock (Wednesday 4 March 2026,
// 09:30): applications and websites with their active and on-screen time,
// refreshed before the screen is made, on today's range.
void sampleActivity(ScreenContext &context)
{
    plainRootWindow(context);
    ControllerStatistic *stat = context.main.getControllerStatistic();
    stat->clearHistory();
    struct Sample { const char *app; const char *site; int day; int minute; int focused; int visible; };
    const Sample samples[] = {
        {"Text Editor", "", 4, 360, 2700, 3100}, {"Text Editor", "", 4, 470, 1500, 1600},
        {"Mail", "", 4, 410, 900, 2400}, {"Mail", "", 4, 530, 300, 400},
        {"Terminal", "", 4, 430, 1200, 1300}, {"Calendar", "", 4, 455, 240, 600},
        {"Music Player", "", 4, 440, 60, 3000}, {"Firefox", "docs.example.org", 4, 380, 1300, 1400},
        {"Firefox", "news.example.com", 4, 500, 640, 700}, {"Firefox", "video.example.net", 4, 515, 420, 900},
        {"Firefox", "", 4, 520, 30, 40}, {"Chat", "", 4, 540, 180, 200},
        {"Text Editor", "", 3, 540, 5400, 5600}, {"Mail", "", 3, 600, 1800, 2000},
        {"Firefox", "news.example.com", 3, 700, 2400, 2500}, {"Terminal", "", 2, 560, 3600, 3700},
        {"Text Editor", "", 2, 620, 1200, 1300},
    };
    for (const Sample &sample : samples) {
        ActivityInfo a;
        a.startedAt = QDateTime(QDate(2026, 3, sample.day), QTime(0, 0), Qt::UTC).addSecs(sample.minute * 60);
        a.endedAt = a.startedAt.addSecs(sample.focused);
        a.appName = QString::fromLatin1(sample.app);
        a.website = *sample.site ? QString::fromLatin1(sample.site) : QString();
        a.title = a.appName;
        a.focusedTime = sample.focused;
        a.visibleTime = sample.visible;
        a.timeOffset = QStringLiteral("0");
        stat->saveLocalActivity(a);
    }
    const QString today = QStringLiteral("20260304");
    stat->setHistoryFrom(today);
    stat->setHistoryTo(today);
    stat->setHistoryText(QStringLiteral("Today:"));
    stat->updateHistoryTargets();
}

// The sample's day with one application alone: the chart's whole ring.
void sampleOneTarget(ScreenContext &context)
{
    sampleActivity(context);
    ControllerStatistic *stat = context.main.getControllerStatistic();
    stat->clearHistory();
    ActivityInfo a;
    a.startedAt = QDateTime(QDate(2026, 3, 4), QTime(9, 0), Qt::UTC);
    a.endedAt = a.startedAt.addSecs(2700);
    a.appName = QStringLiteral("Text Editor");
    a.title = a.appName;
    a.focusedTime = 2700;
    a.visibleTime = 3000;
    a.timeOffset = QStringLiteral("0");
    stat->saveLocalActivity(a);
    stat->updateHistoryTargets();
}

// The Activity tab or window on a range of the view's presets ("thisWeek":
// a day's bar each; "today") once it shows, refreshed at once; without
// activity at all when empty.
std::function<void(ScreenContext &, QQuickWindow &)> activityShows(const QString &tab, const char *preset, bool empty)
{
    return [tab, preset, empty](ScreenContext &context, QQuickWindow &window) {
        ControllerStatistic *stat = context.main.getControllerStatistic();
        if (empty)
            stat->clearHistory();
        if (!tab.isEmpty()) {
            mainFormOf(QString(), QString())(context, window);
            showTab(context, tab);
        }
        if (QObject *menu = window.findChild<QObject *>(QStringLiteral("dateMenu")))
            QMetaObject::invokeMethod(menu, preset);
        // The first refresh patches the week's new rows in, the second sorts them.
        stat->updateHistoryTargets();
        stat->updateHistoryTargets();
        restAnimations(700);
    };
}

// The coach window over these stored reports (the newest current), the
// goals text given, and the geometry of an earlier run forgotten.
std::function<void(ScreenContext &)> coachWindowState(const QJsonArray &reports, const QString &context)
{
    return [reports, context](ScreenContext &context_) {
        AnonymousUploader *coach = context_.main.getAnonymousUploader();
        coach->deleteAllReports();
        coach->saveSetting(QStringLiteral("windowGeometry"), QString());
        coach->saveSetting(QStringLiteral("coachContext"), context);
        // Undecided, as at the first start; a screen before may have answered.
        context_.main.controllerSettings()->setAnonDataEnabled(-1);
        if (!reports.isEmpty())
            storeCoachReports(coach, reports);
    };
}

// One short report of the coach's, with its range.
QJsonArray oneCoachReport()
{
    return {QJsonObject{{"text", "**Your week in focus**\nMost of your screen time went to the editor."},
                        {"meta", "<b>Wednesday 25th February 2026 - Wednesday 4th March 2026</b>"},
                        {"reportId", "screenshot"}}};
}

// The fixture's five reports, the newest rated "up" and its change applied when asked.
QJsonArray fixtureReports(bool ratedAndApplied)
{
    QJsonArray reports = fixtureCoachReports();
    if (ratedAndApplied) {
        QJsonObject newest = reports.last().toObject();
        newest.insert("feedback", "up");
        newest.insert("appliedActions", QJsonArray{0});
        reports.replace(reports.size() - 1, newest);
    }
    return reports;
}

// A report asked for, queued by a stand-in of the cloud on 127.0.0.1 that
// never answers its polls: the window shows the engine's progress text.
void coachRequestQueued(ScreenContext &context)
{
    coachWindowState({}, QString())(context);
    static std::unique_ptr<StandInHttpServer> cloud;
    cloud = std::make_unique<StandInHttpServer>();
    cloud->serve(QStringLiteral("/tokenize"), R"({"token":"tok-screenshot"})");
    cloud->serve(QStringLiteral("/functions/saveAnonymousActivity"), R"({"result":{"saved":true}})");
    cloud->serve(QStringLiteral("/functions/startCoachingInsight"),
                 R"({"result":{"status":"pending","reportId":"r-screenshot","reportsUsedToday":1}})");
    cloud->set(QStringLiteral("/functions/checkCoachingInsight"), {200, {}, 0, {}, StandInHttpServer::Behaviour::Hang});
    {
        QSettings ini(CoachFiles::aiCoachIniPath(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("TokenizeService/address"), cloud->base());
        ini.setValue(QStringLiteral("TokenizeService/bearerToken"), QString(64, QLatin1Char('0')));
    }
    AnonymousUploader *coach = context.main.getAnonymousUploader();
    context.main.controllerSettings()->setAnonDataEnabled(1);
    coach->setParseCredentials(cloud->base() + QLatin1Char('/'), "screenshot", "screenshot");
    coach->setCloudUserId(QStringLiteral("screenshot-user"));
    coach->resetUploadState();
    coach->requestInsights(QStringLiteral("2026-02-25"), QStringLiteral("2026-03-04"), QString());
    if (!QTest::qWaitFor([coach] { return !coach->uploading() && !coach->insightStatus().isEmpty(); }, scaledTimeout(10000)))
        qWarning("the coach's request was not queued");
}

// A report asked for without the consent to share: the engine's refusal under the hints.
void coachRequestRefused(ScreenContext &context)
{
    coachWindowState({}, QString())(context);
    context.main.controllerSettings()->setAnonDataEnabled(0);
}

enum class CoachShows { Window, Options, Presets, Calendar, ContextPrompt, Changes, Preview, Rating, Refusal };

// Waits until the popup of that name has opened and its entrance has ended.
void waitForPopup(QQuickWindow &window, const QString &name)
{
    (void)QTest::qWaitFor([&window, name] {
        QObject *popup = window.findChild<QObject *>(name);
        return popup && popup->property("opened").toBool();
    }, scaledTimeout(5000));
    restAnimations(200);
}

// What the coach window shows beyond its first look, opened as a user would.
std::function<void(ScreenContext &, QQuickWindow &)> coachWindowShows(CoachShows shows)
{
    return [shows](ScreenContext &, QQuickWindow &window) {
        const auto clickItem = [&window](QQuickItem *item) {
            if (item)
                QTest::mouseClick(&window, Qt::LeftButton, {},
                                  item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
            restAnimations(100);
        };
        const auto click = [&window, &clickItem](const char *name) {
            clickItem(window.findChild<QQuickItem *>(QLatin1String(name)));
        };
        switch (shows) {
        case CoachShows::Window:
            return;
        case CoachShows::Options:
            click("contextToggle");
            click("advancedToggle");
            return;
        case CoachShows::Presets:
            click("calendarIcon");
            waitForPopup(window, QStringLiteral("presetMenu"));
            return;
        case CoachShows::Calendar:
            click("rangeText");
            return;
        case CoachShows::ContextPrompt:
            if (QObject *dialog = window.findChild<QObject *>(QStringLiteral("contextPromptDialog")))
                QMetaObject::invokeMethod(dialog, "open");
            waitForPopup(window, QStringLiteral("contextPromptDialog"));
            return;
        case CoachShows::Changes:
            click("previousArrow");
            return;
        case CoachShows::Preview: {
            click("previousArrow");
            // The rows are the repeater's: found in the visual tree.
            const QList<QQuickItem *> parts = visualDescendants(window.contentItem());
            const auto button = std::find_if(parts.begin(), parts.end(), [](QQuickItem *part) {
                return part->objectName() == QLatin1String("actionButton");
            });
            clickItem(button == parts.end() ? nullptr : *button);
            return;
        }
        case CoachShows::Rating:
            click("thumbsDown");
            return;
        case CoachShows::Refusal:
            click("generateButton");
            return;
        }
    };
}

// The consent dialog over the main window, for a guest or a signed-in account.
std::function<void(ScreenContext &)> coachConsent(bool signedIn)
{
    return [signedIn](ScreenContext &context) {
        mainFormSignedIn(signedIn)(context);
        if (!signedIn)
            context.main.controllerParseServer()->setLoggedIn(ControllerParseServer::Guest);
        context.main.setShowAnonymousConsent(true);
    };
}

void waitForConsentDialog(ScreenContext &, QQuickWindow &window)
{
    waitForPopup(window, QStringLiteral("anonymousConsentDialog"));
}

const QList<Screen> &screens()
{
    static const QList<Screen> list = {
        // The theme's colour roles and the library's labels and surfaces.
        {QStringLiteral("gallery"), QStringLiteral("qrc:/ScreenshotRig/ThemeGallery.qml"), QSize(1600, 1660), publishThemeRoles, {}},
        // The base controls: buttons, combo boxes with open lists, scroll bars, fading views.
        {QStringLiteral("basecontrols"), QStringLiteral("qrc:/ScreenshotRig/BaseControlsShowcase.qml"), QSize(1400, 860), {}, openShowcasePopups},
        // The frameless dialog window with its button strip.
        {QStringLiteral("dialogwindow"), QStringLiteral("qrc:/ScreenshotRig/DialogWindowShowcase.qml"), QSize(480, 260), {}, waitForWindowOpening},
        // The notice window in its classic and modern styles, at its own size.
        {QStringLiteral("notice-classic"), ControllerNotifications::windowUrl(), QSize(),
         notice(QStringLiteral("Deep work"), QStringLiteral("Plan started"), QStringLiteral("start.wav"), QString()), {}},
        {QStringLiteral("notice-long"), ControllerNotifications::windowUrl(), QSize(),
         notice(QStringLiteral("Social media"),
                QStringLiteral("Blocked \"www.example.com\" until 17:00. The plan allows 10 more minutes after lunch."),
                QStringLiteral("blocked.wav"), QString()),
         {}},
        {QStringLiteral("notice-pomodoro"), ControllerNotifications::windowUrl(), QSize(),
         notice(QStringLiteral("Pomodoro"), QStringLiteral("Break time"), QStringLiteral("pomodoro-pause.wav"), QString()), {}},
        {QStringLiteral("notice-coach"), ControllerNotifications::windowUrl(), QSize(),
         notice(QStringLiteral("AI Coach"), QStringLiteral("Your weekly report is ready: two focused mornings more than last week."),
                QStringLiteral("notify.wav"), QStringLiteral("openAICoach")),
         {}},
        {QStringLiteral("notice-screentime"), ControllerNotifications::windowUrl(), QSize(),
         notice(QStringLiteral("Screen Time Alert"), QStringLiteral("You've been at the screen for 4h 12m today."),
                QStringLiteral("notify.wav"), QStringLiteral("screenTimeAlert")),
         {}},
        // The text fields, spin boxes and tool tips of the control library.
        {QStringLiteral("inputcontrols"), QStringLiteral("qrc:/ScreenshotRig/InputControlsShowcase.qml"), QSize(1200, 820), {}, openShowcasePopups},
        // The dialog frame and the text, time and password input dialogs, open.
        {QStringLiteral("dialog-frame"), QStringLiteral("qrc:/ScreenshotRig/InputDialogsShowcase.qml"), QSize(760, 520), showcaseDialog(QStringLiteral("frame")), openShowcasePopups},
        {QStringLiteral("dialog-text"), QStringLiteral("qrc:/ScreenshotRig/InputDialogsShowcase.qml"), QSize(760, 520), showcaseDialog(QStringLiteral("text")), openShowcasePopups},
        {QStringLiteral("dialog-time"), QStringLiteral("qrc:/ScreenshotRig/InputDialogsShowcase.qml"), QSize(760, 520), showcaseDialog(QStringLiteral("time")), openShowcasePopups},
        {QStringLiteral("dialog-password"), QStringLiteral("qrc:/ScreenshotRig/InputDialogsShowcase.qml"), QSize(760, 520), showcaseDialog(QStringLiteral("password")), openShowcasePopups},
        // The floating timer cards of an active and a paused pomodoro plan.
        {QStringLiteral("timer-active"), QString(), QSize(), {}, {}, timerCard(QStringLiteral("Deep Work"))},
        {QStringLiteral("timer-pomodoro"), QString(), QSize(), {}, {}, timerCard(QStringLiteral("Focus Sprints"))},
        // Timer cards of every kind of plan; the states of one card each:
        // waiting for its start (grey, " [Delay]"), a pomodoro waiting for
        // the user (its message twice) and a name too long for the card.
        {QStringLiteral("timer-cards"), QString(), QSize(), {}, {}, timerCards({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 2)},
        {QStringLiteral("timer-card-delay"), QString(), QSize(), {}, {}, timerCards({6}, 1)},
        {QStringLiteral("timer-card-waiting"), QString(), QSize(), {}, {}, timerCards({8}, 1)},
        {QStringLiteral("timer-card-longname"), QString(), QSize(), {}, {}, timerCards({10}, 1)},
        // The Helper window (a widget dialog: the desktop's palette in both themes).
        {QStringLiteral("helper"), QString(), QSize(), {}, {}, helperWindow},
        // The break screens (one per screen, the primary's shown): a screen
        // break of a quick timer with every control; a plan that blocks the
        // whole computer in its minimum break time; a pomodoro waiting for
        // the user; the choice, postpone-length and stop dialogs; a perfect
        // random text and, with partners, a password being typed.
        {QStringLiteral("breakscreen"), QString(), QSize(), {}, {}, breakScreen(QStringLiteral("Eye Breaks"), openBreak)},
        {QStringLiteral("breakscreen-computer"), QString(), QSize(), {}, {},
         breakScreen(QStringLiteral("Deep Work"), [](WindowControllerMain &main, BreakProtections &protections, Plan &plan) {
             openBreak(main, protections, plan);
             plan.setBlockingType(BlockingTypeEnum::BlockComputer);
             main.setPlanBreakTimeLeft(5025);
             main.setPlanBreakMinTimeActive(true);
             main.setPlanBreakMinTimeLeft(95);
         })},
        {QStringLiteral("breakscreen-pomodoro"), QString(), QSize(), {}, {},
         breakScreen(QStringLiteral("Focus Sprints"), [](WindowControllerMain &main, BreakProtections &protections, Plan &plan) {
             openBreak(main, protections, plan);
             main.breakScreens()->setPlanBreakProtectionPause(nullptr); // a pomodoro break is not postponed
             main.setPlanBreakPomodoro(true);
             main.setPlanBreakPomodoroIdle(true);
         })},
        {QStringLiteral("break-choice"), QString(), QSize(), {}, {},
         breakScreen(QStringLiteral("Eye Breaks"), openBreak, breakCall("requestSkipBreak"))},
        {QStringLiteral("break-postpone"), QString(), QSize(), {}, {},
         breakScreen(QStringLiteral("Eye Breaks"), openBreak, [](WindowControllerMain &, QQuickWindow &window) {
             QMetaObject::invokeMethod(&window, "requestSkipBreak");
             restAnimations(300);
             if (auto *dialog = window.findChild<QObject *>(QStringLiteral("breakChoiceDialog")))
                 QMetaObject::invokeMethod(dialog, "accepted");
         })},
        {QStringLiteral("break-stop"), QString(), QSize(), {}, {},
         breakScreen(QStringLiteral("Eye Breaks"), openBreak, [](WindowControllerMain &, QQuickWindow &window) {
             if (auto *dialog = window.findChild<QObject *>(QStringLiteral("stopPlanDialog")))
                 QMetaObject::invokeMethod(dialog, "open");
         })},
        {QStringLiteral("break-challenge"), QString(), QSize(), {}, {},
         breakScreen(QStringLiteral("Eye Breaks"), [](WindowControllerMain &main, BreakProtections &protections, Plan &plan) {
             openBreak(main, protections, plan);
             breakProtection(&protections.skip, protectionType::Random, 16, true);
         }, [](WindowControllerMain &main, QQuickWindow &) { main.setPlanBreakAborting(true); })},
        // The ways out of an Enforced protection: the partner approval asked
        // and sent; the stop-code request of a running plan that blocks the
        // whole computer, with a reason, to support signed out, signed in
        // without partners, sent, with the question before a pending request
        // is replaced, and the offline code.
        {QStringLiteral("partner-approval"), QString(), QSize(), {}, {},
         breakScreen(QStringLiteral("Eye Breaks"), enforcedStop, breakCall("requestStopPlan"))},
        {QStringLiteral("partner-approval-sent"), QString(), QSize(), {}, {},
         breakScreen(QStringLiteral("Eye Breaks"), enforcedStop, breakDialog("requestStopPlan", {}, BreakReply::PartnerSent))},
        {QStringLiteral("break-stopcode"), QString(), QSize(), {}, {},
         breakScreen(QStringLiteral("Deep Work"), enforcedStop,
                     breakDialog("openRequestStopCode", {{QStringLiteral("stopCodeReasonField"), QStringLiteral("My exam starts in an hour")}}))},
        {QStringLiteral("break-stopcode-support"), QString(), QSize(), {}, {},
         breakScreen(QStringLiteral("Deep Work"), [](WindowControllerMain &main, BreakProtections &protections, Plan &plan) {
             openBreak(main, protections, plan);
             breakProtection(plan.protectionActive(), protectionType::Enforced, 0, false);
             main.controllerParseServer()->setLoggedIn(ControllerParseServer::LoggedOut);
         }, [](WindowControllerMain &main, QQuickWindow &window) {
             breakDialog("openRequestStopCode", {{QStringLiteral("stopCodeReasonField"), QStringLiteral("My exam starts in an hour")},
                                                 {QStringLiteral("stopCodeEmailField"), QStringLiteral("ann@example.org")}})(main, window);
             if (QObject *dialog = window.findChild<QObject *>(QStringLiteral("emergencyCodeInputDialog")))
                 dialog->setProperty("supportWarningVisible", true);
         })},
        {QStringLiteral("break-stopcode-nopartner"), QString(), QSize(), {}, {},
         breakScreen(QStringLiteral("Deep Work"), [](WindowControllerMain &main, BreakProtections &protections, Plan &plan) {
             openBreak(main, protections, plan);
             breakProtection(plan.protectionActive(), protectionType::Enforced, 0, false);
             main.controllerParseServer()->setLoggedIn(ControllerParseServer::LoggedIn);
         }, breakDialog("openRequestStopCode"))},
        {QStringLiteral("break-stopcode-sent"), QString(), QSize(), {}, {},
         breakScreen(QStringLiteral("Deep Work"), enforcedStop, breakDialog("openRequestStopCode", {}, BreakReply::SupportSent))},
        {QStringLiteral("break-pending"), QString(), QSize(), {}, {},
         breakScreen(QStringLiteral("Deep Work"), enforcedStop, [](WindowControllerMain &main, QQuickWindow &window) {
             breakDialog("openRequestStopCode")(main, window);
             QMetaObject::invokeMethod(&window, "openPendingReplacement", Q_ARG(QVariant, QStringLiteral("emergency")),
                                       Q_ARG(QVariant, QStringList{QStringLiteral("Deep Work")}), Q_ARG(QVariant, QStringLiteral("stop")),
                                       Q_ARG(QVariant, QString()), Q_ARG(QVariant, QStringList{QStringLiteral("screenshot")}));
         })},
        {QStringLiteral("break-stopcode-offline"), QString(), QSize(), {}, {},
         breakScreen(QStringLiteral("Deep Work"), enforcedStop, [](WindowControllerMain &, QQuickWindow &window) {
             if (QObject *dialog = window.findChild<QObject *>(QStringLiteral("legacyBreakStopCodeDialog"))) {
                 QMetaObject::invokeMethod(dialog, "open");
                 restAnimations(200);
                 if (QObject *field = dialog->findChild<QObject *>(QStringLiteral("legacyStopCodeField")))
                     field->setProperty("text", QStringLiteral("NOTACODE"));
                 QMetaObject::invokeMethod(dialog, "acceptCode");
             }
         })},
        {QStringLiteral("break-challenge-password"), QString(), QSize(), {}, {},
         breakScreen(QStringLiteral("Eye Breaks"), [](WindowControllerMain &main, BreakProtections &protections, Plan &plan) {
             openBreak(main, protections, plan);
             breakProtection(plan.protectionActive(), protectionType::Password, 0, false, QStringLiteral("Secret1"));
             main.controllerParseServer()->setHasPartners(true);
         }, [](WindowControllerMain &main, QQuickWindow &window) {
             main.setPlanBreakStopping(true);
             restAnimations(300);
             for (const char key : {'S', 'e', 'c', 'r'})
                 QTest::keyClick(&window, key);
         })},
        // The older screens' widgets: sidebar entries, inputs, switches, buttons, table cells.
        {QStringLiteral("items"), QStringLiteral("qrc:/ScreenshotRig/ItemsShowcase.qml"), QSize(1100, 720), {}, openShowcasePopups},
        // Page titles and indicators, tab bar, chips, check boxes, radio buttons, cards, interval chips.
        {QStringLiteral("pagecontrols"), QStringLiteral("qrc:/ScreenshotRig/PageControlsShowcase.qml"), QSize(1400, 900), {}, openShowcasePopups},
        // The date picker popup and the date range calendar, open.
        {QStringLiteral("calendars"), QStringLiteral("qrc:/ScreenshotRig/CalendarsShowcase.qml"), QSize(1200, 500), {}, openSettledPopups},
        // The table view: a plan's block list (its match chooser open) and a cell list with a selection.
        {QStringLiteral("tableview"), QStringLiteral("qrc:/ScreenshotRig/TableViewShowcase.qml"), QSize(1200, 760), {}, clickShowcasePoints},
        // The 24-hour interval editor with a selected interval, and in harden-only mode.
        {QStringLiteral("timeline"), QStringLiteral("qrc:/ScreenshotRig/TimeLineShowcase.qml"), QSize(1200, 560), {}, clickShowcasePoints},
        // The root window: the main window, its error dialog and the update
        // prompt without and with release notes.
        {QStringLiteral("mainwindow"), kRootWindow, QSize(1000, 700), plainRootWindow, {}},
        {QStringLiteral("errordialog"), kRootWindow, QSize(1000, 700), plainRootWindow,
         showErrorOf(QStringLiteral("The settings file could not be written: the disk is full."), QStringLiteral("Cannot save"))},
        // A long message with a path in it.
        {QStringLiteral("errordialog-long"), kRootWindow, QSize(1000, 700), plainRootWindow,
         showErrorOf(QStringLiteral("Your plans could not be saved: /home/alex/.local/share/Zelmora/settings.ini cannot be "
                                    "written. Is the disk full? The changes are kept while Zelmora runs and saved as soon "
                                    "as the file can be written again."),
                     QStringLiteral("Saving failed"))},
        {QStringLiteral("updateprompt"), kRootWindow, QSize(1000, 700), plainRootWindow, announceUpdate(QString())},
        {QStringLiteral("updateprompt-notes"), kRootWindow, QSize(1000, 700), plainRootWindow,
         announceUpdate(QStringLiteral("- Plans start faster after a restart.\n- The statistics page remembers its date range.\n"
                                       "- The break screen covers every monitor again after a screen is added.\n"
                                       "- Fixes for the tray icon's menu on some desktops.\n- Smaller download."))},
        // The master-password gate, for a password and for a random text.
        {QStringLiteral("gate-password"), QStringLiteral("qrc:/QML/Forms/AccessPasswordWindow.qml"), QSize(),
         masterPassword(protectionType::Password), requestAccess},
        {QStringLiteral("gate-random"), QStringLiteral("qrc:/QML/Forms/AccessPasswordWindow.qml"), QSize(),
         masterPassword(protectionType::Random), requestAccess},
        // The first-run theme picker over the whole window.
        {QStringLiteral("themepicker"), QStringLiteral("qrc:/QML/Zelmora/UI/Pages/OnboardingWizard/ThemePicker.qml"),
         QSize(1000, 700), {}, {}},
        // The first-run onboarding wizard: goals, strictness, custom hours and the summary.
        {QStringLiteral("onboarding"), kOnboarding, QSize(1000, 700), onboardingAt(0), {}},
        {QStringLiteral("onboarding-severity"), kOnboarding, QSize(1000, 700), onboardingAt(1), {}},
        {QStringLiteral("onboarding-schedule"), kOnboarding, QSize(1000, 860), onboardingAt(2), {}},
        {QStringLiteral("onboarding-summary"), kOnboarding, QSize(1000, 700), onboardingAt(3), onboardingNext},
        // The locked-mode window of the enterprise edition.
        {QStringLiteral("lockedmode"), QStringLiteral("qrc:/QML/Forms/LockedModeDialogWindow.qml"), QSize(),
         lockedMode(QString()), waitForWindowOpening},
        {QStringLiteral("lockedmode-failed"), QStringLiteral("qrc:/QML/Forms/LockedModeDialogWindow.qml"), QSize(),
         lockedMode(QStringLiteral("Invalid username or password.")), waitForWindowOpening},
        // The main form: header, sidebar and tab body, logged out and in, on
        // the Settings tab, and the sidebars of the other two editions.
        {QStringLiteral("mainform"), kRootWindow, QSize(1000, 700), mainFormSignedIn(false), mainFormOf(QString(), QString())},
        {QStringLiteral("mainform-loggedin"), kRootWindow, QSize(1000, 700), mainFormSignedIn(true),
         mainFormOf(QString(), QStringLiteral("Settings"))},
        {QStringLiteral("mainform-enterprise"), kRootWindow, QSize(1000, 700), mainFormSignedIn(false),
         mainFormOf(QStringLiteral("isParvenel"), QString())},
        // Its brand flag stays set on the theme: an engine of its own.
        {QStringLiteral("mainform-secondbrand"), kRootWindow, QSize(1000, 699), secondBrand,
         mainFormOf(QStringLiteral("isKalvoren"), QString()), {}, true},
        {QStringLiteral("plans-page"), kRootWindow, QSize(1200, 760), plansPage, onPlansPage(PlansPageOpens::Nothing)},
        {QStringLiteral("plans-page-empty"), kRootWindow, QSize(1200, 760), noPlans, onPlansPage(PlansPageOpens::Nothing)},
        {QStringLiteral("plans-page-invitation"), kRootWindow, QSize(1200, 760), plansPage, onPlansPage(PlansPageOpens::Invitation)},
        {QStringLiteral("plans-page-banner"), kRootWindow, QSize(1200, 760), plansPage, onPlansPage(PlansPageOpens::SubscribeForm)},
        {QStringLiteral("plans-page-delete"), kRootWindow, QSize(1200, 760), plansPage, onPlansPage(PlansPageOpens::DeleteDialog)},
        {QStringLiteral("logindialog"), kRootWindow, QSize(1000, 700), openLoginDialog, showLoginError},
        {QStringLiteral("settingsframe"), QStringLiteral("qrc:/ScreenshotRig/SettingsFrameShowcase.qml"), QSize(826, 637), {},
         settingsTabShown(0)},
        // A plan row's menus: an Active row's by a right click on its name, a
        // stopped row's by a right click on its settings button, a paused
        // row's by its Stop button; and a run of three Active rows.
        {QStringLiteral("plan-row-menu"), kRootWindow, QSize(1200, 760), plansPage, onPlanRow(0, "nameCell", Qt::RightButton)},
        {QStringLiteral("plan-row-menu-stopped"), kRootWindow, QSize(1200, 760), plansPage, onPlanRow(5, "settingsArea", Qt::RightButton)},
        {QStringLiteral("plan-row-menu-paused"), kRootWindow, QSize(1200, 760), plansPage, onPlanRow(4, "startStopButton", Qt::LeftButton)},
        {QStringLiteral("plan-rows-active"), kRootWindow, QSize(1200, 760), activeRun, onPlansPage(PlansPageOpens::Nothing)},
        // The settings tabs; General with each master-password type.
        {QStringLiteral("settings-general"), QStringLiteral("qrc:/ScreenshotRig/SettingsFrameShowcase.qml"), QSize(900, 900),
         plainRootWindow, settingsTabShown(0)},
        {QStringLiteral("settings-general-random"), QStringLiteral("qrc:/ScreenshotRig/SettingsFrameShowcase.qml"),
         QSize(900, 900), masterPassword(protectionType::Random), settingsTabShown(0)},
        {QStringLiteral("settings-general-password"), QStringLiteral("qrc:/ScreenshotRig/SettingsFrameShowcase.qml"),
         QSize(900, 900), masterPassword(protectionType::Password), settingsTabShown(0)},
        // The attached tool tips share one tip that stays with the engine.
        {QStringLiteral("settings-general-tooltip"), QStringLiteral("qrc:/ScreenshotRig/SettingsFrameShowcase.qml"),
         QSize(900, 900), plainRootWindow, settingsToolTipShown(0, QStringLiteral("fontScaleCombobox")), {}, true},
        {QStringLiteral("settings-browsers"), QStringLiteral("qrc:/ScreenshotRig/SettingsFrameShowcase.qml"), QSize(900, 700),
         plainRootWindow, settingsTabShown(1)},
        {QStringLiteral("settings-notification"), QStringLiteral("qrc:/ScreenshotRig/SettingsFrameShowcase.qml"),
         QSize(900, 760), plainRootWindow, settingsTabShown(3)},
        // System logged out, and signed in without the coach's consent while
        // plans run; Accountability with partners of each state, locked while
        // plans run, and its lock question; Sync off, and on while plans run.
        {QStringLiteral("settings-system"), QStringLiteral("qrc:/ScreenshotRig/SettingsFrameShowcase.qml"), QSize(900, 1330),
         systemTab(false), settingsTabShown(2)},
        {QStringLiteral("settings-system-coach"), QStringLiteral("qrc:/ScreenshotRig/SettingsFrameShowcase.qml"),
         QSize(900, 1330), systemTab(true), settingsTabShown(2)},
        {QStringLiteral("settings-accountability"), QStringLiteral("qrc:/ScreenshotRig/SettingsFrameShowcase.qml"),
         QSize(900, 640), partnersOfEachState(false), settingsTabShown(4)},
        {QStringLiteral("settings-accountability-locked"), QStringLiteral("qrc:/ScreenshotRig/SettingsFrameShowcase.qml"),
         QSize(900, 640), partnersOfEachState(true), settingsTabShown(4)},
        {QStringLiteral("settings-accountability-lock"), QStringLiteral("qrc:/ScreenshotRig/SettingsFrameShowcase.qml"),
         QSize(900, 640), partnersOfEachState(false), settingsDialogShown(4, QStringLiteral("lockPartnersDialog"))},
        {QStringLiteral("settings-sync"), QStringLiteral("qrc:/ScreenshotRig/SettingsFrameShowcase.qml"), QSize(900, 400),
         syncTab(false), settingsTabShown(4)},
        {QStringLiteral("settings-sync-on"), QStringLiteral("qrc:/ScreenshotRig/SettingsFrameShowcase.qml"), QSize(900, 400),
         syncTab(true), settingsTabShown(4)},
        // The plan wizard: the type chooser, every rule page, and its dialogs.
        {QStringLiteral("wizard-type"), kRootWindow, QSize(1000, 700), plainRootWindow, planWizard(QString(), -1)},
        {QStringLiteral("wizard-timelimit"), kRootWindow, QSize(1000, 700), plainRootWindow, planWizard(QString(), RuleTypeEnum::TimeLimit)},
        {QStringLiteral("wizard-timelimit-running"), kRootWindow, QSize(1000, 700), plainRootWindow,
         planWizard(QStringLiteral("Evening News"), -1)},
        {QStringLiteral("wizard-timegoal"), kRootWindow, QSize(1000, 700), plainRootWindow, planWizard(QStringLiteral("Reading Goal"), -1)},
        {QStringLiteral("wizard-justblock"), kRootWindow, QSize(1000, 700), plainRootWindow, planWizard(QString(), RuleTypeEnum::JustBlock)},
        {QStringLiteral("wizard-trainhabits"), kRootWindow, QSize(1000, 700), plainRootWindow, planWizard(QString(), RuleTypeEnum::LaunchLimit)},
        {QStringLiteral("wizard-screenbreaks"), kRootWindow, QSize(1000, 700), plainRootWindow, planWizard(QStringLiteral("Eye Breaks"), -1)},
        {QStringLiteral("wizard-approval"), kRootWindow, QSize(1000, 700), plainRootWindow,
         planWizard(QStringLiteral("Deep Work"), -1, WizardOpens::EditApproval)},
        {QStringLiteral("wizard-pending"), kRootWindow, QSize(1000, 700), plainRootWindow,
         planWizard(QStringLiteral("Deep Work"), -1, WizardOpens::PendingApproval)},
        {QStringLiteral("wizard-unsaved"), kRootWindow, QSize(1000, 700), plainRootWindow,
         planWizard(QStringLiteral("Reading Goal"), -1, WizardOpens::UnsavedChanges)},
        {QStringLiteral("wizard-emptyallowlist"), kRootWindow, QSize(1000, 700), plainRootWindow,
         planWizard(QStringLiteral("Reading Goal"), -1, WizardOpens::EmptyAllowlist)},
        // The plan wizard's Schedule step: the timing mode chooser, the quick
        // timer, the pomodoro, the weekly schedule with a day chosen and with
        // the editor open over two days, and a multi-day plan.
        {QStringLiteral("wizard-schedulemode"), kRootWindow, QSize(1000, 700), plainRootWindow, scheduleWizard(QString(), {})},
        {QStringLiteral("wizard-quicktimer"), kRootWindow, QSize(1000, 700), plainRootWindow,
         scheduleWizard(QString(), [](Plan *plan) {
             PlanScheduleHandler *schedule = plan->schedule();
             schedule->setStyle(scheduleStyle::Quick);
             schedule->setQuickTimeTotal(5400);
             schedule->setQuickDelayEnabled(true);
             schedule->setQuickDelayTime(600);
             schedule->setQuickBreakEnabled(true);
             schedule->setScheduledStart(true);
         })},
        {QStringLiteral("wizard-pomodoro"), kRootWindow, QSize(1000, 1060), plainRootWindow,
         scheduleWizard(QString(), [](Plan *plan) {
             PlanScheduleHandler *schedule = plan->schedule();
             schedule->setStyle(scheduleStyle::Pomodoro);
             schedule->setPomodoroCount(8);
             schedule->setScheduledStart(true);
             schedule->setPomodoroBreakScreen(true);
         })},
        {QStringLiteral("wizard-weekly"), kRootWindow, QSize(1000, 700), plainRootWindow,
         scheduleWizard(QStringLiteral("Reading Goal"), {}, [](QObject *page) { clickDay(page, 0); })},
        {QStringLiteral("wizard-weekly-editor"), kRootWindow, QSize(1000, 700), plainRootWindow,
         scheduleWizard(QStringLiteral("Reading Goal"), {}, [](QObject *page) {
             clickDay(page, 0);
             clickDay(page, 2);
             QMetaObject::invokeMethod(page, "openEditor");
         })},
        {QStringLiteral("wizard-daysequence"), kRootWindow, QSize(1000, 700), plainRootWindow,
         scheduleWizard(QString(), [](Plan *plan) {
             PlanScheduleHandler *schedule = plan->schedule();
             schedule->setStyle(scheduleStyle::DaySequence);
             const QList<DayScheduleItem *> &days = schedule->dayList()->items();
             for (int day : {0, 1, 2, 3, 4, 7, 8, 9, 10, 11})
                 days.at(day)->timeline()->createInterval(9 * 3600, 17 * 3600);
         }, [](QObject *page) {
             for (int day : {14, 15, 16})
                 clickDay(page, day);
         })},
        // The ways out of a protected plan: the challenge window for a random
        // text, a password and a pause, with a partner request refused, sent,
        // and about to replace a pending one; the stop-code dialogs.
        {QStringLiteral("challenge-random"), QString(), QSize(), {}, {}, challengeWindow(protectionType::Random, ChallengeShows::Typing)},
        {QStringLiteral("challenge-password"), QString(), QSize(), {}, {}, challengeWindow(protectionType::Password, ChallengeShows::Typing)},
        {QStringLiteral("challenge-wrongpassword"), QString(), QSize(), {}, {}, challengeWindow(protectionType::Password, ChallengeShows::Refused)},
        {QStringLiteral("challenge-pause"), QString(), QSize(), {}, {}, challengeWindow(protectionType::Random, ChallengeShows::Pause)},
        {QStringLiteral("challenge-failed"), QString(), QSize(), {}, {}, challengeWindow(protectionType::Random, ChallengeShows::Failed)},
        {QStringLiteral("challenge-sent"), QString(), QSize(), {}, {}, challengeWindow(protectionType::Random, ChallengeShows::Sent)},
        {QStringLiteral("challenge-overwrite"), QString(), QSize(), {}, {}, challengeWindow(protectionType::Random, ChallengeShows::Overwrite)},
        {QStringLiteral("stopcode-partner"), QString(), QSize(), {}, {}, stopCodeDialog(StopCodeShows::Partner)},
        {QStringLiteral("stopcode-support"), QString(), QSize(), {}, {}, stopCodeDialog(StopCodeShows::Support)},
        {QStringLiteral("stopcode-sent"), QString(), QSize(), {}, {}, stopCodeDialog(StopCodeShows::Sent)},
        {QStringLiteral("stopcode-pending"), QString(), QSize(), {}, {}, stopCodeDialog(StopCodeShows::Pending)},
        {QStringLiteral("stopcode-offline"), QString(), QSize(), {}, {}, stopCodeDialog(StopCodeShows::Offline)},
        // The Protection step: a stopped plan, with partners, a running plan
        // (only stricter choices), a plan with break screens; a row's menu and
        // the step's dialogs.
        {QStringLiteral("wizard-protection"), kRootWindow, QSize(1000, 700), wizardAccount(false, false, protectSamples),
         wizardStep(QStringLiteral("Reading Goal"), 4)},
        {QStringLiteral("wizard-protection-partners"), kRootWindow, QSize(1000, 700), wizardAccount(true, true, protectSamples),
         wizardStep(QStringLiteral("Deep Work"), 4, kScrollToEnd)},
        {QStringLiteral("wizard-protection-harden"), kRootWindow, QSize(1000, 700), wizardAccount(false, false, protectSamples),
         wizardStep(QStringLiteral("Deep Work"), 4)},
        {QStringLiteral("wizard-protection-breaks"), kRootWindow, QSize(1000, 700), wizardAccount(false, false, protectSamples),
         wizardStep(QStringLiteral("Eye Breaks"), 4, QStringLiteral("_content.parent.parent.parent.contentY = 200"))},
        {QStringLiteral("wizard-protection-menu"), kRootWindow, QSize(1000, 700), wizardAccount(false, false, protectSamples),
         wizardStep(QStringLiteral("Deep Work"), 4, QStringLiteral("rows[0].openMenu()"))},
        {QStringLiteral("wizard-protection-warning"), kRootWindow, QSize(1000, 700), wizardAccount(false, false, protectSamples),
         wizardStep(QStringLiteral("Reading Goal"), 4, QStringLiteral("chooseEntry(rows[0], 3)"))},
        {QStringLiteral("wizard-protection-currentpassword"), kRootWindow, QSize(1000, 700), wizardAccount(false, false, protectSamples),
         wizardStep(QStringLiteral("Deep Work"), 4, QStringLiteral("chooseEntry(rows[3], 1)"))},
        {QStringLiteral("wizard-protection-wrongpassword"), kRootWindow, QSize(1000, 700), wizardAccount(false, false, protectSamples),
         wizardStep(QStringLiteral("Deep Work"), 4, QStringLiteral(
             // Ok once the dialog has opened (its opening clears the message);
             // the flag changes before the dialog's own handler has run.
             "_currentPasswordDialog.openedChanged.connect(function() {"
             " if (_currentPasswordDialog.opened) Qt.callLater(_currentPasswordDialog.activateButton, 1) });"
             " chooseEntry(rows[3], 1)"), QStringLiteral("currentPasswordMessage"))},
        {QStringLiteral("wizard-protection-password"), kRootWindow, QSize(1000, 700), wizardAccount(false, false, protectSamples),
         wizardStep(QStringLiteral("Reading Goal"), 4, QStringLiteral("chooseEntry(rows[4], 2)"))},
        // The Details step: a stopped plan that punishes, signed in with its
        // devices; a running plan of an account with partners; the device
        // dialog and its two refusals.
        {QStringLiteral("wizard-details"), kRootWindow, QSize(1000, 700), wizardAccount(true, false, protectSamples),
         wizardStep(QStringLiteral("Exam Week"), 5)},
        {QStringLiteral("wizard-details-running"), kRootWindow, QSize(1000, 700), wizardAccount(true, true, protectSamples),
         wizardStep(QStringLiteral("Deep Work"), 5)},
        {QStringLiteral("wizard-details-duplicate"), kRootWindow, QSize(1000, 700), wizardAccount(false, false, protectSamples),
         wizardStep(QString(), 5, QStringLiteral("_name.text = 'deep work '"))},
        {QStringLiteral("wizard-details-devices"), kRootWindow, QSize(1000, 700), wizardAccount(true, false, protectSamples),
         wizardStep(QStringLiteral("Exam Week"), 5, kSampleDevices + QStringLiteral("; _syncDialog.open()"))},
        {QStringLiteral("wizard-details-lastdevice"), kRootWindow, QSize(1000, 700), wizardAccount(true, false, protectSamples),
         wizardStep(QStringLiteral("Exam Week"), 5, kSampleDevices + QStringLiteral("; _syncDialog.open(); _syncDialog.setTicked(1, false);"
                                                                                  " _syncDialog.setTicked(0, false)"))},
        {QStringLiteral("wizard-details-removedevice"), kRootWindow, QSize(1000, 700), wizardAccount(true, false, protectSamples),
         wizardStep(QStringLiteral("Exam Week"), 5, kSampleDevices + QStringLiteral("; _syncDialog.open(); _syncDialog.setTicked(0, false);"
                                                                                  " _syncDialog.accepted()"))},
        // The quick-timer window to start a Quick plan (plain and with every
        // option on) and to extend a running one (and refusing a lower length),
        // the break screen's extend time dialog, and the Plans tab's quick add,
        // template library and confirmation; the clock strip and the badges.
        {QStringLiteral("quicktimer-start"), QStringLiteral("qrc:/ScreenshotRig/QuickTimerShowcase.qml"), QSize(),
         quickTimerPlan(QuickShows::Start), waitForWindowOpening},
        {QStringLiteral("quicktimer-start-options"), QStringLiteral("qrc:/ScreenshotRig/QuickTimerShowcase.qml"), QSize(),
         quickTimerPlan(QuickShows::StartOptions), waitForWindowOpening},
        {QStringLiteral("quicktimer-extend"), QStringLiteral("qrc:/ScreenshotRig/QuickTimerShowcase.qml"), QSize(),
         quickTimerPlan(QuickShows::Extend), waitForWindowOpening},
        {QStringLiteral("quicktimer-extend-minimum"), QStringLiteral("qrc:/ScreenshotRig/QuickTimerShowcase.qml"), QSize(),
         quickTimerPlan(QuickShows::ExtendMinimum), refuseLowerLength},
        {QStringLiteral("extend-dialog"), QStringLiteral("qrc:/ScreenshotRig/ExtendTimeShowcase.qml"), QSize(1000, 700),
         quickTimerPlan(QuickShows::Extend), openShowcasePopups},
        {QStringLiteral("quick-add"), kRootWindow, QSize(1200, 760), plansPage, plansPageWindow(PlansPageWindow::QuickAdd)},
        {QStringLiteral("template-import"), kRootWindow, QSize(1200, 760), plansPage,
         plansPageWindow(PlansPageWindow::TemplateImport)},
        {QStringLiteral("plan-confirmation"), kRootWindow, QSize(1200, 760), plansPage,
         plansPageWindow(PlansPageWindow::Confirmation)},
        {QStringLiteral("bottom-panel"), QStringLiteral("qrc:/ScreenshotRig/PanelsShowcase.qml"), QSize(420, 200),
         panels(QStringLiteral("clock")), {}},
        {QStringLiteral("plan-badges"), QStringLiteral("qrc:/ScreenshotRig/PanelsShowcase.qml"), QSize(800, 240),
         panels(QStringLiteral("badges")), {}},
        // The website and application steps, their states and their overlay pages.
        targetScreen(QStringLiteral("wizard-websites"), {}, TargetOpens::Step),
        targetScreen(QStringLiteral("wizard-websites-menu"), {}, TargetOpens::ListsMenu),
        targetScreen(QStringLiteral("wizard-websites-running"), {.rule = RuleTypeEnum::TimeGoal, .status = PlanStatusEnum::Active},
                     TargetOpens::Step),
        targetScreen(QStringLiteral("wizard-websites-add"), {}, TargetOpens::AddTarget),
        targetScreen(QStringLiteral("wizard-websites-typed"), {.addTargetTab = 1}, TargetOpens::AddTyped),
        targetScreen(QStringLiteral("wizard-websites-lists"), {}, TargetOpens::Lists),
        targetScreen(QStringLiteral("wizard-applications"), {.apps = true}, TargetOpens::Step),
        targetScreen(QStringLiteral("wizard-applications-exclude"),
                     {.apps = true, .rule = RuleTypeEnum::ScreenBreak, .blocking = BlockingTypeEnum::BlockComputer}, TargetOpens::Step),
        targetScreen(QStringLiteral("wizard-applications-add"), {.apps = true}, TargetOpens::AddTarget),
        targetScreen(QStringLiteral("wizard-applications-windows"), {.apps = true, .addTargetTab = 2}, TargetOpens::AddTarget),
        targetScreen(QStringLiteral("wizard-applications-typed"), {.apps = true, .addTargetTab = 3}, TargetOpens::AddTyped),
        targetScreen(QStringLiteral("wizard-applications-lists"), {.apps = true}, TargetOpens::Lists),
        // The coach window: first look, with a report, its goals and options
        // open, its preset menu, its calendar and its goals question; the
        // consent dialog for a guest and for a signed-in account.
        {QStringLiteral("coach-window"), kCoachWindow, QSize(), coachWindowState({}, QString()), coachWindowShows(CoachShows::Window)},
        {QStringLiteral("coach-window-report"), kCoachWindow, QSize(), coachWindowState(oneCoachReport(), QString()),
         coachWindowShows(CoachShows::Window)},
        {QStringLiteral("coach-window-options"), kCoachWindow, QSize(),
         coachWindowState({}, QStringLiteral("I work from home and want to spend less time on news sites.")),
         coachWindowShows(CoachShows::Options)},
        {QStringLiteral("coach-presets"), kCoachWindow, QSize(), coachWindowState({}, QString()), coachWindowShows(CoachShows::Presets)},
        {QStringLiteral("coach-calendar"), kCoachWindow, QSize(), coachWindowState({}, QString()), coachWindowShows(CoachShows::Calendar)},
        {QStringLiteral("coach-context-prompt"), kCoachWindow, QSize(), coachWindowState(oneCoachReport(), QString()),
         coachWindowShows(CoachShows::ContextPrompt)},
        // The report view: the newest of five stored reports, the same rated
        // with its change applied, the report before it with two changes, the
        // preview of one, a thumbs down with goals given; no report, and a
        // request refused (the request that the cloud has queued comes last).
        {QStringLiteral("coach-report"), kCoachWindow, QSize(), coachWindowState(fixtureReports(false), QString()),
         coachWindowShows(CoachShows::Window)},
        {QStringLiteral("coach-report-rated"), kCoachWindow, QSize(), coachWindowState(fixtureReports(true), QString()),
         coachWindowShows(CoachShows::Window)},
        {QStringLiteral("coach-report-changes"), kCoachWindow, QSize(), coachWindowState(fixtureReports(false), QString()),
         coachWindowShows(CoachShows::Changes)},
        {QStringLiteral("coach-apply"), kCoachWindow, QSize(), coachWindowState(fixtureReports(false), QString()),
         coachWindowShows(CoachShows::Preview)},
        {QStringLiteral("coach-feedback"), kCoachWindow, QSize(),
         coachWindowState(fixtureReports(false), QStringLiteral("Deep work before noon")), coachWindowShows(CoachShows::Rating)},
        {QStringLiteral("coach-empty"), kCoachWindow, QSize(), coachWindowState({}, QString()), coachWindowShows(CoachShows::Window)},
        {QStringLiteral("coach-empty-error"), kCoachWindow, QSize(), coachRequestRefused, coachWindowShows(CoachShows::Refusal)},
        {QStringLiteral("coach-consent"), kRootWindow, QSize(1000, 700), coachConsent(false), waitForConsentDialog},
        {QStringLiteral("coach-consent-loggedin"), kRootWindow, QSize(1000, 700), coachConsent(true), waitForConsentDialog},
        // Last of the coach's screens: its request stays queued for the rest of the run.
        {QStringLiteral("coach-loading"), kCoachWindow, QSize(), coachRequestQueued, coachWindowShows(CoachShows::Window)},
        // The Activity view with the sample activity of today, as a window of the tests holds it.
        {QStringLiteral("activity-view"), QStringLiteral("qrc:/ScreenshotRig/ActivityViewShowcase.qml"), QSize(1200, 760),
         sampleActivity, {}},
        // The Activity tab and the Activity window on this week with its daily
        // totals, and on a day without any activity.
        {QStringLiteral("activity-tab"), kRootWindow, QSize(1200, 760), sampleActivity,
         activityShows(QStringLiteral("Activity"), "thisWeek", false)},
        // At the main window's least width: the right column as wide as it is given.
        {QStringLiteral("activity-tab-narrow"), kRootWindow, QSize(1000, 600), sampleActivity,
         activityShows(QStringLiteral("Activity"), "today", false)},
        {QStringLiteral("activity-tab-narrow-week"), kRootWindow, QSize(1000, 600), sampleActivity,
         activityShows(QStringLiteral("Activity"), "thisWeek", false)},
        {QStringLiteral("activity-tab-one"), kRootWindow, QSize(1000, 600), sampleOneTarget,
         activityShows(QStringLiteral("Activity"), "today", false)},
        {QStringLiteral("activity-tab-empty"), kRootWindow, QSize(1200, 760), sampleActivity,
         activityShows(QStringLiteral("Activity"), "today", true)},
        {QStringLiteral("activity-window"), QStringLiteral("qrc:/QML/MainForm/StatisticsWindow.qml"), QSize(1000, 750),
         sampleActivity, activityShows(QString(), "thisWeek", false)},
        {QStringLiteral("activity-window-empty"), QStringLiteral("qrc:/QML/MainForm/StatisticsWindow.qml"), QSize(1000, 750),
         sampleActivity, activityShows(QString(), "today", true)},
        // The older painted widgets of the items folder; their lines, hints
        // and covers with the tooltip shown, and with the popup menu open.
        {QStringLiteral("legacy-painted"), QStringLiteral("qrc:/ScreenshotRig/LegacyPaintedShowcase.qml"), QSize(1100, 640), {}, {}},
        {QStringLiteral("legacy-items"), QStringLiteral("qrc:/ScreenshotRig/LegacyItemsShowcase.qml"), QSize(1100, 760), {}, clickShowcasePoints},
        {QStringLiteral("legacy-menu"), QStringLiteral("qrc:/ScreenshotRig/LegacyItemsShowcase.qml"), QSize(1100, 760), {}, openShowcasePopups},
        // The choosers with their popups at their places; the older time
        // widgets, and with a field's editor, a range's editors and the old
        // spin box's chooser open.
        {QStringLiteral("legacy-choosers"), QString(), QSize(1100, 640), {},
         {}, galleryWithPopups(QStringLiteral("qrc:/ScreenshotRig/LegacyChoosersShowcase.qml"), QSize(1100, 640))},
        {QStringLiteral("legacy-times"), QStringLiteral("qrc:/ScreenshotRig/LegacyTimesShowcase.qml"), QSize(1100, 640), {}, {}},
        {QStringLiteral("legacy-times-open"), QStringLiteral("qrc:/ScreenshotRig/LegacyTimesShowcase.qml"), QSize(1100, 640), {},
         openShowcasePopups},
        // The widgets bound to other controllers, with the dropdown window
        // and the toast of a notice at their places.
        {QStringLiteral("legacy-bound"), QString(), QSize(1100, 760),
         notice(QStringLiteral("Pomodoro"), QStringLiteral("Time for a short break."), QStringLiteral("pomodoro_end"), QString()),
         {}, galleryWithPopups(QStringLiteral("qrc:/ScreenshotRig/LegacyBoundShowcase.qml"), QSize(1100, 760))},
    };
    return list;
}

bool animating() { return g_animations && g_animations->isRunning(); }

void setAnimations(const QAnimationDriver *driver)
{
    g_animations = driver;
}

namespace {

QStringList g_shown;

void appendShown(const QObject &object, const QVariant &text)
{
    if (!object.objectName().isEmpty())
        g_shown.append(object.objectName());
    if (text.typeId() == QMetaType::QString && !text.toString().trimmed().isEmpty())
        g_shown.append(QLatin1Char('"') + text.toString().simplified() + QLatin1Char('"'));
}

void recordShownItem(const QQuickItem &item)
{
    if (!item.isVisible() || item.opacity() <= 0.0)
        return;
    appendShown(item, item.property("text"));
    const QList<QQuickItem *> children = item.childItems();
    for (const QQuickItem *child : children)
        recordShownItem(*child);
}

} // namespace

void recordShown(const QQuickWindow &window)
{
    appendShown(window, window.title());
    recordShownItem(*window.contentItem());
}

void recordShown(const QWidget &widget)
{
    appendShown(widget, widget.windowTitle());
    const QList<QWidget *> children = widget.findChildren<QWidget *>();
    for (const QWidget *child : children) {
        if (child->isVisibleTo(&widget))
            appendShown(*child, child->property("text"));
    }
}

QImage grabShown(QQuickWindow &window)
{
    recordShown(window);
    return window.grabWindow();
}

QStringList takeShown()
{
    return std::exchange(g_shown, {});
}

int animationSpeed()
{
    return qEnvironmentVariableIntValue("ZELMORA_SCREENSHOT_HOLD") > 0 ? 1 : FastAnimationDriver::restingSpeed;
}

const Screen *find(const QString &name)
{
    for (const Screen &screen : screens()) {
        if (screen.name == name)
            return &screen;
    }
    return nullptr;
}

} // namespace ScreenRegistry
