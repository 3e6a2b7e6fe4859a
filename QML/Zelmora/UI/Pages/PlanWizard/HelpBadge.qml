import QtQuick
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// A round "?" that explains its neighbour in a tool tip above it while the
// pointer rests on it.
Rectangle {
    id: _badge

    property alias tip: _tip.text

    width: 22
    height: 22
    radius: width / 2
    color: ZMUIS.ZelmoraTheme.mainColor

    ZMUIC.ZelmoraLabel {
        anchors.centerIn: parent
        type: ZMUIC.ZelmoraLabel.Type.TypeNormal
        size: UI.fnt(13)
        font.bold: true
        color: ZMUIS.ZelmoraTheme.planDetailsPageBadgeTextColor
        text: "?"
    }

    HoverTip {
        id: _tip
        objectName: _badge.objectName + "Tip"

        timeout: 10000
    }
}
