#pragma once

#include <atomic>

#include "model/PlanEnums.h"
#include "model/PlanProtectionHandler.h"
#include "model/PlanRuleHandler.h"
#include "model/schedule/PlanScheduleHandler.h"
#include "model/targets/TargetListHandler.h"
#include "platform/base/PropertyAssign.h"
#include "platform/base/SteadyClock.h"

#include <QDate>
#include <QDateTime>
#include <QLoggingCategory>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariantMap>

Q_DECLARE_LOGGING_CATEGORY(lcPlan)

class PlanStrings;

// One blocking plan: identity, notification and timer-window settings, block
// actions, punisher, status with its stamps and cloud-sync flags, and its
// parts (two target lists, the rule, the schedule and six protection
// settings). Every relevant change of the plan and its parts reaches
// changed(). GUI thread only.
class Plan : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString uuid READ uuid NOTIFY uuidChanged)
    Q_PROPERTY(QString name READ name WRITE setName RESET resetName NOTIFY nameChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription RESET resetDescription NOTIFY descriptionChanged)
    Q_PROPERTY(bool notifyStatus READ notifyStatus WRITE setNotifyStatus RESET resetNotifyStatus NOTIFY notifyStatusChanged)
    Q_PROPERTY(bool notifyUsage READ notifyUsage WRITE setNotifyUsage RESET resetNotifyUsage NOTIFY notifyUsageChanged)
    Q_PROPERTY(bool notifyStarting READ notifyStarting WRITE setNotifyStarting RESET resetNotifyStarting NOTIFY notifyStartingChanged)
    Q_PROPERTY(bool notifyEnding READ notifyEnding WRITE setNotifyEnding RESET resetNotifyEnding NOTIFY notifyEndingChanged)
    Q_PROPERTY(bool notifyIntervals READ notifyIntervals WRITE setNotifyIntervals RESET resetNotifyIntervals NOTIFY notifyIntervalsChanged)
    Q_PROPERTY(bool showTimer READ showTimer WRITE setShowTimer RESET resetShowTimer NOTIFY showTimerChanged)
    Q_PROPERTY(int timerX READ timerX WRITE setTimerX RESET resetTimerX NOTIFY timerXChanged)
    Q_PROPERTY(int timerY READ timerY WRITE setTimerY RESET resetTimerY NOTIFY timerYChanged)
    Q_PROPERTY(BlockingTypeEnum::Type blockingType READ blockingType WRITE setBlockingType RESET resetBlockingType NOTIFY blockingTypeChanged)
    Q_PROPERTY(QString timerScreenName READ timerScreenName WRITE setTimerScreenName RESET resetTimerScreenName NOTIFY timerScreenNameChanged)
    Q_PROPERTY(TargetListHandler *applicationsHandler READ applicationsHandler NOTIFY applicationsHandlerChanged)
    Q_PROPERTY(TargetListHandler *websitesHandler READ websitesHandler NOTIFY websitesHandlerChanged)
    Q_PROPERTY(WebsiteBlockActionEnum::Type websiteBlockAction READ websiteBlockAction WRITE setWebsiteBlockAction RESET resetWebsiteBlockAction NOTIFY websiteBlockActionChanged)
    Q_PROPERTY(ApplicationBlockActionEnum::Type appBlockAction READ appBlockAction WRITE setAppBlockAction RESET resetAppBlockAction NOTIFY appBlockActionChanged)
    Q_PROPERTY(PlanRuleHandler *rule READ rule NOTIFY ruleChanged)
    Q_PROPERTY(PlanScheduleHandler *schedule READ schedule NOTIFY scheduleChanged)
    Q_PROPERTY(bool planProtected READ planProtected NOTIFY planProtectedChanged)
    Q_PROPERTY(PlanProtectionHandler *protectionStandby READ protectionStandby NOTIFY protectionStandbyChanged)
    Q_PROPERTY(PlanProtectionHandler *protectionActive READ protectionActive NOTIFY protectionActiveChanged)
    Q_PROPERTY(PlanProtectionHandler *protectionPause READ protectionPause NOTIFY protectionPauseChanged)
    Q_PROPERTY(PlanProtectionHandler *protectionAllowlist READ protectionAllowlist NOTIFY protectionAllowlistChanged)
    Q_PROPERTY(PlanProtectionHandler *protectionSkipBreak READ protectionSkipBreak NOTIFY protectionSkipBreakChanged)
    Q_PROPERTY(PlanProtectionHandler *protectionDisabled READ protectionDisabled NOTIFY protectionDisabledChanged)
    Q_PROPERTY(PlanStatusEnum::Type planStatus READ planStatus NOTIFY planStatusChanged)
    Q_PROPERTY(QDate statusChangeDate READ statusChangeDate NOTIFY statusChangeDateChanged)
    Q_PROPERTY(QDateTime statusChangedAt READ statusChangedAt NOTIFY statusChangedAtChanged)
    Q_PROPERTY(QDateTime createdAt READ createdAt WRITE setCreatedAt RESET resetCreatedAt NOTIFY createdAtChanged)
    Q_PROPERTY(QDateTime firstEnabledAt READ firstEnabledAt WRITE setFirstEnabledAt RESET resetFirstEnabledAt NOTIFY firstEnabledAtChanged)
    Q_PROPERTY(QDateTime enabledAt READ enabledAt WRITE setEnabledAt RESET resetEnabledAt NOTIFY enabledAtChanged)
    Q_PROPERTY(bool planLoading READ planLoading WRITE setPlanLoading RESET resetPlanLoading NOTIFY planLoadingChanged)
    Q_PROPERTY(bool planBreakAborted READ planBreakAborted WRITE setPlanBreakAborted RESET resetPlanBreakAborted NOTIFY planBreakAbortedChanged)
    Q_PROPERTY(bool planBreakPostponed READ planBreakPostponed WRITE setPlanBreakPostponed RESET resetPlanBreakPostponed NOTIFY planBreakPostponedChanged)
    Q_PROPERTY(bool savedToCloud READ savedToCloud WRITE setSavedToCloud RESET resetSavedToCloud NOTIFY savedToCloudChanged)
    Q_PROPERTY(bool isNewer READ isNewer WRITE setIsNewer RESET resetIsNewer NOTIFY isNewerChanged)
    Q_PROPERTY(bool pendingCloudSave READ pendingCloudSave WRITE setPendingCloudSave RESET resetPendingCloudSave NOTIFY pendingCloudSaveChanged)
    Q_PROPERTY(bool updatingFromSync READ updatingFromSync WRITE setUpdatingFromSync RESET resetUpdatingFromSync NOTIFY updatingFromSyncChanged)
    Q_PROPERTY(bool shouldDelete READ shouldDelete WRITE setShouldDelete RESET resetShouldDelete NOTIFY shouldDeleteChanged)
    Q_PROPERTY(QVariantMap syncDevices READ syncDevices WRITE setSyncDevices RESET resetSyncDevices NOTIFY syncDevicesChanged)
    Q_PROPERTY(bool webPunisherEnabled READ webPunisherEnabled WRITE setWebPunisherEnabled RESET resetWebPunisherEnabled NOTIFY webPunisherEnabledChanged)
    Q_PROPERTY(bool appPunisherEnabled READ appPunisherEnabled WRITE setAppPunisherEnabled RESET resetAppPunisherEnabled NOTIFY appPunisherEnabledChanged)
    Q_PROPERTY(int punisherMaxBlocks READ punisherMaxBlocks WRITE setPunisherMaxBlocks RESET resetPunisherMaxBlocks NOTIFY punisherMaxBlocksChanged)
    Q_PROPERTY(int punisherRecentBlocks READ punisherRecentBlocks WRITE setPunisherRecentBlocks RESET resetPunisherRecentBlocks NOTIFY punisherRecentBlocksChanged)
    Q_PROPERTY(int punisherTimeout READ punisherTimeout WRITE setPunisherTimeout RESET resetPunisherTimeout NOTIFY punisherTimeoutChanged)
    Q_PROPERTY(int punisherDuration READ punisherDuration WRITE setPunisherDuration RESET resetPunisherDuration NOTIFY punisherDurationChanged)
    Q_PROPERTY(QDateTime punisherBlockedAt READ punisherBlockedAt NOTIFY punisherBlockedAtChanged)
    Q_PROPERTY(bool punisherActive READ punisherActive WRITE setPunisherActive RESET resetPunisherActive NOTIFY punisherActiveChanged)
    Q_PROPERTY(bool idleTimeout READ idleTimeout WRITE setIdleTimeout RESET resetIdleTimeout NOTIFY idleTimeoutChanged)

