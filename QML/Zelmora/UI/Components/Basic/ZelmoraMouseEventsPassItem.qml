import QtQuick

// A mouse area that reports every pointer event it sees and then hands it
// on: each event is marked not accepted after its signal, so it never keeps
// an event from the items beneath, whatever a listener did.
MouseArea {
    id: _itm

    signal clickedHandled(var mouse)
    signal doubleClickedHandled(var mouse)
    signal enteredHandled()
    signal exitedHandeled()
    signal positionChangedHandled(var mouse)
    signal pressAndHoldHandled(var mouse)
    signal pressedHandled(var mouse)
    signal releasedHandled(var mouse)
    signal wheelHandled(var wheel)

    hoverEnabled: true
    preventStealing: false
    propagateComposedEvents: true

    onClicked: (mouse) => {
        clickedHandled(mouse)
        mouse.accepted = false
    }
    onDoubleClicked: (mouse) => {
        doubleClickedHandled(mouse)
        mouse.accepted = false
    }
    onPositionChanged: (mouse) => {
        positionChangedHandled(mouse)
        mouse.accepted = false
    }
    onPressAndHold: (mouse) => {
        pressAndHoldHandled(mouse)
        mouse.accepted = false
    }
    onPressed: (mouse) => {
        pressedHandled(mouse)
        mouse.accepted = false
    }
    onReleased: (mouse) => {
        releasedHandled(mouse)
        mouse.accepted = false
    }
    onWheel: (wheel) => {
        wheelHandled(wheel)
        wheel.accepted = false
    }
    onContainsMouseChanged: {
        if (containsMouse)
            enteredHandled()
        else
            exitedHandeled()
    }
}
