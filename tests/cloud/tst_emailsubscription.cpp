// The account's e-mail subscription against a stand-in of the e-mail
// service: the check's states from its replies, the subscribe call, the
// beta-tester switch, the banner's dismissal, and the update prompt's skip
// and delayed download. The service key never reaches the log.
#include "cloud/CloudTestKit.h"

#include "cloud/AccountPrompts.h"
#include "store/controller/ControllerSettings.h"
#include "support/OpenRequests.h"
#include "support/TestSteadyClock.h"

#include <QtTest>

// One namespace per test file: several are built as one compile.
namespace tst_emailsubscription {

using CPS = ControllerParseServer;

namespace {
const QByteArray kAppKey = "0123456789abcdef0123456789abcdef";
const QByteArray kCredentials = "0123456789abcdef0123:fedcba9876543210fedc";
const QString kEmail = QStringLiteral("ann+news@example.com");
const QString kCheckPath = QStringLiteral("/v1/customers/ann%2Bnews%40example.com/attributes");
const QString kEntityPath = QStringLiteral("/api/v2/entity");

QByteArray customer(const QJsonObject &attributes)
{
    return json({{"customer", QJsonObject{{"attributes", attributes}}}});
}

QString computedTopics(const QJsonObject &topics)
{
    return QString::fromUtf8(json({{"topics", topics}}));
}

// Topic bits: 1 getting started, 2 product updates, 4 blog posts, 8 beta tester.
int topicsOf(const AccountPrompts &prompts)
{
    return (prompts.emailSubGettingStarted() ? 1 : 0) | (prompts.emailSubProductUpdates() ? 2 : 0)
           | (prompts.emailSubBlogPosts() ? 4 : 0) | (prompts.emailSubBetaTester() ? 8 : 0);
}
} // namespace

class TestEmailSubscription : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestDataDir> m_settingsData;
    std::unique_ptr<CloudClientRig> m_rig;
    std::unique_ptr<StandInHttpServer> m_service;
    std::unique_ptr<CPS> m_cloud;
    std::unique_ptr<ControllerSettings> m_settings;
    std::unique_ptr<AccountPrompts> m_prompts;
    int m_coachEnabled = 0;
    bool m_plansShown = false;

    static SettingsManager *store() { return SettingsManager::instance(); }

