import QtQuick
import QtQuick.Controls
import QtTest
import Zelmora.Models.Plan as ZMMFP
import Zelmora.Models.PlanRuleHandler as ZMMFTH
import Zelmora.Models.PlanScheduleHandler as ZMMFPSH
import ".."

// The wizard's steps through its Next and Back buttons, on plans of the
// real plan list opened through the main controller.
Item {
    width: 1000
    height: 700

    WizardHost {
        id: _host

        test: _case
    }

    TestCase {
        id: _case

        name: "PlanWizardNavigation"
        when: windowShown

        function cleanup() {
            _host.closeWizard()
            wizardRig.setHasPartners(false)
            wizardRig.clearPlans()
        }

        function test_newPlanOpensOnTheChooser() {
            _host.open(-1)
            compare(_host.step(), ZMMFP.pages.Rule)
            compare(_host.pageName(), "ruleTypeSelection")
            verify(!_host.frame.enableBackButton)
            // The chooser wrote Stay Focused; Next shows its page on the same step.
            compare(controllerPlanWizard.currentPlan.rule.type, ZMMFTH.ruleType.JustBlock)
            _host.click("planWizardNextButton")
            compare(_host.step(), ZMMFP.pages.Rule)
            compare(_host.pageName(), "ruleTypeJustBlock")
            verify(_host.frame.enableBackButton)
        }

        // Forward with Next from the rule type page to Details, then back to it.
        function test_steps_data() {
            return [
                {tag: "screen breaks on the computer", rule: ZMMFTH.ruleType.ScreenBreak, blocking: ZMMFP.blockingType.BlockComputer,
                 forward: [[1, "ruleTypeBreak"], [3, "applications_page"], [4, "scheduleTypeQuick"], [5, ""], [6, ""]],
                 back: [[5, ""], [4, "scheduleTypeQuick"], [3, "applications_page"], [1, "ruleTypeBreak"]]},
                {tag: "stay focused on the computer", rule: ZMMFTH.ruleType.JustBlock, blocking: ZMMFP.blockingType.BlockComputer,
                 forward: [[1, "ruleTypeJustBlock"], [4, "scheduleTypeQuick"], [5, ""], [6, ""]],
                 back: [[5, ""], [4, "scheduleTypeQuick"], [1, "ruleTypeJustBlock"]]},
                {tag: "time limit on the computer", rule: ZMMFTH.ruleType.TimeLimit, blocking: ZMMFP.blockingType.BlockComputer,
                 forward: [[1, "ruleTypeTimeLimit"], [4, "scheduleTypeQuick"], [5, ""], [6, ""]],
                 back: [[5, ""], [4, "scheduleTypeQuick"], [1, "ruleTypeTimeLimit"]]},
                {tag: "train habits on targets", rule: ZMMFTH.ruleType.LaunchLimit, blocking: ZMMFP.blockingType.BlockTargets,
                 forward: [[1, "ruleTypeLaunchLimit"], [2, "websites_page"], [3, "applications_page"], [4, "scheduleTypeQuick"], [5, ""], [6, ""]],
                 back: [[5, ""], [4, "scheduleTypeQuick"], [4, "scheduleTypeSelection"], [3, "applications_page"],
                        [2, "websites_page"], [1, "ruleTypeLaunchLimit"], [1, "ruleTypeSelection"]]}
            ]
        }

        function test_steps(data) {
            const plan = wizardRig.addPlan("Stepper", data.rule, ZMMFP.planStatus.Disabled, data.blocking)
            plan.schedule.style = ZMMFPSH.scheduleStyle.Quick
            _host.open(wizardRig.indexOf(plan))
            for (let i = 0; i < data.forward.length; ++i) {
                if (i > 0)
                    _host.click("planWizardNextButton")
                compare(_host.step(), data.forward[i][0], "forward " + i)
                compare(_host.pageName(), data.forward[i][1], "forward " + i)
            }
            // Next is off on the last step; Done needs a name and a schedule, both there.
            verify(!_host.frame.enableNextButton)
            verify(_host.frame.enableDoneButton)
            for (let j = 0; j < data.back.length; ++j) {
                _host.click("planWizardBackButton")
                compare(_host.step(), data.back[j][0], "back " + j)
                compare(_host.pageName(), data.back[j][1], "back " + j)
            }
        }

        // A page's request to change its type shows the chooser of its step; Next then the chosen type's page.
        function test_changeTypeShowsTheChooser() {
            const plan = wizardRig.addPlan("Typed", ZMMFTH.ruleType.JustBlock, ZMMFP.planStatus.Disabled, ZMMFP.blockingType.BlockTargets)
            _host.open(wizardRig.indexOf(plan))
            compare(_host.pageName(), "ruleTypeJustBlock")
            _host.clickInPage("changePlanTypeLink")
            compare(_host.pageName(), "ruleTypeSelection")
            verify(!_host.frame.enableBackButton)
            _host.clickInPage("ruleTypeCard1")
            _host.click("planWizardNextButton")
            compare(_host.step(), ZMMFP.pages.Rule)
            compare(_host.pageName(), "ruleTypeTimeLimit")
            // The timing chooser of the Schedule step, and Back on it, for a plan without a style.
            _host.click("planWizardNextButton")
            _host.click("planWizardNextButton")
            _host.click("planWizardNextButton")
            compare(_host.pageName(), "scheduleTypeSelection")
            _host.click("planWizardBackButton")
            compare(_host.step(), ZMMFP.pages.Applications)
        }

        function test_wizardOpensOnTheStepAsked() {
            const plan = wizardRig.addPlan("Later", ZMMFTH.ruleType.JustBlock, ZMMFP.planStatus.Disabled, ZMMFP.blockingType.BlockTargets)
            _host.open(wizardRig.indexOf(plan), 4)
            compare(_host.step(), ZMMFP.pages.Protection)
            compare(_host.frame.currentPage.title, "Protection")
        }

        // Every application not allowed is blocked and none is allowed: Next asks, and one Ok goes one step.
        function test_emptyAllowlistWarningActsOnce() {
            const plan = wizardRig.addPlan("Allow none", ZMMFTH.ruleType.JustBlock, ZMMFP.planStatus.Disabled, ZMMFP.blockingType.BlockTargets)
            _host.open(wizardRig.indexOf(plan), 2)
            compare(_host.pageName(), "applications_page")
            controllerPlanWizard.currentPlan.applicationsHandler.setListEnabled(true, false)
            const warning = findChild(_host.frame, "planWizardEmptyAllowlistDialog")
            _host.click("planWizardNextButton")
            tryVerify(function() { return warning.opened })
            warning.activateButton(warning.buttonIndexByRole(DialogButtonBox.RejectRole))
            tryVerify(function() { return !warning.visible })
            compare(_host.step(), ZMMFP.pages.Applications)
            _host.click("planWizardNextButton")
            tryVerify(function() { return warning.opened })
            warning.activateButton(warning.buttonIndexByRole(DialogButtonBox.AcceptRole))
            compare(_host.step(), ZMMFP.pages.Schedule)
            tryVerify(function() { return !warning.visible })
            compare(_host.step(), ZMMFP.pages.Schedule)
            // With an allowed application, or for the whole computer, Next does not ask.
            _host.click("planWizardBackButton")
            controllerPlanWizard.currentPlan.applicationsHandler.appendTarget(false, "Application Name", "editor", 2)
            _host.click("planWizardNextButton")
            verify(!warning.visible)
            compare(_host.step(), ZMMFP.pages.Schedule)
        }
    }
}
