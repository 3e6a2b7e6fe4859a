// The account session: login (an account or the shared guest), sign-up,
// verification mail, logout, the input rules of the login dialog, single
// account fields and the per-installation anonymous id.
#include "cloud/ControllerParseServer.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSettings>
#include <QSslConfiguration>
#include <QTimer>
#include <QUuid>

namespace {
const QString kObjectId = QStringLiteral("objectId");
const QString kSessionToken = QStringLiteral("sessionToken");

// A value read as a bool is false unless the field holds a JSON bool.
bool boolField(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    return value.isBool() && value.toBool();
}
} // namespace

bool ControllerParseServer::startLogin()
{
    QString name = m_username;
    QString secret = m_password;
    if (!name.isEmpty()) {
        qCInfo(lcCloud) << "Login to server as" << name;
        name = name.toLower();
    } else {
        qCInfo(lcCloud) << "Login to server as guest";
        name = QString::fromLatin1(kGuestUser);
        secret = m_config.guestPassword;
    }
    return sendPayloadRequest(LogIn, {{QStringLiteral("username"), name}, {QStringLiteral("password"), secret}});
}

bool ControllerParseServer::setLoginInfo(const QString &userName, const QString &password, const QString &reason)
{
    qCInfo(lcCloud) << "setLoginInfo" << reason;
    const QString name = userName.trimmed();
    const QString secret = password.trimmed();
    if (name.isEmpty() || secret.isEmpty()) {
        qCWarning(lcCloud) << "Username or password is empty";
        return false;
    }
    setUsername(name);
    setPassword(secret);
    return true;
}

void ControllerParseServer::startLoginTimer()
{
    m_loginRetryCount = 0;
    m_loginRetryTimer->stop();
    startScaled(m_loginTimer, m_loginDelayMs);
}

bool ControllerParseServer::parseLogIn(const QJsonObject &reply)
{
    qCDebug(lcCloud) << "parseLogIn";
    const QJsonValue objectId = reply.value(kObjectId);
    if (!objectId.isString()) {
        qCWarning(lcCloud) << "Cannot find objectId field";
        return false;
    }
    m_userObjectId = objectId.toString();
    emit userObjectIdChanged();
    const QJsonValue token = reply.value(kSessionToken);
    if (!token.isString()) {
        qCWarning(lcCloud) << "Cannot find sessionToken field";
        return false;
    }
    m_sessionToken = token.toString();
    const QJsonValue name = reply.value(QStringLiteral("username"));
    if (!name.isString()) {
        qCWarning(lcCloud) << "Cannot find username field";
        return false;
    }
    if (name.toString() == QLatin1String(kGuestUser)) {
        qCInfo(lcCloud) << "Successfully logged in as guest";
        setLoggedIn(Guest);
        return true;
    }
    const QJsonValue organization = reply.value(QStringLiteral("organization"));
    if (!organization.isUndefined() && !organization.isNull()) {
        qCWarning(lcCloud) << "Login Rejected: Enterprise user attempted login on to Zelmora.";
        setErrorMessage(QStringLiteral("Enterprise accounts must use the Parvenel application."));
        startLogout();
        return false;
    }
    if (reply.contains(QStringLiteral("lockApp"))) {
        setLockedMode(boolField(reply, QStringLiteral("lockApp")));
        qCInfo(lcCloud).noquote() << "lockApp is set:" << (m_lockedMode ? "true" : "false");
    }
    if (reply.contains(QStringLiteral("enablePlans"))) {
        setEnablePlans(boolField(reply, QStringLiteral("enablePlans")));
        qCInfo(lcCloud).noquote() << "enablePlans is set:" << (m_enablePlans ? "true" : "false");
    }
    if (reply.contains(QStringLiteral("lockPartners")))
        setLockPartners(boolField(reply, QStringLiteral("lockPartners")));
    const QJsonValue optIn = reply.value(QStringLiteral("anonDataOptIn"));
    if (optIn.isBool() && optIn.toBool() && reply.contains(QStringLiteral("anonDataEnabled")))
        emit anonDataLoaded(true, boolField(reply, QStringLiteral("anonDataEnabled")));
    const QJsonValue limit = reply.value(QStringLiteral("aiCoachReportLimit"));
    if (limit.isDouble() && int(limit.toDouble()) > 0)
        emit aiCoachReportLimitLoaded(int(limit.toDouble()));
    setLoggedIn(LoggedIn);

    requestPlanData();
    startScaled(m_refreshPlanTimer, m_refreshPlansPeriodMs);
    qCInfo(lcCloud) << "Started refresh plan timer";
    fetchPartners();
    return true;
}

bool ControllerParseServer::registerUser(const QString &userName, const QString &password)
{
    return sendPayloadRequest(SignUp, {{QStringLiteral("username"), userName},
                                       {QStringLiteral("email"), userName},
                                       {QStringLiteral("password"), password}});
}

bool ControllerParseServer::parseSignUp(const QJsonObject &reply)
{
    // The reply holds the new session: only its ids are logged.
    qCDebug(lcCloud) << "Signup reply" << reply.value(kObjectId).toString() << reply.value(QStringLiteral("createdAt")).toString();
    if (!reply.value(QStringLiteral("createdAt")).isString()) {
        qCWarning(lcCloud) << "Cannot find createdAt field";
        return false;
    }
    if (!reply.value(kObjectId).isString()) {
        qCWarning(lcCloud) << "Cannot find objectId field";
        return false;
    }
    if (!reply.value(kSessionToken).isString()) {
        qCWarning(lcCloud) << "Cannot find sessionToken field";
        return false;
    }
    m_userObjectId = reply.value(kObjectId).toString();
    emit userObjectIdChanged();
    m_sessionToken = reply.value(kSessionToken).toString();
    emit requestSuccess(SignUp);
    startLogin();
    return true;
}

