import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS
import "../Items"

// The Browsers settings tab: how websites are recognised in browsers and
// how hard a browser is dealt with when its website cannot be read or
// blocked, and the add-on download pages. A protected switch can always be
// turned on, but off only while no plan is enabled.
Column {
    id: _tab

    readonly property bool _isWinOS: appWindow ? appWindow.isWinOS : false
    readonly property bool _isMacOS: appWindow ? appWindow.isMacOS : false

    spacing: 16

    SettingsPanel {
        SettingsSwitchRow {
            id: checkboxForceBrowserActivation
            objectName: "checkboxForceBrowserActivation"

            visible: _tab._isWinOS
            lineAbove: false
            setting: "forceBrowserActivation"
            text: qsTr("Force Browser Active When Under Mouse")
            tip: qsTr("This will make any browser window come to the top when you move the mouse over it. Can improve URL detection.")
        }
        SettingsSwitchRow {
            id: checkboxOverrideUrls
            objectName: "checkboxOverrideUrls"

            lineAbove: checkboxForceBrowserActivation.visible
            setting: "overrideUrls"
            text: qsTr("Detect Very Popular Websites By Title Always")
            tip: qsTr("For very popular sites, always detect them by title. (Recommended)")
        }
        SettingsSwitchRow {
            id: checkboxAssumeWebsitesWithNoUrl
            objectName: "checkboxAssumeWebsitesWithNoUrl"

            setting: "assumeWebsitesWithNoUrl"
            text: qsTr("Detect Popular Websites By Title If URL Not Obtained")
            tip: qsTr("For popular sites, detect them by title in case browser does not return URL.")
        }
        SettingsSwitchRow {
            id: checkboxCacheWebsites
            objectName: "checkboxCacheWebsites"

            guard: SettingsSwitchRow.Guard.None
            setting: "cacheWebsites"
            text: qsTr("Cache Recent Website Title/URL")
            tip: qsTr("Cache recently visited website title/URL. Can improve URL detection.")
        }
        SettingsSwitchRow {
            id: checkboxWebsitesWithNoUrl
            objectName: "checkboxWebsitesWithNoUrl"

            setting: "includeBlankUrl"
            text: qsTr("Include Blank URL When Blocking All Websites")
            tip: qsTr("If blocking all websites and URL not obtained, block the site anyway.")
        }
        SettingsSwitchRow {
            id: checkboxBlockBrowsersAsFallback
            objectName: "checkboxBlockBrowsersAsFallback"

            setting: "blockBrowsersAsFallback"
            text: qsTr("Block Browser When Website Block Fails <i>(Caution!)</i>")
            tip: qsTr("Block browser if it does not close the website on command. Use with caution! Might result in lost work.")
        }
        SettingsSwitchRow {
            id: checkboxReloadBrowsersWithNoUrl
            objectName: "checkboxReloadBrowsersWithNoUrl"

            visible: _tab._isWinOS
            setting: "reloadBrowsersWithNoUrl"
            text: qsTr("Reload Browser Tab If URL Not Obtained <i>(Caution!)</i>")
            tip: qsTr("Reload browser tab if it does not return a URL. Safer than blocking browser but still use with caution! Might result in lost work.")
        }
        SettingsSwitchRow {
            id: checkboxBlockBrowsersWithNoUrl
            objectName: "checkboxBlockBrowsersWithNoUrl"

            setting: "blockBrowsersWithNoUrl"
            text: qsTr("Block Browser If URL Not Obtained <i>(Caution!)</i>")
            tip: qsTr("Block browser if it does not return a URL. Use with caution! Might result in lost work.")
        }
        SettingsSwitchRow {
            id: checkboxBlockBrowserIfNoAddon
            objectName: "checkboxBlockBrowserIfNoAddon"

            setting: "blockBrowserIfNoAddon"
            text: qsTr("Block Browser If Addon Not Installed <i>(Caution!)</i>")
            tip: qsTr("Block browser if Addon not installed or enabled. Use with caution! Might result in lost work.")
        }
        SettingsSwitchRow {
            id: checkboxBlockBrowserIfNoAccessibility
            objectName: "checkboxBlockBrowserIfNoAccessibility"

            visible: _tab._isMacOS
            setting: "blockBrowserIfNoAccessibility"
            text: qsTr("Block Browser If Accessibility Not Granted <i>(Caution!)</i>")
            tip: qsTr("Block all browsers when accessibility permission is revoked. Browsers will be blocked until permission is re-enabled in System Settings.")
        }
        SettingsSwitchRow {
            id: checkboxBlockRenamedBrowserWindow
            objectName: "checkboxBlockRenamedBrowserWindow"

            setting: "blockRenamedBrowserWindow"
            text: qsTr("Block Browser If Renamed <i>(Caution!)</i>")
            tip: qsTr("Block browser window if it was renamed. Use with caution! Might result in lost work.")
        }
        SettingsSwitchRow {
            id: checkboxBlockBrowsersSecondary
            objectName: "checkboxBlockBrowsersSecondary"

            visible: _tab._isMacOS
            setting: "blockBrowsersSecondary"
            text: qsTr("Block Secondary Browser Windows <i>(Caution!)</i>")
            tip: qsTr("Allows only ONE browser window to be used at a time.  Secondary windows from the same browser process will be closed.  Use with caution! Might result in lost work.")
        }
        SettingsSeparator {}
        SettingsRowItem {
            objectName: "browserAddonsRow"

            Layout.fillWidth: true
            Layout.preferredHeight: 70
            height: 70
            text: qsTr("Browser Addons")

            Row {
                anchors.right: parent.right
                anchors.rightMargin: 24
                anchors.verticalCenter: parent.verticalCenter
                spacing: 30

                ZMUIC.ZelmoraLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    type: ZMUIC.ZelmoraLabel.Type.TypeNormal
                    size: UI.fnt(12)
                    color: ZMUIS.ZelmoraTheme.v1SettingsRowItemTextColor
                    text: qsTr("Click to install: ")
                }
                ZMDialogButton {
                    objectName: "chromeAddonButton"

                    width: 80
                    height: 30
                    text: qsTr("Chrome")
                    ToolTip.visible: containsMouse
                    ToolTip.text: qsTr("Install our Chrome browser addon.")

                    onClicked: controllerSettings.openChromeAddon()
                }
                ZMDialogButton {
                    objectName: "firefoxAddonButton"

                    width: 80
                    height: 30
                    text: qsTr("Firefox")
                    ToolTip.visible: containsMouse
                    ToolTip.text: qsTr("Install our Firefox browser addon.")

                    onClicked: controllerSettings.openFirefoxAddon()
                }
            }
        }
        // What the add-on adds to the Activity view.
        ZMUIC.ZelmoraLabel {
            objectName: "addonActivityNote"

            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 24
            Layout.bottomMargin: 14
            wrapMode: Text.WordWrap
            type: ZMUIC.ZelmoraLabel.Type.TypeNormal
            size: UI.fnt(12)
            color: ZMUIS.ZelmoraTheme.v1SettingsRowItemTextColor
            text: qsTr("Without the add-on, Activity counts a browser's time under the site its window title names, or else under the browser itself. With the add-on, every page counts under its own address.")
        }
    }
}
