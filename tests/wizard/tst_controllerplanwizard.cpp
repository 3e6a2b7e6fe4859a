// The plan wizard's controller on real plans: the stricter-only judgement of
// an edit, the change summary and protection diff, and the working copy
// through open, the change tracker, save and revert.
#include "model/Plan.h"
#include "support/TestSteadyClock.h"
#include "wizard/ControllerPlanWizard.h"
#include "UrlCatcher.h"

#include <QDesktopServices>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using Edit = std::function<void(Plan &)>;

TimeLine *weekday(Plan &plan, int day)
{
    return plan.schedule()->weeklyList()->items().at(day);
}

// A running plan as the list holds it: a time limit behind a password, a
// weekly schedule with Monday 09:00-17:00, a blocked and an allowed target
// in each list.
void fillRunningPlan(Plan &plan)
{
    plan.setName(QStringLiteral("Focus"));
    plan.protectionActive()->setType(protectionType::Password);
    plan.protectionActive()->setPassword(QStringLiteral("secret"));
    plan.protectionPause()->setType(protectionType::Random);
    plan.protectionPause()->setRandomLength(4);
    plan.protectionStandby()->setType(protectionType::Password);
    plan.protectionAllowlist()->setType(protectionType::Enforced);
    plan.rule()->setType(RuleTypeEnum::TimeLimit);
    plan.rule()->setLimitAllowed(3600);
    plan.rule()->setPauseCount(3);
    plan.rule()->setPauseLength(900);
    plan.rule()->setSkipCount(2);
    plan.rule()->setActiveDelayLength(60);
    plan.rule()->setInactiveDelayLength(60);
    plan.schedule()->setStyle(scheduleStyle::Weekly);
    plan.schedule()->setActiveProtectionRunUpMins(10);
    weekday(plan, 1)->createInterval(9 * 3600, 17 * 3600);
    plan.websitesHandler()->appendTarget(true, QStringLiteral("URL"), QStringLiteral("facebook.com"), 0);
    plan.websitesHandler()->appendTarget(false, QStringLiteral("URL"), QStringLiteral("docs.example.org"), 0);
    plan.applicationsHandler()->appendTarget(true, QStringLiteral("Application Name"), QStringLiteral("steam"), 2);
    plan.applicationsHandler()->appendTarget(false, QStringLiteral("Application Name"), QStringLiteral("gedit"), 2);
    plan.writePlanStatus(PlanStatusEnum::Active);
}

struct HardeningCase
{
    const char *name;
    Edit before; // on the listed plan, before the wizard opens
    Edit edit;   // on the working copy
    bool hardening;
};

void none(Plan &) {}

