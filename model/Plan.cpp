#include "model/Plan.h"

#include "model/ModelQml.h"
#include "model/QmlEnumHolder.h"

#include "store/base/Separators.h"

#include <QUuid>

Q_LOGGING_CATEGORY(lcPlan, "Zelmora.Common.Plan")

const QString Plan::SEPARATOR = Separators::SUB;
const QString Plan::SEPARATOR_PROTECTION = Separators::LVL_PROTECTION;

namespace {

QString newUuid()
{
    return QUuid::createUuid().toString(QUuid::WithBraces);
}

} // namespace

Plan::Plan(QObject *parent)
    : QObject(parent)
{
    m_uuid = newUuid();
    createProtections(nullptr);

    m_applicationsHandler = new TargetListHandler(this);
    m_websitesHandler = new TargetListHandler(this);
    m_rule = new PlanRuleHandler(this);
    m_schedule = new PlanScheduleHandler(this);
    emitPartPointers();

    updatePlanStatus(PlanStatusEnum::Undefined);
    setDescription(QString());
    setupChangeHandling();
}

Plan::Plan(const Plan *source, QObject *parent)
    : QObject(parent)
{
    m_uuid = newUuid();
    if (!source) {
        // A plan without parts would crash its first caller: make a plain new plan instead.
        qCWarning(lcPlan) << "Attempted to copy-construct Plan with null source!";
        createProtections(nullptr);
        m_applicationsHandler = new TargetListHandler(this);
        m_websitesHandler = new TargetListHandler(this);
        m_rule = new PlanRuleHandler(this);
        m_schedule = new PlanScheduleHandler(this);
        emitPartPointers();
        setupChangeHandling();
        return;
    }

    createProtections(source);

    setBlockingType(source->m_blockingType);
    m_applicationsHandler = new TargetListHandler(source->m_applicationsHandler, this);
    m_websitesHandler = new TargetListHandler(source->m_websitesHandler, this);
    m_rule = new PlanRuleHandler(source->m_rule, this);
    m_schedule = new PlanScheduleHandler(source->m_schedule, this);
    emitPartPointers();
    setTimerScreenName(source->m_timerScreenName);

    setPlanStatus(PlanStatusEnum::Disabled);
    setPlanBreakAborted(false);

    setName(source->m_name + tr(" (copy)"));

    setDescription(source->m_description);
    setNotifyStatus(source->m_notifyStatus);
    setNotifyUsage(source->m_notifyUsage);
    setNotifyStarting(source->m_notifyStarting);
    setNotifyEnding(source->m_notifyEnding);
    setNotifyIntervals(source->m_notifyIntervals);
    setShowTimer(source->m_showTimer);
    setWebsiteBlockAction(source->m_websiteBlockAction);
    setAppBlockAction(source->m_appBlockAction);
    setTimerX(source->m_timerX);
    setTimerY(source->m_timerY);
    setWebPunisherEnabled(source->m_webPunisherEnabled);
    setAppPunisherEnabled(source->m_appPunisherEnabled);
    setPunisherMaxBlocks(source->m_punisherMaxBlocks);
    setPunisherTimeout(source->m_punisherTimeout);
    setPunisherDuration(source->m_punisherDuration);
    setSyncDevices(source->m_syncDevices);
    setIdleTimeout(source->m_idleTimeout);
    setCreatedAt(source->m_createdAt);
    setFirstEnabledAt(source->m_firstEnabledAt);
    setEnabledAt(source->m_enabledAt);
    setPlanLoading(false);
    setSavedToCloud(false);

    setupChangeHandling();
}

void Plan::createProtections(const Plan *source)
{
    const auto make = [this, source](PlanProtectionHandler *Plan::*member) {
        return source ? new PlanProtectionHandler(source->*member, this) : new PlanProtectionHandler(this);
    };
    m_protectionStandby = make(&Plan::m_protectionStandby);
    m_protectionActive = make(&Plan::m_protectionActive);
    if (!source) {
        m_protectionActive->setType(protectionType::Random);
        m_protectionActive->setRandomLength(8);
        m_protectionActive->setPerfectPassword(false);
    }
    m_protectionPause = make(&Plan::m_protectionPause);
    m_protectionAllowlist = make(&Plan::m_protectionAllowlist);
    m_protectionSkipBreak = make(&Plan::m_protectionSkipBreak);
    m_protectionDisabled = make(&Plan::m_protectionDisabled);
    updatePlanProtectionStatus();
}

