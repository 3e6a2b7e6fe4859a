import QtQuick
import QtQuick.Window
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Components.Generic as ZMUICG
import Zelmora.UI.Style as ZMUIS

// A list of actions in a frameless window of its own, placed by its creator.
// Choosing an entry closes the window, then runs the callback its action
// names; the window hides whenever another window becomes active.
ZMUICG.ZelmoraWindow {
    id: _itm

    property ListModel itemsModel: ListModel {}
    property var callbacks

    windowBackgroundColor: ZMUIS.ZelmoraTheme.dropdownListColor
    shadowLayerOffset: Qt.platform.os === "osx" ? 0 : 10
    movable: false
    flags: Qt.Dialog | Qt.FramelessWindowHint
    visible: false
    width: _list.width + 20 + 50
    height: _list.height + 24 + 27

    onVisibleChanged: {
        _fade.from = visible ? 0.0 : 1.0
        _fade.to = visible ? 1.0 : 0.0
        _fade.restart()
    }
    // Hidden once it stops being the active window. Its own focus decides:
    // as the transient child of its creator's window, `active` stays true
    // while that window or a sibling is active, and would show it again.
    onActiveChanged: if (!active) _itm.hide()
    onActiveFocusItemChanged: if (!activeFocusItem) _itm.hide()

    content: ListView {
        id: _list

        objectName: "list"
        anchors.centerIn: parent
        width: 200
        height: contentHeight
        implicitHeight: contentHeight
        clip: true
        focus: true
        interactive: false
        keyNavigationEnabled: false
        spacing: 0
        model: _itm.itemsModel

        delegate: ZMUIC.ZelmoraDropdownListItem {
            id: _entry

            width: ListView.view.width
            height: 40
            color: ZMUIS.ZelmoraTheme.dropdownListItemColor
            activeColor: ZMUIS.ZelmoraTheme.dropdownListItemActiveColor
            text: model.name

            onTriggered: {
                const action = model.action
                _itm.close()
                const callback = _itm.callbacks ? _itm.callbacks[action] : undefined
                if (typeof callback !== "function") {
                    console.warn("Dropdown entry without a callback for its action:", action)
                    return
                }
                callback()
            }

            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                onEntered: _entry.highlighted = true
                onExited: _entry.highlighted = false
                onClicked: _entry.triggered()
            }
        }
    }

    NumberAnimation {
        id: _fade

        target: _itm
        property: "opacity"
        duration: 150
        easing.type: Easing.OutCubic
    }
}
