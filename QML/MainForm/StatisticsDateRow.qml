import QtQuick
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// The Activity view's date row: the calendar icon that opens the presets,
// the preset's name and the range's days, which open the range calendar.
// It takes the width it is given: the preset's name stays whole, and a
// range text too long for the rest wraps onto a second line (and is elided
// past that), never widening its column. Anchors rather than a layout
// place the three, so a new preset name moves the range text at once.
Item {
    id: _itm

    property string presetName: ""
    property string rangeText: ""
    readonly property alias calendarIcon: _calendarIcon

    signal presetsClicked()
    signal rangeClicked()

    readonly property int spacing: 8

    // The range text asks for no width of its own.
    implicitWidth: _presetLabel.visible ? _presetLabel.x + _presetLabel.implicitWidth : _calendarIcon.width
    implicitHeight: Math.max(_calendarIcon.height, _presetLabel.implicitHeight, _rangeText.implicitHeight)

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
        id: _presetLabel
        objectName: "presetLabel"

        anchors.left: _calendarIcon.right
        anchors.leftMargin: _itm.spacing
        anchors.verticalCenter: parent.verticalCenter
        visible: text !== ""
        font.family: ZMUIC.ZelmoraFontsFactory.segoeUISemiBold.name
        font.weight: ZMUIC.ZelmoraFontsFactory.segoeUISemiBold.font.weight
        font.pixelSize: UI.fnt(15)
        color: ZMUIS.ZelmoraTheme.statisticsPageCustomDatesLabelColor
        text: _itm.presetName
    }

    Text {
        id: _rangeText
        objectName: "rangeText"

        anchors.left: _presetLabel.visible ? _presetLabel.right : _calendarIcon.right
        anchors.leftMargin: _itm.spacing
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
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
