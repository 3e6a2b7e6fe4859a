import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// The large count-down text in the accent colour.
Label {
    id: _itm

    color: _defaultProperties.defaultColor
    font.family: ZMUIC.ZelmoraFontsFactory.segoeUISemiBold.name
    font.weight: ZMUIC.ZelmoraFontsFactory.segoeUISemiBold.font.weight
    font.pixelSize: UI.fnt(33)
    font.letterSpacing: 0
    lineHeightMode: Text.FixedHeight
    lineHeight: 44
    elide: Text.ElideNone
    verticalAlignment: Text.AlignVCenter
    horizontalAlignment: Text.AlignLeft

    QtObject {
        id: _defaultProperties

        readonly property color defaultColor: ZMUIS.ZelmoraTheme.mainColor
    }
}
