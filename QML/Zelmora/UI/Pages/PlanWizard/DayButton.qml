import QtQuick
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// A day of the weekly schedule or the day sequence: green while selected,
// in the accent colour while it holds intervals, grey while empty.
Rectangle {
    id: _itm

    property alias text: _label.text
    property alias textSize: _label.size
    property bool selected: false
    property bool filled: false

    signal clicked()

    radius: 5
    color: selected ? ZMUIS.ZelmoraTheme.scheduleDaySelectedColor
                    : filled ? ZMUIS.ZelmoraTheme.mainColor : ZMUIS.ZelmoraTheme.scheduleDayEmptyColor

    ZMUIC.ZelmoraLabel {
        id: _label

        anchors.centerIn: parent
        type: ZMUIC.ZelmoraLabel.Type.TypeNormal
        size: UI.fnt(14)
        color: ZMUIS.ZelmoraTheme.scheduleDayTextColor
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: _itm.clicked()
    }
}
