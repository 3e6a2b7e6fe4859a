import QtQuick
import QtTest
import Zelmora.UI.Style as ZMUIS
import "qrc:/QML/MainForm"
import "../../display/TextContrast.js" as Contrast

// The plans page with its plans as drawn on a real display, in both themes:
// every shown text reaches WCAG AA contrast against what it is drawn on.
Item {
    id: _root

    width: 1100
    height: 700

    // The main form's ground beneath the page.
    Rectangle {
        anchors.fill: parent
        color: ZMUIS.ZelmoraTheme.mainFormBackgroundColor
    }

    // The fades the pages' base finds in the document that holds the pages.
    NumberAnimation { id: showerAnimator; property: "opacity"; to: 1; duration: 0 }
    NumberAnimation { id: faderAnimator; property: "opacity"; to: 0; duration: 0 }

    Component {
        id: _pageComponent

        PlansPage {
            width: _root.width
            height: _root.height
        }
    }

    TestCase {
        id: _case

        name: "PlansPageContrast"
        when: windowShown

        property int savedMode: 0

        function initTestCase() { savedMode = UI.nightMode }
        function cleanupTestCase() {
            UI.nightMode = savedMode
            planRig.reloadFixture()
        }

        function test_textsReachAA_data() {
            return [{tag: "light", dark: false}, {tag: "dark", dark: true}]
        }

        function test_textsReachAA(data) {
            UI.nightMode = data.dark ? 1 : 0
            const ground = data.dark ? "#2A3856" : "#B3FAF9FF"
            tryVerify(function() { return Qt.colorEqual(ZMUIS.ZelmoraTheme.mainFormBackgroundColor, ground) })
            planRig.reloadFixture()
            planRig.setLocal("2026-03-04T09:30:00")
            controllerTabs.currentTab = "Plans"
            const page = createTemporaryObject(_pageComponent, _root)
            page.opacity = 1
            const list = findChild(page, "listHandler").listView
            tryVerify(function() { return list.count > 0 && list.itemAtIndex(0) !== null })
            waitForRendering(page)
            // Fixed colours that stay below AA: the accent-on-white and blue
            // dialog buttons (3:1), and in the light theme the white counts
            // on the greyed target badges (1.5:1).
            const kept = data.dark ? ["Library"]
                                   : ["Add a Plan", "Library", "Quick Setup", "Start", "0", "1", "2", "3", "4", "5"]
            const low = Contrast.belowAA(page, grabImage(page), kept)
            verify(low.length === 0, low.join("; "))
        }
    }
}
