import QtQuick
import QtTest
import Zelmora.UI.Panels as ZMUIP
import Zelmora.UI.Style as ZMUIS

// The clock strip: the program's clock (Wednesday 4 March 2026, 09:30 in
// this runner, whatever the system says) following the 24-hour setting,
// the date while expanded; not rewritten while its window is hidden, and
// rewritten at once when it shows.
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
            width: 300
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
            rig.releaseSteadyClock()
            controllerSettings.militaryTime = false
        }

        function test_text_data() {
            return [
                {tag: "12-hour", military: false, expanded: false, text: "9:30 AM"},
                {tag: "24-hour", military: true, expanded: false, text: "09:30"},
                {tag: "12-hour, expanded", military: false, expanded: true, text: "9:30 AM Wednesday 4 March, 2026"},
                {tag: "24-hour, expanded", military: true, expanded: true, text: "09:30 Wednesday 4 March, 2026"}
            ]
        }

        function test_text(data) {
            controllerSettings.militaryTime = data.military
            const panel = createTemporaryObject(_panel, _root, {expanded: data.expanded})
            compare(panel.height, 18)
            compare(panel.text, data.text)
            verify(Qt.colorEqual(panel.color, ZMUIS.ZelmoraTheme.bottomInformationPanelBackgroundColor))
            verify(Qt.colorEqual(panel.contentColor, ZMUIS.ZelmoraTheme.bottomInformationPanelTextColor))
            verify(Qt.colorEqual(findChild(panel, "bottomInformationPanelBackground").color, panel.color))
        }

        // The mark toggles the date and rewrites the label at once; the strip
        // grows to its text.
        function test_markExpandsAndCollapses() {
            const panel = createTemporaryObject(_panel, _root)
            const mark = findChild(panel, "bottomInformationPanelExpandMark")
            verify(mark.source.toString().endsWith("bottom_info_panel_expand_left_icon.svg"))
            const narrow = panel.width
            mouseClick(mark)
            verify(panel.expanded)
            compare(panel.text, "9:30 AM Wednesday 4 March, 2026")
            verify(mark.source.toString().endsWith("bottom_info_panel_collapse_right_icon.svg"))
            tryVerify(function() { return panel.width === panel.implicitWidth })
            verify(panel.width > narrow)
            mouseClick(mark)
            verify(!panel.expanded)
            compare(panel.text, "9:30 AM")
            tryCompare(panel, "width", narrow)
        }

        function test_followsTheSettingWithinASecond() {
            rig.holdSteadyClock()
            const panel = createTemporaryObject(_panel, _root)
            compare(panel.text, "9:30 AM")
            controllerSettings.militaryTime = true
            rig.moveSteadyClock(1000)
            compare(panel.text, "09:30")
        }

        function test_restsWhileHidden_data() {
            return [{tag: "its window hidden", hide: "window"}, {tag: "the strip hidden", hide: "panel"},
                    {tag: "its window minimised", hide: "minimise"}]
        }

        function test_restsWhileHidden(data) {
            controllerSettings.militaryTime = false
            const window = createTemporaryObject(_window, _root)
            tryCompare(window, "visibility", Window.Windowed)
            const panel = window.panel
            const hidden = data.hide === "panel" ? panel : window
            const setShown = function(shown) {
                if (data.hide === "minimise")
                    window.visibility = shown ? Window.Windowed : Window.Minimized
                else
                    hidden.visible = shown
            }
            const timer = findChild(panel, "bottomInformationPanelTimer")
            verify(timer)
            tryCompare(timer, "running", true)
            compare(panel.text, "9:30 AM")

            setShown(false)
            tryCompare(timer, "running", false)
            controllerSettings.militaryTime = true
            compare(panel.text, "9:30 AM")

            // Well before the timer's first second: the rewrite on start.
            setShown(true)
            if (data.hide === "minimise")
                tryCompare(timer, "running", true)
            compare(timer.running, true)
            compare(panel.text, "09:30")
        }
    }
}
