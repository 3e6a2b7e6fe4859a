import QtQuick
import QtTest
import Zelmora.Models.Plan as ZMMFP

// The break screen's Request Stop Code dialog against the test cloud: the
// plans it lists, the partner and support requests with their checks and
// replies, the outcomes passed on to the main window a moment later (also
// once the dialog is closed), which stop only the plans the request named;
// and the offline code on the controllable clock.
BreakCase {
    name: "BreakStopCode"

    readonly property var cloud: main.controllerParseServer
    readonly property var status: ZMMFP.planStatus

    SignalSpy { id: _sent; target: cloud; signalName: "approvalCodeSent" }
    SignalSpy { id: _requested; target: cloud; signalName: "approvalRequested" }
    SignalSpy { id: _validated; target: cloud; signalName: "approvalCodeValidated" }
    SignalSpy { id: _denied; target: cloud; signalName: "approvalRequestDenied" }
    SignalSpy { id: _failedPartner; target: cloud; signalName: "approvalCodeFailed" }

    Connections {
        id: _errors

        property var shown: []

        function onShowError(message, title) { shown = shown.concat([[message, title === undefined ? "" : title]]) }

        target: windowControllerMain
    }

    // The messages of the case's own window only: the last case's window is gone.
    function initCase() {
        _errors.shown = []
    }
    function cleanupCase() {
        breakRig.releaseSteadyClock()
        breakRig.setSupportStopRequestsDisabled(false)
        cloud.cancelAllApprovalRequests()
    }

    function dialog() { return part("emergencyCodeInputDialog") }
    function legacy() { return part("legacyBreakStopCodeDialog") }

    // The break plan "Eyes" running (a plan that blocks the computer is
    // Active in its break), Enforced, and more plans, of which only the
    // Active and Standby ones are listed.
    function plans() {
        plan.updatePlanStatus(status.Active, true)
        protect(plan.protectionActive, enforced, "", true)
        const made = {Eyes: plan}
        for (const [name, planStatus] of [["Paused", status.Paused], ["A", status.Active], ["Stopped", status.Disabled],
                                           ["B", status.Standby], ["Resting", status.Break], ["Idle", status.Idle]]) {
            made[name] = breakRig.addPlan(name, 0, 0, 0, planStatus)
        }
        return made
    }
    function openDialog() {
        if (!win || !win.visible)
            showBreak()
        mouseClick(part("requestStopCodeButton"))
        tryCompare(dialog(), "opened", true)
    }
    function rows() {
        const listed = []
        for (let i = 0; i < dialog().planRows.count; ++i)
            listed.push([dialog().planRows.get(i).planName, dialog().planRows.get(i).checked])
        return listed
    }
    function messages() {
        return _errors.shown
    }
    function askPartners(reason) {
        part("stopCodeReasonField").text = reason === undefined ? "" : reason
        _sent.clear()
        mouseClick(part("stopCodePartnerButton"))
        compare(dialog().statusText, "Requesting...")
        verify(!part("stopCodeActionRow").visible)
        tryCompare(_sent, "count", 1, 20000)
        tryCompare(dialog(), "requestSent", true)
        return dialog().requestId
    }
    function askSupport(reason, email) {
        part("stopCodeReasonField").text = reason
        mouseClick(part("stopCodeSupportLink"))
        verify(part("stopCodeSupportForm").visible)
        if (email !== undefined)
            part("stopCodeEmailField").text = email
        mouseClick(part("stopCodeSendSupportButton"))
    }
    // A support request that support has not seen before: one left open by
    // an earlier case is settled and the request made again.
    function askSupportAfresh(reason, email) {
        _requested.clear()
        askSupport(reason, email)
        tryCompare(_requested, "count", 1, 20000)
        if (!_requested.signalArguments[0][2])
            return dialog().requestId
        breakRig.scriptAndPoll(dialog().requestId, [{status: "denied"}])
        tryCompare(dialog(), "visible", false, 20000)
        tryVerify(() => _errors.shown.length > 0)
        _errors.shown = []
        openDialog()
        _requested.clear()
        askSupport(reason, email)
        tryCompare(_requested, "count", 1, 20000)
        return dialog().requestId
    }
    function applyCode(code) {
        part("stopCodeField").text = code
        mouseClick(part("stopCodeApplyButton"))
    }

    function test_listsRunningPlans() {
        plans()
        openDialog()
        compare(rows(), [["Eyes", true], ["A", false], ["B", false]])
        compare(dialog().getSelectedNames(), ["Eyes"])
        verify(part("stopCodeSelectAll").visible)
        // Select All checks every row unless all were checked, then unchecks them.
        const all = part("stopCodeSelectAll")
        mouseClick(all, 5, all.height / 2)
        compare(dialog().getSelectedNames(), ["Eyes", "A", "B"])
        verify(all.checked)
        mouseClick(all, 5, all.height / 2)
        compare(dialog().getSelectedNames(), [])
        // A fresh list each opening; without a break plan nothing is checked.
        dialog().close()
        tryCompare(dialog(), "visible", false)
        main.planBreakIndex = -1
        mouseClick(part("requestStopCodeButton"))
        tryCompare(dialog(), "opened", true)
        compare(rows(), [["Eyes", false], ["A", false], ["B", false]])
        // The partner button needs the break plan.
        cloud.hasPartners = true
        verify(!part("stopCodePartnerButton").visible)
    }

    function test_oneRowNoSelectAll() {
        plan.updatePlanStatus(status.Active, true)
        openDialog()
        compare(rows(), [["Eyes", true]])
        verify(!part("stopCodeSelectAll").visible)
    }

    // Partners asked only where the break plan's protection lets them; the
    // hint for a signed-in account without partners.
    function test_requestRow_data() {
        return [
            {tag: "partners, override", partners: true, override: true, button: true, hint: false},
            {tag: "partners, no override", partners: true, override: false, button: false, hint: false},
            {tag: "signed in, no partners", partners: false, override: true, signedIn: true, button: false, hint: true},
            {tag: "signed out, no partners", partners: false, override: true, button: false, hint: false},
        ]
    }
    function test_requestRow(data) {
        plans()
        if (data.signedIn)
            verify(breakRig.signInWithPartner())
        else
            verify(breakRig.signOut())
        // The partners the sign-in fetches come first.
        tryVerify(() => !cloud.partnerLoading, 20000)
        plan.protectionActive.allowPartnerOverride = data.override
        cloud.hasPartners = data.partners
        openDialog()
        compare(part("stopCodePartnerButton").visible, data.button)
        compare(part("stopCodeAddPartner").visible, data.hint)
        if (data.hint)
            compare(findChild(dialog(), "stopCodeAddPartnerHint").text, "Add an accountability partner in Settings for faster responses.")
        verify(part("stopCodeSupportLink").visible)
    }

    function test_partnerRequest() {
        plans()
        verify(breakRig.signInWithPartner())
        openDialog()
        mouseClick(part("stopCodeSelectAll"), 5, 5)
        const id = askPartners("  Moving house ")
        compare(dialog().statusText, "Request sent to 1 partner. They can approve via email, or give you the code below.")
        verify(part("stopCodeEntryRow").visible)
        verify(!part("stopCodeReasonField").visible)
        const params = breakRig.requestParams(id)
        compare([params.planNames, params.action, params.codeLength, params.reason], [["Eyes", "A", "B"], "stop", 8, "Moving house"])
        // With nothing checked it does nothing.
        dialog().close()
        tryCompare(dialog(), "visible", false)
        openDialog()
        mouseClick(part("stopCodeSelectAll"), 5, 5)
        mouseClick(part("stopCodeSelectAll"), 5, 5)
        mouseClick(part("stopCodePartnerButton"))
        compare([dialog().requesting, dialog().statusText], [false, ""])
    }

    // A failed request shows the cloud's words, and signed out how logging in may help.
    function test_failures_data() {
        return [
            {tag: "partner, signed out", partner: true, signedOut: true, hint: "\nTry logging in to access your accountability partners."},
            {tag: "partner, no confirmed partner", partner: true, status: "You have no confirmed accountability partner."},
            {tag: "support, signed out", signedOut: true, error: "Support is unreachable.",
             status: "Support is unreachable.\nLogging in may help resolve this issue."},
            {tag: "support, signed in", error: "Support is unreachable.", status: "Support is unreachable."},
        ]
    }
    function test_failures(data) {
        plans()
        if (data.signedOut) {
            verify(breakRig.signOut())
        } else {
            verify(breakRig.signInWithPartner())
            if (data.partner)
                verify(breakRig.dropPartner())
        }
        cloud.hasPartners = true
        openDialog()
        if (data.partner) {
            _failedPartner.clear()
            mouseClick(part("stopCodePartnerButton"))
            tryCompare(_failedPartner, "count", 1, 20000)
            if (!data.signedOut)
                verify(breakRig.restorePartner())
            // Signed out, the client's own refusal: no account, or only the guest's.
            if (data.hint)
                data.status = _failedPartner.signalArguments[0][1] + data.hint
        } else {
            // The test cloud does not refuse support: its refusal as the client reports it.
            dialog().requesting = true
            cloud.approvalRequestFailed("", data.error)
        }
        compare(dialog().statusText, data.status)
        verify(!dialog().requestSent)
        verify(part("stopCodeActionRow").visible)
        verify(!part("stopCodeEntryRow").visible)
    }

    // The support form's checks, in their order, each stopping the request.
    function test_supportChecks_data() {
        return [
            {tag: "no reason", reason: " ", email: "bad", status: "Please provide a reason for your stop request."},
            {tag: "no valid address", reason: "Exams", email: "not an address", status: "Please enter a valid email address."},
            {tag: "the account's address, disabled here", reason: "Exams", email: "not an address", signedIn: true, disabled: true,
             status: "", error: "Support stop requests are disabled for you!"},
            {tag: "disabled here", reason: "Exams", email: "me@example.com", disabled: true, status: "",
             error: "Support stop requests are disabled for you!"},
            {tag: "no plan selected", reason: "Exams", email: "me@example.com", none: true, status: ""},
        ]
    }
    function test_supportChecks(data) {
        plans()
        if (data.signedIn)
            verify(breakRig.signInWithPartner())
        else
            verify(breakRig.signOut())
        breakRig.setSupportStopRequestsDisabled(data.disabled === true)
        openDialog()
        if (data.none) {
            mouseClick(part("stopCodeSelectAll"), 5, 5)
            mouseClick(part("stopCodeSelectAll"), 5, 5)
        }
        const calls = breakRig.cloudCalls("requestSupportCode", !data.signedIn)
        askSupport(data.reason, data.signedIn ? undefined : data.email)
        // The address is asked for only without the account's.
        compare(part("stopCodeEmailField").visible, !data.signedIn)
        compare(dialog().statusText, data.status)
        verify(!dialog().requesting)
        verify(part("stopCodeSupportForm").visible)
        compare(messages(), data.error ? [[data.error, ""]] : [])
        compare(breakRig.openCloudRequests().filter(path => path.endsWith("/requestSupportCode")), [])
        compare(breakRig.cloudCalls("requestSupportCode", !data.signedIn), calls)
    }

    // A new support request, then the same one again while it is open;
    // signed out, the typed address goes with it.
    function test_supportRequested() {
        plans()
        verify(breakRig.signOut())
        openDialog()
        const first = askSupportAfresh(" Exams ", " me@example.com ")
        compare(dialog().statusText, "Request sent to Zelmora Support. Plans will stop automatically when approved, or enter the code below.")
        verify(!part("stopCodeSupportForm").visible)
        verify(part("stopCodeEntryRow").visible)
        const params = breakRig.requestParams(first)
        compare([params.planNames, params.action, params.reason, params.userEmail], [["Eyes"], "stop", "Exams", "me@example.com"])
        dialog().close()
        tryCompare(dialog(), "visible", false)
        openDialog()
        _requested.clear()
        askSupport("Exams", "me@example.com")
        tryCompare(_requested, "count", 1, 20000)
        compare(dialog().statusText, "You already have a pending request. Please wait for support to respond.")
        compare(dialog().requestId, first)
        breakRig.scriptAndPoll(first, [{status: "denied"}])
        tryCompare(dialog(), "visible", false, 20000)
    }

    // The outcomes of the kept request, the messages a moment later through
    // the window's timer, also when the dialog was closed first.
    function test_outcomes_data() {
        const approved = ["Your stop request has been approved. Selected plans have been stopped.", "Request Approved"]
        return [
            {tag: "approved", states: [{status: "approved", resolvedBy: "Pat"}], stops: true, message: approved},
            {tag: "approved after closing", closeFirst: true, states: [{status: "fulfilled"}], stops: true, message: approved},
            {tag: "support approved", support: true, states: [{status: "approved"}], stops: true, message: approved},
            {tag: "a valid code", code: "partner", stops: true,
             message: ["Code accepted. Selected plans have been stopped.", "Request Approved"]},
            {tag: "support's code after closing", support: true, closeFirst: true, code: "support", stops: true,
             message: ["Code accepted. Selected plans have been stopped.", "Request Approved"]},
            {tag: "denied with a reason", states: [{status: "denied", denyReason: "Not today", resolvedBy: "Pat"}],
             message: ["Your request was denied.\n\nReason: Not today", "Request Denied"]},
            {tag: "denied", closeFirst: true, states: [{status: "denied"}], message: ["Your request was denied.", "Request Denied"]},
        ]
    }
    function test_outcomes(data) {
        const made = plans()
        verify(breakRig.signInWithPartner())
        openDialog()
        const id = data.support ? askSupportAfresh("Exams") : askPartners()
        if (data.closeFirst) {
            dialog().close()
            tryCompare(dialog(), "visible", false)
        }
        breakRig.recordLog()
        breakRig.holdSteadyClock()
        if (data.code) {
            _validated.clear()
            if (data.closeFirst)
                cloud.validateApprovalCode(id, breakRig.supportCode())
            else
                applyCode(data.code === "partner" ? breakRig.approvalCode() : breakRig.supportCode())
            tryCompare(_validated, "count", 1, 20000)
        } else {
            _denied.clear()
            verify(breakRig.scriptAndPoll(id, data.states))
            if (data.states[0].status === "denied")
                tryCompare(_denied, "count", 1, 20000)
        }
        tryCompare(dialog(), "visible", false, 20000)
        tryCompare(made.Eyes, "planStatus", data.stops ? status.Disabled : status.Active, 20000)
        // Not at once: the window's timer passes it on.
        breakRig.moveSteadyClock(149)
        compare(messages(), [])
        breakRig.moveSteadyClock(1)
        compare(messages(), [data.message])
        compare(made.A.planStatus, status.Active)
        if (data.stops) {
            const lines = breakRig.logLines("Stopping plans by name:")
            compare(lines.length, 1)
            verify(lines[0].indexOf("partner_approved") >= 0, lines[0])
        }
    }

    // Answers that keep the request and only change the status line.
    function test_statusAnswers_data() {
        return [
            {tag: "wrong code", code: "WRONG123", status: "Incorrect code, or this request has already been resolved."},
            {tag: "approved with delay", states: [{status: "approved_delayed", approveAt: "2026-03-04T17:05:00.000Z"}],
             status: "Approved with delay - plans will stop at 05:05 PM on Mar 4"},
            // Another language writes the date and time its own way.
            {tag: "approved with delay, in Japanese", language: "ja",
             states: [{status: "approved_delayed", approveAt: "2026-03-04T17:05:00.000Z"}],
             status: "Approved with delay - plans will stop at %1", at: "2026/03/04 17:05"},
        ]
    }
    function test_statusAnswers(data) {
        const made = plans()
        verify(breakRig.signInWithPartner())
        openDialog()
        const id = askPartners()
        languages.setLocaleRequest(data.language || "en")
        const expected = data.at ? qsTranslate("StopCodeRequestBase", data.status).arg(data.at) : data.status
        if (data.code)
            applyCode(data.code)
        else
            verify(breakRig.scriptAndPoll(id, data.states))
        tryCompare(dialog(), "statusText", expected, 20000)
        verify(dialog().visible)
        compare(made.Eyes.planStatus, status.Active)
        verify(breakRig.requestPending(id))
        // The answer that set the status would have shown its message with it.
        wait(0)
        compare(messages(), [])
    }

    // An approval that names more plans stops only those the request named.
    function test_onlyRequestedPlansStop() {
        const made = plans()
        verify(breakRig.signInWithPartner())
        openDialog()
        const id = askPartners()
        breakRig.recordLog()
        verify(breakRig.scriptAndPoll(id, [{status: "approved", planNames: ["Eyes", "A"]}]))
        tryCompare(made.Eyes, "planStatus", status.Disabled, 20000)
        compare(made.A.planStatus, status.Active)
        verify(breakRig.logLines("Stop request " + id + " answered for plans it did not ask for").length > 0)
    }

    // A request of an earlier opening is forgotten: its approval stops nothing here.
    function test_reopenedForgetsTheRequest() {
        const made = plans()
        verify(breakRig.signInWithPartner())
        openDialog()
        const id = askPartners()
        dialog().close()
        tryCompare(dialog(), "visible", false)
        openDialog()
        compare(dialog().requestId, "")
        breakRig.scriptAndPoll(id, [{status: "approved"}])
        // The request leaves the list as its answer is handed out.
        tryVerify(() => !breakRig.requestPending(id), 20000)
        wait(0)
        compare(made.Eyes.planStatus, status.Active)
        compare(messages(), [])
    }

    // A second message within the moment replaces the first; one after it does not.
    function test_deferredMessages() {
        showBreak()
        breakRig.holdSteadyClock()
        win.deferredShowError("first", "One")
        breakRig.moveSteadyClock(100)
        win.deferredShowError("second", "Two")
        breakRig.moveSteadyClock(100)
        compare(messages(), [])
        breakRig.moveSteadyClock(50)
        compare(messages(), [["second", "Two"]])
        win.deferredShowError("third", "")
        breakRig.moveSteadyClock(150)
        compare(messages(), [["second", "Two"], ["third", ""]])
    }

    // The offline code: today's codes in any case work once, others never.
    function test_offlineCode_data() {
        return [
            {tag: "today's code in lower case", which: 0, lower: true, result: 0},
            {tag: "a used code", which: 1, usedBefore: true, result: 1, helper: "Sorry, you have already used that code."},
            {tag: "not a code", code: "NOTACODE", result: -1, helper: "Sorry, code is not valid or has expired."},
        ]
    }
    function test_offlineCode(data) {
        const made = plans()
        breakRig.forgetUsedStopCodes()
        const code = data.code === undefined ? breakRig.todaysStopCodes()[data.which] : data.code
        if (data.usedBefore) {
            compare(main.emergencyStopPlans(code), 0)
            for (const name of ["Eyes", "A"])
                made[name].updatePlanStatus(status.Active, true)
            made.B.updatePlanStatus(status.Standby, true)
        }
        openDialog()
        mouseClick(part("legacyStopCodeLink"))
        tryCompare(legacy(), "opened", true)
        verify(!dialog().visible)
        compare(part("stopRequestCodeField").text, main.deviceId)
        const helper = part("legacyStopCodeHelper")
        compare(helper.opacity, 0)
        part("legacyStopCodeField").text = data.lower ? " " + code.toLowerCase() + " " : code
        legacy().activateButton(1) // Accept
        if (data.result === 0) {
            tryCompare(legacy(), "visible", false)
            for (const name of ["Eyes", "A", "B"])
                compare(made[name].planStatus, status.Disabled, name)
            return
        }
        verify(legacy().visible)
        compare([helper.text, helper.opacity], [data.helper, 1])
        compare(made.Eyes.planStatus, status.Active)
        // Closing empties the field and the message.
        legacy().activateButton(0)
        tryCompare(legacy(), "visible", false)
        compare(part("legacyStopCodeField").text, "")
        compare([legacy().helperText, helper.opacity], ["", 0])
    }

    function test_copyRequestCode() {
        showBreak()
        win.openRequestStopCode()
        tryCompare(dialog(), "opened", true)
        mouseClick(part("legacyStopCodeLink"))
        tryCompare(legacy(), "opened", true)
        breakRig.setClipboard("")
        mouseClick(part("copyRequestCodeButton"))
        compare(breakRig.clipboard(), main.deviceId)
    }
}
