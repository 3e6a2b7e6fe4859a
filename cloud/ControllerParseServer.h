#pragma once

#include "approvals/AccountabilityPartners.h"
#include "approvals/ApprovalRequests.h"
#include "approvals/CloudFunctionHost.h"
#include "cloud/CloudConfig.h"
#include "plans/collection/CloudPlanClient.h"
#include "stats/ActivityRecords.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QLoggingCategory>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrlQuery>
#include <QVariantHash>
#include <QVariantList>

#include <memory>

Q_DECLARE_LOGGING_CATEGORY(lcCloud)

class ActivityQueue;
class CloudActivityUpload;
class CloudDevices;
class CloudPlanPoll;
class CloudTemplates;
class Plan;
class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;
class QTimer;

// The program's one client of the cloud backend: every tracked request goes
// through sendPayloadRequest or sendQueryRequest, gets its headers and its
// time-out, and ends in requestFinished with its error, retry, back-off and
// offline rules; the account session (login, sign-up, verification mail,
// logout, guest login) lives here too. GUI thread only.
class ControllerParseServer : public QObject, public CloudPlanClient, public CloudFunctionHost
{
    Q_OBJECT
    // The plan poll merges into the cloud copies and update times.
    friend class CloudPlanPoll;
    Q_PROPERTY(QString username READ username WRITE setUsername RESET resetUsername NOTIFY usernameChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword RESET resetPassword NOTIFY passwordChanged)
    Q_PROPERTY(QString anonymizedId READ anonymizedId WRITE setAnonymizedId RESET resetAnonymizedId NOTIFY anonymizedIdChanged)
    Q_PROPERTY(QString groups READ groups WRITE setGroups RESET resetGroups NOTIFY groupsChanged)
    Q_PROPERTY(QString groupIds READ groupIds WRITE setGroupIds RESET resetGroupIds NOTIFY groupIdsChanged)
    Q_PROPERTY(QString organizationObjectId READ organizationObjectId WRITE setOrganizationObjectId RESET resetOrganizationObjectId NOTIFY organizationObjectIdChanged)
    Q_PROPERTY(bool zelmoraActive READ zelmoraActive WRITE setZelmoraActive RESET resetZelmoraActive NOTIFY zelmoraActiveChanged)
    Q_PROPERTY(int loggedIn READ loggedIn WRITE setLoggedIn RESET resetLoggedIn NOTIFY loggedInChanged)
    Q_PROPERTY(bool lockedMode READ lockedMode WRITE setLockedMode RESET resetLockedMode NOTIFY lockedModeChanged)
    Q_PROPERTY(bool enablePlans READ enablePlans WRITE setEnablePlans RESET resetEnablePlans NOTIFY enablePlansChanged)
    Q_PROPERTY(bool createPlans READ createPlans WRITE setCreatePlans RESET resetCreatePlans NOTIFY createPlansChanged)
    Q_PROPERTY(bool enterpriseTracking READ enterpriseTracking WRITE setEnterpriseTracking RESET resetEnterpriseTracking NOTIFY enterpriseTrackingChanged)
    Q_PROPERTY(bool showDialog READ showDialog WRITE setShowDialog RESET resetShowDialog NOTIFY showDialogChanged)
    Q_PROPERTY(bool deepUrl READ deepUrl WRITE setDeepUrl RESET resetDeepUrl NOTIFY deepUrlChanged)
    Q_PROPERTY(bool corporateTargets READ corporateTargets WRITE setCorporateTargets RESET resetCorporateTargets NOTIFY corporateTargetsChanged)
    Q_PROPERTY(bool dummyData READ dummyData CONSTANT)
    Q_PROPERTY(QString errorMessage READ errorMessage WRITE setErrorMessage RESET resetErrorMessage NOTIFY errorMessageChanged)
    Q_PROPERTY(int workingDaysOfWeek READ workingDaysOfWeek WRITE setWorkingDaysOfWeek RESET resetWorkingDaysOfWeek NOTIFY workingDaysOfWeekChanged)
    Q_PROPERTY(int workingStartTime READ workingStartTime WRITE setWorkingStartTime RESET resetWorkingStartTime NOTIFY workingStartTimeChanged)
    Q_PROPERTY(int workingEndTime READ workingEndTime WRITE setWorkingEndTime RESET resetWorkingEndTime NOTIFY workingEndTimeChanged)
    Q_PROPERTY(int refreshPlansPeriodMs READ refreshPlansPeriodMs NOTIFY refreshPlansPeriodMsChanged)
    Q_PROPERTY(bool planLoadPending READ planLoadPending NOTIFY planLoadPendingChanged)
    Q_PROPERTY(bool userIsActive READ userIsActive WRITE setUserIsActive RESET resetUserIsActive NOTIFY userIsActiveChanged)
    Q_PROPERTY(bool hasPartners READ hasPartners WRITE setHasPartners RESET resetHasPartners NOTIFY hasPartnersChanged)
    Q_PROPERTY(bool partnerLoading READ partnerLoading WRITE setPartnerLoading RESET resetPartnerLoading NOTIFY partnerLoadingChanged)
    Q_PROPERTY(bool lockPartners READ lockPartners WRITE setLockPartners RESET resetLockPartners NOTIFY lockPartnersChanged)
    Q_PROPERTY(QString deviceObjectId READ deviceObjectId NOTIFY deviceObjectIdChanged)
    Q_PROPERTY(QVariantList userDevices READ userDevices NOTIFY userDevicesChanged)

public:
    enum RequestType {
        Unknown = 0,
        SignUp = 1,
        LogIn = 2,
        CreateDevice = 3,
        ReadDevice = 4,
        CreateActivityCacheable = 5,
        CreateActivityNoCache = 6,
        CreateActivityFromCache = 7,
        UpdateActivity = 8,
        VerifyEmail = 9,
        CreatePlan = 10,
        UpdatePlan = 11,
        LoadAllPlans = 12,
        DeletePlan = 13,
        ReadPlanObjectId = 14,
        UpdatePlanStatus = 15,
        ReadPlanUpdatedAt = 16,
        ReadUserGroups = 17,
        ReadPlansForUserGroups = 18,
        ReadDevicesForPlan = 19,
        ReadTargets = 20,
        ReadOrganization = 21,
        ReadTemplateObjectId = 22,
        CreateTemplate = 23,
        UpdateTemplate = 24,
        LoadStandardTemplates = 25,
        LoadCommunityTemplates = 26,
        NewEvent = 27,
        UpdateEvent = 28,
        ReadAllUserDevices = 29,
        UpdateDevice = 30,
    };
    Q_ENUM(RequestType)
    enum LoggedInStatus { LoggedOut = -1, Guest = 0, LoggedIn = 1 };
    Q_ENUM(LoggedInStatus)
    enum ProcessType { APPLICATION = 0, BROWSER = 1 };
    Q_ENUM(ProcessType)

