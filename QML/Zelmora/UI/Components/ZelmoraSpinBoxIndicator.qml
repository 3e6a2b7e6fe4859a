import QtQuick
import Qt5Compat.GraphicalEffects

// One step block of the spin boxes: rounded on its outer side only, with an
// icon drawn in one colour (the colour masked by the icon's alpha).
Item {
    id: _itm

    property bool outerSideLeft: true
    property color blockColor: "#C9CBD5"
    property color iconColor: "#383941"
    property string iconSource: ""

    Behavior on iconColor { ColorAnimation { duration: 75; easing.type: Easing.OutCubic } }

    Rectangle {
        anchors.fill: parent
        radius: 3
        color: _itm.blockColor
    }

    // Squares the inner corners.
    Rectangle {
        x: _itm.outerSideLeft ? 3 : 0
        width: parent.width - 3
        height: parent.height
        color: _itm.blockColor
    }

    Image {
        id: _icon

        anchors.centerIn: parent
        source: _itm.iconSource
        visible: false
    }

    Rectangle {
        id: _iconFill

        anchors.fill: _icon
        color: _itm.iconColor
        visible: false
    }

    OpacityMask {
        anchors.fill: _icon
        source: _iconFill
        maskSource: _icon
        cached: false
    }
}
