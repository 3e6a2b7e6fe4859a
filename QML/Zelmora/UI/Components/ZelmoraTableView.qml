import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Components.Basic as ZMUICB
import Zelmora.UI.Style as ZMUIS
import Zelmora.Models.Common 1.0

// The column table of the library. Each column draws one cell kind and
// reports what the user does in a cell to its `callback` with the model row.
// In target-list mode the model is a TargetListModel read through its
// invokables and a filter field narrows the rows; callbacks still get the
// row of the target list. The filter proxy stays between list and model (all
// rows pass while the filter is empty), so a keystroke in the filter only
// removes or inserts rows instead of rebuilding every row.
Item {
    id: _itm

    enum DelegateType {
        DelegateTypeIcon,
        DelegateTypeLabel,
        DelegateTypeCheckBox,
        DelegateTypeTextInput,
        DelegateTypeComboBox
    }

    property bool readOnly: false
    property bool disableIcon: false
    property int columnsCount: 0
    property var columns: []
    property var model: _defaultModel
    property bool allowSelection: false
    property ListModel selectionModel: ListModel {}
    property alias contentHeight: _list.contentHeight
    property alias headerHeight: _header.height
    property alias contentItem: _list
    property color headerColor: _privateProperties.defaultHeaderColor
    property color backgroundColor: _privateProperties.defaultBackgroundColor
    property color headerTitleLabelColor: _privateProperties.defaultHeaderTitleLabelColor
    property color scrollBarIndicatorColor: _privateProperties.defaultScrollBarIndicatorColor
    property color selectionColor: _privateProperties.defaultSelectionColor
    property color preventSelectionColor: _privateProperties.defaultPreventSelectionColor
    property real selectionColorOpacity: _privateProperties.defaultSelectionColorOpacity
    property real preventSelectionColorOpacity: _privateProperties.defaultPreventSelectionColorOpacity
    property color labelTextColor: _privateProperties.defaultLabelTextColor
    property color dropdownBackgroundColor: _privateProperties.defaultDropdownBackgroundColor
    property bool isTargetsPage: false
    property alias filterText: _filterModel.filterText

    readonly property bool _filtering: filterText !== ""
    readonly property real _innerWidth: width - 48

    // An icon of the resources in one colour, drawn once for every cell
    // that shows it (a colour effect's layer per cell costs each new row a
    // render of its own).
    function _tinted(color, path) { return "image://tinted/" + String(color).slice(1) + "/" + path }

    function _columnWidth(column) {
        const shares = _privateProperties.columnsProportions
        return column < shares.length ? _innerWidth * shares[column] : 0
    }

    // The match words by number, and in the order the chooser offers them.
    readonly property var _matchWords: ["Contains", "Regex", "Exact", "Starts With", "Ends With"]
    readonly property var _matchChoices: ["Contains", "Exact", "Starts With", "Ends With", "Regex"]
    // The stored words stay in the list and in the choosers' entries; only
    // what the user reads is translated.
    readonly property var _shownWords: ({
        "Application Name": qsTr("Application Name"),
        "Process Name": qsTr("Process Name"),
        "Process Path": qsTr("Process Path"),
        "Window Title": qsTr("Window Title"),
        "Window Class": qsTr("Window Class"),
        "Program Signature": qsTr("Program Signature"),
        "Folder Location": qsTr("Folder Location"),
        "URL": qsTr("URL"),
        "Title": qsTr("Title"),
        "Contains": qsTr("Contains"),
        "Exact": qsTr("Exact"),
        "Starts With": qsTr("Starts With"),
        "Ends With": qsTr("Ends With"),
        "Regex": qsTr("Regex")
    })

    function shownWord(word) {
        const shown = _shownWords[word]
        return shown !== undefined ? shown : word
    }

    // One array for every type chooser, made again only when the words change.
    readonly property var _typeOptions: isTargetsPage && model && model.typeOptions ? model.typeOptions : []

    function updateTargetItemData(cell) {
        if (!cell)
            return
        cell.ready = false
        const row = cell.rowIndex
        switch (cell.columnIndex) {
        case 0:
            cell.itemData = {value: model.getType(row), model: _typeOptions}
            break
        case 1:
            cell.itemData = {value: model.getValue(row)}
            break
        case 2: {
            const word = _matchWords[model.getMatchType(row)]
            cell.itemData = {value: word !== undefined ? word : "Contains", model: _matchChoices}
            break
        }
        case 3:
            cell.itemData = {value: "qrc:/resources/icons/list_entry_remove_icon.svg"}
            break
        }
        cell.ready = true
    }

    function _fillCell(cell) {
        if (!cell)
            return
        if (isTargetsPage) {
            updateTargetItemData(cell)
            return
        }
        const element = model.get ? model.get(cell.rowIndex) : null
        const cells = element ? element.data : null
        cell.itemData = cells && cells.get ? cells.get(cell.columnIndex) : (cells ? cells[cell.columnIndex] : undefined)
    }

    // The rows only know their model row through the proxy: every change of
    // its rows makes them ask again.
    property int _proxyRevision: 0

    function _askRowsAgain() {
        _proxyRevision++
    }

    // Counts the changes of the list itself (not of the filter), so a cell
    // knows whether what it shows may have changed.
    property int _sourceRevision: 0

    Connections {
        target: _itm.model
        ignoreUnknownSignals: true
        function onDataChanged() { _itm._sourceRevision++ }
        function onModelReset() { _itm._sourceRevision++ }
        function onRowsInserted() { _itm._sourceRevision++ }
        function onRowsRemoved() { _itm._sourceRevision++ }
        function onRowsMoved() { _itm._sourceRevision++ }
        function onLayoutChanged() { _itm._sourceRevision++ }
    }

    // Cells of one row mix value types (a check box's bool, a label's text).
    ListModel {
        id: _defaultModel

        dynamicRoles: true
    }

    TargetFilterProxyModel {
        id: _filterModel

        sourceModel: _itm.model
    }

    // Later, not at once: after a removal in the source the proxy renumbers
    // its source rows only after it has told the list. A new filter text
    // drops or brings back runs of rows all over the list: the rows ask once
    // afterwards instead of once per run.
    Connections {
        id: _proxyRowsChanges

        target: _filterModel
        function onRowsInserted() { Qt.callLater(_itm._askRowsAgain) }
        function onRowsRemoved() { Qt.callLater(_itm._askRowsAgain) }
        function onModelReset() { Qt.callLater(_itm._askRowsAgain) }
        function onLayoutChanged() { Qt.callLater(_itm._askRowsAgain) }
    }

    function _setFilterText(text) {
        _proxyRowsChanges.enabled = false
        _filterModel.filterText = text
        _proxyRowsChanges.enabled = true
        Qt.callLater(_askRowsAgain)
    }

    ZMUIC.ZelmoraElevatedPanel {
        anchors.fill: parent
        color: _itm.backgroundColor

        contentItem: ColumnLayout {
            anchors.fill: parent
            spacing: 0

            Rectangle {
                id: _header

                Layout.fillWidth: true
                Layout.preferredHeight: 50
                height: 50
                z: 1
                color: _itm.headerColor

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 16
                    anchors.rightMargin: 32
                    spacing: 0

                    Repeater {
                        model: _itm.columnsCount

                        Item {
                            id: _headerCell

                            required property int index
                            readonly property var column: _itm.columns[index]
                            readonly property bool hasTooltip: !!column && !!column.tooltip

                            Layout.preferredWidth: _itm._columnWidth(index)
                            Layout.fillHeight: true

                            ZMUIC.ZelmoraLabel {
                                id: _title

                                x: (parent.width - (width + (_headerCell.hasTooltip ? 5 : 0))) / 2
                                anchors.verticalCenter: parent.verticalCenter
                                type: ZMUIC.ZelmoraLabel.Type.TypeTableViewHeader
                                font.letterSpacing: 0.02
                                color: _itm.headerTitleLabelColor
                                text: _headerCell.column && _headerCell.column.text ? _headerCell.column.text : ""
                            }

                            Image {
                                id: _helpIcon

                                anchors.left: _title.right
                                anchors.leftMargin: 5
                                anchors.verticalCenter: parent.verticalCenter
                                visible: _headerCell.hasTooltip
                                source: visible ? _itm._tinted(_itm.headerTitleLabelColor, "resources/icons/tooltip_icon.svg") : ""
                                fillMode: Image.PreserveAspectFit
                                opacity: 0.6

                                MouseArea {
                                    anchors.fill: parent
                                    onClicked: _tip.visible = true
                                }

                                ZMUIC.ZelmoraToolTip {
                                    id: _tip

                                    backgroundColor: ZMUIS.ZelmoraTheme.tooltipBackgroudColor
                                    textColor: ZMUIS.ZelmoraTheme.tooltipTextColor
                                    text: _headerCell.hasTooltip ? _headerCell.column.tooltip : ""
                                    timeout: 10000
                                }
                            }
                        }
                    }

                    Item { Layout.fillWidth: true }
                }
            }

            Rectangle {
                id: _filterBar

                Layout.fillWidth: true
                Layout.preferredHeight: _itm.isTargetsPage ? 36 : 0
                visible: _itm.isTargetsPage
                color: _itm.backgroundColor

                TextField {
                    id: _filterField

                    x: _privateProperties.columnsProportions.length > 0 ? 16 + _itm._columnWidth(0) : 0
                    width: _privateProperties.columnsProportions.length > 1 ? _itm._columnWidth(1) : parent.width
                    anchors.verticalCenter: parent.verticalCenter
                    placeholderText: qsTr("Filter...")
                    font.pixelSize: UI.fnt(14)
                    horizontalAlignment: TextInput.AlignHCenter
                    color: _itm.labelTextColor
                    placeholderTextColor: Qt.rgba(_itm.labelTextColor.r, _itm.labelTextColor.g, _itm.labelTextColor.b, 0.5)
                    background: Item {}
                    onTextChanged: _itm._setFilterText(text)
                }

                Rectangle {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    height: 1
                    color: Qt.rgba(_itm.labelTextColor.r, _itm.labelTextColor.g, _itm.labelTextColor.b, 0.2)
                }
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.fillHeight: true
                color: _itm.backgroundColor

                ListView {
                    id: _list

                    anchors.fill: parent
                    clip: true
                    cacheBuffer: 320
                    reuseItems: true
                    boundsBehavior: Flickable.StopAtBounds
                    model: _filterModel

                    // Shown while the rows run past the view, not only while it moves.
                    ScrollBar.vertical: ScrollBar {
                        width: 16
                        policy: _list.contentHeight > _list.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                    }

                    delegate: _rowComponent
                }
            }
        }
    }

    Component {
        id: _rowComponent

        Item {
            id: _row

            required property int index
            readonly property int rowIndex: {
                _itm._proxyRevision
                return _filterModel.sourceIndex(index)
            }
            readonly property var _selectionElement: _itm.allowSelection && rowIndex >= 0 && rowIndex < _itm.selectionModel.count
                                                     ? _itm.selectionModel.get(rowIndex) : null
            readonly property bool selected: _selectionElement ? !!_selectionElement.selected : false
            readonly property bool preventSelection: {
                if (_itm.isTargetsPage || !_itm.model.get)
                    return false
                const element = _itm.model.get(rowIndex)
                return !!element && element.preventSelection === true
            }

            signal dataRefreshNeeded()

            width: ListView.view ? ListView.view.width : 0
            height: 50

            ListView.onReused: dataRefreshNeeded()

            MouseArea {
                anchors.fill: parent
                onClicked: {
                    if (_itm.isTargetsPage || !_itm.allowSelection || _row.preventSelection)
                        return
                    _itm.selectionModel.setProperty(_row.rowIndex, "selected", !_row.selected)
                }
            }

            HoverHandler {
                id: _hover
            }

            Rectangle {
                anchors.fill: parent
                color: _itm.selectionColor
                visible: _itm.isTargetsPage || !_row.preventSelection
                opacity: _hover.hovered && !_row.selected ? 0.05 : 0.0

                Behavior on opacity {
                    NumberAnimation { duration: 125; easing.type: Easing.OutCubic }
                }
            }

            Rectangle {
                readonly property bool prevented: !_itm.isTargetsPage && _row.preventSelection

                anchors.fill: parent
                color: prevented ? _itm.preventSelectionColor : _itm.selectionColor
                opacity: prevented ? _itm.preventSelectionColorOpacity : (_row.selected ? _itm.selectionColorOpacity : 0.0)

                Behavior on opacity {
                    NumberAnimation { duration: 225; easing.type: Easing.OutCubic }
                }
            }

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 32
                spacing: 0

                Repeater {
                    model: _itm.columnsCount

                    Loader {
                        id: _cellLoader

                        required property int index
                        readonly property var column: _itm.columns[index]
                        readonly property real cellWidth: _itm._columnWidth(index)

                        Layout.preferredWidth: cellWidth
                        Layout.minimumWidth: cellWidth
                        Layout.maximumWidth: cellWidth
                        Layout.fillHeight: true
                        sourceComponent: {
                            switch (column ? column.delegateType : -1) {
                            case ZelmoraTableView.DelegateType.DelegateTypeIcon: return _iconCell
                            case ZelmoraTableView.DelegateType.DelegateTypeLabel: return _labelCell
                            case ZelmoraTableView.DelegateType.DelegateTypeCheckBox: return _checkBoxCell
                            case ZelmoraTableView.DelegateType.DelegateTypeTextInput: return _textInputCell
                            case ZelmoraTableView.DelegateType.DelegateTypeComboBox: return _comboBoxCell
                            default: return _emptyCell
                            }
                        }

                        // The source revision the cell was filled at; -1 until filled.
                        property int _filledRevision: -1

                        function refresh() {
                            if (!item)
                                return
                            // A reused row or a filter keystroke often lands on the row
                            // the cell already shows: filling it again is wasted work.
                            if (_filledRevision === _itm._sourceRevision && item.rowIndex === _row.rowIndex)
                                return
                            item.rowIndex = _row.rowIndex
                            _filledRevision = _itm._sourceRevision
                            _itm._fillCell(item)
                        }

                        onLoaded: {
                            item.columnIndex = index
                            _filledRevision = -1
                            refresh()
                            if (column && typeof column.callback === "function")
                                item.emitCallback.connect(column.callback)
                        }

                        Connections {
                            target: _row
                            function onRowIndexChanged() { _cellLoader.refresh() }
                            function onDataRefreshNeeded() { _cellLoader.refresh() }
                        }
                    }
                }

                Item { Layout.fillWidth: true }
            }
        }
    }

    // Every cell carries the same contract: itemData, ready, rowIndex,
    // columnIndex and emitCallback.
    component CellContract: Item {
        property var itemData: undefined
        property bool ready: false
        property int rowIndex: -1
        property int columnIndex: -1

        signal emitCallback(int rowIndex, int columnIndex, var params)
    }

    Component {
        id: _emptyCell

        ZMUICB.ZelmoraLayoutSpacer {
            property var itemData: undefined
            property bool ready: false
            property int rowIndex: -1
            property int columnIndex: -1

            signal emitCallback(int rowIndex, int columnIndex, var params)
        }
    }

    Component {
        id: _iconCell

        CellContract {
            id: _cell

            enabled: !_itm.disableIcon
            opacity: enabled ? 1.0 : 0.5

            Image {
                anchors.centerIn: parent
                height: 24
                sourceSize.height: 24
                fillMode: Image.PreserveAspectFit
                smooth: true
                antialiasing: true
                source: _cell.itemData ? _cell.itemData.value : ""
            }

            MouseArea {
                anchors.fill: parent
                onClicked: _cell.emitCallback(_cell.rowIndex, _cell.columnIndex, "")
            }
        }
    }

    Component {
        id: _labelCell

        CellContract {
            id: _cell

            ZMUIC.ZelmoraLabel {
                anchors.fill: parent
                anchors.leftMargin: 5
                anchors.rightMargin: 5
                type: ZMUIC.ZelmoraLabel.Type.TypeNormal
                size: UI.fnt(12)
                color: _itm.labelTextColor
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.NoWrap
                maximumLineCount: 2
                lineHeight: 21
                elide: Text.ElideRight
                // A column of stored type and match words ("words: true") shows them translated.
                text: {
                    if (!_cell.itemData || _cell.itemData.value === undefined)
                        return ""
                    const column = _itm.columns[_cell.columnIndex]
                    return column && column.words ? _itm.shownWord(_cell.itemData.value) : _cell.itemData.value
                }
            }
        }
    }

    Component {
        id: _checkBoxCell

        CellContract {
            id: _cell

            readonly property bool dataChecked: !_cell.itemData ? false
                                               : _itm.isTargetsPage ? _cell.itemData.value === "true" : !!_cell.itemData.value

            enabled: !_itm.readOnly
            opacity: enabled ? 1.0 : 0.5

            ZMUIC.ZelmoraCheckbox {
                id: _box

                anchors.centerIn: parent
                text: ""
                checked: _cell.dataChecked
                onClicked: {
                    const state = checked
                    checked = Qt.binding(() => _cell.dataChecked)
                    _cell.emitCallback(_cell.rowIndex, _cell.columnIndex, state)
                }
            }
        }
    }

    Component {
        id: _textInputCell

        CellContract {
            id: _cell

            enabled: !_itm.readOnly
            opacity: enabled ? 1.0 : 0.5

            ZMUIC.ZelmoraPlanWizardTextField {
                anchors.fill: parent
                textColor: ZMUIS.ZelmoraTheme.tableViewTextInputDelegateTextColor
                backgroundColor: "transparent"
                textHorizontalAlignment: Qt.AlignHCenter
                text: _cell.itemData && _cell.itemData.value !== undefined ? _cell.itemData.value : ""
                onTextChanged: {
                    if (_cell.ready)
                        _cell.emitCallback(_cell.rowIndex, _cell.columnIndex, text)
                }
            }
        }
    }

    Component {
        id: _comboBoxCell

        CellContract {
            id: _cell

            enabled: !_itm.readOnly
            opacity: enabled ? 1.0 : 0.5

            ComboBox {
                id: _box

                readonly property var entries: _cell.itemData && _cell.itemData.model ? _cell.itemData.model : []
                // A new entry list resets the chooser: set it only when the
                // words differ, not on every refresh of the cell.
                readonly property string entriesKey: Array.prototype.join.call(entries, "\n")

                anchors.fill: parent
                implicitWidth: 140
                implicitHeight: 40
                onEntriesKeyChanged: model = entries
                // Follows the entries through `count`, which changes only once
                // the chooser holds them.
                currentIndex: {
                    if (!_cell.itemData || count === 0)
                        return -1
                    for (let i = 0; i < entries.length; ++i) {
                        if (entries[i] === _cell.itemData.value)
                            return i
                    }
                    return -1
                }
                background: null
                indicator: null
                onActivated: _cell.emitCallback(_cell.rowIndex, _cell.columnIndex, currentText)

                contentItem: Item {
                    ZMUIC.ZelmoraLabel {
                        id: _boxText

                        anchors.centerIn: parent
                        width: Math.min(implicitWidth, parent.width - _arrow.width - 10)
                        type: ZMUIC.ZelmoraLabel.Type.TypeComboBox
                        font.letterSpacing: 0
                        color: _itm.labelTextColor
                        elide: Text.ElideRight
                        text: _box.currentIndex >= 0 ? _itm.shownWord(_box.displayText) : ""
                    }

                    Image {
                        id: _arrow

                        anchors.left: _boxText.right
                        anchors.leftMargin: 5
                        anchors.verticalCenter: _boxText.verticalCenter
                        source: _itm._tinted(_itm.labelTextColor, "resources/icons/flat_dropdown_arrow_icon.svg")
                    }
                }

                delegate: ZMUIC.ZelmoraDropdownListItem {
                    required property int index
                    required property var modelData

                    width: ListView.view ? ListView.view.width : implicitWidth
                    text: _itm.shownWord(modelData)
                    color: ZMUIS.ZelmoraTheme.dropdownListItemColor
                    activeColor: ZMUIS.ZelmoraTheme.dropdownListItemActiveColor
                    highlighted: _box.highlightedIndex === index
                }

                // Made on the first press, which a release then opens: most
                // cells never open theirs, and a chooser per cell made every
                // new row build a list view and its transitions.
                popup: null
                onPressedChanged: {
                    if (pressed && !popup)
                        popup = _popupComponent.createObject(_box)
                }

                Component {
                    id: _popupComponent

                    Popup {
                        id: _popup

                        y: _box.height + 4
                        width: _box.width
                        height: _popupList.contentHeight + 40
                        topPadding: 15
                        bottomPadding: 15

                        // Built when first shown: most cells never open theirs.
                        background: Loader {
                            active: _popup.visible

                            sourceComponent: ZMUIC.ZelmoraElevatedPanel {
                                color: _itm.dropdownBackgroundColor
                            }
                        }

                        contentItem: ListView {
                            id: _popupList

                            clip: true
                            interactive: false
                            spacing: 11
                            implicitHeight: contentHeight
                            model: _popup.visible ? _box.delegateModel : null
                            currentIndex: _box.highlightedIndex
                        }

                        enter: Transition {
                            NumberAnimation { property: "topPadding"; from: -20; to: 15; duration: 220; easing.type: Easing.OutQuint }
                            NumberAnimation { property: "scale"; from: 0.9; to: 1.0; duration: 220; easing.type: Easing.OutQuint }
                            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 150; easing.type: Easing.OutCubic }
                        }

                        exit: Transition {
                            NumberAnimation { property: "topPadding"; from: 15; to: -20; duration: 220; easing.type: Easing.OutQuint }
                            NumberAnimation { property: "scale"; from: 1.0; to: 0.9; duration: 220; easing.type: Easing.OutQuint }
                            NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 150; easing.type: Easing.OutCubic }
                        }
                    }
                }
            }
        }
    }

    QtObject {
        id: _privateProperties

        readonly property color defaultHeaderColor: "#EEEEF3"
        readonly property color defaultBackgroundColor: "#FFFFFF"
        readonly property color defaultHeaderTitleLabelColor: "#383941"
        readonly property color defaultScrollBarIndicatorColor: "#383941"
        readonly property color defaultSelectionColor: ZMUIS.ZelmoraTheme.mainColor
        readonly property color defaultPreventSelectionColor: "#0CB817"
        readonly property color defaultLabelTextColor: "#656878"
        readonly property color defaultDropdownBackgroundColor: "#FFFFFF"
        readonly property real defaultSelectionColorOpacity: 0.12
        readonly property real defaultPreventSelectionColorOpacity: 0.12

        // Each column's share of the row width; the sum runs over every
        // description, also those beyond columnsCount.
        readonly property var columnsProportions: {
            const collected = []
            let sum = 0
            const list = _itm.columns || []
            for (let i = 0; i < list.length; ++i) {
                const share = list[i] ? Number(list[i].proportion) : 0
                if (share) {
                    collected.push(share)
                    sum += share
                }
            }
            return collected.map(share => share / sum)
        }
    }
}