const QList<HardeningCase> &hardeningCases()
{
    static const QList<HardeningCase> cases{
        {"nothing changed", none, none, true},
        {"renamed", none, [](Plan &p) { p.setName(QStringLiteral("Focus!")); }, false},
        {"renamed in case only", none, [](Plan &p) { p.setName(QStringLiteral("focus")); }, false},
        {"stop protection raised, a site blocked", none,
         [](Plan &p) {
             p.protectionActive()->setType(protectionType::Enforced);
             p.websitesHandler()->appendTarget(true, QStringLiteral("URL"), QStringLiteral("reddit.com"), 0);
         },
         true},
        {"an allowed application removed", none, [](Plan &p) { p.applicationsHandler()->removeTarget(false, 0); }, true},
        {"a website allowed", none,
         [](Plan &p) { p.websitesHandler()->appendTarget(false, QStringLiteral("URL"), QStringLiteral("news.org"), 0); },
         false},
        {"a blocked website removed", none, [](Plan &p) { p.websitesHandler()->removeTarget(true, 0); }, false},
        {"a blocked application removed", none, [](Plan &p) { p.applicationsHandler()->removeTarget(true, 0); }, false},
        {"an application allowed", none,
         [](Plan &p) { p.applicationsHandler()->appendTarget(false, QStringLiteral("Process Name"), QStringLiteral("vim"), 2); },
         false},
        {"pause protection dropped", none, [](Plan &p) { p.protectionPause()->setType(protectionType::Unprotected); }, false},
        {"standby protection dropped", none, [](Plan &p) { p.protectionStandby()->setType(protectionType::Unprotected); }, false},
        {"allowlist protection lowered", none, [](Plan &p) { p.protectionAllowlist()->setType(protectionType::Random); }, false},
        {"disabled protection raised", none, [](Plan &p) { p.protectionDisabled()->setType(protectionType::Password); }, true},
        {"random 8 to 6",
         [](Plan &p) {
             p.protectionActive()->setType(protectionType::Random);
             p.protectionActive()->setRandomLength(8);
         },
         [](Plan &p) { p.protectionActive()->setRandomLength(6); }, false},
        {"random 8 to enforced",
         [](Plan &p) {
             p.protectionActive()->setType(protectionType::Random);
             p.protectionActive()->setRandomLength(8);
         },
         [](Plan &p) {
             p.protectionActive()->setType(protectionType::Enforced);
             p.protectionActive()->setRandomLength(0);
         },
         true},
        {"perfect flag cleared", [](Plan &p) { p.protectionPause()->setPerfectPassword(true); },
         [](Plan &p) { p.protectionPause()->setPerfectPassword(false); }, false},
        {"perfect flag set", none, [](Plan &p) { p.protectionPause()->setPerfectPassword(true); }, true},
        {"pauses 3 to unlimited", none, [](Plan &p) { p.rule()->setPauseCount(0); }, false},
        {"pauses unlimited to 3", [](Plan &p) { p.rule()->setPauseCount(0); }, [](Plan &p) { p.rule()->setPauseCount(3); }, true},
        {"pauses 3 to 2", none, [](Plan &p) { p.rule()->setPauseCount(2); }, true},
        {"pauses 3 to 4", none, [](Plan &p) { p.rule()->setPauseCount(4); }, false},
        {"pause length 900 to no maximum", none, [](Plan &p) { p.rule()->setPauseLength(0); }, false},
        {"pause length no maximum to 600", [](Plan &p) { p.rule()->setPauseLength(0); },
         [](Plan &p) { p.rule()->setPauseLength(600); }, true},
        {"pause length 900 to 1200", none, [](Plan &p) { p.rule()->setPauseLength(1200); }, false},
        {"skips 2 to unlimited", none, [](Plan &p) { p.rule()->setSkipCount(0); }, false},
        {"skips 2 to 1", none, [](Plan &p) { p.rule()->setSkipCount(1); }, true},
        {"skips 2 to 3", none, [](Plan &p) { p.rule()->setSkipCount(3); }, false},
        {"stop delay shorter", none, [](Plan &p) { p.rule()->setActiveDelayLength(30); }, false},
        {"stop delay longer", none, [](Plan &p) { p.rule()->setActiveDelayLength(120); }, true},
        {"standby stop delay shorter", none, [](Plan &p) { p.rule()->setInactiveDelayLength(0); }, false},
        {"standby stop delay longer", none, [](Plan &p) { p.rule()->setInactiveDelayLength(120); }, true},
        {"another rule type", none, [](Plan &p) { p.rule()->setType(RuleTypeEnum::JustBlock); }, false},
        {"more time allowed", none, [](Plan &p) { p.rule()->setLimitAllowed(5400); }, false},
        {"less time allowed", none, [](Plan &p) { p.rule()->setLimitAllowed(1800); }, true},
        {"time limit 1h 30m to 30m", [](Plan &p) { p.rule()->setLimitAllowed(5400); },
         [](Plan &p) { p.rule()->setLimitAllowed(1800); }, true},
        // The limit's interval and units are not compared.
        {"another time interval", none,
         [](Plan &p) {
             p.rule()->setLimitUnits(LimitUnitsEnum::PerDay);
             p.rule()->setLimitPeriod(86400);
         },
         true},
        {"shorter screen break",
         [](Plan &p) {
             p.rule()->setType(RuleTypeEnum::ScreenBreak);
             p.rule()->setDeviceBreakLength(300);
         },
         [](Plan &p) { p.rule()->setDeviceBreakLength(200); }, false},
        {"more screen time before a break", [](Plan &p) { p.rule()->setType(RuleTypeEnum::ScreenBreak); },
         [](Plan &p) { p.rule()->setDeviceTimeAllowed(4000); }, false},
        {"longer screen break, sooner",
         [](Plan &p) {
             p.rule()->setType(RuleTypeEnum::ScreenBreak);
             p.rule()->setDeviceBreakLength(300);
             p.rule()->setDeviceTimeAllowed(3600);
             p.rule()->setDeviceBreakMinLength(60);
         },
         [](Plan &p) {
             p.rule()->setDeviceBreakLength(360);
             p.rule()->setDeviceTimeAllowed(3000);
             p.rule()->setDeviceBreakMinLength(120);
         },
         true},
        {"shorter minimum break",
         [](Plan &p) {
             p.rule()->setType(RuleTypeEnum::ScreenBreak);
             p.rule()->setDeviceBreakMinLength(120);
         },
         [](Plan &p) { p.rule()->setDeviceBreakMinLength(60); }, false},
        {"shorter run-up", none, [](Plan &p) { p.schedule()->setActiveProtectionRunUpMins(5); }, false},
        {"longer run-up", none, [](Plan &p) { p.schedule()->setActiveProtectionRunUpMins(20); }, true},
        {"Monday's interval moved", none,
         [](Plan &p) {
             weekday(p, 1)->removeIntervals();
             weekday(p, 1)->createInterval(10 * 3600, 18 * 3600);
         },
         true},
        {"Monday's interval removed", none, [](Plan &p) { weekday(p, 1)->removeIntervals(); }, false},
        {"an interval added on Sunday", none, [](Plan &p) { weekday(p, 0)->createInterval(3600, 7200); }, true},
        {"weekly to quick", none, [](Plan &p) { p.schedule()->setStyle(scheduleStyle::Quick); }, true},
        {"a day of a sequence shortened",
         [](Plan &p) {
             p.schedule()->setStyle(scheduleStyle::DaySequence);
             p.schedule()->dayList()->items().at(2)->timeline()->createInterval(0, 7200);
         },
         [](Plan &p) {
             TimeLine *day = p.schedule()->dayList()->items().at(2)->timeline();
             day->removeIntervals();
             day->createInterval(0, 3600);
         },
         false},
        {"a day of a sequence lengthened", [](Plan &p) { p.schedule()->setStyle(scheduleStyle::DaySequence); },
         [](Plan &p) { p.schedule()->dayList()->items().at(2)->timeline()->createInterval(0, 3600); }, true},
        {"an allowed website removed", none, [](Plan &p) { p.websitesHandler()->removeTarget(false, 0); }, true},
        {"website block list switched on", [](Plan &p) { p.websitesHandler()->setListEnabled(true, false); },
         [](Plan &p) { p.websitesHandler()->setListEnabled(true, true); }, false},
        {"application block list switched on", [](Plan &p) { p.applicationsHandler()->setListEnabled(true, false); },
         [](Plan &p) { p.applicationsHandler()->setListEnabled(true, true); }, false},
        {"website block list switched off", none, [](Plan &p) { p.websitesHandler()->setListEnabled(true, false); }, true},
        {"blocked website's match type changed", none, [](Plan &p) { p.websitesHandler()->setMatchType(true, 0, 2); }, false},
        {"blocked website's type changed", none,
         [](Plan &p) {
             p.websitesHandler()->updateTarget(true, 0, QStringLiteral("Title"), QStringLiteral("facebook.com"));
         },
         false},
        {"allowed application's match type changed", none,
         [](Plan &p) { p.applicationsHandler()->setMatchType(false, 0, 0); }, false},
        {"website block action changed", none, [](Plan &p) { p.setWebsiteBlockAction(WebsiteBlockActionEnum::NewTab); },
         false},
        // The block page this desktop has not is the closed tab the wizard shows.
        {"block page taken as the closed tab", [](Plan &p) { p.setWebsiteBlockAction(WebsiteBlockActionEnum::BlockPage); },
         none, true},
        {"application block action changed", none, [](Plan &p) { p.setAppBlockAction(ApplicationBlockActionEnum::Kill); },
         false},
        {"description changed", none, [](Plan &p) { p.setDescription(QStringLiteral("Deep work")); }, true},
    };
    return cases;
}

} // namespace

