import QtQuick
import QtTest
import Zelmora.Models.Plan as ZMMFP
import Zelmora.Models.PlanRuleHandler as ZMMFTH
import Zelmora.Models.PlanScheduleHandler as ZMMFPSH
import ".."

// The Rule step's chooser and its Stay Focused, Train Habits and Screen
// Breaks pages, in the real wizard frame over plans of the real list.
Item {
    width: 1000
    height: 700

    WizardHost {
        id: _host

        test: _case
    }

    TestCase {
        id: _case

        name: "RulePages"
        when: windowShown

        function cleanup() {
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

        function card(index) {
            return item("ruleTypeCard" + index)
        }

        function pick(index) {
            _host.clickInPage("ruleTypeCard" + index)
        }

        function toggleSwitch() {
            _host.clickInPage("blockComputerSwitch")
        }

        // A user's edit of a field.
        function edit(name, value) {
            const field = item(name)
            field.value = value
            field.valueModified()
        }

        function openPlan(rule, status, blocking) {
            const plan = wizardRig.addPlan("Rule " + rule, rule, status, blocking)
            _host.open(wizardRig.indexOf(plan))
            return controllerPlanWizard.currentPlan
        }

        function test_newPlanChooser() {
            _host.open(-1)
            const plan = controllerPlanWizard.currentPlan
            compare(page().title, "Choose a Plan Type")
            compare(plan.rule.type, ZMMFTH.ruleType.JustBlock)
            verify(card(0).checked)
            verify(!card(1).checked && !card(2).checked && !card(3).checked)
            const row = item("blockComputerRow")
            verify(row.visible)
            compare(row.text, "Block Computer")
            compare(row.description, "Block your computer instead of just specific apps/websites.")
            verify(!item("blockComputerSwitch").checked)
            compare(card(0).description, "Completely block chosen websites or applications for pure, uninterrupted focus.")

            pick(3)
            compare(plan.rule.type, ZMMFTH.ruleType.ScreenBreak)
            compare(plan.blockingType, ZMMFP.blockingType.BlockComputer)
            verify(!row.visible)
            verify(card(3).checked && !card(0).checked)
            compare(card(0).description, "Block all access to your computer. Ideal for enforcing downtime like after work or for sleep.")
            pick(2)
            compare(plan.rule.type, ZMMFTH.ruleType.LaunchLimit)
            compare(plan.blockingType, ZMMFP.blockingType.BlockTargets)
            verify(!row.visible)
            // The blocking type the choice set shows in the descriptions at once.
            compare(card(1).description, "Set a 'time budget' for distracting websites or applications, like 15 minutes per hour.")
            pick(1)
            verify(row.visible)
            compare(row.text, "Limit Computer")
            compare(row.description, "Limit your computer instead of just specific apps/websites.")
            toggleSwitch()
            compare(plan.blockingType, ZMMFP.blockingType.BlockComputer)
            compare(card(1).description, "Set a 'time budget' for using your computer, like 4 hours per day.")
        }

        // A move to Train Habits or Screen Breaks remembers the blocking type; the move back restores it.
        function test_groupBookkeeping_data() {
            return [{tag: "stay focused, screen breaks, stay focused", first: 0, second: 3},
                    {tag: "time limit, train habits, time limit", first: 1, second: 2}]
        }

        function test_groupBookkeeping(data) {
            _host.open(-1)
            const plan = controllerPlanWizard.currentPlan
            pick(data.first)
            toggleSwitch()
            compare(plan.blockingType, ZMMFP.blockingType.BlockComputer)
            pick(data.second)
            compare(plan.blockingType, data.second === 3 ? ZMMFP.blockingType.BlockComputer : ZMMFP.blockingType.BlockTargets)
            pick(data.first)
            compare(plan.blockingType, ZMMFP.blockingType.BlockComputer)
            verify(item("blockComputerSwitch").checked)
            // The checked card again changes no type.
            pick(data.first)
            compare(plan.rule.type, data.first === 0 ? ZMMFTH.ruleType.JustBlock : ZMMFTH.ruleType.TimeLimit)
            compare(plan.blockingType, ZMMFP.blockingType.BlockComputer)
        }

        function test_timeGoalChooserChecksNoCard() {
            openPlan(ZMMFTH.ruleType.TimeGoal, ZMMFP.planStatus.Disabled, ZMMFP.blockingType.BlockTargets)
            compare(_host.pageName(), "ruleTypeTimeGoal")
            _host.clickInPage("changePlanTypeLink")
            compare(_host.pageName(), "ruleTypeSelection")
            for (let i = 0; i < 4; ++i)
                verify(!card(i).checked, i)
            verify(!item("blockComputerRow").visible)
        }

        // A running plan keeps its type and blocking type and its Train Habits settings.
        function test_runningPlanLocked() {
            const plan = openPlan(ZMMFTH.ruleType.LaunchLimit, ZMMFP.planStatus.Active, ZMMFP.blockingType.BlockTargets)
            compare(_host.pageName(), "ruleTypeLaunchLimit")
            verify(!item("changePlanTypeLink").visible)
            for (const name of ["launchesAllowedField", "launchTimeAllowedField", "launchTimeOutField", "launchBreakMinField"])
                verify(!item(name).enabled, name)
            _host.click("planWizardBackButton")
            compare(_host.pageName(), "ruleTypeSelection")
            compare(item("ruleTypeCards").opacity, 0.6)
            for (let i = 0; i < 4; ++i)
                verify(!card(i).enabled, i)
            mouseClick(card(3))
            compare(plan.rule.type, ZMMFTH.ruleType.LaunchLimit)
            for (const rule of [ZMMFTH.ruleType.JustBlock, ZMMFTH.ruleType.ScreenBreak]) {
                _host.closeWizard()
                openPlan(rule, ZMMFP.planStatus.Paused, ZMMFP.blockingType.BlockComputer)
                verify(!item("changePlanTypeLink").visible, rule)
            }
        }

        function test_trainHabitsDefaults() {
            const plan = openPlan(ZMMFTH.ruleType.LaunchLimit, ZMMFP.planStatus.Disabled, ZMMFP.blockingType.BlockTargets)
            compare(page().title, "Plan Type (Train Habits)")
            compare(item("launchesAllowedField").displayText, "Unlimited")
            compare(item("launchTimeAllowedField").value, 10)
            compare(item("launchTimeOutField").value, 5)
            compare(item("launchBreakMinField").value, 5)
            compare(plan.rule.launchesAllowed, 0)
            compare(plan.rule.launchTimeAllowed, 600)
            compare(plan.rule.launchTimeOut, 300)
            compare(plan.rule.launchBreakMin, 300)
            edit("launchesAllowedField", 3)
            edit("launchTimeAllowedField", 45)
            edit("launchBreakMinField", 0)
            compare(plan.rule.launchesAllowed, 3)
            compare(plan.rule.launchTimeAllowed, 2700)
            compare(plan.rule.launchBreakMin, 0)
            // A break of 0 is shown as 5 minutes the next time, and 300 is written.
            _host.click("planWizardBackButton")
            _host.click("planWizardNextButton")
            compare(_host.pageName(), "ruleTypeLaunchLimit")
            compare(item("launchBreakMinField").value, 5)
            compare(plan.rule.launchBreakMin, 300)
            compare(item("launchTimeAllowedField").value, 45)
        }

        function findAll(item, test, found) {
            found = found || []
            if (test(item))
                found.push(item)
            for (let i = 0; i < item.children.length; ++i)
                findAll(item.children[i], test, found)
            return found
        }

        // The thin lines between the rows are drawn: outside a layout a line has no height of its own.
        function test_rowSeparatorsDrawn() {
            openPlan(ZMMFTH.ruleType.LaunchLimit, ZMMFP.planStatus.Disabled, ZMMFP.blockingType.BlockTargets)
            const lines = findAll(page(), function(i) { return i.orientation !== undefined && i.radius !== undefined })
            compare(lines.length, 3)
            for (const line of lines)
                verify(line.height === 1 && line.width > 500, line.height + " x " + line.width)
        }

        function test_screenBreaksDefaultsAndMinimum() {
            const plan = openPlan(ZMMFTH.ruleType.ScreenBreak, ZMMFP.planStatus.Disabled, ZMMFP.blockingType.BlockComputer)
            compare(page().title, "Plan Type (Screen Breaks)")
            compare(item("breakLengthField").value, 5)
            compare(item("breakIntervalField").value, 60)
            compare(item("breakMinLengthField").value, 0)
            compare(plan.rule.deviceBreakLength, 300)
            compare(plan.rule.deviceTimeAllowed, 3600)
            compare(plan.rule.deviceBreakMinLength, 0)
            // The minimum stays below the break length.
            edit("breakMinLengthField", 4)
            compare(plan.rule.deviceBreakMinLength, 240)
            edit("breakLengthField", 3)
            compare(plan.rule.deviceBreakLength, 180)
            compare(item("breakMinLengthField").value, 2)
            compare(plan.rule.deviceBreakMinLength, 120)
            edit("breakLengthField", 1)
            compare(item("breakMinLengthField").to, 0)
            compare(plan.rule.deviceBreakMinLength, 0)
        }

        // Loaded with a 10-minute break every 45 minutes and a 2-minute minimum.
        function test_screenBreaksRanges_data() {
            return [{tag: "harden-only", partners: false, length: [10, 1439], interval: [1, 45], minimum: [2, 9]},
                    {tag: "running with partners", partners: true, length: [1, 1439], interval: [1, 1439], minimum: [0, 9]},
                    {tag: "stopped", partners: false, stopped: true, length: [1, 1439], interval: [1, 1439], minimum: [0, 9]}]
        }

        function test_screenBreaksRanges(data) {
            wizardRig.setHasPartners(data.partners)
            const listed = wizardRig.addPlan("Breaks", ZMMFTH.ruleType.ScreenBreak,
                                             data.stopped ? ZMMFP.planStatus.Disabled : ZMMFP.planStatus.Active,
                                             ZMMFP.blockingType.BlockComputer)
            listed.rule.deviceBreakLength = 600
            listed.rule.deviceTimeAllowed = 2700
            listed.rule.deviceBreakMinLength = 120
            _host.open(wizardRig.indexOf(listed))
            compare([item("breakLengthField").from, item("breakLengthField").to], data.length)
            compare([item("breakIntervalField").from, item("breakIntervalField").to], data.interval)
            compare([item("breakMinLengthField").from, item("breakMinLengthField").to], data.minimum)
            compare(item("breakLengthField").value, 10)
            compare(item("breakIntervalField").value, 45)
            compare(item("breakMinLengthField").value, 2)
            verify(item("breakLengthField").enabled)
        }
    }
}
