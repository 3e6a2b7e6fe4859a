// The Qt Quick Test runner of the break screen: a real main controller with
// its plan list and break screens on the controllable clock, stop codes of
// the test's own seed, and its cloud client signed in to the test cloud when
// a case asks a partner or support. Each case
// makes the break window on its own engine and drives it with keys as the
// window receives them; the cases reach the controllers through the context
// object `breakRig`. How the break screens make their windows, one per
// screen, is tested on a display (tests/engine/tst_breakscreens).
#include "QuickMainSetup.h"
#include "approvals/ApprovalTestKit.h"
#include "approvals/EmergencyStopCodes.h"
#include "approvals/StopCodeTable.h"
#include "approvals/StopCodeTestKit.h"
#include "app/WindowControllerMain.h"
#include "engine/breaks/BreakScreens.h"
#include "model/Plan.h"
#include "model/PlanProtectionHandler.h"
#include "model/PlanRuleHandler.h"
#include "model/schedule/PlanScheduleHandler.h"
#include "plans/list/PasswordAttempts.h"
#include "plans/list/PlanList.h"
#include "support/LogCapture.h"
#include "support/OpenRequests.h"
#include "support/TestSteadyClock.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSoundEffect>
#include <QTest>
#include <QtQuickTest>

#include <memory>

namespace {
const QByteArray kSeed = "zelmora-tests-only-breakwindow-seed-81a4";
}

class BreakRig : public QObject
{
    Q_OBJECT

public:
    BreakRig(WindowControllerMain *main, TestCloudServer *server, std::shared_ptr<TestClock> clock)
        : m_main(main), m_server(server), m_account(*server), m_clock(std::move(clock))
    {
        QQmlEngine::setObjectOwnership(&m_appWindow, QQmlEngine::CppOwnership);
    }

    // A plan in the list, unprotected, with the rule, timing mode, blocking type and status given.
    Q_INVOKABLE Plan *addPlan(const QString &name, int ruleType, int style, int blockingType, int status)
    {
        auto *plan = new Plan();
        plan->setName(name);
        for (PlanProtectionHandler *protection : {plan->protectionActive(), plan->protectionStandby(), plan->protectionPause(),
                                                  plan->protectionAllowlist(), plan->protectionSkipBreak(),
                                                  plan->protectionDisabled()})
            protection->setType(protectionType::Unprotected);
        plan->rule()->setType(RuleTypeEnum::Type(ruleType));
        plan->schedule()->setStyle(scheduleStyle::Type(style));
        plan->schedule()->setQuickTimeTotal(3600);
        plan->setBlockingType(BlockingTypeEnum::Type(blockingType));
        m_main->planList()->appendPlan(plan);
        plan->updatePlanStatus(PlanStatusEnum::Type(status), true);
        return plan;
    }
    Q_INVOKABLE void clearPlans() { m_main->clearPlans(); }

    // A break of the plan as the plan tick sets it: its id, name and index,
    // its skip and pause protections, the break screens no longer hidden.
    // The case makes its own window: without a main window the break
    // screens make none.
    Q_INVOKABLE void showBreak(Plan *plan)
    {
        BreakScreens *breaks = m_main->breakScreens();
        breaks->setPlanBreakId(plan->uuid());
        breaks->setPlanBreakName(plan->name());
        breaks->setPlanBreakIndex(m_main->planIndexById(plan->uuid()));
        breaks->setPlanBreakProtectionSkip(plan->protectionSkipBreak());
        breaks->setPlanBreakProtectionPause(plan->protectionPause());
        breaks->setPlanBreakHidden(false);
    }
    // Every break value back to none.
    Q_INVOKABLE void hideBreak()
    {
        BreakScreens *breaks = m_main->breakScreens();
        breaks->hideBreakWindow();
        breaks->setPlanBreakStopping(false);
        breaks->setPlanBreakPausing(false);
        breaks->setPlanBreakAborting(false);
        breaks->setPlanBreakAborted(false);
        breaks->setPlanBreakPaused(false);
        breaks->setPlanBreakMinTimeActive(false);
        breaks->setPlanBreakMinTimeLeft(0);
        breaks->setPlanBreakTimeLeft(0);
        breaks->setPlanBreakSkipCount(0);
        breaks->setPlanBreakSkipCountUsed(0);
        breaks->setPlanBreakPauseCount(0);
        breaks->setPlanBreakPauseCountUsed(0);
        breaks->setPlanBreakPauseMaxLength(0);
        breaks->setPlanBreakPauseTemporaryLength(0);
        breaks->setPlanBreakProtectionSkip(nullptr);
        breaks->setPlanBreakProtectionPause(nullptr);
        m_main->controllerParseServer()->setHasPartners(m_partnersSignedIn);
    }
    Q_INVOKABLE QObject *appWindow() { return &m_appWindow; }