class TestControllerPlanWizard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void hardeningOnly_data();
    void hardeningOnly();
    void newPlanIsAlwaysHardening();
    void editingEnabledPlan_data();
    void editingEnabledPlan();
    void changeSummary_data();
    void changeSummary();
    void protectionDiff_data();
    void protectionDiff();
    void openMakesACopyWithTheListedNameAndStatus();
    void changesCountOnlyAfterTheFirst200Ms();
    void changedOnlyWhileAValueDiffers();
    void everyOpenSaveAndRevertAnnouncesChanges();
    void saveMergesTheCopyAndKeepsTheLiveStatus();
    void saveWithoutClosingEditsTheListedPlan();
    void revertLeavesTheListedPlanAlone();
    void newPlanHasWizardDefaultsAndIsSavedDisabled_data();
    void newPlanHasWizardDefaultsAndIsSavedDisabled();
    void uncommittedNewPlanGoesWithTheNextOpen();
    void pageWordsAndOriginalUuid();
    void helpOpensTheProtectionPage();

private:
    // Opens the listed plan, with its `before` edits, in a fresh wizard.
    void openListed(const Edit &before = none);

    std::shared_ptr<TestSteadyClock> m_steady;
    std::unique_ptr<ControllerPlanWizard> m_wizard;
    std::unique_ptr<Plan> m_listed;
};

