import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Components.Generic as ZMUICG
import Zelmora.UI.Style as ZMUIS
import "../Items"

// The Settings tab: an inner tab bar over one scrolling area that shows the
// selected tab's column, and the restart warning the tabs share. There is no
// Save button: every control writes its setting when the user changes it.
// The tabs are made the first time the page shows, and kept from then on.
TabContents {
    id: root

    // Opens the page's content if it is not there yet.
    function openTab(index) {
        opened = true
        _content.item.openTab(index)
    }

    // The General tab's update button takes its text from the updater.
    function updateLatestVersionButton() {
        if (_content.item)
            _content.item.updateLatestVersionButton()
    }

    tabName: qsTr("Settings")

    Loader {
        id: _content
        objectName: "settingsPageContent"

        anchors.fill: parent
        active: root.opened
        sourceComponent: Component {
            Item {
                function openTab(index) {
                    bar.currentIndex = index
                }

                function updateLatestVersionButton() {
                    generalSettingsTab.updateLatestVersionButton()
                }

                Component.onCompleted: {
                    notificationSettingsTab.separatorThreshold = controllerSettings.notificationsSeparator / 60
                    notificationSettingsTab.separatorAbove = controllerSettings.notificationsSeparatorAbove / 60
                    notificationSettingsTab.separatorBelow = controllerSettings.notificationsSeparatorBelow / 60
                    // The load above is not a change of the user's.
                    notificationSettingsTab.intervalsLoaded = true
                    updateLatestVersionButton()
                }

                Rectangle {
                    anchors.fill: parent
                    color: ZMUIS.ZelmoraTheme.settingsPageBackgroundColor
                }

                Connections {
                    function onIsCheckingUpdateChanged() { generalSettingsTab.updateLatestVersionButton() }
                    function onLatestVersionChanged() { generalSettingsTab.updateLatestVersionButton() }
                    function onIsUpdateReadyChanged() { generalSettingsTab.updateLatestVersionButton() }
                    function onIsUpdateDownloadingChanged() { generalSettingsTab.updateLatestVersionButton() }
                    function onIsUpdateInstallingChanged() { generalSettingsTab.updateLatestVersionButton() }

                    target: controllerSettings
                }

                ZMUIC.ZelmoraTabBar {
                    id: bar
                    objectName: "settingsTabBar"

                    readonly property var _cloud: windowControllerMain.controllerParseServer
                    readonly property bool _loggedIn: _cloud !== null && _cloud.loggedIn === 1
                    readonly property bool _accountabilityShown: !windowControllerMain.isParvenel && !windowControllerMain.isKalvoren
                                                                 && _loggedIn

                    // A selected tab that still exists stays selected.
                    function rebuildTabs() {
                        const previous = currentIndex
                        _barModel.clear()
                        _barModel.append({title: qsTr("General")})
                        _barModel.append({title: qsTr("Browsers")})
                        _barModel.append({title: qsTr("System")})
                        _barModel.append({title: qsTr("Notification")})
                        if (_accountabilityShown)
                            _barModel.append({title: qsTr("Accountability")})
                        if (!_loggedIn)
                            _barModel.append({title: qsTr("Sync")})
                        currentIndex = previous >= 0 && previous < _barModel.count ? previous : 0
                    }

                    y: 25
                    width: parent.width
                    height: 40
                    underlineColor: ZMUIS.ZelmoraTheme.tabBarUnderlineColor
                    highlightColor: ZMUIS.ZelmoraTheme.tabBarHighlightColor

                    Component.onCompleted: rebuildTabs()
                    onCurrentIndexChanged: flickable.contentY = 0

                    Repeater {
                        model: ListModel {
                            id: _barModel
                        }

                        ZMUIC.ZelmoraTabButton {
                            required property string title

                            text: title
                            height: bar.height
                            fontSize: UI.fnt(14)
                            textColor: ZMUIS.ZelmoraTheme.tabButtonTextColor
                        }
                    }

                    Connections {
                        function onLoggedInChanged() {
                            bar.rebuildTabs()
                        }

                        target: bar._cloud
                    }
                    // The tab names are copied into the model: a new language fills it anew.
                    Connections {
                        function onCurrentLocaleChanged() {
                            bar.rebuildTabs()
                        }

                        target: typeof languages !== "undefined" ? languages : null
                    }
                }

                Flickable {
                    id: flickable
                    objectName: "settingsFlickable"

                    anchors.top: bar.bottom
                    anchors.topMargin: 3
                    anchors.left: parent.left
                    anchors.leftMargin: -10
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    contentWidth: width
                    contentHeight: 1600

                    ScrollBar.vertical: ZMUICG.ZelmoraScrollBar {
                        width: 16
                        policy: ScrollBar.AlwaysOn
                        showOnlyIfActive: false
                    }

                    // The six tabs' columns; at most one is visible.
                    GeneralSettingsTab {
                        id: generalSettingsTab
                        objectName: "generalSettingsTab"

                        anchors.top: parent.top
                        anchors.topMargin: 26
                        anchors.left: parent.left
                        anchors.leftMargin: 10
                        anchors.right: parent.right
                        anchors.rightMargin: 25
                        spacing: 16
                        visible: bar.currentIndex === 0
                    }

                    BrowserSettingsTab {
                        id: browserSettingsTab
                        objectName: "browserSettingsTab"

                        anchors.top: parent.top
                        anchors.topMargin: 26
                        anchors.left: parent.left
                        anchors.leftMargin: 10
                        anchors.right: parent.right
                        anchors.rightMargin: 25
                        spacing: 16
                        visible: bar.currentIndex === 1
                    }

                    SystemSettingsTab {
                        id: blockSettingsTab
                        objectName: "blockSettingsTab"

                        anchors.top: parent.top
                        anchors.topMargin: 26
                        anchors.left: parent.left
                        anchors.leftMargin: 10
                        anchors.right: parent.right
                        anchors.rightMargin: 25
                        spacing: 16
                        visible: bar.currentIndex === 2
                    }

                    NotificationSettingsTab {
                        id: notificationSettingsTab
                        objectName: "notificationSettingsTab"

                        anchors.top: parent.top
                        anchors.topMargin: 26
                        anchors.left: parent.left
                        anchors.leftMargin: 10
                        anchors.right: parent.right
                        anchors.rightMargin: 25
                        spacing: 16
                        visible: bar.currentIndex === 3
                    }

                    AccountabilitySettingsTab {
                        id: accountabilitySettingsTab
                        objectName: "accountabilitySettingsTab"

                        anchors.top: parent.top
                        anchors.topMargin: 26
                        anchors.left: parent.left
                        anchors.leftMargin: 10
                        anchors.right: parent.right
                        anchors.rightMargin: 25
                        spacing: 16
                        visible: bar.currentIndex === 4 && bar._accountabilityShown
                    }

                    SyncSettingsTab {
                        id: synchronizationSettingsTab
                        objectName: "synchronizationSettingsTab"

                        anchors.top: parent.top
                        anchors.topMargin: 26
                        anchors.left: parent.left
                        anchors.leftMargin: 10
                        anchors.right: parent.right
                        anchors.rightMargin: 25
                        spacing: 16
                        visible: bar.currentIndex === 4 && !bar._loggedIn
                    }
                }

                SettingsDialog {
                    id: warnDlg
                    objectName: "warnDlg"

                    property var onAcceptedAction: null

                    title: qsTr("Warning")
                    text: qsTr("Zelmora may need to restart in order to make this change.")
                    buttonRows: [
                        {type: ZMUIC.ZelmoraDialog.TypeNormal, role: DialogButtonBox.AcceptRole, text: qsTr("OK")},
                        {type: ZMUIC.ZelmoraDialog.TypeFlat, role: DialogButtonBox.RejectRole, text: qsTr("Cancel")}
                    ]

                    // Taken off before it runs: each confirmation runs the last action once.
                    onAccepted: {
                        const action = onAcceptedAction
                        onAcceptedAction = null
                        if (typeof action === "function")
                            action()
                    }
                    onRejected: onAcceptedAction = null
                }
            }
        }
    }
}
