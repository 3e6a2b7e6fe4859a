import QtQuick
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Components.Generic as ZMUICG
import Zelmora.UI.Style as ZMUIS

// A square icon button: a faint outlined square with a centred, recoloured
// icon and no text. A layout sees it as `size` x `size`.
ZMUICG.ZelmoraPushButton {
    id: _itm

    property string iconSource: ""
    property int size: 24
    property int iconSize: 16
    property color borderColor: ZMUIS.ZelmoraTheme.zelmoraToolButtonBorderColor
    property color borderActiveColor: ZMUIS.ZelmoraTheme.zelmoraToolButtonBorderActiveColor
    property color backgroundColor: ZMUIS.ZelmoraTheme.zelmoraToolButtonBackgroundColor
    property color backgroundActiveColor: ZMUIS.ZelmoraTheme.zelmoraToolBackgroundActiveColor
    property color iconColor: ZMUIS.ZelmoraTheme.zelmoraToolButtonIconColor
    property color iconActiveColor: ZMUIS.ZelmoraTheme.zelmoraToolButtonIconActiveColor
    property int borderRadius: _privateProperties.defaultBorderRadius

    width: size
    height: size
    implicitWidth: width
    implicitHeight: height

    contentItem: Item {}

    background: Rectangle {
        radius: _itm.borderRadius
        color: _itm.pressed ? _itm.backgroundActiveColor : _itm.backgroundColor
        border.width: 1
        border.color: _itm.pressed ? _itm.borderActiveColor : _itm.borderColor

        Behavior on color { ColorAnimation { duration: 225; easing.type: Easing.OutCubic } }

        ZMUIC.ZelmoraIcon {
            anchors.centerIn: parent
            width: _itm.iconSize
            height: _itm.iconSize
            source: _itm.iconSource
            clickable: false
            color: _itm.pressed ? _itm.iconActiveColor : _itm.iconColor

            Behavior on color { ColorAnimation { duration: 75; easing.type: Easing.OutCubic } }
        }
    }

    QtObject {
        id: _privateProperties

        readonly property int defaultBorderRadius: 3
    }
}