void TestControllerPlanWizard::init()
{
    m_steady = TestSteadyClock::install();
    m_wizard = std::make_unique<ControllerPlanWizard>();
    m_listed = std::make_unique<Plan>();
    fillRunningPlan(*m_listed);
}

void TestControllerPlanWizard::cleanup()
{
    m_wizard.reset();
    m_listed.reset();
    TestSteadyClock::uninstall();
}

void TestControllerPlanWizard::openListed(const Edit &before)
{
    before(*m_listed);
    m_wizard->open(m_listed.get(), ControllerPlanWizard::RULE, 0, false);
}

void TestControllerPlanWizard::hardeningOnly_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < hardeningCases().size(); ++i)
        QTest::newRow(hardeningCases().at(i).name) << i;
}

void TestControllerPlanWizard::hardeningOnly()
{
    QFETCH(int, index);
    const HardeningCase &row = hardeningCases().at(index);
    openListed(row.before);
    row.edit(*m_wizard->currentPlan());
    QCOMPARE(m_wizard->isHardeningOnly(), row.hardening);
}

void TestControllerPlanWizard::newPlanIsAlwaysHardening()
{
    m_wizard->open(nullptr);
    m_wizard->currentPlan()->protectionActive()->setType(protectionType::Unprotected);
    QVERIFY(m_wizard->isHardeningOnly());
    QVERIFY(!m_wizard->isEditingEnabledPlan());
    QCOMPARE(m_wizard->buildChangeSummary(), QString());
}