public:
    explicit Plan(QObject *parent = nullptr);
    Plan(const Plan *source, QObject *parent);

    // Field separator of the plan string and the separator of a protection string.
    static const QString SEPARATOR;
    static const QString SEPARATOR_PROTECTION;

    // Words of the enumerations (display words; the plan string has its own).
    static QString planStatusToString(const PlanStatusEnum::Type &status);
    static PlanStatusEnum::Type parsePlanStatusString(const QString &word);
    static QString websiteBlockActionToString(const WebsiteBlockActionEnum::Type &action);
    static QString applicationBlockActionToString(const ApplicationBlockActionEnum::Type &action);
    static void registerQml();

    Q_INVOKABLE void updateFrom(const Plan *other, bool preserveCounters = false);
    Q_INVOKABLE bool rename(QString name);

    // Status machine.
    Q_INVOKABLE bool updatePlanStatus(const PlanStatusEnum::Type &status, bool forced, const QString &stopReason);
    Q_INVOKABLE bool updatePlanStatus(const PlanStatusEnum::Type &status, bool forced);
    Q_INVOKABLE bool updatePlanStatus(const PlanStatusEnum::Type &status);
    Q_INVOKABLE void resetPlan();
    // A plan made outside the wizard (the coach's) starts Disabled, without
    // the status machine's stamps and events.
    void startDisabled() { setPlanStatus(PlanStatusEnum::Disabled); }
    // The wizard's working copy, a new plan or a starter plan, none of them
    // in the list yet, takes a status as it is, without the status machine.
    void writePlanStatus(PlanStatusEnum::Type value) { setPlanStatus(value); }

    // Once a second from the enforcement engine; returns the rule's tick word.
    QString tick(bool inUse, bool idle);

    // The plan string (with includeId false the uuid field is left out).
    Q_INVOKABLE QString planData(bool includeId = false) const;

    QString uuid() const { return m_uuid; }
    // For those who fill a plan from elsewhere (the plan string, the cloud, duplicate identities).
    void setUuid(const QString &value);
    QString name() const { return m_name; }
    void setName(const QString &value);
    void resetName() { setName(QString()); }
    QString description() const { return m_description; }
    void setDescription(const QString &value);
    void resetDescription() { setDescription(QString()); }
    bool notifyStatus() const { return m_notifyStatus; }
    void setNotifyStatus(bool value);
    void resetNotifyStatus() { setNotifyStatus(true); }
    bool notifyUsage() const { return m_notifyUsage; }
    void setNotifyUsage(bool value);
    void resetNotifyUsage() { setNotifyUsage(true); }
    bool notifyStarting() const { return m_notifyStarting; }
    void setNotifyStarting(bool value);
    void resetNotifyStarting() { setNotifyStarting(true); }
    bool notifyEnding() const { return m_notifyEnding; }
    void setNotifyEnding(bool value);
    void resetNotifyEnding() { setNotifyEnding(true); }
    bool notifyIntervals() const { return m_notifyIntervals; }
    void setNotifyIntervals(bool value);
    void resetNotifyIntervals() { setNotifyIntervals(false); }
    bool showTimer() const { return m_showTimer; }
    void setShowTimer(bool value);
    void resetShowTimer() { setShowTimer(false); }
    int timerX() const { return m_timerX; }
    void setTimerX(int value);
    void resetTimerX() { setTimerX(-1); }
    int timerY() const { return m_timerY; }
    void setTimerY(int value);
    void resetTimerY() { setTimerY(-1); }
    BlockingTypeEnum::Type blockingType() const { return m_blockingType; }
    void setBlockingType(BlockingTypeEnum::Type value);
    void resetBlockingType() { setBlockingType(BlockingTypeEnum::BlockTargets); }
    QString timerScreenName() const { return m_timerScreenName; }
    void setTimerScreenName(const QString &value);
    void resetTimerScreenName() { setTimerScreenName(QString()); }
    TargetListHandler *applicationsHandler() const { return m_applicationsHandler; }
    TargetListHandler *websitesHandler() const { return m_websitesHandler; }
    WebsiteBlockActionEnum::Type websiteBlockAction() const { return m_websiteBlockAction; }
    void setWebsiteBlockAction(WebsiteBlockActionEnum::Type value);
    void resetWebsiteBlockAction() { setWebsiteBlockAction(WebsiteBlockActionEnum::BlockPage); }
    ApplicationBlockActionEnum::Type appBlockAction() const { return m_appBlockAction; }
    void setAppBlockAction(ApplicationBlockActionEnum::Type value);
    void resetAppBlockAction() { setAppBlockAction(ApplicationBlockActionEnum::Minimize); }
    PlanRuleHandler *rule() const { return m_rule; }
    PlanScheduleHandler *schedule() const { return m_schedule; }
    bool planProtected() const { return m_planProtected; }
    PlanProtectionHandler *protectionStandby() const { return m_protectionStandby; }
    PlanProtectionHandler *protectionActive() const { return m_protectionActive; }
    PlanProtectionHandler *protectionPause() const { return m_protectionPause; }
    PlanProtectionHandler *protectionAllowlist() const { return m_protectionAllowlist; }
    PlanProtectionHandler *protectionSkipBreak() const { return m_protectionSkipBreak; }
    PlanProtectionHandler *protectionDisabled() const { return m_protectionDisabled; }
    PlanStatusEnum::Type planStatus() const { return m_planStatus; }
    QDate statusChangeDate() const { return m_statusChangeDate; }
    QDateTime statusChangedAt() const { return m_statusChangedAt; }
    // Moved by the plan tick while the plan is paused, so a pause uses up no schedule time.
    void setStatusChangedAt(const QDateTime &value);
    QDateTime createdAt() const { return m_createdAt; }
    void setCreatedAt(const QDateTime &value);
    void resetCreatedAt() { setCreatedAt(QDateTime()); }
    QDateTime firstEnabledAt() const { return m_firstEnabledAt; }
    void setFirstEnabledAt(const QDateTime &value);
    void resetFirstEnabledAt() { setFirstEnabledAt(QDateTime()); }
    QDateTime enabledAt() const { return m_enabledAt; }
    void setEnabledAt(const QDateTime &value);
    void resetEnabledAt() { setEnabledAt(QDateTime()); }
    bool planLoading() const { return m_planLoading; }
    void setPlanLoading(bool value);
    void resetPlanLoading() { setPlanLoading(false); }
    bool planBreakAborted() const { return m_planBreakAborted; }
    void setPlanBreakAborted(bool value);
    void resetPlanBreakAborted() { setPlanBreakAborted(false); }
    bool planBreakPostponed() const { return m_planBreakPostponed; }
    void setPlanBreakPostponed(bool value);
    void resetPlanBreakPostponed() { setPlanBreakPostponed(false); }
    bool savedToCloud() const { return m_savedToCloud; }
    void setSavedToCloud(bool value);
    void resetSavedToCloud() { setSavedToCloud(false); }
    bool isNewer() const { return m_isNewer; }
    void setIsNewer(bool value);
    void resetIsNewer() { setIsNewer(false); }
    bool pendingCloudSave() const { return m_pendingCloudSave; }
    void setPendingCloudSave(bool value);
    void resetPendingCloudSave() { setPendingCloudSave(false); }
    bool updatingFromSync() const { return m_updatingFromSync; }
    void setUpdatingFromSync(bool value);
    void resetUpdatingFromSync() { setUpdatingFromSync(false); }
    bool shouldDelete() const { return m_shouldDelete; }
    void setShouldDelete(bool value);
    void resetShouldDelete() { setShouldDelete(false); }
    QVariantMap syncDevices() const { return m_syncDevices; }
    void setSyncDevices(const QVariantMap &value);
    void resetSyncDevices() { setSyncDevices(QVariantMap()); }
    bool webPunisherEnabled() const { return m_webPunisherEnabled; }
    void setWebPunisherEnabled(bool value);
    void resetWebPunisherEnabled() { setWebPunisherEnabled(false); }
    bool appPunisherEnabled() const { return m_appPunisherEnabled; }
    void setAppPunisherEnabled(bool value);
    void resetAppPunisherEnabled() { setAppPunisherEnabled(false); }
    int punisherMaxBlocks() const { return m_punisherMaxBlocks; }
    void setPunisherMaxBlocks(int value);
    void resetPunisherMaxBlocks() { setPunisherMaxBlocks(3); }
    int punisherRecentBlocks() const { return m_punisherRecentBlocks; }
    void setPunisherRecentBlocks(int value);
    void resetPunisherRecentBlocks() { setPunisherRecentBlocks(0); }
    int punisherTimeout() const { return m_punisherTimeout; }
    void setPunisherTimeout(int value);
    void resetPunisherTimeout() { setPunisherTimeout(300); }
    int punisherDuration() const { return m_punisherDuration; }
    void setPunisherDuration(int value);
    void resetPunisherDuration() { setPunisherDuration(600); }
    QDateTime punisherBlockedAt() const { return m_punisherBlockedAt; }
    void setPunisherBlockedAt(const QDateTime &value);
    bool punisherActive() const { return m_punisherActive; }
    void setPunisherActive(bool value);
    void resetPunisherActive() { setPunisherActive(false); }
    bool idleTimeout() const { return m_idleTimeout; }
    void setIdleTimeout(bool value);
    void resetIdleTimeout() { setIdleTimeout(true); }

