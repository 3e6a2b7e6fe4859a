import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// The hint bubble of a control: centred on its parent, below it or (any
// other alignment) above it, entering with a short fade and grow. Hiding
// and closing by time-out or by the close policy are immediate.
ToolTip {
    id: _itm

    property color backgroundColor: _privateProperties.defaultBackgroundColor
    property color textColor: _privateProperties.defaultTextColor
    property var alignment: _privateProperties.defaultAlignment

    modal: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent | Popup.CloseOnReleaseOutsideParent
    x: parent ? (parent.width - width) / 2 : 0
    y: alignment === Qt.AlignBottom ? (parent ? parent.height : 0) + 5 : -height - 5

    // The entrance is the bubble's own animation, not the popup's.
    enter: null
    exit: null

    // Modal without dimming: the window keeps its look but takes no input.
    Overlay.modal: Item {}

    onVisibleChanged: _entrance.restart()

    contentItem: Item {
        implicitWidth: _label.implicitWidth
        implicitHeight: _label.height

        ZMUIC.ZelmoraLabel {
            id: _label

            width: Math.min(implicitWidth, _privateProperties.maximumBubbleWidth - 2 * _privateProperties.textMargin)
            x: (parent.width - width) / 2
            anchors.verticalCenter: parent.verticalCenter
            type: ZMUIC.ZelmoraLabel.Type.TypeNormal
            size: UI.fnt(14)
            font.letterSpacing: 0
            lineHeightMode: Text.FixedHeight
            lineHeight: 19
            color: _itm.textColor
            text: _itm.text
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideNone
        }
    }

    background: Item {
        Rectangle {
            id: _bubble

            width: Math.min(_label.implicitWidth + 2 * _privateProperties.textMargin, _privateProperties.maximumBubbleWidth)
            height: Math.max(32, _label.height + 18)
            x: (parent.width - width) / 2
            y: (parent.height - height) / 2
            radius: 4
            color: _itm.backgroundColor

            // Grows from the middle of its top edge.
            transform: Scale {
                id: _bubbleScale

                origin.x: _bubble.width / 2
                origin.y: 0
            }
        }
    }

    ParallelAnimation {
        id: _entrance

        NumberAnimation {
            target: _bubble
            property: "opacity"
            from: 0.0
            to: 1.0
            duration: 150
            easing.type: Easing.Bezier
            easing.bezierCurve: ZMUIC.ZelmoraAnimationInterpolatorFactory.deccelerateCubicInterpolator
        }
        NumberAnimation {
            target: _bubbleScale
            properties: "xScale,yScale"
            from: 0.8
            to: 1.0
            duration: 150
            easing.type: Easing.Bezier
            easing.bezierCurve: ZMUIC.ZelmoraAnimationInterpolatorFactory.deccelerateCubicInterpolator
        }
        NumberAnimation {
            target: _label
            property: "opacity"
            from: 0.0
            to: 1.0
            duration: 150
            easing.type: Easing.Bezier
            easing.bezierCurve: ZMUIC.ZelmoraAnimationInterpolatorFactory.deccelerateCubicInterpolator
        }
    }

    QtObject {
        id: _privateProperties

        readonly property color defaultBackgroundColor: ZMUIS.ZelmoraTheme.mainColor
        readonly property color defaultTextColor: "#FFFFFF"
        readonly property var defaultAlignment: Qt.AlignBottom
        readonly property int maximumBubbleWidth: 320
        readonly property int textMargin: 16
    }
}
