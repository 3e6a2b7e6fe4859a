// The Qt Quick Test runner of the Plans page: a real main controller whose
// plan list is loaded from a fixture settings file, the controllable clock,
// and a stand-in of the e-mail service on 127.0.0.1. The QML cases reach
// these through the context object `planRig`. With ZELMORA_QMLTEST_XVFB set
// it runs on a private Xvfb with openbox, for the cases that click.
#include "QuickMainSetup.h"
#include "PlanEventsRig.h"
#include "app/WindowControllerMain.h"
#include "cloud/CloudConfig.h"
#include "model/Plan.h"
#include "model/PlanProtectionHandler.h"
#include "model/PlanRuleHandler.h"
#include "model/schedule/PlanScheduleHandler.h"
#include "model/targets/TargetListHandler.h"
#include "support/StandInHttpServer.h"
#include "support/TestSteadyClock.h"

#include <QApplication>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>
#include <QtQuickTest>

#include <memory>

namespace {

// A new plan comes with random-text protections; the cases set their own.
void unprotect(Plan *plan)
{
    for (PlanProtectionHandler *protection : {plan->protectionActive(), plan->protectionStandby(), plan->protectionPause(),
                                              plan->protectionAllowlist(), plan->protectionSkipBreak(),
                                              plan->protectionDisabled()})
        protection->setType(protectionType::Unprotected);
}

// The settings file's plans: a blocking plan with targets, a stopped
// password-protected time limit and a stopped unprotected weekly plan.
QStringList fixturePlans()
{
    QStringList strings;
    {
        Plan plan;
        unprotect(&plan);
        plan.setName(QStringLiteral("Deep Work"));
        plan.websitesHandler()->appendTarget(true, QStringLiteral("Website"), QStringLiteral("news.example.com"), 0);
        plan.websitesHandler()->appendTarget(true, QStringLiteral("Website"), QStringLiteral("video.example.org"), 0);
        plan.applicationsHandler()->appendTarget(true, QStringLiteral("Application"), QStringLiteral("chatter"), 0);
        plan.schedule()->setStyle(scheduleStyle::Quick);
        plan.schedule()->setQuickTimeTotal(3600);
        plan.schedule()->setQuickTimeLeft(3600);
        plan.updatePlanStatus(PlanStatusEnum::Disabled, true);
        strings << plan.planData(true);
    }
    {
        Plan plan;
        unprotect(&plan);
        plan.setName(QStringLiteral("Evening News"));
        plan.rule()->setType(RuleTypeEnum::TimeLimit);
        plan.rule()->setLimitUnits(LimitUnitsEnum::PerDay);
        plan.rule()->setLimitPeriod(86400);
        plan.rule()->setLimitAllowed(3600);
        plan.protectionDisabled()->setType(protectionType::Password);
        plan.protectionDisabled()->setPassword(QStringLiteral("open sesame"));
        plan.schedule()->setStyle(scheduleStyle::Weekly);
        plan.updatePlanStatus(PlanStatusEnum::Disabled, true);
        strings << plan.planData(true);
    }
    {
        Plan plan;
        unprotect(&plan);
        plan.setName(QStringLiteral("Reading"));
        plan.schedule()->setStyle(scheduleStyle::Weekly);
        plan.updatePlanStatus(PlanStatusEnum::Disabled, true);
        strings << plan.planData(true);
    }
    return strings;
}

} // namespace

// What the QML cases drive: the clock, the plan list and the e-mail stand-in,
// besides the recorded events.
class PlanRig : public PlanEventsRig
{
    Q_OBJECT

public:
    PlanRig(WindowControllerMain *main, std::shared_ptr<TestClock> clock, StandInHttpServer *email)
        : PlanEventsRig(main), m_clock(std::move(clock)), m_email(email)
    {
    }

