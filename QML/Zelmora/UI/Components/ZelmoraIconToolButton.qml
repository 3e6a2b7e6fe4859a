import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Zelmora.UI.Components as ZMUIC

// A square icon-only button. The icon image serves only as a mask, so it
// always shows in the one colour `iconColor` (`iconPressedColor` while down).
AbstractButton {
    id: _itm

    property string iconSource: ""
    property int iconSize: Math.min(implicitWidth, implicitHeight)
    property color iconColor: _privateProperties.defaultIconColor
    property color iconPressedColor: _privateProperties.defaultIconPressedColor
    property int backgroundBorderWidth: _privateProperties.defaultBackgroundBorderWidth
    property color pressedBackgroundColor: _privateProperties.defaultPressedBackgroundColor
    property color pressedBackgroundBorderColor: _privateProperties.defaultPressedBackgroundBorderColor
    property color backgroundColor: _privateProperties.defaultBackgroundColor
    property color backgroundBorderColor: _privateProperties.defaultBackgroundBorderColor

    // Enter presses the button that holds the focus, as Space does.
    Keys.onReturnPressed: _itm.clicked()
    Keys.onEnterPressed: _itm.clicked()

    background: Rectangle {
        radius: 3
        color: _itm.down ? _itm.pressedBackgroundColor : _itm.backgroundColor
        border.width: _itm.backgroundBorderWidth
        border.color: _itm.down ? _itm.pressedBackgroundBorderColor : _itm.backgroundBorderColor

        Behavior on color { ColorAnimation { duration: 225; easing.type: Easing.OutCubic } }

        ZMUIC.ZelmoraFocusRing {
            innerRadius: 3
            shown: _itm.visualFocus
        }
    }

    contentItem: Item {
        Image {
            id: _iconImage

            anchors.centerIn: parent
            width: _itm.iconSize
            height: _itm.iconSize
            sourceSize.width: _itm.iconSize
            sourceSize.height: _itm.iconSize
            fillMode: Image.PreserveAspectFit
            smooth: true
            source: _itm.iconSource
            visible: false
        }

        Rectangle {
            id: _iconFill

            anchors.centerIn: parent
            width: _itm.iconSize
            height: _itm.iconSize
            color: _itm.down ? _itm.iconPressedColor : _itm.iconColor
            visible: false

            Behavior on color { ColorAnimation { duration: 75; easing.type: Easing.OutCubic } }
        }

        OpacityMask {
            anchors.centerIn: parent
            width: _itm.iconSize
            height: _itm.iconSize
            source: _iconFill
            maskSource: _iconImage
            cached: false
        }
    }

    QtObject {
        id: _privateProperties

        readonly property color defaultIconColor: "#383941"
        readonly property color defaultIconPressedColor: "#4F97F0"
        readonly property int defaultBackgroundBorderWidth: 1
        readonly property color defaultPressedBackgroundColor: "#1F4F97F0"
        readonly property color defaultPressedBackgroundBorderColor: "#1F4F97F0"
        readonly property color defaultBackgroundColor: "transparent"
        readonly property color defaultBackgroundBorderColor: "#1F4F97F0"
    }
}
