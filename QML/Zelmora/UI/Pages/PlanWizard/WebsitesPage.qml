import QtQuick
import Zelmora.Models.Plan as ZMMFP

// The Websites step: which websites the plan acts on and how a blocked one is closed.
TargetStepPage {
    id: _page

    title: qsTr("Websites")
    handler: plan.websitesHandler
    typeOptions: ["URL", "Title"]
    someText: qsTr("%1 Some Websites")
    allText: qsTr("%1 All Websites")
    addText: qsTr("Add Site")
    blockActionProperty: "websiteBlockAction"
    blockMethods: [
        {value: ZMMFP.websiteBlockAction.CloseTab, text: qsTr("Close the tab")},
        {value: ZMMFP.websiteBlockAction.NewTab, text: qsTr("Open new tab")},
        {value: ZMMFP.websiteBlockAction.SendHome, text: qsTr("Go to home")}
    ]
    // A plan holding the block page, which this desktop has not, comes to
    // the page as one that closes the tab (the wizard's controller sets it
    // when it opens the plan).
}
