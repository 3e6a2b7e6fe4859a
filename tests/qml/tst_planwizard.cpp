// The Qt Quick Test runner of the plan wizard: a real main controller with
// its plan list, plan wizard controller and cloud client, signed in to the
// test cloud when a case needs accountability partners. The QML cases reach
// them through the context object `wizardRig`. With ZELMORA_QMLTEST_XVFB set
// it runs on a private Xvfb with openbox, for the cases that click.
#include "PartnerAccount.h"
#include "QuickTestStart.h"
#include "app/QmlSetup.h"
#include "app/WindowControllerMain.h"
#include "approvals/ApprovalTestKit.h"
#include "model/Plan.h"
#include "model/PlanProtectionHandler.h"
#include "model/PlanRuleHandler.h"
#include "model/schedule/PlanScheduleHandler.h"
#include "plans/list/PlanList.h"
#include "store/settings/SettingsManager.h"
#include "support/TestClock.h"
#include "support/TestCloudConfig.h"
#include "wizard/ControllerPlanWizard.h"

#include <QApplication>
#include <QJsonArray>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTimer>
#include <QWidget>
#include <QtQuickTest>

#include <memory>

// What the QML cases drive: the plan list, the account and the test cloud's scripts.
class WizardRig : public QObject
{
    Q_OBJECT

public:
    WizardRig(WindowControllerMain *main, TestCloudServer *server) : m_main(main), m_server(server) {}

    // A plan in the list, unprotected, with the rule, status and blocking type given.
    Q_INVOKABLE Plan *addPlan(const QString &name, int ruleType, int status, int blockingType)
    {
        auto *plan = new Plan();
        plan->setName(name);
        for (PlanProtectionHandler *protection : {plan->protectionActive(), plan->protectionStandby(), plan->protectionPause(),
                                                  plan->protectionAllowlist(), plan->protectionSkipBreak(),
                                                  plan->protectionDisabled()})
            protection->setType(protectionType::Unprotected);
        plan->rule()->setType(RuleTypeEnum::Type(ruleType));
        plan->setBlockingType(BlockingTypeEnum::Type(blockingType));
        plan->updatePlanStatus(PlanStatusEnum::Type(status), true);
        m_main->planList()->appendPlan(plan);
        return plan;
    }
    Q_INVOKABLE void clearPlans() { m_main->clearPlans(); }
    Q_INVOKABLE int indexOf(Plan *plan) const { return m_main->planList()->items().indexOf(plan); }
    Q_INVOKABLE Plan *planNamed(const QString &name) const { return m_main->findPlanByName(name); }
    // A plan's schedule as its stored string gives it back, read into a new schedule.
    Q_INVOKABLE PlanScheduleHandler *readBackSchedule(Plan *plan)
    {
        auto *schedule = new PlanScheduleHandler(this);
        schedule->loadData(plan->schedule()->saveData());
        return schedule;
    }

    // Partners as the account's list reports them, without a sign-in.
    Q_INVOKABLE void setHasPartners(bool value) { m_main->controllerParseServer()->setHasPartners(value); }

