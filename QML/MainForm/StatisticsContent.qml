import QtQuick
import QtQuick.Layouts
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS
import "../Items"
import "StatisticsContent.js" as JS
import "StatisticsDates.js" as Dates

// The Activity view: for the range the statistics controller holds, one row
// per application and website with its active and on-screen time and
// launches, the donut chart of their shares and the range's days. Every
// view reads the one controller, so they share its range and its data; the
// filter, the sort, the chart mode and the row menu are each view's own.
Item {
    id: _itm

    // The pop-out icon of the title bar: the tab shows it, the window not.
    property bool showPopoutButton: false
    // Room kept free below the chart column for what covers the view's
    // bottom right corner (the main window's clock strip).
    property int bottomClearance: 0
    // False while the window that holds the view is hidden: the view then
    // asks the controller for no refreshes.
    property bool hostShown: true
    // The view made with the program starts the shared range on Today; one
    // made later (the window, on first use) shows the range as it stands.
    property bool startsOnToday: true
    property string sortBy: "focusTime"
    property bool sortAscending: false
    property string chartMode: "active"
    property var colors: _privateProperties.palette()
    property int totalTime: 0
    property int totalVisibleTime: 0
    property int totalLaunches: 0
    property string firstActivityTime: qsTr("N/A")
    property string lastActivityTime: qsTr("N/A")
    property real maxDailyFocusSecs: 0
    property bool allHideBrowsers: true
    property bool appsHideBrowsers: false
    property bool _contextMenuOpen: false
    property bool _pendingStatsUpdate: false
    property string _contextMenuTargetName: ""

    readonly property alias statsModel: _table.statsModel
    readonly property alias dailyTotalsModel: _chartPanel.dailyTotalsModel
    readonly property bool _active: visible && hostShown

    // Rows, totals, activity texts and chart values from the controller's
    // targets: sorted anew, or patched in place (the default).
    function _processAndDisplayStatistics(forceRefresh) {
        const rows = JS.filterTargets(controllerStatistic.historyAllTargets, _titleBar.currentTypeFilter(),
                                      _titleBar.currentHideBrowsers(), _privateProperties.isBrowser)
        const field = JS.chartField(chartMode)
        const order = JS.chartOrder(rows, field)
        const positions = JS.palettePositions(order, _privateProperties.paletteSize)
        if (forceRefresh === true)
            _privateProperties.rows = JS.rebuild(statsModel, rows, positions, compareRows)
        else
            JS.patch(statsModel, _privateProperties.rows, rows, positions)

        const sums = JS.totals(rows)
        totalTime = sums.focusTime
        totalVisibleTime = sums.visibleTime
        totalLaunches = sums.launches

        const military = windowControllerMain.controllerSettings.militaryTime
        const first = JS.activityText(controllerStatistic.firstActivityTimestamp, military, languages.currentLocale)
        const last = JS.activityText(controllerStatistic.lastActivityTimestamp, military, languages.currentLocale)
        firstActivityTime = first !== null ? first : qsTr("N/A")
        lastActivityTime = last !== null ? last : qsTr("N/A")

        const total = field === "visibleTime" ? totalVisibleTime : (field === "launches" ? totalLaunches : totalTime)
        _chartPanel.chart.values = JS.chartValues(order, field, total)
    }

    function compareRows(a, b) {
        return JS.compareRows(a, b, sortBy, sortAscending)
    }

    function clearHistory() {
        controllerStatistic.clearHistory()
    }

    function _rebuildDailyTotals() {
        const model = _chartPanel.dailyTotalsModel
        model.clear()
        let largest = 0
        const days = controllerStatistic.dailyTotals
        for (let i = 0; i < days.length; ++i) {
            const day = days[i]
            model.append({dateStr: day.date, focusTimeSecs: day.focusTime})
            largest = Math.max(largest, day.focusTime)
        }
        maxDailyFocusSecs = largest
    }

    // A header click: the sorted column's direction flips; a new column
    // starts A to Z for the name and largest first for the others.
    function _sortClicked(field, mode) {
        if (sortBy === field) {
            sortAscending = !sortAscending
        } else {
            sortBy = field
            sortAscending = field === "targetName"
        }
        chartMode = mode
        _processAndDisplayStatistics(true)
    }

    // The row menu hangs below the icon, right edges aligned.
    function _openRowMenu(targetName, icon) {
        _contextMenuTargetName = targetName
        const corner = icon.mapToItem(_itm, icon.width, icon.height)
        _rowMenu.x = corner.x - _rowMenu.width
        _rowMenu.y = corner.y
        _rowMenu.open()
    }

    function _removeMenuTarget() {
        if (controllerSettings.protectStatistics) {
            windowControllerMain.showError(qsTr("Cannot clear item while 'Protect Statistics' is enabled! (Settings->System)"))
            return
        }
        controllerStatistic.removeFromHistory(_contextMenuTargetName)
    }

    // A picked range that is a preset's becomes that preset, label and all.
    function _rangePicked(startDate, endDate) {
        const from = Dates.dayString(startDate)
        const to = Dates.dayString(endDate)
        const week = controllerSettings.startOfWeek
        const today = _privateProperties.dayOf(utilsFunctions.getTodayWithOffset())
        const yesterday = _privateProperties.dayOf(utilsFunctions.getYesterdayWithOffset())
        const weekStart = _privateProperties.dayOf(utilsFunctions.getWeekStartDate(week))
        const lastWeekStart = _privateProperties.dayOf(utilsFunctions.getLastWeekStartDate(week))
        const lastWeekEnd = _privateProperties.dayOf(utilsFunctions.getLastWeekEndDate(week))
        if (from === today && to === today)
            dateMenu.today()
        else if (from === yesterday && to === yesterday)
            dateMenu.yesterday()
        else if (from === weekStart && to === today)
            dateMenu.thisWeek()
        else if (from === lastWeekStart && to === lastWeekEnd)
            dateMenu.lastWeek()
        else if (from === Dates.monthStart(today) && to === today)
            dateMenu.thisMonth()
        else {
            controllerStatistic.historyText = ""
            controllerStatistic.historyTo = to
            controllerStatistic.historyFrom = from
        }
    }

    function _setRegistered(registered) {
        if (registered === _privateProperties.registered)
            return
        _privateProperties.registered = registered
        if (registered)
            controllerStatistic.registerStatisticsView()
        else
            controllerStatistic.unregisterStatisticsView()
    }

    on_ActiveChanged: _setRegistered(_active)

    Component.onCompleted: {
        if (startsOnToday)
            dateMenu.today()
        _processAndDisplayStatistics(true)
        _rebuildDailyTotals()
        _setRegistered(_active)
    }
    // Only a registered view gives its registration back: another view's
    // would go with it.
    Component.onDestruction: _setRegistered(false)

    Connections {
        function onHistoryTargetsChanged() {
            if (_itm._contextMenuOpen)
                _itm._pendingStatsUpdate = true
            else
                _itm._processAndDisplayStatistics(false)
        }

        function onHistoryDatesChanged() {
            _itm._processAndDisplayStatistics(true)
        }

        function onDailyTotalsChanged() {
            _itm._rebuildDailyTotals()
        }

        target: controllerStatistic
    }

    StatisticsTitleBar {
        id: _titleBar
        objectName: "statisticsTitleBar"

        x: 10
        y: 15
        width: _itm.width * 2 / 3
        height: 30
        view: _itm
        showPopoutButton: _itm.showPopoutButton
    }

    StatisticsTable {
        id: _table
        objectName: "statisticsTable"

        anchors.top: _titleBar.bottom
        anchors.topMargin: 21
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        x: _titleBar.x
        width: _titleBar.width
        sortBy: _itm.sortBy
        sortAscending: _itm.sortAscending
        colors: _itm.colors
        onSortClicked: (field, mode) => _itm._sortClicked(field, mode)
        onMenuClicked: (targetName, icon) => _itm._openRowMenu(targetName, icon)
    }

    ColumnLayout {
        id: _rightColumn
        objectName: "statisticsRightColumn"

        anchors.top: _table.top
        anchors.bottom: _table.bottom
        anchors.bottomMargin: _itm.bottomClearance
        anchors.left: _table.right
        anchors.leftMargin: 26
        anchors.right: parent.right
        anchors.rightMargin: 26
        spacing: 8

        StatisticsDateRow {
            id: _dateRow
            objectName: "statisticsDateRow"

            Layout.fillWidth: true
            presetName: _privateProperties.presetName(controllerStatistic.historyText)
            rangeText: Dates.rangeText(utilsFunctions.getNoonFromDateString(controllerStatistic.historyFrom),
                                       utilsFunctions.getNoonFromDateString(controllerStatistic.historyTo),
                                       controllerStatistic.historyFrom === controllerStatistic.historyTo,
                                       languages.currentLocale)
            onPresetsClicked: {
                const at = _dateRow.calendarIcon.mapToItem(_itm, 0, 0)
                dateMenu.x = at.x
                dateMenu.y = _dateRow.mapToItem(_itm, 0, _dateRow.height).y + 4
                dateMenu.open()
            }
            onRangeClicked: dateRangeCalendar.open(utilsFunctions.getNoonFromDateString(controllerStatistic.historyFrom),
                                                   utilsFunctions.getNoonFromDateString(controllerStatistic.historyTo))
        }

        StatisticsChartPanel {
            id: _chartPanel
            objectName: "statisticsChartPanel"

            Layout.fillWidth: true
            Layout.fillHeight: true
            view: _itm
        }
    }

    // The one row menu of every row: rebuilding the rows leaves it open.
    ZMUIC.ZelmoraDropdownList {
        id: _rowMenu
        objectName: "statisticsRowMenu"

        padding: 16
        color: ZMUIS.ZelmoraTheme.dropdownListColor
        onAboutToShow: _itm._contextMenuOpen = true
        onClosed: {
            _itm._contextMenuOpen = false
            if (_itm._pendingStatsUpdate) {
                _itm._pendingStatsUpdate = false
                _itm._processAndDisplayStatistics(false)
            }
        }

        ZMUIC.ZelmoraDropdownListItem {
            objectName: "removeItemEntry"

            text: qsTr("Remove Item")
            color: ZMUIS.ZelmoraTheme.dropdownListItemColor
            activeColor: ZMUIS.ZelmoraTheme.dropdownListItemActiveColor
            onTriggered: _itm._removeMenuTarget()
        }
    }

    // The presets: each writes its range and label to the controller, the
    // three values one by one in its own order. The label is written in the
    // controller's own English words, so that its day change finds "Today:";
    // the date row shows the preset's name translated.
    ZMUIC.ZelmoraDropdownList {
        id: dateMenu
        objectName: "dateMenu"

        function today() {
            const day = _privateProperties.dayOf(utilsFunctions.getTodayWithOffset())
            _privateProperties.write(day, day, "Today:")
        }

        function yesterday() {
            const day = _privateProperties.dayOf(utilsFunctions.getYesterdayWithOffset())
            _privateProperties.write(day, day, "Yesterday:")
        }

        function thisWeek() {
            const from = _privateProperties.dayOf(utilsFunctions.getWeekStartDate(controllerSettings.startOfWeek))
            const to = _privateProperties.dayOf(utilsFunctions.getTodayWithOffset())
            _privateProperties.write(from, to, "This Week: %1\nto %2".arg(_privateProperties.label(from, "ddd d MMMM"))
                                                                     .arg(_privateProperties.label(to, "ddd d MMMM")))
        }

        function lastWeek() {
            const week = controllerSettings.startOfWeek
            const from = _privateProperties.dayOf(utilsFunctions.getLastWeekStartDate(week))
            const to = _privateProperties.dayOf(utilsFunctions.getLastWeekEndDate(week))
            _privateProperties.write(from, to, "Last Week: %1\nto %2".arg(_privateProperties.label(from, "ddd d MMMM"))
                                                                     .arg(_privateProperties.label(to, "ddd d MMMM")))
        }

        function thisMonth() {
            const to = _privateProperties.dayOf(utilsFunctions.getTodayWithOffset())
            const from = Dates.monthStart(to)
            controllerStatistic.historyText = "This Month: %1\nto %2".arg(_privateProperties.label(from, "d MMMM"))
                                                                     .arg(_privateProperties.label(to, "d MMMM yyyy"))
            controllerStatistic.historyTo = to
            controllerStatistic.historyFrom = from
        }

        function lastMonth() {
            const range = Dates.lastMonthRange(_privateProperties.dayOf(utilsFunctions.getTodayWithOffset()))
            _privateProperties.write(range[0], range[1], "Last Month: %1\nto %2".arg(_privateProperties.label(range[0], "d MMMM"))
                                                                                 .arg(_privateProperties.label(range[1], "d MMMM yyyy")))
        }

        padding: 16
        color: ZMUIS.ZelmoraTheme.dropdownListColor

        component PresetEntry: ZMUIC.ZelmoraDropdownListItem {
            color: ZMUIS.ZelmoraTheme.dropdownListItemColor
            activeColor: ZMUIS.ZelmoraTheme.dropdownListItemActiveColor
        }

        PresetEntry { text: qsTr("Last Month"); onTriggered: dateMenu.lastMonth() }
        PresetEntry { text: qsTr("This Month"); onTriggered: dateMenu.thisMonth() }
        PresetEntry { text: qsTr("Last Week"); onTriggered: dateMenu.lastWeek() }
        PresetEntry { text: qsTr("This Week"); onTriggered: dateMenu.thisWeek() }
        PresetEntry { text: qsTr("Yesterday"); onTriggered: dateMenu.yesterday() }
        PresetEntry { text: qsTr("Today"); onTriggered: dateMenu.today() }
    }

    // Beneath the open calendar: a click anywhere else closes it unchanged.
    MouseArea {
        objectName: "calendarCatcher"

        anchors.fill: parent
        z: dateRangeCalendar.z - 1
        visible: dateRangeCalendar.visible
        onClicked: dateRangeCalendar.visible = false
    }

    DateRangeCalendar {
        id: dateRangeCalendar
        objectName: "dateRangeCalendar"

        onVisibleChanged: {
            if (!visible)
                return
            const at = _dateRow.mapToItem(_itm, 0, _dateRow.height)
            x = at.x
            y = at.y + 4
        }
        onRangeSelected: (startDate, endDate) => _itm._rangePicked(startDate, endDate)
    }

    QtObject {
        id: _privateProperties

        readonly property int paletteSize: 42
        // Day and month names are English, as the controller's own label is.
        readonly property var english: Qt.locale("en_US")
        readonly property var presetNames: ({
            "Last Month": qsTr("Last Month"),
            "This Month": qsTr("This Month"),
            "Last Week": qsTr("Last Week"),
            "This Week": qsTr("This Week"),
            "Yesterday": qsTr("Yesterday"),
            "Today": qsTr("Today")
        })
        property bool registered: false
        // The model's rows as the processing last wrote them.
        property var rows: []
        // The browser test's answers by name: the names come back at every refresh.
        property var browsers: JS.nameTable()

        function isBrowser(name) {
            let answer = browsers[name]
            if (answer === undefined) {
                answer = windowControllerMain.isStatsAppBrowser(name)
                browsers[name] = answer
            }
            return answer
        }

        // The 42 pairs of ring and centre colour, the two of a pair alike.
        function palette() {
            const pairs = []
            for (let i = 0; i < paletteSize; ++i) {
                const colour = ZMUIS.ZelmoraTheme["statisticsPagePaletteColor" + i]
                pairs.push([colour, colour])
            }
            return pairs
        }

        function dayOf(date) {
            return utilsFunctions.getStringFromDate(date)
        }

        // A day of the controller as text, read at its noon.
        function label(day, format) {
            return utilsFunctions.getNoonFromDateString(day).toLocaleDateString(english, format)
        }

        function presetName(text) {
            const key = Dates.presetKey(text)
            return presetNames[key] !== undefined ? presetNames[key] : key
        }

        function write(from, to, text) {
            controllerStatistic.historyFrom = from
            controllerStatistic.historyTo = to
            controllerStatistic.historyText = text
        }
    }
}
