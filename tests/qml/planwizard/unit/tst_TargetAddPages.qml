import QtQuick
import QtTest
import Zelmora.Models.Plan as ZMMFP
import Zelmora.Models.PlanRuleHandler as ZMMFTH
import ".."

// "Add Site" and "Add App" over the real wizard frame: recent websites from
// the activity store, the rig's own running processes and installed
// programs, typed and pasted entries at their limits, and Done into the plan.
Item {
    width: 1000
    height: 700

    WizardHost {
        id: _host

        test: _case
    }

    Component {
        id: _spy

        SignalSpy {}
    }

    // The main controller outlives every case: its spies are the file's own.
    SignalSpy {
        id: _runningScans

        signalName: "recentTargetsCurrentChanged"
    }

    SignalSpy {
        id: _installedScans

        signalName: "recentTargetsStartMenuChanged"
    }

    TestCase {
        id: _case

        name: "TargetAddPages"
        when: windowShown

        property var overlay: null

        function cleanup() {
            overlay = null
            _host.closeWizard()
            wizardRig.clearPlans()
            wizardRig.stopFixtures()
            wizardRig.holdSteadyClock(false)
            for (const spy of [_runningScans, _installedScans]) {
                spy.target = null
                spy.clear()
            }
        }

        function step() {
            return _host.frame.currentPage
        }

        function part(name) {
            return findChild(overlay, name)
        }

        // A listed plan on its step, with the add-target page open over it.
        function openAdd(apps, setup) {
            const plan = wizardRig.addPlan("Adding", ZMMFTH.ruleType.JustBlock, ZMMFP.planStatus.Disabled, ZMMFP.blockingType.BlockTargets)
            const handler = apps ? plan.applicationsHandler : plan.websitesHandler
            if (setup)
                setup(handler)
            _host.open(wizardRig.indexOf(plan), apps ? 2 : 1)
            _host.clickInPage("addTargetButton")
            const overlays = _host.button("planWizardOverlayStack")
            tryVerify(function() { return overlays.depth === 1 && !overlays.busy })
            overlay = overlays.currentItem
            return apps ? controllerPlanWizard.currentPlan.applicationsHandler : controllerPlanWizard.currentPlan.websitesHandler
        }

        function overlayOpen() {
            return _host.button("planWizardOverlayStack").depth === 1
        }

        function showTab(index) {
            waitForItemPolished(part("addTargetTabs").contentItem)
            mouseClick(part("addTargetTab" + index))
            compare(overlay.currentTab, index)
        }

        function pickType(position) {
            part("targetTypeBox").activated(position)
        }

        function done() {
            mouseClick(part("addTargetDoneButton"))
        }

        function values(handler, isBlock) {
            const out = []
            for (let i = 0; i < handler.getTargetListCount(isBlock); ++i)
                out.push(handler.getTargetType(isBlock, i) + "|" + handler.getTargetName(isBlock, i))
            return out
        }

        function lines(count, prefix) {
            const out = []
            for (let i = 0; i < count; ++i)
                out.push(prefix + i + ".example.com")
            return out
        }

        function typed() {
            return findChild(overlay, "typedTargetsField").parent
        }

        // The rows of the list tab shown, by their application name.
        function rowNamed(name) {
            const rows = part("recentTargetsTable").model
            for (let i = 0; i < rows.count; ++i) {
                if (rows.get(i).data.get(1).value === name)
                    return i
            }
            return -1
        }

        function clickRow(row) {
            const list = part("recentTargetsTable").contentItem
            list.positionViewAtIndex(row, ListView.Contain)
            waitForItemPolished(list)
            // Each fill tells the rows their model rows at the next turn of the event loop.
            tryVerify(function() { return list.itemAtIndex(row) !== null && list.itemAtIndex(row).rowIndex === row })
            const delegate = list.itemAtIndex(row)
            verify(delegate !== null, "row " + row)
            mouseClick(delegate, delegate.width * 0.6, delegate.height / 2)
        }

        function selected() {
            const selection = part("recentTargetsTable").selectionModel
            const rows = []
            for (let i = 0; i < selection.count; ++i) {
                if (selection.get(i).selected)
                    rows.push(i)
            }
            return rows
        }

        // German tab titles may not fit beside the type choice: it then goes
        // below them, and every tab shows whole inside the bar.
        function test_germanTabsShowWhole_data() {
            return [{tag: "websites", apps: false}, {tag: "applications", apps: true}]
        }

        function test_germanTabsShowWhole(data) {
            try {
                languages.setLocaleRequest("de")
                openAdd(data.apps)
                const tabs = part("addTargetTabs")
                waitForItemPolished(tabs.contentItem)
                for (let i = 0; i < tabs.count; ++i) {
                    const tab = tabs.itemAt(i)
                    const end = tab.mapToItem(tabs, tab.width, 0).x
                    verify(end <= tabs.width + 0.5, tab.text + " ends at " + end + " in " + tabs.width)
                }
                const type = part("targetTypeRow").mapToItem(tabs, 0, 0)
                verify(type.x >= tabs.width || type.y >= tabs.height, "the type choice at " + type)
            } finally {
                languages.setLocaleRequest("en")
            }
        }

        // The type choice draws the stored word in the chosen language and keeps the word.
        function test_typeInTheChosenLanguage() {
            try {
                languages.setLocaleRequest("ja")
                openAdd(true)
                const box = part("targetTypeBox")
                compare(box.currentText, "Process Name")
                compare(box.contentItem.text, "プロセス名")
            } finally {
                languages.setLocaleRequest("en")
            }
        }

        // Recent visits as chips; one in the plan already is shown so and cannot be picked.
        function test_recentWebsites() {
            verify(wizardRig.setVisits(["news.example.com", "video.example.org", "docs.example.net", "mail.example.com"]))
            const handler = openAdd(false, function(h) { h.appendTarget(true, "URL", "news.example.com", 0) })
            compare(overlay.isBlockModel, true)
            compare(part("targetTypeBox").currentText, "URL")
            const chips = [0, 1, 2, 3].map(function(i) { return part("recentChip" + i) })
            waitForItemPolished(chips[0].parent)
            compare(chips.map(function(c) { return c.text }), ["news.example.com", "video.example.org", "docs.example.net", "mail.example.com"])
            verify(chips[0].added && !chips[1].added)
            for (const chip of chips)
                mouseClick(chip)
            mouseClick(chips[2])
            verify(!chips[0].checked)
            done()
            tryVerify(function() { return !overlayOpen() })
            compare(values(handler, true), ["URL|news.example.com", "URL|video.example.org", "URL|mail.example.com"])
        }

        // A new type fills the chips anew with none picked; Done then adds nothing.
        function test_recentWebsitesTypeChange() {
            verify(wizardRig.setVisits(["news.example.com", "video.example.org"]))
            const handler = openAdd(false, function(h) { h.appendTarget(true, "URL", "news.example.com", 0) })
            waitForItemPolished(part("recentChip1").parent)
            mouseClick(part("recentChip1"))
            verify(part("recentChip1").checked)
            pickType(1)
            compare(part("targetTypeBox").currentText, "Title")
            // The chips of the old fill go at the next turn of the event loop.
            tryVerify(function() { return !part("recentChip1").checked && !part("recentChip0").added })
            const changes = createTemporaryObject(_spy, _case, {target: handler, signalName: "changed"})
            done()
            tryVerify(function() { return !overlayOpen() })
            compare(changes.count, 0)
        }

        // Enter adds the trimmed line once; a removed entry comes back; the
        // plan's own are marked; Clear All empties the list and the field.
        function test_typedEntries_data() {
            return [{tag: "websites", apps: false, type: "URL", inPlan: "news.example.com", other: "a.example.com"},
                    {tag: "applications", apps: true, type: "Process Name", inPlan: "arena", other: "notes"}]
        }

        function test_typedEntries(data) {
            openAdd(data.apps, function(h) { h.appendTarget(true, data.type, data.inPlan, 0) })
            showTab(data.apps ? 3 : 1)
            const panel = typed()
            const field = part("typedTargetsField")
            compare(field.placeholderText, data.apps
                    ? "Enter apps here (one per line) Hint: Use the " + windowControllerMain.applicationDisplayName
                      + " Helper to know what to enter (see Help)"
                    : "Enter websites here (one per line)")
            field.children[1].forceActiveFocus()
            for (const text of ["  " + data.other + "  ", data.other, data.inPlan, "   "]) {
                field.text = text
                keyClick(Qt.Key_Return)
            }
            compare(field.text, "")
            compare(panel.count, 2)
            compare(field.placeholderText, "Type Another")
            const list = part("typedTargetsList")
            waitForItemPolished(list)
            compare(list.itemAtIndex(0).text, data.inPlan)
            verify(list.itemAtIndex(0).added)
            compare(list.itemAtIndex(1).text, data.other)
            verify(!list.itemAtIndex(1).added)
            // Removed, then typed again: listed again, marked again.
            panel.removeAt(0)
            field.text = data.inPlan
            keyClick(Qt.Key_Enter)
            compare(panel.count, 2)
            waitForItemPolished(list)
            verify(list.itemAtIndex(0).added)
            // The marks follow the type.
            pickType(data.apps ? 0 : 1)
            waitForItemPolished(list)
            verify(!list.itemAtIndex(0).added)
            field.text = "left in the field"
            mouseClick(part("clearAllButton"))
            compare(panel.count, 0)
            compare(field.text, "")
        }

        // Pastes at the limits: a paste of at most the limit adds its new lines on top, each once.
        function test_pastes_data() {
            return [
                {tag: "websites, 20000 lines", apps: false, paste: lines(20000, "s").join("\n"), count: 20001, limit: false},
                {tag: "websites, 20001 lines", apps: false, paste: lines(20001, "s").join("\n"), count: 1, limit: true},
                {tag: "applications, 5000 lines", apps: true, paste: lines(5000, "a").join("\n"), count: 5001, limit: false},
                {tag: "applications, 5001 lines", apps: true, paste: lines(5001, "a").join("\n"), count: 1, limit: true},
                {tag: "CR LF and blank lines", apps: false, paste: "one.example\r\n\r\n  \r\ntwo.example\r\nthree.example\r\n", count: 4,
                 limit: false, first: ["one.example", "two.example", "three.example", "typed.example"]},
                {tag: "CR and duplicates", apps: true, paste: "typed.example\rarena\r arena\rarena", count: 3, limit: false,
                 first: ["arena", " arena", "typed.example"]}
            ]
        }

        function test_pastes(data) {
            openAdd(data.apps)
            showTab(data.apps ? 3 : 1)
            const panel = typed()
            const field = part("typedTargetsField")
            field.text = "typed.example"
            compare(panel.count, 0)
            field.children[1].forceActiveFocus()
            keyClick(Qt.Key_Return)
            field.text = data.paste
            compare(field.text, "")
            compare(panel.count, data.count)
            compare(part("limitReachedDialog").opened || part("limitReachedDialog").visible, data.limit)
            if (data.limit) {
                const dialog = part("limitReachedDialog")
                compare(dialog.contentChildren[0].text, "For safety, please add maximum " + (data.apps ? 5000 : 20000) + " entries at a time.")
                dialog.activateButton(0)
                tryVerify(function() { return !dialog.visible })
            }
            if (data.first) {
                const list = part("typedTargetsList")
                waitForItemPolished(list)
                compare([0, 1, 2, 3].slice(0, data.count).map(function(i) { return list.itemAtIndex(i).text }), data.first)
            }
        }

        // Done on "Add Your Own": the entries not in the plan, then the field's
        // line (without a pasted line break), all in one call.
        function test_typedDone_data() {
            return [{tag: "a line without Enter", field: "solo.example.com", added: ["URL|solo.example.com"]},
                    {tag: "a pasted line with its line break", field: "solo.example.com\r\n", added: ["URL|solo.example.com"]},
                    {tag: "the field holds a listed entry", field: "b.example.com", entries: ["b.example.com", "c.example.com"],
                     added: ["URL|b.example.com", "URL|c.example.com"]},
                    {tag: "entries and the field", field: "solo.example.com", entries: ["b.example.com", "news.example.com"],
                     added: ["URL|b.example.com", "URL|solo.example.com"]},
                    {tag: "empty field", field: "  ", added: []}]
        }

        function test_typedDone(data) {
            const handler = openAdd(false, function(h) { h.appendTarget(true, "URL", "news.example.com", 0) })
            showTab(1)
            const field = part("typedTargetsField")
            if (data.entries)
                field.text = data.entries.join("\n")
            field.text = data.field
            const changes = createTemporaryObject(_spy, _case, {target: handler, signalName: "changed"})
            done()
            tryVerify(function() { return !overlayOpen() })
            compare(changes.count, data.added.length > 0 ? 1 : 0)
            compare(values(handler, true), ["URL|news.example.com"].concat(data.added))
        }

        // "Done" takes at most 5001 values; above that the page stays open with the limit.
        function test_applicationsDoneLimit_data() {
            return [{tag: "5001 values", extra: 0, added: true}, {tag: "5002 values", extra: 1, added: false}]
        }

        function test_applicationsDoneLimit(data) {
            const handler = openAdd(true)
            showTab(3)
            const field = part("typedTargetsField")
            field.text = lines(5000, "a").join("\n")
            field.children[1].forceActiveFocus()
            for (let i = 0; i < data.extra; ++i) {
                field.text = "extra" + i
                keyClick(Qt.Key_Return)
            }
            field.text = "last"
            done()
            if (data.added) {
                tryVerify(function() { return !overlayOpen() })
                compare(handler.getTargetListCount(true), 5001)
            } else {
                verify(overlayOpen())
                tryVerify(function() { return part("limitReachedDialog").opened })
                compare(handler.getTargetListCount(true), 0)
            }
        }

        // The rig's own processes, picked by the type's value: paths unconverted, or names.
        function test_runningProcesses_data() {
            return [{tag: "process paths", position: 2, type: "Process Path"},
                    {tag: "process names", position: 1, type: "Process Name"}]
        }

        function test_runningProcesses(data) {
            const napper = wizardRig.startProcess("napper")
            const dozer = wizardRig.startProcess("dozer")
            verify(napper !== "" && dozer !== "")
            const handler = openAdd(true)
            compare(part("targetTypeBox").currentText, "Process Name")
            pickType(data.position)
            compare(part("targetTypeBox").currentText, data.type)
            const rows = part("recentTargetsTable").model
            const first = rowNamed("dozer")
            const second = rowNamed("napper")
            verify(first >= 0 && second > first, "dozer " + first + ", napper " + second)
            compare(rows.get(second).data.get(3).value, utilsFunctions.normalizePath(napper))
            clickRow(second)
            clickRow(first)
            compare(selected(), [first, second])
            done()
            tryVerify(function() { return !overlayOpen() })
            compare(values(handler, true), data.position === 2 ? ["Process Path|" + dozer, "Process Path|" + napper]
                                                               : ["Process Name|dozer", "Process Name|napper"])
        }

        // A row whose value is in the plan is marked and cannot be picked, until the type changes.
        function test_addedRowsNotSelectable() {
            wizardRig.startProcess("napper")
            wizardRig.startProcess("dozer")
            openAdd(true, function(h) { h.appendTarget(true, "Process Name", "napper", 2) })
            const rows = part("recentTargetsTable").model
            const napper = rowNamed("napper")
            verify(rows.get(napper).preventSelection)
            verify(!rows.get(rowNamed("dozer")).preventSelection)
            clickRow(napper)
            compare(selected(), [])
            clickRow(rowNamed("dozer"))
            compare(selected(), [rowNamed("dozer")])
            clickRow(rowNamed("dozer"))
            compare(selected(), [])
            pickType(2)
            verify(!rows.get(rowNamed("napper")).preventSelection)
            clickRow(rowNamed("napper"))
            compare(selected(), [rowNamed("napper")])
        }

        // The type keeps its position across the tabs; beyond a tab's list there is none.
        function test_typeKeptByPosition() {
            const handler = openAdd(true)
            compare(part("targetTypeBox").currentText, "Process Name")
            pickType(2)
            showTab(2)
            compare(part("targetTypeBox").currentText, "Window Title")
            showTab(0)
            compare(part("targetTypeBox").currentText, "Process Path")
            showTab(2)
            pickType(3)
            compare(overlay.currentType, "Window Class")
            showTab(1)
            compare(part("targetTypeBox").currentIndex, -1)
            compare(overlay.currentType, "")
            showTab(3)
            compare(part("targetTypeBox").currentText, "Window Title")
            showTab(1)
            const changes = createTemporaryObject(_spy, _case, {target: handler, signalName: "changed"})
            done()
            tryVerify(function() { return !overlayOpen() })
            compare(changes.count, 0)
        }

        // Installed programs from the rig's folder, by name, with their paths.
        function test_installedApps() {
            verify(wizardRig.useInstalledPrograms(["racer", "arena", "notes"]))
            const handler = openAdd(true)
            showTab(1)
            const rows = part("recentTargetsTable").model
            compare(rows.count, 3)
            compare([0, 1, 2].map(function(i) { return rows.get(i).data.get(1).value }), ["arena", "notes", "racer"])
            verify(String(rows.get(0).data.get(0).value).indexOf("image://pixmap/") === 0)
            pickType(2)
            clickRow(1)
            done()
            tryVerify(function() { return !overlayOpen() })
            compare(values(handler, true), ["Process Path|" + wizardRig.installedPath("notes")])
        }

        // Processes and installed programs are scanned once a minute per page;
        // a new page scans again. (Open windows, scanned every time: on Xvfb.)
        function test_refreshGuards() {
            wizardRig.holdSteadyClock(true)
            const running = _runningScans
            const installed = _installedScans
            running.target = windowControllerMain
            installed.target = windowControllerMain
            openAdd(true)
            compare(running.count, 1)
            // A process started after the scan is not shown within the minute.
            wizardRig.startProcess("latecomer")
            showTab(1)
            showTab(3)
            showTab(0)
            showTab(1)
            compare([running.count, installed.count], [1, 1])
            compare(rowNamed("latecomer"), -1)
            showTab(0)
            compare(rowNamed("latecomer"), -1)
            wizardRig.advanceSteadyClock(59999)
            showTab(3)
            showTab(0)
            compare(running.count, 1)
            wizardRig.advanceSteadyClock(1)
            showTab(3)
            showTab(0)
            compare(running.count, 2)
            verify(rowNamed("latecomer") >= 0)
            // Closed and opened again within the minute: scanned again.
            mouseClick(part("addTargetCancelButton"))
            tryVerify(function() { return !overlayOpen() })
            _host.clickInPage("addTargetButton")
            const overlays = _host.button("planWizardOverlayStack")
            tryVerify(function() { return overlays.depth === 1 && !overlays.busy })
            overlay = overlays.currentItem
            showTab(1)
            compare([running.count, installed.count], [3, 2])
            wizardRig.holdSteadyClock(false)
        }
    }
}
