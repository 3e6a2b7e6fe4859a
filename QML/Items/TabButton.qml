import QtQuick
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// One entry of the main form's sidebar. A tab is known by its display name:
// a page entry writes it into `controllerTabs.currentTab`, and every entry
// whose name matches the current tab turns active. Action entries
// (`changeTab` false) only report their click. Tab reaches each entry, and
// Space or Enter acts as a click.
Item {
    id: _itm

    property alias name: _label.text
    property string source: ""
    property color iconColor: "transparent"
    property bool preserveIconColors: false
    property alias color: _background.color
    property bool changeTab: true

    signal clicked()

    function press() {
        if (_itm.changeTab) {
            controllerTabs.currentTab = _itm.name
            windowControllerMain.saveEvent("View " + _itm.name)
        }
        _itm.clicked()
    }

    width: 150
    height: 60
    state: "Inactive"

    activeFocusOnTab: true
    Accessible.role: changeTab ? Accessible.PageTab : Accessible.Button
    Accessible.name: name
    Accessible.checkable: changeTab
    Accessible.checked: changeTab && state === "Active"
    Accessible.focusable: true
    Accessible.onPressAction: press()
    Keys.onSpacePressed: press()
    Keys.onReturnPressed: press()
    Keys.onEnterPressed: press()

    Connections {
        target: controllerTabs
        function onCurrentTabChanged() {
            _itm.state = controllerTabs.currentTab === _itm.name ? "Active" : "Inactive"
        }
    }

    Rectangle {
        id: _background

        x: -radius
        height: parent.height
        width: 155
        radius: 0
        color: "transparent"
    }

    DropShadow {
        id: _shadow

        anchors.fill: _background
        source: _background
        verticalOffset: ZMUIS.ZelmoraTheme.v1TabButtonShadowYOffset
        color: ZMUIS.ZelmoraTheme.v1TabButtonShadowColor
        radius: ZMUIS.ZelmoraTheme.v1TabButtonShadowBlur
        samples: 2 * radius + 1
        smooth: true
        cached: true
        visible: false
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 18
        spacing: 18

        // A fixed box keeps every icon on one vertical line.
        Item {
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
            Layout.alignment: Qt.AlignVCenter

            ZMUIC.ZelmoraIcon {
                id: _icon

                anchors.centerIn: parent
                width: 20
                height: 20
                source: _itm.source
                clickable: true
                tabStop: false
                color: "transparent"
            }
        }

        ZMUIC.ZelmoraLabel {
            id: _label

            Layout.alignment: Qt.AlignVCenter
            Layout.preferredWidth: implicitWidth
            type: ZMUIC.ZelmoraLabel.Type.TypeTabButton
            size: UI.fnt(17)
            lineHeight: UI.fnt(17)
            verticalAlignment: Text.AlignVCenter
            color: ZMUIS.ZelmoraTheme.v1TabButtonTextColor
        }

        Item {
            Layout.fillWidth: true
        }
    }

    MouseArea {
        anchors.fill: parent

        onClicked: _itm.press()
    }

    // Inside the entry: the sidebar's neighbours would cover a ring outside it.
    ZMUIC.ZelmoraFocusRing {
        inside: true
        innerRadius: 7
        shown: _itm.activeFocus
    }

    QtObject {
        id: _privateProperties

        readonly property bool hasIconColor: _itm.iconColor.a > 0
    }

    states: [
        State {
            name: "Active"

            PropertyChanges { target: _background; width: 166; radius: 5; color: ZMUIS.ZelmoraTheme.v1TabButtonActiveBackgroundColor }
            PropertyChanges { target: _itm; width: 161 }
            PropertyChanges { target: _shadow; visible: true }
            PropertyChanges { target: _label; color: ZMUIS.ZelmoraTheme.v1TabButtonActiveTextColor }
            PropertyChanges {
                target: _icon
                color: _privateProperties.hasIconColor ? _itm.iconColor : ZMUIS.ZelmoraTheme.v1TabButtonActiveTextColor
            }
        },
        State {
            name: "Inactive"

            PropertyChanges { target: _background; width: 155; radius: 0; color: "transparent" }
            PropertyChanges { target: _itm; width: 150 }
            PropertyChanges { target: _shadow; visible: false }
            PropertyChanges { target: _label; color: ZMUIS.ZelmoraTheme.v1TabButtonTextColor }
            PropertyChanges {
                target: _icon
                color: _itm.preserveIconColors ? "transparent"
                                               : (_privateProperties.hasIconColor ? _itm.iconColor : ZMUIS.ZelmoraTheme.v1TabButtonTextColor)
            }
        }
    ]
}
