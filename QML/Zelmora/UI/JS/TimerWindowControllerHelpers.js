// The two texts of a floating plan timer: the limit text (how much use the
// plan's rule still allows) and the scheduling text (where its schedule
// stands), each one or more lines joined by "\n". Not a shared library: it
// runs in the importer's scope, where `windowControllerMain` and
// `utilsFunctions` are found. Every value is read afresh from the plan.
.import Zelmora.Models.Plan 1.0 as ZMMFP
.import Zelmora.Models.PlanScheduleHandler 1.0 as ZMMFSH
.import Zelmora.Models.PlanRuleHandler 1.0 as ZMMFTH
.import Zelmora.Models.PlanProtectionHandler 1.0 as ZMMFPH
.import "3rdparty/Luxon.js" as LuxonJS
.import "ShortHumanizer.js" as ShortHumanizerJS

// ---------------------------------------------------------------- helpers

// No plan past either end; the list would log each lookup beyond its end.
function planAt(index) {
    if (!(index >= 0) || index >= windowControllerMain.plans.count)
        return null
    return windowControllerMain.plans.get(index)
}

function hm(secs) { return utilsFunctions.secsToHM(secs) }
function hms(secs) { return utilsFunctions.secsToHMS(secs) }

function militaryTime() {
    var settings = windowControllerMain.controllerSettings
    return settings ? settings.militaryTime : false
}

function clock(secs, replaceMidnight) {
    return utilsFunctions.getTimeAsString(secs, militaryTime(), replaceMidnight === true)
}

// "Active all day" for a session that runs to midnight, else its end.
function sessionEndLine(end) {
    var text = clock(end, true)
    return text === "midnight" ? qsTr("Active all day") : qsTr("Until %1").arg(text)
}

// The soonest start after the time on a time line, or -1.
function startAfter(timeLine, time) {
    var next = timeLine.nextIntervalStart(time + 1)
    return next < 86400 ? next : -1
}

function humanize(secs, units, round) {
    return ShortHumanizerJS.humanize(secs, units, round)
}

// ------------------------------------------------------------- limit text

// The period texts met so far by unit and length: a period seldom changes,
// and every card asks for its own once a second.
var _periods = ({})

// The period of a time limit or goal in its own unit, "" for none.
function periodText(rule) {
    var key = rule.limitUnits + ":" + rule.limitPeriod
    if (!(key in _periods))
        _periods[key] = periodTextOf(rule.limitUnits, rule.limitPeriod)
    return _periods[key]
}

function periodTextOf(units, seconds) {
    var period = LuxonJS.luxon.Duration.fromObject({seconds: seconds})
    switch (units) {
    case ZMMFTH.limitUnits.PerHourMin:
        var hours = period.shiftTo("hours", "minutes")
        return humanize(hours.hours * 3600 + Math.floor(hours.minutes) * 60, ["h", "m"])
    case ZMMFTH.limitUnits.PerDay:
        return humanize(period.shiftTo("days", "hours", "minutes").days * 86400, ["d"])
    case ZMMFTH.limitUnits.PerWeek:
        return humanize(period.shiftTo("weeks", "days", "hours", "minutes").weeks * 604800, ["w"])
    case ZMMFTH.limitUnits.PerMonth:
        // Luxon's month is 30 days, the humanizer's a twelfth of a year: the
        // count goes over in the humanizer's own months.
        var months = period.shiftTo("months", "weeks", "days", "hours", "minutes").months
        return humanize(months * ShortHumanizerJS.monthSeconds(), ["mo"], true)
    default:
        return ""
    }
}

function limitText(rule, standby, goal) {
    var text
    if (!standby) {
        // Used past the allowance is nothing left, not the overrun.
        var left = Math.max(0, rule.limitAllowed - rule.limitUsed)
        text = humanize(left, ["h", "m", "s"]) + " " + (goal ? qsTr("goal in this") : qsTr("left in this")) + " "
    } else {
        text = humanize(rule.limitAllowed, ["h", "m"]) + " " + (goal ? qsTr("goal per") : qsTr("use per")) + " "
    }
    var period = periodText(rule)
    text += period !== "" ? period : (goal ? qsTr("goal set") : qsTr("limit set"))
    var none = goal ? "0s goal" : "0s left"
    if (text.startsWith(none))
        text = (goal ? "Goal achieved" : "No time left") + text.slice(none.length)
    return text
}

function launchLimitText(rule) {
    var left = rule.launchTimeAllowed - rule.launchTimeUsed
    var noLaunches = !rule.launchStarted && rule.launchesAllowed !== 0 && rule.launchesUsed >= rule.launchesAllowed
                     && left > 0
    var breakEnabled = rule.launchesAllowed !== 1 && !noLaunches
    if (noLaunches)
        return qsTr("All launches") + " (" + rule.launchesUsed + ") " + qsTr("used\n")
    if (breakEnabled && rule.launchBreakLeft !== 0)
        return hms(rule.launchBreakLeft) + " " + qsTr("break left")
    if (rule.launchTimeUsed === 0)
        return hm(left) + " " + qsTr("use")
    return hms(left) + " " + (breakEnabled ? "until break" : qsTr("use"))
}

