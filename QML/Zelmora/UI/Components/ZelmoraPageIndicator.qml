import QtQuick
import QtQuick.Controls
import Zelmora.UI.Style as ZMUIS

// The dots of a page sequence: the current one large, its neighbours middle
// sized, the rest small and faded. Not interactive.
PageIndicator {
    id: _itm

    property color color: _privateProperties.defaultColor
    property int currentItemSize: _privateProperties.defaultCurrentItemSize
    property int currentItemSiblingSize: _privateProperties.defaultCurrentItemSiblingSize
    property int uncheckedItemSize: _privateProperties.defaultUncheckedItemSize
    property real uncheckedIndicatorOpacity: _privateProperties.defaultUncheckedIndicatorOpacity

    interactive: false

    delegate: Item {
        id: _dot

        required property int index
        // Animations start only once the indicator is built.
        property bool animate: false

        width: _circle.slotSize
        height: width
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        state: index === _itm.currentIndex ? "active"
             : (index === _itm.currentIndex - 1 || index === _itm.currentIndex + 1) ? "sibling" : "non_active"

        Rectangle {
            id: _circle

            readonly property int slotSize: _dot.state === "active" ? _itm.currentItemSize
                                          : _dot.state === "sibling" ? _itm.currentItemSiblingSize : _itm.uncheckedItemSize

            anchors.centerIn: parent
            width: slotSize
            height: width
            radius: width / 2
            color: _itm.color
            opacity: _dot.state === "active" ? 1.0 : _itm.uncheckedIndicatorOpacity

            Behavior on width {
                enabled: _dot.animate
                NumberAnimation { duration: 150; easing.type: Easing.Linear }
            }
            Behavior on opacity {
                enabled: _dot.animate
                OpacityAnimator { duration: 200; easing.type: Easing.Linear }
            }
        }

        Component.onCompleted: animate = true
    }

    QtObject {
        id: _privateProperties

        readonly property color defaultColor: ZMUIS.ZelmoraTheme.mainColor
        readonly property int defaultCurrentItemSize: 18
        readonly property int defaultCurrentItemSiblingSize: 12
        readonly property int defaultUncheckedItemSize: 8
        readonly property real defaultUncheckedIndicatorOpacity: 0.31
    }
}
