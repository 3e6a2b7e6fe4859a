import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC

// The dropdown list of the combo boxes: an elevated panel that slides down
// into place as it opens and back up as it closes. A modal list keeps the
// presses on its panel, between and around the rows, from going further.
Popup {
    id: _itm

    property color panelColor: _privateProperties.defaultPanelColor

    topPadding: 15

    background: ZMUIC.ZelmoraElevatedPanel {
        color: _itm.panelColor

        MouseArea {
            anchors.fill: parent
            enabled: _itm.modal
            propagateComposedEvents: false
            preventStealing: true
        }
    }

    enter: Transition {
        NumberAnimation { property: "topPadding"; from: -20; to: 15; duration: 220; easing.type: Easing.OutQuint }
        NumberAnimation { property: "scale"; from: 0.9; to: 1.0; duration: 220; easing.type: Easing.OutQuint }
        NumberAnimation { property: "opacity"; from: 0.0; to: 1.0; duration: 150; easing.type: Easing.OutCubic }
    }

    exit: Transition {
        NumberAnimation { property: "topPadding"; from: 15; to: -20; duration: 220; easing.type: Easing.OutQuint }
        NumberAnimation { property: "scale"; from: 1.0; to: 0.9; duration: 220; easing.type: Easing.OutQuint }
        NumberAnimation { property: "opacity"; from: 1.0; to: 0.0; duration: 150; easing.type: Easing.OutCubic }
    }

    QtObject {
        id: _privateProperties

        readonly property color defaultPanelColor: "#FFFFFF"
    }
}
