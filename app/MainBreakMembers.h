#pragma once

#include "model/PlanProtectionHandler.h"

#include <QObject>
#include <QPointer>
#include <QString>

class BreakScreens;

// The break members of the main controller: the break window of every
// engine reads them as windowControllerMain.planBreak..., and they forward
// to the break screens, which keep the state. The main controller derives
// from this; without break screens the getters give the defaults.
class MainBreakMembers : public QObject
{
    Q_OBJECT
    Q_PROPERTY(PlanProtectionHandler* planBreakProtectionSkip READ planBreakProtectionSkip WRITE setPlanBreakProtectionSkip NOTIFY planBreakProtectionSkipChanged)
    Q_PROPERTY(PlanProtectionHandler* planBreakProtectionPause READ planBreakProtectionPause WRITE setPlanBreakProtectionPause NOTIFY planBreakProtectionPauseChanged)
    Q_PROPERTY(PlanProtectionHandler* planBreakProtectionStop READ planBreakProtectionStop WRITE setPlanBreakProtectionStop NOTIFY planBreakProtectionStopChanged)
    Q_PROPERTY(QString planBreakId READ planBreakId WRITE setPlanBreakId NOTIFY planBreakIdChanged)
    Q_PROPERTY(QString planBreakName READ planBreakName WRITE setPlanBreakName NOTIFY planBreakNameChanged)
    Q_PROPERTY(bool planBreakHidden READ planBreakHidden WRITE setPlanBreakHidden NOTIFY planBreakHiddenChanged)
    Q_PROPERTY(bool planBreakAborting READ planBreakAborting WRITE setPlanBreakAborting NOTIFY planBreakAbortingChanged)
    Q_PROPERTY(bool planBreakAborted READ planBreakAborted WRITE setPlanBreakAborted NOTIFY planBreakAbortedChanged)
    Q_PROPERTY(bool planBreakStopping READ planBreakStopping WRITE setPlanBreakStopping NOTIFY planBreakStoppingChanged)
    Q_PROPERTY(bool planBreakPomodoro READ planBreakPomodoro WRITE setPlanBreakPomodoro NOTIFY planBreakPomodoroChanged)
    Q_PROPERTY(bool planBreakPomodoroIdle READ planBreakPomodoroIdle WRITE setPlanBreakPomodoroIdle NOTIFY planBreakPomodoroIdleChanged)
    Q_PROPERTY(int planBreakIndex READ planBreakIndex WRITE setPlanBreakIndex NOTIFY planBreakIndexChanged)
    Q_PROPERTY(int planBreakTimeLeft READ planBreakTimeLeft WRITE setPlanBreakTimeLeft NOTIFY planBreakTimeLeftChanged)
    Q_PROPERTY(bool planBreakMinTimeActive READ planBreakMinTimeActive WRITE setPlanBreakMinTimeActive NOTIFY planBreakMinTimeActiveChanged)
    Q_PROPERTY(int planBreakMinTimeLeft READ planBreakMinTimeLeft WRITE setPlanBreakMinTimeLeft NOTIFY planBreakMinTimeLeftChanged)
    Q_PROPERTY(bool planBreakPausing READ planBreakPausing WRITE setPlanBreakPausing NOTIFY planBreakPausingChanged)
    Q_PROPERTY(bool planBreakPaused READ planBreakPaused WRITE setPlanBreakPaused NOTIFY planBreakPausedChanged)
    Q_PROPERTY(int planBreakPauseCount READ planBreakPauseCount WRITE setPlanBreakPauseCount NOTIFY planBreakPauseCountChanged)
    Q_PROPERTY(int planBreakPauseCountUsed READ planBreakPauseCountUsed WRITE setPlanBreakPauseCountUsed NOTIFY planBreakPauseCountUsedChanged)
    Q_PROPERTY(int planBreakPauseTemporaryLength READ planBreakPauseTemporaryLength WRITE setPlanBreakPauseTemporaryLength NOTIFY planBreakPauseTemporaryLengthChanged)
    Q_PROPERTY(int planBreakPauseMaxLength READ planBreakPauseMaxLength WRITE setPlanBreakPauseMaxLength NOTIFY planBreakPauseMaxLengthChanged)
    Q_PROPERTY(int planBreakSkipCount READ planBreakSkipCount WRITE setPlanBreakSkipCount NOTIFY planBreakSkipCountChanged)
    Q_PROPERTY(int planBreakSkipCountUsed READ planBreakSkipCountUsed WRITE setPlanBreakSkipCountUsed NOTIFY planBreakSkipCountUsedChanged)
    Q_PROPERTY(int pomodoroRemainingStepTime READ pomodoroRemainingStepTime WRITE setPomodoroRemainingStepTime NOTIFY pomodoroRemainingStepTimeChanged)

public:
    explicit MainBreakMembers(QObject *parent = nullptr);

