import QtQuick
import QtTest
import Zelmora.Models.Plan as ZMMFP
import Zelmora.Models.PlanProtectionHandler as ZMMFPH
import ".."

// The challenge window's partner requests against the test cloud, signed
// in with one confirmed partner: what a request carries, the overwrite
// question, the replies, and the outcomes, which complete the guarded
// action once and only for the window's own sent request.
Item {
    width: 1100
    height: 700

    PageHost {
        id: _host

        test: _case
    }

    // The messages the main window is asked to show, with their titles.
    Connections {
        id: _errors

        property var shown: []

        function onShowError(message, title) { shown = shown.concat([[message, title]]) }

        target: windowControllerMain
    }

    SignalSpy {
        id: _sent

        target: windowControllerMain.controllerParseServer
        signalName: "approvalCodeSent"
    }

    SignalSpy {
        id: _validated

        target: windowControllerMain.controllerParseServer
        signalName: "approvalCodeValidated"
    }

    SignalSpy {
        id: _delayed

        target: windowControllerMain.controllerParseServer
        signalName: "approvalRequestApprovedDelayed"
    }

    TestCase {
        id: _case

        readonly property var status: ZMMFP.planStatus
        readonly property var protection: ZMMFPH.protectionType
        readonly property var cloud: windowControllerMain.controllerParseServer
        property int planNumber: 0
        property int runs: 0

        name: "ChallengePartners"
        when: windowShown

        function panel() { return _host.panel() }
        function inPanel(name) { return _host.inPanel(name) }
        function entry() { return inPanel("challengeEntry") }

        function initTestCase() {
            verify(challengeRig.signInWithPartner())
        }

        function init() {
            challengeRig.clearPlans()
            cloud.hasPartners = true
            _host.open()
            challengeRig.recordEvents()
            _errors.shown = []
            _sent.clear()
            _validated.clear()
            _delayed.clear()
            runs = 0
        }

        function cleanup() {
            panel().visible = false
            verify(challengeRig.restoreDroppedPartner())
        }

        // A running plan of its own name, guarded by passwords.
        function guarded(setUp) {
            const plan = challengeRig.addPlan("Guarded " + planNumber++, status.Active)
            plan.rule.pauseLength = 0
            for (const name of ["protectionActive", "protectionStandby", "protectionPause", "protectionAllowlist", "protectionDisabled"]) {
                plan[name].type = protection.Password
                plan[name].password = "Open Sesame"
            }
            if (setUp)
                setUp(plan)
            return plan
        }

        function open(plan, protectionName) {
            panel().show(false, protectionName === undefined ? "protectionActive" : protectionName, false,
                         challengeRig.indexOf(plan), function() { ++runs })
        }

        function askPartners() {
            inPanel("requestPartnerButton").clicked(0, 0)
        }

        // Opens the window on the plan and sends a partner request; the request's id.
        function sendRequest(plan, protectionName) {
            open(plan, protectionName)
            askPartners()
            tryVerify(function() { return panel().requestId !== "" }, 20000)
            return panel().requestId
        }

        function messages(title) {
            return _errors.shown.filter(function(m) { return m[1] === title }).map(function(m) { return m[0] })
        }

        function test_actionWords_data() {
            return [
                {tag: "stop", name: "protectionActive", word: "stop"},
                {tag: "standby stop", name: "protectionStandby", word: "stop"},
                {tag: "pause of 90 minutes", name: "protectionPause", minutes: 90, word: "pause for 1h 30m"},
                {tag: "pause of 60 minutes", name: "protectionPause", minutes: 60, word: "pause for 1h 0m"},
                {tag: "pause of 45 minutes", name: "protectionPause", minutes: 45, word: "pause for 45m"},
                {tag: "allowlist", name: "protectionAllowlist", word: "edit allowlist"},
                {tag: "edit", name: "protectionDisabled", word: "edit"}
            ]
        }

        function test_actionWords(data) {
            const plan = guarded()
            open(plan, data.name)
            if (data.minutes)
                inPanel("pauseLength").value = data.minutes
            askPartners()
            compare(inPanel("requestPartnerButton").text, "Requesting...")
            verify(!inPanel("requestPartnerButton").enabled)
            tryVerify(function() { return panel().requestId !== "" }, 20000)
            const params = challengeRig.requestParams(panel().requestId)
            compare(params.action, data.word)
            compare(params.planNames, [plan.name])
            compare(params.codeLength, 8)
            compare(inPanel("challengePrompt").text,
                    "Request sent to 1 partner. Wait for their approval, or enter the code they provide:")
            compare(inPanel("requestPartnerButton").text, "Request Sent")
            verify(!inPanel("requestPartnerButton").enabled)
            verify(!inPanel("challengeText").visible)
            // The length the approval applies is the one asked for.
            compare(inPanel("pauseLength").enabled, false)
            // A sent request alone completes nothing: its answer has come.
            wait(0)
            verify(panel().visible)
            compare(runs, 0)
        }

        // Which way to the partners the window offers.
        function test_partnerButton_data() {
            const t = ZMMFPH.protectionType
            return [
                {tag: "password, partners", type: t.Password, partners: true, button: true, link: false},
                {tag: "enforced, partners may lift it", type: t.Enforced, override: true, partners: true, button: true, link: false},
                {tag: "enforced, partners may not lift it", type: t.Enforced, partners: true, button: false, link: false},
                {tag: "no partners, signed in", type: t.Password, partners: false, button: false, link: true}
            ]
        }

        function test_partnerButton(data) {
            cloud.hasPartners = data.partners
            const plan = guarded(function(p) {
                p.protectionActive.type = data.type
                p.protectionActive.allowPartnerOverride = data.override === true
            })
            open(plan)
            compare(inPanel("requestPartnerButton").visible, data.button)
            compare(inPanel("addPartnerLink").visible, data.link)
            if (data.link) {
                mouseClick(inPanel("addPartnerLink"))
                verify(!panel().visible)
                compare(controllerTabs.currentTab, "Settings")
                controllerTabs.currentTab = "Plans"
            }
        }

        // "Enforced" is no answer; only the partners' approval lifts it.
        function test_enforcedNeedsTheApproval() {
            const plan = guarded(function(p) {
                p.protectionActive.type = protection.Enforced
                p.protectionActive.allowPartnerOverride = true
            })
            const id = sendRequest(plan)
            entry().text = "Enforced"
            entry().accept()
            tryCompare(_validated, "count", 1, 20000)
            verify(panel().visible)
            challengeRig.scriptAndPoll(id, [{status: "approved"}])
            tryCompare(_case, "runs", 1, 20000)
        }

        // A request for a plan that has one pending asks first; Continue replaces it.
        function test_pendingRequestOverwrite() {
            const plan = guarded()
            const first = sendRequest(plan)
            open(plan)
            askPartners()
            verify(inPanel("pendingOverlay").visible)
            compare(panel().requestId, "")
            mouseClick(inPanel("overlayCancelButton"))
            verify(!inPanel("pendingOverlay").visible)
            verify(challengeRig.requestPending(first))
            compare(inPanel("requestPartnerButton").text, "Request Partner Approval")
            askPartners()
            mouseClick(inPanel("overlayContinueButton"))
            verify(!inPanel("pendingOverlay").visible)
            verify(!challengeRig.requestPending(first))
            tryVerify(function() { return panel().requestId !== "" }, 20000)
            verify(panel().requestId !== first)
            compare(challengeRig.requestParams(panel().requestId).planNames, [plan.name])
        }

        // A refused request says why and may be asked again; meanwhile the
        // challenge is answered as usual.
        function test_requestFailed() {
            verify(challengeRig.dropPartner())
            const plan = guarded()
            open(plan, "protectionPause")
            askPartners()
            tryCompare(inPanel("challengePrompt"), "text", "Failed to send request: You have no confirmed accountability partner.", 20000)
            compare(inPanel("requestPartnerButton").text, "Request Partner Approval")
            verify(inPanel("requestPartnerButton").enabled)
            verify(inPanel("pauseLength").enabled)
            verify(challengeRig.restorePartner())
            entry().text = "Open Sesame"
            entry().accept()
            compare(plan.planStatus, status.Paused)
            compare(plan.rule.pauseCountUsed, 1)
            verify(!panel().visible)
        }

        // The reply names the partners still in their activation period; a
        // reply that comes while none is awaited (the real one, here) is
        // not this window's.
        function test_delayedPartnersInTheReply() {
            const plan = guarded()
            open(plan)
            askPartners()
            cloud.approvalCodeSent("scripted", "", 1, 2)
            compare(inPanel("challengePrompt").text,
                    "Request sent to 1 partner. 2 partners still in 24-hour activation period. "
                    + "Wait for their approval, or enter the code they provide:")
            tryCompare(_sent, "count", 2, 20000)
            compare(panel().requestId, "scripted")
        }

        // The outcomes of the window's sent request, by poll or by code.
        function test_outcomes_data() {
            return [
                {tag: "approved", script: [{status: "approved", resolvedBy: "Pat"}], done: true,
                 title: "Request Approved", message: "Pat approved your request."},
                {tag: "approved by nobody named", script: [{status: "fulfilled"}], done: true,
                 title: "Request Approved", message: "Your request has been approved."},
                {tag: "valid code", code: "partner", done: true,
                 title: "Request Approved", message: "Code accepted. Your request has been approved."},
                {tag: "wrong code", code: "WRONG123", done: false},
                {tag: "the challenge typed", code: "challenge", done: false},
                {tag: "denied", script: [{status: "denied", denyReason: "Not today", resolvedBy: "Pat"}], done: false, hidden: true,
                 title: "Request Denied", message: "Pat denied your request.\n\nReason: Not today"},
                {tag: "approved with delay", script: [{status: "approved_delayed", approveAt: "2026-03-04T17:05:00.000Z"}], done: false}
            ]
        }

        function test_outcomes(data) {
            const plan = guarded()
            const id = sendRequest(plan)
            if (data.code) {
                entry().text = data.code === "partner" ? challengeRig.partnerCode() : data.code === "challenge" ? "Open Sesame" : data.code
                verify(inPanel("acceptButton").visible)
                mouseClick(inPanel("acceptButton"))
                tryCompare(_validated, "count", 1, 20000)
            } else {
                challengeRig.scriptAndPoll(id, data.script)
            }
            if (data.done || data.hidden) {
                tryVerify(function() { return !panel().visible }, 20000)
            } else {
                // The answer has come (a code's check, or the poll's delay),
                // and what its handlers queued has had its turn.
                if (!data.code)
                    tryCompare(_delayed, "count", 1, 20000)
                wait(0)
                verify(panel().visible)
            }
            compare(runs, data.done ? 1 : 0)
            if (data.title) {
                tryVerify(function() { return messages(data.title).length > 0 })
                compare(messages(data.title), [data.message])
            } else {
                compare(_errors.shown, [])
            }
        }

        // Another window's request and its approval leave this window alone.
        function test_otherRequestsApproval() {
            const plan = guarded()
            const own = sendRequest(plan)
            cloud.requestApprovalCode(["Elsewhere"], "stop", 8)
            tryCompare(_sent, "count", 2, 20000)
            const other = _sent.signalArguments[1][0]
            compare(panel().requestId, own)
            challengeRig.scriptAndPoll(other, [{status: "approved"}])
            // The request leaves the list as its answer is handed out.
            tryVerify(function() { return !challengeRig.requestPending(other) }, 20000)
            wait(0)
            verify(panel().visible)
            compare(runs, 0)
            compare(_errors.shown, [])
        }

        // An approved pause is applied once, with the length asked for.
        function test_approvedPause() {
            const plan = guarded(function(p) { p.rule.pauseCountUsed = 1 })
            open(plan, "protectionPause")
            inPanel("pauseLength").value = 30
            askPartners()
            tryVerify(function() { return panel().requestId !== "" }, 20000)
            challengeRig.scriptAndPoll(panel().requestId, [{status: "approved"}])
            tryCompare(plan, "planStatus", status.Paused, 20000)
            compare(plan.rule.pauseCountUsed, 2)
            compare(plan.rule.pauseTemporaryLength, 1800)
            verify(!panel().visible)
            compare(runs, 0)
            tryVerify(function() { return messages("Request Approved").length > 0 })
            compare(plan.rule.pauseCountUsed, 2)
        }

        // Hidden after the request was sent, the window still completes it.
        function test_approvalAfterHiding() {
            const plan = guarded()
            const id = sendRequest(plan)
            mouseClick(inPanel("cancelButton"))
            verify(!panel().visible)
            challengeRig.scriptAndPoll(id, [{status: "approved", resolvedBy: "Pat"}])
            tryCompare(_case, "runs", 1, 20000)
            tryVerify(function() { return messages("Request Approved").length > 0 })
        }

        // Hidden before the reply, the window takes none: the request stays
        // with the cloud client, and its approval completes nothing here.
        function test_replyAfterHiding() {
            const plan = guarded()
            open(plan)
            askPartners()
            panel().visible = false
            tryCompare(_sent, "count", 1, 20000)
            compare(panel().requestId, "")
            const id = cloud.pendingApprovalRequestIdForPlan(plan.name)
            verify(id !== "")
            challengeRig.scriptAndPoll(id, [{status: "approved"}])
            // The request leaves the list as its answer is handed out.
            tryVerify(function() { return !challengeRig.requestPending(id) }, 20000)
            wait(0)
            compare(runs, 0)
            compare(_errors.shown, [])
        }

        // Opened again, the window forgets the earlier request.
        function test_reopeningForgets() {
            const plan = guarded()
            const id = sendRequest(plan)
            open(plan, "protectionDisabled")
            compare(panel().requestId, "")
            challengeRig.scriptAndPoll(id, [{status: "approved"}])
            // The request leaves the list as its answer is handed out.
            tryVerify(function() { return !challengeRig.requestPending(id) }, 20000)
            wait(0)
            verify(panel().visible)
            compare(runs, 0)
        }

        // The list changes while the request waits: the approved pause finds
        // its plan, and a stop that names its plan by its place runs on no
        // other plan.
        function test_listChangedBeforeTheApproval_data() {
            return [{tag: "pause", name: "protectionPause"}, {tag: "stop through the row", name: "protectionActive"}]
        }

        function test_listChangedBeforeTheApproval(data) {
            const first = guarded()
            const plan = guarded()
            const index = challengeRig.indexOf(plan)
            const listView = _host.child("listHandler").listView
            tryVerify(function() { return listView.itemAtIndex(index) !== null })
            listView.itemAtIndex(index).action(data.name === "protectionPause" ? "pausePlan" : "stopPlan", [index])
            verify(panel().visible)
            askPartners()
            tryVerify(function() { return panel().requestId !== "" }, 20000)
            challengeRig.removePlanAt(challengeRig.indexOf(first))
            const other = guarded()
            compare(challengeRig.indexOf(other), index)
            challengeRig.scriptAndPoll(panel().requestId, [{status: "approved"}])
            tryVerify(function() { return !panel().visible }, 20000)
            if (data.name === "protectionPause") {
                compare(plan.planStatus, status.Paused)
                compare(plan.rule.pauseCountUsed, 1)
            } else {
                compare(plan.planStatus, status.Active)
                compare(challengeRig.stopReasons(), [])
            }
            compare(other.planStatus, status.Active)
            compare(other.rule.pauseCountUsed, 0)
        }

        // Through the plan row: an Enforced plan that partners may lift is
        // stopped by the approval, as a partner's stop.
        function test_rowStopByApproval() {
            const plan = guarded(function(p) {
                p.protectionActive.type = protection.Enforced
                p.protectionActive.allowPartnerOverride = true
            })
            const index = challengeRig.indexOf(plan)
            const listView = _host.child("listHandler").listView
            tryVerify(function() { return listView.itemAtIndex(index) !== null })
            listView.itemAtIndex(index).action("stopPlan", [index])
            verify(panel().visible)
            compare(panel().lastProtectionType, "protectionActive")
            askPartners()
            tryVerify(function() { return panel().requestId !== "" }, 20000)
            challengeRig.scriptAndPoll(panel().requestId, [{status: "approved"}])
            tryCompare(plan, "planStatus", status.Disabled, 20000)
            compare(challengeRig.stopReasons(), ["partner_approved"])
        }
    }
}
