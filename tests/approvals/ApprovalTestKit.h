#pragma once

#include "cloud/CloudTestKit.h"

#include <QJsonArray>
#include <QVariantList>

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

// An account of the test cloud with one confirmed partner, made and signed in
// on the client once per run; its partner can leave the cloud's list (the
// client still counts it) and come back.
class PartnerAccount
{
public:
    explicit PartnerAccount(TestCloudServer &server) : m_server(server) {}

    // True once the client's partner list says so; signed out since, it signs
    // in again. `fields` go into the new account's user record.
    bool signIn(CPS *client, const QString &stem, const QJsonObject &fields = {})
    {
        if (!m_user.isEmpty()) {
            if (client->loggedIn() != CPS::LoggedIn && (!::signIn(client, m_user) || !partnersFetched(client)))
                return false;
            client->setHasPartners(true);
            return true;
        }
        const QString name = TestCloudServer::uniqueUserName(stem);
        if (m_server.createUser(name, QStringLiteral("Secret123"), fields).isEmpty())
            return false;
        const QByteArray token = m_server.call("POST", QStringLiteral("login"), {{"username", name}, {"password", "Secret123"}})
                                     .body.value(QStringLiteral("sessionToken")).toString().toUtf8();
        const QString email = TestCloudServer::uniqueUserName(QStringLiteral("partner"));
        if (!m_server.call("POST", QStringLiteral("functions/addAccountabilityPartner"), {{"email", email}, {"name", "Pat"}}, token).ok())
            return false;
        cloudFunction(m_server, QStringLiteral("testConfirmPartner"), {{"username", name}, {"email", email}});
        m_token = token;
        m_partnerEmail = email;
        if (!waitForLogin(client, CPS::Guest) || !::signIn(client, name))
            return false;
        m_user = name;
        return partnersFetched(client);
    }

    bool dropPartner()
    {
        const QJsonArray partners = m_server.call("POST", QStringLiteral("functions/getAccountabilityPartners"), {}, m_token)
                                        .body.value(QStringLiteral("result")).toObject().value(QStringLiteral("partners")).toArray();
        if (partners.isEmpty())
            return false;
        const QString id = partners.first().toObject().value(QStringLiteral("id")).toString();
        m_partnerDropped = m_server.call("POST", QStringLiteral("functions/removeAccountabilityPartner"), {{"partnerId", id}}, m_token).ok();
        return m_partnerDropped;
    }

    bool restorePartner()
    {
        if (!m_server.call("POST", QStringLiteral("functions/addAccountabilityPartner"), {{"email", m_partnerEmail}, {"name", "Pat"}}, m_token).ok())
            return false;
        cloudFunction(m_server, QStringLiteral("testConfirmPartner"), {{"username", m_user}, {"email", m_partnerEmail}});
        m_partnerDropped = false;
        return true;
    }

    // A case that failed between dropping the partner and restoring it would
    // leave every later case of the account without one.
    bool restoreDroppedPartner() { return !m_partnerDropped || restorePartner(); }

    const QString &user() const { return m_user; }

private:
    // Each login fetches the partners itself; its answer, also a late one,
    // must not undo what a case sets afterwards.
    static bool partnersFetched(CPS *client)
    {
        QSignalSpy partners(client, &CPS::partnerLoadingChanged);
        if (!client->hasPartners() && !client->partnerLoading())
            client->fetchPartners();
        QDeadlineTimer deadline(20000);
        while ((!client->hasPartners() || client->partnerLoading()) && !deadline.hasExpired())
            partners.wait(200);
        return client->hasPartners();
    }

    TestCloudServer &m_server;
    QString m_user;
    QByteArray m_token;
    QString m_partnerEmail;
    bool m_partnerDropped = false;
};

// The answers of a request's next polls ({"status": "approved", ...}), as the QML cases give them.
inline void scriptApproval(const TestCloudServer &server, const QString &requestId, const QVariantList &states)
{
    QJsonArray script;
    for (const QVariant &state : states)
        script.append(QJsonObject::fromVariantMap(state.toMap()));
    cloudFunction(server, QStringLiteral("testScriptApproval"), {{"requestId", requestId}, {"script", script}});
}
