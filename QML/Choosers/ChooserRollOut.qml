import QtQuick

// The choosers' roll-out: their button frame grows to `toHeight` and fades
// in, both slow at the start and at the end. A start while it runs leaves
// it running.
ParallelAnimation {
    id: _itm

    property Item frame: null
    property real toHeight: 0
    property int duration: 1000

    NumberAnimation {
        target: _itm.frame
        property: "height"
        to: _itm.toHeight
        easing.type: Easing.InOutExpo
        duration: _itm.duration
    }

    NumberAnimation {
        target: _itm.frame
        property: "opacity"
        to: 1
        easing.type: Easing.InOutExpo
        duration: _itm.duration
    }
}
