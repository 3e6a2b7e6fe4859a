.pragma library

// What the website and application steps and their overlay pages share:
// match words, line splitting and the moves of targets between a plan's
// lists and the predefined groups.

// Match words by stored number, and in the order every chooser offers them.
const matchWordsByNumber = ["Contains", "Regex", "Exact", "Starts With", "Ends With"]
const matchChoices = ["Contains", "Exact", "Starts With", "Ends With", "Regex"]

function matchWord(number) {
    const word = matchWordsByNumber[number]
    return word !== undefined ? word : "Contains"
}

function matchNumber(word) {
    return Math.max(0, matchWordsByNumber.indexOf(word))
}

// The non-blank lines of a text, split at CR LF, CR or LF, unchanged.
function splitLines(text) {
    return text.split(/\r\n|\r|\n/).filter(function(line) { return line.trim() !== "" })
}

// Every target of one list of a handler, in order.
function targetsOf(handler, isBlock) {
    const targets = []
    const count = handler.getTargetListCount(isBlock)
    for (let i = 0; i < count; ++i)
        targets.push({type: handler.getTargetType(isBlock, i), value: handler.getTargetName(isBlock, i),
                      matchType: handler.getMatchType(isBlock, i)})
    return targets
}

// A set of texts as an object without a prototype, its keys the texts: the
// engine hashes an object's keys, where its own Set searches them in turn.
function textSet() {
    return Object.create(null)
}

// The values of one type in one list, as a text set: the already-added test
// of the add-target pages, which `find` would answer by scanning per value.
function valuesOfType(handler, isBlock, type) {
    const values = textSet()
    const count = handler.getTargetListCount(isBlock)
    for (let i = 0; i < count; ++i) {
        if (handler.getTargetType(isBlock, i) === type)
            values[handler.getTargetName(isBlock, i)] = true
    }
    return values
}

// The accepted values of an add-target page as new targets, in one call.
function appendValues(handler, isBlock, type, values) {
    const targets = []
    for (let i = 0; i < values.length; ++i) {
        const value = String(values[i])
        if (value.trim() !== "")
            targets.push({type: type, value: value, matchType: 0})
    }
    if (targets.length > 0)
        handler.appendTargets(isBlock, targets)
}

// Copies a group into a plan's list, or takes its targets out of it.
function applyGroup(handler, isBlock, group, isAppending) {
    const targets = targetsOf(group, true)
    if (isAppending) {
        if (targets.length > 0)
            handler.appendTargets(isBlock, targets)
        return
    }
    for (let i = targets.length - 1; i >= 0; --i) {
        const index = handler.find(isBlock, targets[i].type, targets[i].value)
        if (index >= 0)
            handler.removeTarget(isBlock, index)
    }
}
