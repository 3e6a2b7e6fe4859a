import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// A white context menu with a soft shadow. Its hosts add the actions; a row
// shows only while its action is enabled.
Menu {
    id: root

    delegate: MenuItem {
        id: menuItem

        // Rows of sub-menus carry no action and stay.
        visible: !menuItem.action || menuItem.action.enabled
        height: visible ? implicitHeight : 0
        implicitWidth: 100
        implicitHeight: 30

        contentItem: Text {
            text: menuItem.text
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
            font.pixelSize: UI.fnt(11)
            color: menuItem.highlighted ? ZMUIS.ZelmoraTheme.mainColor : ZMUIS.ZelmoraTheme.v1PopupMenuTextColor
        }

        background: Rectangle {
            implicitWidth: 100
            implicitHeight: 30
            color: ZMUIS.ZelmoraTheme.v1PopupMenuBackgroundColor
        }
    }

    background: Item {
        implicitWidth: 200
        implicitHeight: 40

        DropShadow {
            id: editMenuDropShadow

            anchors.fill: bg
            source: bg
            verticalOffset: 3
            radius: 10
            samples: 21
            color: ZMUIS.ZelmoraTheme.v1PopupMenuShadowColor
            opacity: 0.15
            transparentBorder: true
        }

        GaussianBlur {
            anchors.fill: editMenuDropShadow
            source: editMenuDropShadow
            radius: 15
            samples: 25
            transparentBorder: true
            cached: true
            opacity: editMenuDropShadow.opacity
            visible: editMenuDropShadow.visible
        }

        Rectangle {
            id: bg

            anchors.fill: parent
            color: ZMUIS.ZelmoraTheme.v1PopupMenuBackgroundColor
        }
    }
}
