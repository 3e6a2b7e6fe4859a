#include "engine/breaks/BreakScreens.h"

#include "engine/EngineInterfaces.h"
#include "engine/PlanEngine.h"
#include "model/Plan.h"
#include "platform/base/UtilsFunctions.h"
#include "platform/desktop/UtilsLinux.h"
#include "platform/facade/ScreensManager.h"
#include "watcher/Watcher.h"
#include "watcher/WatcherInterfaces.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QSet>
#include <QtGui/qguiapplication_platform.h>

// Xlib last: its macros clash with Qt names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

Q_LOGGING_CATEGORY(lcBreaks, "zelmora.engine.breaks.breakscreens")

const QString BreakScreens::breakWindowFile = QStringLiteral("qrc:/QML/Zelmora/UI/Windows/PlanBreaksWindow.qml");

namespace {
EnginePlans g_noPlans;
EngineEvents g_noEvents;
WatcherActivity g_noActivity;

// Window managers without a sticky state (openbox among them) pin a window
// to every desktop through its desktop number "all": set on the window
// before it is mapped, asked for once it is managed.
void pinToAllDesktops(QWindow *window, bool mapped)
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display *display = x11 ? x11->display() : nullptr;
    if (!display || !window->winId())
        return;
    const auto id = static_cast<::Window>(window->winId());
    const Atom desktop = XInternAtom(display, "_NET_WM_DESKTOP", False);
    const long all = 0xFFFFFFFFL;
    if (!mapped) {
        XChangeProperty(display, id, desktop, XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char *>(&all), 1);
    } else {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.send_event = True;
        event.xclient.display = display;
        event.xclient.window = id;
        event.xclient.message_type = desktop;
        event.xclient.format = 32;
        event.xclient.data.l[0] = all;
        event.xclient.data.l[1] = 1; // source: a normal application
        XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    }
    XFlush(display);
}

QString stamp()
{
    return UtilsFunctions::instance()->getCurrentDateTimeLocal().toString(QStringLiteral("hh:mm:ss,zzz"));
}
} // namespace

