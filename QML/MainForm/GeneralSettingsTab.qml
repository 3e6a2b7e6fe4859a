import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Components.Basic as ZMUICB
import Zelmora.UI.Style as ZMUIS
import Zelmora.Models.PlanProtectionHandler as ZMMFPH
import Zelmora.Controllers.ControllerSettings as ZMCCS
import Zelmora.Controllers.ControllerUI as ZMCCUI
import "../Items"
import "../Zelmora/UI/JS/DateTexts.js" as DateTexts

// The General settings tab: start-up and the master password, the look,
// the updater, the calendar and two small switches. Every row writes its
// setting when the user changes it; combos and spin boxes take the stored
// value once and write only what comes after.
Column {
    id: _tab

    readonly property var _access: controllerSettings.accessProtection
    readonly property bool _isLinux: appWindow ? appWindow.isLinux : true
    readonly property string _displayName: windowControllerMain.applicationDisplayName

    // The update button's text from the updater's state; the first rule that holds.
    function updateLatestVersionButton() {
        let text = qsTr("Check Now")
        if (controllerSettings.isCheckingUpdate)
            text = qsTr("Checking...")
        else if (controllerSettings.isUpdateDownloading)
            text = qsTr("Downloading...")
        else if (controllerSettings.isUpdateInstalling)
            text = qsTr("Installing...")
        else if (controllerSettings.latestVersion !== "")
            text = qsTr("Install")
        buttonCheckUpdates.text = text
    }

    spacing: 16

    // A confirmation of a change that shows after a restart.
    component RestartDialog: SettingsDialog {
        title: qsTr("Warning")
        buttonRows: [
            {type: ZMUIC.ZelmoraDialog.TypeNormal, role: DialogButtonBox.AcceptRole, text: qsTr("Accept")},
            {type: ZMUIC.ZelmoraDialog.TypeFlat, role: DialogButtonBox.RejectRole, text: qsTr("Cancel")}
        ]
    }

    component SettingsTextComboBox: CustomComboBox {
        anchors.right: parent.right
        anchors.rightMargin: 24
        anchors.verticalCenter: parent.verticalCenter
        ToolTip.visible: hovered

        // Writes the choices' texts into a ListModel in place: a new array
        // would reset the choice, and that reset would be saved.
        function relabel(texts) {
            for (let i = 0; i < texts.length; ++i) {
                if (i < model.count)
                    model.setProperty(i, "text", texts[i])
                else
                    model.append({text: texts[i]})
            }
        }
    }

    component RowLabel: ZMUIC.ZelmoraLabel {
        type: ZMUIC.ZelmoraLabel.Type.TypeNormal
        size: UI.fnt(12)
        color: ZMUIS.ZelmoraTheme.v1SettingsRowItemTextColor
    }

    component RowSwitch: SettingsCheckBox {
        anchors.right: parent.right
        anchors.rightMargin: 24
        anchors.verticalCenter: parent.verticalCenter
    }

    SettingsPanel {
        SettingsRowItem {
            Layout.fillWidth: true
            text: qsTr("Start at Logon")

            SettingsRowsComboBox {
                id: _startWithSystemPolicyComboBox
                objectName: "startWithSystemPolicyComboBox"

                property int accepted: -1
                property string restriction: ""

                enabled: !_tab._isLinux
                rows: [
                    {text: qsTr("None"), value: ZMCCS.startWithSystemPolicy.None},
                    {text: qsTr("Current User"), value: ZMCCS.startWithSystemPolicy.CurrentUser},
                    {text: qsTr("All Users"), value: ZMCCS.startWithSystemPolicy.AllUsers}
                ]
                ToolTip.visible: restriction !== "" || hovered
                ToolTip.text: restriction !== "" ? restriction
                                                 : qsTr("Choose whether %1 will start with your computer or not").arg(_tab._displayName)

                Component.onCompleted: {
                    currentIndex = indexOfValue(controllerSettings.startWithSystemPolicy)
                    accepted = currentIndex
                    loaded = true
                }
                onCurrentIndexChanged: {
                    if (!loaded || currentIndex === accepted || currentIndex < 0)
                        return
                    restriction = ""
                    const previous = accepted
                    // None below Current User below All Users.
                    if (windowControllerMain.planEnabled && valueAt(currentIndex) < valueAt(previous)) {
                        currentIndex = previous
                        restriction = qsTr("This change is not allowed with plans enabled.")
                        return
                    }
                    if (controllerSettings.startupPolicyChanged(valueAt(currentIndex)))
                        accepted = currentIndex
                    else
                        currentIndex = previous
                }
            }
        }
        SettingsSeparator {}
        SettingsRowItem {
            Layout.fillWidth: true
            height: 40
            text: qsTr("Master Password")

            ZMUIC.ZelmoraNumberSpinBox {
                id: spinBoxRandomPasswordLen
                objectName: "spinBoxRandomPasswordLen"

                anchors.right: _accessPasswordComboBox.left
                anchors.rightMargin: 20
                anchors.verticalCenter: parent.verticalCenter
                width: 126
                height: 30
                from: 1
                to: 200
                editable: true
                value: _tab._access.randomLength
                visible: _accessPasswordComboBox.currentValue === ZMMFPH.protectionType.Random
                indicatorIconColor: ZMUIS.ZelmoraTheme.numberSpinBoxIndicatorIconColor
                activeIndicatorIconColor: ZMUIS.ZelmoraTheme.numberSpinBoxActiveIndicatorIconColor
                indicatorColor: ZMUIS.ZelmoraTheme.numberSpinBoxIndicatorColor
                backgroundColor: ZMUIS.ZelmoraTheme.numberSpinBoxBackgroundColor
                textColor: ZMUIS.ZelmoraTheme.numberSpinBoxTextColor
                textSelectionColor: ZMUIS.ZelmoraTheme.numberSpinBoxTextSelectionColor
                textSize: UI.fnt(13)
                ToolTip.visible: hovered
                ToolTip.text: qsTr("The length of the random chars you will need to type out in order to access Zelmora")

                // Only the user's changes: the stored length shown at creation is not one.
                onValueModified: {
                    if (!visible)
                        return
                    _tab._access.type = ZMMFPH.protectionType.Random
                    _tab._access.randomLength = value
                    controllerSettings.startMinimized = true
                }
            }

            Item {
                id: _passwordFields

                readonly property bool matching: textInputCustomPwd.text !== "" && textInputCustomPwd.text === textInputCustomPwdRepeat.text
                property bool armed: false

                // Both fields start from the stored password; only later changes of the match count.
                function reset() {
                    armed = false
                    textInputCustomPwd.text = _tab._access.password
                    textInputCustomPwdRepeat.text = _tab._access.password
                    armed = true
                }

                anchors.right: _accessPasswordComboBox.left
                anchors.rightMargin: 20
                anchors.verticalCenter: parent.verticalCenter
                // Room below for the match label, inside the row.
                anchors.verticalCenterOffset: -6
                width: 220
                height: 26
                visible: _accessPasswordComboBox.currentValue === ZMMFPH.protectionType.Password

                onVisibleChanged: if (visible) textInputCustomPwd.setFocus()
                onMatchingChanged: {
                    if (!armed || !visible)
                        return
                    if (matching) {
                        _tab._access.password = textInputCustomPwd.text
                        _tab._access.type = ZMMFPH.protectionType.Password
                        controllerSettings.startMinimized = true
                    } else {
                        _tab._access.type = ZMMFPH.protectionType.Unprotected
                    }
                }

                CustomTextInput {
                    id: textInputCustomPwd
                    objectName: "textInputCustomPwd"

                    x: 0
                    width: 100
                    height: 26
                    echoMode: TextInput.Password
                    placeholderText: qsTr("Password")
                    pixelSize: UI.fnt(13)
                    radius: 3
                    border.width: 2
                    border.color: _passwordFields.matching ? ZMUIS.ZelmoraTheme.settingsPagePasswordBorderColor : ZMUIS.ZelmoraTheme.settingsPagePasswordMismatchBorderColor
                    onTabClicked: textInputCustomPwdRepeat.setFocus()
                }

                CustomTextInput {
                    id: textInputCustomPwdRepeat
                    objectName: "textInputCustomPwdRepeat"

                    x: 120
                    width: 100
                    height: 26
                    echoMode: TextInput.Password
                    placeholderText: qsTr("Repeat password")
                    pixelSize: UI.fnt(13)
                    radius: 3
                    border.width: 2
                    border.color: _passwordFields.matching ? ZMUIS.ZelmoraTheme.settingsPagePasswordBorderColor : ZMUIS.ZelmoraTheme.settingsPagePasswordMismatchBorderColor
                    onTabClicked: textInputCustomPwd.setFocus()
                }

                ZMUIC.ZelmoraLabel {
                    objectName: "passwordMatchLabel"

                    anchors.top: parent.bottom
                    anchors.horizontalCenter: parent.horizontalCenter
                    type: ZMUIC.ZelmoraLabel.Type.TypeNormal
                    size: UI.fnt(10)
                    color: _passwordFields.matching ? ZMUIS.ZelmoraTheme.settingsPageConfirmedTextColor : ZMUIS.ZelmoraTheme.settingsPageMismatchTextColor
                    text: _passwordFields.matching ? qsTr("Passwords match") : qsTr("Passwords don't match")
                }
            }

            SettingsRowsComboBox {
                id: _accessPasswordComboBox
                objectName: "accessPasswordComboBox"

                rows: [
                    {text: qsTr("Disabled"), value: ZMMFPH.protectionType.Unprotected},
                    {text: qsTr("Random Chars"), value: ZMMFPH.protectionType.Random},
                    {text: qsTr("Password"), value: ZMMFPH.protectionType.Password}
                ]
                ToolTip.text: qsTr("When Master Password is set, %1 will ask for the password before allowing access to the main screen.\n(Recommended for business use or parental control)").arg(_tab._displayName)

                Component.onCompleted: {
                    const index = indexOfValue(_tab._access.type)
                    // A type not offered here (Enforced) shows as Disabled.
                    currentIndex = index >= 0 ? index : 0
                    _passwordFields.reset()
                    loaded = true
                }
                onActivated: function(index) {
                    const access = _tab._access
                    const picked = valueAt(index)
                    if (picked === ZMMFPH.protectionType.Random) {
                        access.type = ZMMFPH.protectionType.Random
                        // Without a stored length the gate would ask nothing: the
                        // length shown is stored, and the window starts hidden.
                        if (access.randomLength < 1) {
                            access.randomLength = spinBoxRandomPasswordLen.value
                            controllerSettings.startMinimized = true
                        }
                    } else if (picked === ZMMFPH.protectionType.Password) {
                        access.type = ZMMFPH.protectionType.Unprotected
                        access.password = ""
                        _passwordFields.reset()
                    } else {
                        access.type = ZMMFPH.protectionType.Unprotected
                    }
                }
            }
        }
    }

    SettingsPanel {
        SettingsRowItem {
            Layout.fillWidth: true
            text: qsTr("Start Minimized")

            RowSwitch {
                id: checkboxStartMinimized
                objectName: "checkboxStartMinimized"

                readonly property bool _gated: _tab._access.type !== ZMMFPH.protectionType.Unprotected

                checked: controllerSettings.startMinimized || _gated
                enabled: !_gated
                doSwitch: function(target) {
                    if (_gated)
                        return false
                    controllerSettings.startMinimized = target
                    return true
                }
                ToolTip.text: _gated ? qsTr("Start Minimized is required when using a Master Password.")
                                     : qsTr("When enabled %1 will start up hidden. You can click the tray icon to show it.").arg(_tab._displayName)
            }
        }
        SettingsSeparator {}
        SettingsRowItem {
            Layout.fillWidth: true
            text: qsTr("Font Scale")

            SettingsRowsComboBox {
                id: _fontScaleCombobox
                objectName: "fontScaleCombobox"

                rows: [
                    {text: qsTr("Normal"), value: ZMCCUI.fontScaleLevel.Normal},
                    {text: qsTr("Large"), value: ZMCCUI.fontScaleLevel.Large},
                    {text: qsTr("Extra Large"), value: ZMCCUI.fontScaleLevel.ExtraLarge}
                ]
                ToolTip.text: qsTr("Choose the font size. All changes will be applied after application restart")

                Component.onCompleted: {
                    currentIndex = indexOfValue(UI.fontScaleLevel)
                    loaded = true
                }
                onActivated: _fontScaleWarningDialog.open()
            }
        }
        SettingsSeparator {}
        ZMUICB.ZelmoraLayoutSpacer {
            fixedHeight: 60
        }
        SettingsRowItem {
            Layout.fillWidth: true
            text: qsTr("Language")

            ZMUICB.ZelmoraObjectListComboBox {
                id: _languageCombobox
                objectName: "languageCombobox"

                property bool loaded: false

                width: 126
                height: 30
                anchors.right: parent.right
                anchors.rightMargin: 24
                anchors.verticalCenter: parent.verticalCenter
                objectList: languages.languages
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Choose the application language. All changes will be applied after application restart")

                Component.onCompleted: {
                    currentIndex = indexOfValue(languages.currentLocale)
                    console.log("Language: " + currentText + " (" + languages.currentLocale + ")")
                    loaded = true
                }
                onCountChanged: if (loaded && count > 0) currentIndex = indexOfValue(languages.currentLocale)
                onActivated: _languageWarningDialog.open()
            }
        }
        SettingsSeparator {}
        SettingsRowItem {
            Layout.fillWidth: true
            text: qsTr("Dark Theme")

            RowSwitch {
                id: checkboxDarkTheme
                objectName: "checkboxDarkTheme"

                checked: UI.nightMode > 0
                doSwitch: function(target) {
                    UI.nightMode = target ? 1 : 0
                    return true
                }
                ToolTip.text: qsTr("When enabled %1 will change the colors of the user interface to darker ones to reduce eye strain.").arg(_tab._displayName)
            }
        }
        SettingsSeparator {}
        SettingsRowItem {
            Layout.fillWidth: true
            text: qsTr("Update Channel")

            SettingsRowsComboBox {
                id: _updateChannelComboBox
                objectName: "updateChannelComboBox"

                width: 140
                rows: [
                    {text: qsTr("Stable"), value: 0},
                    {text: qsTr("Fast"), value: 1}
                ]
                ToolTip.text: currentIndex === 0 ? qsTr("Recommended updates only") : qsTr("All updates as released")

                Component.onCompleted: {
                    currentIndex = controllerSettings.updateChannel
                    loaded = true
                }
                onCurrentIndexChanged: if (loaded && currentIndex >= 0) controllerSettings.updateChannel = valueAt(currentIndex)
            }
        }
        Item {
            objectName: "versionRow"

            Layout.fillWidth: true
            Layout.preferredHeight: 50

            RowLayout {
                anchors.fill: parent
                anchors.rightMargin: 24
                spacing: 12

                ZMUICB.ZelmoraLayoutSpacer {}

                RowLabel {
                    objectName: "versionLabel"

                    text: qsTr("Version %1").arg(windowControllerMain.appVersion)
                }
                RowLabel {
                    objectName: "loggingLabel"

                    visible: windowControllerMain.loggingActive
                    text: qsTr("Logging: On")
                }
                RowLabel {
                    objectName: "loggingOffLink"

                    visible: windowControllerMain.loggingActive
                    color: ZMUIS.ZelmoraTheme.linkLabelColor
                    font.underline: true
                    text: qsTr("Turn off")

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: windowControllerMain.disableLogging()
                    }
                }
                RowLabel {
                    id: updateLabel
                    objectName: "updateLabel"

                    font.bold: true
                    text: controllerSettings.latestVersion !== "" ? qsTr("Update available: %1").arg(controllerSettings.latestVersion) : ""
                }
                ZMDialogButton {
                    id: buttonCheckUpdates
                    objectName: "buttonCheckUpdates"

                    minimumWidth: 80
                    height: 30
                    Layout.preferredWidth: width
                    Layout.preferredHeight: 30
                    ToolTip.visible: containsMouse
                    ToolTip.text: qsTr("Check for update now")

                    onClicked: {
                        if (text === qsTr("Check Now")) {
                            text = qsTr("Checking...")
                            controllerSettings.checkUpdates()
                        } else if (text === qsTr("Install")) {
                            if (controllerSettings.protectInstall && windowControllerMain.isPlanEnabled()) {
                                windowControllerMain.showError("Updates protected while plans enabled (Settings->System)")
                                return
                            }
                            controllerSettings.downloadUpdate()
                        }
                    }
                    onShiftClicked: {
                        if (text === qsTr("Check Now")) {
                            text = qsTr("Checking...")
                            controllerSettings.checkUpdates(true)
                        }
                    }
                }
                ZMDialogButton {
                    id: buttonChangelog
                    objectName: "buttonChangelog"

                    minimumWidth: 80
                    height: 30
                    Layout.preferredWidth: width
                    Layout.preferredHeight: 30
                    text: qsTr("Change Log")
                    ToolTip.visible: containsMouse
                    ToolTip.text: qsTr("Open the Change Log")

                    onClicked: controllerSettings.openChangelog()
                }
            }
        }
        SettingsSeparator {}
        SettingsRowItem {
            Layout.fillWidth: true
            text: qsTr("Update Method")

            SettingsTextComboBox {
                id: checkboxUpdateMethod
                objectName: "checkboxUpdateMethod"

                // Fixed words, as the prompt names them.
                model: ["Prompt", "Automatic"]
                // With a plan enabled, only from Prompt to Automatic.
                enabled: !windowControllerMain.planEnabled || currentIndex === 0
                ToolTip.text: qsTr("Choose whether %1 will prompt about updates or install them automatically.").arg(_tab._displayName)

                Component.onCompleted: {
                    currentIndex = controllerSettings.updateMethod
                    loaded = true
                }
                onCurrentIndexChanged: if (loaded && currentIndex >= 0) controllerSettings.updateMethod = currentIndex
            }
        }
        SettingsSeparator {}
        SettingsRowItem {
            Layout.fillWidth: true
            text: qsTr("Start of Week")

            SettingsTextComboBox {
                id: _startOfWeekComboBox
                objectName: "startOfWeekComboBox"

                readonly property var days: [6, 0, 1]

                function relabelDays() {
                    relabel([qsTr("Saturday"), qsTr("Sunday"), qsTr("Monday")])
                }

                model: ListModel {}
                textRole: "text"
                // With a plan enabled the week start can be chosen once.
                enabled: !windowControllerMain.planEnabled || !controllerSettings.startOfWeekUserSet
                ToolTip.text: qsTr("Choose which day starts the week for schedules, statistics, and weekly resets.")

                Component.onCompleted: {
                    relabelDays()
                    currentIndex = Math.max(0, days.indexOf(controllerSettings.startOfWeek))
                    loaded = true
                }
                onCurrentIndexChanged: if (loaded && currentIndex >= 0) controllerSettings.startOfWeek = days[currentIndex]

                Connections {
                    target: languages
                    function onCurrentLocaleChanged() { _startOfWeekComboBox.relabelDays() }
                }
            }
        }
        SettingsSeparator {}
        SettingsRowItem {
            Layout.fillWidth: true
            text: qsTr("Next Day Offset Hours")

            SettingsTextComboBox {
                id: checkboxNextDayOffsetHours
                objectName: "checkboxNextDayOffsetHours"

                model: ListModel {}
                textRole: "text"
                enabled: !windowControllerMain.planEnabled
                ToolTip.text: qsTr("Choose the offset hours from midnight to reset plans and statistics (default 4AM).")

                // Fixed words in every language; a list model, as a new array
                // on a language switch would reset the choice and save it.
                Component.onCompleted: {
                    relabel(["Midnight", "1AM", "2AM", "3AM", "4AM"])
                    currentIndex = controllerSettings.nextDayOffsetHours
                    loaded = true
                }
                onCurrentIndexChanged: if (loaded && currentIndex >= 0) controllerSettings.nextDayOffsetHours = currentIndex
            }
        }
        SettingsSeparator {}
        SettingsRowItem {
            Layout.fillWidth: true
            text: qsTr("Backup Settings Daily")

            RowSwitch {
                id: checkboxBackupSettingsDaily
                objectName: "checkboxBackupSettingsDaily"

                checked: controllerSettings.backupSettingsDaily
                doSwitch: function(target) {
                    controllerSettings.backupSettingsDaily = target
                    return true
                }
                ToolTip.text: qsTr("Your settings will be backed up to your user profile\\Application Data\\Zelmora\\Backup")
            }
        }
        SettingsSeparator {}
        SettingsRowItem {
            Layout.fillWidth: true
            text: qsTr("Use 24 Hour Clock")

            RowSwitch {
                id: checkboxMilitaryTime
                objectName: "checkboxMilitaryTime"

                checked: controllerSettings.militaryTime
                doSwitch: function(target) {
                    controllerSettings.militaryTime = target
                    return true
                }
                ToolTip.text: qsTr("Whether to use the 24 hour clock. If disabled then AM/PM will be used where possible.")
            }
        }
    }

    RestartDialog {
        id: _fontScaleWarningDialog
        objectName: "fontScaleWarningDialog"

        text: qsTr("Changes for font scaling will be applied after application restart.")
        onAccepted: UI.fontScaleLevel = _fontScaleCombobox.currentValue
        onRejected: _fontScaleCombobox.currentIndex = _fontScaleCombobox.indexOfValue(UI.fontScaleLevel)
    }

    RestartDialog {
        id: _languageWarningDialog
        objectName: "languageWarningDialog"

        text: qsTr("Changes for application language will be applied after application restart")
        onAccepted: languages.setLocaleRequest(_languageCombobox.currentValue)
        onRejected: _languageCombobox.currentIndex = _languageCombobox.indexOfValue(languages.currentLocale)
    }
}
