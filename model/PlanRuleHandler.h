#pragma once

#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QObject>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcPlanRuleHandler)

// Which rule a plan has.
class RuleTypeEnum
{
    Q_GADGET
public:
    // A fixed underlying type: stored and QML-set values outside the list stay well-defined.
    enum Type : int {
        Undefined = -1,
        JustBlock = 0,
        TimeLimit = 1,
        LaunchLimit = 2,
        ScreenBreak = 3,
        TimeGoal = 4,
    };
    Q_ENUM(Type)
};

// The period unit of a time limit or time goal.
class LimitUnitsEnum
{
    Q_GADGET
public:
    // A fixed underlying type: stored and QML-set values outside the list stay well-defined.
    enum Type : int {
        PerHourMin = 0,
        PerDay = 1,
        PerWeek = 2,
        PerMonth = 3,
    };
    Q_ENUM(Type)
};

// A plan's rule: how much use the plan allows, with the running counters of
// the current period, launch and break, the pause, skip and delayed-stop
// allowances, and the stamps of its period resets. GUI thread only.
class PlanRuleHandler : public QObject
{
    Q_OBJECT
    Q_PROPERTY(RuleTypeEnum::Type type READ type WRITE setType RESET resetType NOTIFY typeChanged)
    Q_PROPERTY(LimitUnitsEnum::Type limitUnits READ limitUnits WRITE setLimitUnits RESET resetLimitUnits NOTIFY limitUnitsChanged)
    Q_PROPERTY(int limitPeriod READ limitPeriod WRITE setLimitPeriod RESET resetLimitPeriod NOTIFY limitPeriodChanged)
    Q_PROPERTY(int limitAllowed READ limitAllowed WRITE setLimitAllowed RESET resetLimitAllowed NOTIFY limitAllowedChanged)
    Q_PROPERTY(int limitUsed READ limitUsed WRITE setLimitUsed RESET resetLimitUsed NOTIFY limitUsedChanged)
    Q_PROPERTY(int minimalLimitPeriod READ minimalLimitPeriod CONSTANT)
    Q_PROPERTY(int minimalLimitAllowed READ minimalLimitAllowed CONSTANT)
    Q_PROPERTY(QDateTime lastResetAt READ lastResetAt WRITE setLastResetAt RESET resetLastResetAt NOTIFY lastResetAtChanged)
    Q_PROPERTY(QDateTime lastCheckedAt READ lastCheckedAt WRITE setLastCheckedAt RESET resetLastCheckedAt NOTIFY lastCheckedAtChanged)
    Q_PROPERTY(int deviceTimeAllowed READ deviceTimeAllowed WRITE setDeviceTimeAllowed RESET resetDeviceTimeAllowed NOTIFY deviceTimeAllowedChanged)
    Q_PROPERTY(int deviceBreakLength READ deviceBreakLength WRITE setDeviceBreakLength RESET resetDeviceBreakLength NOTIFY deviceBreakLengthChanged)
    Q_PROPERTY(int deviceTimeUsed READ deviceTimeUsed WRITE setDeviceTimeUsed RESET resetDeviceTimeUsed NOTIFY deviceTimeUsedChanged)
    Q_PROPERTY(int deviceBreakTimeUsed READ deviceBreakTimeUsed WRITE setDeviceBreakTimeUsed RESET resetDeviceBreakTimeUsed NOTIFY deviceBreakTimeUsedChanged)
    Q_PROPERTY(bool deviceBreakActivated READ deviceBreakActivated WRITE setDeviceBreakActivated RESET resetDeviceBreakActivated NOTIFY deviceBreakActivatedChanged)
    Q_PROPERTY(int deviceBreakMinLength READ deviceBreakMinLength WRITE setDeviceBreakMinLength RESET resetDeviceBreakMinLength NOTIFY deviceBreakMinLengthChanged)
    Q_PROPERTY(bool launchStarted READ launchStarted WRITE setLaunchStarted RESET resetLaunchStarted NOTIFY launchStartedChanged)
    Q_PROPERTY(int launchesAllowed READ launchesAllowed WRITE setLaunchesAllowed RESET resetLaunchesAllowed NOTIFY launchesAllowedChanged)
    Q_PROPERTY(int launchesUsed READ launchesUsed WRITE setLaunchesUsed RESET resetLaunchesUsed NOTIFY launchesUsedChanged)
    Q_PROPERTY(int launchTimeAllowed READ launchTimeAllowed WRITE setLaunchTimeAllowed RESET resetLaunchTimeAllowed NOTIFY launchTimeAllowedChanged)
    Q_PROPERTY(int launchTimeUsed READ launchTimeUsed WRITE setLaunchTimeUsed RESET resetLaunchTimeUsed NOTIFY launchTimeUsedChanged)
    Q_PROPERTY(int launchBreakMin READ launchBreakMin WRITE setLaunchBreakMin RESET resetLaunchBreakMin NOTIFY launchBreakMinChanged)
    Q_PROPERTY(int launchBreakLeft READ launchBreakLeft WRITE setLaunchBreakLeft RESET resetLaunchBreakLeft NOTIFY launchBreakLeftChanged)
    Q_PROPERTY(int launchTimeOut READ launchTimeOut WRITE setLaunchTimeOut RESET resetLaunchTimeOut NOTIFY launchTimeOutChanged)
    Q_PROPERTY(QDateTime breakStartedAt READ breakStartedAt WRITE setBreakStartedAt RESET resetBreakStartedAt NOTIFY breakStartedAtChanged)
    Q_PROPERTY(int pauseCount READ pauseCount WRITE setPauseCount RESET resetPauseCount NOTIFY pauseCountChanged)
    Q_PROPERTY(int pauseLength READ pauseLength WRITE setPauseLength RESET resetPauseLength NOTIFY pauseLengthChanged)
    Q_PROPERTY(int pauseCountUsed READ pauseCountUsed WRITE setPauseCountUsed RESET resetPauseCountUsed NOTIFY pauseCountUsedChanged)
    Q_PROPERTY(int pauseLengthUsed READ pauseLengthUsed WRITE setPauseLengthUsed RESET resetPauseLengthUsed NOTIFY pauseLengthUsedChanged)
    Q_PROPERTY(int pauseTemporaryLength READ pauseTemporaryLength WRITE setPauseTemporaryLength RESET resetPauseTemporaryLength NOTIFY pauseTemporaryLengthChanged)
    Q_PROPERTY(int skipCount READ skipCount WRITE setSkipCount RESET resetSkipCount NOTIFY skipCountChanged)
    Q_PROPERTY(int skipCountUsed READ skipCountUsed WRITE setSkipCountUsed RESET resetSkipCountUsed NOTIFY skipCountUsedChanged)
    Q_PROPERTY(int activeDelayLength READ activeDelayLength WRITE setActiveDelayLength RESET resetActiveDelayLength NOTIFY activeDelayLengthChanged)
    Q_PROPERTY(int activeDelayLengthLeft READ activeDelayLengthLeft WRITE setActiveDelayLengthLeft RESET resetActiveDelayLengthLeft NOTIFY activeDelayLengthLeftChanged)
    Q_PROPERTY(int inactiveDelayLength READ inactiveDelayLength WRITE setInactiveDelayLength RESET resetInactiveDelayLength NOTIFY inactiveDelayLengthChanged)
    Q_PROPERTY(int inactiveDelayLengthLeft READ inactiveDelayLengthLeft WRITE setInactiveDelayLengthLeft RESET resetInactiveDelayLengthLeft NOTIFY inactiveDelayLengthLeftChanged)
    Q_PROPERTY(QDateTime lastTickedAt READ lastTickedAt NOTIFY lastTickedAtChanged)

public:
    explicit PlanRuleHandler(QObject *parent = nullptr);
    PlanRuleHandler(const PlanRuleHandler *other, QObject *parent);

