#include "plans/list/PlanTestKit.h"

#include "plans/collection/PlanTemplates.h"
#include "plans/list/PlanEdits.h"
#include "support/TestClock.h"

#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

// One namespace per test file: several are built as one compile.
namespace tst_planedits {

namespace {
struct TestWizard : PlanWizardAccess
{
    bool isHidden() const override { return !openOn; }
    void open(Plan *plan, int page, int subpage, bool creating) override
    {
        opened << QStringLiteral("%1/%2/%3/%4").arg(plan ? plan->name() : QStringLiteral("-")).arg(page).arg(subpage).arg(creating);
        openOn = true;
    }
    QString planProtectionDiff() const override { return diff; }
    bool openOn = false;
    QString diff;
    QStringList opened;
};
} // namespace

class TestPlanEdits : public QObject
{
    Q_OBJECT

    PlanStoreEnv *m_env = nullptr;
    TestPlanListSettings m_settings;
    TestCollectionHooks m_hooks;
    TestWizard m_wizard;
    EventLog *m_events = nullptr;
    PlanList *m_list = nullptr;
    PlanEdits *m_edits = nullptr;

    Plan *add(const QString &name, PlanStatusEnum::Type status = PlanStatusEnum::Disabled)
    {
        Plan *plan = makePlan(m_list, name, scheduleStyle::Weekly, status);
        m_list->appendPlan(plan);
        return plan;
    }

private slots:
    void initTestCase()
    {
        m_env = PlanStoreEnv::createEmpty();
    }
    void cleanupTestCase() { delete m_env; }
    void init()
    {
        TestClock::install();
        m_settings = TestPlanListSettings();
        m_hooks = TestCollectionHooks();
        m_wizard = TestWizard();
        m_events = new EventLog;
        m_list = new PlanList(&m_settings, &m_hooks);
        m_edits = new PlanEdits(m_list, &m_wizard);
    }
    void cleanup()
    {
        delete m_edits;
        delete m_list;
        delete m_events;
        QThreadPool::globalInstance()->waitForDone(5000);
        TestClock::uninstall();
    }

    void duplicateNames_data()
    {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first copy") << QStringList{QStringLiteral("Work")} << 0 << QStringLiteral("Work (copy)");
        QTest::newRow("second copy") << QStringList{QStringLiteral("Work"), QStringLiteral("Work (copy)")} << 0
                                     << QStringLiteral("Work (copy 2)");
        QTest::newRow("copy of a copy")
            << QStringList{QStringLiteral("Work"), QStringLiteral("Work (copy)"), QStringLiteral("Work (copy 2)")} << 2
            << QStringLiteral("Work (copy 3)");
        QTest::newRow("search starts at the base") << QStringList{QStringLiteral("Work (copy 7)")} << 0
                                                   << QStringLiteral("Work (copy)");
        QTest::newRow("names compared with case") << QStringList{QStringLiteral("Work"), QStringLiteral("work (copy)")} << 0
                                                  << QStringLiteral("Work (copy)");
        QTest::newRow("suffix only at the end") << QStringList{QStringLiteral("Work (copy) draft")} << 0
                                                << QStringLiteral("Work (copy) draft (copy)");
    }
    void duplicateNames()
    {
        QFETCH(QStringList, existing);
        QFETCH(int, source);
        QFETCH(QString, expected);
        for (const QString &name : existing)
            add(name);
        m_edits->duplicatePlan(source);
        QCOMPARE(m_list->planCount(), existing.size() + 1);
        QCOMPARE(m_list->getPlan(existing.size())->name(), expected);
    }

