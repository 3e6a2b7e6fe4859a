import QtQuick
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// A settings row's title over its smaller subtitle (none when empty).
Column {
    property alias text: _title.text
    property alias description: _subtitle.text

    spacing: 4

    ZMUIC.ZelmoraLabel {
        id: _title

        width: parent.width
        type: ZMUIC.ZelmoraLabel.Type.TypeNormal
        size: UI.fnt(15)
        wrapMode: Text.WordWrap
        color: ZMUIS.ZelmoraTheme.planDetailsPageTextColor
    }

    ZMUIC.ZelmoraLabel {
        id: _subtitle

        width: parent.width
        visible: text !== ""
        type: ZMUIC.ZelmoraLabel.Type.TypeNormal
        size: UI.fnt(13)
        wrapMode: Text.WordWrap
        color: ZMUIS.ZelmoraTheme.wizardTextColor
    }
}
