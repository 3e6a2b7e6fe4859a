#pragma once

#include "cloud/CloudTestKit.h"

#include <QJsonArray>

using CPS = ControllerParseServer;

// Waits until the client's logged-in state is the given one.
inline bool waitForLogin(CPS *client, int state, int timeoutMs = 20000)
{
    QSignalSpy changed(client, &CPS::loggedInChanged);
    QDeadlineTimer deadline(timeoutMs);
    while (client->loggedIn() != state && !deadline.hasExpired())
        changed.wait(int(qMax<qint64>(1, qMin<qint64>(200, deadline.remainingTime()))));
    return client->loggedIn() == state;
}

// Signs the client in to an account of the test cloud (empty name: the shared guest).
inline bool signIn(CPS *client, const QString &name)
{
    if (!name.isEmpty() && !client->setLoginInfo(name, QStringLiteral("Secret123"), QStringLiteral("Interactive")))
        return false;
    return client->startLogin() && waitForLogin(client, name.isEmpty() ? CPS::Guest : CPS::LoggedIn);
}

// The partner and approval function calls that reached the test cloud for a user.
inline QJsonArray cloudCalls(const TestCloudServer &server, const QString &userName)
{
    return server.master("POST", QStringLiteral("functions/testApprovalCalls"), {{"username", userName}})
        .body.value(QStringLiteral("result"))
        .toArray();
}

inline int callCount(const TestCloudServer &server, const QString &userName, const QString &function)
{
    int n = 0;
    for (const QJsonValue &call : cloudCalls(server, userName))
        n += call.toObject().value(QStringLiteral("function")).toString() == function ? 1 : 0;
    return n;
}

inline QJsonObject cloudFunction(const TestCloudServer &server, const QString &name, const QJsonObject &params)
{
    return server.master("POST", QStringLiteral("functions/") + name, params).body.value(QStringLiteral("result")).toObject();
}
