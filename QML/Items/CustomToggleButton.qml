import QtQuick
import Zelmora.UI.Style as ZMUIS

// A small on/off switch whose handle slides to the other end in 200 ms. A
// click is only reported: the owner sets `checked`.
Item {
    id: root

    property bool checked: false

    signal clicked()

    property bool loaded: false

    width: 40
    height: 20
    state: "off"

    onCheckedChanged: state = checked ? "on" : "off"
    Component.onCompleted: loaded = true

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: root.checked ? ZMUIS.ZelmoraTheme.v1CustomToggleButtonToggledBackgroundColor
                            : ZMUIS.ZelmoraTheme.v1CustomToggleButtonBackgroundColor
    }

    Rectangle {
        id: handle

        objectName: "handle"
        height: root.height - 4
        width: height
        radius: height / 2
        color: ZMUIS.ZelmoraTheme.v1CustomToggleButtonHandleColor
        anchors.top: parent.top
        anchors.topMargin: 2
        anchors.leftMargin: 2
        anchors.rightMargin: 2
    }

    MouseArea {
        anchors.fill: parent
        onClicked: root.clicked()
    }

    states: [
        State {
            name: "off"
            AnchorChanges {
                target: handle
                anchors.left: root.left
                anchors.right: undefined
            }
        },
        State {
            name: "on"
            AnchorChanges {
                target: handle
                anchors.left: undefined
                anchors.right: root.right
            }
        }
    ]

    transitions: Transition {
        AnchorAnimation { duration: 200 }
    }
}
