import QtQuick
import QtTest
import Zelmora.UI.Panels as ZMUIP
import Zelmora.UI.Style as ZMUIS

// The clock strip: the program's clock (09:30 in this runner, whatever the
// system says) on the accent background, following the 24-hour setting; not
// rewritten while its window is hidden, and rewritten at once when it shows.
Item {
    id: _root

    width: 400
    height: 200

    Component {
        id: _panel

        ZMUIP.ZelmoraBottomInformationPanel {}
    }

    Component {
        id: _window

        Window {
            width: 200
            height: 40
            visible: true

            property alias panel: _windowPanel

            ZMUIP.ZelmoraBottomInformationPanel {
                id: _windowPanel
            }
        }
    }

    TestCase {
        name: "ZelmoraBottomInformationPanel"
        when: windowShown

        function cleanup() {
            controllerSettings.militaryTime = false
        }

        function test_programClockOnTheAccent() {
            controllerSettings.militaryTime = false
            const panel = createTemporaryObject(_panel, _root)
            compare(panel.height, 18)
            compare(panel.text, "9:30 AM")
            verify(Qt.colorEqual(panel.color, ZMUIS.ZelmoraTheme.bottomInformationPanelBackgroundColor))
            verify(Qt.colorEqual(panel.contentColor, ZMUIS.ZelmoraTheme.bottomInformationPanelTextColor))
            verify(Qt.colorEqual(panel.children[0].color, panel.color))
            controllerSettings.militaryTime = true
            tryCompare(panel, "text", "09:30", 1500)
        }

        function test_restsWhileItsWindowIsHidden() {
            controllerSettings.militaryTime = false
            const window = createTemporaryObject(_window, _root)
            tryCompare(window, "visibility", Window.Windowed)
            const panel = window.panel
            let timer = null
            for (let i = 0; i < panel.resources.length; ++i) {
                if (panel.resources[i].interval === 1000)
                    timer = panel.resources[i]
            }
            verify(timer)
            tryCompare(timer, "running", true)
            compare(panel.text, "9:30 AM")

            window.visible = false
            tryCompare(timer, "running", false)
            controllerSettings.militaryTime = true
            compare(panel.text, "9:30 AM")

            // Well before the timer's first second: the rewrite on start.
            window.visible = true
            compare(timer.running, true)
            tryCompare(panel, "text", "09:30", 500)
        }
    }
}
