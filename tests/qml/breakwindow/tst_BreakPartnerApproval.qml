import QtQuick
import QtTest
import Zelmora.Models.Plan as ZMMFP

// The partner approval dialog of an Enforced skip, postpone or stop that a
// partner may lift, and the Pending Request question before any partner
// request of the break screen replaces one still waiting, against the test
// cloud: the texts of the replies, what an approval or a code does (the
// action asked for, kept with the request), and what it leaves alone.
BreakCase {
    name: "BreakPartnerApproval"

    readonly property var cloud: main.controllerParseServer

    SignalSpy { id: _sent; target: cloud; signalName: "approvalCodeSent" }
    SignalSpy { id: _failed; target: cloud; signalName: "approvalCodeFailed" }
    SignalSpy { id: _validated; target: cloud; signalName: "approvalCodeValidated" }
    SignalSpy { id: _approved; target: cloud; signalName: "approvalRequestApproved" }
    SignalSpy { id: _denied; target: cloud; signalName: "approvalRequestDenied" }

    function cleanupCase() {
        cloud.cancelAllApprovalRequests()
    }

    function dialog() { return part("breakPartnerApproval") }
    function requestButton() { return part("partnerApprovalRequestButton") }
    function pending() { return part("breakPendingOverwriteDialog") }

    function protectionOf(action) {
        return action === "skip" ? plan.protectionSkipBreak : action === "pause" ? plan.protectionPause : plan.protectionActive
    }
    // The break screen's own step for the action, its protection Enforced and open to partners.
    function openFor(action) {
        protect(protectionOf(action), enforced, "", true)
        cloud.hasPartners = true
        showBreak()
        if (action === "skip")
            win.skipStep()
        else if (action === "pause")
            win.postponeStep(20)
        else
            win.requestStopPlan()
        tryCompare(dialog(), "opened", true)
        compare(dialog().action, action)
    }
    // Signed in with a partner, the dialog opened for the action and its request sent; the request's id.
    function askFor(action) {
        verify(breakRig.signInWithPartner())
        openFor(action)
        _sent.clear()
        mouseClick(requestButton())
        compare([requestButton().text, requestButton().enabled], ["Requesting...", false])
        tryCompare(_sent, "count", 1, 20000)
        tryCompare(dialog(), "requestSent", true)
        compare(part("partnerApprovalStatus").text,
                "Request sent to 1 partner. Wait for their approval, or enter the code they provide.")
        verify(part("partnerApprovalCodeField").visible)
        verify(!requestButton().visible)
        return dialog().requestId
    }
    // A request of the break plan already waiting, as an earlier opening left it.
    function pendingRequest() {
        verify(breakRig.signInWithPartner())
        _sent.clear()
        cloud.requestApprovalCode(["Eyes"], "skip", 8)
        tryCompare(_sent, "count", 1, 20000)
        const id = _sent.signalArguments[0][0]
        verify(cloud.hasPendingApprovalRequestForPlan("Eyes"))
        return id
    }

    function test_openings_data() {
        return [
            {tag: "skip", action: "skip",
             text: "Your plan has enforced protection. Request your accountability partner to approve skipping this break."},
            {tag: "postpone", action: "pause",
             text: "Your plan has enforced protection. Request your accountability partner to approve postponing this break."},
            {tag: "stop", action: "stop",
             text: "Your plan has enforced protection. Request your accountability partner to approve stopping this plan."},
        ]
    }
    function test_openings(data) {
        openFor(data.action)
        compare(part("partnerApprovalStatus").text, data.text)
        compare([dialog().planName, dialog().requesting, dialog().requestSent], ["Eyes", false, false])
        compare([requestButton().visible, requestButton().text], [true, "Request Partner Approval"])
        verify(!part("partnerApprovalCodeField").visible)
        // Neither Escape nor a click outside closes it.
        breakRig.key(win, Qt.Key_Escape)
        mouseClick(part("breakBackground"), 5, 5)
        compare(dialog().visible, true)
        compare([main.planBreakAborted, main.planBreakPaused, main.planBreakHidden], [false, false, false])
    }

    // The sentence on the partners reached, in both dialogs that ask them.
    function test_sentTexts_data() {
        return [
            {tag: "1 partner", partners: 1, delayed: 0, text: "Request sent to 1 partner."},
            {tag: "2 partners", partners: 2, delayed: 0, text: "Request sent to 2 partners."},
            {tag: "2 partners, 1 delayed", partners: 2, delayed: 1,
             text: "Request sent to 2 partners. 1 partner still in 24-hour activation period."},
            {tag: "1 partner, 2 delayed", partners: 1, delayed: 2,
             text: "Request sent to 1 partner. 2 partners still in 24-hour activation period."},
        ]
    }
    function test_sentTexts(data) {
        openFor("skip")
        dialog().requesting = true
        cloud.approvalCodeSent("sent-texts", "", data.partners, data.delayed)
        compare(part("partnerApprovalStatus").text, data.text + " Wait for their approval, or enter the code they provide.")
        dialog().close()
        tryCompare(dialog(), "visible", false)

        plan.updatePlanStatus(ZMMFP.planStatus.Active, true)
        win.openRequestStopCode()
        const stopCode = part("emergencyCodeInputDialog")
        tryCompare(stopCode, "opened", true)
        stopCode.requesting = true
        cloud.approvalCodeSent("sent-texts", "", data.partners, data.delayed)
        compare(stopCode.statusText, data.text + " They can approve via email, or give you the code below.")
    }

    function test_requestFails_data() {
        return [
            {tag: "signed out", signedOut: true},
            {tag: "no confirmed partner", error: "You have no confirmed accountability partner."},
        ]
    }
    function test_requestFails(data) {
        if (data.signedOut) {
            verify(breakRig.signOut())
        } else {
            verify(breakRig.signInWithPartner())
            verify(breakRig.dropPartner())
        }
        openFor("stop")
        _failed.clear()
        mouseClick(requestButton())
        tryCompare(_failed, "count", 1, 20000)
        if (!data.signedOut)
            verify(breakRig.restorePartner())
        // Signed out, the client refuses it itself (no account, or only the guest's).
        const error = data.signedOut ? _failed.signalArguments[0][1] : data.error
        verify(error !== "")
        compare(part("partnerApprovalStatus").text, "Failed to send request: " + error)
        compare([dialog().requesting, dialog().requestSent], [false, false])
        compare([requestButton().visible, requestButton().enabled, requestButton().text], [true, true, "Request Partner Approval"])
    }

    // Approved by the periodic check or by the partner's code typed in: the
    // break screens hide and the engine gets what was asked for.
    function test_approved_data() {
        return [
            {tag: "skip, approved", action: "skip", states: [{status: "approved"}]},
            {tag: "postpone, fulfilled", action: "pause", states: [{status: "fulfilled"}]},
            {tag: "stop, approved", action: "stop", states: [{status: "approved", resolvedBy: "Pat"}]},
            {tag: "skip, the partner's code", action: "skip", code: true},
            {tag: "stop, the partner's code", action: "stop", code: true},
        ]
    }
    function test_approved(data) {
        const id = askFor(data.action)
        if (data.code) {
            _validated.clear()
            breakRig.type(win, breakRig.approvalCode())
            breakRig.key(win, Qt.Key_Return)
            tryCompare(_validated, "count", 1, 20000)
            compare(_validated.signalArguments[0][1], true)
        } else {
            verify(breakRig.scriptAndPoll(id, data.states))
        }
        tryCompare(dialog(), "visible", false, 20000)
        compare(main.planBreakHidden, true)
        compare(main.planBreakAborted, data.action !== "pause")
        compare(main.planBreakPaused, data.action === "pause")
        if (data.action === "pause")
            compare(main.planBreakPauseTemporaryLength, 20 * 60)
        compare(plan.planStatus, data.action === "stop" ? ZMMFP.planStatus.Disabled : ZMMFP.planStatus.Break)
    }

    // A wrong code leaves the dialog open and silent; a denial closes it and the break goes on.
    function test_wrongCodeThenDenied() {
        const id = askFor("skip")
        _validated.clear()
        breakRig.type(win, "WRONG123")
        breakRig.key(win, Qt.Key_Return)
        tryCompare(_validated, "count", 1, 20000)
        compare(_validated.signalArguments[0][1], false)
        compare(dialog().visible, true)
        compare(part("partnerApprovalCodeField").text, "WRONG123")
        compare(part("partnerApprovalStatus").text,
                "Request sent to 1 partner. Wait for their approval, or enter the code they provide.")
        _denied.clear()
        verify(breakRig.scriptAndPoll(id, [{status: "denied", denyReason: "Not now"}]))
        tryCompare(_denied, "count", 1, 20000)
        tryCompare(dialog(), "visible", false)
        compare([main.planBreakAborted, main.planBreakHidden, main.planBreakAborting], [false, false, false])
    }

    // The request keeps its action: an opening for another action since does not change what its approval does.
    function test_approvalKeepsItsAction() {
        const id = askFor("stop")
        dialog().activateButton(0) // Cancel
        tryCompare(dialog(), "visible", false)
        protect(plan.protectionSkipBreak, enforced, "", true)
        win.skipStep()
        tryCompare(dialog(), "opened", true)
        compare(dialog().action, "skip")
        verify(breakRig.scriptAndPoll(id, [{status: "approved"}]))
        tryCompare(plan, "planStatus", ZMMFP.planStatus.Disabled, 20000)
        compare(main.planBreakHidden, true)
    }

    // After its break, an approved skip or postpone is no longer applied; an
    // approved stop still stops that plan, and no other.
    function test_afterTheBreak_data() {
        return [
            {tag: "skip, the break over", action: "skip"},
            {tag: "postpone, another plan's break", action: "pause", other: true},
            {tag: "stop, the break over", action: "stop", stops: true},
            {tag: "stop, another plan's break", action: "stop", other: true, stops: true},
        ]
    }
    function test_afterTheBreak(data) {
        const id = askFor(data.action)
        dialog().activateButton(0)
        tryCompare(dialog(), "visible", false)
        breakRig.hideBreak()
        tryCompare(win, "visible", false)
        let other = null
        if (data.other) {
            other = addPlan("Other")
            showBreak(other)
        }
        breakRig.recordLog()
        _approved.clear()
        verify(breakRig.scriptAndPoll(id, [{status: "approved"}]))
        tryCompare(_approved, "count", 1, 20000)
        compare([main.planBreakAborted, main.planBreakPaused], [false, false])
        compare(main.planBreakHidden, !data.other)
        compare(plan.planStatus, data.stops ? ZMMFP.planStatus.Disabled : ZMMFP.planStatus.Break)
        if (other)
            compare(other.planStatus, ZMMFP.planStatus.Break)
        if (data.stops) {
            const lines = breakRig.logLines("Stopping plans by name:")
            compare(lines.length, 1)
            verify(lines[0].indexOf("Eyes") >= 0 && lines[0].indexOf("partner_approved") >= 0, lines[0])
        }
    }

    function test_emptyIdMatchesNothing() {
        openFor("skip")
        compare(dialog().requestId, "")
        cloud.approvalRequestApproved("", ["Eyes"], "Pat")
        cloud.approvalCodeValidated("", true, ["Eyes"])
        cloud.approvalRequestDenied("", "", "Pat")
        compare(dialog().visible, true)
        compare([main.planBreakAborted, main.planBreakHidden], [false, false])
    }

    // Every partner request of the break screen asks first when its plan
    // waits for one already: Continue cancels that one here and sends the
    // new one, Cancel sends nothing.
    function test_pendingReplacement_data() {
        const rows = []
        for (const caller of ["partnerDialog", "breakPassword", "emergency"]) {
            rows.push({tag: caller + ", continued", caller: caller, go: true})
            rows.push({tag: caller + ", cancelled", caller: caller, go: false})
        }
        return rows
    }
    function test_pendingReplacement(data) {
        const old = pendingRequest()
        let asker
        let ask
        if (data.caller === "partnerDialog") {
            openFor("skip")
            asker = dialog()
            ask = requestButton()
        } else if (data.caller === "breakPassword") {
            protect(plan.protectionSkipBreak, password, "Secret1")
            showBreak()
            main.planBreakAborting = true
            asker = part("breakChallenge")
            tryCompare(asker, "opened", true)
            ask = part("challengePartnerButton")
        } else {
            plan.updatePlanStatus(ZMMFP.planStatus.Active, true)
            protect(plan.protectionActive, enforced, "", true)
            showBreak()
            mouseClick(part("requestStopCodeButton"))
            asker = part("emergencyCodeInputDialog")
            tryCompare(asker, "opened", true)
            part("stopCodeReasonField").text = "  Moving house "
            ask = part("stopCodePartnerButton")
        }
        const requests = breakRig.cloudCalls("requestPartnerCode")
        mouseClick(ask)
        tryCompare(pending(), "opened", true)
        compare(pending().title, "Pending Request")
        compare(pending().text, "You already have a pending request for this plan. Creating a new request will cancel the existing one.")
        compare([win._deferredCallbackId, win._deferredPlanNames, win._deferredPendingIds], [data.caller, ["Eyes"], [old]])
        verify(asker.visible)

        _sent.clear()
        mouseClick(findChild(pending(), data.go ? "overwriteContinueButton" : "overwriteCancelButton"))
        tryCompare(pending(), "visible", false)
        verify(asker.visible)
        if (!data.go) {
            compare(breakRig.openCloudRequests().filter(path => path.endsWith("/requestPartnerCode")), [])
            compare(breakRig.cloudCalls("requestPartnerCode"), requests)
            verify(breakRig.requestPending(old))
            compare(_sent.count, 0)
            return
        }
        verify(!breakRig.requestPending(old))
        tryCompare(_sent, "count", 1, 20000)
        compare(breakRig.cloudCalls("requestPartnerCode"), requests + 1)
        const params = breakRig.requestParams(_sent.signalArguments[0][0])
        compare(params.planNames, ["Eyes"])
        compare(params.codeLength, 8)
        if (data.caller === "partnerDialog") {
            compare(params.action, "skip")
            tryCompare(asker, "requestSent", true)
            compare(asker.requestId, _sent.signalArguments[0][0])
        } else if (data.caller === "breakPassword") {
            compare(params.action, "skip")
            tryCompare(ask, "text", "Request Sent")
            compare(asker.requestId, _sent.signalArguments[0][0])
        } else {
            compare(params.action, "stop")
            compare(params.reason, "Moving house")
            tryCompare(asker, "requestSent", true)
            compare(asker.requestId, _sent.signalArguments[0][0])
        }
    }
}
