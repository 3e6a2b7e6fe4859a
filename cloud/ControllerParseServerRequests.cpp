// The tracked pipeline: request kinds, headers, sending, the loading map,
// reply handling with its failure, retry, back-off and offline rules, error
// bodies and the success dispatch.
#include "cloud/ControllerParseServer.h"

#include "cloud/ActivityQueue.h"
#include "cloud/CloudActivityUpload.h"
#include "cloud/CloudPlanPoll.h"
#include "cloud/CloudTemplates.h"
#include "cloud/ReplyTimeout.h"
#include "model/Plan.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>

namespace {

enum class Verb { None, Get, Post, Put, Delete };
// Which object id a path that ends with "/" is followed by.
enum class IdSource { None, Current, Template, Device };

struct Kind
{
    Verb verb;
    const char *path;
    IdSource id;
};

using RT = ControllerParseServer::RequestType;

Kind kindOf(RT type)
{
    switch (type) {
    case RT::Unknown: return {Verb::None, "", IdSource::None};
    case RT::SignUp: return {Verb::Post, "users", IdSource::None};
    case RT::LogIn: return {Verb::Post, "login", IdSource::None};
    case RT::CreateDevice: return {Verb::Post, "classes/Device", IdSource::None};
    case RT::ReadDevice: return {Verb::Get, "classes/Device", IdSource::None};
    case RT::CreateActivityCacheable:
    case RT::CreateActivityNoCache:
    case RT::CreateActivityFromCache: return {Verb::Post, "classes/Activity", IdSource::None};
    case RT::UpdateActivity: return {Verb::Put, "classes/Activity/", IdSource::Current};
    case RT::VerifyEmail: return {Verb::Post, "verificationEmailRequest", IdSource::None};
    case RT::CreatePlan: return {Verb::Post, "classes/Plan", IdSource::None};
    case RT::UpdatePlan: return {Verb::Put, "classes/Plan/", IdSource::Current};
    case RT::LoadAllPlans: return {Verb::Get, "classes/Plan", IdSource::None};
    case RT::DeletePlan: return {Verb::Delete, "classes/Plan/", IdSource::Current};
    case RT::ReadPlanObjectId: return {Verb::Get, "classes/Plan", IdSource::None};
    case RT::UpdatePlanStatus: return {Verb::Put, "classes/Plan/", IdSource::Current};
    case RT::ReadPlanUpdatedAt: return {Verb::Get, "classes/Plan", IdSource::None};
    case RT::ReadUserGroups: return {Verb::Get, "classes/_User", IdSource::None};
    case RT::ReadPlansForUserGroups: return {Verb::Get, "classes/Plan", IdSource::None};
    case RT::ReadDevicesForPlan: return {Verb::Get, "classes/Device", IdSource::None};
    case RT::ReadTargets: return {Verb::Get, "classes/Target", IdSource::None};
    case RT::ReadOrganization: return {Verb::Get, "classes/Organization", IdSource::None};
    case RT::ReadTemplateObjectId: return {Verb::Get, "classes/Template", IdSource::None};
    case RT::CreateTemplate: return {Verb::Post, "classes/Template", IdSource::None};
    case RT::UpdateTemplate: return {Verb::Put, "classes/Template/", IdSource::Template};
    case RT::LoadStandardTemplates:
    case RT::LoadCommunityTemplates: return {Verb::Get, "classes/Template", IdSource::None};
    case RT::NewEvent: return {Verb::Post, "classes/Event", IdSource::None};
    // Never sent: the path is kept for the object-id rule.
    case RT::UpdateEvent: return {Verb::None, "classes/Event/", IdSource::Current};
    case RT::ReadAllUserDevices: return {Verb::Get, "classes/Device", IdSource::None};
    case RT::UpdateDevice: return {Verb::Put, "classes/Device/", IdSource::Device};
    }
    return {Verb::None, "", IdSource::None};
}

// Offline: a new login is tried every minute without end.
bool isOfflineNetworkError(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
        return true;
    default:
        return false;
    }
}

// Account replies carry the session token: only their shape is logged.
bool carriesSecrets(RT type)
{
    return type == RT::LogIn || type == RT::SignUp;
}

