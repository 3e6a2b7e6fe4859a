import QtQuick
import Zelmora.Models.PlanScheduleHandler as ZMMFPSH
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// The timing mode chooser until its own page: the four modes as plain
// choices, written into the plan at once, so that a plan can be finished.
WizardStandInPage {
    id: _page

    function loadPlan() {
        updateControlsRequested()
    }

    title: qsTr("Choose a Schedule Type")

    Repeater {
        model: [
            {style: ZMMFPSH.scheduleStyle.Quick, text: qsTr("Quick Timer")},
            {style: ZMMFPSH.scheduleStyle.Pomodoro, text: qsTr("Pomodoro")},
            {style: ZMMFPSH.scheduleStyle.Weekly, text: qsTr("Weekly Schedule")},
            {style: ZMMFPSH.scheduleStyle.DaySequence, text: qsTr("Day Sequence")}
        ]

        delegate: ZMUIC.ZelmoraRadioButton {
            required property var modelData

            objectName: "scheduleStyle" + modelData.style
            text: modelData.text
            checked: controllerPlanWizard.currentPlan.schedule.style === modelData.style
            onClicked: {
                controllerPlanWizard.currentPlan.schedule.style = modelData.style
                _page.updateControlsRequested()
            }
        }
    }
}
