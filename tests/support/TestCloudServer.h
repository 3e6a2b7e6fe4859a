#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// The cloud backend that the CTest fixture "cloud_server" runs for the
// integration tests (tests/cloud/server). A test registered with
// zelmora_use_cloud_server() finds it through ZELMORA_CLOUD_ENV; load()
// fails the test loudly when it is not there.
//
// The calls here are the tests' own set-up and checks, made synchronously
// and, where asked, with the master key; the code under test talks to the
// server through its own client.
class TestCloudServer
{
public:
    struct Reply
    {
        int status = 0;          // HTTP status, 0 when none came
        QJsonObject body;        // the reply's JSON object (empty when it was none)
        QByteArray raw;
        QString networkError;    // empty when the request went through
        bool ok() const { return status >= 200 && status < 300; }
    };

    // False, with the reason in error(), when the fixture is not running.
    bool load();
    QString error() const { return m_error; }

    // The base address, ending with "/".
    QString baseAddress() const { return m_base; }
    QByteArray applicationId() const { return m_applicationId; }
    QByteArray restKey() const { return m_restKey; }
    QByteArray masterKey() const { return m_masterKey; }
    QString guestPassword() const { return m_guestPassword; }

    // method: "GET", "POST", "PUT", "DELETE"; path after the base address.
    Reply call(const QByteArray &method, const QString &path, const QJsonObject &body = QJsonObject(),
               const QByteArray &sessionToken = QByteArray(), bool master = false) const;
    Reply master(const QByteArray &method, const QString &path, const QJsonObject &body = QJsonObject()) const
    {
        return call(method, path, body, QByteArray(), true);
    }

    // A new account with its e-mail as user name and no open session; extra
    // fields are set with the master key. Returns the user's object id, empty
    // on failure.
    QString createUser(const QString &userName, const QString &password, const QJsonObject &fields = QJsonObject()) const;
    bool setUserFields(const QString &objectId, const QJsonObject &fields) const;
    // A user name no other test of this run uses.
    static QString uniqueUserName(const QString &stem);
    // Whether the server still accepts this session token.
    bool sessionValid(const QByteArray &sessionToken) const;

private:
    QString m_error;
    QString m_base;
    QByteArray m_applicationId;
    QByteArray m_restKey;
    QByteArray m_masterKey;
    QString m_guestPassword;
};
