#include "plans/collection/CollectionFakes.h"
#include "plans/collection/CollectionTestEnv.h"

#include "plans/collection/PlanTemplates.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

// One namespace per test file: several are built as one compile.
namespace tst_plantemplates {

class TestPlanTemplates : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<CollectionTestEnv> m_env;
    std::unique_ptr<FakePlanList> m_list;
    std::unique_ptr<ScriptedCloud> m_cloud;
    PlanTemplates *m_templates = nullptr;

    // The plan string of an Active plan, as a template or server holds it.
    QString activePlanString(const QString &name, const QString &uuid)
    {
        Plan plan;
        plan.setName(name);
        plan.setUuid(uuid);
        plan.setDescription(name + QStringLiteral(" description"));
        plan.websitesHandler()->appendTarget(true, QStringLiteral("URL"), QStringLiteral("news.example"));
        plan.updatePlanStatus(PlanStatusEnum::Active, true);
        return plan.planData(true);
    }

    void setBuiltIns(int count)
    {
        QList<PlanTemplate *> builtIns;
        for (int i = 0; i < count; ++i) {
            const QString name = QStringLiteral("Built-in %1").arg(i);
            builtIns << new PlanTemplate(name, QStringLiteral("d"), activePlanString(name, QStringLiteral("t%1").arg(i)),
                                         &m_env->owner);
        }
        m_templates->setPlanTemplates(builtIns);
    }

    Plan *serverTemplate(const QString &name)
    {
        auto *plan = new Plan;
        plan->setName(name);
        plan->setDescription(name + QStringLiteral(" text"));
        m_cloud->owned << plan;
        return plan;
    }

private slots:
    void initTestCase() { m_env = std::make_unique<CollectionTestEnv>(); }
    void cleanupTestCase() { m_env.reset(); }

    void init()
    {
        m_env->log.clear();
        m_env->events.events.clear();
        m_list = std::make_unique<FakePlanList>(&m_env->owner);
        m_cloud = std::make_unique<ScriptedCloud>();
        m_templates = new PlanTemplates(m_list.get(), m_cloud.get(), &m_env->owner);
        setBuiltIns(3);
    }

    void cleanup()
    {
        delete m_templates;
        m_list.reset();
        m_cloud.reset();
    }

