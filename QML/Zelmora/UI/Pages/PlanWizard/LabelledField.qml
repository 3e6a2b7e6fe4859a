import QtQuick
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// A field of the time pages under its caption ("Hours", "Days", ...).
Column {
    property alias caption: _caption.text
    default property alias field: _holder.data

    spacing: 4

    ZMUIC.ZelmoraLabel {
        id: _caption

        type: ZMUIC.ZelmoraLabel.Type.TypeNormal
        size: UI.fnt(12)
        color: ZMUIS.ZelmoraTheme.wizardTextColor
    }

    Item {
        id: _holder

        width: 72
        height: 34
    }
}
