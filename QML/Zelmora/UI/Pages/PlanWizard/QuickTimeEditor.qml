import QtQuick

// A length of the quick timer: one total of whole minutes, shown split into
// days (when `showDays`), hours and minutes, and written into the schedule
// property `target` as seconds at every change; never less than a minute.
// A box stepped past its top carries into the next larger part; the hours
// and days boxes widen to show a total that the add buttons took beyond them.
Row {
    id: _itm

    property string target: ""
    property bool showDays: false
    // The total in minutes; 0 only while a stored length under a minute is shown.
    property int total: 0
    readonly property var schedule: controllerPlanWizard.currentPlan.schedule
    readonly property int days: showDays ? Math.floor(total / 1440) : 0
    readonly property int hours: Math.floor((total - days * 1440) / 60)
    readonly property int minutes: total - days * 1440 - hours * 60

    function loadPlan() {
        setTotal(Math.floor(schedule[target] / 60))
    }

    function setTotal(value) {
        if (value !== total) {
            total = Math.max(1, value)
            schedule[target] = total * 60
        }
        _days.value = days
        _hours.value = hours
        _minutes.value = minutes
    }

    function edit() {
        setTotal((showDays ? _days.value * 1440 : 0) + _hours.value * 60 + _minutes.value)
    }

    spacing: 20

    Row {
        width: 240
        spacing: 12

        LabelledField {
            visible: _itm.showDays
            caption: qsTr("Days")

            WizardQuickNumber {
                id: _days
                objectName: "daysField"

                padLength: 2
                from: 0
                to: Math.max(999, _itm.days)
                onValueModified: _itm.edit()
            }
        }

        LabelledField {
            caption: qsTr("Hours")

            WizardQuickNumber {
                id: _hours
                objectName: "hoursField"

                padLength: 2
                from: 0
                to: Math.max(24, _itm.hours)
                onValueModified: _itm.edit()
            }
        }

        LabelledField {
            caption: qsTr("Minutes")

            WizardQuickNumber {
                id: _minutes
                objectName: "minutesField"

                padLength: 2
                from: 0
                to: 60
                onValueModified: _itm.edit()
            }
        }
    }

    Row {
        anchors.bottom: parent.bottom
        spacing: 10

        QuickAddButtons {
            steps: [10, 30]
            letter: "m"
            onAdd: function(minutes) { _itm.setTotal(_itm.total + minutes) }
        }

        CaptionedIconButton {
            buttonObjectName: "resetButton"
            caption: qsTr("Reset")
            iconSource: "qrc:/resources/icons/quick_timer_reset_minutes_icon.svg"
            onClicked: _itm.setTotal(1)
        }
    }
}
