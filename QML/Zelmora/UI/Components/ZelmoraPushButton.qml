import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// The accent button: a diagonal gradient on a rounded face with a soft glow
// below it. Pressing washes the face over to the bottom colour.
AbstractButton {
    id: _itm

    property color backgroundColorTopGradient: _privateProperties.defaultBackgroundColorTopGradient
    property color backgroundColorBottomGradient: _privateProperties.defaultBackgroundColorBottomGradient
    property color textColor: _privateProperties.defaultTextColor
    property double gradientFluctuationOnPress: _privateProperties.defaultGradientFluctuationOnPress
    property int textSize: _privateProperties.defaultTextSize
    property bool shadowVisible: true
    property bool loaded: false

    width: Math.max(80, _label.implicitWidth + 2 * 16)
    height: 30
    implicitWidth: width
    implicitHeight: height

    Component.onCompleted: loaded = true
    // Enter presses the button that holds the focus, as Space does.
    Keys.onReturnPressed: _itm.clicked()
    Keys.onEnterPressed: _itm.clicked()

    background: Item {
        Item {
            id: _glow

            property int offset: _itm.down ? 1 : 4

            visible: _itm.shadowVisible
            x: 11
            width: parent.width - 2 * 11
            height: 21
            y: parent.height + offset - height

            Behavior on offset { NumberAnimation { duration: 150; easing.type: Easing.Linear } }

            Rectangle {
                id: _glowShape

                anchors.fill: parent
                radius: 8
                color: ZMUIS.ZelmoraTheme.secondColor
                visible: false
            }

            FastBlur {
                anchors.fill: _glowShape
                source: _glowShape
                radius: 40
                transparentBorder: true
                opacity: 0.34
            }
        }

        // The gradient runs over a larger layer that is then scaled onto the face.
        LinearGradient {
            id: _gradient

            width: parent.width + 2 * 100
            height: parent.height + 40 + 60
            visible: false
            start: Qt.point(0, 0)
            end: Qt.point(width, height)
            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: _itm.down ? _itm.backgroundColorBottomGradient : _itm.backgroundColorTopGradient
                    Behavior on color { ColorAnimation { duration: 300; easing.type: Easing.OutCubic } }
                }
                GradientStop {
                    position: _itm.down ? _itm.gradientFluctuationOnPress : 0
                    color: _itm.down ? _itm.backgroundColorBottomGradient : _itm.backgroundColorTopGradient
                    Behavior on color { ColorAnimation { duration: 300; easing.type: Easing.OutCubic } }
                    Behavior on position { NumberAnimation { duration: 475; easing.type: Easing.OutCubic } }
                }
                GradientStop {
                    position: 1
                    color: _itm.backgroundColorBottomGradient
                }
            }
        }

        Rectangle {
            id: _faceShape

            anchors.fill: parent
            radius: 5
            visible: false
        }

        OpacityMask {
            anchors.fill: parent
            source: _gradient
            maskSource: _faceShape
        }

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
        opacity: _itm.enabled ? 1 : 0.7
    }

    QtObject {
        id: _privateProperties

        readonly property color defaultBackgroundColorTopGradient: ZMUIS.ZelmoraTheme.secondColor
        readonly property color defaultBackgroundColorBottomGradient: ZMUIS.ZelmoraTheme.mainColor
        readonly property color defaultTextColor: "#FFFFFF"
        readonly property double defaultGradientFluctuationOnPress: 0.5
        readonly property int defaultTextSize: UI.fnt(14)
    }
}
