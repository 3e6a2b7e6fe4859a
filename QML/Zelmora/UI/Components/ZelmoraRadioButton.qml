import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// The themed radio button: a ring whose dot grows in when checked. Its
// implicit size counts only the label and the padding; ring and gap are drawn
// beyond it, so screens space these buttons apart.
RadioButton {
    id: _itm

    property color textColor: _privateProperties.defaultTextColor
    property color frameColor: _privateProperties.defaultFrameColor
    property color activeColor: _privateProperties.defaultActiveColor
    property int indicatorSize: _privateProperties.defaultIndicatorSize
    property alias label: _label

    padding: 6
    state: checked ? "checked" : "unchecked"

    // Sized without an implicit size, so it adds nothing to the control's.
    indicator: Item {
        x: 0
        y: (_itm.height - height) / 2
        width: _itm.indicatorSize
        height: _itm.indicatorSize

        Rectangle {
            id: _ring

            anchors.fill: parent
            radius: width / 2
            color: "transparent"
            border.width: 2
            border.color: _itm.checked ? _itm.activeColor : _itm.frameColor
            opacity: _itm.checked ? 1.0 : 0.8

            Behavior on border.color {
                ColorAnimation { duration: 100; easing.type: Easing.OutCubic }
            }

            Rectangle {
                id: _dot

                anchors.centerIn: parent
                width: _itm.indicatorSize - 8
                height: width
                radius: width / 2
                color: _itm.checked ? _itm.activeColor : _itm.frameColor
                opacity: _itm.checked ? 1.0 : 0.8
                scale: _itm.checked ? 1.0 : 0.0

                Behavior on scale {
                    NumberAnimation { duration: 240; easing.type: Easing.OutCubic }
                }
            }
        }

        ZMUIC.ZelmoraFocusRing {
            innerRadius: _itm.indicatorSize / 2
            shown: _itm.visualFocus
        }
    }

    contentItem: Item {
        implicitWidth: _label.implicitWidth
        implicitHeight: _label.implicitHeight

        ZMUIC.ZelmoraLabel {
            id: _label

            x: _itm.indicatorSize + 15 - _itm.leftPadding
            anchors.verticalCenter: parent.verticalCenter
            type: ZMUIC.ZelmoraLabel.Type.TypeRadioButton
            font.letterSpacing: 0
            color: _itm.textColor
            text: _itm.text
            elide: Text.ElideNone
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            opacity: _itm.enabled ? 0.8 : 0.5
        }
    }

    transitions: Transition {
        from: "checked,unchecked"
        to: "checked,unchecked"

        SequentialAnimation {
            NumberAnimation { target: _ring; property: "scale"; to: 1 - 2 / _itm.indicatorSize; duration: 120; easing.type: Easing.Linear }
            NumberAnimation { target: _ring; property: "scale"; to: 1; duration: 120; easing.type: Easing.Linear }
        }
    }

    QtObject {
        id: _privateProperties

        readonly property color defaultTextColor: "#383941"
        readonly property color defaultFrameColor: "#383941"
        readonly property color defaultActiveColor: ZMUIS.ZelmoraTheme.mainColor
        readonly property int defaultIndicatorSize: 22
    }
}
