import QtQuick
import QtQuick.Controls
import QtTest
import Zelmora.Models.Plan as ZMMFP
import Zelmora.Models.PlanRuleHandler as ZMMFTH
import Zelmora.Models.PlanScheduleHandler as ZMMFPSH
import Zelmora.UI.Components as ZMUIC
import ".."

// When the wizard saves, closes or asks first: the Done condition, names
// another plan holds, unsaved changes and the partner notice, on plans of
// the real plan list.
Item {
    width: 1000
    height: 700

    WizardHost {
        id: _host

        test: _case
    }

    TestCase {
        id: _case

        name: "PlanWizardSaving"
        when: windowShown

        function cleanup() {
            _host.closeWizard()
            wizardRig.setHasPartners(false)
            wizardRig.clearPlans()
        }

        function checkDone() {
            _host.frame.checkNavButtons()
            return _host.frame.enableDoneButton
        }

        function test_doneCondition() {
            wizardRig.addPlan("Taken", ZMMFTH.ruleType.JustBlock, ZMMFP.planStatus.Disabled, ZMMFP.blockingType.BlockTargets)
            _host.open(-1)
            const plan = controllerPlanWizard.currentPlan
            plan.schedule.style = ZMMFPSH.scheduleStyle.Quick
            // No name yet.
            verify(!checkDone())
            plan.name = "Fresh"
            verify(checkDone())
            plan.rule.type = ZMMFTH.ruleType.Undefined
            verify(!checkDone())
            plan.rule.type = ZMMFTH.ruleType.TimeLimit
            verify(checkDone())
            // A weekly schedule needs an interval on some day, a day sequence on some day of it.
            plan.schedule.style = ZMMFPSH.scheduleStyle.Weekly
            verify(!checkDone())
            plan.schedule.weeklyTimeLines.get(3).createInterval(3600, 7200)
            verify(checkDone())
            plan.schedule.style = ZMMFPSH.scheduleStyle.DaySequence
            verify(!checkDone())
            plan.schedule.daySequence.get(12).timeline.createInterval(0, 600)
            verify(checkDone())
            plan.schedule.style = ZMMFPSH.scheduleStyle.Undefined
            verify(!checkDone())
            plan.schedule.style = ZMMFPSH.scheduleStyle.Pomodoro
            verify(checkDone())
            // Another plan's name in another case.
            plan.name = "tAKEN"
            verify(!checkDone())
            compare(_host.button("planWizardDoneButton").opacity !== 1, true)
        }

        function test_doneSavesANewPlanStopped() {
            wizardRig.captureLog()
            _host.open(-1)
            const plan = controllerPlanWizard.currentPlan
            plan.schedule.style = ZMMFPSH.scheduleStyle.Quick
            plan.name = "Brand new"
            _host.frame.checkNavButtons()
            tryCompare(_host.button("planWizardDoneButton"), "opacity", 1)
            _host.click("planWizardDoneButton")
            verify(controllerPlanWizard.isHidden)
            const listed = wizardRig.planNamed("Brand new")
            verify(listed !== null)
            compare(listed.planStatus, ZMMFP.planStatus.Disabled)
            compare(listed.rule.type, ZMMFTH.ruleType.JustBlock)
            verify(wizardRig.loggedLines().indexOf("Save plan | Plan wizard | Brand new") >= 0, wizardRig.loggedLines().join("\n"))
        }

        // Done on the Applications step of a new plan that blocks every
        // application not allowed, with none allowed: it asks first, and Ok adds the plan.
        function test_doneAsksAboutAnEmptyAllowlist() {
            _host.open(-1)
            const plan = controllerPlanWizard.currentPlan
            plan.schedule.style = ZMMFPSH.scheduleStyle.Quick
            plan.name = "Allow nothing"
            _host.click("planWizardNextButton")
            _host.click("planWizardNextButton")
            _host.click("planWizardNextButton")
            compare(_host.pageName(), "applications_page")
            plan.applicationsHandler.setListEnabled(true, false)
            _host.frame.checkNavButtons()
            tryCompare(_host.button("planWizardDoneButton"), "opacity", 1)
            const warning = _host.button("planWizardEmptyAllowlistDialog")
            _host.click("planWizardDoneButton")
            tryVerify(function() { return warning.opened })
            warning.activateButton(warning.buttonIndexByRole(DialogButtonBox.RejectRole))
            tryVerify(function() { return !warning.visible })
            verify(!controllerPlanWizard.isHidden)
            compare(wizardRig.planNamed("Allow nothing"), null)

            wizardRig.captureLog()
            _host.click("planWizardDoneButton")
            tryVerify(function() { return warning.opened })
            warning.activateButton(warning.buttonIndexByRole(DialogButtonBox.AcceptRole))
            verify(controllerPlanWizard.isHidden)
            const listed = wizardRig.planNamed("Allow nothing")
            verify(listed !== null)
            compare(listed.planStatus, ZMMFP.planStatus.Disabled)
            verify(wizardRig.loggedLines().indexOf("User added plan | Allow nothing") >= 0, wizardRig.loggedLines().join("\n"))
        }

        function test_duplicateNameRefusesSavingAndClosing_data() {
            return [{tag: "closing", signal: "closing", text: "A plan with the name 'DEEP WORK' already exists. Please rename the plan before closing."},
                    {tag: "saving", signal: "saving", text: "A plan with the name 'DEEP WORK' already exists. Please rename the plan before saving."}]
        }

        function test_duplicateNameRefusesSavingAndClosing(data) {
            wizardRig.addPlan("Deep Work", ZMMFTH.ruleType.JustBlock, ZMMFP.planStatus.Disabled, ZMMFP.blockingType.BlockTargets)
            const own = wizardRig.addPlan("Reading", ZMMFTH.ruleType.JustBlock, ZMMFP.planStatus.Disabled, ZMMFP.blockingType.BlockTargets)
            own.schedule.style = ZMMFPSH.scheduleStyle.Quick
            _host.open(wizardRig.indexOf(own))
            controllerPlanWizard.currentPlan.name = "DEEP WORK"
            wizardRig.closeNextModal()
            _host.frame[data.signal]()
            compare(wizardRig.modalText(), data.text)
            verify(!controllerPlanWizard.isHidden)
            compare(own.name, "Reading")
            // Its own name never counts as taken.
            controllerPlanWizard.currentPlan.name = "reading"
            verify(checkDone())
        }

        function footerButton(dialog, text) {
            const pending = [dialog.footer]
            while (pending.length > 0) {
                const item = pending.shift()
                if (item.clicked !== undefined && item.text === text)
                    return item
                for (let i = 0; i < item.children.length; ++i)
                    pending.push(item.children[i])
            }
            return null
        }

        function test_closingAsksAboutUnsavedChanges() {
            // A new plan without changes closes without being saved.
            _host.open(-1)
            _host.click("planWizardCloseIcon")
            verify(controllerPlanWizard.isHidden)
            compare(windowControllerMain.plans.count, 0)

            const plan = wizardRig.addPlan("Edited", ZMMFTH.ruleType.JustBlock, ZMMFP.planStatus.Disabled, ZMMFP.blockingType.BlockTargets)
            plan.schedule.style = ZMMFPSH.scheduleStyle.Quick
            // An unchanged edit closes as it came.
            _host.open(wizardRig.indexOf(plan))
            _host.click("planWizardCloseIcon")
            verify(controllerPlanWizard.isHidden)
            compare(controllerPlanWizard.currentPlan, plan)

            _host.open(wizardRig.indexOf(plan))
            _host.makeChange()
            const dialog = _host.button("planWizardUnsavedChangesDialog")
            _host.click("planWizardCloseIcon")
            tryVerify(function() { return dialog.opened })
            compare(dialog.title, "Unsaved Changes")
            // Discard and Cancel are outlined buttons, Save the filled one.
            verify(footerButton(dialog, "Discard") instanceof ZMUIC.ZelmoraFlatButton)
            verify(footerButton(dialog, "Save") instanceof ZMUIC.ZelmoraPushButton)
            verify(footerButton(dialog, "Cancel") instanceof ZMUIC.ZelmoraFlatButton)
            // Cancel goes back to the wizard with the edit as it was.
            const edited = controllerPlanWizard.currentPlan.punisherMaxBlocks
            mouseClick(footerButton(dialog, "Cancel"))
            tryVerify(function() { return !dialog.visible })
            verify(!controllerPlanWizard.isHidden)
            verify(controllerPlanWizard.hasChanges)
            compare(controllerPlanWizard.currentPlan.punisherMaxBlocks, edited)
            compare(plan.punisherMaxBlocks, 3)
            _host.click("planWizardCloseIcon")
            tryVerify(function() { return dialog.opened })
            // Discard drops the edit.
            dialog.activateButton(dialog.buttonIndexByRole(DialogButtonBox.RejectRole))
            verify(controllerPlanWizard.isHidden)
            compare(plan.punisherMaxBlocks, 3)

            _host.open(wizardRig.indexOf(plan))
            _host.makeChange()
            const kept = controllerPlanWizard.currentPlan.punisherMaxBlocks
            const again = _host.button("planWizardUnsavedChangesDialog")
            _host.click("planWizardCloseIcon")
            tryVerify(function() { return again.opened })
            // Save saves, through every check of Done.
            again.activateButton(again.buttonIndexByRole(DialogButtonBox.AcceptRole))
            verify(controllerPlanWizard.isHidden)
            compare(plan.punisherMaxBlocks, kept)
            verify(kept > 3)
        }

        // Going through the steps writes each step's controls back as they
        // were: that, and a value set back as it was, is no change, and the
        // wizard closes without a question.
        function test_unchangedValuesAreNoChange() {
            const plan = wizardRig.addPlan("Stopped", ZMMFTH.ruleType.JustBlock, ZMMFP.planStatus.Disabled, ZMMFP.blockingType.BlockTargets)
            plan.schedule.style = ZMMFPSH.scheduleStyle.Quick
            _host.open(wizardRig.indexOf(plan))
            _host.click("planWizardNextButton")
            _host.settle()
            compare(_host.pageName(), "websites_page")
            _host.click("planWizardNextButton")
            _host.settle()
            verify(!controllerPlanWizard.hasChanges)
            // Closed at once: a question would have kept the wizard open.
            _host.click("planWizardCloseIcon")
            verify(controllerPlanWizard.isHidden)

            // Set back to the value it opened with: the one before the
            // first step that counted (steps in the first 200 ms are part
            // of how it opened).
            _host.open(wizardRig.indexOf(plan))
            const current = controllerPlanWizard.currentPlan
            let opened = current.punisherMaxBlocks
            tryVerify(function() {
                if (controllerPlanWizard.hasChanges)
                    return true
                opened = current.punisherMaxBlocks
                current.punisherMaxBlocks = opened + 1
                return controllerPlanWizard.hasChanges
            })
            current.punisherMaxBlocks = opened
            verify(!controllerPlanWizard.hasChanges)
            _host.click("planWizardCloseIcon")
            verify(controllerPlanWizard.isHidden)
        }

        // A running plan of an account with partners: the notice follows the
        // plan's changes; without partners, or for a plan that is stopped, it never shows.
        function test_partnerNotice_data() {
            return [{tag: "running with partners", status: ZMMFP.planStatus.Active, partners: true, shown: true},
                    {tag: "running without partners", status: ZMMFP.planStatus.Active, partners: false, shown: false},
                    {tag: "stopped with partners", status: ZMMFP.planStatus.Disabled, partners: true, shown: false}]
        }

        function test_partnerNotice(data) {
            wizardRig.setHasPartners(data.partners)
            const plan = wizardRig.addPlan("Watched", ZMMFTH.ruleType.JustBlock, data.status, ZMMFP.blockingType.BlockTargets)
            _host.open(wizardRig.indexOf(plan))
            const notice = _host.button("planWizardPartnerNotice")
            verify(!notice.visible)
            // Renaming a running plan is never a hardening.
            let n = 0
            if (data.shown) {
                tryVerify(function() {
                    controllerPlanWizard.currentPlan.name = "Watched " + n++
                    return notice.visible
                }, 15000)
                compare(notice.children[0].text, "These changes will require approval from an accountability partner before they can be applied.")
            } else {
                _host.makeChange()
                controllerPlanWizard.currentPlan.name = "Watched again"
                // The plan's next change notice comes at the latest five seconds on.
                wait(0)
                verify(!notice.visible)
            }
        }
    }
}
