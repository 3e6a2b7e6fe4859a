import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Components.Basic as ZMUICB
import Zelmora.UI.Style as ZMUIS

// A one-month calendar that writes the clicked day into the field it was
// opened for and into one bound of the statistics range: the start bound
// when that field is the host's `textInputFromDate`, the end bound for any
// other field. It always opens on the current month and hides after a click.
Rectangle {
    id: _itm

    property var selectedDate
    property var outputTextInput
    property var todayDate

    signal clicked(date date)

    readonly property int horizontalMargin: 10
    readonly property int verticalMargin: 10

    visible: false
    z: 2
    width: calendarGrid.width + 2 * horizontalMargin
    height: calendarGrid.height + monthYearToolbar.height + 3 * verticalMargin
    radius: 5
    color: ZMUIS.ZelmoraTheme.v1CustomCalendarColor
    border.color: ZMUIS.ZelmoraTheme.v1CustomCalendarBorderColor

    onVisibleChanged: if (visible) grid.calendarDate = new Date()

    ToolBar {
        id: monthYearToolbar

        objectName: "monthYearToolbar"
        anchors.top: parent.top
        anchors.topMargin: _itm.verticalMargin
        anchors.left: parent.left
        anchors.leftMargin: _itm.horizontalMargin
        width: calendarGrid.width
        background: Item {}

        function shiftCalendarDate(value) {
            let month = grid.calendarDate.getMonth()
            let year = grid.calendarDate.getFullYear()
            if (value === 1) {
                month += 1
                if (month > 11) {
                    month = 0
                    year += 1
                }
            } else if (value === -1) {
                month -= 1
                if (month < 0) {
                    month = 11
                    year -= 1
                }
            } else {
                console.log("Only shifts by one month are accepted")
                return
            }
            // The first of the month: a 31st must not run on into the month after.
            grid.calendarDate = new Date(year, month, 1)
        }

        RowLayout {
            width: parent.width

            ZMUICB.ZelmoraToolButton {
                objectName: "previousMonthButton"
                Layout.alignment: Qt.AlignLeft
                padding: 0
                iconSource: "qrc:/resources/icons/arrow-circle-o-left.svg"
                iconColor: _privateProperties.textColor
                iconActiveColor: _privateProperties.textColor
                font: _privateProperties.font
                onClicked: monthYearToolbar.shiftCalendarDate(-1)
            }

            Label {
                objectName: "monthTitle"
                Layout.fillWidth: true
                text: grid.calendarDate.toLocaleDateString(_privateProperties.locale, "MMMM yyyy")
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                color: _privateProperties.textColor
                font: _privateProperties.font
            }

            ZMUICB.ZelmoraToolButton {
                objectName: "nextMonthButton"
                Layout.alignment: Qt.AlignRight
                padding: 0
                iconSource: "qrc:/resources/icons/arrow-circle-o-right.svg"
                iconColor: _privateProperties.textColor
                iconActiveColor: _privateProperties.textColor
                font: _privateProperties.font
                onClicked: monthYearToolbar.shiftCalendarDate(1)
            }
        }
    }

    GridLayout {
        id: calendarGrid

        objectName: "calendarGrid"
        anchors.top: monthYearToolbar.bottom
        anchors.topMargin: _itm.verticalMargin
        anchors.left: parent.left
        anchors.leftMargin: _itm.horizontalMargin
        columns: 2

        DayOfWeekRow {
            id: dowRow

            objectName: "dowRow"
            Layout.column: 1
            Layout.row: 0
            Layout.fillWidth: true
            locale: grid.locale

            delegate: Text {
                required property string shortName

                text: shortName
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: _privateProperties.textColor
                font: _privateProperties.font
            }
        }

        WeekNumberColumn {
            id: wnCol

            objectName: "wnCol"
            Layout.column: 0
            Layout.row: 1
            Layout.fillHeight: true
            month: grid.month
            year: grid.year
            locale: grid.locale

            delegate: Text {
                required property int weekNumber

                text: weekNumber
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: ZMUIS.ZelmoraTheme.v1CustomCalendarWeekNumberColor
                font: _privateProperties.font
            }
        }

        MonthGrid {
            id: grid

            property date calendarDate: new Date()

            objectName: "grid"
            Layout.column: 1
            Layout.row: 1
            Layout.fillWidth: true
            Layout.fillHeight: true
            month: calendarDate.getMonth()
            year: calendarDate.getFullYear()
            locale: _privateProperties.locale
            hoverEnabled: false

            delegate: Text {
                required property date date
                required property int day
                required property int month
                required property int year

                text: day
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                opacity: month === grid.month ? 1 : 0.25
                color: _privateProperties.textColor
                font: _privateProperties.font

                // Today by the system's clock.
                Rectangle {
                    readonly property date now: new Date()

                    anchors.fill: parent
                    color: "transparent"
                    border.width: parent.day === now.getDate() && parent.month === now.getMonth()
                                  && parent.year === now.getFullYear() ? 2 : 0
                    border.color: ZMUIS.ZelmoraTheme.v1CustomCalendarTodayColor
                }
            }

            onClicked: (date) => _privateProperties.deliver(date)
        }
    }

    QtObject {
        id: _privateProperties

        // English names, weeks from Sunday, whatever the user's language.
        readonly property var locale: Qt.locale("En-en")
        readonly property color textColor: ZMUIS.ZelmoraTheme.v1CustomCalendarTextColor
        readonly property font font: Qt.font({family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name, pixelSize: UI.fnt(12)})

        function deliver(day) {
            _itm.clicked(day)
            const field = _itm.outputTextInput
            if (field !== undefined && field !== null) {
                field.text = Qt.formatDate(day, "dd.MM.yyyy")
                // The host's start-date field, when it has one.
                const fromField = typeof textInputFromDate !== "undefined" ? textInputFromDate : null
                if (field === fromField)
                    controllerStatistic.historyFrom = Qt.formatDate(day, "yyyyMMdd")
                else
                    controllerStatistic.historyTo = Qt.formatDate(day, "yyyyMMdd")
                console.debug("custom")
                console.debug("historyFrom: " + controllerStatistic.historyFrom)
                console.debug("historyTo: " + controllerStatistic.historyTo)
                _itm.outputTextInput = null
            }
            _itm.visible = false
        }
    }
}
