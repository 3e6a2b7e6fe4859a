// Accountability partners against the real test cloud: the list fetched at
// login and after each change, adding (with the backend's refusals),
// removing, locking, the activation of delayed partners, and the refusals
// for a missing login and for the shared guest. A stand-in serves the
// replies the real backend does not give (fields missing, a letter case
// off, no answer at all).
#include "approvals/ApprovalTestKit.h"
#include "store/settings/SettingsManager.h"
#include "support/LogCapture.h"

#include <QTest>

// One namespace per test file: several are built as one compile.
namespace tst_partners {

namespace {
const QByteArray kToken = "r:partners-standin";

QVariantMap partnerNamed(const QVariantList &partners, const QString &email)
{
    for (const QVariant &partner : partners)
        if (partner.toMap().value(QStringLiteral("email")).toString() == email)
            return partner.toMap();
    return {};
}
} // namespace

class TestPartners : public QObject
{
    Q_OBJECT

    TestCloudServer m_server;
    std::unique_ptr<CloudClientRig> m_rig;
    std::unique_ptr<CPS> m_client;

    // A new account, signed in, with its first fetch applied.
    QString signedInUser(const QString &stem)
    {
        const QString name = TestCloudServer::uniqueUserName(stem);
        if (m_server.createUser(name, QStringLiteral("Secret123")).isEmpty())
            return {};
        QSignalSpy fetched(m_client.get(), &CPS::partnersChanged);
        if (!signIn(m_client.get(), name) || !waitFor(fetched, 1))
            return {};
        return name;
    }

    bool refetch()
    {
        QSignalSpy fetched(m_client.get(), &CPS::partnersChanged);
        m_client->fetchPartners();
        return waitFor(fetched, 1);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_server.load(), qPrintable(m_server.error()));
        QCoreApplication::setOrganizationName(QStringLiteral("ZelmoraTests"));
        // One data folder for the run: the settings store settles its folders once.
        m_rig = std::make_unique<CloudClientRig>(QStringLiteral("partners"));
        SettingsManager::instance()->load(SettingsManager::TOOLS);
    }
    void init()
    {
        m_rig->pointAt(m_server);
        m_client = m_rig->client();
    }
    void cleanup()
    {
        m_client.reset();
        ControllerParseServer::setTimeScale(1.0);
    }

    void addConfirmAndRemove()
    {
        const QString name = signedInUser(QStringLiteral("partners"));
        QVERIFY(!name.isEmpty());
        QVERIFY(m_client->partners().isEmpty());
        QVERIFY(!m_client->hasPartners());

        const QString email = TestCloudServer::uniqueUserName(QStringLiteral("buddy"));
        QSignalSpy added(m_client.get(), &CPS::partnerAdded);
        QSignalSpy fetched(m_client.get(), &CPS::partnersChanged);
        QSignalSpy loading(m_client.get(), &CPS::partnerLoadingChanged);
        m_client->addPartner(email, QString());
        QVERIFY(m_client->partnerLoading());
        QVERIFY(waitFor(added, 1));
        QCOMPARE(added.first().first().toString(), email);
        QVERIFY(waitFor(fetched, 1));
        QCOMPARE(m_client->partners().size(), 1);
        QVariantMap partner = m_client->partners().first().toMap();
        QCOMPARE(partner.value("status").toString(), QStringLiteral("pending"));
        QCOMPARE(partner.value("name").toString(), QString());
        QVERIFY(!m_client->hasPartners());
        QVERIFY(!m_client->partnerLoading());
        // The name goes up even when empty.
        const QJsonObject addCall = cloudCalls(m_server, name).at(1).toObject();
        QCOMPARE(addCall.value("params").toObject(), (QJsonObject{{"email", email}, {"name", ""}}));

        cloudFunction(m_server, QStringLiteral("testConfirmPartner"), {{"username", name}, {"email", email}});
        QSignalSpy has(m_client.get(), &CPS::hasPartnersChanged);
        QVERIFY(refetch());
        QCOMPARE(has.count(), 1);
        QVERIFY(m_client->hasPartners());
        partner = m_client->partners().first().toMap();
        QCOMPARE(partner.keys(), (QStringList{"activatesAt", "confirmedAt", "email", "id", "name", "status"}));
        QCOMPARE(partner.value("confirmedAt").toString(), QStringLiteral("2026-01-05T09:30:00.000Z"));

        QSignalSpy removed(m_client.get(), &CPS::partnerRemoved);
        fetched.clear();
        m_client->removePartner(partner.value("id").toString());
        QVERIFY(waitFor(removed, 1));
        QVERIFY(waitFor(fetched, 1));
        QVERIFY(m_client->partners().isEmpty());
        QVERIFY(!m_client->hasPartners());
    }

