import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS
import Zelmora.WindowControllers.Main 1.0

// "Add Site": website targets picked from the recently visited websites or typed.
AddTargetFrame {
    id: _page

    handler: controllerPlanWizard.currentPlan.websitesHandler
    tabTitles: [qsTr("Recent Websites"), qsTr("Add Your Own")]
    tabTypes: [["URL", "Title"], ["URL", "Title"]]
    maxItemsCount: 20000
    color: ZMUIS.ZelmoraTheme.websitesAddTargetPageColor
    contentColor: ZMUIS.ZelmoraTheme.websitesAddTargetPageContentBackgroundColor
    alreadyAddedColor: ZMUIS.ZelmoraTheme.websitesAddTargetPageAlreadyAddedColor

    onFillRequested: function(tab) {
        if (tab === 0) {
            windowControllerMain.updateHistoryTargets(false, WindowControllerMain.WEBSITES)
            const sites = []
            const rows = windowControllerMain.recentTargetsActive
            for (let i = 0; i < rows.length; ++i)
                sites.push(rows[i].name)
            // Made anew even when the list is the same: no chip stays picked.
            _chips.model = []
            _chips.model = sites
        } else {
            _typed.refreshNotes()
        }
    }

    onDoneRequested: {
        if (currentTab === 1) {
            accept(_typed.values())
            return
        }
        const values = []
        for (let i = 0; i < _chips.count; ++i) {
            const chip = _chips.itemAt(i)
            if (chip.checked)
                values.push(chip.text)
        }
        accept(values)
    }

    Flickable {
        id: _recentPanel
        objectName: "recentWebsitesPanel"

        anchors.fill: parent
        visible: _page.currentTab === 0
        clip: true
        contentHeight: _flow.height + 60
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {
            policy: _recentPanel.contentHeight > _recentPanel.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        Flow {
            id: _flow

            x: 50
            y: 30
            width: parent.width - 100

            Repeater {
                id: _chips

                model: []

                Item {
                    required property int index
                    required property string modelData
                    readonly property alias checked: _chip.checked
                    readonly property alias text: _chip.text
                    readonly property bool added: _page.isAdded(modelData)

                    objectName: "recentChip" + index
                    width: _chip.width + 20
                    height: 54

                    ZMUIC.ZelmoraChipItem {
                        id: _chip

                        anchors.centerIn: parent
                        enabled: !parent.added
                        text: parent.modelData
                        color: parent.added ? _page.alreadyAddedColor : ZMUIS.ZelmoraTheme.chipItemColor
                        activeColor: ZMUIS.ZelmoraTheme.chipItemActiveColor
                        textColor: parent.added ? ZMUIS.ZelmoraTheme.chipItemActiveTextColor : ZMUIS.ZelmoraTheme.chipItemTextColor
                        activeTextColor: ZMUIS.ZelmoraTheme.chipItemActiveTextColor
                    }
                }
            }
        }
    }

    TypedTargetsPanel {
        id: _typed

        anchors.fill: parent
        visible: _page.currentTab === 1
        maxItemsCount: _page.maxItemsCount
        placeholderText: qsTr("Enter websites here (one per line)")
        isAdded: _page.isAdded
        alreadyAddedColor: _page.alreadyAddedColor
        onLimitReached: _page.showLimit()
    }
}
