import QtQuick
import QtTest
import Zelmora.Models.Plan as ZMMFP
import Zelmora.Models.PlanRuleHandler as ZMMFTH
import Zelmora.UI.Windows as ZMUIW

// The break screen's extend time dialog on real Quick plans, opened as the
// break screen opens it: the length it opens with, Apply counted from now,
// the refused lower length, and the ways out that write nothing.
Item {
    id: _root

    width: 1000
    height: 700

    Component {
        id: _dialogComponent

        ZMUIW.ExtendTimeDialog {}
    }

    TestCase {
        name: "ExtendTimeDialog"
        when: windowShown

        property var dialog: null

        readonly property var status: ZMMFP.planStatus

        function child(name) { return findChild(dialog.contentItem, name) }

        function quickPlan(name, minutes, running, secondsLeft) {
            const plan = quickRig.addQuickPlan(name, ZMMFTH.ruleType.ScreenBreak)
            plan.schedule.quickTimeTotal = minutes * 60
            if (running) {
                plan.updatePlanStatus(status.Active)
                plan.schedule.quickTimeLeft = secondsLeft
            }
            return plan
        }

        function open(plan) {
            dialog.index = windowControllerMain.planIndexById(plan.uuid)
            dialog.planName = plan.name
            dialog.fixMinimalPeriodValue(true)
            dialog.visible = true
            tryCompare(dialog, "opened", true)
        }

        function init() {
            quickRig.clearPlans()
            quickRig.recordEvents()
            dialog = createTemporaryObject(_dialogComponent, _root)
        }

        function test_applies_data() {
            return [
                {tag: "running, 10 min 30 s left", running: true, left: 630, opens: 11},
                {tag: "stopped, 25 min long", running: false, left: 0, opens: 25}
            ]
        }

        // Opens at the minutes left plus one, or the whole length; Apply at
        // that makes the plan run with exactly that long from now.
        function test_applies(data) {
            const plan = quickPlan("Eyes", 25, data.running, data.left)
            open(plan)
            compare(child("sessionEditor").compoundValue, data.opens)
            compare(child("extendHeader").text, "Would you like to add more time for plan:")
            verify(!child("delayCheck").visible)
            verify(!child("delayEditor").visible)
            quickRig.advance(90)
            mouseClick(child("acceptButton"))
            tryCompare(dialog, "visible", false)
            compare(plan.planStatus, status.Active)
            compare(plan.schedule.quickTimeLeft, data.opens * 60)
            compare(quickRig.commits(plan.uuid), 1)
            compare(quickRig.events("Extend plan").map(e => e.data), [String(data.opens)])
            quickRig.tick(60)
            compare(plan.schedule.quickTimeLeft, data.opens * 60 - 60)
        }

        function test_refusesALowerLength() {
            const plan = quickPlan("Eyes", 30, true, 600)
            open(plan)
            child("sessionEditor").setValue(4)
            mouseClick(child("acceptButton"))
            verify(dialog.visible)
            compare(child("sessionEditor").compoundValue, 11)
            const tip = findChild(dialog, "minimumTip")
            verify(tip.visible)
            verify(tip.text.endsWith("11 mins"), tip.text)
            compare(plan.schedule.quickTimeLeft, 600)
            compare(quickRig.events("Extend plan").length, 0)
        }

        function test_waysOutWriteNothing_data() {
            return [{tag: "Cancel", way: "cancel"}, {tag: "Escape", way: "escape"}, {tag: "a press outside", way: "outside"}]
        }

        function test_waysOutWriteNothing(data) {
            const plan = quickPlan("Eyes", 30, true, 600)
            open(plan)
            mouseClick(findChild(child("sessionEditor"), "quickAdd30"))
            compare(child("sessionEditor").compoundValue, 41)
            if (data.way === "cancel")
                mouseClick(child("cancelButton"))
            else if (data.way === "escape")
                keyClick(Qt.Key_Escape)
            else
                mouseClick(_root, 10, 10)
            tryCompare(dialog, "visible", false)
            compare(plan.schedule.quickTimeTotal, 1800)
            compare(plan.schedule.quickTimeLeft, 600)
            compare(quickRig.commits(plan.uuid), 0)
            compare(quickRig.events("Extend plan").length, 0)
        }

        // Outside extend mode (never used by the break screen) the header
        // speaks of the plan's blocking.
        function test_startHeader_data() {
            return [
                {tag: "blocks the computer", blocking: ZMMFP.blockingType.BlockComputer, text: "Ready for a break? Set your time for plan:"},
                {tag: "blocks targets", blocking: ZMMFP.blockingType.BlockTargets, text: "Ready to focus? Set your time for plan:"}
            ]
        }

        function test_startHeader(data) {
            dialog.extend = false
            dialog.blockingType = data.blocking
            compare(child("extendHeader").text, data.text)
        }
    }
}
