#include "plans/list/PlanList.h"

#include "model/PlanStrings.h"
#include "model/targets/TargetListHandler.h"
#include "plans/list/PlanEdits.h"
#include "plans/list/PlanStatusNotices.h"
#include "plans/list/PasswordAttempts.h"
#include "store/settings/SettingsManager.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QHostInfo>
#include <QSysInfo>

#include <algorithm>

Q_LOGGING_CATEGORY(lcPlanList, "zelmora.plans.list.planlist")

namespace {
PlanListSettings g_defaultSettings;
PlanCollectionHooks g_defaultHooks;
PlanNoticeSink g_defaultNotices;

} // namespace

QString PlanListSettings::hostName() const
{
    return QSysInfo::machineHostName();
}

void PlanNoticeSink::notify(bool show, const QString &title, const QString &message, const QString &sound,
                            int displayMs, const QString &action)
{
    Q_UNUSED(show) Q_UNUSED(sound) Q_UNUSED(displayMs) Q_UNUSED(action)
    qCInfo(lcPlanList) << "Notification Hidden:" << title << message;
}

PlanList::PlanList(PlanListSettings *settings, PlanCollectionHooks *hooks, PlanNoticeSink *notices, QObject *parent)
    : QObject(parent)
    , m_settings(settings ? settings : &g_defaultSettings)
    , m_hooks(hooks ? hooks : &g_defaultHooks)
    , m_plans(new QQmlObjectListModel<Plan>(this))
    , m_notices(new PlanStatusNotices(this, notices ? notices : &g_defaultNotices, this))
    , m_planSaveTimer(new SteadyTimer(this))
{
    m_planSaveTimer->setSingleShot(true);
    m_planSaveTimer->setInterval(m_debounceMs);
    connect(m_planSaveTimer, &SteadyTimer::timeout, this, [this] { saveAllPlansToFile(false); });
    m_lastPlanSaveMs = SteadyClock::now();
    m_edits = new PlanEdits(this, nullptr, this);
    m_passwordAttempts = new PasswordAttempts(this);
    connect(SettingsManager::instance(), &SettingsManager::plansAsyncSaveCompleted, this,
            &PlanList::onAsyncSaveCompleted);
}

PlanList::~PlanList()
{
    releaseAll();
}

int PlanList::planIndexById(const QString &planId) const
{
    const QList<Plan *> &list = items();
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i)->uuid() == planId)
            return i;
    }
    return -1;
}

int PlanList::indexOf(const Plan *plan) const
{
    return plan ? int(items().indexOf(const_cast<Plan *>(plan))) : -1;
}

Plan *PlanList::findPlanByName(const QString &nameOrUuid) const
{
    for (Plan *plan : items()) {
        if (plan->uuid().compare(nameOrUuid, Qt::CaseInsensitive) == 0)
            return plan;
    }
    for (Plan *plan : items()) {
        if (plan->name().compare(nameOrUuid, Qt::CaseInsensitive) == 0)
            return plan;
    }
    return nullptr;
}

bool PlanList::isPlanNameTaken(const QString &name, const QString &excludeUuid) const
{
    for (Plan *plan : items()) {
        if (plan->name().compare(name, Qt::CaseInsensitive) == 0 && plan->uuid() != excludeUuid)
            return true;
    }
    return false;
}

bool PlanList::isPlanEnabled() const
{
    for (Plan *plan : items()) {
        if (!PlanStatusEnum::isStopped(plan->planStatus()))
            return true;
    }
    return false;
}

bool PlanList::canAddPlan()
{
    const int limit = m_settings->maxNumPlans();
    if (limit > 0 && planCount() >= limit) {
        emit showError(tr("You have reached your maximum number of plans!"), QString());
        return false;
    }
    return true;
}

QString PlanList::listStoppedPlans() const
{
    const bool enterprise = m_settings->isParvenel();
    QStringList names;
    for (Plan *plan : items()) {
        if (PlanStatusEnum::isStopped(plan->planStatus()) && !(enterprise && plan->savedToCloud()))
            names.append(plan->name());
    }
    return names.join(names.size() <= 12 ? QStringLiteral("<br>") : QStringLiteral(", "));
}

