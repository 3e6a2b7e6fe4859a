import QtQuick
import Qt5Compat.GraphicalEffects
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// A backing panel with a soft drop shadow, laid under its `source` (a
// sibling declared after it) and following that item's geometry and
// visibility.
Item {
    id: root

    property var source

    anchors.fill: source ? source : undefined
    visible: !!source && source.visible

    DropShadow {
        id: listDropShadow

        anchors.fill: whiteRect
        source: whiteRect
        cached: true
        verticalOffset: 3
        radius: 25
        samples: 24
        color: ZMUIS.ZelmoraTheme.v1MyShadowColor
        opacity: 0.1
        transparentBorder: true
    }

    GaussianBlur {
        anchors.fill: listDropShadow
        source: listDropShadow
        radius: 15
        samples: 25
        transparentBorder: true
        cached: true
        opacity: listDropShadow.opacity
        visible: listDropShadow.visible
    }

    Rectangle {
        id: whiteRect

        objectName: "whiteRect"
        anchors.fill: parent
        color: ZMUIS.ZelmoraTheme.plansPagePlansListViewBackgroundColor
    }
}
