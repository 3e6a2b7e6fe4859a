// The plans table's model functions and the texts of a plan's row. Not
// shared: each importer has its own copy and runs these in its own scope,
// where `listHandler`, `windowControllerMain` and `utilsFunctions` are found.
// Every plan value is read afresh from the plan list on each call.
.import Zelmora.Models.Plan 1.0 as ZMMFP
.import Zelmora.Models.PlanScheduleHandler 1.0 as ZMMFSH
.import Zelmora.Models.PlanRuleHandler 1.0 as ZMMFTH
.import Zelmora.Models.PlanProtectionHandler 1.0 as ZMMFPH
.import "../Zelmora/UI/JS/3rdparty/Luxon.js" as LuxonJS
.import "../Zelmora/UI/JS/ShortHumanizer.js" as ShortHumanizerJS
.import "../Zelmora/UI/JS/ScheduleWalk.js" as WalkJS
.import "../Zelmora/UI/JS/LimitSentences.js" as LimitJS
.import "../Zelmora/UI/JS/DateTexts.js" as DateTextsJS

// The roles of a row record, in the order in which records are compared.
var rowRoles = ["planName", "applicationsShortBlock", "applicationsShortAllow", "websitesShortBlock",
                "websitesShortAllow", "limitType", "limitTypeValue", "planSchedulingText", "planSchedulingValue",
                "planProtectionText", "planStatus", "planIndex", "aboutDestroy"]

// ---------------------------------------------------------------- helpers

function planAt(index) {
    var plans = windowControllerMain.plans
    if (index < 0 || index >= plans.count)
        return null
    return plans.get(index)
}

function isStopped(status) {
    return status === ZMMFP.planStatus.Disabled || status === ZMMFP.planStatus.Expired
}

function isRunning(status) {
    return !isStopped(status) && status !== ZMMFP.planStatus.Standby
}

// A time left that has run past its end reads as nothing left.
function notBelowZero(secs) {
    return secs > 0 ? secs : 0
}

// A share of a whole: 0 for an empty whole, never outside 0 to 1.
function fraction(part, whole) {
    if (!(whole > 0) || !(part > 0))
        return 0
    return part >= whole ? 1 : part / whole
}

function hm(secs) { return utilsFunctions.secsToHM(secs) }
function hms(secs) { return utilsFunctions.secsToHMS(secs) }

function militaryTime() { return WalkJS.militaryTime(windowControllerMain.controllerSettings) }

function clock(secs) { return utilsFunctions.getTimeAsString(secs, militaryTime()) }
function clockMidnight(secs) { return utilsFunctions.getTimeAsString(secs, militaryTime(), true) }

// Whether a protection is set, decided as its challenge would be (a
// password, a random text of some length, or Enforced) without drawing one.
function protectionSet(protection) {
    if (!protection)
        return false
    switch (protection.type) {
    case ZMMFPH.protectionType.Password:
        return protection.password !== ""
    case ZMMFPH.protectionType.Random:
        return protection.randomLength > 0
    case ZMMFPH.protectionType.Enforced:
        return true
    default:
        return false
    }
}

function humanize(secs, units) {
    return ShortHumanizerJS.humanize(secs, units)
}

// Today's day of a day sequence with its time line; null outside the sequence.
function sequenceToday(schedule) {
    return WalkJS.daySequencePlace(schedule, schedule.planStartedDateTimeUtc, utilsFunctions.getCurrentDateTimeUtc(),
                                   utilsFunctions.getDayTime())
}

// ------------------------------------------------------------- row texts

// The row texts by index, for the table's rows built afresh; a row's tick
// hands its plan to the plan's own forms below, read once for all four.
function getLimitTypeText(index) { return withPlan(index, limitTypeText, "") }
function getLimitTypeValue(index) { return withPlan(index, limitTypeValue, 0) }
function getSchedulingText(index) { return withPlan(index, schedulingText, "") }
function getSchedulingValue(index) { return withPlan(index, schedulingValue, 0) }