function screenBreakText(plan, rule) {
    if (plan.idleTimeout && rule.deviceTimeUsed > 0) {
        var idle = utilsFunctions.secondsIdle()
        if (idle > 30)
            return qsTr("%1 until idle reset").arg(hms(rule.deviceBreakLength - idle))
    }
    return qsTr("%1 break in %2").arg(hm(rule.deviceBreakLength)).arg(hms(rule.deviceTimeAllowed - rule.deviceTimeUsed))
}

// One replacement of a period that is a whole unit. "in this 1h" only when
// the period ends there: "in this 1h 30m" is not this hour.
function replacePeriods(text) {
    text = text.replace("in this 1 days", "today")
    var hour = "in this 1h"
    var at = text.indexOf(hour)
    var after = at + hour.length
    if (at >= 0 && (after === text.length || text.charAt(after) === "\n"))
        text = text.slice(0, at) + "this hour" + text.slice(after)
    return text.replace("in this 1 weeks", "this week").replace("use per 1 days", "use per day")
}

// The limit text of the plan at row `index` of the plan list; "" for none.
function getLimitTypeText(index) {
    var plan = planAt(index)
    if (!plan)
        return ""
    var rule = plan.rule
    var standby = plan.planStatus === ZMMFP.planStatus.Standby
    var text
    switch (rule.type) {
    case ZMMFTH.ruleType.JustBlock:
        text = qsTr("Stay focused")
        break
    case ZMMFTH.ruleType.ScreenBreak:
        text = screenBreakText(plan, rule)
        break
    case ZMMFTH.ruleType.LaunchLimit:
        text = launchLimitText(rule)
        break
    case ZMMFTH.ruleType.TimeLimit:
        text = limitText(rule, standby, false)
        break
    case ZMMFTH.ruleType.TimeGoal:
        text = limitText(rule, standby, true)
        break
    default:
        text = qsTr("No rule set")
    }
    return replacePeriods(text)
}

// -------------------------------------------------------- scheduling text

function prefixLines(plan) {
    var rule = plan.rule
    var status = plan.planStatus
    var text = ""
    if (status === ZMMFP.planStatus.Paused) {
        var pause = plan.blockingType === ZMMFP.blockingType.BlockComputer ? qsTr("%1 postpone left") : qsTr("%1 pause left")
        text += pause.arg(hms(rule.pauseTemporaryLength - rule.pauseLengthUsed)) + "\n"
    }
    if (status !== ZMMFP.planStatus.Standby) {
        if (rule.activeDelayLengthLeft > 0)
            text += qsTr("%1 until delayed stop").arg(hms(rule.activeDelayLengthLeft)) + "\n"
    } else if (rule.inactiveDelayLengthLeft > 0) {
        text += qsTr("%1 until delayed stop").arg(hms(rule.inactiveDelayLengthLeft)) + "\n"
    }
    return text
}

function quickText(plan) {
    var schedule = plan.schedule
    var status = plan.planStatus
    var standby = status === ZMMFP.planStatus.Standby
    var word = plan.rule.sessionWord().toLowerCase()
    if (standby && schedule.quickDelayEnabled)
        return qsTr("%1 until %2 start").arg(hms(schedule.quickDelayLeft)).arg(word)
    if (standby || status === ZMMFP.planStatus.Active)
        return qsTr("%1 until %2 end").arg(hms(schedule.quickTimeLeft)).arg(word)
    var text = qsTr("%1 %2").arg(hm(schedule.quickTimeTotal))
                            .arg(plan.blockingType === ZMMFP.blockingType.BlockComputer ? qsTr("break") : word)
    if (schedule.quickDelayEnabled)
        text += "\n" + qsTr("%1 start delay").arg(hm(schedule.quickDelayTime))
    return text
}

// Phase p of the cycle: focus phases even, breaks odd, every E-th break long.
function pomodoroPhaseLength(schedule, phase) {
    if (phase % 2 === 0)
        return schedule.pomodoroDuration
    var every = schedule.pomodoroLongBreakEvery
    return every > 0 && (phase + 1) % (2 * every) === 0 ? schedule.pomodoroLongBreak : schedule.pomodoroShortBreak
}

// The countdown of the current phase and the pomodoro it belongs to; ""
// for a cycle without length, whose walk would never end.
function pomodoroText(schedule) {
    var count = schedule.pomodoroCount
    var every = schedule.pomodoroLongBreakEvery
    var round = every > 0 ? 2 * every : 2
    var roundLength = 0
    for (var p = 0; p < round; ++p)
        roundLength += pomodoroPhaseLength(schedule, p)
    if (!(roundLength > 0))
        return ""
    var current = schedule.pomodoroCurrentTime
    var step = 0
    var next = 0
    while (next <= current) {
        next += pomodoroPhaseLength(schedule, step)
        step += 1
    }
    var text = hms(next - current)
    var pomodoro = Math.floor(step / 2 + 1)
    if (step + 1 <= 2 * count - 1 && step % 2 === 0)
        return text + qsTr(" break until\npomodoro ") + pomodoro + " of " + count
    if (step + 1 <= 2 * count - 1) {
        var nextBreak = every > 0 && (step + 1) % (2 * every) === 0 ? schedule.pomodoroLongBreak : schedule.pomodoroShortBreak
        return text + qsTr(" focus until ") + hm(nextBreak) + " break" + qsTr("\nPomodoro ") + pomodoro + " of " + count
    }
    return text + qsTr(" before ending\nPomodoro ") + pomodoro + " of " + count
}