QString compact(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace

QString ControllerParseServer::getUrl(RequestType type) const
{
    const Kind kind = kindOf(type);
    if (type == Unknown)
        return m_config.baseAddress;
    const QString path = QString::fromLatin1(kind.path);
    switch (kind.id) {
    case IdSource::None:
        return m_config.baseAddress + path;
    case IdSource::Device:
        return m_config.baseAddress + path + deviceObjectId();
    case IdSource::Current:
    case IdSource::Template: {
        const QString id = kind.id == IdSource::Current ? m_currentObjectId : m_templates->templateObjectId();
        if (id.isEmpty()) {
            // The bare base address: the request then fails by the failure rules.
            qCCritical(lcCloud) << (type == UpdateEvent ? "Event object ID is empty" : "Object ID is empty");
            return m_config.baseAddress;
        }
        return m_config.baseAddress + path + id;
    }
    }
    return m_config.baseAddress;
}

QNetworkReply *ControllerParseServer::networkReply(RequestType type, const QString &address, const QJsonObject &body)
{
    const Kind kind = kindOf(type);
    if (kind.verb == Verb::None || m_config.baseAddress.isEmpty())
        return nullptr;

    QNetworkRequest request{QUrl(address)};
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setProtocol(QSsl::SecureProtocols);
    request.setSslConfiguration(tls);
    request.setRawHeader("X-Parse-Application-Id", m_config.applicationId);
    request.setRawHeader("X-Parse-REST-API-Key", m_config.restKey);
    if (type == SignUp || type == LogIn)
        request.setRawHeader("X-Parse-Revocable-Session", "1");
    // Every request of a signed-in account carries its session, so the
    // server can apply the account's own access rules.
    else if (!m_sessionToken.isEmpty())
        request.setRawHeader("X-Parse-Session-Token", m_sessionToken.toUtf8());

    const QByteArray data = QJsonDocument(body).toJson(QJsonDocument::Compact);
    switch (kind.verb) {
    case Verb::Post:
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        return m_network->post(request, data);
    case Verb::Put:
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        return m_network->put(request, data);
    case Verb::Delete:
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
        return m_network->deleteResource(request);
    case Verb::Get:
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
        return m_network->get(request);
    case Verb::None:
        break;
    }
    return nullptr;
}

bool ControllerParseServer::sendPayloadRequest(RequestType type, const QJsonObject &body, const ActivityInfo *activity,
                                               Plan *plan)
{
    if (m_config.notSetUp) {
        qCDebug(lcCloud) << "The cloud is not set up; request" << int(type) << "is not sent";
        return false;
    }
    QNetworkReply *reply = networkReply(type, getUrl(type), body);
    if (!reply) {
        qCCritical(lcCloud) << "Cannot send request" << int(type);
        return false;
    }
    Request request;
    request.type = type;
    sendTracked(type, reply, request, activity, plan, type == LogIn ? kLoginTimeoutMs : kRequestTimeoutMs);
    return true;
}

bool ControllerParseServer::sendQueryRequest(RequestType type, const QUrlQuery &query, Plan *plan,
                                             RequestType nextRequestType)
{
    if (m_config.notSetUp) {
        qCDebug(lcCloud) << "The cloud is not set up; request" << int(type) << "is not sent";
        return false;
    }
    QUrl url(getUrl(type));
    url.setQuery(query);
    QNetworkReply *reply = networkReply(type, url.toString(QUrl::FullyEncoded), QJsonObject());
    if (!reply) {
        qCCritical(lcCloud) << "Cannot send request" << int(type);
        return false;
    }
    Request request;
    request.type = type;
    request.nextRequestType = nextRequestType;
    sendTracked(type, reply, request, nullptr, plan, kRequestTimeoutMs);
    return true;
}

void ControllerParseServer::sendTracked(RequestType type, QNetworkReply *reply, const Request &request,
                                        const ActivityInfo *activity, Plan *plan, int timeoutMs)
{
    Q_UNUSED(type)
    updateLoadingMap(reply, request, activity, plan);
    auto *timeout = new ReplyTimeout(reply);
    if (reply->isRunning())
        timeout->start(qMax(1, int(timeoutMs * timeScale())));
}

void ControllerParseServer::updateLoadingMap(QNetworkReply *reply, const Request &request, const ActivityInfo *activity,
                                             Plan *plan)
{
    Request entry = request;
    if (activity)
        entry.activity = *activity;
    if (plan)
        entry.plan = plan;
    m_loadingMap.insert(reply, entry);
}

void ControllerParseServer::requestFinished(QNetworkReply *reply)
{
    const auto found = m_loadingMap.constFind(reply);
    if (found == m_loadingMap.constEnd()) {
        qCDebug(lcCloud) << "Unknown request:" << reply;
        reply->deleteLater();
        return;
    }
    const Request request = found.value();
    const RequestType type = request.type;
    const QByteArray data = reply->readAll().trimmed();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QString contentType = reply->header(QNetworkRequest::ContentTypeHeader).toString();
    const QNetworkReply::NetworkError error = reply->error();
    const QString address = reply->url().toString();

    if (error == QNetworkReply::OperationCanceledError) {
        qCWarning(lcCloud) << "Request was canceled/aborted:" << address << "HTTP:" << status << "err:" << reply->errorString();
        releasePendingCount(type);
        m_loadingMap.remove(reply);
        reply->deleteLater();
        return;
    }

    qCDebug(lcCloud) << "Request finished for:" << address << "HTTP status code:" << status << "Content-Type:" << contentType;
    if (data.isEmpty())
        qCWarning(lcCloud) << "Empty or unexpected response (not JSON?):" << data;

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(data, &parseError);
    bool handled = false;
    QJsonObject body;
    if (parseError.error != QJsonParseError::NoError) {
        qCCritical(lcCloud).noquote() << "JSON parsing error: " + parseError.errorString() + " | Network error: "
                                             + reply->errorString();
        if (carriesSecrets(type))
            qCInfo(lcCloud) << "Raw response:" << data.size() << "bytes (not shown: an account reply)";
        else
            qCInfo(lcCloud) << "Raw response:" << data;
    } else if (document.isObject()) {
        body = document.object();
        if (body.contains(QStringLiteral("error"))) {
            processError(body, type);
        } else if (error != QNetworkReply::NoError) {
            qCCritical(lcCloud).noquote() << "Network error: " + reply->errorString();
        } else {
            handled = processReply(request, body);
            if (handled && type == CreateActivityFromCache)
                m_activity->cachedActivitySent();
        }
    } else {
        qCCritical(lcCloud) << "Unexpected JSON structure: not a JSON object.";
    }

    if (!handled) {
        if (type == CreateActivityFromCache)
            m_activity->cachedActivityFailed(status);
        if (type == LogIn)
            failLogin(reply, status, body);
        else
            failRequest(request, reply, parseError.error == QJsonParseError::NoError ? QString() : parseError.errorString());
    }
    m_loadingMap.remove(reply);
    reply->deleteLater();
}

void ControllerParseServer::failRequest(const Request &request, QNetworkReply *reply, const QString &parseError)
{
    if (!m_cacheTimer->isActive()) {
        qCInfo(lcCloud) << "Starting polling timer.";
        startScaled(m_cacheTimer, 300000);
    }
    if (request.type == CreateActivityCacheable) {
        qCInfo(lcCloud) << "Caching failed activity request.";
        pushActivity(request.activity);
    }
    qCDebug(lcCloud) << "Reply type" << int(request.type) << "JSON parse error:" << parseError;
    const QString text = QStringLiteral("Error from Zelmora server. Code: ") + QString::number(int(reply->error()))
                         + QStringLiteral(" | ") + reply->errorString();
    setErrorMessage(text);
    qCCritical(lcCloud).noquote() << text;
    releasePendingCount(request.type);
    emit requestFail(request.type);
}

void ControllerParseServer::failLogin(QNetworkReply *reply, int status, const QJsonObject &body)
{
    if ((status >= 400 && status <= 499) || body.contains(QStringLiteral("error"))) {
        qCWarning(lcCloud) << "Login failed due to a client error (e.g., invalid username/password).";
        qCInfo(lcCloud) << "Zelmora: Not retrying. User must manually fix credentials.";
        setErrorMessage(QStringLiteral("Invalid username or password."));
        startLogout();
        emit requestFail(LogIn);
        return;
    }
    if (isOfflineNetworkError(reply->error())) {
        qCInfo(lcCloud) << "Network appears to be offline. Retrying login in" << kOfflineLoginDelayMs / 1000 << "seconds.";
        m_loginDelayMs = kOfflineLoginDelayMs;
        startScaled(m_loginTimer, m_loginDelayMs);
        setErrorMessage(QStringLiteral("Offline. Trying to reconnect..."));
        return;
    }
    const int n = m_loginRetryCount;
    if (n > kMaxLoginRetries - 1) {
        qCWarning(lcCloud) << "Login failed after" << kMaxLoginRetries << "retries. Giving up for now.";
        setErrorMessage(QStringLiteral("The server is currently unavailable. Please try again later."));
        startLogout();
        emit requestFail(LogIn);
        return;
    }
    m_loginRetryCount = n + 1;
    const int delayMs = qMin(5000 * (1 << n), 60000);
    qCWarning(lcCloud) << "Login failed with server/network error:" << reply->errorString();
    qCInfo(lcCloud) << "Scheduling login retry" << n + 1 << "/" << kMaxLoginRetries << "in" << delayMs / 1000 << "seconds.";
    startScaled(m_loginRetryTimer, delayMs);
}

void ControllerParseServer::releasePendingCount(RequestType type)
{
    if (type == ReadPlanUpdatedAt && m_pendingUpdatedAtReads > 0) {
        --m_pendingUpdatedAtReads;
    } else if (type == DeletePlan && m_pendingPlanDeletes > 0) {
        --m_pendingPlanDeletes;
    } else if (type == CreateActivityFromCache) {
        // A drain step that ended without a reply: the row stays at the head.
        activityQueue()->endSend();
    } else if (type == LoadAllPlans) {
        m_poll->pageFailed();
    }
}

bool ControllerParseServer::processError(const QJsonObject &body, RequestType type)
{
    qCInfo(lcCloud) << "processError";
    const QJsonValue code = body.value(QStringLiteral("code"));
    if (!code.isDouble()) {
        qCWarning(lcCloud) << "Cannot find code field";
        return false;
    }
    const QJsonValue error = body.value(QStringLiteral("error"));
    if (!error.isString()) {
        qCWarning(lcCloud) << "Cannot find error field";
        return false;
    }
    QString text = error.toString();
    if (code.toDouble() > 0)
        text += QStringLiteral(" (%1)").arg(code.toInteger());
    qCCritical(lcCloud).noquote() << text;
    setErrorMessage(text);
    emit requestFail(type);
    return true;
}

bool ControllerParseServer::processReply(const Request &request, const QJsonObject &body)
{
    const auto logBody = [&body](const char *line) { qCDebug(lcCloud).noquote() << line << compact(body); };
    const auto infoBody = [&body](const char *line) { qCInfo(lcCloud).noquote() << line << compact(body); };
    const RequestType type = request.type;
    switch (type) {
    case SignUp:
        return parseSignUp(body);
    case LogIn: {
        qCDebug(lcCloud) << "Login reply";
        if (!parseLogIn(body))
            return false;
        emit requestSuccess(LogIn);
        return true;
    }
    case VerifyEmail:
        logBody("VerifyEmail reply");
        return true;
    case UpdateActivity:
        infoBody("Updated activity");
        emit requestSuccess(type);
        return true;
    case CreateTemplate:
        infoBody("Created template.");
        emit requestSuccess(type);
        return true;
    case UpdateTemplate:
        infoBody("Updated template.");
        emit requestSuccess(type);
        return true;
    case NewEvent:
        infoBody("Created event");
        emit requestSuccess(type);
        return true;
    case UpdateEvent:
        infoBody("Updated event");
        emit requestSuccess(type);
        return true;
    case ReadDevicesForPlan:
        infoBody("Received Devices for Plan");
        return true;
    case UpdateDevice:
        infoBody("Updated legacy device record");
        return true;
    case DeletePlan: {
        infoBody("Delete plan");
        if (!body.isEmpty())
            return false;
        releasePendingCount(DeletePlan);
        emit requestSuccess(type);
        return true;
    }
    case CreatePlan:
    case UpdatePlan:
    case UpdatePlanStatus:
    case ReadPlanObjectId:
    case ReadPlanUpdatedAt:
    case LoadAllPlans:
        return processPlanReply(request, body);
    case ReadTemplateObjectId:
    case LoadStandardTemplates:
    case LoadCommunityTemplates:
        return processTemplateReply(request, body);
    case Unknown:
        return false;
    default:
        // The branches of plans, devices, activity and templates come with
        // their requests; until then such a reply is only acknowledged.
        return processLaterReply(request, body);
    }
}
