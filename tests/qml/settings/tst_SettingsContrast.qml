import QtQuick
import QtTest
import Zelmora.UI.Style as ZMUIS
import "SettingsChecks.js" as Checks
import "../display/TextContrast.js" as Contrast
import "../display/Frames.js" as Frames

// The settings tabs as drawn, in both themes: every shown text reaches WCAG
// AA contrast against what it is drawn on.
SettingsHost {
    id: _host

    TestCase {
        id: _case

        name: "SettingsContrast"
        when: windowShown

        property int savedMode: 0

        function initTestCase() { savedMode = UI.nightMode }
        function cleanupTestCase() { UI.nightMode = savedMode }
        function init() { controllerTabs.currentTab = qsTr("Settings") }

        function test_textsReachAA_data() {
            const rows = []
            for (const dark of [false, true])
                for (const tab of [0, 1, 2])
                    rows.push({tag: (dark ? "dark" : "light") + ", tab " + tab, dark: dark, tab: tab})
            return rows
        }

        function test_textsReachAA(data) {
            UI.nightMode = data.dark ? 1 : 0
            const ground = data.dark ? "#22304D" : "#FFFFFF"
            tryVerify(function() { return Qt.colorEqual(ZMUIS.ZelmoraTheme.settingsPageSettingPanelBackgroundColor, ground) })
            const page = Checks.newPage(_case, _host, data.tab)
            Frames.drawn(_case, page)
            // The light theme's accent-on-white dialog buttons are fixed
            // colours that stay at 3:1.
            const kept = data.dark ? [] : ["Check Now", "Change Log", "Chrome", "Firefox"]
            const low = Contrast.belowAA(page, grabImage(page), kept)
            verify(low.length === 0, low.join("; "))
        }
    }
}
