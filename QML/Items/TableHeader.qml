import QtQuick
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// One title cell of an older table's header row: an upper-case title sized
// from the row's height (24 % of it, before the font scale).
Item {
    id: _itm

    property alias text: _title.text
    property alias horizontalAlignment: _title.horizontalAlignment
    property color textColor: ZMUIS.ZelmoraTheme.v1TableHeaderTextColor
    property real overhang: 5

    height: parent ? parent.height : 0

    Text {
        id: _title

        // A title may reach a little into its neighbours' margins, as the
        // English ones do; past that it shrinks to fit, and elides last.
        anchors.fill: parent
        anchors.leftMargin: horizontalAlignment === Text.AlignLeft ? 0 : -_itm.overhang
        anchors.rightMargin: horizontalAlignment === Text.AlignRight ? 0 : -_itm.overhang
        color: _itm.textColor
        font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
        font.capitalization: Font.AllUppercase
        font.letterSpacing: 0.5
        font.pixelSize: UI.fnt(Math.floor(_itm.height * 0.24))
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: UI.fnt(8)
        elide: Text.ElideRight
    }
}
