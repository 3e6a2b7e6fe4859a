import QtQuick
import Zelmora.Models.Plan as ZMMFP
import Zelmora.Models.PlanRuleHandler as ZMMFTH
import Zelmora.UI.Style as ZMUIS

// The Applications step: which applications the plan acts on and what is
// done to a blocked one. A screen-break plan of the whole computer only
// names the applications that it leaves out.
TargetStepPage {
    id: _page

    title: qsTr("Applications")
    isApps: true
    handler: plan.applicationsHandler
    typeOptions: ["Application Name", "Process Name", "Process Path", "Window Title", "Window Class", "Program Signature",
                  "Folder Location"]
    someText: qsTr("%1 Some Apps")
    allText: qsTr("%1 All Apps")
    addText: qsTr("Add App")
    wholeComputer: plan.blockingType === ZMMFP.blockingType.BlockComputer
    excludeList: wholeComputer || plan.rule.type === ZMMFTH.ruleType.TimeGoal
    linkColor: ZMUIS.ZelmoraTheme.applicationsTargetListsLinkLabelColor
    blockActionProperty: "appBlockAction"
    blockMethods: [
        {value: ZMMFP.applicationBlockAction.Minimize, text: qsTr("Minimize")},
        {value: ZMMFP.applicationBlockAction.Close, text: qsTr("Close")},
        {value: ZMMFP.applicationBlockAction.Kill, text: qsTr("Kill")}
    ]
}
