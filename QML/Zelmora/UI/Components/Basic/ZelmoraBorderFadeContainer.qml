import QtQuick
import Qt5Compat.GraphicalEffects

// Draws its content through an inverted mask of up to four gradient bands
// along its edges, so the content fades out toward those edges. Mouse
// events pass on to what lies beneath.
ZelmoraMouseEventsPassItem {
    id: _itm

    property int topFadeSize: _privateProperties.defaultTopFadeSize
    property int bottomFadeSize: _privateProperties.defaultBottomFadeSize
    property int leftFadeSize: _privateProperties.defaultLeftFadeSize
    property int rightFadeSize: _privateProperties.defaultRightFadeSize
    property alias contentItem: _content.data

    // Only the source of the mask: transparent except in the bands.
    Item {
        id: _fadeMask

        anchors.fill: parent
        visible: false

        ZelmoraTransparentGradient {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: _itm.topFadeSize
            orientation: ZelmoraTransparentGradient.Orientation.TopToBottom
        }

        ZelmoraTransparentGradient {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: _itm.bottomFadeSize
            orientation: ZelmoraTransparentGradient.Orientation.BottomToTop
        }

        ZelmoraTransparentGradient {
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            width: _itm.leftFadeSize
            orientation: ZelmoraTransparentGradient.Orientation.LeftToRight
        }

        ZelmoraTransparentGradient {
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.right: parent.right
            width: _itm.rightFadeSize
            orientation: ZelmoraTransparentGradient.Orientation.RightToLeft
        }
    }

    Item {
        id: _content

        anchors.fill: parent
        layer.enabled: true
        layer.effect: OpacityMask {
            maskSource: _fadeMask
            invert: true
        }
    }

    QtObject {
        id: _privateProperties

        readonly property int defaultTopFadeSize: 0
        readonly property int defaultBottomFadeSize: 0
        readonly property int defaultLeftFadeSize: 0
        readonly property int defaultRightFadeSize: 0
    }
}
