import QtQuick

// A small triangle pointing up with rounded corners: the round joins of a
// stroke as wide as `radius` round it off. Owners rotate it to point it
// elsewhere.
Canvas {
    id: _itm

    property real triangleWidth: 12.0
    property real triangleHeight: 12.0
    property real radius: 2.0
    property color color: "white"

    width: triangleWidth
    height: triangleHeight
    antialiasing: true
    smooth: true
    contextType: "2d"

    onPaint: {
        const ctx = getContext("2d")
        const r = radius
        const w = triangleWidth
        const h = triangleHeight
        ctx.reset()
        ctx.strokeStyle = color
        ctx.fillStyle = color
        ctx.lineJoin = "round"
        ctx.lineWidth = r
        ctx.beginPath()
        ctx.moveTo(w / 2, r)
        ctx.lineTo(w - r, h - r)
        ctx.lineTo(r, h - r)
        ctx.closePath()
        ctx.stroke()
        ctx.fill()
    }
}
