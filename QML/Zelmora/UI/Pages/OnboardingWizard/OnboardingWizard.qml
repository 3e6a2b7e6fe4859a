import QtQuick
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// The first-run wizard over the whole window. Until its goal, strictness and
// schedule steps arrive it only lets the user skip the setup.
Rectangle {
    id: _itm
    objectName: "onboardingWizard"

    color: ZMUIS.ZelmoraTheme.windowBackgroundColor

    // Nothing beneath the page can be reached while it is up.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onWheel: function(wheel) { wheel.accepted = true }
    }

    Column {
        anchors.centerIn: parent
        spacing: 28

        ZMUIC.ZelmoraLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            type: ZMUIC.ZelmoraLabel.Type.TypeNormal
            size: UI.fnt(28)
            color: ZMUIS.ZelmoraTheme.wizardTextColor
            text: qsTr("Welcome to %1").arg(windowControllerMain.applicationDisplayName)
        }

        ZMUIC.ZelmoraPushButton {
            objectName: "onboardingSkipButton"

            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Skip")
            onClicked: controllerOnboarding.skip()
        }
    }
}
