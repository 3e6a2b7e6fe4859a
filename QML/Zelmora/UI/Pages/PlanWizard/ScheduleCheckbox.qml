import QtQuick
import Zelmora.UI.Components as ZMUIC

// A switch of the edited plan's schedule: it shows and writes the bool
// property `target`.
ZMUIC.ZelmoraCheckbox {
    id: _itm

    property string target: ""
    readonly property var schedule: controllerPlanWizard.currentPlan.schedule

    checked: target !== "" && schedule[target]
    onToggled: schedule[target] = checked
}
