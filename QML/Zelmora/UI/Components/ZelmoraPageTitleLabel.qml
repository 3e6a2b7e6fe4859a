import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC

// The large title of a page; the screens bind the colour and the wrap mode.
Label {
    id: _itm

    font.family: ZMUIC.ZelmoraFontsFactory.sourceSansProSemiBold.name
    font.weight: ZMUIC.ZelmoraFontsFactory.sourceSansProSemiBold.font.weight
    font.pixelSize: UI.fnt(24)
    font.letterSpacing: 0
    lineHeightMode: Text.FixedHeight
    lineHeight: 30
    color: _privateProperties.defaultColor
    elide: Text.ElideNone
    verticalAlignment: Text.AlignVCenter
    horizontalAlignment: Text.AlignLeft

    QtObject {
        id: _privateProperties

        readonly property color defaultColor: "#343F4E"
    }
}
