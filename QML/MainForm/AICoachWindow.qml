import QtQuick
import QtQuick.Window
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Components.Generic as ZMUICG
import Zelmora.UI.Style as ZMUIS
import Zelmora.Utils.SteadyTimer
import "../Items"
import "../Zelmora/UI/JS/DateTexts.js" as DateTexts

// The AI coach window: a top-level window of its own, created hidden when
// the main window is and kept to the end; closing it only hides it. It asks
// the coach engine (`anonymousUploader`, null in the enterprise edition) for
// a report on a range of days, with the user's goals and two options, shows
// the engine's current report with its navigation, suggested plan changes
// and rating, and keeps nothing itself but its geometry and the goals text,
// both stored by the engine.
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

    // The applied marks of the current report's suggested changes, anew from the engine.
    function loadAppliedState() {
        const coach = _privateProperties.coach
        const map = {}
        const count = coach ? coach.currentActions.length : 0
        for (let i = 0; i < count; ++i) {
            if (coach.isActionApplied(i))
                map[i] = true
        }
        appliedActions = map
        appliedVersion++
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

    // An arrow of the navigation row: dimmed and deaf at its end of the list.
    component NavArrow: Text {
        property bool active: false
        signal step()

        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        font.pixelSize: UI.fnt(14)
        color: ZMUIS.ZelmoraTheme.planDetailsPageTextColor
        opacity: active ? (_arrowArea.containsMouse ? 1.0 : 0.7) : 0.3

        MouseArea {
            id: _arrowArea

            anchors.fill: parent
            anchors.margins: -6
            hoverEnabled: true
            cursorShape: parent.active ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: {
                if (parent.active)
                    parent.step()
            }
        }
    }

    // A label over the report: across the window, wrapped, 4 px below what is above it.
    component ReportLabel: Text {
        anchors.topMargin: 4
        anchors.left: parent ? parent.left : undefined
        anchors.right: parent ? parent.right : undefined
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        wrapMode: Text.WordWrap
        color: ZMUIS.ZelmoraTheme.planDetailsPageTextColor
    }

    // A line of the empty state: centred across its column, wrapped, as text.
    component HintLabel: ZMUIC.ZelmoraLabel {
        width: parent ? parent.width : 0
        // Wrapped lines with room between them.
        lineHeight: Math.round(font.pixelSize * 1.35)
        type: ZMUIC.ZelmoraLabel.Type.TypeNormal
        color: ZMUIS.ZelmoraTheme.planDetailsPageTextColor
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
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
        loadAppliedState()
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

        function onInsightError(message) {
            _errorLabel.text = message
            _errorLabel.shown = true
        }

        function onInsightTextChanged() {
            _errorLabel.shown = false
            _window.loadAppliedState()
            _privateProperties.resetRatingOnReportChange()
            _confirmDialog.closeIfStale()
        }

        function onActionApplied(actionIndex, summary) {
            const applied = _window.appliedActions
            applied[actionIndex] = true
            _window.appliedActions = applied
            _window.appliedVersion++
            _actionStatus.show(qsTr("Applied: %1").arg(summary), ZMUIS.ZelmoraTheme.coachSuccessTextColor)
        }

        function onActionError(actionIndex, message) {
            _actionStatus.show(qsTr("Error: %1").arg(message), ZMUIS.ZelmoraTheme.coachErrorTextColor)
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

    // The report view: the navigation row, the labels over the report, the
    // loading and empty states and the report text.
    Row {
        id: _navRow
        objectName: "navRow"

        anchors.top: _separator.bottom
        anchors.topMargin: 6
        anchors.right: parent.right
        anchors.rightMargin: 20
        spacing: 4
        visible: _window.hasReport && _privateProperties.reportCount > 0 && !_privateProperties.loading

        NavArrow {
            objectName: "previousArrow"

            visible: _privateProperties.reportCount > 1
            active: _privateProperties.currentIndex > 0
            text: "◀"
            onStep: _privateProperties.coach.previousReport()
        }

        Text {
            objectName: "positionText"

            anchors.verticalCenter: parent.verticalCenter
            visible: _privateProperties.reportCount > 1
            font.family: ZMUIC.ZelmoraFontsFactory.segoeUISemiBold.name
            font.weight: ZMUIC.ZelmoraFontsFactory.segoeUISemiBold.font.weight
            font.pixelSize: UI.fnt(14)
            color: ZMUIS.ZelmoraTheme.planDetailsPageTextColor
            opacity: 0.8
            text: (_privateProperties.currentIndex + 1) + " / " + _privateProperties.reportCount
        }

        NavArrow {
            objectName: "nextArrow"

            visible: _privateProperties.reportCount > 1
            active: _privateProperties.currentIndex < _privateProperties.reportCount - 1
            text: "▶"
            onStep: _privateProperties.coach.nextReport()
        }

        Item {
            width: 8
            height: 1
        }

        // The bin: a first click asks "Sure?" for 3 s, a second one deletes
        // whichever report is current then.
        Item {
            id: _deleteBtn
            objectName: "deleteButton"

            property bool confirming: false

            anchors.verticalCenter: parent.verticalCenter
            width: confirming ? _sureText.implicitWidth : 18
            height: 18

            ZMUIC.ZelmoraIcon {
                objectName: "binIcon"

                anchors.centerIn: parent
                width: 16
                height: 16
                visible: !_deleteBtn.confirming
                source: "qrc:/resources/icons/bin.svg"
                color: ZMUIS.ZelmoraTheme.planDetailsPageTextColor
                opacity: _deleteArea.containsMouse ? 0.8 : 0.5
            }

            Text {
                id: _sureText
                objectName: "sureText"

                anchors.centerIn: parent
                visible: _deleteBtn.confirming
                font.family: ZMUIC.ZelmoraFontsFactory.segoeUISemiBold.name
                font.weight: ZMUIC.ZelmoraFontsFactory.segoeUISemiBold.font.weight
                font.pixelSize: UI.fnt(11)
                color: ZMUIS.ZelmoraTheme.coachDeleteConfirmColor
                text: qsTr("Sure?")
            }

            MouseArea {
                id: _deleteArea

                anchors.fill: parent
                anchors.margins: -6
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    if (!_deleteBtn.confirming) {
                        _deleteBtn.confirming = true
                        _confirmTimer.restart()
                        return
                    }
                    // The report after it may take its index: the rating
                    // controls are reset all the same.
                    _window._prevReportIndex = -2
                    _privateProperties.coach.deleteCurrentReport()
                    _deleteBtn.confirming = false
                }
            }

            SteadyTimer {
                id: _confirmTimer

                interval: 3000
                onTriggered: _deleteBtn.confirming = false
            }
        }
    }

    ReportLabel {
        id: _metaLabel
        objectName: "metaLabel"

        anchors.top: _navRow.visible ? _navRow.bottom : _separator.bottom
        visible: _window.hasReport && _privateProperties.meta !== "" && !_privateProperties.loading
        // The engine's own line: the service's words in it are escaped.
        textFormat: Text.RichText
        font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
        font.pixelSize: UI.fnt(13)
        opacity: 0.7
        text: _privateProperties.meta
    }

    ReportLabel {
        id: _trendLabel
        objectName: "trendLabel"

        anchors.top: _metaLabel.visible ? _metaLabel.bottom : _navRow.visible ? _navRow.bottom : _separator.bottom
        visible: _privateProperties.trend !== "" && !_privateProperties.loading
        textFormat: Text.PlainText
        font.family: ZMUIC.ZelmoraFontsFactory.segoeUISemiBold.name
        font.pixelSize: UI.fnt(13)
        font.bold: true
        // A fall in use is good news.
        color: _privateProperties.trend.startsWith("↓") ? ZMUIS.ZelmoraTheme.coachTrendFallColor
               : _privateProperties.trend.startsWith("↑") ? ZMUIS.ZelmoraTheme.coachTrendRiseColor
               : ZMUIS.ZelmoraTheme.planDetailsPageTextColor
        text: _privateProperties.trend
    }

    ReportLabel {
        id: _contextLabel
        objectName: "contextLabel"

        anchors.top: _trendLabel.visible ? _trendLabel.bottom : _metaLabel.visible ? _metaLabel.bottom
                     : _navRow.visible ? _navRow.bottom : _separator.bottom
        visible: _window.hasReport && _privateProperties.context !== "" && !_privateProperties.loading
        textFormat: Text.PlainText
        font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
        font.pixelSize: UI.fnt(12)
        font.italic: true
        opacity: 0.5
        text: qsTr("Context: %1").arg(_privateProperties.context)
    }

    Column {
        id: _loadingIndicator
        objectName: "loadingIndicator"

        anchors.centerIn: parent
        spacing: 16
        visible: _privateProperties.loading || _privateProperties.uploading

        BusyIndicator {
            objectName: "busyIndicator"

            anchors.horizontalCenter: parent.horizontalCenter
            running: _loadingIndicator.visible
            // Its dots take the text's colour, which reads in either theme.
            palette.dark: ZMUIS.ZelmoraTheme.planDetailsPageTextColor
        }

        ZMUIC.ZelmoraLabel {
            objectName: "loadingLabel"

            anchors.horizontalCenter: parent.horizontalCenter
            type: ZMUIC.ZelmoraLabel.Type.TypeNormal
            size: UI.fnt(15)
            color: ZMUIS.ZelmoraTheme.planDetailsPageTextColor
            textFormat: Text.PlainText
            wrapMode: Text.NoWrap
            text: _privateProperties.uploading ? qsTr("Uploading your activity data... Please wait.")
                                               : _privateProperties.status
        }
    }

    Column {
        id: _emptyHint
        objectName: "emptyHint"

        anchors.centerIn: parent
        width: parent.width * 0.7
        spacing: 20
        visible: !_window.hasReport && !_privateProperties.loading && !_privateProperties.uploading

        HintLabel {
            objectName: "hintLabel"

            size: UI.fnt(15)
            text: qsTr("Select a date range above and click Generate Report to get personalised focus coaching insights.")
        }

        HintLabel {
            objectName: "tipLabel"

            size: UI.fnt(14)
            opacity: 0.5
            text: qsTr("Tip: Use 'Add context' to tell the coach about your goals or work setup for more relevant advice.")
        }

        // The engine's last error, shown until the current report changes.
        HintLabel {
            id: _errorLabel
            objectName: "errorLabel"

            property bool shown: false

            visible: shown
            size: UI.fnt(13)
            color: ZMUIS.ZelmoraTheme.coachErrorTextColor
        }
    }

    AICoachReport {
        id: _flickable

        anchors.top: _contextLabel.visible ? _contextLabel.bottom : _trendLabel.visible ? _trendLabel.bottom
                     : _metaLabel.visible ? _metaLabel.bottom : _navRow.visible ? _navRow.bottom : _separator.bottom
        anchors.topMargin: _contextLabel.visible ? 24 : 8
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.bottom: _privateProperties.belowReport.top
        anchors.bottomMargin: 4
        visible: _window.hasReport && !_privateProperties.loading
        html: _privateProperties.html
        version: _privateProperties.version
    }

    // The suggested changes of the current report, each applied after its preview.
    AICoachChanges {
        id: _actionsPanel

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.bottom: _privateProperties.belowActions.top
        anchors.bottomMargin: 4
        visible: _window.hasReport && !_privateProperties.loading && _privateProperties.actions.length > 0
        actions: _privateProperties.actions
        appliedActions: _window.appliedActions
        appliedVersion: _window.appliedVersion
        onApplyRequested: function(index) { _confirmDialog.openFor(index) }
    }

    // The outcome of the last apply, for 5 s.
    AICoachNote {
        id: _actionStatus
        objectName: "actionStatus"

        function show(message, colour) {
            text = message
            color = colour
            visible = true
            _actionStatusTimer.restart()
        }

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: _privateProperties.belowReport.top
        anchors.bottomMargin: 4
        width: Math.min(implicitWidth, parent.width - 40)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        visible: false
        font.pixelSize: UI.fnt(11)

        SteadyTimer {
            id: _actionStatusTimer

            interval: 5000
            onTriggered: _actionStatus.visible = false
        }
    }

    // The rating of the current report, open for a comment once a thumb is chosen.
    AICoachFeedback {
        id: _feedbackRow

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.bottom: _footer.top
        anchors.bottomMargin: 4
        visible: _window.hasReport && !_privateProperties.loading && _privateProperties.reportId !== ""
                 && (_privateProperties.feedback === "" || ratingSent)
        coach: _privateProperties.coach
        userContext: _userContext.text
        onContextWanted: _contextPromptDialog.open()
    }

    // The stored rating; its thumb takes the rating back.
    Row {
        id: _feedbackSaved
        objectName: "feedbackSaved"

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: _footer.top
        anchors.bottomMargin: 8
        spacing: 6
        visible: _window.hasReport && !_privateProperties.loading && _privateProperties.feedback !== ""
                 && !_feedbackRow.ratingSent

        AICoachThumb {
            objectName: "savedThumb"

            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: UI.fnt(14)
            restOpacity: 0.8
            hoverOpacity: 1.0
            text: _privateProperties.feedback === "up" ? "👍" : "👎"
            onClicked: _privateProperties.coach.submitFeedback("", "")
        }

        AICoachNote {
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: UI.fnt(11)
            opacity: 0.7
            text: qsTr("Thanks for your feedback!")
        }
    }

    // The question before a suggested change is applied, with its preview.
    AICoachConfirmation {
        id: _confirmDialog

        coach: _privateProperties.coach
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
        // The engine's state as the view reads it, with no engine at all
        // (the enterprise edition) as nothing to show.
        readonly property int reportCount: coach ? coach.reportCount : 0
        readonly property int currentIndex: coach ? coach.currentReportIndex : -1
        readonly property bool loading: coach ? coach.insightLoading : false
        readonly property bool uploading: coach ? coach.uploading : false
        readonly property string status: coach ? coach.insightStatus : ""
        readonly property string meta: coach ? coach.insightMeta : ""
        readonly property string trend: coach ? coach.trendText : ""
        readonly property string context: coach ? coach.insightContext : ""
        readonly property string html: coach ? coach.insightHtml : ""
        readonly property string version: coach ? coach.insightVersion : ""
        readonly property var actions: coach ? coach.currentActions : []
        readonly property string feedback: coach ? coach.currentFeedback : ""
        readonly property string reportId: coach ? coach.currentReportId : ""
        // What the report area and the status line stand on, and the suggested changes.
        readonly property Item belowActions: _feedbackRow.visible ? _feedbackRow
                                             : _feedbackSaved.visible ? _feedbackSaved : _footer
        readonly property Item belowReport: _actionsPanel.visible ? _actionsPanel : belowActions
        readonly property int minimumWidth: 550
        readonly property int minimumHeight: 450
        // Read once: the initial range is the one of the moment of creation.
        readonly property date createdAt: UI.localNow()

        // The rating controls start anew for another report, not for the
        // notifications of the same one (its own rating stored).
        function resetRatingOnReportChange() {
            if (currentIndex === _window._prevReportIndex)
                return
            _window._prevReportIndex = currentIndex
            _feedbackRow.reset()
        }

        // n calendar days before d, at the same time of day.
        function daysBack(d, n) {
            return new Date(d.getFullYear(), d.getMonth(), d.getDate() - n, d.getHours(), d.getMinutes(),
                            d.getSeconds(), d.getMilliseconds())
        }

        // As the chosen language writes a date.
        function rangeText(start, end) {
            const language = languages.currentLocale
            if (start.getTime() === end.getTime())
                return DateTexts.dateText(start, language, "dddd d MMM yyyy", Locale.LongFormat)
            return DateTexts.dateText(start, language, "d MMM yyyy", Locale.ShortFormat) + "  —  "
                   + DateTexts.dateText(end, language, "d MMM yyyy", Locale.ShortFormat)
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
