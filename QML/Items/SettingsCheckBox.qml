import QtQuick
import QtQuick.Controls

// The settings switch. Its state follows `checked` (bound by the tab to a
// setting); a user's toggle asks the condition for that direction first,
// shows `warning` when it refuses, and otherwise lets `doSwitch` carry the
// change out and decide whether the switch moves.
CustomCheckBox {
    id: _itm

    property bool newLogic: true
    property var switchOffCondition: function() { return true }
    property var switchOnCondition: function() { return true }
    property var doSwitch: function(targetValue) { return true }
    property string warning: "Cannot disable this setting while any plan is enabled!"

    width: 40
    height: 20

    nextCheckState: function() {
        const current = checked
        if (!newLogic)
            return current ? Qt.Unchecked : Qt.Checked
        const target = !current
        const allowed = target ? switchOnCondition() : switchOffCondition()
        if (!allowed) {
            windowControllerMain.showError(warning)
            return current ? Qt.Checked : Qt.Unchecked
        }
        // doSwitch may already have moved `checked` through its binding.
        const moved = doSwitch(target)
        return (moved ? target : current) ? Qt.Checked : Qt.Unchecked
    }

    ToolTip.visible: hovered && visible
}
