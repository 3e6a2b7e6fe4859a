// The plan status machine, the reset of a plan's running state, its
// protection status and its once-a-second tick.
#include "model/Plan.h"
#include "model/PlanEventRecorder.h"
#include "platform/base/UtilsFunctions.h"

namespace {

const char *boolWord(bool value)
{
    return value ? "true" : "false";
}

} // namespace

bool Plan::updatePlanStatus(const PlanStatusEnum::Type &status, bool forced)
{
    return updatePlanStatus(status, forced, QString());
}

bool Plan::updatePlanStatus(const PlanStatusEnum::Type &status)
{
    return updatePlanStatus(status, false, QString());
}

bool Plan::updatePlanStatus(const PlanStatusEnum::Type &status, bool forced, const QString &stopReason)
{
    if (status == m_planStatus && !forced)
        return false;

    qCInfo(lcPlan).noquote() << "updatePlanStatus:" << m_name << "current:" << int(m_planStatus) << "new:" << int(status)
                             << "forced:" << boolWord(forced);
    const PlanStatusEnum::Type oldStatus = m_planStatus;
    const PlanStatusEnum::Type newStatus = status;
    PlanEventRecorder *recorder = PlanEventRecorder::instance();
    UtilsFunctions *clock = UtilsFunctions::instance();

    if (newStatus == oldStatus) {
        qCInfo(lcPlan).noquote() << "Forced update for plan:" << m_name << "with no status change. Updating timestamp.";
        setStatusChangedAt(clock->getCurrentDateTimeUtc());
        emit changed();
        return true;
    }

    qCInfo(lcPlan).noquote() << "updatePlanStatus name:" << m_name << "current status:" << int(oldStatus)
                             << "new status:" << int(newStatus) << "dateChanged (before):"
                             << m_statusChangeDate.toString(QStringLiteral("yyyy.MM.dd"));

    const bool quick = m_schedule->style() == scheduleStyle::Quick;
    const auto startStamps = [this, clock] {
        const QDateTime now = clock->getCurrentDateTimeUtc();
        if (!m_firstEnabledAt.isValid())
            setFirstEnabledAt(m_createdAt.isValid() ? m_createdAt : now);
        setEnabledAt(now);
    };
    const auto quickTime = [this, quick] {
        if (quick)
            m_schedule->setQuickTimeLeft(m_schedule->quickTimeTotal());
    };

    const bool wasStopped = PlanStatusEnum::isStopped(oldStatus);
    if (PlanStatusEnum::isStopped(newStatus)) {
        qCInfo(lcPlan).noquote() << "updatePlanStatus: Plan is stopping:" << m_name;
        resetPlan();
    } else if (wasStopped && newStatus == PlanStatusEnum::Active) {
        qCInfo(lcPlan).noquote() << "updatePlanStatus: Plan is starting from a stopped state: " << m_name;
        startStamps();
        quickTime();
        setPlanBreakAborted(false);
        m_rule->resetTime();
        m_schedule->reset();
        clearPunisherQuietly();
    } else if (oldStatus == PlanStatusEnum::Disabled && newStatus == PlanStatusEnum::Standby) {
        qCInfo(lcPlan).noquote() << "updatePlanStatus: Plan went from stopped to inactive: " << m_name;
        startStamps();
        if (quick && m_schedule->quickDelayLeft() == 0 && m_schedule->quickDelayTime() != 0)
            m_schedule->setQuickDelayLeft(m_schedule->quickDelayTime());
    } else if (oldStatus == PlanStatusEnum::Standby && newStatus == PlanStatusEnum::Active) {
        qCInfo(lcPlan).noquote() << "updatePlanStatus: Plan went from inactive to active: " << m_name;
        setPlanBreakAborted(false);
        quickTime();
    } else if (oldStatus == PlanStatusEnum::Active && newStatus == PlanStatusEnum::Paused) {
        qCInfo(lcPlan).noquote() << "updatePlanStatus: Plan was paused: " << m_name;
        m_rule->setPauseLengthUsed(0);
    } else if (newStatus == PlanStatusEnum::Break) {
        qCInfo(lcPlan).noquote() << "updatePlanStatus: Plan is entering Break state:" << m_name;
        if (quick)
            m_schedule->setQuickBreakLeft(m_schedule->quickBreakTime());
    }

    setStatusChangeDate(clock->getTodayWithOffset());
    setStatusChangedAt(clock->getCurrentDateTimeUtc());

    if (oldStatus != PlanStatusEnum::Undefined) {
        const QString styleWord = PlanScheduleHandler::scheduleStyleToString(m_schedule->style());
        recorder->saveEvent(QStringLiteral("Status ") + planStatusToString(oldStatus) + QStringLiteral(" to ")
                                + planStatusToString(newStatus),
                            styleWord, this, QString(), QString(), QString(), QString());

        QString event;
        QString reason;
        if (newStatus == PlanStatusEnum::Active && wasStopped) {
            event = QStringLiteral("start");
        } else if (newStatus == PlanStatusEnum::Active && oldStatus == PlanStatusEnum::Paused) {
            event = QStringLiteral("resume");
        } else if (PlanStatusEnum::isStopped(newStatus)) {
            event = QStringLiteral("stop");
            reason = stopReason;
        } else if (newStatus == PlanStatusEnum::Paused) {
            event = QStringLiteral("pause");
        } else if (newStatus == PlanStatusEnum::Break) {
            event = QStringLiteral("break");
        }
        if (!event.isEmpty())
            recorder->savePlanEvent(event, this, reason);
    }

    m_planStatus = newStatus;
    emit planStatusChanged(newStatus);
    emit changed();

    if (newStatus == PlanStatusEnum::Disabled && quick && m_schedule->quickPrompt() && m_schedule->quickReshow())
        emit stoppedWithQuickReshow();
    return true;
}

