import QtQuick
import Qt5Compat.GraphicalEffects
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// The time fields' compact look: a clock button and a label field side by
// side. Inactive, the label shows a placeholder behind a divider; active,
// both halves are rounded and share one accent border.
Row {
    id: _itm

    property bool active: false
    property string activeText: ""
    property string placeholder: "HH:MM"
    property alias text: timeLabel.text
    // The label field, for what a user adds to it.
    readonly property alias input: timeInput

    spacing: 0

    RoundRect2Corners {
        id: timeButton

        objectName: "timeButton"
        roundedLeftSide: true
        straightBorderVisible: false
        width: 30
        height: 30
        radius: _itm.active ? 8 : 3
        color: _itm.active ? ZMUIS.ZelmoraTheme.v1TimeFieldActiveColor : ZMUIS.ZelmoraTheme.v1TimeFieldButtonColor
        border.width: _itm.active ? 1 : 0
        border.color: _itm.active ? ZMUIS.ZelmoraTheme.mainColor : "transparent"

        Image {
            id: timeButtonImage

            objectName: "timeButtonImage"
            anchors.centerIn: parent
            source: _itm.active ? "../../resources/icons/clock_icon_active.svg" : "../../resources/icons/clock_icon.svg"
            // The active clock takes the brand's accent, as the border does.
            layer.enabled: _itm.active
            layer.effect: ColorOverlay {
                color: ZMUIS.ZelmoraTheme.mainColor
            }
        }
    }

    RoundRect2Corners {
        id: timeInput

        objectName: "timeInput"
        roundedLeftSide: false
        straightBorderVisible: !_itm.active
        height: 30
        width: timeLabel.implicitWidth + 60
        radius: _itm.active ? 8 : 3
        opacity: _itm.active ? 1 : 0.5
        color: _itm.active ? ZMUIS.ZelmoraTheme.v1TimeFieldActiveColor : ZMUIS.ZelmoraTheme.v1TimeFieldColor
        border.color: _itm.active ? ZMUIS.ZelmoraTheme.mainColor : ZMUIS.ZelmoraTheme.v1TimeFieldBorderColor
        border.width: 1

        Text {
            id: timeLabel

            objectName: "timeLabel"
            anchors.left: parent.left
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
            font.pixelSize: UI.fnt(15)
            color: _itm.active ? ZMUIS.ZelmoraTheme.mainColor : ZMUIS.ZelmoraTheme.v1TimeFieldBorderColor
            text: _itm.active ? _itm.activeText : _itm.placeholder
        }
    }
}