    using ActivityInfo = ::ActivityInfo;
    using EventInfo = ::EventInfo;
    using DeviceInfo = ::CloudDeviceInfo;

    // One tracking target of an enterprise account.
    struct Target
    {
        QString name;
        QString appName;
        QString url;
        bool corporate = false;
    };

    // One tracked request in flight.
    struct Request
    {
        RequestType type = Unknown;
        ActivityInfo activity;
        QPointer<Plan> plan;
        RequestType nextRequestType = Unknown;
    };

    static constexpr int kLoginTimeoutMs = 20000;
    static constexpr int kRequestTimeoutMs = 5000;
    static constexpr int kLoginDelayMs = 500;
    static constexpr int kOfflineLoginDelayMs = 60000;
    static constexpr int kMaxLoginRetries = 5;
    static constexpr const char *kGuestUser = "guestauth";

    // The backend's address and keys come from the cloud settings (CloudConfig::load()).
    explicit ControllerParseServer(QObject *parent = nullptr);
    ~ControllerParseServer() override;

    // Tests run every timer and time-out of the client this many times faster.
    static void setTimeScale(double scale);

    // The backend.
    QString serverAddress() const override { return m_config.baseAddress; }
    QByteArray applicationId() const { return m_config.applicationId; }
    QByteArray restKey() const { return m_config.restKey; }
    QNetworkAccessManager *networkAccessManager() const { return m_network; }

