#include "plans/collection/CollectionFakes.h"
#include "plans/collection/CollectionTestEnv.h"

#include "plans/collection/CloudPlanMerge.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

// One namespace per test file: several are built as one compile.
namespace tst_cloudplanmerge {

namespace {
const QString kHost = QStringLiteral("Desk-01");
}

class TestCloudPlanMerge : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<CollectionTestEnv> m_env;
    std::unique_ptr<FakePlanList> m_list;
    std::unique_ptr<ScriptedCloud> m_cloud;
    std::unique_ptr<CloudPlanMerge> m_merge;

    QString storedQueue()
    {
        return SettingsManager::instance()->load(SettingsManager::PENDING_CLOUD_DELETES).toString();
    }

private slots:
    void initTestCase() { m_env = std::make_unique<CollectionTestEnv>(); }
    void cleanupTestCase() { m_env.reset(); }

    void init()
    {
        m_env->log.clear();
        m_list = std::make_unique<FakePlanList>(&m_env->owner);
        m_cloud = std::make_unique<ScriptedCloud>();
        m_merge = std::make_unique<CloudPlanMerge>(m_list.get(), m_cloud.get());
        m_merge->setHostNameSource([] { return kHost; });
        SettingsManager::instance()->save(SettingsManager::PENDING_CLOUD_DELETES, QString());
    }

    void cleanup()
    {
        m_merge.reset();
        m_list.reset();
        m_cloud.reset();
    }

    // A cloud copy marked newer replaces the local version only when no local
    // change waits for upload; both conflicts leave both flags for the next poll.
    void newerServerVersion_data()
    {
        QTest::addColumn<bool>("localNewer");
        QTest::addColumn<bool>("localPending");
        QTest::addColumn<bool>("copyNewer");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("logged");
        QTest::newRow("server newer") << false << false << true << true
                                      << "Updating local plan with newer server version:";
        QTest::newRow("local newer too") << true << false << true << false
                                         << "Conflict for plan 'Work': Skipping server update because local version "
                                            "is newer. Local timestamp: ";
        QTest::newRow("local save pending") << false << true << true << false
                                            << "Conflict for plan 'Work': Skipping server update because a local "
                                               "change is pending save to the cloud.";
        QTest::newRow("server not newer") << false << false << false << false << QString();
    }
    void newerServerVersion()
    {
        QFETCH(bool, localNewer);
        QFETCH(bool, localPending);
        QFETCH(bool, copyNewer);
        QFETCH(bool, taken);
        QFETCH(QString, logged);

        Plan *local = m_list->add(QStringLiteral("Work"), QStringLiteral("u1"));
        local->setDescription(QStringLiteral("old"));
        local->setIsNewer(localNewer);
        local->setPendingCloudSave(localPending);
        Plan *copy = m_cloud->copy(QStringLiteral("Work"), QStringLiteral("u1"));
        copy->setDescription(QStringLiteral("from server"));
        copy->setIsNewer(copyNewer);
        const QDateTime created(QDate(2026, 3, 1), QTime(8, 0), Qt::UTC);
        copy->setCreatedAt(created);

        QSignalSpy rows(m_merge.get(), &CloudPlanMerge::planDataUpdated);
        QSignalSpy whole(m_merge.get(), &CloudPlanMerge::plansListChanged);
        m_merge->updatePlans(m_cloud->plans());

        QCOMPARE(m_list->planCount(), 1);
        QCOMPARE(m_list->getPlan(0), local);
        QCOMPARE(local->description(), taken ? QStringLiteral("from server") : QStringLiteral("old"));
        QVERIFY(local->savedToCloud());
        // A missing creation time is taken from the server in every case.
        QCOMPARE(local->createdAt(), created);
        QCOMPARE(copy->isNewer(), copyNewer && !taken);
        QCOMPARE(local->isNewer(), localNewer);
        QCOMPARE(rows.count(), taken ? 2 : 1);
        QCOMPARE(whole.count(), 1);
        if (!logged.isEmpty())
            QVERIFY2(m_env->log.contains(logged), qPrintable(m_env->log.lines().join('\n')));
    }

