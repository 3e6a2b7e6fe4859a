// Plan sync against the real test cloud: uploads with their lookups, status
// uploads and deletes, an account with more plans than one page holds, two
// computers on one account, and the plan templates.
#include "cloud/CloudTestKit.h"

#include "model/Plan.h"
#include "model/PlanCloudObject.h"
#include "platform/base/UtilsFunctions.h"

#include <QJsonArray>
#include <QScopeGuard>
#include <QSet>
#include <QtTest>

// One namespace per test file: several are built as one compile.
namespace tst_plansync {

using CPS = ControllerParseServer;

namespace {
const QString kPassword = QStringLiteral("Secret123");

QString query(const QJsonObject &where, const QString &extra = QStringLiteral("&limit=1000"))
{
    return QStringLiteral("?where=") + QString::fromUtf8(QUrl::toPercentEncoding(QString::fromUtf8(json(where)))) + extra;
}

Plan *copyOf(const CPS &client, const QString &uuid)
{
    for (const QPointer<Plan> &plan : client.plans())
        if (plan && plan->uuid() == uuid)
            return plan.data();
    return nullptr;
}

Plan *templateNamed(const QList<QPointer<Plan>> &list, const QString &name)
{
    for (const QPointer<Plan> &plan : list)
        if (plan && plan->name() == name)
            return plan.data();
    return nullptr;
}
} // namespace

class TestPlanSync : public QObject
{
    Q_OBJECT

private:
    TestCloudServer m_server;
    // The settings store's folders, for the whole run.
    std::unique_ptr<TestDataDir> m_settingsData;
    std::unique_ptr<CloudClientRig> m_rig;

    struct Account
    {
        QString name;
        QString id;
    };

    Account newAccount(const QString &stem) const
    {
        const QString name = TestCloudServer::uniqueUserName(stem);
        return {name, m_server.createUser(name, kPassword)};
    }

    // A client signed in to the account whose first plan poll is answered,
    // with a device record of its own.
    std::unique_ptr<CPS> signedIn(const Account &account)
    {
        auto client = m_rig->client();
        QSignalSpy success(client.get(), &CPS::requestSuccess);
        if (!client->setLoginInfo(account.name, kPassword) || !client->startLogin()
            || !waitForKind(success, CPS::LoadAllPlans, 20000))
            return nullptr;
        const auto device = m_server.master("POST", QStringLiteral("classes/Device"), {{"name", "tst_plansync"}});
        client->setDeviceObjectId(device.body.value(QStringLiteral("objectId")).toString());
        return client;
    }

    QJsonArray serverObjects(const QString &className, const QJsonObject &where) const
    {
        return m_server.master("GET", QStringLiteral("classes/") + className + query(where)).body.value(QStringLiteral("results")).toArray();
    }

    QJsonArray serverPlans(const Account &account, const QString &planId = QString()) const
    {
        QJsonObject where{{QStringLiteral("user"), CPS::userPointer(account.id)}};
        if (!planId.isEmpty())
            where.insert(QStringLiteral("planId"), planId);
        return serverObjects(QStringLiteral("Plan"), where);
    }

    // One poll; true when it got a reply.
    static bool poll(CPS &client)
    {
        QSignalSpy success(&client, &CPS::requestSuccess);
        return client.requestPlanData() && waitForKind(success, CPS::LoadAllPlans);
    }