    // Properties.
    QString username() const { return m_username; }
    void setUsername(const QString &value);
    void resetUsername() { setUsername(QString()); }
    QString password() const { return m_password; }
    void setPassword(const QString &value);
    void resetPassword() { setPassword(QString()); }
    QString anonymizedId() const { return m_anonymizedId; }
    void setAnonymizedId(const QString &value);
    void resetAnonymizedId() { setAnonymizedId(QString()); }
    QString groups() const { return m_groups; }
    void setGroups(const QString &value);
    void resetGroups() { setGroups(QString()); }
    QString groupIds() const { return m_groupIds; }
    void setGroupIds(const QString &value);
    void resetGroupIds() { setGroupIds(QString()); }
    QString organizationObjectId() const { return m_organizationObjectId; }
    void setOrganizationObjectId(const QString &value);
    void resetOrganizationObjectId() { setOrganizationObjectId(QString()); }
    bool zelmoraActive() const { return m_zelmoraActive; }
    void setZelmoraActive(bool value);
    void resetZelmoraActive() { setZelmoraActive(false); }
    Q_INVOKABLE int loggedIn() const override { return m_loggedIn; }
    void setLoggedIn(int value);
    void resetLoggedIn() { setLoggedIn(LoggedOut); }
    bool lockedMode() const { return m_lockedMode; }
    void setLockedMode(bool value);
    void resetLockedMode() { setLockedMode(false); }
    bool enablePlans() const { return m_enablePlans; }
    void setEnablePlans(bool value);
    void resetEnablePlans() { setEnablePlans(true); }
    bool createPlans() const { return m_createPlans; }
    void setCreatePlans(bool value);
    void resetCreatePlans() { setCreatePlans(true); }
    bool enterpriseTracking() const { return m_enterpriseTracking; }
    void setEnterpriseTracking(bool value);
    void resetEnterpriseTracking() { setEnterpriseTracking(false); }
    bool showDialog() const { return m_showDialog; }
    void setShowDialog(bool value);
    void resetShowDialog() { setShowDialog(false); }
    bool deepUrl() const { return m_deepUrl; }
    void setDeepUrl(bool value);
    void resetDeepUrl() { setDeepUrl(false); }
    bool corporateTargets() const { return m_corporateTargets; }
    void setCorporateTargets(bool value);
    void resetCorporateTargets() { setCorporateTargets(false); }
    bool dummyData() const { return false; }
    QString errorMessage() const { return m_errorMessage; }
    void setErrorMessage(const QString &text);
    void resetErrorMessage() { setErrorMessage(QString()); }
    int workingDaysOfWeek() const { return m_workingDaysOfWeek; }
    void setWorkingDaysOfWeek(int value);
    void resetWorkingDaysOfWeek() { setWorkingDaysOfWeek(127); }
    int workingStartTime() const { return m_workingStartTime; }
    void setWorkingStartTime(int value);
    void resetWorkingStartTime() { setWorkingStartTime(0); }
    int workingEndTime() const { return m_workingEndTime; }
    void setWorkingEndTime(int value);
    void resetWorkingEndTime() { setWorkingEndTime(1440); }
    int refreshPlansPeriodMs() const { return m_refreshPlansPeriodMs; }
    bool planLoadPending() const { return m_planLoadPending; }
    bool userIsActive() const { return m_userIsActive; }
    bool setUserIsActive(bool value);
    void resetUserIsActive() { setUserIsActive(true); }
    bool hasPartners() const { return m_partners->hasPartners(); }
    void setHasPartners(bool value) { m_partners->setHasPartners(value); }
    void resetHasPartners() { setHasPartners(false); }
    bool partnerLoading() const { return m_partners->partnerLoading(); }
    void setPartnerLoading(bool value) { m_partners->setPartnerLoading(value); }
    void resetPartnerLoading() { setPartnerLoading(false); }
    bool lockPartners() const { return m_partners->lockPartners(); }
    void setLockPartners(bool value) { m_partners->setLockPartners(value); }
    void resetLockPartners() { setLockPartners(false); }
    QString deviceObjectId() const;
    QVariantList userDevices() const;

