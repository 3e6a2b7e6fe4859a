import QtQuick
import Zelmora.UI.Components as ZMUIC
import "CanvasShapes.js" as Shapes

// A pill-shaped button with a round image at its left end: a grey image on
// a flat grey pill at rest, the colour image on a green gradient while the
// pointer is over the pill. Only the painted pill reacts; a press in a corner
// beside it is taken and does nothing.
Item {
    id: root

    property alias text: title.text
    property string source: ""
    property string graySource: ""
    property bool grayScale: true

    signal clicked()

    onGrayScaleChanged: canvas.requestPaint()

    MouseArea {
        id: mouseArea

        property real colorDiff: 1.0

        // Outside the pill only the grey look returns; the label keeps its shade.
        function updateColor() {
            if (canvas.containsMouse) {
                colorDiff = Shapes.pointerFactor(true, pressed)
                root.grayScale = false
            } else {
                root.grayScale = true
            }
        }

        objectName: "mouseArea"
        anchors.fill: parent
        anchors.margins: 1
        hoverEnabled: true
        z: 3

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
            root.grayScale = true
            canvas.requestPaint()
        }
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
        source: root.grayScale ? root.graySource : root.source
    }

    Text {
        id: title

        property real basicColor: 0.26

        objectName: "title"
        x: root.width / 4
        y: 0
        width: root.width * 3 / 4
        height: root.height
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: Shapes.grey(basicColor, mouseArea.colorDiff)
        font.family: ZMUIC.ZelmoraFontsFactory.segoeUIBold.name
        font.weight: ZMUIC.ZelmoraFontsFactory.segoeUIBold.font.weight
        font.pixelSize: UI.fnt(15)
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
            const lw = 2
            c.save()
            c.clearRect(0, 0, width, height)
            c.beginPath()
            c.lineWidth = lw
            c.strokeStyle = Shapes.grey(0.3)
            Shapes.pill(c, width, height, lw)
            c.stroke()
            const factor = mouseArea.colorDiff
            if (root.grayScale) {
                const flat = c.createLinearGradient(0, 0, width, height / 2)
                flat.addColorStop(1, Shapes.grey(0.7))
                c.fillStyle = flat
            } else {
                c.fillStyle = Shapes.fill(c, width, height, Shapes.shade(0.6, 0.8, 0.6, factor), Shapes.shade(0.7, 0.9, 0.7, factor))
            }
            c.fill()
            ctx = c
            c.restore()
        }
    }
}
