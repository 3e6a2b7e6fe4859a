// Plan polling and merge against a scripted stand-in: the newer rule, the
// idle polling cadence, replies without a results list, paging, and the
// merge's rules for counts, duplicates, pending uploads and a user at work.
#include <algorithm>
#include "cloud/CloudTestKit.h"

#include "model/Plan.h"
#include "support/OpenRequests.h"
#include "support/TestClock.h"
#include "support/TestTimeScale.h"

#include <QJsonArray>
#include <QSettings>
#include <QUrlQuery>
#include <QtTest>

// One namespace per test file: several are built as one compile.
namespace tst_planpoll {

using CPS = ControllerParseServer;

namespace {
const QString kPlans = QStringLiteral("/parse/classes/Plan");
const QDateTime kT0(QDate(2026, 12, 15), QTime(10, 0, 0, 250), Qt::UTC);

QString iso(const QDateTime &time)
{
    return time.toUTC().toString(Qt::ISODateWithMs);
}

// One result of the plan query as the backend returns it.
QJsonObject result(const QString &planId, const QDateTime &updated, const QJsonObject &extra = QJsonObject())
{
    // Object ids are letters and digits only, as the backend's are.
    QJsonObject object{{QStringLiteral("objectId"), QStringLiteral("o") + QString(planId).remove(QLatin1Char('{')).remove(QLatin1Char('}'))},
                       {QStringLiteral("planId"), planId},
                       {QStringLiteral("name"), QStringLiteral("Plan ") + planId},
                       {QStringLiteral("planStatus"), QStringLiteral("Stopped")},
                       {QStringLiteral("createdAt"), iso(kT0.addDays(-1))},
                       {QStringLiteral("updatedAt"), iso(updated)}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        object.insert(it.key(), it.value());
    return object;
}

QByteArray page(const QList<QJsonObject> &results)
{
    QJsonArray array;
    for (const QJsonObject &object : results)
        array.append(object);
    return json({{QStringLiteral("results"), array}});
}

QJsonObject whereOf(const StandInHttpServer::Request &request)
{
    const QUrlQuery query(QUrl(request.target).query());
    return QJsonDocument::fromJson(query.queryItemValue(QStringLiteral("where"), QUrl::FullyDecoded).toUtf8()).object();
}
} // namespace

class TestPlanPoll : public QObject
{
    Q_OBJECT

private:
    // The settings store's folders, for the whole run.
    std::unique_ptr<TestDataDir> m_settingsData;
    std::unique_ptr<CloudClientRig> m_rig;
    std::unique_ptr<StandInHttpServer> m_standIn;
    std::unique_ptr<CPS> m_client;
    std::shared_ptr<TestClock> m_clock;

    // A signed-in client whose first poll merged the given plans.
    bool signIn(const QList<QJsonObject> &plans = {})
    {
        m_standIn->serve(QStringLiteral("/parse/login"),
                         json({{"objectId", "u1"}, {"sessionToken", "r:token"}, {"username", "alice@example.com"}}));
        m_standIn->serve(kPlans, page(plans));
        m_standIn->serve(QStringLiteral("/parse/functions/getAccountabilityPartners"), R"({"result":{}})");
        m_client->setLoginInfo(QStringLiteral("alice@example.com"), QStringLiteral("Sesame-Pass1"));
        QSignalSpy success(m_client.get(), &CPS::requestSuccess);
        QSignalSpy partners(m_client.get(), &CPS::partnersChanged); // the login also fetches the partners
        if (!m_client->startLogin() || !waitFor(success, 2) || !waitFor(partners, 1))
            return false;
        m_standIn->clear();
        return m_client->loggedIn() == CPS::LoggedIn && m_client->plans().size() == plans.size();
    }

    // One poll tick answered with the given body; false when no request went out.
    bool poll(const QByteArray &body)
    {
        m_standIn->serve(kPlans, body);
        QSignalSpy success(m_client.get(), &CPS::requestSuccess);
        QSignalSpy fail(m_client.get(), &CPS::requestFail);
        if (!m_client->requestPlanData())
            return false;
        QDeadlineTimer deadline(10000);
        while (success.isEmpty() && fail.isEmpty() && !deadline.hasExpired())
            success.wait(100);
        return !success.isEmpty() || !fail.isEmpty();
    }

