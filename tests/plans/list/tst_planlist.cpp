#include "plans/list/PlanTestKit.h"

#include "plans/list/PlanStatusNotices.h"
#include "support/TestClock.h"
#include "support/TestSteadyClock.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

#include <algorithm>

// One namespace per test file: several are built as one compile.
namespace tst_planlist {

namespace {
struct CountingSink : PlanNoticeSink
{
    void notify(bool, const QString &title, const QString &message, const QString &, int, const QString &) override
    {
        notices << title + QLatin1Char(':') + message;
    }
    QStringList notices;
};
} // namespace

class TestPlanList : public QObject
{
    Q_OBJECT

    PlanStoreEnv *m_env = nullptr;
    SettingsManager *store() { return SettingsManager::instance(); }

    // Waits for every write in flight and its completion signal.
    void settle()
    {
        QThreadPool::globalInstance()->waitForDone(5000);
        QCoreApplication::sendPostedEvents(store(), QEvent::MetaCall);
    }

private slots:
    void initTestCase()
    {
        m_env = PlanStoreEnv::createEmpty();
    }
    void cleanupTestCase() { delete m_env; }
    void init() { TestClock::install(); }
    void cleanup()
    {
        settle();
        TestClock::uninstall();
    }

    void loadKeepsTheFirstOfAUuidAndKeepsUnreadableStringsAside()
    {
        QObject owner;
        Plan *a = makePlan(&owner, QStringLiteral("Alpha"));
        Plan *b = makePlan(&owner, QStringLiteral("Beta"));
        Plan *twin = new Plan(a, &owner);
        twin->setUuid(a->uuid());
        twin->setName(QStringLiteral("Twin"));
        // An enforced plan whose string lost a field: read shifted it would
        // come back stopped and unprotected.
        Plan *guarded = makePlan(&owner, QStringLiteral("Guarded"), scheduleStyle::Weekly, PlanStatusEnum::Active);
        guarded->protectionActive()->setType(protectionType::Enforced);
        QStringList fields = Separators::split(guarded->planData(true), Separators::SUB);
        fields.removeAt(1);
        const QString shifted = fields.join(Separators::SUB);
        const QString garbage = QStringLiteral("not|a plan");
        const QStringList strings{a->planData(true), twin->planData(true), garbage, shifted, b->planData(true)};
        m_env->writeStoredPlans(strings);

        PlanList list;
        QSignalSpy changed(&list, &PlanList::plansListChanged);
        list.loadPlans();
        QCOMPARE(namesOf(list), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Beta")}));
        QCOMPARE(changed.size(), 1);

        QSignalSpy done(store(), &SettingsManager::plansAsyncSaveCompleted);
        list.saveAllPlansToFile(false);
        QVERIFY(done.wait(5000));
        QCOMPARE(done.first().first().toBool(), true);
        // The strings it could not read go back unchanged; the twin of a uuid does not.
        const QStringList stored = m_env->storedPlans();
        QCOMPARE(stored.size(), 4);
        QVERIFY(stored.at(0).startsWith(a->uuid()));
        QVERIFY(stored.at(1).startsWith(b->uuid()));
        QCOMPARE(stored.mid(2), (QStringList{garbage, shifted}));
    }

    void onboardingOnlyForAnEmptyListWithoutAccount_data()
    {
        QTest::addColumn<QString>("username");
        QTest::addColumn<bool>("parvenel");
        QTest::addColumn<bool>("completed");
        QTest::addColumn<bool>("shown");
        QTest::newRow("fresh") << QString() << false << false << true;
        QTest::newRow("account") << QStringLiteral("me@example.com") << false << false << false;
        QTest::newRow("enterprise") << QString() << true << false << false;
        QTest::newRow("completed") << QString() << false << true << false;
    }
    void onboardingOnlyForAnEmptyListWithoutAccount()
    {
        QFETCH(QString, username);
        QFETCH(bool, parvenel);
        QFETCH(bool, completed);
        QFETCH(bool, shown);
        m_env->writeStoredPlans({});
        TestPlanListSettings settings;
        settings.username = username;
        settings.parvenel = parvenel;
        settings.onboardingDone = completed;
        PlanList list(&settings);
        list.loadPlans();
        QCOMPARE(settings.onboardingShown, shown);
    }

    void matchTypeMigrationRunsOnce()
    {
        QObject owner;
        m_env->writeStoredPlans({makePlan(&owner, QStringLiteral("Old"))->planData(true)}, false);
        TestCollectionHooks hooks;
        {
            PlanList list(nullptr, &hooks);
            list.loadPlans();
            QCOMPARE(hooks.groupUpgrades, 1);
            QCOMPARE(store()->load(SettingsManager::MIGRATION_SHORT_URL_MATCH, false).toBool(), true);
            QVERIFY(list.planSaveTimer()->isActive()); // the first seconds are debounced
        }
        PlanList again(nullptr, &hooks);
        again.loadPlans();
        QCOMPARE(hooks.groupUpgrades, 1);
    }

    // Requests that keep coming, shortly after a save: each is written within
    // two seconds of being made, however often the next ones follow, and a
    // write carries all that came before it.
    void savedWithinTwoSecondsWhateverFollows_data()
    {
        QTest::addColumn<int>("everyMs"); // 0: one request alone
        QTest::newRow("one request") << 0;
        QTest::newRow("one a second") << 1000;
        QTest::newRow("twice a second") << 500;
        QTest::newRow("a hundred a second") << 10;
    }
    void savedWithinTwoSecondsWhateverFollows()
    {
        QFETCH(int, everyMs);
        ScopedSteadyClock steady;
        PlanList list;
        QCOMPARE(list.planSaveTimer()->interval(), 2000);
        QCOMPARE(list.quietPeriodMs(), 10000);
        list.appendPlan(makePlan(&list, QStringLiteral("Burst")));
        steady->advance(5000); // the new plan's change window ends, with its own request
        QSignalSpy done(store(), &SettingsManager::plansAsyncSaveCompleted);
        list.saveAllPlansToFile(false);
        QVERIFY(done.wait(5000));
        done.clear();

        // Twelve seconds of requests, then quiet; the clock moves 10 ms a step.
        const qint64 requestsUntil = everyMs == 0 ? 0 : 12000;
        QList<qint64> requests;
        QList<qint64> saves;
        for (qint64 now = 0; now <= requestsUntil + 3000; now += 10) {
            if (now <= requestsUntil && (everyMs == 0 ? now == 0 : now % everyMs == 0)) {
                list.savePlansAfterDelay();
                requests << now;
            }
            steady->advance(10);
            settle();
            while (saves.size() < done.size())
                saves << now + 10;
        }
        for (const qint64 request : std::as_const(requests)) {
            const auto firstAfter = std::find_if(saves.cbegin(), saves.cend(), [&](qint64 save) { return save >= request; });
            QVERIFY2(firstAfter != saves.cend() && *firstAfter - request <= 2000,
                     qPrintable(QStringLiteral("request at %1 ms not written within 2 s").arg(request)));
        }
        // Still gathered: about one write in two seconds, not one per request.
        QVERIFY2(saves.size() <= requestsUntil / 2000 + 1, qPrintable(QString::number(saves.size())));
        QCOMPARE(saves.first(), qint64(2000));
    }

    void requestAfterTheQuietPeriodWritesAtOnceAndStopsTheDebounce()
    {
        ScopedSteadyClock steady;
        PlanList list;
        list.setSaveTimings(2000, 500);
        QSignalSpy done(store(), &SettingsManager::plansAsyncSaveCompleted);
        list.saveAllPlansToFile(false);
        QVERIFY(done.wait(5000));
        done.clear();
        steady->advance(500);
        list.savePlansAfterDelay(); // within the quiet period: debounced
        QVERIFY(list.planSaveTimer()->isActive());
        steady->advance(1);
        list.savePlansAfterDelay(); // the period is over: at once
        QVERIFY(!list.planSaveTimer()->isActive());
        QVERIFY(done.wait(2000));
        steady->advance(20000);
        settle();
        QCOMPARE(done.size(), 1);
    }

    void aFailedWriteIsReportedAndTheNextSaveLands()
    {
        PlanList list;
        list.setSaveTimings(200, 10000);
        list.appendPlan(makePlan(&list, QStringLiteral("Kept")));
        QSignalSpy failed(&list, &PlanList::plansSaveFailed);
        const QString file = m_env->settingsFile();
        QVERIFY(QFile::rename(file, file + QStringLiteral(".aside")));
        QVERIFY(QDir().mkdir(file)); // a folder where the file should be: the write fails
        list.saveAllPlansToFile(false);
        settle();
        QCOMPARE(failed.size(), 1);

        QVERIFY(QDir(file).removeRecursively());
        QVERIFY(QFile::rename(file + QStringLiteral(".aside"), file));
        QSignalSpy done(store(), &SettingsManager::plansAsyncSaveCompleted);
        list.savePlansAfterDelay();
        QVERIFY(list.planSaveTimer()->isActive());
        QVERIFY(done.wait(5000));
        QCOMPARE(done.first().first().toBool(), true);
        QCOMPARE(m_env->storedPlans().size(), 1);
    }

    // Nothing else need come: a failed save is tried again after the
    // debounce until it lands, and a streak of failures is told once.
    void aFailedSaveIsTriedAgainAndToldOnce()
    {
        PlanList list;
        list.setSaveTimings(50, 10000);
        list.appendPlan(makePlan(&list, QStringLiteral("Kept")));
        settle();
        QSignalSpy failed(&list, &PlanList::plansSaveFailed);
        QSignalSpy done(store(), &SettingsManager::plansAsyncSaveCompleted);
        // A folder where the file should be: the write fails.
        const QString file = m_env->settingsFile();
        bool blocked = false;
        const auto block = [&] { blocked = QFile::rename(file, file + QStringLiteral(".aside")) && QDir().mkdir(file); };
        const auto unblock = [&] {
            blocked = !(QDir(file).removeRecursively() && QFile::rename(file + QStringLiteral(".aside"), file));
        };
        const auto restore = qScopeGuard([&] {
            if (blocked)
                unblock();
        });
        block();
        QVERIFY(blocked);
        list.saveAllPlansToFile(false);
        QVERIFY(QTest::qWaitFor([&] { return done.size() >= 3; }, 5000));
        for (const QList<QVariant> &save : std::as_const(done))
            QCOMPARE(save.first().toBool(), false);
        QCOMPARE(failed.size(), 1);
        QVERIFY(list.planSaveTimer()->isActive());

        unblock();
        QVERIFY(!blocked);
        QVERIFY(QTest::qWaitFor([&] { return done.last().first().toBool(); }, 5000));
        QCOMPARE(m_env->storedPlans().size(), 1);
        settle();
        QVERIFY(!list.planSaveTimer()->isActive());
        QCOMPARE(failed.size(), 1);

        // A new streak is told again.
        block();
        QVERIFY(blocked);
        list.saveAllPlansToFile(false);
        QVERIFY(QTest::qWaitFor([&] { return failed.size() == 2; }, 5000));
    }

    void folderSyncExportFollowsDirectionAndManualSaves_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("manual");
        QTest::addColumn<bool>("exported");
        QTest::newRow("both, automatic") << 0 << false << true;
        QTest::newRow("in, automatic") << 1 << false << false;
        QTest::newRow("in, manual") << 1 << true << true;
        QTest::newRow("out, automatic") << 2 << false << true;
    }
    void folderSyncExportFollowsDirectionAndManualSaves()
    {
        QFETCH(int, direction);
        QFETCH(bool, manual);
        QFETCH(bool, exported);
        TestPlanListSettings settings;
        settings.folderSync = true;
        settings.direction = direction;
        TestCollectionHooks hooks;
        PlanList list(&settings, &hooks);
        QSignalSpy done(store(), &SettingsManager::plansAsyncSaveCompleted);
        list.saveAllPlansToFile(manual);
        QVERIFY(done.wait(5000));
        QCOMPARE(hooks.exports, exported ? QList<bool>{manual} : QList<bool>{});
        // The connection belonged to that one save.
        list.saveAllPlansToFile(manual);
        QVERIFY(done.wait(5000));
        QCOMPARE(hooks.exports.size(), exported ? 2 : 0);
    }

