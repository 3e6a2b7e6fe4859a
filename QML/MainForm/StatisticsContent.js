.pragma library
.import "../Zelmora/UI/JS/DateTexts.js" as DateTexts

// The Activity view's processing: the controller's targets turned into the
// table's rows, their palette places, the totals and the chart's values.
// The controller replaces its target objects at every refresh, so nothing
// here keeps one: rows are plain copies of their values.

// A table of values by target name. The script engine looks a Map's key up
// by walking its entries, so a refresh of thousands of names through Maps
// took quadratic time; an object without a prototype hashes its keys.
function nameTable() {
    return Object.create(null)
}

// A name with a full stop and no space is a website, whatever recorded it.
function isWebsite(name) {
    return name.indexOf(".") >= 0 && name.indexOf(" ") < 0
}

// The rows kept, in the controller's order: browsers go while they are
// hidden (under every filter), websites under Applications (1), the rest
// under Websites (2).
function filterTargets(targets, typeFilter, hideBrowsers, isBrowser) {
    const rows = []
    const count = targets ? targets.length : 0
    for (let i = 0; i < count; ++i) {
        const t = targets[i]
        if (t === undefined || t === null)
            continue
        const name = t.name !== undefined && t.name !== null ? String(t.name) : ""
        if (hideBrowsers && isBrowser(name))
            continue
        const site = isWebsite(name)
        if ((typeFilter === 1 && site) || (typeFilter === 2 && !site))
            continue
        rows.push({
            targetName: name,
            focusTime: t.focusTime || 0,
            visibleTime: t.visibleTime || 0,
            launches: t.launches || 0,
            taken: false // set once the patch has matched the row
        })
    }
    return rows
}

// The row field that the chart mode measures.
function chartField(chartMode) {
    return chartMode === "onscreen" ? "visibleTime" : (chartMode === "launches" ? "launches" : "focusTime")
}

// The rows largest first by the field: the chart's order.
function chartOrder(rows, field) {
    const order = rows.slice()
    order.sort((a, b) => b[field] - a[field])
    return order
}

// Each name's palette place: its rank in the chart order, modulo the palette.
function palettePositions(order, paletteSize) {
    const positions = nameTable()
    for (let i = 0; i < order.length; ++i)
        positions[order[i].targetName] = i % paletteSize
    return positions
}

function modelRow(row, positions) {
    return {
        targetName: row.targetName,
        focusTime: row.focusTime,
        visibleTime: row.visibleTime,
        launches: row.launches,
        targetPosition: positions[row.targetName]
    }
}

// The model anew, sorted by the comparison. Returns the copy of its rows
// that the patch compares against (reading the model back costs more).
function rebuild(model, rows, positions, compare) {
    const sorted = rows.slice()
    sorted.sort(compare)
    const mirror = sorted.map(row => modelRow(row, positions))
    model.clear()
    if (mirror.length > 0)
        model.append(mirror)
    return mirror
}

// The model kept in its order: changed values set where they stand, rows
// gone removed, new ones appended in the controller's order. Only the roles
// whose values differ are written. mirror is the copy of the model's rows,
// kept in step.
function patch(model, mirror, rows, positions) {
    // Each name's last row; a row once matched is taken, not deleted (a
    // deletion costs more than a flag).
    const fresh = nameTable()
    for (const row of rows)
        fresh[row.targetName] = row
    for (let i = mirror.length - 1; i >= 0; --i) {
        const old = mirror[i]
        const name = old.targetName
        const row = fresh[name]
        if (row === undefined || row.taken) {
            model.remove(i)
            mirror.splice(i, 1)
            continue
        }
        if (old.focusTime !== row.focusTime) {
            model.setProperty(i, "focusTime", row.focusTime)
            old.focusTime = row.focusTime
        }
        if (old.visibleTime !== row.visibleTime) {
            model.setProperty(i, "visibleTime", row.visibleTime)
            old.visibleTime = row.visibleTime
        }
        if (old.launches !== row.launches) {
            model.setProperty(i, "launches", row.launches)
            old.launches = row.launches
        }
        const position = positions[name]
        if (old.targetPosition !== position) {
            model.setProperty(i, "targetPosition", position)
            old.targetPosition = position
        }
        row.taken = true
    }
    const added = []
    for (const row of rows) {
        if (!fresh[row.targetName].taken)
            added.push(modelRow(row, positions))
    }
    if (added.length > 0) {
        model.append(added)
        for (const row of added)
            mirror.push(row)
    }
}

function totals(rows) {
    let focus = 0, visible = 0, launches = 0
    for (const row of rows) {
        focus += row.focusTime
        visible += row.visibleTime
        launches += row.launches
    }
    return {focusTime: focus, visibleTime: visible, launches: launches}
}

// The chart's slices: each row's share of the total, in chart order; all 0
// when the total is.
function chartValues(order, field, total) {
    return order.map(row => total > 0 ? row[field] / total : 0)
}

// The text of an activity's start (milliseconds since the epoch) in local
// time, or null when there is none; in a language other than English its
// short date and its time of day to the second.
function activityText(timestamp, militaryTime, language) {
    if (!(timestamp > 0))
        return null
    const locale = DateTexts.locale(language)
    const at = new Date(timestamp)
    if (DateTexts.isEnglish(language))
        return at.toLocaleString(locale, militaryTime ? "dd MMM, hh:mm:ss" : "dd MMM, h:mm:ss AP")
    const time = militaryTime ? "HH:mm:ss" : locale.timeFormat(1 /* the short format */).replace("mm", "mm:ss")
    return at.toLocaleDateString(locale, 1 /* the short format */) + " " + at.toLocaleTimeString(locale, time)
}

// Text by the locale's comparison, numbers by their difference; negated
// for a descending sort.
function compareRows(a, b, sortBy, ascending) {
    const x = a[sortBy]
    const y = b[sortBy]
    const result = typeof x === "string" ? x.localeCompare(y) : x - y
    return ascending ? result : -result
}
