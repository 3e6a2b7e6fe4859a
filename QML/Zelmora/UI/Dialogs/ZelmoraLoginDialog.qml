import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// The cloud account's sign-in, loaded while the cloud client asks for it.
// Until the sign-in form arrives it only offers to close itself.
Item {
    ZMUIC.ZelmoraDialog {
        title: qsTr("Login")
        closePolicy: Popup.NoAutoClose
        titleColor: ZMUIS.ZelmoraTheme.dialogTitleColor
        overlayColor: ZMUIS.ZelmoraTheme.dialogOverlayColor
        backgroundColor: ZMUIS.ZelmoraTheme.dialogBackgroundColor
        buttons: ListModel {
            id: _buttons
        }
        Component.onCompleted: {
            _buttons.append({type: ZMUIC.ZelmoraDialog.TypeFlat, role: DialogButtonBox.RejectRole, text: qsTr("Cancel")})
            // Opened once it stands in a window (its loader's).
            if (parent && parent.Window.window)
                open()
        }
        onClosed: {
            if (windowControllerMain.controllerParseServer)
                windowControllerMain.controllerParseServer.showDialog = false
        }
    }
}
