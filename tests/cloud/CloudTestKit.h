#pragma once

#include "cloud/CloudConfig.h"
#include "cloud/ControllerParseServer.h"
#include "support/LogCapture.h"
#include "store/settings/SettingsManager.h"
#include "support/StandInHttpServer.h"
#include "support/TestCloudServer.h"
#include "support/TestDataDir.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QSignalSpy>

#include <memory>

// The request kinds in the tests' data rows and signal spies.
Q_DECLARE_METATYPE(ControllerParseServer::RequestType)

// A data folder of the test's own whose cloud account file points the
// client at a backend: the test cloud or a scripted stand-in.
class CloudClientRig
{
public:
    explicit CloudClientRig(const QString &name) : m_data(name)
    {
        SettingsManager::PARSE_PATH = m_data.path();
    }
    ~CloudClientRig() { ControllerParseServer::setTimeScale(1.0); }

    bool isValid() const { return m_data.isValid(); }
    const TestDataDir &data() const { return m_data; }

    void pointAt(const QString &base, const QByteArray &applicationId, const QByteArray &restKey,
                 const QString &guestPassword)
    {
        CloudConfig config;
        config.baseAddress = base;
        config.applicationId = applicationId;
        config.restKey = restKey;
        config.guestPassword = guestPassword;
        config.save(CloudConfig::accountFilePath());
    }
    void pointAt(const TestCloudServer &server)
    {
        pointAt(server.baseAddress(), server.applicationId(), server.restKey(), server.guestPassword());
    }
    // The stand-in's base: its paths are then "/parse/<path>".
    void pointAt(const StandInHttpServer &standIn)
    {
        pointAt(standIn.base() + QStringLiteral("/parse/"), kStandInApplicationId, kStandInRestKey, kStandInGuestPassword);
    }

    std::unique_ptr<ControllerParseServer> client() { return std::make_unique<ControllerParseServer>(); }

    static inline const QByteArray kStandInApplicationId = "standInApplicationId00000000000000000001";
    static inline const QByteArray kStandInRestKey = "standInRestKey00000000000000000000000002";
    static inline const QString kStandInGuestPassword = QStringLiteral("standInGuestPassword");

private:
    TestDataDir m_data;
};

inline QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// A scripted answer with this status and body.
inline StandInHttpServer::Route reply(int status, const QByteArray &body)
{
    return {status, body, 0, {}};
}

inline QJsonObject bodyOf(const StandInHttpServer::Request &request)
{
    return QJsonDocument::fromJson(request.body).object();
}

// Waits until the spy has `count` signals; false after timeoutMs.
inline bool waitFor(QSignalSpy &spy, int count, int timeoutMs = 10000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (spy.count() < count && !deadline.hasExpired())
        spy.wait(int(qMax<qint64>(1, deadline.remainingTime())));
    return spy.count() >= count;
}

// Waits until the spy (on requestSuccess or requestFail) has a signal of
// this request kind; false after timeoutMs.
inline bool waitForKind(QSignalSpy &spy, ControllerParseServer::RequestType type, int timeoutMs = 20000)
{
    QDeadlineTimer deadline(timeoutMs);
    const auto seen = [&spy, type] {
        for (const QList<QVariant> &signal : spy)
            if (signal.first().value<ControllerParseServer::RequestType>() == type)
                return true;
        return false;
    };
    while (!seen() && !deadline.hasExpired())
        spy.wait(int(qMax<qint64>(1, qMin<qint64>(200, deadline.remainingTime()))));
    return seen();
}

// Waits until the client's login state is `state`; false after 20 s without a change.
inline bool waitForLoginState(ControllerParseServer *client, int state)
{
    QSignalSpy changed(client, &ControllerParseServer::loggedInChanged);
    while (client->loggedIn() != state)
        if (!changed.wait(20000))
            return false;
    return true;
}

// An account of the test cloud of this test's own.
struct CloudAccount
{
    QString name;
    QString id;

    static CloudAccount make(const TestCloudServer &server, const QString &stem, const QString &password)
    {
        const QString name = TestCloudServer::uniqueUserName(stem);
        return {name, server.createUser(name, password)};
    }
};