    // The tracked pipeline.
    bool sendPayloadRequest(RequestType type, const QJsonObject &body, const ActivityInfo *activity = nullptr,
                            Plan *plan = nullptr);
    bool sendQueryRequest(RequestType type, const QUrlQuery &query, Plan *plan = nullptr,
                          RequestType nextRequestType = Unknown);
    QNetworkReply *networkReply(RequestType type, const QString &address, const QJsonObject &body);
    QString getUrl(RequestType type) const;
    void updateLoadingMap(QNetworkReply *reply, const Request &request, const ActivityInfo *activity = nullptr,
                          Plan *plan = nullptr);
    bool processReply(const Request &request, const QJsonObject &body);
    bool processError(const QJsonObject &body, RequestType type);
    int loadingCount() const { return int(m_loadingMap.size()); }
    QString timeOffset() const { return m_timeOffset; }
    static QString timeOffsetText(int offsetSeconds);
    // An object as one line of JSON, for queries and the log.
    static QString compactText(const QJsonObject &object);
    // The object id that the update paths end with, set by the sending part.
    void setCurrentObjectId(const QString &id) { m_currentObjectId = id; }
    void setTemplateObjectId(const QString &id);

    static QJsonObject userPointer(const QString &objectId) { return pointer(QStringLiteral("_User"), objectId); }
    static QJsonObject organizationPointer(const QString &objectId) { return pointer(QStringLiteral("Organization"), objectId); }
    static QJsonObject planPointer(const QString &objectId) { return pointer(QStringLiteral("Plan"), objectId); }
    static QJsonObject groupPointer(const QString &objectId) { return pointer(QStringLiteral("Group"), objectId); }
    static QJsonObject devicePointer(const QString &objectId) { return pointer(QStringLiteral("Device"), objectId); }

    // The account session.
    Q_INVOKABLE bool startLogin();
    Q_INVOKABLE bool setLoginInfo(const QString &userName, const QString &password, const QString &reason = QString());
    Q_INVOKABLE void startLoginTimer();
    Q_INVOKABLE void startLogout();
    Q_INVOKABLE bool registerUser(const QString &userName, const QString &password);
    Q_INVOKABLE bool verifyEmail(const QString &email);
    Q_INVOKABLE static bool isValidUsername(const QString &text);
    Q_INVOKABLE static bool isValidEmail(const QString &text);
    Q_INVOKABLE static bool isValidPassword(const QString &text);
    Q_INVOKABLE bool hasUserEmail() const { return m_loggedIn == LoggedIn; }
    Q_INVOKABLE void updateUserField(const QString &fieldName, const QJsonValue &value);
    QString userName() const { return m_username; }
    QString userObjectId() const { return m_userObjectId; }
    void setUserObjectId(const QString &id) { m_userObjectId = id; }
    void setDeviceObjectId(const QString &id);
    bool parseLogIn(const QJsonObject &reply);
    static QString getOrCreateUniqueUserID();
    void sendSSOLookup(const QString &identifier);
    // Whether a session token is held (the token itself never leaves the client).
    bool hasSessionToken() const override { return !m_sessionToken.isEmpty(); }
    QTimer *loginTimer() const { return m_loginTimer; }
    QTimer *loginRetryTimer() const { return m_loginRetryTimer; }
    QTimer *refreshPlanTimer() const { return m_refreshPlanTimer; }
    QTimer *cacheTimer() const { return m_cacheTimer; }
    int loginRetryCount() const { return m_loginRetryCount; }
    // The login timer's interval before any time scale: 500 ms, or 60 s once offline.
    int loginDelayMs() const { return m_loginDelayMs; }

