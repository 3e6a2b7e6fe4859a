import QtQuick
import Zelmora.UI.Components as ZMUIC
import "CanvasShapes.js" as Shapes

// The blue done button: a gradient panel with cut corners and a bold italic
// label. It brightens while the pointer is over the painted panel, darkens
// while pressed there, and clicks only there.
Item {
    id: root

    property alias text: title.text
    property real backgroundRed: 0.4
    property real backgroundGreen: 0.6
    property real backgroundBlue: 0.8
    property alias textColor: title.basicColor
    property alias pixelSize: title.font.pixelSize
    property bool containsMouse: mouseArea.colorDiff !== 1.0
    property alias hoverEnabled: mouseArea.hoverEnabled

    signal clicked()

    onBackgroundRedChanged: canvas.requestPaint()
    onBackgroundGreenChanged: canvas.requestPaint()
    onBackgroundBlueChanged: canvas.requestPaint()

    MouseArea {
        id: mouseArea

        property real colorDiff: 1.0

        function updateColor() {
            colorDiff = Shapes.pointerFactor(canvas.containsMouse, pressed)
        }

        objectName: "mouseArea"
        anchors.fill: parent
        anchors.margins: 1
        hoverEnabled: true
        z: 0

        onPositionChanged: {
            updateColor()
            canvas.requestPaint()
        }
        onContainsMouseChanged: {
            updateColor()
            canvas.requestPaint()
        }
        onPressedChanged: {
            updateColor()
            canvas.requestPaint()
        }
        onExited: {
            colorDiff = 1.0
            canvas.requestPaint()
        }
        onClicked: if (canvas.containsMouse) root.clicked()
    }

    Text {
        id: title

        property real basicColor: 0.26

        objectName: "title"
        anchors.fill: parent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: Shapes.grey(basicColor, mouseArea.colorDiff)
        font.family: ZMUIC.ZelmoraFontsFactory.segoeUIBoldItalic.name
        font.weight: ZMUIC.ZelmoraFontsFactory.segoeUIBoldItalic.font.weight
        font.italic: true
        font.pixelSize: UI.fnt(19)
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
            const factor = mouseArea.colorDiff
            c.save()
            c.clearRect(0, 0, width, height)
            c.beginPath()
            c.lineWidth = 2
            c.strokeStyle = Shapes.grey(0.64)
            Shapes.panel(c, width, height, 2)
            c.stroke()
            c.fillStyle = Shapes.fill(c, width, height,
                                      Shapes.shade(root.backgroundRed, root.backgroundGreen, root.backgroundBlue, factor),
                                      Shapes.shade(root.backgroundRed + 0.1, root.backgroundGreen + 0.1, root.backgroundBlue + 0.1, factor))
            c.fill()
            ctx = c
            c.restore()
        }
    }
}
