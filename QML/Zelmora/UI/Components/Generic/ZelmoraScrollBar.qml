import QtQuick
import QtQuick.Templates as T

// A thin scroll bar: a 5 px track with a rounded handle that the user can
// drag. With `showOnlyIfActive` it stays faint while the view rests.
T.ScrollBar {
    id: _itm

    property color indicatorColor: _privateProperties.defaultIndicatorColor
    property int indicatorRadius: _privateProperties.defaultIndicatorRadius
    property color backgroundColor: _privateProperties.defaultBackgroundColor
    property bool showOnlyIfActive: false

    orientation: _privateProperties.defaultOrientation
    minimumSize: _privateProperties.defaultMinimumSize
    padding: 0
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitContentHeight + topPadding + bottomPadding)

    contentItem: ZelmoraScrollBarPart {
        radius: _itm.indicatorRadius
        color: _itm.indicatorColor
        hiddenOpacity: 0.2
        showRunsToEnd: true
        initialState: _privateProperties.initialState
    }

    background: ZelmoraScrollBarPart {
        color: _itm.backgroundColor
        hiddenOpacity: 0
        initialState: _privateProperties.initialState
    }

    onActiveChanged: _privateProperties.updateStates()
    onShowOnlyIfActiveChanged: _privateProperties.updateStates()

    QtObject {
        id: _privateProperties

        readonly property color defaultIndicatorColor: "#CC383941"
        readonly property color defaultBackgroundColor: "#1F383941"
        readonly property int defaultOrientation: Qt.Vertical
        readonly property real defaultMinimumSize: 0.2
        readonly property int defaultIndicatorRadius: 4
        // Taken by the two parts when they are made; updateStates() sets them after that.
        readonly property string initialState: _itm.showOnlyIfActive ? "hidden" : "visible"

        function updateStates() {
            const state = _itm.showOnlyIfActive && !_itm.active ? "hidden" : "visible"
            _itm.background.state = state
            _itm.contentItem.state = state
        }
    }
}
