import QtQuick
import QtTest
import "qrc:/QML/MainForm"

// The date range against the real statistics controller and settings on the
// controllable clock: the six presets on Wednesday 16 December 2026 with the
// week beginning on Sunday, Monday and Saturday, the month presets at the
// year's turn and in a leap year, the day-start hour, picked ranges that are
// a preset's or not, the range text's two forms and the day change of Today.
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
        id: _dates

        target: controllerStatistic
        signalName: "historyDatesChanged"
    }

    TestCase {
        id: _case

        name: "ActivityDates"
        when: windowShown

        property var view: null

        function child(name) { return findChild(view, name) }
        function menu() { return child("dateMenu") }
        function range() { return [controllerStatistic.historyFrom, controllerStatistic.historyTo] }
        function shownPreset() { return child("presetLabel").visible ? child("presetLabel").text : "" }

        function init() {
            tryVerify(() => !activityRig.refreshing())
            activityRig.setLocal("2026-12-16T09:30:00")
            controllerSettings.nextDayOffsetHours = 4
            controllerSettings.startOfWeek = 1
            view = createTemporaryObject(_viewComponent, _root)
        }

        function test_startsOnToday() {
            compare(range(), ["20261216", "20261216"])
            compare(controllerStatistic.historyText, "Today:")
            compare(shownPreset(), "Today")
            compare(child("rangeText").text, "Wednesday 16 Dec 2026")
        }

        // The range reads as the chosen language writes a date, at once on a
        // switch; English as before.
        function test_rangeTextInTheLanguage_data() {
            return [
                {tag: "en", day: "Wednesday 16 Dec 2026", month: "1 Nov 2026  \u2014  30 Nov 2026"},
                {tag: "de", day: "Mittwoch, 16. Dezember 2026", month: "01.11.26  \u2014  30.11.26"},
                {tag: "ja", day: "2026年12月16日水曜日", month: "2026/11/01  \u2014  2026/11/30"}
            ]
        }

        function test_rangeTextInTheLanguage(data) {
            try {
                languages.setLocaleRequest(data.tag)
                compare(child("rangeText").text, data.day)
                menu().lastMonth()
                compare(child("rangeText").text, data.month)
            } finally {
                languages.setLocaleRequest("en")
            }
            compare(child("rangeText").text, "1 Nov 2026  \u2014  30 Nov 2026")
        }

        function test_weekPresets_data() {
            return [
                {tag: "Sunday", week: 0, thisWeek: ["20261213", "20261216"], lastWeek: ["20261206", "20261212"],
                 label: "This Week: Sun 13 December\nto Wed 16 December"},
                {tag: "Monday", week: 1, thisWeek: ["20261214", "20261216"], lastWeek: ["20261207", "20261213"],
                 label: "This Week: Mon 14 December\nto Wed 16 December"},
                {tag: "Saturday", week: 6, thisWeek: ["20261212", "20261216"], lastWeek: ["20261205", "20261211"],
                 label: "This Week: Sat 12 December\nto Wed 16 December"}
            ]
        }

        function test_weekPresets(data) {
            controllerSettings.startOfWeek = data.week
            menu().thisWeek()
            compare(range(), data.thisWeek)
            compare(controllerStatistic.historyText, data.label)
            compare(shownPreset(), "This Week")
            menu().lastWeek()
            compare(range(), data.lastWeek)
            compare(shownPreset(), "Last Week")
            compare(child("rangeText").text.indexOf("  \u2014  ") > 0, true)
        }

        function test_otherPresets() {
            menu().yesterday()
            compare(range(), ["20261215", "20261215"])
            compare(controllerStatistic.historyText, "Yesterday:")
            menu().thisMonth()
            compare(range(), ["20261201", "20261216"])
            compare(controllerStatistic.historyText, "This Month: 1 December\nto 16 December 2026")
            menu().lastMonth()
            compare(range(), ["20261101", "20261130"])
            compare(controllerStatistic.historyText, "Last Month: 1 November\nto 30 November 2026")
            compare(shownPreset(), "Last Month")
            compare(child("rangeText").text, "1 Nov 2026  \u2014  30 Nov 2026")
            menu().today()
            compare(range(), ["20261216", "20261216"])
        }

        function test_lastMonth_data() {
            return [
                {tag: "January", now: "2027-01-01T09:30:00", range: ["20261201", "20261231"]},
                {tag: "leap-year March", now: "2028-03-10T09:30:00", range: ["20280201", "20280229"]},
                {tag: "March", now: "2027-03-10T09:30:00", range: ["20270201", "20270228"]}
            ]
        }

        function test_lastMonth(data) {
            activityRig.setLocal(data.now)
            menu().lastMonth()
            compare(range(), data.range)
        }

        // Before the day-start hour every preset counts from the day before.
        function test_dayStartHour() {
            activityRig.setLocal("2026-12-17T02:00:00")
            menu().yesterday()
            menu().today()
            compare(range(), ["20261216", "20261216"])
            menu().thisMonth()
            compare(range(), ["20261201", "20261216"])
        }

        function test_pickedRanges_data() {
            return [
                {tag: "today", from: [2026, 11, 16], to: [2026, 11, 16], range: ["20261216", "20261216"], text: "Today:"},
                {tag: "yesterday", from: [2026, 11, 15], to: [2026, 11, 15], range: ["20261215", "20261215"], text: "Yesterday:"},
                {tag: "this week", from: [2026, 11, 14], to: [2026, 11, 16], range: ["20261214", "20261216"],
                 text: "This Week: Mon 14 December\nto Wed 16 December"},
                {tag: "last week", from: [2026, 11, 7], to: [2026, 11, 13], range: ["20261207", "20261213"],
                 text: "Last Week: Mon 7 December\nto Sun 13 December"},
                {tag: "this month", from: [2026, 11, 1], to: [2026, 11, 16], range: ["20261201", "20261216"],
                 text: "This Month: 1 December\nto 16 December 2026"},
                {tag: "last month", from: [2026, 10, 1], to: [2026, 10, 30], range: ["20261101", "20261130"], text: ""},
                {tag: "another day", from: [2026, 11, 9], to: [2026, 11, 9], range: ["20261209", "20261209"], text: ""},
                {tag: "another range", from: [2026, 10, 20], to: [2026, 11, 3], range: ["20261120", "20261203"], text: ""}
            ]
        }

        function test_pickedRanges(data) {
            menu().lastMonth()
            const calendar = child("dateRangeCalendar")
            calendar.rangeSelected(new Date(data.from[0], data.from[1], data.from[2]), new Date(data.to[0], data.to[1], data.to[2]))
            compare(range(), data.range)
            compare(controllerStatistic.historyText, data.text)
            compare(shownPreset(), data.text === "" ? "" : data.text.substring(0, data.text.indexOf(":")))
        }

        // On the first day of the week, This Week is today alone: a pick of
        // that day is Today, which is tested first.
        function test_firstDayOfTheWeek() {
            activityRig.setLocal("2026-12-14T09:30:00")
            menu().thisWeek()
            compare(range(), ["20261214", "20261214"])
            compare(child("rangeText").text, "Monday 14 Dec 2026")
            compare(shownPreset(), "This Week")
            child("dateRangeCalendar").rangeSelected(new Date(2026, 11, 14), new Date(2026, 11, 14))
            compare(controllerStatistic.historyText, "Today:")
        }

        function test_samePresetChangesNothing() {
            menu().thisMonth()
            _dates.clear()
            menu().thisMonth()
            compare(_dates.count, 0)
        }

        // What Today writes is the controller's own word, so its day change
        // moves the range on; another preset keeps its days.
        function test_todayMovesOnAtTheDayChange() {
            menu().today()
            activityRig.setLocal("2026-12-17T04:30:00")
            activityRig.refresh()
            compare(range(), ["20261217", "20261217"])
            compare(controllerStatistic.historyText, "Today: Thu 17 December")
            compare(shownPreset(), "Today")

            menu().yesterday()
            activityRig.setLocal("2026-12-18T04:30:00")
            activityRig.refresh()
            compare(range(), ["20261216", "20261216"])
        }

        function test_calendarOpensBelowTheDateRow() {
            menu().thisMonth()
            mouseClick(child("rangeText"))
            const calendar = child("dateRangeCalendar")
            verify(calendar.visible)
            compare(calendar.rangeStart.getDate(), 1)
            compare(calendar.rangeEnd.getDate(), 16)
            compare(calendar.rangeStart.getHours(), 12)
            const row = child("statisticsDateRow")
            const below = row.mapToItem(view, 0, row.height)
            compare(calendar.x, below.x)
            compare(calendar.y, below.y + 4)
            // A click beside it closes it and changes nothing.
            mouseClick(view, 20, view.height - 20)
            verify(!calendar.visible)
            compare(range(), ["20261201", "20261216"])
        }
    }
}
