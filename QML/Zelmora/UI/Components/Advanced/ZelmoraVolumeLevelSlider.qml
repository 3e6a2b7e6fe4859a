import QtQuick
import QtQuick.Controls
import Zelmora.UI.Style as ZMUIS

// A vertical level slider: a thin track with a pill-shaped handle that
// grows while it is pressed. The lowest level sits at the bottom.
Slider {
    id: _itm

    property color backgroundColor: ZMUIS.ZelmoraTheme.zelmoraVolumeLevelSliderBackgroundColor
    property color handleColor: ZMUIS.ZelmoraTheme.zelmoraVolumeLevelSliderrHandleColor
    property color handleActiveColor: ZMUIS.ZelmoraTheme.zelmoraVolumeLevelSliderHandleActiveColor
    property int backgroundWidth: 2
    property int backgroundRadius: 2
    property int handleWidth: 24
    property int handleHeight: 8
    property int handleActiveHeight: 12

    orientation: Qt.Vertical
    snapMode: Slider.NoSnap
    topPadding: 0
    bottomPadding: 0

    background: Rectangle {
        x: (_itm.width - width) / 2
        y: 0
        width: _itm.backgroundWidth
        height: _itm.height
        radius: _itm.backgroundRadius
        color: _itm.backgroundColor
    }

    handle: Rectangle {
        x: (_itm.width - width) / 2
        y: _itm.visualPosition * (_itm.availableHeight - height)
        implicitWidth: _itm.handleWidth
        implicitHeight: _itm.pressed ? _itm.handleActiveHeight : _itm.handleHeight
        radius: implicitHeight / 2
        color: _itm.pressed ? _itm.handleActiveColor : _itm.handleColor

        Behavior on implicitHeight { SmoothedAnimation { duration: 250 } }
    }
}
