import QtQuick
import QtQuick.Controls

// An underlined, elided text: a link that shows the pointing hand, or, with
// `enableTooltip`, a label whose full text shows in a tool tip while it is
// cut off. Both report clicks.
Label {
    id: root

    property bool enableTooltip: false

    signal clicked()

    font.underline: true
    clip: true
    elide: Text.ElideRight

    MouseArea {
        id: controlMouseArea

        // The shape before the hand, given back on leaving.
        property var prevCursorShape: null

        objectName: "controlMouseArea"
        anchors.fill: parent
        hoverEnabled: true

        onClicked: root.clicked()
        onEntered: {
            if (root.enableTooltip)
                return
            prevCursorShape = cursorShape
            cursorShape = Qt.PointingHandCursor
        }
        onExited: {
            if (root.enableTooltip || prevCursorShape === null)
                return
            cursorShape = prevCursorShape
            prevCursorShape = null
        }
    }

    ToolTip {
        objectName: "toolTip"
        z: 3
        text: root.text
        visible: root.enableTooltip && controlMouseArea.containsMouse && root.truncated
    }
}
