import QtQuick
import QtQuick.Controls
import QtTest
import Zelmora.UI.Style as ZMUIS
import "qrc:/QML/Items" as Items
import "../display/Frames.js" as Frames

// The two-click date range calendar: start, hover preview, end (swapped when
// before the start), months apart, and the dimmed neighbouring days.
Item {
    id: _root

    width: 600
    height: 600

    Component {
        id: _calendar

        Items.DateRangeCalendar {}
    }

    Component {
        id: _spy

        SignalSpy {}
    }

    TestCase {
        id: _case
        name: "DateRangeCalendar"
        when: windowShown

        function findAll(item, test, found) {
            found = found || []
            if (test(item))
                found.push(item)
            for (let i = 0; i < item.children.length; ++i)
                findAll(item.children[i], test, found)
            return found
        }

        function cell(calendar, day, month) {
            return findAll(calendar, i => i.hasOwnProperty("cellDate") && i.day === day && i.month === month)[0]
        }

        function cellsInRange(calendar) {
            return findAll(calendar, i => i.hasOwnProperty("cellDate") && i.inRange).map(i => i.day)
        }

        function openCalendar() {
            const calendar = createTemporaryObject(_calendar, _root)
            verify(!calendar.visible)
            calendar.open(new Date(2026, 2, 10), new Date(2026, 2, 12))
            verify(calendar.visible)
            Frames.drawn(_case, calendar)
            return calendar
        }

        function range(spy) {
            const args = spy.signalArguments[spy.count - 1]
            return [args[0].getFullYear(), args[0].getMonth(), args[0].getDate(),
                    args[1].getFullYear(), args[1].getMonth(), args[1].getDate()]
        }

        function test_opensOnStartMonth() {
            const calendar = openCalendar()
            compare(calendar.z, 10)
            compare(calendar.radius, 8)
            compare(cellsInRange(calendar), [10, 11, 12])
            verify(cell(calendar, 10, 2).endpoint)
            verify(!cell(calendar, 11, 2).endpoint)
            verify(Qt.colorEqual(cell(calendar, 10, 2).color, "#4363d8"))
            verify(Qt.colorEqual(cell(calendar, 11, 2).color, "#204363d8"))
            const labels = findAll(calendar, i => i.text === "March 2026")
            compare(labels.length, 1)
            compare(findAll(calendar, i => i.text === "10 Mar 2026  —  12 Mar 2026").length, 1)
            compare(findAll(calendar, i => i.text === "Click the start date").length, 1)
        }

        // The day names, the week and the range follow the chosen language;
        // English keeps its British week from Monday.
        function test_namesInTheLanguage_data() {
            return [
                {tag: "en", first: "Mon", range: "10 Mar 2026  —  12 Mar 2026"},
                {tag: "de", first: "Mo", range: "10.03.26  —  12.03.26"},
                {tag: "ja", first: "日", range: "2026/03/10  —  2026/03/12"}
            ]
        }

        function test_namesInTheLanguage(data) {
            const calendar = openCalendar()
            try {
                languages.setLocaleRequest(data.tag)
                const row = findAll(calendar, i => i.shortName !== undefined)
                compare(row.length, 7)
                compare(row[0].text, data.first)
                compare(findAll(calendar, i => i.text === data.range).length, 1)
            } finally {
                languages.setLocaleRequest("en")
            }
        }

        // Today is the program's clock's day (4 March 2026 in this runner), not the system's.
        function test_todayFromTheProgramClock() {
            const calendar = openCalendar()
            const marked = findAll(calendar, i => i.hasOwnProperty("isToday") && i.isToday)
            compare(marked.length, 1)
            compare(marked[0].day, 4)
            compare(marked[0].month, 2)
        }

        // The month arrows read on the calendar's light surface in the light theme.
        function test_monthArrowsShow() {
            const calendar = openCalendar()
            for (const name of ["previousMonth", "nextMonth"]) {
                const arrow = findAll(calendar, i => i.objectName === name)[0]
                verify(Qt.colorEqual(arrow.iconColor, ZMUIS.ZelmoraTheme.textFieldTextColor))
                verify(!Qt.colorEqual(arrow.iconColor, "#ccffffff"))
            }
        }

        function test_sameDayTwice() {
            const calendar = openCalendar()
            const chosen = createTemporaryObject(_spy, _root, {target: calendar, signalName: "rangeSelected"})
            mouseClick(cell(calendar, 20, 2))
            verify(calendar._pickingEnd)
            compare(findAll(calendar, i => i.text === "Click the end date").length, 1)
            mouseClick(cell(calendar, 20, 2))
            compare(chosen.count, 1)
            compare(range(chosen), [2026, 2, 20, 2026, 2, 20])
            verify(!calendar.visible)
        }

        function test_endBeforeStartIsSwapped() {
            const calendar = openCalendar()
            const chosen = createTemporaryObject(_spy, _root, {target: calendar, signalName: "rangeSelected"})
            mouseClick(cell(calendar, 20, 2))
            mouseClick(cell(calendar, 5, 2))
            compare(range(chosen), [2026, 2, 5, 2026, 2, 20])
        }

        function test_hoverPreview() {
            const calendar = openCalendar()
            const start = cell(calendar, 10, 2)
            mouseClick(start)
            compare(cellsInRange(calendar), [10])
            mouseMove(cell(calendar, 13, 2))
            compare(cellsInRange(calendar), [10, 11, 12, 13])
            mouseMove(cell(calendar, 8, 2))
            compare(cellsInRange(calendar), [8, 9, 10])
            // Between two cells the preview falls back to the start day.
            const a = cell(calendar, 8, 2)
            const gap = a.mapToItem(calendar, a.width + 1, a.height / 2)
            mouseMove(calendar, gap.x, gap.y)
            if (!a.contains(a.mapFromItem(calendar, gap.x, gap.y)))
                compare(cellsInRange(calendar), [10])
        }

        function test_rangeOverMonths() {
            const calendar = openCalendar()
            const chosen = createTemporaryObject(_spy, _root, {target: calendar, signalName: "rangeSelected"})
            mouseClick(cell(calendar, 28, 2))
            const next = findAll(calendar, i => i.objectName === "nextMonth")[0]
            mouseClick(next)
            compare(findAll(calendar, i => i.text === "April 2026").length, 1)
            Frames.drawn(_case, calendar)
            // Only the shown month's days of the range are highlighted.
            compare(cellsInRange(calendar), [])
            mouseMove(cell(calendar, 3, 3))
            compare(cellsInRange(calendar), [1, 2, 3])
            mouseClick(cell(calendar, 3, 3))
            compare(range(chosen), [2026, 2, 28, 2026, 3, 3])
            // December wraps to January of the next year.
            calendar.open(new Date(2026, 11, 1), new Date(2026, 11, 1))
            mouseClick(next)
            compare(findAll(calendar, i => i.text === "January 2027").length, 1)
            mouseClick(findAll(calendar, i => i.objectName === "previousMonth")[0])
            mouseClick(findAll(calendar, i => i.objectName === "previousMonth")[0])
            compare(findAll(calendar, i => i.text === "November 2026").length, 1)
        }

        function test_neighbourDaysDimmedAndInert() {
            const calendar = openCalendar()
            // March 2026's grid (Monday first) begins with 23 February.
            const february = cell(calendar, 23, 1)
            verify(february)
            compare(february.children[0].opacity, 0.25)
            verify(!february.inRange)
            mouseClick(february)
            verify(!calendar._pickingEnd)
            calendar.open(new Date(2026, 1, 20), new Date(2026, 2, 5))
            Frames.drawn(_case, calendar)
            // In February's view, the March days of the range stay plain.
            verify(!cell(calendar, 2, 2).inRange)
            verify(cell(calendar, 25, 1).inRange)
        }

        function test_weekStartsOnMonday() {
            const calendar = openCalendar()
            const row = findAll(calendar, i => i instanceof DayOfWeekRow)[0]
            const names = findAll(row, i => i.hasOwnProperty("shortName")).map(i => i.text)
            compare(names, ["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"])
        }

        function test_hidingKeepsState() {
            const calendar = openCalendar()
            mouseClick(cell(calendar, 15, 2))
            calendar.visible = false
            verify(calendar._pickingEnd)
            calendar.open(new Date(2026, 2, 1), new Date(2026, 2, 2))
            verify(!calendar._pickingEnd)
            compare(cellsInRange(calendar), [1, 2])
        }
    }
}
