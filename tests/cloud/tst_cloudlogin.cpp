// Login and the account session against the real test cloud.
#include "cloud/CloudTestKit.h"

#include <QJsonArray>
#include <QTimer>
#include <QtTest>

// One namespace per test file: several are built as one compile.
namespace tst_cloudlogin {

using CPS = ControllerParseServer;

class TestCloudLogin : public QObject
{
    Q_OBJECT

private:
    TestCloudServer m_server;
    std::unique_ptr<CloudClientRig> m_rig;
    std::unique_ptr<CPS> m_client;

    // The sessions the server keeps for an account.
    int sessionCount(const QString &userId) const
    {
        const QJsonObject where{{QStringLiteral("user"), CPS::userPointer(userId)}};
        const auto reply = m_server.master(
            "GET", QStringLiteral("classes/_Session?where=") +
                       QString::fromUtf8(QUrl::toPercentEncoding(QString::fromUtf8(json(where))))
                       + QStringLiteral("&count=1&limit=0"));
        return reply.ok() ? reply.body.value(QStringLiteral("count")).toInt() : -1;
    }

    bool logInAs(const QString &name, const QString &password)
    {
        QSignalSpy done(m_client.get(), &CPS::loggedInChanged);
        if (!m_client->setLoginInfo(name, password, QStringLiteral("Interactive")) || !m_client->startLogin())
            return false;
        return waitFor(done, 1, 20000);
    }