void PlanList::loadPlans()
{
    QElapsedTimer elapsed;
    elapsed.start();
    m_hooks->loadPendingCloudDeletes();

    SettingsManager *store = SettingsManager::instance();
    const QList<QVariant> stored = store->load(SettingsManager::PLANS).toList();
    bool imported = false;
    m_unreadPlanStrings.clear();
    setPlans(PlanStrings::parsePlansFromStringList(stored, this, false, imported, &m_unreadPlanStrings));

    if (planCount() == 0 && m_settings->parseServerUsername().isEmpty() && !m_settings->isParvenel()
        && !m_settings->onboardingCompleted() && !m_settings->onboardingVisible())
        m_settings->showOnboarding();

    if (!store->load(SettingsManager::MIGRATION_SHORT_URL_MATCH, false).toBool()) {
        for (Plan *plan : items()) {
            TargetListHandler::upgradeDefaultMatchTypes(plan->websitesHandler());
            TargetListHandler::upgradeDefaultMatchTypes(plan->applicationsHandler());
        }
        m_hooks->upgradePredefinedGroupMatchTypes();
        qCInfo(lcPlanList) << "Migrated target match types to type-specific defaults";
        savePlansAfterDelay();
        store->save(SettingsManager::MIGRATION_SHORT_URL_MATCH, true);
    }
    qCDebug(lcPlanList) << "void WindowControllerMain::loadPlans()" << "Elapsed time:" << elapsed.elapsed() << "ms";
}

void PlanList::setPlans(const QList<QPointer<Plan>> &plans)
{
    QElapsedTimer elapsed;
    elapsed.start();
    releaseAll();
    m_plans->clear();
    for (const QPointer<Plan> &plan : plans) {
        if (plan)
            m_plans->append(plan.data());
    }
    for (Plan *plan : items())
        connectPlanSignals(plan);
    emit plansListChanged();
    qCDebug(lcPlanList) << "setPlans:" << planCount() << "plans, elapsed time:" << elapsed.elapsed() << "ms";
}

void PlanList::clearPlans()
{
    releaseAll();
    m_plans->clear();
    emit plansListChanged();
}

void PlanList::connectPlanSignals(Plan *plan)
{
    if (!plan)
        return;
    connect(plan, &Plan::planStatusChanged, m_notices, &PlanStatusNotices::handlePlanStatusChanged, Qt::UniqueConnection);
    connect(plan, &Plan::changed, this, &PlanList::handlePlanChanged, Qt::UniqueConnection);
    connect(plan, &Plan::stoppedWithQuickReshow, m_notices, &PlanStatusNotices::handlePlanStoppedForReshow,
            Qt::UniqueConnection);
    if (!m_settings->isParvenel())
        connect(plan, &Plan::planStatusChanged, this, &PlanList::forwardStatusForParseServer, Qt::UniqueConnection);
}

void PlanList::appendPlan(Plan *plan)
{
    if (!plan)
        return;
    m_plans->append(plan);
    connectPlanSignals(plan);
}

bool PlanList::removePlanAt(int index)
{
    Plan *plan = getPlan(index);
    if (!plan)
        return false;
    releasePlan(plan);
    m_plans->remove(index);
    return true;
}

void PlanList::handleDuplicatePlan(QPointer<Plan> plan)
{
    m_edits->handleDuplicatePlan(plan);
}

void PlanList::commitPlanChange(Plan *plan)
{
    m_edits->commitPlanChange(plan);
}

void PlanList::swapWithNext(int index)
{
    if (index < 0 || index + 1 >= planCount())
        return;
    m_plans->move(index + 1, index);
}

void PlanList::releasePlan(Plan *plan)
{
    disconnect(plan, nullptr, this, nullptr);
    disconnect(plan, nullptr, m_notices, nullptr);
}

