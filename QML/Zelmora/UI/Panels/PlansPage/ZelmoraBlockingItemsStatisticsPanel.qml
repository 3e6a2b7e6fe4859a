import QtQuick
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// Stand-in of a plan row's count badges, until their own arrive: the same
// properties, the block count (or "all") and the allow count, coloured only
// while the plan is Active and there is something to show.
Item {
    id: _itm

    property int blockCount: 0
    property int allowCount: 0
    property bool allBlocked: false
    property bool blockComputer: false
    property bool active: false

    component Badge: Rectangle {
        property alias text: _text.text
        property color shownColor: ZMUIS.ZelmoraTheme.mainColor
        property bool lit: false

        width: Math.max(24, _text.implicitWidth + 10)
        height: 18
        radius: 9
        color: lit ? shownColor : "#8b8d99"

        Text {
            id: _text

            anchors.centerIn: parent
            color: "white"
            font.family: ZMUIC.ZelmoraFontsFactory.segoeUISemiBold.name
            font.pixelSize: UI.fnt(11)
        }
    }

    Row {
        anchors.centerIn: parent
        spacing: 4

        Badge {
            objectName: "blockBadge"

            readonly property bool all: _itm.allBlocked || _itm.blockComputer

            text: all ? qsTr("all") : String(_itm.blockCount)
            lit: _itm.active && (all || _itm.blockCount > 0)
        }

        Badge {
            objectName: "allowBadge"

            visible: !_itm.blockComputer
            text: String(_itm.allowCount)
            shownColor: "#4caf50"
            lit: _itm.active && _itm.allowCount > 0
        }
    }
}