    // The list gets a plan of its own for a server plan: the cloud copy that
    // the client later drops must not take the local plan with it, and later
    // polls still reach the local plan by uuid.
    void newServerPlanIsAppendedAsAClone()
    {
        Plan *copy = m_cloud->copy(QStringLiteral("Reading"), QStringLiteral("u2"));
        copy->setIsNewer(true);
        m_merge->updatePlans(m_cloud->plans());

        QCOMPARE(m_list->planCount(), 1);
        QPointer<Plan> local = m_list->getPlan(0);
        QVERIFY(local.data() != copy);
        QCOMPARE(local->uuid(), QStringLiteral("u2"));
        QCOMPARE(local->name(), QStringLiteral("Reading"));
        QVERIFY(local->savedToCloud());
        QVERIFY(!local->isNewer());
        QVERIFY(!copy->isNewer());
        QCOMPARE(m_list->connectCalls.value(QStringLiteral("u2")), 1);
        QVERIFY(m_env->log.contains(QStringLiteral("Appending new plan from server: \"Reading\"")));

        // The next poll brings a newer version in a fresh copy object.
        m_cloud->copies.clear();
        qDeleteAll(m_cloud->owned);
        m_cloud->owned.clear();
        QVERIFY(local);
        Plan *next = m_cloud->copy(QStringLiteral("Reading more"), QStringLiteral("u2"));
        next->setIsNewer(true);
        m_merge->updatePlans(m_cloud->plans());
        QCOMPARE(m_list->planCount(), 1);
        QCOMPARE(m_list->getPlan(0), local.data());
        QCOMPARE(local->name(), QStringLiteral("Reading more"));
    }

    void planPendingCloudDeleteIsNotReimported()
    {
        m_cloud->copy(QStringLiteral("Gone"), QStringLiteral("u3"));
        SettingsManager::instance()->save(SettingsManager::PENDING_CLOUD_DELETES, QStringLiteral("u3"));
        m_merge->loadPendingCloudDeletes();
        m_merge->updatePlans(m_cloud->plans());
        QCOMPARE(m_list->planCount(), 0);
        QVERIFY(m_env->log.contains(QStringLiteral("Skipping re-import of plan pending cloud delete: \"Gone\"")));
    }

    // This device's entry: exact key, else a key equal ignoring case, else "_default".
    void deviceExclusion_data()
    {
        QTest::addColumn<QVariantMap>("devices");
        QTest::addColumn<bool>("merged");
        QTest::newRow("empty map") << QVariantMap() << true;
        QTest::newRow("other host only") << QVariantMap{{"Laptop", false}} << true;
        QTest::newRow("default false") << QVariantMap{{"_default", false}} << false;
        QTest::newRow("default false, host true") << QVariantMap{{"_default", false}, {"Desk-01", true}} << true;
        QTest::newRow("host in other case false") << QVariantMap{{"DESK-01", false}} << false;
        QTest::newRow("host in other case true") << QVariantMap{{"_default", false}, {"desk-01", true}} << true;
        QTest::newRow("exact key before other case") << QVariantMap{{"DESK-01", false}, {"Desk-01", true}} << true;
    }
    void deviceExclusion()
    {
        QFETCH(QVariantMap, devices);
        QFETCH(bool, merged);

        // A local plan of an excluded server plan is removed...
        m_list->add(QStringLiteral("Games"), QStringLiteral("u4"));
        Plan *copy = m_cloud->copy(QStringLiteral("Games"), QStringLiteral("u4"));
        copy->setSyncDevices(devices);
        // ...and one not yet here is never added.
        Plan *other = m_cloud->copy(QStringLiteral("Chat"), QStringLiteral("u5"));
        other->setSyncDevices(devices);
        m_merge->updatePlans(m_cloud->plans());

        QCOMPARE(m_list->planIndexById(QStringLiteral("u4")) >= 0, merged);
        QCOMPARE(m_list->planIndexById(QStringLiteral("u5")) >= 0, merged);
        QCOMPARE(m_env->log.contains(QStringLiteral("Removing local plan \"Games\" - device excluded in syncDevices")),
                 !merged);
    }

