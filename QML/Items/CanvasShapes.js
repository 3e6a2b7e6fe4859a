.pragma library

// The outlines and shades the painted buttons of this folder share. Each
// outline function adds subpaths to the context's current path; the caller
// begins the path and strokes or fills it.

// A pill: two straight edges lw inside the top and bottom, joined by half
// circles around the centres of the end caps.
function pill(ctx, w, h, lw) {
    const r = h / 2
    ctx.moveTo(r, lw)
    ctx.lineTo(w - r, lw)
    ctx.arc(w - r, h / 2, r - lw, -Math.PI / 2, Math.PI / 2, false)
    ctx.moveTo(w - r, h - lw)
    ctx.lineTo(r, h - lw)
    ctx.arc(r, h / 2, r - lw, Math.PI / 2, -Math.PI / 2, false)
}

// A panel lw inside the item whose corners are cut by curves pulled towards
// the corner points, from 40 % of the height down each side to 10 % of the
// width along the top and bottom.
function panel(ctx, w, h, lw) {
    ctx.moveTo(lw, h / 2)
    ctx.lineTo(lw, 0.4 * h)
    ctx.bezierCurveTo(lw, lw, lw, lw, 0.1 * w, lw)
    ctx.lineTo(0.9 * w, lw)
    ctx.bezierCurveTo(w - lw, lw, w - lw, lw, w - lw, 0.4 * h)
    ctx.lineTo(w - lw, 0.6 * h)
    ctx.bezierCurveTo(w - lw, h - lw, w - lw, h - lw, 0.9 * w, h - lw)
    ctx.lineTo(0.1 * w, h - lw)
    ctx.bezierCurveTo(lw, h - lw, lw, h - lw, lw, 0.6 * h)
    ctx.lineTo(lw, 0.4 * h)
}

// An opaque colour of the given channels times a factor, each clamped to 1.
function shade(red, green, blue, factor) {
    return Qt.rgba(Math.min(1, red * factor), Math.min(1, green * factor), Math.min(1, blue * factor), 1)
}

function grey(level, factor) {
    return shade(level, level, level, factor === undefined ? 1 : factor)
}

// The diagonal gradient of the painted fills: from the top left corner to
// the middle of the right edge, with its stops at 0.3 and 0.7.
function fill(ctx, w, h, first, second) {
    const gradient = ctx.createLinearGradient(0, 0, w, h / 2)
    gradient.addColorStop(0.3, first)
    gradient.addColorStop(0.7, second)
    return gradient
}

// The colour factor of a button under the pointer: brighter over its shape,
// darker while pressed there.
function pointerFactor(inside, pressed) {
    return inside ? (pressed ? 0.9 : 1.1) : 1.0
}
