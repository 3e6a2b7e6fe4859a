import QtQuick
import QtQuick.Window
import QtQuick.Controls.Material.impl
import Zelmora.UI.Style as ZMUIS

// A stay-on-top window without decorations that draws its own rounded,
// accent-bordered panel inside a transparent margin, optionally with an
// elevation shadow. While `movable`, a press on an empty part of the panel
// drags the whole window.
Window {
    id: _itm

    property int shadowLayerOffset: _privateProperties.defaultShadowLayerOffset
    property int windowElevation: _privateProperties.defaultWindowElevation
    property color windowBackgroundColor: _privateProperties.defaultWindowBackgroundColor
    property alias content: _mainView.children
    property bool movable: true
    property bool shadowEnabled: true

    visible: true
    flags: Qt.Window | Qt.WindowStaysOnTopHint | Qt.FramelessWindowHint
    color: "transparent"

    // Every showing, the first included, opens the panel from half size.
    onVisibleChanged: {
        if (!visible)
            return
        // The first frame already shows the start, also when an earlier
        // opening is still running.
        _shadowBase.scale = 0.5
        _shadowBase.opacity = 0
        _openAnimation.restart()
    }

    Rectangle {
        id: _shadowBase

        width: _itm.width - 2 * _itm.shadowLayerOffset
        height: _itm.height - 2 * _itm.shadowLayerOffset
        x: (_itm.width - width) / 2
        y: (_itm.height - height) / 2
        // At the start of the opening until the window shows.
        scale: 0.5
        opacity: 0
        color: _itm.windowBackgroundColor
        radius: 5
        border.width: 1
        border.color: ZMUIS.ZelmoraTheme.mainColor
        layer.enabled: _itm.shadowEnabled
        layer.effect: ElevationEffect {
            elevation: _itm.windowElevation
        }

        FocusScope {
            id: _windowContent

            anchors.centerIn: parent
            width: parent.width
            height: parent.height
            focus: true

            // Takes every press on the panel that nothing above it took.
            MouseArea {
                anchors.fill: parent
                propagateComposedEvents: false
                preventStealing: true
            }

            MouseArea {
                id: _moveClicker

                property point startPoint

                anchors.fill: parent
                enabled: _itm.movable
                propagateComposedEvents: true
                preventStealing: false

                onPressed: (mouse) => {
                    startPoint = Qt.point(mouse.x, mouse.y)
                }
                onPositionChanged: (mouse) => {
                    if (!pressed)
                        return
                    // The window follows the pointer, so the pressed point stays under it.
                    _itm.x += mouse.x - startPoint.x
                    _itm.y += mouse.y - startPoint.y
                }
                onClicked: (mouse) => {
                    mouse.accepted = false
                }

                Item {
                    id: _mainView

                    anchors.fill: parent
                }
            }
        }
    }

    ParallelAnimation {
        id: _openAnimation
        objectName: "openAnimation"

        NumberAnimation { target: _shadowBase; property: "scale"; from: 0.5; to: 1.0; duration: 1500; easing.type: Easing.OutQuint }
        NumberAnimation { target: _shadowBase; property: "opacity"; from: 0; to: 1.0; duration: 1500; easing.type: Easing.OutCubic }
    }

    QtObject {
        id: _privateProperties

        readonly property int defaultShadowLayerOffset: 10
        readonly property int defaultWindowElevation: 5
        readonly property color defaultWindowBackgroundColor: "#FFFFFF"
    }
}
