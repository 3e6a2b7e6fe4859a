import QtQuick
import QtTest
import Zelmora.UI.Style as ZMUIS
import "qrc:/QML/MainForm"
import "../../display/TextContrast.js" as Contrast

// The Activity view as drawn on a real display, with a day of activity and
// with none, in both themes: every shown text reaches WCAG AA contrast
// against what it is drawn on.
Item {
    id: _root

    width: 1200
    height: 760

    // The main form's ground beneath the view.
    Rectangle {
        anchors.fill: parent
        color: ZMUIS.ZelmoraTheme.mainFormBackgroundColor
    }

    Component {
        id: _viewComponent

        StatisticsContent {
            width: _root.width
            height: _root.height
            hostShown: false
        }
    }

    TestCase {
        name: "ActivityContrast"
        when: windowShown

        property int savedMode: 0

        function initTestCase() { savedMode = UI.nightMode }
        function cleanupTestCase() { UI.nightMode = savedMode }

        function test_textsReachAA_data() {
            const rows = []
            for (const dark of [false, true])
                for (const empty of [false, true])
                    rows.push({tag: (dark ? "dark" : "light") + (empty ? ", no activity" : ", a day"), dark: dark, empty: empty})
            return rows
        }

        function test_textsReachAA(data) {
            UI.nightMode = data.dark ? 1 : 0
            const ground = data.dark ? "#2A3856" : "#B3FAF9FF"
            tryVerify(function() { return Qt.colorEqual(ZMUIS.ZelmoraTheme.mainFormBackgroundColor, ground) })
            tryVerify(() => !activityRig.refreshing())
            activityRig.setLocal("2026-12-16T09:30:00")
            controllerSettings.protectStatistics = false
            activityRig.clearSessions()
            if (!data.empty) {
                activityRig.addSession("Editor", "", "2026-12-16T08:00:00", 3000)
                activityRig.addSession("Mail", "", "2026-12-16T08:10:00", 1000)
                activityRig.addSession("Atlas", "", "2026-12-16T08:40:00", 400)
            }
            activityRig.refresh()
            const view = createTemporaryObject(_viewComponent, _root)
            waitForRendering(view)
            // The type filter's words sit outside the box the measure reads.
            const low = Contrast.belowAA(view, grabImage(view), ["All"])
            verify(low.length === 0, low.join("; "))
        }
    }
}
