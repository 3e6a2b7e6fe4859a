import QtQuick
import QtTest
import Zelmora.Models.Plan as ZMMFP
import Zelmora.Models.PlanRuleHandler as ZMMFTH
import ".."

// The Time Limit and Time Goal pages in the real wizard frame: the time and
// the interval kept within their bounds as the user edits them.
Item {
    width: 1000
    height: 700

    WizardHost {
        id: _host

        test: _case
    }

    TestCase {
        id: _case

        name: "TimePages"
        when: windowShown

        function cleanup() {
            _host.closeWizard()
            wizardRig.setHasPartners(false)
            wizardRig.clearPlans()
        }

        function item(name) {
            return findChild(_host.frame.currentPage, name)
        }

        function edit(name, value) {
            const field = item(name)
            field.value = value
            field.valueModified()
        }

        function pickUnit(unit) {
            const box = item("limitUnitsBox")
            box.currentIndex = unit
            box.activated(unit)
        }

        function quickAdd(row, index) {
            _host.settle()
            mouseClick(findChild(item(row), "quickAdd" + index))
        }

        function quickLabels(row) {
            const buttons = item(row)
            return buttons.steps.map(function(step) { return "+" + step + buttons.letter })
        }

        // A plan of the given rule, status and limits, opened on its page.
        function openTime(rule, status, units, periodSecs, allowedSecs) {
            const plan = wizardRig.addPlan("Timed", rule, status, ZMMFP.blockingType.BlockTargets)
            plan.rule.limitUnits = units
            plan.rule.limitPeriod = periodSecs
            plan.rule.limitAllowed = allowedSecs
            _host.open(wizardRig.indexOf(plan))
            return controllerPlanWizard.currentPlan.rule
        }

        function shown() {
            return [item("allowedHoursField").value, item("allowedMinutesField").value,
                    item("intervalHoursField").value, item("intervalValueField").value]
        }

        function test_newTimeLimitPage() {
            _host.open(-1)
            _host.clickInPage("ruleTypeCard1")
            _host.click("planWizardNextButton")
            compare(_host.pageName(), "ruleTypeTimeLimit")
            compare(_host.frame.currentPage.title, "Plan Type (Time Limit)")
            compare(shown(), [0, 5, 1, 0])
            compare(item("limitUnitsBox").currentText, "Per Hour/Minute")
            verify(item("intervalHoursField").visible)
            compare(quickLabels("allowedQuickAdd"), ["+5m", "+15m"])
            compare(quickLabels("intervalQuickAdd"), ["+5m", "+15m"])
        }

        // The time allowed set in hours grows the interval by the unit's rule.
        function test_intervalGrowsToTheTime_data() {
            return [
                {tag: "per hour", units: ZMMFTH.limitUnits.PerHourMin, period: 60, hours: 1, minutes: 30, expected: 90},
                {tag: "per day", units: ZMMFTH.limitUnits.PerDay, period: 1440, hours: 30, minutes: 0, expected: 2 * 1440},
                {tag: "per week", units: ZMMFTH.limitUnits.PerWeek, period: 10080, hours: 200, minutes: 0, expected: 2 * 10080},
                {tag: "per month, exactly 60 days", units: ZMMFTH.limitUnits.PerMonth, period: 43200, hours: 1440, minutes: 0, expected: 3 * 43200},
                {tag: "per month, 1400 hours", units: ZMMFTH.limitUnits.PerMonth, period: 43200, hours: 1400, minutes: 0, expected: 2 * 43200}
            ]
        }

        function test_intervalGrowsToTheTime(data) {
            const rule = openTime(ZMMFTH.ruleType.TimeLimit, ZMMFP.planStatus.Disabled, data.units, data.period * 60, 300)
            edit("allowedHoursField", data.hours)
            edit("allowedMinutesField", data.minutes)
            compare(rule.limitAllowed, (data.hours * 60 + data.minutes) * 60)
            compare(rule.limitPeriod, data.expected * 60)
        }

        function test_floorsAndShrinking() {
            const rule = openTime(ZMMFTH.ruleType.TimeLimit, ZMMFP.planStatus.Disabled, ZMMFTH.limitUnits.PerHourMin, 7200, 5400)
            compare(shown(), [1, 30, 2, 0])
            // An interval below the time brings the time down to it.
            edit("intervalHoursField", 1)
            compare(rule.limitPeriod, 3600)
            compare(rule.limitAllowed, 3600)
            compare(shown(), [1, 0, 1, 0])
            // Nothing goes below a minute.
            edit("allowedHoursField", 0)
            edit("allowedMinutesField", 0)
            compare(rule.limitAllowed, 60)
            compare(shown()[1], 1)
            edit("intervalHoursField", 0)
            edit("intervalValueField", 0)
            compare(rule.limitPeriod, 60)
            // 24 hours typed in the hours field drop the minutes beside it.
            edit("allowedMinutesField", 20)
            edit("allowedHoursField", 24)
            compare(rule.limitAllowed, 24 * 3600)
            compare(rule.limitPeriod, 24 * 3600)
        }

        function test_unitChanges() {
            const rule = openTime(ZMMFTH.ruleType.TimeLimit, ZMMFP.planStatus.Disabled, ZMMFTH.limitUnits.PerDay, 86400, 7200)
            compare(quickLabels("intervalQuickAdd"), ["+3d", "+7d"])
            verify(!item("intervalHoursField").visible)
            pickUnit(ZMMFTH.limitUnits.PerWeek)
            compare(rule.limitUnits, ZMMFTH.limitUnits.PerWeek)
            compare(rule.limitPeriod, 10080 * 60)
            compare(rule.limitAllowed, 7200)
            compare(quickLabels("intervalQuickAdd"), ["+2w", "+4w"])
            edit("intervalValueField", 3)
            compare(rule.limitPeriod, 3 * 10080 * 60)
            // Picking the unit shown resets the interval to one of it.
            pickUnit(ZMMFTH.limitUnits.PerWeek)
            compare(rule.limitPeriod, 10080 * 60)
            pickUnit(ZMMFTH.limitUnits.PerHourMin)
            compare(rule.limitPeriod, 3600)
            compare(rule.limitAllowed, 3600)
            compare(shown(), [1, 0, 1, 0])
            compare(item("allowedHoursField").to, 24)
            pickUnit(ZMMFTH.limitUnits.PerMonth)
            compare(rule.limitPeriod, 43200 * 60)
            compare(item("allowedHoursField").to, 9999)
        }

        function test_quickAddSteps() {
            const rule = openTime(ZMMFTH.ruleType.TimeLimit, ZMMFP.planStatus.Disabled, ZMMFTH.limitUnits.PerMonth, 43200 * 60, 300)
            compare(quickLabels("intervalQuickAdd"), ["+3m", "+6m"])
            // A quick-add month is 31 days.
            quickAdd("intervalQuickAdd", 0)
            compare(rule.limitPeriod, (43200 + 133920) * 60)
            compare(item("intervalValueField").value, 4)
            quickAdd("allowedQuickAdd", 1)
            compare(rule.limitAllowed, 20 * 60)
            // The hours field's focus switches the time row to hours.
            item("allowedHoursField").forceActiveFocus()
            compare(quickLabels("allowedQuickAdd"), ["+3h", "+8h"])
            quickAdd("allowedQuickAdd", 0)
            compare(rule.limitAllowed, (20 + 180) * 60)
            item("allowedMinutesField").forceActiveFocus()
            compare(quickLabels("allowedQuickAdd"), ["+5m", "+15m"])
            // Per Day, the value field's focus keeps the Days set.
            _host.closeWizard()
            openTime(ZMMFTH.ruleType.TimeLimit, ZMMFP.planStatus.Disabled, ZMMFTH.limitUnits.PerDay, 86400, 300)
            item("intervalValueField").forceActiveFocus()
            compare(quickLabels("intervalQuickAdd"), ["+3d", "+7d"])
            quickAdd("intervalQuickAdd", 1)
            compare(controllerPlanWizard.currentPlan.rule.limitPeriod, 8 * 86400)
        }

        // limitPeriod counts seconds in 32 bits: a longer interval is held at the most it stores.
        function test_intervalCap_data() {
            return [{tag: "per month", units: ZMMFTH.limitUnits.PerMonth, period: 43200}, {tag: "per week", units: ZMMFTH.limitUnits.PerWeek, period: 10080}]
        }

        function test_intervalCap(data) {
            const rule = openTime(ZMMFTH.ruleType.TimeLimit, ZMMFP.planStatus.Disabled, data.units, data.period * 60, 300)
            edit("intervalValueField", 9999)
            compare(rule.limitPeriod, 35791394 * 60)
            verify(rule.limitPeriod > 0)
            quickAdd("intervalQuickAdd", 1)
            compare(rule.limitPeriod, 35791394 * 60)
        }

        function test_hardenOnlyCap() {
            const rule = openTime(ZMMFTH.ruleType.TimeLimit, ZMMFP.planStatus.Active, ZMMFTH.limitUnits.PerHourMin, 3600, 45 * 60)
            verify(!item("allowedQuickAdd").visible)
            verify(!item("timeIntervalRow").enabled)
            verify(item("timeAllowedRow").enabled)
            edit("allowedMinutesField", 59)
            compare(rule.limitAllowed, 45 * 60)
            edit("allowedMinutesField", 10)
            compare(rule.limitAllowed, 10 * 60)
            edit("allowedMinutesField", 30)
            compare(rule.limitAllowed, 30 * 60)
            edit("allowedMinutesField", 0)
            compare(rule.limitAllowed, 60)
            // With partners the time may grow; the frame asks them on saving.
            _host.closeWizard()
            wizardRig.setHasPartners(true)
            const free = openTime(ZMMFTH.ruleType.TimeLimit, ZMMFP.planStatus.Active, ZMMFTH.limitUnits.PerHourMin, 3600, 45 * 60)
            verify(item("allowedQuickAdd").visible)
            verify(!item("timeIntervalRow").enabled)
            edit("allowedMinutesField", 55)
            compare(free.limitAllowed, 55 * 60)
        }

        function test_timeGoalPage() {
            const rule = openTime(ZMMFTH.ruleType.TimeGoal, ZMMFP.planStatus.Disabled, ZMMFTH.limitUnits.PerDay, 3 * 86400, 7200)
            compare(_host.pageName(), "ruleTypeTimeGoal")
            compare(_host.frame.currentPage.title, "Plan Type (Time Goal)")
            compare(item("intervalValueField").value, 3)
            compare(rule.limitPeriod, 3 * 86400)
            compare(item("allowedMinutesField").to, 60)
            compare(item("allowedHoursField").to, 9999)
            // The interval is kept in the new unit, at least one of it.
            pickUnit(ZMMFTH.limitUnits.PerWeek)
            compare(rule.limitPeriod, 10080 * 60)
            pickUnit(ZMMFTH.limitUnits.PerHourMin)
            compare(rule.limitPeriod, 24 * 3600)
            compare(rule.limitAllowed, 7200)
            compare(item("allowedHoursField").to, 9999)
            // 60 minutes carry into the hours; 24 hours keep their minutes.
            edit("allowedMinutesField", 60)
            compare(rule.limitAllowed, 3 * 3600)
            edit("allowedMinutesField", 15)
            edit("allowedHoursField", 24)
            compare(rule.limitAllowed, (24 * 60 + 15) * 60)
            compare(rule.limitPeriod, (24 * 60 + 15) * 60)
        }

        function test_runningTimeGoal() {
            openTime(ZMMFTH.ruleType.TimeGoal, ZMMFP.planStatus.Active, ZMMFTH.limitUnits.PerDay, 86400, 3600)
            verify(!item("timeAllowedRow").enabled)
            verify(!item("timeIntervalRow").enabled)
            verify(item("allowedQuickAdd").visible)
            verify(!item("changePlanTypeLink").visible)
        }
    }
}
