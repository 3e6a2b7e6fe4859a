import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// The coach's consent question, loaded over the main form while the main
// controller asks for it. Accepting opens the coach window; either answer
// clears the request.
Item {
    ZMUIC.ZelmoraDialog {
        id: _dialog

        title: qsTr("Anonymous Data")
        closePolicy: Popup.NoAutoClose
        titleColor: ZMUIS.ZelmoraTheme.dialogTitleColor
        overlayColor: ZMUIS.ZelmoraTheme.dialogOverlayColor
        backgroundColor: ZMUIS.ZelmoraTheme.dialogBackgroundColor
        buttons: ListModel {
            id: _buttons
        }
        Component.onCompleted: {
            _buttons.append({type: ZMUIC.ZelmoraDialog.TypeFlat, role: DialogButtonBox.RejectRole, text: qsTr("Cancel")})
            _buttons.append({type: ZMUIC.ZelmoraDialog.TypeNormal, role: DialogButtonBox.AcceptRole, text: qsTr("Accept")})
            // Opened once it stands in a window (its loader's).
            if (parent && parent.Window.window)
                open()
        }
        onAccepted: {
            windowControllerMain.showAnonymousConsent = false
            appWindow.openAICoachWindow()
        }
        onRejected: windowControllerMain.showAnonymousConsent = false

        ZMUIC.ZelmoraLabel {
            width: parent ? parent.width : 0
            wrapMode: Text.WordWrap
            color: ZMUIS.ZelmoraTheme.wizardTextColor
            text: qsTr("The AI coach uses your anonymised activity to write its reports.")
        }
    }
}
