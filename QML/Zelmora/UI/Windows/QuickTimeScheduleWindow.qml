import QtQuick
import QtQuick.Window
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// The quick-timer window for one plan: start its timer, or extend the running
// one. Until the quick-start screens bring the length, break and delay
// choices, it names the plan and the request and only closes.
Window {
    id: _itm

    property int index: -1
    property string planName: ""
    property bool extend: false

    // The chosen length may not go below the one the window opens with.
    function fixMinimalPeriodValue(fixed) {
        _privateProperties.minimumFixed = fixed
    }

    title: windowControllerMain.applicationDisplayName
    width: 420
    height: 180
    flags: Qt.Dialog
    color: ZMUIS.ZelmoraTheme.dialogWindowBackgroundColor
    visible: false
    onVisibleChanged: {
        if (!visible)
            _privateProperties.minimumFixed = false
    }

    QtObject {
        id: _privateProperties
        objectName: "quickScheduleState"

        property bool minimumFixed: false
    }

    Column {
        anchors.centerIn: parent
        spacing: 18

        ZMUIC.ZelmoraLabel {
            objectName: "quickScheduleText"
            anchors.horizontalCenter: parent.horizontalCenter
            type: ZMUIC.ZelmoraLabel.Type.TypeNormal
            size: UI.fnt(16)
            color: ZMUIS.ZelmoraTheme.wizardTextColor
            text: (_itm.extend ? qsTr("Extend the timer of %1") : qsTr("Start the timer of %1")).arg(_itm.planName)
        }

        ZMUIC.ZelmoraPushButton {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Close")
            onClicked: _itm.visible = false
        }
    }
}
