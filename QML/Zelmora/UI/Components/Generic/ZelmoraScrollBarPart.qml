import QtQuick

// The handle or the track of the scroll bar and the scroll indicator, drawn
// from the `control`'s colours: a rectangle that is either "visible" or
// faint ("hidden"), each change of state fading its opacity from a fixed
// starting value. With `showOnlyIfActive` the control's parts turn faint
// while it is not active.
Rectangle {
    id: _itm

    // The scroll bar or scroll indicator the part belongs to.
    property Item control: null
    property bool handle: false
    readonly property real hiddenOpacity: handle ? 0.2 : 0

    implicitWidth: 5
    implicitHeight: 5
    radius: handle && control ? control.indicatorRadius : 0
    color: !control ? "transparent" : handle ? control.indicatorColor : control.backgroundColor

    // The state taken when made, without a fade; the control's changes set
    // it after that.
    Component.onCompleted: _privateProperties.updateState()

    Connections {
        target: _itm.control
        function onActiveChanged() { _privateProperties.updateState() }
        function onShowOnlyIfActiveChanged() { _privateProperties.updateState() }
    }

    states: [
        State {
            name: "hidden"
            PropertyChanges { target: _itm; opacity: _itm.hiddenOpacity }
        },
        State {
            name: "visible"
            PropertyChanges { target: _itm; opacity: 1.0 }
        }
    ]

    transitions: [
        Transition {
            from: "visible"
            to: "hidden"
            NumberAnimation { property: "opacity"; from: 1.0; to: _itm.hiddenOpacity; duration: 275; easing.type: Easing.InCubic }
        },
        Transition {
            from: "hidden"
            to: "visible"
            NumberAnimation {
                property: "opacity"
                from: _itm.hiddenOpacity
                to: 1.0
                duration: 125
                easing.type: Easing.InOutCubic
                alwaysRunToEnd: _itm.handle
            }
        }
    ]

    QtObject {
        id: _privateProperties

        function updateState() {
            if (_itm.control)
                _itm.state = _itm.control.showOnlyIfActive && !_itm.control.active ? "hidden" : "visible"
        }
    }
}