void TestControllerPlanWizard::editingEnabledPlan_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("Active") << int(PlanStatusEnum::Active) << true;
    QTest::newRow("Standby") << int(PlanStatusEnum::Standby) << true;
    QTest::newRow("Paused") << int(PlanStatusEnum::Paused) << true;
    QTest::newRow("Break") << int(PlanStatusEnum::Break) << true;
    QTest::newRow("Idle") << int(PlanStatusEnum::Idle) << true;
    QTest::newRow("Disabled") << int(PlanStatusEnum::Disabled) << false;
    QTest::newRow("Expired") << int(PlanStatusEnum::Expired) << false;
    QTest::newRow("Undefined") << int(PlanStatusEnum::Undefined) << false;
}

void TestControllerPlanWizard::editingEnabledPlan()
{
    QFETCH(int, status);
    QFETCH(bool, enabled);
    openListed([status](Plan &p) { p.writePlanStatus(PlanStatusEnum::Type(status)); });
    QCOMPARE(m_wizard->isEditingEnabledPlan(), enabled);
}

void TestControllerPlanWizard::changeSummary_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("summary");
    // Reuses the edits of named rows of the table above.
    const auto row = [](const char *tag, const char *caseName, const char *summary) {
        for (int i = 0; i < hardeningCases().size(); ++i)
            if (qstrcmp(hardeningCases().at(i).name, caseName) == 0)
                QTest::newRow(tag) << i << QString::fromUtf8(summary);
    };
    row("untouched", "nothing changed", "Minor configuration changes");
    row("description only", "description changed", "Minor configuration changes");
    row("renamed", "renamed", "Renamed plan from 'Focus' to 'Focus!'");
    row("stop raised, site blocked", "stop protection raised, a site blocked",
        "Added to blocked websites: reddit.com\nChanged stop protection from Password to Enforced");
    row("allowed app removed", "an allowed application removed", "Removed from allowed applications: gedit");
    row("rule type", "another rule type", "Changed rule type from Time Limit to Just Block");
    row("time limit", "less time allowed", "Changed time limit from 1h 0m to 30m");
    row("time limit with minutes", "time limit 1h 30m to 30m", "Changed time limit from 1h 30m to 30m");
    row("time limit raised", "more time allowed", "Changed time limit from 1h 0m to 1h 30m");
    row("blocked website removed", "a blocked website removed", "Removed from blocked websites: facebook.com");
    row("website allowed", "a website allowed", "Added to allowed websites: news.org");
    row("application allowed", "an application allowed", "Added to allowed applications: vim");
    row("pause protection", "pause protection dropped", "Changed pause protection from Random to None");
    row("standby protection only", "standby protection dropped", "Minor configuration changes");
    row("match type only", "blocked website's match type changed", "Minor configuration changes");
}

void TestControllerPlanWizard::changeSummary()
{
    QFETCH(int, index);
    QFETCH(QString, summary);
    const HardeningCase &row = hardeningCases().at(index);
    openListed(row.before);
    row.edit(*m_wizard->currentPlan());
    QCOMPARE(m_wizard->buildChangeSummary(), summary);
}

void TestControllerPlanWizard::protectionDiff_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("diff");
    QTest::newRow("untouched") << 0 << QString();
    QTest::newRow("stop Password to Random, pauses 5 to 3") << 1 << QStringLiteral("active:Password->Random,pauses:5->3");
    QTest::newRow("everything tracked")
        << 2 << QStringLiteral("pause:Random->None,skipBreak:None->Enforced,runUp:10->0min,pauses:5->0,"
                               "pauseDelay:900->60s,skipLimit:2->1/day");
}

void TestControllerPlanWizard::protectionDiff()
{
    QFETCH(int, index);
    QFETCH(QString, diff);
    openListed([](Plan &p) { p.rule()->setPauseCount(5); });
    Plan &copy = *m_wizard->currentPlan();
    if (index == 1) {
        copy.protectionActive()->setType(protectionType::Random);
        copy.rule()->setPauseCount(3);
        copy.setDescription(QStringLiteral("not tracked"));
    } else if (index == 2) {
        copy.protectionPause()->setType(protectionType::Unprotected);
        copy.protectionSkipBreak()->setType(protectionType::Enforced);
        copy.schedule()->setActiveProtectionRunUpMins(0);
        copy.rule()->setPauseCount(0);
        copy.rule()->setPauseLength(60);
        copy.rule()->setSkipCount(1);
    }
    QCOMPARE(m_wizard->buildProtectionDiff(m_listed.get(), &copy), diff);
    m_wizard->savePlan(true);
    QCOMPARE(m_wizard->planProtectionDiff(), diff);
}