public slots:
    bool isSavingLocked();

signals:
    void changed();
    void ticked();
    void stoppedWithQuickReshow();

    void uuidChanged(const QString &value);
    void nameChanged(const QString &value);
    void descriptionChanged(const QString &value);
    void notifyStatusChanged(bool value);
    void notifyUsageChanged(bool value);
    void notifyStartingChanged(bool value);
    void notifyEndingChanged(bool value);
    void notifyIntervalsChanged(bool value);
    void showTimerChanged(bool value);
    void timerXChanged(int value);
    void timerYChanged(int value);
    void blockingTypeChanged(BlockingTypeEnum::Type value);
    void timerScreenNameChanged(const QString &value);
    void applicationsHandlerChanged(TargetListHandler *value);
    void websitesHandlerChanged(TargetListHandler *value);
    void websiteBlockActionChanged(WebsiteBlockActionEnum::Type value);
    void appBlockActionChanged(ApplicationBlockActionEnum::Type value);
    void ruleChanged(PlanRuleHandler *value);
    void scheduleChanged(PlanScheduleHandler *value);
    void planProtectedChanged(bool value);
    void protectionStandbyChanged(PlanProtectionHandler *value);
    void protectionActiveChanged(PlanProtectionHandler *value);
    void protectionPauseChanged(PlanProtectionHandler *value);
    void protectionAllowlistChanged(PlanProtectionHandler *value);
    void protectionSkipBreakChanged(PlanProtectionHandler *value);
    void protectionDisabledChanged(PlanProtectionHandler *value);
    void planStatusChanged(PlanStatusEnum::Type value);
    void statusChangeDateChanged(const QDate &value);
    void statusChangedAtChanged(const QDateTime &value);
    void createdAtChanged(const QDateTime &value);
    void firstEnabledAtChanged(const QDateTime &value);
    void enabledAtChanged(const QDateTime &value);
    void planLoadingChanged(bool value);
    void planBreakAbortedChanged(bool value);
    void planBreakPostponedChanged(bool value);
    void savedToCloudChanged(bool value);
    void isNewerChanged(bool value);
    void pendingCloudSaveChanged(bool value);
    void updatingFromSyncChanged(bool value);
    void shouldDeleteChanged(bool value);
    void syncDevicesChanged(const QVariantMap &value);
    void webPunisherEnabledChanged(bool value);
    void appPunisherEnabledChanged(bool value);
    void punisherMaxBlocksChanged(int value);
    void punisherRecentBlocksChanged(int value);
    void punisherTimeoutChanged(int value);
    void punisherDurationChanged(int value);
    void punisherBlockedAtChanged(const QDateTime &value);
    void punisherActiveChanged(bool value);
    void idleTimeoutChanged(bool value);

