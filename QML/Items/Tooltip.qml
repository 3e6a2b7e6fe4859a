import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC

// A warning icon that shows a word-wrapped explanation in a box centred on
// it while the pointer rests on it.
Item {
    id: root

    property alias text: labelText.text
    property int maximumTooltipWidth: 110

    width: 32
    height: 32

    MouseArea {
        id: mouseArea

        anchors.fill: parent
        hoverEnabled: true
        onContainsMouseChanged: labelLayer.visible = containsMouse
        onExited: labelLayer.visible = false
    }

    Image {
        id: image

        anchors.fill: parent
        source: "../../resources/icons/Warning.png"
        antialiasing: true
        mipmap: true
    }

    HintLayer {
        id: labelLayer

        objectName: "labelLayer"
        visible: false
        width: root.maximumTooltipWidth + 5
        height: labelText.contentHeight + 10
        anchors.centerIn: parent

        // Raised over the neighbours while shown.
        onVisibleChanged: root.z = visible ? 3 : 1

        Text {
            id: labelText

            objectName: "labelText"
            width: root.maximumTooltipWidth
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.margins: 5
            font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
            font.pixelSize: UI.fnt(12)
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
}
