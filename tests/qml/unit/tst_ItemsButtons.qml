import QtQuick
import QtQuick.Controls
import QtTest
import Zelmora.UI.Style as ZMUIS
import "qrc:/QML/Items"
import "../display/Frames.js" as Frames

// The image buttons, the dialog button and its glow: hit tests, veils,
// looks of the states, the kinds of click and the shadow's geometry.
Item {
    id: _root

    width: 600
    height: 500

    Component {
        id: _image

        ButtonImage {
            x: 50
            y: 50
            source: "qrc:/resources/icons/ai_coach_icon.svg"
        }
    }

    Component {
        id: _imageText

        ButtonImageText {
            x: 50
            y: 200
            width: 80
            height: 30
            text: "OK"
            backgroundColor: "#4F97F0"
        }
    }

    Component {
        id: _button

        ZMDialogButton {
            x: 200
            y: 50
        }
    }

    Component {
        id: _shadowHolder

        Item {
            property alias shadow: _shadow

            x: 300
            y: 300
            width: 100
            height: 30

            Rectangle {
                id: _source

                anchors.fill: parent
                radius: 5
            }

            BoxShadow {
                id: _shadow

                source: _source
            }
        }
    }

    Component {
        id: _spy

        SignalSpy {}
    }

    TestCase {
        id: _case
        name: "ItemsButtons"
        when: windowShown

        function test_imageHitsOnlyItsCircle() {
            const button = createTemporaryObject(_image, _root)
            const clicked = createTemporaryObject(_spy, _root, {target: button, signalName: "clicked"})
            const lighter = button.children[0]
            const darker = button.children[1]
            compare(button.width, 40)
            mouseMove(button, 2, 2)
            verify(!button.hovered)
            verify(!lighter.visible)
            mouseClick(button, 2, 2)
            compare(clicked.count, 0)
            verify(!darker.visible)
            mouseMove(button, 20, 20)
            verify(button.containsMouse)
            verify(button.hovered)
            verify(lighter.visible)
            mousePress(button, 20, 20)
            verify(darker.visible)
            verify(!lighter.visible)
            mouseRelease(button, 20, 20)
            compare(clicked.count, 1)
            // Pressed inside, released outside the circle.
            mousePress(button, 20, 20)
            mouseMove(button, 38, 38)
            mouseRelease(button, 38, 38)
            compare(clicked.count, 1)
            mouseMove(_root, 300, 450)
            verify(!button.hovered)
            verify(!lighter.visible)
            // Focus lights it.
            button.forceActiveFocus()
            verify(lighter.visible)
        }

        function test_nonSquareImage() {
            const button = createTemporaryObject(_image, _root, {width: 80, height: 40})
            const clicked = createTemporaryObject(_spy, _root, {target: button, signalName: "clicked"})
            mouseClick(button, 5, 20)
            compare(clicked.count, 0)
            mouseClick(button, 40, 20)
            compare(clicked.count, 1)
        }

        function test_imageText() {
            const button = createTemporaryObject(_imageText, _root)
            const background = button.background
            const label = button.contentItem.children[1]
            compare(background.radius, 5)
            compare(background.border.color, Qt.color("#4F97F0"))
            mousePress(button)
            compare(background.border.color, Qt.darker(Qt.color("#4F97F0"), 2.0))
            compare(background.color, Qt.color("#4F97F0"))
            mouseRelease(button)
            button.enabled = false
            compare(background.opacity, 0.3)
            compare(label.opacity, 0.3)
        }

        // The gate's 512-pixel icons are decoded near the size they are drawn at.
        function test_imageTextIconDecodedSmall() {
            const button = createTemporaryObject(_imageText, _root, {iconSource: "qrc:/resources/icons/ok-512.png"})
            const icon = button.contentItem.children[0]
            tryCompare(icon, "status", Image.Ready)
            verify(icon.height > 0)
            verify(icon.implicitHeight <= 2 * 20 * Screen.devicePixelRatio, "decoded at " + icon.implicitHeight)
        }

        function test_dialogButtonWidth_data() {
            return [
                {tag: "short caption", text: "OK", minimumWidth: 80},
                {tag: "long caption", text: "Check for updates now and install them", minimumWidth: 80},
                {tag: "wide minimum", text: "OK", minimumWidth: 160}
            ]
        }

        function test_dialogButtonWidth(data) {
            const button = createTemporaryObject(_button, _root, {text: data.text, minimumWidth: data.minimumWidth})
            const caption = button.children[1].children[0]
            compare(button.width, Math.max(data.minimumWidth, caption.implicitWidth + 20))
            compare(button.height, 30)
            compare(caption.font.pixelSize, UI.fnt(12))
        }

        // A button held narrower than its caption (a longer word in another
        // language in a fixed column) shrinks the caption to stay inside.
        function test_dialogButtonCaptionStaysInside_data() {
            return [
                {tag: "fits", text: "Stop", maximumWidth: 56, shrinks: false},
                {tag: "too long", text: "Stop the plan now", maximumWidth: 56, shrinks: true}
            ]
        }

        function test_dialogButtonCaptionStaysInside(data) {
            const button = createTemporaryObject(_button, _root, {text: data.text, minimumWidth: 50, maximumWidth: data.maximumWidth,
                                                                  height: 20})
            const caption = button.children[1].children[0]
            Frames.drawn(_case, button)
            verify(button.width <= data.maximumWidth)
            const left = caption.x + (caption.width - caption.contentWidth) / 2
            verify(left >= 2 && left + caption.contentWidth <= button.width - 2,
                   "caption spans " + left + " to " + (left + caption.contentWidth) + " in " + button.width)
            verify(Math.abs(caption.y + caption.height / 2 - button.height / 2) <= 1, "caption off the middle")
            if (data.shrinks)
                verify(caption.fontInfo.pixelSize < UI.fnt(12), "drawn at " + caption.fontInfo.pixelSize)
            else
                compare(caption.fontInfo.pixelSize, UI.fnt(12))
        }

        function test_dialogButtonLooks() {
            const button = createTemporaryObject(_button, _root, {text: "Start", isBlue: true})
            const glow = button.children[0]
            const face = button.children[1]
            const caption = face.children[0]
            verify(glow.visible)
            verify(face.gradient)
            compare(face.border.color, Qt.color("#3A7BD5"))
            compare(caption.color, Qt.color("white"))
            compare(glow.color, Qt.color(ZMUIS.ZelmoraTheme.mainColor))
            const clicked = createTemporaryObject(_spy, _root, {target: button, signalName: "clicked"})
            // Disabled: grey, with a grey glow, and deaf.
            button.enabled = false
            verify(!button.isActive)
            verify(!face.gradient)
            compare(face.color, Qt.color("#8A96A0"))
            compare(face.border.color, Qt.color("#8A96A0"))
            compare(glow.color, Qt.color("#8A96A0"))
            mouseClick(button)
            compare(clicked.count, 0)
            button.enabled = true
            verify(button.isActive)
            verify(face.gradient)
            compare(glow.color, Qt.color(ZMUIS.ZelmoraTheme.mainColor))
            // A white button set inactive: grey outline and caption, still clickable.
            button.isBlue = false
            button.isActive = false
            verify(!glow.visible)
            compare(face.color, Qt.color("white"))
            compare(face.border.color, Qt.color("#8A96A0"))
            compare(caption.color, Qt.color("#8A96A0"))
            mouseClick(button)
            compare(clicked.count, 1)
            button.isActive = true
            compare(face.border.color, Qt.color(ZMUIS.ZelmoraTheme.mainColor))
            compare(caption.color, Qt.color(ZMUIS.ZelmoraTheme.mainColor))
            // Rounded: fully round ends.
            button.isRounded = true
            button.height = 20
            compare(face.radius, 70)
        }

        function test_dialogButtonClicks_data() {
            return [
                {tag: "left", button: Qt.LeftButton, modifiers: Qt.NoModifier, signal: "clicked"},
                {tag: "shift left", button: Qt.LeftButton, modifiers: Qt.ShiftModifier, signal: "shiftClicked"},
                {tag: "right", button: Qt.RightButton, modifiers: Qt.NoModifier, signal: "rightClicked"},
                {tag: "shift right", button: Qt.RightButton, modifiers: Qt.ShiftModifier, signal: "rightClicked"},
                {tag: "middle", button: Qt.MiddleButton, modifiers: Qt.ControlModifier, signal: "middleClicked"}
            ]
        }

        function test_dialogButtonClicks(data) {
            const button = createTemporaryObject(_button, _root, {text: "Stop", isRounded: true})
            const spies = {}
            for (const name of ["clicked", "shiftClicked", "rightClicked", "middleClicked"])
                spies[name] = createTemporaryObject(_spy, _root, {target: button, signalName: name})
            mouseClick(button, 12, 9, data.button, data.modifiers)
            for (const name of ["clicked", "shiftClicked", "rightClicked", "middleClicked"])
                compare(spies[name].count, name === data.signal ? 1 : 0, name)
            compare(spies[data.signal].signalArguments[0][0], 12)
            compare(spies[data.signal].signalArguments[0][1], 9)
        }

        function test_dialogButtonHover() {
            const button = createTemporaryObject(_button, _root, {text: "Help"})
            verify(!button.containsMouse)
            mouseMove(button, 10, 10)
            tryCompare(button, "containsMouse", true)
            mouseMove(_root, 5, 480)
            tryCompare(button, "containsMouse", false)
        }

        function test_boxShadow() {
            const holder = createTemporaryObject(_shadowHolder, _root)
            const shadow = holder.shadow
            compare(shadow.cornerRadius, 30)
            compare(shadow.glowRadius, 12.5)
            compare(shadow.spread, 0.05)
            compare(shadow.width, 210)
            compare(shadow.height, 140)
            compare(shadow.x, (100 - 210) / 2)
            compare(shadow.y, (30 - 140) / 2)
            shadow.fullWidth = false
            shadow.offsetY = 4
            compare(shadow.width, 150)
            compare(shadow.y, (30 - 140) / 2 + 4)
        }
    }
}
