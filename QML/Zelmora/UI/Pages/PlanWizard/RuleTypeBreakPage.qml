import QtQuick

// Screen Breaks: how long a break lasts, how often it comes and how much of
// it must pass before it may be skipped. In harden-only mode the ranges
// only let the breaks grow longer, come sooner and keep a longer minimum.
RulePage {
    id: _page

    // Minutes as the page loaded, before any field could clamp them.
    property int originalBreakLength: 5
    property int originalBreakInterval: 60
    property int originalBreakMinLength: 0

    function loadPlan() {
        const rule = plan.rule
        originalBreakInterval = rule.deviceTimeAllowed > 0 ? Math.floor(rule.deviceTimeAllowed / 60) : 60
        originalBreakLength = rule.deviceBreakLength > 0 ? Math.floor(rule.deviceBreakLength / 60) : 5
        originalBreakMinLength = Math.floor(rule.deviceBreakMinLength / 60)
        if (rule.deviceTimeAllowed === 0)
            rule.deviceTimeAllowed = 3600
        _interval.value = Math.floor(rule.deviceTimeAllowed / 60)
        if (rule.deviceBreakLength === 0)
            rule.deviceBreakLength = 300
        _length.value = Math.floor(rule.deviceBreakLength / 60)
        _minimum.value = Math.floor(rule.deviceBreakMinLength / 60)
        _privateProperties.loaded = true
    }

    title: qsTr("Plan Type (Screen Breaks)")

    contentItem: Column {
        width: _page.width - 30

        Item { width: 1; height: 20 }

        RuleSettingRow {
            text: qsTr("Break Length (hh:mm)")
            hint: qsTr("How long do you want to take a break for?")

            WizardTimeField {
                id: _length
                objectName: "breakLengthField"

                from: _page.hardenOnly ? _page.originalBreakLength : 1
                to: 1439
                onValueModified: plan.rule.deviceBreakLength = value * 60
                // The minimum stays below the break: a shorter break lowers it too.
                onValueChanged: {
                    const cap = Math.max(0, value - 1)
                    if (_privateProperties.loaded && plan.rule.deviceBreakMinLength > cap * 60) {
                        _minimum.value = cap
                        plan.rule.deviceBreakMinLength = cap * 60
                    }
                }
            }
        }

        RuleRowSeparator {}

        RuleSettingRow {
            text: qsTr("Break Every (hh:mm)")
            hint: qsTr("Breaks will occur after this period of time using your computer/distractions.")

            WizardTimeField {
                id: _interval
                objectName: "breakIntervalField"

                from: 1
                to: _page.hardenOnly ? _page.originalBreakInterval : 1439
                onValueModified: plan.rule.deviceTimeAllowed = value * 60
            }
        }

        RuleRowSeparator {}

        RuleSettingRow {
            text: qsTr("Minimum Break (hh:mm)")
            hint: qsTr("Skip won't be available until this time has passed. Set to 0 for no minimum.")

            WizardTimeField {
                id: _minimum
                objectName: "breakMinLengthField"

                from: _page.hardenOnly ? Math.min(_page.originalBreakMinLength, to) : 0
                to: Math.max(0, _length.value - 1)
                onValueModified: plan.rule.deviceBreakMinLength = value * 60
            }
        }

        Item { width: 1; height: 40 }

        ChangePlanTypeLink {
            visible: !_page.planIsRunning
            onClicked: _page.changeTypeRequested()
        }
    }

    QtObject {
        id: _privateProperties

        // Set once the stored values are shown; before, nothing is written back.
        property bool loaded: false
    }
}