    // Plan upload: each save, status upload and delete looks the plan's
    // object up by plan id and account first, then sends its follow-up.
    bool saveCloudPlan(Plan *plan) override;
    bool updatePlanStatus(Plan *plan) override;
    bool deleteCloudPlan(Plan *plan);
    // 0: try again later, 1: no cloud copy of that uuid, 2: delete sent.
    int deleteCloudPlanByUuid(const QString &uuid) override;
    bool readPlanObjectId(Plan *plan, RequestType nextRequestType);
    void parsePlanObjectId(const QJsonObject &reply, Plan *plan, RequestType nextRequestType);
    // Runs only as the follow-up of a lookup of the same plan.
    bool createOrUpdatePlan(Plan *plan, bool create);
    bool readPlanUpdatedAt(Plan *plan);
    void parsePlanUpdatedAt(const QJsonObject &reply, Plan *plan);
    void saveUpdatedAtMap() override;
    void loadUpdatedAtMap();
    // Plan uuid to the server's update time (UTC) of the last version this computer knows.
    QVariantHash updatedAtMap() const { return m_updatedAtMap; }
    int pendingUpdatedAtReads() const { return m_pendingUpdatedAtReads; }
    int pendingPlanDeletes() const { return m_pendingPlanDeletes; }
    bool plansLoaded() const { return m_plansLoaded; }

    // Plan polling and merge (cloud/CloudPlanPoll.h). The cloud copies belong
    // to the client: the plan list takes over none of them.
    QList<QPointer<Plan>> plans() const override { return m_cloudPlans; }
    bool planListReceived() const override;
    bool parseInProgress() const override { return m_planLoadPending; }
    bool requestPlanData();
    void setRefreshPlanInterval(int ms);
    void parseAllPlans(const QJsonObject &reply);
    Q_INVOKABLE int cloudPlanIndexById(const QString &planId) const;
    // Plans the poll asks for per request; a full page asks for the next one.
    static constexpr int kPlanPageSize = 100;

    // Plan templates.
    bool requestStandardTemplateData() override;
    bool requestCommunityTemplateData() override;
    QList<QPointer<Plan>> standardTemplates() const override;
    QList<QPointer<Plan>> communityTemplates() const override;
    bool submitToLibrary(Plan *plan);
    bool readTemplateObjectId(Plan *plan, RequestType nextRequestType);
    void parseTemplateObjectId(const QJsonObject &reply, Plan *plan, RequestType nextRequestType);
    bool createOrUpdateTemplate(Plan *plan, bool create);
    void parseTemplatesFromPayload(const QJsonObject &reply, QList<QPointer<Plan>> &list);

    // Activity and event upload with the offline queue (cache.db; cloud/CloudActivityUpload.h).
    bool recordActivity(ActivityInfo info, bool fromCache, bool cacheable);
    bool recordEvent(EventInfo event);
    void setupCache();
    bool pushActivity(const ActivityInfo &activity);
    bool peekActivity(ActivityInfo &activity);
    bool popActivity();
    int cachedActivityCount() const;
    void sendCachedActivities() override;
    Q_SLOT void sendCachedActivity();
    ActivityQueue *activityQueue() const;

    // Enterprise tracking and devices (cloud/CloudDevices.h).
    Q_INVOKABLE bool isWorkingTime() const;
    Q_INVOKABLE bool isUserTracked(const QString &appName, const QString &website) const;
    bool createLegacyDevice(const CloudDeviceInfo &device, bool readFirst) override;
    Q_INVOKABLE void requestAllUserDevices();
    bool requestOrganization();
    bool requestTargets();
    bool requestDevicesForPlan(const QString &planObjectId);
    QList<Target> targets() const;

