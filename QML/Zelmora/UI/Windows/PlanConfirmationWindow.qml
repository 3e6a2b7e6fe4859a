import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// Asks the user to confirm one action: the question, and under it in bold
// the name of what it concerns. It runs nothing itself: its owner gives it
// a `show(action)` that remembers the action and runs it on `accepted`.
// The name is the user's own text and is shown as such, never as markup.
ZMUIC.ZelmoraDialog {
    id: _itm

    property string confirmMessage: ""
    property string boldText: ""

    width: 480
    title: qsTr("Confirm action")
    titleColor: ZMUIS.ZelmoraTheme.dialogWindowTitleColor
    overlayColor: ZMUIS.ZelmoraTheme.dialogOverlayColor
    backgroundColor: ZMUIS.ZelmoraTheme.dialogWindowBackgroundColor
    buttons: ListModel {
        id: _buttons
    }

    Component.onCompleted: {
        _buttons.append({type: ZMUIC.ZelmoraDialog.TypeFlat, role: DialogButtonBox.RejectRole, text: qsTr("Cancel")})
        _buttons.append({type: ZMUIC.ZelmoraDialog.TypeNormal, role: DialogButtonBox.AcceptRole, text: qsTr("Confirm")})
    }
    onAccepted: visible = false

    QtObject {
        id: _privateProperties

        function escaped(text) {
            return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;")
        }
    }

    ZMUIC.ZelmoraLabel {
        objectName: "confirmationText"

        x: 0
        width: parent ? parent.width : 0
        type: ZMUIC.ZelmoraLabel.Type.TypeNormal
        size: UI.fnt(17)
        lineHeight: UI.fnt(19)
        color: ZMUIS.ZelmoraTheme.wizardTextColor
        wrapMode: Text.WordWrap
        elide: Text.ElideNone
        textFormat: Text.RichText
        text: _itm.confirmMessage + "<br><p><b>" + _privateProperties.escaped(_itm.boldText) + "</b><p>"
    }
}
