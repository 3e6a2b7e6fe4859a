import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// Asks the user to confirm an action of a plan row: the message, a line
// break and the bold text, with "Cancel" and "Confirm". Confirm emits
// `accepted`; the dialog hides itself on either button.
ZMUIC.ZelmoraDialog {
    id: _itm

    property string boldText: ""
    property string confirmMessage: ""

    title: qsTr("Confirm action")
    width: 420
    titleColor: ZMUIS.ZelmoraTheme.dialogWindowTitleColor
    overlayColor: ZMUIS.ZelmoraTheme.dialogOverlayColor
    backgroundColor: ZMUIS.ZelmoraTheme.dialogBackgroundColor
    buttons: ListModel {
        id: _buttons
    }

    Component.onCompleted: {
        _buttons.append({type: ZMUIC.ZelmoraDialog.TypeFlat, role: DialogButtonBox.RejectRole, text: qsTr("Cancel")})
        _buttons.append({type: ZMUIC.ZelmoraDialog.TypeNormal, role: DialogButtonBox.AcceptRole, text: qsTr("Confirm")})
    }

    Text {
        width: parent ? parent.width : 0
        wrapMode: Text.WordWrap
        textFormat: Text.StyledText
        color: ZMUIS.ZelmoraTheme.wizardTextColor
        font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
        font.pixelSize: UI.fnt(14)
        text: _itm.confirmMessage.replace(/&/g, "&amp;").replace(/</g, "&lt;")
              + "<br><b>" + _itm.boldText.replace(/&/g, "&amp;").replace(/</g, "&lt;") + "</b>"
    }
}