void Plan::emitPartPointers()
{
    emit protectionStandbyChanged(m_protectionStandby);
    emit protectionActiveChanged(m_protectionActive);
    emit protectionPauseChanged(m_protectionPause);
    emit protectionAllowlistChanged(m_protectionAllowlist);
    emit protectionSkipBreakChanged(m_protectionSkipBreak);
    emit protectionDisabledChanged(m_protectionDisabled);
    emit applicationsHandlerChanged(m_applicationsHandler);
    emit websitesHandlerChanged(m_websitesHandler);
    emit ruleChanged(m_rule);
    emit scheduleChanged(m_schedule);
}

void Plan::setupChangeHandling()
{
    m_cooldownTimer = new SteadyTimer(this);
    m_cooldownTimer->setObjectName(QStringLiteral("cooldownTimer"));
    m_cooldownTimer->setInterval(5000);
    m_cooldownTimer->setSingleShot(false);
    unlockSaving();
    unsetShouldEmitChanges();

    connect(m_cooldownTimer, &SteadyTimer::timeout, this, &Plan::unsetCooldown);
    connect(this, &Plan::changed, this, &Plan::setCooldown);

    for (PlanProtectionHandler *protection : {m_protectionStandby, m_protectionActive, m_protectionPause,
                                              m_protectionAllowlist, m_protectionSkipBreak, m_protectionDisabled})
        connect(protection, &PlanProtectionHandler::changed, this, &Plan::changed);
    connect(this, &Plan::nameChanged, this, &Plan::changed);
    connect(this, &Plan::notifyStatusChanged, this, &Plan::changed);
    connect(this, &Plan::notifyUsageChanged, this, &Plan::changed);
    connect(this, &Plan::notifyStartingChanged, this, &Plan::changed);
    connect(this, &Plan::notifyEndingChanged, this, &Plan::changed);
    connect(this, &Plan::notifyIntervalsChanged, this, &Plan::changed);
    connect(this, &Plan::showTimerChanged, this, &Plan::changed);
    connect(this, &Plan::timerXChanged, this, &Plan::changed);
    connect(this, &Plan::timerYChanged, this, &Plan::changed);
    connect(this, &Plan::timerScreenNameChanged, this, &Plan::changed);
    connect(m_applicationsHandler, &TargetListHandler::changed, this, &Plan::changed);
    connect(m_websitesHandler, &TargetListHandler::changed, this, &Plan::changed);
    connect(m_rule, &PlanRuleHandler::changed, this, &Plan::changed);
    connect(m_schedule, &PlanScheduleHandler::changed, this, &Plan::changed);
    connect(this, &Plan::planStatusChanged, this, &Plan::changed);
    connect(this, &Plan::statusChangeDateChanged, this, &Plan::changed);
    connect(this, &Plan::blockingTypeChanged, this, &Plan::changed);

    connect(m_protectionStandby, &PlanProtectionHandler::typeChanged, this, &Plan::updatePlanProtectionStatus);
    connect(m_protectionActive, &PlanProtectionHandler::typeChanged, this, &Plan::updatePlanProtectionStatus);

    connect(this, &Plan::webPunisherEnabledChanged, this, &Plan::changed);
    connect(this, &Plan::punisherRecentBlocksChanged, this, &Plan::changed);
    connect(this, &Plan::punisherMaxBlocksChanged, this, &Plan::changed);
    connect(this, &Plan::punisherTimeoutChanged, this, &Plan::changed);
    connect(this, &Plan::punisherDurationChanged, this, &Plan::changed);
    connect(this, &Plan::punisherBlockedAtChanged, this, &Plan::changed);
    connect(this, &Plan::punisherActiveChanged, this, &Plan::changed);
    connect(this, &Plan::statusChangedAtChanged, this, &Plan::changed);
    connect(this, &Plan::idleTimeoutChanged, this, &Plan::changed);
    connect(this, &Plan::syncDevicesChanged, this, &Plan::changed);
}

