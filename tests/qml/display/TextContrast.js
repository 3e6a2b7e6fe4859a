.pragma library

// Text contrast measured on a rendered picture: for every shown text of a
// tree, the colour around the text's painted box is its ground and the pixel
// of the box farthest from it in luminance its ink; their WCAG contrast
// ratio is read against AA (4.5:1, 3:1 for large text).

function luminance(c) {
    const lin = v => v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b)
}

function ratio(a, b) {
    const la = luminance(a) + 0.05, lb = luminance(b) + 0.05
    return Math.max(la, lb) / Math.min(la, lb)
}

// Words, not symbols or emoji: those are pictures more than text.
function hasWords(text) {
    return /[A-Za-z0-9]/.test(text)
}

function shownTexts(item, found) {
    found = found || []
    // A disabled control's words need no contrast (WCAG leaves inactive
    // controls out).
    if (!item || !item.visible || item.opacity < 0.99 || item.enabled === false)
        return found
    if (item.text !== undefined && typeof item.text === "string" && hasWords(item.text)
            && item.contentWidth !== undefined && item.font !== undefined && item.width > 0 && item.height > 0)
        found.push(item)
    const children = item.children || []
    for (let i = 0; i < children.length; ++i)
        shownTexts(children[i], found)
    return found
}

// The painted box of a text in the picture's coordinates, clipped to it.
function box(text, root, image) {
    const w = Math.min(text.width, text.contentWidth), h = Math.min(text.height, text.contentHeight)
    let x = 0
    if (text.horizontalAlignment === 4 /* AlignHCenter */)
        x = (text.width - w) / 2
    else if (text.horizontalAlignment === 2 /* AlignRight */)
        x = text.width - w
    let y = 0
    if (text.verticalAlignment === 128 /* AlignVCenter */)
        y = (text.height - h) / 2
    else if (text.verticalAlignment === 64 /* AlignBottom */)
        y = text.height - h
    const at = text.mapToItem(root, x, y)
    let x0 = Math.max(0, Math.floor(at.x)), y0 = Math.max(0, Math.floor(at.y))
    let x1 = Math.min(image.width, Math.ceil(at.x + w)), y1 = Math.min(image.height, Math.ceil(at.y + h))
    // Only what the clipping views around it let through is drawn.
    for (let up = text.parent; up && up !== root; up = up.parent) {
        if (!up.clip)
            continue
        const corner = up.mapToItem(root, 0, 0)
        x0 = Math.max(x0, Math.ceil(corner.x))
        y0 = Math.max(y0, Math.ceil(corner.y))
        x1 = Math.min(x1, Math.floor(corner.x + up.width))
        y1 = Math.min(y1, Math.floor(corner.y + up.height))
    }
    // A text cut by its view is read only where it shows whole.
    if (y1 - y0 < h - 1)
        return {x0: 0, y0: 0, x1: 0, y1: 0}
    return {x0: x0, y0: y0, x1: x1, y1: y1}
}

// {text, ratio, needed} of one text, or null where nothing of it is drawn.
// The ground is the most common colour along the box's top and bottom rows.
function measure(text, root, image) {
    const b = box(text, root, image)
    if (b.x1 - b.x0 < 2 || b.y1 - b.y0 < 4)
        return null
    const counts = {}
    let ground = null, most = 0
    for (const y of [b.y0, b.y1 - 1]) {
        for (let x = b.x0; x < b.x1; x += 2) {
            const p = image.pixel(x, y)
            const key = p.toString()
            counts[key] = (counts[key] || 0) + 1
            if (counts[key] > most) {
                most = counts[key]
                ground = p
            }
        }
    }
    // The ink: the pixel of the box farthest in luminance from the ground.
    const groundLight = luminance(ground) + 0.05
    let darkest = groundLight, lightest = groundLight
    for (let y = b.y0 + 1; y < b.y1 - 1; ++y) {
        for (let x = b.x0; x < b.x1; ++x) {
            const l = luminance(image.pixel(x, y)) + 0.05
            if (l < darkest)
                darkest = l
            else if (l > lightest)
                lightest = l
        }
    }
    const best = Math.max(groundLight / darkest, lightest / groundLight)
    const large = text.font.pixelSize >= 24 || (text.font.bold && text.font.pixelSize >= 19)
    return {text: text.text, ratio: best, needed: large ? 3 : 4.5, ground: ground, box: b}
}

// The antialiased edges of small glyphs never reach their full colour: the
// measured ink of a text whose colours meet AA reads up to a tenth lower.
const allowance = 0.9

// The texts of a tree below AA on the picture, as readable lines; `kept`
// lists texts whose fixed colours are known to stay below it.
function belowAA(root, image, kept) {
    const low = []
    for (const text of shownTexts(root)) {
        if (kept && kept.indexOf(text.text) >= 0)
            continue
        const m = measure(text, root, image)
        if (m && m.ratio < m.needed * allowance)
            low.push("\"" + m.text.substring(0, 40) + "\" " + m.ratio.toFixed(2) + ":1 on " + m.ground
                     + " at " + m.box.x0 + "," + m.box.y0 + "-" + m.box.x1 + "," + m.box.y1)
    }
    return low
}
