import QtQuick
import Zelmora.UI.Components as ZMUIC
import "CanvasShapes.js" as Shapes

// An outlined pill with one of two images and labels, chosen by its owner
// through `isAlternate`; it only reports clicks on the painted pill. The
// label brightens while the pointer is over the pill and darkens while it
// is pressed there.
Item {
    id: root

    property string text: qsTr("Enabled")
    property string alternateText: ""
    property real colorDiff: 1.0
    property color basicColor: Qt.rgba(0.3, 0.7, 1.0, 1)
    property color alternateColor: Qt.rgba(0.34, 0.34, 0.34, 1)
    property color textColor: Qt.rgba(1, 1, 1, 1)
    property color alternateTextColor: Qt.rgba(0.7, 0.7, 0.7, 1)
    property string basicSource: "../../resources/icons/Accept_round.png"
    property string alternateSource: "../../resources/icons/Decline_round.png"
    property alias pixelSize: title.font.pixelSize
    property bool isAlternate: false
    readonly property alias hovered: mouseArea.containsMouse

    signal clicked()

    onColorDiffChanged: canvas.requestPaint()
    onBasicColorChanged: canvas.requestPaint()
    onIsAlternateChanged: canvas.requestPaint()

    MouseArea {
        id: mouseArea

        function updateColor() {
            root.colorDiff = Shapes.pointerFactor(canvas.containsMouse, pressed)
        }

        objectName: "mouseArea"
        anchors.fill: parent
        anchors.margins: 1
        hoverEnabled: true
        z: 0

        onPositionChanged: updateColor()
        onContainsMouseChanged: updateColor()
        onPressedChanged: updateColor()
        onExited: root.colorDiff = 1.0
        onClicked: if (canvas.containsMouse) root.clicked()
    }

    Image {
        id: image

        x: root.height / 2 - root.height / 2 * 0.9 + 5
        y: x
        width: root.height * 0.9 - 10
        height: width
        antialiasing: true
        mipmap: true
        z: 2
        source: root.isAlternate ? root.alternateSource : root.basicSource
    }

    Text {
        id: title

        readonly property color chosenColor: root.isAlternate ? root.alternateTextColor : root.textColor

        objectName: "title"
        x: image.x + image.width + 5
        y: 0
        width: root.width - image.width - 6
        height: root.height
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        text: root.isAlternate && root.alternateText !== "" ? root.alternateText : root.text
        color: Shapes.shade(chosenColor.r, chosenColor.g, chosenColor.b, root.colorDiff)
        font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
        font.pixelSize: UI.fnt(18)
        z: 2
    }

    Canvas {
        id: canvas

        property var ctx
        readonly property bool containsMouse: !!ctx && ctx.isPointInPath(mouseArea.mouseX, mouseArea.mouseY)

        objectName: "canvas"
        anchors.fill: parent
        antialiasing: true
        z: 0

        onPaint: {
            const c = getContext("2d")
            c.save()
            c.clearRect(0, 0, width, height)
            c.beginPath()
            c.lineWidth = 2
            c.strokeStyle = Shapes.grey(0.3)
            Shapes.pill(c, width, height, 2)
            c.stroke()
            ctx = c
            c.restore()
        }
    }
}
