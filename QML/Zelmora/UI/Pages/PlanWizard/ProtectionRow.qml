import QtQuick
import QtQuick.Controls
import Zelmora.Models.PlanProtectionHandler as ZMMFPH
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// One protection of the plan: its title over a subtitle, the choice button
// at the middle of the width with its menu, and, while the protection is a
// random text, the text's length and its Perfect flag. The row shows what
// its handler holds; the page decides what it offers and what a choice does.
// Entries and captions go in the order of the page's ValueType: none,
// random text, password, the strongest choice.
Item {
    id: _row

    // "active", "standby", "skipBreak", "pause", "allowlist" or "edit".
    property string key: ""
    property var handler: null
    property alias title: _labels.text
    property alias subtitle: _labels.description
    property string strongestText: qsTr("Enforced")
    // The handler as the page loaded it.
    property int origType: ZMMFPH.protectionType.Unprotected
    property int origRandomLength: 0
    property bool origPerfect: false
    // The page that knows what the row offers and what a choice does.
    property var page: null
    readonly property int valueType: page && handler ? page.valueTypeOf(handler.type) : 0
    readonly property var offered: page ? page.offeredEntries(_row) : [true, true, true, true]
    readonly property int lengthFrom: page ? page.lengthFrom(_row) : 1
    readonly property bool perfectEnabled: page ? page.perfectEnabled(_row) : true

    readonly property bool isRandom: handler !== null && handler.type === ZMMFPH.protectionType.Random
    readonly property var captions: [qsTr("Unprotected"), qsTr("Random Chars"), qsTr("Password Set"), strongestText]
    readonly property alias menu: _menu
    readonly property var entries: [qsTr("Unprotected"), qsTr("Random Characters"), qsTr("Custom Password"), strongestText]

    function openMenu() {
        _menu.popup(_button, 0, _button.height + 4)
    }

    function showLength() {
        if (handler)
            _length.value = handler.randomLength > 0 ? handler.randomLength : 8
    }

    function togglePerfect() {
        if (_perfect.enabled && handler)
            handler.perfectPassword = !handler.perfectPassword
    }

    objectName: key + "ProtectionRow"
    width: parent ? parent.width : 0
    height: Math.max(_labels.implicitHeight, 34)

    Component.onCompleted: showLength()

    Connections {
        function onRandomLengthChanged() { _row.showLength() }
        function onTypeChanged() { _row.showLength() }

        target: _row.handler
    }

    RowLabels {
        id: _labels

        width: _row.width / 2 - 20
        anchors.verticalCenter: parent.verticalCenter
    }

    ZMUIC.ZelmoraPushButton {
        id: _button
        objectName: _row.key + "ProtectionButton"

        readonly property bool flat: _row.valueType === 0

        x: _row.width / 2
        anchors.verticalCenter: parent.verticalCenter
        width: 140
        height: 30
        text: _row.captions[_row.valueType]
        shadowVisible: !flat
        textColor: flat ? ZMUIS.ZelmoraTheme.protectionPageUnprotectedButtonTextColor : ZMUIS.ZelmoraTheme.protectionPageProtectedButtonTextColor
        backgroundColorTopGradient: flat ? ZMUIS.ZelmoraTheme.protectionPageUnprotectedButtonColor : ZMUIS.ZelmoraTheme.secondColor
        backgroundColorBottomGradient: flat ? ZMUIS.ZelmoraTheme.protectionPageUnprotectedButtonColor : ZMUIS.ZelmoraTheme.mainColor
        onClicked: _row.openMenu()
    }

    Row {
        anchors.left: _button.right
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10
        visible: _row.isRandom

        WizardNumberField {
            id: _length
            objectName: _row.key + "RandomLength"

            width: 100
            from: _row.lengthFrom
            to: 2000
            onValueModified: if (_row.handler && _row.isRandom) _row.handler.randomLength = value
        }

        ZMUIC.ZelmoraCheckbox {
            id: _perfect
            objectName: _row.key + "PerfectBox"

            anchors.verticalCenter: parent.verticalCenter
            width: 18
            text: ""
            enabled: _row.perfectEnabled
            checked: _row.handler !== null && _row.handler.perfectPassword
            onToggled: if (_row.handler && _row.isRandom) _row.handler.perfectPassword = checked
        }

        ZMUIC.ZelmoraLabel {
            objectName: _row.key + "PerfectLabel"

            anchors.verticalCenter: parent.verticalCenter
            type: ZMUIC.ZelmoraLabel.Type.TypeNormal
            size: UI.fnt(14)
            color: ZMUIS.ZelmoraTheme.planDetailsPageTextColor
            opacity: _perfect.enabled ? 1 : 0.6
            text: qsTr("Perfect")

            HoverTip {
                objectName: _row.key + "PerfectTip"

                timeout: 5000
                text: qsTr("If you make a typo you'll have to start again!")
                onClicked: _row.togglePerfect()
            }
        }
    }

    ZMUIC.ZelmoraDropdownList {
        id: _menu
        objectName: _row.key + "ProtectionMenu"

        width: 200
        topPadding: 16
        bottomPadding: 6
        leftPadding: 10
        rightPadding: 10
        color: ZMUIS.ZelmoraTheme.dropdownListColor

        Instantiator {
            model: 4
            onObjectAdded: (index, object) => _menu.insertItem(index, object)
            onObjectRemoved: (index, object) => _menu.removeItem(object)

            ZMUIC.ZelmoraDropdownListItem {
                required property int index

                objectName: _row.key + "ProtectionEntry" + index
                visible: _row.offered[index]
                height: visible ? 32 : 0
                text: _row.entries[index]
                color: ZMUIS.ZelmoraTheme.dropdownListItemColor
                activeColor: ZMUIS.ZelmoraTheme.dropdownListItemActiveColor
                onTriggered: _row.page.chooseEntry(_row, index)
            }
        }
    }
}
