import QtQuick
import Zelmora.UI.Style as ZMUIS

// A filled rectangle rounded on one side only, with an optional line along
// its straight side: two side by side read as one rounded field. The inner
// rectangle reaches past the straight side by its radius, where the clip
// cuts its corners off.
Item {
    id: _itm

    property bool roundedLeftSide: true
    property alias border: rect.border
    property alias color: rect.color
    property alias radius: rect.radius
    property alias straightBorderVisible: _straightBorder.visible

    clip: true

    Rectangle {
        id: rect

        objectName: "rect"
        anchors.fill: parent
        anchors.leftMargin: _itm.roundedLeftSide ? 0 : -radius
        anchors.rightMargin: _itm.roundedLeftSide ? -radius : 0
        radius: 3
        color: ZMUIS.ZelmoraTheme.v1TimeFieldColor
    }

    // Only its column on the straight edge falls inside the clip.
    Rectangle {
        id: _straightBorder

        objectName: "border"
        anchors.fill: rect
        anchors.leftMargin: _itm.roundedLeftSide ? rect.width - rect.radius - 1 : 0
        anchors.rightMargin: _itm.roundedLeftSide ? 0 : rect.width - rect.radius - 1
        visible: false
        color: ZMUIS.ZelmoraTheme.v1TimeFieldColor
        border.color: rect.border.color
        border.width: rect.border.width
    }
}
