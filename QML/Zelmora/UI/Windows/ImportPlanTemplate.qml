import QtQuick
import QtQuick.Layouts
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// The template library: the standard or the community templates in a table
// whose rows the user picks; Import hands the picked rows, in ascending
// order, to the owner's `importSelectedTemplates`. The tab stays between
// openings, and every opening or change of tab fills a new table from the
// current list, so a selection never outlives its tab.
ZMUIC.ZelmoraDialog {
    id: _itm

    // Set by the owner: makes a plan of each picked row.
    property var importSelectedTemplates: function(values, isCommunity) {}

    function show() {
        _privateProperties.fill()
        open()
    }

    function importChosen() {
        close()
        const table = _privateProperties.table
        const values = []
        for (let i = 0; table && i < table.selectionModel.count; ++i) {
            if (table.selectionModel.get(i).selected)
                values.push(i)
        }
        importSelectedTemplates(values, _tabs.currentIndex === 1)
    }

    width: parent ? parent.width - 20 : 0
    height: parent ? parent.height - 20 : 0
    title: qsTr("Choose Plans To Import")
    titleColor: ZMUIS.ZelmoraTheme.dialogWindowTitleColor
    backgroundColor: ZMUIS.ZelmoraTheme.dialogWindowBackgroundColor
    overlayColor: ZMUIS.ZelmoraTheme.dialogOverlayColor
    bottomPadding: 30
    // Its two buttons are part of the content.
    footer: Item {}

    QtObject {
        id: _privateProperties

        property var table: null

        // The built-in templates' descriptions are translated; the cloud's
        // are shown as written.
        function description(template) {
            return qsTranslate("BuiltInData", template.description)
        }

        // A new table for the selected tab takes the old one's place.
        function fill() {
            const templates = _tabs.currentIndex === 1 ? windowControllerMain.communityPlanTemplates
                                                       : windowControllerMain.planTemplates
            console.log("Plan templates received:", templates.length)
            const old = table
            table = _tableComponent.createObject(_tableArea)
            for (let i = 0; i < templates.length; ++i) {
                table.model.append({preventSelection: false,
                                    data: [{value: templates[i].name}, {value: description(templates[i])}]})
                table.selectionModel.append({selected: false})
            }
            if (old)
                old.leave()
        }
    }

    Component {
        id: _tableComponent

        ZMUIC.ZelmoraTableView {
            id: _table

            // Fades out, then goes.
            function leave() {
                _enter.stop()
                _leave.start()
            }

            anchors.fill: parent
            allowSelection: true
            columnsCount: 2
            columns: [
                {text: qsTr("Name"), proportion: 2, delegateType: ZMUIC.ZelmoraTableView.DelegateType.DelegateTypeLabel},
                {text: qsTr("Description"), proportion: 5, delegateType: ZMUIC.ZelmoraTableView.DelegateType.DelegateTypeLabel}
            ]
            headerColor: ZMUIS.ZelmoraTheme.tableViewHeaderColor
            backgroundColor: ZMUIS.ZelmoraTheme.tableViewBackgroundColor
            headerTitleLabelColor: ZMUIS.ZelmoraTheme.tableViewHeaderTitleLabelColor
            scrollBarIndicatorColor: ZMUIS.ZelmoraTheme.tableViewScrollBarIndicatorColor
            selectionColor: ZMUIS.ZelmoraTheme.tableViewSelectionColor
            preventSelectionColor: ZMUIS.ZelmoraTheme.applicationsAddTargetPageAlreadyAddedColor
            labelTextColor: ZMUIS.ZelmoraTheme.tableViewLabelTextColor
            dropdownBackgroundColor: ZMUIS.ZelmoraTheme.tableViewDropdownBackgroundColor
            scale: 0.9
            opacity: 0

            Component.onCompleted: _enter.start()

            ParallelAnimation {
                id: _enter

                NumberAnimation { target: _table; property: "scale"; to: 1; duration: 225; easing.type: Easing.OutCubic }
                NumberAnimation { target: _table; property: "opacity"; to: 1; duration: 300; easing.type: Easing.OutCubic }
            }

            SequentialAnimation {
                id: _leave

                NumberAnimation { target: _table; property: "opacity"; to: 0; duration: 300; easing.type: Easing.OutCubic }
                ScriptAction { script: _table.destroy() }
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ZMUIC.ZelmoraLabel {
            Layout.fillWidth: true
            Layout.preferredHeight: 30
            type: ZMUIC.ZelmoraLabel.Type.TypeNormal
            size: 14
            lineHeight: 20
            color: ZMUIS.ZelmoraTheme.radioButtonTextColor
            wrapMode: Text.WordWrap
            text: qsTr("Select one or several plans you wish to import.")
        }

        ZMUIC.ZelmoraTabBar {
            id: _tabs
            objectName: "templateTabs"

            Layout.fillWidth: true
            Layout.preferredHeight: 30
            underlineColor: ZMUIS.ZelmoraTheme.tabBarUnderlineColor
            highlightColor: ZMUIS.ZelmoraTheme.tabBarHighlightColor
            onCurrentIndexChanged: if (loaded) _privateProperties.fill()

            ZMUIC.ZelmoraTabButton {
                objectName: "standardTab"

                text: qsTr("Standard Plans")
                textColor: ZMUIS.ZelmoraTheme.tabButtonTextColor
            }

            ZMUIC.ZelmoraTabButton {
                objectName: "communityTab"

                text: qsTr("Community Plans")
                textColor: ZMUIS.ZelmoraTheme.tabButtonTextColor
            }
        }

        Item { Layout.preferredHeight: 20 }

        Item {
            id: _tableArea
            objectName: "templateTableArea"

            Layout.fillWidth: true
            Layout.fillHeight: true
        }

        Item { Layout.preferredHeight: 30 }

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 30
            spacing: 20

            Item { Layout.fillWidth: true }

            ZMUIC.ZelmoraPushButton {
                objectName: "importButton"

                text: qsTr("Import")
                onClicked: _itm.importChosen()
            }

            ZMUIC.ZelmoraFlatButton {
                objectName: "cancelButton"

                text: qsTr("Cancel")
                textColor: ZMUIS.ZelmoraTheme.flatButtonTextColor
                borderColor: ZMUIS.ZelmoraTheme.flatButtonBorderColor
                pressedBackgroundOpacity: ZMUIS.ZelmoraTheme.flatButtonPressedBackgroundOpacity
                onClicked: _itm.close()
            }
        }
    }
}