private slots:
    void setCooldown();
    void unsetCooldown();
    void lockSaving();
    void unlockSaving();
    void setShouldEmitChanges();
    void unsetShouldEmitChanges();
    bool isShouldEmitChanges();
    void updatePlanProtectionStatus();

private:
    friend class PlanStrings;
    friend class PlanCloudObject;

    template <typename T, typename Signal>
    void assign(T &member, const T &value, Signal signal)
    {
        assignProperty(this, member, value, signal);
    }

    void createProtections(const Plan *source);
    void emitPartPointers();
    void setupChangeHandling();
    void setPlanStatus(PlanStatusEnum::Type value);
    void setStatusChangeDate(const QDate &value);
    void setPlanProtected(bool value);
    void clearPunisherQuietly();

    QString m_uuid;
    QString m_name;
    QString m_description;
    bool m_notifyStatus = true;
    bool m_notifyUsage = true;
    bool m_notifyStarting = true;
    bool m_notifyEnding = true;
    bool m_notifyIntervals = false;
    bool m_showTimer = false;
    int m_timerX = -1;
    int m_timerY = -1;
    BlockingTypeEnum::Type m_blockingType = BlockingTypeEnum::BlockTargets;
    QString m_timerScreenName;
    TargetListHandler *m_applicationsHandler = nullptr;
    TargetListHandler *m_websitesHandler = nullptr;
    WebsiteBlockActionEnum::Type m_websiteBlockAction = WebsiteBlockActionEnum::BlockPage;
    ApplicationBlockActionEnum::Type m_appBlockAction = ApplicationBlockActionEnum::Minimize;
    PlanRuleHandler *m_rule = nullptr;
    PlanScheduleHandler *m_schedule = nullptr;
    bool m_planProtected = false;
    PlanProtectionHandler *m_protectionStandby = nullptr;
    PlanProtectionHandler *m_protectionActive = nullptr;
    PlanProtectionHandler *m_protectionPause = nullptr;
    PlanProtectionHandler *m_protectionAllowlist = nullptr;
    PlanProtectionHandler *m_protectionSkipBreak = nullptr;
    PlanProtectionHandler *m_protectionDisabled = nullptr;
    PlanStatusEnum::Type m_planStatus = PlanStatusEnum::Undefined;
    QDate m_statusChangeDate;
    QDateTime m_statusChangedAt;
    QDateTime m_createdAt;
    QDateTime m_firstEnabledAt;
    QDateTime m_enabledAt;
    bool m_planLoading = false;
    bool m_planBreakAborted = false;
    bool m_planBreakPostponed = false;
    bool m_savedToCloud = false;
    bool m_isNewer = false;
    bool m_pendingCloudSave = false;
    bool m_updatingFromSync = false;
    bool m_shouldDelete = false;
    QVariantMap m_syncDevices;
    bool m_webPunisherEnabled = false;
    bool m_appPunisherEnabled = false;
    int m_punisherMaxBlocks = 3;
    int m_punisherRecentBlocks = 0;
    int m_punisherTimeout = 300;
    int m_punisherDuration = 600;
    QDateTime m_punisherBlockedAt;
    bool m_punisherActive = false;
    bool m_idleTimeout = true;

    SteadyTimer *m_cooldownTimer = nullptr;
    // Set and read from the save threads too.
    std::atomic<bool> m_savingLocked = false;
    std::atomic<bool> m_shouldEmitChanges = false;
};
