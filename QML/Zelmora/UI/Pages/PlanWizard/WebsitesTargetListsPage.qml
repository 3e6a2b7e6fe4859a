import QtQuick
import Zelmora.UI.Style as ZMUIS

// The predefined website groups: one is copied into the plan or taken out
// of it, and the groups themselves are edited.
TargetListsFrame {
    color: ZMUIS.ZelmoraTheme.websitesTargetListsPageColor
    linkColor: ZMUIS.ZelmoraTheme.websitesTargetListsLinkLabelColor
    appendEntries: [
        {text: qsTr("URL"), type: "URL", title: qsTr("Enter website's URL")},
        {text: qsTr("Title"), type: "Title", title: qsTr("Enter website's title")}
    ]
}
