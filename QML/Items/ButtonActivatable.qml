import QtQuick
import QtQuick.Controls
import Zelmora.UI.Style as ZMUIS

// A push button on a glossy bar picked by a colour name ("red", "yellow",
// "green", "lightblue", "none"). The mouse area stops short of the bar's
// shadow margin, so only the bar itself reacts; the caption sinks a pixel
// while the button is held down.
BorderImage {
    id: root

    property alias text: title.text
    property alias pixelSize: title.font.pixelSize
    property alias textColor: title.color
    property string color: "none"
    readonly property alias mouseX: mouseArea.mouseX
    readonly property alias mouseY: mouseArea.mouseY
    readonly property alias hovered: mouseArea.containsMouse

    signal clicked()

    // Resolved here: a root's own relative source would follow its user's file.
    source: Qt.resolvedUrl("../../resources/icons/ButtonActivable_" + root.color + ".png")

    Rectangle {
        objectName: "hoverShade"

        anchors.fill: parent
        anchors.margins: 4
        radius: 6
        color: ZMUIS.ZelmoraTheme.v1ButtonActivatableHoverColor
        visible: mouseArea.containsMouse && !mouseArea.pressed
    }

    Rectangle {
        objectName: "pressShade"

        anchors.fill: parent
        anchors.margins: 4
        radius: 6
        color: ZMUIS.ZelmoraTheme.v1ButtonActivatablePressedColor
        visible: mouseArea.pressed && mouseArea.containsMouse
    }

    MouseArea {
        id: mouseArea

        objectName: "mouseArea"
        anchors.fill: parent
        anchors.leftMargin: 5
        anchors.rightMargin: 5
        anchors.topMargin: 4
        anchors.bottomMargin: 4
        hoverEnabled: true

        onClicked: root.clicked()
    }

    Text {
        id: title

        objectName: "title"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: mouseArea.pressed && mouseArea.containsMouse ? -1 : 0
        width: root.width - 4
        font.family: "Lato Black"
        font.pixelSize: UI.fnt(14)
        color: ZMUIS.ZelmoraTheme.v1ButtonActivatableTextColor
        style: Text.Sunken
        styleColor: ZMUIS.ZelmoraTheme.v1ButtonActivatableTextStyleColor
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
    }
}
