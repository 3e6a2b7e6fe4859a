import QtQuick
import QtQuick.Controls
import QtTest
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// The tool tip's size, bubble and placement against its parent, its
// entrance, time-out and close policy, and the rounded triangle's shape.
Item {
    id: _root

    width: 800
    height: 600

    Item {
        id: _anchor

        x: 300
        y: 250
        width: 120
        height: 30
    }

    Component {
        id: _tip

        ZMUIC.ZelmoraToolTip {}
    }

    Component {
        id: _triangle

        ZMUIC.ZelmoraRoundedTriangle {}
    }

    TestCase {
        name: "ZelmoraToolTip"
        when: windowShown

        function labelOf(tip) {
            return tip.contentItem.children[0]
        }

        function bubbleOf(tip) {
            return tip.background.children[0]
        }

        function shownTip(properties) {
            const tip = createTemporaryObject(_tip, _anchor, properties)
            tip.visible = true
            tryCompare(tip, "opened", true)
            tryCompare(bubbleOf(tip), "opacity", 1.0)
            return tip
        }

        function test_defaults() {
            const tip = createTemporaryObject(_tip, _anchor)
            compare(tip.backgroundColor, Qt.color(ZMUIS.ZelmoraTheme.mainColor))
            compare(tip.textColor, Qt.color("#FFFFFF"))
            compare(tip.alignment, Qt.AlignBottom)
            verify(tip.modal)
            compare(tip.closePolicy, Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent | Popup.CloseOnReleaseOutsideParent)
            compare(tip.timeout, -1)
            compare(tip.delay, 0)
            verify(!tip.visible)
        }

        function test_sizes_data() {
            return [
                {tag: "short", text: "Hi", lines: 1},
                {tag: "one line", text: "Shown below the field", lines: 1},
                {tag: "wraps at three lines",
                 text: "A hint far longer than the bubble can hold on one line, so that it wraps onto a second and a third "
                       + "line and then further lines that the bubble does not show at all, however long it grows",
                 lines: 3}
            ]
        }

        function test_sizes(data) {
            const tip = shownTip({text: data.text})
            const label = labelOf(tip)
            const bubble = bubbleOf(tip)
            const natural = label.implicitWidth
            compare(label.font.pixelSize, UI.fnt(14))
            compare(label.lineHeight, 19)
            compare(label.lineCount, data.lines)
            // 19-px lines (the shipped face may add a pixel of its own).
            const textHeight = label.height
            verify(textHeight >= 19 * data.lines && textHeight <= 19 * data.lines + 1, textHeight)
            compare(label.width, Math.min(natural, 288))
            // The toolkit keeps the tip inside the window.
            fuzzyCompare(tip.width, Math.min(natural + 12, _root.width - 2 * 6), 0.01)
            compare(tip.height, textHeight + 12)
            fuzzyCompare(bubble.width, Math.min(natural + 32, 320), 0.01)
            compare(bubble.height, Math.max(32, textHeight + 18))
            if (data.lines === 3)
                compare(bubble.width, 320)
            // Text and bubble are centred on each other.
            const labelCentre = label.mapToItem(bubble, label.width / 2, label.height / 2)
            fuzzyCompare(labelCentre.x, bubble.width / 2, 0.51)
            fuzzyCompare(labelCentre.y, bubble.height / 2, 0.51)
        }

        function test_placement_data() {
            return [
                {tag: "below", alignment: Qt.AlignBottom},
                {tag: "above", alignment: Qt.AlignTop}
            ]
        }

        function test_placement(data) {
            const tip = shownTip({text: "Hint", alignment: data.alignment})
            const bubble = bubbleOf(tip)
            const topLeft = bubble.mapToItem(_anchor, 0, 0)
            fuzzyCompare(topLeft.x + bubble.width / 2, _anchor.width / 2, 0.51)
            if (data.alignment === Qt.AlignBottom) {
                compare(tip.y, _anchor.height + 5)
                compare(topLeft.y, _anchor.height + 2)
            } else {
                compare(tip.y, -tip.height - 5)
                compare(topLeft.y + bubble.height, -2)
            }
        }

        function test_entranceRunsOncePerShowing() {
            const tip = createTemporaryObject(_tip, _anchor, {text: "Hint"})
            const bubble = bubbleOf(tip)
            const scale = bubble.transform[0]
            tip.visible = true
            // The bubble grows from 0.8 about the middle of its top edge.
            // Looked at as the entrance starts: a loaded machine may run it
            // all between two looks.
            compare(bubble.opacity, 0)
            compare(scale.xScale, 0.8)
            compare(scale.origin.x, bubble.width / 2)
            compare(scale.origin.y, 0)
            tryCompare(bubble, "opacity", 1.0)
            compare(scale.xScale, 1.0)
            compare(labelOf(tip).opacity, 1.0)
            // Shown again while shown: no new entrance.
            tip.visible = true
            compare(bubble.opacity, 1.0)
            wait(50)
            compare(bubble.opacity, 1.0)
            // Hiding is immediate.
            tip.visible = false
            compare(tip.visible, false)
        }

        function test_timeout() {
            const lasting = shownTip({text: "Stays"})
            const timed = shownTip({text: "Goes", timeout: 300})
            tryCompare(timed, "visible", false, 5000)
            verify(lasting.visible)
        }

        function test_closePolicy() {
            const tip = shownTip({text: "Hint"})
            // A press outside its parent closes it.
            mouseClick(_root, 20, 20)
            tryCompare(tip, "visible", false)
        }

        function test_triangle() {
            const triangle = createTemporaryObject(_triangle, _root, {x: 10, y: 10})
            compare(triangle.width, 12)
            compare(triangle.height, 12)
            compare(triangle.radius, 2.0)
            compare(triangle.color, Qt.color("white"))
            triangle.triangleWidth = 20
            triangle.triangleHeight = 16
            compare(triangle.width, 20)
            compare(triangle.height, 16)
            triangle.color = "#FF0000"
            triangle.requestPaint()
            tryVerify(function() {
                const image = grabImage(triangle)
                // Inside near the apex and the base; the top corners stay clear.
                return image.pixel(10, 5).g < 0.1 && image.pixel(4, 12).g < 0.1
                        && image.pixel(1, 1).g > 0.9 && image.pixel(18, 1).g > 0.9
            }, 5000)
        }
    }
}
