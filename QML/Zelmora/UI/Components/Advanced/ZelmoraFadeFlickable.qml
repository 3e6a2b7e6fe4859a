import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components.Basic as ZMUICB
import Zelmora.UI.Components.Generic as ZMUICG

// A viewport for one piece of content that flicks along one axis and fades
// the content out over fixed bands at both ends of that axis, each band only
// while more content lies beyond it, so the first line is never faded. It
// offers a vertical and a horizontal scroll bar that stay faint while it
// rests, or stay shown with `scrollBarsShownAtRest` where the view must say
// that it scrolls.
Item {
    id: _itm

    enum ScrollBarPosition {
        Top,
        Bottom,
        Left,
        Right
    }

    property int startFadeSize: _privateProperties.defaultStartFadeSize
    property int endFadeSize: _privateProperties.defaultEndFadeSize
    property var flickableDirection: _privateProperties.defaultFlickableDirection
    property bool showHorizontalScrollBar: false
    property bool showVerticalScrollBar: false
    property bool showScrollBarsOnlyIfRequired: true
    property bool scrollBarsShownAtRest: false
    property var horizontalIndicatorPosition: _privateProperties.defaultHorizontalIndicatorPosition
    property var verticalScrollBarPosition: _privateProperties.defaultVerticalIndicatorPosition
    property int horizontalScrollBarPadding: _privateProperties.defaultHorizontalIndicatorPadding
    property int verticalIndicatorPadding: _privateProperties.defaultVerticalIndicatorPadding
    property color scrollBarColor: _privateProperties.defaultIndicatorColor
    property color scrollBarBackgroundColor: _privateProperties.defaultIndicatorBackgroundColor
    property alias content: _holder.data

    Component.onCompleted: _privateProperties.anchorHolder()

    ZMUICB.ZelmoraBorderFadeContainer {
        anchors.fill: parent
        topFadeSize: _itm.flickableDirection === Flickable.VerticalFlick && !_flickable.atYBeginning ? _itm.startFadeSize : 0
        bottomFadeSize: _itm.flickableDirection === Flickable.VerticalFlick && !_flickable.atYEnd ? _itm.endFadeSize : 0
        leftFadeSize: _itm.flickableDirection === Flickable.HorizontalFlick && !_flickable.atXBeginning ? _itm.startFadeSize : 0
        rightFadeSize: _itm.flickableDirection === Flickable.HorizontalFlick && !_flickable.atXEnd ? _itm.endFadeSize : 0

        contentItem: ZMUICB.ZelmoraMouseEventsPassItem {
            anchors.fill: parent

            Flickable {
                id: _flickable

                anchors.fill: parent
                interactive: true
                clip: true
                flickableDirection: _itm.flickableDirection
                contentHeight: _holder.height
                contentWidth: _holder.width
                ScrollBar.vertical: _verticalScrollBar
                ScrollBar.horizontal: _horizontalScrollBar

                // Only the first visual child of the content sets the content size.
                Item {
                    id: _holder

                    height: children.length > 0 ? children[0].height : 0
                    width: children.length > 0 ? children[0].width : 0

                    onChildrenChanged: _privateProperties.anchorHolder()
                }
            }
        }
    }

    ZMUICG.ZelmoraScrollBar {
        id: _verticalScrollBar

        anchors.top: _itm.top
        anchors.bottom: _itm.bottom
        anchors.right: _itm.verticalScrollBarPosition === ZelmoraFadeFlickable.ScrollBarPosition.Right ? _itm.right : undefined
        anchors.left: _itm.verticalScrollBarPosition === ZelmoraFadeFlickable.ScrollBarPosition.Left ? _itm.left : undefined
        anchors.rightMargin: _itm.verticalScrollBarPosition === ZelmoraFadeFlickable.ScrollBarPosition.Right ? _itm.verticalIndicatorPadding : 0
        anchors.leftMargin: _itm.verticalScrollBarPosition === ZelmoraFadeFlickable.ScrollBarPosition.Left ? _itm.verticalIndicatorPadding : 0
        orientation: Qt.Vertical
        size: _flickable.height / _flickable.contentHeight
        indicatorColor: _itm.scrollBarColor
        backgroundColor: _itm.scrollBarBackgroundColor
        showOnlyIfActive: !_itm.scrollBarsShownAtRest
        visible: _itm.showVerticalScrollBar && (!_itm.showScrollBarsOnlyIfRequired || _flickable.contentHeight > _flickable.height)
        active: _flickable.movingVertically
    }

    ZMUICG.ZelmoraScrollBar {
        id: _horizontalScrollBar

        anchors.left: _itm.left
        anchors.right: _itm.right
        anchors.bottom: _itm.horizontalIndicatorPosition === ZelmoraFadeFlickable.ScrollBarPosition.Bottom ? _itm.bottom : undefined
        anchors.top: _itm.horizontalIndicatorPosition === ZelmoraFadeFlickable.ScrollBarPosition.Top ? _itm.top : undefined
        anchors.bottomMargin: _itm.horizontalIndicatorPosition === ZelmoraFadeFlickable.ScrollBarPosition.Bottom ? _itm.horizontalScrollBarPadding : 0
        anchors.topMargin: _itm.horizontalIndicatorPosition === ZelmoraFadeFlickable.ScrollBarPosition.Top ? _itm.horizontalScrollBarPadding : 0
        orientation: Qt.Horizontal
        size: _flickable.width / _flickable.contentWidth
        indicatorColor: _itm.scrollBarColor
        backgroundColor: _itm.scrollBarBackgroundColor
        showOnlyIfActive: !_itm.scrollBarsShownAtRest
        visible: _itm.showHorizontalScrollBar && (!_itm.showScrollBarsOnlyIfRequired || _flickable.contentWidth > _flickable.width)
        active: _flickable.movingHorizontally
    }

    QtObject {
        id: _privateProperties

        readonly property int defaultStartFadeSize: 0
        readonly property int defaultEndFadeSize: 0
        readonly property int defaultFlickableDirection: Flickable.HorizontalFlick
        readonly property var defaultHorizontalIndicatorPosition: ZelmoraFadeFlickable.ScrollBarPosition.Bottom
        readonly property var defaultVerticalIndicatorPosition: ZelmoraFadeFlickable.ScrollBarPosition.Right
        readonly property int defaultHorizontalIndicatorPadding: 0
        readonly property int defaultVerticalIndicatorPadding: 0
        readonly property color defaultIndicatorColor: "#CC383941"
        readonly property color defaultIndicatorBackgroundColor: "#1F383941"

        // Pins the holder across the flick axis to the flickable's content
        // item; set at completion, not on a later change of direction.
        function anchorHolder() {
            const target = _flickable.contentItem
            if (_itm.flickableDirection === Flickable.HorizontalFlick) {
                _holder.anchors.left = undefined
                _holder.anchors.right = undefined
                _holder.anchors.top = target.top
                _holder.anchors.bottom = target.bottom
            } else {
                _holder.anchors.top = undefined
                _holder.anchors.bottom = undefined
                _holder.anchors.left = target.left
                _holder.anchors.right = target.right
            }
        }
    }
}
