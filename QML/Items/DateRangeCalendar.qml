import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Components.Basic as ZMUICB
import Zelmora.UI.Style as ZMUIS
import Zelmora.Utils.SteadyTimer
import "../Zelmora/UI/JS/DateTexts.js" as DateTexts

// Picks a range of days with two clicks in a month grid: the first sets the
// start, a hover preview follows the pointer, the second sets the end (the
// two swapped when it lies before the start), hides the calendar and
// reports the range. An ordinary item, not a popup.
Rectangle {
    id: _itm

    property date rangeStart: new Date(NaN)
    property date rangeEnd: new Date(NaN)
    property bool _pickingEnd: false
    property date _hoverDate: new Date(NaN)
    // Today by the program's clock, looked at again while the calendar shows.
    property date _today: UI.localNow()

    SteadyTimer {
        interval: 60000
        running: _itm.visible
        repeat: true
        onRunningChanged: if (running) _itm._today = UI.localNow()
        onTriggered: _itm._today = UI.localNow()
    }

    signal rangeSelected(date startDate, date endDate)

    function open(currentStart, currentEnd) {
        rangeStart = currentStart
        rangeEnd = currentEnd
        _pickingEnd = false
        _hoverDate = new Date(NaN)
        grid.calendarDate = currentStart
        visible = true
    }

    function _valid(d) {
        return d instanceof Date && !isNaN(d.getTime())
    }

    function _sameDay(a, b) {
        return _valid(a) && _valid(b) && a.getFullYear() === b.getFullYear() && a.getMonth() === b.getMonth()
               && a.getDate() === b.getDate()
    }

    function _midnight(d) {
        return new Date(d.getFullYear(), d.getMonth(), d.getDate()).getTime()
    }

    function _dayInRange(d, rStart, rEnd) {
        if (!_valid(d) || !_valid(rStart) || !_valid(rEnd))
            return false
        const day = _midnight(d)
        let low = _midnight(rStart)
        let high = _midnight(rEnd)
        if (low > high) {
            const swap = low
            low = high
            high = swap
        }
        return day >= low && day <= high
    }

    function _pick(day) {
        if (!_pickingEnd) {
            rangeStart = day
            rangeEnd = day
            _pickingEnd = true
            return
        }
        if (_midnight(day) < _midnight(rangeStart)) {
            rangeEnd = rangeStart
            rangeStart = day
        } else {
            rangeEnd = day
        }
        _pickingEnd = false
        _hoverDate = new Date(NaN)
        visible = false
        rangeSelected(rangeStart, rangeEnd)
    }

    visible: false
    z: 10
    width: _column.implicitWidth + 24
    height: _column.implicitHeight + 24
    radius: 8
    color: ZMUIS.ZelmoraTheme.windowBackgroundColor
    border.width: 1
    border.color: ZMUIS.ZelmoraTheme.statisticsPageStatisticsDelegateSeparatorColor

    ColumnLayout {
        id: _column

        anchors.centerIn: parent
        spacing: 4

        RowLayout {
            Layout.fillWidth: true
            spacing: 4

            ZMUICB.ZelmoraToolButton {
                objectName: "previousMonth"
                // The tool button's own colours are white, for dark panels:
                // on the calendar they take the text's.
                borderColor: ZMUIS.ZelmoraTheme.comboBoxBorderColor
                borderActiveColor: ZMUIS.ZelmoraTheme.comboBoxActiveBorderColor
                backgroundActiveColor: ZMUIS.ZelmoraTheme.comboBoxBorderColor
                iconColor: ZMUIS.ZelmoraTheme.textFieldTextColor
                iconActiveColor: ZMUIS.ZelmoraTheme.mainColor
                iconSource: "qrc:/resources/icons/arrow-circle-o-left.svg"
                padding: 0
                font.pixelSize: UI.fnt(12)
                onClicked: grid.calendarDate = new Date(grid.year, grid.month - 1, 1)
            }

            ZMUIC.ZelmoraLabel {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                color: ZMUIS.ZelmoraTheme.textFieldTextColor
                font.family: ZMUIC.ZelmoraFontsFactory.segoeUISemiBold.name
                font.weight: ZMUIC.ZelmoraFontsFactory.segoeUISemiBold.font.weight
                size: UI.fnt(13)
                text: grid.calendarDate.toLocaleDateString(grid.locale, qsTr("MMMM yyyy", "the calendar's month and year, as a date format"))
            }

            ZMUICB.ZelmoraToolButton {
                objectName: "nextMonth"
                // The tool button's own colours are white, for dark panels:
                // on the calendar they take the text's.
                borderColor: ZMUIS.ZelmoraTheme.comboBoxBorderColor
                borderActiveColor: ZMUIS.ZelmoraTheme.comboBoxActiveBorderColor
                backgroundActiveColor: ZMUIS.ZelmoraTheme.comboBoxBorderColor
                iconColor: ZMUIS.ZelmoraTheme.textFieldTextColor
                iconActiveColor: ZMUIS.ZelmoraTheme.mainColor
                iconSource: "qrc:/resources/icons/arrow-circle-o-right.svg"
                padding: 0
                font.pixelSize: UI.fnt(12)
                onClicked: grid.calendarDate = new Date(grid.year, grid.month + 1, 1)
            }
        }

        ZMUIC.ZelmoraLabel {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            color: ZMUIS.ZelmoraTheme.textFieldTextColor
            opacity: 0.6
            size: UI.fnt(11)
            text: _itm._pickingEnd ? qsTr("Click the end date") : qsTr("Click the start date")
        }

        DayOfWeekRow {
            Layout.fillWidth: true
            locale: grid.locale

            delegate: Text {
                required property string shortName

                text: shortName
                font.family: ZMUIC.ZelmoraFontsFactory.segoeUISemiBold.name
                font.weight: ZMUIC.ZelmoraFontsFactory.segoeUISemiBold.font.weight
                font.pixelSize: UI.fnt(11)
                color: ZMUIS.ZelmoraTheme.textFieldTextColor
                opacity: 0.5
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }

        MonthGrid {
            id: grid

            property date calendarDate: UI.localNow()

            Layout.fillWidth: true
            Layout.preferredWidth: 280
            Layout.preferredHeight: 240
            month: calendarDate.getMonth()
            year: calendarDate.getFullYear()
            // The chosen language's names and week; English as in Britain.
            locale: DateTexts.isEnglish(languages.currentLocale) ? Qt.locale("en_GB") : DateTexts.locale(languages.currentLocale)
            font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
            font.pixelSize: UI.fnt(12)

            delegate: Rectangle {
                id: _cell

                required property int day
                required property int month
                required property int year

                readonly property date cellDate: new Date(year, month, day)
                readonly property bool currentMonth: month === grid.month
                readonly property bool isToday: _itm._sameDay(cellDate, _itm._today)
                readonly property bool endpoint: currentMonth && (_itm._sameDay(cellDate, _itm.rangeStart)
                                                                  || _itm._sameDay(cellDate, _itm.rangeEnd))
                readonly property bool inRange: currentMonth && (_itm._pickingEnd && _itm._valid(_itm._hoverDate)
                                                                 ? _itm._dayInRange(cellDate, _itm.rangeStart, _itm._hoverDate)
                                                                 : _itm._dayInRange(cellDate, _itm.rangeStart, _itm.rangeEnd))

                implicitWidth: 40
                implicitHeight: 34
                radius: endpoint ? 6 : 0
                color: endpoint ? ZMUIS.ZelmoraTheme.dateRangeCalendarEndpointColor : inRange ? ZMUIS.ZelmoraTheme.dateRangeCalendarRangeColor : "transparent"

                Text {
                    anchors.centerIn: parent
                    text: _cell.day
                    font.family: grid.font.family
                    font.pixelSize: grid.font.pixelSize
                    font.bold: _cell.isToday
                    color: _cell.endpoint ? ZMUIS.ZelmoraTheme.dateRangeCalendarEndpointTextColor : ZMUIS.ZelmoraTheme.textFieldTextColor
                    opacity: _cell.currentMonth ? 1 : 0.25
                }

                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 2
                    width: 4
                    height: 4
                    radius: 2
                    visible: _cell.isToday
                    color: _cell.endpoint ? ZMUIS.ZelmoraTheme.dateRangeCalendarEndpointTextColor : ZMUIS.ZelmoraTheme.dateRangeCalendarEndpointColor
                }

                MouseArea {
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: _cell.currentMonth ? Qt.PointingHandCursor : Qt.ArrowCursor
                    onEntered: {
                        if (_cell.currentMonth && _itm._pickingEnd)
                            _itm._hoverDate = _cell.cellDate
                    }
                    onExited: _itm._hoverDate = new Date(NaN)
                    onClicked: {
                        if (_cell.currentMonth)
                            _itm._pick(_cell.cellDate)
                    }
                }
            }
        }

        ZMUIC.ZelmoraLabel {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            color: ZMUIS.ZelmoraTheme.textFieldTextColor
            opacity: 0.7
            size: UI.fnt(11)
            text: DateTexts.dateText(_itm.rangeStart, languages.currentLocale, "d MMM yyyy", Locale.ShortFormat) + "  —  "
                  + DateTexts.dateText(_itm.rangeEnd, languages.currentLocale, "d MMM yyyy", Locale.ShortFormat)
        }
    }
}
