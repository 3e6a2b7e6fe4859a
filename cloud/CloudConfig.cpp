#include "cloud/CloudConfig.h"

#include "store/settings/SettingsManager.h"

#include <QHostAddress>
#include <QLoggingCategory>
#include <QSettings>
#include <QUrl>

Q_LOGGING_CATEGORY(lcCloudConfig, "zelmora.cloud.config")

#ifndef ZELMORA_CLOUD_ADDRESS
#define ZELMORA_CLOUD_ADDRESS ""
#endif
#ifndef ZELMORA_CLOUD_APPLICATION_ID
#define ZELMORA_CLOUD_APPLICATION_ID ""
#endif
#ifndef ZELMORA_CLOUD_REST_KEY
#define ZELMORA_CLOUD_REST_KEY ""
#endif
#ifndef ZELMORA_CLOUD_GUEST_PASSWORD
#define ZELMORA_CLOUD_GUEST_PASSWORD ""
#endif

const char *const CloudConfig::kAddressKey = "Cloud/ServerAddress";
const char *const CloudConfig::kApplicationIdKey = "Cloud/ApplicationId";
const char *const CloudConfig::kRestKey = "Cloud/RestKey";
const char *const CloudConfig::kGuestPasswordKey = "Cloud/GuestPassword";
const char *const CloudConfig::kEnforcedLockAccountKey = "Cloud/EnforcedLockAccountId";

QString CloudConfig::accountFilePath()
{
    return SettingsManager::PARSE_PATH + SettingsManager::getParseFileName();
}

CloudConfig CloudConfig::load()
{
    return load(accountFilePath());
}

CloudConfig CloudConfig::load(const QString &iniPath)
{
    const QSettings file(iniPath, QSettings::IniFormat);
    CloudConfig config;
    const QString address = file.value(QLatin1String(kAddressKey), QStringLiteral(ZELMORA_CLOUD_ADDRESS)).toString();
    QString error;
    config.baseAddress = acceptedAddress(address, &error);
    if (config.baseAddress.isEmpty())
        qCCritical(lcCloudConfig).noquote() << "Cloud server address rejected:" << error;
    config.applicationId =
        file.value(QLatin1String(kApplicationIdKey), QStringLiteral(ZELMORA_CLOUD_APPLICATION_ID)).toString().toUtf8();
    config.restKey = file.value(QLatin1String(kRestKey), QStringLiteral(ZELMORA_CLOUD_REST_KEY)).toString().toUtf8();
    config.guestPassword =
        file.value(QLatin1String(kGuestPasswordKey), QStringLiteral(ZELMORA_CLOUD_GUEST_PASSWORD)).toString();
    config.enforcedLockAccountId = file.value(QLatin1String(kEnforcedLockAccountKey)).toString();
    return config;
}

void CloudConfig::save(const QString &iniPath) const
{
    QSettings file(iniPath, QSettings::IniFormat);
    file.setValue(QLatin1String(kAddressKey), baseAddress);
    file.setValue(QLatin1String(kApplicationIdKey), QString::fromUtf8(applicationId));
    file.setValue(QLatin1String(kRestKey), QString::fromUtf8(restKey));
    file.setValue(QLatin1String(kGuestPasswordKey), guestPassword);
    if (enforcedLockAccountId.isEmpty())
        file.remove(QLatin1String(kEnforcedLockAccountKey));
    else
        file.setValue(QLatin1String(kEnforcedLockAccountKey), enforcedLockAccountId);
    file.sync();
}

QString CloudConfig::acceptedAddress(const QString &address, QString *error)
{
    const auto reject = [error](const QString &why) {
        if (error)
            *error = why;
        return QString();
    };
    const QString text = address.trimmed();
    if (text.isEmpty())
        return reject(QStringLiteral("no address is set"));
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !url.query().isEmpty() || !url.fragment().isEmpty())
        return reject(QStringLiteral("\"%1\" is not a server address").arg(text));
    const QString scheme = url.scheme().toLower();
    // Credentials and session tokens travel in the clear over http: only to this computer.
    const bool loopback = url.host() == QLatin1String("127.0.0.1");
    if (scheme != QLatin1String("https") && !(scheme == QLatin1String("http") && loopback))
        return reject(QStringLiteral("\"%1\" is neither https nor http to 127.0.0.1").arg(text));
    return text.endsWith(QLatin1Char('/')) ? text : text + QLatin1Char('/');
}
