#include "engine/PlanEngine.h"

#include "model/Plan.h"
#include "platform/base/ClockSource.h"
#include "platform/base/SteadyClock.h"
#include "platform/base/UtilsFunctions.h"
#include "watcher/AddonBridge.h"
#include "watcher/Watcher.h"

#include <QTimer>

Q_LOGGING_CATEGORY(lcEngine, "zelmora.engine.planengine")

namespace {
EngineSettings g_defaultSettings;
EnginePlans g_defaultPlans;
EngineEvents g_defaultEvents;
EngineCloud g_defaultCloud;
EngineDuties g_defaultDuties;
EngineActions g_defaultActions;
WatcherNotices g_defaultNotices;
AddonBridge *defaultAddon()
{
    static AddonBridge bridge;
    return &bridge;
}

// Close, Kill and Delete act in the first pass, Minimize and Hide in the second.
bool inPass(ApplicationBlockActionEnum::Type action, bool firstPass)
{
    switch (action) {
    case ApplicationBlockActionEnum::Close:
    case ApplicationBlockActionEnum::Kill:
    case ApplicationBlockActionEnum::Delete:
        return firstPass;
    case ApplicationBlockActionEnum::Minimize:
    case ApplicationBlockActionEnum::Hide:
        return !firstPass;
    }
    // Any other value is an action of neither pass: it is ticked once, in the first.
    return firstPass;
}

// Whether the rule, as its last tick left it, blocks a window in use: the
// front-window decision counts no second, so the rules whose block starts
// or ends with a counted second (launches, breaks) wait for the tick.
bool blocksInUseNow(const PlanRuleHandler *rule)
{
    switch (rule->type()) {
    case RuleTypeEnum::JustBlock:
        return true;
    case RuleTypeEnum::TimeLimit:
        return rule->limitUsed() >= rule->limitAllowed();
    default:
        return false;
    }
}
} // namespace

PlanEngine::PlanEngine(Watcher &watcher, QObject *parent)
    : QObject(parent)
    , m_watcher(watcher)
    , m_settings(&g_defaultSettings)
    , m_plans(&g_defaultPlans)
    , m_events(&g_defaultEvents)
    , m_cloud(&g_defaultCloud)
    , m_duties(&g_defaultDuties)
    , m_actions(&g_defaultActions)
    , m_notices(&g_defaultNotices)
    , m_addon(defaultAddon())
{
    connect(&m_watcher, &Watcher::frontWindowChanged, this, &PlanEngine::judgeFrontWindow);
}

PlanEngine::~PlanEngine() = default;

void PlanEngine::setSettings(EngineSettings *settings) { m_settings = settings ? settings : &g_defaultSettings; }
void PlanEngine::setPlans(EnginePlans *plans) { m_plans = plans ? plans : &g_defaultPlans; }
void PlanEngine::setEvents(EngineEvents *events) { m_events = events ? events : &g_defaultEvents; }
void PlanEngine::setCloud(EngineCloud *cloud) { m_cloud = cloud ? cloud : &g_defaultCloud; }
void PlanEngine::setDuties(EngineDuties *duties) { m_duties = duties ? duties : &g_defaultDuties; }
void PlanEngine::setActions(EngineActions *actions) { m_actions = actions ? actions : &g_defaultActions; }
void PlanEngine::setNotices(WatcherNotices *notices) { m_notices = notices ? notices : &g_defaultNotices; }

void PlanEngine::setAddonBridge(AddonBridge *addon)
{
    if (m_addon)
        disconnect(m_addon, nullptr, this, nullptr);
    m_addon = addon ? addon : defaultAddon();
    connect(m_addon, &AddonBridge::blockWebAddressTimeout, this, [this] { blockWebsiteTimeout(); });
}

