#include "notify/timers/ControllerTimerWindows.h"

#include "model/Plan.h"
#include "model/PlanEnums.h"
#include "model/PlanRuleHandler.h"
#include "model/schedule/PlanScheduleHandler.h"
#include "platform/facade/ScreensManager.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QScreen>
#include <QTime>

Q_LOGGING_CATEGORY(lcControllerTimerWindows, "zelmora.notify.timers.controllertimerwindows")

namespace {

// The entry trace of the requests from the screens.
void trace(const char *signature)
{
    qCDebug(lcControllerTimerWindows).noquote()
        << QTime::currentTime().toString(QStringLiteral("hh:mm:ss,zzz")) << "+" << signature;
}

bool countsUse(RuleTypeEnum::Type type)
{
    return type == RuleTypeEnum::TimeLimit || type == RuleTypeEnum::LaunchLimit || type == RuleTypeEnum::TimeGoal;
}

} // namespace

ControllerTimerWindows::ControllerTimerWindows(std::shared_ptr<QObject> ui, ScreensManager *screens,
                                               TimerWindowsHost *host, QObject *parent, const EngineSetup &engineSetup)
    : QObject(parent)
    , m_timerWindows(new QQmlObjectListModel<TimerWindow>(this))
    , m_ui(std::move(ui))
    , m_screens(screens)
    , m_host(host)
    , m_engineSetup(engineSetup)
{
    setObjectName(QStringLiteral("controllerTimerWindows"));
}

// The engine and its container window are made when the first timer shows:
// most runs show none, and an engine with its window is megabytes kept for nothing.
void ControllerTimerWindows::ensureEngine()
{
    if (m_engine)
        return;
    m_engine = new QQmlEngine(this);
    QQmlContext *context = m_engine->rootContext();
    if (m_ui)
        context->setContextProperty(QStringLiteral("UI"), m_ui.get());
    context->setContextProperty(objectName(), this);
    // The main controller, the clock functions and the platform, as on every engine.
    if (m_engineSetup)
        m_engineSetup(*m_engine);
    m_engine->addImportPath(QStringLiteral("qrc:/QML/"));

    auto *component = new QQmlComponent(m_engine, this);
    component->loadUrl(QUrl(windowUrl()));
    const auto create = [this, component] {
        if (component->status() == QQmlComponent::Error) {
            qCInfo(lcControllerTimerWindows).noquote()
                << "Error initializing TimerContainerWindow:" << component->errorString();
            return;
        }
        m_container = component->create(m_engine->rootContext());
    };
    if (component->isLoading()) {
        connect(component, &QQmlComponent::statusChanged, this, create, Qt::SingleShotConnection);
    } else {
        create();
    }
}

ControllerTimerWindows::~ControllerTimerWindows()
{
    // The cards bind to this controller: they go first, while it is whole.
    delete m_container;
    delete m_engine;
}

bool ControllerTimerWindows::qualifies(const Plan *plan, bool onlyTicking) const
{
    if (!plan->showTimer())
        return false;
    const PlanStatusEnum::Type status = plan->planStatus();
    if (status == PlanStatusEnum::Disabled || status == PlanStatusEnum::Expired)
        return false;
    const scheduleStyle::Type style = plan->schedule()->style();
    const bool shown = status == PlanStatusEnum::Active || status == PlanStatusEnum::Paused
                       || style == scheduleStyle::Pomodoro
                       || (status == PlanStatusEnum::Standby && style == scheduleStyle::Quick);
    if (!shown)
        return false;
    // A limit plan shows its timer only while its limited use is being counted.
    if (onlyTicking && countsUse(plan->rule()->type())) {
        const int secs = plan->rule()->secsAgoLastTicked();
        return secs >= 0 && secs <= 3;
    }
    return true;
}

void ControllerTimerWindows::updateTimerWindows(const QList<Plan *> &plans, bool onlyTicking)
{
    for (Plan *plan : plans) {
        if (!plan)
            continue;
        TimerWindow *timer = timerWindowByPlanId(plan->uuid());
        QScreen *screen = m_screens ? m_screens->screenByName(plan->timerScreenName()) : nullptr;
        if (!qualifies(plan, onlyTicking)) {
            if (timer)
                removeTimer(timer, plan->name());
            continue;
        }
        bool resetRequired = false;
        if (!timer)
            timer = createTimer(plan, screen, resetRequired);
        updateTimer(timer, plan, screen, resetRequired);
    }
    emit timerWindowsUpdated();
}

TimerWindow *ControllerTimerWindows::createTimer(Plan *plan, QScreen *&screen, bool &resetRequired)
{
    qCDebug(lcControllerTimerWindows) << "Timer window new" << plan->name();
    ensureEngine();
    auto *timer = new TimerWindow(this);
    m_timerWindows->append(timer);
    linkToPlan(timer, plan);

    if (!screen && m_screens)
        screen = m_screens->primaryScreen();
    resetRequired = !validateTimerPosition(QPoint(plan->timerX(), plan->timerY()), screen);
    timer->setDisplayScreen(screen);
    if (screen && screen->name() != plan->timerScreenName())
        plan->setTimerScreenName(screen->name());
    return timer;
}

