import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS
import "../Items"
import "PlansPage.js" as JS

// The plans table: a fixed header of eight columns over one row per plan of
// the plan list, in its order. The rows are flat records kept in step with
// the plan list by PlansPage.js; each row refreshes its own record when its
// plan changes or ticks. Tab reaches the list, the arrow keys move between
// its rows, and Enter, Space or the menu key opens the current row's menu,
// whose entries the arrow keys run through.
Rectangle {
    id: _itm

    property alias listView: plansListView
    // The widths of the eight cells, shared by the header and every row.
    property var headerWidths: columnWidths(width, true)

    function refreshPlansModel() { JS.refreshPlansModel() }
    function rebuildModel() { JS.rebuildModel() }

    // The three stretching columns share what the five fixed ones (330 px) leave.
    function columnWidths(total, first) {
        const free = first ? total : total - 330
        return [0.34 * free, 80, 80, 0.33 * free, 0.33 * free, 70, 60, 40]
    }

    color: ZMUIS.ZelmoraTheme.plansPagePlansListViewBackgroundColor
    onWidthChanged: headerWidths = columnWidths(width, false)

    Connections {
        target: windowControllerMain

        function onPlansListChanged() { JS.refreshPlansModel() }
        function onPlanDataUpdated(index) { JS.updateSinglePlan(index) }
    }

    ZMUIC.ZelmoraElevatedPanel {
        anchors.fill: parent
        color: ZMUIS.ZelmoraTheme.plansPagePlansListViewBackgroundColor
        shadowVerticalOffset: 3
        shadowBlur: 23
    }

    ListView {
        id: plansListView
        objectName: "plansListView"

        property ListModel plansModel: ListModel {}
        // Raised by a row whose status changed, for its neighbours' shadows.
        property int statusRevision: 0
        readonly property real scrollBarProgress: _scrollBar.position

        function openCurrentMenu() {
            if (currentItem)
                currentItem.openMenu(currentItem.menuAnchor, "Default")
        }

        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        cacheBuffer: 5000
        model: plansModel
        headerPositioning: ListView.OverlayHeader
        activeFocusOnTab: true
        keyNavigationEnabled: true
        Accessible.role: Accessible.List
        Accessible.name: qsTr("Plans")

        onActiveFocusChanged: if (activeFocus && currentIndex < 0 && count > 0) currentIndex = 0
        Keys.onReturnPressed: openCurrentMenu()
        Keys.onEnterPressed: openCurrentMenu()
        Keys.onSpacePressed: openCurrentMenu()
        Keys.onMenuPressed: openCurrentMenu()

        ScrollBar.vertical: ScrollBar {
            id: _scrollBar

            width: 16
            // Shown while the rows run past the view, not only while it moves.
            policy: plansListView.contentHeight > plansListView.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        header: Rectangle {
            z: 2
            width: plansListView.width
            height: 50
            color: ZMUIS.ZelmoraTheme.plansPagePlansListViewTitleBackgroundColor

            Row {
                anchors.fill: parent

                Repeater {
                    model: [
                        {text: qsTr("     Name"), align: Text.AlignLeft},
                        {text: qsTr("Websites"), align: Text.AlignLeft},
                        {text: qsTr("Applications"), align: Text.AlignHCenter},
                        {text: qsTr("Rule"), align: Text.AlignHCenter},
                        {text: qsTr("Schedule"), align: Text.AlignHCenter},
                        {text: qsTr("Protection"), align: Text.AlignHCenter},
                        {text: "", align: Text.AlignHCenter},
                        {text: "", align: Text.AlignHCenter}
                    ]

                    TableHeader {
                        width: _itm.headerWidths[index]
                        text: modelData.text
                        horizontalAlignment: modelData.align
                    }
                }
            }
        }

        delegate: PlansListRowDelegate {
            view: plansListView
            index: model.index
            record: model
        }
    }

    // Asks for the minutes to skip; the row's "Skip Time" action sets the
    // plan, the value and the maximum before it opens it.
    ZMUIC.ZelmoraTimeInputDialog {
        id: spinChooserSkip
        objectName: "spinChooserSkip"

        property int planIndex: -1

        parent: typeof mainForm !== "undefined" ? mainForm : _itm
        title: qsTr("Set skip length")
        text: qsTr("Skip length:")
        minimumValue: 1
        maximumValue: 1439
        onAccepted: {
            const plan = planIndex >= 0 ? windowControllerMain.plans.get(planIndex) : null
            if (value > 0 && plan) {
                plan.rule.skipTime(value * 60)
                windowControllerMain.commitPlanChange(plan)
            }
        }
    }

    // The row's context menu; the row fills the entries and the callbacks.
    ZMUIC.ZelmoraDropdownList {
        id: _plansListDropdown
        objectName: "plansListDropdown"

        property ListModel itemsModel: ListModel {}
        property var callbacks: ({})

        width: Math.max(180, entriesWidth)
        topPadding: 24
        bottomPadding: 27
        leftPadding: 20
        rightPadding: 24
        spacing: 0
        color: ZMUIS.ZelmoraTheme.dropdownListColor
        visible: false
        // The focus goes back to the rows when the menu closes.
        onClosed: if (plansListView.activeFocusOnTab && _itm.Window.activeFocusItem === null) plansListView.forceActiveFocus()

        Instantiator {
            model: _plansListDropdown.itemsModel
            onObjectAdded: (index, object) => _plansListDropdown.insertItem(index, object)
            onObjectRemoved: (index, object) => _plansListDropdown.removeItem(object)

            ZMUIC.ZelmoraDropdownListItem {
                required property var model

                height: 24
                text: model.name
                bold: model.bold === true
                color: model.color !== undefined && model.color !== "" ? model.color : ZMUIS.ZelmoraTheme.dropdownListItemColor
                activeColor: ZMUIS.ZelmoraTheme.dropdownListItemActiveColor
                onTriggered: {
                    const callback = _plansListDropdown.callbacks[model.action]
                    _plansListDropdown.close()
                    if (typeof callback === "function")
                        callback()
                }
            }
        }
    }
}
