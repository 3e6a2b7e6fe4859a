#include "app/MainBreakMembers.h"

#include "engine/breaks/BreakScreens.h"

MainBreakMembers::MainBreakMembers(QObject *parent)
    : QObject(parent)
{
}

void MainBreakMembers::forwardBreakScreens(BreakScreens *screens)
{
    m_breakScreensForwarded = screens;
    if (!screens)
        return;
    connect(screens, &BreakScreens::planBreakProtectionSkipChanged, this, &MainBreakMembers::planBreakProtectionSkipChanged);
    connect(screens, &BreakScreens::planBreakProtectionPauseChanged, this, &MainBreakMembers::planBreakProtectionPauseChanged);
    connect(screens, &BreakScreens::planBreakProtectionStopChanged, this, &MainBreakMembers::planBreakProtectionStopChanged);
    connect(screens, &BreakScreens::planBreakIdChanged, this, &MainBreakMembers::planBreakIdChanged);
    connect(screens, &BreakScreens::planBreakNameChanged, this, &MainBreakMembers::planBreakNameChanged);
    connect(screens, &BreakScreens::planBreakHiddenChanged, this, &MainBreakMembers::planBreakHiddenChanged);
    connect(screens, &BreakScreens::planBreakAbortingChanged, this, &MainBreakMembers::planBreakAbortingChanged);
    connect(screens, &BreakScreens::planBreakAbortedChanged, this, &MainBreakMembers::planBreakAbortedChanged);
    connect(screens, &BreakScreens::planBreakStoppingChanged, this, &MainBreakMembers::planBreakStoppingChanged);
    connect(screens, &BreakScreens::planBreakPomodoroChanged, this, &MainBreakMembers::planBreakPomodoroChanged);
    connect(screens, &BreakScreens::planBreakPomodoroIdleChanged, this, &MainBreakMembers::planBreakPomodoroIdleChanged);
    connect(screens, &BreakScreens::planBreakIndexChanged, this, &MainBreakMembers::planBreakIndexChanged);
    connect(screens, &BreakScreens::planBreakTimeLeftChanged, this, &MainBreakMembers::planBreakTimeLeftChanged);
    connect(screens, &BreakScreens::planBreakMinTimeActiveChanged, this, &MainBreakMembers::planBreakMinTimeActiveChanged);
    connect(screens, &BreakScreens::planBreakMinTimeLeftChanged, this, &MainBreakMembers::planBreakMinTimeLeftChanged);
    connect(screens, &BreakScreens::planBreakPausingChanged, this, &MainBreakMembers::planBreakPausingChanged);
    connect(screens, &BreakScreens::planBreakPausedChanged, this, &MainBreakMembers::planBreakPausedChanged);
    connect(screens, &BreakScreens::planBreakPauseCountChanged, this, &MainBreakMembers::planBreakPauseCountChanged);
    connect(screens, &BreakScreens::planBreakPauseCountUsedChanged, this, &MainBreakMembers::planBreakPauseCountUsedChanged);
    connect(screens, &BreakScreens::planBreakPauseTemporaryLengthChanged, this, &MainBreakMembers::planBreakPauseTemporaryLengthChanged);
    connect(screens, &BreakScreens::planBreakPauseMaxLengthChanged, this, &MainBreakMembers::planBreakPauseMaxLengthChanged);
    connect(screens, &BreakScreens::planBreakSkipCountChanged, this, &MainBreakMembers::planBreakSkipCountChanged);
    connect(screens, &BreakScreens::planBreakSkipCountUsedChanged, this, &MainBreakMembers::planBreakSkipCountUsedChanged);
    connect(screens, &BreakScreens::pomodoroRemainingStepTimeChanged, this, &MainBreakMembers::pomodoroRemainingStepTimeChanged);
}

void MainBreakMembers::pausePlanBreakRequest(const QString &note)
{
    if (m_breakScreensForwarded)
        m_breakScreensForwarded->pausePlanBreakRequest(note);
}

void MainBreakMembers::skipPlanBreakRequest(const QString &note)
{
    if (m_breakScreensForwarded)
        m_breakScreensForwarded->skipPlanBreakRequest(note);
}

void MainBreakMembers::stopPlanBreak()
{
    if (m_breakScreensForwarded)
        m_breakScreensForwarded->stopPlanBreak();
}

void MainBreakMembers::setPauseDuration(qint64 minutes)
{
    if (m_breakScreensForwarded)
        m_breakScreensForwarded->setPauseDuration(minutes);
}

