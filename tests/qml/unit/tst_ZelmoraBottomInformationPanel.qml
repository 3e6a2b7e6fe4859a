import QtQuick
import QtTest
import Zelmora.UI.Panels as ZMUIP
import Zelmora.UI.Style as ZMUIS

// The clock strip: the program's clock (09:30 in this runner, whatever the
// system says) on the accent background, following the 24-hour setting.
Item {
    id: _root

    width: 400
    height: 200

    Component {
        id: _panel

        ZMUIP.ZelmoraBottomInformationPanel {}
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
    }
}
