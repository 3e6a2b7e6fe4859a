import QtQuick
import QtQuick.Window
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Panels as ZMUIP
import Zelmora.UI.Style as ZMUIS
import Zelmora.UI.Windows as ZMUIW
import Zelmora.Controllers.WindowControllerMain as ZMCWCM
import "../Items"

// The main window's content: the header strip, the sidebar of tab and
// action buttons, and the tab body with the three pages and the clock strip.
// A tab is known by its translated name, which every place that selects a
// tab writes into `controllerTabs.currentTab`.
Rectangle {
    id: _itm

    color: ZMUIS.ZelmoraTheme.mainFormBackgroundColor

    // What the form reads of the controllers that does not change in a run.
    // Tests give other values here: the editions and the sign-on mode are
    // fixed at start, the developer switch is off in the program, and the
    // badge's date is the day the form was made.
    QtObject {
        id: _inputs
        objectName: "mainFormInputs"

        property bool isZelmora: windowControllerMain.isZelmora
        property bool isKalvoren: windowControllerMain.isKalvoren
        property bool isParvenel: windowControllerMain.isParvenel
        property int signOnMode: windowControllerMain.signOnMode
        property var isDebug: function() { return windowControllerMain.isDebug() }
        property date createdAt: UI.localNow()
    }

    QtObject {
        id: _privateProperties

        readonly property var cloud: windowControllerMain.controllerParseServer
        readonly property int loggedIn: cloud !== null ? cloud.loggedIn : -1
        readonly property string userName: cloud !== null ? cloud.username : ""
        readonly property bool tall: _itm.height >= 700
        readonly property real headerHeight: tall ? 63 : _itm.height * 0.09
        readonly property real buttonHeight: tall ? 59.5 : _itm.height * 0.085
        readonly property bool showNewBadge: _inputs.createdAt < new Date(2026, 3, 1)
        property var _quickSchedule: null

        function selectTab(button, stateName) {
            tabStateGroup.state = stateName
            for (const tab of [_plansButton, _activityButton, _settingsButton])
                tab.state = tab === button ? "Active" : "Inactive"
        }

        function openAICoach() {
            if (controllerSettings.anonDataEnabled !== 1 || loggedIn !== 1) {
                windowControllerMain.showAnonymousConsent = true
                return
            }
            const window = appWindow.aiCoachWindow()
            window.showNormal()
            window.raise()
            window.requestActivate()
        }

        function login() {
            if (loggedIn !== 1)
                cloud.showDialog = true
        }

        function logout() {
            if (_inputs.signOnMode !== 0) {
                windowControllerMain.showError(qsTr("Cannot logout while using auto-login mode!\nCurrently logged in as: %1").arg(userName))
                return
            }
            if (!windowControllerMain.isPlanEnabled() || _inputs.isDebug()) {
                _popupStack.actionMessage(qsTr("Logout?"),
                                          qsTr("Currently logged in as: %1\nAre you sure you want to logout?").arg(userName),
                                          logoutAccepted, function() {})
                return
            }
            windowControllerMain.showError("Cannot logout while plans are enabled!")
        }

        // The login timer then opens a guest session, without an account name.
        function logoutAccepted() {
            windowControllerMain.saveEvent("User logout")
            cloud.startLogout()
            controllerSettings.parseServerUsername = ""
            controllerSettings.parseServerPassword = ""
            cloud.username = ""
            cloud.password = ""
            cloud.startLoginTimer()
        }

        // A hidden window with a master password comes up through the gate,
        // which shows it once access is granted.
        function openQuickSchedule(planIndex, planName, extend) {
            if (!appWindow.visible && appWindow.isMasterPasswordSet()) {
                appWindow.accessGate().requestAccess()
            } else {
                appWindow.restoreWindowState()
                appWindow.showNormal()
                appWindow.raise()
            }
            const window = _privateProperties.quickSchedule()
            window.index = planIndex
            window.planName = planName
            window.fixMinimalPeriodValue(extend)
            window.extend = extend
            // Also a request while the window shows is for the plan it names now.
            window.loadPlanValues()
            // Over the main window, on its screen; the keys go to it.
            if (!window.visible)
                windowControllerMain.placeOverParent(window)
            // show(): setting `visible` would wait for a hidden main window,
            // and the window opens also while the gate is up.
            window.show()
            window.raise()
            window.requestActivate()
        }

        // The window holds its plan by identity; the row it came from may have moved.
        function quickScheduleShows(planIndex) {
            const window = _quickSchedule
            if (!window || !window.visible)
                return false
            if (window.planId === "")
                return window.index === planIndex
            const plan = windowControllerMain.plans.get(planIndex)
            return plan !== null && plan.uuid === window.planId
        }

        // The quick-timer window, made the first time it opens.
        function quickSchedule() {
            if (!_quickSchedule)
                _quickSchedule = _quickScheduleComponent.createObject(_itm)
            return _quickSchedule
        }
    }

    Connections {
        function onShowStartQuickScheduleWindow(planIndex, planName) {
            if (_inputs.isDebug())
                console.log("Start quick timer window for plan", planName)
            _privateProperties.openQuickSchedule(planIndex, planName, false)
        }

        function onShowExtendQuickScheduleWindow(planIndex, planName) {
            if (_inputs.isDebug())
                console.log("Extend quick timer window for plan", planName)
            _privateProperties.openQuickSchedule(planIndex, planName, true)
        }

        function onHideQuickScheduleWindowForPlan(planIndex) {
            if (_inputs.isDebug())
                console.log("Hide quick timer window for plan index", planIndex)
            if (_privateProperties.quickScheduleShows(planIndex))
                _privateProperties._quickSchedule.closeWindow()
        }

        target: windowControllerMain
    }

    NumberAnimation {
        id: faderAnimator
        objectName: "tabFader"

        property: "opacity"
        from: target ? target.opacity : 1
        to: 0
        duration: 300
        easing.type: Easing.InOutExpo
        onStopped: if (target) target.opacity = 0
    }

    NumberAnimation {
        id: showerAnimator

        property: "opacity"
        from: 0
        to: 1
        duration: 300
        easing.type: Easing.InOutExpo
        onStopped: if (target) target.opacity = 1
    }

    // A tab click hides the old page at once; a change of the current tab
    // made elsewhere leaves the state alone, so the pages cross-fade.
    StateGroup {
        id: tabStateGroup
        objectName: "tabStateGroup"

        states: [
            State {
                name: "plans"

                PropertyChanges { target: plansTab; visible: true }
                PropertyChanges { target: statisticsTab; visible: false }
                PropertyChanges { target: settingsTab; visible: false }
            },
            State {
                name: "statistics"

                PropertyChanges { target: plansTab; visible: false }
                PropertyChanges { target: statisticsTab; visible: true }
                PropertyChanges { target: settingsTab; visible: false }
            },
            State {
                name: "settings"

                PropertyChanges { target: plansTab; visible: false }
                PropertyChanges { target: statisticsTab; visible: false }
                PropertyChanges { target: settingsTab; visible: true }
            }
        ]
    }

    Item {
        id: _tabBody
        objectName: "mainFormTabBody"

        anchors.top: _header.bottom
        anchors.left: _sidebar.right
        anchors.leftMargin: 24
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        PlansPage {
            id: plansTab
            objectName: "plansTab"

            anchors.fill: parent
        }

        StatisticsPage {
            id: statisticsTab
            objectName: "statisticsTab"

            anchors.fill: parent
        }

        SettingsPage {
            id: settingsTab
            objectName: "settingsTab"

            anchors.fill: parent
        }

        ZMUIP.ZelmoraBottomInformationPanel {
            objectName: "bottomInformationPanel"

            anchors.right: parent.right
            anchors.bottom: parent.bottom
            z: 1
        }
    }

    // The shadows lie under their panels; the header lies over the sidebar.
    ZMUIC.ZelmoraElevatedPanel {
        anchors.fill: _sidebar
        shadowVerticalOffset: 0
        shadowBlur: ZMUIS.ZelmoraTheme.mainFormTabBarShadowBlur
        shadowColor: ZMUIS.ZelmoraTheme.mainFormTabBarBackgroundShadowColor
    }

    Rectangle {
        id: _sidebar
        objectName: "mainFormSidebar"

        anchors.top: _header.bottom
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        width: 150
        color: ZMUIS.ZelmoraTheme.mainFormTabBarBackgroundColor

        Column {
            id: _upperGroup

            anchors.top: parent.top
            anchors.topMargin: 24
            width: parent.width

            TabButton {
                id: _plansButton
                objectName: "plansButton"

                name: qsTr("Plans")
                source: "qrc:/resources/icons/main_window_menu_plans_icon.svg"
                preserveIconColors: true
                height: _privateProperties.buttonHeight
                onClicked: _privateProperties.selectTab(_plansButton, "plans")
            }

            TabButton {
                id: _activityButton
                objectName: "activityButton"

                name: qsTr("Activity")
                source: "qrc:/resources/icons/main_window_menu_statistics_icon.svg"
                preserveIconColors: true
                height: _privateProperties.buttonHeight
                visible: controllerSettings.trackWeb || controllerSettings.trackApps
                onClicked: _privateProperties.selectTab(_activityButton, "statistics")

                // Single clicks go through to the button; a double click
                // also opens the Activity window.
                MouseArea {
                    objectName: "activityDoubleClickArea"

                    anchors.fill: parent
                    propagateComposedEvents: true
                    onClicked: function(mouse) { mouse.accepted = false }
                    onDoubleClicked: {
                        const window = appWindow.statisticsWindow()
                        window.showNormal()
                        window.raise()
                        window.requestActivate()
                    }
                }
            }

            TabButton {
                objectName: "aiCoachButton"

                name: qsTr("AI Coach")
                source: "qrc:/resources/icons/ai_coach_icon.svg"
                // A filled drawing: a tint would flood it into a plain disc.
                preserveIconColors: true
                changeTab: false
                height: _privateProperties.buttonHeight
                visible: !_inputs.isParvenel && !_inputs.isKalvoren
                onClicked: _privateProperties.openAICoach()
            }

            TabButton {
                id: _settingsButton
                objectName: "settingsButton"

                name: qsTr("Settings")
                source: "qrc:/resources/icons/main_window_menu_settings_icon.svg"
                preserveIconColors: true
                height: _privateProperties.buttonHeight
                visible: !_inputs.isKalvoren
                onClicked: _privateProperties.selectTab(_settingsButton, "settings")
            }

            TabButton {
                objectName: "syncButton"

                name: qsTr("Sync")
                source: "qrc:/resources/icons/main_window_menu_sync_icon.svg"
                preserveIconColors: true
                changeTab: false
                height: _privateProperties.buttonHeight
                visible: windowControllerMain.folderDeviceSync
                         && (windowControllerMain.folderDeviceSyncDirection === ZMCWCM.folderDeviceSyncDirection.Both
                             || windowControllerMain.folderDeviceSyncDirection === ZMCWCM.folderDeviceSyncDirection.Out)
                         && _privateProperties.loggedIn !== 1
                onClicked: windowControllerMain.saveAllPlansToFile(true)
            }

            TabButton {
                objectName: "loginButton"

                name: qsTr("Login")
                source: "qrc:/resources/icons/main_window_menu_sign_in_icon.svg"
                preserveIconColors: true
                changeTab: false
                height: _privateProperties.buttonHeight
                visible: _privateProperties.loggedIn !== 1 && _inputs.signOnMode !== -1
                onClicked: _privateProperties.login()
            }

            TabButton {
                objectName: "logoutButton"

                name: qsTr("Logout")
                source: "qrc:/resources/icons/main_window_menu_sign_out_icon.svg"
                preserveIconColors: true
                changeTab: false
                height: _privateProperties.buttonHeight
                visible: _privateProperties.loggedIn === 1
                onClicked: _privateProperties.logout()
            }

            // The page of the first tab fades in once the sidebar stands.
            Component.onCompleted: {
                controllerTabs.currentTab = _plansButton.name
                _plansButton.state = "Active"
            }
        }

        Column {
            id: _lowerGroup

            anchors.bottom: parent.bottom
            anchors.bottomMargin: 27
            width: parent.width

            TabButton {
                objectName: "docsButton"

                name: qsTr("Docs")
                source: "qrc:/resources/icons/main_window_menu_help_icon.svg"
                preserveIconColors: true
                changeTab: false
                height: _privateProperties.buttonHeight
                visible: _inputs.isZelmora
                trailingReserve: _docsBadge.visible ? _docsBadge.width + 3 : 0
                onClicked: windowControllerMain.openHelp()

                Rectangle {
                    id: _docsBadge
                    objectName: "docsNewBadge"

                    // After the label however long it is in the language.
                    x: Math.max(100, parent.labelRight + 3)
                    anchors.verticalCenter: parent.verticalCenter
                    height: 16
                    width: _newText.implicitWidth + 8
                    radius: height / 2
                    visible: _privateProperties.showNewBadge
                    gradient: Gradient {
                        orientation: Gradient.Horizontal

                        GradientStop { position: 0; color: ZMUIS.ZelmoraTheme.mainFormNewBadgeStartColor }
                        GradientStop { position: 1; color: ZMUIS.ZelmoraTheme.mainFormNewBadgeEndColor }
                    }

                    Text {
                        id: _newText

                        anchors.centerIn: parent
                        color: ZMUIS.ZelmoraTheme.mainFormNewBadgeTextColor
                        font.bold: true
                        font.pixelSize: UI.fnt(10)
                        text: qsTr("New")
                    }
                }
            }

            TabButton {
                objectName: "helperButton"

                name: qsTr("Helper")
                source: "qrc:/resources/icons/ZMWatcherInfo.png"
                changeTab: false
                height: _privateProperties.buttonHeight
                visible: !_inputs.isKalvoren
                onClicked: windowControllerMain.toggleHelper()
            }

            TabButton {
                objectName: "quitButton"

                name: qsTr("Quit")
                source: "qrc:/resources/icons/quit_icon.svg"
                preserveIconColors: true
                changeTab: false
                height: _privateProperties.buttonHeight
                onClicked: windowControllerMain.requestShutdownApp("User chose Quit from sidebar.")
            }
        }
    }

    ZMUIC.ZelmoraElevatedPanel {
        anchors.fill: _header
        shadowVerticalOffset: ZMUIS.ZelmoraTheme.mainFormAppHeaderShadowYOffset
        shadowBlur: ZMUIS.ZelmoraTheme.mainFormAppHeaderShadowBlur
        shadowColor: ZMUIS.ZelmoraTheme.mainFormAppHeaderShadowColor
    }

    Rectangle {
        id: _header
        objectName: "mainFormHeader"

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: _privateProperties.headerHeight
        gradient: Gradient {
            orientation: Gradient.Horizontal

            GradientStop { position: 0; color: ZMUIS.ZelmoraTheme.mainFormAppHeaderLeftGradientColor }
            GradientStop { position: 1; color: ZMUIS.ZelmoraTheme.mainFormAppHeaderRightGradientColor }
        }

        Row {
            anchors.left: parent.left
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10

            Image {
                objectName: "mainFormLogo"

                anchors.verticalCenter: parent.verticalCenter
                source: "qrc:/resources/icons/" + windowControllerMain.applicationName
                        + (_inputs.isKalvoren ? "_white.png" : "_white.svg")
                sourceSize.width: _inputs.isKalvoren ? 50 : 75
                fillMode: Image.PreserveAspectFit
                height: Math.min(implicitHeight, _header.height * 0.7)
                width: implicitHeight > 0 ? implicitWidth * height / implicitHeight : 0
            }

            ZMUIC.ZelmoraLabel {
                objectName: "mainFormTitle"

                anchors.verticalCenter: parent.verticalCenter
                type: ZMUIC.ZelmoraLabel.Type.TypeWindowTitle
                color: ZMUIS.ZelmoraTheme.mainFormTitleColor
                text: Qt.application.displayName
            }
        }

        Text {
            objectName: "mainFormVersion"

            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            color: ZMUIS.ZelmoraTheme.mainFormVersionColor
            opacity: 0.7
            font.pixelSize: UI.fnt(12)
            text: windowControllerMain.appVersion
        }
    }

    Component {
        id: _quickScheduleComponent

        ZMUIW.QuickTimeScheduleWindow {
            objectName: "quickScheduleWindow"

            // The main window, which holds the form.
            transientParent: _itm.Window.window
        }
    }
}
