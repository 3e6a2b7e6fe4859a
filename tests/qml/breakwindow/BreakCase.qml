import QtQuick
import QtTest
import Zelmora.Models.Plan as ZMMFP
import Zelmora.Models.PlanProtectionHandler as ZMMFPH
import Zelmora.Models.PlanRuleHandler as ZMMFTH
import Zelmora.Models.PlanScheduleHandler as ZMMFPSH

// The break screen's cases start from one plan "Eyes" in a break (a screen
// break of a quick timer that blocks the computer, unprotected) and end
// with the break screens hidden and every dialog closed. Each case has a
// break window of its own on the test's engine.
TestCase {
    readonly property var main: windowControllerMain
    property var plan: null
    property var win: null

    readonly property int unprotected: ZMMFPH.protectionType.Unprotected
    readonly property int password: ZMMFPH.protectionType.Password
    readonly property int random: ZMMFPH.protectionType.Random
    readonly property int enforced: ZMMFPH.protectionType.Enforced

    readonly property Component _windowComponent: Qt.createComponent("qrc:/QML/Zelmora/UI/Windows/PlanBreaksWindow.qml")

    // The openings of the case's window: a count stays where a short
    // opening's running may have ended before anyone looked.
    SignalSpy { id: _openings; signalName: "started" }

    function init() {
        win = null
        breakRig.clearPlans()
        plan = addPlan("Eyes")
        breakRig.recordLog()
        breakRig.forgetSound()
        main.controllerParseServer.hasPartners = false
        initCase()
    }
    // A case's own start, after the common one, and its own cleanup, before the common one.
    function initCase() {
    }
    function cleanupCase() {
    }
    function cleanup() {
        cleanupCase()
        // A case that chose another language leaves English to the next.
        if (languages.currentLocale !== "en")
            languages.setLocaleRequest("en")
        verify(breakRig.restoreDroppedPartner())
        breakRig.hideBreak()
        _openings.target = null
        if (!win)
            return
        tryCompare(win, "visible", false)
        for (const name of ["breakChoiceDialog", "postponeLengthDialog", "stopPlanDialog", "breakChallenge", "breakPartnerApproval",
                            "emergencyCodeInputDialog", "legacyBreakStopCodeDialog", "breakPendingOverwriteDialog"])
            compare(part(name).visible, false, name)
    }

    function addPlan(name) {
        return breakRig.addPlan(name, ZMMFTH.ruleType.ScreenBreak, ZMMFPSH.scheduleStyle.Quick,
                                ZMMFP.blockingType.BlockComputer, ZMMFP.planStatus.Break)
    }
    // The primary screen's window, made as the break screens make it, for
    // the case alone: the state the break screens show it for, then shown.
    function showBreak(breakPlan) {
        _openings.clear()
        breakRig.showBreak(breakPlan || plan)
        if (!win) {
            win = createTemporaryObject(_windowComponent, null,
                                        {isPrimaryScreen: true, appWindow: breakRig.appWindow(), width: 1024, height: 768})
            verify(win, _windowComponent.errorString())
            _openings.target = part("openAnimation")
            win.show()
        }
        tryCompare(win, "visible", true)
        // Each showing opens the cover from half size, and clicks need it at
        // rest: the opening is brought to its end here (the window's own
        // test watches it run in real time).
        const panel = win.contentItem.children[0]
        const opening = part("openAnimation")
        tryVerify(() => _openings.count > 0)
        opening.complete()
        verify(panel.scale === 1 && panel.opacity === 1)
        // The test's own window may have taken the focus meanwhile.
        win.requestActivate()
        tryCompare(win, "active", true)
        tryCompare(part("breakKeys"), "activeFocus", true)
    }
    function part(name) {
        const found = findChild(win, name)
        verify(found, name)
        return found
    }
    function protect(protection, type, secret, override) {
        protection.type = type
        protection.password = type === password ? secret : ""
        protection.randomLength = type === random ? secret : 0
        protection.allowPartnerOverride = override === true
    }
}
