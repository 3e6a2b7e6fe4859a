import QtQuick

// The handle or the track of the scroll bar and the scroll indicator: a
// rectangle that is either "visible" or faint ("hidden"), each change of
// state fading its opacity from a fixed starting value.
Rectangle {
    id: _itm

    property real hiddenOpacity: 0
    property bool showRunsToEnd: false
    // The state taken when made, without a fade, unless the owner set one first.
    property string initialState: "visible"

    implicitWidth: 5
    implicitHeight: 5

    Component.onCompleted: {
        if (state === "")
            state = initialState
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
                alwaysRunToEnd: _itm.showRunsToEnd
            }
        }
    ]
}
