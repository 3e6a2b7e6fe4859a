import QtQuick
import QtTest
import Zelmora.Models.Plan as ZMMFP
import Zelmora.Models.PlanProtectionHandler as ZMMFPH
import Zelmora.Models.PlanRuleHandler as ZMMFTH
import Zelmora.Models.PlanScheduleHandler as ZMMFPSH
import ".."

// The Protection step in the real wizard frame over plans of the real list:
// what each row offers, what a choice writes into the edited plan, the
// dialogs that guard a choice, and the bounds of the value boxes.
Item {
    width: 1000
    height: 700

    WizardHost {
        id: _host

        test: _case
    }

    TestCase {
        id: _case

        readonly property int unprotected: ZMMFPH.protectionType.Unprotected
        readonly property int password: ZMMFPH.protectionType.Password
        readonly property int random: ZMMFPH.protectionType.Random
        readonly property int enforced: ZMMFPH.protectionType.Enforced
        readonly property int running: ZMMFP.planStatus.Active
        readonly property int stopped: ZMMFP.planStatus.Disabled

        name: "ProtectionPage"
        when: windowShown

        function cleanup() {
            for (const name of ["protectionCurrentPasswordDialog", "protectionEnforcedWarning", "protectionPasswordDialog"]) {
                const dialog = _host.frame ? findChild(_host.frame.currentPage, name) : null
                if (dialog)
                    dialog.close()
            }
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

        function row(key) {
            return item(key + "ProtectionRow")
        }

        // A plan of the list in the given state, `setUp` run on it, opened on its Protection step.
        function openPlan(status, setUp, blocking) {
            const listed = wizardRig.addPlan("Guarded", ZMMFTH.ruleType.JustBlock, status,
                                             blocking === undefined ? ZMMFP.blockingType.BlockTargets : blocking)
            if (setUp)
                setUp(listed)
            _host.open(wizardRig.indexOf(listed), 4)
            compare(page().title, "Protection")
            _host.settle()
            return controllerPlanWizard.currentPlan
        }

        function protect(handler, type, value) {
            handler.type = type
            if (type === password)
                handler.password = value
            else if (type === random)
                handler.randomLength = value
        }

        function openMenu(key) {
            const menu = row(key).menu
            mouseClick(findChild(row(key), key + "ProtectionButton"))
            tryVerify(function() { return menu.opened })
            return menu
        }

        // A user's pick of a menu entry: 0 Unprotected, 1 Random Characters,
        // 2 Custom Password, 3 the strongest choice.
        function choose(key, entry) {
            const menu = openMenu(key)
            const target = menu.itemAt(entry)
            verify(target.visible, key + " entry " + entry)
            mouseClick(target)
            tryVerify(function() { return !menu.visible })
        }

        function offered(key) {
            const menu = openMenu(key)
            const shown = []
            for (let i = 0; i < 4; ++i)
                shown.push(menu.itemAt(i).visible)
            menu.close()
            tryVerify(function() { return !menu.visible })
            return shown
        }

        function dialog(name) {
            return item(name)
        }

        function waitOpen(name) {
            const popup = dialog(name)
            tryVerify(function() { return popup.opened }, 5000, name)
            return popup
        }

        function waitClosed(name) {
            const popup = dialog(name)
            tryVerify(function() { return !popup.visible }, 5000, name)
        }

        function clickButton(popup, text) {
            const button = findButton(popup.footer, text)
            verify(button !== null, text)
            mouseClick(button)
        }

        function findButton(parent, text) {
            for (let i = 0; i < parent.children.length; ++i) {
                const child = parent.children[i]
                if (child.text === text && child.clicked !== undefined && child.visible)
                    return child
                const found = findButton(child, text)
                if (found)
                    return found
            }
            return null
        }

        function typeCurrentPassword(text) {
            const input = findChild(dialog("protectionCurrentPasswordDialog"), "currentPasswordField")
            input.text = text
        }

        // What the step chose reaches the plan of the list when the wizard saves.
        function test_choicesAreSaved() {
            const plan = openPlan(stopped, function(listed) { listed.schedule.style = ZMMFPSH.scheduleStyle.Quick })
            choose("pause", 3)
            choose("active", 1)
            const length = item("activeRandomLength")
            length.value = 12
            length.valueModified()
            mouseClick(item("activePerfectBox"))
            item("activeDelayBox").value = 3
            item("activeDelayBox").valueModified()
            tryVerify(function() { return _host.frame.enableDoneButton })
            _host.click("planWizardDoneButton")
            tryVerify(function() { return controllerPlanWizard.isHidden })
            const saved = wizardRig.planNamed("Guarded")
            compare(saved.protectionPause.type, enforced)
            compare(saved.protectionActive.type, random)
            compare(saved.protectionActive.randomLength, 12)
            verify(saved.protectionActive.perfectPassword)
            compare(saved.rule.activeDelayLength, 180)
        }

        // The menus of a running plan without partners follow the row's
        // starting type; the edit row's do not, and its "Enforced" needs partners.
        function test_menusByStartingType_data() {
            return [
                {tag: "unprotected", key: "pause", type: 0, shown: [true, true, true, true]},
                {tag: "password", key: "pause", type: 1, shown: [false, true, true, true]},
                {tag: "random", key: "active", type: 2, shown: [false, true, false, true]},
                {tag: "enforced", key: "standby", type: 3, shown: [false, false, false, true]},
                {tag: "allowlist random", key: "allowlist", type: 2, shown: [false, true, false, true]},
                {tag: "edit password", key: "edit", type: 1, shown: [true, true, true, false]},
                {tag: "edit with partners", key: "edit", type: 1, partners: true, shown: [true, true, true, true]},
                {tag: "stopped random", key: "active", type: 2, stopped: true, shown: [true, true, true, true]},
                {tag: "running with partners", key: "standby", type: 3, partners: true, shown: [true, true, true, true]}
            ]
        }

        function test_menusByStartingType(data) {
            wizardRig.setHasPartners(data.partners === true)
            const handlers = {active: "protectionActive", standby: "protectionStandby", pause: "protectionPause",
                              allowlist: "protectionAllowlist", edit: "protectionDisabled"}
            openPlan(data.stopped ? stopped : running, function(plan) {
                protect(plan[handlers[data.key]], data.type, data.type === password ? "abc" : 6)
            })
            compare(offered(data.key), data.shown)
        }

        // The edit row's menu follows the account while the page is shown.
        function test_editEnforcedFollowsPartners() {
            openPlan(stopped)
            compare(offered("edit")[3], false)
            wizardRig.setHasPartners(true)
            compare(offered("edit")[3], true)
            choose("edit", 3)
            const edit = controllerPlanWizard.currentPlan.protectionDisabled
            compare(edit.type, enforced)
            verify(edit.allowPartnerOverride)
        }

        // "Random Characters" on a Random row keeps it; on another row it
        // gives 8 characters without Perfect and drops the password.
        function test_randomCharacters() {
            const plan = openPlan(stopped, function(listed) {
                protect(listed.protectionActive, random, 12)
                listed.protectionActive.perfectPassword = true
                protect(listed.protectionStandby, password, "secret")
                listed.protectionStandby.perfectPassword = true
            })
            choose("active", 1)
            compare(plan.protectionActive.randomLength, 12)
            verify(plan.protectionActive.perfectPassword)
            compare(item("activeRandomLength").value, 12)
            choose("standby", 1)
            compare(plan.protectionStandby.type, random)
            compare(plan.protectionStandby.password, "")
            compare(plan.protectionStandby.randomLength, 8)
            verify(!plan.protectionStandby.perfectPassword)
            compare(findChild(row("standby"), "standbyProtectionButton").text, "Random Chars")
            verify(item("standbyRandomLength").visible)
            // Unprotected and the strongest choice empty the password too.
            protect(plan.protectionPause, password, "p")
            choose("pause", 3)
            compare(plan.protectionPause.type, enforced)
            compare(plan.protectionPause.password, "")
            protect(plan.protectionAllowlist, password, "q")
            choose("allowlist", 0)
            compare(plan.protectionAllowlist.type, unprotected)
            compare(plan.protectionAllowlist.password, "")
        }

        // Harden-only: a Random 12 Perfect row goes no shorter and keeps
        // Perfect, also when it comes back to Random from "Enforced".
        function test_hardenOnlyRandomRow() {
            const plan = openPlan(running, function(listed) {
                protect(listed.protectionPause, random, 12)
                listed.protectionPause.perfectPassword = true
            })
            const length = item("pauseRandomLength")
            compare(length.from, 12)
            compare(length.to, 2000)
            verify(!item("pausePerfectBox").enabled)
            mouseClick(item("pausePerfectLabel"))
            verify(plan.protectionPause.perfectPassword)
            length.value = 20
            length.valueModified()
            compare(plan.protectionPause.randomLength, 20)
            choose("pause", 3)
            compare(plan.protectionPause.type, enforced)
            choose("pause", 1)
            compare(plan.protectionPause.type, random)
            compare(plan.protectionPause.randomLength, 12)
            verify(plan.protectionPause.perfectPassword)
        }

        // A row that started as a password with Perfect set keeps Perfect
        // when it becomes a random text in harden-only mode.
        function test_hardenOnlyPerfectFromPassword() {
            const plan = openPlan(running, function(listed) {
                protect(listed.protectionStandby, password, "pw")
                listed.protectionStandby.perfectPassword = true
            })
            choose("standby", 1)
            typeCurrentPassword("pw")
            clickButton(waitOpen("protectionCurrentPasswordDialog"), "Ok")
            waitClosed("protectionCurrentPasswordDialog")
            compare(plan.protectionStandby.type, random)
            compare(plan.protectionStandby.randomLength, 8)
            verify(plan.protectionStandby.perfectPassword)
            verify(!item("standbyPerfectBox").enabled)
        }

        function test_perfectLabelToggles() {
            const plan = openPlan(stopped, function(listed) { protect(listed.protectionActive, random, 8) })
            verify(item("activePerfectBox").enabled)
            mouseClick(item("activePerfectLabel"))
            verify(plan.protectionActive.perfectPassword)
            mouseClick(item("activePerfectBox"))
            verify(!plan.protectionActive.perfectPassword)
            compare(findChild(row("active"), "activePerfectTip").text, "If you make a typo you'll have to start again!")
        }

        // Each entry of a running plan's Password row waits for the current
        // password; a wrong one changes nothing, Cancel drops the change.
        function test_currentPasswordCheck_data() {
            return [
                {tag: "random", entry: 1, type: 2},
                {tag: "custom password", entry: 2, opens: "protectionPasswordDialog"},
                {tag: "disallowed", entry: 3, type: 3}
            ]
        }

        function test_currentPasswordCheck(data) {
            const plan = openPlan(running, function(listed) { protect(listed.protectionPause, password, "Secret") })
            choose("pause", data.entry)
            const check = waitOpen("protectionCurrentPasswordDialog")
            compare(check.title, "Enter Current Password")
            const message = findChild(check, "currentPasswordMessage")
            verify(!message.visible)
            typeCurrentPassword("secret")
            clickButton(check, "Ok")
            verify(message.visible)
            verify(check.visible)
            compare(plan.protectionPause.type, password)
            // An edit of the field hides the message again.
            typeCurrentPassword("Secre")
            verify(!message.visible)
            typeCurrentPassword("Secret")
            clickButton(check, "Ok")
            waitClosed("protectionCurrentPasswordDialog")
            if (data.opens) {
                const next = waitOpen(data.opens)
                verify(next.passwordShowAllowed)
                compare(next.value, "")
                compare(plan.protectionPause.type, password)
            } else {
                compare(plan.protectionPause.type, data.type)
                compare(plan.protectionPause.password, "")
            }
        }

        function test_currentPasswordCancelAndEscape() {
            const plan = openPlan(running, function(listed) { protect(listed.protectionStandby, password, "Secret") })
            // Escape in the field is its Cancel; either changes nothing.
            for (const how of ["Escape", "Cancel"]) {
                choose("standby", 1)
                const check = waitOpen("protectionCurrentPasswordDialog")
                if (how === "Escape") {
                    tryVerify(() => findChild(check, "currentPasswordField").activeFocus)
                    keyClick(Qt.Key_Escape)
                } else {
                    clickButton(check, "Cancel")
                }
                waitClosed("protectionCurrentPasswordDialog")
                compare(page()._pendingProtectionChange, null, how)
                compare(plan.protectionStandby.type, password, how)
                compare(plan.protectionStandby.password, "Secret", how)
            }
            // After a verified change the row asks no more.
            choose("standby", 3)
            typeCurrentPassword("Secret")
            clickButton(waitOpen("protectionCurrentPasswordDialog"), "Ok")
            const warning = waitOpen("protectionEnforcedWarning")
            clickButton(warning, "Ok")
            waitClosed("protectionEnforcedWarning")
            compare(plan.protectionStandby.type, enforced)
            choose("standby", 1)
            compare(plan.protectionStandby.type, random)
            verify(!dialog("protectionCurrentPasswordDialog").visible)
        }

        // Who needs the current password: a running plan's Password rows, and
        // the edit row whenever it started with one; never "Unprotected" on
        // the other rows.
        function test_whenTheCheckIsNeeded_data() {
            return [
                {tag: "stopped pause", status: 0, key: "pause", entry: 1, asks: false},
                {tag: "stopped edit", status: 0, key: "edit", entry: 1, asks: true},
                {tag: "stopped edit unprotected", status: 0, key: "edit", entry: 0, asks: true},
                {tag: "running with partners, unprotected", status: 1, partners: true, key: "pause", entry: 0, asks: false},
                {tag: "running with partners, random", status: 1, partners: true, key: "pause", entry: 1, asks: true}
            ]
        }

        function test_whenTheCheckIsNeeded(data) {
            wizardRig.setHasPartners(data.partners === true)
            const handlers = {pause: "protectionPause", edit: "protectionDisabled"}
            const plan = openPlan(data.status, function(listed) { protect(listed[handlers[data.key]], password, "pw") })
            choose(data.key, data.entry)
            const handler = plan[handlers[data.key]]
            if (data.asks) {
                waitOpen("protectionCurrentPasswordDialog")
                compare(handler.type, password)
            } else {
                // The choice either opens the check or is carried out at once.
                compare(handler.type, data.entry === 0 ? unprotected : random)
                verify(!dialog("protectionCurrentPasswordDialog").visible)
            }
        }

        // The new password: pre-filled and masked for a Password row without
        // a check, empty with Show offered otherwise; Cancel keeps the row.
        function test_newPassword() {
            const plan = openPlan(stopped, function(listed) { protect(listed.protectionStandby, password, "old") })
            choose("standby", 2)
            let dialogue = waitOpen("protectionPasswordDialog")
            compare(dialogue.value, "old")
            verify(!dialogue.passwordShowAllowed)
            clickButton(dialogue, "Cancel")
            waitClosed("protectionPasswordDialog")
            compare(dialogue.value, "")
            compare(plan.protectionStandby.password, "old")
            choose("active", 2)
            dialogue = waitOpen("protectionPasswordDialog")
            compare(dialogue.value, "")
            verify(dialogue.passwordShowAllowed)
            const fields = findAllFields(dialogue.contentItem)
            fields[0].text = "fresh one"
            fields[1].text = "fresh on"
            clickButton(dialogue, "Accept")
            verify(dialogue.visible)
            compare(plan.protectionActive.type, unprotected)
            fields[1].text = "fresh one"
            clickButton(dialogue, "Accept")
            waitClosed("protectionPasswordDialog")
            compare(plan.protectionActive.type, password)
            compare(plan.protectionActive.password, "fresh one")
            compare(findChild(row("active"), "activeProtectionButton").text, "Password Set")
        }

        // Two plan strings, field by field, so that a difference names its place.
        function compareFields(actual, expected) {
            const a = actual.split("|")
            const e = expected.split("|")
            for (let i = 0; i < Math.max(a.length, e.length); ++i)
                compare(a[i], e[i], "field " + i)
        }

        function findAllFields(parent) {
            let found = []
            for (let i = 0; i < parent.children.length; ++i) {
                const child = parent.children[i]
                if (child.echoMode !== undefined && child.setFocus !== undefined)
                    found.push(child)
                else
                    found = found.concat(findAllFields(child))
            }
            return found
        }

        // The Enforced warning: its text per row; only Ok applies, Help opens
        // the documentation and stays.
        function test_enforcedWarning_data() {
            return [
                {tag: "active", key: "active", close: "Ok",
                 text: "You will NOT be able to stop the plan while it's active. Please be sure you know what you are doing"},
                {tag: "standby", key: "standby", close: "Cancel",
                 text: "You will NOT be able to stop the plan while it's on standby. Please set an end date on previous page."},
                {tag: "skip break", key: "skipBreak", close: "Escape",
                 text: "You will NOT be able to skip a break screen. Please be sure you know what you are doing"}
            ]
        }

        function test_enforcedWarning(data) {
            const handlers = {active: "protectionActive", standby: "protectionStandby", skipBreak: "protectionSkipBreak"}
            const plan = openPlan(stopped, null, ZMMFP.blockingType.BlockComputer)
            const handler = plan[handlers[data.key]]
            const before = handler.type
            choose(data.key, 3)
            const warning = waitOpen("protectionEnforcedWarning")
            compare(warning.title, "Warning")
            compare(warning.message, data.text)
            compare(handler.type, before)
            const opened = wizardRig.openedUrls().length
            clickButton(warning, "Help")
            compare(wizardRig.openedUrls().length, opened + 1)
            verify(wizardRig.openedUrls()[opened].endsWith("/concepts/plan-protection"))
            verify(warning.visible)
            if (data.close === "Escape")
                keyClick(Qt.Key_Escape)
            else
                clickButton(warning, data.close)
            waitClosed("protectionEnforcedWarning")
            compare(handler.type, data.close === "Ok" ? enforced : before)
        }

        // The value boxes: their words at 0, their ranges, and in harden-only
        // mode only stricter values (the standby delay excepted).
        function test_valueBoxes_data() {
            return [
                {tag: "stopped", status: 0, pause: 3, skip: 2, length: 900, delay: 600, runUp: 20,
                 ranges: {pauseLimitBox: [0, 999], skipLimitBox: [0, 999], pauseLengthBox: [0, 1439],
                          activeDelayBox: [0, 1439], standbyDelayBox: [0, 1439], runUpBox: [0, 720]}},
                {tag: "harden-only", status: 1, pause: 3, skip: 2, length: 900, delay: 600, runUp: 20,
                 ranges: {pauseLimitBox: [1, 3], skipLimitBox: [1, 2], pauseLengthBox: [1, 15],
                          activeDelayBox: [10, 1439], standbyDelayBox: [0, 1439], runUpBox: [20, 720]}},
                {tag: "harden-only, unlimited", status: 1, pause: 0, skip: 0, length: 0, delay: 0, runUp: 0,
                 ranges: {pauseLimitBox: [0, 999], skipLimitBox: [0, 999], pauseLengthBox: [0, 1439],
                          activeDelayBox: [0, 1439], standbyDelayBox: [0, 1439], runUpBox: [0, 720]}},
                {tag: "running with partners", status: 1, partners: true, pause: 3, skip: 2, length: 900, delay: 600, runUp: 20,
                 ranges: {pauseLimitBox: [0, 999], skipLimitBox: [0, 999], pauseLengthBox: [0, 1439],
                          activeDelayBox: [0, 1439], standbyDelayBox: [0, 1439], runUpBox: [0, 720]}}
            ]
        }

        function test_valueBoxes(data) {
            wizardRig.setHasPartners(data.partners === true)
            const plan = openPlan(data.status, function(listed) {
                protect(listed.protectionPause, random, 4)
                protect(listed.protectionSkipBreak, random, 4)
                listed.rule.pauseCount = data.pause
                listed.rule.skipCount = data.skip
                listed.rule.pauseLength = data.length
                listed.rule.activeDelayLength = data.delay
                listed.rule.inactiveDelayLength = 120
                listed.schedule.style = ZMMFPSH.scheduleStyle.Weekly
                listed.schedule.activeProtectionRunUpMins = data.runUp
            }, ZMMFP.blockingType.BlockComputer)
            for (const name in data.ranges) {
                const box = item(name)
                verify(box.visible, name)
                compare([box.from, box.to], data.ranges[name], name)
            }
            compare(item("pauseLimitBox").displayText, data.pause === 0 ? "Unlimited" : "3")
            // The standby delay goes down to "None" in every mode.
            const standby = item("standbyDelayBox")
            standby.value = 0
            standby.valueModified()
            compare(plan.rule.inactiveDelayLength, 0)
            compare(standby.contentItem.text, "None")
            // The counts write what the boxes hold.
            const limit = item("pauseLimitBox")
            limit.value = data.ranges.pauseLimitBox[0]
            limit.valueModified()
            compare(plan.rule.pauseCount, data.ranges.pauseLimitBox[0])
            const length = item("pauseLengthBox")
            length.value = 1
            length.valueModified()
            compare(plan.rule.pauseLength, 60)
            const runUp = item("runUpBox")
            runUp.value = 45
            runUp.valueModified()
            compare(plan.schedule.activeProtectionRunUpMins, 45)
            compare(item("skipLimitBox").zeroTextReplacement, "Unlimited")
            compare(item("activeDelayBox").zeroTextReplacement, "None")
        }

        // Which boxes and rows a plan shows.
        function test_sectionsShown_data() {
            return [
                {tag: "quick without break", style: 1, runUp: false, breaks: false},
                {tag: "quick with break", style: 1, quickBreak: true, runUp: false, breaks: true},
                {tag: "pomodoro with break screen", style: 2, pomodoroBreak: true, runUp: false, breaks: true},
                {tag: "weekly", style: 3, runUp: true, breaks: false},
                {tag: "day sequence, whole computer", style: 4, computer: true, runUp: true, breaks: true}
            ]
        }

        function test_sectionsShown(data) {
            openPlan(stopped, function(listed) {
                listed.schedule.style = data.style
                listed.schedule.quickBreakEnabled = data.quickBreak === true
                listed.schedule.pomodoroBreakScreen = data.pomodoroBreak === true
                protect(listed.protectionSkipBreak, random, 4)
            }, data.computer ? ZMMFP.blockingType.BlockComputer : ZMMFP.blockingType.BlockTargets)
            compare(item("runUpBox").visible, data.runUp)
            compare(row("skipBreak").visible, data.breaks)
            compare(item("skipLimitBox").visible, data.breaks)
            compare(row("pause").title, data.breaks ? "Postpone break" : "Pause")
            compare(row("pause").subtitle, data.breaks ? "Challenge to postpone a break screen" : "Challenge to pause the plan")
        }

        // The pause block: its limits only for a password or random text,
        // and the active stop delay only while stopping is possible.
        function test_pauseBlockAndStopDelays() {
            const plan = openPlan(stopped)
            verify(!item("pauseLimitBox").visible)
            verify(!item("pauseLengthBox").visible)
            choose("pause", 1)
            verify(item("pauseLimitBox").visible)
            verify(item("pauseLengthBox").visible)
            tryCompare(item("pauseBlock"), "height", findChild(page(), "pauseBlock").children[0].implicitHeight)
            choose("pause", 3)
            verify(!item("pauseLimitBox").visible)
            verify(item("activeDelayBox").visible)
            choose("active", 3)
            clickButton(waitOpen("protectionEnforcedWarning"), "Ok")
            waitClosed("protectionEnforcedWarning")
            verify(!item("activeDelayBox").visible)
            compare(plan.protectionActive.type, enforced)
        }

        // The partner lines, against the test cloud: only for a signed-in
        // account with a confirmed partner and only under a protected row; a
        // running plan may drop an override but not add one.
        function test_partnerLines_data() {
            return [
                {tag: "partner, stopped", account: "partner", shown: true},
                {tag: "partner, running", account: "partner", running: true, shown: true},
                {tag: "no confirmed partner", account: "alone", shown: false},
                {tag: "guest", account: "guest", shown: false},
                {tag: "signed out", account: "out", shown: false}
            ]
        }

        // (The first sign-in starts from the guest session; later ones from any state.)
        function test_partnerLines(data) {
            const cloud = windowControllerMain.controllerParseServer
            if (data.account === "guest" || data.account === "out") {
                verify(wizardRig.signOut(data.account === "guest"))
            } else {
                verify(wizardRig.signInWithPartner())
                if (data.account === "alone") {
                    verify(wizardRig.dropPartner())
                    cloud.fetchPartners()
                    tryVerify(function() { return !cloud.hasPartners }, 20000)
                }
            }
            const plan = openPlan(data.running ? running : stopped, function(listed) {
                protect(listed.protectionActive, random, 8)
                protect(listed.protectionPause, random, 4)
                listed.protectionPause.allowPartnerOverride = false
                listed.protectionDisabled.type = enforced
            })
            compare(item("activePartnerOverride").visible, data.shown)
            verify(!item("standbyPartnerOverride").visible)
            if (data.shown) {
                const active = item("activePartnerOverrideBox")
                const pause = item("pausePartnerOverrideBox")
                verify(active.checked && active.enabled)
                compare(pause.enabled, !data.running)
                compare(findChild(page(), "activePartnerOverrideLabel").text, "Partner Override")
                compare(findChild(page(), "editPartnerOverrideLabel").text, "Partner Override (required)")
                verify(!item("editPartnerOverrideBox").enabled)
                verify(item("editPartnerOverrideBox").checked)
                compare(findChild(page(), "activePartnerOverrideTip").text,
                        "Allow an accountability partner to override this protection")
                mouseClick(active)
                verify(!plan.protectionActive.allowPartnerOverride)
                compare(active.enabled, !data.running)
                // Under an unprotected row the line goes.
                choose("active", 0)
                verify(!item("activePartnerOverride").visible)
            }
            if (data.account === "alone") {
                verify(wizardRig.restorePartner())
                cloud.fetchPartners()
                tryVerify(function() { return cloud.hasPartners }, 20000)
            }
        }

        // Loading writes nothing but the edit row's override, with partners:
        // a stored 90-second delay stays, and an enforced edit stays enforced
        // without partners.
        function test_loadingKeepsThePlan_data() {
            return [{tag: "without partners", partners: false}, {tag: "with partners", partners: true}]
        }

        function test_loadingKeepsThePlan(data) {
            wizardRig.setHasPartners(data.partners)
            const listed = wizardRig.addPlan("Guarded", ZMMFTH.ruleType.JustBlock, running, ZMMFP.blockingType.BlockTargets)
            listed.rule.activeDelayLength = 90
            listed.rule.pauseLength = 90
            listed.schedule.style = ZMMFPSH.scheduleStyle.Weekly
            protect(listed.protectionActive, random, 0)
            // (A password is enciphered afresh in every plan string.)
            protect(listed.protectionPause, random, 4)
            listed.protectionPause.perfectPassword = true
            listed.rule.pauseCount = 2
            protect(listed.protectionStandby, enforced)
            listed.protectionDisabled.type = enforced
            listed.protectionDisabled.allowPartnerOverride = false
            // The copy as the Details step leaves it, then the Protection step loaded over it.
            _host.open(wizardRig.indexOf(listed), 5)
            const plan = controllerPlanWizard.currentPlan
            const before = plan.planData()
            _host.click("planWizardBackButton")
            compare(page().title, "Protection")
            // The boxes' own changes count again once loading has ended.
            tryCompare(page(), "_loading", false)
            compare(item("activeDelayBox").value, 1)
            compare(plan.rule.activeDelayLength, 90)
            compare(plan.rule.pauseLength, 90)
            compare(plan.protectionActive.randomLength, 0)
            compare(item("activeRandomLength").value, 8)
            compare(plan.protectionDisabled.type, enforced)
            compare(findChild(row("edit"), "editProtectionButton").text, "Enforced")
            compare(plan.protectionDisabled.allowPartnerOverride, data.partners)
            // The override is all that loading changed: put back, the string is as before.
            plan.protectionDisabled.allowPartnerOverride = false
            compareFields(plan.planData(), before)
            // A change of the box writes whole minutes.
            const box = item("activeDelayBox")
            box.value = 2
            box.valueModified()
            compare(plan.rule.activeDelayLength, 120)
        }
    }
}