void PlanEngine::checkPlans()
{
    if (tickInProgress()) {
        // The tick in progress waits after a block; this one follows it.
        qCDebug(lcEngine) << "checkPlans() waits for the tick in progress";
        m_tickQueued = true;
        return;
    }
    UtilsFunctions *clock = UtilsFunctions::instance();
    m_tickElapsed.start();
    m_duties->tickStarted();
    if (!m_clipboardLooked) {
        m_clipboardLooked = true;
        qCInfo(lcEngine) << "Initialised clipboard. Current text:" << m_actions->clipboardText();
    }

    const int s = clock->getCurrentSecond();
    m_watcher.planTickStarted();

    if (s % 30 == 0)
        SteadyTimer::singleShot(500, this, [this] { m_duties->getRunningProcessesWindows(); });

    if (m_settings->folderDeviceSync()) {
        const int period = m_settings->folderSyncPeriod();
        // A period of 0 or below imports nothing here.
        if (period > 0 && period <= 59) {
            if (s % period == 0)
                m_plans->importSettings(false);
        } else if (period == 3600) {
            if (clock->getCurrentMinute() == m_settings->folderSyncMinute() && s == 0)
                m_plans->importSettings(false);
        }
    }

    m_tick = Tick();
    m_tick.running = true;
    m_tick.second = s;
    // No table the tick walks changes until it ends, waits included.
    m_watcher.setPlanTickRunning(true);
    // The tick judges what is in front now, not what the watcher's timer saw last.
    m_watcher.checkWins();

    // In milliseconds of the epoch: a local time's arithmetic asks the C
    // library for the zone, which looks at the zone file each time.
    const QDateTime &startTime = m_watcher.state().startTime;
    if (startTime != m_startTimeSeen) {
        m_startTimeSeen = startTime;
        m_startMs = startTime.isValid() ? startTime.toMSecsSinceEpoch() : 0;
    }
    m_justStarted = startTime.isValid() && (clock->systemUtc().toMSecsSinceEpoch() - m_startMs) / 1000 <= 9;

    endBlockIfGone();
    const bool windowChanged = m_watcher.takeTickWindow();
    if (s % 15 == 0 || windowChanged)
        m_watcher.clearBlockedSite();

    m_cloud->processCloudDeleteQueue();

    m_forcedShorts = false;
    m_forcedReels = false;
    m_tick.excluded = m_settings->syncExcludedPlans();
    runLoop();
}

void PlanEngine::runLoop()
{
    for (;;) {
        const int n = m_plans->count();
        if (m_tick.blocked || m_tick.i >= 2 * n)
            break;
        const bool firstPass = m_tick.i < n;
        const int index = firstPass ? m_tick.i : m_tick.i - n;
        Plan *plan = m_plans->at(index);
        if (!plan || !inPass(plan->appBlockAction(), firstPass)) {
            ++m_tick.i;
            continue;
        }
        if (plan->shouldDelete()) {
            deleteFlaggedPlans();
            endTick();
            return;
        }
        m_tick.planElapsed.start();
        if (PlanStatusEnum::isStopped(plan->planStatus())) {
            m_duties->stoppedPlan(plan, index);
            ++m_tick.i;
            continue;
        }
        m_duties->beforeStatusUpdate(plan);
        plan->updatePlanStatus(PlanStatusEnum::Type(checkPlanNow(plan)), false, QString());
        m_tick.anyEnabled = true;
        switch (plan->planStatus()) {
        case PlanStatusEnum::Active:
            // A plan that folder sync keeps off this device does not run here,
            // so it does not make this device's Active-only protections run.
            if (!m_tick.excluded.contains(plan->name())) {
                m_tick.anyActive = true;
                ++m_tick.enabledCount;
                ++m_tick.activeCount;
                Evaluation eval;
                if (!evaluatePlan(plan, index, eval)) {
                    endTick(); // the control machine ends the tick after the first tick of a plan
                    return;
                }
                m_duties->activePlan(plan, index, eval.tickReason, eval.ruleTickReason);
                const Dispatch d = dispatch(plan, index, eval);
                if (d == Dispatch::Waiting)
                    return; // goes on when the website block has been checked
                m_tick.blocked = d == Dispatch::Blocked;
            }
            break;
        case PlanStatusEnum::Standby:
            ++m_tick.enabledCount;
            m_duties->standbyPlan(plan, index);
            break;
        case PlanStatusEnum::Paused:
            ++m_tick.enabledCount;
            m_duties->pausedPlan(plan, index);
            break;
        case PlanStatusEnum::Break:
            m_duties->breakPlan(plan, index);
            break;
        case PlanStatusEnum::Idle:
        case PlanStatusEnum::Disabled:
            break;
        default:
            qCDebug(lcEngine) << "Plan has unknown status:" << int(plan->planStatus());
            break;
        }
        planDone(plan);
    }
    loopEnded();
}

void PlanEngine::judgeFrontWindow()
{
    // A new window in front: whatever was blocked before is judged afresh.
    m_frontBlockedId = 0;
    // The tick in progress judges the window itself.
    if (tickInProgress() || m_settings->isControl())
        return;
    const WatcherState &seen = m_watcher.state();
    const int front = seen.targetWindowInfo.windowID;
    if (front <= 0 || front != seen.activeWindowInfo.windowID || seen.idleForBlocking || seen.meetingTimedOut)
        return;
    const QStringList excluded = m_settings->syncExcludedPlans();
    // The plans in the tick's order, and at most one block, as in the tick.
    const int n = m_plans->count();
    for (int i = 0; i < 2 * n; ++i) {
        const bool firstPass = i < n;
        const int index = firstPass ? i : i - n;
        Plan *plan = m_plans->at(index);
        if (!plan || !inPass(plan->appBlockAction(), firstPass) || plan->shouldDelete()
            || plan->planStatus() != PlanStatusEnum::Active || excluded.contains(plan->name())
            || plan->blockingType() == BlockingTypeEnum::BlockComputer || !blocksInUseNow(plan->rule()))
            continue;
        Evaluation eval;
        evaluateForeground(plan, eval);
        if (!eval.foregroundBlocked)
            continue;
        if (blockForeground(plan, index)) {
            m_frontBlockedId = front;
            return;
        }
    }
}

