import QtQuick
import Qt5Compat.GraphicalEffects

// A rectangular glow after the CSS box-shadow model (offsets, blur radius,
// spread radius), following the size and corner radius of its source.
RectangularGlow {
    id: _itm

    property int offsetX: 0
    property int offsetY: 0
    property int blurRadius: 25
    property int spreadRadius: 25
    property Item source: null
    property bool fullWidth: true
    property bool fullHeight: true

    implicitWidth: source ? source.width : (parent ? parent.width : 0)
    implicitHeight: source ? source.height : (parent ? parent.height : 0)
    width: implicitWidth + 2 * spreadRadius + (fullWidth ? 2 * cornerRadius : 0)
    height: implicitHeight + 2 * spreadRadius + (fullHeight ? 2 * cornerRadius : 0)
    x: (parent ? (parent.width - width) / 2 : 0) + offsetX
    y: (parent ? (parent.height - height) / 2 : 0) + offsetY
    glowRadius: blurRadius / 2
    spread: 0.05
    cornerRadius: blurRadius + (source && source.radius !== undefined ? source.radius : 0)
}
