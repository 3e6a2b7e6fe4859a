import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// A narrow popup with a level slider above a label of the level ("Off" at
// the lowest). It rises into its place above its parent while it opens.
Popup {
    id: _itm

    width: 48
    height: 282
    leftInset: 0
    rightInset: 0
    leftPadding: 0
    rightPadding: 0
    modal: true
    // Escape reaches only a popup that has the focus.
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent

    // Nothing behind the popup is dimmed.
    Overlay.modal: Item {}

    background: ZMUIC.ZelmoraElevatedPanel {
        radius: 8
        color: ZMUIS.ZelmoraTheme.zelmoraVolumeLevelSliderPopupBackgroundColor

        MouseArea {
            anchors.fill: parent
            propagateComposedEvents: false
            preventStealing: true
        }
    }

    contentItem: Item {
        ColumnLayout {
            anchors.fill: parent
            anchors.topMargin: 16
            anchors.bottomMargin: 16
            spacing: 16

            ZelmoraVolumeLevelSlider {
                id: _slider

                Layout.fillHeight: true
                Layout.alignment: Qt.AlignHCenter
            }

            ZMUIC.ZelmoraLabel {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredHeight: implicitHeight
                type: ZMUIC.ZelmoraLabel.Type.TypeSemiBold
                size: UI.fnt(18)
                lineHeight: UI.fnt(18)
                color: ZMUIS.ZelmoraTheme.wizardTextColor
                elide: Text.ElideNone
                wrapMode: Text.NoWrap
                text: _slider.position === 0 ? qsTr("Off") : String(Math.round(_slider.position * 100))
            }
        }
    }

    enter: Transition {
        NumberAnimation { property: "y"; from: 30 - _itm.height; to: -10 - _itm.height; duration: 220; easing.type: Easing.OutQuint }
        NumberAnimation { property: "scale"; from: 0.9; to: 1.0; duration: 275; easing.type: Easing.OutQuint }
        NumberAnimation { property: "opacity"; from: 0.0; to: 1.0; duration: 175; easing.type: Easing.OutCubic }
    }

    exit: Transition {
        NumberAnimation { property: "y"; from: -10 - _itm.height; to: 30 - _itm.height; duration: 220; easing.type: Easing.OutQuint }
        NumberAnimation { property: "scale"; from: 1.0; to: 0.9; duration: 220; easing.type: Easing.OutQuint }
        NumberAnimation { property: "opacity"; from: 1.0; to: 0.0; duration: 150; easing.type: Easing.OutCubic }
    }
}
