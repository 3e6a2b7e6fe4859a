// Activity and event upload against a scripted stand-in: the bodies of
// creates, updates and events, which failures queue a row, and the drain of
// the queue across a restart and an offline spell (rows sent in order, none
// twice, one drain at a time), for the account each row was recorded under,
// with rows the backend keeps refusing set aside.
#include "cloud/CloudTestKit.h"

#include "cloud/ActivityQueue.h"
#include "support/OpenRequests.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTimer>
#include <QtTest>

// One namespace per test file: several are built as one compile.
namespace tst_activityupload {

using CPS = ControllerParseServer;

namespace {
const QString kActivityPath = QStringLiteral("/parse/classes/Activity");

ActivityInfo activity(const QString &app, int focused = 30)
{
    ActivityInfo info;
    info.startedAt = QDateTime(QDate(2026, 12, 15), QTime(9, 0), Qt::UTC);
    info.endedAt = info.startedAt.addSecs(focused);
    info.appName = app;
    info.title = QStringLiteral("Report - ") + app;
    info.focusedTime = focused;
    info.visibleTime = focused;
    info.identifiable = true;
    info.groups = QStringLiteral("Sales");
    info.groupIds = QStringLiteral("g1");
    return info;
}

StandInHttpServer::Route created(const QString &id = QStringLiteral("newObject01"))
{
    return reply(201, json({{QStringLiteral("objectId"), id}, {QStringLiteral("createdAt"), "2026-12-15T09:00:00.000Z"}}));
}

StandInHttpServer::Route dropped()
{
    StandInHttpServer::Route route;
    route.behaviour = StandInHttpServer::Behaviour::Drop;
    return route;
}
} // namespace

class TestActivityUpload : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestDataDir> m_settingsData;
    std::unique_ptr<CloudClientRig> m_rig;
    std::unique_ptr<StandInHttpServer> m_standIn;
    std::unique_ptr<CPS> m_client;

    static QString cacheFile() { return QDir(SettingsManager::SETTINGS_PATH).filePath(QStringLiteral("cache.db")); }

    // A client whose account and device are known, as after a login.
    std::unique_ptr<CPS> accountClient(const QString &user = QStringLiteral("ann@example.com"),
                                       const QString &userId = QStringLiteral("userAnn001"),
                                       const QString &deviceId = QStringLiteral("deviceAnn1"))
    {
        auto client = m_rig->client();
        client->setUsername(user);
        client->setUserObjectId(userId);
        client->setDeviceObjectId(deviceId);
        return client;
    }

    QList<QJsonObject> activityBodies() const
    {
        QList<QJsonObject> bodies;
        for (const StandInHttpServer::Request &request : m_standIn->received())
            if (request.path.startsWith(kActivityPath))
                bodies << bodyOf(request);
        return bodies;
    }

    static QStringList appNames(const QList<QJsonObject> &bodies)
    {
        QStringList names;
        for (const QJsonObject &body : bodies)
            names << body.value(QStringLiteral("app_name")).toString();
        return names;
    }

    // Queues rows as failed creates of closed activities would.
    void queueFailedCreates(CPS &client, const QStringList &apps)
    {
        m_standIn->set(kActivityPath, reply(503, "{}"));
        QSignalSpy failed(&client, &CPS::requestFail);
        const int before = client.cachedActivityCount();
        for (const QString &app : apps)
            QVERIFY(client.recordActivity(activity(app), false, true));
        QVERIFY(waitFor(failed, apps.size()));
        QCOMPARE(client.cachedActivityCount(), before + int(apps.size()));
        m_standIn->clear();
    }