    Q_INVOKABLE void pausePlanBreakRequest(const QString &note = QString());
    Q_INVOKABLE void skipPlanBreakRequest(const QString &note = QString());
    Q_INVOKABLE void stopPlanBreak();
    Q_INVOKABLE void setPauseDuration(qint64 minutes);

    PlanProtectionHandler * planBreakProtectionSkip() const;
    void setPlanBreakProtectionSkip(PlanProtectionHandler *value);
    PlanProtectionHandler * planBreakProtectionPause() const;
    void setPlanBreakProtectionPause(PlanProtectionHandler *value);
    PlanProtectionHandler * planBreakProtectionStop() const;
    void setPlanBreakProtectionStop(PlanProtectionHandler *value);
    QString planBreakId() const;
    void setPlanBreakId(const QString &value);
    QString planBreakName() const;
    void setPlanBreakName(const QString &value);
    bool planBreakHidden() const;
    void setPlanBreakHidden(bool value);
    bool planBreakAborting() const;
    void setPlanBreakAborting(bool value);
    bool planBreakAborted() const;
    void setPlanBreakAborted(bool value);
    bool planBreakStopping() const;
    void setPlanBreakStopping(bool value);
    bool planBreakPomodoro() const;
    void setPlanBreakPomodoro(bool value);
    bool planBreakPomodoroIdle() const;
    void setPlanBreakPomodoroIdle(bool value);
    int planBreakIndex() const;
    void setPlanBreakIndex(int value);
    int planBreakTimeLeft() const;
    void setPlanBreakTimeLeft(int value);
    bool planBreakMinTimeActive() const;
    void setPlanBreakMinTimeActive(bool value);
    int planBreakMinTimeLeft() const;
    void setPlanBreakMinTimeLeft(int value);
    bool planBreakPausing() const;
    void setPlanBreakPausing(bool value);
    bool planBreakPaused() const;
    void setPlanBreakPaused(bool value);
    int planBreakPauseCount() const;
    void setPlanBreakPauseCount(int value);
    int planBreakPauseCountUsed() const;
    void setPlanBreakPauseCountUsed(int value);
    int planBreakPauseTemporaryLength() const;
    void setPlanBreakPauseTemporaryLength(int value);
    int planBreakPauseMaxLength() const;
    void setPlanBreakPauseMaxLength(int value);
    int planBreakSkipCount() const;
    void setPlanBreakSkipCount(int value);
    int planBreakSkipCountUsed() const;
    void setPlanBreakSkipCountUsed(int value);
    int pomodoroRemainingStepTime() const;
    void setPomodoroRemainingStepTime(int value);

signals:
    void planBreakProtectionSkipChanged(PlanProtectionHandler *value);
    void planBreakProtectionPauseChanged(PlanProtectionHandler *value);
    void planBreakProtectionStopChanged(PlanProtectionHandler *value);
    void planBreakIdChanged(const QString &value);
    void planBreakNameChanged(const QString &value);
    void planBreakHiddenChanged(bool value);
    void planBreakAbortingChanged(bool value);
    void planBreakAbortedChanged(bool value);
    void planBreakStoppingChanged(bool value);
    void planBreakPomodoroChanged(bool value);
    void planBreakPomodoroIdleChanged(bool value);
    void planBreakIndexChanged(int value);
    void planBreakTimeLeftChanged(int value);
    void planBreakMinTimeActiveChanged(bool value);
    void planBreakMinTimeLeftChanged(int value);
    void planBreakPausingChanged(bool value);
    void planBreakPausedChanged(bool value);
    void planBreakPauseCountChanged(int value);
    void planBreakPauseCountUsedChanged(int value);
    void planBreakPauseTemporaryLengthChanged(int value);
    void planBreakPauseMaxLengthChanged(int value);
    void planBreakSkipCountChanged(int value);
    void planBreakSkipCountUsedChanged(int value);
    void pomodoroRemainingStepTimeChanged(int value);

protected:
    // Called once by the main controller with the break screens it created.
    void forwardBreakScreens(BreakScreens *screens);

private:
    QPointer<BreakScreens> m_breakScreensForwarded;
};