    // Accountability partners and approval requests (approvals/), with the
    // cloud functions they call sent from here.
    using PendingApprovalRequest = ApprovalRequests::PendingApprovalRequest;
    AccountabilityPartners *accountabilityPartners() const { return m_partners; }
    ApprovalRequests *approvalRequests() const { return m_approvals; }
    Q_INVOKABLE void fetchPartners() { m_partners->fetchPartners(); }
    Q_INVOKABLE void addPartner(const QString &email, const QString &name) { m_partners->addPartner(email, name); }
    Q_INVOKABLE void removePartner(const QString &partnerId) { m_partners->removePartner(partnerId); }
    Q_INVOKABLE void setLockPartnersCloud(bool locked) { m_partners->setLockPartnersCloud(locked); }
    Q_INVOKABLE QVariantList partners() const { return m_partners->partners(); }
    void activateDelayedPartners() { m_partners->activateDelayedPartners(); }
    Q_INVOKABLE void requestApprovalCode(const QStringList &planNames, const QString &action, int codeLength,
                                         const QString &reason = QString(), const QString &changeSummary = QString())
    {
        m_approvals->requestApprovalCode(planNames, action, codeLength, reason, changeSummary);
    }
    Q_INVOKABLE void requestApprovalFromSupport(const QStringList &planNames, const QString &action,
                                                const QString &reason = QString(), const QString &userEmail = QString())
    {
        m_approvals->requestApprovalFromSupport(planNames, action, reason, userEmail);
    }
    Q_INVOKABLE void validateApprovalCode(const QString &requestId, const QString &code)
    {
        m_approvals->validateApprovalCode(requestId, code);
    }
    Q_INVOKABLE void cancelApprovalRequest(const QString &requestId) { m_approvals->cancelApprovalRequest(requestId); }
    Q_INVOKABLE void cancelAllApprovalRequests() { m_approvals->cancelAllApprovalRequests(); }
    Q_INVOKABLE bool hasPendingApprovalRequest() const { return m_approvals->hasPendingApprovalRequest(); }
    Q_INVOKABLE bool hasPendingApprovalRequestForPlan(const QString &planName) const
    {
        return m_approvals->hasPendingApprovalRequestForPlan(planName);
    }
    Q_INVOKABLE QString pendingApprovalRequestIdForPlan(const QString &planName) const
    {
        return m_approvals->pendingApprovalRequestIdForPlan(planName);
    }
    void ensureApprovalPollTimerRunning() { m_approvals->ensureApprovalPollTimerRunning(); }
    void checkApprovalRequests() { m_approvals->checkApprovalRequests(); }
    void checkSingleApprovalRequest(const QString &requestId, const QString &pollToken)
    {
        m_approvals->checkSingleApprovalRequest(requestId, pollToken);
    }
    void saveAllPendingApprovalRequests() { m_approvals->saveAllPendingApprovalRequests(); }
    void restoreAllPendingApprovalRequests() { m_approvals->restoreAllPendingApprovalRequests(); }
    // The cloud-function calls of partners and approvals (5 s time-out each).
    int accountState() const override { return m_loggedIn; }
    QNetworkReply *callCloudFunction(const QString &name, const QJsonObject &body) override;
    void writeUserField(const QString &field, const QJsonValue &value) override { updateUserField(field, value); }
    static constexpr int kCloudFunctionTimeoutMs = 5000;

public slots:
    void requestFinished(QNetworkReply *reply);

signals:
    void usernameChanged(const QString &value);
    void passwordChanged(const QString &value);
    void anonymizedIdChanged(const QString &value);
    void groupsChanged(const QString &value);
    void groupIdsChanged(const QString &value);
    void organizationObjectIdChanged(const QString &value);
    void zelmoraActiveChanged(bool value);
    void loggedInChanged(int value);
    void lockedModeChanged(bool value);
    void enablePlansChanged(bool value);
    void createPlansChanged(bool value);
    void enterpriseTrackingChanged(bool value);
    void showDialogChanged(bool value);
    void deepUrlChanged(bool value);
    void corporateTargetsChanged(bool value);
    void errorMessageChanged(const QString &text);
    void workingDaysOfWeekChanged(int value);
    void workingStartTimeChanged(int value);
    void workingEndTimeChanged(int value);
    void refreshPlansPeriodMsChanged(int value);
    void planLoadPendingChanged(bool value);
    void userIsActiveChanged(bool value);
    void hasPartnersChanged(bool value);
    void partnerLoadingChanged(bool value);
    void lockPartnersChanged(bool value);
    void deviceObjectIdChanged();
    void userObjectIdChanged();
    void userDevicesChanged();

    void requestSuccess(ControllerParseServer::RequestType type);
    void requestFail(ControllerParseServer::RequestType type);
    void anonDataLoaded(bool optedIn, bool enabled);
    void aiCoachReportLimitLoaded(int limit);
    void deviceRenamed(const QString &oldName, const QString &newName);
    void planDataReady();
    void templateDataReady();
    void activityObjectCreated(const QString &appName, const QString &website, const QString &objectId);

