import QtQuick
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// A 40 px settings row: a title and a one-line description, indented 70 px
// for the switch the owner puts at the row's left edge.
Item {
    id: _itm

    property alias text: _title.text
    property alias description: _description.text

    height: 40
    width: parent ? parent.width : 0

    ZMUIC.ZelmoraLabel {
        id: _title

        x: 70
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -10
        height: implicitHeight
        type: ZMUIC.ZelmoraLabel.Type.TypeNormal
        size: UI.fnt(15)
        color: ZMUIS.ZelmoraTheme.v1SettingsRowItemTextColor
    }

    ZMUIC.ZelmoraLabel {
        id: _description

        x: 70
        anchors.top: _title.bottom
        anchors.topMargin: 5
        type: ZMUIC.ZelmoraLabel.Type.TypeNormal
        size: UI.fnt(13)
        color: ZMUIS.ZelmoraTheme.v1SettingsRowItemTextColor
    }
}
