import QtQuick
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// Over its parent: a tool tip above it while the pointer rests there.
MouseArea {
    property alias text: _tip.text
    property alias timeout: _tip.timeout
    readonly property alias tip: _tip

    anchors.fill: parent
    hoverEnabled: true
    onEntered: _tip.open()
    onExited: _tip.close()

    ZMUIC.ZelmoraToolTip {
        id: _tip

        modal: false
        alignment: Qt.AlignTop
        backgroundColor: ZMUIS.ZelmoraTheme.tooltipBackgroudColor
        textColor: ZMUIS.ZelmoraTheme.tooltipTextColor
    }
}
