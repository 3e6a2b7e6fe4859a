import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Components.Basic as ZMUICB
import Zelmora.UI.Style as ZMUIS
import "../../../../MainForm" as ZMMF
import "TargetPages.js" as TargetPages

// What the lists pages share: the choice of a predefined group, its
// targets, new groups, and (while loading) removing a group and appending
// to it. Group edits are stored at once, whatever Done or Cancel does.
Rectangle {
    id: _frame

    property bool isAppending: false
    property bool isApps: false
    property int rowHeight: 40
    property color linkColor: "transparent"
    // The entries of "Append+": {text, type, title}; an entry without a
    // title is the kind's own (the file chooser).
    property var appendEntries: []

    readonly property var groups: isApps ? windowControllerMain.predefinedAppsHandlers : windowControllerMain.predefinedSitesHandlers
    readonly property int groupIndex: _groupBox.currentIndex - 1
    readonly property var currentGroup: groupAt(groupIndex)

    signal acceptSignal(int listIndex)
    signal closing()
    // An "Append+" entry without a dialog of ours was chosen.
    signal ownEntryTriggered(var entry)

    function groupAt(index) {
        return index >= 0 && index < groups.length ? groups[index] : null
    }

    // Appends to the group shown and shows the new row.
    function appendToGroup(type, value) {
        if (currentGroup && currentGroup.appendTarget(true, type, value, 0))
            _private.rows.append({data: [{value: type}, {value: value}, {value: TargetPages.matchWord(0)},
                                         {value: "qrc:/resources/icons/list_entry_remove_icon.svg"}]})
    }

    color: ZMUIS.ZelmoraTheme.planWizardColor

    Component.onCompleted: {
        const names = [qsTr("None")]
        for (let i = 0; i < groups.length; ++i)
            names.push(groups[i].getName())
        _private.names = names
        _groupBox.currentIndex = 0
    }

    // Nothing beneath the page takes a click.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        hoverEnabled: true
        onWheel: function(wheel) { wheel.accepted = true }
    }

    Item {
        anchors.fill: parent
        anchors.leftMargin: 30
        anchors.rightMargin: 30
        anchors.topMargin: 50
        anchors.bottomMargin: 35

        Item {
            id: _topRow

            width: parent.width
            height: _frame.rowHeight

            ZMUICB.ZelmoraComboBox {
                id: _groupBox
                objectName: "groupBox"

                anchors.verticalCenter: parent.verticalCenter
                width: 240
                height: 30
                textRole: ""
                valueRole: ""
                model: _private.names
                onCurrentIndexChanged: _private.showGroup(_frame.groupAt(currentIndex - 1))
            }

            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 20

                ZMUIC.ZelmoraPushButton {
                    objectName: "addListButton"

                    height: 30
                    text: qsTr("Add List")
                    onClicked: _nameDialog.open()
                }

                ZMUIC.ZelmoraFlatButton {
                    objectName: "removeListButton"

                    height: 30
                    visible: _frame.currentGroup !== null && _frame.isAppending
                    text: qsTr("Remove")
                    textColor: ZMUIS.ZelmoraTheme.flatButtonTextColor
                    borderColor: ZMUIS.ZelmoraTheme.flatButtonBorderColor
                    onClicked: {
                        _removeConfirmation.boldText = _frame.currentGroup.getName()
                        _removeConfirmation.open()
                    }
                }
            }
        }

        WizardTableView {
            id: _table
            objectName: "groupTargetsTable"

            anchors.top: _topRow.bottom
            anchors.topMargin: 20
            anchors.bottom: _appendLink.top
            anchors.bottomMargin: 20
            width: parent.width
            model: _private.rows
            columnsCount: 4
            columns: [
                {text: qsTr("TYPE"), proportion: 1, delegateType: ZMUIC.ZelmoraTableView.DelegateType.DelegateTypeLabel, words: true},
                {text: qsTr("VALUE"), proportion: 4, delegateType: ZMUIC.ZelmoraTableView.DelegateType.DelegateTypeLabel},
                {text: qsTr("MATCH"), proportion: 1, delegateType: ZMUIC.ZelmoraTableView.DelegateType.DelegateTypeLabel, words: true},
                {text: "", proportion: 1, delegateType: ZMUIC.ZelmoraTableView.DelegateType.DelegateTypeIcon,
                 callback: (row) => _private.removeRow(row)}
            ]
        }

        ZMUIC.ZelmoraLinkLabel {
            id: _appendLink
            objectName: "appendLink"

            anchors.bottom: _bottomRow.top
            anchors.bottomMargin: 10
            visible: _frame.currentGroup !== null && _frame.isAppending
            color: _frame.linkColor
            text: qsTr("Append+")
            onClicked: _appendMenu.open()

            ZMUIC.ZelmoraDropdownList {
                id: _appendMenu
                objectName: "appendMenu"

                y: -height - 4
                color: ZMUIS.ZelmoraTheme.dropdownListColor

                Repeater {
                    model: _frame.appendEntries

                    WizardMenuItem {
                        required property var modelData

                        text: modelData.text
                        onTriggered: {
                            if (!modelData.title) {
                                _frame.ownEntryTriggered(modelData)
                                return
                            }
                            _appendDialog.entry = modelData
                            _appendDialog.open()
                        }
                    }
                }
            }
        }

        Item {
            id: _bottomRow

            anchors.bottom: parent.bottom
            width: parent.width
            height: _frame.rowHeight

            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 20

                ZMUIC.ZelmoraFlatButton {
                    objectName: "listsCancelButton"

                    height: 30
                    text: qsTr("Cancel")
                    textColor: ZMUIS.ZelmoraTheme.flatButtonTextColor
                    borderColor: ZMUIS.ZelmoraTheme.flatButtonBorderColor
                    onClicked: _frame.closing()
                }

                ZMUIC.ZelmoraPushButton {
                    objectName: "listsDoneButton"

                    height: 30
                    text: qsTr("Done")
                    onClicked: {
                        if (_frame.currentGroup)
                            _frame.acceptSignal(_frame.groupIndex)
                        _frame.closing()
                    }
                }
            }
        }
    }

    ListNameDialog {
        id: _nameDialog
        objectName: "addListDialog"

        take: function(name) {
            if (!windowControllerMain.appendPredefinedHandler(_frame.isApps, name))
                return false
            _private.names = _private.names.concat([name])
            _groupBox.currentIndex = _private.names.length - 1
            return true
        }
    }

    ZMUIC.ZelmoraTextInputDialog {
        id: _appendDialog
        objectName: "appendTargetDialog"

        property var entry: null

        parent: Overlay.overlay
        title: entry ? entry.title : ""
        onAccepted: {
            if (value !== "")
                _frame.appendToGroup(entry.type, value)
        }
        onClosed: value = ""
    }

    ZMMF.PlanConfirmationWindow {
        id: _removeConfirmation
        objectName: "removeListConfirmation"

        parent: Overlay.overlay
        title: qsTr("Remove List?")
        confirmMessage: qsTr("Are you sure you want to remove this list?")
        onAccepted: {
            const index = _frame.groupIndex
            _groupBox.currentIndex = 0
            windowControllerMain.removePredefinedHandler(_frame.isApps, index)
            const names = _private.names.slice()
            names.splice(index + 1, 1)
            _private.names = names
            _groupBox.currentIndex = 0
        }
    }

    QtObject {
        id: _private

        property var names: []

        // The table's rows: the group's targets, the match type by name.
        property ListModel rows: ListModel {
            dynamicRoles: true
        }

        function showGroup(group) {
            rows.clear()
            if (!group)
                return
            const cells = TargetPages.targetsOf(group, true).map(function(target) {
                return {data: [{value: target.type}, {value: target.value}, {value: TargetPages.matchWord(target.matchType)},
                               {value: "qrc:/resources/icons/list_entry_remove_icon.svg"}]}
            })
            if (cells.length > 0)
                rows.append(cells)
        }

        function removeRow(row) {
            const cells = rows.get(row).data
            const group = _frame.currentGroup
            const index = group.find(true, cells.get(0).value, cells.get(1).value)
            if (index >= 0)
                group.removeTarget(true, index)
            showGroup(group)
        }
    }
}
