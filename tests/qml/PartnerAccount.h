#pragma once

#include "approvals/ApprovalTestKit.h"

#include <QJsonArray>
#include <QVariantList>

// An account of the test cloud with one confirmed accountability partner,
// signed in on the program's cloud client, for the screens' runners that
// ask partners for approval.
class PartnerAccount
{
public:
    // The code the test cloud gives every partner request of 8 characters.
    static QString code() { return QStringLiteral("K7M2Q9X4"); }

    // Signs the client in to a new account (once per run); true once its partner list says so.
    bool signIn(TestCloudServer &server, CPS *client, const QString &stem)
    {
        if (!m_user.isEmpty()) {
            if (client->loggedIn() != CPS::LoggedIn && !::signIn(client, m_user))
                return false;
            client->setHasPartners(true);
            return true;
        }
        const QString name = TestCloudServer::uniqueUserName(stem);
        if (server.createUser(name, QStringLiteral("Secret123")).isEmpty())
            return false;
        const QByteArray token = server.call("POST", QStringLiteral("login"), {{"username", name}, {"password", "Secret123"}})
                                     .body.value(QStringLiteral("sessionToken")).toString().toUtf8();
        const QString email = TestCloudServer::uniqueUserName(QStringLiteral("partner"));
        if (!server.call("POST", QStringLiteral("functions/addAccountabilityPartner"), {{"email", email}, {"name", "Pat"}}, token).ok())
            return false;
        cloudFunction(server, QStringLiteral("testConfirmPartner"), {{"username", name}, {"email", email}});
        m_token = token;
        m_partnerEmail = email;
        if (!waitForLogin(client, CPS::Guest) || !::signIn(client, name))
            return false;
        QSignalSpy partners(client, &CPS::hasPartnersChanged);
        if (!client->hasPartners())
            client->fetchPartners();
        QDeadlineTimer deadline(20000);
        while (!client->hasPartners() && !deadline.hasExpired())
            partners.wait(200);
        m_user = name;
        return client->hasPartners();
    }

    // The answers of a request's next polls ({"status": "approved", ...}), then one poll.
    static bool scriptAndPoll(TestCloudServer &server, CPS *client, const QString &requestId, const QVariantList &states)
    {
        QJsonArray script;
        for (const QVariant &state : states)
            script.append(QJsonObject::fromVariantMap(state.toMap()));
        cloudFunction(server, QStringLiteral("testScriptApproval"), {{"requestId", requestId}, {"script", script}});
        client->checkApprovalRequests();
        return true;
    }

    const QString &user() const { return m_user; }
    const QByteArray &token() const { return m_token; }
    const QString &partnerEmail() const { return m_partnerEmail; }

private:
    QString m_user;
    QByteArray m_token;
    QString m_partnerEmail;
};