    void backendRefusalReachesTheScreen()
    {
        QVERIFY(!signedInUser(QStringLiteral("refusal")).isEmpty());
        QSignalSpy failed(m_client.get(), &CPS::partnerAddFailed);
        m_client->addPartner(QStringLiteral("not an address"), QStringLiteral("Pat"));
        QVERIFY(waitFor(failed, 1));
        QCOMPARE(failed.first().first().toString(), QStringLiteral("A valid e-mail address is required."));
        QVERIFY(!m_client->partnerLoading());
    }

    void lockedManagement()
    {
        const QString name = signedInUser(QStringLiteral("locked"));
        QVERIFY(!name.isEmpty());
        const QString email = TestCloudServer::uniqueUserName(QStringLiteral("kept"));
        QSignalSpy added(m_client.get(), &CPS::partnerAdded);
        QSignalSpy fetched(m_client.get(), &CPS::partnersChanged);
        m_client->addPartner(email, QStringLiteral("Kept"));
        QVERIFY(waitFor(added, 1));
        QVERIFY(waitFor(fetched, 1)); // the fetch after the add brings the account's lock state

        m_client->setLockPartnersCloud(true);
        QVERIFY(m_client->lockPartners());
        // The account field is written.
        QTRY_VERIFY_WITH_TIMEOUT(m_server.master("GET", "users/" + m_client->userObjectId()).body.value("lockPartners").toBool(), 10000);

        QSignalSpy failed(m_client.get(), &CPS::partnerAddFailed);
        m_client->addPartner(QStringLiteral("other@example.com"), QString());
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.first().first().toString(), QStringLiteral("Accountability partner management is locked."));
        QVERIFY(refetch());
        const int removes = callCount(m_server, name, QStringLiteral("removeAccountabilityPartner"));
        m_client->removePartner(partnerNamed(m_client->partners(), email).value("id").toString());
        QVERIFY(!m_client->partnerLoading());
        QCOMPARE(m_client->partners().size(), 1);

