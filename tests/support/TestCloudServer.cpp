#include "support/TestCloudServer.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUuid>

bool TestCloudServer::load()
{
    const QString path = qEnvironmentVariable("ZELMORA_CLOUD_ENV");
    if (path.isEmpty()) {
        m_error = QStringLiteral("ZELMORA_CLOUD_ENV is not set: run this test through ctest, whose fixture "
                                 "\"cloud_server\" starts the test cloud (tests/cloud/server/README.md)");
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("The test cloud is not running: %1 cannot be read (%2)").arg(path, file.errorString());
        return false;
    }
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        const int equals = line.indexOf('=');
        if (equals <= 0)
            continue;
        const QByteArray key = line.left(equals);
        const QByteArray value = line.mid(equals + 1);
        if (key == "ZELMORA_CLOUD_URL")
            m_base = QString::fromUtf8(value);
        else if (key == "ZELMORA_CLOUD_APPLICATION_ID")
            m_applicationId = value;
        else if (key == "ZELMORA_CLOUD_REST_KEY")
            m_restKey = value;
        else if (key == "ZELMORA_CLOUD_MASTER_KEY")
            m_masterKey = value;
        else if (key == "ZELMORA_CLOUD_GUEST_PASSWORD")
            m_guestPassword = QString::fromUtf8(value);
    }
    if (m_base.isEmpty() || m_applicationId.isEmpty() || m_restKey.isEmpty() || m_masterKey.isEmpty()) {
        m_error = QStringLiteral("%1 lacks the address or the keys of the test cloud").arg(path);
        return false;
    }
    return true;
}

TestCloudServer::Reply TestCloudServer::call(const QByteArray &method, const QString &path, const QJsonObject &body,
                                             const QByteArray &sessionToken, bool master) const
{
    QNetworkAccessManager manager;
    QNetworkRequest request(QUrl(m_base + path));
    request.setRawHeader("X-Parse-Application-Id", m_applicationId);
    if (master)
        request.setRawHeader("X-Parse-Master-Key", m_masterKey);
    else
        request.setRawHeader("X-Parse-REST-API-Key", m_restKey);
    if (!sessionToken.isEmpty())
        request.setRawHeader("X-Parse-Session-Token", sessionToken);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    const QByteArray data = method == "GET" || method == "DELETE" ? QByteArray()
                                                                  : QJsonDocument(body).toJson(QJsonDocument::Compact);
    QNetworkReply *reply = manager.sendCustomRequest(request, method, data);

    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&timeout, &QTimer::timeout, reply, &QNetworkReply::abort);
    timeout.start(15000);
    if (reply->isRunning())
        loop.exec();

    Reply result;
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    result.raw = reply->readAll();
    result.body = QJsonDocument::fromJson(result.raw).object();
    if (reply->error() != QNetworkReply::NoError && result.status == 0)
        result.networkError = reply->errorString();
    delete reply;
    return result;
}

QString TestCloudServer::createUser(const QString &userName, const QString &password, const QJsonObject &fields) const
{
    const Reply created = call("POST", QStringLiteral("users"),
                               {{QStringLiteral("username"), userName},
                                {QStringLiteral("email"), userName},
                                {QStringLiteral("password"), password}});
    const QString id = created.body.value(QStringLiteral("objectId")).toString();
    if (!created.ok() || id.isEmpty())
        return QString();
    // The sign-up's own session ends at once: the account starts with none.
    call("POST", QStringLiteral("logout"), QJsonObject(), created.body.value(QStringLiteral("sessionToken")).toString().toUtf8());
    if (!fields.isEmpty() && !setUserFields(id, fields))
        return QString();
    return id;
}

bool TestCloudServer::setUserFields(const QString &objectId, const QJsonObject &fields) const
{
    return master("PUT", QStringLiteral("users/") + objectId, fields).ok();
}

QString TestCloudServer::uniqueUserName(const QString &stem)
{
    static QAtomicInt serial;
    const QString tag = QUuid::createUuid().toString(QUuid::Id128).left(10);
    return QStringLiteral("%1-%2-%3@example.com").arg(stem, tag).arg(serial.fetchAndAddRelaxed(1));
}

bool TestCloudServer::sessionValid(const QByteArray &sessionToken) const
{
    return call("GET", QStringLiteral("users/me"), QJsonObject(), sessionToken).ok();
}
