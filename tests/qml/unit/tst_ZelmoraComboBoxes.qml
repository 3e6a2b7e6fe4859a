import QtQuick
import QtTest
import Zelmora.UI.Components.Basic as ZMUICB
import Zelmora.UI.Components.Generic as ZMUICG
import Zelmora.UI.Style as ZMUIS
import "../display/Frames.js" as Frames

// The Generic and Basic combo boxes and the object-list box: colours, the
// lookup by value, the dropdown's size and selection, and the rows built
// from a controller's list.
Item {
    id: _root

    width: 400
    height: 600

    ListModel {
        id: _units

        ListElement { value: 0; text: "Minutes" }
        ListElement { value: 1; text: "Hours" }
        ListElement { value: 2; text: "Days" }
    }

    Component {
        id: _generic

        ZMUICG.ZelmoraComboBox {
            x: 20
            y: 20
            width: 140
            model: _units
        }
    }

    Component {
        id: _plainTexts

        ZMUICG.ZelmoraComboBox {
            x: 20
            y: 20
            width: 140
            textRole: ""
            valueRole: ""
            model: ["Process Name", "Window Title", "Window Class"]
        }
    }

    Component {
        id: _basic

        ZMUICB.ZelmoraComboBox {
            x: 20
            y: 20
            width: 140
            model: _units
        }
    }

    Component {
        id: _rows

        ListModel {}
    }

    Component {
        id: _objectList

        ZMUICB.ZelmoraObjectListComboBox {
            x: 20
            y: 20
            width: 126
        }
    }

    Component {
        id: _spy

        SignalSpy {}
    }

    TestCase {
        id: _case
        name: "ZelmoraComboBoxes"
        when: windowShown

        function cleanup() {
            animationClock.release()
        }

        function rowsOf(count) {
            const model = createTemporaryObject(_rows, _root)
            for (let i = 0; i < count; ++i)
                model.append({value: i, text: "Row " + i})
            return model
        }

        // The list's scroll indicator, attached to it and so one of its children.
        function indicatorOf(list) {
            for (let i = 0; i < list.children.length; ++i) {
                if (list.children[i] instanceof ZMUICG.ZelmoraScrollIndicator)
                    return list.children[i]
            }
            return null
        }

        function openPopup(box) {
            box.popup.open()
            Frames.transitioned(_case, box.popup, "opened", true, 220)
            waitForItemPolished(box.popup.contentItem)
        }

        function test_genericDefaults() {
            const box = createTemporaryObject(_generic, _root)
            verify(Qt.colorEqual(box.backgroundColor, "#1A656878"))
            verify(Qt.colorEqual(box.activeBackgroundColor, "transparent"))
            verify(Qt.colorEqual(box.borderColor, "#1A656878"))
            compare(box.activeBorderColor, Qt.color(ZMUIS.ZelmoraTheme.mainColor))
            verify(Qt.colorEqual(box.textColor, "#656878"))
            verify(Qt.colorEqual(box.activeTextColor, "#383941"))
            verify(Qt.colorEqual(box.dropdownBackgroundColor, "#FFFFFF"))
            verify(Qt.colorEqual(box.dropdownListItemColor, "#383941"))
            compare(box.dropdownListItemActiveColor, Qt.color(ZMUIS.ZelmoraTheme.mainColor))
            compare(box.textRole, "text")
            compare(box.valueRole, "value")
            compare(box.height, 40)
            compare(box.implicitHeight, 40)
            compare(box.background.radius, 5)
            compare(box.contentItem.x, 15)
            compare(box.contentItem.x + box.contentItem.width, box.indicator.x - 10)
            compare(box.indicator.x + box.indicator.width, box.width - 10)
            compare(box.displayText, "Minutes")
        }

        function test_indexOfValue_data() {
            return [
                {tag: "first", value: 0, index: 0},
                {tag: "last", value: 2, index: 2},
                {tag: "missing", value: 7, index: -1},
                {tag: "text against number", value: "1", index: -1}
            ]
        }

        function test_indexOfValue(data) {
            const box = createTemporaryObject(_generic, _root)
            compare(box.indexOfValue(data.value), data.index)
            box.currentIndex = box.indexOfValue(data.value)
            compare(box.displayText, data.index < 0 ? "" : _units.get(data.index).text)
        }

        function test_indexOfValueWithoutModel() {
            const box = createTemporaryObject(_generic, _root, {model: null})
            ignoreWarning(/indexOfValue: the combo box has no list model/)
            compare(box.indexOfValue(0), -1)
            box.model = undefined
            ignoreWarning(/indexOfValue: the combo box has no list model/)
            compare(box.indexOfValue(0), -1)
        }

        function test_downLook() {
            const box = createTemporaryObject(_generic, _root, {activeBackgroundColor: "#123456"})
            openPopup(box)
            verify(box.down)
            tryVerify(function() { return Qt.colorEqual(box.background.color, "#123456") }, 1000)
            tryVerify(function() { return Qt.colorEqual(box.background.border.color, box.activeBorderColor) }, 1000)
            tryVerify(function() { return Qt.colorEqual(box.contentItem.color, "#383941") }, 1000)
            verify(Qt.colorEqual(box.indicator.color, "#383941"))
            box.popup.close()
            Frames.transitioned(_case, box.popup, "visible", false, 220)
            verify(Qt.colorEqual(box.indicator.color, "#656878"))
            tryVerify(function() { return Qt.colorEqual(box.background.color, "#1A656878") }, 1000)
        }

        function test_basicColoursFollowTheTheme() {
            const box = createTemporaryObject(_basic, _root)
            compare(box.backgroundColor, ZMUIS.ZelmoraTheme.comboBoxBackgroundColor)
            compare(box.activeBorderColor, ZMUIS.ZelmoraTheme.comboBoxActiveBorderColor)
            compare(box.textColor, ZMUIS.ZelmoraTheme.comboBoxTextColor)
            compare(box.dropdownBackgroundColor, ZMUIS.ZelmoraTheme.comboBoxDropdownBackgroundColor)
            compare(box.dropdownListItemColor, ZMUIS.ZelmoraTheme.comboBoxDropdownListItemColor)
            compare(box.dropdownListItemActiveColor, ZMUIS.ZelmoraTheme.comboBoxDropdownListItemActiveColor)
            const background = box.background.color
            box.enabled = false
            compare(box.textColor, ZMUIS.ZelmoraTheme.comboBoxDisabledTextColor)
            tryVerify(function() { return Qt.colorEqual(box.contentItem.color, ZMUIS.ZelmoraTheme.comboBoxDisabledTextColor) }, 1000)
            verify(Qt.colorEqual(box.indicator.color, ZMUIS.ZelmoraTheme.comboBoxDisabledTextColor))
            verify(Qt.colorEqual(box.background.color, background))
        }

        function test_longTextIsElided() {
            const box = createTemporaryObject(_generic, _root, {model: rowsOf(0)})
            box.model.append({value: 1, text: "A very long choice that does not fit into the box at all"})
            box.currentIndex = 0
            verify(box.contentItem.truncated)
            verify(box.contentItem.width < box.contentItem.implicitWidth)
        }

        function test_popupHeight_data() {
            return [{tag: "three rows", rows: 3}, {tag: "one row", rows: 1}]
        }

        function test_popupHeight(data) {
            const box = createTemporaryObject(_generic, _root, {model: rowsOf(data.rows)})
            openPopup(box)
            compare(box.popup.y, box.height + 2)
            compare(box.popup.width, box.width)
            compare(box.popup.height, data.rows * 40 + (data.rows - 1) * 11 + 40)
            compare(box.popup.topPadding, 15)
            const list = box.popup.contentItem
            verify(!list.interactive)
            verify(!indicatorOf(list).visible)
        }

        function test_longListIsCapped() {
            const box = createTemporaryObject(_generic, _root, {model: rowsOf(20)})
            openPopup(box)
            compare(box.popup.height, _root.height - 20)
            const list = box.popup.contentItem
            verify(list.interactive)
            verify(indicatorOf(list).visible)
        }

        function test_choosingARow() {
            const box = createTemporaryObject(_generic, _root)
            const activated = createTemporaryObject(_spy, _root, {target: box, signalName: "activated"})
            openPopup(box)
            const list = box.popup.contentItem
            const row = list.itemAtIndex(2)
            compare(row.height, 40)
            compare(row.width, list.width)
            compare(row.text, "Days")
            mouseClick(row)
            compare(activated.count, 1)
            compare(activated.signalArguments[0][0], 2)
            compare(box.currentIndex, 2)
            Frames.transitioned(_case, box.popup, "visible", false, 220)
        }

        // The rows of a box over plain texts read as the texts, by the
        // model's shape and its role.
        function test_rowTexts_data() {
            return [
                {tag: "plain texts", component: _plainTexts, texts: ["Process Name", "Window Title", "Window Class"]},
                {tag: "rows with a text role", component: _generic, texts: ["Minutes", "Hours", "Days"]}
            ]
        }

        function test_rowTexts(data) {
            const box = createTemporaryObject(data.component, _root)
            openPopup(box)
            const list = box.popup.contentItem
            for (let i = 0; i < data.texts.length; ++i) {
                compare(list.itemAtIndex(i).text, data.texts[i])
                compare(list.itemAtIndex(i).contentItem.text, data.texts[i])
            }
            mouseClick(list.itemAtIndex(2))
            compare(box.displayText, data.texts[2])
        }

        function test_closingWithoutAChange_data() {
            return [
                {tag: "escape", close: function(box) { keyClick(Qt.Key_Escape) }},
                {tag: "press outside", close: function(box) { mouseClick(_root, 350, 580) }}
            ]
        }

        function test_closingWithoutAChange(data) {
            const box = createTemporaryObject(_basic, _root)
            box.currentIndex = 1
            mouseClick(box)
            Frames.transitioned(_case, box.popup, "opened", true, 220)
            verify(box.down)
            data.close(box)
            Frames.transitioned(_case, box.popup, "visible", false, 220)
            compare(box.currentIndex, 1)
            compare(box.displayText, "Hours")
        }

        function test_keyboardChoice() {
            const box = createTemporaryObject(_basic, _root)
            const activated = createTemporaryObject(_spy, _root, {target: box, signalName: "activated"})
            box.forceActiveFocus()
            keyClick(Qt.Key_Space)
            Frames.transitioned(_case, box.popup, "opened", true, 220)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            compare(box.popup.contentItem.currentIndex, 2)
            keyClick(Qt.Key_Return)
            Frames.transitioned(_case, box.popup, "visible", false, 220)
            compare(box.currentIndex, 2)
            compare(activated.count, 1)
        }

        function test_pressOnPanelBetweenRows() {
            const box = createTemporaryObject(_generic, _root)
            openPopup(box)
            const list = box.popup.contentItem
            // The gap between the first two rows.
            mouseClick(list, list.width / 2, 40 + 5)
            compare(box.currentIndex, 0)
            verify(box.popup.opened)
            // Below the last row, on the panel.
            mouseClick(box.popup.background, box.popup.background.width / 2, box.popup.background.height - 4)
            compare(box.currentIndex, 0)
            verify(box.popup.opened)
            box.popup.close()
        }

        function test_objectListRows() {
            const languages = _root.languagesList()
            verify(languages.count > 1)
            const box = createTemporaryObject(_objectList, _root, {objectList: languages})
            compare(box.count, languages.count)
            for (let i = 0; i < languages.count; ++i) {
                compare(box.model.get(i).value, languages.get(i).value)
                compare(box.model.get(i).text, languages.get(i).text)
            }
            const index = box.indexOfValue("en")
            verify(index >= 0)
            box.currentIndex = index
            compare(box.displayText, languages.get(index).text)
        }

        function test_objectListRebuildsOnlyOnRequest() {
            const source = rowsOf(2)
            const box = createTemporaryObject(_objectList, _root, {objectList: source})
            compare(box.count, 2)
            source.append({value: 2, text: "Row 2"})
            compare(box.count, 2)
            box.prepareData()
            compare(box.count, 3)
            compare(box.model.get(2).text, "Row 2")
        }

        function test_objectListWithoutList_data() {
            return [{tag: "null", list: null}, {tag: "not a list", list: 5}]
        }

        function test_objectListWithoutList(data) {
            ignoreWarning("Data model for ComboBox was not set properly")
            const box = createTemporaryObject(_objectList, _root, {objectList: data.list})
            compare(box.count, 0)
            compare(box.displayText, "")
        }

        // Left unset, the box logs at info level and stays empty until a list comes.
        function test_objectListNotSetYet() {
            const box = createTemporaryObject(_objectList, _root)
            compare(box.count, 0)
            box.objectList = rowsOf(3)
            box.prepareData()
            compare(box.count, 3)
        }
    }

    function languagesList() {
        return languages.languages
    }
}
