// The Qt Quick Test runner of the ways out of a protected plan: the plans
// page's challenge window and stop-code dialogs on a real main controller,
// signed in to the test cloud with one confirmed partner, on the
// controllable clock with stop codes of the test's own seed. The QML cases
// reach these through the context object `challengeRig`. With
// ZELMORA_QMLTEST_XVFB set it runs on a private Xvfb with openbox, for the
// cases that type and paste.
#include "QuickMainSetup.h"
#include "PlanEventsRig.h"
#include "app/WindowControllerMain.h"
#include "approvals/ApprovalTestKit.h"
#include "approvals/StopCodeTable.h"
#include "approvals/StopCodeTestKit.h"
#include "model/Plan.h"
#include "model/PlanProtectionHandler.h"
#include "model/PlanRuleHandler.h"
#include "model/schedule/PlanScheduleHandler.h"
#include "plans/list/PlanList.h"
#include "support/WatcherTestAccess.h"

#include <QApplication>
#include <QClipboard>
#include <QSoundEffect>
#include <QtQuickTest>

#include <memory>

namespace {
const QByteArray kSeed = "zelmora-tests-only-challenge-seed-5c2e";
}

// What the QML cases drive: plans in the list, the account and the test
// cloud's scripts, today's stop codes and the clipboard.
class ChallengeRig : public PlanEventsRig
{
    Q_OBJECT

public:
    ChallengeRig(WindowControllerMain *main, TestCloudServer *server, std::shared_ptr<TestClock> clock)
        : PlanEventsRig(main), m_server(server), m_account(*server), m_clock(std::move(clock))
    {
    }

    // A plan at the end of the list, unprotected, with a running weekly schedule and the status given.
    Q_INVOKABLE Plan *addPlan(const QString &name, int status)
    {
        auto *plan = new Plan();
        QQmlEngine::setObjectOwnership(plan, QQmlEngine::CppOwnership);
        plan->setName(name);
        for (PlanProtectionHandler *protection : {plan->protectionActive(), plan->protectionStandby(), plan->protectionPause(),
                                                  plan->protectionAllowlist(), plan->protectionSkipBreak(),
                                                  plan->protectionDisabled()})
            protection->setType(protectionType::Unprotected);
        plan->rule()->setType(RuleTypeEnum::JustBlock);
        plan->schedule()->setStyle(scheduleStyle::Weekly);
        plan->updatePlanStatus(PlanStatusEnum::Disabled, true);
        // Added as a saved new plan is, so that the plans table shows its row.
        m_main->commitPlanChange(plan);
        plan->updatePlanStatus(PlanStatusEnum::Type(status), true);
        return plan;
    }
    // The plan at the index leaves the list, as a deletion takes it.
    Q_INVOKABLE void removePlanAt(int index)
    {
        m_main->planList()->removePlanAt(index);
        m_main->planList()->announcePlansListChanged();
    }
    Q_INVOKABLE int indexOf(Plan *plan) const { return m_main->planList()->items().indexOf(plan); }
    Q_INVOKABLE void clearPlans()
    {
        // Requests of earlier cases must not name this case's plans.
        m_main->controllerParseServer()->cancelAllApprovalRequests();
        m_main->clearPlans();
    }

    // The account keeps no plans in the cloud: the cases' plans stay on this computer.
    Q_INVOKABLE bool signInWithPartner()
    {
        return m_account.signIn(m_main->controllerParseServer(), QStringLiteral("challenge"), {{"enablePlans", false}});
    }
    // Signed out as the sidebar's Logout does; the partners the client knows stay.
    Q_INVOKABLE void signOut() { m_main->controllerParseServer()->startLogout(); }
    Q_INVOKABLE bool dropPartner() { return m_account.dropPartner(); }
    Q_INVOKABLE bool restorePartner() { return m_account.restorePartner(); }
    Q_INVOKABLE bool restoreDroppedPartner() { return m_account.restoreDroppedPartner(); }
    // The answers of a request's next polls ({"status": "approved", ...}), then one poll.
    Q_INVOKABLE void scriptAndPoll(const QString &requestId, const QVariantList &states)
    {
        scriptApproval(*m_server, requestId, states);
        m_main->controllerParseServer()->checkApprovalRequests();
    }
    // The code the test cloud gives every partner request of 8 characters; a support request's is all of it.
    Q_INVOKABLE QString partnerCode() const { return QStringLiteral("K7M2Q9X4"); }
    Q_INVOKABLE QString supportCode() const { return QStringLiteral("K7M2Q9X4T8W3"); }
    // What the cloud keeps of a request: its parameters ("planNames", "action", "reason", ...).
    Q_INVOKABLE QVariantMap requestParams(const QString &requestId) const
    {
        return cloudFunction(*m_server, QStringLiteral("testApprovalRequest"), {{"requestId", requestId}})
            .value(QStringLiteral("params")).toObject().toVariantMap();
    }
    Q_INVOKABLE bool requestPending(const QString &requestId) const
    {
        return m_main->controllerParseServer()->approvalRequests()->pendingRequests().contains(requestId);
    }
    Q_INVOKABLE int pendingCount() const { return m_main->controllerParseServer()->approvalRequests()->pendingRequests().size(); }

    // Today's three stop codes on the internal clock, and the record of used ones emptied.
    Q_INVOKABLE QStringList todaysStopCodes() const { return ::todaysStopCodes(kSeed, *m_clock); }
    // The internal clock moved on, as the seconds of a wait pass.
    Q_INVOKABLE void advanceClock(int secs) { m_clock->advance(secs); }
    Q_INVOKABLE void forgetUsedStopCodes() { ::forgetUsedStopCodes(*m_main); }
    Q_INVOKABLE void setQueltPC(bool on) { WatcherTestAccess::setQueltPC(*m_main->watcher(), on); }

    // The clip the last sound played, empty before the first.
    Q_INVOKABLE QString lastSound() const
    {
        return m_main->soundEffect() ? m_main->soundEffect()->source().fileName() : QString();
    }
    Q_INVOKABLE void clearSound()
    {
        if (m_main->soundEffect())
            m_main->soundEffect()->setSource(QUrl());
    }
    Q_INVOKABLE void setClipboard(const QString &text) { QGuiApplication::clipboard()->setText(text); }
    Q_INVOKABLE QString clipboard() const { return QGuiApplication::clipboard()->text(); }

private:
    TestCloudServer *m_server;
    PartnerAccount m_account;
    std::shared_ptr<TestClock> m_clock;
};

class ChallengeSetup : public QuickMainSetup
{
public:
    ChallengeSetup() : QuickMainSetup(options()) {}

protected:
    // Wednesday 4 March 2026, 09:30 local time, two hours ahead of UTC.
    static Options options()
    {
        Options options = Options::onTestCloud(QStringLiteral("zelmora-challenge"), "tst_challenge",
                                               QStringLiteral("challengeRig"));
        options.startsAt = QDateTime(QDate(2026, 3, 4), QTime(7, 30), Qt::UTC);
        options.utcOffset = 7200;
        return options;
    }
    void prepare() override { StopCodeTable::useSeed(kSeed); }
    std::unique_ptr<QObject> makeRig() override { return std::make_unique<ChallengeRig>(main(), &server(), clock()); }
};

QUICK_TEST_MAIN_WITH_SETUP(zelmora_challenge, ChallengeSetup)

#include "tst_challenge.moc"