function withPlan(index, form, none) {
    var plan = planAt(index)
    return plan ? form(plan) : none
}

function limitTypeText(plan) {
    var rule = plan.rule
    var status = plan.planStatus
    var enabled = !isStopped(status)
    var text = ""
    switch (rule.type) {
    case ZMMFTH.ruleType.LaunchLimit:
        text = enabled ? launchLimitText(rule) : qsTr("%1 use, %2 break").arg(hm(rule.launchTimeAllowed)).arg(hm(rule.launchBreakMin))
                                                 + "\n" + launchesText(rule.launchesAllowed)
        break
    case ZMMFTH.ruleType.TimeLimit:
        text = limitText(rule, isRunning(status), false)
        break
    case ZMMFTH.ruleType.TimeGoal:
        text = limitText(rule, isRunning(status), true)
        break
    case ZMMFTH.ruleType.JustBlock:
        text = qsTr("Stay focused")
        break
    case ZMMFTH.ruleType.ScreenBreak:
        text = enabled ? screenBreakText(plan, rule) : screenBreakSummary(rule)
        break
    default:
        text = qsTr("No rule set")
    }
    return text
}

function launchesText(allowed) {
    return allowed === 0 ? qsTr("unlimited launches") : qsTr("%n launches", "", allowed)
}

function launchLimitText(rule) {
    var left = notBelowZero(rule.launchTimeAllowed - rule.launchTimeUsed)
    var allUsed = !rule.launchStarted && rule.launchesAllowed !== 0 && rule.launchesUsed >= rule.launchesAllowed && left > 0
    var breakLine = rule.launchesAllowed !== 1 && !allUsed
    var text = ""
    if (allUsed)
        text += qsTr("All launches (%1) used").arg(rule.launchesUsed) + "\n"
    if (rule.launchTimeUsed === 0) {
        text += qsTr("%1 use").arg(hm(left))
    } else {
        text += (breakLine ? qsTr("%1 use until") : qsTr("%1 use")).arg(hms(left))
    }
    text += "\n"
    if (breakLine) {
        if (rule.launchBreakLeft === 0)
            text += qsTr("%1 break").arg(hm(rule.launchBreakMin)) + "\n"
        else
            text = qsTr("%1 break left").arg(hms(rule.launchBreakLeft)) + "\n"
    }
    if (!allUsed)
        text += (rule.launchesAllowed === 0 ? qsTr("%1/unlimited launches") : qsTr("%1/%n launches", "", rule.launchesAllowed))
                    .arg(rule.launchesUsed)
    return text
}

// Made once: each tick of a running row would make them afresh.
var runningUnits = ["h", "m", "s"]
var restingUnits = ["h", "m"]

function limitText(rule, running, goal) {
    var units = running ? runningUnits : restingUnits
    var amount = humanize(running ? notBelowZero(rule.limitAllowed - rule.limitUsed) : rule.limitAllowed, units)
    if (running && amount === humanize(0, units))
        return goal ? qsTr("Goal achieved") : qsTr("No time left")
    var period = LimitJS.periodOf(ZMMFTH.limitUnits, rule.limitUnits, rule.limitPeriod, humanize)
    if (period === null)
        return (goal ? qsTr("%1 goal set") : qsTr("%1 limit set")).arg(amount)
    return LimitJS.sentence(goal ? (running ? "goalLeft" : "goalPer") : (running ? "left" : "use"), amount, period)
}

function screenBreakText(plan, rule) {
    var first
    var idle = plan.idleTimeout && rule.deviceTimeUsed > 0 ? utilsFunctions.secondsIdle() : 0
    if (idle > 30)
        first = qsTr("%1 until idle reset").arg(hms(notBelowZero(rule.deviceBreakLength - idle)))
    else
        first = qsTr("%1 break in %2").arg(hm(rule.deviceBreakLength)).arg(hms(notBelowZero(rule.deviceTimeAllowed - rule.deviceTimeUsed)))
    return first + "\n" + qsTr("(Every %1)").arg(hm(rule.deviceTimeAllowed))
}

