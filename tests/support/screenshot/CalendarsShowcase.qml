import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS
import "qrc:/QML/Items" as Items

// The screenshot rig's showcase of the two calendars: the date picker popup
// with a chosen day, and the range calendar half-way through a pick.
Rectangle {
    id: _showcase

    readonly property bool settled: _picker.opened && _picker.opacity === 1

    function openPopups() {
        _picker.open()
        _range.open(new Date(2026, 2, 9), new Date(2026, 2, 13))
    }

    width: 1200
    height: 500
    color: ZMUIS.ZelmoraTheme.windowBackgroundColor

    ZMUIC.ZelmoraCalendarItem {
        id: _picker

        x: 20
        y: 40
        selectedDate: new Date(2026, 2, 18)
        calendarMonth: 2
        calendarYear: 2026
        closePolicy: Popup.NoAutoClose
        backgroundColor: ZMUIS.ZelmoraTheme.calendarItemBackgroundColor
        currentDayColor: ZMUIS.ZelmoraTheme.calendarItemCurrentDayColor
        selectedDayPanelColor: ZMUIS.ZelmoraTheme.calendarItemSelectedDayPanelColor
        textColor: ZMUIS.ZelmoraTheme.calendarItemTextColor
    }

    Items.DateRangeCalendar {
        id: _range

        x: 770
        y: 40
    }
}
