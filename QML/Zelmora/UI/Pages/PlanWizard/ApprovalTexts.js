.pragma library
.import "../../JS/DateTexts.js" as DateTexts

// The texts the approval dialogs and the plans page's challenge window show
// for the cloud client's answers.

// The partners a request reached, then `ending` (by default the dialogs' own).
function sentText(partnerCount, delayedPartnerCount, ending) {
    let text = partnerCount === 1 ? qsTr("Request sent to 1 partner.")
                                  : qsTr("Request sent to %n partners.", "", partnerCount)
    if (delayedPartnerCount > 0)
        text += " " + (delayedPartnerCount === 1 ? qsTr("1 partner still in 24-hour activation period.")
                                                 : qsTr("%n partners still in 24-hour activation period.", "", delayedPartnerCount))
    return text + " " + (ending === undefined ? qsTr("They can approve via email, or give you the code below.") : ending)
}

// An ISO date at the given offset from UTC (seconds), as a date whose UTC
// fields are the local ones; null when the text is no date.
function shifted(isoDate, offsetFromUtc) {
    const millis = Date.parse(isoDate)
    return isNaN(millis) ? null : new Date(millis + offsetFromUtc * 1000)
}

// "h:mm AP" of a shifted date ("hh:mm AP" when padded), in the locale's AM and PM when given one.
function twelveHour(local, padded, locale) {
    const hours = local.getUTCHours()
    const twelve = hours % 12 === 0 ? 12 : hours % 12
    const minutes = local.getUTCMinutes()
    const half = hours < 12 ? (locale ? locale.amText : "AM") : (locale ? locale.pmText : "PM")
    return (padded && twelve < 10 ? "0" : "") + twelve + ":" + (minutes < 10 ? "0" : "") + minutes + " " + half
}

// The shifted date's fields as a local date, for the locale's own formats.
function asLocal(shiftedDate) {
    return new Date(shiftedDate.getUTCFullYear(), shiftedDate.getUTCMonth(), shiftedDate.getUTCDate(),
                    shiftedDate.getUTCHours(), shiftedDate.getUTCMinutes())
}

// The time of an ISO date at the given offset from UTC (seconds): "h:mm AP"
// in English, else as the language writes a time.
function localTime(isoDate, offsetFromUtc, language) {
    const local = shifted(isoDate, offsetFromUtc)
    if (!local)
        return isoDate
    return DateTexts.isEnglish(language) ? twelveHour(local, false)
                                         : asLocal(local).toLocaleTimeString(DateTexts.locale(language), 1 /* the short format */)
}

// The local date and time of an ISO date: "hh:mm AP on MMM d" in English,
// else as the language writes a date and time.
function localDateTime(isoDate, offsetFromUtc, language) {
    const local = shifted(isoDate, offsetFromUtc)
    if (!local)
        return isoDate
    if (!DateTexts.isEnglish(language))
        return asLocal(local).toLocaleString(DateTexts.locale(language), 1 /* the short format */)
    const locale = DateTexts.locale(language)
    return twelveHour(local, true, locale) + " on " + locale.monthName(local.getUTCMonth(), 1 /* the short format */)
            + " " + local.getUTCDate()
}

function delayedText(isoDate, offsetFromUtc, language) {
    return qsTr("Approved with delay - changes will apply at %1").arg(localTime(isoDate, offsetFromUtc, language))
}

function deniedText(reason) {
    return reason ? qsTr("Request denied: %1").arg(reason) : qsTr("Request denied")
}

function invalidCodeText() {
    return qsTr("Incorrect code, or this request has already been resolved.")
}

function approvedText(resolvedBy) {
    return resolvedBy ? qsTr("%1 approved your request.").arg(resolvedBy) : qsTr("Your request has been approved.")
}

function deniedMessage(reason, resolvedBy) {
    const message = resolvedBy ? qsTr("%1 denied your request.").arg(resolvedBy) : qsTr("Your request was denied.")
    return reason ? message + "\n\n" + qsTr("Reason: %1").arg(reason) : message
}
