// The once-a-second count of the rule and the reason word it answers with.
#include "PlanRuleHandler.h"

#include "platform/base/UtilsFunctions.h"

QString PlanRuleHandler::tick(bool inUse, bool idle, bool paused)
{
    if (resetDailyCounts()) {
        qCDebug(lcPlanRuleHandler) << "Reset Daily Counts";
        return QStringLiteral("ResetDailyCounts");
    }
    if (paused && m_breakStartedAt.isValid()) {
        // A pause does not use up a break.
        m_breakStartedAt = m_breakStartedAt.addSecs(1);
        qCDebug(lcPlanRuleHandler) << "plan is paused so adjust start time to:" << m_breakStartedAt;
        return QString();
    }
    switch (m_type) {
    case RuleTypeEnum::JustBlock:
        m_previousUsageLeft = m_usageLeft;
        m_usageLeft = 0;
        return inUse ? QStringLiteral("Block") : QString();
    case RuleTypeEnum::TimeLimit:
        return tickTimeLimit(inUse, idle, false);
    case RuleTypeEnum::TimeGoal:
        return tickTimeLimit(inUse, idle, true);
    case RuleTypeEnum::LaunchLimit:
        return tickLaunchLimit(inUse, idle);
    case RuleTypeEnum::ScreenBreak:
        return tickScreenBreak(inUse, idle);
    default:
        return QString();
    }
}

QString PlanRuleHandler::tickTimeLimit(bool inUse, bool idle, bool goal)
{
    const int r = resetIfNewPeriod();
    if (r != 0 && m_limitUsed > 0) {
        setLimitUsed(0);
        if (goal)
            return r == 1 ? QStringLiteral("Time goal reset scheduled") : QStringLiteral("Time goal reset missed");
        return r == 1 ? QStringLiteral("Time limit reset scheduled") : QStringLiteral("Time limit reset missed");
    }
    if (!inUse) {
        m_previousUsageLeft = m_usageLeft;
        m_usageLeft = m_limitAllowed - m_limitUsed;
        return QString();
    }
    if (!idle && m_limitUsed < m_limitAllowed) {
        UtilsFunctions *uf = UtilsFunctions::instance();
        setLimitUsed(m_limitUsed + 1);
        m_lastTickedAt = uf->getCurrentDateTimeLocal();
        if (uf->getCurrentSecond() % 30 == 0) {
            qCInfo(lcPlanRuleHandler).noquote() << (goal ? "time goal used:" : "time limit used:") << m_limitUsed
                                                << (goal ? "time goal left:" : "time limit left:") << m_limitAllowed - m_limitUsed
                                                << m_lastTickedAt.toString();
        }
    }
    m_previousUsageLeft = m_usageLeft;
    m_usageLeft = m_limitAllowed - m_limitUsed;
    if (goal || m_limitUsed < m_limitAllowed)
        return QString();
    return QStringLiteral("Time limit used");
}

QString PlanRuleHandler::launchesLeftText() const
{
    if (m_launchesAllowed > 0)
        return QStringLiteral("Launches left: ") + QString::number(m_launchesAllowed - m_launchesUsed);
    return QString();
}