PlanProtectionHandler * MainBreakMembers::planBreakProtectionSkip() const
{
    return m_breakScreensForwarded ? m_breakScreensForwarded->planBreakProtectionSkip() : nullptr;
}

void MainBreakMembers::setPlanBreakProtectionSkip(PlanProtectionHandler *value)
{
    if (m_breakScreensForwarded)
        m_breakScreensForwarded->setPlanBreakProtectionSkip(value);
}

PlanProtectionHandler * MainBreakMembers::planBreakProtectionPause() const
{
    return m_breakScreensForwarded ? m_breakScreensForwarded->planBreakProtectionPause() : nullptr;
}

void MainBreakMembers::setPlanBreakProtectionPause(PlanProtectionHandler *value)
{
    if (m_breakScreensForwarded)
        m_breakScreensForwarded->setPlanBreakProtectionPause(value);
}

PlanProtectionHandler * MainBreakMembers::planBreakProtectionStop() const
{
    return m_breakScreensForwarded ? m_breakScreensForwarded->planBreakProtectionStop() : nullptr;
}

void MainBreakMembers::setPlanBreakProtectionStop(PlanProtectionHandler *value)
{
    if (m_breakScreensForwarded)
        m_breakScreensForwarded->setPlanBreakProtectionStop(value);
}

QString MainBreakMembers::planBreakId() const
{
    return m_breakScreensForwarded ? m_breakScreensForwarded->planBreakId() : QString();
}

void MainBreakMembers::setPlanBreakId(const QString &value)
{
    if (m_breakScreensForwarded)
        m_breakScreensForwarded->setPlanBreakId(value);
}

QString MainBreakMembers::planBreakName() const
{
    return m_breakScreensForwarded ? m_breakScreensForwarded->planBreakName() : QString();
}

void MainBreakMembers::setPlanBreakName(const QString &value)
{
    if (m_breakScreensForwarded)
        m_breakScreensForwarded->setPlanBreakName(value);
}

bool MainBreakMembers::planBreakHidden() const
{
    return m_breakScreensForwarded ? m_breakScreensForwarded->planBreakHidden() : true;
}

void MainBreakMembers::setPlanBreakHidden(bool value)
{
    if (m_breakScreensForwarded)
        m_breakScreensForwarded->setPlanBreakHidden(value);
}

bool MainBreakMembers::planBreakAborting() const
{
    return m_breakScreensForwarded ? m_breakScreensForwarded->planBreakAborting() : false;
}

void MainBreakMembers::setPlanBreakAborting(bool value)
{
    if (m_breakScreensForwarded)
        m_breakScreensForwarded->setPlanBreakAborting(value);
}

bool MainBreakMembers::planBreakAborted() const
{
    return m_breakScreensForwarded ? m_breakScreensForwarded->planBreakAborted() : false;
}

void MainBreakMembers::setPlanBreakAborted(bool value)
{
    if (m_breakScreensForwarded)
        m_breakScreensForwarded->setPlanBreakAborted(value);
}

bool MainBreakMembers::planBreakStopping() const
{
    return m_breakScreensForwarded ? m_breakScreensForwarded->planBreakStopping() : false;
}

void MainBreakMembers::setPlanBreakStopping(bool value)
{
    if (m_breakScreensForwarded)
        m_breakScreensForwarded->setPlanBreakStopping(value);
}

bool MainBreakMembers::planBreakPomodoro() const
{
    return m_breakScreensForwarded ? m_breakScreensForwarded->planBreakPomodoro() : false;
}

void MainBreakMembers::setPlanBreakPomodoro(bool value)
{
    if (m_breakScreensForwarded)
        m_breakScreensForwarded->setPlanBreakPomodoro(value);
}

bool MainBreakMembers::planBreakPomodoroIdle() const
{
    return m_breakScreensForwarded ? m_breakScreensForwarded->planBreakPomodoroIdle() : false;
}

void MainBreakMembers::setPlanBreakPomodoroIdle(bool value)
{
    if (m_breakScreensForwarded)
        m_breakScreensForwarded->setPlanBreakPomodoroIdle(value);
}

int MainBreakMembers::planBreakIndex() const
{
    return m_breakScreensForwarded ? m_breakScreensForwarded->planBreakIndex() : -1;
}

void MainBreakMembers::setPlanBreakIndex(int value)
{
    if (m_breakScreensForwarded)
        m_breakScreensForwarded->setPlanBreakIndex(value);
}