    bool handled(int replies = 1)
    {
        QSignalSpy spy(m_prompts.get(), &AccountPrompts::subscriptionReplyHandled);
        return waitFor(spy, replies);
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("ZelmoraTests"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_emailsubscription"));
        m_settingsData = std::make_unique<TestDataDir>(QStringLiteral("emailsubscription-settings"));
        store()->load(SettingsManager::TOOLS);
    }

    void init()
    {
        for (auto type : {SettingsManager::EMAIL_SUBSCRIBE_STATUS, SettingsManager::EMAIL_SUBSCRIBE_DISMISSED_AT,
                          SettingsManager::BETA_TESTER_CACHED, SettingsManager::SKIPPED_UPDATE_VERSION,
                          SettingsManager::PENDING_UPDATE_VERSION})
            store()->save(type, QVariant());
        m_rig = std::make_unique<CloudClientRig>(QStringLiteral("emailsubscription"));
        m_service = std::make_unique<StandInHttpServer>();
        // The service's addresses and keys are settings of the cloud account file.
        CloudConfig config;
        config.baseAddress = m_service->base() + QStringLiteral("/parse/");
        config.emailCustomerAddress = m_service->base();
        config.emailTrackingAddress = m_service->base() + QStringLiteral("/");
        config.emailAppApiKey = kAppKey;
        config.emailTrackingCredentials = kCredentials;
        config.save(CloudConfig::accountFilePath());
        // No approval requests of an earlier case: their polls would go to this case's stand-in.
        SettingsManager::instance()->save(SettingsManager::APPROVAL_PENDING_REQUESTS, QString());
        SettingsManager::instance()->save(SettingsManager::SUPPORT_PENDING_REQUEST, QString());
        m_cloud = m_rig->client();
        m_cloud->setUsername(kEmail);
        m_settings = std::make_unique<ControllerSettings>();
        m_prompts = std::make_unique<AccountPrompts>(m_cloud.get(), m_settings.get());
        m_prompts->setConfig(CloudConfig::load());
        m_coachEnabled = 0;
        m_plansShown = false;
        AccountPrompts::Hooks hooks;
        hooks.enableCoachActions = [this] { ++m_coachEnabled; };
        hooks.showPlansTab = [this] { m_plansShown = true; };
        m_prompts->setHooks(hooks);
    }

    void cleanup()
    {
        m_prompts.reset();
        m_settings.reset();
        m_cloud.reset();
        m_service.reset();
        m_rig.reset();
    }

    void serviceSettingsAreRead()
    {
        const CloudConfig config = CloudConfig::load();
        QCOMPARE(config.emailCustomerAddress, m_service->base());
        QCOMPARE(config.emailTrackingAddress, m_service->base()); // without its last "/"
        QCOMPARE(config.emailAppApiKey, kAppKey);
        QCOMPARE(config.emailTrackingCredentials, kCredentials);
    }

    void noAccountNameSendsNothing()
    {
        m_cloud->setUsername(QString());
        m_prompts->setEmailSubscriptionStatus(3);
        m_prompts->checkEmailSubscription();
        QCOMPARE(m_prompts->emailSubscriptionStatus(), 0);
        QCOMPARE(openRequests(*m_prompts), QStringList());
        QVERIFY(m_service->received().isEmpty());
    }

    void check_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("http");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("topics");
        QTest::addColumn<int>("storedAfter");
        QTest::addColumn<bool>("beta");
        const int defaults = 1 | 2 | 4;
        QTest::newRow("unknown address") << 0 << 404 << QByteArray("{}") << 1 << defaults << 0 << false;
        QTest::newRow("failed, status 2 stored") << 2 << 500 << QByteArray("{}") << 3 << defaults << 2 << false;
        QTest::newRow("unsubscribed with every topic")
            << 0 << 200
            << customer({{"unsubscribed", true}, {"_cio_subscription_preferences_computed",
                          computedTopics({{"topic_7", true}, {"topic_8", true}, {"topic_9", true}, {"topic_10", true}})}})
            << 1 << 15 << 1 << true;
        QTest::newRow("blog posts alone") << 0 << 200 << customer({{"blog_posts", true}}) << 1 << 4 << 1 << false;
        QTest::newRow("text true") << 0 << 200 << customer({{"getting_started", "true"}}) << 2 << 1 << 2 << false;
        QTest::newRow("text True") << 0 << 200 << customer({{"getting_started", "True"}}) << 1 << 0 << 1 << false;
        QTest::newRow("computed topics decide")
            << 0 << 200
            << customer({{"product_updates", true},
                         {"_cio_subscription_preferences_computed", computedTopics({{"topic_7", false}, {"topic_9", true}})}})
            << 1 << 4 << 1 << false;
        QTest::newRow("computed topic as text is false")
            << 0 << 200
            << customer({{"_cio_subscription_preferences_computed", computedTopics({{"topic_8", "true"}, {"topic_9", true}})}})
            << 1 << 4 << 1 << false;
        QTest::newRow("empty computed topics: attributes stand")
            << 0 << 200
            << customer({{"product_updates", true}, {"_cio_subscription_preferences_computed", computedTopics({})}})
            << 2 << 2 << 2 << false;
        QTest::newRow("not JSON") << 2 << 200 << QByteArray("<html>") << 1 << 0 << 1 << false;
    }

    void check()
    {
        QFETCH(int, stored);
        QFETCH(int, http);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(int, topics);
        QFETCH(int, storedAfter);
        QFETCH(bool, beta);
        if (stored)
            store()->save(SettingsManager::EMAIL_SUBSCRIBE_STATUS, stored);
        m_service->set(kCheckPath, reply(http, body));
        LogCapture log;
        QSignalSpy statuses(m_prompts.get(), &AccountPrompts::emailSubscriptionStatusChanged);
        m_prompts->checkEmailSubscription();
        QVERIFY(handled());

        QCOMPARE(m_service->received().size(), 1);
        const StandInHttpServer::Request &request = m_service->received().first();
        QCOMPARE(request.method, QByteArray("GET"));
        QCOMPARE(request.target, kCheckPath + QStringLiteral("?id_type=email"));
        QCOMPARE(request.header("Authorization"), "Bearer " + kAppKey);
        QCOMPARE(m_prompts->emailSubscriptionStatus(), status);
        if (stored == 2)
            QCOMPARE(statuses.first().first().toInt(), 2);
        QCOMPARE(topicsOf(*m_prompts), topics);
        QCOMPARE(store()->load(SettingsManager::EMAIL_SUBSCRIBE_STATUS).toInt(), storedAfter);
        QCOMPARE(store()->load(SettingsManager::BETA_TESTER_CACHED).toBool(), beta);
        QCOMPARE(m_coachEnabled, beta ? 1 : 0);
        for (const QString &line : log.lines())
            QVERIFY2(!line.contains(QString::fromLatin1(kAppKey)), qPrintable(line));
    }

