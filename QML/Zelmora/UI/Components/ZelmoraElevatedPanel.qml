import QtQuick
import Qt5Compat.GraphicalEffects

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

    Rectangle {
        id: _shape

        anchors.fill: parent
        color: _itm.color
        radius: _itm.radius
        visible: false
    }

    DropShadow {
        anchors.fill: _shape
        source: _shape
        color: _itm.shadowColor
        horizontalOffset: 0
        verticalOffset: _itm.shadowVerticalOffset
        radius: _itm.shadowBlur
        samples: 2 * _itm.shadowBlur + 1
        transparentBorder: true
        cached: true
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
