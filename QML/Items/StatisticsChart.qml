import QtQuick
import Zelmora.UI.Style as ZMUIS

// The Activity view's donut chart: one ring slice per value, in the order
// given, clockwise from twelve o'clock, each in the palette colour of its
// position and labelled with its rounded percentage from 3 % up. The view
// gives the values largest first, so the slices shrink clockwise.
Canvas {
    id: _itm

    // Fractions of the whole (together 1, or all 0), in drawing order.
    property var values: []
    // Pairs of colours; a slice is painted in the first of its pair.
    property var colors: []
    property real centerWidth: width / 2
    property real centerHeight: height / 2
    property real radius: Math.min(width / 1.2, height / 1.2) / 2 - 2

    // What a paint draws, slice by slice: start and end angle, the colour's
    // index, and the label with its pixel size (0: none) and centre.
    function sliceLayout() {
        const slices = []
        if (radius < 0.5 || !colors || colors.length === 0 || !values || values.length === 0)
            return slices
        const outer = radius
        const inner = 0.5 * radius
        let sum = 0
        for (let i = 0; i < values.length; ++i) {
            const v = values[i]
            if (!(v > 0))
                continue
            const a0 = sum * 2 * Math.PI - Math.PI / 2
            const a1 = a0 + v * 2 * Math.PI
            const percent = Math.round(v * 100)
            const middle = (a0 + a1) / 2
            const labelRadius = (inner + outer) / 2
            slices.push({
                startAngle: a0,
                endAngle: a1,
                colorIndex: i % colors.length,
                label: percent >= 3 ? percent + "%" : "",
                fontSize: percent < 3 ? 0 : (v >= 0.1 ? 20 : (v < 0.05 ? 12 : 16)),
                labelX: centerWidth + labelRadius * Math.cos(middle),
                labelY: centerHeight + labelRadius * Math.sin(middle)
            })
            sum += v
        }
        return slices
    }

    antialiasing: true

    onValuesChanged: requestPaint()
    onColorsChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        ctx.clearRect(0, 0, width, height)
        const outer = radius
        const inner = 0.5 * radius
        const slices = sliceLayout()
        for (const slice of slices) {
            // Each circle in two halves: the canvas draws an arc of a whole
            // turn as nothing, and a single share of 1 is a whole ring.
            const middle = (slice.startAngle + slice.endAngle) / 2
            ctx.beginPath()
            ctx.moveTo(centerWidth + inner * Math.cos(slice.startAngle), centerHeight + inner * Math.sin(slice.startAngle))
            ctx.lineTo(centerWidth + outer * Math.cos(slice.startAngle), centerHeight + outer * Math.sin(slice.startAngle))
            ctx.arc(centerWidth, centerHeight, outer, slice.startAngle, middle, false)
            ctx.arc(centerWidth, centerHeight, outer, middle, slice.endAngle, false)
            ctx.lineTo(centerWidth + inner * Math.cos(slice.endAngle), centerHeight + inner * Math.sin(slice.endAngle))
            ctx.arc(centerWidth, centerHeight, inner, slice.endAngle, middle, true)
            ctx.arc(centerWidth, centerHeight, inner, middle, slice.startAngle, true)
            ctx.closePath()
            ctx.fillStyle = colors[slice.colorIndex][0]
            ctx.fill()
            // Right after its own slice: the next slice paints over what reaches into it.
            if (slice.fontSize > 0) {
                ctx.font = slice.fontSize + "px \"Liberation Sans\""
                ctx.fillStyle = ZMUIS.ZelmoraTheme.statisticsChartLabelColor
                ctx.textAlign = "center"
                ctx.textBaseline = "middle"
                ctx.fillText(slice.label, slice.labelX, slice.labelY)
            }
        }
    }
}
