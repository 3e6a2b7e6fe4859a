import QtQuick
import QtQuick.Window
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS
import Zelmora.Utils.SteadyTimer
import "../Items"

// The AI coach window: a top-level window of its own, created hidden when
// the main window is and kept to the end; closing it only hides it. It asks
// the coach engine (`anonymousUploader`, null in the enterprise edition) for
// a report on a range of days, with the user's goals and two options, and
// keeps nothing itself but its geometry and the goals text, both stored by
// the engine.
Window {
    id: _window
    objectName: "aiCoachWindow"

    readonly property bool hasReport: _privateProperties.coach !== null && _privateProperties.coach.insightText !== ""
    property var appliedActions: ({})
    property int appliedVersion: 0
    property date rangeStart: _privateProperties.daysBack(_privateProperties.createdAt, 7)
    property date rangeEnd: _privateProperties.createdAt
    property string rangePreset: qsTr("Last 7 Days")
    property int _prevReportIndex: -1

    // The local calendar date of d as year-MM-dd.
    function isoDate(d) {
        const two = n => (n < 10 ? "0" : "") + n
        return d.getFullYear() + "-" + two(d.getMonth() + 1) + "-" + two(d.getDate())
    }

    // Local midnight of the first day of d's week, weeks beginning on the
    // settings' first day.
    function startOfWeekDate(d) {
        let diff = d.getDay() - controllerSettings.startOfWeek
        if (diff < 0)
            diff += 7
        return new Date(d.getFullYear(), d.getMonth(), d.getDate() - diff)
    }

    function generateReport() {
        const start = isoDate(rangeStart)
        const end = isoDate(rangeEnd)
        console.log("AICoachWindow: generateReport start=" + start + " end=" + end)
        if (_privateProperties.coach)
            _privateProperties.coach.requestInsights(start, end, _userContext.text.trim())
    }

    // An entry of the preset menu; its menu takes the range at the moment of the choice.
    component PresetEntry: ZMUIC.ZelmoraDropdownListItem {
        required property string preset

        color: ZMUIS.ZelmoraTheme.dropdownListItemColor
        activeColor: ZMUIS.ZelmoraTheme.dropdownListItemActiveColor
        onTriggered: menu.choose(preset, text, UI.localNow())
    }

    // The context and advanced toggles: a faint semi-bold text that takes clicks.
    component ToggleText: Text {
        signal clicked()

        font.family: ZMUIC.ZelmoraFontsFactory.segoeUISemiBold.name
        font.weight: ZMUIC.ZelmoraFontsFactory.segoeUISemiBold.font.weight
        font.pixelSize: UI.fnt(12)
        color: ZMUIS.ZelmoraTheme.planDetailsPageTextColor
        opacity: 0.6

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: parent.clicked()
        }
    }

    title: qsTr("AI Focus Coach")
    visible: false
    color: ZMUIS.ZelmoraTheme.windowBackgroundColor
    width: 750
    minimumWidth: _privateProperties.minimumWidth
    minimumHeight: _privateProperties.minimumHeight

    Component.onCompleted: {
        height = Math.floor(Math.max(_privateProperties.minimumHeight, Math.min(0.8 * Screen.height, 900)))
        _prevReportIndex = _privateProperties.coach ? _privateProperties.coach.currentReportIndex : -1
        _privateProperties.restoreGeometry(Screen.width, Screen.height)
        windowControllerMain.setWindowIcon(_window, "qrc:/resources/icons/Zelmora.ico",
                                           "qrc:/resources/icons/ai_coach_icon.svg")
    }

    onClosing: function(close) {
        close.accepted = false
        _window.hide()
    }

    onXChanged: _geometrySaveTimer.restart()
    onYChanged: _geometrySaveTimer.restart()
    onWidthChanged: _geometrySaveTimer.restart()
    onHeightChanged: _geometrySaveTimer.restart()

    Connections {
        function onCoachContextSynced(context) {
            _userContext.loaded = false
            _userContext.text = context
            _userContext.loaded = true
        }

        target: _privateProperties.coach
    }

    Row {
        id: _titleRow
        objectName: "titleRow"

        x: 20
        y: 20
        spacing: 8

        ZMUIC.ZelmoraIcon {
            width: 22
            height: 22
            anchors.verticalCenter: parent.verticalCenter
            source: "qrc:/resources/icons/ai_coach_icon.svg"
        }

        ZMUIC.ZelmoraLabel {
            anchors.verticalCenter: parent.verticalCenter
            type: ZMUIC.ZelmoraLabel.Type.TypeBold
            size: UI.fnt(20)
            color: ZMUIS.ZelmoraTheme.planDetailsPageTextColor
            text: qsTr("AI Focus Coach")
        }
    }

    Row {
        id: _toolbar
        objectName: "toolbar"

        anchors.top: _titleRow.bottom
        anchors.topMargin: 12
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        height: _generateButton.height
        spacing: 8

        ZMUIC.ZelmoraIcon {
            id: _calendarIcon
            objectName: "calendarIcon"

            width: 18
            height: 18
            anchors.verticalCenter: parent.verticalCenter
            source: "qrc:/resources/icons/icon-calendar.svg"
            color: ZMUIS.ZelmoraTheme.planDetailsPageTextColor

            MouseArea {
                anchors.fill: parent
                anchors.margins: -4
                cursorShape: Qt.PointingHandCursor
                onClicked: _presetMenu.openBelowToolbar()
            }
        }

        Text {
            objectName: "presetLabel"

            anchors.verticalCenter: parent.verticalCenter
            visible: _window.rangePreset !== ""
            font.family: ZMUIC.ZelmoraFontsFactory.segoeUISemiBold.name
            font.weight: ZMUIC.ZelmoraFontsFactory.segoeUISemiBold.font.weight
            font.pixelSize: UI.fnt(14)
            color: ZMUIS.ZelmoraTheme.planDetailsPageTextColor
            text: _window.rangePreset
        }

        Text {
            id: _rangeText
            objectName: "rangeText"

            anchors.verticalCenter: parent.verticalCenter
            font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
            font.pixelSize: UI.fnt(14)
            font.underline: true
            color: ZMUIS.ZelmoraTheme.planDetailsPageTextColor
            text: _privateProperties.rangeText(_window.rangeStart, _window.rangeEnd)

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: _rangeCalendar.open(_window.rangeStart, _window.rangeEnd)
            }
        }

        ZMDialogButton {
            id: _generateButton
            objectName: "generateButton"

            readonly property var coach: _privateProperties.coach

            anchors.verticalCenter: parent.verticalCenter
            minimumWidth: 140
            height: 32
            enabled: coach !== null && !coach.insightLoading && !coach.uploading
                     && coach.reportsUsedToday < coach.dailyReportLimit
            isActive: enabled
            text: coach && coach.uploading ? qsTr("Uploading data...")
                  : coach && coach.insightLoading ? qsTr("Analysing...")
                  : _window.hasReport ? qsTr("Regenerate") : qsTr("Generate Report")
            onClicked: _window.generateReport()
        }
    }

    Column {
        id: _contextSection
        objectName: "contextSection"

        anchors.top: _toolbar.bottom
        anchors.topMargin: 6
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        spacing: 4

        ToggleText {
            objectName: "contextToggle"

            text: _contextField.visible ? (_userContext.length > 0 ? qsTr("▾ Edit context") : qsTr("▾ Add context"))
                                        : (_userContext.length > 0 ? qsTr("▸ Edit context") : qsTr("▸ Add context"))
            onClicked: _contextField.visible = !_contextField.visible
        }

        ScrollView {
            id: _contextField
            objectName: "contextField"

            width: parent.width
            height: 80
            visible: false
            background: Rectangle {
                radius: 4
                color: ZMUIS.ZelmoraTheme.windowBackgroundColor
                border.width: 1
                border.color: ZMUIS.ZelmoraTheme.statisticsPageStatisticsDelegateSeparatorColor
            }

            TextArea {
                id: _userContext
                objectName: "userContext"

                // False while the text comes from the store or the cloud:
                // only the user's edits are saved.
                property bool loaded: false

                wrapMode: TextEdit.Wrap
                font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
                font.pixelSize: UI.fnt(12)
                color: ZMUIS.ZelmoraTheme.planDetailsPageTextColor
                placeholderTextColor: ZMUIS.ZelmoraTheme.textFieldPlaceholderTextColor
                placeholderText: qsTr("e.g. I work from home, my goal is to reduce social media, I use two monitors... To track personal devices separately add: PERSONAL DEVICES: GymPC, MediaCentre")
                background: null

                Component.onCompleted: {
                    text = _privateProperties.coach ? _privateProperties.coach.loadSetting("coachContext", "") : ""
                    loaded = true
                }
                onTextChanged: {
                    if (loaded && _privateProperties.coach)
                        _privateProperties.coach.saveSetting("coachContext", text)
                }
            }
        }
    }

    ToggleText {
        id: _advancedRow
        objectName: "advancedToggle"

        property bool expanded: false

        anchors.top: _contextSection.bottom
        anchors.topMargin: 6
        anchors.left: parent.left
        anchors.leftMargin: 20
        text: qsTr("%1Advanced").arg(expanded ? "▾ " : "▸ ")
        onClicked: expanded = !expanded
    }

    Row {
        id: _contextOptionsRow
        objectName: "optionsRow"

        anchors.top: _advancedRow.bottom
        anchors.topMargin: 4
        anchors.left: parent.left
        anchors.leftMargin: 20
        spacing: 16
        visible: _advancedRow.expanded

        ZMUIC.ZelmoraCheckbox {
            objectName: "includePlansBox"

            smallMargin: true
            text: qsTr("Include Plans (recommended)")
            checked: _privateProperties.coach ? _privateProperties.coach.includePlans : false
            onToggled: {
                if (_privateProperties.coach)
                    _privateProperties.coach.includePlans = checked
            }
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Include your Zelmora plans in reports so the AI Coach can evaluate their effectiveness. Recommended for the most actionable insights.")
        }

        ZMUIC.ZelmoraCheckbox {
            objectName: "hideNamesBox"

            smallMargin: true
            text: qsTr("Hide app, website & device names")
            checked: _privateProperties.coach ? _privateProperties.coach.generaliseData : false
            onToggled: {
                if (_privateProperties.coach)
                    _privateProperties.coach.generaliseData = checked
            }
            ToolTip.visible: hovered
            ToolTip.text: qsTr("When enabled, only usage counts are shared - specific app, website and device names are not included in your reports. This increases privacy but reduces report detail. Not recommended.")
        }
    }

    Rectangle {
        id: _separator
        objectName: "separator"

        anchors.top: _contextOptionsRow.visible ? _contextOptionsRow.bottom : _advancedRow.bottom
        anchors.topMargin: 8
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        height: 1
        color: ZMUIS.ZelmoraTheme.statisticsPageStatisticsDelegateSeparatorColor
    }

    Item {
        id: _footer
        objectName: "footer"

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.bottomMargin: 8
        height: 28

        ZMUIC.ZelmoraLabel {
            objectName: "usageLabel"

            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            type: ZMUIC.ZelmoraLabel.Type.TypeNormal
            size: UI.fnt(11)
            color: ZMUIS.ZelmoraTheme.planDetailsPageTextColor
            opacity: 0.7
            text: _privateProperties.coach
                  ? qsTr("%1 / %2 reports used today").arg(_privateProperties.coach.reportsUsedToday)
                                                     .arg(_privateProperties.coach.dailyReportLimit)
                  : ""
        }

        ZMDialogButton {
            objectName: "pdfButton"

            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            minimumWidth: 100
            height: 28
            visible: _window.hasReport
            enabled: _privateProperties.coach !== null && !_privateProperties.coach.insightLoading
            isActive: enabled
            text: qsTr("Save as PDF")
            onClicked: _privateProperties.coach.exportToPdf()
        }
    }

    // Beneath the open calendar: a click anywhere else closes it unchanged.
    MouseArea {
        objectName: "calendarCatcher"

        anchors.fill: parent
        z: _rangeCalendar.z - 1
        visible: _rangeCalendar.visible
        onClicked: _rangeCalendar.visible = false
    }

    DateRangeCalendar {
        id: _rangeCalendar
        objectName: "rangeCalendar"

        onVisibleChanged: {
            if (!visible)
                return
            x = _toolbar.x + 20
            y = _toolbar.y + _toolbar.height + 4
        }
        onRangeSelected: function(startDate, endDate) {
            _window.rangePreset = ""
            _window.rangeStart = startDate
            _window.rangeEnd = endDate
        }
    }

    ZMUIC.ZelmoraDropdownList {
        id: _presetMenu
        objectName: "presetMenu"

        // The range of a preset chosen at `now`, as [start, end].
        function presetRange(preset, now) {
            const days = n => _privateProperties.daysBack(now, n)
            switch (preset) {
            case "90": return [days(90), now]
            case "30": return [days(30), now]
            case "14": return [days(14), now]
            case "7": return [days(7), now]
            case "month": return [new Date(now.getFullYear(), now.getMonth(), 1), now]
            case "lastWeek": {
                const thisWeek = _window.startOfWeekDate(now)
                const end = new Date(thisWeek.getFullYear(), thisWeek.getMonth(), thisWeek.getDate() - 1)
                return [_window.startOfWeekDate(end), end]
            }
            case "week": return [_window.startOfWeekDate(now), now]
            case "yesterday": return [days(1), days(1)]
            default: return [now, now]
            }
        }

        function setRange(preset, start, end) {
            _window.rangePreset = preset
            _window.rangeStart = start
            _window.rangeEnd = end
        }

        function choose(preset, label, now) {
            const range = presetRange(preset, now)
            setRange(label, range[0], range[1])
        }

        function openBelowToolbar() {
            x = _toolbar.x + _calendarIcon.x
            y = _toolbar.y + _toolbar.height + 4
            open()
        }

        padding: 16
        color: ZMUIS.ZelmoraTheme.dropdownListColor

        PresetEntry { preset: "90"; text: qsTr("Last 90 Days") }
        PresetEntry { preset: "30"; text: qsTr("Last 30 Days") }
        PresetEntry { preset: "14"; text: qsTr("Last 14 Days") }
        PresetEntry { preset: "7"; text: qsTr("Last 7 Days") }
        PresetEntry { preset: "month"; text: qsTr("This Month") }
        PresetEntry { preset: "lastWeek"; text: qsTr("Last Week") }
        PresetEntry { preset: "week"; text: qsTr("This Week") }
        PresetEntry { preset: "yesterday"; text: qsTr("Yesterday") }
        PresetEntry { preset: "today"; text: qsTr("Today") }
    }

    ZMUIC.ZelmoraDialog {
        id: _contextPromptDialog
        objectName: "contextPromptDialog"

        title: qsTr("Help the coach understand your goals")
        titleColor: ZMUIS.ZelmoraTheme.dialogTitleColor
        overlayColor: ZMUIS.ZelmoraTheme.dialogOverlayColor
        backgroundColor: ZMUIS.ZelmoraTheme.dialogBackgroundColor
        buttons: ListModel {
            id: _contextPromptButtons
        }
        Component.onCompleted: {
            _contextPromptButtons.append({type: ZMUIC.ZelmoraDialog.TypeNormal, role: DialogButtonBox.AcceptRole,
                                          text: qsTr("Set context")})
            _contextPromptButtons.append({type: ZMUIC.ZelmoraDialog.TypeFlat, role: DialogButtonBox.RejectRole,
                                          text: qsTr("Not now")})
        }
        onAccepted: {
            _contextField.visible = true
            _userContext.forceActiveFocus()
        }

        ZMUIC.ZelmoraLabel {
            width: parent ? parent.width : 0
            type: ZMUIC.ZelmoraLabel.Type.TypeNormal
            size: UI.fnt(12)
            lineHeight: UI.fnt(17)
            color: ZMUIS.ZelmoraTheme.planDetailsPageTextColor
            elide: Text.ElideNone
            wrapMode: Text.WordWrap
            text: qsTr("Reports are more useful when the coach knows what you're trying to achieve. Would you like to set your context now?\n\nFor example: your goals, work setup, what you want to block or limit.")
        }
    }

    SteadyTimer {
        id: _geometrySaveTimer

        interval: 500
        onTriggered: _privateProperties.saveGeometry()
    }

    QtObject {
        id: _privateProperties

        readonly property var coach: anonymousUploader
        readonly property int minimumWidth: 550
        readonly property int minimumHeight: 450
        // Read once: the initial range is the one of the moment of creation.
        readonly property date createdAt: UI.localNow()

        // n calendar days before d, at the same time of day.
        function daysBack(d, n) {
            return new Date(d.getFullYear(), d.getMonth(), d.getDate() - n, d.getHours(), d.getMinutes(),
                            d.getSeconds(), d.getMilliseconds())
        }

        function rangeText(start, end) {
            if (start.getTime() === end.getTime())
                return start.toLocaleDateString(Qt.locale(), "dddd d MMM yyyy")
            return start.toLocaleDateString(Qt.locale(), "d MMM yyyy") + "  —  "
                   + end.toLocaleDateString(Qt.locale(), "d MMM yyyy")
        }

        // The stored "x,y,width,height", applied only when it keeps the
        // minimum size and overlaps the window's screen.
        function restoreGeometry(screenWidth, screenHeight) {
            const stored = coach ? coach.loadSetting("windowGeometry", "") : ""
            if (stored === "")
                return
            const fields = stored.split(",")
            if (fields.length !== 4)
                return
            const x = parseInt(fields[0], 10)
            const y = parseInt(fields[1], 10)
            const w = parseInt(fields[2], 10)
            const h = parseInt(fields[3], 10)
            if (!(w >= minimumWidth && h >= minimumHeight && x > -w && y > -h && x < screenWidth && y < screenHeight))
                return
            _window.x = x
            _window.y = y
            _window.width = w
            _window.height = h
        }

        function saveGeometry() {
            if (!coach || !_window.visible || _window.width < minimumWidth || _window.height < minimumHeight)
                return
            coach.saveSetting("windowGeometry", [_window.x, _window.y, _window.width, _window.height].join(","))
        }
    }
}
