import QtQuick
import QtTest
import Zelmora.Models.Plan as ZMMFP
import "qrc:/QML/Items"
import "SettingsChecks.js" as Checks

// The Browsers tab on the real controllers: eight switches on Linux, the
// protected ones refused off while any plan is enabled (its status neither
// Disabled nor Expired, Undefined included), the free one both ways; every
// move read back from settings.ini.
SettingsHost {
    id: _host

    SignalSpy {
        id: _errors

        target: windowControllerMain
        signalName: "showError"
    }

    TestCase {
        id: _case

        name: "BrowserSettingsTab"
        when: windowShown

        readonly property var protectedSwitches: [
            {name: "checkboxOverrideUrls", setting: "overrideUrls"},
            {name: "checkboxAssumeWebsitesWithNoUrl", setting: "assumeWebsitesWithNoUrl"},
            {name: "checkboxWebsitesWithNoUrl", setting: "includeBlankUrl"},
            {name: "checkboxBlockBrowsersAsFallback", setting: "blockBrowsersAsFallback"},
            {name: "checkboxBlockBrowsersWithNoUrl", setting: "blockBrowsersWithNoUrl"},
            {name: "checkboxBlockBrowserIfNoAddon", setting: "blockBrowserIfNoAddon"},
            {name: "checkboxBlockRenamedBrowserWindow", setting: "blockRenamedBrowserWindow"}
        ]

        function init() {
            settingsRig.clearPlans()
            controllerTabs.currentTab = qsTr("Settings")
            _errors.clear()
        }

        function switchOf(page, name) {
            const found = findChild(page, name + "Switch")
            verify(found, name)
            return found
        }

        function shownSwitches(item, list) {
            if (item.visible === false)
                return list
            if (item.objectName && item.objectName.endsWith("Switch") && item.checked !== undefined)
                list.push(item.objectName)
            for (let i = 0; i < item.children.length; ++i)
                shownSwitches(item.children[i], list)
            return list
        }

        function test_linuxShowsEightSwitches() {
            const page = Checks.newPage(_case, _host, 1)
            const tab = findChild(page, "browserSettingsTab")
            verify(tab.visible)
            compare(shownSwitches(tab, []),
                    ["checkboxOverrideUrlsSwitch", "checkboxAssumeWebsitesWithNoUrlSwitch", "checkboxCacheWebsitesSwitch",
                     "checkboxWebsitesWithNoUrlSwitch", "checkboxBlockBrowsersAsFallbackSwitch",
                     "checkboxBlockBrowsersWithNoUrlSwitch", "checkboxBlockBrowserIfNoAddonSwitch",
                     "checkboxBlockRenamedBrowserWindowSwitch"])
            verify(findChild(tab, "browserAddonsRow").visible)
            compare(findChild(tab, "browserAddonsRow").height, 70)
            // The first shown row has no line above it.
            verify(!findChild(tab, "checkboxOverrideUrls").lineAbove)
        }

        function test_protectedSwitch_data() {
            const S = ZMMFP.planStatus
            const statuses = [
                {tag: "none", status: null, offAllowed: true},
                {tag: "Disabled", status: S.Disabled, offAllowed: true},
                {tag: "Expired", status: S.Expired, offAllowed: true},
                {tag: "Undefined", status: S.Undefined, offAllowed: false},
                {tag: "Active", status: S.Active, offAllowed: false},
                {tag: "Standby", status: S.Standby, offAllowed: false},
                {tag: "Idle", status: S.Idle, offAllowed: false},
                {tag: "Paused", status: S.Paused, offAllowed: false},
                {tag: "Break", status: S.Break, offAllowed: false}
            ]
            const rows = []
            for (const sw of protectedSwitches)
                for (const st of statuses)
                    rows.push({tag: sw.setting + ", plan " + st.tag, name: sw.name, setting: sw.setting,
                               status: st.status, offAllowed: st.offAllowed})
            return rows
        }

        // On always; off only while no plan is enabled, else the warning and no write.
        function test_protectedSwitch(data) {
            controllerSettings[data.setting] = false
            const page = Checks.newPage(_case, _host, 1)
            const box = switchOf(page, data.name)
            if (data.status !== null)
                settingsRig.setPlanStatus(data.status)
            mouseClick(box)
            verify(controllerSettings[data.setting])
            verify(box.checked)
            Checks.verifyStored(_case)
            compare(_errors.count, 0)
            mouseClick(box)
            compare(controllerSettings[data.setting], !data.offAllowed)
            compare(box.checked, !data.offAllowed)
            Checks.verifyStored(_case)
            compare(_errors.count, data.offAllowed ? 0 : 1)
            if (!data.offAllowed)
                compare(_errors.signalArguments[0][0], "Cannot disable this setting while any plan is enabled!")
            settingsRig.clearPlans()
            controllerSettings[data.setting] = false
        }

        function test_cacheSwitchIsFree_data() {
            return [
                {tag: "no plan", status: null},
                {tag: "plan Active", status: ZMMFP.planStatus.Active}
            ]
        }

        function test_cacheSwitchIsFree(data) {
            controllerSettings.cacheWebsites = true
            const page = Checks.newPage(_case, _host, 1)
            const box = switchOf(page, "checkboxCacheWebsites")
            if (data.status !== null)
                settingsRig.setPlanStatus(data.status)
            mouseClick(box)
            verify(!controllerSettings.cacheWebsites)
            Checks.verifyStored(_case)
            mouseClick(box)
            verify(controllerSettings.cacheWebsites)
            Checks.verifyStored(_case)
            compare(_errors.count, 0)
        }

        function test_switchFollowsItsSetting() {
            controllerSettings.blockRenamedBrowserWindow = false
            const page = Checks.newPage(_case, _host, 1)
            const box = switchOf(page, "checkboxBlockRenamedBrowserWindow")
            settingsRig.setPlanStatus(ZMMFP.planStatus.Active)
            controllerSettings.blockRenamedBrowserWindow = true
            verify(box.checked)
            controllerSettings.blockRenamedBrowserWindow = false
            verify(!box.checked)
            compare(_errors.count, 0)
        }

        function test_buildingThePageWritesNothing() {
            const before = settingsRig.snapshot()
            Checks.newPage(_case, _host, 1)
            compare(settingsRig.snapshot(), before)
        }
    }
}
