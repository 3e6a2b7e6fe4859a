import QtQuick
import QtTest
import Zelmora.Models.Plan as ZMMFP
import Zelmora.Models.PlanScheduleHandler as ZMMFSH
import Zelmora.Models.PlanRuleHandler as ZMMFTH
import Zelmora.Models.PlanProtectionHandler as ZMMFPH
import Zelmora.Controllers.PlanWizard as ZMCPW
import "qrc:/QML/MainForm"

// The plan row's library on real plans of the real plan list, in the page:
// the Start/Stop procedure as one table over status, protections, run-up,
// partners and pauses left; the stop delays counted down by the plan tick;
// the menus by status, rule and settings; skip, break, resets and the time
// text; the edit-protection gate and the management actions.
Item {
    id: _root

    width: 1100
    height: 700

    // The fades the pages' base finds in the document that holds the pages.
    NumberAnimation { id: showerAnimator; property: "opacity"; to: 1; duration: 0 }
    NumberAnimation { id: faderAnimator; property: "opacity"; to: 0; duration: 0 }

    Component {
        id: _pageComponent

        PlansPage {
            width: _root.width
            height: _root.height
        }
    }

    SignalSpy {
        id: _errors
        target: windowControllerMain
        signalName: "showError"
    }

    SignalSpy {
        id: _quickStarts
        target: windowControllerMain
        signalName: "showStartQuickScheduleWindow"
    }

    SignalSpy {
        id: _extends
        target: windowControllerMain
        signalName: "showExtendQuickScheduleWindow"
    }

    TestCase {
        id: _case

        name: "PlanRowActions"
        when: windowShown

        readonly property var status: ZMMFP.planStatus
        readonly property var rule: ZMMFTH.ruleType
        readonly property var style: ZMMFSH.scheduleStyle
        readonly property var protection: ZMMFPH.protectionType

        property var page: null

        function child(name) { return findChild(page, name) }
        function listView() { return child("listHandler").listView }
        function row(i) { return listView().itemAtIndex(i) }
        function act(i, name, args) { return row(i).action(name, args === undefined ? [i] : args) }
        function challengeWindow() { return child("passwordRectangle") }
        function dropdown() { return child("plansListDropdown") }
        function stopCodeDialog() { return child("stopCodeRequestDialog") }
        function plan(i) { return windowControllerMain.plans.get(i) }

        function menuNames() {
            const names = []
            const items = dropdown().itemsModel
            for (let i = 0; i < items.count; ++i)
                names.push(items.get(i).name)
            return names
        }

        // A weekly plan with a session today from `from` to 12:00, blocking
        // its targets, set up, given its status (which may reset its
        // counters) and then given the counters of `after`.
        function planWith(planStatus, setUp, from, after) {
            const p = planRig.newPlan("Case")
            p.rule.type = rule.JustBlock
            p.schedule.style = style.Weekly
            const start = from === undefined ? 9 * 3600 : from
            p.schedule.weeklyTimeLines.get(utilsFunctions.getDayIndex(0)).createInterval(start, 12 * 3600)
            windowControllerMain.commitPlanChange(p)
            if (setUp)
                setUp(p)
            p.updatePlanStatus(planStatus, true)
            if (after)
                after(p)
            const index = windowControllerMain.plans.count - 1
            tryVerify(function() { return row(index) !== null })
            return index
        }

        function protect(protectionHandler, type) {
            protectionHandler.type = type
            if (type === protection.Password)
                protectionHandler.password = "pw"
            if (type === protection.Random)
                protectionHandler.randomLength = 8
        }

        function init() {
            planRig.clearPlans()
            planRig.setLocal("2026-03-04T09:30:00")
            windowControllerMain.controllerParseServer.hasPartners = false
            windowControllerMain.controllerParseServer.loggedIn = -1
            windowControllerMain.controllerSettings.importExport = true
            windowControllerMain.planEditing = true
            controllerTabs.currentTab = "Plans"
            page = createTemporaryObject(_pageComponent, _root)
            page.opacity = 1
            _errors.clear()
            _quickStarts.clear()
            planRig.recordEvents()
        }

        function cleanup() {
            if (!controllerPlanWizard.isHidden)
                controllerPlanWizard.revertPlan()
            windowControllerMain.controllerParseServer.hasPartners = false
            windowControllerMain.controllerParseServer.loggedIn = -1
        }

        function cleanupTestCase() { planRig.reloadFixture() }

        // ------------------------------------------------ Start/Stop button

        function test_startStop_data() {
            const s = ZMMFP.planStatus
            const t = ZMMFPH.protectionType
            return [
                {tag: "a paused with pauses left", status: s.Paused, menu: ["Resume", "Pause Again", "Stop"]},
                {tag: "a paused without pauses left", status: s.Paused, pauseCount: 2, pauseCountUsed: 2, menu: ["Resume", "Stop"]},
                {tag: "a paused computer block", status: s.Paused, blockComputer: true, menu: ["Resume", "Postpone Again", "Stop"]},
                {tag: "b active with a pause protection", status: s.Active, pause: t.Password, active: t.Password, menu: ["Pause", "Stop"]},
                {tag: "b no pauses left goes on to c", status: s.Active, pause: t.Password, pauseCount: 3, pauseCountUsed: 3,
                 active: t.Password, challenge: "protectionActive", reason: "challenge"},
                {tag: "c active password", status: s.Active, active: t.Password, challenge: "protectionActive", reason: "challenge"},
                {tag: "c active random", status: s.Active, active: t.Random, challenge: "protectionActive", reason: "challenge"},
                {tag: "c enforced, partners may lift it", status: s.Active, active: t.Enforced, override: true, partners: true,
                 challenge: "protectionActive", reason: "challenge"},
                {tag: "c enforced, partners may not lift it", status: s.Active, active: t.Enforced, partners: true, stopCode: true},
                {tag: "d run-up with an active password", status: s.Standby, runUp: true, active: t.Password,
                 challenge: "protectionActive", reason: "challenge"},
                {tag: "e idle with a standby password", status: s.Idle, standby: t.Password, challenge: "protectionStandby", reason: "challenge"},
                {tag: "e break with a standby random text", status: s.Break, standby: t.Random, challenge: "protectionStandby", reason: "challenge"},
                {tag: "e standby enforced, partners may not lift it", status: s.Standby, standby: t.Enforced, partners: true, stopCode: true},
                {tag: "f disabled starts", status: s.Disabled, started: s.Active},
                {tag: "f expired starts", status: s.Expired, started: s.Active},
                {tag: "g enforced run-up", status: s.Standby, runUp: true, active: t.Enforced,
                 error: "Plan has enforced mode run-up and cannot be stopped. Plan starts in 1h 5m."},
                {tag: "h active enforced", status: s.Active, active: t.Enforced,
                 error: "Plan has enforced protection whilst active and cannot be stopped."},
                {tag: "h standby enforced", status: s.Standby, standby: t.Enforced,
                 error: "Plan has enforced protection whilst on standby and cannot be stopped."},
                {tag: "h idle enforced", status: s.Idle, standby: t.Enforced,
                 error: "Plan has enforced protection whilst idle and cannot be stopped."},
                {tag: "h break enforced", status: s.Break, standby: t.Enforced,
                 error: "Plan has enforced protection whilst on break and cannot be stopped."},
                {tag: "i active unprotected", status: s.Active, stopped: "manual"},
                {tag: "i standby without a standby protection", status: s.Standby, active: t.Password, stopped: "manual"},
                {tag: "refused without schedule", status: s.Disabled, noSchedule: true, error: "Cannot start plan with no schedule selected!"},
                {tag: "refused without rule", status: s.Disabled, noRule: true, error: "Cannot start plan with no type selected!"}
            ]
        }

        function test_startStop(data) {
            windowControllerMain.controllerParseServer.hasPartners = data.partners === true
            // The run-up: today's session starts at 10:35, 3900 s away, within two hours.
            const index = planWith(data.status, function(p) {
                protect(p.protectionActive, data.active === undefined ? protection.Unprotected : data.active)
                protect(p.protectionStandby, data.standby === undefined ? protection.Unprotected : data.standby)
                protect(p.protectionPause, data.pause === undefined ? protection.Unprotected : data.pause)
                p.protectionActive.allowPartnerOverride = data.override === true
                p.protectionStandby.allowPartnerOverride = data.override === true
                p.rule.pauseCount = data.pauseCount === undefined ? 0 : data.pauseCount
                if (data.runUp)
                    p.schedule.activeProtectionRunUpMins = 120
                if (data.blockComputer)
                    p.blockingType = ZMMFP.blockingType.BlockComputer
                if (data.noSchedule)
                    p.schedule.style = style.Undefined
                if (data.noRule)
                    p.rule.type = rule.Undefined
            }, data.runUp ? 10 * 3600 + 35 * 60 : 9 * 3600, function(p) {
                p.rule.pauseCountUsed = data.pauseCountUsed === undefined ? 0 : data.pauseCountUsed
            })
            const p = plan(index)
            compare(p.planStatus, data.status)
            act(index, "startStopClicked", [index, Qt.point(0, 0)])

            compare(dropdown().opened || dropdown().visible, data.menu !== undefined, "menu")
            if (data.menu !== undefined)
                compare(menuNames(), data.menu)
            compare(challengeWindow().visible, data.challenge !== undefined, "challenge")
            compare(stopCodeDialog().visible, data.stopCode === true, "stop-code dialog")
            compare(_errors.count, data.error !== undefined ? 1 : 0, "errors")
            if (data.error !== undefined) {
                compare(_errors.signalArguments[0][0], data.error)
                compare(p.planStatus, data.status)
            }
            if (data.challenge !== undefined) {
                compare(challengeWindow().lastProtectionType, data.challenge)
                compare(challengeWindow().planIndex, index)
                compare(p.planStatus, data.status)
                challengeWindow().actionFunction()
                challengeWindow().visible = false
                compare(p.planStatus, status.Disabled)
                compare(planRig.stopReasons(), [data.reason])
            }
            if (data.stopped !== undefined) {
                compare(p.planStatus, status.Disabled)
                compare(planRig.stopReasons(), [data.stopped])
            }
            if (data.started !== undefined)
                compare(p.planStatus, data.started)
            if (data.stopCode)
                compare(stopCodeDialog().getSelectedNames(), ["Case"])
            dropdown().close()
            stopCodeDialog().close()
        }

        // The plan the wizard has open cannot change its status from its
        // row; the other plans' buttons work.
        function test_startStopWhileEdited() {
            const edited = planWith(status.Disabled)
            const other = planWith(status.Disabled)
            windowControllerMain.editPlan(edited)
            verify(!controllerPlanWizard.isHidden)
            act(edited, "startStopClicked", [edited, Qt.point(0, 0)])
            compare(_errors.count, 1)
            compare(_errors.signalArguments[0][0], "Cannot change plan status while it's being edited!")
            compare(plan(edited).planStatus, status.Disabled)
            act(other, "startStopClicked", [other, Qt.point(0, 0)])
            compare(plan(other).planStatus, status.Active)
            // The menu's Start makes the same check.
            act(edited, "startPlan")
            compare(_errors.count, 2)
            compare(plan(edited).planStatus, status.Disabled)
        }

        function test_startStopInvalidIndex() {
            planWith(status.Active)
            act(0, "startStopClicked", [5, Qt.point(0, 0)])
            compare(plan(0).planStatus, status.Active)
        }

        // ---------------------------------------------------------- start

        function test_startPlan_data() {
            const t = ZMMFPH.protectionType
            return [
                {tag: "enforced weekly without end", enforced: true, started: false, error: "Cannot start enforced plan with no end!"},
                {tag: "enforced weekly with end", enforced: true, endDate: true, started: true},
                {tag: "enforced day sequence", enforced: true, daySequence: true, started: false, error: "Cannot start enforced plan with no end!"},
                {tag: "quick timer that asks", quick: true, prompt: true, started: false, quickWindow: true},
                {tag: "quick timer with a start delay", quick: true, delay: true, started: true, expected: ZMMFP.planStatus.Standby},
                {tag: "quick timer without delay", quick: true, started: true},
                // The menu's Start refuses what the button refuses.
                {tag: "no schedule", noSchedule: true, started: false, error: "Cannot start plan with no schedule selected!"},
                {tag: "no rule", noRule: true, started: false, error: "Cannot start plan with no type selected!"}
            ]
        }

        function test_startPlan(data) {
            const index = planWith(status.Disabled, function(p) {
                if (data.enforced)
                    p.protectionStandby.type = protection.Enforced
                if (data.endDate) {
                    p.schedule.scheduleEndDateEnabled = true
                    p.schedule.scheduleEndDate = new Date(2026, 3, 1)
                }
                if (data.daySequence)
                    p.schedule.style = style.DaySequence
                if (data.noSchedule)
                    p.schedule.style = style.Undefined
                if (data.noRule)
                    p.rule.type = rule.Undefined
                if (data.quick) {
                    p.schedule.style = style.Quick
                    p.schedule.quickTimeTotal = 1500
                    p.schedule.quickPrompt = data.prompt === true
                    p.schedule.quickDelayEnabled = data.delay === true
                    p.schedule.quickDelayTime = 120
                }
            })
            act(index, "startPlan")
            const p = plan(index)
            compare(_errors.count, data.error ? 1 : 0)
            if (data.error)
                compare(_errors.signalArguments[0][0], data.error)
            compare(_quickStarts.count, data.quickWindow ? 1 : 0)
            if (data.quickWindow)
                compare([_quickStarts.signalArguments[0][0], _quickStarts.signalArguments[0][1]], [index, "Case"])
            if (!data.started) {
                compare(p.planStatus, status.Disabled)
                return
            }
            compare(p.planStatus, data.expected === undefined ? status.Active : data.expected)
            if (data.delay)
                compare(p.schedule.quickDelayLeft, 120)
        }

        // ---------------------------------------------------- stop delays

        function test_stopDelay_data() {
            const t = ZMMFPH.protectionType
            return [
                {tag: "active, password", status: ZMMFP.planStatus.Active, type: t.Password, data: "",
                 event: "Countdown delay to stop active plan"},
                {tag: "active, random text", status: ZMMFP.planStatus.Active, type: t.Random, data: /^[^ |]{8}$/,
                 event: "Countdown delay to stop active plan"},
                {tag: "active, enforced", status: ZMMFP.planStatus.Active, type: t.Enforced, data: "Enforced",
                 event: "Countdown delay to stop active plan"},
                {tag: "standby, unprotected", status: ZMMFP.planStatus.Standby, type: t.Unprotected, data: "",
                 event: "Countdown delay to stop inactive plan"}
            ]
        }

        // The delay is armed once, its event carries the challenge text but
        // never a password, and the tick stops the plan when it runs out.
        function test_stopDelay(data) {
            const active = data.status === status.Active
            const index = planWith(data.status, function(p) {
                protect(active ? p.protectionActive : p.protectionStandby, data.type)
                if (active)
                    p.rule.activeDelayLength = 3
                else
                    p.rule.inactiveDelayLength = 3
            }, active ? 9 * 3600 : 11 * 3600)
            const p = plan(index)
            const left = function() { return active ? p.rule.activeDelayLengthLeft : p.rule.inactiveDelayLengthLeft }
            act(index, "setPlanStopped", [index, "challenge"])
            compare(left(), 3)
            compare(p.planStatus, data.status)
            planRig.tick()
            compare(left(), 2)
            // A second stop keeps the countdown.
            act(index, "setPlanStopped", [index, ""])
            compare(left(), 2)
            const events = planRig.events(data.event)
            compare(events.length, 1)
            const parts = events[0].split(" | ")
            if (data.data === "") {
                compare(parts, [data.event, "Case"])
            } else {
                compare(parts.length, 3)
                verify(typeof data.data === "string" ? parts[1] === data.data : data.data.test(parts[1]), parts[1])
            }
            planRig.tick()
            compare(p.planStatus, data.status)
            planRig.tick()
            compare(p.planStatus, status.Disabled)
            compare(planRig.stopReasons(), ["delayed_stop"])
        }

        function test_stopWithoutDelayIsManualByDefault() {
            const index = planWith(status.Active)
            act(index, "setPlanStopped", [index])
            compare(plan(index).planStatus, status.Disabled)
            compare(planRig.stopReasons(), ["manual"])
        }

        // The menu's Stop: partner approval is recorded as such.
        function test_stopPlan_data() {
            const s = ZMMFP.planStatus
            const t = ZMMFPH.protectionType
            return [
                {tag: "unprotected", status: s.Active, stopped: "manual"},
                {tag: "active password", status: s.Active, active: t.Password, challenge: "protectionActive", reason: "challenge"},
                {tag: "paused, guarded by the active protection", status: s.Paused, active: t.Password,
                 challenge: "protectionActive", reason: "challenge"},
                {tag: "enforced without partners", status: s.Active, active: t.Enforced, stopCode: true},
                {tag: "enforced, partners without override", status: s.Active, active: t.Enforced, partners: true, stopCode: true},
                {tag: "enforced, partners with override", status: s.Active, active: t.Enforced, partners: true, override: true,
                 challenge: "protectionActive", reason: "partner_approved"},
                {tag: "run-up enforced", status: s.Standby, runUp: true, active: t.Enforced, stopCode: true},
                {tag: "run-up unprotected with partners", status: s.Standby, runUp: true, partners: true,
                 challenge: "protectionActive", reason: "partner_approved"},
                {tag: "idle standby random", status: s.Idle, standby: t.Random, challenge: "protectionStandby", reason: "challenge"},
                {tag: "standby enforced", status: s.Standby, standby: t.Enforced, stopCode: true}
            ]
        }

        function test_stopPlan(data) {
            windowControllerMain.controllerParseServer.hasPartners = data.partners === true
            const index = planWith(data.status, function(p) {
                protect(p.protectionActive, data.active === undefined ? protection.Unprotected : data.active)
                protect(p.protectionStandby, data.standby === undefined ? protection.Unprotected : data.standby)
                p.protectionActive.allowPartnerOverride = data.override === true
                p.protectionStandby.allowPartnerOverride = data.override === true
                if (data.runUp)
                    p.schedule.activeProtectionRunUpMins = 120
            }, data.runUp ? 10 * 3600 + 35 * 60 : 9 * 3600)
            act(index, "stopPlan")
            compare(challengeWindow().visible, data.challenge !== undefined)
            compare(stopCodeDialog().visible, data.stopCode === true)
            if (data.challenge !== undefined) {
                compare(challengeWindow().lastProtectionType, data.challenge)
                challengeWindow().actionFunction()
                challengeWindow().visible = false
            }
            const expected = data.reason !== undefined ? data.reason : data.stopped
            if (expected !== undefined) {
                compare(plan(index).planStatus, status.Disabled)
                compare(planRig.stopReasons(), [expected])
            } else {
                compare(plan(index).planStatus, data.status)
            }
            stopCodeDialog().close()
        }

        // ----------------------------------------------------------- menus

        function test_defaultMenu_data() {
            const s = ZMMFP.planStatus
            const t = ZMMFPH.protectionType
            const r = ZMMFTH.ruleType
            const always = ["Rename", "Edit", "Duplicate"]
            const lists = ["Add Site to Blacklist", "Add App to Blacklist"]
            const allow = ["Add Site to Whitelist", "Add App to Whitelist"]
            const io = ["Export", "Import"]
            return [
                {tag: "disabled", status: s.Disabled,
                 menu: ["Start"].concat(lists, allow, always, ["Delete", "Delete All"], io)},
                {tag: "disabled time limit used", status: s.Disabled, rule: r.TimeLimit, used: true,
                 menu: ["Start", "Reset Time", "Add Site to Limit List", "Add App to Limit List"].concat(allow, always, ["Delete", "Delete All"], io)},
                {tag: "expired launches used", status: s.Expired, rule: r.LaunchLimit, used: true,
                 menu: ["Start", "Reset Launches", "Add Site to Limit List", "Add App to Limit List"].concat(allow, always, ["Delete", "Delete All"], io)},
                {tag: "disabled screen breaks used, no import", status: s.Disabled, rule: r.ScreenBreak, used: true, noImport: true,
                 menu: ["Start", "Reset Breaks", "Add Site to Break", "Add App to Break"].concat(allow, always, ["Delete", "Delete All"])},
                {tag: "active with pauses and an allowlist protection", status: s.Active, pause: t.Password, allowlist: t.Random,
                 menu: ["Pause", "Stop"].concat(lists, allow, always, ["Show Timer"], io, ["Request Stop Code"])},
                {tag: "active, no pauses left, timer shown", status: s.Active, pause: t.Password, pauseCount: 3, pauseCountUsed: 3, timer: true,
                 menu: ["Stop"].concat(lists, always, ["Hide Timer"], io, ["Request Stop Code"])},
                {tag: "active unlimited pauses", status: s.Active, pause: t.Password, pauseCount: 0, pauseCountUsed: 9,
                 menu: ["Pause", "Stop"].concat(lists, always, ["Show Timer"], io, ["Request Stop Code"])},
                {tag: "active enforced without partners", status: s.Active, active: t.Enforced,
                 menu: lists.concat(always, ["Show Timer"], io, ["Request Stop Code"])},
                {tag: "active enforced with partners", status: s.Active, active: t.Enforced, partners: true,
                 menu: ["Stop"].concat(lists, always, ["Show Timer"], io, ["Request Stop Code"])},
                {tag: "active screen break used", status: s.Active, rule: r.ScreenBreak, used: true,
                 menu: ["Stop", "Break Now", "Skip Time", "Add Site to Break", "Add App to Break"].concat(always, ["Show Timer"], io, ["Request Stop Code"])},
                {tag: "active time limit, logged in", status: s.Active, rule: r.TimeLimit, loggedIn: true,
                 menu: ["Stop", "Skip Time", "Add Site to Limit List", "Add App to Limit List"].concat(always, ["Show Timer"], io, ["Request Stop Code", "Submit to Library"])},
                {tag: "active quick timer", status: s.Active, quick: true,
                 menu: ["Stop", "Extend Time"].concat(lists, always, ["Show Timer"], io, ["Request Stop Code"])},
                {tag: "standby quick timer", status: s.Standby, quick: true,
                 menu: ["Stop", "Skip Delay"].concat(lists, always, ["Show Timer"], io, ["Request Stop Code"])},
                {tag: "standby enforced standby", status: s.Standby, standby: t.Enforced,
                 menu: lists.concat(always, ["Show Timer"], io, ["Request Stop Code"])},
                {tag: "paused enforced without partners", status: s.Paused, active: t.Enforced,
                 menu: ["Resume", "Pause Again"].concat(lists, always, io)},
                {tag: "paused computer block", status: s.Paused, blockComputer: true,
                 menu: ["Resume", "Postpone Again", "Stop"].concat(always, io)},
                {tag: "active computer block with pauses", status: s.Active, blockComputer: true, pause: t.Password,
                 menu: ["Postpone", "Stop"].concat(always, ["Show Timer"], io, ["Request Stop Code"])},
                {tag: "idle", status: s.Idle, menu: lists.concat(always, io)}
            ]
        }

        function test_defaultMenu(data) {
            windowControllerMain.controllerParseServer.hasPartners = data.partners === true
            windowControllerMain.controllerParseServer.loggedIn = data.loggedIn ? 1 : -1
            windowControllerMain.controllerSettings.importExport = !data.noImport
            const index = planWith(data.status, function(p) {
                protect(p.protectionActive, data.active === undefined ? protection.Unprotected : data.active)
                protect(p.protectionStandby, data.standby === undefined ? protection.Unprotected : data.standby)
                protect(p.protectionPause, data.pause === undefined ? protection.Unprotected : data.pause)
                protect(p.protectionAllowlist, data.allowlist === undefined ? protection.Unprotected : data.allowlist)
                p.rule.pauseCount = data.pauseCount === undefined ? 0 : data.pauseCount
                p.protectionActive.allowPartnerOverride = false
                p.protectionStandby.allowPartnerOverride = false
                if (data.blockComputer)
                    p.blockingType = ZMMFP.blockingType.BlockComputer
                if (data.quick) {
                    p.schedule.style = style.Quick
                    p.schedule.quickTimeTotal = 1500
                }
                if (data.rule !== undefined) {
                    p.rule.type = data.rule
                    p.rule.limitAllowed = 3600
                    p.rule.deviceTimeAllowed = 3000
                    p.rule.launchTimeAllowed = 1800
                }
                p.showTimer = data.timer === true
            }, undefined, function(p) { p.rule.pauseCountUsed = data.pauseCountUsed === undefined ? 0 : data.pauseCountUsed })
            const p = plan(index)
            // Used counters go in after the status change, which may reset them.
            if (data.used) {
                p.rule.limitUsed = 600
                p.rule.launchesUsed = 1
                p.rule.deviceTimeUsed = 600
            }
            act(index, "showContextMenu", [index, Qt.point(0, 0), "Default"])
            verify(dropdown().visible)
            compare(menuNames(), data.menu)
            dropdown().close()
        }

        // The entries act on the plan position of the moment the menu opened.
        function test_menuEntriesRunTheirActions() {
            const index = planWith(status.Disabled)
            act(index, "showContextMenu", [index, Qt.point(0, 0), "Default"])
            const items = dropdown().itemsModel
            compare(items.get(0).bold, true)
            const del = menuNames().indexOf("Delete")
            compare(items.get(del).color, "red")
            // The menu shows it red; the other entries keep the menu's colour.
            compare(dropdown().itemAt(del).color, Qt.color("red"))
            verify(!Qt.colorEqual(dropdown().itemAt(0).color, "red"))
            dropdown().callbacks[items.get(0).action]()
            compare(plan(index).planStatus, status.Active)
            dropdown().close()
        }

        // German entries run longer than the menu's 180 px: the menu grows
        // until each shows whole inside the list it clips to.
        function test_germanMenuShowsItsEntriesWhole() {
            const index = planWith(status.Disabled)
            try {
                languages.setLocaleRequest("de")
                act(index, "showContextMenu", [index, Qt.point(0, 0), "Default"])
                const menu = dropdown()
                tryCompare(menu, "opened", true)
                verify(menuNames().indexOf("Website zur Erlaubnisliste hinzufügen") >= 0, menuNames())
                const list = menu.contentItem
                for (let i = 0; i < menu.count; ++i) {
                    const label = menu.itemAt(i).contentItem
                    verify(label.implicitWidth <= list.width, label.text + ": " + label.implicitWidth + " in " + list.width)
                }
                menu.close()
            } finally {
                languages.setLocaleRequest("en")
            }
        }

        // A menu opened by the window's edge or corner keeps clear of the
        // window's edges.
        function test_menuKeepsClearOfTheWindowEdges_data() {
            return [
                {tag: "bottom right corner", x: 1, y: 1},
                {tag: "right edge", x: 1, y: 0.3},
                {tag: "bottom edge", x: 0.3, y: 1}
            ]
        }

        function test_menuKeepsClearOfTheWindowEdges(data) {
            const index = planWith(status.Disabled)
            const at = page.mapToGlobal(data.x * page.width - 2, data.y * page.height - 2)
            act(index, "showContextMenu", [index, at, "Default"])
            const menu = dropdown()
            tryCompare(menu, "opened", true)
            const window = page.Window.window
            const topLeft = menu.background.mapToItem(null, 0, 0)
            const bottomRight = menu.background.mapToItem(null, menu.background.width, menu.background.height)
            verify(topLeft.x >= 10 && topLeft.y >= 10, "top left at " + topLeft)
            verify(bottomRight.x <= window.width - 10 && bottomRight.y <= window.height - 10,
                   "bottom right at " + bottomRight + " in " + window.width + "x" + window.height)
            menu.close()
        }

        function test_noMenuInTheOtherEditions_data() {
            return [
                {tag: "second brand", kalvoren: true, parvenel: false, loggedIn: -1, cloud: false, opens: false},
                {tag: "enterprise cloud plan logged in", kalvoren: false, parvenel: true, loggedIn: 1, cloud: true, opens: false},
                {tag: "enterprise local plan", kalvoren: false, parvenel: true, loggedIn: 1, cloud: false, opens: true},
                {tag: "enterprise cloud plan logged out", kalvoren: false, parvenel: true, loggedIn: -1, cloud: true, opens: true}
            ]
        }

        function test_noMenuInTheOtherEditions(data) {
            const index = planWith(status.Disabled, function(p) { p.savedToCloud = data.cloud })
            child("plansPageInputs").isKalvoren = data.kalvoren
            child("plansPageInputs").isParvenel = data.parvenel
            windowControllerMain.controllerParseServer.loggedIn = data.loggedIn
            act(index, "showContextMenu", [index, Qt.point(0, 0), "Default"])
            compare(dropdown().visible, data.opens)
            dropdown().close()
        }

        // ---------------------------------------- skip, break, resets, time

        function test_skipMaximum_data() {
            return [
                {tag: "90 s used", used: 90, maximum: 59},
                {tag: "120 s used", used: 120, maximum: 58}
            ]
        }

        function test_skipMaximum(data) {
            const index = planWith(status.Active, function(p) {
                p.rule.type = rule.TimeLimit
                p.rule.limitAllowed = 3600
            })
            plan(index).rule.limitUsed = data.used
            act(index, "chooseSkipLength")
            const dialog = child("spinChooserSkip")
            verify(dialog.visible)
            compare(dialog.planIndex, index)
            compare(dialog.maximumValue, data.maximum)
            compare(dialog.value, data.maximum)
            dialog.close()
        }

        function test_breakNowAndResets() {
            const index = planWith(status.Active, function(p) {
                p.rule.type = rule.ScreenBreak
                p.rule.deviceTimeAllowed = 3000
            })
            const r = plan(index).rule
            r.deviceTimeUsed = 600
            act(index, "breakNow")
            compare(r.deviceTimeUsed, 3000)
            plan(index).updatePlanStatus(status.Disabled, true)
            r.deviceTimeUsed = 900
            r.pauseCountUsed = 2
            act(index, "resetTime")
            compare(r.deviceTimeUsed, 0)
            compare(r.pauseCountUsed, 0)
        }

        function test_skipDelayAndResume() {
            const index = planWith(status.Standby, function(p) {
                p.schedule.style = style.Quick
                p.schedule.quickTimeTotal = 1500
                p.schedule.quickDelayEnabled = true
                p.schedule.quickDelayTime = 120
                p.schedule.quickDelayLeft = 100
            })
            act(index, "skipQuickDelay")
            compare(plan(index).schedule.quickDelayLeft, 0)
            compare(plan(index).planStatus, status.Active)
            plan(index).updatePlanStatus(status.Paused, true)
            act(index, "pauseResume")
            compare(plan(index).planStatus, status.Active)
            compare(planRig.events("Resume plan").length, 1)
            // Resuming a plan that is not paused does nothing.
            act(index, "pauseResume")
            compare(planRig.events("Resume plan").length, 1)
        }

        function test_pauseAsksThroughThePauseMode() {
            const index = planWith(status.Active, function(p) { protect(p.protectionPause, protection.Password) })
            act(index, "pausePlan")
            verify(challengeWindow().visible)
            verify(challengeWindow().isPauseAction)
            compare(challengeWindow().lastProtectionType, "protectionPause")
            challengeWindow().visible = false
            plan(index).updatePlanStatus(status.Disabled, true)
            act(index, "pausePlan")
            verify(!challengeWindow().visible)
        }

        function test_formatTimeUntil_data() {
            return [
                {tag: "0 s", secs: 0, text: "0m"},
                {tag: "1 s", secs: 1, text: "1m"},
                {tag: "60 s", secs: 60, text: "1m"},
                {tag: "61 s", secs: 61, text: "2m"},
                {tag: "3600 s", secs: 3600, text: "1h"},
                {tag: "3601 s", secs: 3601, text: "1h 1m"},
                {tag: "3900 s", secs: 3900, text: "1h 5m"},
                {tag: "negative", secs: -30, text: "0m"}
            ]
        }

        function test_formatTimeUntil(data) {
            const index = planWith(status.Disabled)
            compare(act(index, "formatTimeUntil", [data.secs]), data.text)
        }

        function test_timerActions() {
            const index = planWith(status.Active)
            act(index, "showTimerAction")
            verify(plan(index).showTimer)
            act(index, "hideTimerAction")
            verify(!plan(index).showTimer)
        }

        function test_extendQuickTimer() {
            _extends.clear()
            const index = planWith(status.Active)
            act(index, "showQuickFocusWinAction")
            compare(_extends.count, 1)
            compare([_extends.signalArguments[0][0], _extends.signalArguments[0][1]], [index, "Case"])
            act(index, "showQuickFocusWinAction", [-1])
            compare(_extends.count, 1)
        }

        // ---------------------------------------------- management actions

        // Each guarded action asks the edit protection once; the pass is
        // used by the action's own re-run and the next one asks again.
        function test_editGate_data() {
            return [
                {tag: "edit", action: "editPlan", guarded: true},
                {tag: "rename", action: "quickRename", guarded: true},
                {tag: "delete", action: "preparePlanDeleteConfirmation", guarded: true},
                {tag: "add site", action: "appendBlockSites", guarded: true},
                {tag: "add app", action: "appendBlockApps", guarded: true},
                {tag: "add allowed site", action: "appendAllowSitesPW", guarded: true},
                {tag: "add allowed app", action: "appendAllowAppsPW", guarded: true},
                {tag: "duplicate", action: "duplicatePlan", guarded: false},
                {tag: "export", action: "exportPlan", guarded: false, modal: "Export plan as"}
            ]
        }

        function test_editGate(data) {
            const index = planWith(status.Disabled, function(p) { protect(p.protectionDisabled, protection.Password) })
            const count = windowControllerMain.plans.count
            if (data.modal)
                planRig.closeNextModal()
            act(index, data.action)
            compare(challengeWindow().visible, data.guarded)
            if (!data.guarded) {
                if (data.modal)
                    compare(planRig.modalTitle(), data.modal)
                else
                    compare(windowControllerMain.plans.count, count + 1)
                return
            }
            compare(challengeWindow().lastProtectionType, "protectionDisabled")
            challengeWindow().visible = false
            challengeWindow().actionFunction()
            verify(!challengeWindow().visible)
            if (data.action === "editPlan")
                verify(!controllerPlanWizard.isHidden)
            else if (data.action === "quickRename")
                verify(findChild(row(index), "renamePlanDialog").visible)
            else if (data.action === "preparePlanDeleteConfirmation")
                verify(child("planConfirmationWindow").visible)
            else
                verify(child("appendTargetDialog").visible)
            // The mark is used: the next guarded action of the row asks again.
            findChild(row(index), "renamePlanDialog").close()
            child("planConfirmationWindow").close()
            child("appendTargetDialog").close()
            if (!controllerPlanWizard.isHidden)
                controllerPlanWizard.revertPlan()
            act(index, "quickRename")
            verify(challengeWindow().visible)
            challengeWindow().visible = false
        }

        function test_editOpensTheWizardOnItsPage() {
            const index = planWith(status.Disabled)
            act(index, "editPlan", [index, ZMCPW.ControllerPlanWizard.APPLICATIONS, 1])
            verify(!controllerPlanWizard.isHidden)
            compare(controllerPlanWizard.currentPage, ZMCPW.ControllerPlanWizard.APPLICATIONS)
            compare(controllerPlanWizard.currentSubpage, 1)
            compare(controllerPlanWizard.originalUuid(), plan(index).uuid)
        }

        function test_editRefusals_data() {
            return [
                {tag: "editing not allowed", planEditing: false,
                 error: "Cannot open plan for editing. Plans must be edited by " + windowControllerMain.applicationDisplayName + " administrator."},
                {tag: "enterprise cloud plan", parvenel: true,
                 error: "Cannot open cloud plan for editing in enterprise mode. Plans must be edited by " + windowControllerMain.applicationDisplayName + " administrator."},
                {tag: "600 sites while a plan runs", large: 600, running: true, error: "Not allowed to edit plan with large target list while plans enabled."},
                {tag: "600 apps while a plan runs", large: 600, apps: true, running: true, error: "Not allowed to edit plan with large target list while plans enabled."},
                {tag: "599 sites while a plan runs", large: 599, running: true},
                {tag: "600 sites with every plan stopped", large: 600, running: false}
            ]
        }

        function test_editRefusals(data) {
            const index = planWith(status.Disabled, function(p) {
                p.savedToCloud = data.parvenel === true
                for (let i = 0; i < (data.large || 0); ++i)
                    (data.apps ? p.applicationsHandler : p.websitesHandler).appendTarget(true, data.apps ? "Application" : "Website",
                                                                                        "t" + i + (data.apps ? "" : ".example.com"), 0)
            })
            compare((data.apps ? plan(index).applicationsHandler : plan(index).websitesHandler).getTargetListCount(true), data.large || 0)
            if (data.running) {
                planWith(status.Active)
                planRig.tick()
                verify(windowControllerMain.planEnabled)
            } else {
                planRig.tick()
                verify(!windowControllerMain.planEnabled)
            }
            windowControllerMain.planEditing = data.planEditing !== false
            child("plansPageInputs").largeTargetListProtection = true
            child("plansPageInputs").isParvenel = data.parvenel === true
            windowControllerMain.controllerParseServer.loggedIn = data.parvenel ? 1 : -1
            act(index, "editPlan")
            compare(_errors.count, data.error ? 1 : 0)
            if (data.error)
                compare(_errors.signalArguments[0][0], data.error)
            compare(controllerPlanWizard.isHidden, data.error !== undefined)
        }

        function test_renameWithPartners_data() {
            const s = ZMMFP.planStatus
            return [
                {tag: "active", status: s.Active, refused: true},
                {tag: "standby", status: s.Standby, refused: true},
                {tag: "paused", status: s.Paused, refused: true},
                {tag: "stopped", status: s.Disabled, refused: false}
            ]
        }

        function test_renameWithPartners(data) {
            windowControllerMain.controllerParseServer.hasPartners = true
            const index = planWith(data.status)
            // Only where the warning comes: a watch left waiting would close
            // a later case's modal.
            if (data.refused)
                planRig.closeNextModal()
            act(index, "quickRename")
            const dialog = findChild(row(index), "renamePlanDialog")
            compare(dialog.visible, !data.refused)
            if (data.refused) {
                compare(planRig.modalText(), "You cannot rename an enabled plan while you have accountability partners. Stop the plan first to rename it.")
            } else {
                tryCompare(dialog, "opened", true)
                compare(dialog.planIndex, index)
                compare(dialog.value, "Case")
                dialog.close()
                tryCompare(dialog, "visible", false)
            }
        }

        // Another plan's name in other letter case is refused in the dialog;
        // the plan's own name is accepted.
        function test_renameDialog() {
            const other = planWith(status.Disabled, function(p) { p.name = "Morning" })
            const index = planWith(status.Disabled)
            act(index, "quickRename")
            const dialog = findChild(row(index), "renamePlanDialog")
            verify(dialog.visible)
            // Typed into once it stands open, as a user would.
            tryCompare(dialog, "opened", true)
            compare(dialog.value, "Case")
            dialog.value = "  mORNING "
            dialog.activateButton(dialog.buttonIndexByRole(0))   // Accept
            verify(dialog.visible)
            verify(dialog.hasError)
            verify(dialog.helperVisible)
            compare(dialog.helperText, "A plan with this name already exists")
            compare(plan(index).name, "Case")
            dialog.value = "case"
            verify(!dialog.hasError)
            dialog.activateButton(dialog.buttonIndexByRole(0))   // Accept
            tryCompare(dialog, "visible", false)
            compare(plan(index).name, "case")
            compare(findChild(row(index), "nameText").text, "case")
        }

        function test_deleteConfirmation() {
            const index = planWith(status.Disabled)
            act(index, "preparePlanDeleteConfirmation")
            const window = child("planConfirmationWindow")
            verify(window.visible)
            compare(window.title, "Delete Plan?")
            compare(window.boldText, "Case")
            compare(window.confirmMessage, "Are you sure you want to delete this plan?")
            window.reject()
            compare(windowControllerMain.plans.count, 1)
            act(index, "preparePlanDeleteConfirmation")
            window.accept()
            compare(windowControllerMain.plans.count, 0)
        }

        function test_submission_data() {
            return [
                {tag: "without description", description: "", warning: "Please set a description for the plan before submission."},
                {tag: "with description", description: "Mornings off the news"}
            ]
        }

        function test_submission(data) {
            windowControllerMain.controllerParseServer.loggedIn = 1
            const index = planWith(status.Disabled, function(p) { p.description = data.description })
            planRig.closeNextModal()
            act(index, "preparePlanSubmissionConfirmation")
            const window = child("planConfirmationWindow")
            if (data.warning) {
                compare(planRig.modalText(), data.warning)
                verify(!window.visible)
                verify(!controllerPlanWizard.isHidden)
                compare(controllerPlanWizard.currentPage, ZMCPW.ControllerPlanWizard.DETAILS)
                return
            }
            verify(window.visible)
            compare(window.title, "Submit plan to Library?")
            compare(window.boldText, "Case")
            window.close()
        }

        function test_allowListThroughItsProtection_data() {
            return [
                {tag: "running plan", status: ZMMFP.planStatus.Active, challenge: true},
                {tag: "stopped plan", status: ZMMFP.planStatus.Disabled, challenge: false}
            ]
        }

        function test_allowListThroughItsProtection(data) {
            const index = planWith(data.status, function(p) { protect(p.protectionAllowlist, protection.Random) })
            act(index, "appendAllowSitesPW")
            const dialog = child("appendTargetDialog")
            compare(challengeWindow().visible, data.challenge)
            if (data.challenge) {
                compare(challengeWindow().lastProtectionType, "protectionAllowlist")
                verify(!dialog.visible)
                challengeWindow().actionFunction()
                challengeWindow().visible = false
            }
            verify(dialog.visible)
            compare(dialog.listType, "websites")
            compare(dialog.isBlock, false)
            dialog.close()
        }

        // ------------------------------------------------------ row refresh

        // A running plan's tick writes only the roles whose value changed.
        function test_tickWritesOnlyChangedRoles() {
            const index = planWith(status.Active, function(p) {
                p.rule.type = rule.TimeLimit
                p.rule.limitAllowed = 3600
            })
            planRig.tick()
            const model = listView().model
            const before = {}
            const roles = ["planName", "planStatus", "websitesShortBlock", "websitesShortAllow", "applicationsShortBlock",
                           "applicationsShortAllow", "limitType", "limitTypeValue", "planSchedulingText", "planSchedulingValue",
                           "planProtectionText"]
            for (const role of roles)
                before[role] = model.get(index)[role]
            const spy = createTemporaryQmlObject("import QtQuick; import QtTest; SignalSpy { signalName: 'dataChanged' }", _case)
            spy.target = model
            // One second on: the plan tick counts and the row refreshes.
            planRig.setLocal("2026-03-04T09:30:01")
            planRig.tick()
            let changed = 0
            for (const role of roles)
                changed += model.get(index)[role] !== before[role] ? 1 : 0
            verify(changed > 0)
            // One write, and one change signal, per changed role.
            compare(spy.count, changed)
            // The same second again: nothing to write.
            spy.clear()
            plan(index).ticked()
            compare(spy.count, 0)
        }

        function test_updatePlanOfAMissingPlan() {
            const index = planWith(status.Disabled)
            ignoreWarning(new RegExp("updatePlan called for a non-existent plan at index: 4"))
            row(index).action("setRole", ["planIndex", 4])
            row(index).updatePlan()
        }
    }
}