    void duplicateIsAppendedDisabledWithANewUuidAndRecorded()
    {
        Plan *work = add(QStringLiteral("Work"), PlanStatusEnum::Active);
        add(QStringLiteral("Other"));
        m_events->events.clear();
        m_events->planEvents.clear();
        QSignalSpy listChanged(m_list, &PlanList::plansListChanged);
        m_edits->duplicatePlan(0);
        Plan *copy = m_list->getPlan(2);
        QCOMPARE(copy->name(), QStringLiteral("Work (copy)"));
        QCOMPARE(copy->planStatus(), PlanStatusEnum::Disabled);
        QVERIFY(copy->uuid() != work->uuid());
        QCOMPARE(copy->parent(), m_list);
        QCOMPARE(listChanged.size(), 1);
        QCOMPARE(m_events->planEvents, QStringList{QStringLiteral("create|Work (copy)|")});
        QCOMPARE(m_events->events, QStringList{QStringLiteral("Copy plan|Work|")});
        QCOMPARE(m_hooks.cloudSaves, QList<Plan *>{copy});
        QVERIFY(m_list->planSaveTimer()->isActive());
    }

    void duplicateRespectsTheLimitAndTheIndex()
    {
        add(QStringLiteral("A"));
        add(QStringLiteral("B"));
        QSignalSpy errors(m_list, &PlanList::showError);
        m_edits->duplicatePlan(5);
        m_edits->duplicatePlan(-1);
        QCOMPARE(m_list->planCount(), 2);
        m_settings.maxPlans = 2;
        m_edits->duplicatePlan(0);
        QCOMPARE(m_list->planCount(), 2);
        QCOMPARE(errors.size(), 1);
    }

    void uuidClashOnArrival()
    {
        Plan *listed = add(QStringLiteral("Focus"));
        QObject owner;
        QPointer<Plan> same = new Plan(&owner);
        same->setUuid(listed->uuid());
        same->setName(QStringLiteral("Focus"));
        m_edits->handleDuplicatePlan(same);
        QVERIFY(same->uuid() != listed->uuid());
        QVERIFY(same->uuid().startsWith(QLatin1Char('{')));
        QCOMPARE(same->name(), QStringLiteral("Focus (copy)"));

        QPointer<Plan> onlyUuid = new Plan(&owner);
        onlyUuid->setUuid(listed->uuid());
        onlyUuid->setName(QStringLiteral("focus"));
        m_edits->handleDuplicatePlan(onlyUuid);
        QVERIFY(onlyUuid->uuid() != listed->uuid());
        QCOMPARE(onlyUuid->name(), QStringLiteral("focus"));

        QPointer<Plan> fresh = new Plan(&owner);
        const QString uuid = fresh->uuid();
        m_edits->handleDuplicatePlan(fresh);
        QCOMPARE(fresh->uuid(), uuid);
    }

    void moving()
    {
        for (const char *name : {"A", "B", "C", "D"})
            add(QString::fromLatin1(name));
        QSignalSpy moved(m_list->model(), &QAbstractItemModel::rowsMoved);
        QSignalSpy listChanged(m_list, &PlanList::plansListChanged);
        m_edits->movePlan(0, true);
        m_edits->movePlan(3, false);
        m_edits->movePlan(9, true);
        QCOMPARE(moved.size(), 0);
        m_edits->movePlan(2, true);
        QCOMPARE(namesOf(*m_list), (QStringList{"A", "C", "B", "D"}));
        m_edits->movePlan(0, false);
        QCOMPARE(namesOf(*m_list), (QStringList{"C", "A", "B", "D"}));
        QCOMPARE(moved.size(), 2);
        QCOMPARE(listChanged.size(), 0);
        QVERIFY(!m_list->planSaveTimer()->isActive()); // a move alone saves nothing
        m_edits->planMoved();
        QCOMPARE(listChanged.size(), 1);

        // The new order reaches the file with the next save.
        QSignalSpy done(SettingsManager::instance(), &SettingsManager::plansAsyncSaveCompleted);
        m_list->saveAllPlansToFile(false);
        QVERIFY(done.wait(5000));
        QStringList storedNames;
        bool imported = false;
        QObject owner;
        for (const QPointer<Plan> &plan : PlanStrings::parsePlansFromStringList(
                 QVariant(m_env->storedPlans()).toList(), &owner, false, imported))
            storedNames << plan->name();
        QCOMPARE(storedNames, (QStringList{"C", "A", "B", "D"}));
    }