int MainBreakMembers::planBreakTimeLeft() const
{
    return m_breakScreensForwarded ? m_breakScreensForwarded->planBreakTimeLeft() : 0;
}

void MainBreakMembers::setPlanBreakTimeLeft(int value)
{
    if (m_breakScreensForwarded)
        m_breakScreensForwarded->setPlanBreakTimeLeft(value);
}

bool MainBreakMembers::planBreakMinTimeActive() const
{
    return m_breakScreensForwarded ? m_breakScreensForwarded->planBreakMinTimeActive() : false;
}

void MainBreakMembers::setPlanBreakMinTimeActive(bool value)
{
    if (m_breakScreensForwarded)
        m_breakScreensForwarded->setPlanBreakMinTimeActive(value);
}

int MainBreakMembers::planBreakMinTimeLeft() const
{
    return m_breakScreensForwarded ? m_breakScreensForwarded->planBreakMinTimeLeft() : 0;
}

void MainBreakMembers::setPlanBreakMinTimeLeft(int value)
{
    if (m_breakScreensForwarded)
        m_breakScreensForwarded->setPlanBreakMinTimeLeft(value);
}

bool MainBreakMembers::planBreakPausing() const
{
    return m_breakScreensForwarded ? m_breakScreensForwarded->planBreakPausing() : false;
}

void MainBreakMembers::setPlanBreakPausing(bool value)
{
    if (m_breakScreensForwarded)
        m_breakScreensForwarded->setPlanBreakPausing(value);
}

bool MainBreakMembers::planBreakPaused() const
{
    return m_breakScreensForwarded ? m_breakScreensForwarded->planBreakPaused() : false;
}

void MainBreakMembers::setPlanBreakPaused(bool value)
{
    if (m_breakScreensForwarded)
        m_breakScreensForwarded->setPlanBreakPaused(value);
}

int MainBreakMembers::planBreakPauseCount() const
{
    return m_breakScreensForwarded ? m_breakScreensForwarded->planBreakPauseCount() : 0;
}

void MainBreakMembers::setPlanBreakPauseCount(int value)
{
    if (m_breakScreensForwarded)
        m_breakScreensForwarded->setPlanBreakPauseCount(value);
}

int MainBreakMembers::planBreakPauseCountUsed() const
{
    return m_breakScreensForwarded ? m_breakScreensForwarded->planBreakPauseCountUsed() : 0;
}

void MainBreakMembers::setPlanBreakPauseCountUsed(int value)
{
    if (m_breakScreensForwarded)
        m_breakScreensForwarded->setPlanBreakPauseCountUsed(value);
}

int MainBreakMembers::planBreakPauseTemporaryLength() const
{
    return m_breakScreensForwarded ? m_breakScreensForwarded->planBreakPauseTemporaryLength() : 0;
}

void MainBreakMembers::setPlanBreakPauseTemporaryLength(int value)
{
    if (m_breakScreensForwarded)
        m_breakScreensForwarded->setPlanBreakPauseTemporaryLength(value);
}

int MainBreakMembers::planBreakPauseMaxLength() const
{
    return m_breakScreensForwarded ? m_breakScreensForwarded->planBreakPauseMaxLength() : 0;
}

void MainBreakMembers::setPlanBreakPauseMaxLength(int value)
{
    if (m_breakScreensForwarded)
        m_breakScreensForwarded->setPlanBreakPauseMaxLength(value);
}

int MainBreakMembers::planBreakSkipCount() const
{
    return m_breakScreensForwarded ? m_breakScreensForwarded->planBreakSkipCount() : 0;
}

void MainBreakMembers::setPlanBreakSkipCount(int value)
{
    if (m_breakScreensForwarded)
        m_breakScreensForwarded->setPlanBreakSkipCount(value);
}

int MainBreakMembers::planBreakSkipCountUsed() const
{
    return m_breakScreensForwarded ? m_breakScreensForwarded->planBreakSkipCountUsed() : 0;
}

void MainBreakMembers::setPlanBreakSkipCountUsed(int value)
{
    if (m_breakScreensForwarded)
        m_breakScreensForwarded->setPlanBreakSkipCountUsed(value);
}

int MainBreakMembers::pomodoroRemainingStepTime() const
{
    return m_breakScreensForwarded ? m_breakScreensForwarded->pomodoroRemainingStepTime() : 0;
}

void MainBreakMembers::setPomodoroRemainingStepTime(int value)
{
    if (m_breakScreensForwarded)
        m_breakScreensForwarded->setPomodoroRemainingStepTime(value);
}
