#include "approvals/CloudFunctionHost.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkReply>

CloudFunctionReply CloudFunctionReply::read(QNetworkReply *reply)
{
    CloudFunctionReply out;
    const QJsonObject body = QJsonDocument::fromJson(reply->readAll()).object();
    if (reply->error() == QNetworkReply::NoError) {
        out.ok = true;
        out.result = body.value(QStringLiteral("result")).toObject();
        return out;
    }
    // A reply aborted by its time-out says only "Operation canceled".
    out.networkError = reply->error() == QNetworkReply::OperationCanceledError
                           ? QCoreApplication::translate("CloudFunctionHost", "The cloud did not answer in time.")
                           : reply->errorString();
    out.errorText = text(body, QStringLiteral("error"));
    if (out.errorText.isEmpty())
        out.errorText = out.networkError;
    return out;
}

void CloudFunctionReply::onFinished(QNetworkReply *reply, QObject *context,
                                    std::function<void(const CloudFunctionReply &)> handler)
{
    QObject::connect(reply, &QNetworkReply::finished, context, [reply, handler = std::move(handler)] {
        reply->deleteLater();
        handler(read(reply));
    });
}

QString CloudFunctionReply::text(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    return value.isString() ? value.toString() : QString();
}

QStringList CloudFunctionReply::texts(const QJsonObject &object, const QString &key)
{
    QStringList out;
    const QJsonArray array = object.value(key).toArray();
    for (const QJsonValue &value : array)
        out << (value.isString() ? value.toString() : QString());
    return out;
}

namespace CloudFunctionTexts {
QString notSetUp()
{
    return QCoreApplication::translate("CloudFunctionHost", "The cloud account is not set up.");
}
QString notLoggedIn()
{
    return QCoreApplication::translate("CloudFunctionHost", "You must be logged in.");
}
QString guestRefused()
{
    return QCoreApplication::translate("CloudFunctionHost", "Accountability partners need your own account. Please sign in.");
}
} // namespace CloudFunctionTexts
