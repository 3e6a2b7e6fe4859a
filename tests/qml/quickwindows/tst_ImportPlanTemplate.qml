import QtQuick
import QtTest
import "qrc:/QML/MainForm"

// The template library as the Plans tab holds it, on the real template
// lists: the standard ones, and community ones the test cloud gives the
// guest session. Rows picked by clicks become plans in their order, from
// the tab that shows; a change of tab or a new opening drops the picks.
Item {
    id: _root

    width: 1100
    height: 700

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

    SignalSpy {
        id: _ready

        target: windowControllerMain
        signalName: "planTemplatesReady"
    }

    TestCase {
        name: "ImportPlanTemplate"
        when: windowShown

        property var page: null
        property var chooser: null
        // This run's community templates, named once.
        property var community: []
        property int requests: 0

        function tabs() { return findChild(chooser.contentItem, "templateTabs") }
        // The newest table: one that a refill replaced may still be fading out.
        function table() {
            const tables = findChild(chooser.contentItem, "templateTableArea").children
            return tables[tables.length - 1]
        }
        function rowNames() {
            const rows = table().model
            const names = []
            for (let i = 0; i < rows.count; ++i)
                names.push(rows.get(i).data.get(0).value)
            return names
        }
        function selected() {
            const picks = []
            for (let i = 0; i < table().selectionModel.count; ++i) {
                if (table().selectionModel.get(i).selected)
                    picks.push(i)
            }
            return picks
        }
        function names(list) {
            const found = []
            for (let i = 0; i < list.length; ++i)
                found.push(list[i].name)
            return found
        }

        // The rows clicked as a user picks them (rows below the view are
        // scrolled into it first).
        function pick(rows) {
            const view = table().contentItem
            for (const row of rows) {
                view.positionViewAtIndex(row, ListView.Contain)
                let item = null
                tryVerify(function() { item = view.itemAtIndex(row); return item !== null })
                waitForRendering(view)
                mouseClick(item)
            }
        }

        // The library asked for, as its button asks; the guest session's
        // two answers come before the picks. The answers are counted over the
        // whole run: on a loaded machine an earlier case's late answer would
        // otherwise pass for one of this request's, and the real one would
        // refill the table after the picks.
        function openLibrary() {
            ++requests
            windowControllerMain.requestTemplates()
            tryVerify(function() { return _ready.count >= 2 * requests }, 20000)
            tryCompare(chooser, "opened", true)
        }

        function initTestCase() {
            const stem = quickRig.uniqueName("library")
            community = [stem + " one", stem + " two", stem + " three"]
            verify(quickRig.addCommunityTemplates(community))
            tryVerify(function() { return quickRig.loggedIn() === 0 }, 60000)
        }

        function init() {
            quickRig.clearPlans()
            page = createTemporaryObject(_pageComponent, _root)
            page.opacity = 1
            chooser = findChild(page, "importPlanTemplate")
        }

        function cleanup() {
            chooser.close()
            tabs().currentIndex = 0
        }

        function test_standardRowsBecomePlans() {
            openLibrary()
            compare(tabs().currentIndex, 0)
            const standard = names(windowControllerMain.planTemplates)
            verify(standard.length >= 3)
            compare(rowNames(), standard)
            pick([2, 0])
            compare(selected(), [0, 2])
            mouseClick(findChild(chooser.contentItem, "importButton"))
            tryCompare(chooser, "visible", false)
            compare(quickRig.planNames(), [standard[0], standard[2]])
        }

        // Picks on one tab are gone after a visit to the other.
        function test_aChangeOfTabDropsThePicks() {
            openLibrary()
            pick([1])
            compare(selected(), [1])
            mouseClick(findChild(chooser.contentItem, "communityTab"))
            compare(rowNames(), names(windowControllerMain.communityPlanTemplates))
            mouseClick(findChild(chooser.contentItem, "standardTab"))
            compare(rowNames(), names(windowControllerMain.planTemplates))
            compare(selected(), [])
        }

        // The community tab shows the cloud's list in its order; the first
        // and third of this run's templates become plans in that order, and
        // the tab is still chosen at the next opening.
        function test_communityRowsInOrder() {
            openLibrary()
            mouseClick(findChild(chooser.contentItem, "communityTab"))
            const listed = names(windowControllerMain.communityPlanTemplates)
            compare(rowNames(), listed)
            const rows = community.map(name => listed.indexOf(name))
            verify(rows.every(row => row >= 0), JSON.stringify(rows))
            const mine = rows.slice().sort((a, b) => a - b)
            pick([mine[2], mine[0]])
            mouseClick(findChild(chooser.contentItem, "importButton"))
            tryCompare(chooser, "visible", false)
            compare(quickRig.planNames(), [listed[mine[0]], listed[mine[2]]])
            compare(windowControllerMain.plans.get(0).description, listed[mine[0]] + " described")

            openLibrary()
            compare(tabs().currentIndex, 1)
            compare(rowNames(), names(windowControllerMain.communityPlanTemplates))
            compare(selected(), [])
        }

        // The built-in templates' descriptions are shown as the chosen
        // language's catalogue has them, the cloud's as written.
        function test_descriptionsInTheChosenLanguage() {
            const builtIn = quickRig.catalogueDescriptions(true)
            try {
                openLibrary()
                for (const tab of ["standardTab", "communityTab"]) {
                    mouseClick(findChild(chooser.contentItem, tab))
                    const templates = tab === "standardTab" ? windowControllerMain.planTemplates
                                                            : windowControllerMain.communityPlanTemplates
                    const rows = table().model
                    compare(rows.count, templates.length)
                    for (let i = 0; i < rows.count; ++i) {
                        const written = templates[i].description
                        compare(rows.get(i).data.get(1).value, builtIn.includes(written) ? "» " + written : written)
                    }
                }
                // No template is published in the test cloud: the built-in ones show.
                verify(builtIn.includes(windowControllerMain.planTemplates[0].description))
            } finally {
                quickRig.catalogueDescriptions(false)
            }
        }

        function test_nothingImported_data() {
            return [{tag: "Cancel with a pick", button: "cancelButton", rows: [0]},
                    {tag: "Import without a pick", button: "importButton", rows: []}]
        }

        function test_nothingImported(data) {
            openLibrary()
            pick(data.rows)
            mouseClick(findChild(chooser.contentItem, data.button))
            tryCompare(chooser, "visible", false)
            compare(quickRig.planNames(), [])
        }
    }
}
