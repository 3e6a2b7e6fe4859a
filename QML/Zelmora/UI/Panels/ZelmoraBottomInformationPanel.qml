import QtQuick
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// The clock strip at the foot of the tab body, 18 px high. Until the
// quick-start screens bring its own contents it shows the time of day of the
// program's clock on the accent colour; the label is rewritten every second,
// so it turns within a second of the minute. While its window is hidden
// nobody reads it: it is rewritten when the window shows again.
Item {
    id: _itm

    property color color: ZMUIS.ZelmoraTheme.bottomInformationPanelBackgroundColor
    property color contentColor: ZMUIS.ZelmoraTheme.bottomInformationPanelTextColor
    property int radius: 4
    readonly property alias text: _clock.text

    implicitWidth: _clock.implicitWidth + 16 + 16
    width: implicitWidth
    height: 18

    // Reaches past the bottom and right edges: only the top left corner shows round.
    Rectangle {
        x: 0
        y: 0
        width: parent.width + _itm.radius
        height: parent.height + _itm.radius
        radius: _itm.radius
        color: _itm.color
    }

    ZMUIC.ZelmoraLabel {
        id: _clock

        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        type: ZMUIC.ZelmoraLabel.Type.TypeNormal
        size: UI.fnt(12)
        color: _itm.contentColor
        wrapMode: Text.NoWrap
        elide: Text.ElideNone
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    Component.onCompleted: _privateProperties.rewrite()

    QtObject {
        id: _privateProperties

        function rewrite() {
            _clock.text = utilsFunctions.getCurrentTimeString(controllerSettings.militaryTime)
        }
    }

    Timer {
        interval: 1000
        running: _itm.visible && _itm.Window.visibility !== Window.Hidden
        repeat: true
        triggeredOnStart: true
        onTriggered: _privateProperties.rewrite()
    }
}
