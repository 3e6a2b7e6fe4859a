// The sentence of a time limit or goal for its period, each one whole so that
// every language can order its words: the amount is %1, a count of days,
// weeks or months is %n and a period of hours and minutes is %2. One day,
// one week and exactly one hour have words of their own where the screens
// always used them. Shared: both the plans table and the plan timers ask.
.pragma library

// The period of a rule: its unit ("hm", "d", "w" or "mo"), the whole units
// it counts (for "hm" the seconds of its whole minutes) and, for "hm", its
// text; null for a unit not known. `limitUnits` is the rule handler's enum.
function periodOf(limitUnits, units, seconds, humanize) {
    switch (units) {
    case limitUnits.PerHourMin:
        var whole = Math.floor(seconds / 60) * 60
        return {unit: "hm", count: whole, text: humanize(whole, ["h", "m"])}
    case limitUnits.PerDay:
        return {unit: "d", count: Math.floor(seconds / 86400)}
    case limitUnits.PerWeek:
        return {unit: "w", count: Math.floor(seconds / 604800)}
    case limitUnits.PerMonth:
        // A month of the period is 30 days.
        return {unit: "mo", count: Math.floor(seconds / 2592000)}
    default:
        return null
    }
}

// The sentences of one kind of text. Kinds: "left", "goalLeft", "use",
// "goalPer", and without an amount "noTimeLeft" and "goalAchieved".
function sentences(kind, n) {
    switch (kind) {
    case "left":
        return {hour: qsTr("%1 left this hour"), day: qsTr("%1 left today"), week: qsTr("%1 left this week"),
                d: qsTr("%1 left in this %n days", "", n), w: qsTr("%1 left in this %n weeks", "", n),
                mo: qsTr("%1 left in this %n months", "", n), hm: qsTr("%1 left in this %2"),
                none: qsTr("%1 left in this limit set")}
    case "goalLeft":
        return {hour: qsTr("%1 goal this hour"), day: qsTr("%1 goal today"), week: qsTr("%1 goal this week"),
                d: qsTr("%1 goal in this %n days", "", n), w: qsTr("%1 goal in this %n weeks", "", n),
                mo: qsTr("%1 goal in this %n months", "", n), hm: qsTr("%1 goal in this %2"),
                none: qsTr("%1 goal in this goal set")}
    case "use":
        return {day: qsTr("%1 use per day"), d: qsTr("%1 use per %n days", "", n),
                w: qsTr("%1 use per %n weeks", "", n), mo: qsTr("%1 use per %n months", "", n),
                hm: qsTr("%1 use per %2"), none: qsTr("%1 use per limit set")}
    case "goalPer":
        return {d: qsTr("%1 goal per %n days", "", n), w: qsTr("%1 goal per %n weeks", "", n),
                mo: qsTr("%1 goal per %n months", "", n), hm: qsTr("%1 goal per %2"),
                none: qsTr("%1 goal per goal set")}
    case "noTimeLeft":
        return {hour: qsTr("No time left this hour"), day: qsTr("No time left today"),
                week: qsTr("No time left this week"), d: qsTr("No time left in this %n days", "", n),
                w: qsTr("No time left in this %n weeks", "", n), mo: qsTr("No time left in this %n months", "", n),
                hm: qsTr("No time left in this %1"), none: qsTr("No time left in this limit set")}
    case "goalAchieved":
        return {hour: qsTr("Goal achieved this hour"), day: qsTr("Goal achieved today"),
                week: qsTr("Goal achieved this week"), d: qsTr("Goal achieved in this %n days", "", n),
                w: qsTr("Goal achieved in this %n weeks", "", n), mo: qsTr("Goal achieved in this %n months", "", n),
                hm: qsTr("Goal achieved in this %1"), none: qsTr("Goal achieved in this goal set")}
    default:
        return {}
    }
}

// The text of `amount` (null for the kinds without one) in `period`, as
// periodOf gives it (null: no period set).
function sentence(kind, amount, period) {
    var count = period ? period.count : 0
    var s = sentences(kind, count)
    var text
    var periodText = null
    if (period === null)
        text = s.none
    else if (period.unit === "hm" && count === 3600 && s.hour)
        text = s.hour
    else if (period.unit === "hm") {
        text = s.hm
        periodText = period.text
    }
    else if (count === 1 && period.unit === "d" && s.day)
        text = s.day
    else if (count === 1 && period.unit === "w" && s.week)
        text = s.week
    else
        text = s[period.unit]
    if (amount !== null)
        text = text.arg(amount)
    return periodText === null ? text : text.arg(periodText)
}
