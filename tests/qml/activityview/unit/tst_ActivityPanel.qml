import QtQuick
import QtTest
import QtQuick.Controls
import "qrc:/QML/MainForm"

// The title bar's filter and check box with their memory per filter, and
// the chart panel: its texts for an empty and a filled range, its title by
// chart mode, and the daily rows' size and bars by the list's width.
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

    // What the panel reads of its view.
    Component {
        id: _panelComponent

        StatisticsChartPanel {
            width: 300
            height: 700
            view: Item {
                property string chartMode: "active"
                property var colors: []
                property string firstActivityTime: "N/A"
                property string lastActivityTime: "N/A"
                property int totalTime: 0
                property int totalVisibleTime: 0
                property int totalLaunches: 0
                property real maxDailyFocusSecs: 18000
            }
        }
    }

    TestCase {
        id: _case

        name: "ActivityPanel"
        when: windowShown

        property var view: null

        function child(name) { return findChild(view, name) }
        function names() {
            const list = []
            for (let i = 0; i < view.statsModel.count; ++i)
                list.push(view.statsModel.get(i).targetName)
            return list.sort()
        }

        function init() {
            tryVerify(() => !activityRig.refreshing())
            activityRig.setLocal("2026-12-16T09:30:00")
            controllerSettings.nextDayOffsetHours = 4
            controllerSettings.startOfWeek = 1
            windowControllerMain.controllerSettings.militaryTime = false
            activityRig.clearSessions()
            activityRig.refresh()
            view = createTemporaryObject(_viewComponent, _root)
        }

        function test_emptyRange() {
            compare(child("firstActivityText").text, "First Activity: N/A")
            compare(child("lastActivityText").text, "Last Activity: N/A")
            compare(child("activeTotalText").text, "Active: 0s")
            compare(child("onscreenTotalText").text, "On-screen: 0s")
            compare(child("launchesTotalText").text, "Launches: 0")
            verify(!child("dailyTotalsSection").visible)
            verify(child("dailyTotalsFiller").visible)
        }

        function test_filledRange() {
            activityRig.addSession("Editor", "", "2026-12-14T08:00:00", 3725, 4000)
            activityRig.addSession("Mail", "", "2026-12-16T08:10:00", 600, 600)
            child("dateMenu").thisWeek()
            activityRig.refresh()
            compare(child("firstActivityText").text, "First Activity: 14 Dec, 8:00:00 AM")
            compare(child("lastActivityText").text, "Last Activity: 16 Dec, 8:10:00 AM")
            compare(child("activeTotalText").text, "Active: 1h 12m 5s")
            compare(child("onscreenTotalText").text, "On-screen: 1h 16m 40s")
            compare(child("launchesTotalText").text, "Launches: 2")
            verify(child("dailyTotalsSection").visible)
            compare(view.dailyTotalsModel.count, 2)
            compare(view.dailyTotalsModel.get(0).dateStr, "2026-12-14")
            compare(view.maxDailyFocusSecs, 3725)
            const list = child("dailyTotalsList")
            list.forceLayout()
            compare(findChild(list.itemAtIndex(0), "dayText").text, "Mon 14 Dec")
            compare(findChild(list.itemAtIndex(0), "dayActiveText").text, "1h 2m")
        }

        // A day of the chart reads as the chosen language writes a short date.
        function test_dayTextInTheLanguage_data() {
            return [
                {tag: "en", text: "Mon 14 Dec"},
                {tag: "de", text: "14.12.26"},
                {tag: "ja", text: "2026/12/14"}
            ]
        }

        function test_dayTextInTheLanguage(data) {
            activityRig.addSession("Editor", "", "2026-12-14T08:00:00", 3725, 4000)
            child("dateMenu").thisWeek()
            activityRig.refresh()
            const list = child("dailyTotalsList")
            try {
                languages.setLocaleRequest(data.tag)
                list.forceLayout()
                compare(findChild(list.itemAtIndex(0), "dayText").text, data.text)
            } finally {
                languages.setLocaleRequest("en")
            }
        }

        function test_chartTitleByMode_data() {
            return [
                {tag: "active", mode: "active", title: "Active Time"},
                {tag: "onscreen", mode: "onscreen", title: "On-Screen Time"},
                {tag: "launches", mode: "launches", title: "Launches"}
            ]
        }

        function test_chartTitleByMode(data) {
            view.chartMode = data.mode
            compare(child("chartTitle").text, data.title)
        }

        function test_dailyRowsByWidth_data() {
            return [
                {tag: "245", panel: 269, height: 28, size: UI.fnt(12), header: UI.fnt(13), bars: false},
                {tag: "246", panel: 270, height: 32, size: UI.fnt(13), header: UI.fnt(13), bars: true},
                {tag: "panel of 246", panel: 246, height: 28, size: UI.fnt(12), header: UI.fnt(13), bars: false},
                {tag: "panel of 245", panel: 245, height: 28, size: UI.fnt(12), header: UI.fnt(12), bars: false}
            ]
        }

        // A 5 h day fills the 45 % band; 30 s gets the 4 px least and no time text.
        function test_dailyRowsByWidth(data) {
            const panel = createTemporaryObject(_panelComponent, _root, {width: data.panel})
            panel.dailyTotalsModel.append({dateStr: "2026-12-14", focusTimeSecs: 18000})
            panel.dailyTotalsModel.append({dateStr: "2026-12-15", focusTimeSecs: 30})
            const list = findChild(panel, "dailyTotalsList")
            tryCompare(list, "width", data.panel - 24)
            list.forceLayout()
            compare(findChild(panel, "dailyDateHeader").font.pixelSize, data.header)
            const busy = list.itemAtIndex(0)
            const quiet = list.itemAtIndex(1)
            compare(busy.height, data.height)
            compare(findChild(busy, "dayText").font.pixelSize, data.size)
            compare(findChild(busy, "dayBar").visible, data.bars)
            if (data.bars) {
                fuzzyCompare(findChild(busy, "dayBar").width, 0.45 * list.width, 1e-6)
                compare(findChild(quiet, "dayBar").width, 4)
            }
            compare(findChild(quiet, "dayActiveText").text, "")
            compare(findChild(busy, "dayActiveText").text, "5h 0m")
        }

        function test_dailyBarClearsItsTime_data() {
            return [{tag: "en"}, {tag: "de"}, {tag: "ja"}]
        }

        // The longest day's bar ends before its time, however wide the
        // language writes it; English keeps the full band.
        function test_dailyBarClearsItsTime(data) {
            languages.setLocaleRequest(data.tag)
            try {
                const panel = createTemporaryObject(_panelComponent, _root, {width: 270})
                panel.dailyTotalsModel.append({dateStr: "2026-12-14", focusTimeSecs: 18000})
                const list = findChild(panel, "dailyTotalsList")
                tryCompare(list, "width", 246)
                list.forceLayout()
                const day = list.itemAtIndex(0)
                const bar = findChild(day, "dayBar")
                const time = findChild(day, "dayActiveText")
                verify(bar.visible)
                const timeStart = time.x + time.width - time.contentWidth
                verify(bar.x + bar.width <= timeStart - 6, time.text + ": " + (timeStart - bar.x - bar.width))
                if (data.tag === "en")
                    fuzzyCompare(bar.width, 0.45 * list.width, 1e-6)
            } finally {
                languages.setLocaleRequest("en")
            }
        }

        // A panel shorter than its texts (the main window at 1000x600)
        // scrolls them with a shown bar: the texts keep their own heights
        // one below the other, and the daily rows keep room to be read.
        function test_shortPanelScrolls() {
            const panel = createTemporaryObject(_panelComponent, _root, {width: 213, height: 420})
            for (let day = 10; day < 17; ++day)
                panel.dailyTotalsModel.append({dateStr: "2026-12-" + day, focusTimeSecs: 600 * day})
            const scroller = findChild(panel, "chartPanelScroller")
            verify(scroller, "the panel scrolls")
            waitForRendering(panel)
            verify(scroller.contentHeight > scroller.height)
            const bar = scroller.ScrollBar.vertical
            verify(bar && bar.visible)
            compare(bar.contentItem.opacity, 1)
            const order = ["chartTitle", "firstActivityText", "lastActivityText", "activeTotalText",
                           "onscreenTotalText", "launchesTotalText", "dailyTotalsList"]
            let bottom = 0
            for (const name of order) {
                const item = findChild(panel, name)
                const top = item.mapToItem(scroller.contentItem, 0, 0).y
                verify(top >= bottom - 0.5, name + " starts below the text above it")
                bottom = top + item.height
            }
            const list = findChild(panel, "dailyTotalsList")
            verify(list.height >= Math.min(list.contentHeight, 4 * 28), "the daily rows have room")
            verify(bottom <= scroller.contentHeight + 0.5, "the last rows can be scrolled to")
        }

        // In the main window the column keeps clear of the clock strip.
        function test_chartColumnClearsTheCorner() {
            const table = child("statisticsTable")
            const column = child("statisticsRightColumn")
            compare(column.y + column.height, table.y + table.height)
            view.bottomClearance = 18
            compare(column.y + column.height, table.y + table.height - 18)
        }

        // Each filter keeps its own choice; Websites hides the box and keeps it.
        function test_filterMemory() {
            activityRig.addSession("Firefox", "", "2026-12-16T08:00:00", 100)
            activityRig.addSession("Firefox", "news.example.com", "2026-12-16T08:10:00", 200)
            activityRig.addSession("Editor", "", "2026-12-16T08:20:00", 300)
            activityRig.refresh()
            const filter = child("typeFilter")
            const box = child("hideBrowsers")
            compare(filter.currentIndex, 0)
            verify(box.checked)
            compare(names(), ["Editor", "news.example.com"])
            compare(view.totalTime, 500)

            filter.currentIndex = 1
            verify(!box.checked)
            compare(names(), ["Editor", "Firefox"])
            compare(view.totalTime, 400)

            filter.currentIndex = 0
            verify(box.checked)
            box.checked = false
            compare(names(), ["Editor", "Firefox", "news.example.com"])
            compare(view.totalTime, 600)
            filter.currentIndex = 1
            verify(!box.checked)
            box.checked = true
            compare(names(), ["Editor"])
            filter.currentIndex = 0
            verify(!box.checked)
            compare(view.allHideBrowsers, false)
            compare(view.appsHideBrowsers, true)

            filter.currentIndex = 2
            verify(!box.visible)
            verify(!box.checked)
            compare(names(), ["news.example.com"])
            filter.currentIndex = 1
            verify(box.visible)
            verify(box.checked)
        }

        function test_popoutIconOnlyWhenAsked() {
            verify(!child("popoutIcon").visible)
            view.showPopoutButton = true
            verify(child("popoutIcon").visible)
            verify(child("clearHistoryIcon").visible)
        }
    }
}
