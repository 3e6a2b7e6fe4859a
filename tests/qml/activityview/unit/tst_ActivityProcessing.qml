import QtQuick
import QtTest
import "qrc:/QML/MainForm"

// The view's processing over the real statistics controller: the filter and
// the hidden browsers, the totals, the chart's values and palette places,
// the activity texts, and the patch with its hold while the row menu is open.
Item {
    id: _root

    width: 1200
    height: 760

    Component {
        id: _viewComponent

        // Not registered: no refresh of the controller's timer comes
        // between a case's sessions and its own refresh.
        StatisticsContent {
            width: _root.width
            height: _root.height
            hostShown: false
        }
    }

    TestCase {
        id: _case

        name: "ActivityProcessing"
        when: windowShown

        property var view: null

        function child(name) { return findChild(view, name) }

        // The rows as [name, focus, visible, launches, palette place].
        function rows() {
            const list = []
            for (let i = 0; i < view.statsModel.count; ++i) {
                const r = view.statsModel.get(i)
                list.push([r.targetName, r.focusTime, r.visibleTime, r.launches, r.targetPosition])
            }
            return list
        }

        function names() { return rows().map(r => r[0]) }

        // The title bar's filter and check box, as a user sets them.
        function setFilter(typeFilter, hideBrowsers) {
            child("typeFilter").currentIndex = typeFilter
            child("hideBrowsers").checked = hideBrowsers
        }

        function init() {
            tryVerify(() => !activityRig.refreshing())
            activityRig.setLocal("2026-12-16T09:30:00")
            activityRig.clearSessions()
            windowControllerMain.controllerSettings.militaryTime = false
            view = createTemporaryObject(_viewComponent, _root)
            verify(view)
            activityRig.refresh()
        }

        function test_emptyRange() {
            compare(view.statsModel.count, 0)
            compare(view.totalTime, 0)
            compare(view.totalVisibleTime, 0)
            compare(view.totalLaunches, 0)
            compare(view.firstActivityTime, "N/A")
            compare(view.lastActivityTime, "N/A")
            compare(child("statisticsChart").values, [])
        }

        // Browsers are matched by their exact names, under every filter; a
        // name with a full stop and no space is a website.
        function test_filterAndHiddenBrowsers() {
            activityRig.addSession("Firefox", "", "2026-12-16T08:00:00", 100, 120)
            activityRig.addSession("FIREFOX", "", "2026-12-16T08:10:00", 40, 40)
            activityRig.addSession("Firefox", "news.example.com", "2026-12-16T08:20:00", 300, 300)
            activityRig.addSession("my.app", "", "2026-12-16T08:30:00", 60, 90)
            activityRig.addSession("Editor", "", "2026-12-16T08:40:00", 200, 250)
            activityRig.addSession("Editor", "", "2026-12-16T08:50:00", 10, 10)
            activityRig.refresh()

            // All, browsers hidden (the start).
            compare(names().sort(), ["Editor", "FIREFOX", "my.app", "news.example.com"])
            compare(view.totalTime, 210 + 40 + 60 + 300)
            compare(view.totalVisibleTime, 260 + 40 + 90 + 300)
            compare(view.totalLaunches, 2 + 1 + 1 + 1)

            setFilter(0, false)
            compare(names().sort(), ["Editor", "FIREFOX", "Firefox", "my.app", "news.example.com"])
            compare(view.totalTime, 710)

            setFilter(1, false)
            compare(names().sort(), ["Editor", "FIREFOX", "Firefox"])
            compare(view.totalTime, 210 + 40 + 100)
            compare(view.totalLaunches, 4)

            setFilter(1, true)
            compare(names().sort(), ["Editor", "FIREFOX"])

            setFilter(2, true)
            compare(names().sort(), ["my.app", "news.example.com"])
            compare(view.totalVisibleTime, 390)
        }

        // Chart values in chart order, largest first; with no active time
        // at all every share of the active chart is 0.
        function test_chartValuesAndZeroTotal() {
            activityRig.addSession("Editor", "", "2026-12-16T08:00:00", 300, 300)
            activityRig.addSession("Mail", "", "2026-12-16T08:10:00", 100, 500)
            activityRig.refresh()
            const values = child("statisticsChart").values
            compare(values.length, 2)
            fuzzyCompare(values[0], 0.75, 1e-9)
            fuzzyCompare(values[1], 0.25, 1e-9)
            compare(rows().find(r => r[0] === "Editor")[4], 0)
            compare(rows().find(r => r[0] === "Mail")[4], 1)

            activityRig.clearSessions()
            activityRig.addSession("Viewer", "", "2026-12-16T08:00:00", 0, 50)
            activityRig.addSession("Player", "", "2026-12-16T08:10:00", 0, 70)
            activityRig.refresh()
            compare(view.totalTime, 0)
            compare(child("statisticsChart").values, [0, 0])
        }

        // 43 rows: the smallest takes palette place 0 again.
        function test_43rdRowWrapsThePalette() {
            for (let i = 0; i < 43; ++i)
                activityRig.addSession("App " + (100 + i), "", "2026-12-16T05:00:00", 1000 - i)
            activityRig.refresh()
            compare(view.statsModel.count, 43)
            const all = rows()
            compare(all[0][0], "App 100")
            compare(all[0][4], 0)
            compare(all[41][4], 41)
            compare(all[42][0], "App 142")
            compare(all[42][4], 0)
        }

        function test_activityTexts_data() {
            return [
                {tag: "24-hour clock", military: true, text: "22 Oct, 08:12:24"},
                {tag: "12-hour clock", military: false, text: "22 Oct, 8:12:24 AM"},
                // Another language writes its own short date and time of day.
                {tag: "de, 24-hour clock", language: "de", military: true, text: "22.10.26 08:12:24"},
                {tag: "ja, 12-hour clock", language: "ja", military: false, text: "2026/10/22 8:12:24"},
                {tag: "ko, 12-hour clock", language: "ko", military: false, text: "26. 10. 22. 오전 8:12:24"}
            ]
        }

        function test_activityTexts(data) {
            windowControllerMain.controllerSettings.militaryTime = data.military
            activityRig.addSession("Editor", "", "2026-10-22T08:12:24", 30)
            activityRig.addSession("Editor", "", "2026-10-22T08:05:00", 5)
            controllerStatistic.historyText = ""
            controllerStatistic.historyFrom = "20261022"
            controllerStatistic.historyTo = "20261022"
            try {
                languages.setLocaleRequest(data.language || "en")
                activityRig.refresh()
                // The first with 10 active seconds or more; the last with any.
                compare(view.firstActivityTime, data.text)
                compare(view.lastActivityTime, data.text)
            } finally {
                languages.setLocaleRequest("en")
            }
        }

        // A refresh rebuilds the rows sorted from the list it replaces, then
        // patches them: changed values stay in place, a new target comes
        // last, a gone one leaves; the next refresh sorts again.
        function test_patchKeepsOrderUntilTheNextRebuild() {
            activityRig.addSession("Alpha", "", "2026-12-16T08:00:00", 100)
            activityRig.addSession("Beta", "", "2026-12-16T08:10:00", 50)
            activityRig.refresh()
            compare(names(), ["Alpha", "Beta"])

            activityRig.addSession("Beta", "", "2026-12-16T08:20:00", 250)
            activityRig.addSession("Gamma", "", "2026-12-16T08:30:00", 500)
            activityRig.refresh()
            compare(rows(), [["Alpha", 100, 100, 1, 2], ["Beta", 300, 300, 2, 1], ["Gamma", 500, 500, 1, 0]])

            controllerStatistic.removeFromHistory("Alpha")
            tryVerify(() => !activityRig.refreshing())
            activityRig.refresh()
            compare(names(), ["Gamma", "Beta"])
        }

        // Rows are looked up by name in plain objects: names that are the
        // script objects' own words are rows like any other.
        function test_namesOfObjectWords() {
            activityRig.addSession("__proto__", "", "2026-12-16T08:00:00", 100)
            activityRig.addSession("constructor", "", "2026-12-16T08:10:00", 50)
            activityRig.addSession("toString", "", "2026-12-16T08:20:00", 30)
            activityRig.refresh()
            compare(rows(), [["__proto__", 100, 100, 1, 0], ["constructor", 50, 50, 1, 1], ["toString", 30, 30, 1, 2]])

            activityRig.addSession("constructor", "", "2026-12-16T08:30:00", 100)
            activityRig.refresh()
            compare(rows(), [["__proto__", 100, 100, 1, 1], ["constructor", 150, 150, 2, 0], ["toString", 30, 30, 1, 2]])
        }

        function test_unchangedPatchChangesNoRow() {
            activityRig.addSession("Alpha", "", "2026-12-16T08:00:00", 100)
            activityRig.addSession("alpha.example.com", "", "2026-12-16T08:10:00", 50)
            activityRig.refresh()
            const changed = createTemporaryObject(_spy, _case, {target: view.statsModel, signalName: "dataChanged"})
            const inserted = createTemporaryObject(_spy, _case, {target: view.statsModel, signalName: "rowsInserted"})
            const removed = createTemporaryObject(_spy, _case, {target: view.statsModel, signalName: "rowsRemoved"})
            view._processAndDisplayStatistics(false)
            compare(changed.count, 0)
            compare(inserted.count, 0)
            compare(removed.count, 0)
        }

        // While the row menu is open a target update only waits; its close
        // runs the one patch.
        function test_updatesHeldWhileTheRowMenuIsOpen() {
            activityRig.addSession("Alpha", "", "2026-12-16T08:00:00", 100)
            activityRig.refresh()
            mouseClick(menuIcon(0))
            const menu = child("statisticsRowMenu")
            tryCompare(menu, "opened", true)
            verify(view._contextMenuOpen)
            compare(view._contextMenuTargetName, "Alpha")

            activityRig.addSession("Beta", "", "2026-12-16T08:10:00", 70)
            activityRig.refresh()
            verify(view._pendingStatsUpdate)
            compare(names(), ["Alpha"])
            verify(menu.opened)

            menu.close()
            tryCompare(view, "_contextMenuOpen", false)
            verify(!view._pendingStatsUpdate)
            compare(names(), ["Alpha", "Beta"])
        }

        function menuIcon(row) {
            const list = child("statisticsListView")
            list.forceLayout()
            return findChild(list.itemAtIndex(row), "menuIcon")
        }
    }

    Component {
        id: _spy

        SignalSpy {}
    }
}
