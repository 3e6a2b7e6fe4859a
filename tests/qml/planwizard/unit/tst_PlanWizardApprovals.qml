import QtQuick
import QtQuick.Controls
import QtTest
import Zelmora.Models.Plan as ZMMFP
import Zelmora.Models.PlanRuleHandler as ZMMFTH
import Zelmora.Models.PlanScheduleHandler as ZMMFPSH
import ".."

// A loosening edit of a running plan on an account with a partner, against
// the test cloud: the approval dialog through each answer of the cloud, and
// the edit kept with its request once the wizard is gone.
Item {
    width: 1000
    height: 700

    WizardHost {
        id: _host

        test: _case
    }

    // The messages the main window is asked to show, with their titles.
    Connections {
        id: _errors

        property var shown: []

        function clear() { shown = [] }
        function onShowError(message, title) { shown = shown.concat([[message, title]]) }

        target: windowControllerMain
    }

    TestCase {
        id: _case

        property int planNumber: 0

        name: "PlanWizardApprovals"
        when: windowShown

        function initTestCase() {
            verify(wizardRig.signInWithPartner())
        }

        function cleanup() {
            wizardRig.holdSteadyClock(false)
            _host.closeWizard()
            wizardRig.clearPlans()
            _errors.clear()
        }

        function dialog() {
            return _host.button("planWizardEditApprovalDialog")
        }

        function inDialog(name) {
            return findChild(dialog(), name)
        }

        // A running plan, opened and renamed (never a hardening), then Done.
        function askForRename() {
            const name = "Guarded " + planNumber++
            const plan = wizardRig.addPlan(name, ZMMFTH.ruleType.JustBlock, ZMMFP.planStatus.Active, ZMMFP.blockingType.BlockTargets)
            plan.schedule.style = ZMMFPSH.scheduleStyle.Quick
            _host.open(wizardRig.indexOf(plan))
            controllerPlanWizard.currentPlan.name = name + " renamed"
            _host.frame.checkNavButtons()
            tryCompare(_host.button("planWizardDoneButton"), "opacity", 1)
            _host.click("planWizardDoneButton")
            tryVerify(function() { return dialog().opened })
            return plan
        }

        function sendRequest(reason) {
            inDialog("approvalReasonField").text = reason
            mouseClick(inDialog("approvalRequestButton"))
            tryVerify(function() { return dialog().requestSent }, 20000)
            return dialog().requestId
        }

        function test_requestCarriesTheSummary() {
            const plan = askForRename()
            compare(dialog().title, "Partner Approval Required")
            compare(inDialog("approvalChangeSummary").text, "\u2022 Renamed plan from '" + plan.name + "' to '" + plan.name + " renamed'")
            // Nothing is saved while the partners decide.
            verify(!controllerPlanWizard.isHidden)
            verify(!inDialog("approvalCodeRow").visible)
            const id = sendRequest("  Moving to mornings ")
            compare(inDialog("approvalStatusText").text,
                    "Request sent to 1 partner. They can approve via email, or give you the code below.")
            verify(inDialog("approvalCodeRow").visible)
            verify(inDialog("approvalCancelRequestButton").visible)
            verify(!inDialog("approvalRequestButton").visible)
            const params = wizardRig.requestParams(id)
            compare(params.action, "edit")
            compare(params.reason, "Moving to mornings")
            compare(params.changeSummary, "Renamed plan from '" + plan.name + "' to '" + plan.name + " renamed'")
            // The request names the plan as the list knows it, so that it is found again.
            compare(params.planNames, [plan.name])
            verify(controllerPlanWizard.hasProposedEdit(id))
            // Cancel Request goes back to the dialog's first state.
            mouseClick(inDialog("approvalCancelRequestButton"))
            verify(!wizardRig.requestPending(id))
            verify(!controllerPlanWizard.hasProposedEdit(id))
            verify(!dialog().requestSent)
            verify(inDialog("approvalRequestButton").visible)
            compare(dialog().statusText, "")
        }

        // The cloud's answers to a sent request while the dialog waits.
        function test_answers_data() {
            return [
                {tag: "approved", script: [{status: "approved", resolvedBy: "Pat"}], saved: true},
                {tag: "approved with delay", script: [{status: "approved_delayed", approveAt: "2026-03-04T17:05:00.000Z"}],
                 saved: false, status: "Approved with delay - changes will apply at %1"},
                {tag: "denied", script: [{status: "denied", denyReason: "Not today", resolvedBy: "Pat"}],
                 saved: false, status: "Request denied: Not today"},
                {tag: "denied without a reason", script: [{status: "denied"}], saved: false, status: "Request denied"},
                {tag: "valid code", code: "K7M2Q9X4", saved: true},
                {tag: "invalid code", code: "WRONG123", saved: false,
                 status: "Incorrect code, or this request has already been resolved."}
            ]
        }

        function test_answers(data) {
            const plan = askForRename()
            const original = plan.name
            const id = sendRequest("")
            wizardRig.captureLog()
            if (data.code) {
                inDialog("approvalCodeField").text = data.code
                mouseClick(inDialog("approvalApplyButton"))
            } else {
                wizardRig.scriptAndPoll(id, data.script)
            }
            if (data.saved) {
                tryVerify(function() { return controllerPlanWizard.isHidden }, 20000)
                compare(plan.name, original + " renamed")
                verify(!controllerPlanWizard.hasProposedEdit(id))
                verify(wizardRig.storedProposedEdits().indexOf(id) < 0)
                verify(wizardRig.loggedLines().indexOf("Save plan | Plan wizard (partner approved) | " + original + " renamed") >= 0,
                       wizardRig.loggedLines().join("\n"))
                // Saved once: by the frame that shows it, not again by the approval's other listener.
                verify(!wizardRig.loggedLines().some(function(line) { return line.indexOf("Saving the approved edit") >= 0 }),
                       wizardRig.loggedLines().join("\n"))
                return
            }
            // The local time of the delay, on the internal clock's offset.
            let expected = data.status
            if (data.tag === "approved with delay") {
                const minutes = (17 * 60 + 5 + Math.round(utilsFunctions.getOffsetFromUtc() / 60) + 1440) % 1440
                const hours = Math.floor(minutes / 60)
                expected = expected.arg((hours % 12 === 0 ? 12 : hours % 12) + ":" + String(minutes % 60).padStart(2, "0")
                                        + (hours < 12 ? " AM" : " PM"))
            }
            tryCompare(dialog(), "statusText", expected, 20000)
            verify(dialog().opened)
            verify(!controllerPlanWizard.isHidden)
            compare(plan.name, original)
            // A denial drops the kept edit with its request; a delay or a wrong code keeps both.
            compare(controllerPlanWizard.hasProposedEdit(id), data.tag.indexOf("denied") < 0)
        }

        // The cloud refuses the request: its reason shows, and the request may be asked again.
        function test_requestFailed() {
            verify(wizardRig.dropPartner())
            const plan = askForRename()
            inDialog("approvalReasonField").text = ""
            mouseClick(inDialog("approvalRequestButton"))
            tryCompare(dialog(), "statusText", "You have no confirmed accountability partner.", 20000)
            verify(!dialog().requesting)
            verify(!dialog().requestSent)
            verify(inDialog("approvalRequestButton").visible)
            verify(wizardRig.restorePartner())
            mouseClick(inDialog("approvalRequestButton"))
            tryVerify(function() { return dialog().requestSent }, 20000)
        }

        // Cancel after the request went out drops the wizard's copy; the
        // request and its edit stay. An approval then saves that edit, also
        // with the wizard closed and the kept edits read again from the store.
        function test_approvalAfterTheWizardClosed() {
            const plan = askForRename()
            const original = plan.name
            const id = sendRequest("")
            dialog().activateButton(0)
            tryVerify(function() { return controllerPlanWizard.isHidden })
            compare(plan.name, original)
            verify(wizardRig.requestPending(id))
            wizardRig.reloadProposedEdits()
            verify(controllerPlanWizard.hasProposedEdit(id))
            wizardRig.scriptAndPoll(id, [{status: "approved", resolvedBy: "Pat"}])
            tryCompare(plan, "name", original + " renamed", 20000)
            verify(!controllerPlanWizard.hasProposedEdit(id))
            compare(plan.planStatus, ZMMFP.planStatus.Active)
        }

        // Reopened, the plan shows its pending request; each answer is reported,
        // and an approval brings the edit sent with the request.
        function test_pendingDialog_data() {
            return [
                {tag: "approved", script: [{status: "approved", resolvedBy: "Pat"}], saved: true,
                 message: "Pat approved your request.", title: "Request Approved"},
                {tag: "approved by nobody named", script: [{status: "approved"}], saved: true,
                 message: "Your request has been approved.", title: "Request Approved"},
                {tag: "valid code", code: "K7M2Q9X4", saved: true, message: "Code accepted.", title: "Request Approved"},
                {tag: "denied", script: [{status: "denied", denyReason: "No", resolvedBy: "Pat"}], saved: false,
                 message: "Pat denied your request.\n\nReason: No", title: "Request Denied"},
                {tag: "invalid code", code: "WRONG123", saved: false,
                 status: "Incorrect code, or this request has already been resolved."}
            ]
        }

        function test_pendingDialog(data) {
            const plan = askForRename()
            const original = plan.name
            const id = sendRequest("")
            dialog().activateButton(0)
            tryVerify(function() { return controllerPlanWizard.isHidden })
            _host.open(wizardRig.indexOf(plan))
            const pending = _host.button("planWizardPendingApprovalDialog")
            tryVerify(function() { return pending.opened })
            compare(pending.requestId, id)
            // The answer is reported 150 ms after the dialog closes.
            wizardRig.holdSteadyClock(true)
            if (data.code) {
                findChild(pending, "pendingCodeField").text = data.code
                mouseClick(findChild(pending, "pendingApplyButton"))
            } else {
                wizardRig.scriptAndPoll(id, data.script)
            }
            if (data.status) {
                tryCompare(findChild(pending, "pendingStatusText"), "text", data.status, 20000)
                verify(pending.opened)
                compare(plan.name, original)
                return
            }
            tryVerify(function() { return !pending.visible }, 20000)
            wizardRig.advanceSteadyClock(149)
            compare(_errors.shown.length, 0)
            verify(!controllerPlanWizard.isHidden)
            wizardRig.advanceSteadyClock(1)
            compare(_errors.shown.length, 1)
            compare(_errors.shown[0][0], data.message)
            compare(_errors.shown[0][1], data.title)
            compare(plan.name, data.saved ? original + " renamed" : original)
            verify(!controllerPlanWizard.hasProposedEdit(id))
            // An approved edit closes the wizard, whose copy predates it; a denial leaves it open.
            compare(controllerPlanWizard.isHidden, data.saved)
        }

        function test_pendingDialogCancelsTheRequest() {
            const plan = askForRename()
            const id = sendRequest("")
            dialog().activateButton(0)
            tryVerify(function() { return controllerPlanWizard.isHidden })
            _host.open(wizardRig.indexOf(plan))
            const pending = _host.button("planWizardPendingApprovalDialog")
            tryVerify(function() { return pending.opened })
            mouseClick(findChild(pending, "pendingCancelRequestButton"))
            tryVerify(function() { return !pending.visible })
            verify(!controllerPlanWizard.isHidden)
            verify(!wizardRig.requestPending(id))
            verify(!controllerPlanWizard.hasProposedEdit(id))
        }

        // An edit that only hardens saves at once, partners or not.
        function test_hardeningSavesAtOnce() {
            const plan = wizardRig.addPlan("Hardened", ZMMFTH.ruleType.JustBlock, ZMMFP.planStatus.Active, ZMMFP.blockingType.BlockTargets)
            plan.schedule.style = ZMMFPSH.scheduleStyle.Quick
            _host.open(wizardRig.indexOf(plan))
            controllerPlanWizard.currentPlan.websitesHandler.appendTarget(true, "URL", "news.example.com", 0)
            _host.frame.checkNavButtons()
            tryCompare(_host.button("planWizardDoneButton"), "opacity", 1)
            _host.click("planWizardDoneButton")
            verify(controllerPlanWizard.isHidden)
            compare(plan.websitesHandler.getTargetListCount(true), 1)
        }
    }
}
