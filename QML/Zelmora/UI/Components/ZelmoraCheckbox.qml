import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// The themed check box: a square that fills with the accent colour and shows
// a white tick, pulsing 2 px smaller and back on every change.
CheckBox {
    id: _itm

    property color textColor: _privateProperties.defaultTextColor
    property color frameColor: _privateProperties.defaultFrameColor
    property color activeColor: _privateProperties.defaultActiveColor
    property bool smallMargin: false
    property alias wrapMode: _label.wrapMode
    property alias label: _label

    readonly property int _gap: smallMargin ? 5 : 15

    width: _privateProperties.squareSize + 15 + _label.implicitWidth
    implicitWidth: width
    implicitHeight: _label.implicitHeight + topPadding + bottomPadding
    padding: 6
    leftPadding: 0
    rightPadding: 0
    state: checked ? "checked" : "unchecked"

    indicator: Rectangle {
        id: _square

        x: 0
        y: (_itm.height - height) / 2
        width: _privateProperties.squareSize
        height: _privateProperties.squareSize
        radius: 2
        color: "transparent"
        border.width: _itm.checked ? _privateProperties.squareSize / 2 : 2
        border.color: _itm.checked ? _itm.activeColor : _itm.frameColor
        opacity: _itm.enabled ? (_itm.checked ? 1.0 : 0.8) : (_itm.checked ? 0.7 : 0.5)

        Behavior on border.width {
            NumberAnimation { duration: 100; easing.type: Easing.OutCubic }
        }
        Behavior on border.color {
            ColorAnimation { duration: 100; easing.type: Easing.OutCubic }
        }

        Image {
            id: _tick

            width: 12
            height: 12
            x: (parent.width - width) / 2
            y: (parent.height - height) / 2 - 1
            sourceSize.width: 12
            sourceSize.height: 12
            fillMode: Image.PreserveAspectFit
            source: "qrc:/resources/icons/checkbox_selected_icon.svg"
            scale: _itm.checked ? 1 : 0

            Behavior on scale {
                NumberAnimation { duration: 100; easing.type: Easing.Linear }
            }
        }
    }

    contentItem: Item {
        ZMUIC.ZelmoraLabel {
            id: _label

            x: _privateProperties.squareSize + _itm._gap
            width: wrapMode === Text.NoWrap ? implicitWidth : Math.max(0, Math.min(implicitWidth, _itm.width - x))
            anchors.verticalCenter: parent.verticalCenter
            type: ZMUIC.ZelmoraLabel.Type.TypeCheckbox
            font.letterSpacing: 0
            color: _itm.textColor
            text: _itm.text
            elide: Text.ElideNone
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            opacity: _itm.enabled ? 1 : 0.6
        }
    }

    ZMUIC.ZelmoraFocusRing {
        anchors.fill: _square
        innerRadius: 2
        shown: _itm.visualFocus
    }

    transitions: Transition {
        from: "checked,unchecked"
        to: "checked,unchecked"

        SequentialAnimation {
            NumberAnimation { target: _square; property: "scale"; to: 1 - 2 / _privateProperties.squareSize; duration: 120; easing.type: Easing.Linear }
            NumberAnimation { target: _square; property: "scale"; to: 1; duration: 120; easing.type: Easing.Linear }
        }
    }

    QtObject {
        id: _privateProperties

        readonly property int squareSize: 18
        readonly property color defaultTextColor: ZMUIS.ZelmoraTheme.checkboxTextColor
        readonly property color defaultFrameColor: ZMUIS.ZelmoraTheme.checkboxFrameColor
        readonly property color defaultActiveColor: ZMUIS.ZelmoraTheme.checkboxActiveColor
    }
}
