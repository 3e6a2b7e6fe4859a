import QtQuick
import QtTest
import Zelmora.UI.Style as ZMUIS
import "qrc:/QML/Items"
import "qrc:/QML/MainForm"
import "../display/Frames.js" as Frames

// The sidebar's tab buttons and the tab pages: the shared current tab, the
// active look and icon tints, action entries, and the pages' fades through
// the main form's fader and shower.
Item {
    id: _root

    width: 800
    height: 600

    // The pages as the program shows them: in the main form, with its fades.
    Component {
        id: _form

        MainForm {
            anchors.fill: parent
        }
    }

    Column {
        id: _sidebar

        TabButton {
            id: _plans

            name: "Plans"
            source: "qrc:/resources/icons/ai_coach_icon.svg"
        }
        TabButton {
            id: _activity

            name: "Activity"
            source: "qrc:/resources/icons/ai_coach_icon.svg"
            preserveIconColors: true
        }
        TabButton {
            id: _coach

            name: "Coach"
            source: "qrc:/resources/icons/ai_coach_icon.svg"
            iconColor: "#FFB300"
            changeTab: false
        }
    }

    Component {
        id: _tabButton

        TabButton {
            source: "qrc:/resources/icons/ai_coach_icon.svg"
            changeTab: false
        }
    }

    TabContents {
        id: _orphanPage

        tabName: "Plans (untranslated)"
    }

    Component {
        id: _spy

        SignalSpy {}
    }

    TestCase {
        id: _case
        name: "ItemsTabs"
        when: windowShown

        function cleanup() {
            animationClock.release()
        }
        // Every fade run to its end on the held clock.
        function fadesEnd() {
            animationClock.advance(0)
            animationClock.advance(1000)
        }

        function iconOf(button) {
            return button.children[2].children[0].children[0]
        }

        function backgroundOf(button) {
            return button.children[0]
        }

        function labelOf(button) {
            return button.children[2].children[1]
        }

        function init() {
            controllerTabs.currentTab = "Groups"
        }

        // Names longer than the English ones (other languages) shrink a
        // little and then elide, but never run past the sidebar's edge, nor
        // into a badge's room; short names keep the sidebar's font size.
        function test_longNameStaysInsideTheSidebar_data() {
            return [
                {tag: "short", name: "Plans", reserve: 0, full: true, elided: false},
                {tag: "slightly long", name: "Einstellungen", reserve: 0, full: false, elided: false},
                {tag: "wide glyphs", name: "\u30a2\u30af\u30c6\u30a3\u30d3\u30c6\u30a3", reserve: 0, full: false, elided: false},
                {tag: "far too long", name: "Benachrichtigungseinstellungen", reserve: 0, full: false, elided: true},
                {tag: "short beside a badge", name: "Docs", reserve: 40, full: true, elided: false},
                {tag: "long beside a badge", name: "Dokumentation", reserve: 40, full: false, elided: true}
            ]
        }

        function test_longNameStaysInsideTheSidebar(data) {
            const button = createTemporaryObject(_tabButton, _sidebar, {name: data.name, trailingReserve: data.reserve})
            const label = labelOf(button)
            const edge = 150 - data.reserve
            for (const active of [false, true]) {
                button.state = active ? "Active" : "Inactive"
                Frames.drawn(_case, button)
                const right = label.mapToItem(button, 0, 0).x + label.contentWidth
                verify(right <= edge - 2, "label ends at " + right + ", past " + (edge - 2))
                compare(button.labelRight, right)
                compare(label.truncated, data.elided)
                if (data.full)
                    compare(label.font.pixelSize, UI.fnt(17))
                else
                    verify(label.font.pixelSize < UI.fnt(17) && label.font.pixelSize >= UI.fnt(12),
                           "font size " + label.font.pixelSize)
            }
        }

        function test_pageEntries() {
            const tabChanged = createTemporaryObject(_spy, _root, {target: controllerTabs, signalName: "currentTabChanged"})
            const clicked = createTemporaryObject(_spy, _root, {target: _plans, signalName: "clicked"})
            compare(_plans.state, "Inactive")
            compare(_plans.width, 150)
            mouseClick(_plans)
            compare(controllerTabs.currentTab, "Plans")
            compare(clicked.count, 1)
            compare(_plans.state, "Active")
            compare(_plans.width, 161)
            compare(backgroundOf(_plans).width, 166)
            compare(backgroundOf(_plans).x, -5)
            compare(backgroundOf(_plans).color, Qt.color(ZMUIS.ZelmoraTheme.v1TabButtonActiveBackgroundColor))
            compare(labelOf(_plans).color, Qt.color(ZMUIS.ZelmoraTheme.v1TabButtonActiveTextColor))
            compare(_activity.state, "Inactive")
            // The current entry again: no change, but its click.
            mouseClick(_plans)
            compare(tabChanged.count, 1)
            compare(clicked.count, 2)
            mouseClick(_activity)
            compare(_plans.state, "Inactive")
            compare(backgroundOf(_plans).x, 0)
            compare(backgroundOf(_plans).color, Qt.color("transparent"))
            compare(_activity.state, "Active")
        }

        function test_actionEntry() {
            mouseClick(_plans)
            const clicked = createTemporaryObject(_spy, _root, {target: _coach, signalName: "clicked"})
            mouseClick(_coach)
            compare(clicked.count, 1)
            compare(controllerTabs.currentTab, "Plans")
            compare(_coach.state, "Inactive")
            compare(_plans.state, "Active")
            // One whose name is the current tab turns active all the same.
            controllerTabs.currentTab = "Coach"
            compare(_coach.state, "Active")
        }

        function test_iconTints() {
            // Own colours while inactive, the active text colour while active.
            compare(iconOf(_activity).color, Qt.color("transparent"))
            controllerTabs.currentTab = "Activity"
            compare(iconOf(_activity).color, Qt.color(ZMUIS.ZelmoraTheme.v1TabButtonActiveTextColor))
            // No colour of its own and none preserved: the inactive text colour.
            compare(iconOf(_plans).color, Qt.color(ZMUIS.ZelmoraTheme.v1TabButtonTextColor))
            // Its own tint in both states.
            compare(iconOf(_coach).color, Qt.color("#FFB300"))
            controllerTabs.currentTab = "Coach"
            compare(iconOf(_coach).color, Qt.color("#FFB300"))
            _coach.preserveIconColors = true
            controllerTabs.currentTab = "Plans"
            compare(iconOf(_coach).color, Qt.color("transparent"))
            _coach.preserveIconColors = false
        }

        // A new form's plans and activity pages, both faded out; the form
        // goes after the test.
        function newPages() {
            const form = createTemporaryObject(_form, _root)
            const pages = {plans: findChild(form, "plansTab"), activity: findChild(form, "statisticsTab")}
            // The form starts on its first tab: that fade ends before the next.
            tryCompare(pages.plans, "opacity", 1, 2000)
            controllerTabs.currentTab = "Groups"
            tryCompare(pages.plans, "visible", false, 2000)
            compare(pages.plans.opacity, 0)
            compare(pages.activity.opacity, 0)
            return pages
        }

        function test_pagesFade() {
            const pages = newPages()
            const plansPage = pages.plans
            const activityPage = pages.activity
            verify(!plansPage.enabled)
            animationClock.hold()
            controllerTabs.currentTab = "Plans"
            verify(plansPage.currentTab)
            verify(plansPage.enabled)
            verify(plansPage.visible)
            fadesEnd()
            compare(plansPage.opacity, 1)
            controllerTabs.currentTab = "Activity"
            verify(!plansPage.enabled)
            fadesEnd()
            compare(activityPage.opacity, 1)
            compare(plansPage.opacity, 0)
            verify(!plansPage.visible)
            verify(activityPage.visible)
        }

        function test_quickSwitchSnapsTheFadingPage() {
            const pages = newPages()
            const plansPage = pages.plans
            const activityPage = pages.activity
            animationClock.hold()
            controllerTabs.currentTab = "Plans"
            fadesEnd()
            compare(plansPage.opacity, 1)
            controllerTabs.currentTab = "Activity"
            animationClock.advance(0)
            animationClock.advance(50)
            verify(plansPage.opacity > 0)
            // The next fade stops the running one, which snaps its page to 0.
            controllerTabs.currentTab = "Plans"
            controllerTabs.currentTab = "Activity"
            fadesEnd()
            compare(activityPage.opacity, 1)
            compare(plansPage.opacity, 0)
            verify(!plansPage.visible)
        }

        function test_unmatchedPageNeverShows() {
            controllerTabs.currentTab = "Plans"
            controllerTabs.currentTab = "Activity"
            verify(!_orphanPage.currentTab)
            compare(_orphanPage.opacity, 0)
        }
    }
}