    // Waits until the queue is empty; while the client's resend timer runs,
    // it ticks every 100 ms here instead of every 5 minutes.
    static bool waitForEmptyQueue(CPS &client, int timeoutMs = 20000)
    {
        QTimer ticks;
        QObject::connect(&ticks, &QTimer::timeout, &client, [&client] {
            if (client.cacheTimer()->isActive())
                client.sendCachedActivity();
        });
        ticks.start(100);
        return QTest::qWaitFor([&client] { return client.cachedActivityCount() == 0; }, timeoutMs);
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("ZelmoraTests"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_activityupload"));
        QCoreApplication::setApplicationVersion(QStringLiteral("7.7.2.3"));
        qRegisterMetaType<CPS::RequestType>();
        m_settingsData = std::make_unique<TestDataDir>(QStringLiteral("activityupload-settings"));
        SettingsManager::instance()->load(SettingsManager::TOOLS); // settles the settings folder
        QVERIFY(QFileInfo(SettingsManager::SETTINGS_PATH).isDir());
    }

    void init()
    {
        QFile::remove(cacheFile());
        QFile::remove(QDir(SettingsManager::SETTINGS_PATH).filePath(QString::fromLatin1(ActivityQueue::kSetAsideFileName)));
        m_rig = std::make_unique<CloudClientRig>(QStringLiteral("activityupload"));
        m_standIn = std::make_unique<StandInHttpServer>();
        m_rig->pointAt(*m_standIn);
        // No approval requests of an earlier case: their polls would go to this case's stand-in.
        SettingsManager::instance()->save(SettingsManager::APPROVAL_PENDING_REQUESTS, QString());
        SettingsManager::instance()->save(SettingsManager::SUPPORT_PENDING_REQUEST, QString());
        m_client = accountClient();
    }

    void cleanup()
    {
        m_client.reset();
        m_standIn.reset();
        m_rig.reset();
    }

    void activityRequest_data()
    {
        QTest::addColumn<bool>("identifiable");
        QTest::addColumn<QString>("website");
        QTest::addColumn<bool>("deepUrl");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("ended");
        QTest::addColumn<QString>("objectId");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::newRow("application") << true << "" << true << "Notes" << true << "" << QByteArray("POST") << kActivityPath;
        QTest::newRow("website with full addresses")
            << true << "example.com" << true << "Example" << true << "" << QByteArray("POST") << kActivityPath;
        QTest::newRow("website without them")
            << true << "example.com" << false << "Example" << true << "" << QByteArray("POST") << kActivityPath;
        QTest::newRow("anonymous, no title, no end")
            << false << "" << false << "" << false << "" << QByteArray("POST") << kActivityPath;
        QTest::newRow("cloud id: update") << true << "" << false << "Notes" << true << "abcDEF1234" << QByteArray("PUT")
                                          << kActivityPath + "/abcDEF1234";
        QTest::newRow("local key: create") << true << "" << false << "Notes" << true << "local-key-1" << QByteArray("POST")
                                           << kActivityPath;
    }

    void activityRequest()
    {
        QFETCH(bool, identifiable);
        QFETCH(QString, website);
        QFETCH(bool, deepUrl);
        QFETCH(QString, title);
        QFETCH(bool, ended);
        QFETCH(QString, objectId);
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        m_standIn->set(path, reply(200, json({{QStringLiteral("objectId"), QStringLiteral("abcDEF1234")}})));
        m_client->setDeepUrl(deepUrl);
        m_client->setAnonymizedId(QStringLiteral("anon-1"));
        ActivityInfo info = activity(QStringLiteral("firefox"));
        info.identifiable = identifiable;
        info.website = website;
        info.urls = QStringLiteral("https://example.com/a; https://example.com/b");
        info.title = title;
        info.activityObjectId = objectId;
        info.incognito = true;
        info.timeout = 4;
        if (!ended)
            info.endedAt = QDateTime();
        QSignalSpy success(m_client.get(), &CPS::requestSuccess);
        QVERIFY(m_client->recordActivity(info, false, true));
        QVERIFY(waitFor(success, 1));

        const StandInHttpServer::Request &request = m_standIn->received().last();
        QCOMPARE(request.method, method);
        QCOMPARE(request.path, path);
        QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
        QVERIFY(!request.header("X-Parse-Application-Id").isEmpty());
        const QJsonObject body = bodyOf(request);
        const QJsonObject date{{"__type", "Date"}, {"iso", "2026-12-15T09:00:00Z"}};
        QCOMPARE(body.value("startedOn").toObject(), date);
        QCOMPARE(body.value("startedAt").toObject(), date);
        QCOMPARE(body.contains("username"), identifiable);
        QCOMPARE(body.contains("user"), identifiable);
        QCOMPARE(body.contains("anonymizedId"), !identifiable);
        if (identifiable) {
            QCOMPARE(body.value("username").toString(), QStringLiteral("ann@example.com"));
            QCOMPARE(body.value("user").toObject(), CPS::userPointer(QStringLiteral("userAnn001")));
            QCOMPARE(body.value("device").toObject(), CPS::devicePointer(QStringLiteral("deviceAnn1")));
        } else {
            QCOMPARE(body.value("anonymizedId").toString(), QStringLiteral("anon-1"));
            QVERIFY(!body.contains("device"));
        }
        QCOMPARE(body.value("duration").toInt(), 30);
        QCOMPARE(body.value("timeout").toInt(), 4);
        QCOMPARE(body.contains("website"), !website.isEmpty());
        QCOMPARE(body.contains("incognito"), !website.isEmpty());
        QCOMPARE(body.contains("urls"), !website.isEmpty() && deepUrl);
        QCOMPARE(body.contains("title"), !title.isEmpty());
        QCOMPARE(body.contains("endedAt"), ended);
        QCOMPARE(body.value("app_name").toString(), QStringLiteral("firefox"));
        QCOMPARE(body.value("device_category").toString(), QStringLiteral("desktop"));
        QCOMPARE(body.value("time_offset").toString(), m_client->timeOffset());
        QCOMPARE(body.value("groups").toString(), QStringLiteral("Sales"));
        QCOMPARE(body.value("group_ids").toString(), QStringLiteral("g1"));
        QCOMPARE(body.value("version").toString(), QStringLiteral("7.7.2.3"));
        QCOMPARE(body.value("cached"), QJsonValue(false));
        QCOMPARE(success.first().first().value<CPS::RequestType>(),
                 method == "PUT" ? CPS::UpdateActivity : CPS::CreateActivityCacheable);
    }

    void createReportsTheNewObject()
    {
        m_standIn->set(kActivityPath, created(QStringLiteral("cloudId0001")));
        QSignalSpy objects(m_client.get(), &CPS::activityObjectCreated);
        ActivityInfo info = activity(QStringLiteral("firefox"));
        info.website = QStringLiteral("example.com");
        QVERIFY(m_client->recordActivity(info, false, false));
        QVERIFY(waitFor(objects, 1));
        QCOMPARE(objects.first(), (QList<QVariant>{"firefox", "example.com", "cloudId0001"}));
    }

    void withoutAccountIdsNothingIsSent()
    {
        auto client = accountClient(QStringLiteral("ann@example.com"), QString(), QStringLiteral("deviceAnn1"));
        QVERIFY(client->recordActivity(activity(QStringLiteral("editor")), false, true));
        EventInfo event;
        event.event_name = QStringLiteral("Open ToS");
        QVERIFY(client->recordEvent(event));
        QCoreApplication::processEvents(); // a send the queue puts off comes at the next turn
        QCOMPARE(openRequests(*client), QStringList());
        QCOMPARE(m_standIn->received().size(), 0);
        QCOMPARE(client->cachedActivityCount(), 0);
    }

    void failures_data()
    {
        QTest::addColumn<bool>("cacheable");
        QTest::addColumn<int>("rows");
        QTest::newRow("closed activity is queued") << true << 1;
        QTest::newRow("open activity is not") << false << 0;
    }

    void failures()
    {
        QFETCH(bool, cacheable);
        QFETCH(int, rows);
        m_standIn->set(kActivityPath, reply(503, "{}"));
        QSignalSpy failed(m_client.get(), &CPS::requestFail);
        QVERIFY(!m_client->cacheTimer()->isActive());
        QVERIFY(m_client->recordActivity(activity(QStringLiteral("editor")), false, cacheable));
        QVERIFY(waitFor(failed, 1));
        QVERIFY(m_client->cacheTimer()->isActive());
        QCOMPARE(m_client->cachedActivityCount(), rows);
        if (rows) {
            ActivityInfo row;
            QVERIFY(m_client->peekActivity(row));
            QCOMPARE(row.appName, QStringLiteral("editor"));
            QCOMPARE(row.username, QStringLiteral("ann@example.com"));
            QCOMPARE(row.timeOffset, m_client->timeOffset());
            QCOMPARE(row.userObjectId, QStringLiteral("userAnn001"));
            QCOMPARE(row.deviceObjectId, QStringLiteral("deviceAnn1"));
        }
    }

    // Rows queued in one run go up in the next, through an offline spell,
    // oldest first and each once, though drains are asked for several times.
    void queueAcrossRestartAndOfflineSpell()
    {
        queueFailedCreates(*m_client, {QStringLiteral("app1"), QStringLiteral("app2"), QStringLiteral("app3")});
        m_client.reset();

        m_client = accountClient();
        QCOMPARE(m_client->cachedActivityCount(), 3);
        // Offline at first: the first send is dropped, the timer tries again.
        m_standIn->script(kActivityPath, {dropped(), created(QStringLiteral("c1")), created(QStringLiteral("c2")),
                                          created(QStringLiteral("c3"))});
        m_client->sendCachedActivities();
        m_client->sendCachedActivities();
        m_client->sendCachedActivity();
        QVERIFY(waitForEmptyQueue(*m_client));
        QVERIFY(m_standIn->waitForRequests(4));
        QTRY_COMPARE(openRequests(*m_client), QStringList());
        // More drain requests find nothing to send.
        m_client->sendCachedActivities();
        m_client->sendCachedActivity();
        QCoreApplication::processEvents(); // a send the queue puts off comes at the next turn
        QCOMPARE(openRequests(*m_client), QStringList());
        const QList<QJsonObject> bodies = activityBodies();
        QCOMPARE(appNames(bodies), (QStringList{"app1", "app1", "app2", "app3"}));
        for (const QJsonObject &body : bodies) {
            QCOMPARE(body.value("cached"), QJsonValue(true));
            QCOMPARE(body.value("user").toObject(), CPS::userPointer(QStringLiteral("userAnn001")));
        }
        QVERIFY(!m_client->cacheTimer()->isActive());
    }

    void rowGoesUpForTheAccountItWasRecordedUnder()
    {
        queueFailedCreates(*m_client, {QStringLiteral("app1")});
        m_client.reset();
        m_client = accountClient(QStringLiteral("bob@example.com"), QStringLiteral("userBob001"), QStringLiteral("deviceBob1"));
        m_client->setOrganizationObjectId(QStringLiteral("org0000001"));
        m_standIn->set(kActivityPath, created());
        m_client->sendCachedActivities();
        QVERIFY(waitForEmptyQueue(*m_client));
        const QJsonObject body = activityBodies().value(0);
        QCOMPARE(body.value("username").toString(), QStringLiteral("ann@example.com"));
        QCOMPARE(body.value("user").toObject(), CPS::userPointer(QStringLiteral("userAnn001")));
        QCOMPARE(body.value("device").toObject(), CPS::devicePointer(QStringLiteral("deviceAnn1")));
        QVERIFY(!QString::fromUtf8(json(body)).contains(QStringLiteral("org0000001")));
    }

    void refusedRowIsSetAsideAndTheRestGoOn()
    {
        queueFailedCreates(*m_client, {QStringLiteral("refused"), QStringLiteral("next")});
        LogCapture log;
        const auto refusal = reply(400, json({{"code", 111}, {"error", "schema mismatch for Activity.duration"}}));
        m_standIn->script(kActivityPath, {refusal, refusal, refusal, created()});
        m_client->sendCachedActivities();
        QVERIFY(waitForEmptyQueue(*m_client));
        QCOMPARE(appNames(activityBodies()), (QStringList{"refused", "refused", "refused", "next"}));
        QVERIFY(log.contains(QStringLiteral("Cached activity set aside:")));
        QFile aside(m_client->activityQueue()->setAsidePath());
        QVERIFY(aside.open(QIODevice::ReadOnly));
        QVERIFY(aside.readAll().contains("\"appName\":\"refused\""));
    }

    void rowThatCanNeverGoUpDoesNotBlock()
    {
        ActivityInfo broken = activity(QStringLiteral("broken"));
        QVERIFY(m_client->activityQueue()->push(broken)); // identifiable, no stored ids
        queueFailedCreates(*m_client, {QStringLiteral("good")});
        m_standIn->set(kActivityPath, created());
        m_client->sendCachedActivities();
        QVERIFY(waitForEmptyQueue(*m_client));
        QCOMPARE(appNames(activityBodies()), QStringList{"good"});
    }

    void event_data()
    {
        QTest::addColumn<bool>("withName");
        QTest::newRow("anonymous") << false;
        QTest::newRow("with the user name") << true;
    }

    void event()
    {
        QFETCH(bool, withName);
        m_standIn->set(QStringLiteral("/parse/classes/Event"), created());
        m_client->setAnonymizedId(QStringLiteral("anon-1"));
        EventInfo event;
        event.startedAt = QDateTime(QDate(2026, 12, 15), QTime(9, 0), Qt::UTC);
        event.event_name = QStringLiteral("Open ToS");
        event.event_data = QStringLiteral("https://zelmora.com/terms");
        event.sendUsername = withName;
        QSignalSpy success(m_client.get(), &CPS::requestSuccess);
        QVERIFY(m_client->recordEvent(event));
        QVERIFY(waitForKind(success, CPS::NewEvent));
        const QJsonObject body = bodyOf(m_standIn->received().last());
        for (const char *key : {"event_name", "event_data", "plan_data", "app_name", "app_process", "title", "website"})
            QVERIFY2(body.value(QLatin1String(key)).isString(), key);
        QCOMPARE(body.value("event_name").toString(), QStringLiteral("Open ToS"));
        QCOMPARE(body.value("plan_data").toString(), QString());
        QCOMPARE(body.value("cached"), QJsonValue(false));
        QCOMPARE(body.value("duration").toInt(), 0);
        QCOMPARE(body.contains("anonymizedId"), !withName);
        QCOMPARE(body.contains("user"), withName);
        QCOMPARE(body.value("username").toString(), withName ? QStringLiteral("ann@example.com") : QString());
    }

    void failedEventIsNotQueued()
    {
        m_standIn->set(QStringLiteral("/parse/classes/Event"), reply(503, "{}"));
        QSignalSpy failed(m_client.get(), &CPS::requestFail);
        QVERIFY(m_client->recordEvent(EventInfo()));
        QVERIFY(waitForKind(failed, CPS::NewEvent));
        QCOMPARE(m_client->cachedActivityCount(), 0);
        QVERIFY(m_client->cacheTimer()->isActive());
    }

    void userIsActiveSetter()
    {
        QSignalSpy changed(m_client.get(), &CPS::userIsActiveChanged);
        QVERIFY(!m_client->setUserIsActive(true));
        QVERIFY(m_client->setUserIsActive(false));
        QCOMPARE(changed.count(), 1);
    }
};

} // namespace tst_activityupload

QTEST_GUILESS_MAIN(tst_activityupload::TestActivityUpload)
#include "tst_activityupload.moc"
