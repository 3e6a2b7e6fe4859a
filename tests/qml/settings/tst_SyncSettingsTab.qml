import QtQuick
import QtTest
import Zelmora.Models.Plan as ZMMFP
import Zelmora.Controllers.WindowControllerMain as ZMCWCM
import "SettingsChecks.js" as Checks

// The Sync tab on the real main controller and its folder sync, with real
// temporary folders; the set-up's boxes and folder chooser are answered
// through the main controller's seam. Each way the set-up can end, sync
// off again while plans run, and the direction's enabled state.
SettingsHost {
    id: _host

    SignalSpy {
        id: _errors

        target: windowControllerMain
        signalName: "showError"
    }

    // The title too: the spy sees the signal's one-argument form.
    Connections {
        function onShowError(message, title) {
            _case.lastErrorTitle = title
        }

        target: windowControllerMain
    }

    TestCase {
        id: _case

        property string lastErrorTitle: ""

        name: "SyncSettingsTab"
        when: windowShown

        readonly property var direction: ZMCWCM.folderDeviceSyncDirection

        function init() {
            settingsRig.clearPlans()
            settingsRig.tick()
            windowControllerMain.folderDeviceSync = false
            windowControllerMain.folderDeviceSyncDirection = direction.Both
            controllerTabs.currentTab = qsTr("Settings")
            _errors.clear()
            lastErrorTitle = ""
        }

        function cleanup() {
            init()
            controllerSettings.parseServerUsername = ""
        }

        function newTab() {
            const page = Checks.newPage(_case, _host, 4)
            const tab = findChild(page, "synchronizationSettingsTab")
            verify(tab.visible)
            return tab
        }

        function test_turningOn_data() {
            const S = ZMMFP.planStatus
            return [
                {tag: "an account name is stored", account: "ann@example.org", folder: "empty", direction: direction.Both,
                 on: false, boxes: 0, question: false},
                {tag: "no folder chosen", folder: "none", direction: direction.Both, on: false, boxes: 1, question: false},
                {tag: "an empty folder", folder: "empty", direction: direction.Both, on: true, boxes: 1, question: false},
                {tag: "a shared file, direction Out", folder: "shared", direction: direction.Out, on: true, boxes: 1, question: false},
                {tag: "a shared file, Both, Yes", folder: "shared", direction: direction.Both, yes: true, on: true, boxes: 1,
                 question: true, imports: true},
                {tag: "a shared file, In, Yes", folder: "shared", direction: direction.In, yes: true, on: true, boxes: 1,
                 question: true, imports: true},
                {tag: "a shared file, Both, Cancel", folder: "shared", direction: direction.Both, yes: false, on: false, boxes: 1,
                 question: true},
                {tag: "a shared file while a plan is enabled", folder: "shared", direction: direction.Both, status: S.Active,
                 on: false, boxes: 1, question: false, refused: true}
            ]
        }

        // The switch ends as the set-up decided; only an accepted folder is
        // stored, and only a Yes imports the folder's settings.
        function test_turningOn(data) {
            if (data.account)
                controllerSettings.parseServerUsername = data.account
            if (data.status !== undefined)
                settingsRig.setPlanStatus(data.status)
            windowControllerMain.folderDeviceSyncDirection = data.direction
            const folder = data.folder === "none" ? "" : settingsRig.newSyncFolder(data.folder === "shared")
            settingsRig.answerSyncSetup(folder, data.yes === true)
            const pathBefore = settingsRig.storedSync("Path")
            const tab = newTab()
            const box = findChild(tab, "checkboxDeviceSync")
            verify(!box.checked)
            mouseClick(box)
            compare(box.checked, data.on)
            compare(windowControllerMain.folderDeviceSync, data.on)
            compare(Number(settingsRig.storedSync("Enable")), data.on ? 1 : 0)
            compare(settingsRig.storedSync("Path"), data.on ? settingsRig.nativePath(folder) : pathBefore)
            const shown = settingsRig.syncSetupShown()
            compare(shown.infos.length, data.boxes)
            if (data.boxes > 0) {
                compare(shown.infos[0].split("|")[0], windowControllerMain.applicationName + " Device Sync")
                compare(shown.titles[0], "Select Sync Folder")
            }
            compare(shown.confirms, data.question ? 1 : 0)
            if (data.question)
                compare(shown.titles[1], "Sync data will be imported.")
            compare(settingsRig.stored("Shared/marker") === folder, data.imports === true)
            compare(_errors.count, data.refused ? 1 : 0)
            if (data.refused) {
                compare(_errors.signalArguments[0][0], "Cannot enable sync with this location while any plan is enabled!")
                compare(lastErrorTitle, "Cannot Sync")
            }
        }

        function test_turningOff_data() {
            return [
                {tag: "no plan enabled", status: null, off: true},
                {tag: "a plan Active", status: ZMMFP.planStatus.Active, off: false},
                {tag: "a plan Paused", status: ZMMFP.planStatus.Paused, off: false}
            ]
        }

        function test_turningOff(data) {
            settingsRig.answerSyncSetup(settingsRig.newSyncFolder(false), false)
            verify(windowControllerMain.setupSync())
            const tab = newTab()
            const box = findChild(tab, "checkboxDeviceSync")
            verify(box.checked)
            if (data.status !== null)
                settingsRig.setPlanStatus(data.status)
            mouseClick(box)
            compare(box.checked, !data.off)
            compare(windowControllerMain.folderDeviceSync, !data.off)
            compare(Number(settingsRig.storedSync("Enable")), data.off ? 0 : 1)
            compare(_errors.count, data.off ? 0 : 1)
            if (!data.off)
                compare(_errors.signalArguments[0][0], "Cannot disable sync while any plan is enabled!")
            // The folder stays remembered for a later set-up.
            verify(String(settingsRig.storedSync("Path")) !== "")
        }

        function test_direction_data() {
            return [
                {tag: "sync off, plans enabled", sync: false, plan: true, enabled: true},
                {tag: "sync on, plans enabled", sync: true, plan: true, enabled: false},
                {tag: "sync on, no plan", sync: true, plan: false, enabled: true}
            ]
        }

        // Changeable while sync is off, or while no plan is enabled; the
        // user's choice is stored at once.
        function test_direction(data) {
            windowControllerMain.folderDeviceSyncDirection = direction.In
            if (data.sync) {
                settingsRig.answerSyncSetup(settingsRig.newSyncFolder(false), false)
                verify(windowControllerMain.setupSync())
            }
            const tab = newTab()
            const combo = findChild(tab, "deviceSyncDirectionComboBox")
            compare(combo.currentText, "In")
            compare(combo.count, 3)
            if (data.plan) {
                settingsRig.setPlanStatus(ZMMFP.planStatus.Active)
                settingsRig.tick()
            }
            compare(combo.enabled, data.enabled)
            if (!data.enabled)
                return
            mouseClick(combo)
            tryCompare(combo.popup, "opened", true)
            const entry = combo.popup.contentItem.itemAtIndex(2)
            verify(entry)
            mouseClick(entry)
            tryCompare(combo.popup, "visible", false)
            compare(windowControllerMain.folderDeviceSyncDirection, direction.Out)
            compare(Number(settingsRig.storedSync("Direction")), direction.Out)
        }

        // Both controls take their values once; the page writes nothing.
        function test_controlsReadTheirValuesOnce() {
            const before = settingsRig.snapshot()
            const tab = newTab()
            const box = findChild(tab, "checkboxDeviceSync")
            const combo = findChild(tab, "deviceSyncDirectionComboBox")
            windowControllerMain.folderDeviceSync = true
            windowControllerMain.folderDeviceSyncDirection = direction.Out
            verify(!box.checked)
            compare(combo.currentText, "Both")
            compare(settingsRig.snapshot(), before)
        }
    }
}
