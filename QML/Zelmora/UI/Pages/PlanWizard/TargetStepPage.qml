import QtQuick
import QtQuick.Controls
import Zelmora.Models.Common 1.0
import Zelmora.Models.PlanRuleHandler as ZMMFTH
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Components.Advanced as ZMUICA
import Zelmora.UI.Components.Basic as ZMUICB
import Zelmora.UI.Style as ZMUIS
import "WizardFlags.js" as WizardFlags
import "TargetPages.js" as TargetPages

// A target step of the wizard: whether the plan acts on some targets (its
// block list counts) or on all but the allowed ones, the two lists one tab
// at a time in an editable table, the predefined groups ("Lists") and the
// block method. Every control writes into the edited plan at once; a
// running plan without partners only gets stricter.
ZMUICA.ZelmoraWizardPage {
    id: _page

    readonly property var plan: controllerPlanWizard.currentPlan
    readonly property bool planIsRunning: WizardFlags.planIsRunning(plan)
    readonly property bool hardenOnly: WizardFlags.hardenOnly(plan, windowControllerMain.controllerParseServer)

    // What the kind of step sets.
    property var handler: null
    property bool isApps: false
    property var typeOptions: []
    property string someText: ""
    property string allText: ""
    property string addText: ""
    // The allow list is an exclude list (a time goal; the whole computer).
    property bool excludeList: plan.rule.type === ZMMFTH.ruleType.TimeGoal
    // The whole computer: the all mode only, without a block method.
    property bool wholeComputer: false
    property string blockActionProperty: ""
    property var blockMethods: []
    property color linkColor: ZMUIS.ZelmoraTheme.websitesTargetListsLinkLabelColor

    readonly property var groups: isApps ? windowControllerMain.predefinedAppsHandlers : windowControllerMain.predefinedSitesHandlers
    readonly property bool allMode: _all.checked
    readonly property bool isBlockModel: !allMode && _tabs.currentIndex === 0
    readonly property TargetListModel currentModel: isBlockModel ? _blockModel : _allowModel

    signal addTargetPageOpen()
    signal targetListPageOpen(bool isAppending)

    function chooseMode(all) {
        _some.checked = !all
        _all.checked = all
        _tabs.currentIndex = 0
        handler.setListEnabled(true, !all)
    }

    function loadPlan(subpage) {
        if (wholeComputer)
            handler.setListEnabled(true, false)
        chooseMode(!handler.getListEnabled(true))
        if (subpage && !allMode)
            _tabs.currentIndex = 1
    }

    function addValues(type, values) {
        TargetPages.appendValues(handler, isBlockModel, type, values)
    }

    function addValuesFromList(listIndex, isAppending) {
        if (listIndex < 0 || listIndex >= groups.length) {
            console.error("Invalid listIndex:", listIndex)
            return
        }
        TargetPages.applyGroup(handler, isBlockModel, groups[listIndex], isAppending)
    }

    // The current tab's list as a new predefined group; false when the name is taken.
    function saveAsList(name) {
        if (!windowControllerMain.appendPredefinedHandler(isApps, name))
            return false
        const targets = TargetPages.targetsOf(handler, isBlockModel)
        if (targets.length > 0)
            groups[groups.length - 1].appendTargets(true, targets)
        return true
    }

    contentItem: Item {
        id: _content

        // The fixed rows around the table; below 450 px the page scrolls.
        readonly property int fixedHeight: 16 + 22 + 20 + 40 + 15 + 15 + 40

        width: _page.width - 30
        height: Math.max(_page.height - 40, fixedHeight + 250)

        Item {
            id: _modeRow

            y: 16
            width: parent.width
            height: 22
            enabled: !_page.hardenOnly

            ButtonGroup {
                buttons: [_some, _all]
            }

            ZMUIC.ZelmoraRadioButton {
                id: _some
                objectName: "someTargetsRadio"

                anchors.verticalCenter: parent.verticalCenter
                visible: !_page.wholeComputer
                text: _page.someText.arg(_page.plan.rule.actionWord())
                textColor: ZMUIS.ZelmoraTheme.radioButtonTextColor
                frameColor: ZMUIS.ZelmoraTheme.radioButtonFrameColor
                activeColor: ZMUIS.ZelmoraTheme.radioButtonActiveColor
                onClicked: _page.chooseMode(false)
            }

            ZMUIC.ZelmoraRadioButton {
                id: _all
                objectName: "allTargetsRadio"

                x: _some.visible ? _some.indicatorSize + 15 + _some.label.implicitWidth + 70 : 0
                anchors.verticalCenter: parent.verticalCenter
                enabled: !_page.wholeComputer
                text: _page.allText.arg(_page.plan.rule.actionWord())
                textColor: ZMUIS.ZelmoraTheme.radioButtonTextColor
                frameColor: ZMUIS.ZelmoraTheme.radioButtonFrameColor
                activeColor: ZMUIS.ZelmoraTheme.radioButtonActiveColor
                onClicked: _page.chooseMode(true)
            }
        }

        ZMUIC.ZelmoraPushButton {
            objectName: "addTargetButton"

            anchors.right: parent.right
            anchors.verticalCenter: _modeRow.verticalCenter
            height: 30
            enabled: !(_page.hardenOnly && !_page.isBlockModel)
            opacity: enabled ? 1 : 0.4
            text: _page.addText
            onClicked: _page.addTargetPageOpen()
        }

        ZMUIC.ZelmoraTabBar {
            id: _tabs
            objectName: "targetListTabs"

            anchors.top: _modeRow.bottom
            anchors.topMargin: 20
            width: parent.width
            height: 40
            underlineColor: ZMUIS.ZelmoraTheme.tabBarUnderlineColor
            highlightColor: ZMUIS.ZelmoraTheme.tabBarHighlightColor

            Repeater {
                model: _page.allMode ? [false] : [true, false]

                ZMUIC.ZelmoraTabButton {
                    required property bool modelData

                    objectName: modelData ? "blockListTab" : "allowListTab"
                    textColor: ZMUIS.ZelmoraTheme.tabButtonTextColor
                    text: modelData ? _page.plan.rule.blackListName()
                                    : (_page.excludeList ? qsTr("Exclude List") : qsTr("Whitelist"))
                }
            }
        }

        WizardTableView {
            id: _table
            objectName: "targetsTable"

            anchors.top: _tabs.bottom
            anchors.topMargin: 15
            anchors.bottom: _bottomRow.top
            anchors.bottomMargin: 15
            width: parent.width
            isTargetsPage: true
            model: _page.currentModel
            readOnly: _page.hardenOnly
            disableIcon: _page.hardenOnly && _page.isBlockModel
            columnsCount: 4
            columns: [
                {text: qsTr("TYPE"), proportion: 1.6, delegateType: ZMUIC.ZelmoraTableView.DelegateType.DelegateTypeComboBox,
                 callback: (row, column, type) => _page.currentModel.updateTarget(row, type, _page.currentModel.getValue(row))},
                {text: qsTr("VALUE"), proportion: 4, delegateType: ZMUIC.ZelmoraTableView.DelegateType.DelegateTypeTextInput,
                 callback: (row, column, value) => _page.currentModel.updateTarget(row, _page.currentModel.getType(row), value)},
                {text: qsTr("MATCH"), proportion: 2, delegateType: ZMUIC.ZelmoraTableView.DelegateType.DelegateTypeComboBox,
                 callback: (row, column, word) => _page.currentModel.setMatchType(row, TargetPages.matchNumber(word))},
                {text: "", proportion: 1, delegateType: ZMUIC.ZelmoraTableView.DelegateType.DelegateTypeIcon,
                 callback: (row) => _page.currentModel.removeTarget(row)}
            ]
        }

        Item {
            id: _bottomRow

            anchors.bottom: parent.bottom
            width: parent.width
            height: 40

            ZMUIC.ZelmoraLinkLabel {
                id: _listsLink
                objectName: "listsLink"

                anchors.verticalCenter: parent.verticalCenter
                color: _page.linkColor
                text: qsTr("Lists")
                onClicked: _listsMenu.open()

                ZMUIC.ZelmoraDropdownList {
                    id: _listsMenu
                    objectName: "listsMenu"

                    y: -height - 4
                    color: ZMUIS.ZelmoraTheme.dropdownListColor

                    WizardMenuItem {
                        objectName: "editListsEntry"
                        text: qsTr("Edit Lists")
                        readOnly: _page.hardenOnly && !_page.isBlockModel
                        onTriggered: _page.targetListPageOpen(true)
                    }
                    WizardMenuItem {
                        objectName: "loadListEntry"
                        text: qsTr("Load List")
                        readOnly: _page.hardenOnly && !_page.isBlockModel
                        onTriggered: _page.targetListPageOpen(true)
                    }
                    WizardMenuItem {
                        objectName: "unloadListEntry"
                        text: qsTr("Unload List")
                        readOnly: _page.hardenOnly && _page.isBlockModel
                        onTriggered: _page.targetListPageOpen(false)
                    }
                    WizardMenuItem {
                        objectName: "saveAsListEntry"
                        text: qsTr("Save As List")
                        onTriggered: _saveDialog.open()
                    }
                }
            }

            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: !_page.wholeComputer
                enabled: !_page.hardenOnly
                opacity: enabled ? 1 : 0.6

                ZMUIC.ZelmoraLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    type: ZMUIC.ZelmoraLabel.Type.TypeNormal
                    size: UI.fnt(15)
                    color: ZMUIS.ZelmoraTheme.planDetailsPageTextColor
                    text: qsTr("Block method ")
                }

                ZMUICB.ZelmoraComboBox {
                    id: _blockMethod
                    objectName: "blockMethodBox"

                    width: 170
                    model: ListModel {
                        id: _blockMethodRows

                        Component.onCompleted: append(_page.blockMethods)
                    }
                    currentIndex: count > 0 ? indexOfValue(_page.plan[_page.blockActionProperty]) : -1
                    onActivated: function(index) { _page.plan[_page.blockActionProperty] = valueAt(index) }
                }
            }
        }
    }

    ListNameDialog {
        id: _saveDialog
        objectName: "saveAsListDialog"

        take: function(name) { return _page.saveAsList(name) }
    }

    TargetListModel {
        id: _blockModel

        handler: _page.handler
        isBlock: true
        typeOptions: _page.typeOptions
    }

    TargetListModel {
        id: _allowModel

        handler: _page.handler
        isBlock: false
        typeOptions: _page.typeOptions
    }
}