    // Stored words of the rule string and the cloud object.
    static QString typeWord(RuleTypeEnum::Type type);
    static RuleTypeEnum::Type typeFromWord(QStringView word);
    static QString unitWord(LimitUnitsEnum::Type units);

    static void registerQml();

    void updateFrom(const PlanRuleHandler *other, bool preserveCounters);

    QString saveData() const;
    void loadData(const QString &data);
    void saveDataParseServer(QJsonObject &object) const;
    void loadDataParseServer(const QJsonObject &object);

    Q_INVOKABLE QString sessionWord() const;
    Q_INVOKABLE QString blackListName() const;
    Q_INVOKABLE QString actionWord() const;

    Q_INVOKABLE void resetTime();

    // Once a second, from the plan's tick; returns the tick reason word.
    QString tick(bool inUse, bool idle, bool paused);
    int usageLeft() const { return m_usageLeft; }
    int previousUsageLeft() const { return m_previousUsageLeft; }
    int breakLeft() const { return m_breakLeft; }
    int previousBreakLeft() const { return m_previousBreakLeft; }
    Q_INVOKABLE int usageUsed() const;
    Q_INVOKABLE int maxSkipTime() const;
    Q_INVOKABLE void skipTime(int skipLength);
    int secsAgoLastTicked() const;

