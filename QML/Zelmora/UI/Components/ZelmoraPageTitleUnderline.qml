import QtQuick
import Zelmora.UI.Style as ZMUIS

// The accent bar under a page title: `show()` fades it in while it shrinks
// from `initialWidth` to `finalWidth`.
Item {
    id: _itm

    property int initialWidth: _privateProperties.defaultInitialWidth
    property int finalWidth: _privateProperties.defaultFinalWidth
    property int radius: _privateProperties.defaultRadius
    property color color: _privateProperties.defaultColor

    function show() {
        state = "finish"
        _showAnimation.restart()
    }

    width: initialWidth
    height: _privateProperties.barHeight
    implicitWidth: width
    implicitHeight: height
    state: "start"

    states: [
        State {
            name: "start"
            PropertyChanges { target: _bar; width: _itm.initialWidth }
        },
        State {
            name: "finish"
            PropertyChanges { target: _bar; width: _itm.finalWidth }
        }
    ]

    Rectangle {
        id: _bar

        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        height: parent.height
        color: _itm.color
        radius: _itm.radius
    }

    ParallelAnimation {
        id: _showAnimation

        NumberAnimation { target: _bar; property: "opacity"; from: 0; to: 1; duration: 275; easing.type: Easing.OutCubic }
        NumberAnimation { target: _bar; property: "width"; from: _itm.initialWidth; to: _itm.finalWidth; duration: 475; easing.type: Easing.OutCubic }
    }

    QtObject {
        id: _privateProperties

        readonly property int barHeight: 3
        readonly property int defaultInitialWidth: 66
        readonly property int defaultFinalWidth: 33
        readonly property int defaultRadius: 2
        readonly property color defaultColor: ZMUIS.ZelmoraTheme.mainColor
    }
}
