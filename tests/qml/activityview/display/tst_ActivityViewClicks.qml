import QtQuick
import QtTest
import Zelmora.UI.Style as ZMUIS
import "qrc:/QML/MainForm"

// The view in a real window on Xvfb, clicked as a user would: a header
// cell, a row's menu and its "Remove Item", the calendar icon and a preset,
// the range text and two days of the calendar; the donut read by its pixels.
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

    TestCase {
        id: _case

        name: "ActivityViewClicks"
        when: windowShown

        property var view: null

        function child(name) { return findChild(view, name) }

        function names() {
            const list = []
            for (let i = 0; i < view.statsModel.count; ++i)
                list.push(view.statsModel.get(i).targetName)
            return list
        }

        function rowItem(row) {
            const list = child("statisticsListView")
            list.forceLayout()
            return list.itemAtIndex(row)
        }

        // A visible menu entry that reads the text.
        function entry(menu, text) {
            for (let i = 0; i < menu.count; ++i) {
                const item = menu.itemAt(i)
                if (item && item.text === text)
                    return item
            }
            return null
        }

        // The calendar's cell of a day of the month it shows.
        function dayCell(calendar, day) {
            const cells = []
            const walk = item => {
                if (item.cellDate !== undefined && item.currentMonth && item.day === day)
                    cells.push(item)
                for (let i = 0; i < item.children.length; ++i)
                    walk(item.children[i])
            }
            walk(calendar)
            return cells.length === 1 ? cells[0] : null
        }

        function init() {
            tryVerify(() => !activityRig.refreshing())
            activityRig.setLocal("2026-12-16T09:30:00")
            controllerSettings.nextDayOffsetHours = 4
            controllerSettings.startOfWeek = 1
            controllerSettings.protectStatistics = false
            activityRig.clearSessions()
            activityRig.addSession("Editor", "", "2026-12-16T08:00:00", 3000)
            activityRig.addSession("Mail", "", "2026-12-16T08:10:00", 1000)
            activityRig.addSession("Mail", "", "2026-12-15T08:10:00", 700)
            activityRig.addSession("Atlas", "", "2026-12-10T08:10:00", 400)
            activityRig.refresh()
            view = createTemporaryObject(_viewComponent, _root)
            waitForRendering(view)
        }

        function test_headerRowMenuAndRemove() {
            compare(names(), ["Editor", "Mail"])
            mouseClick(findChild(child("statisticsListView").headerItem, "nameHeader"))
            compare(names(), ["Editor", "Mail"])
            mouseClick(findChild(child("statisticsListView").headerItem, "nameHeader"))
            compare(names(), ["Mail", "Editor"])

            // A right click in the menu cell opens it too, hung below the icon.
            const icon = findChild(rowItem(0), "menuIcon")
            mouseClick(icon, icon.width / 2, icon.height / 2, Qt.RightButton)
            const menu = child("statisticsRowMenu")
            tryCompare(menu, "opened", true)
            const corner = icon.mapToItem(view, icon.width, icon.height)
            compare(menu.x + menu.width, corner.x)
            compare(menu.y, corner.y)
            mouseClick(child("removeItemEntry"))
            tryCompare(menu, "visible", false)
            compare(activityRig.sessionCount("Mail"), 0)
            tryCompare(view.statsModel, "count", 1)
            compare(names(), ["Editor"])
        }

        function test_presetThenTwoCalendarDays() {
            mouseClick(child("calendarIcon"))
            const menu = child("dateMenu")
            tryCompare(menu, "opened", true)
            const row = child("statisticsDateRow")
            compare(menu.y, row.mapToItem(view, 0, row.height).y + 4)
            mouseClick(entry(menu, "Yesterday"))
            tryCompare(menu, "visible", false)
            compare(controllerStatistic.historyFrom, "20261215")
            compare(child("presetLabel").text, "Yesterday")
            activityRig.refresh()
            compare(names(), ["Mail"])

            mouseClick(child("rangeText"))
            const calendar = child("dateRangeCalendar")
            verify(calendar.visible)
            waitForRendering(calendar)
            mouseClick(dayCell(calendar, 16))
            mouseClick(dayCell(calendar, 10))
            verify(!calendar.visible)
            compare([controllerStatistic.historyFrom, controllerStatistic.historyTo], ["20261210", "20261216"])
            compare(controllerStatistic.historyText, "")
            verify(!child("presetLabel").visible)
            compare(child("rangeText").text, "10 Dec 2026  \u2014  16 Dec 2026")
            // The first refresh patches the new rows in at the end, the next sorts them.
            activityRig.refresh()
            activityRig.refresh()
            compare(names(), ["Editor", "Mail", "Atlas"])
        }

        function sameColour(a, b) {
            return Math.abs(a.r - b.r) < 0.02 && Math.abs(a.g - b.g) < 0.02 && Math.abs(a.b - b.b) < 0.02
        }

        // The chart read from a grab of the whole view once its first slice
        // shows: the colour at an angle on the ring, and points by the chart's
        // own coordinates.
        function paintedChart() {
            const chart = child("statisticsChart")
            const cx = chart.centerWidth
            const cy = chart.centerHeight
            const r = chart.radius * 0.85
            const painted = {image: null}
            painted.pixel = (x, y) => {
                const p = chart.mapToItem(view, x, y)
                return painted.image.pixel(Math.round(p.x), Math.round(p.y))
            }
            painted.at = (angle) => painted.pixel(cx + r * Math.cos(angle), cy + r * Math.sin(angle))
            painted.centre = () => painted.pixel(cx, cy)
            // Inside the hole, just short of the inner edge, below twelve o'clock.
            painted.inHole = () => painted.pixel(cx, cy - chart.radius * 0.45)
            // The canvas paints on a later frame.
            tryVerify(() => {
                painted.image = grabImage(view)
                return sameColour(painted.at(0.1), ZMUIS.ZelmoraTheme.statisticsPagePaletteColor0)
            }, 5000)
            return painted
        }

        // Editor 3000 s against Mail 1000 s: three quarters in palette colour
        // 0 from twelve o'clock clockwise, the last quarter in colour 1, the
        // middle of the ring and the corners empty.
        function test_donutPixels() {
            const first = ZMUIS.ZelmoraTheme.statisticsPagePaletteColor0
            const second = ZMUIS.ZelmoraTheme.statisticsPagePaletteColor1
            const painted = paintedChart()
            // Right, bottom and left lie in the first slice; up and to the
            // left of twelve o'clock in the second; the hole and the corners
            // show what lies beneath.
            verify(sameColour(painted.at(Math.PI / 2 + 0.3), first))
            verify(sameColour(painted.at(Math.PI - 0.1), first))
            verify(sameColour(painted.at(-Math.PI / 2 - 0.4), second))
            const centre = painted.centre()
            const corner = painted.pixel(2, 2)
            verify(sameColour(centre, corner))
            verify(!sameColour(centre, first) && !sameColour(centre, second))
        }

        // One target is a whole ring in colour 0 around an empty hole, as
        // two are: its inner circle, a whole turn, is drawn too.
        function test_singleTargetIsARing() {
            activityRig.clearSessions()
            activityRig.addSession("Editor", "", "2026-12-16T08:00:00", 3000)
            activityRig.refresh()
            compare(names(), ["Editor"])
            const first = ZMUIS.ZelmoraTheme.statisticsPagePaletteColor0
            const painted = paintedChart()
            for (const angle of [-Math.PI / 2 - 0.3, Math.PI - 0.1, 0.2])
                verify(sameColour(painted.at(angle), first), "ring at " + angle)
            const corner = painted.pixel(2, 2)
            verify(sameColour(painted.centre(), corner))
            verify(sameColour(painted.inHole(), corner))
            verify(!sameColour(painted.centre(), first))
        }
    }
}