    void excludedPlanComesInOnceThisHostIsAllowed()
    {
        Plan *copy = m_cloud->copy(QStringLiteral("Games"), QStringLiteral("u6"));
        copy->setSyncDevices({{"_default", false}});
        m_merge->updatePlans(m_cloud->plans());
        QCOMPARE(m_list->planCount(), 0);
        copy->setSyncDevices({{"_default", false}, {kHost, true}});
        m_merge->updatePlans(m_cloud->plans());
        QCOMPARE(m_list->planCount(), 1);
    }

    // Personal account: plans the server lost are marked for deletion, plans it
    // never had are uploaded, locally newer ones are uploaded again.
    void personalAccountSyncsBothWays()
    {
        Plan *deletedThere = m_list->add(QStringLiteral("A"), QStringLiteral("a"));
        deletedThere->setSavedToCloud(true);
        Plan *newHere = m_list->add(QStringLiteral("B"), QStringLiteral("b"));
        Plan *changedHere = m_list->add(QStringLiteral("C"), QStringLiteral("c"));
        changedHere->setSavedToCloud(true);
        changedHere->setIsNewer(true);
        m_cloud->copy(QStringLiteral("C"), QStringLiteral("c"));

        m_merge->onPlanDataReady();

        QVERIFY(deletedThere->shouldDelete());
        QVERIFY(!deletedThere->savedToCloud());
        QVERIFY(!newHere->shouldDelete());
        QCOMPARE(m_cloud->saved, (QStringList{"b", "c"}));
        QVERIFY(!changedHere->isNewer());
        QCOMPARE(m_cloud->updatedAtSaves, 1);
        QVERIFY(m_env->log.contains(QStringLiteral("Plan deleted from server so mark for deletion")));
        QVERIFY(m_env->log.contains(QStringLiteral("Loading 1 plans from server")));
    }

    // Zero copies: the plans saved to the cloud are marked for deletion; a
    // personal account uploads the others, the enterprise edition uploads nothing.
    void accountWithoutPlans_data()
    {
        QTest::addColumn<bool>("enterprise");
        QTest::addColumn<QStringList>("uploaded");
        QTest::addColumn<QString>("logged");
        QTest::newRow("personal") << false << QStringList{"b"} << "Plan deleted from server so mark for deletion";
        QTest::newRow("enterprise") << true << QStringList() << "Deleting unreceived plan: \"A\"";
    }
    void accountWithoutPlans()
    {
        QFETCH(bool, enterprise);
        QFETCH(QStringList, uploaded);
        QFETCH(QString, logged);
        m_merge->setEnterprise(enterprise);
        int minimized = 0;
        m_merge->setStartMinimizedHook([&] { ++minimized; });
        Plan *saved = m_list->add(QStringLiteral("A"), QStringLiteral("a"));
        saved->setSavedToCloud(true);
        Plan *local = m_list->add(QStringLiteral("B"), QStringLiteral("b"));
        m_merge->onPlanDataReady();
        QVERIFY(saved->shouldDelete());
        QVERIFY(!saved->savedToCloud());
        QVERIFY(!local->shouldDelete());
        QCOMPARE(m_cloud->saved, uploaded);
        QCOMPARE(m_cloud->updatedAtSaves, enterprise ? 0 : 1);
        QCOMPARE(minimized, enterprise ? 1 : 0);
        QVERIFY(m_env->log.contains(logged));
        QVERIFY(!m_env->log.contains(QStringLiteral("plans from server")));
    }

    // A failed reply is not an account without plans; a destroyed copy stops
    // the whole refresh.
    void refreshIsAbandoned_data()
    {
        QTest::addColumn<bool>("listReceived");
        QTest::addColumn<bool>("nullCopy");
        QTest::addColumn<QString>("logged");
        QTest::newRow("reply without results") << false << false << "Plan reply without a results list";
        QTest::newRow("destroyed copy") << true << true << "Received null plan";
    }
    void refreshIsAbandoned()
    {
        QFETCH(bool, listReceived);
        QFETCH(bool, nullCopy);
        QFETCH(QString, logged);

        Plan *saved = m_list->add(QStringLiteral("A"), QStringLiteral("a"));
        saved->setSavedToCloud(true);
        m_list->add(QStringLiteral("B"), QStringLiteral("b"));
        m_cloud->listReceived = listReceived;
        if (nullCopy) {
            m_cloud->copy(QStringLiteral("C"), QStringLiteral("c"));
            delete m_cloud->owned.takeLast();
        }
        m_merge->onDeviceRenamed(QStringLiteral("old"), QStringLiteral("new"));
        m_merge->onPlanDataReady();

        QVERIFY(!saved->shouldDelete());
        QVERIFY(saved->savedToCloud());
        QVERIFY(m_cloud->saved.isEmpty());
        QCOMPARE(m_cloud->updatedAtSaves, 0);
        QCOMPARE(m_list->planCount(), 2);
        QVERIFY(m_env->log.contains(logged));
    }

