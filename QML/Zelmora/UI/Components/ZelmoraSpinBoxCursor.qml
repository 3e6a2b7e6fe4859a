import QtQuick

// The text cursor of the spin boxes: 2 px wide, fading in and out every
// 750 ms, shown only while its field has the focus.
Rectangle {
    id: _itm

    property bool fieldFocused: false
    property bool blinking: true
    property bool active: true

    width: 2
    visible: fieldFocused
    opacity: active ? 1 : 0

    Behavior on opacity { NumberAnimation { duration: 75; easing.type: Easing.OutCubic } }

    Timer {
        interval: 750
        repeat: true
        running: _itm.blinking
        onTriggered: _itm.active = !_itm.active
    }
}
