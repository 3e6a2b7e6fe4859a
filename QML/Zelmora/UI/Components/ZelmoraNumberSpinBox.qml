import QtQuick

// The count editor: minus at the left end, plus at the right, the number
// between them. Typing is bounded by `from` and `to`; a press on either
// step block first commits what is typed by moving the focus away.
ZelmoraSpinBoxBase {
    id: _itm

    textFromValue: function(value) {
        return (value === 0 && _itm.zeroTextReplacement !== "") ? _itm.zeroTextReplacement : String(value)
    }

    Connections {
        target: _itm.up
        function onPressedChanged() { _itm.leaveOnPress(_itm.up.pressed) }
    }
}
