import QtQuick
import QtQuick.Controls
import Zelmora.Models.Plan as ZMMFP
import Zelmora.Models.PlanProtectionHandler as ZMMFPH
import Zelmora.Controllers.PlanWizard as ZMCPW
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Panels.PlansPage as ZMUIPPP
import Zelmora.UI.Style as ZMUIS
import "../Items"
import "PlansPage.js" as PlansJS
import "PlansListRowDelegate.js" as JS

// One plan of the plans table in eight cells under the table's header: its
// look follows the plan's status, the name drags the plan to another place,
// double clicks open the wizard on the cell's page, right clicks open the
// row's menu, and the Start/Stop button starts plans or stops them through
// their protection. The record's roles are refreshed from the plan's own
// signals, each only when its value changed. While the window is hidden
// nobody reads the row: the plan's ticks leave it as it is, and it is brought
// up to date once when the window shows again.
Item {
    id: _itm

    // The table sets these: its list view, the row's position and its record.
    property var view: null
    property int index: -1
    property var record: null

    readonly property int planIndex: record ? record.planIndex : -1
    readonly property string planName: record ? record.planName : ""
    readonly property int planStatus: record ? record.planStatus : ZMMFP.planStatus.Undefined
    readonly property string websitesShortBlock: record ? record.websitesShortBlock : ""
    readonly property string websitesShortAllow: record ? record.websitesShortAllow : ""
    readonly property string applicationsShortBlock: record ? record.applicationsShortBlock : ""
    readonly property string applicationsShortAllow: record ? record.applicationsShortAllow : ""
    readonly property string limitType: record ? record.limitType : ""
    readonly property real limitTypeValue: record ? record.limitTypeValue : 0
    readonly property string planSchedulingText: record ? record.planSchedulingText : ""
    readonly property real planSchedulingValue: record ? record.planSchedulingValue : 0
    readonly property string planProtectionText: record ? record.planProtectionText : ""
    readonly property bool aboutDestroy: record ? record.aboutDestroy : false

    property int formalPlanStatus: planStatus
    readonly property bool isPlanStatusActive: planStatus === ZMMFP.planStatus.Active
    readonly property bool isPlanStatusEnabled: planStatus !== ZMMFP.planStatus.Disabled && planStatus !== ZMMFP.planStatus.Expired

    // The plan the row listens to: set once it exists, dropped before a clear.
    property var connectedPlan: null
    // Raised when the table gains or loses rows, for the neighbours' look.
    property int _recordsRevision: 0
    // Nobody sees a hidden or minimised window's rows.
    readonly property bool resting: Window.visibility === Window.Hidden || Window.visibility === Window.Minimized
    // A tick came while resting.
    property bool _stale: false

    readonly property real cellHeight: 49
    // The four target areas, whose tooltips a menu closes.
    readonly property var mouseAreaWebsitesBlock: _websitesCell.blockArea
    readonly property var mouseAreaWebsitesAllow: _websitesCell.allowArea
    readonly property var mouseAreaApplicationsBlock: _applicationsCell.blockArea
    readonly property var mouseAreaApplicationsAllow: _applicationsCell.allowArea
    readonly property var widths: typeof listHandler !== "undefined" ? listHandler.headerWidths : []

    // Runs an action of the row's library by name, for the page's tests.
    function action(name, args) { return JS[name].apply(null, args === undefined ? [] : args) }

    function updatePlan() { JS.updatePlan() }

    function updateTargets() {
        const targets = PlansJS.getTargetsText(planIndex)
        if (!targets)
            return
        JS.setRole("applicationsShortBlock", targets.appsShortBlock)
        JS.setRole("applicationsShortAllow", targets.appsShortAllow)
        JS.setRole("websitesShortBlock", targets.sitesShortBlock)
        JS.setRole("websitesShortAllow", targets.sitesShortAllow)
        _websitesCell.rebuildBadge()
        _applicationsCell.rebuildBadge()
    }

    function getTooltipText(lines) {
        const parts = String(lines).split("\n")
        let text = ""
        for (let i = 0; i < parts.length && i < 21; ++i)
            text += parts[i] + "\n"
        if (parts.length > 21)
            text += "..."
        return text.trim()
    }

    function isPreviousActive(rowIndex) {
        if (rowIndex === undefined || rowIndex <= 0 || !view)
            return false
        const record = view.plansModel.get(rowIndex - 1)
        return !!record && record.planStatus === ZMMFP.planStatus.Active
    }

    function isNextActive(rowIndex) {
        if (rowIndex === undefined || !view || rowIndex >= view.plansModel.count - 1)
            return false
        const record = view.plansModel.get(rowIndex + 1)
        return !!record && record.planStatus === ZMMFP.planStatus.Active
    }

    function plan() { return JS.planAt(planIndex) }
    function isBlockComputer() {
        const p = plan()
        return !!p && p.blockingType === ZMMFP.blockingType.BlockComputer
    }
    function openMenu(item, type) { JS.showContextMenu(planIndex, item.mapToGlobal(0, 0), type) }
    // Where the keyboard opens the row's menu: by the settings cell, as a click there does.
    readonly property Item menuAnchor: _settingsCell
    // The width of the bar in a column's cell, inside the cell's margins.
    function stripWidth(column) { return (widths[column] || 0) - 10 }
    function lineCount(text) { return text === "" ? 0 : text.split("\n").length }
    function leftOf(column) {
        let x = 0
        for (let i = 0; i < column; ++i)
            x += widths[i]
        return x
    }

    // A tooltip of the table over the row at x; it ignores the page's
    // suppression only for the name.
    function createTooltip(area, x, text, forcedWidth, always) {
        if (area.tooltip || text === "" || (!always && listHandler.disableTooltip))
            return
        const y = pageTitleFrame.height + index * height - plansListView.scrollBarProgress * plansListView.contentHeight
        area.tooltip = _tooltipComponent.createObject(listHandler, {x: x, y: y, text: text, forcedWidth: forcedWidth === undefined ? 0 : forcedWidth})
    }

    function destroyTooltip(area) {
        if (area.tooltip) {
            area.tooltip.destroy()
            area.tooltip = null
        }
    }

    width: view ? view.width : 0
    height: 50
    z: isPlanStatusActive ? 1 : 0

    onFormalPlanStatusChanged: updateTargets()
    // A protection changed elsewhere (the wizard) reaches the record's text.
    onPlanProtectionTextChanged: columnProtection.updateText()
    onAboutDestroyChanged: {
        if (aboutDestroy)
            connectedPlan = null
    }
    onRestingChanged: {
        if (!resting && _stale) {
            _stale = false
            updatePlan()
        }
    }

    Component.onCompleted: connectedPlan = plan()
    // The neighbours' shadows follow the status alone: the other roles change
    // every second and would have every row look at its neighbours again.
    onPlanStatusChanged: if (view) ++view.statusRevision

    Connections {
        target: _itm.view ? _itm.view.plansModel : null
        function onRowsInserted() { ++_itm._recordsRevision }
        function onRowsRemoved() { ++_itm._recordsRevision }
    }

    Connections {
        target: _itm.connectedPlan
        function onNameChanged() { _itm.updatePlan() }
        function onProtectionStandbyChanged() { _itm.updatePlan() }
        function onProtectionActiveChanged() { _itm.updatePlan() }
        function onProtectionPauseChanged() { _itm.updatePlan() }
        function onProtectionAllowlistChanged() { _itm.updatePlan() }
        function onPlanStatusChanged() {
            _itm.updatePlan()
            _itm.updateTargets()
        }
        function onTicked() {
            // Marked once: a store on each tick is a slow property write.
            if (_itm.resting) {
                if (!_itm._stale)
                    _itm._stale = true
            } else {
                JS.updateTimes(true)
            }
        }
        function onBlockingTypeChanged() { _itm.updateTargets() }
    }

    // A tick leaves some texts alone: a new language writes them again.
    Connections {
        target: typeof languages !== "undefined" ? languages : null
        function onCurrentLocaleChanged() { _itm.updatePlan() }
    }

    Connections {
        target: _itm.connectedPlan ? _itm.connectedPlan.rule : null
        function onPauseLengthUsedChanged() { _itm.updatePlan() }
        function onChanged() { _itm.updatePlan() }
    }

    Connections {
        target: _itm.connectedPlan ? _itm.connectedPlan.schedule : null
        function onChanged() { _itm.updatePlan() }
        function onDaySequenceChanged() { _itm.updatePlan() }
    }

    Connections {
        target: _itm.connectedPlan ? _itm.connectedPlan.applicationsHandler : null
        function onChanged() { _itm.updateTargets() }
    }

    Connections {
        target: _itm.connectedPlan ? _itm.connectedPlan.websitesHandler : null
        function onChanged() { _itm.updateTargets() }
    }

    // ------------------------------------------------------------ background

    Rectangle {
        anchors.fill: parent
        color: ZMUIS.ZelmoraTheme.plansPagePlansListViewNonActivePlanBackgroundColor
    }

    // The shadow falls on a neighbour unless it is Active too, so that a run
    // of Active rows reads as one block.
    Item {
        id: _shadowFrame
        objectName: "shadowFrame"

        readonly property bool reachesUp: (_itm._recordsRevision, _itm.view && _itm.view.statusRevision, !_itm.isPreviousActive(_itm.index))
        readonly property bool reachesDown: (_itm._recordsRevision, _itm.view && _itm.view.statusRevision, !_itm.isNextActive(_itm.index))

        anchors.fill: parent
        anchors.topMargin: reachesUp ? -25 : 0
        anchors.bottomMargin: reachesDown ? -25 : 0
        clip: true

        ZMUIC.ZelmoraElevatedPanel {
            objectName: "activePanel"

            anchors.fill: parent
            anchors.topMargin: _shadowFrame.reachesUp ? 25 : 0
            anchors.bottomMargin: _shadowFrame.reachesDown ? 25 : 0
            color: ZMUIS.ZelmoraTheme.plansPagePlansListViewActivePlanBackgroundColor
            shadowBlur: 25
            opacity: _itm.isPlanStatusActive ? 1 : 0

            Behavior on opacity {
                NumberAnimation { duration: 225; easing.type: Easing.OutCubic }
            }
        }
    }

    Component {
        id: _tooltipComponent

        Rectangle {
            property alias text: _tooltipText.text
            property real forcedWidth: 0

            z: 10
            width: forcedWidth > 0 ? forcedWidth + 10 : _tooltipText.implicitWidth + 10
            height: _tooltipText.implicitHeight + 10
            radius: 8
            border.width: 1
            border.color: ZMUIS.ZelmoraTheme.v1plansListRowTooltipBorderColor
            gradient: Gradient {
                GradientStop { position: 0; color: ZMUIS.ZelmoraTheme.v1plansListRowTooltipEdgeColor }
                GradientStop { position: 0.01; color: ZMUIS.ZelmoraTheme.v1plansListRowTooltipFillColor }
                GradientStop { position: 0.99; color: ZMUIS.ZelmoraTheme.v1plansListRowTooltipFillColor }
                GradientStop { position: 1; color: ZMUIS.ZelmoraTheme.v1plansListRowTooltipEdgeColor }
            }

            Text {
                id: _tooltipText

                anchors.centerIn: parent
                width: parent.forcedWidth > 0 ? parent.forcedWidth : implicitWidth
                wrapMode: parent.forcedWidth > 0 ? Text.WordWrap : Text.NoWrap
                horizontalAlignment: Text.AlignHCenter
                font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
                font.pixelSize: UI.fnt(0.26 * _itm.cellHeight)
            }
        }
    }

    Component {
        id: _badgeComponent

        ZMUIPPP.ZelmoraBlockingItemsStatisticsPanel {
            anchors.fill: parent
            anchors.topMargin: 5
            anchors.bottomMargin: 5
        }
    }

    // The label that shows a Rule or Schedule cell's whole text while hovered.
    component HoverLabel: Rectangle {
        id: _label

        property string text
        property bool shown: false

        anchors.verticalCenter: parent.verticalCenter
        width: _labelText.implicitWidth + 10
        height: _labelText.implicitHeight + 10
        radius: 8
        border.width: 1
        border.color: ZMUIS.ZelmoraTheme.v1plansListRowTooltipBorderColor
        color: ZMUIS.ZelmoraTheme.v1plansListRowHoverLabelColor
        visible: shown && text !== "" && !(typeof listHandler !== "undefined" && listHandler.disableTooltip)

        Text {
            id: _labelText

            // Filled while shown only: a hidden text that changes (a
            // countdown each second) still makes the window draw a frame.
            text: _label.visible ? _label.text : ""
            anchors.centerIn: parent
            horizontalAlignment: Text.AlignHCenter
            font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
            font.pixelSize: UI.fnt(0.26 * _itm.cellHeight)
        }
    }

    // A click area of a cell: double clicks edit on the page, right clicks open the menu.
    component CellArea: MouseArea {
        property var tooltip: null
        property int page: 0
        property int subpage: 0
        property bool targets: false

        acceptedButtons: Qt.LeftButton | Qt.RightButton
        hoverEnabled: true
        onClicked: function(mouse) {
            if (targets && _itm.isBlockComputer())
                return
            _itm.destroyTooltip(this)
            if (mouse.button === Qt.RightButton)
                _itm.openMenu(this, "Default")
        }
        onDoubleClicked: function(mouse) {
            if (mouse.button !== Qt.LeftButton || (targets && _itm.isBlockComputer()))
                return
            _itm.destroyTooltip(this)
            JS.editPlan(_itm.planIndex, page, subpage)
        }
        onExited: _itm.destroyTooltip(this)
        Component.onDestruction: _itm.destroyTooltip(this)
    }

    // A target cell: the count badge over both halves, block list left, allow list right.
    component TargetCell: Item {
        id: _cell

        property int column: 1
        property string blockText: ""
        property string allowText: ""
        property var handler: null
        property alias blockArea: _blockArea
        property alias allowArea: _allowArea
        property var badge: null

        function rebuildBadge() {
            if (badge) {
                // Out of the cell at once: the destruction itself waits for the event loop.
                badge.parent = null
                badge.destroy()
                badge = null
            }
            const p = _itm.plan()
            const h = p ? (column === 1 ? p.websitesHandler : p.applicationsHandler) : null
            badge = _badgeComponent.createObject(_cell, {
                blockCount: _itm.lineCount(blockText),
                allowCount: _itm.lineCount(allowText),
                allBlocked: !!h && !h.getListEnabled(true) && h.getListEnabled(false),
                blockComputer: _itm.isBlockComputer(),
                active: _itm.isPlanStatusActive
            })
        }

        width: _itm.widths[column] || 0
        height: _itm.cellHeight
        Component.onCompleted: rebuildBadge()

        CellArea {
            id: _blockArea

            z: 1
            width: parent.width / 2
            height: parent.height
            targets: true
            page: _cell.column === 1 ? ZMCPW.ControllerPlanWizard.WEBSITES : ZMCPW.ControllerPlanWizard.APPLICATIONS
            subpage: 0
            onEntered: {
                if (_itm.isBlockComputer())
                    _itm.createTooltip(this, _itm.leftOf(_cell.column), qsTr("Block Computer"))
                else
                    _itm.createTooltip(this, _itm.leftOf(_cell.column), _itm.getTooltipText(_cell.blockText))
            }
        }

        CellArea {
            id: _allowArea

            z: 1
            x: parent.width / 2
            width: parent.width / 2
            height: parent.height
            targets: true
            page: _blockArea.page
            subpage: 1
            onEntered: {
                if (!_itm.isBlockComputer())
                    _itm.createTooltip(this, _itm.leftOf(_cell.column) + _cell.width / 2, _itm.getTooltipText(_cell.allowText))
            }
        }
    }

    // ----------------------------------------------------------------- cells

    Row {
        id: _cells

        anchors.top: parent.top
        height: _itm.cellHeight

        Item {
            id: _nameCell
            objectName: "nameCell"

            width: _itm.widths[0] || 0
            height: _itm.cellHeight

            Text {
                id: _nameText
                objectName: "nameText"

                anchors.fill: parent
                anchors.leftMargin: 19
                anchors.rightMargin: 8
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                text: _itm.planName
                color: _itm.isPlanStatusActive ? ZMUIS.ZelmoraTheme.v1plansListRowActivePlanNameColor
                                               : ZMUIS.ZelmoraTheme.v1plansListRowPlanNameColor
                font.family: _itm.isPlanStatusEnabled ? ZMUIC.ZelmoraFontsFactory.segoeUISemiBold.name
                                                      : ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
                font.weight: _itm.isPlanStatusEnabled ? ZMUIC.ZelmoraFontsFactory.segoeUISemiBold.font.weight
                                                      : ZMUIC.ZelmoraFontsFactory.segoeUIRegular.font.weight
                font.pixelSize: UI.fnt(14)
            }

            // Dragging the name moves the plan one place for every cell row
            // the pointer travels; the table is rebuilt on release.
            MouseArea {
                id: mouseAreaName
                objectName: "mouseAreaName"

                property var tooltip: null
                property int draggedIndex: -1
                property real pressY: 0
                property bool moved: false

                anchors.fill: parent
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                hoverEnabled: true
                onEntered: {
                    if (_nameText.truncated)
                        _itm.createTooltip(this, 0, _itm.getTooltipText(_itm.planName), 0, true)
                }
                onExited: _itm.destroyTooltip(this)
                onPressed: function(mouse) {
                    plansListView.interactive = false
                    draggedIndex = _itm.planIndex
                    pressY = mouse.y
                }
                onPositionChanged: function(mouse) {
                    if (!pressed)
                        return
                    const d = mouse.y - pressY
                    if (d < -_itm.cellHeight && draggedIndex > 0) {
                        windowControllerMain.movePlan(draggedIndex, true)
                        --draggedIndex
                        pressY = mouse.y
                        moved = true
                    } else if (d > _itm.cellHeight && draggedIndex < _itm.view.plansModel.count - 1) {
                        windowControllerMain.movePlan(draggedIndex, false)
                        ++draggedIndex
                        pressY = mouse.y
                        moved = true
                    }
                }
                onReleased: function(mouse) {
                    plansListView.interactive = true
                    if (mouse.button === Qt.LeftButton && moved) {
                        moved = false
                        PlansJS.clearTable()
                        PlansJS.refreshPlansModel()
                        windowControllerMain.planMoved()
                    }
                }
                onClicked: function(mouse) {
                    _itm.destroyTooltip(this)
                    if (mouse.button === Qt.RightButton)
                        _itm.openMenu(this, "Default")
                }
                onDoubleClicked: function(mouse) {
                    _itm.destroyTooltip(this)
                    if (mouse.button === Qt.LeftButton)
                        JS.quickRename(_itm.planIndex)
                }
                Component.onDestruction: _itm.destroyTooltip(this)
            }
        }

        TargetCell {
            id: _websitesCell
            objectName: "websitesCell"

            column: 1
            blockText: _itm.websitesShortBlock
            allowText: _itm.websitesShortAllow
        }

        TargetCell {
            id: _applicationsCell
            objectName: "applicationsCell"

            column: 2
            blockText: _itm.applicationsShortBlock
            allowText: _itm.applicationsShortAllow
        }

        Item {
            id: _ruleCell
            objectName: "ruleCell"

            width: _itm.widths[3] || 0
            height: _itm.cellHeight
            z: _ruleLabel.visible ? 3 : 2

            TypeLine {
                anchors.fill: parent
                text: _itm.limitType
                value: _itm.limitTypeValue
                isPlanStatusEnabled: _itm.isPlanStatusEnabled
                isPlanStatusActive: _itm.isPlanStatusActive
            }

            HoverLabel {
                id: _ruleLabel
                objectName: "ruleLabel"

                anchors.horizontalCenter: parent.horizontalCenter
                text: _itm.limitType
                shown: _ruleArea.containsMouse
            }

            CellArea {
                id: _ruleArea

                anchors.fill: parent
                page: ZMCPW.ControllerPlanWizard.RULE
            }
        }

        Item {
            id: _scheduleCell
            objectName: "scheduleCell"

            width: _itm.widths[4] || 0
            height: _itm.cellHeight
            z: _scheduleLabel.visible ? 3 : 2

            TypeLine {
                anchors.fill: parent
                text: _itm.planSchedulingText
                value: _itm.planSchedulingValue
                isPlanStatusEnabled: _itm.isPlanStatusEnabled
                isPlanStatusActive: _itm.isPlanStatusActive
            }

            // Kept from reaching past the Protection cell's right edge.
            HoverLabel {
                id: _scheduleLabel
                objectName: "scheduleLabel"

                anchors.horizontalCenter: parent.horizontalCenter
                anchors.horizontalCenterOffset: Math.min(0, (_itm.widths[5] || 0) + _scheduleCell.width / 2 - width / 2 - 3)
                text: _itm.planSchedulingText
                shown: _scheduleArea.containsMouse
                gradient: Gradient {
                    GradientStop { position: 0; color: ZMUIS.ZelmoraTheme.v1plansListRowTooltipEdgeColor }
                    GradientStop { position: 0.01; color: ZMUIS.ZelmoraTheme.v1plansListRowTooltipFillColor }
                    GradientStop { position: 0.99; color: ZMUIS.ZelmoraTheme.v1plansListRowTooltipFillColor }
                    GradientStop { position: 1; color: ZMUIS.ZelmoraTheme.v1plansListRowTooltipEdgeColor }
                }
            }

            CellArea {
                id: _scheduleArea

                anchors.fill: parent
                page: ZMCPW.ControllerPlanWizard.SCHEDULE
            }
        }

        Item {
            id: columnProtection
            objectName: "columnProtection"

            property string text: ""

            // The active protection only; the standby one is in the tooltip.
            function updateText() {
                const p = _itm.plan()
                if (!p)
                    return
                const protection = p.protectionActive
                let value = ""
                if (protection.type === ZMMFPH.protectionType.Random)
                    value = qsTr("%n chars", "", protection.randomLength)
                else if (protection.type === ZMMFPH.protectionType.Password)
                    value = qsTr("Password")
                else if (protection.type === ZMMFPH.protectionType.Enforced)
                    value = qsTr("Enforced")
                if (p.rule.activeDelayLength > 0 || p.rule.inactiveDelayLength > 0)
                    value += value === "" ? qsTr("Delay") : " +"
                if (value === "")
                    value = qsTr("None")
                if (text !== value)
                    text = value
            }

            width: _itm.widths[5] || 0
            height: _itm.cellHeight
            Component.onCompleted: updateText()

            Text {
                objectName: "protectionText"

                anchors.centerIn: parent
                // Kept inside the cell, clear of the Start/Stop button.
                width: Math.min(implicitWidth, parent.width - 4)
                height: width < implicitWidth ? parent.height : implicitHeight
                verticalAlignment: Text.AlignVCenter
                fontSizeMode: width < implicitWidth ? Text.HorizontalFit : Text.FixedSize
                minimumPixelSize: UI.fnt(8)
                elide: Text.ElideRight
                text: columnProtection.text
                color: _itm.isPlanStatusActive ? ZMUIS.ZelmoraTheme.v1TypeLineActiveTextColor : ZMUIS.ZelmoraTheme.v1TypeLineTextColor
                font.family: _itm.isPlanStatusActive ? ZMUIC.ZelmoraFontsFactory.segoeUISemiBold.name
                                                     : ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
                font.weight: _itm.isPlanStatusActive ? ZMUIC.ZelmoraFontsFactory.segoeUISemiBold.font.weight
                                                     : ZMUIC.ZelmoraFontsFactory.segoeUIRegular.font.weight
                font.pixelSize: UI.fnt(ZMUIS.ZelmoraTheme.v1TypeLineTextSize)
            }

            CellArea {
                id: mouseAreaProtection

                anchors.fill: parent
                page: ZMCPW.ControllerPlanWizard.PROTECTION
                onEntered: _itm.createTooltip(this, _itm.leftOf(4) + _itm.widths[4] / 1.5, _itm.planProtectionText,
                                              1.6 * columnProtection.width)
            }
        }

        Item {
            id: columnStatus
            objectName: "columnStatus"

            function updateTargets() { _itm.updateTargets() }

            width: _itm.widths[6] || 0
            height: _itm.cellHeight

            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.RightButton
                onClicked: _itm.openMenu(_statusButton, "Default")
            }

            ZMDialogButton {
                id: _statusButton
                objectName: "startStopButton"

                anchors.centerIn: parent
                minimumWidth: 50
                maximumWidth: parent.width - 4
                height: 20
                isRounded: true
                isBlue: _itm.isPlanStatusEnabled
                font.pixelSize: UI.fnt(12)
                text: _itm.isPlanStatusEnabled ? qsTr("Stop") : qsTr("Start")
                onClicked: JS.startStopClicked(_itm.planIndex, mapToGlobal(0, 0))
                onRightClicked: _itm.openMenu(_statusButton, "Default")
            }
        }

        Item {
            id: _settingsCell
            objectName: "settingsCell"

            function press() {
                if (_itm.isPlanStatusEnabled)
                    _itm.openMenu(_settingsCell, "Default")
                else
                    JS.editPlan(_itm.planIndex)
            }

            width: _itm.widths[7] || 0
            height: _itm.cellHeight
            activeFocusOnTab: _settingsIcon.visible
            Accessible.role: Accessible.Button
            Accessible.name: _itm.isPlanStatusEnabled ? qsTr("Plan actions") : qsTr("Edit plan")
            Accessible.focusable: activeFocusOnTab
            Accessible.onPressAction: press()
            Keys.onSpacePressed: press()
            Keys.onReturnPressed: press()
            Keys.onEnterPressed: press()

            ZMUIC.ZelmoraFocusRing {
                inside: true
                innerRadius: 5
                shown: _settingsCell.activeFocus
            }

            ZMUIC.ZelmoraIcon {
                id: _settingsIcon
                objectName: "settingsIcon"

                anchors.centerIn: parent
                visible: typeof _inputs !== "undefined" ? _inputs.createPlans : windowControllerMain.createPlans
                height: _itm.isPlanStatusEnabled ? _itm.height : 24
                width: height
                source: _itm.isPlanStatusEnabled ? "qrc:/resources/icons/ellipses_icon.svg" : "qrc:/resources/icons/settings_icon.svg"
                color: ZMUIS.ZelmoraTheme.v1plansListRowPlanSettingsIconColor
                scale: _settingsArea.containsMouse ? 1.1 : 1
            }

            MouseArea {
                id: _settingsArea
                objectName: "settingsArea"

                anchors.fill: parent
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                hoverEnabled: true
                preventStealing: true
                onClicked: function(mouse) {
                    if (mouse.button === Qt.RightButton)
                        _itm.openMenu(_settingsCell, "Default")
                    else
                        _settingsCell.press()
                }
            }
        }
    }

    // The row the arrow keys stand on, while the list holds the focus.
    ZMUIC.ZelmoraFocusRing {
        objectName: "rowFocusRing"

        inside: true
        innerRadius: 5
        shown: _itm.view !== null && _itm.view.activeFocus && _itm.ListView.isCurrentItem
    }

    // --------------------------------------------------------- rename dialog

    ZMUIC.ZelmoraTextInputDialog {
        id: _renamePlanDialog
        objectName: "renamePlanDialog"

        property int planIndex: -1

        parent: Overlay.overlay
        title: qsTr("Name your plan")
        showAfterClick: true
        onVisibleChanged: {
            const p = visible ? JS.planAt(planIndex) : null
            if (p)
                value = p.name
        }
        onAccepted: {
            const p = JS.planAt(planIndex)
            if (p && windowControllerMain.isPlanNameTaken(value.trim(), p.uuid)) {
                helperText = qsTr("A plan with this name already exists")
                helperVisible = true
                hasError = true
                helperAnimation.start()
                return
            }
            JS.renamePlan(planIndex, value)
            close()
        }
        onRejected: close()
        onClosed: {
            helperVisible = false
            hasError = false
        }
    }
}