    // Empty parts between and around the uuids are dropped; an empty stored
    // value leaves the queue as it is.
    void queueLoadsFromStoredValue()
    {
        SettingsManager::instance()->save(SettingsManager::PENDING_CLOUD_DELETES, QStringLiteral(",,u-a,,u-b,"));
        m_merge->loadPendingCloudDeletes();
        QCOMPARE(m_merge->pendingCloudDeletes(), (QStringList{"u-a", "u-b"}));
        QVERIFY(m_env->log.contains(QStringLiteral("Loaded 2 pending cloud deletes from settings")));
        SettingsManager::instance()->save(SettingsManager::PENDING_CLOUD_DELETES, QString());
        m_merge->loadPendingCloudDeletes();
        QCOMPARE(m_merge->pendingCloudDeletes().size(), 2);

        // A value edited by hand without quotes reads as a list in the INI file.
        QSettings raw(SettingsManager::SETTINGS_PATH + SettingsManager::getSettingsFileName(), QSettings::IniFormat);
        raw.setValue(SettingsManager::settingKey(SettingsManager::PENDING_CLOUD_DELETES), QStringList{"x", "y"});
        raw.sync();
        m_merge->loadPendingCloudDeletes();
        QCOMPARE(m_merge->pendingCloudDeletes(), (QStringList{"x", "y"}));
    }

    void queueTakesOnlyPlansWhoseServerCopyMustGo_data()
    {
        QTest::addColumn<bool>("enterprise");
        QTest::addColumn<bool>("savedToCloud");
        QTest::addColumn<QVariantMap>("devices");
        QTest::addColumn<bool>("queued");
        QTest::newRow("saved plan") << false << true << QVariantMap() << true;
        QTest::newRow("never saved") << false << false << QVariantMap() << false;
        QTest::newRow("enterprise") << true << true << QVariantMap() << false;
        QTest::newRow("excluded here") << false << true << QVariantMap{{"desk-01", false}} << false;
        QTest::newRow("allowed here") << false << true << QVariantMap{{"desk-01", true}, {"_default", false}} << true;
    }
    void queueTakesOnlyPlansWhoseServerCopyMustGo()
    {
        QFETCH(bool, enterprise);
        QFETCH(bool, savedToCloud);
        QFETCH(QVariantMap, devices);
        QFETCH(bool, queued);
        m_merge->setEnterprise(enterprise);
        Plan *plan = m_list->add(QStringLiteral("A"), QStringLiteral("qa"));
        plan->setSavedToCloud(savedToCloud);
        plan->setSyncDevices(devices);
        QCOMPARE(m_merge->queueCloudDelete(plan), queued);
        QCOMPARE(m_merge->pendingCloudDeletes().contains(QStringLiteral("qa")), queued);
    }

    // The head is sent once per tick; an answer removes the entry it belongs
    // to, wherever it stands, and only the head's answer ends the wait.
    void deleteAnswersAreMatchedByUuid()
    {
        Plan *a = m_list->add(QStringLiteral("A"), QStringLiteral("da"));
        Plan *b = m_list->add(QStringLiteral("B"), QStringLiteral("db"));
        a->setSavedToCloud(true);
        b->setSavedToCloud(true);
        m_merge->queueCloudDelete(a);
        m_merge->queueCloudDelete(b);
        m_merge->savePendingCloudDeletes();
        QCOMPARE(storedQueue(), QStringLiteral("da,db"));

        m_merge->processCloudDeleteQueue();
        QCOMPARE(m_cloud->deleteRequests, QStringList{"da"});
        QVERIFY(m_merge->cloudDeleteInFlight());
        m_merge->processCloudDeleteQueue();
        QCOMPARE(m_cloud->deleteRequests.size(), 1);

        // The answer to a direct delete of the second plan.
        m_merge->onRequestSuccess(CloudPlanClient::DeletePlan, QStringLiteral("db"));
        QCOMPARE(m_merge->pendingCloudDeletes(), QStringList{"da"});
        QVERIFY(m_merge->cloudDeleteInFlight());
        QCOMPARE(storedQueue(), QStringLiteral("da"));

        m_merge->onRequestSuccess(CloudPlanClient::DeletePlan, QStringLiteral("da"));
        QVERIFY(m_merge->pendingCloudDeletes().isEmpty());
        QVERIFY(!m_merge->cloudDeleteInFlight());
        QCOMPARE(storedQueue(), QString());
    }

