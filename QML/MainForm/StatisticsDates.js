.pragma library
.import "../Zelmora/UI/JS/DateTexts.js" as DateTexts

// The Activity view's days: "yyyyMMdd" strings as the statistics controller
// keeps them, the month presets worked on those strings, and the texts of
// the date row.

function twoDigits(n) {
    return (n < 10 ? "0" : "") + n
}

// A local calendar date as "yyyyMMdd".
function dayString(date) {
    return date.getFullYear() + twoDigits(date.getMonth() + 1) + twoDigits(date.getDate())
}

// The first of the month of a day string.
function monthStart(day) {
    return day.substring(0, 6) + "01"
}

// The first and last day of the calendar month before the day's month.
function lastMonthRange(day) {
    let year = parseInt(day.substring(0, 4), 10)
    let month = parseInt(day.substring(4, 6), 10) - 1
    if (month === 0) {
        month = 12
        year -= 1
    }
    // Day 0 of the next month is this month's last day.
    const days = new Date(year, month, 0).getDate()
    return [String(year) + twoDigits(month) + "01", String(year) + twoDigits(month) + twoDigits(days)]
}

// The preset that a label text names: its part before the first colon, when
// there is a colon after at least one character; "" for a custom range.
function presetKey(text) {
    const colon = text ? text.indexOf(":") : -1
    return colon > 0 ? text.substring(0, colon) : ""
}

// One day in full, or the two ends joined by an em dash; both at noon, as
// the language writes a date.
function rangeText(fromNoon, toNoon, sameDay, language) {
    if (sameDay)
        return DateTexts.dateText(fromNoon, language, "dddd d MMM yyyy", 0 /* the long format */)
    return DateTexts.dateText(fromNoon, language, "d MMM yyyy", 1 /* the short format */) + "  \u2014  "
            + DateTexts.dateText(toNoon, language, "d MMM yyyy", 1)
}