    // 0 nothing reset, 1 a boundary reached in time, 2 any other reset.
    int resetIfNewPeriod();
    bool resetDailyCounts();
    Q_INVOKABLE int nextResetIn() const;

    QDate lastCountsCheckedDate() const { return m_lastCountsCheckedDate; }

    int minimalLimitPeriod() const { return 60; }
    int minimalLimitAllowed() const { return 60; }
    QDateTime lastTickedAt() const { return m_lastTickedAt; }

    RuleTypeEnum::Type type() const { return m_type; }
    void setType(const RuleTypeEnum::Type &value);
    void resetType() { setType(RuleTypeEnum::Undefined); }
    LimitUnitsEnum::Type limitUnits() const { return m_limitUnits; }
    void setLimitUnits(const LimitUnitsEnum::Type &value);
    void resetLimitUnits() { setLimitUnits(LimitUnitsEnum::PerHourMin); }
    int limitPeriod() const { return m_limitPeriod; }
    void setLimitPeriod(int value);
    void resetLimitPeriod() { setLimitPeriod(3600); }
    int limitAllowed() const { return m_limitAllowed; }
    void setLimitAllowed(int value);
    void resetLimitAllowed() { setLimitAllowed(300); }
    int limitUsed() const { return m_limitUsed; }
    void setLimitUsed(int value);
    void resetLimitUsed() { setLimitUsed(0); }
    QDateTime lastResetAt() const { return m_lastResetAt; }
    void setLastResetAt(const QDateTime &value);
    void resetLastResetAt() { setLastResetAt(QDateTime()); }
    QDateTime lastCheckedAt() const { return m_lastCheckedAt; }
    void setLastCheckedAt(const QDateTime &value);
    void resetLastCheckedAt() { setLastCheckedAt(QDateTime()); }
    int deviceTimeAllowed() const { return m_deviceTimeAllowed; }
    void setDeviceTimeAllowed(int value);
    void resetDeviceTimeAllowed() { setDeviceTimeAllowed(0); }
    int deviceBreakLength() const { return m_deviceBreakLength; }
    void setDeviceBreakLength(int value);
    void resetDeviceBreakLength() { setDeviceBreakLength(0); }
    int deviceTimeUsed() const { return m_deviceTimeUsed; }
    void setDeviceTimeUsed(int value);
    void resetDeviceTimeUsed() { setDeviceTimeUsed(0); }
    int deviceBreakTimeUsed() const { return m_deviceBreakTimeUsed; }
    void setDeviceBreakTimeUsed(int value);
    void resetDeviceBreakTimeUsed() { setDeviceBreakTimeUsed(0); }
    bool deviceBreakActivated() const { return m_deviceBreakActivated; }
    void setDeviceBreakActivated(bool value);
    void resetDeviceBreakActivated() { setDeviceBreakActivated(false); }
    int deviceBreakMinLength() const { return m_deviceBreakMinLength; }
    void setDeviceBreakMinLength(int value);
    void resetDeviceBreakMinLength() { setDeviceBreakMinLength(0); }
    bool launchStarted() const { return m_launchStarted; }
    void setLaunchStarted(bool value);
    void resetLaunchStarted() { setLaunchStarted(false); }
    int launchesAllowed() const { return m_launchesAllowed; }
    void setLaunchesAllowed(int value);
    void resetLaunchesAllowed() { setLaunchesAllowed(0); }
    int launchesUsed() const { return m_launchesUsed; }
    void setLaunchesUsed(int value);
    void resetLaunchesUsed() { setLaunchesUsed(0); }
    int launchTimeAllowed() const { return m_launchTimeAllowed; }
    void setLaunchTimeAllowed(int value);
    void resetLaunchTimeAllowed() { setLaunchTimeAllowed(0); }
    int launchTimeUsed() const { return m_launchTimeUsed; }
    void setLaunchTimeUsed(int value);
    void resetLaunchTimeUsed() { setLaunchTimeUsed(0); }
    int launchBreakMin() const { return m_launchBreakMin; }
    void setLaunchBreakMin(int value);
    void resetLaunchBreakMin() { setLaunchBreakMin(0); }
    int launchBreakLeft() const { return m_launchBreakLeft; }
    void setLaunchBreakLeft(int value);
    void resetLaunchBreakLeft() { setLaunchBreakLeft(0); }
    int launchTimeOut() const { return m_launchTimeOut; }
    void setLaunchTimeOut(int value);
    void resetLaunchTimeOut() { setLaunchTimeOut(300); }
    QDateTime breakStartedAt() const { return m_breakStartedAt; }
    void setBreakStartedAt(const QDateTime &value);
    void resetBreakStartedAt() { setBreakStartedAt(QDateTime()); }
    int pauseCount() const { return m_pauseCount; }
    void setPauseCount(int value);
    void resetPauseCount() { setPauseCount(0); }
    int pauseLength() const { return m_pauseLength; }
    void setPauseLength(int value);
    void resetPauseLength() { setPauseLength(900); }
    int pauseCountUsed() const { return m_pauseCountUsed; }
    void setPauseCountUsed(int value);
    void resetPauseCountUsed() { setPauseCountUsed(0); }
    int pauseLengthUsed() const { return m_pauseLengthUsed; }
    void setPauseLengthUsed(int value);
    void resetPauseLengthUsed() { setPauseLengthUsed(0); }
    int pauseTemporaryLength() const { return m_pauseTemporaryLength; }
    void setPauseTemporaryLength(int value);
    void resetPauseTemporaryLength() { setPauseTemporaryLength(0); }
    int skipCount() const { return m_skipCount; }
    void setSkipCount(int value);
    void resetSkipCount() { setSkipCount(0); }
    int skipCountUsed() const { return m_skipCountUsed; }
    void setSkipCountUsed(int value);
    void resetSkipCountUsed() { setSkipCountUsed(0); }
    int activeDelayLength() const { return m_activeDelayLength; }
    void setActiveDelayLength(int value);
    void resetActiveDelayLength() { setActiveDelayLength(0); }
    int activeDelayLengthLeft() const { return m_activeDelayLengthLeft; }
    void setActiveDelayLengthLeft(int value);
    void resetActiveDelayLengthLeft() { setActiveDelayLengthLeft(0); }
    int inactiveDelayLength() const { return m_inactiveDelayLength; }
    void setInactiveDelayLength(int value);
    void resetInactiveDelayLength() { setInactiveDelayLength(0); }
    int inactiveDelayLengthLeft() const { return m_inactiveDelayLengthLeft; }
    void setInactiveDelayLengthLeft(int value);
    void resetInactiveDelayLengthLeft() { setInactiveDelayLengthLeft(0); }

signals:
    void typeChanged(RuleTypeEnum::Type value);
    void limitUnitsChanged(LimitUnitsEnum::Type value);
    void limitPeriodChanged(int value);
    void limitAllowedChanged(int value);
    void limitUsedChanged(int value);
    void lastResetAtChanged(const QDateTime &value);
    void lastCheckedAtChanged(const QDateTime &value);
    void deviceTimeAllowedChanged(int value);
    void deviceBreakLengthChanged(int value);
    void deviceTimeUsedChanged(int value);
    void deviceBreakTimeUsedChanged(int value);
    void deviceBreakActivatedChanged(bool value);
    void deviceBreakMinLengthChanged(int value);
    void launchStartedChanged(bool value);
    void launchesAllowedChanged(int value);
    void launchesUsedChanged(int value);
    void launchTimeAllowedChanged(int value);
    void launchTimeUsedChanged(int value);
    void launchBreakMinChanged(int value);
    void launchBreakLeftChanged(int value);
    void launchTimeOutChanged(int value);
    void breakStartedAtChanged(const QDateTime &value);
    void pauseCountChanged(int value);
    void pauseLengthChanged(int value);
    void pauseCountUsedChanged(int value);
    void pauseLengthUsedChanged(int value);
    void pauseTemporaryLengthChanged(int value);
    void skipCountChanged(int value);
    void skipCountUsedChanged(int value);
    void activeDelayLengthChanged(int value);
    void activeDelayLengthLeftChanged(int value);
    void inactiveDelayLengthChanged(int value);
    void inactiveDelayLengthLeftChanged(int value);
    void lastTickedAtChanged(const QDateTime &value);
    void changed();

private:
    void connectSignals();
    QString tickTimeLimit(bool inUse, bool idle, bool goal);
    QString tickLaunchLimit(bool inUse, bool idle);
    QString tickScreenBreak(bool inUse, bool idle);
    void screenBreakIdleCheck();
    QString launchesLeftText() const;
    void repairLastResetAt(const QDateTime &now);
    void storeLastResetAt(const QDateTime &value)
    {
        m_lastResetAt = value;
        m_lastResetMsKnown = false;
    }
    qint64 lastResetMs() const;
    QDate planDay() const;

