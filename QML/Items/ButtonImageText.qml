import QtQuick
import QtQuick.Controls
import QtQuick.Window

// A small push button with an icon left of its text. Held down, only its
// border changes, to the fill darkened to half brightness.
Button {
    id: _itm

    property alias iconSource: _icon.source
    property alias textColor: _label.color
    property color backgroundColor: "white"

    contentItem: Item {
        implicitHeight: 20
        implicitWidth: _icon.width + _label.anchors.leftMargin + _label.implicitWidth

        Image {
            id: _icon

            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            height: parent.height
            width: height
            fillMode: Image.PreserveAspectFit
            mipmap: true
            // Decoded near the size it is drawn, not at the icon file's 512
            // pixels; twice that size keeps the mipmapped edges as they were.
            sourceSize.height: 2 * parent.implicitHeight * Screen.devicePixelRatio
        }

        Text {
            id: _label

            anchors.left: _icon.right
            anchors.leftMargin: 7
            anchors.verticalCenter: _icon.verticalCenter
            text: _itm.text
            font: _itm.font
            color: "black"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            opacity: _itm.enabled ? 1.0 : 0.3
        }
    }

    background: Rectangle {
        radius: 5
        color: _itm.backgroundColor
        opacity: _itm.enabled ? 1 : 0.3
        border.width: 1
        border.color: _itm.down ? Qt.darker(_itm.backgroundColor, 2.0) : _itm.backgroundColor
    }
}