function screenBreakSummary(rule) {
    var text = qsTr("%1 break every %2").arg(hm(rule.deviceBreakLength)).arg(hm(rule.deviceTimeAllowed))
    if (rule.deviceTimeUsed > 0)
        text += "\n" + qsTr("(%1 used)").arg(hms(rule.deviceTimeUsed))
    return text
}

function limitTypeValue(plan) {
    if (isStopped(plan.planStatus))
        return 0
    var rule = plan.rule
    switch (rule.type) {
    case ZMMFTH.ruleType.LaunchLimit:
        if (rule.launchBreakLeft !== 0)
            return fraction(rule.launchBreakMin - rule.launchBreakLeft, rule.launchBreakMin)
        return rule.launchTimeUsed !== 0 ? fraction(rule.launchTimeUsed, rule.launchTimeAllowed) : 0
    case ZMMFTH.ruleType.TimeLimit:
    case ZMMFTH.ruleType.TimeGoal:
        return fraction(rule.limitUsed, rule.limitAllowed)
    case ZMMFTH.ruleType.ScreenBreak:
        return fraction(rule.deviceTimeUsed, rule.deviceTimeAllowed)
    default:
        return 0
    }
}

function schedulingText(plan) {
    var schedule = plan.schedule
    var rule = plan.rule
    var status = plan.planStatus
    var blockComputer = plan.blockingType === ZMMFP.blockingType.BlockComputer
    var stopped = isStopped(status)

    var prefix = ""
    if (status === ZMMFP.planStatus.Paused)
        prefix = (blockComputer ? qsTr("%1 postpone left") : qsTr("%1 pause left"))
                     .arg(hms(notBelowZero(rule.pauseTemporaryLength - rule.pauseLengthUsed))) + "\n"
    else if (status === ZMMFP.planStatus.Active && rule.activeDelayLengthLeft > 0)
        prefix = qsTr("%1 until delayed stop").arg(hms(rule.activeDelayLengthLeft)) + "\n"
    else if (status === ZMMFP.planStatus.Standby && rule.inactiveDelayLengthLeft > 0)
        prefix = qsTr("%1 until delayed stop").arg(hms(rule.inactiveDelayLengthLeft)) + "\n"

    var text
    switch (schedule.style) {
    case ZMMFSH.scheduleStyle.Quick:
        text = prefix + quickText(schedule, rule, status, blockComputer)
        break
    case ZMMFSH.scheduleStyle.Pomodoro:
        if (status === ZMMFP.planStatus.Idle)
            return qsTr("Waiting for User")
        text = prefix + (stopped ? pomodoroSummary(schedule) : pomodoroText(schedule))
        break
    case ZMMFSH.scheduleStyle.Weekly:
        text = weeklyText(prefix, schedule, status)
        break
    case ZMMFSH.scheduleStyle.DaySequence:
        text = prefix + daySequenceText(schedule, status)
        break
    default:
        return qsTr("No schedule selected")
    }
    if (stopped)
        text += qsTr("\n(Plan not enabled)")
    return text
}

function quickText(schedule, rule, status, blockComputer) {
    var word = rule.sessionWord().toLowerCase()
    if (status === ZMMFP.planStatus.Standby && schedule.quickDelayEnabled)
        return qsTr("%1 until %2 start").arg(hms(notBelowZero(schedule.quickDelayLeft))).arg(word)
    if (status === ZMMFP.planStatus.Break && schedule.quickBreakEnabled)
        return qsTr("%1 until break end").arg(hms(notBelowZero(schedule.quickBreakLeft)))
    if (status === ZMMFP.planStatus.Active || status === ZMMFP.planStatus.Standby)
        return qsTr("%1 until %2 end").arg(hms(notBelowZero(schedule.quickTimeLeft))).arg(word)
    var text = qsTr("%1 %2").arg(hm(schedule.quickTimeTotal)).arg(blockComputer ? qsTr("break") : word)
    if (schedule.quickDelayEnabled)
        text += "\n" + qsTr("%1 start delay").arg(hm(schedule.quickDelayTime))
    return text
}

