import QtQuick

// The shake of a refused entry's helper line: `amplitude` px to the right
// with OutCubic and back linearly, each half `duration / 2` whole ms. Once
// started it always runs to its end.
SequentialAnimation {
    id: _itm

    property Item target: null
    property int amplitude: 30
    property int duration: 175
    property int initialPosition: target ? Math.trunc(target.x) : 0

    alwaysRunToEnd: true

    NumberAnimation {
        target: _itm.target
        property: "x"
        from: _itm.initialPosition
        to: _itm.initialPosition + _itm.amplitude
        duration: Math.floor(_itm.duration / 2)
        easing.type: Easing.OutCubic
    }
    NumberAnimation {
        target: _itm.target
        property: "x"
        from: _itm.initialPosition + _itm.amplitude
        to: _itm.initialPosition
        duration: Math.floor(_itm.duration / 2)
        easing.type: Easing.Linear
    }
}
