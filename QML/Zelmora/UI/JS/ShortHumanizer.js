// The screens' short duration words on humanize-duration: "45m",
// "1h 30m", "1 days", "0s"; the units joined by a blank, no blank before a
// unit letter. Shared: one humanizer for every importer.
.pragma library
.import "3rdparty/HumanizeDuration.js" as HumanizeDurationJS

var _humanizer = null

function humanizer() {
    if (_humanizer === null) {
        _humanizer = HumanizeDurationJS.humanizeDuration.humanizer({
            languages: {
                short: {
                    y: function() { return qsTr(" years") },
                    mo: function() { return qsTr(" months") },
                    w: function() { return qsTr(" weeks") },
                    d: function() { return qsTr(" days") },
                    h: function() { return qsTr("h") },
                    m: function() { return qsTr("m") },
                    s: function() { return qsTr("s") },
                    ms: function() { return qsTr("ms") }
                }
            }
        })
    }
    return _humanizer
}

// `secs` in the given units (of "y", "mo", "w", "d", "h", "m", "s"), the
// last one with decimals unless `round`.
function humanize(secs, units, round) {
    return humanizer()(secs * 1000, {language: "short", delimiter: " ", spacer: "", units: units, round: round === true})
}