    // Sets the internal clock to a local wall-clock time ("2026-03-04T08:00:00").
    Q_INVOKABLE void setLocal(const QString &isoLocal)
    {
        m_clock->setLocal(QDateTime::fromString(isoLocal, Qt::ISODate));
    }
    Q_INVOKABLE void setIdleSeconds(int secs) { m_clock->setIdleSeconds(secs); }
    // The screens' timers started while the steady clock is held wait for
    // the case to move it, instead of for the wall clock.
    Q_INVOKABLE void holdSteadyClock() { m_steady = TestSteadyClock::install(); }
    Q_INVOKABLE void advanceSteadyClock(int ms)
    {
        if (m_steady)
            m_steady->advance(ms);
    }
    Q_INVOKABLE void releaseSteadyClock()
    {
        m_steady.reset();
        TestSteadyClock::uninstall();
    }
    // A new plan without protections, not yet in the list: commitPlanChange adds it.
    Q_INVOKABLE Plan *newPlan(const QString &name)
    {
        auto *plan = new Plan();
        plan->setName(name);
        unprotect(plan);
        plan->updatePlanStatus(PlanStatusEnum::Disabled, true);
        QQmlEngine::setObjectOwnership(plan, QQmlEngine::CppOwnership);
        return plan;
    }
    // Back to the plans of the fixture file, as a start loads them. The
    // plan list's delayed save writes the cases' plans into the file, so the
    // fixture's are written again first.
    Q_INVOKABLE void reloadFixture()
    {
        m_main->clearPlans();
        SettingsManager::instance()->save(SettingsManager::PLANS, fixturePlans());
        m_main->loadPlans();
    }
    Q_INVOKABLE void clearPlans() { m_main->clearPlans(); }
    // One plan tick, as its 1 s timer would run it.
    Q_INVOKABLE void tick() { m_main->checkPlans(); }
    Q_INVOKABLE int emailRequestCount() const { return m_email->received().size(); }
    Q_INVOKABLE QString lastEmailBody() const
    {
        return m_email->received().isEmpty() ? QString() : QString::fromUtf8(m_email->received().last().body);
    }
    Q_INVOKABLE void clearEmailDismissal()
    {
        SettingsManager::instance()->save(SettingsManager::EMAIL_SUBSCRIBE_DISMISSED_AT, QVariant());
    }
    // Closes the next modal dialog that opens (a file dialog blocks its
    // caller) and keeps its title for the case.
    Q_INVOKABLE void closeNextModal()
    {
        m_modalTitle.clear();
        m_modalText.clear();
        auto *poll = new QTimer(this);
        poll->setInterval(50);
        connect(poll, &QTimer::timeout, this, [this, poll] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                m_modalTitle = modal->windowTitle();
                if (auto *box = qobject_cast<QMessageBox *>(modal))
                    m_modalText = box->text();
                modal->close();
                poll->deleteLater();
            }
        });
        poll->start();
    }
    Q_INVOKABLE QString modalTitle() const { return m_modalTitle; }
    Q_INVOKABLE QString modalText() const { return m_modalText; }
    // The plan list's order after its last change (uuids).
    Q_INVOKABLE QStringList planIds() const
    {
        QStringList ids;
        for (int i = 0; i < m_main->planCount(); ++i)
            ids << m_main->getPlan(i)->uuid();
        return ids;
    }

private:
    std::shared_ptr<TestClock> m_clock;
    std::shared_ptr<TestSteadyClock> m_steady;
    StandInHttpServer *m_email;
    QString m_modalTitle;
    QString m_modalText;
};

class PlansPageSetup : public QuickMainSetup
{
public:
    PlansPageSetup()
        : QuickMainSetup(Options::withPlans(QStringLiteral("zelmora-planspage"), "tst_planspage", QStringLiteral("planRig")))
    {
    }

protected:
    void prepare() override
    {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QDir().mkpath(folder);
        {
            QSettings settings(folder + QStringLiteral("/settings.ini"), QSettings::IniFormat);
            settings.setValue(QStringLiteral("Focus plan/Plans"), fixturePlans());
        }
        m_email = std::make_unique<StandInHttpServer>();
        m_email->serve(QStringLiteral("/api/v2/entity"), "{}");
        SettingsManager::instance()->load(SettingsManager::TOOLS);
        CloudConfig config = CloudConfig::load();
        config.emailCustomerAddress = m_email->base();
        config.emailTrackingAddress = m_email->base() + QStringLiteral("/");
        config.emailAppApiKey = "0123456789abcdef0123456789abcdef";
        config.emailTrackingCredentials = "0123456789abcdef0123:fedcba9876543210fedc";
        config.save(CloudConfig::accountFilePath());
    }
    std::unique_ptr<QObject> makeRig() override { return std::make_unique<PlanRig>(main(), clock(), m_email.get()); }
    void release() override { m_email.reset(); }

private:
    std::unique_ptr<StandInHttpServer> m_email;
};

QUICK_TEST_MAIN_WITH_SETUP(zelmora_planspage, PlansPageSetup)

#include "tst_planspage.moc"
