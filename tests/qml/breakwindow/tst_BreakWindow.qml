import QtQuick
import QtQuick.Controls
import QtTest
import Zelmora.Models.Plan as ZMMFP
import Zelmora.Models.PlanRuleHandler as ZMMFTH
import Zelmora.Models.PlanScheduleHandler as ZMMFPSH

// The break window the break screens make for a plan's break: what its
// limits and protections offer, its texts, the postpone length and the stop.
BreakCase {
    name: "BreakWindow"

    function plainText(rich) {
        return rich.replace(/<br>/g, "\n").replace(/<[^>]*>/g, "")
    }
    function buttonTexts(dialog) {
        const texts = []
        for (let i = 0; i < dialog.buttons.count; ++i)
            texts.push(dialog.buttons.get(i).text)
        return texts
    }
    // What a skip request led to.
    function outcome() {
        if (part("breakChoiceDialog").visible)
            return "choice"
        if (main.planBreakAborted)
            return "skip"
        if (main.planBreakAborting)
            return "challenge"
        if (part("breakPartnerApproval").visible && part("breakPartnerApproval").action === "skip")
            return "partner"
        return "none"
    }
    function resetOutcome() {
        const choice = part("breakChoiceDialog")
        choice.close()
        tryCompare(choice, "visible", false)
        main.planBreakAborted = false
        main.planBreakAborting = false
        tryCompare(part("breakChallenge"), "visible", false)
        const partner = part("breakPartnerApproval")
        partner.close()
        tryCompare(partner, "visible", false)
        breakRig.recordLog()
    }

    function test_offers_data() {
        const both = {title: "Postpone or Skip?", text: "Do you want to postpone or skip the break?", buttons: ["Cancel", "Skip", "Postpone"]}
        const postponeOnly = {title: "Postpone?", text: "Do you want to postpone the break?", buttons: ["Cancel", "Postpone"]}
        return [
            {tag: "unprotected within the limits", skip: [3, 1], pause: [2, 1], skipType: unprotected, pauseType: unprotected,
             button: true, escape: "choice", choice: both},
            {tag: "no limits however much was used", skip: [0, 9], pause: [0, 9], skipType: unprotected, pauseType: unprotected,
             button: true, escape: "choice", choice: both},
            {tag: "skips used up, postpones left", skip: [2, 2], pause: [2, 1], skipType: unprotected, pauseType: unprotected,
             button: true, escape: "choice", choice: postponeOnly},
            {tag: "skips and postpones used up", skip: [2, 2], pause: [1, 1], skipType: unprotected, pauseType: unprotected,
             button: false, escape: "none"},
            {tag: "postpones used up: the skip at once", skip: [0, 0], pause: [1, 1], skipType: unprotected, pauseType: unprotected,
             button: true, escape: "skip"},
            {tag: "minimum time runs", skip: [0, 0], pause: [0, 0], skipType: unprotected, pauseType: unprotected, minTime: true,
             button: false, escape: "none"},
            {tag: "enforced skip, postpone allowed", skip: [0, 0], pause: [0, 0], skipType: enforced, pauseType: unprotected,
             button: true, escape: "none", click: "choice", choice: postponeOnly},
            {tag: "enforced skip a partner may lift", skip: [0, 0], pause: [1, 1], skipType: enforced, pauseType: unprotected,
             partners: true, override: true, button: true, escape: "none", click: "partner"},
            {tag: "enforced skip, no override", skip: [0, 0], pause: [1, 1], skipType: enforced, pauseType: unprotected,
             partners: true, override: false, button: false, escape: "none"},
            {tag: "enforced postpone, password skip", skip: [0, 0], pause: [0, 0], skipType: password, pauseType: enforced,
             button: true, escape: "challenge"},
            {tag: "enforced postpone a partner may lift", skip: [0, 0], pause: [0, 0], skipType: unprotected, pauseType: enforced,
             partners: true, override: true, button: true, escape: "choice", choice: both},
        ]
    }

    function test_offers(data) {
        protect(plan.protectionSkipBreak, data.skipType, "pw", data.override)
        protect(plan.protectionPause, data.pauseType, "pw", data.override)
        main.controllerParseServer.hasPartners = data.partners === true
        main.planBreakSkipCount = data.skip[0]
        main.planBreakSkipCountUsed = data.skip[1]
        main.planBreakPauseCount = data.pause[0]
        main.planBreakPauseCountUsed = data.pause[1]
        main.planBreakMinTimeActive = data.minTime === true
        showBreak()
        compare(part("skipBreakButton").visible, data.button)

        // Escape and a click on the background ask alike.
        breakRig.key(win, Qt.Key_Escape)
        compare(outcome(), data.escape, "Escape")
        if (data.escape === "choice") {
            const choice = part("breakChoiceDialog")
            compare(choice.title, data.choice.title)
            compare(part("breakChoiceText").text, data.choice.text)
            compare(buttonTexts(choice), data.choice.buttons)
        }
        resetOutcome()
        mouseClick(part("breakBackground"), win.width - 20, 20)
        compare(outcome(), data.escape, "background click")
        resetOutcome()

        // A click between the controls is no background click.
        const controls = part("breakControls")
        mouseClick(controls, controls.width - 2, 60)
        compare(outcome(), "none", "between the controls")

        if (data.button) {
            mouseClick(part("skipBreakButton"))
            compare(outcome(), data.click || data.escape, "Skip Break")
            if (data.click === "choice")
                compare(part("breakChoiceDialog").title, data.choice.title)
        }
    }

    // The choice dialog's Escape is a Skip only where Skip is offered.
    function test_choiceEscape_data() {
        return [
            {tag: "skip offered", skip: [0, 0], skipped: true},
            {tag: "skips used up", skip: [1, 1], skipped: false},
        ]
    }
    function test_choiceEscape(data) {
        main.planBreakSkipCount = data.skip[0]
        main.planBreakSkipCountUsed = data.skip[1]
        showBreak()
        main.planBreakPausing = true
        win.requestSkipBreak()
        const choice = part("breakChoiceDialog")
        tryCompare(choice, "opened", true)
        // Opening it clears a challenge that was asked for.
        compare(main.planBreakPausing, false)
        breakRig.key(win, Qt.Key_Escape)
        tryCompare(choice, "visible", false)
        compare(main.planBreakAborted, data.skipped)
        // Cancel only closes.
        main.planBreakAborted = false
        win.requestSkipBreak()
        tryCompare(choice, "opened", true)
        choice.activateButton(0)
        tryCompare(choice, "visible", false)
        compare(main.planBreakAborted, false)
        compare(main.planBreakPaused, false)
    }

    function test_postponeLength_data() {
        return [
            {tag: "no limit", maximum: 0, minutes: [1, 6039, 5]},
            {tag: "30 minutes", maximum: 1800, minutes: [1, 30, 30]},
            {tag: "part minutes round down", maximum: 1859, minutes: [1, 30, 30]},
            {tag: "less than a minute", maximum: 30, minutes: [1, 1, 1]},
        ]
    }
    function test_postponeLength(data) {
        main.planBreakPauseMaxLength = data.maximum
        showBreak()
        win.requestSkipBreak()
        const choice = part("breakChoiceDialog")
        tryCompare(choice, "opened", true)
        choice.activateButton(choice.buttonIndexByRole(DialogButtonBox.AcceptRole)) // Postpone
        const length = part("postponeLengthDialog")
        tryCompare(length, "opened", true)
        compare([length.minimumValue, length.maximumValue, length.value], data.minutes)
    }

    function test_postponeAccepted() {
        main.planBreakPauseMaxLength = 1800
        showBreak()
        win.requestSkipBreak()
        const choice = part("breakChoiceDialog")
        tryCompare(choice, "opened", true)
        choice.accepted()
        const length = part("postponeLengthDialog")
        tryCompare(length, "opened", true)
        length.activateButton(length.buttonIndexByRole(DialogButtonBox.AcceptRole))
        // Unprotected: granted at once, for 30 minutes.
        compare(main.planBreakPauseTemporaryLength, 1800)
        compare(main.planBreakPaused, true)
    }

    function test_messages_data() {
        return [
            {tag: "a break", timeLeft: 65, lines: ["Take a break!", "", "You can work again in 1 mins 5 secs.", "", "", "", ""]},
            {tag: "minimum time", timeLeft: 600, minTime: 30,
             lines: ["Take a break!", "", "You can work again in 10 mins 0 secs.", "", "Skip available in 30 secs"]},
            {tag: "pomodoro waiting", idle: true, pomodoro: true, lines: ["Waiting for User", "", "", "", "", "", "(Touch mouse to continue)"]},
            {tag: "pomodoro waiting, enforced skip", idle: true, pomodoro: true, enforcedSkip: true, lines: ["Waiting for User", "", ""]},
        ]
    }
    function test_messages(data) {
        if (data.enforcedSkip)
            plan.protectionSkipBreak.type = enforced
        main.planBreakTimeLeft = data.timeLeft || 0
        main.planBreakMinTimeActive = data.minTime !== undefined
        main.planBreakMinTimeLeft = data.minTime || 0
        showBreak()
        main.planBreakPomodoro = data.pomodoro === true
        main.planBreakPomodoroIdle = data.idle === true
        compare(plainText(part("breakMessage").text).split("\n"), data.lines)
        compare(part("breakIcon").source.toString(),
                data.pomodoro ? "qrc:/resources/icons/Pomodoro.png" : "qrc:/resources/icons/Zelmora.png")
        // The tick's next value shows.
        main.planBreakTimeLeft = 3725
        verify(plainText(part("breakMessage").text).indexOf(data.idle ? "Waiting for User" : "1 hours 2 mins 5 secs") >= 0)
    }

    function test_planNameIsPlainText() {
        plan.name = "<i></i>"
        showBreak()
        const name = part("breakPlanName")
        compare(name.text, "<i></i>")
        verify(name.contentWidth > 0)
    }

    function test_clock_data() {
        return [
            {tag: "12-hour", military: false, text: "9:30 AM Wednesday 4 March, 2026"},
            {tag: "24-hour", military: true, text: "09:30 Wednesday 4 March, 2026"},
            // Another language writes the time and date its own way.
            {tag: "de", language: "de", military: false, text: "09:30 Mittwoch, 4. März 2026"},
            {tag: "ja", language: "ja", military: false, text: "9:30 2026年3月4日水曜日"},
        ]
    }
    function test_clock(data) {
        const settings = main.controllerSettings
        const before = settings.militaryTime
        settings.militaryTime = data.military
        languages.setLocaleRequest(data.language || "en")
        showBreak()
        tryCompare(part("breakClock"), "text", data.text)
        settings.militaryTime = before
    }

    function test_extendTime_data() {
        return [
            {tag: "quick screen break", style: ZMMFPSH.scheduleStyle.Quick, rule: ZMMFTH.ruleType.ScreenBreak, shown: true},
            {tag: "quick, another rule", style: ZMMFPSH.scheduleStyle.Quick, rule: ZMMFTH.ruleType.JustBlock, shown: false},
            {tag: "weekly screen break", style: ZMMFPSH.scheduleStyle.Weekly, rule: ZMMFTH.ruleType.ScreenBreak, shown: false},
        ]
    }
    function test_extendTime(data) {
        plan.schedule.style = data.style
        plan.rule.type = data.rule
        showBreak()
        compare(part("extendTimeButton").visible, data.shown)
        if (!data.shown)
            return
        mouseClick(part("extendTimeButton"))
        const extend = win.extendTimeDialog
        tryCompare(extend, "visible", true)
        compare([extend.extend, extend.index, extend.planName], [true, main.planBreakIndex, "Eyes"])
        // A skip request puts it away.
        win.requestSkipBreak()
        tryCompare(extend, "visible", false)

    }

    // Applied, the dialog gives the plan the length shown, counted from now.
    function test_extendTimeApplied() {
        plan.schedule.style = ZMMFPSH.scheduleStyle.Quick
        plan.rule.type = ZMMFTH.ruleType.ScreenBreak
        showBreak()
        mouseClick(part("extendTimeButton"))
        const extend = win.extendTimeDialog
        tryCompare(extend, "opened", true)
        const total = plan.schedule.quickTimeTotal
        extend.quickIncrease(30)
        extend.acceptValues()
        tryCompare(extend, "visible", false)
        compare(plan.schedule.quickTimeTotal, Math.trunc(total / 60) * 60 + 1800)
        compare(plan.planStatus, ZMMFP.planStatus.Active)
    }

    function test_noBreakPlan() {
        showBreak()
        main.planBreakIndex = -1
        compare(part("extendTimeButton").visible, false)
        win.requestStopPlan()
        compare(main.planBreakHidden, false)
        compare(plan.planStatus, ZMMFP.planStatus.Break)
    }

    function test_stopPlan_data() {
        return [
            {tag: "unprotected", type: unprotected, result: "stopped"},
            {tag: "empty password", type: password, password: "", result: "stopped"},
            {tag: "password", type: password, password: "pw", result: "challenge"},
            {tag: "enforced", type: enforced, result: "stop code"},
            {tag: "enforced, a partner may lift", type: enforced, partners: true, result: "partner"},
        ]
    }
    function test_stopPlan(data) {
        plan.protectionActive.type = data.type
        plan.protectionActive.password = data.password || ""
        main.controllerParseServer.hasPartners = data.partners === true
        showBreak()
        mouseClick(part("stopPlanButton"))
        const dialog = part("stopPlanDialog")
        tryCompare(dialog, "opened", true)
        compare(dialog.title, "Stop Plan?")
        dialog.activateButton(dialog.buttonIndexByRole(DialogButtonBox.AcceptRole))
        switch (data.result) {
        case "stopped":
            compare(main.planBreakHidden, true)
            compare(plan.planStatus, ZMMFP.planStatus.Disabled)
            break
        case "challenge":
            compare(main.planBreakStopping, true)
            tryCompare(part("breakChallenge"), "opened", true)
            compare(plan.planStatus, ZMMFP.planStatus.Break)
            break
        case "stop code":
            tryCompare(part("emergencyCodeInputDialog"), "opened", true)
            compare(plan.planStatus, ZMMFP.planStatus.Break)
            break
        case "partner": {
            const partner = part("breakPartnerApproval")
            tryCompare(partner, "opened", true)
            compare([partner.action, partner.planName, partner.requestSent], ["stop", "Eyes", false])
            compare(part("partnerApprovalStatus").text,
                    "Your plan has enforced protection. Request your accountability partner to approve stopping this plan.")
            compare(plan.planStatus, ZMMFP.planStatus.Break)
            break
        }
        }
    }

    function test_closeRefusedAndHiding() {
        showBreak()
        win.close()
        compare(win.visible, true)
        // Shown again it clears what a previous break left asking.
        win.requestSkipBreak()
        tryCompare(part("breakChoiceDialog"), "opened", true)
        main.planBreakHidden = true
        tryCompare(win, "visible", false)
        tryCompare(part("breakChoiceDialog"), "visible", false)
        main.planBreakAborting = true
        main.planBreakHidden = false
        tryCompare(win, "visible", true)
        tryCompare(main, "planBreakAborting", false)
    }
}
