import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// Stand-in of the quick add of one target to a plan's block or allow list,
// until its own window arrives: the same properties and `show`, a plain
// field for the value, and on confirmation the target added, the plan
// committed and the event recorded.
ZMUIC.ZelmoraDialog {
    id: _itm

    property int index: -1
    property int planIndex: -1
    property string planName: ""
    property string listType: "websites"
    property bool isBlock: true

    function show(planIndexToUse, type, block) {
        index = planIndexToUse
        planIndex = planIndexToUse
        listType = type
        isBlock = block
        _value.text = ""
        open()
    }

    title: planName
    width: 420
    overlayColor: ZMUIS.ZelmoraTheme.dialogOverlayColor
    buttons: ListModel {
        id: _buttons
    }
    acceptCondition: function() { return _value.text.trim() !== "" }

    Component.onCompleted: {
        _buttons.append({type: ZMUIC.ZelmoraDialog.TypeFlat, role: DialogButtonBox.RejectRole, text: qsTr("Cancel")})
        _buttons.append({type: ZMUIC.ZelmoraDialog.TypeNormal, role: DialogButtonBox.AcceptRole, text: qsTr("Add")})
    }

    onAccepted: {
        const plan = planIndex >= 0 && planIndex < windowControllerMain.plans.count ? windowControllerMain.plans.get(planIndex) : null
        if (!plan)
            return
        const handler = listType === "applications" ? plan.applicationsHandler : plan.websitesHandler
        if (handler.appendTarget(isBlock, listType === "applications" ? "Application" : "Website", _value.text.trim())) {
            windowControllerMain.commitPlanChange(plan)
            windowControllerMain.saveEvent("Append to " + (isBlock ? "blacklist" : "whitelist"))
        }
    }

    ZMUIC.ZelmoraTextField {
        id: _value

        width: parent ? parent.width : 0
        placeholderText: _itm.listType === "applications" ? qsTr("Application") : qsTr("Website")
    }
}