    // Signs the program in to a new account of the test cloud with one
    // confirmed partner (once per run); true once the partner list says so.
    Q_INVOKABLE bool signInWithPartner()
    {
        return m_account.signIn(*m_server, m_main->controllerParseServer(), QStringLiteral("wizard"));
    }
    // The account's partner leaves on the cloud (the program still counts
    // it), and comes back confirmed.
    Q_INVOKABLE bool dropPartner()
    {
        const QJsonArray partners = m_server->call("POST", QStringLiteral("functions/getAccountabilityPartners"), {}, m_account.token())
                                        .body.value(QStringLiteral("result")).toObject().value(QStringLiteral("partners")).toArray();
        if (partners.isEmpty())
            return false;
        const QString id = partners.first().toObject().value(QStringLiteral("id")).toString();
        return m_server->call("POST", QStringLiteral("functions/removeAccountabilityPartner"), {{"partnerId", id}}, m_account.token()).ok();
    }
    Q_INVOKABLE bool restorePartner()
    {
        if (!m_server->call("POST", QStringLiteral("functions/addAccountabilityPartner"), {{"email", m_account.partnerEmail()}, {"name", "Pat"}},
                            m_account.token()).ok())
            return false;
        cloudFunction(*m_server, QStringLiteral("testConfirmPartner"), {{"username", m_account.user()}, {"email", m_account.partnerEmail()}});
        return true;
    }
    // The answers of a request's next polls ({"status": "approved", ...}), then one poll.
    Q_INVOKABLE bool scriptAndPoll(const QString &requestId, const QVariantList &states)
    {
        return PartnerAccount::scriptAndPoll(*m_server, m_main->controllerParseServer(), requestId, states);
    }
    // The code the test cloud gives every partner request of 8 characters.
    Q_INVOKABLE QString approvalCode() const { return PartnerAccount::code(); }
    // What the cloud keeps of a request: its parameters ("changeSummary", "action", ...).
    Q_INVOKABLE QVariantMap requestParams(const QString &requestId) const
    {
        return cloudFunction(*m_server, QStringLiteral("testApprovalRequest"), {{"requestId", requestId}})
            .value(QStringLiteral("params")).toObject().toVariantMap();
    }
    Q_INVOKABLE bool requestPending(const QString &requestId) const
    {
        return m_main->controllerParseServer()->approvalRequests()->pendingRequests().contains(requestId);
    }
    // The kept edits read again from the settings store, as a restart reads them.
    Q_INVOKABLE void reloadProposedEdits() { m_main->getControllerPlanWizard()->loadProposedEdits(); }
    Q_INVOKABLE QString storedProposedEdits() const
    {
        return SettingsManager::instance()->load(SettingsManager::PLAN_WIZARD_PROPOSED_EDITS).toString();
    }
    // Closes the next modal message box (showWarning blocks its caller) and keeps its text.
    Q_INVOKABLE void closeNextModal()
    {
        m_modalText.clear();
        auto *poll = new QTimer(this);
        poll->setInterval(20);
        connect(poll, &QTimer::timeout, this, [this, poll] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                m_modalText = modal->property("text").toString();
                modal->close();
                poll->deleteLater();
            }
        });
        poll->start();
    }
    Q_INVOKABLE QString modalText() const { return m_modalText; }

private:
    WindowControllerMain *m_main;
    TestCloudServer *m_server;
    PartnerAccount m_account;
    QString m_modalText;
};

class PlanWizardSetup : public QObject
{
    Q_OBJECT

public:
    PlanWizardSetup()
        : m_start(QStringLiteral("zelmora-planwizard"), "tst_planwizard")
    {
    }

public slots:
    void applicationAvailable()
    {
        m_clock = TestClock::install(QDateTime(QDate(2026, 3, 4), QTime(9, 30), Qt::UTC));
        SettingsManager::instance()->load(SettingsManager::TOOLS);
        if (!m_server.load())
            qFatal("the test cloud is not there: %s", qPrintable(m_server.error()));
        pointCloudAccountAt(m_server);
        QmlSetup::registerTypes();
        m_main = std::make_unique<WindowControllerMain>();
        m_main->loadPlans();
        m_rig = std::make_unique<WizardRig>(m_main.get(), &m_server);
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QmlSetup::setUpEngine(*engine, m_main.get());
        engine->rootContext()->setContextProperty(QStringLiteral("wizardRig"), m_rig.get());
    }

    void cleanupTestCase()
    {
        m_rig.reset();
        m_main.reset();
        TestClock::uninstall();
    }

private:
    QuickTestStart m_start;
    TestCloudServer m_server;
    std::shared_ptr<TestClock> m_clock;
    std::unique_ptr<WindowControllerMain> m_main;
    std::unique_ptr<WizardRig> m_rig;
};

QUICK_TEST_MAIN_WITH_SETUP(zelmora_planwizard, PlanWizardSetup)

#include "tst_planwizard.moc"
