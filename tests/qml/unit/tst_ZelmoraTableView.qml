import QtQuick
import QtQuick.Controls
import QtTest
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS
import Zelmora.Common.TargetListHandler 1.0
import Zelmora.Models.Common 1.0
import "../display/Frames.js" as Frames

// The table view against a real TargetListModel over a real target list:
// cells filled through the model's invokables, the filter with callbacks that
// still get the list's rows, edits through the model, and the cell-list mode
// with its selection.
Item {
    id: _root

    width: 800
    height: 600

    property var calls: []
    readonly property var matchWords: ["Contains", "Regex", "Exact", "Starts With", "Ends With"]

    TargetListHandler {
        id: _handler
    }

    TargetListModel {
        id: _targets

        handler: _handler
        isBlock: true
        typeOptions: ["URL", "Title"]
    }

    Component {
        id: _targetTable

        ZMUIC.ZelmoraTableView {
            width: 800
            height: 500
            isTargetsPage: true
            model: _targets
            columnsCount: 4
            columns: [
                {text: "Type", proportion: 2, delegateType: ZMUIC.ZelmoraTableView.DelegateType.DelegateTypeComboBox,
                 callback: (row, column, text) => {
                     _root.calls.push([row, column, text])
                     _targets.updateTarget(row, text, _targets.getValue(row))
                 }},
                {text: "Value", proportion: 5, delegateType: ZMUIC.ZelmoraTableView.DelegateType.DelegateTypeTextInput,
                 tooltip: "The address or a part of it",
                 callback: (row, column, text) => {
                     _root.calls.push([row, column, text])
                     _targets.updateTarget(row, _targets.getType(row), text)
                 }},
                {text: "Match", proportion: 2, delegateType: ZMUIC.ZelmoraTableView.DelegateType.DelegateTypeComboBox,
                 callback: (row, column, text) => {
                     _root.calls.push([row, column, text])
                     _targets.setMatchType(row, _root.matchWords.indexOf(text))
                 }},
                {text: "", proportion: 1, delegateType: ZMUIC.ZelmoraTableView.DelegateType.DelegateTypeIcon,
                 callback: (row, column, text) => {
                     _root.calls.push([row, column, text])
                     _targets.removeTarget(row)
                 }}
            ]
        }
    }

    Component {
        id: _cellTable

        ZMUIC.ZelmoraTableView {
            width: 800
            height: 400
            allowSelection: true
            columnsCount: 3
            columns: [
                {text: "", proportion: 1, delegateType: ZMUIC.ZelmoraTableView.DelegateType.DelegateTypeCheckBox,
                 callback: (row, column, checked) => _root.calls.push([row, column, checked])},
                {text: "Name", proportion: 4, delegateType: ZMUIC.ZelmoraTableView.DelegateType.DelegateTypeLabel},
                {text: "Kind", proportion: 2, delegateType: ZMUIC.ZelmoraTableView.DelegateType.DelegateTypeLabel},
                {text: "Hidden", proportion: 3, delegateType: ZMUIC.ZelmoraTableView.DelegateType.DelegateTypeLabel}
            ]
        }
    }

    TestCase {
        id: _case
        name: "ZelmoraTableView"
        when: windowShown

        function init() {
            _root.calls = []
            while (_handler.getTargetListCount(true) > 0)
                _handler.removeTarget(true, 0)
            _handler.appendTargets(true, [
                {type: "URL", value: "xABCx", matchType: 1},
                {type: "URL", value: "xyz", matchType: 2},
                {type: "Title", value: "abc news", matchType: 7},
                {type: "URL", value: "video.example.org", matchType: 3},
                {type: "Keyword", value: "games", matchType: 4}
            ])
            compare(_targets.count, 5)
        }

        function findAll(item, test, found) {
            found = found || []
            if (test(item))
                found.push(item)
            for (let i = 0; i < item.children.length; ++i)
                findAll(item.children[i], test, found)
            return found
        }

        function rowAt(table, index) {
            return table.contentItem.itemAtIndex(index)
        }

        function cellAt(table, index, column) {
            const row = rowAt(table, index)
            return row ? findAll(row, i => i.hasOwnProperty("itemData") && i.columnIndex === column)[0] : null
        }

        function editorOf(cell) {
            return findAll(cell, i => i instanceof TextInput)[0]
        }

        function comboOf(cell) {
            return findAll(cell, i => i instanceof ComboBox)[0]
        }

        function shownValues(table) {
            const values = []
            for (let i = 0; i < table.contentItem.count; ++i) {
                const cell = cellAt(table, i, 1)
                values.push(cell ? cell.itemData.value : null)
            }
            return values
        }

        function makeTargetTable() {
            const table = createTemporaryObject(_targetTable, _root)
            Frames.drawn(_case, table)
            return table
        }

        function test_targetCells() {
            const table = makeTargetTable()
            compare(table.contentItem.count, 5)
            const type = cellAt(table, 0, 0)
            verify(type.ready)
            compare(type.itemData.value, "URL")
            compare(comboOf(type).currentText, "URL")
            compare(comboOf(type).count, 2)
            compare(editorOf(cellAt(table, 0, 1)).text, "xABCx")
            compare(comboOf(cellAt(table, 0, 2)).currentText, "Regex")
            compare(comboOf(cellAt(table, 1, 2)).currentText, "Exact")
            // A stored match type outside 0 to 4 reads as Contains.
            compare(cellAt(table, 2, 2).itemData.value, "Contains")
            compare(cellAt(table, 2, 2).itemData.model, ["Contains", "Exact", "Starts With", "Ends With", "Regex"])
            compare(cellAt(table, 0, 3).itemData.value, "qrc:/resources/icons/list_entry_remove_icon.svg")
            // A type word that is not offered leaves the chooser empty.
            compare(comboOf(cellAt(table, 4, 0)).currentIndex, -1)
            compare(findAll(comboOf(cellAt(table, 4, 0)), i => i.type === ZMUIC.ZelmoraLabel.Type.TypeComboBox)[0].text, "")
            // Filling the cells called nothing back.
            compare(_root.calls.length, 0)
        }

        function test_filter_data() {
            return [
                {tag: "letter case ignored", filter: "abc", values: ["xABCx", "abc news"]},
                {tag: "type word searched", filter: "url", values: ["xABCx", "xyz", "video.example.org"]},
                {tag: "type and value", filter: "url x", values: ["xABCx", "xyz"]},
                {tag: "nothing", filter: "nothing like it", values: []}
            ]
        }

        function test_filter(data) {
            const table = makeTargetTable()
            const field = findAll(table, i => i.placeholderText === "Filter...")[0]
            field.text = data.filter
            compare(table.filterText, data.filter)
            tryCompare(table.contentItem, "count", data.values.length)
            Frames.drawn(_case, table)
            compare(shownValues(table), data.values)
            // Emptied again: every row.
            field.text = ""
            tryCompare(table.contentItem, "count", 5)
            Frames.drawn(_case, table)
            compare(shownValues(table), ["xABCx", "xyz", "abc news", "video.example.org", "games"])
        }

        function test_removeUnderFilterGivesListRow() {
            const table = makeTargetTable()
            table.filterText = "url"
            tryCompare(table.contentItem, "count", 3)
            Frames.drawn(_case, table)
            const remove = cellAt(table, 1, 3)
            compare(remove.rowIndex, 1)
            mouseClick(cellAt(table, 2, 3))
            compare(_root.calls.length, 1)
            compare(_root.calls[0][0], 3)
            compare(_handler.getTargetListCount(true), 4)
            tryCompare(table.contentItem, "count", 2)
            Frames.drawn(_case, table)
            compare(shownValues(table), ["xABCx", "xyz"])
            // Rows below a removed one move up and refresh.
            table.filterText = ""
            tryCompare(table.contentItem, "count", 4)
            mouseClick(cellAt(table, 0, 3))
            tryCompare(table.contentItem, "count", 3)
            Frames.drawn(_case, table)
            compare(shownValues(table), ["xyz", "abc news", "games"])
            compare(cellAt(table, 0, 1).rowIndex, 0)
        }

        function test_editReportsEveryKeystroke() {
            const table = makeTargetTable()
            const editor = editorOf(cellAt(table, 1, 1))
            mouseClick(editor)
            verify(editor.activeFocus)
            editor.cursorPosition = editor.text.length
            keyClick(Qt.Key_W)
            keyClick(Qt.Key_Q)
            compare(_root.calls.length, 2)
            compare(_root.calls[0], [1, 1, "xyzw"])
            compare(_root.calls[1], [1, 1, "xyzwq"])
            compare(_targets.getValue(1), "xyzwq")
            // The edit rebuilt no row: the field keeps its focus.
            verify(editor.activeFocus)
        }

        function test_editUnderFilterDropsRow() {
            const table = makeTargetTable()
            table.filterText = "x"
            tryCompare(table.contentItem, "count", 3)
            Frames.drawn(_case, table)
            const editor = editorOf(cellAt(table, 1, 1))
            compare(editor.text, "xyz")
            mouseClick(editor)
            editor.selectAll()
            keyClick(Qt.Key_Q)
            compare(_targets.getValue(1), "q")
            tryCompare(table.contentItem, "count", 2)
            Frames.drawn(_case, table)
            compare(shownValues(table), ["xABCx", "video.example.org"])
        }

        // The chooser is made on its first press, by the pointer or by Space.
        function test_pickMatchWord_data() {
            return [{tag: "clicked", key: false}, {tag: "Space key", key: true}]
        }

        function test_pickMatchWord(data) {
            const table = makeTargetTable()
            const combo = comboOf(cellAt(table, 0, 2))
            compare(combo.currentText, "Regex")
            if (data.key) {
                combo.forceActiveFocus()
                keyClick(Qt.Key_Space)
            } else {
                mouseClick(combo)
            }
            tryCompare(combo.popup, "opened", true)
            const entries = findAll(combo.popup.contentItem, i => i.hasOwnProperty("activeColor"))
                            .sort((a, b) => a.y - b.y).map(i => i.text)
            compare(entries, ["Contains", "Exact", "Starts With", "Ends With", "Regex"])
            const exact = findAll(combo.popup.contentItem, i => i.hasOwnProperty("activeColor") && i.text === "Exact")[0]
            verify(Qt.colorEqual(exact.color, ZMUIS.ZelmoraTheme.dropdownListItemColor))
            mouseClick(exact)
            compare(_root.calls.length, 1)
            compare(_root.calls[0], [0, 2, "Exact"])
            compare(_targets.getMatchType(0), 2)
            tryCompare(combo.popup, "visible", false)
        }

        function test_readOnlyAndDisableIcon() {
            const table = makeTargetTable()
            table.readOnly = true
            for (const column of [0, 1, 2]) {
                verify(!cellAt(table, 0, column).enabled)
                compare(cellAt(table, 0, column).opacity, 0.5)
            }
            verify(cellAt(table, 0, 3).enabled)
            table.readOnly = false
            table.disableIcon = true
            verify(!cellAt(table, 0, 3).enabled)
            compare(cellAt(table, 0, 3).opacity, 0.5)
            verify(cellAt(table, 0, 1).enabled)
            mouseClick(cellAt(table, 0, 3))
            compare(_root.calls.length, 0)
        }

        function test_modelResetRebuildsRows() {
            const table = makeTargetTable()
            // An edit through another model over the same list resets this one.
            _handler.updateTarget(true, 2, "Title", "changed elsewhere")
            Frames.drawn(_case, table)
            compare(cellAt(table, 2, 1).itemData.value, "changed elsewhere")
            _handler.appendTarget(true, "URL", "added.example.com", 0)
            tryCompare(table.contentItem, "count", 6)
            Frames.drawn(_case, table)
            compare(shownValues(table)[5], "added.example.com")
            compare(_root.calls.length, 0)
        }

        function test_scrollingLongList() {
            const many = []
            for (let i = 0; i < 300; ++i)
                many.push({type: "URL", value: "site-" + i + ".example.com", matchType: 0})
            _handler.appendTargets(true, many)
            const table = makeTargetTable()
            const list = table.contentItem
            for (const y of [2000, 9000, list.contentHeight - list.height, 500]) {
                list.contentY = y
                Frames.drawn(_case, table)
                const first = list.indexAt(10, y + 10)
                for (let i = first; i < first + 6 && i < list.count; ++i) {
                    const cell = cellAt(table, i, 1)
                    compare(cell.rowIndex, i)
                    compare(editorOf(cell).text, _targets.getValue(i))
                    compare(comboOf(cellAt(table, i, 2)).currentText,
                            ["Contains", "Regex", "Exact", "Starts With", "Ends With"][_targets.getMatchType(i)] || "Contains")
                }
            }
            compare(_root.calls.length, 0)
        }

        // A table whose rows run past it shows its scroll bar at rest; one
        // whose rows fit shows none.
        function test_scrollBarShownAtRest_data() {
            return [
                {tag: "rows past the view", rows: 60, shown: true},
                {tag: "rows that fit", rows: 2, shown: false}
            ]
        }

        function test_scrollBarShownAtRest(data) {
            const rows = []
            for (let i = 0; i < data.rows; ++i)
                rows.push({type: "URL", value: "site-" + i + ".example.com", matchType: 0})
            _handler.appendTargets(true, rows)
            const table = makeTargetTable()
            const bar = table.contentItem.ScrollBar.vertical
            verify(!table.contentItem.moving)
            const drawn = bar.visible && bar.contentItem.visible && bar.contentItem.opacity > 0.5
            compare(drawn, data.shown)
        }

        function near(actual, expected, message) {
            verify(Math.abs(actual - expected) <= 1, (message || "") + " " + actual + " is not about " + expected)
        }

        function test_columnWidthsAndFilterPlace() {
            const table = makeTargetTable()
            const inner = table.width - 48
            const row = rowAt(table, 0)
            near(cellAt(table, 0, 0).width, inner * 0.2)
            near(cellAt(table, 0, 1).width, inner * 0.5)
            near(cellAt(table, 0, 1).mapToItem(row, 0, 0).x, 16 + inner * 0.2)
            const field = findAll(table, i => i.placeholderText === "Filter...")[0]
            near(field.x, 16 + inner * 0.2)
            near(field.width, inner * 0.5)
            compare(field.parent.height, 36)
            compare(table.headerHeight, 50)
            compare(row.height, 50)
            compare(table.contentHeight, 5 * 50)
        }

        function test_headerTooltip() {
            const table = makeTargetTable()
            const titles = findAll(table, i => i.type === ZMUIC.ZelmoraLabel.Type.TypeTableViewHeader).map(i => i.text)
            compare(titles, ["Type", "Value", "Match", ""])
            const icons = findAll(table, i => i instanceof Image && i.source.toString().indexOf("tooltip_icon") >= 0)
            compare(icons.length, 1)
            const tip = findAll(icons[0], i => i.hasOwnProperty("alignment"))[0] || Array.from(icons[0].children).filter(c => c.hasOwnProperty("alignment"))[0]
            verify(!tip || !tip.visible)
            mouseClick(icons[0])
            const shown = Array.from(icons[0].data).filter(c => c.hasOwnProperty("alignment"))[0]
            verify(shown.visible)
            compare(shown.text, "The address or a part of it")
            compare(shown.timeout, 10000)
            verify(Qt.colorEqual(shown.backgroundColor, ZMUIS.ZelmoraTheme.tooltipBackgroudColor))
            shown.visible = false
        }

        function makeCellTable() {
            const table = createTemporaryObject(_cellTable, _root)
            const rows = [
                {name: "Editor", kind: "Application", checked: true, prevent: false},
                {name: "A name far too long for its column to show in full, so it ends in an ellipsis", kind: "Application", checked: false, prevent: false},
                {name: "Already in the plan", kind: "Website", checked: false, prevent: true},
                {name: "First line\nSecond line\nThird line", kind: "Website", checked: false, prevent: false}
            ]
            for (const r of rows) {
                table.model.append({preventSelection: r.prevent, data: [{value: r.checked}, {value: r.name}, {value: r.kind}]})
                table.selectionModel.append({selected: false})
            }
            Frames.drawn(_case, table)
            return table
        }

        function test_cellListSelection() {
            const table = makeCellTable()
            const row = rowAt(table, 0)
            const tint = Array.from(row.children).filter(c => c instanceof Rectangle)[1]
            compare(tint.opacity, 0)
            mouseClick(cellAt(table, 0, 1))
            verify(table.selectionModel.get(0).selected)
            verify(row.selected)
            tryCompare(tint, "opacity", 0.12, 1000)
            mouseClick(cellAt(table, 0, 2))
            verify(!table.selectionModel.get(0).selected)
            // A row that cannot be selected keeps its own tint and takes no click.
            const blocked = rowAt(table, 2)
            const blockedTint = Array.from(blocked.children).filter(c => c instanceof Rectangle)[1]
            verify(Qt.colorEqual(blockedTint.color, "#0CB817"))
            compare(blockedTint.opacity, 0.12)
            verify(!Array.from(blocked.children).filter(c => c instanceof Rectangle)[0].visible)
            mouseClick(cellAt(table, 2, 1))
            verify(!table.selectionModel.get(2).selected)
        }

        function test_cellListCheckBox() {
            const table = makeCellTable()
            const box = findAll(cellAt(table, 0, 0), i => i.hasOwnProperty("smallMargin"))[0]
            verify(box.checked)
            compare(box.width, 33)
            mouseClick(box)
            compare(_root.calls.length, 1)
            compare(_root.calls[0], [0, 0, false])
            // The selection is left alone: the click went to the box.
            verify(!table.selectionModel.get(0).selected)
        }

        function test_cellListLabels() {
            const table = makeCellTable()
            const label = findAll(cellAt(table, 1, 1), i => i.hasOwnProperty("type"))[0]
            verify(label.truncated)
            compare(label.lineCount, 1)
            const lines = findAll(cellAt(table, 3, 1), i => i.hasOwnProperty("type"))[0]
            compare(lines.lineCount, 2)
            // Four descriptions, three drawn: the drawn ones keep their shares.
            const inner = table.width - 48
            near(cellAt(table, 0, 1).width, inner * 0.4)
            verify(!cellAt(table, 0, 3))
        }

        function test_filterWithoutSearchText() {
            const table = makeCellTable()
            table.filterText = "Editor"
            tryCompare(table.contentItem, "count", 0)
            table.filterText = ""
            tryCompare(table.contentItem, "count", 4)
        }
    }
}
