import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Components.Basic as ZMUICB
import Zelmora.UI.Style as ZMUIS

// The screenshot rig's dialog window, set up as the sign-on status dialog
// is, with a flat button beside its push button.
ZMUICB.ZelmoraDialogWindow {
    width: 480
    height: 260
    title: qsTr("Single sign-on")
    titleColor: ZMUIS.ZelmoraTheme.dialogWindowTitleColor
    windowBackgroundColor: ZMUIS.ZelmoraTheme.windowBackgroundColor

    buttons: ListModel {
        id: _buttons
    }

    windowContent: ZMUIC.ZelmoraLabel {
        anchors.fill: parent
        leftPadding: 30
        rightPadding: 30
        wrapMode: Text.WordWrap
        verticalAlignment: Text.AlignTop
        color: ZMUIS.ZelmoraTheme.wizardTextColor
        text: qsTr("You are signed on with your organisation's account.")
    }

    Component.onCompleted: {
        _buttons.append({type: ZMUICB.ZelmoraDialogWindow.TypeNormal, role: DialogButtonBox.AcceptRole, text: qsTr("OK")})
        _buttons.append({type: ZMUICB.ZelmoraDialogWindow.TypeFlat, role: DialogButtonBox.RejectRole, text: qsTr("Sign out")})
    }
}
