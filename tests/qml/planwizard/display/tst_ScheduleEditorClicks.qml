import QtQuick
import QtTest
import Zelmora.Models.Plan as ZMMFP
import Zelmora.Models.PlanRuleHandler as ZMMFTH
import Zelmora.Models.PlanScheduleHandler as ZMMFPSH
import ".."

// The weekly schedule's editor over two days on Xvfb: days picked, an
// interval drawn and its end dragged with the pointer, and the plan saved
// and its schedule read back from the stored string.
Item {
    width: 1000
    height: 700

    WizardHost {
        id: _host

        test: _case
    }

    TestCase {
        id: _case

        name: "ScheduleEditorClicks"
        when: windowShown

        property int savedStartOfWeek: 1

        function initTestCase() {
            savedStartOfWeek = controllerSettings.startOfWeek
            controllerSettings.startOfWeek = 1
        }

        function cleanupTestCase() {
            controllerSettings.startOfWeek = savedStartOfWeek
        }

        function cleanup() {
            _host.closeWizard()
            wizardRig.setHasPartners(false)
            wizardRig.clearPlans()
        }

        function findAll(item, test, found) {
            found = found || []
            if (test(item))
                found.push(item)
            for (let i = 0; i < item.children.length; ++i)
                findAll(item.children[i], test, found)
            return found
        }

        // The editor's track, where one pixel is 86400 / width seconds.
        function track() {
            const editor = findChild(_host.frame.currentPage, "weeklyTimeLine")
            const line = findAll(editor, i => i.hasOwnProperty("isCreating"))[0]
            return findAll(line, i => i instanceof MouseArea && i.hoverEnabled)[0]
        }

        function atHour(area, hour) {
            return Math.round(area.width * hour / 24)
        }

        function drag(area, fromX, toX) {
            const y = area.height / 2
            mousePress(area, fromX, y)
            for (let step = 1; step <= 6; ++step)
                mouseMove(area, fromX + (toX - fromX) * step / 6, y)
            mouseRelease(area, toX, y)
        }

        function intervals(line) {
            const list = []
            for (let i = 0; i < line.intervals.count; ++i)
                list.push([line.intervals.get(i).start, line.intervals.get(i).end])
            return list
        }

        function openWeekly(status, days) {
            const listed = wizardRig.addPlan("Week", ZMMFTH.ruleType.JustBlock, status, ZMMFP.blockingType.BlockTargets)
            listed.schedule.style = ZMMFPSH.scheduleStyle.Weekly
            for (const day in days)
                listed.schedule.weeklyTimeLines.get(Number(day)).createInterval(days[day][0], days[day][1])
            _host.open(wizardRig.indexOf(listed), 3)
            compare(_host.pageName(), "scheduleTypeWeekly")
            return controllerPlanWizard.currentPlan.schedule
        }

        function test_drawAndDragOverTwoDays() {
            const schedule = openWeekly(ZMMFP.planStatus.Disabled, {3: [0, 86400]})
            _host.clickInPage("weeklyDay0")
            _host.clickInPage("weeklyDay2")
            _host.clickInPage("setScheduleButton")
            const monday = schedule.weeklyTimeLines.get(1)
            const wednesday = schedule.weeklyTimeLines.get(3)
            // Wednesday took Monday's (empty) day.
            compare(intervals(wednesday), [])
            let area = null
            tryVerify(function() { area = track(); return area && area.width > 0 })
            drag(area, atHour(area, 6), atHour(area, 12))
            compare(intervals(monday), [[21600, 43200]])
            compare(intervals(wednesday), [[21600, 43200]])
            // The right end, a little inside it, an hour later.
            const end = atHour(area, 12) - 15
            drag(area, end, end + atHour(area, 1))
            compare(intervals(monday), [[21600, 46800]])
            compare(intervals(wednesday), [[21600, 46800]])
            _host.clickInPage("setScheduleButton")
            const page = _host.frame.currentPage
            verify(findChild(page, "weeklyDay0").filled)
            verify(findChild(page, "weeklyDay2").filled)
            verify(!findChild(page, "weeklyDay1").filled)
            _host.click("planWizardDoneButton")
            tryVerify(function() { return controllerPlanWizard.isHidden })
            const stored = wizardRig.readBackSchedule(wizardRig.planNamed("Week"))
            compare(stored.style, ZMMFPSH.scheduleStyle.Weekly)
            compare(intervals(stored.weeklyTimeLines.get(1)), [[21600, 46800]])
            compare(intervals(stored.weeklyTimeLines.get(3)), [[21600, 46800]])
            compare(intervals(stored.weeklyTimeLines.get(2)), [])
        }

        // Harden-only over two days alike: an end dragged later widens both,
        // a start dragged later is refused on both.
        function test_hardenOnlyDragOverTwoDays() {
            const schedule = openWeekly(ZMMFP.planStatus.Active, {1: [32400, 61200], 2: [32400, 61200]})
            _host.clickInPage("weeklyDay0")
            _host.clickInPage("weeklyDay1")
            _host.clickInPage("setScheduleButton")
            let area = null
            tryVerify(function() { area = track(); return area && area.width > 0 })
            const end = atHour(area, 17) - 15
            drag(area, end, end + atHour(area, 1))
            const start = atHour(area, 9) + 15
            drag(area, start, start + atHour(area, 2))
            for (const day of [1, 2])
                compare(intervals(schedule.weeklyTimeLines.get(day)), [[32400, 64800]], day)
        }
    }
}
