import QtQuick
import QtQuick.Controls
import QtTest
import Zelmora.Models.Plan as ZMMFP
import Zelmora.Models.PlanRuleHandler as ZMMFTH
import "qrc:/QML/Zelmora/UI/Pages/PlanWizard/DeviceSync.js" as DeviceSync
import ".."

// The Details step in the real wizard frame over plans of the real list:
// the name and description as the plan keeps them, the boxes a rule type
// shows, the punisher, the keys, and the devices of an account of the test
// cloud.
Item {
    width: 1000
    height: 700

    WizardHost {
        id: _host

        test: _case
    }

    TestCase {
        id: _case

        readonly property int details: 5

        name: "PlanDetailsPage"
        when: windowShown

        function cleanup() {
            const dialog = _host.frame ? item("syncDevicesDialog") : null
            if (dialog)
                dialog.close()
            _host.closeWizard()
            wizardRig.setHasPartners(false)
            wizardRig.clearPlans()
        }

        function page() {
            return _host.frame.currentPage
        }

        function item(name) {
            return findChild(page(), name)
        }

        function openListed(name, rule, status, setUp) {
            const listed = wizardRig.addPlan(name, rule, status, ZMMFP.blockingType.BlockTargets)
            if (setUp)
                setUp(listed)
            _host.open(wizardRig.indexOf(listed), details)
            _host.settle()
            compare(page().title, "Plan Infomation")
            return controllerPlanWizard.currentPlan
        }

        function openNew(rule) {
            _host.open(-1)
            const plan = controllerPlanWizard.currentPlan
            plan.rule.type = rule
            _host.frame.currentPageIndex = ZMMFP.pages.Details
            _host.settle()
            return plan
        }

        // A user's typing: the field's whole text replaced.
        function typeName(text) {
            item("planNameField").text = text
        }

        // What the plan keeps of the fields, and the duplicate warning
        // against other plans only, in any letter case.
        function test_nameAndDescription_data() {
            return [
                {tag: "trimmed", name: "  Morning  ", stored: "Morning", warning: false, done: true},
                {tag: "spaces only", name: "   ", stored: "", warning: false, done: false},
                {tag: "another plan's name", name: "reading TIME", stored: "reading TIME", warning: true, done: false},
                {tag: "its own saved name", name: "Writing ", stored: "Writing", warning: false, done: true}
            ]
        }

        function test_nameAndDescription(data) {
            wizardRig.addPlan("Reading Time", ZMMFTH.ruleType.JustBlock, ZMMFP.planStatus.Disabled, ZMMFP.blockingType.BlockTargets)
            const plan = openListed("Writing", ZMMFTH.ruleType.JustBlock, ZMMFP.planStatus.Disabled, function(listed) {
                listed.schedule.style = 1
            })
            typeName(data.name)
            compare(plan.name, data.stored)
            compare(item("planNameField").text, data.name)
            compare(item("planNameTakenWarning").visible, data.warning)
            compare(_host.frame.enableDoneButton, data.done)
            item("planDescriptionField").text = "  two words "
            compare(plan.description, "two words")
            compare(item("planDescriptionField").text, "  two words ")
        }

        // The name is locked only while an enabled plan of an account with
        // partners is edited.
        function test_nameLock_data() {
            return [
                {tag: "new plan with partners", creating: true, partners: true, locked: false},
                {tag: "active with partners", status: ZMMFP.planStatus.Active, partners: true, locked: true},
                {tag: "paused with partners", status: ZMMFP.planStatus.Paused, partners: true, locked: true},
                {tag: "on a break with partners", status: ZMMFP.planStatus.Break, partners: true, locked: true},
                {tag: "stopped with partners", status: ZMMFP.planStatus.Disabled, partners: true, locked: false},
                {tag: "active without partners", status: ZMMFP.planStatus.Active, partners: false, locked: false}
            ]
        }

        function test_nameLock(data) {
            wizardRig.setHasPartners(data.partners)
            if (data.creating)
                openNew(ZMMFTH.ruleType.JustBlock)
            else
                openListed("Locked?", ZMMFTH.ruleType.JustBlock, data.status)
            compare(item("planNameField").readOnly, data.locked)
            compare(item("planNameLockedNote").visible, data.locked)
            if (data.locked)
                compare(item("planNameLockedNote").text,
                        "Plan name cannot be changed while the plan is enabled and you have accountability partners.")
        }

        // The usage box and the punisher by rule type.
        function test_boxesByRuleType_data() {
            return [
                {tag: "just block", rule: ZMMFTH.ruleType.JustBlock, usage: "", punisher: true},
                {tag: "time limit", rule: ZMMFTH.ruleType.TimeLimit, usage: "Time Limit Usage", punisher: false},
                {tag: "time goal", rule: ZMMFTH.ruleType.TimeGoal, usage: "Time Goal Usage", punisher: false},
                {tag: "launch limit", rule: ZMMFTH.ruleType.LaunchLimit, usage: "", punisher: false},
                {tag: "screen break", rule: ZMMFTH.ruleType.ScreenBreak, usage: "", punisher: false}
            ]
        }

        function test_boxesByRuleType(data) {
            openListed("Typed", data.rule, ZMMFP.planStatus.Disabled)
            compare(item("notifyUsageBox").visible, data.usage !== "")
            if (data.usage !== "")
                compare(item("notifyUsageBox").text, data.usage)
            compare(item("punisherSection").visible, data.punisher)
        }

        // Loading trims the texts and leaves the rest of the plan as it was
        // (a second visit of the step shows it); each box writes its member.
        function test_boxesWriteThePlan() {
            const plan = openListed("Boxes", ZMMFTH.ruleType.TimeLimit, ZMMFP.planStatus.Disabled, function(made) {
                made.description = "  spaced out "
                made.notifyStatus = false
                made.notifyIntervals = true
                made.showTimer = true
                made.idleTimeout = false
                made.punisherTimeout = 90
                made.punisherDuration = 100000
            })
            compare(plan.description, "spaced out")
            // Beyond the box's range the duration is clamped, and written.
            compare(plan.punisherDuration, 1439 * 60)
            const before = plan.planData()
            _host.click("planWizardBackButton")
            _host.click("planWizardNextButton")
            _host.settle()
            compare(page().title, "Plan Infomation")
            compare(plan.planData(), before)
            compare(plan.punisherTimeout, 90)
            const members = {notifyStatusBox: "notifyStatus", notifyUsageBox: "notifyUsage", notifyStartingBox: "notifyStarting",
                             notifyEndingBox: "notifyEnding", notifyIntervalsBox: "notifyIntervals", showTimerBox: "showTimer",
                             idleTimeoutBox: "idleTimeout"}
            for (const name in members) {
                const box = item(name)
                compare(box.checked, plan[members[name]], name)
                const was = plan[members[name]]
                mouseClick(box)
                compare(plan[members[name]], !was, name)
            }
        }

        // The punisher: the plan's defaults, its ranges and the lock of a
        // running plan; the application box counts though Linux hides it.
        function test_punisher() {
            const plan = openNew(ZMMFTH.ruleType.JustBlock)
            verify(!item("punisherMaxBlocksBox").visible)
            verify(!item("appPunisherBox").visible)
            mouseClick(item("webPunisherBox"))
            verify(plan.webPunisherEnabled)
            compare(item("punisherMaxBlocksBox").value, 3)
            compare(item("punisherTimeoutBox").value, 5)
            compare(item("punisherDurationBox").value, 10)
            compare([item("punisherMaxBlocksBox").from, item("punisherMaxBlocksBox").to], [1, 10])
            compare([item("punisherTimeoutBox").from, item("punisherTimeoutBox").to], [1, 1439])
            compare([item("punisherDurationBox").from, item("punisherDurationBox").to], [1, 1439])
            item("punisherTimeoutBox").value = 90
            compare(plan.punisherTimeout, 5400)
            compare(item("webPunisherBadgeTip").text,
                    "You will be punished with NO Internet after repeated blocks (using your App block method). Caution! You may lose work!")
            _host.closeWizard()
            const running = openListed("Punishing", ZMMFTH.ruleType.JustBlock, ZMMFP.planStatus.Active, function(listed) {
                listed.appPunisherEnabled = true
                listed.punisherMaxBlocks = 0
            })
            verify(item("punisherMaxBlocksBox").visible)
            verify(!item("webPunisherBox").enabled)
            verify(!item("punisherMaxBlocksBox").parent.parent.enabled)
            // A stored value outside the box's range is clamped and written.
            compare(running.punisherMaxBlocks, 1)
        }

        // The keys of the page.
        function test_keys() {
            openListed("Keys", ZMMFTH.ruleType.TimeLimit, ZMMFP.planStatus.Disabled)
            const name = item("planNameField")
            tryVerify(function() { return name.activeFocus })
            const next = signalSpy.createObject(_case, {target: page(), signalName: "nextRequested"})
            keyClick(Qt.Key_Return)
            compare(next.count, 0)
            keyClick(Qt.Key_Down)
            verify(item("planDescriptionField").activeFocus)
            keyClick(Qt.Key_Up)
            verify(name.activeFocus)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            verify(item("notifyStatusBox").activeFocus)
            for (const box of ["notifyUsageBox", "notifyStartingBox", "notifyEndingBox", "notifyIntervalsBox", "showTimerBox"]) {
                keyClick(Qt.Key_Right)
                verify(item(box).activeFocus, box)
            }
            keyClick(Qt.Key_Up)
            verify(item("notifyStatusBox").activeFocus)
            // Enter on a box asks the frame for the next step; on the last one nothing follows.
            keyClick(Qt.Key_Return)
            compare(next.count, 1)
            compare(_host.step(), ZMMFP.pages.Details)
            keyClick(Qt.Key_Left)
            verify(name.activeFocus)
            next.destroy()
        }

        Component {
            id: signalSpy

            SignalSpy {}
        }

        // The sync button's summary of a map over the listed devices.
        function test_syncSummary_data() {
            const three = [{name: "Desk"}, {name: "laptop"}, {name: "office"}]
            return [
                {tag: "empty map", map: {}, devices: three, text: "All devices"},
                {tag: "this device only", map: {desk: false, laptop: true}, devices: [{name: "Desk"}, {name: "laptop"}],
                 text: "This device only"},
                {tag: "every device", map: {Desk: true, laptop: true, _default: false}, devices: three, text: "All devices"},
                {tag: "two of three", map: {DESK: true, laptop: false}, devices: three, text: "2 devices"},
                // The count is part of the translated text, for the languages that put it elsewhere.
                {tag: "two of three, translated", map: {DESK: true, laptop: false}, devices: three, marked: true,
                 text: "[ja]2 devices"},
                {tag: "no device listed", map: {_default: true}, devices: [], text: "This device only"}
            ]
        }

        function test_syncSummary(data) {
            wizardRig.markTranslations(data.marked ? "DeviceSync" : "")
            try {
                compare(DeviceSync.summary(data.map, data.devices), data.text)
            } finally {
                wizardRig.markTranslations("")
            }
        }

        function test_ageTexts_data() {
            const now = new Date(Date.UTC(2026, 2, 4, 9, 30, 0))
            function ago(seconds) { return new Date(now.getTime() - seconds * 1000).toISOString() }
            return [
                {tag: "90 seconds", seen: ago(90), now: now, text: "1m ago"},
                {tag: "in the future", seen: ago(-600), now: now, text: "just now"},
                {tag: "59 minutes", seen: ago(59 * 60 + 30), now: now, text: "59m ago"},
                {tag: "23 hours", seen: ago(23 * 3600 + 3599), now: now, text: "23h ago"},
                {tag: "one day", seen: ago(86400 + 60), now: now, text: "1 day ago"},
                {tag: "29 days", seen: ago(29 * 86400), now: now, text: "29 days ago"},
                {tag: "75 days", seen: ago(75 * 86400), now: now, text: "2 months ago"},
                {tag: "not a time", seen: "yesterday-ish", now: now, text: ""}
            ]
        }

        function test_ageTexts(data) {
            compare(DeviceSync.ageText(data.seen, data.now), data.text)
        }

        // The devices of an account of the test cloud: the row, the button,
        // the dialog's boxes and the map they write, and both refusals.
        // The signed-in account with this computer and a laptop (added once per run).
        function signInWithDevices() {
            verify(wizardRig.signInWithPartner())
            const cloud = windowControllerMain.controllerParseServer
            if (cloud.userDevices.length < 2) {
                verify(wizardRig.addDevice(wizardRig.hostName(), "debian"))
                verify(wizardRig.addDevice("studio-laptop", "macos"))
            }
            return cloud
        }

        function test_devicesOfTheAccount() {
            const cloud = signInWithDevices()
            const host = wizardRig.hostName()
            const plan = openListed("Synced", ZMMFTH.ruleType.JustBlock, ZMMFP.planStatus.Disabled, function(listed) {
                listed.syncDevices = {"STUDIO-LAPTOP": false, "_default": false}
            })
            verify(item("syncDevicesRow").visible)
            tryVerify(function() { return cloud.userDevices.length >= 2 }, 20000)
            const devices = cloud.userDevices
            compare(devices[0].name.toLowerCase(), host.toLowerCase())
            compare(item("syncDevicesButton").text, devices.length === 2 ? "This device only" : (devices.length - 1) + " devices")
            mouseClick(item("syncDevicesButton"))
            const dialog = item("syncDevicesDialog")
            tryVerify(function() { return dialog.opened })
            compare(dialog.title, "Sync to Devices")
            const model = dialog.deviceModel
            compare(model.count, devices.length)
            verify(model.get(0).label.startsWith(devices[0].name + " (this device) \u00b7 debian"))
            let laptop = -1
            for (let i = 0; i < model.count; ++i) {
                if (model.get(i).name === "studio-laptop")
                    laptop = i
            }
            verify(laptop > 0)
            verify(model.get(0).ticked)
            verify(!model.get(laptop).ticked)
            verify(!findChild(dialog.contentItem, "syncNewDevices").checked)
            // Building the list wrote nothing.
            compare(plan.syncDevices, {"STUDIO-LAPTOP": false, "_default": false})
            mouseClick(findChild(dialog.contentItem, "syncDevice" + laptop))
            compare(plan.syncDevices["studio-laptop"], true)
            compare(plan.syncDevices[devices[0].name], true)
            compare(plan.syncDevices["STUDIO-LAPTOP"], undefined)
            compare(plan.syncDevices["_default"], false)
            mouseClick(findChild(dialog.contentItem, "syncNewDevices"))
            compare(plan.syncDevices["_default"], true)
            // The last device stays ticked.
            for (let i = 1; i < model.count; ++i) {
                if (model.get(i).ticked)
                    mouseClick(findChild(dialog.contentItem, "syncDevice" + i))
            }
            mouseClick(findChild(dialog.contentItem, "syncDevice0"))
            const last = findChild(page(), "syncLastDeviceDialog")
            tryVerify(function() { return last.opened })
            compare(last.title, "At least one device required")
            compare(last.message, "A plan must be active on at least one device.")
            verify(model.get(0).ticked)
            verify(findChild(dialog.contentItem, "syncDevice0").checked)
            last.close()
            tryVerify(function() { return !last.visible })
            // Unticking this computer is confirmed on Done.
            mouseClick(findChild(dialog.contentItem, "syncDevice" + laptop))
            mouseClick(findChild(dialog.contentItem, "syncDevice0"))
            compare(plan.syncDevices[devices[0].name], false)
            dialog.activateButton(0)
            const remove = findChild(page(), "syncRemoveHereDialog")
            tryVerify(function() { return remove.opened })
            compare(remove.message, "This plan will be removed from this device when you click Done.")
            verify(dialog.visible)
            remove.activateButton(remove.buttonIndexByRole(DialogButtonBox.RejectRole))
            tryVerify(function() { return !remove.visible })
            verify(dialog.visible)
            dialog.activateButton(0)
            tryVerify(function() { return remove.opened })
            remove.activateButton(remove.buttonIndexByRole(DialogButtonBox.AcceptRole))
            tryVerify(function() { return !remove.visible && !dialog.visible })
        }

        // The sync row is for a signed-in account only.
        function test_syncRowHiddenWithoutAccount_data() {
            return [{tag: "guest", guest: true}, {tag: "signed out", guest: false}]
        }

        function test_syncRowHiddenWithoutAccount(data) {
            verify(wizardRig.signOut(data.guest))
            openListed("Unsynced", ZMMFTH.ruleType.JustBlock, ZMMFP.planStatus.Disabled)
            verify(!item("syncDevicesRow").visible)
        }

        // While the plan runs every box of the device dialog is locked; an
        // empty list says it is loading.
        function test_devicesOfARunningPlan() {
            signInWithDevices()
            openListed("Running", ZMMFTH.ruleType.JustBlock, ZMMFP.planStatus.Active)
            const dialog = item("syncDevicesDialog")
            tryVerify(function() { return dialog.deviceModel.count > 0 }, 20000)
            dialog.open()
            tryVerify(function() { return dialog.opened })
            verify(!findChild(dialog.contentItem, "syncDevice0").enabled)
            verify(!findChild(dialog.contentItem, "syncNewDevices").enabled)
            verify(!findChild(dialog.contentItem, "syncDevicesLoading").visible)
            dialog.devices = []
            verify(findChild(dialog.contentItem, "syncDevicesLoading").visible)
            compare(findChild(dialog.contentItem, "syncDevicesLoading").text, "Loading devices...")
        }
    }
}