    Plan *copy(const QString &planId) const
    {
        for (const QPointer<Plan> &plan : m_client->plans())
            if (plan && plan->uuid() == planId)
                return plan.data();
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("ZelmoraTests"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_planpoll"));
        qRegisterMetaType<CPS::RequestType>();
        m_settingsData = std::make_unique<TestDataDir>(QStringLiteral("planpoll-settings"));
        SettingsManager::instance()->load(SettingsManager::TOOLS); // settles its folders before each test's account file
    }

    void init()
    {
        m_clock = TestClock::install(kT0);
        m_rig = std::make_unique<CloudClientRig>(QStringLiteral("planpoll"));
        QVERIFY(m_rig->isValid());
        m_standIn = std::make_unique<StandInHttpServer>();
        m_rig->pointAt(*m_standIn);
        SettingsManager::instance()->save(SettingsManager::PARSE_SERVER_UPDATED_AT_MAP, QVariant());
        // No approval requests of an earlier case: their polls would go to this case's stand-in.
        SettingsManager::instance()->save(SettingsManager::APPROVAL_PENDING_REQUESTS, QString());
        SettingsManager::instance()->save(SettingsManager::SUPPORT_PENDING_REQUEST, QString());
        m_client = m_rig->client();
    }

    void cleanup()
    {
        m_client.reset();
        m_standIn.reset();
        m_rig.reset();
        TestClock::uninstall();
        m_clock.reset();
    }

    // A server version at most 4 s after the known one is this computer's own
    // upload and is left alone; 5 s and more is a change made elsewhere.
    void newerRule_data()
    {
        QTest::addColumn<int>("msecs");
        QTest::addColumn<bool>("newer");
        QTest::newRow("same time") << 0 << false;
        QTest::newRow("4 s") << 4000 << false;
        QTest::newRow("4.9 s") << 4900 << false;
        QTest::newRow("5 s") << 5000 << true;
        QTest::newRow("an hour") << 3600000 << true;
    }

    void newerRule()
    {
        QFETCH(int, msecs);
        QFETCH(bool, newer);
        QVERIFY(signIn({result(QStringLiteral("{p1}"), kT0)}));
        QVERIFY(copy(QStringLiteral("{p1}"))->isNewer()); // new to this computer
        copy(QStringLiteral("{p1}"))->setIsNewer(false);  // as the plan list leaves an applied copy
        const QDateTime later = kT0.addMSecs(msecs);
        QSignalSpy ready(m_client.get(), &CPS::planDataReady);
        QVERIFY(poll(page({result(QStringLiteral("{p1}"), later, {{"name", "Renamed"}})})));
        QCOMPARE(ready.count(), newer ? 1 : 0);
        Plan *p1 = copy(QStringLiteral("{p1}"));
        QCOMPARE(p1->isNewer(), newer);
        QCOMPARE(p1->name(), newer ? QStringLiteral("Renamed") : QStringLiteral("Plan {p1}"));
        QCOMPARE(m_client->updatedAtMap().value(QStringLiteral("{p1}")).toDateTime(), newer ? later : kT0);
    }

    // While the user has been idle for 30 s and the program is not the active
    // window, every second tick polls.
    void idlePollingCadence_data()
    {
        QTest::addColumn<int>("idleSeconds");
        QTest::addColumn<bool>("programActive");
        QTest::addColumn<int>("polls");
        QTest::newRow("at work") << 0 << false << 6;
        QTest::newRow("idle 29 s") << 29 << false << 6;
        QTest::newRow("idle 30 s") << 30 << false << 3;
        QTest::newRow("idle an hour") << 3600 << false << 3;
        QTest::newRow("idle, program window active") << 3600 << true << 6;
    }

    void idlePollingCadence()
    {
        QFETCH(int, idleSeconds);
        QFETCH(bool, programActive);
        QFETCH(int, polls);
        QVERIFY(signIn());
        m_clock->setIdleSeconds(idleSeconds);
        m_client->setZelmoraActive(programActive);
        int sent = 0;
        for (int tick = 0; tick < 6; ++tick)
            sent += poll(page({})) ? 1 : 0;
        QCOMPARE(sent, polls);
        QCOMPARE(m_standIn->count(kPlans), polls);
    }

    // A reply without a results list is a failed poll, not an account without
    // plans: the copies stay, and the plan list is not told.
    void replyWithoutResultsList_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("no results") << QByteArray("{}");
        QTest::newRow("results null") << QByteArray(R"({"results":null})");
        QTest::newRow("results an object") << QByteArray(R"({"results":{"a":1}})");
    }

