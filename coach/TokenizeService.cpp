#include "coach/TokenizeService.h"

#include "cloud/CloudConfig.h"
#include "coach/CoachFiles.h"

#include <QDebug>
#include <QRegularExpression>
#include <QSettings>
#include <QUrl>

namespace TokenizeService {

QNetworkRequest makeRequest(QString *error)
{
    QSettings ini(CoachFiles::aiCoachIniPath(), QSettings::IniFormat);
    const QString address = ini.value(QStringLiteral("TokenizeService/address")).toString().trimmed();
    const QString bearer = ini.value(QStringLiteral("TokenizeService/bearerToken")).toString().trimmed();

    static const QRegularExpression hex64(QStringLiteral("^[0-9A-Fa-f]{64}$"));
    if (address.isEmpty() || !hex64.match(bearer).hasMatch()) {
        *error = QStringLiteral("Anonymization proxy is not configured");
        return QNetworkRequest();
    }
    // The bearer token travels like the cloud's keys: over https, or http to this computer only.
    const QString base = CloudConfig::acceptedAddress(address);
    if (base.isEmpty()) {
        *error = QStringLiteral("Anonymization proxy address must use https");
        return QNetworkRequest();
    }
    const QUrl url(base + QStringLiteral("tokenize"));
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setRawHeader("Authorization", "Bearer " + bearer.toLatin1());
    error->clear();
    return request;
}

QString guestTokenPrefix()
{
    QSettings ini(CoachFiles::aiCoachIniPath(), QSettings::IniFormat);
    const QString prefix = ini.value(QStringLiteral("TokenizeService/guestTokenPrefix")).toString().trimmed();
    static const QRegularExpression hex8(QStringLiteral("^[0-9A-Fa-f]{8}$"));
    if (prefix.isEmpty())
        return QString();
    if (!hex8.match(prefix).hasMatch()) {
        qWarning().noquote() << "AI Coach: The guest token prefix is not 8 hexadecimal characters; it is ignored";
        return QString();
    }
    return prefix;
}

} // namespace TokenizeService
