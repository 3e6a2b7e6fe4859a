import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// Adds one target to a plan's block or allow list without the plan wizard:
// the value, its target type and how it matches. The owner has passed its
// protections before `show`. A target the list refuses (already there, or
// too broad for the allow list) is reported, and neither committed nor
// recorded.
ZMUIC.ZelmoraDialog {
    id: _itm

    property int planIndex: -1
    property string listType: "applications"
    property bool isBlock: true
    // Set by owners; not read here.
    property int index: -1
    property string planName: ""
    property bool extend: false

    function show(index, type, black) {
        planIndex = index
        listType = type
        isBlock = black
        _value.text = ""
        _typeBox.currentIndex = 0
        controllerPlanWizard.isHidden = true
        open()
    }

    function acceptTarget() {
        _value.focus = false
        close()
        const value = _value.text.trim()
        if (value === "" || planIndex === -1)
            return
        const plan = windowControllerMain.plans.get(planIndex)
        if (!plan)
            return
        const list = listType === "applications" ? plan.applicationsHandler : plan.websitesHandler
        const type = _typeBox.currentText
        const matchType = _privateProperties.storedMatchTypes[_matchBox.currentIndex]
        if (!list.appendTarget(isBlock, type, value, matchType)) {
            windowControllerMain.showError(!isBlock && list.isTargetTooBroad(value, matchType)
                                           ? qsTr("\"%1\" is too broad for the whitelist: it would allow nearly everything.").arg(value)
                                           : qsTr("\"%1\" is already in this list.").arg(value),
                                           qsTr("Target not added"))
            return
        }
        windowControllerMain.commitPlanChange(plan)
        windowControllerMain.saveEvent("Append to " + (isBlock ? "blacklist" : "whitelist"), "", plan, type, value)
    }

    width: 480
    height: 280
    title: isBlock ? qsTr("Quick Add to Blacklist") : qsTr("Quick Add to Whitelist")
    overlayColor: ZMUIS.ZelmoraTheme.dialogOverlayColor
    buttons: ZMUIC.ZelmoraDialogButtons {
        rows: [
            {type: ZMUIC.ZelmoraDialog.TypeFlat, role: DialogButtonBox.RejectRole, text: qsTr("Cancel")},
            {type: ZMUIC.ZelmoraDialog.TypeNormal, role: DialogButtonBox.AcceptRole, text: qsTr("Accept"), showAfterClick: true}
        ]
    }

    Component.onCompleted: {
        _privateProperties.loaded = true
        _privateProperties.followType(false)
    }
    onAccepted: acceptTarget()

    QtObject {
        id: _privateProperties

        property bool loaded: false
        // The target types as the lists know them; never translated.
        readonly property var applicationTypes: ["Application Name", "Process Name", "Process Path", "Window Title",
                                                 "Window Class", "Program Signature", "Folder Location"]
        readonly property var websiteTypes: ["URL", "Title"]
        readonly property var exactTypes: ["Application Name", "Process Name", "Window Class", "Program Signature"]
        // The match types in the order shown, and the number each stores.
        readonly property var matchWords: ["Contains", "Exact", "Starts With", "Ends With", "Regex"]
        readonly property var storedMatchTypes: [0, 2, 3, 4, 1]

        // A new type takes its usual match; the user may change it after.
        function followType(chooseFile) {
            const type = _typeBox.currentText
            if (chooseFile && type === "Process Path")
                _fileChooser.open()
            _matchBox.currentIndex = exactTypes.indexOf(type) >= 0 ? 1 : 0
        }
    }

    // Programs on this system have no common file ending: every file is offered.
    FileDialog {
        id: _fileChooser
        objectName: "appendTargetFileChooser"

        title: qsTr("Choose a file")
        modality: Qt.WindowModal
        fileMode: FileDialog.OpenFile
        nameFilters: [qsTr("All files (*)")]
        onAccepted: {
            const url = selectedFile.toString()
            _value.text = url.startsWith("file://") ? decodeURIComponent(url.substring(7)) : url
        }
    }

    ColumnLayout {
        width: parent ? parent.width : 0
        spacing: 0

        ZMUIC.ZelmoraTextField {
            id: _value
            objectName: "appendTargetValue"

            Layout.fillWidth: true
            activeFocusOnTab: true
            placeholderText: qsTr("Type target value")
            indicatorColor: ZMUIS.ZelmoraTheme.textFieldIndicatorColor
            placeholderTextColor: ZMUIS.ZelmoraTheme.textFieldPlaceholderTextColor
            backgroundColor: ZMUIS.ZelmoraTheme.textFieldBackgroundColor
            activeBorderColor: ZMUIS.ZelmoraTheme.textFieldActiveBorderColor
            textColor: ZMUIS.ZelmoraTheme.textFieldTextColor
        }

        Item { Layout.preferredHeight: 30 }

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            spacing: 0

            component TargetBox: ZMUIC.ZelmoraFlatComboBox {
                Layout.alignment: Qt.AlignVCenter
                backgroundColor: ZMUIS.ZelmoraTheme.flatComboBoxBackgroundColor
                activeBackgroundColor: ZMUIS.ZelmoraTheme.flatComboBoxActiveBackgroundColor
                borderColor: ZMUIS.ZelmoraTheme.flatComboBoxBorderColor
                activeBorderColor: ZMUIS.ZelmoraTheme.flatComboBoxActiveBorderColor
                textColor: ZMUIS.ZelmoraTheme.flatComboBoxTextColor
                activeTextColor: ZMUIS.ZelmoraTheme.flatComboBoxActiveTextColor
                dropdownBackgroundColor: ZMUIS.ZelmoraTheme.flatComboBoxDropdownBackgroundColor
                // The stored words, drawn as the target table translates them.
                shownText: function(word) { return qsTranslate("ZelmoraTableView", word) }
            }

            TargetBox {
                id: _typeBox
                objectName: "appendTargetType"

                readonly property bool applications: _itm.listType === "applications"

                Layout.preferredWidth: applications ? 180 : 150
                width: applications ? 180 : 150
                model: applications ? _privateProperties.applicationTypes : _privateProperties.websiteTypes
                onCurrentTextChanged: if (_privateProperties.loaded) _privateProperties.followType(true)
            }

            Item { Layout.fillWidth: true }

            TargetBox {
                id: _matchBox
                objectName: "appendTargetMatch"

                Layout.preferredWidth: 150
                width: 150
                model: _privateProperties.matchWords
            }
        }
    }
}
