#include "cloud/CloudConfig.h"

#include "store/settings/SettingsManager.h"

#include <QHostAddress>
#include <QLoggingCategory>
#include <QSettings>
#include <QUrl>

#include <atomic>

Q_LOGGING_CATEGORY(lcCloudConfig, "zelmora.cloud.cloudconfig")

#ifndef ZELMORA_CLOUD_ADDRESS
#define ZELMORA_CLOUD_ADDRESS ""
#endif
#ifndef ZELMORA_CLOUD_APPLICATION_ID
#define ZELMORA_CLOUD_APPLICATION_ID ""
#endif
#ifndef ZELMORA_CLOUD_REST_KEY
#define ZELMORA_CLOUD_REST_KEY ""
#endif
#ifndef ZELMORA_EMAIL_CUSTOMER_ADDRESS
#define ZELMORA_EMAIL_CUSTOMER_ADDRESS ""
#endif
#ifndef ZELMORA_EMAIL_TRACKING_ADDRESS
#define ZELMORA_EMAIL_TRACKING_ADDRESS ""
#endif
#ifndef ZELMORA_EMAIL_APP_API_KEY
#define ZELMORA_EMAIL_APP_API_KEY ""
#endif
#ifndef ZELMORA_EMAIL_TRACKING_CREDENTIALS
#define ZELMORA_EMAIL_TRACKING_CREDENTIALS ""
#endif
#ifndef ZELMORA_CLOUD_GUEST_PASSWORD
#define ZELMORA_CLOUD_GUEST_PASSWORD ""
#endif

const char *const CloudConfig::kAddressKey = "Cloud/ServerAddress";
const char *const CloudConfig::kApplicationIdKey = "Cloud/ApplicationId";
const char *const CloudConfig::kRestKey = "Cloud/RestKey";
const char *const CloudConfig::kGuestPasswordKey = "Cloud/GuestPassword";
const char *const CloudConfig::kEnforcedLockAccountKey = "Cloud/EnforcedLockAccountId";
const char *const CloudConfig::kEmailCustomerAddressKey = "EmailService/CustomerApiAddress";
const char *const CloudConfig::kEmailTrackingAddressKey = "EmailService/TrackingApiAddress";
const char *const CloudConfig::kEmailAppApiKey = "EmailService/AppApiKey";
const char *const CloudConfig::kEmailTrackingCredentialsKey = "EmailService/TrackingCredentials";

namespace {
// An e-mail service address by the same rule as the backend's, without its last "/".
QString emailAddress(const QSettings &file, const char *key, const char *builtIn)
{
    const QString text = file.value(QLatin1String(key), QString::fromLatin1(builtIn)).toString();
    if (text.trimmed().isEmpty())
        return QString();
    QString error;
    QString address = CloudConfig::acceptedAddress(text, &error);
    if (address.isEmpty())
        qCCritical(lcCloudConfig).noquote() << "E-mail service address rejected:" << error;
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    return address;
}
} // namespace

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
    config.notSetUp = address.trimmed().isEmpty();
    if (config.notSetUp) {
        // An installation without a cloud is a normal one: said once.
        static std::atomic<bool> said{false};
        if (!said.exchange(true))
            qCInfo(lcCloudConfig) << "The cloud is not set up (no server address): nothing is sent to it.";
    } else if (config.baseAddress.isEmpty()) {
        qCCritical(lcCloudConfig).noquote() << "Cloud server address rejected:" << error;
    }
    config.applicationId =
        file.value(QLatin1String(kApplicationIdKey), QStringLiteral(ZELMORA_CLOUD_APPLICATION_ID)).toString().toUtf8();
    config.restKey = file.value(QLatin1String(kRestKey), QStringLiteral(ZELMORA_CLOUD_REST_KEY)).toString().toUtf8();
    config.guestPassword =
        file.value(QLatin1String(kGuestPasswordKey), QStringLiteral(ZELMORA_CLOUD_GUEST_PASSWORD)).toString();
    config.enforcedLockAccountId = file.value(QLatin1String(kEnforcedLockAccountKey)).toString();
    config.emailCustomerAddress = emailAddress(file, kEmailCustomerAddressKey, ZELMORA_EMAIL_CUSTOMER_ADDRESS);
    config.emailTrackingAddress = emailAddress(file, kEmailTrackingAddressKey, ZELMORA_EMAIL_TRACKING_ADDRESS);
    config.emailAppApiKey =
        file.value(QLatin1String(kEmailAppApiKey), QStringLiteral(ZELMORA_EMAIL_APP_API_KEY)).toString().toUtf8();
    config.emailTrackingCredentials =
        file.value(QLatin1String(kEmailTrackingCredentialsKey), QStringLiteral(ZELMORA_EMAIL_TRACKING_CREDENTIALS))
            .toString()
            .toUtf8();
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
    const std::pair<const char *, QString> email[] = {
        {kEmailCustomerAddressKey, emailCustomerAddress},
        {kEmailTrackingAddressKey, emailTrackingAddress},
        {kEmailAppApiKey, QString::fromUtf8(emailAppApiKey)},
        {kEmailTrackingCredentialsKey, QString::fromUtf8(emailTrackingCredentials)}};
    for (const auto &[key, value] : email) {
        if (value.isEmpty())
            file.remove(QLatin1String(key));
        else
            file.setValue(QLatin1String(key), value);
    }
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
