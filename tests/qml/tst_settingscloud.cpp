// The Qt Quick Test runner of the settings tabs' cloud rows: a real main
// controller signed in to an account of the test cloud, whose partner
// fixtures and user record the cases set and read, and the coach's real
// uploader with a stand-in of the anonymising proxy on 127.0.0.1. The QML
// cases reach them through `settingsRig`.
#include "CoachProxy.h"
#include "SettingsRig.h"
#include "approvals/ApprovalTestKit.h"
#include "support/TestCloudConfig.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTimer>
#include <QtQuickTest>

#include <memory>

class CloudSettingsRig : public SettingsRig
{
    Q_OBJECT

public:
    CloudSettingsRig(WindowControllerMain *main, TestCloudServer *server, StandInHttpServer *proxy)
        : SettingsRig(main, nullptr), m_server(server), m_proxy(proxy)
    {
    }

    // A new account of the test cloud, signed in once per run.
    Q_INVOKABLE bool signIn()
    {
        CPS *client = m_main->controllerParseServer();
        if (!m_user.isEmpty())
            return client->loggedIn() == CPS::LoggedIn;
        const QString name = TestCloudServer::uniqueUserName(QStringLiteral("settings"));
        m_userId = m_server->createUser(name, QStringLiteral("Secret123"));
        if (m_userId.isEmpty())
            return false;
        m_token = m_server->call("POST", QStringLiteral("login"), {{"username", name}, {"password", "Secret123"}})
                      .body.value(QStringLiteral("sessionToken")).toString().toUtf8();
        if (!waitForLogin(client, CPS::Guest) || !::signIn(client, name))
            return false;
        m_user = name;
        return true;
    }
    // A field of the account's record as the cloud keeps it.
    Q_INVOKABLE QVariant userField(const QString &name) const
    {
        return m_server->master("GET", QStringLiteral("users/") + m_userId).body.value(name).toVariant();
    }
    Q_INVOKABLE bool setCloudLock(bool locked) const
    {
        return m_server->master("PUT", QStringLiteral("users/") + m_userId, {{"lockPartners", locked}}).ok();
    }

    // The account's partners as given ({email, name, confirmed, activatesAt}),
    // unlocked, and the client's list fetched again.
    Q_INVOKABLE bool setPartners(const QVariantList &partners)
    {
        if (!setCloudLock(false))
            return false;
        const QJsonArray present = m_server->call("POST", QStringLiteral("functions/getAccountabilityPartners"), {}, m_token)
                                       .body.value(QStringLiteral("result")).toObject().value(QStringLiteral("partners")).toArray();
        for (const QJsonValue &partner : present) {
            if (!m_server->call("POST", QStringLiteral("functions/removeAccountabilityPartner"),
                                {{"partnerId", partner.toObject().value(QStringLiteral("id"))}}, m_token).ok())
                return false;
        }
        for (const QVariant &entry : partners) {
            const QVariantMap partner = entry.toMap();
            const QString email = partner.value(QStringLiteral("email")).toString();
            if (!m_server->call("POST", QStringLiteral("functions/addAccountabilityPartner"),
                                {{"email", email}, {"name", partner.value(QStringLiteral("name")).toString()}}, m_token).ok())
                return false;
            if (partner.value(QStringLiteral("confirmed")).toBool() && !confirmPartner(email, partner.value(QStringLiteral("activatesAt")).toString()))
                return false;
        }
        return refreshPartners();
    }
    // The partner accepts the invitation (on the cloud only).
    Q_INVOKABLE bool confirmPartner(const QString &email, const QString &activatesAt = QString()) const
    {
        return !cloudFunction(*m_server, QStringLiteral("testConfirmPartner"),
                              {{"username", m_user}, {"email", email}, {"activatesAt", activatesAt}})
                    .value(QStringLiteral("id")).toString().isEmpty();
    }
    Q_INVOKABLE bool refreshPartners()
    {
        CPS *client = m_main->controllerParseServer();
        QSignalSpy changed(client, &CPS::partnersChanged);
        client->fetchPartners();
        return changed.wait(20000);
    }
    Q_INVOKABLE QString uniqueEmail(const QString &stem) const
    {
        return TestCloudServer::uniqueUserName(stem);
    }
    Q_INVOKABLE int partnerCalls(const QString &function) const { return callCount(*m_server, m_user, function); }

    // The coach's anonymous token for the next uploads, answered by the proxy
    // stand-in (or refused with that status); the cached one is dropped.
    Q_INVOKABLE void useCoachToken(int status = 200)
    {
        m_coachToken = answerCoachToken(*m_proxy, m_main->getAnonymousUploader(), status);
    }
    // The coach functions' calls of the token, and failing its next one.
    Q_INVOKABLE int coachCalls(const QString &function) const
    {
        int n = 0;
        for (const QJsonValue &call : coachRecord())
            n += call.toObject().value(QStringLiteral("function")).toString() == function ? 1 : 0;
        return n;
    }
    Q_INVOKABLE bool failNextCoachCall() const
    {
        const int next = int(coachRecord().size()) + 1;
        return m_server->master("POST", QStringLiteral("functions/testScriptAnonymousCalls"),
                                {{"anonymousToken", m_coachToken}, {"fail", QJsonArray{next}}}).ok();
    }
    // The coach's upload one second after consent has been given has run.
    Q_INVOKABLE bool consentUploadDone() const { return ::consentUploadDone(m_main->getAnonymousUploader()); }

private:
    QJsonArray coachRecord() const
    {
        return m_server->master("POST", QStringLiteral("functions/testAnonymousCalls"), {{"anonymousToken", m_coachToken}})
            .body.value(QStringLiteral("result")).toArray();
    }

    TestCloudServer *m_server;
    StandInHttpServer *m_proxy;
    QString m_user;
    QString m_userId;
    QByteArray m_token;
    QString m_coachToken;
};

class SettingsCloudSetup : public SettingsRunnerSetup
{
    Q_OBJECT

public:
    SettingsCloudSetup() : SettingsRunnerSetup(QStringLiteral("zelmora-settingscloud"), "tst_settingscloud") {}

public slots:
    void applicationAvailable()
    {
        m_clock = TestClock::install(QDateTime(QDate(2026, 3, 4), QTime(9, 30), Qt::UTC));
        SettingsManager::instance()->load(SettingsManager::TOOLS);
        m_proxy = startCoachCloud(m_server);
        QmlSetup::registerTypes();
        m_main = std::make_unique<WindowControllerMain>();
        m_main->loadPlans();
        m_rig = std::make_unique<CloudSettingsRig>(m_main.get(), &m_server, m_proxy.get());
    }

private:
    TestCloudServer m_server;
    std::unique_ptr<StandInHttpServer> m_proxy;
};

QUICK_TEST_MAIN_WITH_SETUP(zelmora_settingscloud, SettingsCloudSetup)

#include "tst_settingscloud.moc"
