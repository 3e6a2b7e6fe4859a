import QtQuick
import QtQuick.Window
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS
import Zelmora.Utils.SteadyTimer
import "../MainForm" as ZMMF

// The root window. It decides when the main window is on screen (the first
// visibility pass, the tray's request, a second start, the master-password
// gate, locked mode), hides instead of closing, keeps its geometry, and
// hosts what every screen shares: the message and error dialogs, the
// enterprise dialogs and the loaders of the screens over the main form.
Window {
    id: appWindow
    objectName: "appWindow"

    readonly property int startMinWidth: 1000
    readonly property int startMinHeight: 600
    readonly property int startHeight: Screen.height >= 1080 ? 800 : (Screen.height >= 900 ? 700 : 600)
    property bool initialStateLoaded: false
    property real startupTime: Date.now()
    property var lastWindowState
    readonly property bool isMacOS: Qt.platform.os === "osx"
    readonly property bool isWinOS: Qt.platform.os === "windows"
    readonly property bool isLinux: Qt.platform.os === "linux"
    // Made the first time they open (statisticsWindow(), aiCoachWindow()).
    property var _statisticsWindow: null
    property var _aiCoachWindow: null
    // Made the first time they are needed, as children of this window.
    property var _lockedModeDialog: null
    property var _accessGate: null
    property var _updatePrompt: null

    function restoreWindowState() {
        if (lastWindowState !== undefined && lastWindowState !== Window.Hidden)
            appWindow.visibility = lastWindowState
    }

    function applyWindowConstraints() {
        const area = appWindow.screen
        minimumWidth = area && startMinWidth > area.width ? Math.floor(area.width / 2) : startMinWidth
        minimumHeight = area && startMinHeight > area.height ? Math.floor(area.height / 2) : startMinHeight
        maximumWidth = 16777215
        maximumHeight = 16777215
    }

    // Password: a stored password; Random: a random text of some length.
    function isMasterPasswordSet() {
        return controllerSettings.isMasterPasswordSet()
    }

    // The object of `component` kept in the property `name`, made the first
    // time it is asked for.
    function madeOnce(name, component, parent) {
        if (!appWindow[name])
            appWindow[name] = component.createObject(parent)
        return appWindow[name]
    }

    function statisticsWindow() { return madeOnce("_statisticsWindow", _statisticsWindowComponent, null) }
    function aiCoachWindow() { return madeOnce("_aiCoachWindow", _aiCoachWindowComponent, null) }
    function lockedModeDialog() { return madeOnce("_lockedModeDialog", _lockedModeDialogComponent, appWindow) }
    // The master-password gate.
    function accessGate() { return madeOnce("_accessGate", _accessGateComponent, appWindow) }
    function updatePrompt() { return madeOnce("_updatePrompt", _updatePromptComponent, appWindow) }

    // Invoked by name by the main controller after a click on a coach notice.
    function openAICoachWindow() {
        console.log("QML openAICoachWindow called, window exists:", !!_aiCoachWindow)
        _privateProperties.showCoachWindow()
    }

    function showErrorMask(message, title) {
        errorDialog.errorTitle = title === undefined || title === null ? "" : title
        errorDialog.errorMessage = message === undefined || message === null ? "" : message
        errorDialog.open()
    }

    // The enterprise edition with a locked account and no login requested.
    function isLockedMode() {
        const cloud = windowControllerMain.controllerParseServer
        return windowControllerMain.isParvenel && cloud !== null && cloud.lockedMode && !cloud.showDialog
    }

    function showLockedModeDialog() {
        const dialog = lockedModeDialog()
        if (!dialog.visible) {
            dialog.visible = true
            dialog.showNormal()
        }
        dialog.raise()
    }

    width: startMinWidth
    height: startHeight
    minimumWidth: startMinWidth
    minimumHeight: startMinHeight
    color: ZMUIS.ZelmoraTheme.appWindowBackgroundColor
    title: {
        const name = windowControllerMain.applicationDisplayName
        if (controllerPlanWizard.isHidden || !controllerPlanWizard.currentPlan)
            return name
        const planName = controllerPlanWizard.currentPlan.name
        return planName ? name + " - " + planName : name
    }

    // The two windows have no parent window; they go with this one.
    Component.onDestruction: {
        if (_statisticsWindow)
            _statisticsWindow.destroy()
        if (_aiCoachWindow)
            _aiCoachWindow.destroy()
    }

    Component.onCompleted: Qt.callLater(mainControllerConnections.onShowMainForm)

    // Every way of closing hides; a windowed or maximised window keeps its
    // geometry first. The program goes on in the tray. Without a tray
    // nothing could bring a hidden window back: it is minimised instead,
    // and the first close of the run says how the program goes on.
    onClosing: function(close) {
        if (visibility === Window.Windowed || visibility === Window.Maximized) {
            windowControllerMain.commonSettings.mainWindowSize = Qt.size(width, height)
            windowControllerMain.commonSettings.mainWindowPoint = Qt.point(x, y)
            windowControllerMain.commonSettings.mainWindowMaximized = visibility === Window.Maximized
            windowControllerMain.saveWindowState()
        }
        close.accepted = false
        if (controllerTrayIcon.trayAvailable()) {
            lastWindowState = visibility
            hide()
        } else if (!_privateProperties.noTrayExplained) {
            _privateProperties.noTrayExplained = true
            const name = windowControllerMain.applicationDisplayName
            _popupStack.actionMessage(qsTr("%1 keeps running").arg(name),
                                      qsTr("This desktop has no system tray, so closing the window only minimises it: %1 and your plans keep running. Bring the window back from the task bar or the window list, or by starting %1 again.").arg(name),
                                      function() { appWindow.showMinimized() }, null)
        } else {
            showMinimized()
        }
    }

    onVisibilityChanged: function(visibility) {
        if (visibility === Window.Windowed || visibility === Window.Maximized || visibility === Window.FullScreen)
            lastWindowState = visibility
    }

    onVisibleChanged: controllerStatistic.setUiGloballyVisible(visible)
    onXChanged: _privateProperties.geometryChanged()
    onYChanged: _privateProperties.geometryChanged()
    onWidthChanged: _privateProperties.geometryChanged()
    onHeightChanged: _privateProperties.geometryChanged()

    Connections {
        id: mainControllerConnections

        property bool isInitialLaunch: true

        function onShowMainForm() {
            if (!isInitialLaunch && appWindow.visible) {
                windowControllerMain.showAndPositionWindow()
                return
            }
            if (appWindow.isLockedMode()) {
                appWindow.showLockedModeDialog()
                isInitialLaunch = false
                return
            }
            if (isInitialLaunch && controllerSettings.startMinimized) {
                isInitialLaunch = false
                return
            }
            manageAppWindowVisibility()
            if (isInitialLaunch) {
                appWindow.initialStateLoaded = true
                Qt.callLater(appWindow.applyWindowConstraints)
                isInitialLaunch = false
            }
        }

        function onShowMainWindow() {
            onShowMainForm()
        }

        // A master password guards only a hidden window.
        function manageAppWindowVisibility() {
            if (!appWindow.visible && appWindow.isMasterPasswordSet()) {
                appWindow.accessGate().requestAccess()
                return
            }
            windowControllerMain.showAndPositionWindow()
        }

        function restoreAndShowWindow() {
            appWindow.restoreWindowState()
            appWindow.showNormal()
        }

        function onApplicationReady() {
            appWindow.initialStateLoaded = true
            windowControllerMain.currentWindow = "MainForm"
        }

        // Another start of the program: shown unless the window is already
        // up, or the start-minimised start is still in its first 15 s.
        function onSecondaryInstanceDetected() {
            if (Date.now() - appWindow.startupTime < 15000 && controllerSettings.startMinimized)
                return
            if (appWindow.visible)
                return
            onShowMainForm()
        }

        // The dialog waits in the window until the window is up.
        function onShowError(message, title) {
            appWindow.showErrorMask(message, title)
            if (appWindow.visible)
                return
            if (appWindow.isLockedMode())
                appWindow.showLockedModeDialog()
            else if (appWindow.isMasterPasswordSet())
                appWindow.accessGate().requestAccess()
            else
                restoreAndShowWindow()
        }

        function onShowAICoachWindow() {
            console.log("QML onShowAICoachWindow, window exists:", !!appWindow._aiCoachWindow)
            _privateProperties.showCoachWindow()
        }

        target: windowControllerMain
    }

    Connections {
        function onLatestVersionChanged() {
            _privateProperties.announceUpdate()
        }

        target: controllerSettings
    }

    Connections {
        function onShowDialogChanged() {
            _privateProperties.checkEnterpriseLogin()
        }

        function onLoggedInChanged() {
            _privateProperties.checkEnterpriseLogin()
        }

        target: windowControllerMain.controllerParseServer
    }

    Connections {
        function onIsHiddenChanged() {
            if (controllerPlanWizard.isHidden)
                _tempWizardLoader.source = ""
            else
                // A binding, not the colour of the moment: the wizard
                // follows a theme switch while it is open.
                _tempWizardLoader.setSource("qrc:/QML/Zelmora/UI/Pages/PlanWizard/PlanWizard.qml",
                                            {color: Qt.binding(function() { return ZMUIS.ZelmoraTheme.planWizardColor })})
        }

        target: controllerPlanWizard
    }

    Connections {
        function onNightModeChanged() {
            if (_themePickerLoader._prevNightMode === -1 && UI.nightMode !== -1) {
                _themePickerLoader._holdOpen = true
                _themePickerHoldTimer.restart()
            }
            _themePickerLoader._prevNightMode = UI.nightMode
        }

        target: UI
    }

    // The File menu; the main form covers it (its light background is
    // translucent, so the menu is not drawn at all), its entries act through
    // the shortcuts below.
    Item {
        id: _fileMenuHolder

        z: -1
        visible: false

        MenuBar {
            Menu {
                title: qsTr("File")

                Action {
                    text: qsTr("Close Window")
                    onTriggered: appWindow.close()
                }
                Action {
                    text: qsTr("Hide Zelmora")
                    onTriggered: appWindow.close()
                }
                Action {
                    text: qsTr("Quit")
                    onTriggered: appWindow.close()
                }
            }
        }
    }

    Shortcut {
        sequence: "Ctrl+W"
        context: Qt.WindowShortcut
        onActivated: appWindow.close()
    }

    Shortcut {
        sequence: "Ctrl+H"
        context: Qt.WindowShortcut
        onActivated: appWindow.close()
    }

    ZMMF.MainForm {
        id: mainForm
        objectName: "mainForm"

        anchors.fill: parent
    }

    Loader {
        id: _signUpLoginLoader
        objectName: "signUpLoginLoader"

        readonly property var cloud: windowControllerMain.controllerParseServer

        anchors.fill: parent
        active: cloud !== null && cloud.showDialog && !windowControllerMain.isKalvoren && UI.nightMode !== -1
        source: "qrc:/QML/Zelmora/UI/Dialogs/ZelmoraLoginDialog.qml"
    }

    Item {
        id: _popupStack
        objectName: "popupStack"

        // A modal message with "Accept" for an accept callback and "Cancel"
        // for a reject callback; the texts are shown as given.
        function actionMessage(title, text, acceptCallback, rejectCallback) {
            const dialog = _messageDialogComponent.createObject(_popupStack, {
                title: title === undefined || title === null ? "" : title,
                messageText: text === undefined || text === null ? "" : text,
                acceptCallback: acceptCallback === undefined ? null : acceptCallback,
                rejectCallback: rejectCallback === undefined ? null : rejectCallback
            })
            dialog.open()
            return dialog
        }

        function infoMessage(title, text) {
            return actionMessage(title, text, function() {}, null)
        }

        anchors.fill: parent
    }

    // A page that lies under another takes no keys: the top one keeps them.
    Loader {
        id: _tempWizardLoader

        anchors.fill: parent
        enabled: !_onboardingWizardLoader.active && !_themePickerLoader.active
    }

    Loader {
        id: _onboardingWizardLoader

        anchors.fill: parent
        z: 1999
        active: controllerOnboarding.visible && !_signUpLoginLoader.active
        enabled: !_themePickerLoader.active
        source: "qrc:/QML/Zelmora/UI/Pages/OnboardingWizard/OnboardingWizard.qml"
    }

    Loader {
        id: _anonymousConsentLoader

        anchors.fill: parent
        z: 2001
        active: windowControllerMain.showAnonymousConsent
        source: "qrc:/QML/Forms/AnonymousDataConsentDialog.qml"
    }

    Loader {
        id: _themePickerLoader
        objectName: "themePickerLoader"

        property bool _holdOpen: false
        property int _prevNightMode: -1

        anchors.fill: parent
        z: 2002
        active: UI.nightMode === -1 || _holdOpen
        source: "qrc:/QML/Zelmora/UI/Pages/OnboardingWizard/ThemePicker.qml"

        // Read once: the theme seen last, not a binding to it.
        Component.onCompleted: _prevNightMode = UI.nightMode
    }

    // Every attached tool tip of this engine's windows, in the library's look.
    ZMUIC.ZelmoraToolTipLook {
        objectName: "toolTipLook"
    }

    SteadyTimer {
        id: _themePickerHoldTimer

        interval: 150
        onTriggered: _themePickerLoader._holdOpen = false
    }

    ZMUIC.ZelmoraDialog {
        id: errorDialog
        objectName: "errorDialog"

        property string errorMessage: ""
        property string errorTitle: ""

        parent: mainForm
        title: errorTitle
        titleColor: ZMUIS.ZelmoraTheme.dialogTitleColor
        overlayColor: ZMUIS.ZelmoraTheme.dialogOverlayColor
        backgroundColor: ZMUIS.ZelmoraTheme.dialogBackgroundColor
        buttons: ListModel {
            id: _errorButtons
        }
        Component.onCompleted: _errorButtons.append({type: ZMUIC.ZelmoraDialog.TypeNormal,
                                                     role: DialogButtonBox.AcceptRole, text: qsTr("OK")})

        ZMUIC.ZelmoraLabel {
            width: parent ? parent.width : 0
            type: ZMUIC.ZelmoraLabel.Type.TypeNormal
            size: UI.fnt(17)
            color: ZMUIS.ZelmoraTheme.textFieldTextColor
            elide: Text.ElideNone
            wrapMode: Text.WordWrap
            text: errorDialog.errorMessage
        }
    }

    ZMUIC.ZelmoraDialog {
        id: enterpriseSuccessLoginDlg
        objectName: "enterpriseSuccessLoginDlg"

        parent: mainForm
        title: qsTr("Successful Login")
        titleColor: ZMUIS.ZelmoraTheme.dialogTitleColor
        overlayColor: ZMUIS.ZelmoraTheme.dialogOverlayColor
        backgroundColor: ZMUIS.ZelmoraTheme.dialogBackgroundColor
        buttons: ListModel {
            id: _enterpriseButtons
        }
        Component.onCompleted: _enterpriseButtons.append({type: ZMUIC.ZelmoraDialog.TypeNormal,
                                                          role: DialogButtonBox.AcceptRole, text: qsTr("OK")})
        // However it closes, the window goes with it.
        onClosed: appWindow.hide()

        ZMUIC.ZelmoraLabel {
            width: parent ? parent.width : 0
            type: ZMUIC.ZelmoraLabel.Type.TypeNormal
            size: UI.fnt(17)
            color: ZMUIS.ZelmoraTheme.textFieldTextColor
            wrapMode: Text.WordWrap
            text: qsTr("You have successfully logged in. The application window will now be hidden.")
        }
    }

    Component {
        id: _lockedModeDialogComponent

        LockedModeDialogWindow {
            objectName: "lockedModeDlgWin"

            transientParent: null
        }
    }

    Component {
        id: _accessGateComponent

        AccessPasswordWindow {
            objectName: "accessPasswordWin"

            transientParent: null
            onAccessGranted: {
                windowControllerMain.showAndPositionWindow()
                windowControllerMain.disableRecoverMasterPassword()
            }
        }
    }

    Component {
        id: _updatePromptComponent

        UpdateWindow {
            objectName: "windowUpdate"

            onOpenSettings: {
                controllerTabs.currentTab = qsTr("Settings")
                if (!appWindow.visible && appWindow.isMasterPasswordSet()) {
                    appWindow.accessGate().requestAccess()
                    return
                }
                appWindow.restoreWindowState()
                appWindow.showNormal()
                appWindow.raise()
            }
            onSkipVersion: windowControllerMain.skipUpdateVersion()
        }
    }

    Component {
        id: _messageDialogComponent

        ZMUIC.ZelmoraDialog {
            id: _message
            objectName: "messageDialog"

            property string messageText: ""
            property var acceptCallback: null
            property var rejectCallback: null

            titleColor: ZMUIS.ZelmoraTheme.dialogTitleColor
            overlayColor: ZMUIS.ZelmoraTheme.dialogOverlayColor
            backgroundColor: ZMUIS.ZelmoraTheme.dialogBackgroundColor
            buttons: ListModel {
                id: _messageButtons
            }
            // The rows stand from the right edge leftwards: Accept first, so
            // that the dialog reads Cancel, then Accept.
            Component.onCompleted: {
                if (acceptCallback !== undefined && acceptCallback !== null)
                    _messageButtons.append({type: ZMUIC.ZelmoraDialog.TypeNormal, role: DialogButtonBox.AcceptRole,
                                            text: qsTr("Accept")})
                if (rejectCallback !== undefined && rejectCallback !== null)
                    _messageButtons.append({type: ZMUIC.ZelmoraDialog.TypeFlat, role: DialogButtonBox.RejectRole,
                                            text: qsTr("Cancel")})
            }
            onAccepted: {
                if (typeof acceptCallback === "function")
                    acceptCallback()
            }
            onRejected: {
                if (typeof rejectCallback === "function")
                    rejectCallback()
            }
            onClosed: destroy()

            ZMUIC.ZelmoraLabel {
                objectName: "messageText"
                width: parent ? parent.width : 0
                type: ZMUIC.ZelmoraLabel.Type.TypeNormal
                size: UI.fnt(17)
                lineHeight: UI.fnt(21)
                color: ZMUIS.ZelmoraTheme.wizardTextColor
                elide: Text.ElideNone
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                text: _message.messageText
            }
        }
    }

    Component {
        id: _statisticsWindowComponent

        ZMMF.StatisticsWindow {}
    }

    Component {
        id: _aiCoachWindowComponent

        ZMMF.AICoachWindow {}
    }

    QtObject {
        id: _privateProperties

        // The first close without a tray was explained in this run.
        property bool noTrayExplained: false

        function showCoachWindow() {
            const window = appWindow.aiCoachWindow()
            window.showNormal()
            window.raise()
            window.requestActivate()
        }

        function geometryChanged() {
            if (appWindow.initialStateLoaded)
                _geometrySaveTimer.restart()
        }

        // Installed at once when updates are automatic and nothing protects
        // them; otherwise offered in the prompt.
        function announceUpdate() {
            if (controllerSettings.latestVersion === "")
                return
            if (controllerSettings.updateMethod === 1
                    && (!controllerSettings.protectInstall || !windowControllerMain.isPlanEnabled())) {
                windowControllerMain.downloadUpdate()
                return
            }
            appWindow.updatePrompt().visible = true
        }

        function checkEnterpriseLogin() {
            const cloud = windowControllerMain.controllerParseServer
            if (!mainForm.visible || !windowControllerMain.isParvenel || cloud === null || !cloud.lockedMode
                    || cloud.showDialog || windowControllerMain.signOnMode !== 0 || cloud.loggedIn !== 1)
                return
            appWindow.showNormal()
            appWindow.raise()
            appWindow.requestActivate()
            enterpriseSuccessLoginDlg.open()
        }
    }

    SteadyTimer {
        id: _geometrySaveTimer

        interval: 1000
        onTriggered: {
            windowControllerMain.commonSettings.mainWindowSize = Qt.size(appWindow.width, appWindow.height)
            windowControllerMain.commonSettings.mainWindowPoint = Qt.point(appWindow.x, appWindow.y)
            windowControllerMain.saveWindowState()
        }
    }
}
