import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC

// Asks for the name of a new predefined group and stays open until `take`
// (name) makes the group: a name in use shakes the hint line under the field.
ZMUIC.ZelmoraTextInputDialog {
    id: _dialog

    property var take: function(name) { return false }

    parent: Overlay.overlay
    title: qsTr("Enter list name")
    showAfterClick: true

    onAccepted: {
        const name = value.trim()
        if (name === "")
            return
        if (take(name)) {
            close()
            return
        }
        helperText = qsTr("List \"%1\" already exists").arg(name)
        helperVisible = true
        helperAnimation.restart()
    }
    onRejected: close()
    onClosed: {
        value = ""
        helperVisible = false
    }
}