void Plan::resetPlan()
{
    // A run's own length ends with the run.
    m_schedule->endRunTime();
    setPlanBreakAborted(false);
    m_rule->resetTime();
    m_schedule->reset();
    clearPunisherQuietly();
    m_statusChangeDate = QDate();
    m_statusChangedAt = QDateTime();
}

void Plan::clearPunisherQuietly()
{
    m_punisherActive = false;
    m_punisherRecentBlocks = 0;
    m_punisherBlockedAt = QDateTime();
}

void Plan::updatePlanProtectionStatus()
{
    if (!m_protectionStandby->checkProtection().isEmpty())
        setPlanProtected(true);
    else
        setPlanProtected(!m_protectionActive->checkProtection().isEmpty());
}

QString Plan::tick(bool inUse, bool idle)
{
    const PlanStatusEnum::Type entryStatus = m_planStatus;
    const QDateTime now = UtilsFunctions::instance()->getCurrentDateTimeUtc();

    switch (entryStatus) {
    case PlanStatusEnum::Active: {
        const int left = m_rule->activeDelayLengthLeft();
        if (left > 1) {
            m_rule->setActiveDelayLengthLeft(left - 1);
        } else if (left == 1) {
            m_rule->setActiveDelayLengthLeft(0);
            updatePlanStatus(PlanStatusEnum::Disabled, false, QStringLiteral("delayed_stop"));
            m_rule->setInactiveDelayLengthLeft(0);
        }
        break;
    }
    case PlanStatusEnum::Standby: {
        const int left = m_rule->inactiveDelayLengthLeft();
        if (left > 1) {
            m_rule->setInactiveDelayLengthLeft(left - 1);
        } else if (left == 1) {
            m_rule->setInactiveDelayLengthLeft(0);
            updatePlanStatus(PlanStatusEnum::Disabled, false, QStringLiteral("delayed_stop"));
            m_rule->setActiveDelayLengthLeft(0);
        }
        break;
    }
    case PlanStatusEnum::Paused: {
        const int used = m_rule->pauseLengthUsed() + 1;
        const bool lengthReached = used >= m_rule->pauseTemporaryLength();
        const bool capReached = m_rule->pauseLength() > 0 && used >= m_rule->pauseLength();
        if (lengthReached || capReached) {
            m_rule->setPauseTemporaryLength(0);
            updatePlanStatus(PlanStatusEnum::Active, false, QString());
        } else {
            m_rule->setPauseLengthUsed(used);
        }
        break;
    }
    default:
        break;
    }

    // Written without notify signals: the next saved change of the plan carries them.
    if ((m_webPunisherEnabled || m_appPunisherEnabled) && m_rule->type() == RuleTypeEnum::JustBlock) {
        if (m_punisherActive) {
            if (m_punisherBlockedAt.isValid() && m_punisherBlockedAt.secsTo(now) > m_punisherDuration) {
                qCInfo(lcPlan).noquote() << "Punishment ended" << UtilsFunctions::secsToHMS(m_punisherDuration, false, true);
                m_punisherRecentBlocks = 0;
                m_punisherBlockedAt = QDateTime();
                m_punisherActive = false;
            }
        } else if (m_punisherBlockedAt.isValid() && m_punisherBlockedAt.secsTo(now) > m_punisherTimeout) {
            qCInfo(lcPlan).noquote() << "Punishment timed out" << UtilsFunctions::secsToHMS(m_punisherTimeout, false, true);
            m_punisherRecentBlocks = 0;
            m_punisherBlockedAt = QDateTime();
        }
    }

    return m_rule->tick(inUse, idle, entryStatus == PlanStatusEnum::Paused);
}
