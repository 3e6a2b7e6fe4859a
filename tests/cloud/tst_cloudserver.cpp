// The test cloud itself: what the client tests rely on of the fixture.
#include "support/TestCloudServer.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QtTest>

class TestCloudServerFixture : public QObject
{
    Q_OBJECT

private:
    TestCloudServer m_server;

private slots:
    void initTestCase()
    {
        QVERIFY2(m_server.load(), qPrintable(m_server.error()));
    }

    void guestAccountExists()
    {
        const auto reply = m_server.call("POST", QStringLiteral("login"),
                                         {{QStringLiteral("username"), QStringLiteral("guestauth")},
                                          {QStringLiteral("password"), m_server.guestPassword()}});
        QCOMPARE(reply.status, 200);
        QVERIFY(reply.body.value(QStringLiteral("sessionToken")).isString());
    }

    void restKeyIsRequired()
    {
        const auto reply = m_server.call("GET", QStringLiteral("classes/Plan"));
        QVERIFY(reply.ok());
        // The same request without the REST key is refused.
        QNetworkAccessManager manager;
        QNetworkRequest request(QUrl(m_server.baseAddress() + QStringLiteral("classes/Plan")));
        request.setRawHeader("X-Parse-Application-Id", m_server.applicationId());
        QNetworkReply *bare = manager.get(request);
        QSignalSpy done(bare, &QNetworkReply::finished);
        QVERIFY(done.wait(10000));
        QCOMPARE(bare->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 403);
        delete bare;
    }

    void userFieldsAndSessions()
    {
        const QString name = TestCloudServer::uniqueUserName(QStringLiteral("fixture"));
        const QString id = m_server.createUser(name, QStringLiteral("Secret123"), {{QStringLiteral("lockApp"), true}});
        QVERIFY(!id.isEmpty());
        const auto login = m_server.call("POST", QStringLiteral("login"),
                                         {{QStringLiteral("username"), name}, {QStringLiteral("password"), QStringLiteral("Secret123")}});
        QCOMPARE(login.body.value(QStringLiteral("lockApp")).toBool(), true);
        const QByteArray token = login.body.value(QStringLiteral("sessionToken")).toString().toUtf8();
        QVERIFY(m_server.sessionValid(token));
        QVERIFY(m_server.call("POST", QStringLiteral("logout"), QJsonObject(), token).ok());
        QVERIFY(!m_server.sessionValid(token));
    }

    void mailsAreRecorded()
    {
        const QString name = TestCloudServer::uniqueUserName(QStringLiteral("mail"));
        QVERIFY(!m_server.createUser(name, QStringLiteral("Secret123")).isEmpty());
        const auto mails = m_server.master("POST", QStringLiteral("functions/testMails"), {{QStringLiteral("to"), name}});
        QVERIFY(mails.ok());
        QCOMPARE(mails.body.value(QStringLiteral("result")).toArray().size(), 1); // the sign-up's verification mail
    }
};

QTEST_GUILESS_MAIN(TestCloudServerFixture)
#include "tst_cloudserver.moc"