void TestControllerPlanWizard::openMakesACopyWithTheListedNameAndStatus()
{
    QSignalSpy hidden(m_wizard.get(), &ControllerPlanWizard::isHiddenChanged);
    QSignalSpy page(m_wizard.get(), &ControllerPlanWizard::currentPageChanged);
    m_wizard->open(m_listed.get(), ControllerPlanWizard::WEBSITES, 1, false);
    Plan *copy = m_wizard->currentPlan();
    QVERIFY(copy != m_listed.get());
    QCOMPARE(copy->parent(), m_wizard.get());
    QVERIFY(copy->uuid() != m_listed->uuid());
    QCOMPARE(copy->name(), QStringLiteral("Focus"));
    QCOMPARE(copy->planStatus(), PlanStatusEnum::Active);
    QCOMPARE(m_wizard->sourcePlan(), m_listed.get());
    QCOMPARE(m_wizard->originalUuid(), m_listed->uuid());
    QCOMPARE(m_wizard->currentPage(), ControllerPlanWizard::WEBSITES);
    QCOMPARE(m_wizard->currentSubpage(), 1);
    QVERIFY(!m_wizard->creating());
    QVERIFY(!m_wizard->isHidden());
    QCOMPARE(hidden.count(), 1);
    QCOMPARE(page.count(), 1);
}

void TestControllerPlanWizard::changesCountOnlyAfterTheFirst200Ms()
{
    openListed();
    QSignalSpy changes(m_wizard.get(), &ControllerPlanWizard::hasChangesChanged);
    Plan *copy = m_wizard->currentPlan();
    // The first page loads its controls from the plan.
    copy->setName(QStringLiteral("Loaded"));
    m_steady->advance(199);
    copy->setName(QStringLiteral("Loaded again"));
    QVERIFY(!m_wizard->hasChanges());
    QCOMPARE(changes.count(), 0);
    m_steady->advance(1);
    copy->setName(QStringLiteral("Typed"));
    QVERIFY(m_wizard->hasChanges());
    QCOMPARE(changes.count(), 1);
    copy->rule()->setLimitAllowed(60);
    QCOMPARE(changes.count(), 1);
}

// A step writing its controls back as they were, or the user setting a value
// back, is no change; a block page, which this desktop has not, is opened as
// the closed tab it gets, and that is no change either.
void TestControllerPlanWizard::changedOnlyWhileAValueDiffers()
{
    openListed([](Plan &p) { p.setWebsiteBlockAction(WebsiteBlockActionEnum::BlockPage); });
    Plan *copy = m_wizard->currentPlan();
    QCOMPARE(copy->websiteBlockAction(), WebsiteBlockActionEnum::CloseTab);
    QCOMPARE(m_listed->websiteBlockAction(), WebsiteBlockActionEnum::BlockPage);
    m_steady->advance(200);
    QSignalSpy changes(m_wizard.get(), &ControllerPlanWizard::hasChangesChanged);
    copy->websitesHandler()->setListEnabled(true, copy->websitesHandler()->getListEnabled(true));
    copy->setWebsiteBlockAction(WebsiteBlockActionEnum::CloseTab);
    copy->setName(copy->name());
    QVERIFY(!m_wizard->hasChanges());
    QCOMPARE(changes.count(), 0);
    const int blocks = copy->punisherMaxBlocks();
    copy->setPunisherMaxBlocks(blocks + 1);
    QVERIFY(m_wizard->hasChanges());
    copy->setPunisherMaxBlocks(blocks);
    QVERIFY(!m_wizard->hasChanges());
    QCOMPARE(changes.count(), 2);
}

