import QtQuick

// The text cursor of the text fields: a 1 px line that shows for 750 ms,
// hides for 750 ms, and hides with its field's focus.
Item {
    id: _cursor

    property bool fieldFocused: false
    property alias lineHeight: _line.height
    property alias color: _line.color

    width: 1

    Rectangle {
        id: _line

        width: 1
        anchors.verticalCenter: parent.verticalCenter
    }

    Timer {
        interval: 750
        repeat: true
        running: _cursor.fieldFocused
        onRunningChanged: _cursor.visible = running
        onTriggered: _cursor.visible = !_cursor.visible
    }
}