BreakScreens::BreakScreens(PlanEngine &engine, Watcher &watcher, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
    , m_watcher(watcher)
    , m_plans(&g_noPlans)
    , m_events(&g_noEvents)
    , m_activity(&g_noActivity)
{
    m_sentPomodoroIdle = m_engine.planBreakPomodoroIdle();
    m_sentProtectionSkip = m_engine.planBreakProtectionSkip();
}

BreakScreens::~BreakScreens()
{
    deleteWindows();
}

void BreakScreens::deleteWindows()
{
    for (const QPointer<QQuickWindow> &window : std::as_const(m_planBreakWindows))
        delete window.data();
    m_planBreakWindows.clear();
}

void BreakScreens::setPlans(EnginePlans *plans) { m_plans = plans ? plans : &g_noPlans; }
void BreakScreens::setEvents(EngineEvents *events) { m_events = events ? events : &g_noEvents; }
void BreakScreens::setActivity(WatcherActivity *activity) { m_activity = activity ? activity : &g_noActivity; }

void BreakScreens::setScreensManager(ScreensManager *manager)
{
    if (m_screensManager)
        disconnect(m_screensManager, nullptr, this, nullptr);
    m_screensManager = manager;
    if (!manager)
        return;
    connect(manager, &ScreensManager::screensCountChanged, this, &BreakScreens::adjustPlanBreakScreens);
    connect(manager, &ScreensManager::screenAdded, this, &BreakScreens::watchScreen);
    const QList<QScreen *> list = manager->screens();
    for (QScreen *screen : list)
        watchScreen(screen);
}

void BreakScreens::watchScreen(QScreen *screen)
{
    if (!screen)
        return;
    connect(screen, &QScreen::virtualGeometryChanged, this, &BreakScreens::adjustPlanBreakScreens, Qt::UniqueConnection);
    connect(screen, &QScreen::orientationChanged, this, &BreakScreens::adjustPlanBreakScreens, Qt::UniqueConnection);
}

void BreakScreens::setMainWindow(QQuickWindow *window)
{
    m_mainWindow = window;
    adjustPlanBreakScreens();
}

QQmlEngine *BreakScreens::breakScreenEngine()
{
    // Set up as every engine of the program, so the window reads the break
    // properties through the main controller.
    if (!m_breakEngine) {
        m_breakEngine = new QQmlEngine(this);
        if (m_engineSetup)
            m_engineSetup(*m_breakEngine);
    }
    return m_breakEngine;
}

QList<QScreen *> BreakScreens::screens() const
{
    if (m_screensManager)
        return m_screensManager->screens();
    return qGuiApp ? QGuiApplication::screens() : QList<QScreen *>();
}

QScreen *BreakScreens::primaryScreen() const
{
    if (m_screensManager)
        return m_screensManager->primaryScreen();
    return qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
}

// ---- Showing, hiding and following the screens ----

void BreakScreens::showBreakWindow(bool show)
{
    if (show) {
        if (!planBreakHidden())
            return;
        qCInfo(lcBreaks) << "Showing break window:" << m_planBreakName;
        m_watcher.endSessions(QStringLiteral("break window shown"), true, m_activity);
        setPlanBreakHidden(false);
        adjustPlanBreakScreens();
        return;
    }
    if (!planBreakHidden()) {
        qCInfo(lcBreaks) << "Hiding break window:" << m_planBreakName;
        setPlanBreakHidden(true);
    }
    setPlanBreakIndex(-1);
    setPlanBreakId(QString());
    setPlanBreakName(QString());
    setPlanBreakPomodoro(false);
    setPlanBreakPomodoroIdle(false);
}

void BreakScreens::fitToScreen(QQuickWindow *window, QScreen *screen)
{
    const QRect geometry = screen->geometry();
    window->setGeometry(geometry);
    qCDebug(lcBreaks) << "PlanBreaksScreens: Setting geometry for screen:" << screen->name() << "Geometry set:" << geometry;
    window->setFlags(window->flags() | Qt::MSWindowsFixedSizeDialogHint);
    window->setMinimumSize(window->size());
    window->setMaximumSize(window->size());
}

QQuickWindow *BreakScreens::createWindow(QScreen *screen, QScreen *primary)
{
    QQmlEngine *engine = breakScreenEngine();
    QQmlComponent component(engine, QUrl(breakWindowFile));
    if (component.isError()) {
        const QList<QQmlError> errors = component.errors();
        for (const QQmlError &error : errors)
            qCInfo(lcBreaks) << "PlanBreaksScreens: PlanBreaksQmlEngine: Component load error:" << error.toString();
    }
    const QVariantMap initial{
        {QStringLiteral("isPrimaryScreen"), screen->name() == primary->name()},
        {QStringLiteral("appWindow"), QVariant::fromValue(static_cast<QObject *>(m_mainWindow.data()))},
    };
    QObject *object = component.isReady() ? component.createWithInitialProperties(initial, engine->rootContext()) : nullptr;
    auto *window = qobject_cast<QQuickWindow *>(object);
    if (!window) {
        delete object;
        return nullptr;
    }
    return window;
}

void BreakScreens::adjustPlanBreakScreens()
{
    qCDebug(lcBreaks) << "PlanBreaksScreens: adjustPlanBreakScreens() called";
    if (!m_mainWindow) {
        qCWarning(lcBreaks) << "PlanBreaksScreens: Main window not yet defined";
        return;
    }
    if (planBreakHidden()) {
        qCDebug(lcBreaks) << "PlanBreaksScreens: planBreakHidden. Returning early.";
        return;
    }
    QScreen *primary = primaryScreen();
    if (!primary) {
        qCWarning(lcBreaks) << "PlanBreaksScreens: Cannot get primary screen";
        return;
    }
    const QList<QScreen *> list = screens();
    qCDebug(lcBreaks) << "PlanBreaksScreens: Number of screens detected:" << list.size();

    for (auto it = m_planBreakWindows.begin(); it != m_planBreakWindows.end();) {
        QQuickWindow *window = it->data();
        if (window && list.contains(window->screen())) {
            ++it;
            continue;
        }
        qCDebug(lcBreaks) << "PlanBreaksScreens: Removing window for disconnected screen:"
                          << (window && window->screen() ? window->screen()->name() : QStringLiteral("null"));
        if (window)
            window->deleteLater();
        it = m_planBreakWindows.erase(it);
    }

    QSet<QString> covered;
    for (const QPointer<QQuickWindow> &window : std::as_const(m_planBreakWindows)) {
        fitToScreen(window, window->screen());
        covered.insert(window->screen()->name());
    }

    for (QScreen *screen : list) {
        if (covered.contains(screen->name())) {
            qCDebug(lcBreaks) << "PlanBreaksScreens: Window already exists on screen:" << screen->name();
            continue;
        }
        qCDebug(lcBreaks) << "PlanBreaksScreens: Creating new window for screen:" << screen->name();
        QQuickWindow *window = createWindow(screen, primary);
        if (!window) {
            qCWarning(lcBreaks) << "PlanBreaksScreens: Failed to create window for screen:" << screen->name();
            continue;
        }
        window->setScreen(screen);
        fitToScreen(window, screen);
        pinToAllDesktops(window, false);
        qCDebug(lcBreaks) << "PlanBreaksScreens: Showing window for screen:" << screen->name();
        window->show();
        PlatformUtils::setWindowVisibleOnAllDesktops(window);
        pinToAllDesktops(window, true);
        m_planBreakWindows.append(window);
        covered.insert(screen->name());
    }

    QSet<QString> seen;
    for (auto it = m_planBreakWindows.begin(); it != m_planBreakWindows.end();) {
        const QString name = it->data()->screen()->name();
        if (!seen.contains(name)) {
            seen.insert(name);
            ++it;
            continue;
        }
        qCDebug(lcBreaks) << "PlanBreaksScreens: Removing duplicate window on screen:" << name;
        it->data()->deleteLater();
        it = m_planBreakWindows.erase(it);
    }
}

// ---- Requests from the break window ----

void BreakScreens::setPauseDuration(qint64 minutes)
{
    setPlanBreakPauseTemporaryLength(int(qBound(qint64(0), minutes, qint64(0x7fffffff / 60)) * 60));
}

void BreakScreens::pausePlanBreakRequest(const QString &note)
{
    Q_UNUSED(note)
    PlanProtectionHandler *protection = m_planBreakProtectionPause.data();
    if (!protection) {
        pausePlanBreak();
        return;
    }
    switch (protection->type()) {
    case protectionType::Enforced:
        qCInfo(lcBreaks) << "Postpone blocked: protection is Enforced";
        return;
    case protectionType::Password:
    case protectionType::Random:
        setPlanBreakPausing(true);
        return;
    default:
        pausePlanBreak();
        return;
    }
}

void BreakScreens::pausePlanBreak()
{
    qCDebug(lcBreaks).noquote() << stamp() << "+" << "void WindowControllerMain::pausePlanBreak()";
    if (Plan *plan = findPlanByName(planBreakId()))
        m_events->savePlanEvent(QStringLiteral("pause_break"), plan, QString());
    setPlanBreakPaused(true);
    setPlanBreakPausing(false);
}

void BreakScreens::skipPlanBreakRequest(const QString &note)
{
    qCDebug(lcBreaks).noquote() << stamp() << "+" << "void WindowControllerMain::skipPlanBreakRequest(const QString &note)";
    qCDebug(lcBreaks) << "Note provided:" << note;
    qCDebug(lcBreaks) << "Attempting to skip plan break request...";
    if (m_planBreakMinTimeActive) {
        qCDebug(lcBreaks) << "Minimum break time still active. Skip rejected.";
        return;
    }
    PlanProtectionHandler *protection = planBreakProtectionSkip();
    if (!protection) {
        qCDebug(lcBreaks) << "No active plan break protection found. Aborting plan break.";
        abortPlanBreak();
        return;
    }
    qCDebug(lcBreaks) << "Plan break protection type:" << int(protection->type());
    switch (protection->type()) {
    case protectionType::Enforced:
        qCDebug(lcBreaks) << "Protection type is 'Forced'. Skipping plan break is not allowed.";
        return;
    case protectionType::Password:
        qCDebug(lcBreaks) << "Protection type is 'Password'. Setting abort flag.";
        setPlanBreakAborting(true);
        return;
    case protectionType::Random:
        qCDebug(lcBreaks) << "Protection type is 'Random'. Setting abort flag.";
        setPlanBreakAborting(true);
        return;
    default:
        qCDebug(lcBreaks) << "Unknown protection type. Aborting plan break.";
        abortPlanBreak();
        return;
    }
}

void BreakScreens::abortPlanBreak()
{
    qCDebug(lcBreaks).noquote() << stamp() << "+" << "void WindowControllerMain::abortPlanBreak()";
    if (Plan *plan = findPlanByName(planBreakId()))
        m_events->savePlanEvent(QStringLiteral("skip_break"), plan, QString());
    setPlanBreakAborted(true);
    setPlanBreakAborting(false);
    setPlanBreakMinTimeActive(false);
    setPlanBreakMinTimeLeft(0);
}

void BreakScreens::stopPlanBreak()
{
    qCDebug(lcBreaks).noquote() << stamp() << "+" << "void WindowControllerMain::stopPlanBreak()";
    if (Plan *plan = findPlanByName(planBreakId())) {
        m_events->savePlanEvent(QStringLiteral("stop_plan_from_break"), plan, QString());
        plan->updatePlanStatus(PlanStatusEnum::Disabled, false, QStringLiteral("stopped_from_break"));
        emit plan->changed();
        const int index = planIndexById(plan->uuid());
        if (index >= 0)
            m_plans->savePlanNumToCloud(index);
    }
    setPlanBreakAborted(true);
    setPlanBreakStopping(false);
    setPlanBreakMinTimeActive(false);
    setPlanBreakMinTimeLeft(0);
}

Plan *BreakScreens::findPlanByName(const QString &idOrName) const
{
    if (idOrName.isEmpty())
        return nullptr;
    const int n = m_plans->count();
    for (int i = 0; i < n; ++i) {
        Plan *plan = m_plans->at(i);
        if (plan && plan->uuid() == idOrName)
            return plan;
    }
    for (int i = 0; i < n; ++i) {
        Plan *plan = m_plans->at(i);
        if (plan && plan->name() == idOrName)
            return plan;
    }
    return nullptr;
}

int BreakScreens::planIndexById(const QString &uuid) const
{
    const int n = m_plans->count();
    for (int i = 0; i < n; ++i) {
        const Plan *plan = m_plans->at(i);
        if (plan && plan->uuid() == uuid)
            return i;
    }
    return -1;
}

// ---- Properties ----

void BreakScreens::syncEngineState()
{
    if (m_sentPomodoroIdle != m_engine.planBreakPomodoroIdle()) {
        m_sentPomodoroIdle = m_engine.planBreakPomodoroIdle();
        emit planBreakPomodoroIdleChanged(m_sentPomodoroIdle);
    }
    if (m_sentProtectionSkip != planBreakProtectionSkip()) {
        m_sentProtectionSkip = planBreakProtectionSkip();
        emit planBreakProtectionSkipChanged(m_sentProtectionSkip);
    }
}

PlanProtectionHandler *BreakScreens::planBreakProtectionSkip() const
{
    // The engine only ever clears its copy; whatever else it holds came through here.
    if (!m_planBreakProtectionSkipGuard)
        m_engine.setPlanBreakProtectionSkip(nullptr);
    return m_engine.planBreakProtectionSkip();
}
void BreakScreens::setPlanBreakProtectionSkip(PlanProtectionHandler *value)
{
    m_planBreakProtectionSkipGuard = value;
    m_engine.setPlanBreakProtectionSkip(value);
    syncEngineState();
}
void BreakScreens::setPlanBreakProtectionPause(PlanProtectionHandler *value)
{
    if (m_planBreakProtectionPause == value)
        return;
    m_planBreakProtectionPause = value;
    emit planBreakProtectionPauseChanged(value);
}
void BreakScreens::setPlanBreakProtectionStop(PlanProtectionHandler *value)
{
    if (m_planBreakProtectionStop == value)
        return;
    m_planBreakProtectionStop = value;
    emit planBreakProtectionStopChanged(value);
}
QString BreakScreens::planBreakId() const { return m_engine.planBreakId(); }
void BreakScreens::setPlanBreakId(const QString &value)
{
    if (m_engine.planBreakId() == value)
        return;
    m_engine.setPlanBreakId(value);
    emit planBreakIdChanged(value);
}
void BreakScreens::setPlanBreakName(const QString &value) { assign(m_planBreakName, value, &BreakScreens::planBreakNameChanged); }
bool BreakScreens::planBreakHidden() const { return m_engine.planBreakHidden(); }
void BreakScreens::setPlanBreakHidden(bool value)
{
    if (m_engine.planBreakHidden() == value)
        return;
    m_engine.setPlanBreakHidden(value);
    emit planBreakHiddenChanged(value);
}
void BreakScreens::setPlanBreakAborting(bool value) { assign(m_planBreakAborting, value, &BreakScreens::planBreakAbortingChanged); }
void BreakScreens::setPlanBreakAborted(bool value) { assign(m_planBreakAborted, value, &BreakScreens::planBreakAbortedChanged); }
void BreakScreens::setPlanBreakStopping(bool value) { assign(m_planBreakStopping, value, &BreakScreens::planBreakStoppingChanged); }
void BreakScreens::setPlanBreakPomodoro(bool value) { assign(m_planBreakPomodoro, value, &BreakScreens::planBreakPomodoroChanged); }
bool BreakScreens::planBreakPomodoroIdle() const { return m_engine.planBreakPomodoroIdle(); }
void BreakScreens::setPlanBreakPomodoroIdle(bool value)
{
    m_engine.setPlanBreakPomodoroIdle(value);
    syncEngineState();
}
void BreakScreens::setPlanBreakIndex(int value) { assign(m_planBreakIndex, value, &BreakScreens::planBreakIndexChanged); }
void BreakScreens::setPlanBreakTimeLeft(int value) { assign(m_planBreakTimeLeft, value, &BreakScreens::planBreakTimeLeftChanged); }
void BreakScreens::setPlanBreakMinTimeActive(bool value)
{
    assign(m_planBreakMinTimeActive, value, &BreakScreens::planBreakMinTimeActiveChanged);
}
void BreakScreens::setPlanBreakMinTimeLeft(int value) { assign(m_planBreakMinTimeLeft, value, &BreakScreens::planBreakMinTimeLeftChanged); }
void BreakScreens::setPlanBreakPausing(bool value) { assign(m_planBreakPausing, value, &BreakScreens::planBreakPausingChanged); }
void BreakScreens::setPlanBreakPaused(bool value) { assign(m_planBreakPaused, value, &BreakScreens::planBreakPausedChanged); }
void BreakScreens::setPlanBreakPauseCount(int value) { assign(m_planBreakPauseCount, value, &BreakScreens::planBreakPauseCountChanged); }
void BreakScreens::setPlanBreakPauseCountUsed(int value)
{
    assign(m_planBreakPauseCountUsed, value, &BreakScreens::planBreakPauseCountUsedChanged);
}
void BreakScreens::setPlanBreakPauseTemporaryLength(int value)
{
    assign(m_planBreakPauseTemporaryLength, value, &BreakScreens::planBreakPauseTemporaryLengthChanged);
}
void BreakScreens::setPlanBreakPauseMaxLength(int value)
{
    assign(m_planBreakPauseMaxLength, value, &BreakScreens::planBreakPauseMaxLengthChanged);
}
void BreakScreens::setPlanBreakSkipCount(int value) { assign(m_planBreakSkipCount, value, &BreakScreens::planBreakSkipCountChanged); }
void BreakScreens::setPlanBreakSkipCountUsed(int value)
{
    assign(m_planBreakSkipCountUsed, value, &BreakScreens::planBreakSkipCountUsedChanged);
}
void BreakScreens::setPomodoroRemainingStepTime(int value)
{
    assign(m_pomodoroRemainingStepTime, value, &BreakScreens::pomodoroRemainingStepTimeChanged);
}