void TestControllerPlanWizard::everyOpenSaveAndRevertAnnouncesChanges()
{
    QSignalSpy changes(m_wizard.get(), &ControllerPlanWizard::hasChangesChanged);
    openListed();
    QCOMPARE(changes.count(), 1);
    m_wizard->revertPlan();
    QCOMPARE(changes.count(), 2);
    m_wizard->open(m_listed.get());
    m_wizard->savePlan(true);
    QCOMPARE(changes.count(), 4);
    QVERIFY(!m_wizard->hasChanges());
}

void TestControllerPlanWizard::saveMergesTheCopyAndKeepsTheLiveStatus()
{
    const QString uuid = m_listed->uuid();
    m_listed->rule()->setLimitUsed(1200);
    openListed();
    QPointer<Plan> copy = m_wizard->currentPlan();
    copy->rule()->setLimitAllowed(1800);
    copy->websitesHandler()->appendTarget(true, QStringLiteral("URL"), QStringLiteral("reddit.com"), 0);
    // The plan tick paused the listed plan while the wizard was open, and the user aborted its break.
    m_listed->writePlanStatus(PlanStatusEnum::Paused);
    m_listed->setPlanBreakAborted(true);

    QSignalSpy saved(m_wizard.get(), &ControllerPlanWizard::currentPlanSaved);
    QString diffSeenBySlot;
    connect(m_wizard.get(), &ControllerPlanWizard::currentPlanSaved, this,
            [&] { diffSeenBySlot = m_wizard->planProtectionDiff(); });
    m_wizard->savePlan(true);
    QCOMPARE(saved.count(), 1);
    QCOMPARE(saved.at(0).at(0).value<Plan *>(), m_listed.get());
    QCOMPARE(diffSeenBySlot, QString());
    QCOMPARE(m_listed->uuid(), uuid);
    QCOMPARE(m_listed->rule()->limitAllowed(), 1800);
    QCOMPARE(m_listed->websitesHandler()->getTargetListCount(true), 2);
    QCOMPARE(m_listed->planStatus(), PlanStatusEnum::Paused);
    QVERIFY(m_listed->planBreakAborted());
    QCOMPARE(m_wizard->currentPlan(), m_listed.get());
    QVERIFY(!m_wizard->sourcePlan());
    QVERIFY(m_wizard->isHidden());
    QTRY_VERIFY(!copy);
}

void TestControllerPlanWizard::saveWithoutClosingEditsTheListedPlan()
{
    openListed();
    m_wizard->savePlan(false);
    QVERIFY(!m_wizard->isHidden());
    QCOMPARE(m_wizard->currentPlan(), m_listed.get());
    m_wizard->currentPlan()->setDescription(QStringLiteral("live"));
    QCOMPARE(m_listed->description(), QStringLiteral("live"));
}

void TestControllerPlanWizard::revertLeavesTheListedPlanAlone()
{
    openListed();
    QPointer<Plan> copy = m_wizard->currentPlan();
    copy->setName(QStringLiteral("Changed"));
    copy->rule()->setLimitAllowed(60);
    QSignalSpy saved(m_wizard.get(), &ControllerPlanWizard::currentPlanSaved);
    m_wizard->revertPlan();
    QCOMPARE(saved.count(), 0);
    QCOMPARE(m_wizard->currentPlan(), m_listed.get());
    QCOMPARE(m_listed->name(), QStringLiteral("Focus"));
    QCOMPARE(m_listed->rule()->limitAllowed(), 3600);
    QVERIFY(m_wizard->isHidden());
    QTRY_VERIFY(!copy);
}

void TestControllerPlanWizard::newPlanHasWizardDefaultsAndIsSavedDisabled_data()
{
    QTest::addColumn<bool>("creating");
    QTest::newRow("created") << true;
    QTest::newRow("opened without a plan") << false;
}