    void deletingOnePlan()
    {
        add(QStringLiteral("Keep"));
        QPointer<Plan> gone = add(QStringLiteral("Gone"));
        gone->setSavedToCloud(true);
        const QString uuid = gone->uuid();
        m_events->events.clear();
        m_events->planEvents.clear();
        QSignalSpy listChanged(m_list, &PlanList::plansListChanged);
        m_edits->deletePlan(1);
        QCOMPARE(namesOf(*m_list), QStringList{QStringLiteral("Keep")});
        QCOMPARE(m_events->events, QStringList{QStringLiteral("Delete plan|Gone|")});
        QCOMPARE(m_events->planEvents, QStringList{QStringLiteral("delete|Gone|")});
        QCOMPARE(m_hooks.cloudDeletes, QStringList{uuid});
        QCOMPARE(listChanged.size(), 1);
        QVERIFY(m_list->planSaveTimer()->isActive());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(gone.isNull());
    }

    void deletingOutsideTheListOrInTheEnterpriseEdition()
    {
        Plan *plan = add(QStringLiteral("Only"));
        plan->setSavedToCloud(true);
        m_events->events.clear();
        QTest::ignoreMessage(QtCriticalMsg, "Invalid index: -1");
        m_edits->deletePlan(-1);
        QTest::ignoreMessage(QtCriticalMsg, "Invalid index: 1");
        m_edits->deletePlan(1);
        QCOMPARE(m_list->planCount(), 1);
        QVERIFY(m_events->events.isEmpty());

        m_settings.parvenel = true;
        m_edits->deletePlan(0);
        QCOMPARE(m_list->planCount(), 0);
        QVERIFY(m_hooks.cloudDeletes.isEmpty());
    }

    void markingForDeletion()
    {
        add(QStringLiteral("Off"));
        add(QStringLiteral("Done"), PlanStatusEnum::Expired);
        add(QStringLiteral("On"), PlanStatusEnum::Active);
        Plan *cloud = add(QStringLiteral("Cloud"));
        cloud->setSavedToCloud(true);

        m_settings.parvenel = true;
        m_edits->deleteAllPlans();
        QStringList marked;
        for (Plan *plan : m_list->items())
            if (plan->shouldDelete())
                marked << plan->name();
        QCOMPARE(marked, (QStringList{"Off", "Done"}));

        for (Plan *plan : m_list->items())
            plan->setShouldDelete(false);
        m_edits->deleteSelectedPlans({0, 0, 99, QStringLiteral("2")});
        marked.clear();
        for (Plan *plan : m_list->items())
            if (plan->shouldDelete())
                marked << plan->name();
        QCOMPARE(marked, (QStringList{"Off", "On"}));
        QCOMPARE(m_list->planCount(), 4); // the engine removes them at its next tick
    }

    void committing()
    {
        Plan *listed = add(QStringLiteral("Listed"));
        m_wizard.diff = QStringLiteral("active: Password -> Random");
        QSignalSpy rows(m_list, &PlanList::planDataUpdated);
        QSignalSpy listChanged(m_list, &PlanList::plansListChanged);
        m_edits->commitPlanChange(listed);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(listChanged.size(), 0);
        QCOMPARE(m_events->planEvents.last(), QStringLiteral("edit|Listed|active: Password -> Random"));

        auto *fresh = makePlan(nullptr, QStringLiteral("Fresh"));
        m_edits->commitPlanChange(fresh);
        QCOMPARE(listChanged.size(), 1);
        QCOMPARE(m_list->getPlan(1), fresh);
        QCOMPARE(fresh->parent(), m_list->model()); // a parentless plan becomes the list's
        QCOMPARE(m_events->planEvents.last(), QStringLiteral("create|Fresh|"));
        QCOMPARE(m_hooks.cloudSaves.size(), 2);
    }