    void subscribe_data()
    {
        QTest::addColumn<int>("choices");
        QTest::addColumn<int>("status");
        QTest::newRow("none: unsubscribed") << 0 << 1;
        QTest::newRow("blog posts alone") << 4 << 2;
        QTest::newRow("all") << 15 << 2;
    }

    void subscribe()
    {
        QFETCH(int, choices);
        QFETCH(int, status);
        m_service->set(kEntityPath, reply(200, "{}"));
        LogCapture log;
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        m_prompts->subscribeToUpdates(kEmail, choices & 1, choices & 2, choices & 4, choices & 8);
        QVERIFY(handled());
        const StandInHttpServer::Request &request = m_service->received().first();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.path, kEntityPath);
        QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(request.header("Authorization"), "Basic " + kCredentials.toBase64());
        const QJsonObject body = bodyOf(request);
        QCOMPARE(body.value("type").toString(), QStringLiteral("person"));
        QCOMPARE(body.value("action").toString(), QStringLiteral("identify"));
        QCOMPARE(body.value("identifiers").toObject().value("email").toString(), kEmail);
        const QJsonObject attributes = body.value("attributes").toObject();
        QCOMPARE(attributes.value("unsubscribed").toBool(), choices == 0);
        QCOMPARE(attributes.value("blog_posts").toBool(), bool(choices & 4));
        QCOMPARE(attributes.value("subscribed_from").toString(), QStringLiteral("desktop_app"));
        QVERIFY(attributes.value("subscribed_at").isDouble());
        QVERIFY(attributes.value("subscribed_at").toInteger() >= before);
        const QJsonObject topics = attributes.value("cio_subscription_preferences").toObject().value("topics").toObject();
        QCOMPARE(topics, (QJsonObject{{"topic_7", bool(choices & 1)}, {"topic_8", bool(choices & 2)},
                                      {"topic_9", bool(choices & 4)}, {"topic_10", bool(choices & 8)}}));
        QCOMPARE(m_prompts->emailSubscriptionStatus(), status);
        QCOMPARE(store()->load(SettingsManager::EMAIL_SUBSCRIBE_STATUS).toInt(), status);
        QCOMPARE(topicsOf(*m_prompts), choices);
        QVERIFY(store()->load(SettingsManager::BETA_TESTER_CACHED).isNull());
        for (const QString &line : log.lines())
            QVERIFY2(!line.contains(QString::fromLatin1(kCredentials.toBase64())) && !line.contains(QString::fromLatin1(kCredentials)),
                     qPrintable(line));
    }

    void failedSubscribeChangesNothing()
    {
        m_service->set(kEntityPath, reply(401, R"({"meta":{"error":"unauthorized"}})"));
        m_prompts->setEmailSubscriptionStatus(1);
        m_prompts->subscribeToUpdates(kEmail, true, true, false, false);
        QVERIFY(handled());
        QCOMPARE(m_prompts->emailSubscriptionStatus(), 1);
        QCOMPARE(topicsOf(*m_prompts), 1 | 2 | 4);
        QVERIFY(store()->load(SettingsManager::EMAIL_SUBSCRIBE_STATUS).isNull());
    }

    void emptyAddressSubscribesNothing()
    {
        m_prompts->subscribeToUpdates(QString(), true, true, true, true);
        QCOMPARE(openRequests(*m_prompts), QStringList());
        QVERIFY(m_service->received().isEmpty());
    }

    void betaTesterForcesProductUpdates()
    {
        m_service->set(kEntityPath, reply(200, "{}"));
        m_prompts->setEmailSubProductUpdates(false);
        m_prompts->setEmailSubBlogPosts(false);
        m_prompts->enableBetaTester();
        QCOMPARE(m_coachEnabled, 1);
        QVERIFY(handled());
        const QJsonObject attributes = bodyOf(m_service->received().first()).value("attributes").toObject();
        QCOMPARE(attributes.value("getting_started").toBool(), true);
        QCOMPARE(attributes.value("product_updates").toBool(), true);
        QCOMPARE(attributes.value("blog_posts").toBool(), false);
        QCOMPARE(attributes.value("beta_tester").toBool(), true);
        QCOMPARE(topicsOf(*m_prompts), 1 | 2 | 8);
    }

    void dismissal_data()
    {
        QTest::addColumn<qint64>("ago");
        QTest::addColumn<bool>("dismissed");
        QTest::newRow("29 days 23 hours ago") << qint64(29 * 86400 + 23 * 3600) << true;
        QTest::newRow("exactly 30 days ago") << qint64(30 * 86400) << false;
        QTest::newRow("in the future") << qint64(-3600) << true;
    }

    void dismissal()
    {
        QFETCH(qint64, ago);
        QFETCH(bool, dismissed);
        QVERIFY(!m_prompts->isEmailSubscribeDismissed());
        store()->save(SettingsManager::EMAIL_SUBSCRIBE_DISMISSED_AT, QDateTime::currentSecsSinceEpoch() - ago);
        QCOMPARE(m_prompts->isEmailSubscribeDismissed(), dismissed);
    }

    void dismissHidesTheBanner()
    {
        m_prompts->setEmailSubscriptionStatus(1);
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        m_prompts->dismissEmailSubscribe();
        QCOMPARE(m_prompts->emailSubscriptionStatus(), 0);
        QVERIFY(store()->load(SettingsManager::EMAIL_SUBSCRIBE_DISMISSED_AT).toLongLong() >= before);
        QVERIFY(m_prompts->isEmailSubscribeDismissed());
    }

    void showSubscribe()
    {
        QSignalSpy requested(m_prompts.get(), &AccountPrompts::showSubscribeRequested);
        m_prompts->requestShowSubscribe();
        QVERIFY(m_plansShown);
        QCOMPARE(requested.count(), 1);
    }

    void skipUpdateVersion_data()
    {
        QTest::addColumn<QString>("latest");
        QTest::addColumn<QString>("skipped");
        QTest::newRow("a version") << " 7.7.2.9 " << "7.7.2.9";
        QTest::newRow("only spaces") << "   " << "";
    }

    void skipUpdateVersion()
    {
        QFETCH(QString, latest);
        QFETCH(QString, skipped);
        store()->save(SettingsManager::PENDING_UPDATE_VERSION, QStringLiteral("7.7.2.9"));
        m_settings->setLatestVersion(latest);
        QSignalSpy changed(m_settings.get(), &ControllerSettings::latestVersionChanged);
        m_prompts->skipUpdateVersion();
        QCOMPARE(store()->load(SettingsManager::SKIPPED_UPDATE_VERSION).toString(), skipped);
        QCOMPARE(store()->load(SettingsManager::PENDING_UPDATE_VERSION).toString(),
                 skipped.isEmpty() ? QStringLiteral("7.7.2.9") : QString());
        QCOMPARE(m_settings->latestVersion(), skipped.isEmpty() ? latest : QString());
        QCOMPARE(changed.count(), skipped.isEmpty() ? 0 : 1);
    }

    void eachDownloadCallStartsItsOwnDelay()
    {
        ScopedSteadyClock steady;
        LogCapture log;
        m_prompts->downloadUpdate();
        steady->advance(AccountPrompts::kDownloadDelayMs / 2);
        m_prompts->downloadUpdate();
        steady->advance(AccountPrompts::kDownloadDelayMs / 2 - 1);
        QCOMPARE(log.count(QStringLiteral("downloadUpdate()")), 0);
        steady->advance(1);
        QCOMPARE(log.count(QStringLiteral("downloadUpdate()")), 1);
        steady->advance(AccountPrompts::kDownloadDelayMs / 2 - 1);
        QCOMPARE(log.count(QStringLiteral("downloadUpdate()")), 1);
        steady->advance(1);
        QCOMPARE(log.count(QStringLiteral("downloadUpdate()")), 2);
    }
};

} // namespace tst_emailsubscription

QTEST_GUILESS_MAIN(tst_emailsubscription::TestEmailSubscription)
#include "tst_emailsubscription.moc"
