import QtQuick
import QtTest
import "qrc:/QML/Items"

// The one-month calendar on the real statistics controller: its month
// steps, the day it delivers to its field and to the start or end of the
// range, its hiding; and the weekday toggles in the user's week order on
// the real settings controller, with their band and widths.
Item {
    id: _root

    width: 900
    height: 600

    // A host with the start-date field the calendar looks for.
    Component {
        id: _rangeHost

        Item {
            property alias calendar: _calendar
            property alias fromField: textInputFromDate
            property alias toField: _toField

            width: 400
            height: 400

            TextInput { id: textInputFromDate }
            TextInput { id: _toField }

            CustomCalendar {
                id: _calendar

                x: 10
                y: 10
            }
        }
    }

    // A host without one.
    Component {
        id: _plainHost

        Item {
            property alias calendar: _calendar
            property alias field: _field

            width: 400
            height: 400

            TextInput { id: _field }

            CustomCalendar {
                id: _calendar

                x: 10
                y: 10
            }
        }
    }

    Component {
        id: _weekdays

        WeekDaySelection {
            x: 10
            y: 420
            width: 700
            height: 40
        }
    }

    Component {
        id: _spy

        SignalSpy {}
    }

    TestCase {
        name: "ItemsCalendarAndWeekdays"
        when: windowShown

        property string savedFrom
        property string savedTo
        property int savedStartOfWeek

        function initTestCase() {
            savedFrom = controllerStatistic.historyFrom
            savedTo = controllerStatistic.historyTo
            savedStartOfWeek = controllerSettings.startOfWeek
        }

        function cleanup() {
            controllerStatistic.historyFrom = savedFrom
            controllerStatistic.historyTo = savedTo
            controllerSettings.startOfWeek = savedStartOfWeek
        }

        function title(calendar) {
            return findChild(calendar, "monthTitle").text
        }

        function showAt(calendar, year, month) {
            calendar.visible = true
            findChild(calendar, "grid").calendarDate = new Date(year, month, 15)
        }

        function dayCell(calendar, year, month, day) {
            const cells = findChild(calendar, "grid").contentItem.children
            for (let i = 0; i < cells.length; ++i) {
                if (cells[i].year === year && cells[i].month === month && cells[i].day === day)
                    return cells[i]
            }
            return null
        }

        function test_monthSteps() {
            const host = createTemporaryObject(_plainHost, _root)
            const calendar = host.calendar
            verify(!calendar.visible)
            compare(calendar.z, 2)
            calendar.visible = true
            const grid = findChild(calendar, "grid")
            const now = new Date()
            compare(grid.month, now.getMonth())
            grid.calendarDate = new Date(2025, 0, 31)
            compare(title(calendar), "January 2025")
            mouseClick(findChild(calendar, "nextMonthButton"))
            compare(title(calendar), "February 2025")
            mouseClick(findChild(calendar, "previousMonthButton"))
            mouseClick(findChild(calendar, "previousMonthButton"))
            compare(title(calendar), "December 2024")
            findChild(calendar, "monthYearToolbar").shiftCalendarDate(2)
            compare(title(calendar), "December 2024")
            // Every opening starts on the current month.
            calendar.visible = false
            calendar.visible = true
            compare(grid.month, now.getMonth())
            compare(grid.year, now.getFullYear())
            // Today by the system's clock carries the red frame, no other day.
            const today = dayCell(calendar, now.getFullYear(), now.getMonth(), now.getDate())
            compare(today.children[0].border.width, 2)
            compare(dayCell(calendar, now.getFullYear(), now.getMonth(), now.getDate() === 1 ? 2 : 1).children[0].border.width, 0)
            // English names, weeks from Sunday.
            compare(findChild(calendar, "dowRow").locale.firstDayOfWeek, Locale.Sunday)
            compare(findChild(calendar, "dowRow").contentItem.children[0].text, "Sun")
            compare(calendar.width, findChild(calendar, "calendarGrid").width + 20)
            compare(calendar.height, findChild(calendar, "calendarGrid").height + findChild(calendar, "monthYearToolbar").height + 30)
        }

        function test_dayDelivered_data() {
            return [
                {tag: "start field", from: true, day: 5, month: 2, text: "05.03.2025", bound: "20250305"},
                {tag: "end field", from: false, day: 5, month: 2, text: "05.03.2025", bound: "20250305"},
                {tag: "faded day of February", from: false, day: 23, month: 1, text: "23.02.2025", bound: "20250223"}
            ]
        }

        function test_dayDelivered(data) {
            const host = createTemporaryObject(_rangeHost, _root)
            const calendar = host.calendar
            const clicked = createTemporaryObject(_spy, _root, {target: calendar, signalName: "clicked"})
            controllerStatistic.historyFrom = "20250101"
            controllerStatistic.historyTo = "20251231"
            const field = data.from ? host.fromField : host.toField
            calendar.outputTextInput = field
            showAt(calendar, 2025, 2)
            const cell = dayCell(calendar, 2025, data.month, data.day)
            verify(cell)
            compare(cell.opacity, data.month === 2 ? 1 : 0.25)
            mouseClick(cell)
            compare(clicked.count, 1)
            compare(field.text, data.text)
            compare(controllerStatistic.historyFrom, data.from ? data.bound : "20250101")
            compare(controllerStatistic.historyTo, data.from ? "20251231" : data.bound)
            verify(!calendar.visible)
            compare(calendar.outputTextInput, null)
            compare((data.from ? host.toField : host.fromField).text, "")
        }

        // A start after the end moves the end: the controller's rule.
        function test_startAfterEnd() {
            const host = createTemporaryObject(_rangeHost, _root)
            controllerStatistic.historyFrom = "20250101"
            controllerStatistic.historyTo = "20250102"
            host.calendar.outputTextInput = host.fromField
            showAt(host.calendar, 2025, 2)
            mouseClick(dayCell(host.calendar, 2025, 2, 5))
            compare(controllerStatistic.historyFrom, "20250305")
            compare(controllerStatistic.historyTo, "20250305")
        }

        // Without a start-date field in the host the end bound is written;
        // without a field nothing is.
        function test_plainHost() {
            const host = createTemporaryObject(_plainHost, _root)
            const calendar = host.calendar
            const clicked = createTemporaryObject(_spy, _root, {target: calendar, signalName: "clicked"})
            controllerStatistic.historyFrom = "20250101"
            controllerStatistic.historyTo = "20251231"
            calendar.outputTextInput = host.field
            showAt(calendar, 2025, 2)
            mouseClick(dayCell(calendar, 2025, 2, 5))
            compare(host.field.text, "05.03.2025")
            compare(controllerStatistic.historyFrom, "20250101")
            compare(controllerStatistic.historyTo, "20250305")
            verify(!calendar.visible)
            showAt(calendar, 2025, 2)
            mouseClick(dayCell(calendar, 2025, 2, 20))
            compare(clicked.count, 2)
            compare(clicked.signalArguments[1][0].getDate(), 20)
            compare(host.field.text, "05.03.2025")
            compare(controllerStatistic.historyTo, "20250305")
            verify(!calendar.visible)
        }

        // The toggles once their row is laid out.
        function weekdays(properties) {
            const days = createTemporaryObject(_weekdays, _root, properties)
            tryCompare(findChild(days, "daysRow"), "width", 700)
            return days
        }

        function test_weekOrder_data() {
            return [
                {tag: "from Monday", start: 1, first: "Monday", last: "Sunday", indexes: [1, 2, 3, 4, 5, 6, 0], band: true},
                {tag: "from Sunday", start: 0, first: "Sunday", last: "Saturday", indexes: [0, 1, 2, 3, 4, 5, 6], band: false}
            ]
        }

        function test_weekOrder(data) {
            controllerSettings.startOfWeek = data.start
            const days = weekdays({})
            const model = days.model
            compare(model.count, 7)
            compare(model.get(0).day, data.first)
            compare(model.get(6).day, data.last)
            for (let i = 0; i < 7; ++i)
                compare(model.get(i).dayIndex, data.indexes[i])
            // Saturday and Sunday selected by their boxes.
            const saturday = data.indexes.indexOf(6)
            const sunday = data.indexes.indexOf(0)
            verify(!days.atLeastOneSelected)
            mouseClick(findChild(days, "dayRect" + saturday))
            verify(days.atLeastOneSelected)
            mouseClick(findChild(days, "dayRect" + sunday))
            verify(model.get(saturday).checked && model.get(sunday).checked)
            compare(findChild(days, "dayRect" + sunday).color, Qt.color(days.activeColor))
            let bands = 0
            for (let i = 0; i < 7; ++i)
                bands += findChild(days, "band" + i).color.a > 0 ? 1 : 0
            compare(bands, data.band ? 1 : 0)
            if (data.band)
                compare(findChild(days, "band5").color, Qt.color(days.activeColor))
            // A later change of the week's start does not reorder.
            controllerSettings.startOfWeek = 1 - data.start
            compare(model.get(0).day, data.first)
            mouseClick(findChild(days, "dayRect" + sunday))
            compare(findChild(days, "band5").color.a, 0)
        }

        function test_selectAllAndWidths_data() {
            return [
                {tag: "700", width: 700},
                {tag: "701", width: 701}
            ]
        }

        function test_selectAllAndWidths(data) {
            const days = weekdays({width: data.width})
            compare(days.dayRectWidth, 77)
            compare(days.spaceRectWidth, 23)
            compare(findChild(days, "dayRect3").width, 77)
            days.selectAll(true)
            verify(days.atLeastOneSelected)
            for (let i = 0; i < 6; ++i)
                verify(findChild(days, "band" + i).color.a > 0)
            compare(findChild(days, "band6").color.a, 0)
            days.selectAll(false)
            verify(!days.atLeastOneSelected)
            for (let i = 0; i < 7; ++i)
                verify(!days.model.get(i).checked)
        }
    }
}
