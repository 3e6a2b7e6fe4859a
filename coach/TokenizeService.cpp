#include "coach/TokenizeService.h"

#include "coach/CoachFiles.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QSettings>
#include <QUrl>

namespace TokenizeService {

QNetworkRequest makeRequest(QString *error)
{
    QSettings ini(CoachFiles::aiCoachIniPath(), QSettings::IniFormat);
    QString address = ini.value(QStringLiteral("TokenizeService/address")).toString().trimmed();
    const QString bearer = ini.value(QStringLiteral("TokenizeService/bearerToken")).toString().trimmed();
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);

    static const QRegularExpression hex64(QStringLiteral("^[0-9A-Fa-f]{64}$"));
    if (address.isEmpty() || !hex64.match(bearer).hasMatch()) {
        *error = QStringLiteral("Anonymization proxy is not configured");
        return QNetworkRequest();
    }
    const QUrl url(address + QStringLiteral("/tokenize"));
    const QString host = url.host();
    // The bearer token travels over TLS; plain http only to this computer.
    const bool loopback = host == QLatin1String("localhost") || QHostAddress(host).isLoopback();
    const bool safe = url.scheme() == QLatin1String("https") || (url.scheme() == QLatin1String("http") && loopback);
    if (!url.isValid() || host.isEmpty() || !safe) {
        *error = QStringLiteral("Anonymization proxy address must use https");
        return QNetworkRequest();
    }
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setRawHeader("Authorization", "Bearer " + bearer.toLatin1());
    error->clear();
    return request;
}

} // namespace TokenizeService
