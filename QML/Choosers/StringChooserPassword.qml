import QtQuick
import QtQuick.Controls
import Zelmora.UI.Style as ZMUIS
import "../Items"

// A small panel that asks for a password and its repetition, with accept
// and decline pictures under the fields. Its holder reads `value` and
// `valueConf` on accept() and judges the pair; the panel compares nothing.
Rectangle {
    id: _itm

    property alias text: textInputName.placeholderText
    property alias textConf: textInputNameConf.placeholderText
    property alias value: textInputName.text
    property alias valueConf: textInputNameConf.text
    property alias echoMode: textInputName.echoMode

    signal accept()
    signal decline()

    width: 150
    height: childrenRect.height
    radius: 8
    color: ZMUIS.ZelmoraTheme.v1StringChooserColor
    border.color: ZMUIS.ZelmoraTheme.v1StringChooserBorderColor

    onVisibleChanged: {
        if (visible)
            textInputName.setFocus()
    }

    ChooserField {
        id: textInputName

        objectName: "textInputName"
        anchors.top: parent.top
        anchors.left: parent.left

        onAccept: _itm.accept()
        onDecline: _itm.decline()
        onTabClicked: textInputNameConf.setFocus()
    }

    ChooserField {
        id: textInputNameConf

        objectName: "textInputNameConf"
        anchors.top: textInputName.bottom
        anchors.topMargin: 6
        anchors.left: textInputName.left
        echoMode: textInputName.echoMode

        onAccept: _itm.accept()
        onDecline: _itm.decline()
        onTabClicked: _buttons.acceptButton.forceActiveFocus()
    }

    ChooserButtons {
        id: _buttons

        anchors.top: textInputNameConf.bottom
        anchors.topMargin: 6
        anchors.left: parent.left
        anchors.right: parent.right
        z: 1
        firstField: textInputName

        onAccept: _itm.accept()
        onDecline: _itm.decline()
    }

    MouseArea {
        id: rootMouseArea

        objectName: "rootMouseArea"
        anchors.fill: parent
        z: 0
        propagateComposedEvents: true

        onClicked: function(mouse) {
            if (mouse.y > textInputName.height && !_buttons.hovered)
                _itm.decline()
            else
                mouse.accepted = false
        }
    }
}
