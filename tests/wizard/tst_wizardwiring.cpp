// The plan wizard as the running program reaches it: a real main controller
// on a data folder of the test's own opens it from the plan list, and its
// saves reach the real plan list with their plan events.
#include "app/QmlSetup.h"
#include "app/WindowControllerMain.h"
#include "plans/list/PlanList.h"
#include "model/Plan.h"
#include "model/PlanEventRecorder.h"
#include "support/TestDataDir.h"
#include "wizard/ControllerPlanWizard.h"
#include "UrlCatcher.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// The plan events as the plan list records them.
class EventSpy : public PlanEventRecorder
{
public:
    QStringList events;
    void saveEvent(const QString &, const QString &, Plan *, const QString &, const QString &, const QString &,
                   const QString &) override
    {
    }
    void savePlanEvent(const QString &event, Plan *plan, const QString &reason) override
    {
        events << event + QLatin1Char(' ') + (plan ? plan->name() : QString()) + QLatin1Char(' ') + reason;
    }
};

} // namespace

class TestWizardWiring : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void createThenEditReachTheListWithTheirEvents();
    void helpOpensThePageBelowTheDocumentation();

private:
    std::unique_ptr<TestDataDir> m_data;
    std::unique_ptr<WindowControllerMain> m_main;
};

void TestWizardWiring::initTestCase()
{
    m_data = std::make_unique<TestDataDir>(QStringLiteral("tst_wizardwiring"));
    QVERIFY(QDir(m_data->path()).mkpath(QStringLiteral("tmp")));
    qputenv("TMPDIR", m_data->filePath(QStringLiteral("tmp")).toLocal8Bit());
    QmlSetup::registerTypes();
    m_main = std::make_unique<WindowControllerMain>();
}

void TestWizardWiring::cleanupTestCase()
{
    PlanEventRecorder::install(m_main.get());
    m_main.reset();
}

void TestWizardWiring::createThenEditReachTheListWithTheirEvents()
{
    EventSpy spy;
    PlanEventRecorder::install(&spy);
    ControllerPlanWizard *wizard = m_main->getControllerPlanWizard();
    QVERIFY(wizard->isHidden());

    m_main->createPlan();
    QVERIFY(!wizard->isHidden());
    QVERIFY(wizard->creating());
    Plan *created = wizard->currentPlan();
    created->setName(QStringLiteral("Deep Work"));
    created->rule()->setType(RuleTypeEnum::JustBlock);
    created->rule()->setPauseCount(5);
    wizard->savePlan(true);
    QCOMPARE(m_main->planList()->planCount(), 1);
    QCOMPARE(m_main->planList()->getPlan(0), created);
    QCOMPARE(created->planStatus(), PlanStatusEnum::Disabled);
    QCOMPARE(spy.events, QStringList{QStringLiteral("create Deep Work ")});

    m_main->editPlan(0, ControllerPlanWizard::PROTECTION);
    QVERIFY(!wizard->isHidden());
    QCOMPARE(wizard->currentPage(), ControllerPlanWizard::PROTECTION);
    Plan *copy = wizard->currentPlan();
    QVERIFY(copy != created);
    // A second edit while one is open is refused with the list's error.
    QSignalSpy errors(m_main.get(), &WindowControllerMain::showError);
    m_main->editPlan(0);
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("Cannot edit plan while another plan being edited."));
    QCOMPARE(wizard->currentPlan(), copy);

    copy->protectionActive()->setType(protectionType::Enforced);
    copy->rule()->setPauseCount(3);
    wizard->savePlan(true);
    QCOMPARE(m_main->planList()->planCount(), 1);
    QCOMPARE(created->protectionActive()->type(), protectionType::Enforced);
    QCOMPARE(created->rule()->pauseCount(), 3);
    QCOMPARE(spy.events.last(), QStringLiteral("edit Deep Work active:Random->Enforced,pauses:5->3"));

    // An edit that touches nothing tracked records an empty detail.
    m_main->editPlan(0);
    wizard->currentPlan()->setDescription(QStringLiteral("not tracked"));
    wizard->savePlan(true);
    QCOMPARE(spy.events.last(), QStringLiteral("edit Deep Work "));
    QCOMPARE(created->description(), QStringLiteral("not tracked"));
}

void TestWizardWiring::helpOpensThePageBelowTheDocumentation()
{
    UrlCatcher catcher(QUrl(m_main->linkDocs()).scheme());
    m_main->getControllerPlanWizard()->openHelp();
    QCOMPARE(catcher.urls, QList<QUrl>{QUrl(m_main->linkDocs() + QStringLiteral("/concepts/plan-protection"))});
}

ZELMORA_TEST_MAIN(argc, argv)
{
    QApplication app(argc, argv);
    TestWizardWiring test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_wizardwiring.moc"
