import QtQuick
import QtQuick.Window
import QtTest
import "qrc:/QML/MainForm" as MainForm

// The report range: nine presets computed from the moment they are chosen
// (weeks from the settings' first day), the range text in its one-day and
// two-day forms, the preset menu, and the calendar picked either way round
// or closed by a click beside it.
TestCase {
    id: _case

    name: "CoachRange"
    when: windowShown

    property int savedStartOfWeek: 1

    Component {
        id: _coachWindow

        MainForm.AICoachWindow {}
    }

    Component {
        id: _spy

        SignalSpy {}
    }

    function initTestCase() {
        savedStartOfWeek = controllerSettings.startOfWeek
    }

    function cleanup() {
        controllerSettings.startOfWeek = savedStartOfWeek
    }

    function findAll(item, test, found) {
        found = found || []
        if (test(item))
            found.push(item)
        for (let i = 0; i < item.children.length; ++i)
            findAll(item.children[i], test, found)
        return found
    }

    function shownWindow() {
        anonymousUploader.saveSetting("windowGeometry", "")
        const window = createTemporaryObject(_coachWindow, _case)
        window.show()
        waitForRendering(window.contentItem)
        return window
    }

    function item(window, name) {
        return findChild(window.contentItem, name)
    }

    function rangeText(window) {
        return item(window, "rangeText").text
    }

    // The range as the request would send it, and the label.
    function range(window) {
        return [window.isoDate(window.rangeStart), window.isoDate(window.rangeEnd), window.rangePreset]
    }

    function test_initialRangeIsTheLastSevenDaysOfTheStart() {
        const window = shownWindow()
        // The program's clock: Wednesday 4 March 2026, 09:30.
        compare(range(window), ["2026-02-25", "2026-03-04", "Last 7 Days"])
        compare(window.rangeStart.getHours(), window.rangeEnd.getHours(), "the same time of day")
        compare(rangeText(window), "25 Feb 2026  —  4 Mar 2026")
        verify(item(window, "presetLabel").visible)
    }

    // The range reads as the chosen language writes a date, at once on a switch.
    function test_rangeTextInTheLanguage_data() {
        return [
            {tag: "de", text: "25.02.26  —  04.03.26"},
            {tag: "ja", text: "2026/02/25  —  2026/03/04"}
        ]
    }

    function test_rangeTextInTheLanguage(data) {
        const window = shownWindow()
        try {
            languages.setLocaleRequest(data.tag)
            compare(rangeText(window), data.text)
        } finally {
            languages.setLocaleRequest("en")
        }
        compare(rangeText(window), "25 Feb 2026  —  4 Mar 2026")
    }

    function test_preset_data() {
        const wed = new Date(2025, 2, 12, 15, 20, 5)
        return [
            {tag: "This Week from Monday, on a Wednesday", week: 1, now: wed, preset: "week", label: "This Week",
             range: ["2025-03-10", "2025-03-12"], startsAtMidnight: true, text: "10 Mar 2025  —  12 Mar 2025"},
            {tag: "Last Week from Monday, on a Wednesday", week: 1, now: wed, preset: "lastWeek", label: "Last Week",
             range: ["2025-03-03", "2025-03-09"], startsAtMidnight: true, endsAtMidnight: true},
            {tag: "This Week across the year end", week: 1, now: new Date(2025, 0, 2, 8, 0), preset: "week", label: "This Week",
             range: ["2024-12-30", "2025-01-02"], startsAtMidnight: true},
            {tag: "Last Week across the year end", week: 1, now: new Date(2025, 0, 2, 8, 0), preset: "lastWeek",
             label: "Last Week", range: ["2024-12-23", "2024-12-29"], startsAtMidnight: true, endsAtMidnight: true},
            {tag: "This Week from Sunday, on a Sunday", week: 0, now: new Date(2025, 2, 9, 11, 0), preset: "week",
             label: "This Week", range: ["2025-03-09", "2025-03-09"], startsAtMidnight: true,
             text: "9 Mar 2025  —  9 Mar 2025"},
            {tag: "This Week from Saturday, on a Friday", week: 6, now: new Date(2025, 2, 14, 11, 0), preset: "week",
             label: "This Week", range: ["2025-03-08", "2025-03-14"], startsAtMidnight: true},
            {tag: "This Month on its first day", week: 1, now: new Date(2025, 2, 1, 10, 0), preset: "month",
             label: "This Month", range: ["2025-03-01", "2025-03-01"], startsAtMidnight: true,
             text: "1 Mar 2025  —  1 Mar 2025"},
            {tag: "Last 30 Days on 30 March", week: 1, now: new Date(2025, 2, 30, 10, 0), preset: "30",
             label: "Last 30 Days", range: ["2025-02-28", "2025-03-30"]},
            {tag: "Last 7 Days covers eight dates", week: 1, now: wed, preset: "7", label: "Last 7 Days",
             range: ["2025-03-05", "2025-03-12"]},
            {tag: "Last 14 Days", week: 1, now: wed, preset: "14", label: "Last 14 Days", range: ["2025-02-26", "2025-03-12"]},
            {tag: "Last 90 Days across the year end", week: 1, now: new Date(2025, 0, 15, 9, 0), preset: "90",
             label: "Last 90 Days", range: ["2024-10-17", "2025-01-15"]},
            {tag: "Today", week: 1, now: wed, preset: "today", label: "Today", range: ["2025-03-12", "2025-03-12"],
             text: "Wednesday 12 Mar 2025"},
            {tag: "Yesterday", week: 1, now: wed, preset: "yesterday", label: "Yesterday",
             range: ["2025-03-11", "2025-03-11"], text: "Tuesday 11 Mar 2025"}
        ]
    }

    function test_preset(data) {
        controllerSettings.startOfWeek = data.week
        const window = shownWindow()
        findChild(window, "presetMenu").choose(data.preset, data.label, data.now)
        compare(range(window), data.range.concat([data.label]))
        const midnight = d => d.getHours() === 0 && d.getMinutes() === 0 && d.getSeconds() === 0
        if (data.startsAtMidnight)
            verify(midnight(window.rangeStart))
        else
            compare(window.rangeStart.getHours(), data.now.getHours(), "N days back keeps the time of day")
        if (data.endsAtMidnight)
            verify(midnight(window.rangeEnd))
        else if (data.preset !== "yesterday")
            compare(window.rangeEnd.getTime(), data.now.getTime(), "the range ends now")
        if (data.text)
            compare(rangeText(window), data.text)
    }

    // A click on the calendar icon opens the menu below the toolbar; an
    // entry sets the range from the program's clock and closes it.
    function test_menuEntryChosenByClick() {
        controllerSettings.startOfWeek = 1
        const window = shownWindow()
        const menu = findChild(window, "presetMenu")
        const icon = item(window, "calendarIcon")
        // The click area reaches 4 px beyond the icon.
        mouseClick(icon, -3, icon.height / 2)
        tryVerify(() => menu.opened)
        const toolbar = item(window, "toolbar")
        compare(menu.x, toolbar.x + icon.x)
        compare(menu.y, toolbar.y + toolbar.height + 4)
        const entry = findAll(menu.contentItem, i => i.text === "This Week" && i.hasOwnProperty("activeColor"))[0]
        verify(entry)
        mouseClick(entry)
        tryVerify(() => !menu.visible)
        compare(range(window), ["2026-03-02", "2026-03-04", "This Week"])
    }

    function test_calendarPick_data() {
        return [
            {tag: "start first", first: 3, second: 6},
            {tag: "end first", first: 6, second: 3},
            {tag: "one day twice", first: 5, second: 5, oneDay: true}
        ]
    }

    function test_calendarPick(data) {
        const window = shownWindow()
        const calendar = findChild(window, "rangeCalendar")
        mouseClick(item(window, "rangeText"))
        verify(calendar.visible)
        const toolbar = item(window, "toolbar")
        compare(calendar.x, toolbar.x + 20)
        compare(calendar.y, toolbar.y + toolbar.height + 4)
        compare(calendar.rangeStart, window.rangeStart)
        const cell = day => findAll(calendar, i => i.hasOwnProperty("cellDate") && i.day === day && i.month === 1)[0]
        // The calendar opens on the range's first month, February 2026.
        mouseClick(cell(data.first))
        mouseClick(cell(data.second))
        verify(!calendar.visible)
        const low = Math.min(data.first, data.second)
        const high = Math.max(data.first, data.second)
        const iso = d => "2026-02-0" + d
        compare(range(window), [iso(low), iso(high), ""])
        verify(!item(window, "presetLabel").visible)
        compare(window.rangeStart.getHours(), 0)
        compare(rangeText(window), data.oneDay ? "Thursday 5 Feb 2026" : low + " Feb 2026  —  " + high + " Feb 2026")

        // A preset brings the label back.
        findChild(window, "presetMenu").choose("today", "Today", new Date(2026, 2, 4, 9, 30))
        verify(item(window, "presetLabel").visible)
    }

    function test_clickBesideTheCalendarClosesItUnchanged() {
        const window = shownWindow()
        const calendar = findChild(window, "rangeCalendar")
        const before = range(window)
        mouseClick(item(window, "rangeText"))
        verify(calendar.visible)
        // The first day is picked, then the click lands on the Generate button's place.
        const cell = findAll(calendar, i => i.hasOwnProperty("cellDate") && i.day === 10 && i.month === 1)[0]
        mouseClick(cell)
        const generate = item(window, "generateButton")
        const clicks = createTemporaryObject(_spy, _case, {target: generate, signalName: "clicked"})
        mouseClick(generate)
        verify(!calendar.visible)
        compare(range(window), before)
        verify(item(window, "presetLabel").visible)
        compare(clicks.count, 0, "the catcher took the click")
    }
}
