import QtQuick
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// The Activity view's date row: the calendar icon that opens the presets,
// the preset's name and the range's days, which open the range calendar.
Row {
    id: _itm

    property string presetName: ""
    property string rangeText: ""
    readonly property alias calendarIcon: _calendarIcon

    signal presetsClicked()
    signal rangeClicked()

    spacing: 8

    ZMUIC.ZelmoraIcon {
        id: _calendarIcon
        objectName: "calendarIcon"

        anchors.verticalCenter: parent.verticalCenter
        width: 18
        height: 18
        source: "qrc:/resources/icons/icon-calendar.svg"
        color: ZMUIS.ZelmoraTheme.statisticsPageCustomDatesLabelColor

        MouseArea {
            anchors.fill: parent
            anchors.margins: -4
            cursorShape: Qt.PointingHandCursor
            onClicked: _itm.presetsClicked()
        }
    }

    Text {
        objectName: "presetLabel"

        anchors.verticalCenter: parent.verticalCenter
        visible: text !== ""
        font.family: ZMUIC.ZelmoraFontsFactory.segoeUISemiBold.name
        font.weight: ZMUIC.ZelmoraFontsFactory.segoeUISemiBold.font.weight
        font.pixelSize: UI.fnt(15)
        color: ZMUIS.ZelmoraTheme.statisticsPageCustomDatesLabelColor
        text: _itm.presetName
    }

    Text {
        objectName: "rangeText"

        anchors.verticalCenter: parent.verticalCenter
        font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
        font.pixelSize: UI.fnt(15)
        font.underline: true
        color: ZMUIS.ZelmoraTheme.statisticsPageCustomDatesLabelColor
        text: _itm.rangeText

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: _itm.rangeClicked()
        }
    }
}