function pomodoroText(schedule) {
    var place = WalkJS.pomodoroPlace(schedule)
    if (place === null)
        return ""
    var count = schedule.pomodoroCount
    var text = hms(notBelowZero(place.end - schedule.pomodoroCurrentTime))
    if (place.beforeLast && place.isBreak)
        return qsTr("%1 break until\nPomodoro %2 of %3").arg(text).arg(place.pomodoro).arg(count)
    if (place.beforeLast)
        return qsTr("%1 focus until %2 break\nPomodoro %3 of %4").arg(text).arg(hm(place.nextBreak)).arg(place.pomodoro).arg(count)
    return qsTr("%1 before ending\nPomodoro %2 of %3").arg(text).arg(place.pomodoro).arg(count)
}

function pomodoroSummary(schedule) {
    var text = qsTr("%n x %1 pomodoro", "", schedule.pomodoroCount).arg(hm(schedule.pomodoroDuration))
               + "\n" + qsTr("%1 short break").arg(hm(schedule.pomodoroShortBreak))
    if (schedule.pomodoroCount > schedule.pomodoroLongBreakEvery)
        text += "\n" + qsTr("%1 long break").arg(hm(schedule.pomodoroLongBreak))
                + "\n" + qsTr("%n pomodoros per set", "", schedule.pomodoroLongBreakEvery)
    return text
}

// The two lines of a session in progress: its end and its countdown.
function sessionLines(interval, now, status) {
    var end = interval.end
    var endText = clockMidnight(end)
    var when = endText === "midnight" ? (isRunning(status) ? qsTr("Active all day") : qsTr("All day"))
                                      : qsTr("Until %1").arg(endText)
    var countdown = (isStopped(status) ? qsTr("%1 until end of time interval") : qsTr("%1 left in session"))
                        .arg(hms(notBelowZero(end - now)))
    return {when: when, countdown: countdown, left: end - now}
}

// Within the last hour the countdown comes first.
function ordered(lines) {
    return lines.left < 3600 ? lines.countdown + "\n" + lines.when : lines.when + "\n" + lines.countdown
}

function dayIndex(n) { return utilsFunctions.getDayIndex(n) }

function weeklyText(prefix, schedule, status) {
    var now = utilsFunctions.getDayTime()
    var place = WalkJS.weeklyPlace(schedule.weeklyTimeLines, now, dayIndex)
    var part = ""
    switch (place.at) {
    case "session":
        part = ordered(sessionLines(place, now, status))
        break
    case "today":
        part = ordered({
            when: qsTr("Today at %1").arg(clock(place.start)),
            countdown: (isStopped(status) ? qsTr("%1 until start time") : qsTr("%1 until next session")).arg(hms(place.start - now)),
            left: place.start - now
        })
        break
    case "tomorrow":
        part = qsTr("Tomorrow at %1").arg(clock(place.start))
        break
    case "later":
        part = qsTr("%1 at %2").arg(utilsFunctions.getDayName(place.day)).arg(clock(place.start))
        break
    }
    var text = prefix + part
    if (text === "")
        text = qsTr("No schedule set")
    if (schedule.scheduleEndDateEnabled) {
        // The long format; other languages in their own words.
        var language = languages.currentLocale
        var date = DateTextsJS.isEnglish(language) ? Qt.formatDate(schedule.scheduleEndDate, Qt.locale().dateFormat(0))
                                                   : schedule.scheduleEndDate.toLocaleDateString(DateTextsJS.locale(language), 0)
        if (status === ZMMFP.planStatus.Expired)
            text = qsTr("Expired on %1").arg(date)
        else
            text += "\n" + qsTr("Plan ends %1").arg(date)
    }
    return text
}

