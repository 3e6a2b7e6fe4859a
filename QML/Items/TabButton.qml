import QtQuick
import QtQuick.Layouts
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
    // Room kept free right of the label, for a badge the sidebar lays over it.
    property real trailingReserve: 0
    // Where the drawn label ends, for placing such a badge after it.
    readonly property real labelRight: _row.x + _label.x + Math.min(_label.width, _label.contentWidth)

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

    ZMUIC.ZelmoraElevatedPanel {
        id: _shadow

        anchors.fill: _background
        color: _background.color
        radius: _background.radius
        shadowVerticalOffset: ZMUIS.ZelmoraTheme.v1TabButtonShadowYOffset
        shadowColor: ZMUIS.ZelmoraTheme.v1TabButtonShadowColor
        shadowBlur: ZMUIS.ZelmoraTheme.v1TabButtonShadowBlur
        visible: false
    }

    // Sized to the sidebar, not to the entry, so that the active entry's
    // overhang does not give its label a larger font than the others get.
    RowLayout {
        id: _row

        x: 18
        width: _privateProperties.sidebarWidth - x - _privateProperties.rightMargin - _itm.trailingReserve
        height: parent.height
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
            Layout.fillWidth: true
            type: ZMUIC.ZelmoraLabel.Type.TypeTabButton
            // Longer names (other languages) shrink a little to stay inside
            // the sidebar, and elide only past that.
            size: Math.max(UI.fnt(12), Math.min(UI.fnt(17), Math.floor(UI.fnt(17) * _privateProperties.labelRoom / Math.max(1, _fullName.implicitWidth))))
            lineHeight: size
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            wrapMode: Text.NoWrap
            color: ZMUIS.ZelmoraTheme.v1TabButtonTextColor
        }
    }

    // The name at the full size, measured with the label's own font.
    ZMUIC.ZelmoraLabel {
        id: _fullName

        visible: false
        type: _label.type
        size: UI.fnt(17)
        text: _itm.name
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
        readonly property real sidebarWidth: 150
        readonly property real rightMargin: 3
        // The row less the icon's box and the spacing after it.
        readonly property real labelRoom: _row.width - 20 - _row.spacing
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