void Plan::updateFrom(const Plan *other, bool preserveCounters)
{
    if (!other || other == this)
        return;
    qCInfo(lcPlan) << "Plan::updateFrom" << m_name << "<-" << other->m_name;

    const bool wasBlocked = blockSignals(true);
    setName(other->m_name);
    setDescription(other->m_description);
    setNotifyStatus(other->m_notifyStatus);
    setNotifyUsage(other->m_notifyUsage);
    setNotifyStarting(other->m_notifyStarting);
    setNotifyEnding(other->m_notifyEnding);
    setNotifyIntervals(other->m_notifyIntervals);
    setShowTimer(other->m_showTimer);
    setBlockingType(other->m_blockingType);
    setWebsiteBlockAction(other->m_websiteBlockAction);
    setAppBlockAction(other->m_appBlockAction);
    setWebPunisherEnabled(other->m_webPunisherEnabled);
    setAppPunisherEnabled(other->m_appPunisherEnabled);
    setPunisherMaxBlocks(other->m_punisherMaxBlocks);
    setPunisherTimeout(other->m_punisherTimeout);
    setPunisherDuration(other->m_punisherDuration);
    if (!preserveCounters) {
        setPunisherRecentBlocks(other->m_punisherRecentBlocks);
        setPunisherActive(other->m_punisherActive);
        setPunisherBlockedAt(other->m_punisherBlockedAt);
    }
    setPlanBreakPostponed(other->m_planBreakPostponed);
    setSyncDevices(other->m_syncDevices);
    setIdleTimeout(other->m_idleTimeout);
    if (other->m_createdAt.isValid())
        setCreatedAt(other->m_createdAt);
    if (!m_firstEnabledAt.isValid() && other->m_firstEnabledAt.isValid())
        setFirstEnabledAt(other->m_firstEnabledAt);
    if (other->m_enabledAt.isValid())
        setEnabledAt(other->m_enabledAt);

    qCInfo(lcPlan) << "  updateFrom: handlers";
    m_rule->updateFrom(other->m_rule, preserveCounters);
    m_schedule->updateFrom(other->m_schedule, preserveCounters);
    m_applicationsHandler->updateFrom(other->m_applicationsHandler);
    m_websitesHandler->updateFrom(other->m_websitesHandler);
    m_protectionStandby->updateFrom(other->m_protectionStandby);
    m_protectionActive->updateFrom(other->m_protectionActive);
    m_protectionPause->updateFrom(other->m_protectionPause);
    m_protectionAllowlist->updateFrom(other->m_protectionAllowlist);
    m_protectionSkipBreak->updateFrom(other->m_protectionSkipBreak);
    m_protectionDisabled->updateFrom(other->m_protectionDisabled);

    qCInfo(lcPlan) << "  updateFrom: unblocking signals";
    blockSignals(wasBlocked);

    qCInfo(lcPlan) << "  updateFrom: updatePlanStatus";
    setUpdatingFromSync(true);
    updatePlanStatus(other->m_planStatus, false, QString());
    setUpdatingFromSync(false);

    if (other->m_planBreakAborted && !m_planBreakAborted) {
        qCInfo(lcPlan) << "Cloud sync: planBreakAborted received for plan" << m_name << "- resetting local break state.";
        m_rule->setDeviceTimeUsed(0);
        m_rule->setDeviceBreakTimeUsed(0);
        m_rule->setDeviceBreakActivated(false);
        setPlanBreakAborted(true);
    } else if (m_planBreakAborted && !other->m_planBreakAborted) {
        setPlanBreakAborted(false);
    }

    qCInfo(lcPlan) << "  updateFrom: done" << m_name;
    emit changed();
}

bool Plan::rename(QString name)
{
    m_name = Separators::strip(std::move(name));
    emit changed();
    return true;
}

// Change cooldown: every change is emitted as it happens; a burst within one
// window locks saving and earns one trailing changed() when the window ends.

void Plan::setCooldown()
{
    if (!m_cooldownTimer->isActive()) {
        m_cooldownTimer->start();
    } else {
        lockSaving();
        setShouldEmitChanges();
    }
}

void Plan::unsetCooldown()
{
    m_cooldownTimer->stop();
    unlockSaving();
    if (isShouldEmitChanges()) {
        unsetShouldEmitChanges();
        emit changed();
    }
}

void Plan::lockSaving()
{
    m_savingLocked = true;
}

void Plan::unlockSaving()
{
    m_savingLocked = false;
}

bool Plan::isSavingLocked()
{
    return m_savingLocked;
}

void Plan::setShouldEmitChanges()
{
    m_shouldEmitChanges = true;
}

void Plan::unsetShouldEmitChanges()
{
    m_shouldEmitChanges = false;
}

bool Plan::isShouldEmitChanges()
{
    return m_shouldEmitChanges;
}

// Words