    // An upload (the whole plan, or with UpdatePlanStatus its status) whose
    // update time this client has recorded.
    static bool saved(CPS &client, Plan &plan, CPS::RequestType kind)
    {
        QSignalSpy success(&client, &CPS::requestSuccess);
        const QVariant before = client.updatedAtMap().value(plan.uuid());
        const bool sent = kind == CPS::UpdatePlanStatus ? client.updatePlanStatus(&plan) : client.saveCloudPlan(&plan);
        if (!sent || !waitForKind(success, kind))
            return false;
        return QTest::qWaitFor(
            [&] { return client.pendingUpdatedAtReads() == 0 && client.updatedAtMap().value(plan.uuid()) != before; }, 15000);
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("ZelmoraTests"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_plansync"));
        qRegisterMetaType<CPS::RequestType>();
        QVERIFY2(m_server.load(), qPrintable(m_server.error()));
        m_settingsData = std::make_unique<TestDataDir>(QStringLiteral("plansync-settings"));
        SettingsManager::instance()->load(SettingsManager::TOOLS); // settles its folders before each test's account file
    }

    void init()
    {
        m_rig = std::make_unique<CloudClientRig>(QStringLiteral("plansync"));
        m_rig->pointAt(m_server);
        SettingsManager::instance()->save(SettingsManager::PARSE_SERVER_UPDATED_AT_MAP, QVariant());
    }

    void cleanup() { m_rig.reset(); }

    // A new plan is created, a changed one updated in place, a status change
    // sends the status alone; the password goes up enciphered.
    void createUpdateAndStatus()
    {
        const Account account = newAccount(QStringLiteral("upload"));
        auto client = signedIn(account);
        QVERIFY(client);
        Plan plan;
        plan.setName(QStringLiteral("Upload"));
        plan.updatePlanStatus(PlanStatusEnum::Disabled);
        plan.protectionActive()->setType(protectionType::Password);
        plan.protectionActive()->setPassword(QStringLiteral("open sesame"));
        plan.setSyncDevices({{QStringLiteral("desk.local"), true}});

        LogCapture log;
        QVERIFY(saved(*client, plan, CPS::CreatePlan));
        QVERIFY(plan.savedToCloud());
        QCOMPARE(log.count(QStringLiteral("readPlanUpdatedAt")), 1); // a create answers without its update time
        QJsonArray objects = serverPlans(account);
        QCOMPARE(objects.size(), 1);
        QJsonObject object = objects.first().toObject();
        const QString objectId = object.value(QStringLiteral("objectId")).toString();
        QCOMPARE(object.value(QStringLiteral("name")).toString(), QStringLiteral("Upload"));
        QCOMPARE(object.value(QStringLiteral("planId")).toString(), plan.uuid());
        QCOMPARE(object.value(QStringLiteral("planStatus")).toString(), QStringLiteral("Stopped"));
        QCOMPARE(object.value(QStringLiteral("device")).toObject().value(QStringLiteral("objectId")).toString(),
                 client->deviceObjectId());
        QCOMPARE(object.value(QStringLiteral("syncDevices")).toObject(), (QJsonObject{{"desk_dot_local", true}}));
        const QString stored = object.value(QStringLiteral("protectionActivePwd")).toString();
        QVERIFY(!stored.isEmpty());
        QVERIFY(!stored.contains(QStringLiteral("sesame")));
        PlanProtectionHandler back;
        back.loadParseServer(QStringLiteral("protectionActive"), object, false);
        QCOMPARE(back.password(), QStringLiteral("open sesame"));
        QCOMPARE(client->updatedAtMap().value(plan.uuid()).toDateTime(),
                 QDateTime::fromString(object.value(QStringLiteral("updatedAt")).toString(), Qt::ISODate));

        // The poll brings the client's copy; a save marks it pending until its update time is in.
        QVERIFY(poll(*client));
        Plan *copy = copyOf(*client, plan.uuid());
        QVERIFY(copy);
        QVERIFY(copy != &plan);
        plan.setName(QStringLiteral("Renamed"));
        log.clear();
        QVERIFY(client->saveCloudPlan(&plan));
        QVERIFY(copy->pendingCloudSave());
        QTRY_VERIFY_WITH_TIMEOUT(!copy->pendingCloudSave(), 15000);
        QCOMPARE(log.count(QStringLiteral("readPlanUpdatedAt")), 0); // an update answers with it
        objects = serverPlans(account);
        QCOMPARE(objects.size(), 1);
        object = objects.first().toObject();
        QCOMPARE(object.value(QStringLiteral("objectId")).toString(), objectId);
        QCOMPARE(object.value(QStringLiteral("name")).toString(), QStringLiteral("Renamed"));
        QCOMPARE(client->updatedAtMap().value(plan.uuid()).toDateTime(),
                 QDateTime::fromString(object.value(QStringLiteral("updatedAt")).toString(), Qt::ISODate));

        plan.updatePlanStatus(PlanStatusEnum::Active);
        QVERIFY(saved(*client, plan, CPS::UpdatePlanStatus));
        object = serverPlans(account).first().toObject();
        QCOMPARE(object.value(QStringLiteral("planStatus")).toString(), QStringLiteral("Active"));
        QCOMPARE(object.value(QStringLiteral("statusChangeDate")).toString(),
                 UtilsFunctions::instance()->getTodayWithOffset().toString(QStringLiteral("yyyy.MM.dd")));
        QCOMPARE(object.value(QStringLiteral("name")).toString(), QStringLiteral("Renamed"));
    }

    // The lookup's follow-ups: of two objects with one plan id the last is
    // deleted and nothing is uploaded; a status upload for a plan the account
    // does not hold is dropped.
    void lookupFollowUps()
    {
        const Account account = newAccount(QStringLiteral("lookup"));
        auto client = signedIn(account);
        QVERIFY(client);
        Plan twice;
        for (const char *name : {"first", "second"})
            QVERIFY(m_server.master("POST", QStringLiteral("classes/Plan"),
                                    {{"planId", twice.uuid()}, {"name", name}, {"user", CPS::userPointer(account.id)}}).ok());
        QSignalSpy success(client.get(), &CPS::requestSuccess);
        QVERIFY(client->saveCloudPlan(&twice));
        QVERIFY(waitForKind(success, CPS::DeletePlan));
        QCOMPARE(serverPlans(account, twice.uuid()).size(), 1);
        QCOMPARE(client->pendingPlanDeletes(), 0);
        QVERIFY(!waitForKind(success, CPS::UpdatePlan, 300));
        QVERIFY(!twice.savedToCloud());

        Plan missing;
        LogCapture log;
        QVERIFY(client->updatePlanStatus(&missing));
        QTRY_VERIFY_WITH_TIMEOUT(log.contains(QStringLiteral("Cannot update plan status")), 15000);
        QVERIFY(!waitForKind(success, CPS::UpdatePlanStatus, 300));
        QCOMPARE(serverPlans(account, missing.uuid()).size(), 0);
    }

    // A delete sent right after another plan's save: each acts on its own
    // object, and the delete takes the plan's copy and update time with it.
    void deleteBesideASave()
    {
        const Account account = newAccount(QStringLiteral("delete"));
        auto client = signedIn(account);
        QVERIFY(client);
        Plan kept, gone;
        kept.setName(QStringLiteral("Kept"));
        gone.setName(QStringLiteral("Gone"));
        QVERIFY(saved(*client, kept, CPS::CreatePlan));
        QVERIFY(saved(*client, gone, CPS::CreatePlan));
        QVERIFY(poll(*client));
        QCOMPARE(client->plans().size(), 2);

        kept.setName(QStringLiteral("Kept and renamed"));
        QSignalSpy success(client.get(), &CPS::requestSuccess);
        QVERIFY(client->saveCloudPlan(&kept));
        QCOMPARE(client->deleteCloudPlanByUuid(gone.uuid()), 2);
        QVERIFY(waitForKind(success, CPS::DeletePlan));
        QVERIFY(waitForKind(success, CPS::UpdatePlan));
        const QJsonArray objects = serverPlans(account);
        QCOMPARE(objects.size(), 1);
        QCOMPARE(objects.first().toObject().value(QStringLiteral("planId")).toString(), kept.uuid());
        QCOMPARE(objects.first().toObject().value(QStringLiteral("name")).toString(), QStringLiteral("Kept and renamed"));
        QCOMPARE(client->pendingPlanDeletes(), 0);
        QVERIFY(!copyOf(*client, gone.uuid()));
        QVERIFY(!client->updatedAtMap().contains(gone.uuid()));
        QCOMPARE(client->deleteCloudPlanByUuid(gone.uuid()), 1); // the queue then drops it
    }

    // More plans than one page: the poll pages and loses none.
    void accountWith150Plans()
    {
        const Account account = newAccount(QStringLiteral("many"));
        QSet<QString> ids;
        for (int batch = 0; batch < 3; ++batch) {
            QJsonArray requests;
            for (int i = 0; i < 50; ++i) {
                Plan plan;
                plan.setName(QStringLiteral("Plan %1").arg(batch * 50 + i));
                ids.insert(plan.uuid());
                const QJsonObject body = PlanCloudObject::planObject(plan, CPS::userPointer(account.id),
                                                                     CPS::devicePointer(QStringLiteral("elsewhere")), true);
                requests.append(QJsonObject{{"method", "POST"}, {"path", "/parse/classes/Plan"}, {"body", body}});
            }
            QVERIFY(m_server.master("POST", QStringLiteral("batch"), {{"requests", requests}}).ok());
        }
        QCOMPARE(serverPlans(account).size(), 150);

        auto client = m_rig->client();
        QSignalSpy ready(client.get(), &CPS::planDataReady);
        QVERIFY(client->setLoginInfo(account.name, kPassword));
        QVERIFY(client->startLogin());
        QVERIFY(waitFor(ready, 1, 20000));
        QSet<QString> received;
        for (const QPointer<Plan> &plan : client->plans())
            received.insert(plan->uuid());
        QCOMPARE(received, ids);
        for (const QPointer<Plan> &plan : client->plans())
            QVERIFY(plan->isNewer());
    }

    // Two computers on one account: a change made on one reaches the other at
    // its next poll, and the one that made it sees its own upload as known.
    void twoComputersOneAccount()
    {
        const Account account = newAccount(QStringLiteral("two"));
        auto here = signedIn(account);
        auto there = signedIn(account);
        QVERIFY(here && there);
        Plan plan;
        plan.setName(QStringLiteral("Shared"));
        plan.updatePlanStatus(PlanStatusEnum::Disabled);
        QVERIFY(saved(*here, plan, CPS::CreatePlan));
        const QDateTime created = here->updatedAtMap().value(plan.uuid()).toDateTime();

        QSignalSpy thereReady(there.get(), &CPS::planDataReady);
        QVERIFY(poll(*there));
        QCOMPARE(thereReady.count(), 1);
        Plan *thereCopy = copyOf(*there, plan.uuid());
        QVERIFY(thereCopy);
        QCOMPARE(thereCopy->name(), QStringLiteral("Shared"));
        thereCopy->setIsNewer(false); // applied by its plan list

        // The newer rule counts whole seconds from the version the other computer
        // knows: the change must come at least 5 s after it. That computer's
        // stored version is set back by as much instead of waiting it out.
        QVariantHash known = there->updatedAtMap();
        QCOMPARE(known.value(plan.uuid()).toDateTime(), created);
        known.insert(plan.uuid(), created.addSecs(-5));
        SettingsManager::instance()->save(SettingsManager::PARSE_SERVER_UPDATED_AT_MAP, known);
        there->loadUpdatedAtMap();
        plan.setName(QStringLiteral("Changed here"));
        plan.updatePlanStatus(PlanStatusEnum::Active);
        QVERIFY(saved(*here, plan, CPS::UpdatePlan));

        QVERIFY(poll(*there));
        QCOMPARE(thereReady.count(), 2);
        QVERIFY(thereCopy->isNewer());
        QCOMPARE(thereCopy->name(), QStringLiteral("Changed here"));
        QCOMPARE(thereCopy->planStatus(), PlanStatusEnum::Active);

        // Its own upload is no news to this computer.
        QSignalSpy hereReady(here.get(), &CPS::planDataReady);
        QVERIFY(poll(*here));
        QVERIFY(!copyOf(*here, plan.uuid())->isNewer());
        QVERIFY(poll(*here));
        QCOMPARE(hereReady.count(), 1); // the first poll brought the copy, the second nothing
    }

    // Published and community templates, for a guest as well; a plan of the
    // account's is submitted once and then updated in place, without passwords.
    void templates()
    {
        const QString marker = TestCloudServer::uniqueUserName(QStringLiteral("tpl"));
        const QString standard = marker + QStringLiteral(" standard");
        const QString community = marker + QStringLiteral(" community");
        const QString hidden = marker + QStringLiteral(" neither");
        const TestCloudServer::Reply publishedReply =
            m_server.master("POST", QStringLiteral("classes/Template"),
                            {{"name", standard}, {"planId", "{s}"}, {"published", true}, {"focusTimeType", "Break"},
                             {"blockingType", 0}, {"protectionActiveType", "PASSWORD"}, {"protectionActivePwd", "x"},
                             {"autoEnable", true}});
        QVERIFY(publishedReply.ok());
        // A published template replaces the built-in list for every guest of
        // the shared test cloud: it goes when the case ends, however it ends.
        const QString publishedId = publishedReply.body.value(QStringLiteral("objectId")).toString();
        QVERIFY(!publishedId.isEmpty());
        const auto unpublish = qScopeGuard([this, publishedId] {
            m_server.master("DELETE", QStringLiteral("classes/Template/") + publishedId);
        });
        QVERIFY(m_server.master("POST", QStringLiteral("classes/Template"),
                                {{"name", community}, {"planId", "{c}"}, {"community", true}, {"notifyStatus", false},
                                 {"idleTimeout", false}}).ok());
        QVERIFY(m_server.master("POST", QStringLiteral("classes/Template"), {{"name", hidden}, {"planId", "{n}"}}).ok());

        auto guest = m_rig->client();
        QSignalSpy login(guest.get(), &CPS::loggedInChanged);
        guest->startLoginTimer();
        QVERIFY(waitFor(login, 1, 20000));
        QCOMPARE(guest->loggedIn(), int(CPS::Guest));
        QSignalSpy ready(guest.get(), &CPS::templateDataReady);
        QVERIFY(guest->requestStandardTemplateData());
        QVERIFY(guest->requestCommunityTemplateData());
        QVERIFY(waitFor(ready, 2));

        Plan *published = templateNamed(guest->standardTemplates(), standard);
        QVERIFY(published);
        QVERIFY(!templateNamed(guest->standardTemplates(), community));
        QVERIFY(!templateNamed(guest->standardTemplates(), hidden));
        QCOMPARE(published->blockingType(), BlockingTypeEnum::BlockComputer); // a screen break
        QCOMPARE(published->protectionActive()->type(), protectionType::Random);
        QCOMPARE(published->protectionActive()->randomLength(), 8);
        QVERIFY(published->protectionActive()->password().isEmpty());
        QVERIFY(published->idleTimeout());
        QVERIFY(!published->schedule()->autoEnable());
        QVERIFY(!published->parent());
        Plan *shared = templateNamed(guest->communityTemplates(), community);
        QVERIFY(shared);
        QVERIFY(!templateNamed(guest->communityTemplates(), hidden));
        QVERIFY(!shared->notifyStatus());
        QVERIFY(!shared->idleTimeout());

        // A later reply replaces the list and releases the plans of the first.
        const QPointer<Plan> first = published;
        QVERIFY(guest->requestStandardTemplateData());
        QVERIFY(waitFor(ready, 3));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
        QVERIFY(templateNamed(guest->standardTemplates(), standard));

        Plan mine;
        mine.setName(marker + QStringLiteral(" mine"));
        mine.protectionActive()->setType(protectionType::Password);
        mine.protectionActive()->setPassword(QStringLiteral("open sesame"));
        QVERIFY(!guest->submitToLibrary(&mine)); // a guest cannot submit

        const Account account = newAccount(QStringLiteral("submit"));
        auto client = signedIn(account);
        QVERIFY(client);
        QSignalSpy success(client.get(), &CPS::requestSuccess);
        QVERIFY(client->submitToLibrary(&mine));
        QVERIFY(waitForKind(success, CPS::CreateTemplate));
        const QJsonObject where{{QStringLiteral("planId"), mine.uuid()}};
        QJsonArray objects = serverObjects(QStringLiteral("Template"), where);
        QCOMPARE(objects.size(), 1);
        const QJsonObject object = objects.first().toObject();
        QCOMPARE(object.value(QStringLiteral("planStatus")).toString(), QStringLiteral("Stopped"));
        QCOMPARE(object.value(QStringLiteral("protectionActiveType")).toString(), QStringLiteral("PASSWORD"));
        QCOMPARE(object.value(QStringLiteral("user")).toObject().value(QStringLiteral("objectId")).toString(), account.id);
        for (const char *absent : {"protectionActivePwd", "device", "userIsActive", "syncDevices", "published", "community"})
            QVERIFY2(!object.contains(QLatin1String(absent)), absent);

        mine.setName(marker + QStringLiteral(" mine, renamed"));
        QVERIFY(client->submitToLibrary(&mine));
        QVERIFY(waitForKind(success, CPS::UpdateTemplate));
        objects = serverObjects(QStringLiteral("Template"), where);
        QCOMPARE(objects.size(), 1);
        QCOMPARE(objects.first().toObject().value(QStringLiteral("objectId")), object.value(QStringLiteral("objectId")));
        QCOMPARE(objects.first().toObject().value(QStringLiteral("name")).toString(), mine.name());
    }
};

} // namespace tst_plansync

QTEST_GUILESS_MAIN(tst_plansync::TestPlanSync)
#include "tst_plansync.moc"
