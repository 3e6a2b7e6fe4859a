import QtQuick
import QtQuick.Controls
import Zelmora.UI.Style as ZMUIS

// A sliding on/off switch: a pill with a white round handle that slides to
// the right end when checked, whoever changes `checked`.
CheckBox {
    id: _itm

    width: 62
    height: 30
    implicitWidth: width
    implicitHeight: height
    opacity: checked ? 1.0 : 0.5
    state: "off"

    onCheckedChanged: state = checked ? "on" : "off"

    background: Rectangle {
        radius: 34
        color: _itm.checked ? ZMUIS.ZelmoraTheme.mainColor : ZMUIS.ZelmoraTheme.customCheckBoxUncheckedColor
    }

    indicator: Rectangle {
        id: _handle

        y: 2
        height: _itm.height - 4
        width: height
        radius: height / 2
        color: ZMUIS.ZelmoraTheme.customCheckBoxKnobColor
        anchors.left: _itm.left
        anchors.leftMargin: 2
        anchors.rightMargin: 2
    }

    contentItem: Item {}

    states: [
        State {
            name: "off"

            AnchorChanges { target: _handle; anchors.left: _itm.left; anchors.right: undefined }
        },
        State {
            name: "on"

            AnchorChanges { target: _handle; anchors.left: undefined; anchors.right: _itm.right }
        }
    ]

    transitions: Transition {
        AnchorAnimation { duration: 200; easing.type: Easing.Linear }
    }
}
