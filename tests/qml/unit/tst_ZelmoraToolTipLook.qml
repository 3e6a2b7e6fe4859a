import QtQuick
import QtQuick.Controls
import QtTest
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// The controls' attached tool tips in the library's look: the theme's
// colours in both themes, room round the text, below the control they
// describe (above it where the window ends), inside the window.
Item {
    id: _root

    property int savedMode: 0

    width: 600
    height: 400

    ZMUIC.ZelmoraToolTipLook {}

    Button {
        id: _control

        x: 100
        width: 120
        height: 30
        text: "Setting"
        ToolTip.text: "Choose the font size. All changes will be applied after application restart"
    }

    TestCase {
        name: "ZelmoraToolTipLook"
        when: windowShown

        function initTestCase() { _root.savedMode = UI.nightMode }
        function cleanupTestCase() { UI.nightMode = _root.savedMode }
        function cleanup() {
            _control.ToolTip.visible = false
            tryCompare(_control.ToolTip.toolTip, "visible", false)
        }

        function test_look_data() {
            return [
                {tag: "light, mid-window", mode: 0, y: 100},
                {tag: "dark, mid-window", mode: 1, y: 100},
                {tag: "dark, at the window's foot", mode: 1, y: 400 - 40},
            ]
        }
        function test_look(data) {
            UI.nightMode = data.mode
            _control.y = data.y
            _control.ToolTip.visible = true
            const tip = _control.ToolTip.toolTip
            tryCompare(tip, "opened", true)
            const bubble = tip.background
            const text = tip.contentItem.children[0]
            tryVerify(() => Qt.colorEqual(bubble.color, ZMUIS.ZelmoraTheme.tooltipBackgroudColor))
            tryVerify(() => Qt.colorEqual(text.color, ZMUIS.ZelmoraTheme.tooltipTextColor))
            verify(!Qt.colorEqual(bubble.color, "white"))
            // Room round the text on every side.
            const inner = text.mapToItem(bubble, 0, 0)
            verify(inner.x >= 8 && bubble.width - inner.x - text.width >= 8, inner.x + " " + bubble.width + " " + text.width)
            verify(inner.y >= 5 && bubble.height - inner.y - text.height >= 5, inner.y + " " + bubble.height + " " + text.height)
            verify(text.lineCount >= 1 && bubble.width <= 320, bubble.width)
            // Beside the control, never over it, and whole inside the window.
            const top = bubble.mapToItem(_control, 0, 0).y
            verify(top >= _control.height || top + bubble.height <= 0, top)
            const shown = bubble.mapToItem(_root, 0, 0)
            verify(shown.x >= 0 && shown.y >= 0 && shown.x + bubble.width <= _root.width && shown.y + bubble.height <= _root.height,
                   shown.x + "," + shown.y)
        }
    }
}