    RuleTypeEnum::Type m_type = RuleTypeEnum::Undefined;
    LimitUnitsEnum::Type m_limitUnits = LimitUnitsEnum::PerHourMin;
    int m_limitPeriod = 3600;
    int m_limitAllowed = 300;
    int m_limitUsed = 0;
    QDateTime m_lastResetAt;
    QDateTime m_lastCheckedAt;
    int m_deviceTimeAllowed = 0;
    int m_deviceBreakLength = 0;
    int m_deviceTimeUsed = 0;
    int m_deviceBreakTimeUsed = 0;
    bool m_deviceBreakActivated = false;
    int m_deviceBreakMinLength = 0;
    bool m_launchStarted = false;
    int m_launchesAllowed = 0;
    int m_launchesUsed = 0;
    int m_launchTimeAllowed = 0;
    int m_launchTimeUsed = 0;
    int m_launchBreakMin = 0;
    int m_launchBreakLeft = 0;
    int m_launchTimeOut = 300;
    QDateTime m_breakStartedAt;
    int m_pauseCount = 0;
    int m_pauseLength = 900;
    int m_pauseCountUsed = 0;
    int m_pauseLengthUsed = 0;
    int m_pauseTemporaryLength = 0;
    int m_skipCount = 0;
    int m_skipCountUsed = 0;
    int m_activeDelayLength = 0;
    int m_activeDelayLengthLeft = 0;
    int m_inactiveDelayLength = 0;
    int m_inactiveDelayLengthLeft = 0;
    QDateTime m_lastTickedAt;

    int m_usageLeft = 0;
    int m_previousUsageLeft = 0;
    int m_breakLeft = 0;
    int m_previousBreakLeft = 0;
    int m_launchIdleSeconds = 0;
    QDate m_lastCountsCheckedDate;

    // The tick runs every second: zone conversions of local times are costly,
    // so the instant of the period start and the plan day are kept until
    // they can have changed.
    mutable qint64 m_lastResetMs = 0;
    mutable bool m_lastResetMsKnown = false;
    mutable QDate m_planDay;
    mutable qint64 m_planDayMinute = 0;
    mutable int m_planDayOffsetHours = 0;
    mutable int m_planDayZone = 0;
};
