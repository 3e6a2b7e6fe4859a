import QtQuick
import QtQuick.Controls
import QtTest
import "qrc:/QML/Items"

// The older wizard's target table on the real plan wizard's current plan:
// what its list takes and refuses, the match combo's two tables read and
// written through the keys, the row's own entry among twins, the column
// widths, and the owner's signals in predefined mode.
Item {
    id: _root

    width: 800
    height: 500

    Component {
        id: _table

        WizardTable {
            x: 10
            y: 10
            width: 600
            height: 300
        }
    }

    Component {
        id: _spy

        SignalSpy {}
    }

    TestCase {
        name: "ItemsWizardTable"
        when: windowShown

        function spy(target, signalName) {
            return createTemporaryObject(_spy, _root, {target: target, signalName: signalName})
        }

        function lists() {
            const plan = controllerPlanWizard.currentPlan
            return [plan.applicationsHandler, plan.websitesHandler]
        }

        function cleanup() {
            for (const list of lists()) {
                for (const side of [true, false]) {
                    while (list.getTargetListCount(side) > 0)
                        list.removeTarget(side, 0)
                }
            }
        }

        function row(table, index) {
            return findChild(table, "row" + index)
        }

        // The owner's part: the rows of a side from the list's entries.
        function fill(table, list, side) {
            for (let i = 0; i < list.getTargetListCount(side); ++i)
                table.appendRow(list.getTargetType(side, i), list.getTargetName(side, i), side)
        }

        function test_append_data() {
            return [
                {tag: "application block", sites: false, block: true, type: "Process Name", value: "steam", taken: true},
                {tag: "website allow", sites: true, block: false, type: "URL", value: "docs.example.org", taken: true},
                {tag: "allow star, too broad", sites: true, block: false, type: "URL", value: "*", taken: false},
                {tag: "allow wildcards only, too broad", sites: false, block: false, type: "Window Title", value: "?*?", taken: false},
                {tag: "block star", sites: true, block: true, type: "URL", value: "*", taken: true}
            ]
        }

        function test_append(data) {
            const table = createTemporaryObject(_table, _root, {isSites: data.sites, isBlockModel: data.block})
            const list = lists()[data.sites ? 1 : 0]
            table.appendTarget(data.type, data.value)
            const count = data.taken ? 1 : 0
            compare(list.getTargetListCount(data.block), count)
            compare(list.getTargetListCount(!data.block), 0)
            compare(findChild(table, "listView").count, count)
            if (!data.taken)
                return
            // The three-argument form: Contains whatever the type.
            compare(list.getMatchType(data.block, 0), 0)
            compare(list.getTargetName(data.block, 0), data.value)
            tryVerify(() => row(table, 0))
            compare(findChild(row(table, 0), "textAreaValue").text, data.value)
            // The same target again is refused and adds no row.
            table.appendTarget(data.type, data.value)
            compare(list.getTargetListCount(data.block), 1)
            compare(findChild(table, "listView").count, 1)
        }

        function test_matchComboTables() {
            const table = createTemporaryObject(_table, _root, {isSites: true})
            const list = lists()[1]
            for (let m = 0; m < 5; ++m)
                verify(list.appendTarget(true, "URL", "site" + m + ".example", m))
            fill(table, list, true)
            // Shown: match type to combo index.
            const shown = [0, 4, 1, 2, 3]
            for (let m = 0; m < 5; ++m) {
                tryVerify(() => row(table, m))
                compare(findChild(row(table, m), "_matchTypeCombo").currentIndex, shown[m], "match type " + m)
            }
            // Chosen with the keys on row 0: combo index to match type.
            const combo = findChild(row(table, 0), "_matchTypeCombo")
            compare(combo.displayText, "Contains")
            combo.forceActiveFocus()
            const written = [0, 2, 3, 4, 1]
            for (let i = 1; i < 5; ++i) {
                keyClick(Qt.Key_Down)
                compare(combo.currentIndex, i)
                compare(list.getMatchType(true, 0), written[i], "combo index " + i)
            }
            compare(combo.displayText, "Regex")
            // The other entries kept theirs.
            compare(list.getMatchType(true, 1), 1)
        }

        // Two entries of one type and value: each row acts on its own.
        function test_twinsActOnTheirOwnEntry() {
            const table = createTemporaryObject(_table, _root, {isSites: true})
            const list = lists()[1]
            verify(list.appendTarget(true, "URL", "news.example", 0))
            verify(list.appendTarget(true, "URL", "news.example", 3))
            fill(table, list, true)
            tryVerify(() => row(table, 1))
            const second = findChild(row(table, 1), "_matchTypeCombo")
            compare(findChild(row(table, 0), "_matchTypeCombo").currentIndex, 0)
            compare(second.currentIndex, 2)
            second.forceActiveFocus()
            keyClick(Qt.Key_Down)
            compare(list.getMatchType(true, 0), 0)
            compare(list.getMatchType(true, 1), 4)
            // Removing the second row removes the second entry.
            mouseClick(findChild(row(table, 1), "removeButton"))
            compare(list.getTargetListCount(true), 1)
            compare(list.getMatchType(true, 0), 0)
            compare(findChild(table, "listView").count, 1)
            // The public removal by type and value takes the first one.
            table.removeTarget("URL", "news.example")
            compare(list.getTargetListCount(true), 0)
            compare(findChild(table, "listView").count, 0)
            // Nothing held: nothing removed, no row lost.
            table.appendRow("URL", "ghost.example", true)
            table.removeTarget("URL", "ghost.example")
            compare(findChild(table, "listView").count, 1)
            tryVerify(() => row(table, 0))
            mouseClick(findChild(row(table, 0), "removeButton"))
            compare(findChild(table, "listView").count, 1)
        }

        function test_columnWidths_data() {
            return [
                {tag: "normal", predefined: false, value: 358, match: true},
                {tag: "predefined", predefined: true, value: 447, match: false}
            ]
        }

        function test_columnWidths(data) {
            const table = createTemporaryObject(_table, _root, {isPredefined: data.predefined})
            table.appendRow("Process Name", "steam", true)
            tryVerify(() => row(table, 0))
            const cells = ["column1", "column2", "column3", "column4"].map(name => findChild(row(table, 0), name))
            const heads = ["header1", "header2", "header3", "header4"].map(name => findChild(table, name))
            compare(cells[0].width, 100)
            compare(cells[1].width, data.value)
            compare(heads[1].width, data.value)
            compare(cells[2].visible, data.match)
            compare(heads[2].visible, data.match)
            compare(cells[3].width, 55)
            // The row spans the table exactly, its borders overlapping.
            compare(cells[3].x + cells[3].width, 600)
            compare(heads[3].x + heads[3].width, 600)
            compare(heads[0].height, 25)
            compare(row(table, 0).height, 30)
            compare(findChild(table, "textLabel").text, "Type")
            // The remove picture is there.
            tryCompare(findChild(row(table, 0), "removeButton"), "status", Image.Ready)
            compare(findChild(row(table, 0), "removeButton").width, 24)
            // The scroll bar stays on though nothing scrolls.
            const bar = findChild(table, "scrollBar")
            verify(bar.visible)
            bar.active = false
            verify(bar.active)
        }

        function test_predefinedTellsTheOwner() {
            const table = createTemporaryObject(_table, _root, {isPredefined: true, isSites: true})
            const appended = spy(table, "targetAppended")
            const removed = spy(table, "targetRemoved")
            const changed = spy(table, "targetChanged")
            table.appendTarget("URL", "video.example")
            table.appendRow("URL", "chat.example", false)
            compare(appended.count, 1)
            compare(appended.signalArguments[0][0], "URL")
            compare(appended.signalArguments[0][1], "video.example")
            compare(findChild(table, "listView").count, 2)
            for (const list of lists()) {
                compare(list.getTargetListCount(true), 0)
                compare(list.getTargetListCount(false), 0)
            }
            tryVerify(() => row(table, 1))
            compare(changed.count, 0)
            mouseClick(findChild(row(table, 1), "removeButton"))
            compare(removed.count, 1)
            compare(removed.signalArguments[0][0], "URL")
            compare(removed.signalArguments[0][1], "chat.example")
            // The owner removes the row.
            compare(findChild(table, "listView").count, 2)
            table.removeRow(1)
            compare(findChild(table, "listView").count, 1)
            // A typed value is reported with the row's index and type.
            const field = findChild(row(table, 0), "textAreaValue")
            field.setFocus()
            keyClick(Qt.Key_End)
            keyClick("s")
            compare(changed.count, 1)
            compare(changed.signalArguments[0][0], 0)
            compare(changed.signalArguments[0][1], "URL")
            compare(changed.signalArguments[0][2], "video.examples")
            // The owner applies it; the field follows the row.
            table.updateRow(0, "Title", "Video")
            compare(field.text, "Video")
            compare(changed.count, 2)
            table.updateRow(5, "Title", "none")
            table.removeRow(5)
            compare(findChild(table, "listView").count, 1)
        }

        function test_sidesAndClearing() {
            const table = createTemporaryObject(_table, _root)
            const list = lists()[0]
            table.appendTarget("Process Name", "steam")
            table.isBlockModel = false
            table.appendTarget("Window Title", "Work notes")
            compare(findChild(table, "listView").count, 1)
            tryVerify(() => row(table, 0) && findChild(row(table, 0), "textAreaValue").text === "Work notes")
            table.isBlockModel = true
            tryVerify(() => row(table, 0) && findChild(row(table, 0), "textAreaValue").text === "steam")
            table.clearTable()
            compare(findChild(table, "listView").count, 0)
            table.isBlockModel = false
            compare(findChild(table, "listView").count, 0)
            compare(list.getTargetListCount(true), 1)
            compare(list.getTargetListCount(false), 1)
        }
    }
}
