.pragma library

// Which devices of the account hold a plan, by its `syncDevices` map: one
// entry per device name (true: it holds the plan) and `_default` for the
// devices the map does not name.

// A device keeps the plan unless the map names it (in any letter case) with false.
function keepsPlan(map, name) {
    const keys = Object.keys(map || {})
    if (keys.length === 0)
        return true
    const wanted = String(name).toLowerCase()
    for (const key of keys) {
        if (key !== "_default" && key.toLowerCase() === wanted)
            return map[key] === true
    }
    return true
}

// The sync button's summary of the map over the listed devices.
function summary(map, devices) {
    if (Object.keys(map || {}).length === 0)
        return qsTr("All devices")
    const list = devices || []
    let kept = 0
    for (const device of list) {
        if (keepsPlan(map, device.name))
            ++kept
    }
    if (kept <= 1)
        return qsTr("This device only")
    if (kept === list.length)
        return qsTr("All devices")
    return qsTr("%n devices", "", kept)
}

// Whether devices the map does not name take the plan.
function newDevicesKeep(map) {
    return Object.keys(map || {}).length === 0 || map._default !== false
}

// The map the device boxes stand for: every listed device by its name, and `_default`.
function mapOf(devices, ticked, newDevices) {
    const map = {}
    for (let i = 0; i < devices.length; ++i)
        map[devices[i].name] = ticked[i] === true
    map._default = newDevices === true
    return map
}

// How long ago a device was last seen (an ISO 8601 time), from `now`;
// empty for a time that cannot be read.
function ageText(lastSeen, now) {
    const seen = Date.parse(lastSeen)
    if (isNaN(seen))
        return ""
    const minutes = Math.floor((now.getTime() - seen) / 60000)
    if (minutes < 1)
        return "just now"
    if (minutes < 60)
        return minutes + "m ago"
    const hours = Math.floor(minutes / 60)
    if (hours < 24)
        return hours + "h ago"
    const days = Math.floor(hours / 24)
    if (days === 1)
        return "1 day ago"
    if (days < 30)
        return days + " days ago"
    return Math.floor(days / 30) + " months ago"
}

// A device box's text: its name, this computer marked, its system and age.
function deviceLabel(device, now) {
    let text = device.name
    if (device.isCurrent === true)
        text += qsTr(" (this device)")
    text += " \u00b7 " + device.os
    const age = device.lastSeen ? ageText(device.lastSeen, now) : ""
    if (age !== "")
        text += " \u00b7 " + age
    return text
}
