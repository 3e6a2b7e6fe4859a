import QtQuick
import QtTest
import Zelmora.Models.Plan as ZMMFP
import Zelmora.Models.PlanRuleHandler as ZMMFTH
import ".."

// The target steps as a user drives them on Xvfb: lines pasted through the
// real clipboard, typed with Enter, and a window of the test-window program
// picked from "Open Windows", which is read anew each time its tab shows.
Item {
    width: 1000
    height: 700

    WizardHost {
        id: _host

        test: _case
    }

    SignalSpy {
        id: _windowScans

        signalName: "recentTargetsActiveChanged"
    }

    TestCase {
        id: _case

        name: "TargetPagesClicks"
        when: windowShown

        property var overlay: null

        function cleanup() {
            overlay = null
            _windowScans.target = null
            _windowScans.clear()
            _host.closeWizard()
            wizardRig.clearPlans()
            wizardRig.stopFixtures()
        }

        function part(name) {
            return findChild(overlay, name)
        }

        function openAdd(apps) {
            const plan = wizardRig.addPlan("Clicked", ZMMFTH.ruleType.JustBlock, ZMMFP.planStatus.Disabled, ZMMFP.blockingType.BlockTargets)
            _host.open(wizardRig.indexOf(plan), apps ? 2 : 1)
            _host.clickInPage("addTargetButton")
            const overlays = _host.button("planWizardOverlayStack")
            tryVerify(function() { return overlays.depth === 1 && !overlays.busy })
            overlay = overlays.currentItem
            return apps ? controllerPlanWizard.currentPlan.applicationsHandler : controllerPlanWizard.currentPlan.websitesHandler
        }

        function showTab(index) {
            waitForItemPolished(part("addTargetTabs").contentItem)
            mouseClick(part("addTargetTab" + index))
            compare(overlay.currentTab, index)
        }

        // A row of the table once it knows its model row (told after each fill).
        function clickRow(list, row) {
            list.positionViewAtIndex(row, ListView.Contain)
            waitForItemPolished(list)
            tryVerify(function() { return list.itemAtIndex(row) !== null && list.itemAtIndex(row).rowIndex === row })
            mouseClick(list.itemAtIndex(row), list.width * 0.6, 25)
        }

        function values(handler) {
            const out = []
            for (let i = 0; i < handler.getTargetListCount(true); ++i)
                out.push(handler.getTargetType(true, i) + "|" + handler.getTargetName(true, i))
            return out
        }

        // Three lines from the clipboard with Ctrl+V, one typed with Enter, one left in the field, then Done.
        function test_pasteTypeAndDone() {
            const handler = openAdd(false)
            showTab(1)
            wizardRig.setClipboard("paste-one.example\r\npaste-two.example\r\n\r\npaste-three.example\r\n")
            const field = part("typedTargetsField")
            mouseClick(field)
            keySequence(StandardKey.Paste)
            tryCompare(field.parent, "count", 3)
            compare(field.text, "")
            for (const character of "typed.example")
                keyClick(character)
            keyClick(Qt.Key_Return)
            compare(field.parent.count, 4)
            for (const character of "last.example")
                keyClick(character)
            mouseClick(part("addTargetDoneButton"))
            tryVerify(function() { return _host.button("planWizardOverlayStack").depth === 0 })
            compare(values(handler), ["URL|typed.example", "URL|paste-one.example", "URL|paste-two.example", "URL|paste-three.example",
                                      "URL|last.example"])
        }

        // A test window is listed with its title and class, and picked by its title.
        function test_openWindows() {
            verify(wizardRig.openWindow("Quarterly report", "ReportViewer"))
            _windowScans.target = windowControllerMain
            const handler = openAdd(true)
            showTab(2)
            compare(_windowScans.count, 1)
            const table = part("recentTargetsTable")
            let row = -1
            tryVerify(function() {
                for (let i = 0; i < table.model.count; ++i) {
                    if (table.model.get(i).data.get(3).value === "Quarterly report")
                        row = i
                }
                return row >= 0
            })
            compare(table.model.get(row).data.get(4).value, "ReportViewer")
            compare(part("targetTypeBox").currentText, "Process Name")
            part("targetTypeBox").activated(2)
            compare(part("targetTypeBox").currentText, "Window Title")
            compare(_windowScans.count, 2)
            const list = table.contentItem
            clickRow(list, row)
            verify(table.selectionModel.get(row).selected)
            showTab(0)
            showTab(2)
            compare(_windowScans.count, 3)
            // Read anew: the selection went with it.
            verify(!table.selectionModel.get(row).selected)
            clickRow(list, row)
            mouseClick(part("addTargetDoneButton"))
            tryVerify(function() { return _host.button("planWizardOverlayStack").depth === 0 })
            compare(values(handler), ["Window Title|Quarterly report"])
        }
    }
}
