import QtQuick
import QtQuick.Dialogs
import Zelmora.UI.Style as ZMUIS

// The predefined application groups, edited as the website groups are; an
// executable is chosen as a file.
TargetListsFrame {
    id: _page

    isApps: true
    rowHeight: 30
    color: ZMUIS.ZelmoraTheme.applicationsTargetListsPageColor
    linkColor: ZMUIS.ZelmoraTheme.applicationsTargetListsLinkLabelColor
    appendEntries: [
        {text: qsTr("Executable"), type: "Process Path"},
        {text: qsTr("Process Name"), type: "Process Name", title: qsTr("Enter process name")},
        {text: qsTr("Window Title"), type: "Window Title", title: qsTr("Enter window title")},
        {text: qsTr("Application Name"), type: "Application Name", title: qsTr("Enter application name")}
    ]

    onOwnEntryTriggered: _executableDialog.open()

    FileDialog {
        id: _executableDialog
        objectName: "executableDialog"

        title: qsTr("Choose a file")
        fileMode: FileDialog.OpenFile
        modality: Qt.WindowModal
        onAccepted: {
            const path = decodeURIComponent(String(selectedFile).replace(/^file:\/\//, ""))
            _page.appendToGroup("Process Path", utilsFunctions.normalizePath(path))
        }
    }
}