function daySequenceText(schedule, status) {
    var today = sequenceToday(schedule)
    if (!today)
        return ""
    var now = utilsFunctions.getDayTime()
    var part
    if (!WalkJS.hasIntervals(today.timeLine)) {
        part = qsTr("No sessions today")
    } else if (today.holding) {
        var lines = sessionLines(today.holding, now, status)
        part = lines.when + "\n" + lines.countdown
    } else {
        var next = today.next
        part = qsTr("%1 until next session").arg(hms(next >= 0 ? next - now : notBelowZero(86400 - now)))
    }
    if (status === ZMMFP.planStatus.Active || status === ZMMFP.planStatus.Standby)
        part += "\n" + qsTr("Day %1 of %2").arg(today.day + 1).arg(schedule.daySequence.count)
    return part
}

function schedulingValue(plan) {
    var schedule = plan.schedule
    var now
    var holding
    switch (schedule.style) {
    case ZMMFSH.scheduleStyle.Quick:
        return fraction(schedule.quickTimeLeft, schedule.quickTimeTotal)
    case ZMMFSH.scheduleStyle.Pomodoro:
        if (isStopped(plan.planStatus))
            return 0
        var place = WalkJS.pomodoroPlace(schedule)
        return place === null ? 0 : fraction(schedule.pomodoroCurrentTime, place.end)
    case ZMMFSH.scheduleStyle.Weekly:
        now = utilsFunctions.getDayTime()
        holding = WalkJS.intervalHolding(schedule.weeklyTimeLines.get(utilsFunctions.getDayIndex(0)), now)
        return holding ? fraction(now, holding.end) : 0
    case ZMMFSH.scheduleStyle.DaySequence:
        var today = sequenceToday(schedule)
        now = utilsFunctions.getDayTime()
        holding = today ? today.holding : null
        return holding ? fraction(now, holding.end) : 0
    default:
        return 0
    }
}

function getProtectionText(index) {
    var plan = planAt(index)
    if (!plan)
        return ""
    var rule = plan.rule
    var active = plan.protectionActive
    var standby = plan.protectionStandby
    var blockComputer = plan.blockingType === ZMMFP.blockingType.BlockComputer
    var random = ZMMFPH.protectionType.Random
    var text
    if (!protectionSet(active))
        text = qsTr("No password set")
    else
        text = active.type === random ? qsTr("Active protection: %n random chars", "", active.randomLength) : qsTr("Active password set")
    if (rule.activeDelayLength > 0)
        text += "\n" + qsTr("%1 active delay").arg(hm(rule.activeDelayLength))
    if (protectionSet(standby))
        text += (text !== "" ? "\n" : "")
                + (standby.type === random ? qsTr("Inactive protection: %n random chars", "", standby.randomLength) : qsTr("Inactive password set"))
    if (rule.inactiveDelayLength > 0)
        text += "\n" + qsTr("%1 inactive delay").arg(hm(rule.inactiveDelayLength))
    if (active.type === ZMMFPH.protectionType.Enforced || standby.type === ZMMFPH.protectionType.Enforced)
        text = qsTr("Enforced mode enabled")
    if (protectionSet(plan.protectionPause)) {
        if (text !== "")
            text += "\n"
        if (rule.pauseLength !== 0)
            text += (blockComputer ? qsTr("%1 postpone enabled") : qsTr("%1 pause enabled")).arg(hm(rule.pauseLength))
        else
            text += blockComputer ? qsTr("Postpone break enabled") : qsTr("Pausing enabled")
        if (rule.pauseCount !== 0)
            text += "\n" + (blockComputer ? qsTr("%1 of %n postpones used", "", rule.pauseCount)
                                           : qsTr("%1 of %n pauses used", "", rule.pauseCount)).arg(rule.pauseCountUsed)
    }
    return text
}

