import QtQuick
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS
import Zelmora.Utils.SteadyTimer
import Zelmora.WindowControllers.Main 1.0

// "Add App": application targets picked from the running processes, the
// installed applications or the open windows, or typed. Processes and
// installed applications are scanned at most once a minute per page.
AddTargetFrame {
    id: _page

    readonly property var listTypes: ["Application Name", "Process Name", "Process Path"]
    readonly property var windowTypes: ["Application Name", "Process Name", "Window Title", "Window Class"]

    handler: controllerPlanWizard.currentPlan.applicationsHandler
    tabTitles: [qsTr("Running Processes"), qsTr("Installed Apps"), qsTr("Open Windows"), qsTr("Add Your Own")]
    tabTypes: [listTypes, listTypes, windowTypes,
               ["Application Name", "Process Name", "Process Path", "Window Title", "Window Class", "Program Signature",
                "Folder Location"]]
    typePosition: 1
    maxItemsCount: 5000
    color: ZMUIS.ZelmoraTheme.applicationsAddTargetPageColor
    contentColor: ZMUIS.ZelmoraTheme.applicationsAddTargetPageContentBackgroundColor
    alreadyAddedColor: ZMUIS.ZelmoraTheme.applicationsAddTargetPageAlreadyAddedColor

    // A row's value for a target type; none for a type the row does not have.
    function valueOf(row, type) {
        switch (type) {
        case "Application Name": return row.name
        case "Process Name": return row.process
        case "Process Path": return row.path
        case "Window Title": return row.title
        case "Window Class": return row.className
        }
        return ""
    }

    onFillRequested: function(tab) {
        if (tab === 3) {
            _typed.refreshNotes()
            return
        }
        const rows = _private.rowsOf(tab)
        const table = _table.model
        const cells = []
        for (let i = 0; i < rows.length; ++i) {
            const row = rows[i]
            const data = tab === 2 ? [{value: row.icon}, {value: row.name}, {value: row.process}, {value: row.title}, {value: row.className}]
                                   : [{value: row.icon}, {value: row.name}, {value: row.process}, {value: utilsFunctions.normalizePath(row.path)}]
            cells.push({preventSelection: isAdded(valueOf(row, currentType)), data: data})
        }
        _private.shownRows = rows
        _table.selectionModel.clear()
        table.clear()
        table.append(cells)
        _table.selectionModel.append(cells.map(function() { return {selected: false} }))
    }

    onDoneRequested: {
        let values = []
        if (currentTab === 3) {
            values = _typed.values()
        } else if (currentType !== "") {
            for (let i = 0; i < _table.selectionModel.count; ++i) {
                if (_table.selectionModel.get(i).selected)
                    values.push(valueOf(_private.shownRows[i], currentType))
            }
        }
        // The limit of a paste, and one more.
        if (values.length > maxItemsCount + 1) {
            showLimit()
            return
        }
        accept(values)
    }

    WizardTableView {
        id: _table
        objectName: "recentTargetsTable"

        readonly property var pathColumns: [
            {text: qsTr("Icon"), proportion: 1, delegateType: ZMUIC.ZelmoraTableView.DelegateType.DelegateTypeIcon, callback: _table.toggle},
            {text: qsTr("Application Name"), proportion: 3, delegateType: ZMUIC.ZelmoraTableView.DelegateType.DelegateTypeLabel},
            {text: qsTr("Process Name"), proportion: 2, delegateType: ZMUIC.ZelmoraTableView.DelegateType.DelegateTypeLabel},
            {text: qsTr("Process Path"), proportion: 5, delegateType: ZMUIC.ZelmoraTableView.DelegateType.DelegateTypeLabel}
        ]
        readonly property var windowColumns: [
            {text: qsTr("Icon"), proportion: 1, delegateType: ZMUIC.ZelmoraTableView.DelegateType.DelegateTypeIcon, callback: _table.toggle},
            {text: qsTr("Application Name"), proportion: 3, delegateType: ZMUIC.ZelmoraTableView.DelegateType.DelegateTypeLabel},
            {text: qsTr("Process Name"), proportion: 2, delegateType: ZMUIC.ZelmoraTableView.DelegateType.DelegateTypeLabel},
            {text: qsTr("Window Title"), proportion: 3, delegateType: ZMUIC.ZelmoraTableView.DelegateType.DelegateTypeLabel},
            {text: qsTr("Window Class"), proportion: 3, delegateType: ZMUIC.ZelmoraTableView.DelegateType.DelegateTypeLabel}
        ]

        // The icon cell takes the click that the rest of the row gives the row.
        function toggle(row) {
            const element = model.get(row)
            if (element && !element.preventSelection)
                selectionModel.setProperty(row, "selected", !selectionModel.get(row).selected)
        }

        anchors.fill: parent
        visible: _page.currentTab < 3
        allowSelection: true
        preventSelectionColor: _page.alreadyAddedColor
        columns: _page.currentTab === 2 ? windowColumns : pathColumns
        columnsCount: columns.length
    }

    TypedTargetsPanel {
        id: _typed

        anchors.fill: parent
        visible: _page.currentTab === 3
        maxItemsCount: _page.maxItemsCount
        placeholderText: qsTr("Enter apps here (one per line) Hint: Use the ") + windowControllerMain.applicationDisplayName
                         + qsTr(" Helper to know what to enter (see Help)")
        fadeIn: true
        isAdded: _page.isAdded
        alreadyAddedColor: _page.alreadyAddedColor
        onLimitReached: _page.showLimit()
    }

    // Each guard holds back a new scan of its list for a minute.
    SteadyTimer {
        id: _runningGuard

        interval: 60000
    }

    SteadyTimer {
        id: _installedGuard

        interval: 60000
    }

    QtObject {
        id: _private

        // The rows of the tab shown, in table order.
        property var shownRows: []
        // The rows of the last scans of processes and installed applications.
        property var cache: [[], []]

        function copy(targets) {
            const rows = []
            for (let i = 0; i < targets.length; ++i) {
                const t = targets[i]
                rows.push({icon: t.icon, name: t.name, process: t.process, path: t.path, title: t.title, className: t.className})
            }
            return rows
        }

        function scanned(guard, kind, list) {
            const slot = kind === WindowControllerMain.CURRENT ? 0 : 1
            if (!guard.running) {
                windowControllerMain.updateHistoryTargets(true, kind)
                cache[slot] = copy(list())
                guard.start()
            }
            return cache[slot]
        }

        function rowsOf(tab) {
            switch (tab) {
            case 0:
                return scanned(_runningGuard, WindowControllerMain.CURRENT, function() { return windowControllerMain.recentTargetsCurrent })
            case 1:
                return scanned(_installedGuard, WindowControllerMain.INSTALLED, function() { return windowControllerMain.recentTargetsStartMenu })
            }
            windowControllerMain.updateHistoryTargets(true, WindowControllerMain.WINDOWS)
            return copy(windowControllerMain.recentTargetsActive)
        }
    }
}
