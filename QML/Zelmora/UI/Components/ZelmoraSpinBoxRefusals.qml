import QtQuick
import QtQuick.Controls

// The refusal switches of a spin box that can refuse edits. A refused press
// of a step block is let go at once, so no step and no repeat follow; a
// refused arrow key is consumed; each is reported by prevented(). Tab is
// consumed and reported, Escape hands the focus to the box's parent. The
// box passes its key presses to keyPressed().
QtObject {
    id: _itm

    property SpinBox box: null
    property bool refuseUp: false
    property bool refuseDown: false
    // A down press first leaves the field (committing what is typed),
    // refused or not.
    property bool leaveOnDownPress: false

    signal prevented()
    signal tabPressed()

    function keyPressed(event) {
        if ((event.key === Qt.Key_Up && refuseUp) || (event.key === Qt.Key_Down && refuseDown)) {
            event.accepted = true
            prevented()
        } else if (event.key === Qt.Key_Tab) {
            event.accepted = true
            tabPressed()
        } else if (event.key === Qt.Key_Escape) {
            event.accepted = true
            if (box && box.parent)
                box.parent.forceActiveFocus()
        }
    }

    property Connections upPresses: Connections {
        target: _itm.box ? _itm.box.up : null

        function onPressedChanged() {
            if (_itm.box.up.pressed && _itm.refuseUp) {
                _itm.box.up.pressed = false
                _itm.prevented()
            }
        }
    }

    property Connections downPresses: Connections {
        target: _itm.box ? _itm.box.down : null

        function onPressedChanged() {
            if (!_itm.box.down.pressed)
                return
            if (_itm.leaveOnDownPress && _itm.box.parent)
                _itm.box.parent.forceActiveFocus()
            if (_itm.refuseDown) {
                _itm.box.down.pressed = false
                _itm.prevented()
            }
        }
    }
}
