import QtQuick
import Zelmora.UI.Components as ZMUIC
import "CanvasShapes.js" as Shapes

// A two-sided button: the active half is filled green, the other grey. A
// click on the painted shape reports its half and, unless the owner forbids
// it, makes that half the active one; the centre line belongs to the right.
Item {
    id: root

    property alias textLeft: titleLeft.text
    property alias textRight: titleRight.text
    property alias pixelSizeLeft: titleLeft.font.pixelSize
    property alias pixelSizeRight: titleRight.font.pixelSize
    property bool preventValueChange: false
    property bool isLeftActive: true
    property color colorStart: Qt.rgba(0.5, 0.7, 0.5, 1)
    property color colorEnd: Qt.rgba(0.6, 0.8, 0.6, 1)
    readonly property alias hovered: mouseArea.containsMouse

    signal clickedLeft()
    signal clickedRight()

    onIsLeftActiveChanged: canvas.requestPaint()

    component Caption: Text {
        width: root.width / 2 - 4
        height: root.height
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: Shapes.grey(0.26)
        style: Text.Normal
        font.family: ZMUIC.ZelmoraFontsFactory.segoeUIBold.name
        font.weight: ZMUIC.ZelmoraFontsFactory.segoeUIBold.font.weight
        font.pixelSize: UI.fnt(16)
        elide: Text.ElideRight
        z: 2
    }

    MouseArea {
        id: mouseArea

        objectName: "mouseArea"
        anchors.fill: parent
        anchors.margins: 1
        hoverEnabled: true

        onClicked: function(mouse) {
            if (!canvas.containsMouse)
                return
            const left = mouse.x < width / 2
            if (left)
                root.clickedLeft()
            else
                root.clickedRight()
            if (!root.preventValueChange)
                root.isLeftActive = left
            canvas.requestPaint()
        }
    }

    Caption {
        id: titleLeft

        anchors.left: parent.left
        anchors.top: parent.top
    }

    Caption {
        id: titleRight

        x: root.width / 2
        anchors.top: parent.top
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
            c.save()
            c.clearRect(0, 0, w, h)
            const grey = Shapes.fill(c, w, h, Shapes.grey(0.55), Shapes.grey(0.6))
            const green = Shapes.fill(c, w, h, root.colorStart, root.colorEnd)

            c.beginPath()
            c.moveTo(lw, h / 2)
            c.lineTo(lw, 0.4 * h)
            c.bezierCurveTo(lw, lw, lw, lw, 0.1 * w, lw)
            c.lineTo(w / 2, lw)
            c.lineTo(w / 2, h - lw)
            c.lineTo(0.1 * w, h - lw)
            c.bezierCurveTo(lw, h - lw, lw, h - lw, lw, 0.6 * h)
            c.lineTo(lw, 0.4 * h)
            c.fillStyle = root.isLeftActive ? green : grey
            c.fill()

            c.beginPath()
            c.moveTo(w / 2, lw)
            c.lineTo(0.9 * w, lw)
            c.bezierCurveTo(w - lw, lw, w - lw, lw, w - lw, 0.4 * h)
            c.lineTo(w - lw, 0.6 * h)
            c.bezierCurveTo(w - lw, h - lw, w - lw, h - lw, 0.9 * w, h - lw)
            c.lineTo(w / 2, h - lw)
            c.lineTo(w / 2, lw)
            c.fillStyle = root.isLeftActive ? grey : green
            c.fill()

            c.beginPath()
            c.lineWidth = 2 * lw
            c.strokeStyle = Shapes.grey(0.3)
            c.moveTo(w / 2, lw + 1)
            c.lineTo(w / 2, h - lw - 1)
            c.stroke()

            // The outline stays the current path: the hit test uses it.
            c.beginPath()
            c.lineWidth = lw
            c.strokeStyle = Shapes.grey(0.4)
            Shapes.panel(c, w, h, lw)
            c.stroke()
            ctx = c
            c.restore()
        }
    }
}
