import QtQuick
import QtQuick.Controls
import Zelmora.UI.Style as ZMUIS

// The underlined tab strip: a thin base line across the bar and a short
// thick bar that slides under the current tab.
TabBar {
    id: _itm

    property color underlineColor: _privateProperties.defaultUnderlineColor
    property color highlightColor: _privateProperties.defaultHighlightColor
    property bool loaded: false

    implicitHeight: 45
    padding: 0
    spacing: 10

    contentItem: ListView {
        id: _list

        model: _itm.contentModel
        currentIndex: _itm.currentIndex
        spacing: _itm.spacing
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.AutoFlickIfNeeded
        snapMode: ListView.SnapToItem

        highlightFollowsCurrentItem: true
        highlightMoveDuration: 175
        highlightMoveVelocity: 400
        highlightResizeDuration: 0
        highlightRangeMode: ListView.ApplyRange
        preferredHighlightBegin: 48
        preferredHighlightEnd: width - 48

        highlight: Item {
            height: _list.height
            z: 2

            Rectangle {
                width: parent.width
                height: 4
                radius: 2
                y: (_list.currentItem ? _list.currentItem.height : _list.height) - 2
                color: _itm.highlightColor
            }
        }
    }

    background: Rectangle {
        color: "transparent"

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: _itm.underlineColor
            opacity: 0.2
        }
    }

    Component.onCompleted: loaded = true

    QtObject {
        id: _privateProperties

        readonly property color defaultUnderlineColor: ZMUIS.ZelmoraTheme.mainColor
        readonly property color defaultHighlightColor: ZMUIS.ZelmoraTheme.mainColor
    }
}
