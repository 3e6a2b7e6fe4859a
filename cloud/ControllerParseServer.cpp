#include "cloud/ControllerParseServer.h"

#include "cloud/CloudActivityUpload.h"
#include "cloud/CloudDevices.h"
#include "cloud/CloudPlanPoll.h"
#include "cloud/CloudTemplates.h"

#include <QAuthenticator>
#include <QDateTime>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QSslError>
#include <QSslSocket>
#include <QTimer>

Q_LOGGING_CATEGORY(lcCloud, "Zelmora.Controllers.ControllerParseServer")

namespace {
double s_timeScale = 1.0;

template<class T>
bool assign(T &member, const T &value)
{
    if (member == value)
        return false;
    member = value;
    return true;
}
} // namespace

ControllerParseServer::ControllerParseServer(QObject *parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
    , m_templates(std::make_unique<CloudTemplates>(*this))
    , m_devices(std::make_unique<CloudDevices>(*this))
    , m_poll(std::make_unique<CloudPlanPoll>(*this))
    , m_activity(std::make_unique<CloudActivityUpload>(*this))
{
    setObjectName(QStringLiteral("controllerParseServer"));

    // The backend first: reading the update-time map settles the settings
    // store's folders, which may move where the cloud account file is looked for.
    m_config = CloudConfig::load();
    loadUpdatedAtMap();
    connectNetwork();
    setupCache();
    setUpTimers();
    setUpApprovals();

    // The zone's offset, not a time: read from the system once.
    m_timeOffset = timeOffsetText(QDateTime::currentDateTime().offsetFromUtc());
    qCDebug(lcCloud).noquote() << "Time Zone Offset:" << m_timeOffset;

    qCInfo(lcCloud) << "Cloud: Production Customers App";

    restoreAllPendingApprovalRequests();
    setAnonymizedId(getOrCreateUniqueUserID());
}

ControllerParseServer::~ControllerParseServer() = default;

// ---- devices and enterprise tracking (cloud/CloudDevices.cpp) ----

bool ControllerParseServer::isWorkingTime() const { return m_devices->isWorkingTime(); }
bool ControllerParseServer::isUserTracked(const QString &appName, const QString &website) const
{
    return m_devices->isUserTracked(appName, website);
}
bool ControllerParseServer::createLegacyDevice(const CloudDeviceInfo &device, bool readFirst)
{
    return m_devices->createLegacyDevice(device, readFirst);
}
void ControllerParseServer::requestAllUserDevices() { m_devices->requestAllUserDevices(); }
bool ControllerParseServer::requestOrganization() { return m_devices->requestOrganization(); }
bool ControllerParseServer::requestTargets() { return m_devices->requestTargets(); }
bool ControllerParseServer::requestDevicesForPlan(const QString &planObjectId)
{
    return m_devices->requestDevicesForPlan(planObjectId);
}
QList<ControllerParseServer::Target> ControllerParseServer::targets() const { return m_devices->targets(); }
QString ControllerParseServer::deviceObjectId() const { return m_devices->deviceObjectId(); }
void ControllerParseServer::setDeviceObjectId(const QString &id) { m_devices->setDeviceObjectId(id); }
QVariantList ControllerParseServer::userDevices() const { return m_devices->userDevices(); }

bool ControllerParseServer::processLaterReply(const Request &request, const QJsonObject &body)
{
    switch (request.type) {
    case CreateDevice:
    case ReadDevice:
    case ReadAllUserDevices:
    case ReadOrganization:
    case ReadTargets:
        return m_devices->processDeviceReply(request, body);
    case CreateActivityCacheable:
    case CreateActivityNoCache:
    case CreateActivityFromCache:
        return m_activity->processActivityReply(request, body);
    default:
        qCDebug(lcCloud) << "Reply of request kind" << int(request.type) << "acknowledged";
        return true;
    }
}

// ---- activity and event upload (cloud/CloudActivityUpload.cpp) ----

bool ControllerParseServer::recordActivity(ActivityInfo info, bool fromCache, bool cacheable)
{
    return m_activity->recordActivity(std::move(info), fromCache, cacheable);
}
bool ControllerParseServer::recordEvent(EventInfo event) { return m_activity->recordEvent(std::move(event)); }
void ControllerParseServer::setupCache() { m_activity->setupCache(); }
bool ControllerParseServer::pushActivity(const ActivityInfo &activity) { return m_activity->pushActivity(activity); }
bool ControllerParseServer::peekActivity(ActivityInfo &activity) { return m_activity->peekActivity(activity); }
bool ControllerParseServer::popActivity() { return m_activity->popActivity(); }
int ControllerParseServer::cachedActivityCount() const { return m_activity->cachedActivityCount(); }
void ControllerParseServer::sendCachedActivities() { m_activity->sendCachedActivities(); }
void ControllerParseServer::sendCachedActivity() { m_activity->sendCachedActivity(); }
ActivityQueue *ControllerParseServer::activityQueue() const { return m_activity->activityQueue(); }

// ---- plan poll (cloud/CloudPlanPoll.cpp) ----

bool ControllerParseServer::requestPlanData() { return m_poll->requestPlanData(); }
void ControllerParseServer::setRefreshPlanInterval(int ms) { m_poll->setRefreshPlanInterval(ms); }
void ControllerParseServer::parseAllPlans(const QJsonObject &reply) { m_poll->parseAllPlans(reply); }
bool ControllerParseServer::planListReceived() const { return m_poll->planListReceived(); }

// ---- plan templates (cloud/CloudTemplates.cpp) ----

bool ControllerParseServer::requestStandardTemplateData() { return m_templates->requestStandardTemplateData(); }
bool ControllerParseServer::requestCommunityTemplateData() { return m_templates->requestCommunityTemplateData(); }
QList<QPointer<Plan>> ControllerParseServer::standardTemplates() const { return m_templates->standardTemplates(); }
QList<QPointer<Plan>> ControllerParseServer::communityTemplates() const { return m_templates->communityTemplates(); }
bool ControllerParseServer::submitToLibrary(Plan *plan) { return m_templates->submitToLibrary(plan); }
void ControllerParseServer::setTemplateObjectId(const QString &id) { m_templates->setTemplateObjectId(id); }

bool ControllerParseServer::readTemplateObjectId(Plan *plan, RequestType nextRequestType)
{
    return m_templates->readTemplateObjectId(plan, nextRequestType);
}

void ControllerParseServer::parseTemplateObjectId(const QJsonObject &reply, Plan *plan, RequestType nextRequestType)
{
    m_templates->parseTemplateObjectId(reply, plan, nextRequestType);
}

bool ControllerParseServer::createOrUpdateTemplate(Plan *plan, bool create)
{
    return m_templates->createOrUpdateTemplate(plan, create);
}

void ControllerParseServer::parseTemplatesFromPayload(const QJsonObject &reply, QList<QPointer<Plan>> &list)
{
    m_templates->parseTemplatesFromPayload(reply, list);
}

bool ControllerParseServer::processTemplateReply(const Request &request, const QJsonObject &body)
{
    return m_templates->processTemplateReply(request, body);
}

void ControllerParseServer::setTimeScale(double scale)
{
    s_timeScale = scale > 0 ? scale : 1.0;
}

double ControllerParseServer::timeScale()
{
    return s_timeScale;
}

void ControllerParseServer::startScaled(QTimer *timer, int intervalMs)
{
    timer->start(qMax(1, int(intervalMs * s_timeScale)));
}

void ControllerParseServer::connectNetwork()
{
    connect(m_network, &QNetworkAccessManager::proxyAuthenticationRequired, this,
            [] { qCWarning(lcCloud) << "Proxy authentication required"; });
    // No credentials are given, so such a request fails.
    connect(m_network, &QNetworkAccessManager::authenticationRequired, this,
            [] { qCWarning(lcCloud) << "Authentication required"; });
    // The errors are not ignored: the reply fails and the failure rules run.
    connect(m_network, &QNetworkAccessManager::sslErrors, this, [](QNetworkReply *reply, const QList<QSslError> &errors) {
        qCWarning(lcCloud) << "SSL errors for:" << reply->url().toString();
        qCWarning(lcCloud) << "Backend reports SSL support:" << QSslSocket::supportsSsl();
        qCWarning(lcCloud) << "SSL build version:" << QSslSocket::sslLibraryBuildVersionString();
        qCWarning(lcCloud) << "SSL runtime version:" << QSslSocket::sslLibraryVersionString();
        const QSslCertificate peer = reply->sslConfiguration().peerCertificate();
        qCWarning(lcCloud) << "Peer cert isNull:" << peer.isNull()
                           << "subject:" << peer.subjectInfo(QSslCertificate::CommonName)
                           << "issuer:" << peer.issuerInfo(QSslCertificate::CommonName)
                           << "effective:" << peer.effectiveDate() << "expiry:" << peer.expiryDate();
        for (const QSslError &error : errors)
            qCWarning(lcCloud) << " - SSL:" << error.errorString() << "code=" << int(error.error());
    });
    connect(m_network, &QNetworkAccessManager::finished, this, &ControllerParseServer::requestFinished);
}

void ControllerParseServer::setUpTimers()
{
    m_cacheTimer = new QTimer(this);
    m_cacheTimer->setTimerType(Qt::CoarseTimer);
    m_cacheTimer->setInterval(300000);
    connect(m_cacheTimer, &QTimer::timeout, this, &ControllerParseServer::sendCachedActivity);

    m_loginTimer = new QTimer(this);
    m_loginTimer->setSingleShot(true);
    m_loginTimer->setTimerType(Qt::CoarseTimer);
    connect(m_loginTimer, &QTimer::timeout, this, &ControllerParseServer::startLogin);

    m_loginRetryTimer = new QTimer(this);
    m_loginRetryTimer->setSingleShot(true);
    connect(m_loginRetryTimer, &QTimer::timeout, this, &ControllerParseServer::startLogin);

    m_refreshPlanTimer = new QTimer(this);
    m_refreshPlanTimer->setTimerType(Qt::CoarseTimer);
    m_refreshPlanTimer->setInterval(m_refreshPlansPeriodMs);
    connect(m_refreshPlanTimer, &QTimer::timeout, this, &ControllerParseServer::requestPlanData);
}

QString ControllerParseServer::timeOffsetText(int offsetSeconds)
{
    const int magnitude = qAbs(offsetSeconds);
    return QStringLiteral("%1%2:%3")
        .arg(offsetSeconds < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(magnitude / 3600, 2, 10, QLatin1Char('0'))
        .arg((magnitude % 3600) / 60, 2, 10, QLatin1Char('0'));
}

QString ControllerParseServer::compactText(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QJsonObject ControllerParseServer::pointer(const QString &className, const QString &objectId)
{
    return {{QStringLiteral("__type"), QStringLiteral("Pointer")},
            {QStringLiteral("className"), className},
            {QStringLiteral("objectId"), objectId}};
}

void ControllerParseServer::setUsername(const QString &value)
{
    if (assign(m_username, value))
        emit usernameChanged(m_username);
}

void ControllerParseServer::setPassword(const QString &value)
{
    if (assign(m_password, value))
        emit passwordChanged(m_password);
}

void ControllerParseServer::setAnonymizedId(const QString &value)
{
    if (assign(m_anonymizedId, value))
        emit anonymizedIdChanged(m_anonymizedId);
}

void ControllerParseServer::setGroups(const QString &value)
{
    if (assign(m_groups, value))
        emit groupsChanged(m_groups);
}

void ControllerParseServer::setGroupIds(const QString &value)
{
    if (assign(m_groupIds, value))
        emit groupIdsChanged(m_groupIds);
}

void ControllerParseServer::setOrganizationObjectId(const QString &value)
{
    if (assign(m_organizationObjectId, value))
        emit organizationObjectIdChanged(m_organizationObjectId);
}

void ControllerParseServer::setZelmoraActive(bool value)
{
    if (assign(m_zelmoraActive, value))
        emit zelmoraActiveChanged(m_zelmoraActive);
}

void ControllerParseServer::setLoggedIn(int value)
{
    if (assign(m_loggedIn, value))
        emit loggedInChanged(m_loggedIn);
}

void ControllerParseServer::setLockedMode(bool value)
{
    if (assign(m_lockedMode, value))
        emit lockedModeChanged(m_lockedMode);
}

void ControllerParseServer::setEnablePlans(bool value)
{
    if (assign(m_enablePlans, value))
        emit enablePlansChanged(m_enablePlans);
}

void ControllerParseServer::setCreatePlans(bool value)
{
    if (assign(m_createPlans, value))
        emit createPlansChanged(m_createPlans);
}

void ControllerParseServer::setEnterpriseTracking(bool value)
{
    if (assign(m_enterpriseTracking, value))
        emit enterpriseTrackingChanged(m_enterpriseTracking);
}

void ControllerParseServer::setShowDialog(bool value)
{
    if (assign(m_showDialog, value))
        emit showDialogChanged(m_showDialog);
}

void ControllerParseServer::setDeepUrl(bool value)
{
    if (assign(m_deepUrl, value))
        emit deepUrlChanged(m_deepUrl);
}

void ControllerParseServer::setCorporateTargets(bool value)
{
    if (assign(m_corporateTargets, value))
        emit corporateTargetsChanged(m_corporateTargets);
}

void ControllerParseServer::setErrorMessage(const QString &text)
{
    if (assign(m_errorMessage, text))
        emit errorMessageChanged(m_errorMessage);
}

void ControllerParseServer::setWorkingDaysOfWeek(int value)
{
    if (assign(m_workingDaysOfWeek, value))
        emit workingDaysOfWeekChanged(m_workingDaysOfWeek);
}

void ControllerParseServer::setWorkingStartTime(int value)
{
    if (assign(m_workingStartTime, value))
        emit workingStartTimeChanged(m_workingStartTime);
}

void ControllerParseServer::setWorkingEndTime(int value)
{
    if (assign(m_workingEndTime, value))
        emit workingEndTimeChanged(m_workingEndTime);
}

bool ControllerParseServer::setUserIsActive(bool value)
{
    if (!assign(m_userIsActive, value))
        return false;
    emit userIsActiveChanged(m_userIsActive);
    return true;
}
