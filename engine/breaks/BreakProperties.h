#pragma once

// The break window's properties, listed once: the break screens keep them
// and the main controller forwards them under the same names, so both
// classes expand this list. Each entry is
// X(type, setter argument, name, Name, value while there are no break screens).
// The three protections come first; the break screens let QML read them only.
#define ZELMORA_BREAK_PROTECTIONS(X) \
    X(PlanProtectionHandler *, PlanProtectionHandler *, planBreakProtectionSkip, PlanBreakProtectionSkip, nullptr) \
    X(PlanProtectionHandler *, PlanProtectionHandler *, planBreakProtectionPause, PlanBreakProtectionPause, nullptr) \
    X(PlanProtectionHandler *, PlanProtectionHandler *, planBreakProtectionStop, PlanBreakProtectionStop, nullptr)

#define ZELMORA_BREAK_VALUES(X) \
    X(QString, const QString &, planBreakId, PlanBreakId, QString()) \
    X(QString, const QString &, planBreakName, PlanBreakName, QString()) \
    X(bool, bool, planBreakHidden, PlanBreakHidden, true) \
    X(bool, bool, planBreakAborting, PlanBreakAborting, false) \
    X(bool, bool, planBreakAborted, PlanBreakAborted, false) \
    X(bool, bool, planBreakStopping, PlanBreakStopping, false) \
    X(bool, bool, planBreakPomodoro, PlanBreakPomodoro, false) \
    X(bool, bool, planBreakPomodoroIdle, PlanBreakPomodoroIdle, false) \
    X(int, int, planBreakIndex, PlanBreakIndex, -1) \
    X(int, int, planBreakTimeLeft, PlanBreakTimeLeft, 0) \
    X(bool, bool, planBreakMinTimeActive, PlanBreakMinTimeActive, false) \
    X(int, int, planBreakMinTimeLeft, PlanBreakMinTimeLeft, 0) \
    X(bool, bool, planBreakPausing, PlanBreakPausing, false) \
    X(bool, bool, planBreakPaused, PlanBreakPaused, false) \
    X(int, int, planBreakPauseCount, PlanBreakPauseCount, 0) \
    X(int, int, planBreakPauseCountUsed, PlanBreakPauseCountUsed, 0) \
    X(int, int, planBreakPauseTemporaryLength, PlanBreakPauseTemporaryLength, 0) \
    X(int, int, planBreakPauseMaxLength, PlanBreakPauseMaxLength, 0) \
    X(int, int, planBreakSkipCount, PlanBreakSkipCount, 0) \
    X(int, int, planBreakSkipCountUsed, PlanBreakSkipCountUsed, 0) \
    X(int, int, pomodoroRemainingStepTime, PomodoroRemainingStepTime, 0)

#define ZELMORA_BREAK_PROPERTIES(X) ZELMORA_BREAK_PROTECTIONS(X) ZELMORA_BREAK_VALUES(X)

// The expansions the two classes use.
#define ZELMORA_BREAK_PROPERTY(Type, Arg, name, Name, none) \
    Q_PROPERTY(Type name READ name WRITE set##Name NOTIFY name##Changed)
#define ZELMORA_BREAK_READ_PROPERTY(Type, Arg, name, Name, none) Q_PROPERTY(Type name READ name NOTIFY name##Changed)
#define ZELMORA_BREAK_ACCESSORS(Type, Arg, name, Name, none) \
    Type name() const; \
    void set##Name(Arg value);
#define ZELMORA_BREAK_SIGNAL(Type, Arg, name, Name, none) void name##Changed(Arg value);