    void lookups()
    {
        PlanList list;
        Plan *work = makePlan(&list, QStringLiteral("Work"));
        Plan *other = makePlan(&list, QStringLiteral("Other"));
        Plan *named = makePlan(&list, work->uuid().toLower()); // named like Work's uuid
        list.appendPlan(work);
        list.appendPlan(other);
        list.appendPlan(named);

        QCOMPARE(list.planCount(), 3);
        QCOMPARE(list.getPlan(-1), nullptr);
        QCOMPARE(list.getPlan(3), nullptr);
        QCOMPARE(list.getPlan(1), other);
        QCOMPARE(list.planIndexById(other->uuid()), 1);
        QCOMPARE(list.planIndexById(QStringLiteral("{no-such-uuid}")), -1);
        QCOMPARE(list.planIndexById(work->uuid().toUpper()), -1);
        QCOMPARE(list.findPlanByName(work->uuid().toUpper()), work);
        QCOMPARE(list.findPlanByName(QStringLiteral("oTHER")), other);
        QCOMPARE(list.findPlanByName(QStringLiteral("nobody")), nullptr);

        QVERIFY(!list.isPlanNameTaken(QStringLiteral("work"), work->uuid()));
        QVERIFY(list.isPlanNameTaken(QStringLiteral("work")));
        other->setName(QStringLiteral("WORK"));
        QVERIFY(list.isPlanNameTaken(QStringLiteral("work"), work->uuid()));
    }