void ControllerTimerWindows::linkToPlan(TimerWindow *timer, Plan *plan)
{
    // The links act on the plan only while it exists; a plan that goes takes its timer along.
    const QPointer<Plan> guarded(plan);
    connect(timer, &TimerWindow::positionChanged, timer, [guarded](const QPoint &position) {
        if (!guarded)
            return;
        guarded->setTimerX(position.x());
        guarded->setTimerY(position.y());
    });
    connect(timer, &TimerWindow::displayScreenChanged, timer, [timer, guarded](QScreen *screen) {
        if (!screen)
            return;
        QScreen *shown = timer->displayScreen();
        qCInfo(lcControllerTimerWindows).noquote()
            << "SCREEN CHANGED!!! NEW SCREEN: " << "Name:" << screen->name() << "Model:" << screen->model()
            << "Manufacturer:" << screen->manufacturer() << "SerialNumber:" << screen->serialNumber()
            << "Display:" << (shown ? shown->name() : QString());
        if (guarded)
            guarded->setTimerScreenName(screen->name());
    });
    const QString planId = plan->uuid();
    connect(plan, &QObject::destroyed, timer, [this, timer, planId] {
        if (m_timerWindows->contains(timer))
            removeTimer(timer, planId);
    });
}

void ControllerTimerWindows::updateTimer(TimerWindow *timer, Plan *plan, QScreen *screen, bool resetRequired)
{
    timer->setPlanId(plan->uuid());
    if (!screen || resetRequired) {
        resetTimerPosition(plan->uuid());
    } else {
        timer->setPosition(QPoint(plan->timerX(), plan->timerY()));
        timer->setDisplayScreen(screen);
        if (screen->name() != plan->timerScreenName())
            plan->setTimerScreenName(screen->name());
    }
    timer->setIcon(QLatin1String(TimerIcon));
    timer->setTitle(plan->name());
    timer->setShowAdditionalMessage(true);
    timer->setGreyScale(plan->planStatus() == PlanStatusEnum::Standby);
    timer->setVisible(true);
}

void ControllerTimerWindows::removeTimer(TimerWindow *timer, const QString &planName)
{
    qCDebug(lcControllerTimerWindows) << "Timer window removed" << planName;
    timer->setVisible(false);
    m_timerWindows->remove(timer);
}

void ControllerTimerWindows::showTimer(const QString &planId)
{
    trace(Q_FUNC_INFO);
    const int index = m_host ? m_host->planIndexById(planId) : -1;
    if (index >= 0) {
        Plan *plan = m_host->timerPlans().value(index);
        if (plan && !plan->showTimer())
            plan->setShowTimer(true);
    }
    updateTimerWindows(m_host ? m_host->timerPlans() : QList<Plan *>(), false);
}

void ControllerTimerWindows::hideTimer(const QString &planId)
{
    trace(Q_FUNC_INFO);
    const int index = m_host ? m_host->planIndexById(planId) : -1;
    if (index < 0)
        return;
    Plan *plan = m_host->timerPlans().value(index);
    if (plan && plan->showTimer())
        plan->setShowTimer(false);
}

void ControllerTimerWindows::changePosition(const QString &planId, const QPoint &position)
{
    trace(Q_FUNC_INFO);
    TimerWindow *timer = timerWindowByPlanId(planId);
    if (timer && timer->position() != position)
        timer->setPosition(position);
}

void ControllerTimerWindows::resetTimerPosition(const QString &planId)
{
    trace(Q_FUNC_INFO);
    QScreen *primary = m_screens ? m_screens->primaryScreen() : nullptr;
    TimerWindow *timer = timerWindowByPlanId(planId);
    if (!timer) {
        qCWarning(lcControllerTimerWindows) << "Timer window not found";
        return;
    }
    if (!primary)
        return;
    timer->setDisplayScreen(primary);
    const QRect area = primary->availableGeometry();
    timer->setPosition(QPoint(area.x() + area.width() - timer->windowWidth(), area.y()));
}

int ControllerTimerWindows::timerWindowIndexByPlanId(const QString &planId) const
{
    TimerWindow *timer = timerWindowByPlanId(planId);
    return timer ? m_timerWindows->indexOf(timer) : -1;
}

TimerWindow *ControllerTimerWindows::timerWindowByPlanId(const QString &planId) const
{
    for (TimerWindow *timer : m_timerWindows->items()) {
        if (timer->planId() == planId)
            return timer;
    }
    return nullptr;
}

bool ControllerTimerWindows::validateTimerPosition(const QPoint &position, QScreen *screen) const
{
    return screen && screen->availableGeometry().contains(position);
}