    void replyWithoutResultsList()
    {
        QFETCH(QByteArray, body);
        QVERIFY(signIn({result(QStringLiteral("{p1}"), kT0), result(QStringLiteral("{p2}"), kT0)}));
        QVERIFY(m_client->planListReceived());
        QSignalSpy ready(m_client.get(), &CPS::planDataReady);
        QSignalSpy fail(m_client.get(), &CPS::requestFail);
        QVERIFY(poll(body));
        QCOMPARE(fail.count(), 1);
        QCOMPARE(fail.first().first().value<CPS::RequestType>(), CPS::LoadAllPlans);
        QCOMPARE(ready.count(), 0);
        QVERIFY(!m_client->planListReceived());
        QCOMPARE(m_client->plans().size(), 2);
        QCOMPARE(m_client->updatedAtMap().size(), 2);
        QVERIFY(!m_client->errorMessage().isEmpty());

        // The next good reply is merged again.
        QVERIFY(poll(page({result(QStringLiteral("{p1}"), kT0), result(QStringLiteral("{p2}"), kT0)})));
        QVERIFY(m_client->planListReceived());
    }

    // The upload's lookup without a results list sends no create: the plan may
    // well have its object already.
    void lookupWithoutResultsListCreatesNothing()
    {
        QVERIFY(signIn());
        m_standIn->serve(kPlans, "{}");
        Plan plan;
        QSignalSpy fail(m_client.get(), &CPS::requestFail);
        QVERIFY(m_client->saveCloudPlan(&plan));
        QVERIFY(waitFor(fail, 1));
        QCOMPARE(fail.first().first().value<CPS::RequestType>(), CPS::ReadPlanObjectId);
        QCOMPARE(openRequests(*m_client), QStringList());
        QCOMPARE(m_standIn->received().size(), 1);
        QCOMPARE(m_standIn->received().first().method, QByteArray("GET"));
    }

    // The query names its page size and order; a full page asks for the next,
    // after the last object id, and the merge sees the whole list once.
    void pagesThroughTheAccount()
    {
        QVERIFY(signIn());
        QList<QJsonObject> first, second;
        for (int i = 0; i < CPS::kPlanPageSize; ++i)
            first << result(QStringLiteral("{a%1}").arg(i, 3, 10, QLatin1Char('0')), kT0);
        for (int i = 0; i < 50; ++i)
            second << result(QStringLiteral("{b%1}").arg(i, 3, 10, QLatin1Char('0')), kT0);
        m_standIn->script(kPlans, {reply(200, page(first)), reply(200, page(second))});
        QSignalSpy ready(m_client.get(), &CPS::planDataReady);
        QSignalSpy success(m_client.get(), &CPS::requestSuccess);
        QVERIFY(m_client->requestPlanData());
        QVERIFY(waitFor(ready, 1));
        QCOMPARE(success.count(), 1); // one poll, one success
        QCOMPARE(m_client->plans().size(), 150);
        QCOMPARE(m_standIn->received().size(), 2);

        const QUrlQuery query1(QUrl(m_standIn->received().at(0).target).query());
        QCOMPARE(query1.queryItemValue(QStringLiteral("limit")), QString::number(CPS::kPlanPageSize));
        QCOMPARE(query1.queryItemValue(QStringLiteral("order")), QStringLiteral("objectId"));
        QCOMPARE(whereOf(m_standIn->received().at(0)),
                 (QJsonObject{{"user", QJsonObject{{"__type", "Pointer"}, {"className", "_User"}, {"objectId", "u1"}}}}));
        const QJsonObject where2 = whereOf(m_standIn->received().at(1));
        QCOMPARE(where2.value(QStringLiteral("objectId")).toObject(), (QJsonObject{{"$gt", "oa099"}}));
        QVERIFY(where2.contains(QStringLiteral("user")));
    }