function listText(handler, isBlock) {
    if (!handler.getListEnabled(isBlock))
        return ""
    var names = []
    var count = handler.getTargetListCount(isBlock)
    for (var i = 0; i < count; ++i)
        names.push(handler.getTargetName(isBlock, i))
    return names.join("\n")
}

function getTargetsText(index) {
    var plan = planAt(index)
    if (!plan)
        return undefined
    var apps = plan.applicationsHandler
    var sites = plan.websitesHandler
    return {
        appsShortBlock: listText(apps, true),
        appsShortAllow: listText(apps, false),
        sitesShortBlock: listText(sites, true),
        sitesShortAllow: listText(sites, false)
    }
}

// ------------------------------------------------------------ the table

function getPlanData(i) {
    var plan = planAt(i)
    if (!plan) {
        console.error("getPlanData called with invalid index:", i)
        return {planName: "Invalid Plan"}
    }
    var targets = getTargetsText(i)
    var limitType = getLimitTypeText(i)
    var limitTypeValue = getLimitTypeValue(i)
    var schedulingText = getSchedulingText(i)
    var schedulingValue = getSchedulingValue(i)
    var protectionText = getProtectionText(i)
    return {
        planName: plan.name,
        applicationsShortBlock: targets.appsShortBlock,
        applicationsShortAllow: targets.appsShortAllow,
        websitesShortBlock: targets.sitesShortBlock,
        websitesShortAllow: targets.sitesShortAllow,
        limitType: limitType,
        limitTypeValue: limitTypeValue,
        planSchedulingText: schedulingText,
        planSchedulingValue: schedulingValue,
        planProtectionText: protectionText,
        planStatus: plan.planStatus,
        planIndex: i,
        aboutDestroy: false
    }
}

function tableModel() {
    return listHandler.listView.plansModel
}

function rowRecord(model, i) {
    var row = model.get(i)
    var record = {}
    for (var r = 0; r < rowRoles.length; ++r)
        record[rowRoles[r]] = row[rowRoles[r]]
    return record
}

function refreshPlansModel() {
    var model = tableModel()
    var count = windowControllerMain.plans.count
    var rows = model.count
    console.log("PlansJS.refreshPlansModel()", rows, count)
    listHandler.visible = count > 0
    if (count < rows) {
        console.log("Plans decreased. Recreating model safely.")
        clearTable()
        Qt.callLater(rebuildModel)
        return
    }
    if (count > rows) {
        console.log("Plans increased. Appending new items.")
        for (var i = rows; i < count; ++i)
            model.append(getPlanData(i))
        return
    }
    console.log("Checking for modified plans...")
    for (var j = 0; j < count; ++j) {
        var fresh = getPlanData(j)
        var old = rowRecord(model, j)
        if (JSON.stringify(fresh) === JSON.stringify(old))
            continue
        console.log("Plan", j, "was modified. Updating properties in-place via setProperty().")
        for (var r = 0; r < rowRoles.length; ++r) {
            var role = rowRoles[r]
            if (fresh[role] !== old[role])
                model.setProperty(j, role, fresh[role])
        }
    }
}

function updateSinglePlan(index) {
    var model = tableModel()
    if (index < 0 || index >= model.count) {
        console.error("Attempted to update a plan with an invalid index:", index)
        return
    }
    model.set(index, getPlanData(index))
}

function clearTable() {
    var model = tableModel()
    console.log("clearTable()", model.count)
    for (var i = 0; i < model.count; ++i)
        model.setProperty(i, "aboutDestroy", true)
    model.clear()
}

// Appends the plans that have no row yet: a refresh that ran between the
// clear and this deferred rebuild has already appended the first of them.
function rebuildModel() {
    console.log("Executing deferred model rebuild.")
    var model = tableModel()
    var count = windowControllerMain.plans.count
    for (var i = model.count; i < count; ++i)
        model.append(getPlanData(i))
}

function importTemplates(values, isCommunity) {
    for (var i = 0; i < values.length; ++i)
        windowControllerMain.importTemplate(values[i], isCommunity)
}
