import QtQuick
import QtQuick.Layouts
import QtTest
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Components.Basic as ZMUICB
import Zelmora.UI.Style as ZMUIS

// The push, flat and icon tool buttons of the library and the square tool
// button: sizes, defaults, the looks of their states and their clicks.
Item {
    id: _root

    width: 400
    height: 300

    Component {
        id: _push

        ZMUIC.ZelmoraPushButton {}
    }

    Component {
        id: _flat

        ZMUIC.ZelmoraFlatButton {}
    }

    Component {
        id: _iconTool

        ZMUIC.ZelmoraIconToolButton {}
    }

    Component {
        id: _tool

        ZMUICB.ZelmoraToolButton {}
    }

    Component {
        id: _toolInRow

        RowLayout {
            property alias button: _button

            spacing: 0

            ZMUICB.ZelmoraToolButton {
                id: _button

                size: 48
                iconSize: 36
            }
            Item { Layout.fillWidth: true }
        }
    }

    Component {
        id: _spy

        SignalSpy {}
    }

    TestCase {
        name: "ZelmoraButtons"
        when: windowShown

        function labelOf(button) {
            return button.contentItem
        }

        function test_textButtonSizes_data() {
            return [{tag: "push", component: _push}, {tag: "flat", component: _flat}]
        }

        function test_textButtonSizes(data) {
            const button = createTemporaryObject(data.component, _root)
            compare(button.width, 80)
            compare(button.height, 30)
            compare(button.implicitWidth, 80)
            compare(button.implicitHeight, 30)
            // A label 120 px wide makes the button 152 px wide.
            button.text = "W"
            while (labelOf(button).implicitWidth < 120)
                button.text += "W"
            const labelWidth = labelOf(button).implicitWidth
            compare(button.width, labelWidth + 32)
            compare(button.implicitWidth, button.width)
            verify(button.width >= 152)
            compare(labelOf(button).font.pixelSize, UI.fnt(14))
            compare(labelOf(button).type, ZMUIC.ZelmoraLabel.Type.TypePushButton)
        }

        function test_pushButtonDefaults() {
            const button = createTemporaryObject(_push, _root, {text: "Next"})
            verify(button.loaded)
            compare(button.backgroundColorTopGradient, Qt.color(ZMUIS.ZelmoraTheme.secondColor))
            compare(button.backgroundColorBottomGradient, Qt.color(ZMUIS.ZelmoraTheme.mainColor))
            verify(Qt.colorEqual(button.textColor, "#FFFFFF"))
            compare(button.gradientFluctuationOnPress, 0.5)
            compare(button.textSize, UI.fnt(14))
            verify(button.shadowVisible)
            verify(Qt.colorEqual(labelOf(button).color, "#FFFFFF"))
            compare(labelOf(button).opacity, 1)
            // Disabled: only the label fades; the glow stays.
            button.enabled = false
            compare(labelOf(button).opacity, 0.7)
            const glow = button.background.children[0]
            verify(glow.visible)
            button.shadowVisible = false
            verify(!glow.visible)
        }

        function test_pushButtonGlowFollowsPress() {
            const button = createTemporaryObject(_push, _root, {x: 20, y: 20, text: "Go"})
            const glow = button.background.children[0]
            compare(glow.y + glow.height, button.height + 4)
            compare(glow.x, 11)
            compare(glow.width, button.width - 22)
            mousePress(button, 10, 10)
            tryCompare(glow, "offset", 1, 1000)
            compare(glow.y + glow.height, button.height + 1)
            mouseRelease(button, 10, 10)
            tryCompare(glow, "offset", 4, 1000)
        }

        function test_flatButtonDefaultsAndPress() {
            const button = createTemporaryObject(_flat, _root, {x: 20, y: 20, text: "Back"})
            compare(button.textColor, Qt.color(ZMUIS.ZelmoraTheme.mainColor))
            compare(button.borderColor, Qt.color(ZMUIS.ZelmoraTheme.mainColor))
            compare(button.pressedBackgroundOpacity, 0.24)
            compare(button.background.radius, 5)
            compare(button.background.border.width, 1)
            compare(button.background.color.a, 0)
            // A half transparent border still fills at the pressed opacity.
            button.borderColor = "#804F97F0"
            mousePress(button, 10, 10)
            tryVerify(function() { return Math.abs(button.background.color.a - 0.24) < 0.01 }, 1000)
            verify(Math.abs(button.background.color.b - 0xF0 / 255) < 0.01)
            mouseRelease(button, 10, 10)
            tryCompare(button.background.color, "a", 0, 1000)
            button.enabled = false
            compare(labelOf(button).opacity, 0.5)
        }

        function test_iconToolButton() {
            const button = createTemporaryObject(_iconTool, _root)
            // No size of its own: the icon size follows, and is 0.
            compare(button.implicitWidth, 0)
            compare(button.iconSize, 0)
            verify(Qt.colorEqual(button.iconColor, "#383941"))
            verify(Qt.colorEqual(button.iconPressedColor, "#4F97F0"))
            compare(button.backgroundBorderWidth, 1)
            verify(Qt.colorEqual(button.backgroundColor, "transparent"))
            verify(Qt.colorEqual(button.backgroundBorderColor, "#1F4F97F0"))
            button.width = 34
            button.height = 34
            button.iconSize = 26
            button.iconSource = "qrc:/resources/icons/link_label_add_icon.svg"
            compare(button.background.radius, 3)
            const fill = button.contentItem.children[1]
            verify(Qt.colorEqual(fill.color, "#383941"))
            compare(fill.width, 26)
            mousePress(button, 17, 17)
            tryVerify(function() { return Qt.colorEqual(fill.color, "#4F97F0") }, 1000)
            tryVerify(function() { return Qt.colorEqual(button.background.color, "#1F4F97F0") }, 1000)
            mouseRelease(button, 17, 17)
        }

        function test_disabledIconToolButtonEmitsNothing() {
            const button = createTemporaryObject(_iconTool, _root, {width: 34, height: 34, enabled: false})
            const clicks = createTemporaryObject(_spy, _root, {target: button, signalName: "clicked"})
            mouseClick(button, 17, 17)
            compare(clicks.count, 0)
            button.enabled = true
            mouseClick(button, 17, 17)
            compare(clicks.count, 1)
        }

        function test_toolButtonDefaults() {
            const button = createTemporaryObject(_tool, _root, {text: "hidden"})
            compare(button.size, 24)
            compare(button.width, 24)
            compare(button.height, 24)
            compare(button.iconSize, 16)
            compare(button.borderRadius, 3)
            compare(button.borderColor, ZMUIS.ZelmoraTheme.zelmoraToolButtonBorderColor)
            compare(button.backgroundActiveColor, ZMUIS.ZelmoraTheme.zelmoraToolBackgroundActiveColor)
            compare(button.iconColor, ZMUIS.ZelmoraTheme.zelmoraToolButtonIconColor)
            // No text is shown, whatever `text` says; the icon is empty.
            compare(button.contentItem.children.length, 0)
            const icon = button.background.children[0]
            compare(icon.source, "")
            compare(icon.width, 16)
            verify(!icon.clickable)
            compare(button.background.border.width, 1)
            compare(button.background.radius, 3)
        }

        function test_toolButtonPressedLook() {
            const button = createTemporaryObject(_tool, _root, {
                x: 10, y: 10,
                borderColor: "#111111", borderActiveColor: "#222222",
                backgroundColor: "#333333", backgroundActiveColor: "#444444",
                iconColor: "#555555", iconActiveColor: "#666666"
            })
            const clicks = createTemporaryObject(_spy, _root, {target: button, signalName: "clicked"})
            const icon = button.background.children[0]
            mousePress(button, 12, 12)
            // The border switches at once; the fill and the icon ease.
            verify(Qt.colorEqual(button.background.border.color, "#222222"))
            tryVerify(function() { return Qt.colorEqual(button.background.color, "#444444") }, 1000)
            tryVerify(function() { return Qt.colorEqual(icon.color, "#666666") }, 1000)
            mouseRelease(button, 12, 12)
            verify(Qt.colorEqual(button.background.border.color, "#111111"))
            tryVerify(function() { return Qt.colorEqual(button.background.color, "#333333") }, 1000)
            compare(clicks.count, 1)
        }

        function test_toolButtonInLayout() {
            const row = createTemporaryObject(_toolInRow, _root, {width: 300})
            compare(row.button.width, 48)
            compare(row.button.height, 48)
            compare(row.implicitHeight, 48)
            compare(row.button.background.children[0].width, 36)
        }
    }
}
