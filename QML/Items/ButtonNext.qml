import QtQuick
import Zelmora.UI.Components as ZMUIC
import "CanvasShapes.js" as Shapes

// A "next" button in the shape of a wide arrow pointing right, or left with
// `isBackward`. It brightens while the pointer is over the arrow, darkens
// while pressed there, and clicks only there.
Item {
    id: root

    property alias text: title.text
    property alias isBackward: canvas.isBackward

    signal clicked()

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

    // Its centre lies away from the arrow's point.
    Text {
        id: title

        objectName: "title"
        anchors.left: parent.left
        anchors.top: parent.top
        width: root.width * (root.isBackward ? 1.1 : 0.9)
        height: root.height
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        style: Text.Normal
        color: Shapes.grey(0.26, mouseArea.colorDiff)
        font.family: ZMUIC.ZelmoraFontsFactory.segoeUIBoldItalic.name
        font.weight: ZMUIC.ZelmoraFontsFactory.segoeUIBoldItalic.font.weight
        font.italic: true
        font.pixelSize: UI.fnt(19)
        z: 2
    }

    Canvas {
        id: canvas

        property bool isBackward: false
        property real borderBasicColor: 0.64
        property var ctx
        readonly property bool containsMouse: !!ctx && ctx.isPointInPath(mouseArea.mouseX, mouseArea.mouseY)

        objectName: "canvas"
        anchors.fill: parent
        antialiasing: true

        onPaint: {
            const c = getContext("2d")
            const w = width
            const h = height
            const lw = 2
            const corner = 0.4
            const point = 0.8
            const curve = 0.1
            const factor = mouseArea.colorDiff
            c.save()
            c.clearRect(0, 0, w, h)
            if (isBackward) {
                c.translate(w, 0)
                c.scale(-1, 1)
            }

            // The outline, along the top edge and then along the bottom one.
            const edges = [[lw, 1], [h - lw, -1]]
            for (let i = 0; i < edges.length; ++i) {
                const y = edges[i][0]
                const s = edges[i][1]
                c.lineWidth = lw
                c.strokeStyle = Shapes.grey(borderBasicColor)
                c.beginPath()
                c.moveTo(lw, h * corner)
                c.bezierCurveTo(lw, y, lw, y, w * curve, y)
                c.stroke()
                c.beginPath()
                c.moveTo(w * curve / 2, y)
                c.lineTo(w * point, y)
                c.stroke()
                c.beginPath()
                c.moveTo(w * point, y)
                c.quadraticCurveTo(w * point * 1.04, y + s * 0.01 * h, w * point * 1.1, y + s * 0.12 * h)
                c.lineTo(w - lw / 2, h / 2)
                c.stroke()
                c.lineWidth = lw / 2
                c.beginPath()
                c.moveTo(w - lw / 2, h / 2)
                c.lineTo(w - lw / 8, h / 2)
                c.stroke()
            }

            // The lighter grey stays at the left of the screen either way.
            const light = Shapes.grey(0.81, factor)
            const dark = Shapes.grey(0.74, factor)
            c.fillStyle = isBackward ? Shapes.fill(c, w, h, dark, light) : Shapes.fill(c, w, h, light, dark)
            c.beginPath()
            c.moveTo(lw, h * corner)
            c.bezierCurveTo(lw, lw, lw, lw, w * curve, lw)
            c.lineTo(w * point, lw)
            c.quadraticCurveTo(0.832 * w, lw + 0.01 * h, 0.88 * w, lw + 0.12 * h)
            c.lineTo(w - lw / 2, h / 2)
            c.lineTo(0.88 * w, 0.88 * h - lw)
            c.quadraticCurveTo(0.832 * w, 0.99 * h - lw, w * point, 0.99 * h - lw)
            c.lineTo(w * curve, h - lw)
            c.bezierCurveTo(lw, h - lw, lw, h - lw, lw, h * (1 - corner))
            c.lineTo(lw, h * corner)
            c.fill()
            ctx = c
            c.restore()
        }
    }
}
