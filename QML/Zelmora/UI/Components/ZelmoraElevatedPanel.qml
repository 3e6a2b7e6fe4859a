import QtQuick

// The raised surface of the library: a rounded rectangle with a soft drop
// shadow below it. It takes no input; children stack above the surface.
Item {
    id: _itm

    property color color: _privateProperties.defaultColor
    property int radius: _privateProperties.defaultRadius
    property int shadowVerticalOffset: _privateProperties.defaultShadowVerticalOffset
    property int shadowBlur: _privateProperties.defaultShadowBlur
    property color shadowColor: _privateProperties.defaultShadowColor
    property alias contentItem: _content.children

    // The shadow comes drawn from the image provider, once per size and
    // colour: a blur effect renders it through layers and compiles a shader
    // per radius, the most of a shown window's memory and of its first frame.
    // A shape larger than the blur's reach is drawn as nine pieces of a small
    // one, whose middle rows and columns are the same all along.
    BorderImage {
        objectName: "elevatedPanelShadow"

        readonly property int blur: Math.max(0, _itm.shadowBlur)
        readonly property int corner: Math.max(0, Math.min(_itm.radius, Math.floor(Math.min(_itm.width, _itm.height) / 2)))
        readonly property int edge: corner + 2 * blur
        readonly property int pieces: 2 * (corner + blur) + 2
        readonly property bool nine: _itm.width >= pieces && _itm.height >= pieces

        x: -blur
        y: -blur + Math.round(_itm.shadowVerticalOffset)
        width: _itm.width + 2 * blur
        height: _itm.height + 2 * blur
        border.left: nine ? edge : 0
        border.right: nine ? edge : 0
        border.top: nine ? edge : 0
        border.bottom: nine ? edge : 0
        // The shape's own alpha is how much of it casts the shadow.
        opacity: _itm.color.a
        visible: source != ""
        // Read from the panel at once: a size on its way through the
        // properties above must not reach the provider.
        source: {
            const width = Math.round(_itm.width)
            const height = Math.round(_itm.height)
            if (width < 1 || height < 1 || _itm.shadowColor.a === 0)
                return ""
            const blur = Math.max(0, _itm.shadowBlur)
            const corner = Math.max(0, Math.min(_itm.radius, Math.floor(Math.min(width, height) / 2)))
            const pieces = 2 * (corner + blur) + 2
            const shape = width >= pieces && height >= pieces ? pieces + "x" + pieces : width + "x" + height
            return "image://shadow/" + String(_itm.shadowColor).slice(1) + "/" + blur + "/" + corner + "/" + shape
        }
    }

    Rectangle {
        objectName: "elevatedPanelSurface"

        anchors.fill: parent
        color: _itm.color
        radius: _itm.radius
        // Edges at a fraction of a pixel blend as the blurred shape's did.
        antialiasing: true
    }

    Item {
        id: _content

        anchors.fill: parent
    }

    QtObject {
        id: _privateProperties

        readonly property color defaultColor: "#FFFFFF"
        readonly property int defaultRadius: 0
        readonly property int defaultShadowVerticalOffset: 3
        readonly property int defaultShadowBlur: 23
        readonly property color defaultShadowColor: "#1A1E1E1E"
    }
}