    void unansweredDeleteIsSentAgainAfterSixtyTicks()
    {
        SettingsManager::instance()->save(SettingsManager::PENDING_CLOUD_DELETES, QStringLiteral("t1"));
        m_merge->loadPendingCloudDeletes();
        m_merge->processCloudDeleteQueue();
        for (int i = 0; i < 60; ++i)
            m_merge->processCloudDeleteQueue();
        QCOMPARE(m_cloud->deleteRequests.size(), 1);
        QCOMPARE(m_merge->cloudDeleteWaitTicks(), 60);
        m_merge->processCloudDeleteQueue();
        QVERIFY(m_env->log.contains(QStringLiteral("Cloud delete timed out, retrying")));
        QCOMPARE(m_cloud->deleteRequests, (QStringList{"t1", "t1"}));
        QVERIFY(m_merge->cloudDeleteInFlight());
    }

    void deleteResultsOfTheClient_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<bool>("inFlight");
        QTest::newRow("not signed in") << 0 << QStringList{"r1", "r2"} << false;
        QTest::newRow("already gone") << 1 << QStringList{"r2"} << false;
        QTest::newRow("sent") << 2 << QStringList{"r1", "r2"} << true;
    }
    void deleteResultsOfTheClient()
    {
        QFETCH(int, answer);
        QFETCH(QStringList, left);
        QFETCH(bool, inFlight);
        SettingsManager::instance()->save(SettingsManager::PENDING_CLOUD_DELETES, QStringLiteral("r1,r2"));
        m_merge->loadPendingCloudDeletes();
        m_cloud->deleteAnswer = answer;
        m_merge->processCloudDeleteQueue();
        QCOMPARE(m_merge->pendingCloudDeletes(), left);
        QCOMPARE(m_merge->cloudDeleteInFlight(), inFlight);
        QCOMPARE(storedQueue(), left.join(','));
    }

    void accountChangeEmptiesTheQueue()
    {
        SettingsManager::instance()->save(SettingsManager::PENDING_CLOUD_DELETES, QStringLiteral("c1"));
        m_merge->loadPendingCloudDeletes();
        m_merge->processCloudDeleteQueue();
        m_merge->clearPendingCloudDeletes();
        QVERIFY(m_merge->pendingCloudDeletes().isEmpty());
        QVERIFY(!m_merge->cloudDeleteInFlight());
        QCOMPARE(storedQueue(), QString());
    }

    // After a rename every plan with the old host key (any case) carries the
    // entry under the new name and is uploaded once; the next poll does nothing.
    void deviceRenameMovesSyncDevicesOnce()
    {
        Plan *a = m_list->add(QStringLiteral("A"), QStringLiteral("ma"));
        a->setSyncDevices({{"Desk-01", true}, {"old-host", false}});
        Plan *b = m_list->add(QStringLiteral("B"), QStringLiteral("mb"));
        b->setSyncDevices({{"Laptop", true}});
        m_list->add(QStringLiteral("C"), QStringLiteral("mc"));
        for (Plan *plan : m_list->plans)
            m_cloud->copy(plan->name(), plan->uuid())->setSyncDevices(plan->syncDevices());
        QSignalSpy changed(a, &Plan::syncDevicesChanged);

        m_merge->onDeviceRenamed(QStringLiteral("OLD-HOST"), QStringLiteral("new-host"));
        m_merge->onPlanDataReady();
        QCOMPARE(a->syncDevices(), (QVariantMap{{"Desk-01", true}, {"new-host", false}}));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(b->syncDevices(), (QVariantMap{{"Laptop", true}}));
        QCOMPARE(m_cloud->saved, QStringList{"ma"});
        QVERIFY(m_env->log.contains(QStringLiteral("Migrated syncDevices key \"old-host\" -> \"new-host\" on plan \"A\"")));

        m_merge->onPlanDataReady();
        QCOMPARE(m_cloud->saved.size(), 1);
    }

    void savePlanNumToCloud_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("enterprise");
        QTest::addColumn<bool>("parsing");
        QTest::addColumn<bool>("pending");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<bool>("markedNewer");
        QTest::addColumn<QString>("logged");
        QTest::newRow("signed in") << 1 << false << false << false << 0 << true << false << QString();
        QTest::newRow("guest") << 0 << false << false << false << 0 << false << false << QString();
        QTest::newRow("enterprise") << 1 << true << false << false << 0 << false << false << QString();
        QTest::newRow("plan list being read") << 1 << false << true << false << 0 << false << true
                                              << "Plan load is pending, skip saving plan.";
        QTest::newRow("outside the list") << 1 << false << false << false << 3 << false << false
                                          << "Cannot save cloud plan - outside of known range 3";
        QTest::newRow("save pending") << 1 << false << false << true << 0 << false << false << QString();
    }
    void savePlanNumToCloud()
    {
        QFETCH(int, status);
        QFETCH(bool, enterprise);
        QFETCH(bool, parsing);
        QFETCH(bool, pending);
        QFETCH(int, index);
        QFETCH(bool, sent);
        QFETCH(bool, markedNewer);
        QFETCH(QString, logged);
        m_cloud->status = status;
        m_cloud->parsing = parsing;
        m_merge->setEnterprise(enterprise);
        Plan *plan = m_list->add(QStringLiteral("A"), QStringLiteral("sa"));
        plan->setPendingCloudSave(pending);
        m_merge->savePlanNumToCloud(index);
        QCOMPARE(m_cloud->saved.size(), sent ? 1 : 0);
        QCOMPARE(plan->isNewer(), markedNewer);
        if (!logged.isEmpty())
            QVERIFY(m_env->log.contains(logged));
    }

    // A status taken over from the server is not uploaded back; a local one is.
    void statusChangesFromSyncAreNotUploadedBack()
    {
        Plan *local = m_list->add(QStringLiteral("A"), QStringLiteral("st"));
        connect(local, &Plan::planStatusChanged, m_merge.get(), &CloudPlanMerge::handlePlanStatusChangedForParseServer);
        Plan *copy = m_cloud->copy(QStringLiteral("A"), QStringLiteral("st"));
        copy->updatePlanStatus(PlanStatusEnum::Active, true);
        copy->setIsNewer(true);
        m_merge->updatePlans(m_cloud->plans());
        QCOMPARE(local->planStatus(), PlanStatusEnum::Active);
        QVERIFY(m_cloud->statusUploads.isEmpty());
        QVERIFY(m_env->log.contains(QStringLiteral("Skipping save-back for plan \"A\" - change came from cloud sync.")));

        local->updatePlanStatus(PlanStatusEnum::Disabled, true);
        QCOMPARE(m_cloud->statusUploads, QStringList{"st"});
    }

    void requestAnswers()
    {
        m_merge->onRequestSuccess(CloudPlanClient::LogIn);
        QCOMPARE(m_cloud->devices, QStringList{kHost});
        QVERIFY(m_cloud->lastReadFirst);
        m_merge->onRequestSuccess(CloudPlanClient::CreateDevice);
        m_merge->onRequestSuccess(CloudPlanClient::ReadDevice);
        QCOMPARE(m_cloud->cachedSends, 2);
        m_merge->onRequestSuccess(7);
        QCOMPARE(m_cloud->cachedSends, 2);
        QCOMPARE(m_cloud->devices.size(), 1);
    }
};

} // namespace tst_cloudplanmerge

QTEST_GUILESS_MAIN(tst_cloudplanmerge::TestCloudPlanMerge)
#include "tst_cloudplanmerge.moc"