    // A page that fails ends the poll with nothing merged; the next poll
    // starts again from the first page.
    void failedPageMergesNothing()
    {
        QVERIFY(signIn({result(QStringLiteral("{p1}"), kT0)}));
        QList<QJsonObject> full;
        for (int i = 0; i < CPS::kPlanPageSize; ++i)
            full << result(QStringLiteral("{a%1}").arg(i), kT0);
        m_standIn->script(kPlans, {reply(200, page(full)), reply(502, "{}")});
        QSignalSpy ready(m_client.get(), &CPS::planDataReady);
        QSignalSpy fail(m_client.get(), &CPS::requestFail);
        QVERIFY(m_client->requestPlanData());
        QVERIFY(waitFor(fail, 1));
        QCOMPARE(ready.count(), 0);
        QCOMPARE(m_client->plans().size(), 1);

        m_standIn->clear();
        QVERIFY(poll(page({result(QStringLiteral("{p1}"), kT0)})));
        QVERIFY(!whereOf(m_standIn->received().first()).contains(QStringLiteral("objectId")));
    }

    // Fewer plans on the server: every copy goes and all of the server's come
    // in as new; none at all: the copies go and the plan list is told.
    void decreasedCountStartsAfresh_data()
    {
        QTest::addColumn<int>("left");
        QTest::newRow("three to two") << 2;
        QTest::newRow("three to none") << 0;
    }

    void decreasedCountStartsAfresh()
    {
        QFETCH(int, left);
        QVERIFY(signIn({result("{p1}", kT0), result("{p2}", kT0), result("{p3}", kT0)}));
        const QPointer<Plan> gone = copy(QStringLiteral("{p3}"));
        QList<QJsonObject> remaining;
        for (int i = 1; i <= left; ++i)
            remaining << result(QStringLiteral("{p%1}").arg(i), kT0);
        LogCapture log;
        QSignalSpy ready(m_client.get(), &CPS::planDataReady);
        QVERIFY(poll(page(remaining)));
        QCOMPARE(ready.count(), 1);
        QCOMPARE(m_client->plans().size(), left);
        QCOMPARE(m_client->updatedAtMap().size(), left);
        for (const QPointer<Plan> &plan : m_client->plans())
            QVERIFY(plan->isNewer());
        QVERIFY(log.contains(QStringLiteral("Plans count has decreased; clearing local plans to resync.")));
        QVERIFY(log.contains(left ? QStringLiteral("0 plans at last count.") : QStringLiteral("No plans received from server.")));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(gone.isNull());
    }

    // The same plan id twice: the second is left out, and the next new plan
    // is inserted one place earlier.
    void duplicatePlanIdIsIgnored()
    {
        QVERIFY(signIn());
        LogCapture log;
        QVERIFY(poll(page({result("{p1}", kT0), result("{p1}", kT0, {{"name", "Second"}}), result("{p2}", kT0)})));
        QCOMPARE(m_client->plans().size(), 2);
        QCOMPARE(m_client->plans().at(0)->uuid(), QStringLiteral("{p2}"));
        QCOMPARE(m_client->plans().at(1)->uuid(), QStringLiteral("{p1}"));
        QCOMPARE(m_client->plans().at(1)->name(), QStringLiteral("Plan {p1}"));
        QVERIFY(log.contains(QStringLiteral("Duplicate plan ID! - Ignoring:")));
    }

    // A user at work here keeps a plan that another computer changed while its
    // own user was away, unless the status changed; the version counts as known.
    void userAtWorkHere_data()
    {
        QTest::addColumn<QJsonObject>("change");
        QTest::addColumn<bool>("newer");
        QTest::newRow("description, written while away") << QJsonObject{{"description", "x"}, {"userIsActive", false}} << false;
        QTest::newRow("status, written while away") << QJsonObject{{"planStatus", "Active"}, {"userIsActive", false}} << true;
        QTest::newRow("description, written at work") << QJsonObject{{"description", "x"}, {"userIsActive", true}} << true;
        QTest::newRow("description, no userIsActive") << QJsonObject{{"description", "x"}} << true;
    }

