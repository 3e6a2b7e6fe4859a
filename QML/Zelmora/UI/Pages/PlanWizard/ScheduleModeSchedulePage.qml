import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS
import "../../JS/DateTexts.js" as DateTexts

// The weekly schedule: the days of the week in the order the week-start
// setting gives, one or more of them opened together in the 24-hour editor,
// presets that fill the whole week, the end date and the daily auto-enable.
// The selection of days lives only on the page.
RulePage {
    id: _page

    readonly property var schedule: plan.schedule
    // The time state: the editor in place of the day buttons.
    property bool editing: false
    // The end date as shown; null while none is set.
    property var endDate: null
    // The names of the selected days in display order.
    property var selectedNames: []

    function loadPlan() {
        _autoEnable.checked = schedule.autoEnable
        endDate = schedule.scheduleEndDateEnabled ? schedule.scheduleEndDate : null
    }

    function timeLineAt(position) {
        return schedule.weeklyTimeLines.get(_days.get(position).weekday)
    }

    // A harden-only edit never takes a day away from the editor by a click.
    function toggleDay(position) {
        const selected = _days.get(position).selected
        if (hardenOnly && selected)
            return
        _days.setProperty(position, "selected", !selected)
        refresh()
    }

    function selectAll(selected) {
        for (let p = 0; p < _days.count; ++p)
            _days.setProperty(p, "selected", selected)
        refresh()
    }

    function readCounts() {
        for (let p = 0; p < _days.count; ++p)
            _days.setProperty(p, "count", timeLineAt(p).intervals.count)
    }

    // Title, "Select All" and the preview after every change of the selection.
    function refresh() {
        const names = []
        const positions = []
        for (let p = 0; p < _days.count; ++p) {
            if (_days.get(p).selected) {
                names.push(_days.get(p).name)
                positions.push(p)
            }
        }
        selectedNames = names
        _selectAll.checked = names.length === _days.count
        _preview.clear()
        if (positions.length === 1) {
            const intervals = timeLineAt(positions[0]).intervals
            for (let i = 0; i < intervals.count; ++i)
                _preview.append({start: intervals.get(i).start, end: intervals.get(i).end})
        }
    }

    function openEditor() {
        const positions = []
        for (let p = 0; p < _days.count; ++p) {
            if (_days.get(p).selected)
                positions.push(p)
        }
        if (positions.length === 0)
            return
        editing = true
        _editor.active = false
        _editor.active = true
        const edited = _editor.item.editDays(positions.map(timeLineAt), hardenOnly, planIsRunning)
        for (let i = edited; i < positions.length; ++i)
            _days.setProperty(positions[i], "selected", false)
        refresh()
    }

    function closeEditor() {
        editing = false
        _editor.active = false
        readCounts()
        selectAll(false)
    }

    function applyPreset(operation) {
        operation()
        readCounts()
        selectAll(false)
        if (typeof _wizardMainPage !== "undefined" && _wizardMainPage)
            _wizardMainPage.checkNavButtons()
    }

    function openCalendar() {
        const shown = endDate ? endDate : UI.localNow()
        _calendar.calendarMonth = shown.getMonth()
        _calendar.calendarYear = shown.getFullYear()
        _calendar.selectedDate = endDate ? endDate : undefined
        _calendar.open()
    }

    // A second written as a time of the day, for the preview's chips.
    function timeOfDay(seconds) {
        return new Date(2000, 0, 1, 0, 0, seconds)
    }

    title: selectedNames.length === 0 ? qsTr("Set Timing Mode (Weekly Schedule)")
                                      : qsTr("Set Timing Mode (Weekly Schedule) - %1").arg(selectedNames.join(", "))

    Component.onCompleted: {
        for (let p = 0; p < 7; ++p) {
            const weekday = utilsFunctions.getDisplayDayIndex(p, controllerSettings.startOfWeek)
            _days.append({name: utilsFunctions.getDayName(weekday), weekday: weekday, selected: false,
                          count: schedule.weeklyTimeLines.get(weekday).intervals.count})
        }
    }

    contentItem: Column {
        width: _page.width - 30
        spacing: 20

        RuleHeaderText {
            text: qsTr("Put your plan on autopilot by using a predefined schedule.")
        }

        ZMUIC.ZelmoraElevatedPanel {
            id: _panel
            objectName: "weeklyPanel"

            width: parent.width
            height: 240
            radius: 10
            color: ZMUIS.ZelmoraTheme.scheduleModeSchedulePageTimeLinePanelColor

            Item {
                anchors.fill: parent
                anchors.leftMargin: 30
                anchors.rightMargin: 30
                visible: !_page.editing

                Repeater {
                    model: ListModel {
                        id: _days
                    }

                    delegate: DayButton {
                        required property int index
                        required property string name
                        required property int count
                        required selected

                        objectName: "weeklyDay" + index
                        x: index * (parent.width - width) / 6
                        y: 30
                        width: 90
                        height: 30
                        text: name
                        filled: count > 0
                        onClicked: _page.toggleDay(index)
                    }
                }

                Column {
                    y: 80
                    spacing: 2

                    ZMUIC.ZelmoraLabel {
                        type: ZMUIC.ZelmoraLabel.Type.TypeNormal
                        size: UI.fnt(13)
                        color: ZMUIS.ZelmoraTheme.wizardTextColor
                        text: qsTr("Select one or more days to set their schedule.")
                    }

                    ZMUIC.ZelmoraLabel {
                        type: ZMUIC.ZelmoraLabel.Type.TypeNormal
                        size: UI.fnt(13)
                        color: ZMUIS.ZelmoraTheme.wizardTextColor
                        text: qsTr("Days with schedule already set appear with blue shade.")
                    }
                }

                ZMUIC.ZelmoraCheckbox {
                    id: _selectAll
                    objectName: "selectAllBox"

                    anchors.right: parent.right
                    y: 80
                    text: qsTr("Select All")
                    // Unticked in harden-only mode the days stay; refresh ticks it again.
                    onToggled: {
                        if (checked || !_page.hardenOnly)
                            _page.selectAll(checked)
                        else
                            _page.refresh()
                    }
                }

                Flickable {
                    objectName: "weeklyPreview"

                    y: 150
                    width: parent.width
                    height: 40
                    clip: true
                    visible: _preview.count > 0
                    flickableDirection: Flickable.HorizontalFlick
                    contentWidth: _chips.width
                    contentHeight: height

                    Row {
                        id: _chips

                        spacing: 20

                        Repeater {
                            objectName: "weeklyPreviewChips"

                            model: ListModel {
                                id: _preview
                            }

                            delegate: ZMUIC.ZelmoraTimeSpanLabel {
                                required property int start
                                required property int end

                                width: 200
                                removable: false
                                color: ZMUIS.ZelmoraTheme.timeSpanLabelColor
                                innerColor: ZMUIS.ZelmoraTheme.timeSpanLabelInnerColor
                                startTime: _page.timeOfDay(start)
                                stopTime: _page.timeOfDay(end)
                            }
                        }
                    }
                }
            }

            Loader {
                id: _editor
                objectName: "weeklyEditor"

                anchors.fill: parent
                anchors.margins: 20
                active: false

                sourceComponent: DaysTimeLine {
                    objectName: "weeklyTimeLine"
                }
            }
        }

        ZMUIC.ZelmoraIconLinkLabel {
            objectName: "presetsLink"

            visible: !_page.editing && !_page.planIsRunning
            color: ZMUIS.ZelmoraTheme.scheduleModeSchedulePageLinkLabelColor
            text: qsTr("Presets")
            onClicked: _presets.open()

            ZMUIC.ZelmoraDropdownList {
                id: _presets
                objectName: "presetsList"

                y: parent.height
                modal: true
                dim: false
                color: ZMUIS.ZelmoraTheme.dropdownListColor

                WizardMenuItem {
                    objectName: "presetNonStop"
                    text: qsTr("24/7")
                    onTriggered: _page.applyPreset(() => _page.schedule.setNonStopPreset())
                }
                WizardMenuItem {
                    objectName: "presetOfficeHours"
                    text: qsTr("Office Hours")
                    onTriggered: _page.applyPreset(() => _page.schedule.setOfficeHoursPreset())
                }
                WizardMenuItem {
                    objectName: "presetWeekdays"
                    text: qsTr("Weekdays")
                    onTriggered: _page.applyPreset(() => _page.schedule.setWeekdaysPreset())
                }
                WizardMenuItem {
                    objectName: "presetWeekends"
                    text: qsTr("Weekends")
                    onTriggered: _page.applyPreset(() => _page.schedule.setWeekendPreset())
                }
                WizardMenuItem {
                    objectName: "presetClearAll"
                    text: qsTr("Clear All")
                    onTriggered: _clearAll.open()
                }
            }
        }

        Item {
            width: parent.width
            height: 40

            ZMUIC.ZelmoraCheckbox {
                id: _autoEnable
                objectName: "autoEnableBox"

                anchors.verticalCenter: parent.verticalCenter
                // A running plan may take it on, never off.
                enabled: !(checked && _page.planIsRunning)
                text: qsTr("Auto Enable Plan Daily")
                onToggled: {
                    _page.plan.resetPlan()
                    _page.schedule.autoEnable = checked
                }
            }

            ZMUIC.ZelmoraPushButton {
                objectName: "setScheduleButton"

                anchors.centerIn: parent
                height: 30
                visible: _page.editing || _page.selectedNames.length > 0
                text: _page.editing ? qsTr("Back To Days") : qsTr("Set schedule")
                onClicked: _page.editing ? _page.closeEditor() : _page.openEditor()
            }

            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                enabled: !_page.planIsRunning

                ZMUIC.ZelmoraLinkLabel {
                    objectName: "endDateLink"

                    anchors.verticalCenter: parent.verticalCenter
                    visible: _page.endDate !== null || !_page.planIsRunning
                    color: ZMUIS.ZelmoraTheme.scheduleModeSchedulePageLinkLabelColor
                    size: UI.fnt(15)
                    text: _page.endDate ? qsTr("End Date: %1").arg(DateTexts.dateText(_page.endDate, languages.currentLocale,
                                                                                          "ddd d MMMM, yyyy", Locale.LongFormat))
                                        : qsTr("Set End Date")
                    onClicked: _page.openCalendar()
                }

                ZMUIC.ZelmoraIcon {
                    objectName: "removeEndDateIcon"

                    anchors.verticalCenter: parent.verticalCenter
                    width: 12
                    height: 12
                    visible: _page.endDate !== null && !_page.planIsRunning
                    source: "qrc:/resources/icons/close_icon_red.svg"
                    clickable: true
                    onClicked: {
                        _page.endDate = null
                        _page.schedule.scheduleEndDateEnabled = false
                    }
                }
            }
        }

        ChangeTimingModeLink {
            visible: !_page.planIsRunning
            onClicked: _page.changeTypeRequested()
        }
    }

    ZMUIC.ZelmoraDialog {
        id: _clearAll
        objectName: "clearAllDialog"

        title: qsTr("Warning")
        buttons: ZMUIC.ZelmoraDialogButtons {
            rows: [
                {type: ZMUIC.ZelmoraDialog.TypeFlat, role: DialogButtonBox.RejectRole, text: qsTr("Cancel")},
                {type: ZMUIC.ZelmoraDialog.TypeNormal, role: DialogButtonBox.AcceptRole, text: qsTr("Ok")}
            ]
        }

        onAccepted: _page.applyPreset(() => _page.schedule.cleanTimeIntervals())

        ZMUIC.ZelmoraLabel {
            width: parent.width
            type: ZMUIC.ZelmoraLabel.Type.TypeNormal
            size: UI.fnt(14)
            wrapMode: Text.WordWrap
            color: ZMUIS.ZelmoraTheme.wizardTextColor
            text: qsTr("This action will clear all the existing time intervals data. Are you sure you want to continue?")
        }
    }

    ZMUIC.ZelmoraCalendarItem {
        id: _calendar
        objectName: "endDateCalendar"

        anchors.centerIn: Overlay.overlay
        backgroundColor: ZMUIS.ZelmoraTheme.calendarItemBackgroundColor
        currentDayColor: ZMUIS.ZelmoraTheme.calendarItemCurrentDayColor
        selectedDayPanelColor: ZMUIS.ZelmoraTheme.calendarItemSelectedDayPanelColor
        textColor: ZMUIS.ZelmoraTheme.calendarItemTextColor

        onDateSelected: {
            _page.endDate = selectedDate
            _page.schedule.scheduleEndDateEnabled = true
            _page.schedule.scheduleEndDate = selectedDate
        }
    }
}
