// The two texts of a floating plan timer: the limit text (how much use the
// plan's rule still allows) and the scheduling text (where its schedule
// stands), each one or more lines joined by "\n". Not a shared library: it
// runs in the importer's scope, where `windowControllerMain` and
// `utilsFunctions` are found. Every value is read afresh from the plan.
.import Zelmora.Models.Plan 1.0 as ZMMFP
.import Zelmora.Models.PlanScheduleHandler 1.0 as ZMMFSH
.import Zelmora.Models.PlanRuleHandler 1.0 as ZMMFTH
.import Zelmora.Models.PlanProtectionHandler 1.0 as ZMMFPH
.import "ShortHumanizer.js" as ShortHumanizerJS
.import "ScheduleWalk.js" as WalkJS
.import "LimitSentences.js" as LimitJS
.import "DateTexts.js" as DateTextsJS

// ---------------------------------------------------------------- helpers

// No plan past either end; the list would log each lookup beyond its end.
function planAt(index) {
    if (!(index >= 0) || index >= windowControllerMain.plans.count)
        return null
    return windowControllerMain.plans.get(index)
}

function hm(secs) { return utilsFunctions.secsToHM(secs) }
function hms(secs) { return utilsFunctions.secsToHMS(secs) }

function militaryTime() { return WalkJS.militaryTime(windowControllerMain.controllerSettings) }

function clock(secs, replaceMidnight) {
    return utilsFunctions.getTimeAsString(secs, militaryTime(), replaceMidnight === true)
}

// "Active all day" for a session that runs to midnight, else its end.
function sessionEndLine(end) {
    var text = clock(end, true)
    return text === "midnight" ? qsTr("Active all day") : qsTr("Until %1").arg(text)
}

function humanize(secs, units, round) {
    return ShortHumanizerJS.humanize(secs, units, round)
}

// ------------------------------------------------------------- limit text

// The period of a time limit or goal; null for a unit not known. Not kept:
// its hours and minutes are written in the language of the moment.
function periodOf(rule) {
    return LimitJS.periodOf(ZMMFTH.limitUnits, rule.limitUnits, rule.limitPeriod, humanize)
}

// Used past the allowance is nothing left, not the overrun.
function limitText(rule, standby, goal) {
    var period = periodOf(rule)
    if (standby)
        return LimitJS.sentence(goal ? "goalPer" : "use", humanize(rule.limitAllowed, ["h", "m"]), period)
    var left = Math.max(0, rule.limitAllowed - rule.limitUsed)
    if (left === 0)
        return LimitJS.sentence(goal ? "goalAchieved" : "noTimeLeft", null, period)
    return LimitJS.sentence(goal ? "goalLeft" : "left", humanize(left, ["h", "m", "s"]), period)
}

function launchLimitText(rule) {
    var left = rule.launchTimeAllowed - rule.launchTimeUsed
    var noLaunches = !rule.launchStarted && rule.launchesAllowed !== 0 && rule.launchesUsed >= rule.launchesAllowed
                     && left > 0
    var breakEnabled = rule.launchesAllowed !== 1 && !noLaunches
    if (noLaunches)
        return qsTr("All launches (%1) used").arg(rule.launchesUsed) + "\n"
    if (breakEnabled && rule.launchBreakLeft !== 0)
        return qsTr("%1 break left").arg(hms(rule.launchBreakLeft))
    if (rule.launchTimeUsed === 0)
        return qsTr("%1 use").arg(hm(left))
    return (breakEnabled ? qsTr("%1 until break") : qsTr("%1 use")).arg(hms(left))
}