    void userAtWorkHere()
    {
        QFETCH(QJsonObject, change);
        QFETCH(bool, newer);
        QVERIFY(signIn({result("{p1}", kT0)}));
        copy(QStringLiteral("{p1}"))->setIsNewer(false);
        QVERIFY(m_client->userIsActive());
        QSignalSpy ready(m_client.get(), &CPS::planDataReady);
        QVERIFY(poll(page({result("{p1}", kT0.addSecs(60), change)})));
        QCOMPARE(copy(QStringLiteral("{p1}"))->isNewer(), newer);
        QCOMPARE(ready.count(), newer ? 1 : 0);
        QCOMPARE(m_client->updatedAtMap().value(QStringLiteral("{p1}")).toDateTime(), kT0.addSecs(60));
    }

    // A copy whose upload is under way is left alone, whatever the server holds.
    void pendingUploadIsLeftAlone()
    {
        QVERIFY(signIn({result("{p1}", kT0)}));
        m_standIn->set(kPlans, {200, {}, 0, {}, StandInHttpServer::Behaviour::Hang});
        Plan *p1 = copy(QStringLiteral("{p1}"));
        p1->setIsNewer(false);
        QVERIFY(m_client->saveCloudPlan(p1)); // its lookup hangs
        QVERIFY(p1->pendingCloudSave());
        m_standIn->clear();
        LogCapture log;
        QVERIFY(poll(page({result("{p1}", kT0.addSecs(60), {{"name", "Elsewhere"}})})));
        QVERIFY(log.contains(QStringLiteral("because it is pending a save confirmation.")));
        QCOMPARE(p1->name(), QStringLiteral("Plan {p1}"));
        QVERIFY(!p1->isNewer());
        QCOMPARE(m_client->updatedAtMap().value(QStringLiteral("{p1}")).toDateTime(), kT0);
    }

    // For the enforced-lock account, a plan running here under enforced
    // protection keeps what it has.
    void enforcedLockAccountKeepsItsRunningPlan()
    {
        m_client.reset();
        QSettings(CloudConfig::accountFilePath(), QSettings::IniFormat)
            .setValue(QLatin1String(CloudConfig::kEnforcedLockAccountKey), QStringLiteral("u1"));
        m_client = m_rig->client();
        QVERIFY(signIn({result("{p1}", kT0,
                       {{"planStatus", "Active"}, {"protectionActiveTypeV2", int(protectionType::Enforced)}})}));
        Plan *p1 = copy(QStringLiteral("{p1}"));
        QCOMPARE(p1->planStatus(), PlanStatusEnum::Active);
        p1->setIsNewer(false);
        LogCapture log;
        QVERIFY(poll(page({result("{p1}", kT0.addSecs(60), {{"planStatus", "Stopped"}})})));
        QVERIFY(log.contains(QStringLiteral("with Forced protection (quelt-lock).")));
        QCOMPARE(p1->planStatus(), PlanStatusEnum::Active);
    }

    // Merges wait for this computer's update-time reads and deletes.
    void pendingDeleteSkipsTheMerge()
    {
        QVERIFY(signIn({result("{p1}", kT0)}));
        m_client->setDeviceObjectId(QStringLiteral("d1"));
        // The lookup finds the object; its delete hangs.
        m_standIn->serve(kPlans, page({result("{p1}", kT0)}));
        m_standIn->set(kPlans + QStringLiteral("/op1"), {200, {}, 0, {}, StandInHttpServer::Behaviour::Hang});
        QCOMPARE(m_client->deleteCloudPlanByUuid(QStringLiteral("{p1}")), 2);
        QTRY_COMPARE(m_client->pendingPlanDeletes(), 1);
        QVERIFY(m_client->plans().isEmpty());
        LogCapture log;
        QSignalSpy ready(m_client.get(), &CPS::planDataReady);
        QVERIFY(poll(page({result("{p1}", kT0)})));
        QVERIFY(log.contains(QStringLiteral("Plan deletion is pending, skip loading plans.")));
        QCOMPARE(ready.count(), 0);
        QVERIFY(m_client->plans().isEmpty());
        // The uuid has no copy now: the delete queue drops it.
        QCOMPARE(m_client->deleteCloudPlanByUuid(QStringLiteral("{p1}")), 1);
    }

