import QtQuick
import QtQuick.Controls
import QtTest
import "qrc:/QML/Items"
import "../display/Frames.js" as Frames

// The time-of-day fields on the real clock texts and 24-hour setting: the
// half-rounded rectangle's straight line, the vertical spin box's texts and
// typed values, the hour-minute field's label and popup, and the range
// field's text, clearing, expanding and 200 ms collapse.
Item {
    id: _root

    width: 900
    height: 500

    Component {
        id: _halfRound

        RoundRect2Corners {
            x: 20
            y: 20
            width: 60
            height: 30
            color: "#FF0000"
        }
    }

    Component {
        id: _vertical

        VerticalSpinBox {
            x: 20
            y: 80
        }
    }

    Component {
        id: _timeField

        TimeSelection2 {
            x: 20
            y: 20
        }
    }

    Component {
        id: _range

        TimeSelection {
            x: 20
            y: 20
        }
    }

    Component {
        id: _picker

        TimeRangePicker {
            x: 20
            y: 20
        }
    }

    Component {
        id: _spy

        SignalSpy {}
    }

    TestCase {
        id: _case
        name: "ItemsTimeFields"
        when: windowShown

        property bool militaryTimeBefore: false

        function initTestCase() {
            militaryTimeBefore = controllerSettings.militaryTime
        }
        function cleanup() {
            rig.releaseSteadyClock()
            controllerSettings.militaryTime = militaryTimeBefore
        }

        function spy(target, signalName) {
            return createTemporaryObject(_spy, _root, {target: target, signalName: signalName})
        }

        function verifyColour(image, x, y, wanted, what) {
            const pixel = image.pixel(x, y)
            const target = Qt.color(wanted)
            verify(Math.abs(pixel.r - target.r) < 0.02 && Math.abs(pixel.g - target.g) < 0.02 && Math.abs(pixel.b - target.b) < 0.02,
                   what + ": " + pixel + ", wanted " + wanted)
        }

        function test_halfRoundStraightLine_data() {
            return [
                {tag: "rounded left", left: true, line: 59, inner: 50},
                {tag: "rounded right", left: false, line: 0, inner: 10}
            ]
        }

        // With no border width the straight side still gets its white line.
        function test_halfRoundStraightLine(data) {
            const rect = createTemporaryObject(_halfRound, _root, {roundedLeftSide: data.left, straightBorderVisible: true})
            rect.border.width = 0
            Frames.drawn(_case, rect)
            const image = grabImage(rect)
            verifyColour(image, data.line, 15, "#FFFFFF", "straight line")
            verifyColour(image, data.inner, 15, "#FF0000", "fill")
            // The far corners are square, the near ones rounded.
            verifyColour(image, data.left ? 59 : 0, 0, "#FFFFFF", "straight side's corner")
            rect.straightBorderVisible = false
            Frames.drawn(_case, rect)
            verifyColour(grabImage(rect), data.line, 15, "#FF0000", "no line")
            rect.border.width = 1
            rect.border.color = "#0000FF"
            rect.straightBorderVisible = true
            Frames.drawn(_case, rect)
            verifyColour(grabImage(rect), data.line, 15, "#0000FF", "border-coloured line")
        }

        function typeInto(box, text) {
            const field = box.contentItem
            field.forceActiveFocus()
            field.selectAll()
            for (const character of text)
                keyClick(character)
            keyClick(Qt.Key_Return)
        }

        function test_verticalTexts_data() {
            return [
                {tag: "7 typed", to: 99, typed: "7", value: 7, text: "07"},
                {tag: "007 typed", to: 99, typed: "007", value: 7, text: "07"},
                {tag: "99 in an hour box", to: 23, typed: "99", value: 23, text: "23"},
                {tag: "letters", to: 99, typed: "ab", value: 0, text: "00"},
                {tag: "a fraction", to: 99, typed: "12.9", value: 12, text: "12"}
            ]
        }

        function test_verticalTexts(data) {
            const box = createTemporaryObject(_vertical, _root, {to: data.to, value: 42 % (data.to + 1)})
            compare(box.width, 22)
            compare(box.height, 52)
            compare(box.contentItem.height, 32)
            compare(box.up.indicator.height, 10)
            typeInto(box, data.typed)
            compare(box.value, data.value)
            compare(box.displayText, data.text)
        }

        function test_verticalStopsAtItsEnds() {
            const box = createTemporaryObject(_vertical, _root, {to: 23, value: 23})
            mouseClick(box.up.indicator)
            compare(box.value, 23)
            box.value = 0
            mouseClick(box.down.indicator)
            compare(box.value, 0)
            mouseClick(box.up.indicator)
            compare(box.value, 1)
            compare(box.displayText, "01")
            box.contentItem.forceActiveFocus()
            keyClick(Qt.Key_Down)
            compare(box.value, 0)
        }

        function test_verticalItems() {
            const box = createTemporaryObject(_vertical, _root, {items: ["AM", "PM"], to: 1})
            compare(box.displayText, "AM")
            box.value = 1
            compare(box.displayText, "PM")
            typeInto(box, "XX")
            compare(box.value, 0)
            typeInto(box, "PM")
            compare(box.value, 1)
        }

        function test_timeFieldLabel_data() {
            return [
                {tag: "660", minutes: 660, twelve: "11 : 00 AM", military: "11 : 00"},
                {tag: "midnight", minutes: 0, twelve: "12 : 00 AM", military: "00 : 00"},
                {tag: "545", minutes: 545, twelve: "9 : 05 AM", military: "09 : 05"},
                {tag: "780", minutes: 780, twelve: "1 : 00 PM", military: "13 : 00"},
                {tag: "1500 past the day", minutes: 1500, twelve: "12 : 00 AM", military: "00 : 00"},
                {tag: "-30", minutes: -30, twelve: "12 : 00 AM", military: "00 : 00"}
            ]
        }

        function test_timeFieldLabel(data) {
            controllerSettings.militaryTime = false
            const field = createTemporaryObject(_timeField, _root, {valueMinutes: data.minutes})
            compare(field.state, "active")
            compare(field.text, data.twelve)
            controllerSettings.militaryTime = true
            compare(field.text, data.military)
        }

        function test_timeFieldPopupBounds_data() {
            return [
                {tag: "1500", minutes: 1500, hours: 23, mins: 0, closed: 1380},
                {tag: "-30", minutes: -30, hours: 0, mins: 0, closed: 0},
                {tag: "605", minutes: 605, hours: 10, mins: 5, closed: 605}
            ]
        }

        function test_timeFieldPopupBounds(data) {
            const field = createTemporaryObject(_timeField, _root, {valueMinutes: data.minutes})
            const changed = spy(field, "valueMinutesChanged")
            mouseClick(field)
            verify(field.popupVisible)
            const popup = field.editMenu
            compare(popup.x, 30)
            compare(popup.y, 30)
            const hours = findChild(popup.contentItem, "hoursSpinBox")
            const minutes = findChild(popup.contentItem, "minutesSpinBox")
            compare(hours.displayText, (data.hours < 10 ? "0" : "") + data.hours)
            compare(minutes.value, data.mins)
            field.popupVisible = false
            compare(field.valueMinutes, data.closed)
            compare(changed.count, data.closed === data.minutes ? 0 : 1)
        }

        function test_timeFieldEditAndReopen() {
            const field = createTemporaryObject(_timeField, _root)
            const changed = spy(field, "valueMinutesChanged")
            mouseClick(field)
            const popup = field.editMenu
            const hours = findChild(popup.contentItem, "hoursSpinBox")
            const minutes = findChild(popup.contentItem, "minutesSpinBox")
            mouseClick(hours.up.indicator)
            mouseClick(minutes.down.indicator)
            compare(field.valueMinutes, 660, "nothing is written while open")
            // A click on the field closes the popup, which writes, and opens it again.
            mouseClick(field, 60, 15)
            compare(field.valueMinutes, 720)
            compare(changed.count, 1)
            verify(field.popupVisible)
            // Closed unchanged by a press beside it: nothing new is written.
            mouseClick(_root, 880, 480)
            verify(!field.popupVisible)
            compare(changed.count, 1)
        }

        function test_timeFieldEmptyLook() {
            const field = createTemporaryObject(_timeField, _root)
            const input = findChild(field, "timeInput")
            compare(input.opacity, 1)
            field.state = "empty"
            compare(field.text, "HH:MM")
            compare(input.opacity, 0.5)
            compare(input.straightBorderVisible, true)
            const clock = findChild(field, "timeButtonImage")
            verify(String(clock.source).endsWith("/resources/icons/clock_icon.svg"))
            tryCompare(clock, "status", Image.Ready)
            field.state = "active"
            verify(String(clock.source).endsWith("/resources/icons/clock_icon_active.svg"))
            tryCompare(clock, "status", Image.Ready)
            compare(input.radius, 8)
            compare(input.width, findChild(field, "timeLabel").implicitWidth + 60)
        }

        function test_rangeText() {
            controllerSettings.militaryTime = false
            const range = createTemporaryObject(_range, _root)
            compare(range.text, "11 : 00 AM to 12 : 00 PM")
            controllerSettings.militaryTime = true
            compare(range.text, "11 : 00 to 12 : 00")
            // An end before the start stays as set.
            range.to = 600
            compare(range.text, "11 : 00 to 10 : 00")
        }

        function test_rangeClear() {
            const range = createTemporaryObject(_range, _root)
            const changed = spy(range, "changed")
            const mark = findChild(range, "clearMark")
            compare(mark.width, 11)
            mouseClick(mark)
            compare(changed.count, 2)
            compare(range.from, 0)
            compare(range.to, 0)
            compare(range.state, "empty")
            compare(range.text, "HH:MM")
            range.state = "active"
            mouseClick(mark)
            compare(changed.count, 2, "an already cleared range emits nothing")
            compare(range.state, "empty")
            // Expanding from empty edits from 00:00 and returns to active.
            mouseClick(range, 60, 15)
            compare(range.state, "expanded")
            const start = findChild(range, "timeFrom")
            verify(start.popupVisible)
            compare(findChild(start.editMenu.contentItem, "hoursSpinBox").value, 0)
            mouseClick(_root, 880, 480)
            tryCompare(range, "state", "active", 2000)
        }

        function test_rangeCollapses200msAfterTheLastPopup() {
            rig.holdSteadyClock()
            controllerSettings.militaryTime = false
            const range = createTemporaryObject(_range, _root)
            const changed = spy(range, "changed")
            mouseClick(range, 60, 15)
            compare(range.state, "expanded")
            verify(!findChild(range, "row").visible)
            verify(findChild(range, "expandedRow").visible)
            const start = findChild(range, "timeFrom")
            const end = findChild(range, "timeTo")
            mouseClick(findChild(start.editMenu.contentItem, "hoursSpinBox").up.indicator)
            // One click closes the start popup and opens the end one.
            mouseClick(end, 60, 15)
            compare(range.from, 720)
            compare(changed.count, 1)
            verify(end.popupVisible)
            rig.moveSteadyClock(400)
            compare(range.state, "expanded")
            // Closed by a click beside both: still expanded at once, collapsed 200 ms on.
            mouseClick(_root, 880, 480)
            verify(!end.popupVisible)
            compare(range.state, "expanded")
            rig.moveSteadyClock(199)
            compare(range.state, "expanded")
            rig.moveSteadyClock(1)
            compare(range.state, "active")
            compare(range.text, "12 : 00 PM to 12 : 00 PM")
            verify(findChild(range, "row").visible)
        }

        function test_rangeFromOutside() {
            controllerSettings.militaryTime = true
            const range = createTemporaryObject(_range, _root)
            const changed = spy(range, "changed")
            range.from = 540
            compare(changed.count, 1)
            compare(findChild(range, "timeFrom").valueMinutes, 540)
            compare(range.text, "09 : 00 to 12 : 00")
            range.from = 540
            compare(changed.count, 1)
            // Still linked after an edit in the popup.
            mouseClick(range, 60, 15)
            mouseClick(_root, 880, 480)
            tryCompare(range, "state", "active", 1000)
            range.from = 480
            compare(findChild(range, "timeFrom").valueMinutes, 480)
        }

        function test_rangePickerFieldsAreIndependent() {
            const picker = createTemporaryObject(_picker, _root)
            Frames.drawn(_case, picker)
            const first = findChild(picker, "firstRange")
            const second = findChild(picker, "secondRange")
            compare(second.x, first.width)
            mouseClick(findChild(first, "clearMark"))
            compare(first.from, 0)
            compare(second.from, 660)
            compare(second.to, 720)
        }
    }
}