// The countdown and the clock line, the countdown first within the last hour.
function orderedLines(distance, clockLine, countdownLine) {
    return distance < 3600 ? countdownLine + "\n" + clockLine : clockLine + "\n" + countdownLine
}

function weeklyText(text, schedule) {
    var now = utilsFunctions.getDayTime()
    var lines = schedule.weeklyTimeLines
    var today = lines.get(utilsFunctions.getDayIndex(0))
    var at = today ? today.containsTime(now) : -1
    var next = today ? startAfter(today, now) : -1
    if (at >= 0) {
        var end = today.intervals.get(at).end
        text += orderedLines(end - now, sessionEndLine(end), qsTr("%1 left in session").arg(hms(end - now)))
    } else if (next >= 0) {
        text += orderedLines(next - now, qsTr("Today at ") + clock(next),
                             hms(next - now) + " until " + qsTr("next session"))
    } else {
        var tomorrow = lines.get(utilsFunctions.getDayIndex(1))
        if (tomorrow && tomorrow.intervals.count > 0) {
            text += qsTr("Tomorrow at ") + clock(tomorrow.nextIntervalStart())
        } else {
            for (var ahead = 2; ahead <= 7; ++ahead) {
                var weekday = utilsFunctions.getDayIndex(ahead)
                var line = lines.get(weekday)
                if (line && line.intervals.count > 0) {
                    text += utilsFunctions.getDayName(weekday) + " at " + clock(line.nextIntervalStart())
                    break
                }
            }
        }
        if (text === "")
            text = qsTr("No schedule set")
    }
    if (schedule.scheduleEndDateEnabled)
        text += "\n" + qsTr("Plan ends ") + schedule.scheduleEndDate.toLocaleDateString()
    return text
}

// Whole 24-hour periods since the plan started; NaN without a start.
function daySequenceDay(schedule) {
    var started = schedule.planStartedDateTimeUtc
    var now = utilsFunctions.getCurrentDateTimeUtc()
    if (!started || !now)
        return NaN
    return Math.floor((now.getTime() - started.getTime()) / 86400000)
}

// After the last session of sequence day `day`: the countdown to the first
// session of the next day of the sequence that has one, that day counted
// from today; "No more sessions" when none has.
function laterSessionText(days, day, now) {
    for (var later = day + 1; later < days.count; ++later) {
        var item = days.get(later)
        if (item && item.timeline.intervals.count > 0) {
            var start = (later - day) * 86400 + item.timeline.nextIntervalStart()
            return qsTr("%1 until next session").arg(hms(start - now))
        }
    }
    return qsTr("No more sessions")
}

function daySequenceText(text, plan) {
    var schedule = plan.schedule
    var days = schedule.daySequence
    var day = daySequenceDay(schedule)
    var item = day >= 0 && day < days.count ? days.get(day) : null
    if (!item)
        return text
    var line = item.timeline
    var now = utilsFunctions.getDayTime()
    var at = line.containsTime(now)
    var next = startAfter(line, now)
    if (at >= 0) {
        var end = line.intervals.get(at).end
        text = sessionEndLine(end) + "\n" + qsTr("%1 left in session").arg(hms(end - now))
    } else if (next >= 0) {
        text = qsTr("%1 until next session").arg(hms(next - now))
    } else {
        text = laterSessionText(days, day, now)
    }
    if (line.intervals.count === 0)
        text = qsTr("No sessions today")
    var status = plan.planStatus
    if (status === ZMMFP.planStatus.Active || status === ZMMFP.planStatus.Standby)
        text += qsTr("\nDay ") + (day + 1) + " " + qsTr("of ") + days.count
    return text
}

// The scheduling text of the plan at row `index` of the plan list; "" for none.
function getSchedulingText(index) {
    var plan = planAt(index)
    if (!plan)
        return ""
    var text = prefixLines(plan)
    switch (plan.schedule.style) {
    case ZMMFSH.scheduleStyle.Quick:
        return text + quickText(plan)
    case ZMMFSH.scheduleStyle.Pomodoro:
        if (plan.planStatus === ZMMFP.planStatus.Idle)
            return qsTr("Waiting for User")
        return text + pomodoroText(plan.schedule)
    case ZMMFSH.scheduleStyle.Weekly:
        return weeklyText(text, plan.schedule)
    case ZMMFSH.scheduleStyle.DaySequence:
        return daySequenceText(text, plan)
    default:
        return qsTr("No schedule selected")
    }
}
