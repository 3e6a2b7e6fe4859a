import QtQuick
import Zelmora.UI.Style as ZMUIS

// A flat bar with a left-aligned label; a click anywhere on it is reported.
Rectangle {
    id: root

    property alias text: controlText.text
    property alias textColor: controlText.color

    signal clicked()

    color: ZMUIS.ZelmoraTheme.v1ButtonOptionsViewBackgroundColor
    border.width: 1
    border.color: ZMUIS.ZelmoraTheme.v1ButtonOptionsViewBorderColor

    Text {
        id: controlText

        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.leftMargin: 10
    }

    MouseArea {
        anchors.fill: parent
        onClicked: root.clicked()
    }
}
