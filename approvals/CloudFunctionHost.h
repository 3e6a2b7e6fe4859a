#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <functional>

class QNetworkReply;
class QObject;

// What the partner and approval calls need of the cloud client that owns
// them: its account state, and its way of calling a cloud function with the
// backend's headers and a time-out.
class CloudFunctionHost
{
public:
    virtual ~CloudFunctionHost() = default;

    // The client's loggedIn: -1 logged out, 0 the shared guest, 1 an own account.
    virtual int accountState() const = 0;
    virtual bool hasSessionToken() const = 0;
    virtual QString serverAddress() const = 0;
    // POSTs "functions/<name>" with the body (and the session header when
    // there is a session); the reply is aborted when it takes too long. Null
    // when no backend is set up.
    virtual QNetworkReply *callCloudFunction(const QString &name, const QJsonObject &body) = 0;
    // One field of the user's account object; its result is only logged.
    virtual void writeUserField(const QString &field, const QJsonValue &value) = 0;
};

// One cloud-function reply as the callers read it.
struct CloudFunctionReply
{
    bool ok = false;
    QJsonObject result;
    // The backend's "error" text, else the network's (failures only).
    QString errorText;
    QString networkError;

    // Reads the finished reply; does not release it.
    static CloudFunctionReply read(QNetworkReply *reply);
    // Calls the handler (in the context's thread, while it lives) with the
    // reply once it has finished, and releases the reply.
    static void onFinished(QNetworkReply *reply, QObject *context, std::function<void(const CloudFunctionReply &)> handler);

    static QString text(const QJsonObject &object, const QString &key);
    static QStringList texts(const QJsonObject &object, const QString &key);
};

namespace CloudFunctionTexts {
QString notSetUp();
QString notLoggedIn();
QString guestRefused();
} // namespace CloudFunctionTexts
