import QtQuick
import QtTest
import Zelmora.Models.Plan as ZMMFP
import Zelmora.Models.PlanScheduleHandler as ZMMFSH
import Zelmora.Models.PlanRuleHandler as ZMMFTH
import Zelmora.Models.PlanProtectionHandler as ZMMFPH
import "qrc:/QML/MainForm/PlansPage.js" as JS
import "qrc:/QML/Zelmora/UI/JS/3rdparty/Luxon.js" as LuxonJS
import "qrc:/QML/Zelmora/UI/JS/3rdparty/HumanizeDuration.js" as HumanizeDurationJS
import "qrc:/QML/Zelmora/UI/JS/ShortHumanizer.js" as ShortHumanizerJS

// The row texts of real plans in the real plan list at set clock times:
// each rule type and status class with the four replacements, each schedule
// style with its one-hour ordering boundary, protection and targets, in the
// 12- and the 24-hour clock.
TestCase {
    id: _case

    name: "PlanRowTexts"

    readonly property var status: ZMMFP.planStatus
    readonly property var rule: ZMMFTH.ruleType
    readonly property var units: ZMMFTH.limitUnits
    readonly property var style: ZMMFSH.scheduleStyle
    readonly property var protection: ZMMFPH.protectionType

    // A plan committed to the list in the given status, then set up: the
    // status change may reset counters, so they come after it.
    function planWith(planStatus, setUp) {
        const plan = planRig.newPlan("Case")
        // A new plan starts with random-text protection and a time limit.
        plan.protectionActive.type = protection.Unprotected
        plan.rule.type = rule.JustBlock
        windowControllerMain.commitPlanChange(plan)
        plan.updatePlanStatus(planStatus, true)
        setUp(plan)
        return windowControllerMain.plans.count - 1
    }

    function launchLimit(p) {
        p.rule.type = rule.LaunchLimit
        p.rule.launchesAllowed = 3
        p.rule.launchTimeAllowed = 600
        p.rule.launchBreakMin = 300
    }

    function timeLimit(p, type, limitUnits, period, allowed, used) {
        p.rule.type = type
        p.rule.limitUnits = limitUnits
        p.rule.limitPeriod = period
        p.rule.limitAllowed = allowed
        p.rule.limitUsed = used
    }

    function init() {
        planRig.clearPlans()
        planRig.setLocal("2026-03-04T09:30:00")
        planRig.setIdleSeconds(0)
        windowControllerMain.controllerSettings.militaryTime = false
    }

    function cleanupTestCase() {
        planRig.reloadFixture()
    }

    // The vendored libraries load as the row texts import them.
    function test_vendoredLibraries() {
        compare(LuxonJS.luxon.VERSION, "1.27.0")
        compare(LuxonJS.luxon.Duration.fromMillis(5400000).as("minutes"), 90)
        compare(HumanizeDurationJS.humanizeDuration(5400000), "1 hour, 30 minutes")
    }

    function test_ruleText_data() {
        return [
            {tag: "launch limit untouched", status: status.Active, text: "10m use\n5m break\n0/3 launches", value: 0,
             setUp: p => launchLimit(p)},
            {tag: "launch running", status: status.Active, text: "8m 30s use until\n5m break\n1/3 launches", value: 0.15,
             setUp: p => { launchLimit(p); p.rule.launchStarted = true; p.rule.launchesUsed = 1; p.rule.launchTimeUsed = 90 }},
            {tag: "launch break", status: status.Active, text: "4m 59s break left\n1/3 launches", value: 1 / 300,
             setUp: p => { launchLimit(p); p.rule.launchesUsed = 1; p.rule.launchTimeUsed = 600; p.rule.launchBreakLeft = 299 }},
            {tag: "one launch, no break line", status: status.Active, text: "10m use\n0/1 launches", value: 0,
             setUp: p => { launchLimit(p); p.rule.launchesAllowed = 1 }},
            {tag: "unlimited launches", status: status.Active, text: "10m use\n5m break\n0/unlimited launches", value: 0,
             setUp: p => { launchLimit(p); p.rule.launchesAllowed = 0 }},
            {tag: "all launches used", status: status.Active, text: "All launches (3) used\n7m 0s use\n", value: 0.3,
             setUp: p => { launchLimit(p); p.rule.launchesUsed = 3; p.rule.launchTimeUsed = 180 }},
            {tag: "launch limit stopped", status: status.Disabled, text: "10m use, 5m break\n3 launches", value: 0,
             setUp: p => launchLimit(p)},
            {tag: "daily limit running", status: status.Active, text: "45m left today", value: 0.25,
             setUp: p => timeLimit(p, rule.TimeLimit, units.PerDay, 86400, 3600, 900)},
            {tag: "daily limit waiting counts as stopped text", status: status.Standby, text: "1h use per day", value: 0.25,
             setUp: p => timeLimit(p, rule.TimeLimit, units.PerDay, 86400, 3600, 900)},
            {tag: "daily limit used up", status: status.Active, text: "No time left", value: 1,
             setUp: p => timeLimit(p, rule.TimeLimit, units.PerDay, 86400, 3600, 3600)},
            {tag: "daily limit overrun reads as nothing left", status: status.Active, text: "No time left", value: 1,
             setUp: p => timeLimit(p, rule.TimeLimit, units.PerDay, 86400, 3600, 4000)},
            {tag: "daily limit stopped", status: status.Disabled, text: "1h use per day", value: 0,
             setUp: p => timeLimit(p, rule.TimeLimit, units.PerDay, 86400, 3600, 900)},
            {tag: "hourly period", status: status.Active, text: "5m left this hour", value: 0.5,
             setUp: p => timeLimit(p, rule.TimeLimit, units.PerHourMin, 3600, 600, 300)},
            {tag: "90-minute period", status: status.Active, text: "5m left in this 1h 30m", value: 0.5,
             setUp: p => timeLimit(p, rule.TimeLimit, units.PerHourMin, 5400, 600, 300)},
            {tag: "weekly limit running", status: status.Active, text: "2h left this week", value: 0,
             setUp: p => timeLimit(p, rule.TimeLimit, units.PerWeek, 604800, 7200, 0)},
            {tag: "weekly limit stopped", status: status.Disabled, text: "10h use per 1 weeks", value: 0,
             setUp: p => timeLimit(p, rule.TimeLimit, units.PerWeek, 604800, 36000, 0)},
            {tag: "monthly limit running", status: status.Active, text: "3h left in this 1 months", value: 0,
             setUp: p => timeLimit(p, rule.TimeLimit, units.PerMonth, 2592000, 10800, 0)},
            {tag: "no limit allowed never divides by 0", status: status.Active, text: "No time left", value: 0,
             setUp: p => timeLimit(p, rule.TimeLimit, units.PerDay, 86400, 0, 0)},
            {tag: "weekly goal achieved", status: status.Active, text: "Goal achieved", value: 1,
             setUp: p => timeLimit(p, rule.TimeGoal, units.PerWeek, 604800, 7200, 7200)},
            {tag: "daily goal running", status: status.Active, text: "1h 30m goal today", value: 0.25,
             setUp: p => timeLimit(p, rule.TimeGoal, units.PerDay, 86400, 7200, 1800)},
            {tag: "daily goal stopped", status: status.Disabled, text: "2h goal per 1 days", value: 0,
             setUp: p => timeLimit(p, rule.TimeGoal, units.PerDay, 86400, 7200, 1800)},
            {tag: "just block", status: status.Active, text: "Stay focused", value: 0,
             setUp: p => { p.rule.type = rule.JustBlock }},
            {tag: "screen break running", status: status.Active, text: "5m break in 1h 0m 0s\n(Every 1h 0m)", value: 0,
             setUp: p => { p.rule.type = rule.ScreenBreak; p.rule.deviceBreakLength = 300; p.rule.deviceTimeAllowed = 3600 }},
            {tag: "screen break used", status: status.Active, text: "5m break in 50m 0s\n(Every 1h 0m)", value: 1 / 6,
             setUp: p => { p.rule.type = rule.ScreenBreak; p.rule.deviceBreakLength = 300; p.rule.deviceTimeAllowed = 3600; p.rule.deviceTimeUsed = 600 }},
            {tag: "screen break idle", status: status.Active, text: "4m 0s until idle reset\n(Every 1h 0m)", value: 1 / 6,
             setUp: p => { p.rule.type = rule.ScreenBreak; p.rule.deviceBreakLength = 300; p.rule.deviceTimeAllowed = 3600
                           p.rule.deviceTimeUsed = 600; p.idleTimeout = true; planRig.setIdleSeconds(60) }},
            {tag: "screen break stopped", status: status.Disabled, text: "5m break every 1h 0m\n(10m 0s used)", value: 0,
             setUp: p => { p.rule.type = rule.ScreenBreak; p.rule.deviceBreakLength = 300; p.rule.deviceTimeAllowed = 3600; p.rule.deviceTimeUsed = 600 }}
        ]
    }

    function test_ruleText(data) {
        const index = planWith(data.status, data.setUp)
        compare(JS.getLimitTypeText(index), data.text)
        fuzzyCompare(JS.getLimitTypeValue(index), data.value, 1e-9)
    }

    // Weekly plans on Wednesday 4 March 2026, with the given intervals per weekday.
    function weekly(days) {
        return p => {
            p.schedule.style = style.Weekly
            for (const day in days) {
                const line = p.schedule.weeklyTimeLines.get(Number(day))
                for (const interval of days[day])
                    line.createInterval(interval[0] * 3600, interval[1] * 3600)
            }
        }
    }

    function daySequence(dayIntervals) {
        return p => {
            p.schedule.style = style.DaySequence
            p.schedule.updateDaySequenceCount(3)
            // Started yesterday, an hour before now: today is day 2 of 3.
            p.schedule.planStartedDateTimeUtc = new Date(Date.UTC(2026, 2, 3, 8, 30))
            const line = p.schedule.daySequence.get(1).timeline
            for (const interval of dayIntervals)
                line.createInterval(interval[0] * 3600, interval[1] * 3600)
        }
    }

    function pomodoro(current, count, duration, shortBreak, longBreak, every) {
        return p => {
            p.schedule.style = style.Pomodoro
            p.schedule.pomodoroCount = count
            p.schedule.pomodoroLongBreakEvery = every === undefined ? 4 : every
            p.schedule.pomodoroDuration = duration
            p.schedule.pomodoroShortBreak = shortBreak
            p.schedule.pomodoroLongBreak = longBreak
            p.schedule.pomodoroCurrentTime = current
        }
    }

    function test_scheduleText_data() {
        const quick = (total, left) => p => { p.rule.type = rule.TimeLimit; p.schedule.style = style.Quick
                                              p.schedule.quickTimeTotal = total; p.schedule.quickTimeLeft = left }
        return [
            {tag: "quick running", status: status.Active, at: "09:30:00", text: "30m 0s until session end", value: 0.5,
             setUp: quick(3600, 1800)},
            {tag: "quick past its end reads 0", status: status.Active, at: "09:30:00", text: "0s until session end", value: 0,
             setUp: quick(3600, -5)},
            {tag: "quick without a total", status: status.Active, at: "09:30:00", text: "0s until session end", value: 0,
             setUp: quick(0, 0)},
            {tag: "quick start delay", status: status.Standby, at: "09:30:00", text: "2m 0s until session start", value: 1,
             setUp: p => { quick(600, 600)(p); p.schedule.quickDelayEnabled = true; p.schedule.quickDelayLeft = 120 }},
            {tag: "quick stopped, focus word", status: status.Disabled, at: "09:30:00", text: "1h 30m focus session\n(Plan not enabled)", value: 1,
             setUp: p => { p.schedule.style = style.Quick; p.schedule.quickTimeTotal = 5400; p.schedule.quickTimeLeft = 5400 }},
            {tag: "quick stopped, block computer", status: status.Disabled, at: "09:30:00", text: "1h 30m break\n10m start delay\n(Plan not enabled)", value: 1,
             setUp: p => { p.blockingType = ZMMFP.blockingType.BlockComputer; p.schedule.style = style.Quick
                           p.schedule.quickTimeTotal = 5400; p.schedule.quickTimeLeft = 5400
                           p.schedule.quickDelayEnabled = true; p.schedule.quickDelayTime = 600 }},
            {tag: "paused", status: status.Paused, at: "09:30:00", text: "8m 20s pause left\n1h 0m session", value: 1,
             setUp: p => { quick(3600, 3600)(p); p.rule.pauseTemporaryLength = 600; p.rule.pauseLengthUsed = 100 }},
            {tag: "postponed", status: status.Paused, at: "09:30:00", text: "8m 20s postpone left\n1h 0m break", value: 1,
             setUp: p => { quick(3600, 3600)(p); p.blockingType = ZMMFP.blockingType.BlockComputer
                           p.rule.pauseTemporaryLength = 600; p.rule.pauseLengthUsed = 100 }},
            {tag: "delayed stop", status: status.Active, at: "09:30:00", text: "1m 0s until delayed stop\n30m 0s until session end", value: 0.5,
             setUp: p => { quick(3600, 1800)(p); p.rule.activeDelayLengthLeft = 60 }},
            {tag: "pomodoro first focus", status: status.Active, at: "09:30:00", text: "23m 20s focus until 5m break\nPomodoro 1 of 4", value: 100 / 1500,
             setUp: pomodoro(100, 4, 1500, 300, 900)},
            {tag: "pomodoro short break", status: status.Active, at: "09:30:00", text: "3m 20s break until\nPomodoro 2 of 4", value: 1600 / 1800,
             setUp: pomodoro(1600, 4, 1500, 300, 900)},
            {tag: "pomodoro last", status: status.Active, at: "09:30:00", text: "15m 0s before ending\nPomodoro 4 of 4", value: 6000 / 6900,
             setUp: pomodoro(6000, 4, 1500, 300, 900)},
            {tag: "pomodoro with no lengths ends", status: status.Active, at: "09:30:00", text: "", value: 0,
             setUp: pomodoro(100, 4, 0, 0, 0)},
            // With a long break after every pomodoro the short one is never
            // taken: a cycle of no length all the same.
            {tag: "pomodoro whose only length is an untaken break ends", status: status.Active, at: "09:30:00", text: "", value: 0,
             setUp: pomodoro(100, 4, 0, 300, 0, 1)},
            {tag: "pomodoro waiting for the user", status: status.Idle, at: "09:30:00", text: "Waiting for User", value: 0,
             setUp: pomodoro(0, 4, 1500, 300, 900)},
            {tag: "pomodoro stopped", status: status.Disabled, at: "09:30:00", text: "4 x 25m pomodoro\n5m short break\n(Plan not enabled)", value: 0,
             setUp: pomodoro(0, 4, 1500, 300, 900)},
            {tag: "pomodoro stopped, sets", status: status.Disabled, at: "09:30:00",
             text: "8 x 25m pomodoro\n5m short break\n15m long break\n4 pomodoros per set\n(Plan not enabled)", value: 0,
             setUp: pomodoro(0, 8, 1500, 300, 900)},
            {tag: "weekly before today's first", status: status.Standby, at: "08:00:00", text: "Today at 9:00 AM\n1h 0m 0s until next session", value: 0,
             setUp: weekly({3: [[9, 10], [14, 15]]})},
            {tag: "weekly within the hour before", status: status.Standby, at: "08:00:01", text: "59m 59s until next session\nToday at 9:00 AM", value: 0,
             setUp: weekly({3: [[9, 10], [14, 15]]})},
            {tag: "weekly stopped before start", status: status.Disabled, at: "12:00:00", text: "Today at 2:00 PM\n2h 0m 0s until start time\n(Plan not enabled)", value: 0,
             setUp: weekly({3: [[9, 10], [14, 15]]})},
            {tag: "weekly in session", status: status.Active, at: "09:30:00", text: "30m 0s left in session\nUntil 10:00 AM", value: 0.95,
             setUp: weekly({3: [[9, 10]]})},
            {tag: "weekly all day, more than an hour", status: status.Active, at: "21:00:00", text: "Active all day\n3h 0m 0s left in session", value: 21 / 24,
             setUp: weekly({3: [[20, 24]]})},
            {tag: "weekly all day, last hour", status: status.Active, at: "23:30:00", text: "30m 0s left in session\nActive all day", value: 23.5 / 24,
             setUp: weekly({3: [[20, 24]]})},
            {tag: "weekly all day, stopped", status: status.Disabled, at: "21:00:00", text: "All day\n3h 0m 0s until end of time interval\n(Plan not enabled)", value: 21 / 24,
             setUp: weekly({3: [[20, 24]]})},
            {tag: "weekly tomorrow", status: status.Standby, at: "16:00:00", text: "Tomorrow at 9:00 AM", value: 0,
             setUp: weekly({3: [[9, 10]], 4: [[9, 12]]})},
            {tag: "weekly later in the week", status: status.Standby, at: "16:00:00", text: "Saturday at 9:00 AM", value: 0,
             setUp: weekly({3: [[9, 10]], 6: [[9, 12]]})},
            {tag: "weekly next week's today", status: status.Standby, at: "16:00:00", text: "Wednesday at 9:00 AM", value: 0,
             setUp: weekly({3: [[9, 10]]})},
            {tag: "weekly without intervals", status: status.Standby, at: "09:30:00", text: "No schedule set", value: 0,
             setUp: weekly({})},
            {tag: "day sequence in session", status: status.Active, at: "09:30:00", text: "Until 10:00 AM\n30m 0s left in session\nDay 2 of 3", value: 0.95,
             setUp: daySequence([[9, 10]])},
            {tag: "day sequence paused", status: status.Paused, at: "09:30:00", text: "5m 0s pause left\nUntil 10:00 AM\n30m 0s left in session", value: 0.95,
             setUp: p => { daySequence([[9, 10]])(p); p.rule.pauseTemporaryLength = 300 }},
            {tag: "day sequence before the session", status: status.Standby, at: "08:30:00", text: "30m 0s until next session\nDay 2 of 3", value: 0,
             setUp: daySequence([[9, 10]])},
            {tag: "day sequence after the last session", status: status.Standby, at: "11:00:00", text: "13h 0m 0s until next session\nDay 2 of 3", value: 0,
             setUp: daySequence([[9, 10]])},
            {tag: "day sequence without sessions today", status: status.Standby, at: "09:30:00", text: "No sessions today\nDay 2 of 3", value: 0,
             setUp: daySequence([])},
            {tag: "day sequence not started", status: status.Standby, at: "09:30:00", text: "", value: 0,
             setUp: p => { daySequence([[9, 10]])(p); p.schedule.planStartedDateTimeUtc = new Date(Date.UTC(2026, 2, 5, 9, 0)) }}
        ]
    }

    function test_scheduleText(data) {
        planRig.setLocal("2026-03-04T" + data.at)
        const index = planWith(data.status, data.setUp)
        compare(JS.getSchedulingText(index), data.text)
        fuzzyCompare(JS.getSchedulingValue(index), data.value, 1e-6)
    }

    function test_scheduleTwentyFourHour_data() {
        return [
            {tag: "today", at: "08:00:00", text: "Today at 09:00\n1h 0m 0s until next session", days: {3: [[9, 10]]}},
            {tag: "until", at: "13:30:00", text: "30m 0s left in session\nUntil 14:00", days: {3: [[13, 14]]}},
            {tag: "midnight", at: "23:30:00", text: "30m 0s left in session\nActive all day", days: {3: [[20, 24]]}}
        ]
    }

    function test_scheduleTwentyFourHour(data) {
        windowControllerMain.controllerSettings.militaryTime = true
        planRig.setLocal("2026-03-04T" + data.at)
        const index = planWith(data.tag === "today" ? status.Standby : status.Active, weekly(data.days))
        compare(JS.getSchedulingText(index), data.text)
    }

    function test_scheduleEndDate() {
        const index = planWith(status.Expired, p => { weekly({3: [[9, 10]]})(p); p.schedule.scheduleEndDateEnabled = true
                                                       p.schedule.scheduleEndDate = new Date(2026, 2, 1, 12, 0) })
        const date = Qt.formatDate(new Date(2026, 2, 1, 12, 0), Qt.locale().dateFormat(Locale.LongFormat))
        compare(JS.getSchedulingText(index), "Expired on " + date + "\n(Plan not enabled)")
        windowControllerMain.plans.get(index).updatePlanStatus(status.Active, true)
        compare(JS.getSchedulingText(index), "30m 0s left in session\nUntil 10:00 AM\nPlan ends " + date)
    }

    // The end date in the chosen language's own long form.
    function test_scheduleEndDateInTheLanguage_data() {
        return [{tag: "de"}, {tag: "ja"}]
    }

    function test_scheduleEndDateInTheLanguage(data) {
        const end = new Date(2026, 2, 1, 12, 0)
        const index = planWith(status.Expired, p => { weekly({3: [[9, 10]]})(p); p.schedule.scheduleEndDateEnabled = true
                                                       p.schedule.scheduleEndDate = end })
        try {
            languages.setLocaleRequest(data.tag)
            compare(JS.getSchedulingText(index).split("\n")[0],
                    qsTranslate("PlansPage", "Expired on %1").arg(end.toLocaleDateString(Qt.locale(data.tag), Locale.LongFormat)))
        } finally {
            languages.setLocaleRequest("en")
        }
    }

    function test_protectionText_data() {
        const set = (p, name, type, password, length) => {
            p[name].type = type
            if (password)
                p[name].password = password
            if (length !== undefined)
                p[name].randomLength = length
        }
        return [
            {tag: "nothing", text: "No password set", setUp: p => {}},
            {tag: "random without length is not set", text: "No password set", setUp: p => set(p, "protectionActive", protection.Random, "", 0)},
            {tag: "active password and delay", text: "Active password set\n5m active delay",
             setUp: p => { set(p, "protectionActive", protection.Password, "secret"); p.rule.activeDelayLength = 300 }},
            {tag: "active random", text: "Active protection: 12 random chars", setUp: p => set(p, "protectionActive", protection.Random, "", 12)},
            {tag: "inactive password and delay", text: "No password set\nInactive password set\n10m inactive delay",
             setUp: p => { set(p, "protectionStandby", protection.Password, "secret"); p.rule.inactiveDelayLength = 600 }},
            {tag: "inactive random", text: "No password set\nInactive protection: 8 random chars", setUp: p => set(p, "protectionStandby", protection.Random, "", 8)},
            {tag: "enforced with pauses", text: "Enforced mode enabled\n15m pause enabled\n1 of 3 pauses used",
             setUp: p => { set(p, "protectionActive", protection.Enforced); set(p, "protectionStandby", protection.Enforced)
                           set(p, "protectionPause", protection.Password, "secret")
                           p.rule.pauseLength = 900; p.rule.pauseCount = 3; p.rule.pauseCountUsed = 1 }},
            {tag: "pausing without a length", text: "No password set\nPausing enabled",
             setUp: p => { set(p, "protectionPause", protection.Random, "", 6); p.rule.pauseLength = 0; p.rule.pauseCount = 0 }},
            {tag: "block computer postpones", text: "No password set\n10m postpone enabled\n0 of 2 postpones used",
             setUp: p => { p.blockingType = ZMMFP.blockingType.BlockComputer; set(p, "protectionPause", protection.Enforced)
                           p.rule.pauseLength = 600; p.rule.pauseCount = 2 }},
            {tag: "block computer postpone break", text: "No password set\nPostpone break enabled",
             setUp: p => { p.blockingType = ZMMFP.blockingType.BlockComputer; set(p, "protectionPause", protection.Enforced)
                           p.rule.pauseLength = 0; p.rule.pauseCount = 0 }}
        ]
    }

    function test_protectionText(data) {
        const index = planWith(status.Disabled, data.setUp)
        compare(JS.getProtectionText(index), data.text)
    }

    function test_targets() {
        const index = planWith(status.Disabled, p => {
            p.websitesHandler.appendTarget(true, "Website", "news.example.com", 0)
            p.websitesHandler.appendTarget(true, "Website", "video.example.org", 0)
            p.websitesHandler.appendTarget(false, "Website", "docs.example.net", 0)
            p.websitesHandler.setListEnabled(true, true)
            p.websitesHandler.setListEnabled(false, true)
            p.applicationsHandler.appendTarget(true, "Application", "chatter", 0)
            p.applicationsHandler.setListEnabled(true, false)
        })
        const texts = JS.getTargetsText(index)
        compare(texts.sitesShortBlock, "news.example.com\nvideo.example.org")
        compare(texts.sitesShortAllow, "docs.example.net")
        compare(texts.appsShortBlock, "")
        compare(texts.appsShortAllow, "")
        compare(JS.getTargetsText(index + 1), undefined)
        compare(JS.getLimitTypeText(index + 1), "")
        compare(JS.getSchedulingText(index + 1), "")
    }

    // In German a row's text is one translated sentence, its period and
    // clock time included, never English words patched into a translation.
    function test_germanTexts_data() {
        const humanized = (secs, units) => ShortHumanizerJS.humanize(secs, units)
        return [
            {tag: "per day", status: status.Disabled, setUp: p => timeLimit(p, rule.TimeLimit, units.PerDay, 86400, 3600, 0),
             text: () => qsTranslate("LimitSentences", "%1 use per day").arg(humanized(3600, ["h", "m"]))},
            {tag: "this week", status: status.Active, setUp: p => timeLimit(p, rule.TimeLimit, units.PerWeek, 604800, 7200, 0),
             text: () => qsTranslate("LimitSentences", "%1 left this week").arg(humanized(7200, ["h", "m", "s"]))},
            {tag: "two weeks", status: status.Disabled, setUp: p => timeLimit(p, rule.TimeGoal, units.PerWeek, 1209600, 7200, 0),
             text: () => qsTranslate("LimitSentences", "%1 goal per %n weeks", "", 2).arg(humanized(7200, ["h", "m"]))},
            {tag: "today at", status: status.Standby, at: "12:00:00", setUp: weekly({3: [[14, 15]]}), schedule: true,
             text: () => qsTranslate("PlansPage", "Today at %1").arg("14:00")}
        ]
    }

    function test_germanTexts(data) {
        planRig.setLocal("2026-03-04T" + (data.at || "09:30:00"))
        const index = planWith(data.status, data.setUp)
        try {
            languages.setLocaleRequest("de")
            const shown = data.schedule ? JS.getSchedulingText(index).split("\n")[0] : JS.getLimitTypeText(index)
            compare(shown, data.text())
        } finally {
            languages.setLocaleRequest("en")
        }
    }

    // A running plan's texts follow the real plan tick on the moved clock.
    function test_tickMovesTheTexts() {
        const index = planWith(status.Active, p => { p.rule.type = rule.TimeLimit; p.schedule.style = style.Quick
                                                      p.schedule.quickTimeTotal = 600; p.schedule.quickTimeLeft = 600
                                                      p.schedule.setStartedNow() })
        const before = JS.getSchedulingText(index)
        planRig.setLocal("2026-03-04T09:31:00")
        planRig.tick()
        verify(JS.getSchedulingText(index) !== before, JS.getSchedulingText(index))
        verify(JS.getSchedulingValue(index) < 1)
    }
}
