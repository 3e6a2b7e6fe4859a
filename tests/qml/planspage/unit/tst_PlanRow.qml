import QtQuick
import QtTest
import Zelmora.Models.Plan as ZMMFP
import Zelmora.Models.PlanProtectionHandler as ZMMFPH
import Zelmora.Models.PlanRuleHandler as ZMMFTH
import Zelmora.Models.PlanScheduleHandler as ZMMFSH
import Zelmora.UI.Style as ZMUIS
import "qrc:/QML/MainForm"

// The plan row as the table shows it, on real plans: its look by status,
// the shadows of a run of Active rows, the protection text, the badges, the
// tooltips and their suppression, and the Rule cell's label.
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

    // The page in a window of its own, which a case hides and shows.
    Component {
        id: _windowComponent

        Window {
            width: 1100
            height: 700
            visible: true

            property alias page: _windowPage

            PlansPage {
                id: _windowPage

                anchors.fill: parent
            }
        }
    }

    TestCase {
        id: _case

        name: "PlanRow"
        when: windowShown

        readonly property var status: ZMMFP.planStatus
        readonly property var protection: ZMMFPH.protectionType

        property var page: null

        function child(name) { return findChild(page, name) }
        function listView() { return child("listHandler").listView }
        function row(i) { return listView().itemAtIndex(i) }
        function cell(i, name) { return findChild(row(i), name) }
        function plan(i) { return windowControllerMain.plans.get(i) }

        function addPlan(name, planStatus, setUp) {
            const p = planRig.newPlan(name)
            p.schedule.style = ZMMFSH.scheduleStyle.Weekly
            if (setUp)
                setUp(p)
            windowControllerMain.commitPlanChange(p)
            p.updatePlanStatus(planStatus, true)
            const index = windowControllerMain.plans.count - 1
            tryVerify(function() { return row(index) !== null })
            return index
        }

        function init() {
            planRig.clearPlans()
            planRig.setLocal("2026-03-04T09:30:00")
            controllerTabs.currentTab = "Plans"
            page = createTemporaryObject(_pageComponent, _root)
            page.opacity = 1
            waitForRendering(page)
        }

        function cleanupTestCase() { planRig.reloadFixture() }

        function test_lookByStatus_data() {
            const s = ZMMFP.planStatus
            return [
                {tag: "active", status: s.Active, active: true, enabled: true},
                {tag: "standby", status: s.Standby, active: false, enabled: true},
                {tag: "idle", status: s.Idle, active: false, enabled: true},
                {tag: "break", status: s.Break, active: false, enabled: true},
                {tag: "paused", status: s.Paused, active: false, enabled: true},
                {tag: "disabled", status: s.Disabled, active: false, enabled: false},
                {tag: "expired", status: s.Expired, active: false, enabled: false}
            ]
        }

        function test_lookByStatus(data) {
            const index = addPlan("Look", data.status, function(p) {
                p.websitesHandler.appendTarget(true, "Website", "news.example.com", 0)
            })
            const r = row(index)
            compare(r.planStatus, data.status)
            compare(r.isPlanStatusActive, data.active)
            compare(r.isPlanStatusEnabled, data.enabled)
            compare(r.height, 50)
            const theme = ZMUIS.ZelmoraTheme
            const name = cell(index, "nameText")
            compare(name.color, data.active ? theme.v1plansListRowActivePlanNameColor : theme.v1plansListRowPlanNameColor)
            compare(name.font.pixelSize, UI.fnt(14))
            const protectionText = cell(index, "protectionText")
            compare(protectionText.color, data.active ? theme.v1TypeLineActiveTextColor : theme.v1TypeLineTextColor)
            const button = cell(index, "startStopButton")
            compare(button.text, data.enabled ? "Stop" : "Start")
            compare(button.isBlue, data.enabled)
            const icon = cell(index, "settingsIcon")
            compare(icon.source, data.enabled ? "qrc:/resources/icons/ellipses_icon.svg" : "qrc:/resources/icons/settings_icon.svg")
            compare(icon.height, data.enabled ? 50 : 24)
            tryCompare(cell(index, "activePanel"), "opacity", data.active ? 1 : 0)
            const badge = cell(index, "websitesCell").badge
            compare(badge.blockCount, 1)
            compare(badge.active, data.active)
        }

        // The badges are built again, one per cell, when the status changes.
        function test_badgesFollowTheStatus() {
            const index = addPlan("Badges", status.Disabled, function(p) {
                p.applicationsHandler.appendTarget(true, "Application", "chatter", 0)
                p.applicationsHandler.appendTarget(false, "Application", "editor", 0)
            })
            const apps = cell(index, "applicationsCell")
            compare(apps.badge.active, false)
            compare(apps.badge.blockCount, 1)
            compare(apps.badge.allowCount, 1)
            plan(index).updatePlanStatus(status.Active, true)
            tryCompare(apps.badge, "active", true)
            let badges = 0
            for (let i = 0; i < apps.children.length; ++i)
                badges += apps.children[i].blockCount !== undefined ? 1 : 0
            compare(badges, 1)
            plan(index).blockingType = ZMMFP.blockingType.BlockComputer
            tryCompare(apps.badge, "blockComputer", true)
        }

        // Only the top of the first and the bottom of the last of three
        // Active rows cast a shadow onto their neighbours.
        function test_shadowsOfAnActiveRun() {
            addPlan("Before", status.Disabled)
            for (let i = 0; i < 3; ++i)
                addPlan("Run " + i, status.Active)
            addPlan("After", status.Disabled)
            const reaches = []
            for (let i = 1; i <= 3; ++i) {
                const frame = cell(i, "shadowFrame")
                reaches.push([frame.reachesUp, frame.reachesDown])
            }
            compare(reaches, [[true, false], [false, false], [false, true]])
            compare(cell(1, "shadowFrame").y, -25)
            compare(cell(1, "shadowFrame").height, 75)
            compare(cell(2, "shadowFrame").height, 50)
            // A neighbour that stops lets the shadow fall on it again.
            plan(3).updatePlanStatus(status.Disabled, true)
            tryCompare(cell(2, "shadowFrame"), "reachesDown", true)
        }

        function test_protectionText_data() {
            const t = ZMMFPH.protectionType
            return [
                {tag: "random with a delay", type: t.Random, length: 8, inactiveDelay: 300, text: "8 chars +"},
                {tag: "password", type: t.Password, text: "Password"},
                {tag: "enforced with a delay", type: t.Enforced, activeDelay: 60, text: "Enforced +"},
                {tag: "unprotected with a delay", type: t.Unprotected, activeDelay: 60, text: "Delay"},
                {tag: "nothing", type: t.Unprotected, text: "None"}
            ]
        }

        function test_protectionText(data) {
            const index = addPlan("Protected", status.Disabled, function(p) {
                p.protectionActive.type = data.type
                p.protectionActive.password = "pw"
                p.protectionActive.randomLength = data.length === undefined ? 8 : data.length
                p.rule.activeDelayLength = data.activeDelay === undefined ? 0 : data.activeDelay
                p.rule.inactiveDelayLength = data.inactiveDelay === undefined ? 0 : data.inactiveDelay
            })
            compare(cell(index, "protectionText").text, data.text)
            // The text follows a protection changed and committed, as the
            // wizard does.
            plan(index).protectionActive.type = protection.Password
            windowControllerMain.commitPlanChange(plan(index))
            tryCompare(cell(index, "protectionText"), "text", data.text.endsWith("+") || data.text === "Delay" ? "Password +" : "Password")
        }

        function test_tooltipText() {
            const index = addPlan("Lines", status.Disabled)
            const lines = []
            for (let i = 1; i <= 30; ++i)
                lines.push("line" + i)
            const text = row(index).getTooltipText(lines.join("\n"))
            compare(text.split("\n").length, 22)
            compare(text.split("\n")[20], "line21")
            verify(text.endsWith("\n..."))
            compare(row(index).getTooltipText("  one\ntwo\n"), "one\ntwo")
        }

        // The name shows a tooltip only when it does not fit in two lines.
        function test_nameTooltip_data() {
            return [
                {tag: "short", name: "Focus", tooltip: false},
                {tag: "long", name: "A plan whose name is far too long to fit into the two lines that the first cell of the row gives to it, so it is elided", tooltip: true}
            ]
        }

        function test_nameTooltip(data) {
            const index = addPlan(data.name, status.Disabled)
            const area = cell(index, "mouseAreaName")
            mouseMove(area, 30, 25)
            tryCompare(area, "containsMouse", true)
            compare(area.tooltip !== null, data.tooltip)
            if (data.tooltip) {
                compare(area.tooltip.text, data.name)
                compare(area.tooltip.parent, child("listHandler"))
            }
            mouseMove(_root, 5, _root.height - 5)
            tryCompare(area, "tooltip", null)
        }

        // Target tooltips: the list, "Block Computer" for a computer block,
        // none while the page shows a challenge.
        function test_targetTooltips() {
            const index = addPlan("Targets", status.Disabled, function(p) {
                p.websitesHandler.appendTarget(true, "Website", "news.example.com", 0)
                p.websitesHandler.appendTarget(true, "Website", "video.example.org", 0)
            })
            const r = row(index)
            const sites = cell(index, "websitesCell")
            mouseMove(sites, 10, 25)
            tryVerify(function() { return r.mouseAreaWebsitesBlock.tooltip !== null })
            compare(r.mouseAreaWebsitesBlock.tooltip.text, "news.example.com\nvideo.example.org")
            compare(r.mouseAreaWebsitesBlock.tooltip.x, r.widths[0])
            // A menu closes the target tooltips.
            const shown = r.mouseAreaWebsitesBlock.tooltip
            r.action("showContextMenu", [index, Qt.point(0, 0), "Default"])
            compare(r.mouseAreaWebsitesBlock.tooltip, null)
            child("plansListDropdown").close()
            tryCompare(child("plansListDropdown"), "visible", false)
            mouseMove(_root, 5, _root.height - 5)
            tryCompare(r.mouseAreaWebsitesBlock, "tooltip", null)
            // No target tooltip while the page shows a confirmation (which
            // takes the pointer too); the name's tooltip ignores it.
            child("planConfirmationWindow").open()
            tryVerify(function() { return child("listHandler").disableTooltip })
            r.createTooltip(r.mouseAreaWebsitesBlock, 0, "news.example.com")
            compare(r.mouseAreaWebsitesBlock.tooltip, null)
            const name = cell(index, "mouseAreaName")
            r.createTooltip(name, 0, "Targets", 0, true)
            verify(name.tooltip !== null)
            r.destroyTooltip(name)
            child("planConfirmationWindow").close()
            tryVerify(function() { return !child("listHandler").disableTooltip })
            plan(index).blockingType = ZMMFP.blockingType.BlockComputer
            mouseMove(sites, 10, 25)
            tryVerify(function() { return r.mouseAreaWebsitesBlock.tooltip !== null })
            compare(r.mouseAreaWebsitesBlock.tooltip.text, "Block Computer")
            mouseMove(_root, 5, _root.height - 5)
        }

        // The Rule and Schedule cells show their whole text in a label of
        // their own while hovered, raised above the other cells, and only then.
        function test_hoverLabels() {
            const index = addPlan("Labels", status.Disabled, function(p) { p.rule.type = ZMMFTH.ruleType.JustBlock })
            const rule = cell(index, "ruleCell")
            const label = cell(index, "ruleLabel")
            verify(!label.visible)
            // Hidden, the label lays out no text: a change there would draw a frame.
            compare(label.children[0].text, "")
            mouseMove(rule, rule.width / 2, 25)
            tryCompare(label, "visible", true)
            compare(label.text, row(index).limitType)
            compare(label.children[0].text, row(index).limitType)
            compare(rule.z, 3)
            mouseMove(_root, 5, _root.height - 5)
            tryCompare(label, "visible", false)
            compare(rule.z, 2)
        }

        // While its window is hidden a row rests through the plan ticks; shown
        // again, it shows at once what the ticks would have shown, the same
        // texts as a row that was shown throughout.
        // A tick that moves a bar by less than a pixel of its strip leaves
        // the share stored as it was; one that moves it a pixel stores it.
        function test_barsStoreWholePixels() {
            planRig.setLocal("2026-03-04T21:00:00")
            const index = addPlan("Evening", status.Active, function(p) {
                p.rule.type = ZMMFTH.ruleType.JustBlock
                p.schedule.weeklyTimeLines.get(3).createInterval(20 * 3600, 24 * 3600)
            })
            const shown = row(index)
            const start = shown.planSchedulingValue
            fuzzyCompare(start, 21 * 3600 / 86400, 1e-9)
            planRig.setLocal("2026-03-04T21:00:01")
            planRig.tick()
            compare(shown.planSchedulingText, "Active all day\n2h 59m 59s left in session")
            compare(shown.planSchedulingValue, start)
            // An hour moves a day's strip by some ten pixels.
            planRig.setLocal("2026-03-04T22:00:00")
            planRig.tick()
            verify(shown.stripWidth(4) > 100)
            fuzzyCompare(shown.planSchedulingValue, 22 * 3600 / 86400, 1e-9)
        }

        // A tick rewrites the rule cells that count time; one that counts
        // none (Just Block) keeps its text, which a new language rewrites.
        function test_ruleCellOnTicksAndLanguage() {
            planRig.setLocal("2026-03-04T21:00:00")
            const setUp = function(type) {
                return function(p) {
                    p.rule.type = type
                    p.rule.limitAllowed = 3600
                    p.schedule.weeklyTimeLines.get(3).createInterval(20 * 3600, 24 * 3600)
                }
            }
            const block = row(addPlan("Evening", status.Active, setUp(ZMMFTH.ruleType.JustBlock)))
            const limitIndex = addPlan("Limited", status.Active, setUp(ZMMFTH.ruleType.TimeLimit))
            const limited = row(limitIndex)
            compare(block.limitType, "Stay focused")
            const before = limited.limitType
            plan(limitIndex).rule.limitUsed = 60
            planRig.setLocal("2026-03-04T21:00:01")
            planRig.tick()
            verify(limited.limitType !== before, limited.limitType)
            compare(block.limitType, "Stay focused")
            try {
                languages.setLocaleRequest("de")
                compare(block.limitType, "Konzentriert bleiben")
            } finally {
                languages.setLocaleRequest("en")
            }
            compare(block.limitType, "Stay focused")
        }

        function test_restsWhileItsWindowIsHidden_data() {
            return [
                {tag: "hidden", hide: function(window) { window.visible = false }},
                {tag: "minimised", hide: function(window) { window.visibility = Window.Minimized }}
            ]
        }

        function test_restsWhileItsWindowIsHidden(data) {
            planRig.setLocal("2026-03-04T21:00:00")
            const window = createTemporaryObject(_windowComponent, _root)
            tryCompare(window, "visibility", Window.Windowed)
            window.page.opacity = 1
            const index = addPlan("Evening", status.Active, function(p) {
                p.rule.type = ZMMFTH.ruleType.JustBlock
                p.schedule.weeklyTimeLines.get(3).createInterval(20 * 3600, 24 * 3600)
            })
            const listView = findChild(window.page, "listHandler").listView
            tryVerify(function() { return listView.itemAtIndex(index) !== null })
            const resting = listView.itemAtIndex(index)
            const shown = row(index)
            const roles = ["planName", "planStatus", "limitType", "limitTypeValue", "planSchedulingText",
                           "planSchedulingValue", "planProtectionText"]
            const sameAsShown = function() {
                for (const role of roles) {
                    if (resting[role] !== shown[role])
                        return false
                }
                return true
            }
            compare(resting.resting, false)
            planRig.setLocal("2026-03-04T21:00:01")
            planRig.tick()
            compare(shown.planSchedulingText, "Active all day\n2h 59m 59s left in session")
            verify(sameAsShown())

            data.hide(window)
            tryCompare(resting, "resting", true)
            planRig.setLocal("2026-03-04T21:30:00")
            planRig.tick()
            compare(shown.planSchedulingText, "Active all day\n2h 30m 0s left in session")
            compare(resting.planSchedulingText, "Active all day\n2h 59m 59s left in session")
            // The bar's share is kept to the strip's whole pixels.
            fuzzyCompare(resting.planSchedulingValue, (21 * 3600 + 1) / 86400, 1 / resting.stripWidth(4))

            window.visibility = Window.Windowed
            tryCompare(resting, "resting", false)
            compare(resting.planSchedulingText, "Active all day\n2h 30m 0s left in session")
            verify(sameAsShown())
            // And follows the ticks again.
            planRig.setLocal("2026-03-04T21:30:01")
            planRig.tick()
            compare(resting.planSchedulingText, "Active all day\n2h 29m 59s left in session")
            verify(sameAsShown())
        }
    }
}