    // Accountability partners and approval requests (forwarded from approvals/).
    void partnersChanged();
    void partnerAdded(const QString &email);
    void partnerAddFailed(const QString &error);
    void partnerRemoved();
    void lockPartnersFailed(const QString &error);
    // password is always empty: the approval code never reaches the client's screens.
    void approvalCodeSent(const QString &requestId, const QString &password, int partnerCount, int delayedPartnerCount);
    void approvalCodeFailed(const QString &requestId, const QString &error);
    void approvalRequested(const QString &requestId, const QString &password, bool existingRequest = false);
    void approvalRequestFailed(const QString &requestId, const QString &error);
    void approvalRequestApproved(const QString &requestId, const QStringList &planNames, const QString &resolvedBy);
    void approvalRequestApprovedDelayed(const QString &requestId, const QString &approveAt);
    void approvalRequestDenied(const QString &requestId, const QString &reason, const QString &resolvedBy);
    void approvalCodeValidated(const QString &requestId, bool valid, const QStringList &planNames);

private:
    static QJsonObject pointer(const QString &className, const QString &objectId);
    void connectNetwork();
    void setUpTimers();
    void setUpApprovals();
    void sendTracked(RequestType type, QNetworkReply *reply, const Request &request, const ActivityInfo *activity,
                     Plan *plan, int timeoutMs);
    void failRequest(const Request &request, QNetworkReply *reply, const QString &parseError);
    void failLogin(QNetworkReply *reply, int status, const QJsonObject &body);
    void releasePendingCount(RequestType type);
    bool parseSignUp(const QJsonObject &reply);
    void endServerSession();
    // A request outside the tracked pipeline (account fields, logout, cloud functions).
    QNetworkRequest accountRequest(const QString &path, bool withSession) const;
    void startScaled(QTimer *timer, int intervalMs);
    static double timeScale();
    // The replies of devices, targets and activity creates, handed to their classes.
    bool processLaterReply(const Request &request, const QJsonObject &body);
    // The replies of plan upload, polling and templates.
    bool processPlanReply(const Request &request, const QJsonObject &body);
    bool processTemplateReply(const Request &request, const QJsonObject &body);
    void recordPlanUpdateTime(const QJsonObject &reply, Plan *plan);
    Plan *cloudCopy(const QString &uuid) const;
    void markPendingSave(const QString &uuid);

    CloudConfig m_config;
    QNetworkAccessManager *m_network = nullptr;
    QMap<QNetworkReply *, Request> m_loadingMap;
    QString m_timeOffset;
    QString m_currentObjectId;

    QString m_username;
    QString m_password;
    QString m_anonymizedId;
    QString m_groups;
    QString m_groupIds;
    QString m_organizationObjectId;
    bool m_zelmoraActive = false;
    int m_loggedIn = LoggedOut;
    bool m_lockedMode = false;
    bool m_enablePlans = true;
    bool m_createPlans = true;
    bool m_enterpriseTracking = false;
    bool m_showDialog = false;
    bool m_deepUrl = false;
    bool m_corporateTargets = false;
    QString m_errorMessage;
    int m_workingDaysOfWeek = 127;
    int m_workingStartTime = 0;
    int m_workingEndTime = 1440;
    int m_refreshPlansPeriodMs = 15000;
    bool m_planLoadPending = false;
    bool m_userIsActive = true;

    QString m_userObjectId;
    QString m_sessionToken;
    int m_loginRetryCount = 0;
    int m_loginDelayMs = kLoginDelayMs;
    bool m_plansLoaded = false;
    int m_pendingUpdatedAtReads = 0;
    int m_pendingPlanDeletes = 0;

    QTimer *m_cacheTimer = nullptr;
    QTimer *m_loginTimer = nullptr;
    QTimer *m_loginRetryTimer = nullptr;
    QTimer *m_refreshPlanTimer = nullptr;
    AccountabilityPartners *m_partners = nullptr;
    ApprovalRequests *m_approvals = nullptr;

    QList<QPointer<Plan>> m_cloudPlans;
    QVariantHash m_updatedAtMap;
    std::unique_ptr<CloudTemplates> m_templates;

    std::unique_ptr<CloudDevices> m_devices;
    std::unique_ptr<CloudPlanPoll> m_poll;
    std::unique_ptr<CloudActivityUpload> m_activity;
};
