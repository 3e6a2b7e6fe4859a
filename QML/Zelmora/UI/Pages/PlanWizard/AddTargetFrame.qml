import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Components.Basic as ZMUICB
import Zelmora.UI.Style as ZMUIS
import "TargetPages.js" as TargetPages

// What the add-target pages share: the tabs with their panels, the type
// choice, Cancel and Done over the whole wizard, and the test of a value
// already in the plan's list. The kind of page fills a tab when it is shown
// and answers Done with the values it takes.
Rectangle {
    id: _frame

    property bool isBlockModel: false
    property var handler: null
    property var tabTitles: []
    // The type choices of each tab, by tab.
    property var tabTypes: []
    property int typePosition: 0
    property int maxItemsCount: 0
    property color contentColor: "transparent"
    property color alreadyAddedColor: "transparent"
    default property alias panels: _panels.data

    // Follows the tab bar; set before the tab is filled, so that the fill reads its types.
    property int currentTab: 0
    readonly property var typeOptions: tabTypes[currentTab] || []
    readonly property string currentType: typePosition >= 0 && typePosition < typeOptions.length ? typeOptions[typePosition] : ""
    // Values of the current type in the plan's list; nothing counts as added without a type.
    readonly property var addedValues: {
        _private.listRevision
        return currentType !== "" && handler ? TargetPages.valuesOfType(handler, isBlockModel, currentType) : TargetPages.textSet()
    }

    signal acceptSignal(string type, var values)
    signal closing()
    // The tab is shown, or its type changed: the kind of page fills it anew.
    signal fillRequested(int tab)
    signal doneRequested()

    function isAdded(value) {
        return addedValues[value] === true
    }

    function showLimit() {
        _limitDialog.open()
    }

    // Hands the values to the step page and closes.
    function accept(values) {
        acceptSignal(currentType, values)
        closing()
    }

    color: ZMUIS.ZelmoraTheme.planWizardColor

    Component.onCompleted: fillRequested(0)

    // Nothing beneath the page takes a click.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        hoverEnabled: true
        onWheel: function(wheel) { wheel.accepted = true }
    }

    Item {
        id: _room

        // The tabs' own width; where longer titles do not fit beside the
        // type choice, the choice moves below them rather than cut a tab.
        readonly property real tabsWidth: {
            let width = 0
            for (let i = 0; i < _tabs.count; ++i) {
                const tab = _tabs.itemAt(i)
                if (tab)
                    width += tab.width + (i > 0 ? _tabs.spacing : 0)
            }
            return width
        }
        readonly property bool typeBelow: tabsWidth > width - _typeRow.width - 20

        anchors.fill: parent
        anchors.leftMargin: 55
        anchors.rightMargin: 55
        anchors.topMargin: 50
        anchors.bottomMargin: 50

        ZMUIC.ZelmoraTabBar {
            id: _tabs
            objectName: "addTargetTabs"

            anchors.left: parent.left
            anchors.right: _room.typeBelow ? parent.right : _typeRow.left
            anchors.rightMargin: _room.typeBelow ? 0 : 20
            height: 40
            underlineColor: ZMUIS.ZelmoraTheme.tabBarUnderlineColor
            highlightColor: ZMUIS.ZelmoraTheme.tabBarHighlightColor
            onCurrentIndexChanged: {
                _frame.currentTab = currentIndex
                if (loaded) {
                    _panelShow.restart()
                    _frame.fillRequested(currentIndex)
                }
            }

            Repeater {
                model: _frame.tabTitles

                ZMUIC.ZelmoraTabButton {
                    required property int index
                    required property string modelData

                    objectName: "addTargetTab" + index
                    textColor: ZMUIS.ZelmoraTheme.tabButtonTextColor
                    text: modelData
                }
            }
        }

        Row {
            id: _typeRow
            objectName: "targetTypeRow"

            anchors.right: parent.right
            y: _room.typeBelow ? _tabs.height + 12 : (_tabs.height - height) / 2
            spacing: 12

            ZMUIC.ZelmoraLabel {
                anchors.verticalCenter: parent.verticalCenter
                type: ZMUIC.ZelmoraLabel.Type.TypeNormal
                size: UI.fnt(14)
                color: ZMUIS.ZelmoraTheme.planDetailsPageTextColor
                text: qsTr("Select Type")
            }

            ZMUICB.ZelmoraComboBox {
                id: _typeBox
                objectName: "targetTypeBox"

                width: 170
                height: 30
                textRole: ""
                valueRole: ""
                // The stored words, drawn as the target table translates them.
                shownText: function(word) { return qsTranslate("ZelmoraTableView", word) }
                // A new list of types resets the box: it takes the position again.
                readonly property int wanted: _frame.currentType !== "" ? _frame.typePosition : -1

                model: _frame.typeOptions
                currentIndex: wanted
                onWantedChanged: currentIndex = wanted
                onModelChanged: currentIndex = wanted
                onActivated: function(index) {
                    _frame.typePosition = index
                    _frame.fillRequested(_frame.currentTab)
                }
            }
        }

        ZMUIC.ZelmoraElevatedPanel {
            id: _panelPlate

            anchors.top: _room.typeBelow ? _typeRow.bottom : _tabs.bottom
            anchors.topMargin: 20
            anchors.bottom: _buttons.top
            anchors.bottomMargin: 30
            width: parent.width
            color: _frame.contentColor

            // The panel of each tab; the current one shows.
            contentItem: Item {
                id: _panels

                anchors.fill: parent
            }

            ParallelAnimation {
                id: _panelShow

                NumberAnimation { target: _panels; property: "scale"; from: 0.9; to: 1; duration: 225; easing.type: Easing.OutCubic }
                NumberAnimation { target: _panels; property: "opacity"; from: 0; to: 1; duration: 300; easing.type: Easing.OutCubic }
            }
        }

        Row {
            id: _buttons

            anchors.right: parent.right
            anchors.bottom: parent.bottom
            spacing: 20

            ZMUIC.ZelmoraFlatButton {
                objectName: "addTargetCancelButton"

                height: 30
                text: qsTr("Cancel")
                textColor: ZMUIS.ZelmoraTheme.flatButtonTextColor
                borderColor: ZMUIS.ZelmoraTheme.flatButtonBorderColor
                onClicked: _frame.closing()
            }

            ZMUIC.ZelmoraPushButton {
                objectName: "addTargetDoneButton"

                height: 30
                text: qsTr("Done")
                onClicked: _frame.doneRequested()
            }
        }
    }

    ZMUIC.ZelmoraDialog {
        id: _limitDialog
        objectName: "limitReachedDialog"

        parent: Overlay.overlay
        title: qsTr("Limit Reached")
        buttons: ZMUIC.ZelmoraDialogButtons {
            rows: [{type: ZMUIC.ZelmoraDialog.TypeNormal, role: DialogButtonBox.AcceptRole, text: qsTr("Ok")}]
        }

        ZMUIC.ZelmoraLabel {
            width: parent.width
            type: ZMUIC.ZelmoraLabel.Type.TypeNormal
            size: UI.fnt(14)
            wrapMode: Text.WordWrap
            color: ZMUIS.ZelmoraTheme.wizardTextColor
            text: qsTr("For safety, please add maximum %1 entries at a time.").arg(_frame.maxItemsCount)
        }
    }

    Connections {
        function onChanged() { _private.listRevision++ }

        target: _frame.handler
    }

    QtObject {
        id: _private

        property int listRevision: 0
    }
}
