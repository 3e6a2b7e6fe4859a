import QtQuick
import Qt5Compat.GraphicalEffects

// A band that runs from `baseColor` at the edge named first in
// `orientation` to full transparency at the other.
LinearGradient {
    id: _itm

    enum Orientation {
        TopToBottom,
        BottomToTop,
        LeftToRight,
        RightToLeft
    }

    property color baseColor: _privateProperties.defaultBaseColor
    property var orientation: _privateProperties.defaultOrientation

    start: Qt.point(0, 0)
    end: _privateProperties.vertical ? Qt.point(0, height) : Qt.point(width, 0)
    cached: false
    gradient: Gradient {
        GradientStop { position: 0.0; color: _privateProperties.opaqueAtStart ? _itm.baseColor : "transparent" }
        GradientStop { position: 1.0; color: _privateProperties.opaqueAtStart ? "transparent" : _itm.baseColor }
    }

    QtObject {
        id: _privateProperties

        readonly property color defaultBaseColor: "#ffffff"
        readonly property var defaultOrientation: ZelmoraTransparentGradient.Orientation.TopToBottom
        readonly property bool vertical: _itm.orientation === ZelmoraTransparentGradient.Orientation.TopToBottom
                                         || _itm.orientation === ZelmoraTransparentGradient.Orientation.BottomToTop
        readonly property bool opaqueAtStart: _itm.orientation === ZelmoraTransparentGradient.Orientation.TopToBottom
                                              || _itm.orientation === ZelmoraTransparentGradient.Orientation.LeftToRight
    }
}
