import QtQuick
import QtTest
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS
import "../display/Frames.js" as Frames

// The toggle chip and the chip button: sizes, colours and clicks.
Item {
    id: _root

    width: 500
    height: 300

    Component {
        id: _chip

        ZMUIC.ZelmoraChipItem {}
    }

    Component {
        id: _button

        ZMUIC.ZelmoraChipButton {}
    }

    Component {
        id: _spy

        SignalSpy {}
    }

    TestCase {
        id: _case
        name: "ZelmoraChips"
        when: windowShown

        function labelOf(chip) {
            return chip.children[1]
        }

        function test_chipSize() {
            const chip = createTemporaryObject(_chip, _root, {text: "News"})
            compare(chip.height, 28)
            verify(labelOf(chip).implicitWidth < 100)
            compare(chip.width, 148)
            chip.text = "Social networks and video sites"
            verify(labelOf(chip).implicitWidth > 100)
            compare(chip.width, labelOf(chip).implicitWidth + 48)
            compare(labelOf(chip).font.pixelSize, UI.fnt(15))
            compare(chip.children[0].radius, 14)
        }

        function test_chipClicks_data() {
            return [
                {tag: "enabled unchecked", enabled: true, checked: false, after: [true, false]},
                {tag: "enabled checked", enabled: true, checked: true, after: [false, true]},
                {tag: "disabled checked", enabled: false, checked: true, after: [false, false]},
                {tag: "disabled unchecked", enabled: false, checked: false, after: [false, false]}
            ]
        }

        function test_chipClicks(data) {
            const chip = createTemporaryObject(_chip, _root, {text: "Games", enabled: data.enabled, checked: data.checked})
            mouseClick(chip)
            compare(chip.checked, data.after[0])
            mouseClick(chip)
            compare(chip.checked, data.after[1])
            // The right button does nothing.
            const before = chip.checked
            mouseClick(chip, chip.width / 2, chip.height / 2, Qt.RightButton)
            compare(chip.checked, before)
        }

        function test_chipColours() {
            const chip = createTemporaryObject(_chip, _root, {text: "Games"})
            const fill = chip.children[0]
            verify(Qt.colorEqual(fill.color, "#EAEAEA"))
            verify(Qt.colorEqual(labelOf(chip).color, "#656878"))
            chip.checked = true
            tryVerify(() => Qt.colorEqual(fill.color, ZMUIS.ZelmoraTheme.mainColor), 1000)
            tryVerify(() => Qt.colorEqual(labelOf(chip).color, "#FFFFFF"), 1000)
        }

        function test_buttonSize() {
            const button = createTemporaryObject(_button, _root, {text: "Clear"})
            const label = button.contentItem.children[0]
            verify(label.implicitWidth < 100)
            compare(button.width, 146)
            compare(button.height, 32)
            compare(button.implicitWidth, 146)
            compare(button.background.radius, 16)
            button.iconSource = "qrc:/resources/icons/link_label_add_icon.svg"
            const image = button.contentItem.children[1]
            tryCompare(image, "status", Image.Ready)
            button.text = "Import the links of a whole page"
            verify(label.implicitWidth > 100)
            compare(button.width, label.implicitWidth + image.width + 32)
            // The image stands right after the label.
            compare(image.x, label.width)
            compare(label.font.pixelSize, UI.fnt(14))
            compare(label.lineHeight, UI.fnt(14) + 5)
        }

        function test_buttonFixedSmall() {
            const button = createTemporaryObject(_button, _root, {text: "Clear all", width: 112, height: 24, textSize: 14})
            Frames.drawn(_case, button)
            compare(button.background.radius, 12)
            const label = button.contentItem.children[0]
            // The line box runs from 6 to 25 px below the top.
            compare(button.contentItem.y + label.y, 6)
            compare(label.lineHeight, 19)
        }

        function test_buttonShadowAndClicks() {
            const button = createTemporaryObject(_button, _root, {text: "Clear"})
            const clicks = createTemporaryObject(_spy, _root, {target: button, signalName: "clicked"})
            compare(button.background.shadowBlur, 19)
            compare(button.background.shadowVerticalOffset, 5)
            verify(Qt.colorEqual(button.background.shadowColor, "#634F97F0"))
            mousePress(button)
            tryCompare(button.background, "shadowBlur", 12, 1000)
            mouseRelease(button)
            tryCompare(button.background, "shadowBlur", 19, 1000)
            compare(clicks.count, 1)
            verify(!button.checkable)
            button.enabled = false
            mouseClick(button)
            compare(clicks.count, 1)
        }
    }
}
