import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS
import "../Items"

// The System settings tab: the program's protection against being bypassed,
// what the watcher looks at, the local recording of activity, the plan
// limits and the AI coach's consent. Most protective switches go off only
// while no plan is enabled; rows of Windows and macOS are carried hidden.
Column {
    id: _tab

    readonly property bool _isWinOS: appWindow ? appWindow.isWinOS : false
    readonly property bool _isMacOS: appWindow ? appWindow.isMacOS : false
    readonly property string _name: windowControllerMain.applicationDisplayName
    readonly property var _cloud: windowControllerMain.controllerParseServer
    readonly property bool _coachEdition: !windowControllerMain.isParvenel && !windowControllerMain.isKalvoren
    readonly property string _clockSuffix: controllerSettings.internalClock ? qsTr(" (not needed when using Internal Clock)") : ""
    readonly property bool _recording: controllerSettings.trackWeb || controllerSettings.trackApps
    // The developer row's buttons; only a developer machine shows them.
    property bool developerRow: windowControllerMain.isDevPC
    property bool _uninstallPending: false

    // A recording switch's action. Only the user's own switch clears the
    // history: a recording setting that changes elsewhere (a loaded, imported
    // or synced settings string) never deletes what was recorded.
    function recordingAction(setting, other) {
        return function(target) {
            controllerSettings[setting] = target
            if (!target && !other.box.checked)
                controllerStatistic.clearHistory()
            return true
        }
    }

    function showStatus(message) {
        _anonStatusDialog.statusMessage = message
        _anonStatusDialog.open()
    }

    spacing: 16

    component SwitchRow: SettingsSwitchRow {
        lineAbove: false
    }

    component RowButton: ZMDialogButton {
        readonly property alias pointerOver: _hover.hovered

        height: 30
        ToolTip.visible: pointerOver && ToolTip.text !== ""

        HoverHandler {
            id: _hover
        }
    }

    SettingsPanel {
        id: miscBlockSettingsBackgroundPanel
        objectName: "miscBlockSettingsBackgroundPanel"

        SwitchRow {
            id: checkboxProtectProcess
            objectName: "checkboxProtectProcess"

            setting: "protectProcess"
            text: qsTr("Protect %1 Process").arg(_tab._name)
            tip: qsTr("Restarts the %1 Process if it's ended with tools such as Task Manager or Activity Monitor").arg(_tab._name)
            // On macOS the change needs a restart: confirmed first, then the start-up follows it.
            action: function(target) {
                if (!_tab._isMacOS) {
                    controllerSettings.protectProcess = target
                    return true
                }
                warnDlg.onAcceptedAction = function() {
                    const value = !checkboxProtectProcess.box.checked
                    controllerSettings.protectProcess = value
                    windowControllerMain.setAutostart(value, true, value)
                }
                warnDlg.open()
                return false
            }
        }
        SettingsSeparator {}
        SwitchRow {
            objectName: "checkboxProtectSettings"

            setting: "protectSettings"
            text: qsTr("Protect %1 Configuration").arg(_tab._name)
            tip: qsTr("This option will enable protection of %1 configuration files").arg(_tab._name)
        }
        SettingsSeparator {}
        SwitchRow {
            objectName: "checkboxAggressiveMode"

            setting: "aggressiveMode"
            text: qsTr("Aggressive Mode")
            tip: qsTr("Aggressive mode will detect websites and apps faster, but will use more CPU and battery. (Not recommended for most people)")
        }
        SettingsSeparator {}
        SwitchRow {
            objectName: "checkboxBlockTaskManager"

            setting: "blockTaskManager"
            text: _tab._isMacOS ? qsTr("Block Activity Monitor") : qsTr("Block Task Manager(s)")
            tip: qsTr("Blocks the Task Manager or Activity Monitor and known similar tools completely")
        }
        SettingsSeparator {}
        SwitchRow {
            objectName: "checkboxBlockCommandPrompt"

            setting: "blockCommandPrompt"
            text: _tab._isMacOS ? qsTr("Block Terminal / iTerm") : qsTr("Block Command Prompt")
            tip: qsTr("This blocks the command prompt/terminal to prevent cheating")
        }
        SettingsSeparator {}
        SwitchRow {
            id: checkboxDisableCommandPrompt
            objectName: "checkboxDisableCommandPrompt"

            visible: _tab._isWinOS
            setting: "disableCommandPrompt"
            text: qsTr("Disable Command Prompt/Scripts")
            tip: qsTr("This disables the command prompt / scripts system wide. Do not enable if you are a developer.")
        }
        SettingsSeparator {
            visible: checkboxProtectTerminalCommands.visible
        }
        SwitchRow {
            id: checkboxProtectTerminalCommands
            objectName: "checkboxProtectTerminalCommands"

            visible: _tab._isWinOS && !controllerSettings.disableCommandPrompt
            setting: "protectTerminalCommands"
            text: qsTr("Protect Terminal Commands")
            tip: qsTr("Monitors terminal windows and closes them if protected keywords are detected.")
            action: function(target) {
                controllerSettings.protectTerminalCommands = target
                controllerSettings.saveToSettings()
                return true
            }
        }
        SettingsSeparator {
            visible: checkboxDisableCommandPrompt.visible
        }
        SwitchRow {
            objectName: "checkboxProtectZelmoraDirs"

            setting: "protectZelmoraDirs"
            text: qsTr("Protect %1 Directories").arg(_tab._name)
            tip: qsTr("Prevents users from viewing the %1 installation/settings directories in Explorer/Finder").arg(_tab._name)
        }
        SettingsSeparator {}
        SwitchRow {
            objectName: "checkboxProtectStatistics"

            setting: "protectStatistics"
            text: qsTr("Protect Statistics")
            tip: qsTr("Protect the statistics from being cleared or disabled. This setting itself can only be disabled when all plans are stopped.")
        }
        SettingsSeparator {}
        SwitchRow {
            objectName: "checkboxInternalClock"

            setting: "internalClock"
            warning: "Cannot change  this setting while any plan is enabled!"
            text: qsTr("Use Internal Clock & Get Time from Internet")
            tip: qsTr("With this option %1 will use it's own internal clock and verify the time from the Internet. If you change time zones on your computer, you need to stop all plans for %1 to accept the change.").arg(_tab._name)
            // Turning the clock on has no guard, and takes the two date and
            // time blocks off with it, even while a plan is enabled.
            action: function(target) {
                controllerSettings.internalClock = target
                if (target) {
                    controllerSettings.blockDateTimeChanges = false
                    controllerSettings.blockPCSettings = false
                }
                return true
            }
        }
        SettingsSeparator {}
        SwitchRow {
            id: checkboxBlockDateTimeChanges
            objectName: "checkboxBlockDateTimeChanges"

            setting: "blockDateTimeChanges"
            text: (_tab._isMacOS ? qsTr("Block Date & Time Preferences") : qsTr("Block Date & Time Changing")) + _tab._clockSuffix
            tip: qsTr("Blocks the date & time settings on your computer")
        }
        SettingsSeparator {}
        SwitchRow {
            id: checkboxBlockPCSettings
            objectName: "checkboxBlockPCSettings"

            visible: _tab._isWinOS
            setting: "blockPCSettings"
            text: qsTr("Block W10/W11 PC Settings") + _tab._clockSuffix
            tip: qsTr("Block W10/W11 PC Settings")
        }
        SettingsSeparator {
            visible: checkboxBlockPCSettings.visible
        }
        SwitchRow {
            id: checkboxBlockUsersGroups
            objectName: "checkboxBlockUsersGroups"

            visible: _tab._isMacOS
            setting: "blockUsersGroups"
            text: qsTr("Block Users & Groups / Security & Privacy Preferences")
            tip: qsTr("Block Users & Groups / Security & Privacy Preferences")
        }
        SettingsSeparator {
            visible: checkboxBlockUsersGroups.visible
        }
        SwitchRow {
            id: checkboxProtectSuspending
            objectName: "checkboxProtectSuspending"

            visible: _tab._isWinOS
            setting: "protectSuspending"
            text: qsTr("Protect Process Suspending")
            tip: qsTr("This option will protect %1 processes from being in a suspended state (only enable if needed)").arg(_tab._name)
        }
        SettingsSeparator {
            visible: checkboxProtectSuspending.visible
        }
        SwitchRow {
            objectName: "checkboxProtectUninstallers"

            setting: "protectUninstallers"
            text: qsTr("Block 3rd Party Uninstallers")
            tip: qsTr("This option will prevent running of certain 3rd party uninstaller apps.")
        }
        SwitchRow {
            id: checkboxProtectPowerShellHistory
            objectName: "checkboxProtectPowerShellHistory"

            visible: _tab._isWinOS
            setting: "protectPowerShellHistory"
            text: qsTr("Protect PowerShell History")
            tip: qsTr("This option will protect PowerShell History.")
        }
        SettingsSeparator {
            visible: checkboxProtectPowerShellHistory.visible
        }
        SwitchRow {
            id: checkboxProtectGuestAccount
            objectName: "checkboxProtectGuestAccount"

            // The guest account's protection is a service of macOS; here only its setting.
            visible: _tab._isMacOS
            setting: "protectGuestAccount"
            guard: SettingsSwitchRow.Guard.BothNoPlan
            warning: "Cannot change this setting while any plan is enabled!"
            text: qsTr("Protect Guest Account")
            tip: qsTr("This option will protect the macOS guest account.")
        }
        SettingsSeparator {
            visible: checkboxProtectGuestAccount.visible
        }
        SwitchRow {
            objectName: "checkboxAlwaysProtectStartup"

            setting: "alwaysProtectStartup"
            text: qsTr("Protect Startup Cleaners")
            tip: qsTr("This option will keep %1 set to startup with computer even if disabled by a startup cleaner (only enable if needed)").arg(_tab._name)
        }
        SettingsSeparator {}
        SwitchRow {
            objectName: "checkboxCheckInactiveApps"

            setting: "checkInactiveApps"
            text: qsTr("Check Inactive App Windows")
            tip: qsTr("Allows %1 to block app windows that are open but not currently active. (Recommended)").arg(_tab._name)
        }
        SettingsSeparator {}
        SwitchRow {
            objectName: "checkboxCheckBackgroundProcesses"

            setting: "checkBackgroundProcesses"
            text: qsTr("Check Background App Processes")
            tip: qsTr("Allows %1 to block app processes that are running in the background. Requires more CPU.").arg(_tab._name)
        }
        SettingsSeparator {}
        SwitchRow {
            id: checkboxCheckSecondaryBrowser
            objectName: "checkboxCheckSecondaryBrowser"

            setting: "checkSecondaryBrowser"
            text: qsTr("Check Secondary Browser Windows")
            tip: qsTr("Allows %1 to block websites whenever browser is visible, but not neccessarily in focus.").arg(_tab._name)
        }
        SwitchRow {
            id: checkboxCheckMinimizedBrowser
            objectName: "checkboxCheckMinimizedBrowser"

            visible: checkboxCheckSecondaryBrowser.box.checked
            setting: "checkMinimizedBrowser"
            text: qsTr("Check Minimized Browser Windows")
            tip: qsTr("Allows %1 to block websites when browser is minimized or covered by another full screen app. (Not usually recommended)").arg(_tab._name)
        }
        SettingsSeparator {
            visible: checkboxCheckMinimizedBrowser.visible
        }
        SwitchRow {
            id: checkboxTrackApps
            objectName: "checkboxTrackApps"

            setting: "trackApps"
            guard: SettingsSwitchRow.Guard.OffStatisticsUnprotected
            text: qsTr("Record App Usage (Locally)")
            tip: qsTr("Enable Application Usage Tracking Statistics. Note: this data is only stored locally on your computer, we can't see it!")
            action: _tab.recordingAction("trackApps", checkboxTrackWeb)
        }
        SettingsSeparator {}
        SwitchRow {
            id: checkboxTrackWeb
            objectName: "checkboxTrackWeb"

            setting: "trackWeb"
            guard: SettingsSwitchRow.Guard.OffStatisticsUnprotected
            text: qsTr("Record Website Usage (Locally)")
            tip: qsTr("Enable Website Usage Tracking Statistics. Note: this data is only stored locally on your computer, we can't see it!")
            action: _tab.recordingAction("trackWeb", checkboxTrackApps)
        }
        SettingsSeparator {}
        SwitchRow {
            id: checkboxTrackBackgroundWins
            objectName: "checkboxTrackBackgroundWins"

            visible: _tab._recording
            setting: "trackBackgroundWins"
            guard: SettingsSwitchRow.Guard.OffStatisticsUnprotected
            text: qsTr("Include Background Apps/Browsers In Statistics")
            tip: qsTr("Track applications and websites when open, but not neccessarily in focus. Might not be 100% accurate on macOS due to OS limitations.")
        }
        SettingsSeparator {
            visible: checkboxTrackBackgroundWins.visible
        }
        SwitchRow {
            id: checkboxTrackIncognito
            objectName: "checkboxTrackIncognito"

            visible: _tab._recording
            setting: "trackIncognito"
            text: qsTr("Include Incognito Browsers In Statistics")
            tip: qsTr("Track incognito browser windows.")
        }
        SettingsSeparator {
            visible: checkboxTrackIncognito.visible
        }
        SwitchRow {
            id: checkboxProtectUninstall
            objectName: "checkboxProtectUninstall"

            visible: _tab._isWinOS || _tab._isMacOS
            setting: "protectUninstall"
            text: qsTr("Protect Uninstall")
            tip: qsTr("If you try to uninstall %1 you'll see a message that's it not allowed. This can only be turned off if no plans are enabled.").arg(_tab._name)
            // The setting follows only once the protection has been applied or removed.
            action: function(target) {
                _tab._uninstallPending = true
                windowControllerMain.setUninstallProtectionState(target)
                return false
            }
        }
        SettingsSeparator {
            visible: checkboxProtectUninstall.visible
        }
        SwitchRow {
            objectName: "checkboxProtectInstall"

            setting: "protectInstall"
            text: qsTr("Protect Install/Updates (not recommended)")
            tip: qsTr("Prevents installing %1 updates while any plan is enabled (NOT recommended because your version may become out of date).").arg(_tab._name)
        }
        SettingsSeparator {}
        SwitchRow {
            id: checkboxProtectSwitchUser
            objectName: "checkboxProtectSwitchUser"

            visible: !_tab._isMacOS
            setting: "protectSwitchUser"
            text: qsTr("Protect Switch User")
            tip: qsTr("Disables the Windows 'Switch User' functionality when a plan is enabled.")
        }
        SettingsSeparator {
            visible: checkboxProtectSwitchUser.visible
        }
        SwitchRow {
            id: checkboxProtectSignOut
            objectName: "checkboxProtectSignOut"

            visible: !_tab._isMacOS
            setting: "protectSignOut"
            text: qsTr("Protect Sign Out")
            tip: qsTr("Protect signing out of Windows until other apps are closed or until all plans stopped. Also prevents Task Manager being used before %1 is launched.").arg(_tab._name)
        }
        SettingsSeparator {
            visible: checkboxProtectSignOut.visible
        }
        SwitchRow {
            objectName: "checkboxProtectClipboard"

            setting: "protectClipboard"
            text: qsTr("Protect Clipboard")
            tip: qsTr("Protect clipboard from containing websites that are blocked and other disallowed commands. Websites protection applies with Stay Focused plans or when Time Limit has run out.")
        }
        SettingsSeparator {
            visible: checkboxShowDeleteBlockMethod.visible
        }
        SwitchRow {
            id: checkboxShowDeleteBlockMethod
            objectName: "checkboxShowDeleteBlockMethod"

            visible: !_tab._isMacOS
            setting: "showDeleteBlockMethod"
            text: qsTr("Show 'Delete' Application Block Method <i>(Advanced Users)</i>")
            tip: qsTr("Shows the 'Delete' Block Method for Applications. Only for Advanced Users.")
        }
        SettingsSeparator {
            visible: checkboxShowDeleteBlockMethod.visible
        }
        SwitchRow {
            objectName: "checkboxSelectiveShowTimers"

            setting: "selectiveShowTimers"
            guard: SettingsSwitchRow.Guard.None
            text: qsTr("Selectively Show Timer Windows (e.g. when Time Limit Used or Launch in Progress).")
            tip: qsTr("Only show Timer Window for Time Limit plan when the time is being used.")
        }
        SettingsSeparator {}
        SettingsRowItem {
            objectName: "maxNumPlansRow"

            Layout.fillWidth: true
            enabled: !windowControllerMain.planEnabled
            text: qsTr("Maximum Number of Plans")

            ZMUIC.ZelmoraSettingsSpinBox {
                id: _maxNumPlansSpinBox
                objectName: "maxNumPlansSpinBox"

                property bool loaded: false

                anchors.right: parent.right
                anchors.rightMargin: 22
                anchors.verticalCenter: parent.verticalCenter
                from: 0
                to: 100
                zeroTextReplacement: qsTr("Unlimited")
                indicatorIconColor: ZMUIS.ZelmoraTheme.numberSpinBoxIndicatorIconColor
                activeIndicatorIconColor: ZMUIS.ZelmoraTheme.numberSpinBoxActiveIndicatorIconColor
                indicatorColor: ZMUIS.ZelmoraTheme.numberSpinBoxIndicatorColor
                backgroundColor: ZMUIS.ZelmoraTheme.numberSpinBoxBackgroundColor
                textColor: ZMUIS.ZelmoraTheme.numberSpinBoxTextColor
                textSelectionColor: ZMUIS.ZelmoraTheme.numberSpinBoxTextSelectionColor

                // Read once: a change made elsewhere shows when the page is built again.
                Component.onCompleted: {
                    console.log("maxNumPlans is " + controllerSettings.maxNumPlans)
                    value = controllerSettings.maxNumPlans
                    loaded = true
                }
                onValueChanged: {
                    if (!loaded)
                        return
                    console.log("maxNumPlans changed", value)
                    controllerSettings.maxNumPlans = value
                }
            }
        }
        SettingsSeparator {}
        SwitchRow {
            objectName: "checkboxImportExport"

            setting: "importExport"
            guard: SettingsSwitchRow.Guard.BothNoPlan
            warning: "Cannot change this setting while any plan is enabled!"
            text: qsTr("Enable Import & Export of Plans")
            tip: qsTr("Allows importing and exporting of plans to .ZMP files.")
        }
        SettingsSeparator {
            visible: _anonDataRow.visible
        }
        SwitchRow {
            id: _anonDataRow
            objectName: "anonDataRow"

            visible: _tab._coachEdition && _tab._cloud !== null && _tab._cloud.loggedIn === 1
            setting: "anonDataEnabled"
            guard: SettingsSwitchRow.Guard.None
            // Not chosen yet: on, unless the locale asks for explicit consent.
            shown: controllerSettings.anonDataEnabled === 1
                   || (controllerSettings.anonDataEnabled === -1 && !anonymousUploader.gdprRegion)
            text: qsTr("AI Focus Coach & Anonymous Data Collection")
            tip: qsTr("Share anonymized usage data to enable AI coaching and personalized recommendations. Your data is stored under an anonymous token that cannot be traced back to your account.")
            // The cloud's copy of the choice is not waited for.
            action: function(target) {
                controllerSettings.anonDataEnabled = target ? 1 : 0
                _tab._cloud.updateUserField("anonDataEnabled", target)
                return true
            }
        }
        SettingsRowItem {
            id: _autoCoachRow
            objectName: "autoCoachRow"

            Layout.fillWidth: true
            visible: _tab._coachEdition && controllerSettings.anonDataEnabled !== 0
            text: qsTr("Auto AI Coach Reports")

            SettingsComboBox {
                id: _autoCoachComboBox
                objectName: "autoCoachComboBox"

                model: ListModel {
                    id: _autoCoachModel
                }
                ToolTip.visible: _autoCoachHover.hovered
                ToolTip.text: qsTr("Automatically generate AI Coach reports and notify you when ready")

                // Read once; a value outside the list shows no text until the user picks one.
                Component.onCompleted: {
                    _autoCoachModel.append({value: 0, text: qsTr("Off")})
                    _autoCoachModel.append({value: 1, text: qsTr("Daily")})
                    _autoCoachModel.append({value: 2, text: qsTr("Weekly")})
                    currentIndex = indexOfValue(controllerSettings.autoCoachFrequency)
                    loaded = true
                }
                onCurrentIndexChanged: {
                    if (loaded && currentIndex >= 0)
                        controllerSettings.autoCoachFrequency = valueAt(currentIndex)
                }

                HoverHandler {
                    id: _autoCoachHover
                }
            }
        }
        SettingsRowItem {
            objectName: "deleteDataRow"

            Layout.fillWidth: true
            visible: _anonDataRow.visible && controllerSettings.anonDataEnabled === 0

            RowButton {
                objectName: "deleteDataButton"

                anchors.right: parent.right
                anchors.rightMargin: 24
                anchors.verticalCenter: parent.verticalCenter
                width: 140
                text: qsTr("Delete My Data")
                ToolTip.text: qsTr("Permanently delete all your anonymous usage data from our servers")

                onClicked: _deleteDataDialog.open()
            }
        }
        SettingsRowItem {
            objectName: "developerRow"

            Layout.fillWidth: true
            visible: _tab.developerRow

            // Fixed words: only a developer sees them.
            Row {
                anchors.right: parent.right
                anchors.rightMargin: 24
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8

                RowButton {
                    objectName: "testOnboardingButton"

                    width: 130
                    text: "Test Onboarding"
                    onClicked: controllerOnboarding.reset()
                }
                RowButton {
                    objectName: "resetOptInButton"

                    width: 110
                    text: "Reset Opt-In"
                    onClicked: {
                        controllerSettings.anonDataEnabled = -1
                        _tab.showStatus(qsTr("Opt-in reset. Dialog will re-appear when AI Coach is opened."))
                    }
                }
                RowButton {
                    objectName: "resetUploadsButton"

                    width: 110
                    text: "Reset Uploads"
                    onClicked: {
                        anonymousUploader.resetUploadState()
                        _tab.showStatus(qsTr("Upload state reset. Next upload will include all historical data."))
                    }
                }
                RowButton {
                    objectName: "uploadButton"

                    width: 80
                    text: "Upload"
                    onClicked: anonymousUploader.uploadNow()
                }
            }
        }
    }

    // The coach's answers arrive whichever tab or page is shown.
    Connections {
        function onDeletionSuccess() {
            _tab.showStatus(qsTr("Your deletion request has been accepted. Your anonymous data will be permanently removed from our servers shortly."))
        }
        function onDeletionError(message) {
            _tab.showStatus(qsTr("Failed to delete data: %1").arg(message))
        }
        function onUploadSuccess(manual) {
            if (manual)
                _tab.showStatus(qsTr("Activity data uploaded successfully."))
        }
        function onUploadError(message, manual) {
            if (manual)
                _tab.showStatus(qsTr("Upload failed. Please check your internet connection and try again."))
        }

        target: anonymousUploader
    }

    Connections {
        function onUninstallProtectionStateDone(enable, ok) {
            if (!_tab._uninstallPending)
                return
            _tab._uninstallPending = false
            if (ok)
                controllerSettings.protectUninstall = enable
        }

        target: windowControllerMain
    }

    SettingsDialog {
        id: _deleteDataDialog
        objectName: "deleteDataDialog"

        title: qsTr("Delete Anonymous Data")
        text: qsTr("This will permanently delete all your anonymous usage data from our servers. Continue?")
        buttonRows: [
            {type: ZMUIC.ZelmoraDialog.TypeNormal, role: DialogButtonBox.AcceptRole, text: qsTr("Delete")},
            {type: ZMUIC.ZelmoraDialog.TypeFlat, role: DialogButtonBox.RejectRole, text: qsTr("Cancel")}
        ]

        onAccepted: anonymousUploader.requestDeletion()
    }

    SettingsDialog {
        id: _anonStatusDialog
        objectName: "anonStatusDialog"

        property string statusMessage: ""

        title: qsTr("Anonymous Data")
        text: statusMessage
        buttonRows: [
            {type: ZMUIC.ZelmoraDialog.TypeNormal, role: DialogButtonBox.AcceptRole, text: qsTr("OK")}
        ]
    }
}
