import QtQuick
import QtQuick.Templates as T

// A thin scroll bar: a 5 px track with a rounded handle that the user can
// drag. With `showOnlyIfActive` it stays faint while the view rests.
T.ScrollBar {
    id: _itm

    property color indicatorColor: _privateProperties.defaultIndicatorColor
    property int indicatorRadius: _privateProperties.defaultIndicatorRadius
    property color backgroundColor: _privateProperties.defaultBackgroundColor
    property bool showOnlyIfActive: false

    orientation: _privateProperties.defaultOrientation
    minimumSize: _privateProperties.defaultMinimumSize
    padding: 0
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitContentHeight + topPadding + bottomPadding)

    contentItem: ZelmoraScrollBarPart {
        control: _itm
        handle: true
    }

    background: ZelmoraScrollBarPart {
        control: _itm
    }

    QtObject {
        id: _privateProperties

        readonly property color defaultIndicatorColor: "#CC383941"
        readonly property color defaultBackgroundColor: "#1F383941"
        readonly property int defaultOrientation: Qt.Vertical
        readonly property real defaultMinimumSize: 0.2
        readonly property int defaultIndicatorRadius: 4
    }
}
