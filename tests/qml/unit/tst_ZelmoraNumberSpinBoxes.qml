import QtQuick
import QtQuick.Controls
import QtTest
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS
import "../display/Frames.js" as Frames

// The number, settings and quick number spin boxes: texts of values,
// typing bounded by the range, commits, presses on the step blocks that
// commit first and move the focus away, and the disabled looks.
Item {
    id: _root

    width: 600
    height: 400

    Component {
        id: _number

        ZMUIC.ZelmoraNumberSpinBox {
            x: 20
            y: 20
        }
    }

    Component {
        id: _settings

        ZMUIC.ZelmoraSettingsSpinBox {
            x: 20
            y: 80
        }
    }

    Component {
        id: _quick

        ZMUIC.ZelmoraQuickNumberSpinBox {
            x: 20
            y: 140
        }
    }

    Component {
        id: _spy

        SignalSpy {}
    }

    TestCase {
        id: _case
        name: "ZelmoraNumberSpinBoxes"
        when: windowShown

        function fieldOf(box) {
            // The quick box holds its field in the content item.
            return box.contentItem.children.length > 0 && box.contentItem.children[0] instanceof TextInput
                    ? box.contentItem.children[0] : box.contentItem
        }

        function typeInto(box, keys) {
            const field = fieldOf(box)
            field.forceActiveFocus()
            field.selectAll()
            for (const key of keys)
                keyClick(key)
        }

        function test_defaults() {
            const box = createTemporaryObject(_number, _root)
            compare(box.width, 130)
            compare(box.height, 34)
            compare(box.from, 0)
            compare(box.to, 99)
            verify(box.editable)
            verify(!box.wheelEnabled)
            compare(box.textSize, UI.fnt(16))
            compare(box.activeIndicatorIconColor, Qt.color(ZMUIS.ZelmoraTheme.mainColor))
            compare(box.down.indicator.width, 34)
            compare(box.up.indicator.x, box.width - 34)
            compare(box.background.children[0].x, 10)
            compare(box.background.children[0].width, 110)
            const settings = createTemporaryObject(_settings, _root)
            compare(settings.width, 126)
            compare(settings.height, 30)
            compare(settings.textSize, UI.fnt(13))
            compare(settings.down.indicator.width, 28)
            const quick = createTemporaryObject(_quick, _root)
            compare(quick.width, 72)
            compare(quick.height, 34)
            compare(quick.up.indicator.x, 72 - 34)
            compare(quick.down.indicator.x, 72 - 34)
            compare(quick.up.indicator.y, 0)
            compare(quick.down.indicator.y, 17)
            compare(quick.up.indicator.height, 17)
            compare(fieldOf(quick).width, 72 - 34)
        }

        function test_zeroReplacementAndLimits() {
            const box = createTemporaryObject(_number, _root, {to: 999, zeroTextReplacement: "Unlimited"})
            const field = fieldOf(box)
            compare(field.text, "Unlimited")
            box.value = 1
            compare(field.text, "1")
            typeInto(box, [Qt.Key_1, Qt.Key_2, Qt.Key_3, Qt.Key_4])
            compare(field.text, "123")
            keyClick(Qt.Key_Return)
            compare(box.value, 123)
            // With 5, clearing the field and Return sets 0.
            box.value = 5
            typeInto(box, [Qt.Key_Backspace])
            compare(field.text, "")
            keyClick(Qt.Key_Return)
            compare(box.value, 0)
            _root.forceActiveFocus()
            compare(field.text, "Unlimited")
        }

        function test_typingIsBounded_data() {
            return [
                {tag: "below from commits as from", from: 1, to: 999, keys: [Qt.Key_0], typed: "0", value: 1},
                {tag: "more digits than to", from: 0, to: 2000, keys: [Qt.Key_2, Qt.Key_0, Qt.Key_0, Qt.Key_0, Qt.Key_0], typed: "2000", value: 2000},
                {tag: "no minus from zero", from: 0, to: 99, keys: [Qt.Key_Minus, Qt.Key_7], typed: "7", value: 7},
                {tag: "minus below zero", from: -10, to: 10, keys: [Qt.Key_Minus, Qt.Key_7], typed: "-7", value: -7}
            ]
        }

        function test_typingIsBounded(data) {
            const box = createTemporaryObject(_number, _root, {from: data.from, to: data.to, value: data.from + 1})
            const modified = createTemporaryObject(_spy, _root, {target: box, signalName: "valueModified"})
            typeInto(box, data.keys)
            compare(fieldOf(box).text, data.typed)
            keyClick(Qt.Key_Return)
            compare(box.value, data.value)
            compare(modified.count, data.value !== data.from + 1 ? 1 : 0)
            _root.forceActiveFocus()
            compare(fieldOf(box).text, String(data.value))
        }

        function test_commitOnFocusLoss() {
            const box = createTemporaryObject(_number, _root, {value: 3})
            typeInto(box, [Qt.Key_4, Qt.Key_2])
            compare(box.value, 3)
            _root.forceActiveFocus()
            compare(box.value, 42)
        }

        function test_indicatorPressCommitsFirst_data() {
            return [
                {tag: "number down", component: _number, up: false, value: 6},
                {tag: "number up", component: _number, up: true, value: 8},
                {tag: "quick down", component: _quick, up: false, value: 6},
                {tag: "quick up", component: _quick, up: true, value: 8}
            ]
        }

        function test_indicatorPressCommitsFirst(data) {
            const box = createTemporaryObject(data.component, _root, {value: 2})
            typeInto(box, [Qt.Key_7])
            const indicator = data.up ? box.up.indicator : box.down.indicator
            mouseClick(indicator)
            compare(box.value, data.value)
            verify(!box.activeFocus)
            verify(!fieldOf(box).activeFocus)
            verify(_root.activeFocus)
        }

        function test_arrowKeyStepsAndLeaves() {
            const box = createTemporaryObject(_number, _root, {value: 4})
            fieldOf(box).forceActiveFocus()
            keyClick(Qt.Key_Up)
            compare(box.value, 5)
            verify(!box.activeFocus)
            verify(_root.activeFocus)
        }

        function test_settingsTexts_data() {
            return [
                {tag: "zero", value: 0, text: "No limit"},
                {tag: "minus one", value: -1, text: "Off"},
                {tag: "other", value: 12, text: "12"},
                {tag: "negative", value: -2, text: "-2"}
            ]
        }

        function test_settingsTexts(data) {
            const box = createTemporaryObject(_settings, _root, {from: -2, to: 24, value: data.value,
                                                                 zeroTextReplacement: "No limit",
                                                                 minusOneTextReplacement: "Off"})
            compare(fieldOf(box).text, data.text)
        }

        function test_settingsClickStepsOnce() {
            const box = createTemporaryObject(_settings, _root, {value: 5})
            const changed = createTemporaryObject(_spy, _root, {target: box, signalName: "valueChanged"})
            const modified = createTemporaryObject(_spy, _root, {target: box, signalName: "valueModified"})
            mouseClick(box.up.indicator)
            compare(box.value, 6)
            mouseClick(box.down.indicator)
            mouseClick(box.down.indicator)
            compare(box.value, 4)
            compare(changed.count, 3)
            compare(modified.count, 0)
            // Held down: still one step, on the click.
            mousePress(box.up.indicator)
            wait(900)
            mouseRelease(box.up.indicator)
            compare(box.value, 5)
        }

        function test_padValue_data() {
            return [
                {tag: "5 to 2", value: 5, size: 2, text: "05"},
                {tag: "0 to 2", value: 0, size: 2, text: "00"},
                {tag: "123 to 2", value: 123, size: 2, text: "123"},
                {tag: "5 to 1", value: 5, size: 1, text: "5"},
                {tag: "5 to 0 counts as 2", value: 5, size: 0, text: "05"},
                {tag: "minus counts", value: -5, size: 3, text: "0-5"}
            ]
        }

        function test_padValue(data) {
            const box = createTemporaryObject(_quick, _root, {from: -10, to: 200, value: data.value, padLength: data.size})
            compare(box.padValue(data.value, data.size), data.text)
            compare(fieldOf(box).text, data.text)
        }

        function test_quickKeepsTypedText() {
            const box = createTemporaryObject(_quick, _root, {value: 12})
            const field = fieldOf(box)
            compare(field.text, "12")
            box.forceActiveFocus()
            verify(field.activeFocus)
            field.selectAll()
            keyClick(Qt.Key_5)
            keyClick(Qt.Key_Return)
            compare(box.value, 5)
            compare(field.text, "5")
            _root.forceActiveFocus()
            compare(field.text, "05")
            // Emptied while editing, it shows the padded value again.
            box.forceActiveFocus()
            field.selectAll()
            keyClick(Qt.Key_Backspace)
            compare(field.text, "05")
        }

        // The words the number and settings boxes show for 0 (the quick box
        // shows none) fit between the step blocks: at a
        // smaller size down to the floor, else elided.
        function test_wordsFit_data() {
            const rows = []
            for (const word of ["Unlimited", "None", "Disabled"]) {
                rows.push({tag: "number " + word, box: _number, word: word, base: UI.fnt(16)})
                rows.push({tag: "settings " + word, box: _settings, word: word, base: UI.fnt(13)})
            }
            return rows
        }

        function test_wordsFit(data) {
            const box = createTemporaryObject(data.box, _root, {zeroTextReplacement: data.word})
            const field = fieldOf(box)
            compare(field.text, data.word)
            Frames.drawn(_case, box)
            const room = box.up.indicator.x - box.down.indicator.width
            verify(field.width <= room, "field " + field.width + " in " + room)
            verify(field.font.pixelSize >= UI.fnt(10) && field.font.pixelSize <= data.base, "size " + field.font.pixelSize)
            if (field.opacity > 0) {
                verify(field.contentWidth <= field.width + 0.5, data.word + " " + field.contentWidth + " > " + field.width)
            } else {
                // Too wide even at the floor: the elided copy shows instead.
                const shown = field.parent.children.find(c => c !== field && c.children.length > 0).children[0]
                verify(shown.visible)
                verify(shown.truncated)
            }
            // Editing shows the field itself again.
            field.forceActiveFocus()
            compare(field.opacity, 1)
            _root.forceActiveFocus()
        }

        // The number box's "Unlimited" fits by its size alone.
        function test_unlimitedShrinks() {
            const box = createTemporaryObject(_number, _root, {zeroTextReplacement: "Unlimited"})
            const field = fieldOf(box)
            compare(field.opacity, 1)
            verify(field.font.pixelSize < UI.fnt(16))
            verify(field.contentWidth <= field.width + 0.5)
            box.value = 5
            compare(field.font.pixelSize, UI.fnt(16))
        }

        function test_disabledLooks() {
            const box = createTemporaryObject(_number, _root, {enabled: false})
            compare(fieldOf(box).opacity, 0.5)
            compare(box.down.indicator.opacity, 0.6)
            compare(box.up.indicator.opacity, 0.6)
            const quick = createTemporaryObject(_quick, _root, {enabled: false})
            compare(quick.opacity, 0.6)
            compare(fieldOf(quick).opacity, 1)
            compare(quick.up.indicator.opacity, 1)
        }
    }
}
