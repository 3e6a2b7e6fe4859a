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

    height: parent ? parent.height : 0

    Text {
        id: _title

        anchors.fill: parent
        color: _itm.textColor
        font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
        font.capitalization: Font.AllUppercase
        font.letterSpacing: 0.5
        font.pixelSize: UI.fnt(Math.floor(_itm.height * 0.24))
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