void TestControllerPlanWizard::newPlanHasWizardDefaultsAndIsSavedDisabled()
{
    QFETCH(bool, creating);
    m_wizard->open(nullptr, ControllerPlanWizard::RULE, 0, creating);
    Plan *plan = m_wizard->currentPlan();
    QVERIFY(!plan->parent());
    QCOMPARE(m_wizard->creating(), creating);
    QVERIFY(!m_wizard->sourcePlan());
    QCOMPARE(plan->protectionActive()->type(), protectionType::Random);
    QCOMPARE(plan->protectionActive()->randomLength(), 8);
    QCOMPARE(plan->protectionSkipBreak()->type(), protectionType::Random);
    QCOMPARE(plan->protectionSkipBreak()->randomLength(), 4);
    QCOMPARE(plan->protectionPause()->type(), protectionType::Random);
    QCOMPARE(plan->protectionPause()->randomLength(), 4);
    QCOMPARE(plan->protectionAllowlist()->type(), protectionType::Enforced);
    QCOMPARE(plan->protectionStandby()->type(), protectionType::Unprotected);
    QCOMPARE(plan->protectionDisabled()->type(), protectionType::Unprotected);
    // Settings that would start it change nothing: it is saved stopped.
    plan->writePlanStatus(PlanStatusEnum::Active);
    QSignalSpy saved(m_wizard.get(), &ControllerPlanWizard::currentPlanSaved);
    m_wizard->savePlan(true);
    QCOMPARE(saved.count(), 1);
    QCOMPARE(saved.at(0).at(0).value<Plan *>(), plan);
    QCOMPARE(plan->planStatus(), PlanStatusEnum::Disabled);
    // The plan list took it: the next open leaves it alive.
    std::unique_ptr<Plan> listed(plan);
    m_wizard->open(m_listed.get());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(listed->planStatus(), PlanStatusEnum::Disabled);
}

void TestControllerPlanWizard::uncommittedNewPlanGoesWithTheNextOpen()
{
    m_wizard->open(nullptr, ControllerPlanWizard::RULE, 0, true);
    QPointer<Plan> abandoned = m_wizard->currentPlan();
    // The frame closes an unchanged new plan by hiding the wizard.
    m_wizard->setIsHidden(true);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(abandoned);
    m_wizard->open(m_listed.get());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!abandoned);

    // A plan handed in for creation is the caller's, not the wizard's.
    Plan handedIn;
    m_wizard->revertPlan();
    m_wizard->open(&handedIn, ControllerPlanWizard::RULE, 0, true);
    QCOMPARE(m_wizard->currentPlan(), &handedIn);
    m_wizard->open(m_listed.get());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestControllerPlanWizard::pageWordsAndOriginalUuid()
{
    const QStringList words{"Rule", "Websites", "Applications", "Schedule", "Protection", "Details"};
    for (int page = 0; page < words.size(); ++page)
        QCOMPARE(m_wizard->planWizardPageToString(ControllerPlanWizard::PlanWizardPage(page)), words.at(page));
    QCOMPARE(m_wizard->planWizardPageToString(ControllerPlanWizard::PlanWizardPage(9)), QStringLiteral("Unknown"));
    // Before any open: the blank plan's own uuid.
    QCOMPARE(m_wizard->originalUuid(), m_wizard->currentPlan()->uuid());
}

void TestControllerPlanWizard::helpOpensTheProtectionPage()
{
    UrlCatcher catcher(QStringLiteral("https"));
    m_wizard->setDocumentationSite(QUrl(QStringLiteral("https://docs.example.org/guide/")));
    m_wizard->openHelp();
    QCOMPARE(catcher.urls, QList<QUrl>{QUrl(QStringLiteral("https://docs.example.org/guide/concepts/plan-protection"))});
}

QTEST_MAIN(TestControllerPlanWizard)

#include "tst_controllerplanwizard.moc"
