import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC
import "CanvasShapes.js" as Shapes

// One of four corner positions picked on a painted panel with cut corners:
// 0 top left, 1 top right, 2 bottom left, 3 bottom right. A click on the
// panel selects its quadrant; the centre lines belong to the right column
// and the bottom row.
Item {
    id: root

    property var texts: ["Top Left", "Top Right", "Bottom Left", "Bottom Right"]
    property int pixelSize: UI.fnt(12)
    property int activeButton: 0
    property color colorStart: Qt.rgba(0.4, 0.6, 0.8, 1)
    property color colorEnd: Qt.rgba(0.5, 0.7, 0.9, 1)
    readonly property alias hovered: mouseArea.containsMouse

    signal clicked()

    onActiveButtonChanged: canvas.requestPaint()

    // The labels are placed once, where the picker stands at completion.
    Component.onCompleted: {
        for (let i = 0; i < texts.length; ++i) {
            quadrantLabel.createObject(root, {
                text: texts[i],
                x: (i % 2) * width / 2,
                y: i < 2 ? 0 : height / 2
            })
        }
    }

    Component {
        id: quadrantLabel

        Text {
            width: root.width / 2 - 4
            height: root.height / 2
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            style: Text.Normal
            color: Shapes.grey(0.26)
            font.family: ZMUIC.ZelmoraFontsFactory.segoeUIBold.name
            font.weight: ZMUIC.ZelmoraFontsFactory.segoeUIBold.font.weight
            font.pixelSize: root.pixelSize
            z: 2
        }
    }

    MouseArea {
        id: mouseArea

        objectName: "mouseArea"
        anchors.fill: parent
        anchors.margins: 1
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton

        onClicked: function(mouse) {
            if (!canvas.containsMouse)
                return
            const column = mouse.x < width / 2 ? 0 : 1
            const row = mouse.y < height / 2 ? 0 : 1
            root.activeButton = row * 2 + column
            root.clicked()
            canvas.requestPaint()
        }
    }

    Canvas {
        id: canvas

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
            c.clearRect(0, 0, w, h)

            c.beginPath()
            Shapes.panel(c, w, h, lw)
            c.fillStyle = Shapes.fill(c, w, h, Shapes.grey(0.55), Shapes.grey(0.6))
            c.fill()

            const column = root.activeButton % 2
            const top = root.activeButton < 2
            const xe = lw + (w - 2 * lw) * column
            const ye = top ? lw : h - lw
            c.beginPath()
            c.moveTo(xe, h / 2)
            c.lineTo(xe, top ? 0.4 * h : 0.6 * h)
            c.bezierCurveTo(xe, ye, xe, ye, column === 0 ? 0.1 * w : 0.9 * w, ye)
            c.lineTo(w / 2, ye)
            c.lineTo(w / 2, h / 2)
            c.lineTo(xe, h / 2)
            c.fillStyle = Shapes.fill(c, w, h, root.colorStart, root.colorEnd)
            c.fill()

            c.beginPath()
            c.lineWidth = 2 * lw
            c.strokeStyle = Shapes.grey(0.3)
            c.moveTo(w / 2, lw + 1)
            c.lineTo(w / 2, h - lw - 1)
            c.moveTo(lw + 1, h / 2)
            c.lineTo(w - lw - 1, h / 2)
            c.stroke()

            // The hit test asks the panel, not the dividers stroked last.
            c.beginPath()
            Shapes.panel(c, w, h, lw)
            ctx = c
        }
    }
}
