import QtQuick
import QtQuick.Controls
import QtTest
import Zelmora.Models.Plan as ZMMFP
import Zelmora.Models.PlanProtectionHandler as ZMMFPH
import "SettingsChecks.js" as Checks
import "../display/Frames.js" as Frames

// The General tab on the real controllers: the master password and what it
// writes in which order, the update button against the update-service
// stand-in, the confirmed font scale and language, and the rows that
// follow the enabled plans. Every change is read back from settings.ini.
SettingsHost {
    id: _host

    QtObject {
        id: _writes

        property var list: []

        function add(name) {
            list = list.concat([name])
        }
    }

    Connections {
        target: controllerSettings.accessProtection
        function onTypeChanged() { _writes.add("type") }
        function onPasswordChanged() { _writes.add("password") }
        function onRandomLengthChanged() { _writes.add("randomLength") }
    }

    Connections {
        target: controllerSettings
        function onStartMinimizedChanged() { _writes.add("startMinimized") }
    }

    SignalSpy {
        id: _errors

        target: windowControllerMain
        signalName: "showError"
    }

    TestCase {
        id: _case

        name: "GeneralSettingsTab"
        when: windowShown

        readonly property var access: controllerSettings.accessProtection

        function init() {
            settingsRig.clearPlans()
            settingsRig.tick()
            settingsRig.setServiceVersion(settingsRig.runningVersion())
            access.type = ZMMFPH.protectionType.Unprotected
            access.password = ""
            access.randomLength = 0
            controllerSettings.startMinimized = false
            controllerSettings.protectInstall = false
            controllerSettings.latestVersion = ""
            controllerTabs.currentTab = qsTr("Settings")
            _writes.list = []
            _errors.clear()
        }

        function page() {
            return Checks.newPage(_case, _host, 0)
        }

        function child(item, name) {
            const found = findChild(item, name)
            verify(found, name)
            return found
        }

        function verifyStored() {
            Checks.verifyStored(_case)
        }

        function pick(combo, index) {
            combo.currentIndex = index
            combo.activated(index)
        }

        // The middle, in the row's coordinates, of the lines of pixels in
        // the row's [x0, x1) that differ from the row's ground beside them:
        // where its drawn text sits.
        function inkMiddle(image, row, x0, x1) {
            const at = row.mapToItem(_host, 0, 0)
            const ground = image.pixel(at.x + 2, at.y + row.height / 2)
            let top = -1, bottom = -1
            for (let y = 0; y < row.height; ++y) {
                for (let x = x0; x < x1; ++x) {
                    if (!Qt.colorEqual(image.pixel(at.x + x, at.y + y), ground)) {
                        if (top < 0)
                            top = y
                        bottom = y
                        break
                    }
                }
            }
            verify(top >= 0, "the row draws its label")
            return (top + bottom + 1) / 2
        }

        // A row's label is level with its control, and a short choice is
        // shown whole in the 126 px box; a longer German one widens the box.
        function test_rowLabelsLevelAndChoicesWhole_data() {
            // Start at Logon only shows its choice here, so it may be moved.
            return [
                {tag: "Start at Logon, None", combo: "startWithSystemPolicyComboBox", choice: 0},
                {tag: "Start at Logon, Current User", combo: "startWithSystemPolicyComboBox", choice: 1},
                {tag: "Start at Logon, All Users", combo: "startWithSystemPolicyComboBox", choice: 2},
                {tag: "Master Password", combo: "accessPasswordComboBox", choice: -1},
                {tag: "Font Scale", combo: "fontScaleCombobox", choice: -1},
                {tag: "Start at Logon, Current User, German", combo: "startWithSystemPolicyComboBox", choice: 1, language: "de"},
                {tag: "Start at Logon, All Users, German", combo: "startWithSystemPolicyComboBox", choice: 2, language: "de"}
            ]
        }

        function test_rowLabelsLevelAndChoicesWhole(data) {
            try {
                checkRowLevelAndWhole(data)
            } finally {
                languages.setLocaleRequest("en")
            }
        }

        function checkRowLevelAndWhole(data) {
            if (data.language) {
                languages.setLocaleRequest(data.language)
                compare(languages.currentLocale, data.language)
            }
            // The page's tab takes the name of the language it was made in.
            const shown = createTemporaryObject(_host.pageComponent, _host)
            controllerTabs.currentTab = shown.tabName
            tryCompare(shown, "opacity", 1)
            shown.openTab(0)
            const combo = child(shown, data.combo)
            if (data.choice >= 0)
                combo.currentIndex = data.choice
            Frames.drawn(_case, combo)
            verify(!combo.contentItem.truncated, combo.displayText)
            const row = combo.parent
            const label = row.children[0]
            const image = grabImage(_host)
            const labelMiddle = inkMiddle(image, row, label.x, label.x + label.width)
            const comboMiddle = combo.y + combo.height / 2
            verify(Math.abs(labelMiddle - comboMiddle) <= 2,
                   "label at " + labelMiddle + ", control at " + comboMiddle)
        }

        function test_buildingThePageWritesNothing_data() {
            return [
                {tag: "no master password", type: ZMMFPH.protectionType.Unprotected, password: "", length: 0},
                {tag: "password, not minimized", type: ZMMFPH.protectionType.Password, password: "Secret1", length: 0},
                {tag: "random without a length", type: ZMMFPH.protectionType.Random, password: "", length: 0},
                {tag: "enforced", type: ZMMFPH.protectionType.Enforced, password: "", length: 4}
            ]
        }

        function test_buildingThePageWritesNothing(data) {
            access.type = data.type
            access.password = data.password
            access.randomLength = data.length
            const before = settingsRig.snapshot()
            _writes.list = []
            page()
            compare(_writes.list, [])
            compare(settingsRig.snapshot(), before)
        }

        function test_masterPasswordPicks_data() {
            const P = ZMMFPH.protectionType
            return [
                {tag: "Disabled from Random", type: P.Random, length: 6, pick: 0,
                 writes: ["type"], stored: {type: P.Unprotected, password: "", randomLength: 6}, minimized: false},
                {tag: "Random with a stored length", type: P.Unprotected, length: 6, pick: 1,
                 writes: ["type"], stored: {type: P.Random, password: "", randomLength: 6}, minimized: false},
                {tag: "Random without a length", type: P.Unprotected, length: 0, pick: 1,
                 writes: ["type", "randomLength", "startMinimized"], stored: {type: P.Random, password: "", randomLength: 1},
                 minimized: true},
                {tag: "Password from a set password", type: P.Password, password: "Secret1", length: 0, pick: 2,
                 writes: ["type", "password"], stored: {type: P.Unprotected, password: "", randomLength: 0}, minimized: false},
                {tag: "Disabled keeps the password", type: P.Password, password: "Secret1", length: 0, pick: 0,
                 writes: ["type"], stored: {type: P.Unprotected, password: "Secret1", randomLength: 0}, minimized: false}
            ]
        }

        function test_masterPasswordPicks(data) {
            access.type = data.type
            access.password = data.password || ""
            access.randomLength = data.length
            const shown = page()
            const combo = child(shown, "accessPasswordComboBox")
            _writes.list = []
            pick(combo, data.pick)
            compare(_writes.list, data.writes)
            compare(settingsRig.storedAccess(), data.stored)
            compare(controllerSettings.startMinimized, data.minimized)
            verifyStored()
            compare(child(shown, "spinBoxRandomPasswordLen").visible, data.pick === 1)
            compare(child(shown, "textInputCustomPwd").visible, data.pick === 2)
            if (data.pick === 1)
                compare(child(shown, "spinBoxRandomPasswordLen").value, Math.max(1, data.length))
        }

        // Typed fields: a match protects at once, in the order password, type,
        // Start Minimized; a field that stops matching turns it off.
        function test_passwordFields() {
            const shown = page()
            const combo = child(shown, "accessPasswordComboBox")
            const first = child(shown, "textInputCustomPwd")
            const repeat = child(shown, "textInputCustomPwdRepeat")
            const label = child(shown, "passwordMatchLabel")
            pick(combo, 2)
            compare(first.text, "")
            compare(label.text, "Passwords don't match")
            _writes.list = []
            first.text = "Secret1"
            compare(_writes.list, [])
            repeat.text = "Secret1"
            compare(label.text, "Passwords match")
            compare(_writes.list, ["password", "type", "startMinimized"])
            compare(settingsRig.storedAccess(), {type: ZMMFPH.protectionType.Password, password: "Secret1", randomLength: 0})
            verify(controllerSettings.isMasterPasswordSet())
            verifyStored()
            _writes.list = []
            repeat.text = "Secret12"
            compare(_writes.list, ["type"])
            compare(settingsRig.storedAccess(), {type: ZMMFPH.protectionType.Unprotected, password: "Secret1", randomLength: 0})
            verify(!controllerSettings.isMasterPasswordSet())
            // Matching again stores the new text.
            first.text = "Secret12"
            compare(settingsRig.storedAccess(), {type: ZMMFPH.protectionType.Password, password: "Secret12", randomLength: 0})
        }

        function test_randomLengthSpinBox() {
            access.randomLength = 5
            const shown = page()
            pick(child(shown, "accessPasswordComboBox"), 1)
            const spin = child(shown, "spinBoxRandomPasswordLen")
            compare(spin.value, 5)
            _writes.list = []
            controllerSettings.startMinimized = false
            _writes.list = []
            spin.increase()
            spin.valueModified()
            compare(_writes.list, ["randomLength", "startMinimized"])
            compare(settingsRig.storedAccess(), {type: ZMMFPH.protectionType.Random, password: "", randomLength: 6})
            verify(controllerSettings.startMinimized)
            verifyStored()
        }

        function test_storedTypeShown_data() {
            const P = ZMMFPH.protectionType
            return [
                {tag: "Unprotected", type: P.Unprotected, text: "Disabled", gated: false},
                {tag: "Random", type: P.Random, text: "Random Chars", gated: true},
                {tag: "Password", type: P.Password, text: "Password", gated: true},
                {tag: "Enforced", type: P.Enforced, text: "Disabled", gated: true}
            ]
        }

        // Start Minimized shows on and refuses while any type is set.
        function test_storedTypeShown(data) {
            access.type = data.type
            access.password = "Secret1"
            access.randomLength = 4
            const shown = page()
            compare(child(shown, "accessPasswordComboBox").displayText, data.text)
            const minimized = child(shown, "checkboxStartMinimized")
            compare(minimized.checked, data.gated)
            compare(minimized.enabled, !data.gated)
            compare(minimized.ToolTip.text, data.gated ? "Start Minimized is required when using a Master Password."
                                                       : "When enabled Zelmora will start up hidden. You can click the tray icon to show it.")
            if (!data.gated) {
                mouseClick(minimized)
                verify(controllerSettings.startMinimized)
                verifyStored()
                mouseClick(minimized)
                verify(!controllerSettings.startMinimized)
                verifyStored()
            }
        }

        function test_updateButtonText_data() {
            return [
                {tag: "idle", state: {}, text: "Check Now"},
                {tag: "checking", state: {isCheckingUpdate: true, latestVersion: "9.0.0.1"}, text: "Checking..."},
                {tag: "downloading", state: {isUpdateDownloading: true, latestVersion: "9.0.0.1"}, text: "Downloading..."},
                {tag: "installing", state: {isUpdateInstalling: true, latestVersion: "9.0.0.1"}, text: "Installing..."},
                {tag: "found", state: {latestVersion: "9.0.0.1"}, text: "Install"}
            ]
        }

        function test_updateButtonText(data) {
            const shown = page()
            const button = child(shown, "buttonCheckUpdates")
            compare(button.text, "Check Now")
            for (const key in data.state)
                controllerSettings[key] = data.state[key]
            compare(button.text, data.text)
            compare(child(shown, "updateLabel").text, data.state.latestVersion ? "Update available: 9.0.0.1" : "")
            controllerSettings.isCheckingUpdate = false
            controllerSettings.isUpdateDownloading = false
            controllerSettings.isUpdateInstalling = false
            controllerSettings.latestVersion = ""
            compare(button.text, "Check Now")
        }

        function test_updateButtonClicks_data() {
            return [
                {tag: "Check Now, nothing newer", service: "running", shift: false, ends: "Check Now", latest: ""},
                {tag: "Shift: the running version offered", service: "running", shift: true, ends: "Install", latest: "running"},
                {tag: "Check Now, a newer version", service: "99.0.0.1", shift: false, ends: "Install", latest: "99.0.0.1"}
            ]
        }

        function test_updateButtonClicks(data) {
            const version = data.service === "running" ? settingsRig.runningVersion() : data.service
            settingsRig.setServiceVersion(version)
            const shown = page()
            const button = child(shown, "buttonCheckUpdates")
            const checks = settingsRig.serviceRequests("/download/version_linux.txt")
            mouseClick(button, button.width / 2, button.height / 2, Qt.LeftButton, data.shift ? Qt.ShiftModifier : Qt.NoModifier)
            compare(button.text, "Checking...")
            tryCompare(button, "text", data.ends)
            compare(settingsRig.serviceRequests("/download/version_linux.txt"), checks + 1)
            compare(controllerSettings.latestVersion, data.latest === "running" ? version : data.latest)
            // A click while it checks does nothing.
            controllerSettings.isCheckingUpdate = true
            mouseClick(button)
            controllerSettings.isCheckingUpdate = false
            compare(settingsRig.serviceRequests("/download/version_linux.txt"), checks + 1)
        }

        function test_busyButtonIgnoresClicks_data() {
            const rows = []
            for (const state of ["isCheckingUpdate", "isUpdateDownloading", "isUpdateInstalling"]) {
                for (const shift of [false, true])
                    rows.push({tag: state + (shift ? ", Shift" : ""), state: state, shift: shift})
            }
            return rows
        }

        // While the updater is busy neither click starts a check or a download.
        function test_busyButtonIgnoresClicks(data) {
            const shown = page()
            const button = child(shown, "buttonCheckUpdates")
            controllerSettings.latestVersion = "99.0.0.1"
            controllerSettings[data.state] = true
            const text = button.text
            verify(text !== "Install" && text !== "Check Now")
            const checks = settingsRig.serviceRequests("/download/version_linux.txt")
            const downloads = settingsRig.serviceRequests("/Zelmora.bin")
            mouseClick(button, button.width / 2, button.height / 2, Qt.LeftButton, data.shift ? Qt.ShiftModifier : Qt.NoModifier)
            compare(button.text, text)
            controllerSettings[data.state] = false
            compare(button.text, "Install")
            compare(settingsRig.openServiceRequests(), [])
            compare(settingsRig.serviceRequests("/download/version_linux.txt"), checks)
            compare(settingsRig.serviceRequests("/Zelmora.bin"), downloads)
            compare(_errors.count, 0)
        }

        function test_installClick_data() {
            return [
                {tag: "no protection, plan on", protect: false, status: ZMMFP.planStatus.Active, refused: false},
                {tag: "protected, plans off", protect: true, status: ZMMFP.planStatus.Disabled, refused: false},
                {tag: "protected, plan on", protect: true, status: ZMMFP.planStatus.Active, refused: true},
                {tag: "protected, plan undefined", protect: true, status: ZMMFP.planStatus.Undefined, refused: true}
            ]
        }

        // "Install" downloads unless the install protection holds while a
        // plan is enabled; the stand-in has no installer, so it ends on Install.
        function test_installClick(data) {
            const shown = page()
            const button = child(shown, "buttonCheckUpdates")
            controllerSettings.protectInstall = data.protect
            settingsRig.setPlanStatus(data.status)
            controllerSettings.latestVersion = "99.0.0.1"
            compare(button.text, "Install")
            const downloads = settingsRig.serviceRequests("/Zelmora.bin")
            mouseClick(button)
            if (data.refused) {
                compare(_errors.count, 1)
                compare(_errors.signalArguments[0][0], "Updates protected while plans enabled (Settings->System)")
                compare(button.text, "Install")
                compare(settingsRig.serviceRequests("/Zelmora.bin"), downloads)
                return
            }
            compare(_errors.count, 0)
            compare(button.text, "Downloading...")
            tryCompare(button, "text", "Install")
            compare(settingsRig.serviceRequests("/Zelmora.bin"), downloads + 1)
            // Shift-click on Install does nothing.
            mouseClick(button, button.width / 2, button.height / 2, Qt.LeftButton, Qt.ShiftModifier)
            compare(button.text, "Install")
        }

        function test_fontScaleConfirmed_data() {
            return [
                {tag: "Accept", answer: "Accept"},
                {tag: "Cancel", answer: "Cancel"}
            ]
        }

        function test_fontScaleConfirmed(data) {
            const before = UI.fontScaleLevel
            const shown = page()
            const combo = child(shown, "fontScaleCombobox")
            const dialog = child(shown, "fontScaleWarningDialog")
            const target = before === 2 ? 1 : 2
            pick(combo, target)
            tryCompare(dialog, "opened", true)
            compare(dialog.title, "Warning")
            compare(UI.fontScaleLevel, before)
            if (data.answer === "Accept")
                dialog.accept()
            else
                dialog.reject()
            tryCompare(dialog, "visible", false)
            const level = data.answer === "Accept" ? target : before
            compare(UI.fontScaleLevel, level)
            compare(combo.currentIndex, level)
            compare(Number(settingsRig.stored("Common/FontScale") || 0), level)
            UI.fontScaleLevel = 0
        }

        function test_languageConfirmed_data() {
            return [
                {tag: "Accept", answer: "Accept"},
                {tag: "Cancel", answer: "Cancel"}
            ]
        }

        function test_languageConfirmed(data) {
            const shown = page()
            const combo = child(shown, "languageCombobox")
            const dialog = child(shown, "languageWarningDialog")
            verify(combo.count > 1)
            compare(combo.currentValue, "en")
            pick(combo, 1)
            const picked = combo.currentValue
            tryCompare(dialog, "opened", true)
            if (data.answer === "Accept")
                dialog.accept()
            else
                dialog.reject()
            tryCompare(dialog, "visible", false)
            const locale = data.answer === "Accept" ? picked : "en"
            compare(languages.currentLocale, locale)
            compare(combo.currentValue, locale)
            if (data.answer === "Accept")
                compare(settingsRig.stored("Common/Locale"), picked)
            languages.setLocaleRequest("en")
        }

        function test_combosWriteEveryChange_data() {
            return [
                {tag: "Update Channel", name: "updateChannelComboBox", property: "updateChannel", index: 1, value: 1, key: "Updates/channel"},
                {tag: "Update Method", name: "checkboxUpdateMethod", property: "updateMethod", index: 1, value: 1},
                {tag: "Next Day Offset Hours", name: "checkboxNextDayOffsetHours", property: "nextDayOffsetHours", index: 2, value: 2}
            ]
        }

        function test_combosWriteEveryChange(data) {
            const saved = controllerSettings[data.property]
            const shown = page()
            const combo = child(shown, data.name)
            compare(combo.currentIndex, saved)
            combo.currentIndex = data.index
            compare(controllerSettings[data.property], data.value)
            verifyStored()
            if (data.key)
                compare(Number(settingsRig.stored(data.key)), data.value)
            combo.currentIndex = saved
            compare(controllerSettings[data.property], saved)
            verifyStored()
        }

        // The hours a day may start at are fixed words in every language;
        // a switch keeps the hour chosen.
        function test_dayStartHoursStayInEveryLanguage_data() {
            return [{tag: "de"}, {tag: "ja"}]
        }

        function test_dayStartHoursStayInEveryLanguage(data) {
            const saved = controllerSettings.nextDayOffsetHours
            const combo = child(page(), "checkboxNextDayOffsetHours")
            const hours = ["Midnight", "1AM", "2AM", "3AM", "4AM"]
            combo.currentIndex = 3
            try {
                languages.setLocaleRequest(data.tag)
                compare([0, 1, 2, 3, 4].map(i => combo.textAt(i)), hours)
                compare(combo.currentIndex, 3)
                compare(combo.displayText, "3AM")
                compare(controllerSettings.nextDayOffsetHours, 3)
            } finally {
                languages.setLocaleRequest("en")
                combo.currentIndex = saved
            }
            compare([0, 1, 2, 3, 4].map(i => combo.textAt(i)), hours)
        }

        function test_rowsWhilePlansRun_data() {
            return [
                {tag: "no plan, Prompt", status: ZMMFP.planStatus.Disabled, method: 0, methodEnabled: true, offsetEnabled: true},
                {tag: "no plan, Automatic", status: ZMMFP.planStatus.Expired, method: 1, methodEnabled: true, offsetEnabled: true},
                {tag: "plan on, Prompt", status: ZMMFP.planStatus.Active, method: 0, methodEnabled: true, offsetEnabled: false},
                {tag: "plan on, Automatic", status: ZMMFP.planStatus.Paused, method: 1, methodEnabled: false, offsetEnabled: false}
            ]
        }

        function test_rowsWhilePlansRun(data) {
            controllerSettings.updateMethod = data.method
            const shown = page()
            settingsRig.setPlanStatus(data.status)
            settingsRig.tick()
            compare(windowControllerMain.planEnabled, data.status !== ZMMFP.planStatus.Disabled && data.status !== ZMMFP.planStatus.Expired)
            const method = child(shown, "checkboxUpdateMethod")
            compare(method.enabled, data.methodEnabled)
            compare(child(shown, "checkboxNextDayOffsetHours").enabled, data.offsetEnabled)
            // From Prompt to Automatic is allowed; then it locks.
            if (data.methodEnabled && data.method === 0) {
                method.currentIndex = 1
                compare(controllerSettings.updateMethod, 1)
                compare(method.enabled, !windowControllerMain.planEnabled)
            }
            settingsRig.clearPlans()
            settingsRig.tick()
            controllerSettings.updateMethod = 0
        }

        // With a plan enabled the week start can be chosen once.
        function test_startOfWeekChosenOnce() {
            verify(!controllerSettings.startOfWeekUserSet)
            const shown = page()
            const combo = child(shown, "startOfWeekComboBox")
            settingsRig.setPlanStatus(ZMMFP.planStatus.Active)
            settingsRig.tick()
            verify(windowControllerMain.planEnabled)
            verify(combo.enabled)
            const other = controllerSettings.startOfWeek === 0 ? 2 : 1
            combo.currentIndex = other
            compare(controllerSettings.startOfWeek, combo.days[other])
            compare(Number(settingsRig.stored("Common/StartOfWeek")), combo.days[other])
            verify(controllerSettings.startOfWeekUserSet)
            verify(!combo.enabled)
            settingsRig.clearPlans()
            settingsRig.tick()
            verify(combo.enabled)
            combo.currentIndex = 0
            compare(controllerSettings.startOfWeek, 6)
            compare(utilsFunctions.startOfWeek, 6)
        }

        function test_switches_data() {
            return [
                {tag: "Dark Theme", name: "checkboxDarkTheme"},
                {tag: "Backup Settings Daily", name: "checkboxBackupSettingsDaily", property: "backupSettingsDaily"},
                {tag: "Use 24 Hour Clock", name: "checkboxMilitaryTime", property: "militaryTime"}
            ]
        }

        function test_switches(data) {
            if (!data.property)
                UI.nightMode = -1
            const shown = page()
            const box = child(shown, data.name)
            const read = function() { return data.property ? controllerSettings[data.property] : UI.nightMode }
            const start = read()
            compare(box.checked, data.property ? start : false)
            mouseClick(box)
            compare(read(), data.property ? !start : 1)
            mouseClick(box)
            compare(read(), data.property ? start : 0)
            if (data.property)
                verifyStored()
            else
                compare(Number(settingsRig.stored("Common/NightMode")), 0)
        }

        // A found version is forgotten with the channel; the button follows
        // the new channel's check.
        function test_channelChangeWhileInstallShown() {
            settingsRig.setServiceVersion(settingsRig.runningVersion())
            const shown = page()
            const button = child(shown, "buttonCheckUpdates")
            controllerSettings.latestVersion = "99.0.0.1"
            compare(button.text, "Install")
            const checks = settingsRig.serviceRequests("/download/fast/version_linux.txt")
            const combo = child(shown, "updateChannelComboBox")
            combo.currentIndex = 1
            compare(controllerSettings.latestVersion, "")
            compare(button.text, "Checking...")
            tryCompare(button, "text", "Check Now")
            compare(settingsRig.serviceRequests("/download/fast/version_linux.txt"), checks + 1)
            combo.currentIndex = 0
            tryCompare(button, "text", "Check Now")
            compare(controllerSettings.updateChannel, 0)
        }

        // Without a log file there is nothing to turn off.
        function test_versionRowWithoutALog() {
            const shown = page()
            verify(!windowControllerMain.loggingActive)
            verify(!child(shown, "loggingLabel").visible)
            verify(!child(shown, "loggingOffLink").visible)
            compare(child(shown, "versionLabel").text, "Version " + windowControllerMain.appVersion)
        }

        function test_startAtLogonFixedOnLinux() {
            const shown = page()
            const combo = child(shown, "startWithSystemPolicyComboBox")
            verify(!combo.enabled)
            compare(combo.currentValue, controllerSettings.startWithSystemPolicy)
        }
    }
}