    void enabledCountsEverythingButDisabledAndExpired_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("disabled") << int(PlanStatusEnum::Disabled) << false;
        QTest::newRow("expired") << int(PlanStatusEnum::Expired) << false;
        QTest::newRow("undefined") << int(PlanStatusEnum::Undefined) << true;
        QTest::newRow("paused") << int(PlanStatusEnum::Paused) << true;
    }
    void enabledCountsEverythingButDisabledAndExpired()
    {
        QFETCH(int, status);
        QFETCH(bool, enabled);
        PlanList list;
        list.appendPlan(makePlan(&list, QStringLiteral("Off")));
        auto *plan = new Plan(&list); // Undefined until told otherwise
        if (status != PlanStatusEnum::Undefined)
            plan->updatePlanStatus(PlanStatusEnum::Type(status), false, QString());
        list.appendPlan(plan);
        QCOMPARE(list.isPlanEnabled(), enabled);
    }

    void planLimit()
    {
        TestPlanListSettings settings;
        PlanList list(&settings);
        QSignalSpy errors(&list, &PlanList::showError);
        for (int i = 0; i < 3; ++i)
            list.appendPlan(makePlan(&list, QStringLiteral("P%1").arg(i)));
        QVERIFY(list.canAddPlan()); // 0: no limit
        settings.maxPlans = 3;
        QVERIFY(!list.canAddPlan());
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().at(0).toString(), QStringLiteral("You have reached your maximum number of plans!"));
        QCOMPARE(errors.first().at(1).toString(), QString());
        settings.maxPlans = 4;
        QVERIFY(list.canAddPlan());
    }

    void stoppedPlanNames()
    {
        TestPlanListSettings settings;
        PlanList list(&settings);
        QCOMPARE(list.listStoppedPlans(), QString());
        for (int i = 0; i < 12; ++i)
            list.appendPlan(makePlan(&list, QStringLiteral("S%1").arg(i),
                                     scheduleStyle::Weekly, i % 2 ? PlanStatusEnum::Expired : PlanStatusEnum::Disabled));
        list.appendPlan(makePlan(&list, QStringLiteral("Running"), scheduleStyle::Weekly, PlanStatusEnum::Active));
        QVERIFY(list.listStoppedPlans().startsWith(QStringLiteral("S0<br>S1<br>")));
        QCOMPARE(list.listStoppedPlans().count(QStringLiteral("<br>")), 11);
        list.appendPlan(makePlan(&list, QStringLiteral("S12")));
        QVERIFY(list.listStoppedPlans().startsWith(QStringLiteral("S0, S1, ")));
        QVERIFY(!list.listStoppedPlans().contains(QStringLiteral("Running")));

        settings.parvenel = true;
        list.getPlan(0)->setSavedToCloud(true);
        QVERIFY(list.listStoppedPlans().startsWith(QStringLiteral("S1<br>")));
    }

    void connectingTwiceLeavesOneConnectionOfEachKind()
    {
        CountingSink sink;
        TestCollectionHooks hooks;
        PlanList list(nullptr, &hooks, &sink);
        Plan *plan = makePlan(&list, QStringLiteral("Once"));
        list.appendPlan(plan);
        list.connectPlanSignals(plan);
        plan->updatePlanStatus(PlanStatusEnum::Active, false, QString());
        QCOMPARE(sink.notices, QStringList{QStringLiteral("Once:Plan started")});
        QCOMPARE(hooks.statusUploads.size(), 1);
    }

    void aPlanChangeRefreshesItsRowAndRequestsASave()
    {
        PlanList list;
        Plan *plan = makePlan(&list, QStringLiteral("Row"));
        list.appendPlan(makePlan(&list, QStringLiteral("First")));
        list.appendPlan(plan);
        QSignalSpy rows(&list, &PlanList::planDataUpdated);
        emit plan->changed();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().first().toInt(), 1);
        QVERIFY(list.planSaveTimer()->isActive());
    }

    void clearingDropsAndDeletesThePlans()
    {
        PlanList list;
        QPointer<Plan> plan = makePlan(&list, QStringLiteral("Gone"));
        list.appendPlan(plan);
        QSignalSpy changed(&list, &PlanList::plansListChanged);
        list.clearPlans();
        QCOMPARE(changed.size(), 1);
        QCOMPARE(list.planCount(), 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(plan.isNull());
    }
};

} // namespace tst_planlist

QTEST_GUILESS_MAIN(tst_planlist::TestPlanList)
#include "tst_planlist.moc"
