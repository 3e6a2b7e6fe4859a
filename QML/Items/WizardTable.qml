import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// The older wizard's table of one side of one target list of the plan that
// the wizard edits. Additions, removals and match types go straight into
// that list (in predefined mode they go to the owner as signals instead);
// edited values are only reported, the owner applies them. The owner keeps
// the rows one to one with the list's entries.
Rectangle {
    id: _itm

    property bool isBlockModel: true
    property bool isSites: false
    property bool isPredefined: false

    signal targetAppended(var type, var value)
    signal targetRemoved(var type, var value)
    signal targetChanged(var index, var type, var value)

    function removeTarget(type, value) {
        const list = _privateProperties.list()
        const index = list.find(isBlockModel, type, value)
        if (index < 0)
            return
        list.removeTarget(isBlockModel, index)
        removeRow(index)
    }

    function removeRow(index) {
        const rows = _privateProperties.shownModel()
        if (index >= 0 && index < rows.count)
            rows.remove(index)
    }

    function appendTarget(type, value) {
        if (isPredefined) {
            targetAppended(type, value)
            appendRow(type, value, isBlockModel)
            return
        }
        if (_privateProperties.list().appendTarget(isBlockModel, type, value))
            appendRow(type, value, isBlockModel)
    }

    function appendRow(type, value, toBlock) {
        const rows = isPredefined || toBlock ? listView.blockModel : listView.allowModel
        rows.append({typeText: type, valueText: value})
    }

    function updateRow(index, type, value) {
        const rows = _privateProperties.shownModel()
        if (index < 0 || index >= rows.count)
            return
        rows.setProperty(index, "typeText", type)
        rows.setProperty(index, "valueText", value)
    }

    function clearTable() {
        listView.blockModel.clear()
        listView.allowModel.clear()
    }

    color: ZMUIS.ZelmoraTheme.v1WizardTableColor
    border.color: ZMUIS.ZelmoraTheme.v1WizardTableBorderColor
    clip: true

    ListView {
        id: listView

        property ListModel blockModel: ListModel {}
        property ListModel allowModel: ListModel {}

        objectName: "listView"
        anchors.fill: parent
        spacing: -1
        boundsBehavior: Flickable.StopAtBounds
        snapMode: ListView.SnapToItem
        headerPositioning: ListView.OverlayHeader
        model: _itm.isBlockModel ? blockModel : allowModel

        ScrollBar.vertical: ScrollBar {
            objectName: "scrollBar"
            width: 16
            visible: true
            active: true
            // Never fades out.
            onActiveChanged: if (!active) active = true
        }

        header: Row {
            width: listView.width
            height: 25
            spacing: -1
            z: 2

            TableHeaderWizard {
                objectName: "header1"
                width: _privateProperties.typeWidth
                text: qsTr("Type")
            }
            TableHeaderWizard {
                objectName: "header2"
                width: _privateProperties.valueWidth
                text: qsTr("Value")
            }
            TableHeaderWizard {
                objectName: "header3"
                width: _privateProperties.matchWidth
                visible: !_itm.isPredefined
                text: qsTr("Match")
            }
            TableHeaderWizard {
                objectName: "header4"
                width: _privateProperties.removeWidth
                text: qsTr("Remove")
            }
        }

        delegate: Row {
            id: _row

            required property int index
            required property string typeText
            required property string valueText
            property string value: valueText

            objectName: "row" + index
            width: listView.width
            height: 30
            spacing: -1

            // The row's own entry of the list; rows mirror the list, so
            // entries that share type and value are told apart by position.
            function entry() {
                return _privateProperties.entryOf(index, typeText, valueText)
            }

            Rectangle {
                objectName: "column1"
                width: _privateProperties.typeWidth
                height: parent.height
                color: ZMUIS.ZelmoraTheme.v1WizardTableColor
                border.color: ZMUIS.ZelmoraTheme.v1WizardTableBorderColor
                clip: true

                Text {
                    anchors.fill: parent
                    text: _row.typeText
                    color: ZMUIS.ZelmoraTheme.v1WizardTableTextColor
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
                    font.pixelSize: UI.fnt(parent.height * 0.4)
                }
            }

            Rectangle {
                objectName: "column2"
                width: _privateProperties.valueWidth
                height: parent.height
                color: ZMUIS.ZelmoraTheme.v1WizardTableColor
                border.color: ZMUIS.ZelmoraTheme.v1WizardTableBorderColor
                clip: true

                // A one-line field, its frame not drawn.
                CustomTextInput {
                    id: _textAreaValue

                    property bool isLoading: true

                    objectName: "textAreaValue"
                    anchors.fill: parent
                    anchors.margins: 1
                    border.width: 0
                    pixelSize: UI.fnt(parent.height * 0.4)
                    onTextChanged: if (!isLoading) _itm.targetChanged(_row.index, _row.typeText, text)
                    Component.onCompleted: {
                        text = _row.value
                        isLoading = false
                    }

                    Connections {
                        target: _row

                        function onValueChanged() {
                            _textAreaValue.text = _row.value
                        }
                    }
                }
            }

            Rectangle {
                objectName: "column3"
                width: _privateProperties.matchWidth
                height: parent.height
                visible: !_itm.isPredefined
                color: ZMUIS.ZelmoraTheme.v1WizardTableColor
                border.color: ZMUIS.ZelmoraTheme.v1WizardTableBorderColor

                ComboBox {
                    id: _matchTypeCombo

                    objectName: "_matchTypeCombo"
                    anchors.centerIn: parent
                    width: _itm.isPredefined ? 1 : 85
                    height: 22
                    model: ["Contains", "Exact", "Starts With", "Ends With", "Regex"]
                    currentIndex: 0
                    onActivated: {
                        if (_itm.isPredefined)
                            return
                        const e = _row.entry()
                        if (e >= 0)
                            _privateProperties.list().setMatchType(_itm.isBlockModel, e, _privateProperties.displayToEnum[currentIndex])
                    }
                    Component.onCompleted: {
                        if (_itm.isPredefined)
                            return
                        const e = _row.entry()
                        // A row that the list does not hold shows Contains.
                        if (e >= 0)
                            currentIndex = _privateProperties.enumToDisplay[_privateProperties.list().getMatchType(_itm.isBlockModel, e)]
                    }
                }
            }

            Rectangle {
                objectName: "column4"
                width: _privateProperties.removeWidth
                height: parent.height
                color: ZMUIS.ZelmoraTheme.v1WizardTableRemoveCellColor
                border.color: ZMUIS.ZelmoraTheme.v1WizardTableBorderColor

                Rectangle {
                    id: _removeCell

                    anchors.fill: parent
                    anchors.margins: 1
                    color: ZMUIS.ZelmoraTheme.v1WizardTableColor

                    ButtonImage {
                        objectName: "removeButton"
                        anchors.centerIn: parent
                        width: Math.min(_removeCell.width, _removeCell.height) - 4
                        height: width
                        source: "../../resources/icons/RemoveInterval.png"
                        onClicked: {
                            if (_itm.isPredefined) {
                                _itm.targetRemoved(_row.typeText, _row.valueText)
                                return
                            }
                            const e = _row.entry()
                            if (e < 0)
                                return
                            _privateProperties.list().removeTarget(_itm.isBlockModel, e)
                            _itm.removeRow(e)
                        }
                    }
                }
            }
        }
    }

    QtObject {
        id: _privateProperties

        readonly property var displayToEnum: [0, 2, 3, 4, 1]
        readonly property var enumToDisplay: [0, 4, 1, 2, 3]
        readonly property int typeWidth: 100
        readonly property int matchWidth: _itm.isPredefined ? 1 : 90
        readonly property int removeWidth: 55
        // The three one-pixel overlaps of the four cells given back.
        readonly property int valueWidth: listView.width - typeWidth - removeWidth - matchWidth + 3

        function list() {
            const plan = controllerPlanWizard.currentPlan
            return _itm.isSites ? plan.websitesHandler : plan.applicationsHandler
        }
        function shownModel() {
            return _itm.isBlockModel ? listView.blockModel : listView.allowModel
        }
        // The list's entry at the row's place when it holds the row's texts,
        // else the first entry with them, or -1.
        function entryOf(row, type, value) {
            const targets = list()
            if (targets.getTargetType(_itm.isBlockModel, row) === type && targets.getTargetName(_itm.isBlockModel, row) === value)
                return row
            return targets.find(_itm.isBlockModel, type, value)
        }
    }
}