void PlanList::releaseAll()
{
    for (Plan *plan : items())
        releasePlan(plan);
}

void PlanList::handlePlanChanged()
{
    Plan *plan = qobject_cast<Plan *>(sender());
    if (!plan) {
        qCWarning(lcPlanList) << "handlePlanChanged was called, but the sender was not a Plan object.";
        return;
    }
    const int index = indexOf(plan);
    if (index >= 0)
        emit planDataUpdated(index);
    savePlansAfterDelay();
}

void PlanList::forwardStatusForParseServer()
{
    if (Plan *plan = qobject_cast<Plan *>(sender()))
        m_hooks->handlePlanStatusChangedForParseServer(plan);
}

void PlanList::setSaveTimings(int debounceMs, qint64 quietMs, int maxWaitMs)
{
    m_debounceMs = debounceMs;
    m_planSaveTimer->setInterval(debounceMs);
    m_quietMs = quietMs;
    m_maxWaitMs = maxWaitMs;
}

void PlanList::savePlansAfterDelay()
{
    const qint64 now = SteadyClock::now();
    if (now - m_lastPlanSaveMs <= m_quietMs) {
        // Each change puts the save off again, but never past the longest
        // wait of the oldest change it carries: changes that keep coming
        // would put it off for good, and a crash would take them all.
        if (!m_planSaveTimer->isActive())
            m_firstUnsavedChangeMs = now;
        const qint64 left = m_maxWaitMs - (now - m_firstUnsavedChangeMs);
        m_planSaveTimer->start(int(std::clamp<qint64>(left, 0, m_debounceMs)));
        return;
    }
    m_planSaveTimer->stop();
    saveAllPlansToFile(false);
}

quint64 PlanList::saveAllPlansToFile(bool isManual)
{
    m_lastPlanSaveMs = SteadyClock::now();
    // This save carries every change a pending debounce was waiting for.
    m_planSaveTimer->stop();
    // Stored plans this version could not read go back as they were.
    const QStringList strings = PlanStrings::parsePlansToStringList(items()) + m_unreadPlanStrings;
    SettingsManager *store = SettingsManager::instance();

    const quint64 sequence = store->savePlansAsync(strings);
    m_lastSaveSequence = sequence;
    const int direction = m_settings->folderDeviceSyncDirection();
    if (m_settings->folderDeviceSync() && (direction == 0 || direction == 2 || isManual)) {
        const QPointer<PlanList> self(this);
        m_saveWaiters.insert(sequence, [self, isManual](bool ok) {
            if (!self)
                return;
            if (!ok) {
                qCWarning(lcPlanList) << "Settings export skipped: the plans could not be saved.";
                return;
            }
            self->m_hooks->exportSettings(isManual);
        });
    }
    return sequence;
}

void PlanList::savePlansNow(std::function<void(bool ok)> done)
{
    const quint64 sequence = saveAllPlansToFile(false);
    // An export waiting for the same save goes first.
    if (const auto earlier = m_saveWaiters.take(sequence))
        m_saveWaiters.insert(sequence, [earlier, done = std::move(done)](bool ok) {
            earlier(ok);
            done(ok);
        });
    else
        m_saveWaiters.insert(sequence, std::move(done));
}

void PlanList::onAsyncSaveCompleted(bool ok, quint64 sequence)
{
    if (const auto waiter = m_saveWaiters.take(sequence))
        waiter(ok);
    if (ok) {
        if (sequence == m_lastSaveSequence)
            m_saveFailing = false;
        return;
    }
    qCCritical(lcPlanList) << "Saving the plans failed: settings.ini could not be written.";
    if (sequence != m_lastSaveSequence)
        return; // a later save carries the changes
    // The changes are still only in memory: tried again after the debounce.
    if (!m_planSaveTimer->isActive()) {
        m_firstUnsavedChangeMs = SteadyClock::now();
        m_planSaveTimer->start(m_debounceMs);
    }
    if (!m_saveFailing) {
        m_saveFailing = true;
        emit plansSaveFailed();
    }
}