QString PlanRuleHandler::tickLaunchLimit(bool inUse, bool idle)
{
    UtilsFunctions *uf = UtilsFunctions::instance();
    if (inUse)
        m_launchIdleSeconds = 0;
    m_previousUsageLeft = m_usageLeft;
    m_previousBreakLeft = m_breakLeft;

    if (m_launchBreakLeft >= 1) {
        setLaunchBreakLeft(m_launchBreakLeft - 1);
        m_breakLeft = m_launchBreakLeft;
        if (m_launchBreakLeft > 0) {
            qCDebug(lcPlanRuleHandler) << "Launch Break is in progress";
            // Catch up time spent away from the program.
            const qint64 elapsed = m_breakStartedAt.isValid() ? m_breakStartedAt.secsTo(uf->getCurrentDateTimeUtc()) : 0;
            const qint64 s = qint64(m_launchBreakMin) - elapsed;
            if (s < qint64(m_launchBreakLeft) - 30) {
                qCInfo(lcPlanRuleHandler) << "Launch Break used while offline, adjusting launch break left from"
                                          << m_launchBreakLeft << "to" << s;
                setLaunchBreakLeft(int(qMax<qint64>(s, 0)));
                m_breakLeft = m_launchBreakLeft;
            }
            m_lastTickedAt = uf->getCurrentDateTimeLocal();
            return QStringLiteral("Launch break active");
        }
    } else if (m_launchBreakLeft < 0) {
        setLaunchBreakLeft(0);
    }
    if (m_launchBreakLeft == 0)
        m_breakLeft = 0;

    if (m_previousBreakLeft == 1) {
        qCInfo(lcPlanRuleHandler).noquote() << "Launch break ended." << launchesLeftText();
        m_breakStartedAt = QDateTime();
        return QStringLiteral("Launch break ended");
    }

    if (inUse && !idle && !m_launchStarted) {
        if (m_launchesAllowed > 0 && m_launchesUsed >= m_launchesAllowed) {
            qCInfo(lcPlanRuleHandler).noquote() << "Maximum Launches Per Day Reached - No New Launch Allowed"
                                                << uf->getCurrentDateTimeLocal().toString();
            return QStringLiteral("Launches all used");
        }
        setLaunchesUsed(m_launchesUsed + 1);
        setLaunchStarted(true);
        setLaunchTimeUsed(1);
        m_usageLeft = m_launchTimeAllowed - m_launchTimeUsed;
        qCInfo(lcPlanRuleHandler).noquote() << "Starting New Launch." << launchesLeftText();
        m_lastTickedAt = uf->getCurrentDateTimeLocal();
        return QStringLiteral("Launch started");
    }

    if (!m_launchStarted)
        return QString();

    if (!inUse) {
        ++m_launchIdleSeconds;
        if (m_launchIdleSeconds > m_launchTimeOut) {
            qCInfo(lcPlanRuleHandler).noquote() << "Launch timed out, start break" << launchesLeftText();
            m_breakStartedAt = uf->getCurrentDateTimeUtc();
            setLaunchStarted(false);
            setLaunchBreakLeft(m_launchBreakMin);
            setLaunchTimeUsed(0);
            m_launchIdleSeconds = 0;
            m_usageLeft = m_launchTimeAllowed - m_launchTimeUsed;
            return QStringLiteral("Launch ended");
        }
    }

    if (m_launchTimeUsed < m_launchTimeAllowed || m_launchTimeAllowed == 0) {
        setLaunchTimeUsed(m_launchTimeUsed + 1);
        m_usageLeft = m_launchTimeAllowed - m_launchTimeUsed;
        m_lastTickedAt = uf->getCurrentDateTimeLocal();
        qCDebug(lcPlanRuleHandler) << "Continue launch. launchTimeUsed:" << m_launchTimeUsed << "usageLeft:" << m_usageLeft;
        return QString();
    }

    setLaunchStarted(false);
    setLaunchTimeUsed(0);
    m_usageLeft = m_launchTimeAllowed - m_launchTimeUsed;
    if (m_launchesAllowed <= 0 || m_launchesUsed < m_launchesAllowed) {
        qCInfo(lcPlanRuleHandler).noquote() << "End of launch, start break" << uf->getCurrentDateTimeLocal().toString();
        m_breakStartedAt = uf->getCurrentDateTimeUtc();
        setLaunchBreakLeft(m_launchBreakMin);
        return QStringLiteral("Launch ended");
    }
    qCInfo(lcPlanRuleHandler).noquote() << "End of last launch" << uf->getCurrentDateTimeLocal().toString();
    return QStringLiteral("Launches all used");
}

void PlanRuleHandler::screenBreakIdleCheck()
{
    UtilsFunctions *uf = UtilsFunctions::instance();
    // An idle stretch as long as a break counts as a break.
    if (uf->secondsIdle() >= m_deviceBreakLength && m_deviceTimeUsed > 0) {
        qCInfo(lcPlanRuleHandler).noquote() << "Screen break timeout" << uf->getCurrentDateTimeLocal().toString();
        setDeviceTimeUsed(0);
    }
}

