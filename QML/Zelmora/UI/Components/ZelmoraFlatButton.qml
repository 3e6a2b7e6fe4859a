import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// The outlined secondary button; while pressed it fills with its border
// colour at `pressedBackgroundOpacity`.
Button {
    id: _itm

    property color textColor: _privateProperties.defaultTextColor
    property color borderColor: _privateProperties.defaultBorderColor
    property double pressedBackgroundOpacity: _privateProperties.defaultPressedBackgroundOpacity
    property int textSize: _privateProperties.defaultTextSize

    width: Math.max(80, _label.implicitWidth + 2 * 16)
    height: 30
    implicitWidth: width
    implicitHeight: height

    // Enter presses the button that holds the focus, as Space does.
    Keys.onReturnPressed: _itm.clicked()
    Keys.onEnterPressed: _itm.clicked()

    background: Rectangle {
        id: _background

        // The border colour's own alpha is not used for the fill.
        property real fillOpacity: _itm.pressed ? _itm.pressedBackgroundOpacity : 0

        radius: 5
        border.width: 1
        border.color: _itm.borderColor
        color: Qt.rgba(_itm.borderColor.r, _itm.borderColor.g, _itm.borderColor.b, fillOpacity)

        Behavior on fillOpacity { NumberAnimation { duration: 250; easing.type: Easing.OutCubic } }

        ZMUIC.ZelmoraFocusRing {
            shown: _itm.visualFocus
        }
    }

    contentItem: ZMUIC.ZelmoraLabel {
        id: _label

        type: ZMUIC.ZelmoraLabel.Type.TypePushButton
        size: _itm.textSize
        font.letterSpacing: 0
        color: _itm.textColor
        text: _itm.text
        elide: Text.ElideNone
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        opacity: _itm.enabled ? 1 : 0.5
    }

    QtObject {
        id: _privateProperties

        readonly property color defaultTextColor: ZMUIS.ZelmoraTheme.mainColor
        readonly property color defaultBorderColor: ZMUIS.ZelmoraTheme.mainColor
        readonly property double defaultPressedBackgroundOpacity: 0.24
        readonly property int defaultTextSize: UI.fnt(14)
    }
}
