import QtQuick
import QtQuick.Controls
import QtTest
import Zelmora.UI.Components as ZMUIC

// The quick interval spin box: days, hours and minutes texts and readings,
// complete entries taken over at once, the two refusal switches with their
// signal, the value its creator gives to a locked box, Escape, Tab and the
// limits.
Item {
    id: _root

    width: 600
    height: 300

    Component {
        id: _box

        ZMUIC.ZelmoraQuickTimeIntevalSpinBox {
            x: 20
            y: 20
        }
    }

    Component {
        id: _spy

        SignalSpy {}
    }

    TestCase {
        name: "ZelmoraQuickTimeIntevalSpinBox"
        when: windowShown

        function spy(target, signalName) {
            return createTemporaryObject(_spy, _root, {target: target, signalName: signalName})
        }

        // Replaces the field's text by typing, as a user does after selecting it.
        function typeOver(box, text) {
            const field = box.contentItem
            field.forceActiveFocus()
            field.selectAll()
            for (const character of text)
                keyClick(character)
        }

        function test_defaults() {
            const box = createTemporaryObject(_box, _root)
            compare(box.from, 0)
            compare(box.to, 143999)
            compare(box.width, 130)
            compare(box.height, 34)
            compare(box.implicitWidth, 130)
            verify(!box.wheelEnabled)
            verify(!box.wrap)
            compare(box.down.indicator.width, 34)
            compare(box.up.indicator.x, 130 - 34)
            compare(box.indicatorColor, Qt.color("#C9CBD5"))
            compare(box.backgroundColor, Qt.color("#E4E4EB"))
            compare(box.textSize, UI.fnt(16))
            // Fitted between the blocks; a wider box shows the full size.
            verify(box.contentItem.font.pixelSize <= UI.fnt(16) && box.contentItem.font.pixelSize >= UI.fnt(14))
            box.width = 200
            compare(box.contentItem.font.pixelSize, UI.fnt(16))
        }

        function test_texts_data() {
            return [
                {tag: "1563", value: 1563, zero: "", text: "01:02:03", mask: "99:99:99"},
                {tag: "143999", value: 143999, zero: "", text: "99:23:59", mask: "99:99:99"},
                {tag: "zero", value: 0, zero: "", text: "00:00:00", mask: "99:99:99"},
                {tag: "zero text", value: 0, zero: "Off", text: "Off", mask: ""},
                {tag: "one minute with a zero text", value: 1, zero: "Off", text: "00:00:01", mask: "99:99:99"}
            ]
        }

        function test_texts(data) {
            const box = createTemporaryObject(_box, _root, {value: data.value, zeroTextReplacement: data.zero})
            compare(box.text, data.text)
            compare(box.contentItem.inputMask, data.mask === "" ? "" : data.mask + "; ")
            compare(box.savedValue, data.value)
        }

        function test_readings_data() {
            return [
                {tag: "complete", text: "01:02:03", value: 1563},
                {tag: "hours and minutes unlimited", text: "00:75:00", value: 4500},
                {tag: "no text", text: "", value: 0},
                {tag: "a missing piece", text: "01:02", value: NaN},
                {tag: "an empty piece", text: "01::03", value: NaN},
                {tag: "the zero text", text: "Off", value: 0}
            ]
        }

        function test_readings(data) {
            const box = createTemporaryObject(_box, _root, {zeroTextReplacement: "Off", value: 5})
            const read = box.valueFromText(data.text)
            if (isNaN(data.value))
                compare(read, 0, "no number is taken as 0")
            else
                compare(read, data.value)
        }

        function test_completeEntriesAtOnce_data() {
            return [
                {tag: "75 minutes of hours", typed: "007500", value: 4500, shown: "03:03:00"},
                {tag: "above the maximum", typed: "999999", value: 143999, shown: "99:23:59"},
                {tag: "a plain entry", typed: "010203", value: 1563, shown: "01:02:03"}
            ]
        }

        function test_completeEntriesAtOnce(data) {
            const box = createTemporaryObject(_box, _root, {value: 60})
            typeOver(box, data.typed)
            // Taken over with the last digit, before any Return or focus change.
            verify(box.contentItem.activeFocus)
            compare(box.value, data.value)
            compare(box.text, data.shown)
            compare(box.savedValue, data.value)
        }

        function test_partialEntryOnReturnAndFocus() {
            const box = createTemporaryObject(_box, _root, {value: 600})
            typeOver(box, "01")
            compare(box.value, 600)
            keyClick(Qt.Key_Return)
            compare(box.value, 0, "an incomplete entry reads as no number")
            compare(box.text, "00:00:00")
            box.value = 30
            typeOver(box, "0")
            _root.forceActiveFocus()
            compare(box.value, 0)
        }

        function test_zeroTextFreeTyping() {
            const box = createTemporaryObject(_box, _root, {zeroTextReplacement: "Off"})
            compare(box.contentItem.inputMask, "")
            mouseClick(box.up.indicator)
            compare(box.value, 1)
            compare(box.text, "00:00:01")
            compare(box.contentItem.inputMask, "99:99:99; ")
            mouseClick(box.down.indicator)
            compare(box.text, "Off")
            // Six characters without a colon are taken over at once.
            typeOver(box, "123456")
            compare(box.value, 0)
            compare(box.text, "Off")
        }

        function test_preventLeftEditing() {
            const box = createTemporaryObject(_box, _root, {value: 600, preventLeftEditing: true})
            const prevented = spy(box, "actionPrevented")
            typeOver(box, "000900")
            compare(box.value, 600)
            compare(box.text, "00:10:00")
            compare(prevented.count, 0, "a refused entry is silent")
            typeOver(box, "001100")
            compare(box.value, 660)
            compare(box.savedValue, 660)
            box.contentItem.forceActiveFocus()
            keyClick(Qt.Key_Down)
            compare(prevented.count, 1)
            compare(box.value, 660)
            mouseClick(box.down.indicator)
            compare(prevented.count, 2)
            compare(box.value, 660)
            box.contentItem.forceActiveFocus()
            keyClick(Qt.Key_Up)
            compare(box.value, 661)
            mouseClick(box.up.indicator)
            compare(box.value, 662)
            compare(prevented.count, 2)
            // Set from outside: kept, also when smaller.
            box.value = 100
            compare(box.value, 100)
            compare(box.savedValue, 100)
        }

        function test_preventEditing() {
            const box = createTemporaryObject(_box, _root, {value: 600, preventEditing: true})
            const prevented = spy(box, "actionPrevented")
            compare(box.value, 600, "a locked box keeps the value its creator gave")
            typeOver(box, "001500")
            compare(box.value, 600)
            compare(box.text, "00:10:00")
            compare(prevented.count, 0)
            box.contentItem.forceActiveFocus()
            keyClick(Qt.Key_Up)
            compare(prevented.count, 1)
            box.contentItem.forceActiveFocus()
            keyClick(Qt.Key_Down)
            compare(prevented.count, 2)
            mouseClick(box.up.indicator)
            compare(prevented.count, 3)
            mouseClick(box.down.indicator)
            compare(prevented.count, 4)
            compare(box.value, 600)
            // A value set from outside returns as soon as the field shows it.
            box.value = 20
            compare(box.value, 600)
            compare(box.text, "00:10:00")
        }

        function test_downPressLeavesTheFieldEvenWhenRefused() {
            const box = createTemporaryObject(_box, _root, {value: 600, preventLeftEditing: true})
            box.contentItem.forceActiveFocus()
            mousePress(box.down.indicator)
            verify(!box.contentItem.activeFocus)
            verify(_root.activeFocus)
            mouseRelease(box.down.indicator)
            compare(box.value, 600)
        }

        function test_escapeAndTab() {
            const box = createTemporaryObject(_box, _root, {value: 600})
            const tabs = spy(box, "tabClicked")
            typeOver(box, "0015")
            keyClick(Qt.Key_Tab)
            compare(tabs.count, 1)
            verify(box.contentItem.activeFocus, "Tab leaves the focus where it is")
            keyClick(Qt.Key_Escape)
            verify(_root.activeFocus)
            compare(box.value, 0, "the incomplete entry was taken over on leaving")
        }

        function test_noWrap() {
            const box = createTemporaryObject(_box, _root, {value: 0})
            mouseClick(box.down.indicator)
            compare(box.value, 0)
            box.value = 143999
            mouseClick(box.up.indicator)
            compare(box.value, 143999)
            compare(box.text, "99:23:59")
        }

        function test_saveInputAndTextAlias() {
            const box = createTemporaryObject(_box, _root, {value: 5})
            box.text = "00:01:00"
            compare(box.value, 60)
            box.text = "00:02"
            box.saveInput()
            compare(box.value, 0)
        }
    }
}
