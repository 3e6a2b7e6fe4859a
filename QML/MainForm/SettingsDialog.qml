import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// A settings tab's dialog: a title, one wrapped text and its buttons, given
// as {type, role, text} rows (the first at the right). Over the main form
// when there is one, so that it centres on it.
ZMUIC.ZelmoraDialog {
    id: _dialog

    property alias text: _text.text
    property var buttonRows: []

    titleColor: ZMUIS.ZelmoraTheme.dialogTitleColor
    overlayColor: ZMUIS.ZelmoraTheme.dialogOverlayColor
    backgroundColor: ZMUIS.ZelmoraTheme.dialogBackgroundColor
    buttons: ZMUIC.ZelmoraDialogButtons {
        rows: _dialog.buttonRows
    }

    Component.onCompleted: {
        // Otherwise it stays over the item that declares it.
        if (typeof mainForm !== "undefined")
            parent = mainForm
    }

    ZMUIC.ZelmoraLabel {
        id: _text

        width: parent ? parent.width : 0
        type: ZMUIC.ZelmoraLabel.Type.TypeNormal
        size: UI.fnt(17)
        color: ZMUIS.ZelmoraTheme.textFieldTextColor
        elide: Text.ElideNone
        wrapMode: Text.WordWrap
        // Messages may carry the cloud's or the coach's words: shown as text, never as markup.
        textFormat: Text.PlainText
    }
}
