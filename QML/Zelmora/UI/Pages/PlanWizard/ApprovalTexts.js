.pragma library

// The texts the two approval dialogs show for the cloud client's answers.

function sentText(partnerCount, delayedPartnerCount) {
    let text = partnerCount === 1 ? qsTr("Request sent to 1 partner.")
                                  : qsTr("Request sent to %1 partners.").arg(partnerCount)
    if (delayedPartnerCount > 0)
        text += " " + (delayedPartnerCount === 1 ? qsTr("1 partner still in 24-hour activation period.")
                                                 : qsTr("%1 partners still in 24-hour activation period.").arg(delayedPartnerCount))
    return text + " " + qsTr("They can approve via email, or give you the code below.")
}

// The time of an ISO date as "h:mm AP" at the given offset from UTC (seconds).
function localTime(isoDate, offsetFromUtc) {
    const millis = Date.parse(isoDate)
    if (isNaN(millis))
        return isoDate
    const local = new Date(millis + offsetFromUtc * 1000)
    const hours = local.getUTCHours()
    const minutes = local.getUTCMinutes()
    return (hours % 12 === 0 ? 12 : hours % 12) + ":" + (minutes < 10 ? "0" : "") + minutes + (hours < 12 ? " AM" : " PM")
}

function delayedText(isoDate, offsetFromUtc) {
    return qsTr("Approved with delay - changes will apply at %1").arg(localTime(isoDate, offsetFromUtc))
}

function deniedText(reason) {
    return reason ? qsTr("Request denied") + ": " + reason : qsTr("Request denied")
}

function invalidCodeText() {
    return qsTr("Incorrect code, or this request has already been resolved.")
}