bool ControllerParseServer::verifyEmail(const QString &email)
{
    qCDebug(lcCloud) << "ControllerParseServer::verifyEmail";
    return sendPayloadRequest(VerifyEmail, {{QStringLiteral("email"), email}});
}

void ControllerParseServer::startLogout()
{
    qCInfo(lcCloud) << "Logout from backend server";
    m_loginTimer->stop();
    endServerSession();
    m_userObjectId.clear();
    emit userObjectIdChanged();
    m_sessionToken.clear();
    setDeviceObjectId(QString());
    emit deviceObjectIdChanged();
    setLoggedIn(LoggedOut);
    m_plansLoaded = false;
}

QNetworkRequest ControllerParseServer::accountRequest(const QString &path, bool withSession) const
{
    QNetworkRequest request{QUrl(m_config.baseAddress + path)};
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setProtocol(QSsl::SecureProtocols);
    request.setSslConfiguration(tls);
    request.setRawHeader("X-Parse-Application-Id", m_config.applicationId);
    request.setRawHeader("X-Parse-REST-API-Key", m_config.restKey);
    if (withSession)
        request.setRawHeader("X-Parse-Session-Token", m_sessionToken.toUtf8());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    return request;
}

void ControllerParseServer::endServerSession()
{
    // Logging out here also ends the session on the server, so a token that
    // leaked stops working.
    if (m_sessionToken.isEmpty() || m_config.baseAddress.isEmpty())
        return;
    QNetworkReply *reply = m_network->post(accountRequest(QStringLiteral("logout"), true), QByteArrayLiteral("{}"));
    connect(reply, &QNetworkReply::finished, this, [reply] {
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError)
            qCWarning(lcCloud) << "The cloud session could not be ended on the server:" << reply->errorString();
        else
            qCInfo(lcCloud) << "Cloud session ended on the server";
    });
}

void ControllerParseServer::updateUserField(const QString &fieldName, const QJsonValue &value)
{
    if (m_userObjectId.isEmpty()) {
        qCWarning(lcCloud) << "updateUserField: No user object ID";
        return;
    }
    const QByteArray body = QJsonDocument(QJsonObject{{fieldName, value}}).toJson(QJsonDocument::Compact);
    QNetworkReply *reply = m_network->put(accountRequest(QStringLiteral("users/") + m_userObjectId, true), body);
    connect(reply, &QNetworkReply::finished, this, [reply, fieldName] {
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError)
            qCWarning(lcCloud) << "updateUserField failed for" << fieldName << ":" << reply->errorString();
        else
            qCInfo(lcCloud) << "updateUserField success:" << fieldName;
    });
}

void ControllerParseServer::sendSSOLookup(const QString &identifier)
{
    const QByteArray body =
        QJsonDocument(QJsonObject{{QStringLiteral("identifier"), identifier}}).toJson(QJsonDocument::Compact);
    QNetworkReply *reply = m_network->post(accountRequest(QStringLiteral("functions/resolveSSOUser"), false), body);
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        const QJsonObject result = QJsonDocument::fromJson(reply->readAll()).object().value(QStringLiteral("result")).toObject();
        if (reply->error() == QNetworkReply::NoError && boolField(result, QStringLiteral("found"))) {
            setLoginInfo(result.value(QStringLiteral("username")).toString(), m_password, QStringLiteral("SingleSignOn"));
            startLogin();
            return;
        }
        setErrorMessage(QStringLiteral("SSO Failed: ")
                        + (reply->error() != QNetworkReply::NoError ? reply->errorString()
                                                                    : QStringLiteral("User not provisioned.")));
        emit requestFail(LogIn);
    });
}

bool ControllerParseServer::isValidUsername(const QString &text)
{
    return !text.isEmpty();
}

bool ControllerParseServer::isValidEmail(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("\\b[A-Z0-9._%+-]+@[A-Z0-9.-]+\\.[A-Z]{2,24}\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(text).hasMatch();
}

bool ControllerParseServer::isValidPassword(const QString &text)
{
    if (text.size() < 8)
        return false;
    bool upper = false;
    bool lower = false;
    bool digit = false;
    for (const QChar c : text) {
        const ushort unit = c.unicode();
        if (unit < 128) {
            upper = upper || (unit >= 'A' && unit <= 'Z');
            lower = lower || (unit >= 'a' && unit <= 'z');
            digit = digit || (unit >= '0' && unit <= '9');
        } else {
            upper = upper || c.category() == QChar::Letter_Uppercase;
            lower = lower || c.category() == QChar::Letter_Lowercase;
            digit = digit || c.category() == QChar::Number_DecimalDigit;
        }
    }
    return upper && lower && digit;
}

QString ControllerParseServer::getOrCreateUniqueUserID()
{
    QSettings settings;
    const QString key = QStringLiteral("uniqueUserID");
    if (settings.contains(key))
        return settings.value(key).toString();
    const QString id = QUuid::createUuid().toString(QUuid::Id128);
    settings.setValue(key, id);
    return id;
}