function screenBreakText(plan, rule) {
    if (plan.idleTimeout && rule.deviceTimeUsed > 0) {
        var idle = utilsFunctions.secondsIdle()
        if (idle > 30)
            return qsTr("%1 until idle reset").arg(hms(rule.deviceBreakLength - idle))
    }
    return qsTr("%1 break in %2").arg(hm(rule.deviceBreakLength)).arg(hms(rule.deviceTimeAllowed - rule.deviceTimeUsed))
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
    return text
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

// The countdown of the current phase and the pomodoro it belongs to; ""
// for a cycle without length, whose walk would never end.
function pomodoroText(schedule) {
    var place = WalkJS.pomodoroPlace(schedule)
    if (place === null)
        return ""
    var count = schedule.pomodoroCount
    var text = hms(place.end - schedule.pomodoroCurrentTime)
    if (place.beforeLast && place.isBreak)
        return qsTr("%1 break until\npomodoro %2 of %3").arg(text).arg(place.pomodoro).arg(count)
    if (place.beforeLast)
        return qsTr("%1 focus until %2 break\nPomodoro %3 of %4").arg(text).arg(hm(place.nextBreak)).arg(place.pomodoro).arg(count)
    return qsTr("%1 before ending\nPomodoro %2 of %3").arg(text).arg(place.pomodoro).arg(count)
}

// The countdown and the clock line, the countdown first within the last hour.
function orderedLines(distance, clockLine, countdownLine) {
    return distance < 3600 ? countdownLine + "\n" + clockLine : clockLine + "\n" + countdownLine
}

function weeklyText(text, schedule) {
    var now = utilsFunctions.getDayTime()
    var place = WalkJS.weeklyPlace(schedule.weeklyTimeLines, now, function(n) { return utilsFunctions.getDayIndex(n) })
    switch (place.at) {
    case "session":
        text += orderedLines(place.end - now, sessionEndLine(place.end), qsTr("%1 left in session").arg(hms(place.end - now)))
        break
    case "today":
        text += orderedLines(place.start - now, qsTr("Today at %1").arg(clock(place.start)),
                             qsTr("%1 until next session").arg(hms(place.start - now)))
        break
    case "tomorrow":
        text += qsTr("Tomorrow at %1").arg(clock(place.start))
        break
    case "later":
        text += qsTr("%1 at %2").arg(utilsFunctions.getDayName(place.day)).arg(clock(place.start))
        break
    }
    if (text === "")
        text = qsTr("No schedule set")
    if (schedule.scheduleEndDateEnabled)
        text += "\n" + qsTr("Plan ends %1").arg(endDateText(schedule.scheduleEndDate))
    return text
}

// The plan's last day as the chosen language writes it; English as before.
function endDateText(date) {
    const language = languages.currentLocale
    return DateTextsJS.isEnglish(language) ? date.toLocaleDateString()
                                           : date.toLocaleDateString(DateTextsJS.locale(language), 0 /* the long format */)
}

// "No more sessions" after the last session of the sequence, else the
// countdown to the first session of a later day.
function laterSessionText(later, now) {
    return later >= 0 ? qsTr("%1 until next session").arg(hms(later - now)) : qsTr("No more sessions")
}

function daySequenceText(text, plan) {
    var schedule = plan.schedule
    var now = utilsFunctions.getDayTime()
    var today = WalkJS.daySequencePlace(schedule, schedule.planStartedDateTimeUtc,
                                        utilsFunctions.getCurrentDateTimeUtc(), now)
    if (!today)
        return text
    if (today.holding) {
        var end = today.holding.end
        text = sessionEndLine(end) + "\n" + qsTr("%1 left in session").arg(hms(end - now))
    } else if (today.next >= 0) {
        text = qsTr("%1 until next session").arg(hms(today.next - now))
    } else {
        text = laterSessionText(today.later, now)
    }
    if (!WalkJS.hasIntervals(today.timeLine))
        text = qsTr("No sessions today")
    var status = plan.planStatus
    if (status === ZMMFP.planStatus.Active || status === ZMMFP.planStatus.Standby)
        text += "\n" + qsTr("Day %1 of %2").arg(today.day + 1).arg(schedule.daySequence.count)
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
