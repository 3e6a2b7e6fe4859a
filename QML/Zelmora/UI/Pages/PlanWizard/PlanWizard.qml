import QtQuick
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// Stand-in for the plan wizard's frame until its pages arrive: the main window
// shows it while the wizard is open, and its one button drops the edit, so
// that an opened plan never leaves the wizard stuck open.
Rectangle {
    id: _itm
    objectName: "planWizardStandIn"

    // Nothing beneath the page can be reached while it is up.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onWheel: function(wheel) { wheel.accepted = true }
    }

    Column {
        anchors.centerIn: parent
        spacing: 24

        ZMUIC.ZelmoraLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            type: ZMUIC.ZelmoraLabel.Type.TypeNormal
            size: UI.fnt(22)
            color: ZMUIS.ZelmoraTheme.planWizardCloseIconColor
            text: controllerPlanWizard.currentPlan ? controllerPlanWizard.currentPlan.name : ""
        }

        ZMUIC.ZelmoraLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            type: ZMUIC.ZelmoraLabel.Type.TypeNormal
            size: UI.fnt(14)
            color: ZMUIS.ZelmoraTheme.planWizardCloseIconColor
            text: qsTr("Plans cannot be edited here yet.")
        }

        ZMUIC.ZelmoraPushButton {
            objectName: "planWizardCloseButton"

            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Close")
            onClicked: controllerPlanWizard.revertPlan()
        }
    }
}
