import QtQuick
import QtTest
import Zelmora.Models.Plan as ZMMFP
import Zelmora.Models.PlanRuleHandler as ZMMFTH
import Zelmora.UI.Windows as ZMUIW

// The quick-timer window on real Quick plans: its duration editors carry
// and stop as a user steps and types, the opening length, the start with
// and without a delay followed through the plan tick, the extend with its
// minimum, and the plan held by its identity.
Item {
    id: _root

    width: 200
    height: 200

    Component {
        id: _windowComponent

        ZMUIW.QuickTimeScheduleWindow {}
    }

    TestCase {
        id: _case

        name: "QuickTimeScheduleWindow"
        when: windowShown

        property var window: null

        readonly property int justBlock: ZMMFTH.ruleType.JustBlock
        readonly property var status: ZMMFP.planStatus

        function child(name) { return findChild(window.contentItem, name) }
        function editor(name) { return child(name) }
        function box(editorName, part) { return findChild(editor(editorName), part + "Box").box }
        function shown(editorName) {
            const e = editor(editorName)
            return [e.daysRemaining, e.hoursRemaining, e.minutesRemaining]
        }

        // Opens the window for the plan at a row as the main form does.
        function open(plan, extend) {
            const index = windowControllerMain.planIndexById(plan.uuid)
            window.index = index
            window.planName = plan.name
            window.fixMinimalPeriodValue(extend)
            window.extend = extend
            window.loadPlanValues()
            window.visible = true
            tryCompare(window, "visible", true)
            waitForRendering(window.contentItem)
        }

        function quickPlan(name, minutes) {
            const plan = quickRig.addQuickPlan(name, justBlock)
            plan.schedule.quickTimeTotal = minutes * 60
            return plan
        }

        // A plan that runs with the seconds left.
        function runningPlan(name, secondsLeft) {
            const plan = quickPlan(name, 30)
            plan.updatePlanStatus(status.Active)
            plan.schedule.quickTimeLeft = secondsLeft
            return plan
        }

        function init() {
            quickRig.clearPlans()
            quickRig.recordEvents()
            window = createTemporaryObject(_windowComponent, _root)
        }

        function cleanup() {
            if (window)
                window.visible = false
        }

        // ------------------------------------------------ duration editors

        function test_boxesCarry_data() {
            return [
                {tag: "59 minutes, one up", start: 59, part: "minutes", up: true, shows: [0, 1, 0]},
                {tag: "23 hours, one up", start: 23 * 60, part: "hours", up: true, shows: [1, 0, 0]},
                {tag: "0 minutes, one down", start: 60, part: "minutes", up: false, shows: [0, 1, 0]},
                {tag: "0 hours, one down", start: 1440, part: "hours", up: false, shows: [1, 0, 0]},
                {tag: "999 days 23 hours, one up", start: 999 * 1440 + 23 * 60, part: "hours", up: true, shows: [999, 23, 59]}
            ]
        }

        // Arrow clicks as the user makes them; the length follows into the plan.
        function test_boxesCarry(data) {
            const plan = quickPlan("Carry", data.start)
            open(plan, false)
            compare(editor("sessionEditor").compoundValue, data.start)
            const spin = box("sessionEditor", data.part)
            mouseClick(data.up ? spin.up.indicator : spin.down.indicator)
            compare(shown("sessionEditor"), data.shows)
            compare(plan.schedule.quickTimeTotal, (1440 * data.shows[0] + 60 * data.shows[1] + data.shows[2]) * 60)
        }

        // Typed into the minutes box and committed with Return: carries like a step.
        function test_typedSixtyCarries() {
            const plan = quickPlan("Typed", 50)
            open(plan, false)
            window.requestActivate()
            tryVerify(function() { return window.active })
            const spin = box("sessionEditor", "minutes")
            spin.forceActiveFocus()
            tryVerify(function() { return spin.activeFocus })
            spin.contentItem.children[0].selectAll()
            keyClick(Qt.Key_6)
            keyClick(Qt.Key_0)
            keyClick(Qt.Key_Return)
            compare(shown("sessionEditor"), [0, 1, 0])
            compare(plan.schedule.quickTimeTotal, 3600)
        }

        function test_quickAdd_data() {
            return [
                {tag: "session 0:50 +30m", editor: "sessionEditor", start: 50, period: 30, shows: [0, 1, 20], total: 80},
                {tag: "delay 1:50 +30m", editor: "delayEditor", start: 110, period: 30, shows: [0, 2, 20], total: 140},
                {tag: "delay 23:50 +30m keeps the day unseen", editor: "delayEditor", start: 23 * 60 + 50, period: 30,
                 shows: [1, 0, 20], total: 24 * 60 + 20},
                {tag: "session stops at 999 d 23 h 59 m", editor: "sessionEditor", start: 999 * 1440 + 23 * 60 + 50,
                 period: 30, shows: [999, 23, 59], total: 999 * 1440 + 23 * 60 + 59}
            ]
        }

        function test_quickAdd(data) {
            const plan = quickPlan("Quick add", 5)
            plan.schedule.quickDelayEnabled = true
            plan.schedule.quickDelayTime = 60
            open(plan, false)
            editor(data.editor).setValue(data.start)
            mouseClick(findChild(editor(data.editor), "quickAdd" + data.period))
            compare(shown(data.editor), data.shows)
            compare(editor(data.editor).compoundValue, data.total)
            compare(data.editor === "delayEditor" ? plan.schedule.quickDelayTime : plan.schedule.quickTimeTotal, data.total * 60)
            if (data.editor === "delayEditor") {
                // The delay shows hours and minutes only.
                verify(!findChild(editor("delayEditor"), "daysBox").visible)
                compare(box("delayEditor", "hours").value, data.shows[1])
            }
        }

        // ------------------------------------------------------ opening

        function test_opensWithTheMinutesLeft_data() {
            return [
                {tag: "600 s left", left: 600, shows: 11},
                {tag: "599 s left", left: 599, shows: 10},
                {tag: "630 s left", left: 630, shows: 11}
            ]
        }

        function test_opensWithTheMinutesLeft(data) {
            const plan = runningPlan("Running", data.left)
            open(plan, true)
            compare(editor("sessionEditor").compoundValue, data.shows)
            compare(child("acceptButton").text, "Apply")
            // Extend mode shows neither the delay nor the break choice.
            verify(!child("delayCheck").visible)
            verify(!child("breakCheck").visible)
            verify(child("reshowCheck").visible)
        }

        function test_sessionWordOnOneLine_data() {
            return [{tag: "en", width: 136}, {tag: "de"}, {tag: "ja"}]
        }

        // The session length's label keeps a short word on one line in every
        // language; English keeps its column.
        function test_sessionWordOnOneLine(data) {
            try {
                languages.setLocaleRequest(data.tag)
                window.visible = false
                window = createTemporaryObject(_windowComponent, _root)
                open(quickPlan("Words", 30), false)
                const label = child("sessionDescription")
                compare(label.lineCount, 1, label.text)
                if (data.width)
                    compare(label.width, data.width)
            } finally {
                languages.setLocaleRequest("en")
            }
        }

        // The main form makes the window and opens it to extend a plan at
        // once: the accept button's German word widens from "Starten" to
        // "Anwenden" after the window laid its buttons out, and keeps its
        // gap to Cancel.
        function test_widerAcceptWordKeepsItsGap() {
            const running = runningPlan("Running", 600)
            try {
                languages.setLocaleRequest("de")
                window.visible = false
                window = createTemporaryObject(_windowComponent, _root)
                open(running, true)
                const accept = child("acceptButton")
                const cancel = child("cancelButton")
                compare(accept.text, "Anwenden")
                verify(accept.width > 80, accept.width)
                const gap = cancel.mapToItem(accept, 0, 0).x - accept.width
                fuzzyCompare(gap, 21, 0.5)
            } finally {
                languages.setLocaleRequest("en")
            }
        }

        // A stopped plan opens with its whole length, its options and the rule's words.
        function test_opensAStoppedPlan() {
            const plan = quickPlan("Stopped", 45)
            plan.schedule.quickDelayEnabled = true
            plan.schedule.quickDelayTime = 600
            plan.schedule.quickBreakEnabled = true
            plan.schedule.quickBreakTime = 300
            plan.schedule.quickReshow = true
            open(plan, false)
            compare(shown("sessionEditor"), [0, 0, 45])
            verify(child("delayCheck").checked)
            compare(editor("delayEditor").compoundValue, 10)
            verify(child("breakCheck").checked)
            compare(editor("breakEditor").compoundValue, 5)
            verify(child("reshowCheck").checked)
            compare(child("sessionDescription").text, "Focus session time")
            compare(child("breakCheck").text, "Screen break after focus session")
            compare(child("acceptButton").text, "Start")
        }

        function test_screenBreakHasNoBreakChoice_data() {
            return [{tag: "start", extend: false}, {tag: "extend", extend: true}]
        }

        // The choice a previous opening left checked is cleared on the plan.
        function test_screenBreakHasNoBreakChoice(data) {
            const other = quickPlan("Other", 20)
            other.schedule.quickBreakEnabled = true
            open(other, false)
            verify(child("breakCheck").checked)
            window.visible = false
            const plan = quickRig.addQuickPlan("Eyes", ZMMFTH.ruleType.ScreenBreak)
            plan.schedule.quickBreakEnabled = true
            if (data.extend)
                plan.updatePlanStatus(status.Active)
            open(plan, data.extend)
            verify(!child("breakCheck").visible)
            verify(!child("breakCheck").checked)
            verify(!plan.schedule.quickBreakEnabled)
            compare(child("sessionDescription").text, "Session duration")
        }

        // ------------------------------------------------------- start

        function test_start_data() {
            return [
                {tag: "at once", delayed: false},
                {tag: "after the delay", delayed: true}
            ]
        }

        function test_start(data) {
            const plan = quickPlan("Start", 25)
            open(plan, false)
            child("delayCheck").checked = data.delayed
            editor("delayEditor").setValue(2)
            mouseClick(child("acceptButton"))
            verify(!window.visible)
            compare(quickRig.commits(plan.uuid), 1)
            compare(plan.schedule.quickTimeTotal, 1500)
            compare(plan.schedule.quickTimeLeft, 1500)
            if (!data.delayed) {
                compare(plan.planStatus, status.Active)
                return
            }
            compare(plan.planStatus, status.Standby)
            compare(plan.schedule.quickDelayLeft, 120)
            quickRig.tick(60)
            compare(plan.planStatus, status.Standby)
            compare(plan.schedule.quickDelayLeft, 60)
            quickRig.tick(60)
            compare(plan.planStatus, status.Active)
        }

        // Cancel starts nothing, but what was typed and chosen is on the plan.
        function test_cancelKeepsTheEdits() {
            const plan = quickPlan("Before", 25)
            open(plan, false)
            window.requestActivate()
            tryVerify(function() { return window.active })
            mouseClick(child("quickScheduleTitle"))
            keyClick(Qt.Key_End)
            keyClick(Qt.Key_Exclam)
            mouseClick(findChild(editor("sessionEditor"), "quickAdd10"))
            mouseClick(child("cancelButton"))
            verify(!window.visible)
            compare(plan.planStatus, status.Disabled)
            compare(plan.name, "Before!")
            compare(plan.schedule.quickTimeTotal, 35 * 60)
            compare(quickRig.commits(plan.uuid), 0)
        }

        // ------------------------------------------------------ extend

        // Apply at the opening value: 11 minutes from now, counted by the clock.
        function test_extendApplies() {
            const plan = runningPlan("Extend", 600)
            open(plan, true)
            // Two minutes on the clock since the plan's last status change.
            quickRig.advance(120)
            mouseClick(child("acceptButton"))
            verify(!window.visible)
            compare(plan.schedule.quickTimeTotal, 660)
            compare(plan.schedule.quickTimeLeft, 660)
            compare(plan.planStatus, status.Active)
            compare(quickRig.commits(plan.uuid), 1)
            const events = quickRig.events("Extend plan")
            compare(events.length, 1)
            compare(events[0].data, "11")
            // The countdown runs from the moment of Apply.
            quickRig.tick(60)
            compare(plan.schedule.quickTimeLeft, 600)
        }

        function test_extendRefusesALowerLength() {
            const plan = runningPlan("Lower", 600)
            open(plan, true)
            mouseClick(box("sessionEditor", "minutes").down.indicator)
            compare(editor("sessionEditor").compoundValue, 10)
            mouseClick(child("acceptButton"))
            verify(window.visible)
            compare(editor("sessionEditor").compoundValue, 11)
            const tip = findChild(window, "minimumTip") || child("minimumTip")
            verify(tip.visible)
            verify(tip.text.endsWith("11 mins"), tip.text)
            compare(plan.schedule.quickTimeTotal, 1800)
            compare(plan.schedule.quickTimeLeft, 600)
            compare(quickRig.events("Extend plan").length, 0)
            compare(quickRig.commits(plan.uuid), 0)
            // Above the minimum it applies.
            mouseClick(findChild(editor("sessionEditor"), "quickAdd30"))
            mouseClick(child("acceptButton"))
            compare(plan.schedule.quickTimeLeft, 41 * 60)
        }

        // ------------------------------------------------ plan identity

        // A request for another plan while the window shows loads that plan,
        // and Start starts that one only.
        function test_requestWhileShownLoadsThatPlan() {
            const first = quickPlan("First", 20)
            const second = quickPlan("Second", 40)
            second.schedule.quickDelayEnabled = true
            open(first, false)
            mouseClick(findChild(editor("sessionEditor"), "quickAdd10"))
            compare(first.schedule.quickTimeTotal, 30 * 60)
            window.index = windowControllerMain.planIndexById(second.uuid)
            window.planName = second.name
            window.loadPlanValues()
            compare(window.planId, second.uuid)
            compare(editor("sessionEditor").compoundValue, 40)
            verify(child("delayCheck").checked)
            mouseClick(child("acceptButton"))
            compare(second.planStatus, status.Standby)
            compare(second.schedule.quickTimeTotal, 40 * 60)
            compare(first.planStatus, status.Disabled)
            compare(first.schedule.quickTimeTotal, 30 * 60)
            verify(!first.schedule.quickDelayEnabled)
        }

        // The rows move while the window shows: its edits stay with its plan.
        function test_heldByIdentity() {
            const first = quickPlan("First", 20)
            const second = quickPlan("Second", 40)
            open(second, false)
            windowControllerMain.movePlan(1, true)
            compare(quickRig.planNames(), ["Second", "First"])
            compare(window.index, 1)
            mouseClick(findChild(editor("sessionEditor"), "quickAdd30"))
            compare(second.schedule.quickTimeTotal, 70 * 60)
            compare(first.schedule.quickTimeTotal, 20 * 60)
            mouseClick(child("acceptButton"))
            compare(second.planStatus, status.Active)
            compare(first.planStatus, status.Disabled)
        }
    }
}