QString Plan::planStatusToString(const PlanStatusEnum::Type &status)
{
    switch (status) {
    case PlanStatusEnum::Undefined: return QStringLiteral("Undefined");
    case PlanStatusEnum::Disabled: return QStringLiteral("Disabled");
    case PlanStatusEnum::Active: return QStringLiteral("Active");
    case PlanStatusEnum::Standby: return QStringLiteral("Standby");
    case PlanStatusEnum::Idle: return QStringLiteral("Idle");
    case PlanStatusEnum::Expired: return QStringLiteral("Expired");
    case PlanStatusEnum::Paused: return QStringLiteral("Paused");
    case PlanStatusEnum::Break: return QStringLiteral("Break");
    }
    return QStringLiteral("Unknown");
}

PlanStatusEnum::Type Plan::parsePlanStatusString(const QString &word)
{
    static const struct {
        QString word;
        PlanStatusEnum::Type status;
    } words[] = {
        {QStringLiteral("Active"), PlanStatusEnum::Active},     {QStringLiteral("Starting"), PlanStatusEnum::Active},
        {QStringLiteral("Inactive"), PlanStatusEnum::Standby},  {QStringLiteral("Stopped"), PlanStatusEnum::Disabled},
        {QStringLiteral("Paused"), PlanStatusEnum::Paused},     {QStringLiteral("Break"), PlanStatusEnum::Break},
        {QStringLiteral("Idle"), PlanStatusEnum::Idle},         {QStringLiteral("Expired"), PlanStatusEnum::Expired},
    };
    for (const auto &entry : words) {
        if (word.compare(entry.word, Qt::CaseInsensitive) == 0)
            return entry.status;
    }
    return PlanStatusEnum::Undefined;
}

QString Plan::websiteBlockActionToString(const WebsiteBlockActionEnum::Type &action)
{
    switch (action) {
    case WebsiteBlockActionEnum::CloseTab: return QStringLiteral("Close tab");
    case WebsiteBlockActionEnum::SendHome: return QStringLiteral("Send home");
    case WebsiteBlockActionEnum::NewTab: return QStringLiteral("New tab");
    case WebsiteBlockActionEnum::BlockPage: return QStringLiteral("Block page");
    case WebsiteBlockActionEnum::Network: return QStringLiteral("Network");
    case WebsiteBlockActionEnum::CloseWindow: return QStringLiteral("Close window");
    }
    return QStringLiteral("Unknown");
}

QString Plan::applicationBlockActionToString(const ApplicationBlockActionEnum::Type &action)
{
    switch (action) {
    case ApplicationBlockActionEnum::Minimize: return QStringLiteral("Minimize");
    case ApplicationBlockActionEnum::Close: return QStringLiteral("Close");
    case ApplicationBlockActionEnum::Kill: return QStringLiteral("Kill");
    case ApplicationBlockActionEnum::Hide: return QStringLiteral("Hide");
    case ApplicationBlockActionEnum::Delete: return QStringLiteral("Delete");
    }
    return QStringLiteral("Unknown");
}

void Plan::registerQml()
{
    // The screens reach them through the module's alias (ZMMFP.planStatus.Active).
    const char *uri = ModelQml::planEnumsUri;
    registerQmlEnumHolder(WebsiteBlockActionEnum::staticMetaObject, uri, "websiteBlockAction");
    registerQmlEnumHolder(ApplicationBlockActionEnum::staticMetaObject, uri, "applicationBlockAction");
    registerQmlEnumHolder(PlanStatusEnum::staticMetaObject, uri, "planStatus");
    registerQmlEnumHolder(BlockingTypeEnum::staticMetaObject, uri, "blockingType");
    registerQmlEnumHolder(PagesEnum::staticMetaObject, uri, "pages");
}

// Setters

