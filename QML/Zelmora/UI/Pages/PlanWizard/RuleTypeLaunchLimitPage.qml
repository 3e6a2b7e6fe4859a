import QtQuick

// Train Habits: launches a day, the length of one launch, its inactivity
// time-out and the break after it. A running plan keeps all four.
RulePage {
    id: _page

    // Shows a stored duration; an unset one gets its default, written at once.
    function loadDuration(field, property, defaultMinutes) {
        if (plan.rule[property] === 0)
            plan.rule[property] = defaultMinutes * 60
        field.value = Math.floor(plan.rule[property] / 60)
    }

    function loadPlan() {
        _launches.value = plan.rule.launchesAllowed
        loadDuration(_timePerLaunch, "launchTimeAllowed", 10)
        loadDuration(_timeOut, "launchTimeOut", 5)
        loadDuration(_breakAfter, "launchBreakMin", 5)
    }

    title: qsTr("Plan Type (Train Habits)")

    contentItem: Column {
        width: _page.width - 30

        RuleHeaderText {
            text: qsTr("Limit your launches (uses) of your chosen apps/site.")
        }

        Item { width: 1; height: 40 }

        RuleSettingRow {
            enabled: !_page.planIsRunning
            text: qsTr("Maximum launches per day")
            hint: qsTr("How many times you can use (launch) the sites/apps in one day.")

            WizardNumberField {
                id: _launches
                objectName: "launchesAllowedField"

                from: 0
                to: 999
                zeroTextReplacement: qsTr("Unlimited")
                onValueModified: plan.rule.launchesAllowed = value
            }
        }

        RuleRowSeparator {}

        RuleSettingRow {
            enabled: !_page.planIsRunning
            text: qsTr("Maximum time per launch (hh:mm)")
            hint: qsTr("How long you can use the sites/apps each time.")

            WizardTimeField {
                id: _timePerLaunch
                objectName: "launchTimeAllowedField"

                from: 1
                to: 1439
                onValueModified: plan.rule.launchTimeAllowed = value * 60
            }
        }

        RuleRowSeparator {}

        RuleSettingRow {
            enabled: !_page.planIsRunning
            text: qsTr("Launch inactivity time out (hh:mm)")
            hint: qsTr("Launch will automatically end after this time if you didn't use the sites/apps.")

            WizardTimeField {
                id: _timeOut
                objectName: "launchTimeOutField"

                from: 1
                to: 1439
                onValueModified: plan.rule.launchTimeOut = value * 60
            }
        }

        RuleRowSeparator {}

        RuleSettingRow {
            enabled: !_page.planIsRunning
            text: qsTr("Minimum break time after launch (hh:mm)")
            hint: qsTr("How long you have to wait before using the sites/apps again.")

            WizardTimeField {
                id: _breakAfter
                objectName: "launchBreakMinField"

                from: 0
                to: 1439
                onValueModified: plan.rule.launchBreakMin = value * 60
            }
        }

        Item { width: 1; height: 40 }

        ChangePlanTypeLink {
            visible: !_page.planIsRunning
            onClicked: _page.changeTypeRequested()
        }
    }
}