    // Keys as the window system delivers them to the window: a key with its
    // modifiers, a text one character after the other, a paste of a text.
    Q_INVOKABLE void key(QQuickWindow *window, int key, int modifiers = 0)
    {
        QTest::keyClick(window, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    }
    Q_INVOKABLE void type(QQuickWindow *window, const QString &text)
    {
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    Q_INVOKABLE void paste(QQuickWindow *window, const QString &text)
    {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(window, Qt::Key_V, Qt::ControlModifier);
    }


    // The log from now on: the recorded events and the break screen's own lines.
    Q_INVOKABLE void recordLog()
    {
        if (m_log)
            m_log->clear();
        else
            m_log = std::make_unique<LogCapture>();
    }
    Q_INVOKABLE QStringList logLines(const QString &start) const
    {
        QStringList lines;
        if (m_log) {
            for (const QString &line : m_log->lines())
                if (line.startsWith(start))
                    lines << line;
        }
        return lines;
    }
    // The clip the main controller played last, and forgetting it.
    Q_INVOKABLE QString lastSound() const
    {
        return m_main->soundEffect() ? m_main->soundEffect()->source().fileName() : QString();
    }
    Q_INVOKABLE void forgetSound()
    {
        if (m_main->soundEffect())
            m_main->soundEffect()->setSource(QUrl());
    }

    // The account keeps no plans in the cloud: its plan poll would bring
    // back the plans that earlier cases stopped and sent there.
    Q_INVOKABLE bool signInWithPartner()
    {
        m_partnersSignedIn = m_account.signIn(m_main->controllerParseServer(), QStringLiteral("breaks"), {{"enablePlans", false}});
        return m_partnersSignedIn;
    }
    // Signed out of the account; signInWithPartner signs in to it again.
    Q_INVOKABLE bool signOut()
    {
        CPS *client = m_main->controllerParseServer();
        if (client->loggedIn() == CPS::LoggedIn) {
            client->startLogout();
            if (!QTest::qWaitFor([client] { return client->loggedIn() != CPS::LoggedIn; }, 20000))
                return false;
        }
        m_partnersSignedIn = false;
        return true;
    }
    Q_INVOKABLE bool scriptAndPoll(const QString &requestId, const QVariantList &states)
    {
        scriptApproval(*m_server, requestId, states);
        m_main->controllerParseServer()->checkApprovalRequests();
        return true;
    }
    // The code the test cloud gives every partner request of 8 characters, and support's.
    Q_INVOKABLE QString approvalCode() const { return QStringLiteral("K7M2Q9X4"); }
    Q_INVOKABLE QString supportCode() const { return QStringLiteral("K7M2Q9X4T8W3"); }
    // The calls of a cloud function that reached the test cloud for the account (signed out: "").
    Q_INVOKABLE int cloudCalls(const QString &function, bool signedOut = false) const
    {
        return callCount(*m_server, signedOut ? QString() : m_account.user(), function);
    }
    // The cloud client's requests under way, by path: a request made is there at once.
    Q_INVOKABLE QStringList openCloudRequests() const { return openRequests(*m_main->controllerParseServer()); }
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
    // The account's partner leaves the cloud's list (the client still counts it) and comes back.
    Q_INVOKABLE bool dropPartner() { return m_account.dropPartner(); }
    Q_INVOKABLE bool restorePartner() { return m_account.restorePartner(); }
    Q_INVOKABLE bool restoreDroppedPartner() { return m_account.restoreDroppedPartner(); }

    // Today's three stop codes on the internal clock, and the record of used ones emptied.
    Q_INVOKABLE QStringList todaysStopCodes() const { return ::todaysStopCodes(kSeed, *m_clock); }
    Q_INVOKABLE void forgetUsedStopCodes() { ::forgetUsedStopCodes(*m_main); }
    // The setting that refuses support stop requests, read again as a start reads it.
    Q_INVOKABLE void setSupportStopRequestsDisabled(bool disabled)
    {
        SettingsManager::instance()->save(SettingsManager::SUPPORT_STOP_REQUESTS_DISABLED, disabled);
        m_main->stopCodes()->loadSupportStopRequestsDisabled();
    }
    // The screens' timers on a steady clock of the case's own, moved by the
    // case, until it is released (each case's cleanup releases it).
    Q_INVOKABLE void holdSteadyClock() { m_steady = TestSteadyClock::install(); }
    Q_INVOKABLE void moveSteadyClock(int ms)
    {
        if (m_steady)
            m_steady->advance(ms);
    }
    Q_INVOKABLE void releaseSteadyClock()
    {
        if (m_steady)
            TestSteadyClock::uninstall();
        m_steady.reset();
    }
    // The internal clock moved on, as the password waits read it.
    Q_INVOKABLE void advanceClock(int secs) { m_clock->advance(secs); }
    // The plan's wait as a fresh start reads it from the settings.
    Q_INVOKABLE int waitAfterRestart(const QString &planUuid) const { return PasswordAttempts().secondsToWait(planUuid); }
    Q_INVOKABLE void setClipboard(const QString &text) { QGuiApplication::clipboard()->setText(text); }
    Q_INVOKABLE QString clipboard() const { return QGuiApplication::clipboard()->text(); }

private:
    WindowControllerMain *m_main;
    TestCloudServer *m_server;
    QQuickWindow m_appWindow;
    PartnerAccount m_account;
    std::shared_ptr<TestClock> m_clock;
    std::shared_ptr<TestSteadyClock> m_steady;
    bool m_partnersSignedIn = false;
    std::unique_ptr<LogCapture> m_log;
};

class BreakWindowSetup : public QuickMainSetup
{
public:
    BreakWindowSetup()
        : QuickMainSetup(
              Options::onTestCloud(QStringLiteral("zelmora-breakwindow"), "tst_breakwindow", QStringLiteral("breakRig")))
    {
    }

protected:
    void prepare() override { StopCodeTable::useSeed(kSeed); }
    std::unique_ptr<QObject> makeRig() override { return std::make_unique<BreakRig>(main(), &server(), clock()); }
};

QUICK_TEST_MAIN_WITH_SETUP(zelmora_breakwindow, BreakWindowSetup)

#include "tst_breakwindow.moc"