void PlanEngine::planDone(Plan *plan)
{
    if (plan)
        qCDebug(lcEngine) << "Plan" << plan->name() << "Elapsed time:" << m_tick.planElapsed.elapsed() << "ms";
    ++m_tick.i;
}

void PlanEngine::loopEnded()
{
    // The window manager and the browser settle before the watcher looks
    // again; the thread goes on with its events meanwhile.
    if (m_tick.blocked)
        m_actions->after(this, 500, [this] { afterLoopSteps(); });
    else
        afterLoopSteps();
}

void PlanEngine::afterLoopSteps()
{
    // The flags the watcher reads; the rest of the duties after the loop are handed on.
    m_plansEnabledCount = m_tick.enabledCount;
    m_plansActiveCount = m_tick.activeCount;
    if (m_planActive != m_tick.anyActive) {
        m_planActive = m_tick.anyActive;
        emit planActiveChanged(m_planActive);
    }
    if (m_planEnabled != m_tick.anyEnabled) {
        m_planEnabled = m_tick.anyEnabled;
        emit planEnabledChanged(m_planEnabled);
    }
    m_duties->afterLoop(m_tick.enabledCount, m_tick.activeCount, m_forcedShorts, m_forcedReels);

    m_watcher.checkWins();

    const int s = m_tick.second;
    if (s != 0) {
        if (s % 30 == 0)
            m_duties->clockTimerCheck();
    } else {
        m_duties->screenTimeAlert();
        m_duties->clockTimerCheck();
    }
    qCDebug(lcEngine) << "void WindowControllerMain::checkPlans()" << "Elapsed time:" << m_tickElapsed.elapsed() << "ms";
    endTick();
}

void PlanEngine::endTick()
{
    m_tick.running = false;
    m_frontBlockedId = 0; // skipped by this tick once; a window still in front is blocked by the next

    m_watcher.setPlanTickRunning(false);
    if (m_retryDue) {
        // The add-on time-out's retry came during the tick; a tick due now follows it.
        m_retryDue = false;
        QTimer::singleShot(0, this, [this] { blockWebsiteTimeout(); });
    } else {
        runQueuedTick();
    }
}

void PlanEngine::runQueuedTick()
{
    if (!m_tickQueued)
        return;
    m_tickQueued = false;
    QTimer::singleShot(0, this, [this] { checkPlans(); });
}

Plan *PlanEngine::planByUuid(const QString &uuid, int index) const
{
    if (uuid.isEmpty())
        return nullptr;
    if (index >= 0 && index < m_plans->count()) {
        if (Plan *p = m_plans->at(index); p && p->uuid() == uuid)
            return p;
    }
    for (int i = 0; i < m_plans->count(); ++i) {
        Plan *p = m_plans->at(i);
        if (p && p->uuid() == uuid)
            return p;
    }
    return nullptr;
}

int PlanEngine::countEnabledPlans() const
{
    const QStringList excluded = m_settings->syncExcludedPlans();
    int count = 0;
    for (int i = 0; i < m_plans->count(); ++i) {
        const Plan *plan = m_plans->at(i);
        if (!plan)
            continue;
        switch (plan->planStatus()) {
        case PlanStatusEnum::Active:
            if (!excluded.contains(plan->name()))
                ++count;
            break;
        case PlanStatusEnum::Standby:
        case PlanStatusEnum::Paused:
            ++count;
            break;
        default:
            break;
        }
    }
    return count;
}

void PlanEngine::deleteFlaggedPlans()
{
    QList<int> flagged;
    for (int i = m_plans->count() - 1; i >= 0; --i) {
        const Plan *plan = m_plans->at(i);
        if (plan && plan->shouldDelete())
            flagged.append(i);
    }
    bool queued = false;
    for (int index : flagged) {
        Plan *plan = m_plans->at(index);
        m_events->saveEvent(QStringLiteral("Delete plan"), QString(), plan, QString(), QString(), QString(), QString());
        m_events->savePlanEvent(QStringLiteral("delete"), plan, QString());
        queued = m_cloud->queueCloudDelete(plan) || queued;
        m_plans->remove(index);
    }
    m_plans->plansListChanged();
    m_plans->savePlansAfterDelay();
    if (queued)
        m_cloud->savePendingCloudDeletes();
}
