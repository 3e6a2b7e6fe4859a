import QtQuick
import QtTest
import Zelmora.Models.Plan as ZMMFP

// The challenge's partner request against the test cloud: the partner's
// code, judged by the cloud, and the approvals and denials of the periodic
// check, each acting only on its own request and break.
BreakCase {
    name: "BreakPartner"

    readonly property var cloud: main.controllerParseServer

    SignalSpy { id: _sent; target: cloud; signalName: "approvalCodeSent" }
    SignalSpy { id: _failed; target: cloud; signalName: "approvalCodeFailed" }
    SignalSpy { id: _validated; target: cloud; signalName: "approvalCodeValidated" }

    function cleanupCase() {
        cloud.cancelAllApprovalRequests()
    }

    function challenge() {
        return part("breakChallenge")
    }
    function partnerButton() {
        return part("challengePartnerButton")
    }
    function openChallenge(flag) {
        main[flag] = true
        tryCompare(challenge(), "opened", true)
    }
    // A signed-in account with a partner, the challenge of the flag, and the partner asked.
    function askPartner(flag) {
        verify(breakRig.signInWithPartner())
        showBreak()
        openChallenge(flag)
        _sent.clear()
        mouseClick(partnerButton())
        compare(partnerButton().text, "Requesting...")
        compare(partnerButton().enabled, false)
        tryCompare(_sent, "count", 1, 20000)
        verify(challenge().requestId !== "")
    }
    function cancelChallenge() {
        challenge().activateButton(0)
        tryCompare(challenge(), "visible", false)
        compare([main.planBreakStopping, main.planBreakPausing, main.planBreakAborting], [false, false, false])
        compare(main.planBreakHidden, false)
    }

    function test_codeFromPartner() {
        protect(plan.protectionSkipBreak, random, 8)
        plan.protectionSkipBreak.perfectPassword = true
        verify(breakRig.signInWithPartner())
        // Signed in without partners: the hint instead of the button.
        cloud.hasPartners = false
        showBreak()
        openChallenge("planBreakAborting")
        compare([partnerButton().visible, part("challengeAddPartner").visible], [false, true])
        cloud.hasPartners = true
        compare([partnerButton().visible, part("challengeAddPartner").visible], [true, false])
        challenge().close()
        tryCompare(challenge(), "visible", false)
        main.planBreakAborting = false
        breakRig.hideBreak()
        tryCompare(win, "visible", false)

        askPartner("planBreakAborting")
        compare(part("challengeInstruction").text, "Request sent to 1 partner. Wait for their approval, or enter the code they provide:")
        compare(part("challengeText").visible, false)
        compare([partnerButton().text, partnerButton().enabled], ["Request Sent", false])
        const accept = challenge().buttons.get(1)
        compare([accept.visible, accept.enabled], [true, false])

        // Like a random text it is typed, not pasted; a wrong character is no fault now.
        const code = breakRig.approvalCode()
        breakRig.paste(win, code.slice(0, 3))
        compare(part("challengeField").text, "")
        breakRig.type(win, "X")
        compare(breakRig.lastSound(), "")
        compare(accept.enabled, true)
        breakRig.key(win, Qt.Key_Backspace)
        // A code the cloud refuses leaves the challenge open and silent.
        _validated.clear()
        breakRig.type(win, code.slice(0, 7) + "Z")
        tryCompare(_validated, "count", 1, 20000)
        compare(_validated.signalArguments[0][1], false)
        compare(challenge().visible, true)
        compare(main.planBreakAborted, false)
        for (let i = 0; i < 8; ++i)
            breakRig.key(win, Qt.Key_Backspace)
        breakRig.type(win, code)
        tryCompare(main, "planBreakAborted", true, 20000)
        compare(main.planBreakHidden, true)
        verify(breakRig.cloudCalls("validatePartnerCode") >= 2)
    }

    // Approved after Cancel cleared the flags: the request's stop, not a postpone.
    function test_approvalDoesWhatWasAsked() {
        protect(plan.protectionActive, password, "Secret1")
        askPartner("planBreakStopping")
        const id = challenge().requestId
        cancelChallenge()
        verify(breakRig.scriptAndPoll(id, [{status: "approved"}]))
        tryCompare(plan, "planStatus", ZMMFP.planStatus.Disabled, 20000)
        compare(main.planBreakHidden, true)
        compare(main.planBreakPaused, false)
    }

    function test_approvalOnlyWhileItsBreakShows_data() {
        return [{tag: "break over", other: false}, {tag: "another plan's break", other: true}]
    }
    function test_approvalOnlyWhileItsBreakShows(data) {
        protect(plan.protectionPause, password, "Secret1")
        askPartner("planBreakPausing")
        const id = challenge().requestId
        cancelChallenge()
        breakRig.hideBreak()
        tryCompare(win, "visible", false)
        if (data.other)
            showBreak(addPlan("Other"))
        _approved.clear()
        verify(breakRig.scriptAndPoll(id, [{status: "approved"}]))
        tryCompare(_approved, "count", 1, 20000)
        compare(main.planBreakPaused, false)
        compare(main.planBreakHidden, !data.other)
    }
    SignalSpy { id: _approved; target: cloud; signalName: "approvalRequestApproved" }

    function test_denied() {
        protect(plan.protectionSkipBreak, password, "Secret1")
        askPartner("planBreakAborting")
        verify(breakRig.scriptAndPoll(challenge().requestId, [{status: "denied", reason: "Not now"}]))
        tryCompare(challenge(), "visible", false, 20000)
        compare([main.planBreakAborting, main.planBreakAborted, main.planBreakHidden], [false, false, false])
    }

    // A challenge that asked no partner takes no answer, also none with an empty id.
    function test_emptyIdMatchesNothing() {
        protect(plan.protectionSkipBreak, password, "Secret1")
        showBreak()
        openChallenge("planBreakAborting")
        compare(challenge().requestId, "")
        cloud.approvalRequestApproved("", ["Eyes"], "partner")
        cloud.approvalCodeValidated("", true, ["Eyes"])
        compare(challenge().visible, true)
        compare([main.planBreakAborted, main.planBreakHidden], [false, false])
    }

    // Signed out the request fails at once; the user may try again.
    function test_requestFailsSignedOut() {
        breakRig.signOut()
        cloud.hasPartners = true
        protect(plan.protectionSkipBreak, random, 8)
        showBreak()
        openChallenge("planBreakAborting")
        _failed.clear()
        mouseClick(partnerButton())
        tryCompare(_failed, "count", 1, 20000)
        compare(part("challengeInstruction").text, "Failed to send request: " + _failed.signalArguments[0][1])
        compare([partnerButton().text, partnerButton().enabled], ["Request Partner Approval", true])
    }
}
