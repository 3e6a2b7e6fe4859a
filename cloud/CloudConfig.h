#pragma once

#include <QByteArray>
#include <QString>

// Where the cloud backend is and how the client introduces itself: the
// base address, the application id and REST key, and the password of the
// shared guest account. Each is a setting of the cloud account file
// (`parse`), with the build's value as default.
struct CloudConfig
{
    QString baseAddress;      // ends with "/"; empty when the setting was rejected
    // No server address at all: the cloud is not set up, and nothing is sent.
    bool notSetUp = false;
    QByteArray applicationId;
    QByteArray restKey;
    QString guestPassword;
    // The one account whose plans running here under enforced protection the
    // plan merge never overwrites; none by default.
    QString enforcedLockAccountId;
    // The e-mail service of the account's mailing topics: its two base
    // addresses (no "/" at the end; empty when unset or rejected), its App
    // API key and its tracking credentials ("site id:API key"). Never logged.
    QString emailCustomerAddress;
    QString emailTrackingAddress;
    QByteArray emailAppApiKey;
    QByteArray emailTrackingCredentials;

    static const char *const kAddressKey;
    static const char *const kApplicationIdKey;
    static const char *const kRestKey;
    static const char *const kGuestPasswordKey;
    static const char *const kEnforcedLockAccountKey;
    static const char *const kEmailCustomerAddressKey;
    static const char *const kEmailTrackingAddressKey;
    static const char *const kEmailAppApiKey;
    static const char *const kEmailTrackingCredentialsKey;

    // The settings of the cloud account file in the settings folder.
    static CloudConfig load();
    static CloudConfig load(const QString &iniPath);
    void save(const QString &iniPath) const;
    static QString accountFilePath();

    // The address with a "/" at its end when it is https, or http to
    // 127.0.0.1; otherwise empty, with the reason in *error.
    static QString acceptedAddress(const QString &address, QString *error = nullptr);
};
