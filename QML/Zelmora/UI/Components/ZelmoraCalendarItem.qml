import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS
import "../JS/DateTexts.js" as DateTexts

// A date picker in a modal popup: a month grid with month buttons and a year
// header that flips to a list of years. A click on any day, also one of a
// neighbouring month, takes that date, reports it and closes the popup.
Popup {
    id: _itm

    property var selectedDate: undefined
    property int calendarMonth: 0
    property int calendarYear: 0
    property color backgroundColor: _privateProperties.defaultBackgroundColor
    property color currentDayColor: _privateProperties.defaultCurrentDayColor
    property color selectedDayPanelColor: _privateProperties.defaultSelectedDayPanelColor
    property color textColor: _privateProperties.defaultTextColor

    signal dateSelected()

    width: 710
    height: 410
    implicitWidth: 710
    implicitHeight: 410
    modal: true
    // Escape closes the popup only while it holds the focus.
    focus: true
    spacing: 0
    padding: 20

    Overlay.modal: Rectangle {
        color: "transparent"
    }

    enter: Transition {
        ParallelAnimation {
            NumberAnimation { target: _privateProperties.scaleItem; properties: "xScale,yScale"; from: 0; to: 1; duration: 225; easing.type: Easing.OutQuint }
            NumberAnimation { target: _privateProperties.translateItem; property: "x"; from: _itm.width; to: 0; duration: 225; easing.type: Easing.OutCubic }
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 225; easing.type: Easing.OutCubic }
            NumberAnimation { target: _column; property: "opacity"; from: 0; to: 1; duration: 225; easing.type: Easing.OutCubic }
        }
    }

    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 100; easing.type: Easing.OutCubic }
    }

    background: ZMUIC.ZelmoraElevatedPanel {
        radius: 15
        color: _itm.backgroundColor
        transform: [_privateProperties.scaleItem, _privateProperties.translateItem]

        // Clicks between the controls go nowhere.
        MouseArea {
            anchors.fill: parent
        }
    }

    contentItem: Item {
        transform: [_privateProperties.scaleItem, _privateProperties.translateItem]

        ColumnLayout {
            id: _column

            anchors.fill: parent
            anchors.topMargin: 20
            anchors.bottomMargin: 20
            anchors.leftMargin: 70
            anchors.rightMargin: 70
            spacing: 20

            Item {
                id: _yearItem

                property bool active: false

                Layout.preferredWidth: 120
                Layout.preferredHeight: 25
                Layout.alignment: Qt.AlignHCenter

                ZMUIC.ZelmoraLabel {
                    id: _yearLabel

                    anchors.centerIn: parent
                    type: ZMUIC.ZelmoraLabel.Type.TypeNormal
                    size: 16
                    lineHeight: 21
                    color: _itm.textColor
                    horizontalAlignment: Text.AlignHCenter
                    text: _itm.calendarYear
                    onTextChanged: _yearFade.restart()

                    NumberAnimation on opacity {
                        id: _yearFade

                        running: false
                        from: 0
                        to: 1
                        duration: 175
                        easing.type: Easing.OutCubic
                    }
                }

                ZMUIC.ZelmoraIcon {
                    anchors.left: _yearLabel.right
                    anchors.leftMargin: 7
                    anchors.verticalCenter: _yearLabel.verticalCenter
                    source: "qrc:/resources/icons/calendar_years_combobox_indicator_icon.svg"
                    color: _itm.textColor
                    rotation: _yearItem.active ? 180 : 0
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: _yearItem.active = !_yearItem.active
                }
            }

            Loader {
                id: _view

                Layout.fillWidth: true
                Layout.fillHeight: true
                sourceComponent: _yearItem.active ? _yearList : _monthView
                onLoaded: _viewFade.restart()

                NumberAnimation on opacity {
                    id: _viewFade

                    running: false
                    from: 0
                    to: 1
                    duration: 250
                }
            }
        }
    }

    Component {
        id: _yearList

        Flickable {
            id: _years

            readonly property int firstYear: _itm.calendarYear - 100

            clip: true
            flickableDirection: Flickable.VerticalFlick
            contentWidth: width
            contentHeight: _grid.height
            Component.onCompleted: contentY = Math.max(0, (contentHeight - height) / 2)

            Grid {
                id: _grid

                anchors.horizontalCenter: parent.horizontalCenter
                columns: 3
                columnSpacing: 8
                rowSpacing: 0

                Repeater {
                    model: 200

                    Item {
                        id: _yearCell

                        required property int index
                        readonly property int year: _years.firstYear + index

                        width: 88
                        height: 52

                        ZMUIC.ZelmoraElevatedPanel {
                            id: _yearMark

                            anchors.centerIn: parent
                            width: 72
                            height: 36
                            radius: 18
                            color: _itm.selectedDayPanelColor
                            visible: false
                            onVisibleChanged: if (visible) _markIn.restart()

                            ParallelAnimation {
                                id: _markIn

                                NumberAnimation { target: _yearMark; property: "opacity"; from: 0; to: 1; duration: 125; easing.type: Easing.OutCubic }
                                NumberAnimation { target: _yearMark; property: "scale"; from: 0.5; to: 1; duration: 125; easing.type: Easing.OutCubic }
                            }
                        }

                        ZMUIC.ZelmoraLabel {
                            anchors.centerIn: parent
                            type: ZMUIC.ZelmoraLabel.Type.TypeNormal
                            size: 14
                            lineHeight: 19
                            horizontalAlignment: Text.AlignHCenter
                            text: _yearCell.year
                            color: _yearMark.visible ? ZMUIS.ZelmoraTheme.calendarItemSelectedTextColor : _itm.textColor

                            Behavior on color {
                                ColorAnimation { duration: 75; easing.type: Easing.OutCubic }
                            }
                        }

                        Timer {
                            id: _yearChosen

                            interval: 125
                            onTriggered: {
                                const year = _yearCell.year
                                _yearItem.active = false
                                _itm.calendarYear = year
                            }
                        }

                        MouseArea {
                            anchors.fill: parent
                            onClicked: {
                                _yearMark.visible = true
                                _yearChosen.start()
                            }
                        }
                    }
                }
            }
        }
    }

    Component {
        id: _monthView

        ColumnLayout {
            spacing: 20

            RowLayout {
                Layout.preferredHeight: 30
                Layout.alignment: Qt.AlignHCenter
                spacing: 15

                Item {
                    Layout.preferredWidth: 30
                    Layout.preferredHeight: 30

                    ZMUIC.ZelmoraIcon {
                        objectName: "previousMonth"
                        anchors.centerIn: parent
                        source: "qrc:/resources/icons/calendar_previous_month_icon.svg"
                        color: _itm.textColor
                        clickable: true
                        onClicked: _privateProperties.stepMonth(-1)
                    }
                }

                ZMUIC.ZelmoraLabel {
                    id: _monthName

                    Layout.preferredHeight: 30
                    type: ZMUIC.ZelmoraLabel.Type.TypeNormal
                    size: 20
                    lineHeight: 20
                    color: _itm.textColor
                    horizontalAlignment: Text.AlignHCenter
                    text: _privateProperties.monthTitles[_itm.calendarMonth] || ""
                    onTextChanged: _monthFade.restart()

                    NumberAnimation on opacity {
                        id: _monthFade

                        running: false
                        from: 0
                        to: 1
                        duration: 175
                        easing.type: Easing.OutCubic
                    }
                }

                Item {
                    Layout.preferredWidth: 30
                    Layout.preferredHeight: 30

                    ZMUIC.ZelmoraIcon {
                        objectName: "nextMonth"
                        anchors.centerIn: parent
                        source: "qrc:/resources/icons/calendar_next_month_icon.svg"
                        color: _itm.textColor
                        clickable: true
                        onClicked: _privateProperties.stepMonth(1)
                    }
                }
            }

            DayOfWeekRow {
                Layout.fillWidth: true
                Layout.preferredHeight: 19
                locale: Qt.locale("en_US")
                padding: 0

                // The week starts on Sunday in every language; the names are the language's.
                delegate: Text {
                    required property int day

                    text: DateTexts.locale(languages.currentLocale).dayName(day, Locale.ShortFormat)
                    font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
                    font.pixelSize: UI.fnt(14)
                    color: _itm.textColor
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }

            MonthGrid {
                id: _grid

                Layout.fillWidth: true
                Layout.fillHeight: true
                month: _itm.calendarMonth
                year: _itm.calendarYear
                locale: Qt.locale("en_US")
                padding: 0

                delegate: Item {
                    id: _cell

                    required property int day
                    required property int month
                    required property int year

                    readonly property bool isToday: day === _privateProperties.today.getDate()
                                                    && month === _privateProperties.today.getMonth()
                                                    && year === _privateProperties.today.getFullYear()
                    readonly property bool isSelected: _itm.selectedDate !== undefined && _itm.selectedDate !== null
                                                       && day === _itm.selectedDate.getDate()
                                                       && month === _itm.selectedDate.getMonth()
                                                       && year === _itm.selectedDate.getFullYear()

                    Rectangle {
                        anchors.centerIn: parent
                        width: 56
                        height: 30
                        radius: 5
                        color: "transparent"
                        border.width: 1
                        border.color: _itm.currentDayColor
                        visible: _cell.isToday
                    }

                    ZMUIC.ZelmoraElevatedPanel {
                        id: _selectionMark

                        anchors.centerIn: parent
                        width: 56
                        height: 30
                        radius: 5
                        color: _itm.selectedDayPanelColor
                        visible: _cell.isSelected
                        onVisibleChanged: if (visible) _selectionIn.restart()

                        ParallelAnimation {
                            id: _selectionIn

                            NumberAnimation { target: _selectionMark; property: "opacity"; from: 0; to: 1; duration: 125; easing.type: Easing.OutCubic }
                            NumberAnimation { target: _selectionMark; property: "scale"; from: 0.5; to: 1; duration: 125; easing.type: Easing.OutCubic }
                        }
                    }

                    ZMUIC.ZelmoraLabel {
                        anchors.centerIn: parent
                        type: ZMUIC.ZelmoraLabel.Type.TypeNormal
                        size: 14
                        lineHeight: 19
                        horizontalAlignment: Text.AlignHCenter
                        text: _cell.day
                        color: _cell.isSelected ? ZMUIS.ZelmoraTheme.calendarItemSelectedTextColor : _itm.textColor
                        opacity: _cell.month === _grid.month ? 1 : 0.5

                        Behavior on color {
                            ColorAnimation { duration: 75; easing.type: Easing.OutCubic }
                        }
                    }

                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            _itm.selectedDate = new Date(_cell.year, _cell.month, _cell.day)
                            _itm.dateSelected()
                            _itm.close()
                        }
                    }
                }
            }
        }
    }

    QtObject {
        id: _privateProperties

        readonly property color defaultBackgroundColor: "#FFFFFF"
        readonly property color defaultCurrentDayColor: "#F33C3C"
        readonly property color defaultSelectedDayPanelColor: ZMUIS.ZelmoraTheme.mainColor
        readonly property color defaultTextColor: "#354052"
        readonly property var monthTitles: [qsTr("January"), qsTr("February"), qsTr("March"), qsTr("April"),
            qsTr("May"), qsTr("June"), qsTr("July"), qsTr("August"), qsTr("September"), qsTr("October"),
            qsTr("November"), qsTr("December")]
        readonly property date today: UI.localNow()
        readonly property Scale scaleItem: Scale { xScale: 0; yScale: 1 }
        readonly property Translate translateItem: Translate {}

        function stepMonth(step) {
            const month = _itm.calendarMonth + step
            if (month < 0) {
                _itm.calendarYear -= 1
                _itm.calendarMonth = 11
            } else if (month > 11) {
                _itm.calendarYear += 1
                _itm.calendarMonth = 0
            } else {
                _itm.calendarMonth = month
            }
        }
    }
}