    // A delete that times out no longer holds the merges back; before the
    // first merge after sign-in the delete queue is told to wait.
    void timedOutDeleteReleasesTheMerge()
    {
        m_standIn->serve(QStringLiteral("/parse/login"),
                         json({{"objectId", "u1"}, {"sessionToken", "r:token"}, {"username", "alice@example.com"}}));
        m_standIn->set(kPlans, {200, page({}), 0, {}, StandInHttpServer::Behaviour::Hang});
        m_client->setLoginInfo(QStringLiteral("alice@example.com"), QStringLiteral("Sesame-Pass1"));
        QSignalSpy success(m_client.get(), &CPS::requestSuccess);
        QVERIFY(m_client->startLogin());
        QVERIFY(waitForKind(success, CPS::LogIn));
        QCOMPARE(m_client->deleteCloudPlanByUuid(QStringLiteral("{p1}")), 0);
        m_client.reset();
        m_standIn->clear();
        m_client = m_rig->client();

        QVERIFY(signIn({result("{p1}", kT0)}));
        m_client->setDeviceObjectId(QStringLiteral("d1"));
        m_standIn->serve(kPlans, page({result("{p1}", kT0)}));
        m_standIn->set(kPlans + QStringLiteral("/op1"), {200, {}, 0, {}, StandInHttpServer::Behaviour::Hang});
        // The delete's time-out, set as it is sent: short, yet long enough for
        // the request to reach the stand-in before it is given up.
        CPS::setTimeScale(0.1 * testTimeScale);
        QCOMPARE(m_client->deleteCloudPlanByUuid(QStringLiteral("{p1}")), 2);
        // The login's own lookups may still come in beside the delete.
        QTRY_VERIFY(std::any_of(m_standIn->received().cbegin(), m_standIn->received().cend(),
                                [](const StandInHttpServer::Request &r) { return r.method == "DELETE"; }));
        QTRY_COMPARE(m_client->pendingPlanDeletes(), 0);
        CPS::setTimeScale(1.0);
        QSignalSpy ready(m_client.get(), &CPS::planDataReady);
        QVERIFY(poll(page({result("{p1}", kT0)})));
        QCOMPARE(ready.count(), 1);
        QVERIFY(copy(QStringLiteral("{p1}")));
    }

    // A plan deleted here while its create is on the way: the reply marks
    // nothing and asks for no update time.
    void planGoneBeforeItsCreateAnswersAsksNoUpdateTime()
    {
        QVERIFY(signIn());
        m_standIn->script(kPlans, {reply(200, page({})),
                                   {200, json({{"objectId", "oNew"}, {"createdAt", iso(kT0)}}), 300, {}}});
        auto plan = std::make_unique<Plan>();
        QSignalSpy success(m_client.get(), &CPS::requestSuccess);
        QVERIFY(m_client->saveCloudPlan(plan.get()));
        QVERIFY(m_standIn->waitForRequests(2));
        QCOMPARE(m_standIn->received().last().method, QByteArray("POST"));
        plan.reset();
        QVERIFY(waitForKind(success, CPS::CreatePlan));
        QCOMPARE(openRequests(*m_client), QStringList());
        QCOMPARE(m_standIn->received().size(), 2);
        QCOMPARE(m_client->pendingUpdatedAtReads(), 0);
    }

    void refreshInterval_data()
    {
        QTest::addColumn<int>("ms");
        QTest::addColumn<bool>("changes");
        QTest::newRow("zero") << 0 << false;
        QTest::newRow("negative") << -5 << false;
        QTest::newRow("the present one") << 15000 << false;
        QTest::newRow("hidden window") << 120000 << true;
    }

    void refreshInterval()
    {
        QFETCH(int, ms);
        QFETCH(bool, changes);
        LogCapture log;
        QSignalSpy changed(m_client.get(), &CPS::refreshPlansPeriodMsChanged);
        m_client->setRefreshPlanInterval(ms);
        QCOMPARE(changed.count(), changes ? 1 : 0);
        QCOMPARE(m_client->refreshPlansPeriodMs(), changes ? ms : 15000);
        QCOMPARE(m_client->refreshPlanTimer()->interval(), changes ? ms : 15000);
        QCOMPARE(log.contains(QStringLiteral("Plan refresh interval changed:")), changes);
    }
};

} // namespace tst_planpoll

QTEST_GUILESS_MAIN(tst_planpoll::TestPlanPoll)
#include "tst_planpoll.moc"
