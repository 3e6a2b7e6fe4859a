// Where a plan's schedule stands: the walk over its time lines, pomodoro
// cycle and day sequence that the plans table and the floating timers both
// put into words. No texts here: each screen words the result itself.
// Times are seconds into the day; `now` is the caller's.
.pragma library

// Whether the plans table and the timers show the clock in 24 hours.
function militaryTime(controllerSettings) {
    return controllerSettings ? controllerSettings.militaryTime : false
}

// The first interval of a time line that holds the time, or null.
function intervalHolding(timeLine, time) {
    if (!timeLine)
        return null
    var at = timeLine.containsTime(time)
    return at >= 0 ? timeLine.intervals.get(at) : null
}

// The soonest start after the time on a time line, or -1.
function nextStartAfter(timeLine, time) {
    if (!timeLine)
        return -1
    var next = timeLine.nextIntervalStart(time + 1)
    return next < 86400 ? next : -1
}

function hasIntervals(timeLine) {
    return timeLine ? timeLine.intervals.count > 0 : false
}

// The length of phase p of the pomodoro cycle: focus phases even, breaks
// odd, every E-th break long.
function pomodoroPhaseLength(schedule, phase) {
    if (phase % 2 === 0)
        return schedule.pomodoroDuration
    var every = schedule.pomodoroLongBreakEvery
    return every > 0 && (phase + 1) % (2 * every) === 0 ? schedule.pomodoroLongBreak : schedule.pomodoroShortBreak
}

// The phase of the cycle that the schedule's current time falls in:
// {phase, end, pomodoro (counted from 1), isBreak, beforeLast (a later
// pomodoro follows), nextBreak (the break after a focus phase)}; null when
// no phase of a round (the phases until the cycle repeats) has a length,
// whose walk would never end.
function pomodoroPlace(schedule) {
    var every = schedule.pomodoroLongBreakEvery
    var round = every > 0 ? 2 * every : 2
    var roundLength = 0
    for (var p = 0; p < round; ++p)
        roundLength += Math.max(0, pomodoroPhaseLength(schedule, p))
    if (!(roundLength > 0))
        return null
    var current = schedule.pomodoroCurrentTime
    var end = 0
    for (var phase = 0; ; ++phase) {
        var length = pomodoroPhaseLength(schedule, phase)
        if (length > 0 && end + length > current) {
            end += length
            break
        }
        end += length > 0 ? length : 0
    }
    var isBreak = phase % 2 === 1
    return {
        phase: phase,
        end: end,
        pomodoro: isBreak ? (phase + 1) / 2 + 1 : phase / 2 + 1,
        isBreak: isBreak,
        beforeLast: phase <= 2 * schedule.pomodoroCount - 3,
        nextBreak: pomodoroPhaseLength(schedule, phase + 1)
    }
}

// Where a weekly schedule stands, `dayIndex(n)` giving the weekday n days
// from today: {at: "session", end}, {at: "today", start}, {at: "tomorrow",
// start}, {at: "later", day (its weekday), start} or {at: "none"}.
function weeklyPlace(lines, now, dayIndex) {
    var today = lines.get(dayIndex(0))
    var holding = intervalHolding(today, now)
    if (holding)
        return {at: "session", end: holding.end}
    var next = nextStartAfter(today, now)
    if (next >= 0)
        return {at: "today", start: next}
    var tomorrow = lines.get(dayIndex(1))
    if (hasIntervals(tomorrow))
        return {at: "tomorrow", start: tomorrow.nextIntervalStart()}
    for (var ahead = 2; ahead <= 7; ++ahead) {
        var weekday = dayIndex(ahead)
        var line = lines.get(weekday)
        if (hasIntervals(line))
            return {at: "later", day: weekday, start: line.nextIntervalStart()}
    }
    return {at: "none"}
}

// Whole days of 86400 s from `started` to `now` (both dates); -1 without
// either.
function daySequenceDay(started, now) {
    if (!started || isNaN(started.getTime()) || !now || isNaN(now.getTime()))
        return -1
    // Plain arithmetic: a Luxon object here would cost more than the rest of
    // a row's texts on every tick.
    return Math.floor((now.getTime() - started.getTime()) / 86400000)
}

// Where a day sequence stands today: {day, timeLine, holding (an interval
// or null), next (a start today or -1), later (seconds from today's start
// to the first session of a later day of the sequence, or -1)}; null
// outside the sequence.
function daySequencePlace(schedule, started, now, time) {
    var days = schedule.daySequence
    var day = daySequenceDay(started, now)
    var item = day >= 0 && day < days.count ? days.get(day) : null
    if (!item)
        return null
    var timeLine = item.timeline
    var later = -1
    for (var next = day + 1; next < days.count && later < 0; ++next) {
        var nextItem = days.get(next)
        if (nextItem && hasIntervals(nextItem.timeline))
            later = (next - day) * 86400 + nextItem.timeline.nextIntervalStart()
    }
    return {
        day: day,
        timeLine: timeLine,
        holding: intervalHolding(timeLine, time),
        next: nextStartAfter(timeLine, time),
        later: later
    }
}
