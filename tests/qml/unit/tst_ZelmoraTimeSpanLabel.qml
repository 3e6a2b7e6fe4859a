import QtQuick
import QtTest
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS
import "../display/Frames.js" as Frames

// The interval chip: its text in either clock format, following the setting
// live, and the remove button.
Item {
    id: _root

    width: 400
    height: 200

    Component {
        id: _chip

        ZMUIC.ZelmoraTimeSpanLabel {
            // A fixed day; only the time of day is shown.
            startTime: new Date(2026, 2, 4, 9, 0)
            stopTime: new Date(2026, 2, 4, 17, 0)
        }
    }

    Component {
        id: _spy

        SignalSpy {}
    }

    TestCase {
        id: _case
        name: "ZelmoraTimeSpanLabel"
        when: windowShown

        property bool savedMilitary: false

        function init() {
            savedMilitary = controllerSettings.militaryTime
        }

        function cleanup() {
            controllerSettings.militaryTime = savedMilitary
        }

        function findIcon(item) {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (child.hasOwnProperty("clickable"))
                    return child
                const inner = findIcon(child)
                if (inner)
                    return inner
            }
            return null
        }

        function test_text_data() {
            return [
                {tag: "24-hour", military: true, start: [9, 0], stop: [17, 0], text: "09:00  to  17:00"},
                {tag: "12-hour", military: false, start: [9, 0], stop: [17, 0], text: "09:00 AM  to  05:00 PM"},
                {tag: "end of day 24-hour", military: true, start: [22, 30], stop: [24, 0], text: "22:30  to  00:00"},
                {tag: "end of day 12-hour", military: false, start: [22, 30], stop: [24, 0], text: "10:30 PM  to  12:00 AM"}
            ]
        }

        function test_text(data) {
            controllerSettings.militaryTime = data.military
            const chip = createTemporaryObject(_chip, _root, {
                startTime: new Date(2026, 2, 4, data.start[0], data.start[1]),
                stopTime: new Date(2026, 2, 4, data.stop[0], data.stop[1])})
            compare(chip.text, data.text)
        }

        function test_followsSettingAndTimes() {
            controllerSettings.militaryTime = true
            const chip = createTemporaryObject(_chip, _root)
            compare(chip.text, "09:00  to  17:00")
            controllerSettings.militaryTime = false
            compare(chip.text, "09:00 AM  to  05:00 PM")
            chip.stopTime = new Date(2026, 2, 4, 12, 15)
            compare(chip.text, "09:00 AM  to  12:15 PM")
        }

        function test_frameAndRemove() {
            const chip = createTemporaryObject(_chip, _root)
            Frames.drawn(_case, chip)
            compare(chip.width, 270)
            compare(chip.height, 40)
            const frame = chip.children[0]
            compare(frame.radius, 8)
            compare(frame.border.width, 1)
            verify(Qt.colorEqual(frame.border.color, ZMUIS.ZelmoraTheme.mainColor))
            verify(Qt.colorEqual(frame.color, "#F3F5F8"))
            const removes = createTemporaryObject(_spy, _root, {target: chip, signalName: "removeClicked"})
            const icon = findIcon(chip)
            verify(icon.parent.visible)
            compare(icon.parent.width, 15)
            compare(icon.parent.mapToItem(chip, 0, 0).x + 15, 270 - 11)
            mouseClick(icon)
            compare(removes.count, 1)
            // Not removable: the button takes no room.
            chip.removable = false
            verify(!icon.parent.visible)
        }
    }
}
