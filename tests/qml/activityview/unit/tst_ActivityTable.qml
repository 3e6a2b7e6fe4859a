import QtQuick
import QtTest
import "qrc:/QML/MainForm"

// The table over the real statistics controller: the header's sort and its
// one arrow, the chart mode a column sets, the column widths, and "Remove
// Item" refused while statistics are protected, else removing the menu's
// target on every date, also after the rows were rebuilt.
Item {
    id: _root

    width: 1200
    height: 760

    Component {
        id: _viewComponent

        StatisticsContent {
            width: _root.width
            height: _root.height
            hostShown: false
        }
    }

    SignalSpy {
        id: _errors

        target: windowControllerMain
        signalName: "showError"
    }

    TestCase {
        id: _case

        name: "ActivityTable"
        when: windowShown

        property var view: null

        function child(name) { return findChild(view, name) }
        function header(name) { return findChild(child("statisticsListView").headerItem, name) }

        function names() {
            const list = []
            for (let i = 0; i < view.statsModel.count; ++i)
                list.push(view.statsModel.get(i).targetName)
            return list
        }

        // The header cells whose arrow shows.
        function arrows() {
            const shown = []
            for (const cell of ["nameHeader", "activeTimeHeader", "onscreenTimeHeader", "launchesHeader"]) {
                const arrow = findChild(header(cell), "sortArrow")
                if (arrow.visible)
                    shown.push([cell, arrow.rotation])
            }
            return shown
        }

        function rowItem(row) {
            const list = child("statisticsListView")
            list.forceLayout()
            return list.itemAtIndex(row)
        }

        function openMenuOn(name) {
            const row = names().indexOf(name)
            verify(row >= 0, name)
            mouseClick(findChild(rowItem(row), "menuIcon"))
            tryCompare(child("statisticsRowMenu"), "opened", true)
        }

        function chooseRemoveItem() {
            mouseClick(child("removeItemEntry"))
            tryCompare(child("statisticsRowMenu"), "visible", false)
        }

        function init() {
            tryVerify(() => !activityRig.refreshing())
            activityRig.setLocal("2026-12-16T09:30:00")
            activityRig.clearSessions()
            controllerSettings.protectStatistics = false
            activityRig.addSession("Mail", "", "2026-12-16T08:00:00", 300, 900)
            activityRig.addSession("Editor", "", "2026-12-16T08:10:00", 600, 600)
            activityRig.addSession("Web.example.org", "", "2026-12-16T08:20:00", 60, 60)
            for (let i = 0; i < 4; ++i)
                activityRig.addSession("Web.example.org", "", "2026-12-16T08:3" + i + ":00", 10, 10)
            activityRig.addSession("Editor", "", "2026-11-02T10:00:00", 400)
            // Refreshed first: the new view then sorts what this case wrote.
            activityRig.refresh()
            view = createTemporaryObject(_viewComponent, _root)
            _errors.clear()
        }

        function cleanup() {
            controllerSettings.protectStatistics = false
        }

        function test_startsByActiveTimeLargestFirst() {
            compare(view.sortBy, "focusTime")
            compare(view.sortAscending, false)
            compare(names(), ["Editor", "Mail", "Web.example.org"])
            compare(arrows(), [["activeTimeHeader", 180]])
        }

        function test_nameAToZThenZToA() {
            mouseClick(header("nameHeader"))
            compare(view.sortBy, "targetName")
            compare(view.sortAscending, true)
            compare(view.chartMode, "active")
            compare(names(), ["Editor", "Mail", "Web.example.org"])
            compare(arrows(), [["nameHeader", 0]])

            mouseClick(header("nameHeader"))
            compare(view.sortAscending, false)
            compare(names(), ["Web.example.org", "Mail", "Editor"])
            compare(arrows(), [["nameHeader", 180]])
        }

        // A numeric column starts largest first and sets its chart; the
        // chart's shares follow that measure.
        function test_columnsSetTheChart() {
            mouseClick(header("launchesHeader"))
            compare(view.sortBy, "launches")
            compare(view.sortAscending, false)
            compare(view.chartMode, "launches")
            compare(names()[0], "Web.example.org")
            const values = child("statisticsChart").values
            fuzzyCompare(values[0], 5 / 7, 1e-9)
            compare(arrows(), [["launchesHeader", 180]])

            mouseClick(header("onscreenTimeHeader"))
            compare(view.chartMode, "onscreen")
            compare(names(), ["Mail", "Editor", "Web.example.org"])

            mouseClick(header("activeTimeHeader"))
            compare(view.sortBy, "focusTime")
            compare(view.sortAscending, false)
            compare(view.chartMode, "active")
            compare(names(), ["Editor", "Mail", "Web.example.org"])
        }

        // Only the name column follows the table's width; the five add up to it.
        function test_columnWidths() {
            const table = child("statisticsTable")
            const widths = table.headerWidths
            compare(widths.slice(1), [120, 140, 80, 80])
            compare(widths.reduce((a, b) => a + b, 0), table.width)
            view.width = 900
            compare(table.headerWidths[0], table.width - 420)
        }

        // A long duration is shown whole in every language's own words.
        function test_longDurationShownWhole_data() {
            return [{tag: "en", texts: ["1h 20m 0s", "1h 23m 20s"]}, {tag: "de"}, {tag: "ja"}]
        }

        function test_longDurationShownWhole(data) {
            activityRig.addSession("Long", "", "2026-12-16T06:00:00", 4800, 5000)
            activityRig.refresh()
            try {
                languages.setLocaleRequest(data.tag)
                view = createTemporaryObject(_viewComponent, _root)
                const row = rowItem(names().indexOf("Long"))
                const cells = ["activeTimeText", "onscreenTimeText"]
                for (let i = 0; i < cells.length; ++i) {
                    const name = cells[i]
                    const cell = findChild(row, name)
                    if (data.texts)
                        compare(cell.text, data.texts[i])
                    waitForRendering(cell)
                    verify(!cell.truncated, name + ": " + cell.text)
                }
                // The two durations drawn side by side keep a gap between them.
                const active = findChild(row, "activeTimeText")
                const onscreen = findChild(row, "onscreenTimeText")
                const activeEnd = active.x + (active.width + active.contentWidth) / 2
                const onscreenStart = onscreen.x + (onscreen.width - onscreen.contentWidth) / 2
                verify(onscreenStart - activeEnd >= 8, active.text + " | " + onscreen.text + ": " + (onscreenStart - activeEnd))
            } finally {
                languages.setLocaleRequest("en")
            }
        }

        function test_noRowsOnlyTheHeader() {
            activityRig.clearSessions()
            activityRig.refresh()
            compare(child("statisticsListView").count, 0)
            verify(child("statisticsListView").headerItem.visible)
        }

        function test_removeRefusedWhileProtected() {
            controllerSettings.protectStatistics = true
            openMenuOn("Editor")
            chooseRemoveItem()
            compare(_errors.count, 1)
            compare(_errors.signalArguments[0][0],
                    "Cannot clear item while 'Protect Statistics' is enabled! (Settings->System)")
            compare(activityRig.sessionCount("Editor"), 2)
        }

        // The menu stays open through a rebuild and removes the row it was
        // opened on, wherever that row now stands, on every date.
        function test_removeTheMenusTargetAfterARebuild() {
            openMenuOn("Editor")
            compare(names().indexOf("Editor"), 0)
            // The rows sorted anew (a click beside the menu would close it).
            view._sortClicked("targetName", "active")
            view._sortClicked("targetName", "active")
            verify(child("statisticsRowMenu").opened)
            compare(names().indexOf("Editor"), 2)
            chooseRemoveItem()
            compare(_errors.count, 0)
            compare(activityRig.sessionCount("Editor"), 0)
            tryCompare(_case, "rowCount", 2)
            verify(names().indexOf("Editor") < 0)
        }

        readonly property int rowCount: view ? view.statsModel.count : -1
    }
}
