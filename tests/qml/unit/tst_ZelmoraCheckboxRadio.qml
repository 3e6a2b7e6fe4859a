import QtQuick
import QtQuick.Controls
import QtTest
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// The themed check box and radio button: geometry, the looks of their
// states, the pulse and the input they take.
Item {
    id: _root

    width: 500
    height: 300

    Component {
        id: _checkbox

        ZMUIC.ZelmoraCheckbox {}
    }

    Component {
        id: _radios

        Column {
            property alias first: _first
            property alias second: _second

            ZMUIC.ZelmoraRadioButton { id: _first; text: "Some websites"; checked: true }
            ZMUIC.ZelmoraRadioButton { id: _second; text: "All websites" }
        }
    }

    Component {
        id: _spy

        SignalSpy {}
    }

    TestCase {
        name: "ZelmoraCheckboxRadio"
        when: windowShown

        function test_checkboxGeometry() {
            const box = createTemporaryObject(_checkbox, _root)
            // The table view's: only the square.
            compare(box.width, 33)
            compare(box.implicitWidth, 33)
            compare(box.height, box.label.implicitHeight + 12)
            compare(box.indicator.width, 18)
            compare(box.indicator.x, 0)
            compare(box.indicator.y, (box.height - 18) / 2)
            box.text = "Remember me"
            compare(box.width, 33 + box.label.implicitWidth)
            compare(box.label.mapToItem(box, 0, 0).x, 33)
            // The small margin moves the label only.
            box.smallMargin = true
            compare(box.width, 33 + box.label.implicitWidth)
            compare(box.label.mapToItem(box, 0, 0).x, 23)
            compare(box.label.font.pixelSize, UI.fnt(14))
            verify(Qt.colorEqual(box.label.color, ZMUIS.ZelmoraTheme.checkboxTextColor))
        }

        function test_checkboxLooks_data() {
            return [
                {tag: "enabled unchecked", enabled: true, checked: false, opacity: 0.8, border: 2, labelOpacity: 1, tick: 0},
                {tag: "enabled checked", enabled: true, checked: true, opacity: 1.0, border: 9, labelOpacity: 1, tick: 1},
                {tag: "disabled unchecked", enabled: false, checked: false, opacity: 0.5, border: 2, labelOpacity: 0.6, tick: 0},
                {tag: "disabled checked", enabled: false, checked: true, opacity: 0.7, border: 9, labelOpacity: 0.6, tick: 1}
            ]
        }

        function test_checkboxLooks(data) {
            const box = createTemporaryObject(_checkbox, _root, {text: "Label", enabled: data.enabled, checked: data.checked})
            compare(box.state, data.checked ? "checked" : "unchecked")
            compare(box.indicator.opacity, data.opacity)
            compare(box.indicator.border.width, data.border)
            verify(Qt.colorEqual(box.indicator.border.color, data.checked ? ZMUIS.ZelmoraTheme.checkboxActiveColor
                                                                          : ZMUIS.ZelmoraTheme.checkboxFrameColor))
            compare(box.label.opacity, data.labelOpacity)
            compare(box.indicator.children[0].scale, data.tick)
            // Created in its state: no pulse.
            compare(box.indicator.scale, 1)
        }

        function test_checkboxToggleAndPulse() {
            const box = createTemporaryObject(_checkbox, _root, {text: "Label"})
            const clicks = createTemporaryObject(_spy, _root, {target: box, signalName: "clicked"})
            // Every step of the pulse is noted: a loaded machine may run it
            // all between two looks at the scale.
            let lowest = box.indicator.scale
            const note = () => { lowest = Math.min(lowest, box.indicator.scale) }
            box.indicator.scaleChanged.connect(note)
            mouseClick(box)
            verify(box.checked)
            compare(clicks.count, 1)
            tryVerify(() => lowest < 1, 500)
            tryCompare(box.indicator, "scale", 1, 1000)
            box.indicator.scaleChanged.disconnect(note)
            fuzzyCompare(lowest, 1 - 2 / 18, 0.001)
            tryCompare(box.indicator.border, "width", 9, 1000)
            tryCompare(box.indicator.children[0], "scale", 1, 1000)
            // Space while focused toggles; disabled takes nothing.
            box.forceActiveFocus()
            keyClick(Qt.Key_Space)
            verify(!box.checked)
            box.enabled = false
            mouseClick(box)
            verify(!box.checked)
            compare(clicks.count, 2)
        }

        function test_checkboxWraps() {
            const box = createTemporaryObject(_checkbox, _root, {text: "A long label that has to wrap in a narrow layout"})
            box.wrapMode = Text.WordWrap
            const natural = box.label.implicitHeight
            box.width = 150
            compare(box.label.width, 150 - 33)
            verify(box.label.lineCount > 1)
            verify(box.label.implicitHeight > natural)
        }

        function test_radioGeometry() {
            const column = createTemporaryObject(_radios, _root)
            const radio = column.first
            radio.text = "W"
            while (radio.label.implicitWidth < 100)
                radio.text += "W"
            const labelWidth = radio.label.implicitWidth
            compare(radio.implicitWidth, labelWidth + 12)
            compare(radio.implicitHeight, radio.label.implicitHeight + 12)
            compare(radio.indicator.width, 22)
            compare(radio.indicator.x, 0)
            // Ring, gap and label reach 25 px past the implicit width.
            compare(radio.label.mapToItem(radio, 0, 0).x, 37)
            compare(radio.label.mapToItem(radio, 0, 0).x + labelWidth, radio.implicitWidth + 25)
            compare(radio.label.opacity, 0.8)
            radio.enabled = false
            compare(radio.label.opacity, 0.5)
        }

        function test_radioExclusive() {
            const column = createTemporaryObject(_radios, _root)
            const first = column.first
            const second = column.second
            const firstDot = first.indicator.children[0].children[0]
            const secondDot = second.indicator.children[0].children[0]
            compare(firstDot.scale, 1)
            compare(secondDot.scale, 0)
            compare(firstDot.width, 14)
            verify(Qt.colorEqual(first.indicator.children[0].border.color, ZMUIS.ZelmoraTheme.mainColor))
            mouseClick(second, 5, second.height / 2)
            verify(second.checked)
            verify(!first.checked)
            compare(second.state, "checked")
            tryCompare(secondDot, "scale", 1, 1000)
            tryCompare(firstDot, "scale", 0, 1000)
            compare(first.indicator.children[0].opacity, 0.8)
            tryVerify(() => Qt.colorEqual(first.indicator.children[0].border.color, "#383941"), 1000)
            tryCompare(second.indicator.children[0], "scale", 1, 1000)
        }
    }
}
