import QtQuick
import Zelmora.UI.Components as ZMUIC

// The scheduled start that the quick timer and the pomodoro share: the
// switch, a box per weekday (Sunday first, whatever the week start) and the
// start time. The days are a mask whose bit n is weekday n (0 = Sunday);
// the time is minutes after midnight. Hiding the days keeps them stored.
Item {
    id: _itm

    readonly property var schedule: controllerPlanWizard.currentPlan.schedule
    // Where the days and the time begin; -1 puts the time box at the right edge.
    property real controlsX: 290

    // Only the weekdays' own bits count: a stored mask with others checks no box for them.
    function loadPlan() {
        const days = schedule.scheduledStartDays
        for (let day = 0; day < 7; ++day)
            _days.itemAt(day).checked = (days & (1 << day)) !== 0
        _time.value = schedule.scheduledStartTime
    }

    function writeDays() {
        let mask = 0
        for (let day = 0; day < 7; ++day) {
            if (_days.itemAt(day).checked)
                mask += 1 << day
        }
        schedule.scheduledStartDays = mask
    }

    width: parent ? parent.width : 0
    height: 40
    opacity: enabled ? 1 : 0.6

    ScheduleCheckbox {
        objectName: "scheduledStartBox"

        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("Scheduled Start")
        target: "scheduledStart"
    }

    Row {
        id: _controls

        x: _itm.controlsX < 0 ? _itm.width - width : _itm.controlsX
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        visible: _itm.schedule.scheduledStart

        Repeater {
            id: _days

            model: [qsTr("S", "Sunday"), qsTr("M", "Monday"), qsTr("T", "Tuesday"), qsTr("W", "Wednesday"),
                    qsTr("T", "Thursday"), qsTr("F", "Friday"), qsTr("S", "Saturday")]

            delegate: ZMUIC.ZelmoraCheckbox {
                required property int index
                required property string modelData

                objectName: "weekdayBox" + index
                anchors.verticalCenter: parent.verticalCenter
                smallMargin: true
                text: modelData
                onToggled: _itm.writeDays()
            }
        }

        Item {
            width: 14
            height: 1
        }

        WizardTimeField {
            id: _time
            objectName: "scheduledStartTimeField"

            from: 0
            to: 1439
            value: 540
            onValueChanged: _itm.schedule.scheduledStartTime = value
        }
    }
}
