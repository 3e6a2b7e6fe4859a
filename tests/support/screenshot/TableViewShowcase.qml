import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS
import Zelmora.Common.TargetListHandler 1.0
import Zelmora.Models.Common 1.0

// The screenshot rig's showcase of the table view: a plan's block list in
// target-list mode (a real TargetListModel), with its match chooser open,
// and a cell list with selected and unselectable rows.
Rectangle {
    id: _showcase

    readonly property var matchWords: ["Contains", "Regex", "Exact", "Starts With", "Ends With"]

    // Points the screenshot command clicks once the screen is shown: the
    // match chooser of the second row.
    function clickPoints() {
        const row = _targets.contentItem.itemAtIndex(1)
        if (!row)
            return []
        const cells = row.children[row.children.length - 1].children
        const match = cells[2]
        const p = match.mapToItem(_showcase, match.width / 2, match.height / 2)
        return [[p.x, p.y]]
    }

    width: 1200
    height: 760
    color: ZMUIS.ZelmoraTheme.windowBackgroundColor

    TargetListHandler {
        id: _handler

        Component.onCompleted: appendTargets(true, [
            {type: "URL", value: "news.example.com", matchType: 0},
            {type: "URL", value: "video.example.org", matchType: 3},
            {type: "Title", value: "Live stream", matchType: 0},
            {type: "URL", value: "social.example.net", matchType: 2},
            {type: "URL", value: "^shop\\..*", matchType: 1},
            {type: "Title", value: "Breaking news", matchType: 4}
        ])
    }

    TargetListModel {
        id: _model

        handler: _handler
        isBlock: true
        typeOptions: ["URL", "Title"]
    }

    component TableColours: QtObject {}

    RowLayout {
        anchors.fill: parent
        anchors.margins: 30
        spacing: 30

        ZMUIC.ZelmoraTableView {
            id: _targets

            Layout.preferredWidth: 640
            Layout.fillHeight: true
            isTargetsPage: true
            model: _model
            headerColor: ZMUIS.ZelmoraTheme.tableViewHeaderColor
            backgroundColor: ZMUIS.ZelmoraTheme.tableViewBackgroundColor
            headerTitleLabelColor: ZMUIS.ZelmoraTheme.tableViewHeaderTitleLabelColor
            scrollBarIndicatorColor: ZMUIS.ZelmoraTheme.tableViewScrollBarIndicatorColor
            selectionColor: ZMUIS.ZelmoraTheme.tableViewSelectionColor
            labelTextColor: ZMUIS.ZelmoraTheme.tableViewLabelTextColor
            dropdownBackgroundColor: ZMUIS.ZelmoraTheme.tableViewDropdownBackgroundColor
            columnsCount: 4
            columns: [
                {text: qsTr("Type"), proportion: 2, delegateType: ZMUIC.ZelmoraTableView.DelegateType.DelegateTypeComboBox,
                 callback: (row, column, text) => _model.updateTarget(row, text, _model.getValue(row))},
                {text: qsTr("Website"), proportion: 5, delegateType: ZMUIC.ZelmoraTableView.DelegateType.DelegateTypeTextInput,
                 tooltip: qsTr("The address, or a part of it, to block"),
                 callback: (row, column, text) => _model.updateTarget(row, _model.getType(row), text)},
                {text: qsTr("Match"), proportion: 2, delegateType: ZMUIC.ZelmoraTableView.DelegateType.DelegateTypeComboBox,
                 callback: (row, column, text) => _model.setMatchType(row, _showcase.matchWords.indexOf(text))},
                {text: "", proportion: 1, delegateType: ZMUIC.ZelmoraTableView.DelegateType.DelegateTypeIcon,
                 callback: (row) => _model.removeTarget(row)}
            ]
        }

        ZMUIC.ZelmoraTableView {
            id: _cells

            Layout.fillWidth: true
            Layout.fillHeight: true
            allowSelection: true
            headerColor: ZMUIS.ZelmoraTheme.tableViewHeaderColor
            backgroundColor: ZMUIS.ZelmoraTheme.tableViewBackgroundColor
            headerTitleLabelColor: ZMUIS.ZelmoraTheme.tableViewHeaderTitleLabelColor
            selectionColor: ZMUIS.ZelmoraTheme.tableViewSelectionColor
            labelTextColor: ZMUIS.ZelmoraTheme.tableViewLabelTextColor
            columnsCount: 3
            columns: [
                {text: "", proportion: 1, delegateType: ZMUIC.ZelmoraTableView.DelegateType.DelegateTypeCheckBox},
                {text: qsTr("Application"), proportion: 3, delegateType: ZMUIC.ZelmoraTableView.DelegateType.DelegateTypeLabel},
                {text: qsTr("Process"), proportion: 2, delegateType: ZMUIC.ZelmoraTableView.DelegateType.DelegateTypeLabel}
            ]

            Component.onCompleted: {
                const rows = [
                    ["Text editor", "editor", true, false],
                    ["Chat", "chatter", false, true],
                    ["Terminal with a very long window title that cannot fit", "term", false, false],
                    ["Music player", "player", true, false]
                ]
                for (const r of rows) {
                    model.append({preventSelection: r[3], data: [{value: r[2]}, {value: r[0]}, {value: r[1]}]})
                    selectionModel.append({selected: r[2]})
                }
            }
        }
    }
}
