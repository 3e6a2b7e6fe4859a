import QtQuick
import QtQuick.Controls
import QtTest
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS
import "../display/Frames.js" as Frames

// The date picker popup: month and year navigation, the marks, a click on a
// day (also of a neighbouring month) and the ways to close it unchosen.
Item {
    id: _root

    width: 900
    height: 600

    Component {
        id: _calendar

        ZMUIC.ZelmoraCalendarItem {
            calendarMonth: 2
            calendarYear: 2026
        }
    }

    Component {
        id: _spy

        SignalSpy {}
    }

    TestCase {
        id: _case
        name: "ZelmoraCalendarItem"
        when: windowShown

        function findAll(item, test, found) {
            found = found || []
            if (test(item))
                found.push(item)
            for (let i = 0; i < item.children.length; ++i)
                findAll(item.children[i], test, found)
            return found
        }

        function byName(popup, name) {
            return findAll(popup.contentItem, i => i.objectName === name)[0]
        }

        function grid(popup) {
            return findAll(popup.contentItem, i => i instanceof MonthGrid)[0]
        }

        function cell(popup, day, month) {
            return findAll(grid(popup), i => i.day === day && i.month === month && i.hasOwnProperty("isSelected"))[0]
        }

        function openCalendar(properties) {
            const popup = createTemporaryObject(_calendar, _root, properties || {})
            popup.open()
            Frames.transitioned(_case, popup, "opened", true, 225)
            Frames.drawn(_case, popup.contentItem)
            return popup
        }

        function test_frameAndDefaults() {
            const popup = createTemporaryObject(_calendar, _root, {calendarMonth: 0, calendarYear: 0})
            compare(popup.width, 710)
            compare(popup.height, 410)
            verify(popup.modal)
            verify(Qt.colorEqual(popup.backgroundColor, "#FFFFFF"))
            verify(Qt.colorEqual(popup.currentDayColor, "#F33C3C"))
            verify(Qt.colorEqual(popup.selectedDayPanelColor, ZMUIS.ZelmoraTheme.mainColor))
            verify(Qt.colorEqual(popup.textColor, "#354052"))
            compare(popup.selectedDate, undefined)
            compare(popup.background.radius, 15)
        }

        function test_monthButtonsWrapYears() {
            const popup = openCalendar({calendarMonth: 0, calendarYear: 2026})
            mouseClick(byName(popup, "previousMonth"))
            compare(popup.calendarMonth, 11)
            compare(popup.calendarYear, 2025)
            mouseClick(byName(popup, "nextMonth"))
            mouseClick(byName(popup, "nextMonth"))
            compare(popup.calendarMonth, 1)
            compare(popup.calendarYear, 2026)
            popup.calendarMonth = 11
            mouseClick(byName(popup, "nextMonth"))
            compare(popup.calendarMonth, 0)
            compare(popup.calendarYear, 2027)
        }

        // Today is the program's clock's day (4 March 2026 in this runner), not the system's.
        function test_todayFromTheProgramClock() {
            const popup = openCalendar()
            const today = UI.localNow()
            compare([today.getFullYear(), today.getMonth(), today.getDate()], [2026, 2, 4])
            const marked = findAll(grid(popup), i => i.hasOwnProperty("isToday") && i.isToday)
            compare(marked.length, 1)
            compare(marked[0].day, 4)
            compare(marked[0].month, 2)
        }

        // In every language, with the language's day names.
        function test_weekStartsOnSunday_data() {
            return [
                {tag: "en", names: ["Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"]},
                {tag: "de", names: ["So.", "Mo.", "Di.", "Mi.", "Do.", "Fr.", "Sa."]},
                {tag: "ja", names: ["日", "月", "火", "水", "木", "金", "土"]}
            ]
        }

        function test_weekStartsOnSunday(data) {
            const popup = openCalendar()
            const row = findAll(popup.contentItem, i => i instanceof DayOfWeekRow)[0]
            try {
                languages.setLocaleRequest(data.tag)
                const names = findAll(row, i => i.hasOwnProperty("day") && i.hasOwnProperty("text")).map(i => i.text)
                compare(names, data.names)
            } finally {
                languages.setLocaleRequest("en")
            }
            // March 2026 starts on a Sunday: the first row holds 1 to 7.
            compare(grid(popup).locale.firstDayOfWeek, Locale.Sunday)
        }

        function test_clickNeighbourDaySelects() {
            const popup = openCalendar()
            const chosen = createTemporaryObject(_spy, _root, {target: popup, signalName: "dateSelected"})
            // March 2026's grid ends with days of April.
            const april = cell(popup, 4, 3)
            verify(april)
            mouseClick(april)
            compare(chosen.count, 1)
            compare(popup.selectedDate.getFullYear(), 2026)
            compare(popup.selectedDate.getMonth(), 3)
            compare(popup.selectedDate.getDate(), 4)
            // The shown month stays.
            compare(popup.calendarMonth, 2)
            Frames.transitioned(_case, popup, "visible", false, 100)
        }

        function test_selectionMark() {
            const popup = openCalendar({selectedDate: new Date(2026, 2, 18)})
            const day = cell(popup, 18, 2)
            verify(day.isSelected)
            verify(!cell(popup, 19, 2).isSelected)
            const mark = day.children[1]
            verify(mark.visible)
            tryCompare(mark, "scale", 1, 1000)
            // The dimmed neighbouring days.
            compare(cell(popup, 1, 3).children[2].opacity, 0.5)
            compare(cell(popup, 1, 2).children[2].opacity, 1)
        }

        function test_noSelection() {
            const popup = openCalendar()
            const marked = findAll(grid(popup), i => i.hasOwnProperty("isSelected") && i.isSelected)
            compare(marked.length, 0)
        }

        function test_closeWithoutChoosing() {
            const popup = openCalendar({selectedDate: new Date(2026, 2, 18)})
            const chosen = createTemporaryObject(_spy, _root, {target: popup, signalName: "dateSelected"})
            keyClick(Qt.Key_Escape)
            Frames.transitioned(_case, popup, "visible", false, 100)
            popup.open()
            Frames.transitioned(_case, popup, "opened", true, 225)
            mouseClick(_root, _root.width - 5, _root.height - 5)
            Frames.transitioned(_case, popup, "visible", false, 100)
            compare(chosen.count, 0)
            compare(popup.selectedDate.getDate(), 18)
        }

        function test_yearList() {
            const popup = openCalendar()
            const header = findAll(popup.contentItem, i => i.hasOwnProperty("active"))[0]
            mouseClick(header)
            verify(header.active)
            const years = findAll(popup.contentItem, i => i.hasOwnProperty("year") && i.hasOwnProperty("index"))
            compare(years.length, 200)
            compare(years[0].year, 1926)
            compare(years[199].year, 2125)
            const flick = findAll(popup.contentItem, i => i instanceof Flickable)[0]
            // Opens around the shown year.
            const shown = years[100]
            const y = shown.mapToItem(flick, 0, 0).y
            verify(y > 0 && y < flick.height, "year row at " + y)
            const target = years.filter(i => i.year === 2028)[0]
            mouseClick(target)
            tryCompare(header, "active", false)
            compare(popup.calendarYear, 2028)
            compare(popup.calendarMonth, 2)
        }
    }
}