    QString newAccount(const QString &stem, const QJsonObject &fields = QJsonObject())
    {
        const QString name = TestCloudServer::uniqueUserName(stem);
        return m_server.createUser(name, QStringLiteral("Secret123"), fields).isEmpty() ? QString() : name;
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("ZelmoraTests"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_cloudlogin"));
        qRegisterMetaType<CPS::RequestType>();
        QVERIFY2(m_server.load(), qPrintable(m_server.error()));
    }

    void init()
    {
        m_rig = std::make_unique<CloudClientRig>(QStringLiteral("cloudlogin"));
        m_rig->pointAt(m_server);
        m_client = m_rig->client();
    }

    void cleanup()
    {
        m_client.reset();
        m_rig.reset();
    }

    void guestLogin()
    {
        QSignalSpy success(m_client.get(), &CPS::requestSuccess);
        QSignalSpy userId(m_client.get(), &CPS::userObjectIdChanged);
        m_client->startLoginTimer();
        QVERIFY(waitFor(success, 1, 20000));
        QCOMPARE(success.first().first().value<CPS::RequestType>(), CPS::LogIn);
        QCOMPARE(m_client->loggedIn(), int(CPS::Guest));
        QVERIFY(!m_client->userObjectId().isEmpty());
        QCOMPARE(userId.count(), 1);
        QVERIFY(!m_client->refreshPlanTimer()->isActive());
        QVERIFY(!m_client->hasUserEmail());
    }

    void signUpThenLogIn()
    {
        const QString name = TestCloudServer::uniqueUserName(QStringLiteral("signup"));
        m_client->setLoginInfo(name, QStringLiteral("Secret123"));
        QSignalSpy success(m_client.get(), &CPS::requestSuccess);
        QVERIFY(m_client->registerUser(name, QStringLiteral("Secret123")));
        QVERIFY(waitFor(success, 2, 20000));
        QCOMPARE(success.at(0).first().value<CPS::RequestType>(), CPS::SignUp);
        QCOMPARE(success.at(1).first().value<CPS::RequestType>(), CPS::LogIn);
        QCOMPARE(m_client->loggedIn(), int(CPS::LoggedIn));
        QVERIFY(m_client->hasUserEmail());
        QVERIFY(m_client->refreshPlanTimer()->isActive());
    }

    void wrongPassword()
    {
        const QString name = newAccount(QStringLiteral("wrong"));
        QVERIFY(!name.isEmpty());
        QStringList messages;
        connect(m_client.get(), &CPS::requestFail, this, [this, &messages] { messages << m_client->errorMessage(); });
        QSignalSpy fail(m_client.get(), &CPS::requestFail);
        m_client->setLoginInfo(name, QStringLiteral("NotThePassword1"));
        QVERIFY(m_client->startLogin());
        QVERIFY(waitFor(fail, 2, 20000));
        QCOMPARE(messages, (QStringList{QStringLiteral("Invalid username/password. (101)"),
                                        QStringLiteral("Invalid username or password.")}));
        QCOMPARE(m_client->loggedIn(), int(CPS::LoggedOut));
        QVERIFY(!m_client->loginRetryTimer()->isActive());
    }

    void nameIsSentLowerCased()
    {
        const QString name = newAccount(QStringLiteral("case"));
        QVERIFY(!name.isEmpty());
        QVERIFY(logInAs(name.toUpper(), QStringLiteral("Secret123")));
        QCOMPARE(m_client->loggedIn(), int(CPS::LoggedIn));
        QCOMPARE(m_client->username(), name.toUpper());
    }

    void accountSwitchesFromTheReply()
    {
        const QString name = newAccount(QStringLiteral("switches"),
                                        {{QStringLiteral("lockApp"), true},
                                         {QStringLiteral("enablePlans"), false},
                                         {QStringLiteral("lockPartners"), true},
                                         {QStringLiteral("anonDataOptIn"), true},
                                         {QStringLiteral("anonDataEnabled"), true},
                                         {QStringLiteral("aiCoachReportLimit"), 4}});
        QVERIFY(!name.isEmpty());
        QSignalSpy anon(m_client.get(), &CPS::anonDataLoaded);
        QSignalSpy limit(m_client.get(), &CPS::aiCoachReportLimitLoaded);
        QVERIFY(logInAs(name, QStringLiteral("Secret123")));
        QCOMPARE(m_client->loggedIn(), int(CPS::LoggedIn));
        QVERIFY(m_client->lockedMode());
        QVERIFY(!m_client->enablePlans());
        QVERIFY(m_client->lockPartners());
        QCOMPARE(anon.count(), 1);
        QCOMPARE(anon.first(), (QVariantList{true, true}));
        QCOMPARE(limit.count(), 1);
        QCOMPARE(limit.first().first().toInt(), 4);
    }

    void enterpriseAccountIsRejected()
    {
        const QString name = newAccount(QStringLiteral("enterprise"), {{QStringLiteral("organization"), QStringLiteral("org-1")}});
        QVERIFY(!name.isEmpty());
        LogCapture log;
        QSignalSpy success(m_client.get(), &CPS::requestSuccess);
        m_client->setLoginInfo(name, QStringLiteral("Secret123"));
        QVERIFY(m_client->startLogin());
        QTRY_VERIFY_WITH_TIMEOUT(log.contains(QStringLiteral("Scheduling login retry 1 / 5 in 5 seconds.")), 20000);
        m_client->loginRetryTimer()->stop();
        QCOMPARE(m_client->errorMessage(), QStringLiteral("Enterprise accounts must use the Parvenel application."));
        QCOMPARE(m_client->loggedIn(), int(CPS::LoggedOut));
        QCOMPARE(success.count(), 0);
        // The session the login made is ended on the server again.
        const QString id = m_server.master("GET", QStringLiteral("users?where=") + QString::fromUtf8(QUrl::toPercentEncoding(
                                                                                         QString::fromUtf8(json({{"username", name}})))))
                               .body.value(QStringLiteral("results")).toArray().first().toObject()
                               .value(QStringLiteral("objectId")).toString();
        QTRY_COMPARE_WITH_TIMEOUT(sessionCount(id), 0, 10000);
    }

    void logoutEndsTheServerSession()
    {
        const QString name = newAccount(QStringLiteral("logout"));
        QVERIFY(!name.isEmpty());
        QVERIFY(logInAs(name, QStringLiteral("Secret123")));
        const QString id = m_client->userObjectId();
        QCOMPARE(sessionCount(id), 1);
        LogCapture log;
        m_client->startLogout();
        QTRY_VERIFY_WITH_TIMEOUT(log.contains(QStringLiteral("Cloud session ended on the server")), 10000);
        QCOMPARE(sessionCount(id), 0);
        QCOMPARE(m_client->loggedIn(), int(CPS::LoggedOut));
    }

    void verificationMail()
    {
        const QString name = newAccount(QStringLiteral("verify"));
        QVERIFY(!name.isEmpty());
        const auto mails = [this, &name] {
            return m_server.master("POST", QStringLiteral("functions/testMails"), {{QStringLiteral("to"), name}})
                .body.value(QStringLiteral("result")).toArray().size();
        };
        QCOMPARE(mails(), 1); // the sign-up's
        QSignalSpy success(m_client.get(), &CPS::requestSuccess);
        QSignalSpy fail(m_client.get(), &CPS::requestFail);
        LogCapture log;
        QVERIFY(m_client->verifyEmail(name));
        QTRY_VERIFY_WITH_TIMEOUT(log.contains(QStringLiteral("VerifyEmail reply")), 10000);
        QCOMPARE(mails(), 2);
        QCOMPARE(success.count(), 0);
        QCOMPARE(fail.count(), 0);
    }

    void accountFieldIsWritten()
    {
        const QString name = newAccount(QStringLiteral("field"));
        QVERIFY(!name.isEmpty());
        QVERIFY(logInAs(name, QStringLiteral("Secret123")));
        LogCapture log;
        m_client->updateUserField(QStringLiteral("anonDataEnabled"), true);
        QTRY_VERIFY_WITH_TIMEOUT(log.contains(QStringLiteral("updateUserField success:")), 10000);
        const auto user = m_server.master("GET", QStringLiteral("users/") + m_client->userObjectId());
        QCOMPARE(user.body.value(QStringLiteral("anonDataEnabled")).toBool(), true);
    }
};

} // namespace tst_cloudlogin

QTEST_GUILESS_MAIN(tst_cloudlogin::TestCloudLogin)
#include "tst_cloudlogin.moc"
