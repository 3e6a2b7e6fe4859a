import QtQuick
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// One labelled row of a settings panel. The tab places the row's control as
// a child, by convention vertically centred, 24 px from the right edge.
Item {
    id: _itm

    property alias text: _label.text

    width: parent ? parent.width : 0
    height: 40
    implicitHeight: 40

    ZMUIC.ZelmoraLabel {
        id: _label

        x: 20
        anchors.verticalCenter: parent.verticalCenter
        type: ZMUIC.ZelmoraLabel.Type.TypeNormal
        size: UI.fnt(14)
        color: ZMUIS.ZelmoraTheme.v1SettingsRowItemTextColor
        textFormat: Text.RichText
        // Rich text does not centre a fixed line height on its glyphs: the
        // natural line height keeps the label level with the row's control.
        lineHeightMode: Text.ProportionalHeight
        lineHeight: 1.0
    }
}