    void committingAPlanExcludedFromThisComputerMarksIt()
    {
        Plan *plan = add(QStringLiteral("Elsewhere"));
        plan->setSyncDevices({{QStringLiteral("_default"), true}, {QStringLiteral("DESK-1"), false}});
        m_edits->commitPlanChange(plan);
        QVERIFY(plan->shouldDelete());

        Plan *kept = add(QStringLiteral("Here"));
        kept->setSyncDevices({{QStringLiteral("desk-1"), true}, {QStringLiteral("laptop"), false}});
        m_edits->commitPlanChange(kept);
        QVERIFY(!kept->shouldDelete());
    }

    void openingTheWizard()
    {
        Plan *plan = add(QStringLiteral("Edit me"));
        QSignalSpy errors(m_list, &PlanList::showError);
        m_edits->editPlan(7); // outside the list: nothing
        QVERIFY(m_wizard.opened.isEmpty());
        m_edits->editPlan(0, 2, 1);
        QCOMPARE(m_wizard.opened, QStringList{QStringLiteral("Edit me/2/1/0")});
        m_edits->openPlan(plan);
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().at(0).toString(), QStringLiteral("Cannot edit plan while another plan being edited."));
        QCOMPARE(errors.first().at(1).toString(), QStringLiteral("Cannot Edit Plan"));
        // Refused as well, but the creation is still recorded.
        m_edits->createPlan();
        QCOMPARE(m_events->events.last(), QStringLiteral("Create new plan||"));
        QCOMPARE(m_wizard.opened.size(), 1);
    }

    void creatingRespectsTheLimit()
    {
        add(QStringLiteral("A"));
        add(QStringLiteral("B"));
        add(QStringLiteral("C"));
        m_settings.maxPlans = 2;
        QSignalSpy errors(m_list, &PlanList::showError);
        m_edits->createPlan();
        QCOMPARE(errors.size(), 1);
        QVERIFY(m_wizard.opened.isEmpty());
        m_settings.maxPlans = 0;
        m_edits->createPlan(nullptr, 3, 0);
        QCOMPARE(m_wizard.opened, QStringList{QStringLiteral("-/3/0/1")});
    }

    // The collection's parts see the list through PlanListAccess: a template
    // carrying a listed plan's uuid and name arrives as a renamed copy, and a
    // plan taken out through the interface is deleted later.
    void theCollectionWorksThroughTheListAccess()
    {
        Plan *work = add(QStringLiteral("Work"));
        const QString workUuid = work->uuid();
        PlanTemplates templates(m_list, nullptr, m_list);
        templates.setPlanTemplates({new PlanTemplate(QStringLiteral("Work"), QString(), work->planData(true), &templates)});
        QSignalSpy listChanged(m_list, &PlanList::plansListChanged);
        templates.importTemplate(0);
        QCOMPARE(namesOf(*m_list), (QStringList{QStringLiteral("Work"), QStringLiteral("Work (copy)")}));
        QVERIFY(m_list->getPlan(1)->uuid() != workUuid);
        QCOMPARE(m_list->planIndexById(workUuid), 0);
        QCOMPARE(listChanged.size(), 1);
        QVERIFY(m_events->planEvents.contains(QStringLiteral("create|Work (copy)|")));

        PlanListAccess *access = m_list;
        QCOMPARE(access->planParent(), static_cast<QObject *>(m_list));
        QPointer<Plan> copy = access->getPlan(1);
        access->removePlan(1);
        QCOMPARE(access->planCount(), 1);
        QTRY_VERIFY(copy.isNull());
    }
};

} // namespace tst_planedits

QTEST_GUILESS_MAIN(tst_planedits::TestPlanEdits)
#include "tst_planedits.moc"
