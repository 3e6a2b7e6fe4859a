import QtQuick
import QtTest
import Zelmora.Models.Plan as ZMMFP
import "SettingsChecks.js" as Checks

// The System tab on the real controllers, offscreen: its Linux rows, every
// switch's guard against the plans and "Protect Statistics", the internal
// clock, the recorded history, the plan limit, and the coach's rows and
// answers as far as no account is needed (the cloud's part runs with the
// test cloud, in the settings cloud runner).
SettingsHost {
    id: _host

    SignalSpy {
        id: _errors

        target: windowControllerMain
        signalName: "showError"
    }

    TestCase {
        id: _case

        name: "SystemSettingsTab"
        when: windowShown

        // Every switch shown on Linux, with the guard the tab gives it.
        readonly property var switches: [
            {name: "checkboxProtectProcess", setting: "protectProcess", guard: "off"},
            {name: "checkboxProtectSettings", setting: "protectSettings", guard: "off"},
            {name: "checkboxAggressiveMode", setting: "aggressiveMode", guard: "off"},
            {name: "checkboxBlockTaskManager", setting: "blockTaskManager", guard: "off"},
            {name: "checkboxBlockCommandPrompt", setting: "blockCommandPrompt", guard: "off"},
            {name: "checkboxProtectZelmoraDirs", setting: "protectZelmoraDirs", guard: "off"},
            {name: "checkboxProtectStatistics", setting: "protectStatistics", guard: "off"},
            {name: "checkboxInternalClock", setting: "internalClock", guard: "clock"},
            {name: "checkboxBlockDateTimeChanges", setting: "blockDateTimeChanges", guard: "off"},
            {name: "checkboxProtectUninstallers", setting: "protectUninstallers", guard: "off"},
            {name: "checkboxAlwaysProtectStartup", setting: "alwaysProtectStartup", guard: "off"},
            {name: "checkboxCheckInactiveApps", setting: "checkInactiveApps", guard: "off"},
            {name: "checkboxCheckBackgroundProcesses", setting: "checkBackgroundProcesses", guard: "off"},
            {name: "checkboxCheckSecondaryBrowser", setting: "checkSecondaryBrowser", guard: "off"},
            {name: "checkboxCheckMinimizedBrowser", setting: "checkMinimizedBrowser", guard: "off"},
            {name: "checkboxTrackApps", setting: "trackApps", guard: "statistics"},
            {name: "checkboxTrackWeb", setting: "trackWeb", guard: "statistics"},
            {name: "checkboxTrackBackgroundWins", setting: "trackBackgroundWins", guard: "statistics"},
            {name: "checkboxTrackIncognito", setting: "trackIncognito", guard: "off"},
            {name: "checkboxProtectInstall", setting: "protectInstall", guard: "off"},
            {name: "checkboxProtectSwitchUser", setting: "protectSwitchUser", guard: "off"},
            {name: "checkboxProtectSignOut", setting: "protectSignOut", guard: "off"},
            {name: "checkboxProtectClipboard", setting: "protectClipboard", guard: "off"},
            {name: "checkboxShowDeleteBlockMethod", setting: "showDeleteBlockMethod", guard: "off"},
            {name: "checkboxSelectiveShowTimers", setting: "selectiveShowTimers", guard: "none"},
            {name: "checkboxImportExport", setting: "importExport", guard: "both"}
        ]
        readonly property string planWarning: "Cannot disable this setting while any plan is enabled!"
        readonly property string clockWarning: "Cannot change  this setting while any plan is enabled!"
        readonly property string changeWarning: "Cannot change this setting while any plan is enabled!"
        readonly property string statisticsWarning: "Cannot disable while 'Protect Statistics' is enabled! (Settings->System)"
        readonly property var cloud: windowControllerMain.controllerParseServer
        property var saved: ({})
        property int savedLogin: -1
        // One page serves every row of the guard table.
        property var guardPage: null

        function initTestCase() {
            for (const row of switches)
                saved[row.setting] = controllerSettings[row.setting]
            for (const name of ["maxNumPlans", "anonDataEnabled", "autoCoachFrequency"])
                saved[name] = controllerSettings[name]
            savedLogin = cloud.loggedIn
        }

        function cleanupTestCase() {
            if (guardPage)
                guardPage.destroy()
        }

        function init() {
            settingsRig.clearPlans()
            controllerTabs.currentTab = qsTr("Settings")
            _errors.clear()
        }

        function cleanup() {
            settingsRig.clearPlans()
            for (const name in saved)
                controllerSettings[name] = saved[name]
            cloud.loggedIn = savedLogin
            settingsRig.setCoachLocale("en_US")
        }

        function newTab() {
            const page = Checks.newPage(_case, _host, 2)
            const tab = findChild(page, "blockSettingsTab")
            verify(tab.visible)
            return tab
        }

        function switchOf(tab, name) {
            const found = findChild(tab, name + "Switch")
            verify(found, name)
            return found
        }

        function click(item) {
            Checks.click(_case, item)
        }

        function shownSwitches(item, list) {
            if (item.visible === false)
                return list
            if (item.objectName && item.objectName.endsWith("Switch") && item.checked !== undefined)
                list.push(item.objectName.slice(0, -6))
            for (let i = 0; i < item.children.length; ++i)
                shownSwitches(item.children[i], list)
            return list
        }

        function test_linuxRows() {
            controllerSettings.internalClock = true
            cloud.loggedIn = -1
            const tab = newTab()
            const expected = switches.map(function(row) { return row.name })
            compare(shownSwitches(tab, []), expected)
            // The plan limit and the coach's reports between them and after them.
            verify(findChild(tab, "maxNumPlansRow").visible)
            verify(findChild(tab, "autoCoachRow").visible)
            verify(!findChild(tab, "deleteDataRow").visible)
            verify(!findChild(tab, "developerRow").visible)
            compare(findChild(tab, "checkboxBlockTaskManager").text, "Block Task Manager(s)")
            compare(findChild(tab, "checkboxBlockDateTimeChanges").text,
                    "Block Date & Time Changing (not needed when using Internal Clock)")
            compare(findChild(tab, "checkboxProtectProcess").text, "Protect " + windowControllerMain.applicationDisplayName + " Process")
            controllerSettings.internalClock = false
            compare(findChild(tab, "checkboxBlockDateTimeChanges").text, "Block Date & Time Changing")
        }

        function test_guard_data() {
            const S = ZMMFP.planStatus
            const scenes = [
                {tag: "no plan", status: null, statistics: false},
                {tag: "plan Active", status: S.Active, statistics: false},
                {tag: "no plan, statistics protected", status: null, statistics: true}
            ]
            const rows = []
            for (const row of switches) {
                for (const scene of scenes) {
                    const planOn = scene.status !== null
                    for (const from of [true, false]) {
                        // Switching on asks nothing of the statistics.
                        if (scene.statistics && !from)
                            continue
                        let warning = ""
                        if (from) {
                            if (row.guard === "statistics" && scene.statistics)
                                warning = statisticsWarning
                            else if ((row.guard === "off" || row.guard === "both") && planOn)
                                warning = row.guard === "off" ? planWarning : changeWarning
                            else if (row.guard === "clock" && planOn)
                                warning = clockWarning
                        } else if (row.guard === "both" && planOn) {
                            warning = changeWarning
                        }
                        rows.push({tag: row.setting + (from ? " off, " : " on, ") + scene.tag, name: row.name,
                                   setting: row.setting, from: from, status: scene.status,
                                   statistics: scene.statistics, warning: warning})
                    }
                }
            }
            return rows
        }

        // A click moves the switch and its setting, or keeps both and shows
        // the row's warning; the file follows either way.
        function test_guard(data) {
            controllerSettings[data.setting] = data.from
            controllerSettings.protectStatistics = data.statistics || (data.setting === "protectStatistics" && data.from)
            if (!guardPage) {
                guardPage = _host.pageComponent.createObject(_host)
                tryCompare(guardPage, "opacity", 1)
                guardPage.openTab(2)
            }
            const box = switchOf(findChild(guardPage, "blockSettingsTab"), data.name)
            if (data.status !== null)
                settingsRig.setPlanStatus(data.status)
            compare(box.checked, data.from)
            click(box)
            const moved = data.warning === ""
            compare(controllerSettings[data.setting], moved ? !data.from : data.from)
            compare(box.checked, controllerSettings[data.setting])
            compare(_errors.count, moved ? 0 : 1)
            if (!moved)
                compare(_errors.signalArguments[0][0], data.warning)
            Checks.verifyStored(_case)
        }

        // On with a plan enabled: the two date and time blocks go off with it,
        // although their own switches would refuse; off again is refused.
        function test_internalClockOnTurnsTheDateBlocksOff() {
            controllerSettings.internalClock = false
            controllerSettings.blockDateTimeChanges = true
            controllerSettings.blockPCSettings = true
            const tab = newTab()
            settingsRig.setPlanStatus(ZMMFP.planStatus.Active)
            const dateBlock = switchOf(tab, "checkboxBlockDateTimeChanges")
            click(dateBlock)
            verify(controllerSettings.blockDateTimeChanges)
            compare(_errors.count, 1)
            click(switchOf(tab, "checkboxInternalClock"))
            verify(controllerSettings.internalClock)
            verify(!controllerSettings.blockDateTimeChanges)
            verify(!controllerSettings.blockPCSettings)
            verify(!dateBlock.checked)
            compare(_errors.count, 1)
            Checks.verifyStored(_case)
            click(switchOf(tab, "checkboxInternalClock"))
            verify(controllerSettings.internalClock)
            compare(_errors.count, 2)
            compare(_errors.signalArguments[1][0], clockWarning)
        }

        function test_history_data() {
            return [
                {tag: "the user turns apps, then websites off", how: "user", first: "checkboxTrackApps", second: "checkboxTrackWeb"},
                {tag: "the user turns websites, then apps off", how: "user", first: "checkboxTrackWeb", second: "checkboxTrackApps"},
                {tag: "both set off elsewhere", how: "setters"},
                {tag: "a settings string with both off is loaded", how: "load"}
            ]
        }

        // Only the user's own second switch clears the recorded sessions.
        function test_history(data) {
            controllerSettings.protectStatistics = false
            controllerSettings.trackApps = true
            controllerSettings.trackWeb = true
            const tab = newTab()
            verify(settingsRig.addActivityRows(5))
            const before = settingsRig.activityRows()
            verify(before >= 5)
            if (data.how === "user") {
                click(switchOf(tab, data.first))
                compare(settingsRig.activityRows(), before)
                verify(findChild(tab, "checkboxTrackIncognito").visible)
                click(switchOf(tab, data.second))
                compare(settingsRig.activityRows(), 0)
                verify(!findChild(tab, "checkboxTrackBackgroundWins").visible)
                verify(!findChild(tab, "checkboxTrackIncognito").visible)
            } else if (data.how === "setters") {
                controllerSettings.trackApps = false
                controllerSettings.trackWeb = false
                verify(!switchOf(tab, "checkboxTrackWeb").checked)
                compare(settingsRig.activityRows(), before)
            } else {
                settingsRig.loadRecordingSettings(false, false)
                verify(!controllerSettings.trackApps)
                verify(!controllerSettings.trackWeb)
                compare(settingsRig.activityRows(), before)
            }
            compare(_errors.count, 0)
        }

        // The minimised-browser row goes with the secondary-browser switch and
        // keeps its value; the two statistics rows go with recording.
        function test_conditionalRowsKeepTheirValues() {
            controllerSettings.checkSecondaryBrowser = true
            controllerSettings.checkMinimizedBrowser = true
            controllerSettings.trackIncognito = true
            const tab = newTab()
            const minimized = findChild(tab, "checkboxCheckMinimizedBrowser")
            click(switchOf(tab, "checkboxCheckSecondaryBrowser"))
            verify(!minimized.visible)
            verify(controllerSettings.checkMinimizedBrowser)
            click(switchOf(tab, "checkboxCheckSecondaryBrowser"))
            verify(minimized.visible)
            verify(minimized.box.checked)
            controllerSettings.trackApps = false
            controllerSettings.trackWeb = false
            verify(!findChild(tab, "checkboxTrackIncognito").visible)
            controllerSettings.trackWeb = true
            verify(findChild(tab, "checkboxTrackIncognito").visible)
            verify(controllerSettings.trackIncognito)
        }

        // Read once when built, each step stored, 0 shown as "Unlimited"; the
        // row follows the engine's flag, not the plans' statuses.
        function test_maxNumPlans() {
            controllerSettings.maxNumPlans = 3
            const tab = newTab()
            const spin = findChild(tab, "maxNumPlansSpinBox")
            const row = findChild(tab, "maxNumPlansRow")
            compare(spin.value, 3)
            compare(spin.from, 0)
            compare(spin.to, 100)
            click(spin.up.indicator)
            compare(spin.value, 4)
            compare(controllerSettings.maxNumPlans, 4)
            Checks.verifyStored(_case)
            controllerSettings.maxNumPlans = 9
            compare(spin.value, 4)
            spin.value = 1
            click(spin.down.indicator)
            compare(controllerSettings.maxNumPlans, 0)
            compare(spin.displayText, "Unlimited")
            click(spin.down.indicator)
            compare(spin.value, 0)

            verify(row.enabled)
            settingsRig.setPlanStatus(ZMMFP.planStatus.Active)
            verify(windowControllerMain.isPlanEnabled())
            verify(row.enabled)
            settingsRig.tick()
            verify(windowControllerMain.planEnabled)
            verify(!row.enabled)
            click(spin.up.indicator)
            compare(controllerSettings.maxNumPlans, 0)
            settingsRig.clearPlans()
            settingsRig.tick()
            verify(row.enabled)
        }

        function test_coachRows_data() {
            const rows = []
            for (const login of [-1, 0, 1]) {
                for (const value of [-1, 0, 1]) {
                    rows.push({tag: "login " + login + ", consent " + value, login: login, value: value,
                               consent: login === 1, reports: value !== 0, deletion: login === 1 && value === 0})
                }
            }
            return rows
        }

        // The consent row needs an account; the reports row goes with the
        // consent; the deletion button is offered once it is off.
        function test_coachRows(data) {
            controllerSettings.anonDataEnabled = data.value
            cloud.loggedIn = data.login
            const tab = newTab()
            compare(findChild(tab, "anonDataRow").visible, data.consent)
            compare(findChild(tab, "autoCoachRow").visible, data.reports)
            compare(findChild(tab, "deleteDataRow").visible, data.deletion)
        }

        function test_consentShown_data() {
            return [
                {tag: "not chosen, outside a consent region", value: -1, locale: "en_US", on: true},
                {tag: "not chosen, inside a consent region", value: -1, locale: "de_DE", on: false},
                {tag: "off", value: 0, locale: "en_US", on: false},
                {tag: "on, inside a consent region", value: 1, locale: "fr_FR", on: true}
            ]
        }

        function test_consentShown(data) {
            settingsRig.setCoachLocale(data.locale)
            controllerSettings.anonDataEnabled = data.value
            cloud.loggedIn = 1
            const tab = newTab()
            compare(switchOf(tab, "anonDataRow").checked, data.on)
        }

        function test_autoCoachReports_data() {
            return [
                {tag: "daily", stored: 1, index: 1, text: "Daily"},
                {tag: "weekly", stored: 2, index: 2, text: "Weekly"},
                {tag: "outside the list", stored: 5, index: -1, text: ""}
            ]
        }

        // Read once; a value outside the list shows no text until the user
        // picks a row, and "Off" stores 0 in the coach's file.
        function test_autoCoachReports(data) {
            controllerSettings.anonDataEnabled = 1
            controllerSettings.autoCoachFrequency = data.stored
            const tab = newTab()
            const combo = findChild(tab, "autoCoachComboBox")
            compare(combo.currentIndex, data.index)
            compare(combo.displayText, data.text)
            compare(controllerSettings.autoCoachFrequency, data.stored)
            combo.currentIndex = 0
            compare(controllerSettings.autoCoachFrequency, 0)
            compare(settingsRig.storedCoach("AICoach/autoFrequency"), 0)
        }

        function statusDialog(tab) {
            return findChild(tab, "anonStatusDialog")
        }

        function closeStatus(tab) {
            const dialog = statusDialog(tab)
            dialog.close()
            tryCompare(dialog, "visible", false)
        }

        // Without an account the coach refuses at once: a manual upload shows
        // the fixed connection text, one of its timer shows nothing, and a
        // deletion shows its reason, also over another tab.
        function test_coachAnswersWithoutAnAccount() {
            controllerSettings.anonDataEnabled = 1
            const page = Checks.newPage(_case, _host, 2)
            const tab = findChild(page, "blockSettingsTab")
            tab.developerRow = true
            verify(settingsRig.addActivityRows(2))
            ignoreWarning(/AI Coach: No user ID available for tokenization/)
            click(findChild(tab, "uploadButton"))
            tryCompare(statusDialog(tab), "opened", true)
            compare(statusDialog(tab).text, "Upload failed. Please check your internet connection and try again.")
            closeStatus(tab)

            ignoreWarning(/AI Coach: No user ID available for tokenization/)
            // Refused at once, as the manual one was.
            verify(settingsRig.timedUpload())
            verify(!statusDialog(tab).visible)

            controllerSettings.anonDataEnabled = 0
            cloud.loggedIn = 1
            click(findChild(tab, "deleteDataButton"))
            const confirm = findChild(tab, "deleteDataDialog")
            tryCompare(confirm, "opened", true)
            page.openTab(0)
            confirm.accept()
            tryCompare(statusDialog(tab), "opened", true)
            compare(statusDialog(tab).text, "Failed to delete data: Not logged in")
            compare(statusDialog(tab).parent, _host)
            closeStatus(tab)
        }

        function test_developerRow() {
            controllerSettings.anonDataEnabled = 1
            const tab = newTab()
            tab.developerRow = true
            const row = findChild(tab, "developerRow")
            verify(row.visible)
            click(findChild(tab, "resetOptInButton"))
            compare(controllerSettings.anonDataEnabled, -1)
            tryCompare(statusDialog(tab), "opened", true)
            compare(statusDialog(tab).text, "Opt-in reset. Dialog will re-appear when AI Coach is opened.")
            closeStatus(tab)
            click(findChild(tab, "resetUploadsButton"))
            tryCompare(statusDialog(tab), "opened", true)
            compare(statusDialog(tab).text, "Upload state reset. Next upload will include all historical data.")
            closeStatus(tab)
            controllerOnboarding.currentStep = 2
            click(findChild(tab, "testOnboardingButton"))
            compare(controllerOnboarding.currentStep, 0)
        }

        function test_buildingTheTabsWritesNothing() {
            const before = settingsRig.snapshot()
            const coach = [settingsRig.storedCoach("AICoach/autoFrequency"), settingsRig.storedCoach("AnonymousData/preference")]
            for (const index of [2, 4])
                Checks.newPage(_case, _host, index)
            compare(settingsRig.snapshot(), before)
            compare([settingsRig.storedCoach("AICoach/autoFrequency"), settingsRig.storedCoach("AnonymousData/preference")], coach)
        }
    }
}