        // The account's value comes back with every fetch.
        QVERIFY(m_server.setUserFields(m_client->userObjectId(), {{"lockPartners", false}}));
        QVERIFY(refetch());
        QVERIFY(!m_client->lockPartners());
        QCOMPARE(callCount(m_server, name, QStringLiteral("removeAccountabilityPartner")), removes);
    }

    // Two delayed partners: one call activates both, then the list is fetched again.
    void delayedPartnersActivatedOnce()
    {
        const QString name = signedInUser(QStringLiteral("delayed"));
        QVERIFY(!name.isEmpty());
        // Nothing confirmed yet: nothing is sent.
        m_client->activateDelayedPartners();
        for (const char *stem : {"first", "second"}) {
            const QString email = TestCloudServer::uniqueUserName(QString::fromLatin1(stem));
            QSignalSpy added(m_client.get(), &CPS::partnerAdded);
            m_client->addPartner(email, QString());
            QVERIFY(waitFor(added, 1));
            cloudFunction(m_server, QStringLiteral("testConfirmPartner"),
                          {{"username", name}, {"email", email}, {"activatesAt", "2026-12-20T10:00:00.000Z"}});
        }
        QVERIFY(refetch());
        QVERIFY(m_client->hasPartners());
        m_client->activateDelayedPartners();
        QVERIFY(!m_client->partnerLoading());
        // A fetch still on its way from the adds may answer first: wait for the list read after the activation.
        const auto noneDelayed = [this] {
            for (const QVariant &partner : m_client->partners())
                if (!partner.toMap().value("activatesAt").toString().isEmpty())
                    return false;
            return true;
        };
        QTRY_VERIFY_WITH_TIMEOUT(noneDelayed(), 15000);
        QCOMPARE(callCount(m_server, name, QStringLiteral("activateDelayedPartners")), 1);
        // None delayed any more: nothing is sent.
        m_client->activateDelayedPartners();
        QCOMPARE(callCount(m_server, name, QStringLiteral("activateDelayedPartners")), 1);
    }

    void withoutOwnAccount_data()
    {
        QTest::addColumn<bool>("guest");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<QString>("addError");
        QTest::newRow("logged out") << false << false << QStringLiteral("You must be logged in.");
        QTest::newRow("logged out and locked") << false << true << QStringLiteral("Accountability partner management is locked.");
        QTest::newRow("shared guest") << true << false
                                      << QStringLiteral("Accountability partners need your own account. Please sign in.");
    }
    void withoutOwnAccount()
    {
        QFETCH(bool, guest);
        QFETCH(bool, locked);
        QFETCH(QString, addError);
        if (guest)
            QVERIFY(signIn(m_client.get(), QString()));
        m_client->setLockPartners(locked);
        QSignalSpy failed(m_client.get(), &CPS::partnerAddFailed);
        QSignalSpy lockFailed(m_client.get(), &CPS::lockPartnersFailed);
        m_client->addPartner(QStringLiteral("pat@example.com"), QStringLiteral("Pat"));
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.first().first().toString(), addError);
        // Nothing is sent: a send would have raised the loading flag.
        m_client->fetchPartners();
        m_client->removePartner(QStringLiteral("p1"));
        m_client->activateDelayedPartners();
        QVERIFY(!m_client->partnerLoading());
        m_client->setLockPartnersCloud(true);
        QCOMPARE(lockFailed.count(), guest ? 1 : 0);
        QCOMPARE(m_client->lockPartners(), !guest || locked);
    }

    void unusualRepliesFromAStandIn()
    {
        StandInHttpServer standIn;
        m_client.reset();
        m_rig->pointAt(standIn);
        ControllerParseServer::setTimeScale(0.2);
        m_client = m_rig->client();
        standIn.serve(QStringLiteral("/parse/login"),
                      json({{"objectId", "u1"}, {"sessionToken", QString::fromLatin1(kToken)}, {"username", "sam@example.com"}}));
        standIn.serve(QStringLiteral("/parse/classes/Plan"), R"({"results":[]})");
        const QString fetch = QStringLiteral("/parse/functions/getAccountabilityPartners");
        standIn.script(fetch, {reply(200, R"({"result":{"lockPartners":true,"partners":[{"id":"p1","email":"a@example.com","status":"Confirmed","name":7}]}})"),
                               reply(200, R"({"result":{}})"),
                               reply(500, R"({"code":141,"error":"down"})")});
        QSignalSpy fetched(m_client.get(), &CPS::partnersChanged);
        QVERIFY(signIn(m_client.get(), QStringLiteral("sam@example.com")));
        QVERIFY(waitFor(fetched, 1));
        StandInHttpServer::Request sent;
        for (const StandInHttpServer::Request &request : standIn.received())
            if (request.path == fetch)
                sent = request;
        QCOMPARE(sent.header("X-Parse-Session-Token"), kToken);
        QCOMPARE(sent.body, QByteArray("{}"));
        // A letter case off is no confirmation; a field that is no text reads as empty.
        QVERIFY(!m_client->hasPartners());
        QVERIFY(m_client->lockPartners());
        QCOMPARE(m_client->partners().first().toMap().value("name").toString(), QString());
        QCOMPARE(m_client->partners().first().toMap().value("activatesAt").toString(), QString());

        m_client->fetchPartners();
        QVERIFY(waitFor(fetched, 2));
        QVERIFY(m_client->partners().isEmpty());
        QVERIFY(!m_client->lockPartners());

        // A failed fetch changes nothing and says nothing.
        LogCapture log;
        m_client->fetchPartners();
        QTRY_VERIFY_WITH_TIMEOUT(!m_client->partnerLoading(), 10000);
        QCOMPARE(fetched.count(), 2);
        QVERIFY(log.contains(QStringLiteral("fetchPartners failed:")));

        // No answer: the call gives up after its time-out.
        StandInHttpServer::Route hang;
        hang.behaviour = StandInHttpServer::Behaviour::Hang;
        standIn.set(QStringLiteral("/parse/functions/addAccountabilityPartner"), hang);
        m_client->setLockPartners(false);
        QSignalSpy failed(m_client.get(), &CPS::partnerAddFailed);
        m_client->addPartner(QStringLiteral("late@example.com"), QString());
        QVERIFY(waitFor(failed, 1, 15000));
        QCOMPARE(failed.first().first().toString(), QStringLiteral("The cloud did not answer in time."));
        QVERIFY(!m_client->partnerLoading());
    }
};

} // namespace tst_partners

QTEST_GUILESS_MAIN(tst_partners::TestPartners)
#include "tst_partners.moc"
