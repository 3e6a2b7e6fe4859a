import QtQuick
import QtTest
import Zelmora.Models.Plan as ZMMFP
import Zelmora.Models.PlanScheduleHandler as ZMMFSH
import Zelmora.Models.PlanRuleHandler as ZMMFTH
import "qrc:/QML/Zelmora/UI/JS/TimerWindowControllerHelpers.js" as TWCHJS

// The limit and scheduling texts of the floating timers, on real plans of
// the main controller's list, their real rules, schedules and time lines,
// and the real clock functions on the controllable clock (Wednesday
// 4 March 2026, UTC).
TestCase {
    id: _case

    name: "TimerTexts"

    readonly property int justBlock: ZMMFTH.ruleType.JustBlock
    readonly property int timeLimit: ZMMFTH.ruleType.TimeLimit
    readonly property int launchLimit: ZMMFTH.ruleType.LaunchLimit
    readonly property int screenBreak: ZMMFTH.ruleType.ScreenBreak
    readonly property int timeGoal: ZMMFTH.ruleType.TimeGoal
    readonly property int active: ZMMFP.planStatus.Active
    readonly property int standby: ZMMFP.planStatus.Standby
    readonly property int paused: ZMMFP.planStatus.Paused
    readonly property int idle: ZMMFP.planStatus.Idle
    readonly property int quick: ZMMFSH.scheduleStyle.Quick
    readonly property int pomodoro: ZMMFSH.scheduleStyle.Pomodoro
    readonly property int weekly: ZMMFSH.scheduleStyle.Weekly
    readonly property int daySequence: ZMMFSH.scheduleStyle.DaySequence
    readonly property int blockComputer: ZMMFP.blockingType.BlockComputer

    function init() {
        timerRig.setLocal(2026, 3, 4, 12, 0)
        timerRig.setIdleSeconds(0)
        windowControllerMain.controllerSettings.militaryTime = false
    }

    function cleanup() {
        timerRig.clearPlans()
        windowControllerMain.controllerSettings.militaryTime = false
    }

    function assign(target, values) {
        for (const key in (values || {}))
            target[key] = values[key]
    }

    // A plan of the row's rule, style and status with the row's values on
    // its rule, schedule and itself; `at` is the clock's "h:mm", `days` the
    // day sequence's time lines (one list of [start, end] a day), `week` the
    // weekly time lines by day index.
    function makePlan(row) {
        if (row.at !== undefined) {
            const [hour, minute] = row.at.split(":").map(Number)
            timerRig.setLocal(2026, 3, 4, hour, minute)
        }
        const plan = timerRig.addPlan("Timed", row.rule ?? justBlock, row.style ?? weekly, row.status ?? active)
        assign(plan.rule, row.ruleValues)
        assign(plan.schedule, row.scheduleValues)
        assign(plan, row.planValues)
        const week = row.week || {}
        for (const day in week)
            for (const [start, end] of week[day])
                plan.schedule.weeklyTimeLines.get(Number(day)).createInterval(start, end)
        if (row.days) {
            plan.schedule.updateDaySequenceCount(row.days.length)
            row.days.forEach((intervals, day) => {
                for (const [start, end] of intervals)
                    plan.schedule.daySequence.get(day).timeline.createInterval(start, end)
            })
        }
        if (row.idle !== undefined)
            timerRig.setIdleSeconds(row.idle)
        if (row.military)
            windowControllerMain.controllerSettings.militaryTime = true
        return windowControllerMain.planIndexById(plan.uuid)
    }

    function hours(h, m) { return h * 3600 + (m || 0) * 60 }

    function test_limitText_data() {
        const perHour = ZMMFTH.limitUnits.PerHourMin, perDay = ZMMFTH.limitUnits.PerDay
        const perWeek = ZMMFTH.limitUnits.PerWeek, perMonth = ZMMFTH.limitUnits.PerMonth
        const limit = (units, period, allowed, used) => ({limitUnits: units, limitPeriod: period, limitAllowed: allowed, limitUsed: used})
        return [
            {tag: "time left this hour", rule: timeLimit, ruleValues: limit(perHour, 3600, 1800, 600), text: "20m left this hour"},
            {tag: "no time left this hour", rule: timeLimit, ruleValues: limit(perHour, 3600, 1800, 1800), text: "No time left this hour"},
            // humanize-duration drops the sign: an overrun read as time left.
            {tag: "used past the allowance", rule: timeLimit, ruleValues: limit(perHour, 3600, 1800, 2400), text: "No time left this hour"},
            // Only a whole hour is this hour.
            {tag: "hour and a half", rule: timeLimit, ruleValues: limit(perHour, 5400, 1800, 600), text: "20m left in this 1h 30m"},
            {tag: "standby per day", rule: timeLimit, status: standby, ruleValues: limit(perDay, 86400, 7200, 0), text: "2h use per day"},
            {tag: "this week", rule: timeLimit, ruleValues: limit(perWeek, 604800, 18000, 3600), text: "4h left this week"},
            {tag: "two weeks", rule: timeLimit, ruleValues: limit(perWeek, 1209600, 18000, 3601), text: "3h 59m 59s left in this 2 weeks"},
            {tag: "one month raw", rule: timeLimit, ruleValues: limit(perMonth, 2592000, 36000, 0), text: "10h left in this 1 months"},
            {tag: "three years of months", rule: timeLimit, ruleValues: limit(perMonth, 36 * 2592000, 36000, 0), text: "10h left in this 36 months"},
            {tag: "unknown unit", rule: timeLimit, ruleValues: limit(7, 3600, 1800, 600), text: "20m left in this limit set"},
            {tag: "goal today", rule: timeGoal, ruleValues: limit(perDay, 86400, 3600, 1200), text: "40m goal today"},
            {tag: "goal achieved", rule: timeGoal, ruleValues: limit(perDay, 86400, 3600, 3600), text: "Goal achieved today"},
            {tag: "goal standby", rule: timeGoal, status: standby, ruleValues: limit(perWeek, 604800, 7200, 0), text: "2h goal per 1 weeks"},
            {tag: "all launches used", rule: launchLimit,
             ruleValues: {launchesAllowed: 3, launchesUsed: 3, launchTimeAllowed: 1800, launchTimeUsed: 0}, text: "All launches (3) used\n"},
            {tag: "launch break left", rule: launchLimit,
             ruleValues: {launchesAllowed: 3, launchesUsed: 1, launchTimeAllowed: 1800, launchBreakLeft: 300}, text: "5m 0s break left"},
            {tag: "launch unused", rule: launchLimit, ruleValues: {launchesAllowed: 3, launchesUsed: 1, launchTimeAllowed: 1800}, text: "30m use"},
            {tag: "launch running", rule: launchLimit,
             ruleValues: {launchesAllowed: 3, launchesUsed: 1, launchStarted: true, launchTimeAllowed: 1800, launchTimeUsed: 600},
             text: "20m 0s until break"},
            {tag: "single launch running", rule: launchLimit,
             ruleValues: {launchesAllowed: 1, launchesUsed: 1, launchStarted: true, launchTimeAllowed: 1800, launchTimeUsed: 600},
             text: "20m 0s use"},
            {tag: "screen break", rule: screenBreak, ruleValues: {deviceTimeAllowed: 3000, deviceBreakLength: 600, deviceTimeUsed: 1200},
             idle: 30, text: "10m break in 30m 0s"},
            {tag: "screen break idle", rule: screenBreak, ruleValues: {deviceTimeAllowed: 3000, deviceBreakLength: 600, deviceTimeUsed: 1200},
             idle: 45, text: "9m 15s until idle reset"},
            {tag: "screen break idle without the reset", rule: screenBreak, planValues: {idleTimeout: false},
             ruleValues: {deviceTimeAllowed: 3000, deviceBreakLength: 600, deviceTimeUsed: 1200}, idle: 45, text: "10m break in 30m 0s"},
            {tag: "screen break unused", rule: screenBreak, ruleValues: {deviceTimeAllowed: 3000, deviceBreakLength: 600, deviceTimeUsed: 0},
             idle: 45, text: "10m break in 50m 0s"},
            {tag: "just block", rule: justBlock, text: "Stay focused"},
            {tag: "no rule", rule: ZMMFTH.ruleType.Undefined, text: "No rule set"}
        ]
    }

    function test_limitText(row) {
        compare(TWCHJS.getLimitTypeText(makePlan(row)), row.text)
    }

    function test_pomodoro_data() {
        const cycle = (every, current) => ({pomodoroDuration: 1500, pomodoroShortBreak: 300, pomodoroLongBreak: 900,
                                            pomodoroCount: 4, pomodoroLongBreakEvery: every, pomodoroCurrentTime: current})
        return [
            {tag: "first focus", scheduleValues: cycle(4, 0), text: "25m 0s focus until 5m break\nPomodoro 1 of 4"},
            {tag: "first break starts", scheduleValues: cycle(4, 1500), text: "5m 0s break until\npomodoro 2 of 4"},
            {tag: "in the first break", scheduleValues: cycle(4, 1600), text: "3m 20s break until\npomodoro 2 of 4"},
            {tag: "second focus", scheduleValues: cycle(4, 1800), text: "25m 0s focus until 5m break\nPomodoro 2 of 4"},
            {tag: "last focus", scheduleValues: cycle(4, 5400), text: "25m 0s before ending\nPomodoro 4 of 4"},
            {tag: "every two: before the long break", scheduleValues: cycle(2, 1800), text: "25m 0s focus until 15m break\nPomodoro 2 of 4"},
            {tag: "every two: in the long break", scheduleValues: cycle(2, 3300), text: "15m 0s break until\npomodoro 3 of 4"},
            {tag: "every two: third focus", scheduleValues: cycle(2, 5400), text: "5m 0s focus until 5m break\nPomodoro 3 of 4"},
            {tag: "no long breaks", scheduleValues: cycle(0, 5100), text: "5m 0s break until\npomodoro 4 of 4"},
            {tag: "waiting for the user", status: idle, scheduleValues: cycle(4, 1600), text: "Waiting for User"},
            // A cycle without length is never walked: no step text.
            {tag: "all phases zero", scheduleValues: {pomodoroDuration: 0, pomodoroShortBreak: 0, pomodoroLongBreak: 0, pomodoroCount: 4},
             text: ""},
            {tag: "only a break that is never taken",
             scheduleValues: {pomodoroDuration: 0, pomodoroShortBreak: 300, pomodoroLongBreak: 0, pomodoroLongBreakEvery: 1, pomodoroCount: 4},
             text: ""},
            {tag: "paused with phases zero", status: paused,
             scheduleValues: {pomodoroDuration: 0, pomodoroShortBreak: 0, pomodoroLongBreak: 900, pomodoroLongBreakEvery: 0},
             ruleValues: {pauseTemporaryLength: 600, pauseLengthUsed: 0}, text: "10m 0s pause left\n"}
        ]
    }

    function test_pomodoro(row) {
        row.style = pomodoro
        compare(TWCHJS.getSchedulingText(makePlan(row)), row.text)
    }

    function test_weekly_data() {
        const wednesday = 3
        const afternoon = {[wednesday]: [[hours(14), hours(15)], [hours(18), hours(19)]]}
        return [
            {tag: "next session in two hours", at: "12:00", week: afternoon, text: "Today at 2:00 PM\n2h 0m 0s until next session"},
            {tag: "next session within the hour", at: "13:30", week: afternoon, text: "30m 0s until next session\nToday at 2:00 PM"},
            {tag: "next session, 24-hour clock", at: "12:00", week: afternoon, military: true,
             text: "Today at 14:00\n2h 0m 0s until next session"},
            {tag: "between sessions", at: "15:30", week: afternoon, text: "Today at 6:00 PM\n2h 30m 0s until next session"},
            {tag: "in a session", at: "14:15", week: afternoon, text: "45m 0s left in session\nUntil 3:00 PM"},
            {tag: "in a long session", at: "10:00", week: {[wednesday]: [[hours(9), hours(12)]]},
             text: "Until 12:00 PM\n2h 0m 0s left in session"},
            {tag: "session to midnight, hours left", at: "21:00", week: {[wednesday]: [[hours(20), 86400]]},
             text: "Active all day\n3h 0m 0s left in session"},
            {tag: "session to midnight, last hour", at: "23:30", week: {[wednesday]: [[hours(20), 86400]]},
             text: "30m 0s left in session\nActive all day"},
            {tag: "session to midnight, 24-hour clock", at: "21:00", week: {[wednesday]: [[hours(20), 86400]]}, military: true,
             text: "Active all day\n3h 0m 0s left in session"},
            {tag: "tomorrow", at: "20:00", week: {[wednesday]: [[hours(9), hours(10)]], 4: [[hours(10), hours(11)], [hours(8, 30), hours(9)]]},
             text: "Tomorrow at 8:30 AM"},
            {tag: "a later day", at: "12:00", week: {6: [[hours(9), hours(10)]]}, text: "Saturday at 9:00 AM"},
            {tag: "a week ahead", at: "12:00", week: {[wednesday]: [[hours(9), hours(10)]]}, text: "Wednesday at 9:00 AM"},
            {tag: "no sessions", at: "12:00", text: "No schedule set"},
            {tag: "pause line first", at: "12:00", week: afternoon, status: paused,
             ruleValues: {pauseTemporaryLength: 900, pauseLengthUsed: 300}, text: "10m 0s pause left\nToday at 2:00 PM\n2h 0m 0s until next session"},
            {tag: "postpone of a computer block", at: "12:00", status: paused, planValues: {blockingType: blockComputer},
             ruleValues: {pauseTemporaryLength: 900, pauseLengthUsed: 300}, text: "10m 0s postpone left\nSaturday at 9:00 AM",
             week: {6: [[hours(9), hours(10)]]}},
            {tag: "paused without sessions", at: "12:00", status: paused, ruleValues: {pauseTemporaryLength: 60}, text: "1m 0s pause left\n"},
            {tag: "delayed stop", at: "13:30", week: afternoon, ruleValues: {activeDelayLengthLeft: 90},
             text: "1m 30s until delayed stop\n30m 0s until next session\nToday at 2:00 PM"}
        ]
    }

    function test_weekly(row) {
        compare(TWCHJS.getSchedulingText(makePlan(row)), row.text)
    }

    function test_weeklyEndDate() {
        const end = new Date(2026, 5, 30, 12, 0)
        const index = makePlan({at: "12:00", week: {6: [[hours(9), hours(10)]]},
                                scheduleValues: {scheduleEndDateEnabled: true, scheduleEndDate: end}})
        compare(TWCHJS.getSchedulingText(index), "Saturday at 9:00 AM\nPlan ends " + end.toLocaleDateString())
        verify(end.toLocaleDateString().indexOf("2026") >= 0)
    }

    function test_endDateInTheLanguage_data() {
        return [
            {tag: "de", text: "Dienstag, 30. Juni 2026"},
            {tag: "ja", text: "2026年6月30日火曜日"}
        ]
    }

    function test_endDateInTheLanguage(data) {
        const end = new Date(2026, 5, 30, 12, 0)
        const index = makePlan({at: "12:00", week: {6: [[hours(9), hours(10)]]},
                                scheduleValues: {scheduleEndDateEnabled: true, scheduleEndDate: end}})
        try {
            languages.setLocaleRequest(data.tag)
            verify(TWCHJS.getSchedulingText(index).endsWith(data.text), TWCHJS.getSchedulingText(index))
        } finally {
            languages.setLocaleRequest("en")
        }
    }

    function test_quick_data() {
        return [
            {tag: "start delay", status: standby, scheduleValues: {quickDelayEnabled: true, quickDelayLeft: 125},
             text: "2m 5s until focus session start"},
            {tag: "standby without delay", status: standby, scheduleValues: {quickTimeLeft: 1500}, text: "25m 0s until focus session end"},
            {tag: "running", scheduleValues: {quickTimeLeft: 1500}, text: "25m 0s until focus session end"},
            {tag: "running limit", rule: timeLimit, scheduleValues: {quickTimeLeft: 59}, text: "59s until session end"},
            {tag: "paused", status: paused, scheduleValues: {quickTimeTotal: 5400}, ruleValues: {pauseTemporaryLength: 300},
             text: "5m 0s pause left\n1h 30m focus session"},
            {tag: "paused with a delay", status: paused, scheduleValues: {quickTimeTotal: 5400, quickDelayEnabled: true, quickDelayTime: 600},
             ruleValues: {pauseTemporaryLength: 300}, text: "5m 0s pause left\n1h 30m focus session\n10m start delay"},
            {tag: "paused computer block", status: paused, planValues: {blockingType: blockComputer}, scheduleValues: {quickTimeTotal: 5400},
             ruleValues: {pauseTemporaryLength: 300}, text: "5m 0s postpone left\n1h 30m break"},
            {tag: "delayed stop while waiting", status: standby, scheduleValues: {quickDelayEnabled: true, quickDelayLeft: 60},
             ruleValues: {inactiveDelayLengthLeft: 30, activeDelayLengthLeft: 500}, text: "30s until delayed stop\n1m 0s until focus session start"}
        ]
    }

    function test_quick(row) {
        row.style = quick
        compare(TWCHJS.getSchedulingText(makePlan(row)), row.text)
    }

    function test_daySequence_data() {
        // Started on Monday 08:00 UTC: at Wednesday 12:00 it is day 3.
        const monday = new Date(Date.UTC(2026, 2, 2, 8, 0))
        const seven = (today, later) => [[], [], today].concat(later || [[], [], [], []])
        return [
            {tag: "in a session", days: seven([[hours(10), hours(13)]]), text: "Until 1:00 PM\n1h 0m 0s left in session\nDay 3 of 7"},
            {tag: "in a session to midnight", days: seven([[hours(10), 86400]]), text: "Active all day\n12h 0m 0s left in session\nDay 3 of 7"},
            {tag: "next session today", days: seven([[hours(14), hours(15)]]), text: "2h 0m 0s until next session\nDay 3 of 7"},
            {tag: "next day with sessions", days: seven([[hours(9), hours(10)]], [[], [[hours(9), hours(10)]], [], []]),
             text: "1d 21h 0m 0s until next session\nDay 3 of 7"},
            {tag: "no more sessions", days: seven([[hours(9), hours(10)]]), text: "No more sessions\nDay 3 of 7"},
            {tag: "no sessions today", days: seven([], [[[hours(9), hours(10)]], [], [], []]), text: "No sessions today\nDay 3 of 7"},
            {tag: "standby", status: standby, days: seven([[hours(14), hours(15)]]), text: "2h 0m 0s until next session\nDay 3 of 7"},
            {tag: "paused replaces the pause line", status: paused, ruleValues: {pauseTemporaryLength: 300},
             days: seven([[hours(14), hours(15)]]), text: "2h 0m 0s until next session"},
            {tag: "over", days: [[[hours(14), hours(15)]], []], text: ""},
            {tag: "over while paused", status: paused, ruleValues: {pauseTemporaryLength: 300}, days: [[], []], text: "5m 0s pause left\n"},
            {tag: "not begun", scheduleStart: new Date(Date.UTC(2026, 2, 5, 8, 0)), days: seven([[hours(14), hours(15)]]), text: ""}
        ].map(row => Object.assign(row, {style: daySequence, at: "12:00",
                                          scheduleValues: {planStartedDateTimeUtc: row.scheduleStart || monday}}))
    }

    function test_daySequence(row) {
        compare(TWCHJS.getSchedulingText(makePlan(row)), row.text)
    }

    function test_otherStylesAndNoPlan() {
        compare(TWCHJS.getSchedulingText(makePlan({style: ZMMFSH.scheduleStyle.Undefined, ruleValues: {activeDelayLengthLeft: 9}})),
                "No schedule selected")
        compare(TWCHJS.getLimitTypeText(-1), "")
        compare(TWCHJS.getSchedulingText(-1), "")
        // A row past the end is no plan, asked without a complaint of the list.
        failOnWarning(/outside/)
        compare(TWCHJS.getLimitTypeText(windowControllerMain.plans.count), "")
        compare(TWCHJS.getSchedulingText(windowControllerMain.plans.count), "")
    }
}
