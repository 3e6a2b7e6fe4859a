import QtQuick
import QtQuick.Controls
import QtTest
import "qrc:/QML/Items"

// The time tumblers' wheels and texts, and the old spin box: its number and
// duration texts, values typed into its chooser through the real clock
// parser, the refusal switches and their signal, Escape and Tab, and the
// z it lends its chooser.
Item {
    id: _root

    width: 700
    height: 500

    Component {
        id: _tumblers

        TimeTumblers {
            x: 20
            y: 20
        }
    }

    Component {
        id: _oldBox

        CustomSpinBoxOld {
            x: 300
            y: 40
            width: 150
            format: "hh:mm"
            to: 1440
        }
    }

    Component {
        id: _spy

        SignalSpy {}
    }

    TestCase {
        name: "ItemsTumblersAndOldSpinBox"
        when: windowShown

        function spy(target, signalName) {
            return createTemporaryObject(_spy, _root, {target: target, signalName: signalName})
        }

        function shownText(tumbler) {
            return tumbler.currentItem ? tumbler.currentItem.text : ""
        }

        function test_tumblersStartAndTexts() {
            const clock = createTemporaryObject(_tumblers, _root)
            const hours = findChild(clock, "hoursTumbler")
            const minutes = findChild(clock, "minutesTumbler")
            const half = findChild(clock, "amPmTumbler")
            tryCompare(hours, "count", 12)
            compare(shownText(hours), "01")
            compare(shownText(minutes), "00")
            compare(shownText(half), "AM")
            compare(clock.formatText(12, 11), "12")
            compare(clock.formatText(60, 5), "05")
            compare(clock.formatText(2, "PM"), "PM")
            compare(clock.width, findChild(clock, "frame").implicitWidth + 10)
            verify(hours.wrap)
            verify(!half.wrap)
        }

        function test_tumblersTurn() {
            const clock = createTemporaryObject(_tumblers, _root)
            const minutes = findChild(clock, "minutesTumbler")
            const half = findChild(clock, "amPmTumbler")
            minutes.forceActiveFocus()
            keyClick(Qt.Key_Up)
            tryCompare(minutes, "currentIndex", 59)
            compare(shownText(minutes), "59")
            half.forceActiveFocus()
            keyClick(Qt.Key_Up)
            compare(half.currentIndex, 0)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            tryCompare(half, "currentIndex", 1)
            compare(shownText(half), "PM")
        }

        function test_oldTexts_data() {
            return [
                {tag: "words at the ends: none", format: "hh:mm", value: 0, none: "None", full: "All day", prefix: "", text: "None"},
                {tag: "words at the ends: full", format: "hh:mm", value: 1440, none: "None", full: "All day", prefix: "", text: "All day"},
                {tag: "90 after the prefix", format: "hh:mm", value: 90, none: "None", full: "All day", prefix: "in ", text: "in 01:30"},
                {tag: "no words: 0", format: "hh:mm", value: 0, none: "", full: "", prefix: "+", text: "+00:00"},
                {tag: "no words: 1440", format: "hh:mm", value: 1440, none: "", full: "", prefix: "+", text: "+24:00"},
                {tag: "5 minutes", format: "hh:mm", value: 5, none: "", full: "", prefix: "", text: "00:05"},
                {tag: "a number", format: "n", value: 45, none: "None", full: "", prefix: "x", text: "x45"},
                {tag: "a large number", format: "n", value: 1200, none: "", full: "", prefix: "", text: Number(1200).toLocaleString(Qt.locale(), "f", 0)}
            ]
        }

        function test_oldTexts(data) {
            const box = createTemporaryObject(_oldBox, _root, {format: data.format, wordNone: data.none, wordFull: data.full,
                                                               prefix: data.prefix, to: 1440, value: data.value})
            compare(box.displayText, data.text)
        }

        function test_oldFormatKeptByAnOtherWord() {
            const box = createTemporaryObject(_oldBox, _root, {value: 90})
            compare(box.displayText, "01:30")
            box.format = ""
            box.value = 600
            compare(box.displayText, "10:00")
        }

        function openAndType(box, text) {
            mouseClick(box, box.width / 2, 15)
            const chooser = findChild(box, "stringChooser")
            verify(chooser.visible)
            compare(chooser.value, "")
            for (const character of text)
                keyClick(character)
            keyClick(Qt.Key_Return)
            return chooser
        }

        function test_oldTypedDurations_data() {
            return [
                {tag: "930", typed: "930", value: 570},
                {tag: "1:5", typed: "1:5", value: 65},
                {tag: "75", typed: "75", value: 75},
                {tag: "45", typed: "45", value: 45},
                {tag: "25:00", typed: "25:00", value: 0},
                {tag: "12345", typed: "12345", value: 0},
                {tag: "24:30 bounded", typed: "24:30", value: 1440}
            ]
        }

        function test_oldTypedDurations(data) {
            const box = createTemporaryObject(_oldBox, _root, {value: 300})
            const chooser = openAndType(box, data.typed)
            compare(box.value, data.value)
            verify(!chooser.visible)
        }

        function test_oldTypedNumbers_data() {
            return [
                {tag: "plain", typed: "42", from: 0, value: 42},
                {tag: "blanks and a fraction", typed: " 7.8 ", from: 0, value: 7},
                {tag: "no number", typed: "abc", from: 5, value: 5},
                {tag: "above the end", typed: "500", from: 0, value: 99}
            ]
        }

        function test_oldTypedNumbers(data) {
            const box = createTemporaryObject(_oldBox, _root, {format: "n", from: data.from, to: 99, value: 20})
            openAndType(box, data.typed)
            compare(box.value, data.value)
        }

        function test_oldOtherFormatKeepsValue() {
            const box = createTemporaryObject(_oldBox, _root, {format: "", value: 20})
            openAndType(box, "50")
            compare(box.value, 20)
        }

        function test_oldEscapeRestoresAndZReturns() {
            const box = createTemporaryObject(_oldBox, _root, {value: 300, z: 2})
            const chooser = findChild(box, "stringChooser")
            for (let round = 0; round < 3; ++round) {
                mouseClick(box, box.width / 2, 15)
                compare(box.z, 3)
                compare(box.savedValue, 300)
                // A value moved while the chooser is open is put back.
                box.value = 100
                keyClick("9")
                keyClick(Qt.Key_Escape)
                compare(box.value, 300)
                verify(!chooser.visible)
                compare(box.z, 2)
            }
            // Hidden from outside: the value stays.
            mouseClick(box, box.width / 2, 15)
            box.value = 120
            box.stringChooserVisible = false
            compare(box.value, 120)
            compare(box.z, 2)
            compare(box.stringChooserHeight, 70)
        }

        function test_oldChooserOpener() {
            const box = createTemporaryObject(_oldBox, _root, {value: 60, enableStringChooser: false})
            mouseClick(box, box.width / 2, 15)
            verify(!box.stringChooserVisible)
            box.enableStringChooser = true
            mouseClick(box, box.width / 2, 15)
            verify(box.stringChooserVisible)
        }

        function test_oldRefusals_data() {
            return [
                {tag: "free", prevent: false, left: false, up: true, down: true},
                {tag: "lowering refused", prevent: false, left: true, up: true, down: false},
                {tag: "all refused", prevent: true, left: false, up: false, down: false}
            ]
        }

        function test_oldRefusals(data) {
            const box = createTemporaryObject(_oldBox, _root, {format: "n", value: 50, preventEditing: data.prevent,
                                                               preventLeftEditing: data.left})
            const prevented = spy(box, "actionPrevented")
            const tabs = spy(box, "tabClicked")
            let expected = 50
            let refusals = 0
            mouseClick(box.up.indicator)
            expected += data.up ? 1 : 0
            refusals += data.up ? 0 : 1
            compare(box.value, expected)
            compare(prevented.count, refusals)
            mouseClick(box.down.indicator)
            expected -= data.down ? 1 : 0
            refusals += data.down ? 0 : 1
            compare(box.value, expected)
            compare(prevented.count, refusals)
            box.forceActiveFocus()
            keyClick(Qt.Key_Up)
            expected += data.up ? 1 : 0
            refusals += data.up ? 0 : 1
            keyClick(Qt.Key_Down)
            expected -= data.down ? 1 : 0
            refusals += data.down ? 0 : 1
            compare(box.value, expected)
            compare(prevented.count, refusals)
            keyClick(Qt.Key_Tab)
            compare(tabs.count, 1)
            verify(box.activeFocus, "Tab keeps the focus")
            // Between the step block and the middle third: refused only while all is.
            mouseClick(box, 45, 15)
            compare(prevented.count, refusals + (data.prevent ? 1 : 0))
            verify(!box.stringChooserVisible)
            // The middle third opens the chooser whatever is refused.
            mouseClick(box, box.width / 2, 15)
            verify(box.stringChooserVisible)
        }

        function test_oldEscapeLeaves() {
            const box = createTemporaryObject(_oldBox, _root)
            box.forceActiveFocus()
            keyClick(Qt.Key_Escape)
            verify(!box.activeFocus)
            verify(_root.activeFocus)
        }
    }
}