void Plan::setUuid(const QString &value) { assign(m_uuid, value, &Plan::uuidChanged); }
void Plan::setName(const QString &value) { assign(m_name, Separators::strip(value), &Plan::nameChanged); }
void Plan::setDescription(const QString &value)
{
    assign(m_description, Separators::strip(value), &Plan::descriptionChanged);
}
void Plan::setNotifyStatus(bool value) { assign(m_notifyStatus, value, &Plan::notifyStatusChanged); }
void Plan::setNotifyUsage(bool value) { assign(m_notifyUsage, value, &Plan::notifyUsageChanged); }
void Plan::setNotifyStarting(bool value) { assign(m_notifyStarting, value, &Plan::notifyStartingChanged); }
void Plan::setNotifyEnding(bool value) { assign(m_notifyEnding, value, &Plan::notifyEndingChanged); }
void Plan::setNotifyIntervals(bool value) { assign(m_notifyIntervals, value, &Plan::notifyIntervalsChanged); }
void Plan::setShowTimer(bool value) { assign(m_showTimer, value, &Plan::showTimerChanged); }
void Plan::setTimerX(int value) { assign(m_timerX, value, &Plan::timerXChanged); }
void Plan::setTimerY(int value) { assign(m_timerY, value, &Plan::timerYChanged); }
void Plan::setBlockingType(BlockingTypeEnum::Type value) { assign(m_blockingType, value, &Plan::blockingTypeChanged); }
void Plan::setTimerScreenName(const QString &value)
{
    assign(m_timerScreenName, Separators::strip(value), &Plan::timerScreenNameChanged);
}
void Plan::setWebsiteBlockAction(WebsiteBlockActionEnum::Type value)
{
    assign(m_websiteBlockAction, value, &Plan::websiteBlockActionChanged);
}
void Plan::setAppBlockAction(ApplicationBlockActionEnum::Type value)
{
    assign(m_appBlockAction, value, &Plan::appBlockActionChanged);
}
void Plan::setPlanProtected(bool value) { assign(m_planProtected, value, &Plan::planProtectedChanged); }
void Plan::setPlanStatus(PlanStatusEnum::Type value) { assign(m_planStatus, value, &Plan::planStatusChanged); }
void Plan::setStatusChangeDate(const QDate &value) { assign(m_statusChangeDate, value, &Plan::statusChangeDateChanged); }
void Plan::setStatusChangedAt(const QDateTime &value)
{
    assign(m_statusChangedAt, value, &Plan::statusChangedAtChanged);
}
void Plan::setCreatedAt(const QDateTime &value) { assign(m_createdAt, value, &Plan::createdAtChanged); }
void Plan::setFirstEnabledAt(const QDateTime &value) { assign(m_firstEnabledAt, value, &Plan::firstEnabledAtChanged); }
void Plan::setEnabledAt(const QDateTime &value) { assign(m_enabledAt, value, &Plan::enabledAtChanged); }
void Plan::setPlanLoading(bool value) { assign(m_planLoading, value, &Plan::planLoadingChanged); }
void Plan::setPlanBreakAborted(bool value) { assign(m_planBreakAborted, value, &Plan::planBreakAbortedChanged); }
void Plan::setPlanBreakPostponed(bool value) { assign(m_planBreakPostponed, value, &Plan::planBreakPostponedChanged); }
void Plan::setSavedToCloud(bool value) { assign(m_savedToCloud, value, &Plan::savedToCloudChanged); }
void Plan::setIsNewer(bool value) { assign(m_isNewer, value, &Plan::isNewerChanged); }
void Plan::setPendingCloudSave(bool value) { assign(m_pendingCloudSave, value, &Plan::pendingCloudSaveChanged); }
void Plan::setUpdatingFromSync(bool value) { assign(m_updatingFromSync, value, &Plan::updatingFromSyncChanged); }
void Plan::setShouldDelete(bool value) { assign(m_shouldDelete, value, &Plan::shouldDeleteChanged); }
void Plan::setSyncDevices(const QVariantMap &value) { assign(m_syncDevices, value, &Plan::syncDevicesChanged); }
void Plan::setWebPunisherEnabled(bool value) { assign(m_webPunisherEnabled, value, &Plan::webPunisherEnabledChanged); }
void Plan::setAppPunisherEnabled(bool value) { assign(m_appPunisherEnabled, value, &Plan::appPunisherEnabledChanged); }
void Plan::setPunisherMaxBlocks(int value) { assign(m_punisherMaxBlocks, value, &Plan::punisherMaxBlocksChanged); }
void Plan::setPunisherRecentBlocks(int value)
{
    assign(m_punisherRecentBlocks, value, &Plan::punisherRecentBlocksChanged);
}
void Plan::setPunisherTimeout(int value) { assign(m_punisherTimeout, value, &Plan::punisherTimeoutChanged); }
void Plan::setPunisherDuration(int value) { assign(m_punisherDuration, value, &Plan::punisherDurationChanged); }
void Plan::setPunisherBlockedAt(const QDateTime &value)
{
    assign(m_punisherBlockedAt, value, &Plan::punisherBlockedAtChanged);
}
void Plan::setPunisherActive(bool value) { assign(m_punisherActive, value, &Plan::punisherActiveChanged); }
void Plan::setIdleTimeout(bool value) { assign(m_idleTimeout, value, &Plan::idleTimeoutChanged); }
