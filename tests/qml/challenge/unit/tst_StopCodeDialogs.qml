import QtQuick
import QtTest
import Zelmora.Models.Plan as ZMMFP
import Zelmora.Models.PlanProtectionHandler as ZMMFPH
import ".."

// The plans page's stop-code dialogs against the test cloud: the plans a
// request is for, the partner and support requests with their replies and
// outcomes (which stop only the requested plans, with the reason of the
// request's kind), and the offline code on the controllable clock.
Item {
    width: 1100
    height: 700

    PageHost {
        id: _host

        test: _case
    }

    Connections {
        id: _errors

        property var shown: []

        function onShowError(message, title) { shown = shown.concat([[message, title === undefined ? "" : title]]) }

        target: windowControllerMain
    }

    SignalSpy {
        id: _sent

        target: windowControllerMain.controllerParseServer
        signalName: "approvalCodeSent"
    }

    TestCase {
        id: _case

        readonly property var status: ZMMFP.planStatus
        readonly property var protection: ZMMFPH.protectionType
        readonly property var cloud: windowControllerMain.controllerParseServer

        name: "StopCodeDialogs"
        when: windowShown

        function dialog() { return _host.dialog() }
        function inDialog(name) { return _host.inDialog(name) }
        function overwrite() { return _host.child("stopPendingOverwriteDialog") }
        function legacy() { return _host.child("legacyStopCodeDialog") }

        function initTestCase() {
            verify(challengeRig.signInWithPartner())
        }

        function init() {
            challengeRig.clearPlans()
            verify(challengeRig.signInWithPartner())
            challengeRig.setQueltPC(false)
            _host.open()
            challengeRig.recordEvents()
            _errors.shown = []
            _sent.clear()
        }

        function cleanup() {
            for (const popup of [dialog(), overwrite(), legacy()])
                popup.close()
            verify(challengeRig.restoreDroppedPartner())
        }

        // Running plans A (Active) and B (Standby) with Enforced protections,
        // and plans the dialog never lists.
        function plans() {
            const made = {}
            for (const [name, planStatus] of [["A", status.Active], ["B", status.Standby], ["Paused", status.Paused],
                                               ["Resting", status.Break], ["Stopped", status.Disabled], ["Idle", status.Idle]]) {
                made[name] = challengeRig.addPlan(name, planStatus)
                made[name].protectionActive.type = protection.Enforced
                made[name].protectionStandby.type = protection.Enforced
                made[name].protectionActive.allowPartnerOverride = true
                made[name].protectionStandby.allowPartnerOverride = true
            }
            return made
        }

        function openDialog(name) {
            dialog().populate(name)
            dialog().open()
            tryVerify(function() { return dialog().opened })
        }

        function rows() {
            const listed = []
            for (let i = 0; i < dialog().planRows.count; ++i)
                listed.push([dialog().planRows.get(i).planName, dialog().planRows.get(i).checked])
            return listed
        }

        function setChecked(name, checked) {
            const list = inDialog("stopCodePlanList")
            for (let i = 0; i < dialog().planRows.count; ++i) {
                if (dialog().planRows.get(i).planName === name && dialog().planRows.get(i).checked !== checked) {
                    list.positionViewAtIndex(i, ListView.Contain)
                    const box = list.itemAtIndex(i).children[0]
                    mouseClick(box, 5, box.height / 2)
                }
            }
        }

        // A partner request for the checked plans; its id once sent.
        function askPartners(reason) {
            inDialog("stopCodeReasonField").text = reason === undefined ? "" : reason
            mouseClick(inDialog("stopCodePartnerButton"))
            tryVerify(function() { return dialog().requestSent }, 20000)
            return dialog().requestId
        }

        function askSupport(reason, email) {
            inDialog("stopCodeReasonField").text = reason
            mouseClick(inDialog("stopCodeSupportLink"))
            if (email !== undefined)
                inDialog("stopCodeEmailField").text = email
            mouseClick(inDialog("stopCodeSendSupportButton"))
        }

        // A support request that support has not seen before: one that an
        // earlier request left open is settled, and the request made again.
        function askSupportAfresh(reason, email) {
            const name = dialog().getSelectedNames().length === 1 ? dialog().getSelectedNames()[0] : ""
            askSupport(reason, email)
            tryVerify(function() { return dialog().requestSent }, 20000)
            if (dialog().statusText.indexOf("already") < 0)
                return
            challengeRig.scriptAndPoll(dialog().requestId, [{status: "denied"}])
            tryVerify(function() { return !dialog().visible }, 20000)
            _errors.shown = []
            openDialog(name)
            askSupport(reason, email)
            tryVerify(function() { return dialog().requestSent }, 20000)
        }

        function applyCode(code) {
            inDialog("stopCodeField").text = code
            mouseClick(inDialog("stopCodeApplyButton"))
        }

        function messages(title) {
            return _errors.shown.filter(function(m) { return m[1] === title }).map(function(m) { return m[0] })
        }

        function test_populate_data() {
            return [
                {tag: "from a stop of A", name: "A", rows: [["A", true], ["B", false]]},
                {tag: "from a stop of B", name: "B", rows: [["A", false], ["B", true]]},
                {tag: "without a name", name: "", rows: [["A", true], ["B", true]]},
                {tag: "a name not listed", name: "Paused", rows: [["A", false], ["B", false]]}
            ]
        }

        function test_populate(data) {
            plans()
            openDialog(data.name)
            compare(rows(), data.rows)
            compare(dialog().getSelectedNames(), data.rows.filter(function(r) { return r[1] }).map(function(r) { return r[0] }))
            verify(inDialog("stopCodeSelectAll").visible)
        }

        // The box shows checked exactly while every row is, and a click
        // checks all unless all were checked.
        function test_selectAll() {
            plans()
            openDialog("A")
            const all = inDialog("stopCodeSelectAll")
            verify(!all.checked)
            mouseClick(all, 5, all.height / 2)
            compare(rows(), [["A", true], ["B", true]])
            verify(all.checked)
            mouseClick(all, 5, all.height / 2)
            compare(rows(), [["A", false], ["B", false]])
            verify(!all.checked)
            setChecked("A", true)
            setChecked("B", true)
            verify(all.checked)
            // One listed plan needs no box.
            challengeRig.clearPlans()
            challengeRig.addPlan("Only", status.Active)
            dialog().populate("")
            verify(!all.visible)
            compare(rows(), [["Only", true]])
        }

        // Whether partners may lift every selected plan, and so whether they are offered.
        function test_partnerOverride_data() {
            return [
                {tag: "both may be lifted", selected: ["A", "B"], allowed: true},
                {tag: "A active, its active protection may not", selected: ["A", "B"], lockActive: "A", allowed: false},
                {tag: "only the other one selected", selected: ["B"], lockActive: "A", allowed: true},
                {tag: "B on standby, its standby protection may not", selected: ["B"], lockStandby: "B", allowed: false},
                {tag: "B on standby, its active protection does not guard it", selected: ["B"], lockActive: "B", allowed: true},
                {tag: "nothing selected", selected: [], lockActive: "A", allowed: true}
            ]
        }

        function test_partnerOverride(data) {
            const made = plans()
            if (data.lockActive)
                made[data.lockActive].protectionActive.allowPartnerOverride = false
            if (data.lockStandby)
                made[data.lockStandby].protectionStandby.allowPartnerOverride = false
            openDialog("")
            for (const name of ["A", "B"])
                setChecked(name, data.selected.indexOf(name) >= 0)
            compare(dialog().allSelectedAllowPartnerOverride(), data.allowed)
            compare(inDialog("stopCodePartnerButton").visible, data.allowed)
        }

        // Without partners, signed in, the way to add one.
        function test_addPartner() {
            plans()
            cloud.hasPartners = false
            openDialog("")
            verify(!inDialog("stopCodePartnerButton").visible)
            mouseClick(inDialog("stopCodeAddPartnerButton"))
            tryVerify(function() { return !dialog().visible })
            compare(controllerTabs.currentTab, "Settings")
            controllerTabs.currentTab = "Plans"
        }

        function test_partnerRequest() {
            plans()
            openDialog("")
            inDialog("stopCodeReasonField").text = "  Moving house "
            mouseClick(inDialog("stopCodePartnerButton"))
            verify(dialog().requesting)
            compare(dialog().statusText, "Requesting...")
            verify(!inDialog("stopCodeActionRow").visible)
            tryVerify(function() { return dialog().requestSent }, 20000)
            compare(dialog().statusText, "Request sent to 1 partner. They can approve via email, or give you the code below.")
            verify(inDialog("stopCodeEntryRow").visible)
            verify(!inDialog("stopCodeReasonField").visible)
            compare(dialog().requestSource, "partner")
            const params = challengeRig.requestParams(dialog().requestId)
            compare(params.planNames, ["A", "B"])
            compare(params.action, "stop")
            compare(params.codeLength, 8)
            compare(params.reason, "Moving house")
        }

        // A plan already named in a pending request asks first; Continue
        // cancels that request and asks for every selected plan.
        function test_pendingOverwrite() {
            plans()
            openDialog("A")
            const first = askPartners()
            dialog().close()
            openDialog("")
            mouseClick(inDialog("stopCodePartnerButton"))
            tryVerify(function() { return overwrite().opened })
            verify(dialog().visible)
            verify(!dialog().requesting)
            mouseClick(findChild(overwrite(), "overwriteCancelButton"))
            tryVerify(function() { return !overwrite().visible })
            verify(challengeRig.requestPending(first))
            compare(dialog().statusText, "")
            mouseClick(inDialog("stopCodePartnerButton"))
            tryVerify(function() { return overwrite().opened })
            mouseClick(findChild(overwrite(), "overwriteContinueButton"))
            tryVerify(function() { return !overwrite().visible })
            verify(!challengeRig.requestPending(first))
            tryVerify(function() { return dialog().requestSent }, 20000)
            verify(dialog().requestId !== first)
            compare(challengeRig.requestParams(dialog().requestId).planNames, ["A", "B"])
        }

        // The support form checks in this order and stops at the first
        // failure; signed out, the typed address goes with the request.
        function test_supportChecks_data() {
            return [
                {tag: "no reason", reason: " ", email: "bad", status: "Please provide a reason for your stop request."},
                {tag: "no valid address", reason: "Exams", email: "not an address", status: "Please enter a valid email address."},
                {tag: "a test account", reason: "Exams", email: "me@example.com", quelt: true, status: "",
                 error: "Support stop requests are disabled for you!"},
                {tag: "no plan selected", reason: "Exams", email: "me@example.com", none: true, status: ""},
                {tag: "sent", reason: " Exams ", email: " me@example.com ", sent: true}
            ]
        }

        function test_supportChecks(data) {
            plans()
            challengeRig.signOut()
            challengeRig.setQueltPC(data.quelt === true)
            openDialog("A")
            if (data.none)
                setChecked("A", false)
            if (!data.sent) {
                askSupport(data.reason, data.email)
                compare(dialog().statusText, data.status)
                verify(!dialog().requesting)
                verify(inDialog("stopCodeSupportForm").visible)
                compare(_errors.shown, data.error ? [[data.error, ""]] : [])
                return
            }
            askSupportAfresh(data.reason, data.email)
            verify(!inDialog("stopCodeSupportForm").visible)
            compare(dialog().requestSource, "support")
            const params = challengeRig.requestParams(dialog().requestId)
            compare(params.userEmail, "me@example.com")
            compare(params.reason, "Exams")
            compare(params.action, "stop")
            compare(params.planNames, ["A"])
            // Settled, so that no later request finds it open.
            challengeRig.scriptAndPoll(dialog().requestId, [{status: "denied"}])
            tryVerify(function() { return !dialog().visible }, 20000)
        }

        // The replies to a sent request in the status line.
        function test_failedPartnerRequest_data() {
            return [
                {tag: "signed in", status: "You have no confirmed accountability partner."},
                {tag: "signed out", signedOut: true,
                 status: "You must be logged in.\nTry logging in to access your accountability partners."}
            ]
        }

        function test_failedPartnerRequest(data) {
            plans()
            if (data.signedOut)
                challengeRig.signOut()
            else
                verify(challengeRig.dropPartner())
            openDialog("A")
            mouseClick(inDialog("stopCodePartnerButton"))
            tryVerify(function() { return !dialog().requesting }, 20000)
            if (!data.signedOut)
                verify(challengeRig.restorePartner())
            compare(dialog().statusText, data.status)
            verify(!dialog().requestSent)
            verify(inDialog("stopCodeActionRow").visible)
            verify(!inDialog("stopCodeEntryRow").visible)
        }

        // Support's answers: a new request, then the same one again while it is open.
        function test_supportReplies() {
            plans()
            openDialog("A")
            askSupportAfresh("Exams")
            compare(dialog().statusText,
                    "Request sent to Zelmora Support. Plans will stop automatically when approved, or enter the code below.")
            verify(inDialog("stopCodeEntryRow").visible)
            const first = dialog().requestId
            // Signed in, the account's address is the cloud's: none is asked.
            compare(challengeRig.requestParams(first).userEmail, undefined)
            dialog().close()
            openDialog("A")
            askSupport("Exams")
            tryVerify(function() { return dialog().requestSent }, 20000)
            compare(dialog().statusText, "You already have a pending request. Please wait for support to respond.")
            compare(dialog().requestId, first)
            challengeRig.scriptAndPoll(first, [{status: "denied"}])
            tryVerify(function() { return !dialog().visible }, 20000)
        }

        // Completions stop the requested plans with the reason of the
        // request's kind, also once the dialog was closed.
        function test_completion_data() {
            return [
                {tag: "partner, approved", source: "partner", script: [{status: "approved", resolvedBy: "Pat"}],
                 reason: "partner_approved", message: "Pat approved your request."},
                {tag: "partner, code", source: "partner", code: "partner", reason: "partner_approved",
                 message: "Code accepted. Your request has been approved."},
                {tag: "partner, approved after closing", source: "partner", closeFirst: true, script: [{status: "approved"}],
                 reason: "partner_approved", message: "Your request has been approved."},
                {tag: "support, approved", source: "support", script: [{status: "fulfilled", resolvedBy: "Zelmora Support"}],
                 reason: "support_code", message: "Zelmora Support approved your request."},
                {tag: "support, code", source: "support", code: "support", reason: "support_code",
                 message: "Code accepted. Your request has been approved."},
                {tag: "support, approved after closing", source: "support", closeFirst: true, script: [{status: "approved"}],
                 reason: "support_code", message: "Your request has been approved."}
            ]
        }

        function test_completion(data) {
            const made = plans()
            openDialog("A")
            if (data.source === "partner") {
                askPartners()
            } else {
                askSupportAfresh("Exams")
            }
            const id = dialog().requestId
            if (data.closeFirst) {
                dialog().close()
                tryVerify(function() { return !dialog().visible })
            }
            if (data.code)
                applyCode(data.code === "partner" ? challengeRig.partnerCode() : challengeRig.supportCode())
            else
                challengeRig.scriptAndPoll(id, data.script)
            tryCompare(made.A, "planStatus", status.Disabled, 20000)
            compare(made.B.planStatus, status.Standby)
            compare(challengeRig.stopReasons(), [data.reason])
            tryVerify(function() { return !dialog().visible })
            tryVerify(function() { return messages("Request Approved").length > 0 })
            compare(messages("Request Approved"), [data.message])
        }

        // An approval that names more plans stops only those the request was for.
        function test_onlyRequestedPlansStop() {
            const made = plans()
            openDialog("A")
            const id = askPartners()
            challengeRig.scriptAndPoll(id, [{status: "approved", planNames: ["A", "B"]}])
            // The approval stops its plans in one go: B would be stopped by now.
            tryCompare(made.A, "planStatus", status.Disabled, 20000)
            wait(0)
            compare(made.B.planStatus, status.Standby)
            compare(challengeRig.stopReasons(), ["partner_approved"])
        }

        function test_waitingAnswers_data() {
            return [
                {tag: "wrong code", code: "WRONG123", status: "Incorrect code, or this request has already been resolved."},
                // 17:05 UTC is 19:05 on the clock, two hours ahead.
                {tag: "approved with delay", script: [{status: "approved_delayed", approveAt: "2026-03-04T17:05:00.000Z"}],
                 status: "Approved with delay - plans will stop at 07:05 PM on Mar 4"}
            ]
        }

        function test_waitingAnswers(data) {
            const made = plans()
            openDialog("A")
            const id = askPartners()
            if (data.code)
                applyCode(data.code)
            else
                challengeRig.scriptAndPoll(id, data.script)
            tryCompare(dialog(), "statusText", data.status, 20000)
            verify(dialog().visible)
            compare(made.A.planStatus, status.Active)
            verify(challengeRig.requestPending(id))
            // The request stays followed: its final approval completes it.
            challengeRig.scriptAndPoll(id, [{status: "approved"}])
            tryCompare(made.A, "planStatus", status.Disabled, 20000)
        }

        function test_denied() {
            const made = plans()
            openDialog("A")
            const id = askPartners()
            challengeRig.scriptAndPoll(id, [{status: "denied", denyReason: "Not today", resolvedBy: "Pat"}])
            tryVerify(function() { return !dialog().visible }, 20000)
            tryVerify(function() { return messages("Request Denied").length > 0 })
            compare(messages("Request Denied"), ["Pat denied your request.\n\nReason: Not today"])
            compare(made.A.planStatus, status.Active)
        }

        // Closed while requesting, the dialog takes no reply; opened again,
        // it forgets its request. Either way that approval stops nothing here.
        function test_requestNotFollowed_data() {
            return [{tag: "closed while requesting", closeWhileRequesting: true}, {tag: "opened again", reopen: true}]
        }

        function test_requestNotFollowed(data) {
            const made = plans()
            openDialog("A")
            mouseClick(inDialog("stopCodePartnerButton"))
            if (data.closeWhileRequesting)
                dialog().close()
            tryCompare(_sent, "count", 1, 20000)
            const id = _sent.signalArguments[0][0]
            if (data.reopen) {
                compare(dialog().requestId, id)
                dialog().close()
                openDialog("")
            }
            compare(dialog().requestId, "")
            challengeRig.scriptAndPoll(id, [{status: "approved"}])
            // The request leaves the list as its answer is handed out.
            tryVerify(function() { return !challengeRig.requestPending(id) }, 20000)
            wait(0)
            compare(made.A.planStatus, status.Active)
            compare(_errors.shown, [])
        }

        // The offline code: today's codes in any case work once, others never.
        function test_offlineCode_data() {
            return [
                {tag: "today's code in lower case", which: 0, lower: true, result: 0},
                {tag: "a used code", which: 1, usedBefore: true, result: 1, helper: "Sorry, you have already used that code."},
                {tag: "not a code", code: "NOTACODE", result: -1, helper: "Sorry, code is not valid or has expired."}
            ]
        }

        function test_offlineCode(data) {
            const made = plans()
            challengeRig.forgetUsedStopCodes()
            const codes = challengeRig.todaysStopCodes()
            let code = data.code === undefined ? codes[data.which] : data.code
            if (data.usedBefore)
                compare(windowControllerMain.emergencyStopPlans(code), 0)
            for (const plan of [made.A, made.B])
                plan.updatePlanStatus(plan === made.A ? status.Active : status.Standby, true)
            challengeRig.recordEvents()
            openDialog("A")
            mouseClick(inDialog("legacyStopCodeLink"))
            tryVerify(function() { return legacy().opened })
            verify(!dialog().visible)
            compare(findChild(legacy(), "stopRequestCodeField").text, windowControllerMain.deviceId)
            compare(windowControllerMain.deviceId.length, 8)
            const helper = findChild(legacy(), "legacyStopCodeHelper")
            compare(helper.opacity, 0)
            findChild(legacy(), "legacyStopCodeField").text = data.lower ? " " + code.toLowerCase() + " " : code
            legacy().activateButton(1)
            if (data.result === 0) {
                tryVerify(function() { return !legacy().visible })
                compare(made.A.planStatus, status.Disabled)
                compare(made.B.planStatus, status.Disabled)
                verify(challengeRig.stopReasons().length >= 2)
                verify(challengeRig.stopReasons().every(function(r) { return r === "emergency_code" }))
                compare(challengeRig.events("Used Stop Code").length, 1)
                return
            }
            verify(legacy().visible)
            compare(helper.text, data.helper)
            compare(helper.opacity, 1)
            compare(made.A.planStatus, status.Active)
            // Closing clears the field and the message.
            legacy().activateButton(0)
            tryVerify(function() { return !legacy().visible })
            compare(findChild(legacy(), "legacyStopCodeField").text, "")
            compare(legacy().helperText, "")
            compare(helper.opacity, 0)
        }

        function test_copyRequestCode() {
            legacy().open()
            tryVerify(function() { return legacy().opened })
            challengeRig.setClipboard("")
            mouseClick(findChild(legacy(), "copyRequestCodeButton"))
            compare(challengeRig.clipboard(), windowControllerMain.deviceId)
        }
    }
}