QString PlanRuleHandler::tickScreenBreak(bool inUse, bool idle)
{
    UtilsFunctions *uf = UtilsFunctions::instance();
    if (!inUse) {
        m_previousUsageLeft = m_usageLeft;
        m_usageLeft = m_deviceTimeAllowed - m_deviceTimeUsed;
        if (idle)
            screenBreakIdleCheck();
        return QString();
    }
    const int r = resetIfNewPeriod();
    if (r != 0 && m_deviceTimeUsed != 0)
        setDeviceTimeUsed(0);

    if (m_deviceBreakActivated) {
        // Catch up time spent away from the program.
        const qint64 elapsed = m_breakStartedAt.isValid() ? m_breakStartedAt.secsTo(uf->getCurrentDateTimeUtc()) : 0;
        if (qint64(m_deviceBreakTimeUsed) + 30 < elapsed) {
            const int caughtUp = int(qMin<qint64>(elapsed, std::numeric_limits<int>::max()));
            qCInfo(lcPlanRuleHandler).noquote() << "Screen break used while offline. Adjusting break left from"
                                                << UtilsFunctions::secsToHMS(m_deviceBreakTimeUsed) << "to"
                                                << UtilsFunctions::secsToHMS(caughtUp);
            setDeviceBreakTimeUsed(caughtUp);
        }
        if (m_deviceBreakTimeUsed < m_deviceBreakLength) {
            setDeviceBreakTimeUsed(m_deviceBreakTimeUsed + 1);
            return QStringLiteral("Break active");
        }
        qCInfo(lcPlanRuleHandler).noquote() << "Break is ending" << uf->getCurrentDateTimeLocal().toString();
        setDeviceTimeUsed(0);
        setDeviceBreakActivated(false);
        m_breakStartedAt = QDateTime();
        return QStringLiteral("Break ended");
    }

    m_previousUsageLeft = m_usageLeft;
    m_usageLeft = m_deviceTimeAllowed - m_deviceTimeUsed;
    if (m_usageLeft <= 0) {
        m_breakStartedAt = uf->getCurrentDateTimeUtc();
        qCInfo(lcPlanRuleHandler).noquote() << "Screen break is starting" << uf->getCurrentDateTimeLocal().toString();
        setDeviceBreakActivated(true);
        setDeviceTimeUsed(0);
        setDeviceBreakTimeUsed(0);
        return QStringLiteral("Break started");
    }
    if (idle) {
        screenBreakIdleCheck();
        return QString();
    }
    setDeviceTimeUsed(m_deviceTimeUsed + 1);
    m_usageLeft = m_deviceTimeAllowed - m_deviceTimeUsed;
    if (uf->getCurrentSecond() % 30 == 0) {
        qCInfo(lcPlanRuleHandler).noquote() << "device time used:" << UtilsFunctions::secsToHMS(m_deviceTimeUsed)
                                            << "device time left:" << UtilsFunctions::secsToHMS(m_usageLeft)
                                            << uf->getCurrentDateTimeLocal().toString();
    }
    return QString();
}

int PlanRuleHandler::usageUsed() const
{
    switch (m_type) {
    case RuleTypeEnum::TimeLimit:
        return m_limitUsed;
    case RuleTypeEnum::LaunchLimit:
        return m_launchTimeUsed;
    case RuleTypeEnum::ScreenBreak:
        return m_deviceTimeUsed;
    default:
        return 0;
    }
}

int PlanRuleHandler::maxSkipTime() const
{
    switch (m_type) {
    case RuleTypeEnum::TimeLimit:
        return m_limitAllowed - m_limitUsed;
    case RuleTypeEnum::LaunchLimit:
        return m_launchTimeAllowed - m_launchTimeUsed;
    case RuleTypeEnum::ScreenBreak:
        return m_deviceTimeAllowed - m_deviceTimeUsed;
    default:
        return 0;
    }
}

void PlanRuleHandler::skipTime(int skipLength)
{
    qCDebug(lcPlanRuleHandler) << "skipTime()" << skipLength;
    const auto skipped = [skipLength](int used, int allowed) { return int(qMin<qint64>(qint64(used) + skipLength, allowed)); };
    switch (m_type) {
    case RuleTypeEnum::TimeLimit:
        setLimitUsed(skipped(m_limitUsed, m_limitAllowed));
        break;
    case RuleTypeEnum::LaunchLimit:
        setLaunchTimeUsed(skipped(m_launchTimeUsed, m_launchTimeAllowed));
        break;
    case RuleTypeEnum::ScreenBreak:
        setDeviceTimeUsed(skipped(m_deviceTimeUsed, m_deviceTimeAllowed));
        break;
    default:
        break;
    }
}

int PlanRuleHandler::secsAgoLastTicked() const
{
    if (!m_lastTickedAt.isValid())
        return -1;
    return int(m_lastTickedAt.secsTo(UtilsFunctions::instance()->getCurrentDateTimeLocal()));
}
