import QtQuick
import QtQuick.Controls
import QtTest
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// The time interval spin box: texts and masks of values, typed times read
// back through the internal clock's parser, the zero replacement, bounds,
// the step blocks, and that only an edit commits.
Item {
    id: _root

    width: 600
    height: 300

    Component {
        id: _box

        ZMUIC.ZelmoraTimeIntevalSpinBox {
            x: 20
            y: 20
        }
    }

    Component {
        id: _spy

        SignalSpy {}
    }

    TestCase {
        name: "ZelmoraTimeIntevalSpinBox"
        when: windowShown

        function fieldOf(box) {
            return box.contentItem
        }

        // Types `text` over the field's start (under the mask the colon is
        // skipped by typing it or passed over).
        function typeAtStart(box, text) {
            const field = fieldOf(box)
            field.forceActiveFocus()
            field.cursorPosition = 0
            for (const character of text)
                keyClick(character)
        }

        function test_defaults() {
            const box = createTemporaryObject(_box, _root)
            compare(box.from, 0)
            compare(box.to, 1438560)
            compare(box.stepSize, 1)
            compare(box.width, 130)
            compare(box.height, 34)
            verify(!box.wheelEnabled)
            compare(box.textSize, UI.fnt(16))
            compare(box.down.indicator.width, 34)
            compare(box.up.indicator.x, 130 - 34)
        }

        function test_texts_data() {
            return [
                {tag: "zero replaced", value: 0, replacement: "None", text: "None", mask: ""},
                {tag: "zero", value: 0, replacement: "", text: "00:00", mask: "99:99"},
                {tag: "59", value: 59, replacement: "None", text: "00:59", mask: "99:99"},
                {tag: "60", value: 60, replacement: "", text: "01:00", mask: "99:99"},
                {tag: "90", value: 90, replacement: "", text: "01:30", mask: "99:99"},
                {tag: "1439", value: 1439, replacement: "", text: "23:59", mask: "99:99"},
                {tag: "1440", value: 1440, replacement: "", text: "24:00", mask: "99:99"},
                {tag: "1500", value: 1500, replacement: "", text: "25:00", mask: "99:99"},
                {tag: "5999", value: 5999, replacement: "", text: "99:59", mask: "99:99"}
            ]
        }

        function test_texts(data) {
            const box = createTemporaryObject(_box, _root, {value: data.value, zeroTextReplacement: data.replacement})
            compare(fieldOf(box).text, data.text)
            compare(fieldOf(box).inputMask, data.mask === "" ? "" : data.mask + "; ")
            if (data.replacement === "" || data.value !== 0)
                compare(box.textFromValue(data.value), data.text.replace(":", " : "))
        }

        function test_typedTimes_data() {
            return [
                {tag: "01:30 by its digits", value: 0, typed: "0130", result: 90},
                {tag: "with the colon typed", value: 0, typed: "01:30", result: 90},
                {tag: "hours above 24 count as 0", value: 0, typed: "3015", result: 15},
                {tag: "minutes above 59 count as 0", value: 0, typed: "1275", result: 720},
                {tag: "24:00", value: 5, typed: "2400", result: 1440}
            ]
        }

        function test_typedTimes(data) {
            const box = createTemporaryObject(_box, _root, {value: data.value})
            const modified = createTemporaryObject(_spy, _root, {target: box, signalName: "valueModified"})
            typeAtStart(box, data.typed)
            keyClick(Qt.Key_Return)
            compare(box.value, data.result)
            compare(modified.count, 1)
        }

        function test_partlyFilledField() {
            const box = createTemporaryObject(_box, _root, {value: 45})
            const field = fieldOf(box)
            field.forceActiveFocus()
            field.selectAll()
            keyClick(Qt.Key_Delete)
            compare(field.text, ":")
            keyClick("2")
            _root.forceActiveFocus()
            compare(box.value, 120)
            compare(field.text, "02:00")
            // 01 with a lone 3 after the colon: the minutes as typed.
            field.forceActiveFocus()
            field.selectAll()
            keyClick(Qt.Key_Delete)
            for (const character of "013")
                keyClick(character)
            keyClick(Qt.Key_Return)
            compare(box.value, 63)
        }

        function test_zeroReplacementField_data() {
            return [
                {tag: "hours and minutes", typed: "130", result: 90},
                {tag: "minutes", typed: "45", result: 45},
                {tag: "letters", typed: "ab", result: 0}
            ]
        }

        function test_zeroReplacementField(data) {
            const box = createTemporaryObject(_box, _root, {zeroTextReplacement: "None", value: 0})
            const field = fieldOf(box)
            compare(field.inputMask, "")
            field.forceActiveFocus()
            field.selectAll()
            for (const character of data.typed)
                keyClick(character)
            compare(field.text, data.typed)
            _root.forceActiveFocus()
            compare(box.value, data.result)
            compare(field.text, data.result === 0 ? "None" : box.textFromValue(data.result).replace(" : ", ":"))
        }

        function test_clearedUnmaskedFieldShowsReplacement() {
            const box = createTemporaryObject(_box, _root, {zeroTextReplacement: "None"})
            const field = fieldOf(box)
            field.forceActiveFocus()
            field.selectAll()
            keyClick(Qt.Key_Backspace)
            compare(field.text, "None")
        }

        function test_bounds_data() {
            return [
                {tag: "below", typed: "0000", result: 1},
                {tag: "above", typed: "2400", result: 1439}
            ]
        }

        function test_bounds(data) {
            const box = createTemporaryObject(_box, _root, {from: 1, to: 1439, value: 600})
            typeAtStart(box, data.typed)
            keyClick(Qt.Key_Return)
            compare(box.value, data.result)
        }

        function test_downBlockCommitsAndLeaves() {
            const box = createTemporaryObject(_box, _root, {value: 10})
            typeAtStart(box, "0145")
            mouseClick(box.down.indicator)
            compare(box.value, 104)
            verify(!fieldOf(box).activeFocus)
            verify(_root.activeFocus)
            compare(fieldOf(box).text, "01:44")
        }

        function test_upBlockKeepsTheFocus() {
            const box = createTemporaryObject(_box, _root, {value: 10})
            const modified = createTemporaryObject(_spy, _root, {target: box, signalName: "valueModified"})
            typeAtStart(box, "0145")
            // The typed time is committed before the step.
            mouseClick(box.up.indicator)
            compare(modified.count, 2)
            verify(fieldOf(box).activeFocus)
            compare(box.value, 106)
            compare(fieldOf(box).text, "01:46")
        }

        function test_arrowKeysStep() {
            const box = createTemporaryObject(_box, _root, {value: 10, from: 9})
            fieldOf(box).forceActiveFocus()
            keyClick(Qt.Key_Down)
            compare(box.value, 9)
            verify(_root.activeFocus)
            fieldOf(box).forceActiveFocus()
            keyClick(Qt.Key_Down)
            compare(box.value, 9)
        }

        function test_leavingWithoutAnEditKeepsTheValue_data() {
            return [
                {tag: "25 hours", value: 1500},
                {tag: "99:59", value: 5999},
                {tag: "within a day", value: 90}
            ]
        }

        function test_leavingWithoutAnEditKeepsTheValue(data) {
            const box = createTemporaryObject(_box, _root, {value: data.value})
            const changed = createTemporaryObject(_spy, _root, {target: box, signalName: "valueChanged"})
            fieldOf(box).forceActiveFocus()
            _root.forceActiveFocus()
            fieldOf(box).forceActiveFocus()
            keyClick(Qt.Key_Return)
            _root.forceActiveFocus()
            compare(box.value, data.value)
            compare(changed.count, 0)
        }

        function test_disabledLooks() {
            const box = createTemporaryObject(_box, _root, {enabled: false})
            compare(fieldOf(box).opacity, 0.5)
            compare(box.down.indicator.opacity, 0.6)
        }
    }
}
