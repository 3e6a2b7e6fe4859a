import QtQuick
import QtTest
import Zelmora.Models.Plan as ZMMFP
import Zelmora.Models.PlanScheduleHandler as ZMMFSH
import Zelmora.Models.PlanRuleHandler as ZMMFTH
import Zelmora.Controllers.PlanWizard as ZMCPW
import "qrc:/QML/MainForm"

// The plan row in a real window on Xvfb, driven as a user would: the name
// dragged with xdotool, right clicks on every cell, double clicks opening
// the real plan wizard on the cell's page, the settings button and the
// Start button, and the target cells of a plan that blocks the computer.
Item {
    id: _root

    width: 1100
    height: 700

    // The fades the pages' base finds in the document that holds the pages.
    NumberAnimation { id: showerAnimator; property: "opacity"; to: 1; duration: 0 }
    NumberAnimation { id: faderAnimator; property: "opacity"; to: 0; duration: 0 }

    Component {
        id: _pageComponent

        PlansPage {
            width: _root.width
            height: _root.height
        }
    }

    SignalSpy {
        id: _moves
        target: windowControllerMain
        signalName: "plansListChanged"
    }

    TestCase {
        id: _case

        name: "PlanRowClicks"
        when: windowShown

        property var page: null

        function child(name) { return findChild(page, name) }
        function listView() { return child("listHandler").listView }
        function row(i) { return listView().itemAtIndex(i) }
        function cell(i, name) { return findChild(row(i), name) }
        function dropdown() { return child("plansListDropdown") }

        function names() {
            const list = []
            const model = listView().model
            for (let i = 0; i < model.count; ++i)
                list.push(model.get(i).planName)
            return list
        }

        function addPlans(list) {
            for (const name of list) {
                const p = planRig.newPlan(name)
                p.schedule.style = ZMMFSH.scheduleStyle.Weekly
                p.rule.type = ZMMFTH.ruleType.JustBlock
                p.websitesHandler.appendTarget(true, "Website", "news.example.com", 0)
                windowControllerMain.commitPlanChange(p)
            }
            tryCompare(listView().model, "count", list.length)
            // The list view makes its rows when it lays itself out.
            tryVerify(function() { return row(list.length - 1) !== null && row(0) !== null })
            waitForRendering(page)
        }

        function init() {
            planRig.clearPlans()
            planRig.setLocal("2026-03-04T09:30:00")
            controllerTabs.currentTab = "Plans"
            page = createTemporaryObject(_pageComponent, _root)
            page.opacity = 1
            waitForRendering(page)
        }

        function cleanup() {
            dropdown().close()
            if (!controllerPlanWizard.isHidden)
                controllerPlanWizard.revertPlan()
            planRig.xdotool(["mouseup", "1"])
        }

        function cleanupTestCase() { planRig.reloadFixture() }

        // Presses on the name, moves by the steps (each seen by the row
        // before the next) and releases, all through the X server.
        function dragName(index, steps) {
            const area = cell(index, "mouseAreaName")
            const start = area.mapToGlobal(30, 25)
            verify(planRig.xdotool(["mousemove", "--sync", String(Math.round(start.x)), String(Math.round(start.y))]))
            tryCompare(area, "containsMouse", true)
            verify(planRig.xdotool(["mousedown", "1"]))
            tryCompare(area, "pressed", true)
            for (const dy of steps) {
                verify(planRig.xdotool(["mousemove", "--sync", String(Math.round(start.x)), String(Math.round(start.y + dy))]))
                tryCompare(area, "mouseY", 25 + dy)
            }
            // The release may rebuild the table and with it the row.
            verify(planRig.xdotool(["mouseup", "1"]))
        }

        function test_dragMovesTwoPlaces() {
            addPlans(["First", "Second", "Third", "Fourth"])
            _moves.clear()
            // 100 px down: two moves, each when the pointer has gone a row further.
            dragName(0, [20, 50, 75, 100])
            tryVerify(function() { return _moves.count > 0 })
            compare(names(), ["Second", "Third", "First", "Fourth"])
            compare(windowControllerMain.plans.get(2).name, "First")
            tryVerify(function() { return listView().interactive })
        }

        function test_dragFirstRowUpDoesNothing() {
            addPlans(["First", "Second"])
            _moves.clear()
            dragName(0, [-20, -60, -100])
            tryCompare(cell(0, "mouseAreaName"), "pressed", false)
            compare(windowControllerMain.plans.get(0).name, "First")
            compare(_moves.count, 0)
        }

        // A right click on any cell opens the row's menu at that cell.
        function test_rightClicks_data() {
            return [
                {tag: "name", cell: "mouseAreaName"},
                {tag: "websites", cell: "websitesCell", x: 10},
                {tag: "websites allow half", cell: "websitesCell", x: 70},
                {tag: "applications", cell: "applicationsCell", x: 10},
                {tag: "rule", cell: "ruleCell"},
                {tag: "schedule", cell: "scheduleCell"},
                {tag: "protection", cell: "columnProtection"},
                {tag: "start button", cell: "startStopButton"},
                {tag: "status cell beside the button", cell: "columnStatus", x: 2},
                {tag: "settings", cell: "settingsArea"}
            ]
        }

        function test_rightClicks(data) {
            addPlans(["First", "Second"])
            const target = cell(1, data.cell)
            mouseClick(target, data.x === undefined ? target.width / 2 : data.x, target.height / 2, Qt.RightButton)
            tryCompare(dropdown(), "opened", true)
            compare(dropdown().itemsModel.get(0).name, "Start")
            verify(controllerPlanWizard.isHidden)
        }

        // A double click edits the plan in the real wizard on the cell's page.
        function test_doubleClicks_data() {
            const w = ZMCPW.ControllerPlanWizard
            return [
                {tag: "websites block list", cell: "websitesCell", x: 10, page: w.WEBSITES, subpage: 0},
                {tag: "websites allow list", cell: "websitesCell", x: 70, page: w.WEBSITES, subpage: 1},
                {tag: "applications block list", cell: "applicationsCell", x: 10, page: w.APPLICATIONS, subpage: 0},
                {tag: "applications allow list", cell: "applicationsCell", x: 70, page: w.APPLICATIONS, subpage: 1},
                {tag: "rule", cell: "ruleCell", page: w.RULE, subpage: 0},
                {tag: "schedule", cell: "scheduleCell", page: w.SCHEDULE, subpage: 0},
                {tag: "protection", cell: "columnProtection", page: w.PROTECTION, subpage: 0}
            ]
        }

        function test_doubleClicks(data) {
            addPlans(["First", "Second"])
            const target = cell(1, data.cell)
            mouseDoubleClickSequence(target, data.x === undefined ? target.width / 2 : data.x, target.height / 2)
            tryCompare(controllerPlanWizard, "isHidden", false)
            compare(controllerPlanWizard.originalUuid(), windowControllerMain.plans.get(1).uuid)
            compare(controllerPlanWizard.currentPage, data.page)
            compare(controllerPlanWizard.currentSubpage, data.subpage)
        }

        function test_doubleClickOnTheNameRenames() {
            addPlans(["First"])
            const area = cell(0, "mouseAreaName")
            mouseDoubleClickSequence(area, 30, 25)
            const dialog = findChild(row(0), "renamePlanDialog")
            tryCompare(dialog, "opened", true)
            compare(dialog.value, "First")
            dialog.close()
            verify(controllerPlanWizard.isHidden)
        }

        // The target cells of a computer block take no clicks at all.
        function test_computerBlockTargets() {
            addPlans(["First"])
            windowControllerMain.plans.get(0).blockingType = ZMMFP.blockingType.BlockComputer
            tryVerify(function() { return row(0) !== null && cell(0, "websitesCell").badge.blockComputer })
            waitForRendering(page)
            for (const name of ["websitesCell", "applicationsCell"]) {
                const target = cell(0, name)
                mouseClick(target, 10, target.height / 2, Qt.RightButton)
                mouseDoubleClickSequence(target, 10, target.height / 2)
                mouseDoubleClickSequence(target, 70, target.height / 2)
            }
            verify(!dropdown().visible)
            // A right click on another cell of the row, handled after the
            // refused ones, shows that none of them left the wizard to come.
            const rule = cell(0, "ruleCell")
            mouseClick(rule, rule.width / 2, rule.height / 2, Qt.RightButton)
            tryCompare(dropdown(), "opened", true)
            verify(controllerPlanWizard.isHidden)
        }

        // The settings button: the wizard for a stopped plan, the menu for a
        // running one; the Start button starts a stopped plan.
        function test_settingsAndStartButtons() {
            addPlans(["First"])
            const settings = cell(0, "settingsArea")
            mouseClick(settings)
            tryCompare(controllerPlanWizard, "isHidden", false)
            compare(controllerPlanWizard.currentPage, ZMCPW.ControllerPlanWizard.RULE)
            controllerPlanWizard.revertPlan()
            tryCompare(controllerPlanWizard, "isHidden", true)
            mouseClick(cell(0, "startStopButton"))
            tryCompare(windowControllerMain.plans.get(0), "planStatus", ZMMFP.planStatus.Active)
            tryCompare(cell(0, "startStopButton"), "text", "Stop")
            mouseClick(settings)
            tryCompare(dropdown(), "opened", true)
            compare(dropdown().itemsModel.get(0).name, "Stop")
            verify(controllerPlanWizard.isHidden)
            // The menu's Stop stops the unprotected plan.
            const stop = dropdown().callbacks[dropdown().itemsModel.get(0).action]
            dropdown().close()
            stop()
            compare(windowControllerMain.plans.get(0).planStatus, ZMMFP.planStatus.Disabled)
        }
    }
}