    void requestTemplates_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("readyAtOnce");
        QTest::newRow("logged out") << int(CloudPlanClient::LoggedOut) << true;
        QTest::newRow("guest") << int(CloudPlanClient::Guest) << false;
        QTest::newRow("signed in") << int(CloudPlanClient::LoggedIn) << false;
    }
    void requestTemplates()
    {
        QFETCH(int, status);
        QFETCH(bool, readyAtOnce);
        m_cloud->status = status;
        QSignalSpy ready(m_templates, &PlanTemplates::planTemplatesReady);
        m_templates->requestTemplates();
        QCOMPARE(ready.count(), readyAtOnce ? 1 : 0);
        QCOMPARE(m_cloud->standardRequests, readyAtOnce ? 0 : 1);
        QCOMPARE(m_cloud->communityRequests, readyAtOnce ? 0 : 1);
        QCOMPARE(m_env->events.events, QStringList{"View Template Library||"});
    }

    // Server templates replace the built-in ones; a list the server sent empty stays.
    void serverTemplatesReplaceTheLists()
    {
        m_cloud->standard = {serverTemplate("S1"), serverTemplate("S2"), serverTemplate("S3")};
        QSignalSpy ready(m_templates, &PlanTemplates::planTemplatesReady);
        QSignalSpy changed(m_templates, &PlanTemplates::planTemplatesChanged);
        m_templates->onTemplateDataReady();
        QCOMPARE(ready.count(), 1);
        QCOMPARE(changed.count(), 0);
        const QList<PlanTemplate *> &standard = m_templates->planTemplates();
        QCOMPARE(standard.size(), 3);
        QCOMPARE(standard.at(1)->name(), QStringLiteral("S2"));
        QCOMPARE(standard.at(1)->description(), QStringLiteral("S2 text"));
        QCOMPARE(standard.at(1)->data(), m_cloud->standard.at(1)->planData(true));
        QVERIFY(m_templates->communityPlanTemplates().isEmpty());
        QVERIFY(m_env->log.contains(QStringLiteral("Loading 3 standard templates from server")));

        m_cloud->standard.clear();
        m_cloud->community = {serverTemplate("C1")};
        m_templates->onTemplateDataReady();
        QCOMPARE(ready.count(), 2);
        QCOMPARE(m_templates->planTemplates().size(), 3);
        QCOMPARE(m_templates->communityPlanTemplates().size(), 1);

        m_cloud->community.clear();
        m_templates->onTemplateDataReady();
        QCOMPARE(ready.count(), 3);
        QCOMPARE(m_templates->communityPlanTemplates().size(), 1);
    }

    // Import mode: the plan is Disabled whatever the template says; a second
    // import of the same template gets a fresh uuid and the copy suffix.
    void importingTwiceGivesTwoStoppedPlans()
    {
        m_templates->importTemplate(1);
        m_templates->importTemplate(1);
        QCOMPARE(m_list->planCount(), 2);
        Plan *first = m_list->getPlan(0);
        Plan *second = m_list->getPlan(1);
        QCOMPARE(first->name(), QStringLiteral("Built-in 1"));
        QCOMPARE(first->uuid(), QStringLiteral("t1"));
        QCOMPARE(second->name(), QStringLiteral("Built-in 1 (copy)"));
        QVERIFY(second->uuid() != first->uuid());
        for (Plan *plan : {first, second}) {
            QCOMPARE(plan->planStatus(), PlanStatusEnum::Disabled);
            QCOMPARE(plan->websitesHandler()->getTargetListCount(true), 1);
            QCOMPARE(plan->parent(), &m_env->owner);
        }
        QCOMPARE(m_env->events.events,
                 (QStringList{"Import template plan|Standard|Built-in 1", "Import template plan|Standard|Built-in 1 (copy)"}));
        // The template itself is unchanged.
        QCOMPARE(m_templates->planTemplates().at(1)->name(), QStringLiteral("Built-in 1"));
    }

    void importAllDefaultTemplates()
    {
        m_templates->importAllDefaultTemplates();
        QCOMPARE(m_list->planCount(), 3);
        QCOMPARE(m_list->getPlan(2)->name(), QStringLiteral("Built-in 2"));
    }

    void planLimitRefusesEveryImport()
    {
        m_list->add(QStringLiteral("Own"));
        m_list->maxPlans = 1;
        m_templates->importAllDefaultTemplates();
        QCOMPARE(m_list->planCount(), 1);
        QCOMPARE(m_list->refusals, 3);
        QVERIFY(m_env->events.events.isEmpty());
    }

    void nothingIsImported_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("community");
        QTest::addColumn<QString>("logged");
        QTest::newRow("community index beyond the list")
            << 0 << true << "void WindowControllerMain::importTemplate(int, bool) Invalid index for community templates: 0";
        QTest::newRow("standard index below 0")
            << -1 << false << "void WindowControllerMain::importTemplate(int, bool) Invalid index for standard templates: -1";
        QTest::newRow("standard index at the count") << 3 << false << "Invalid index for standard templates: 3";
        QTest::newRow("string the reader rejects") << 3 << false << "Invalid plan data";
    }
    void nothingIsImported()
    {
        QFETCH(int, index);
        QFETCH(bool, community);
        QFETCH(QString, logged);
        if (QByteArray(QTest::currentDataTag()) == "string the reader rejects") {
            QList<PlanTemplate *> list = m_templates->planTemplates();
            list << new PlanTemplate(QStringLiteral("Broken"), QString(), QStringLiteral("only|a|few|fields"), &m_env->owner);
            m_templates->setPlanTemplates(list);
        }
        m_templates->importTemplate(index, community);
        QCOMPARE(m_list->planCount(), 0);
        QVERIFY2(m_env->log.contains(logged), qPrintable(m_env->log.lines().join('\n')));
        QVERIFY(m_env->events.events.isEmpty());
    }

    void listPropertiesOfferTheMemberLists()
    {
        QQmlListProperty<PlanTemplate> standard = m_templates->planTemplatesProperty();
        QCOMPARE(standard.count(&standard), 3);
        QCOMPARE(standard.at(&standard, 2)->name(), QStringLiteral("Built-in 2"));
        standard.removeLast(&standard);
        QCOMPARE(m_templates->planTemplates().size(), 2);
        QVERIFY(m_env->log.contains(QStringLiteral("planTemplates: +-")));
        QQmlListProperty<PlanTemplate> community = m_templates->communityPlanTemplatesProperty();
        QCOMPARE(community.count(&community), 0);
        QVERIFY(m_env->log.contains(QStringLiteral("communityPlanTemplates: +-")));
    }
};

} // namespace tst_plantemplates

QTEST_GUILESS_MAIN(tst_plantemplates::TestPlanTemplates)
#include "tst_plantemplates.moc"
