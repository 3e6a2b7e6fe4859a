import QtQuick
import QtTest
import Zelmora.Models.Plan as ZMMFP
import Zelmora.Models.PlanRuleHandler as ZMMFTH
import Zelmora.Models.PlanScheduleHandler as ZMMFPSH
import ".."

// The Schedule step's timing mode chooser and its quick timer and pomodoro
// pages, in the real wizard frame over plans of the real list.
Item {
    width: 1000
    height: 700

    WizardHost {
        id: _host

        test: _case
    }

    TestCase {
        id: _case

        name: "TimingPages"
        when: windowShown

        function cleanup() {
            _host.closeWizard()
            wizardRig.setHasPartners(false)
            wizardRig.clearPlans()
        }

        function page() {
            return _host.frame.currentPage
        }

        function item(name, within) {
            return findChild(within === undefined ? page() : within, name)
        }

        function schedule() {
            return controllerPlanWizard.currentPlan.schedule
        }

        // A listed plan of the style, rule and status, with `setUp` run on
        // its schedule, opened on the Schedule step.
        function openTiming(style, rule, status, setUp) {
            const listed = wizardRig.addPlan("Timed", rule, status, ZMMFP.blockingType.BlockTargets)
            listed.schedule.style = style
            if (setUp)
                setUp(listed.schedule)
            _host.open(wizardRig.indexOf(listed), 3)
            compare(_host.step(), ZMMFP.pages.Schedule)
            return schedule()
        }

        function openQuick(setUp, rule, status) {
            return openTiming(ZMMFPSH.scheduleStyle.Quick, rule === undefined ? ZMMFTH.ruleType.JustBlock : rule,
                              status === undefined ? ZMMFP.planStatus.Disabled : status, setUp)
        }

        function card(index) {
            return item("scheduleModeCard" + index)
        }

        function checkedCards() {
            const checked = []
            for (let i = 0; i < 4; ++i) {
                if (card(i).checked)
                    checked.push(i)
            }
            return checked
        }

        // What a time editor's boxes show, joined by slashes.
        function shown(row) {
            const editor = item(row)
            const parts = ["hoursField", "minutesField"]
            if (item("daysField", editor).visible)
                parts.unshift("daysField")
            return parts.map(function(name) { return item(name, editor).displayText }).join("/")
        }

        // A click on a box's up or down arrow, stacked at its right end.
        function arrow(row, name, up) {
            _host.settle()
            const box = item(name, item(row))
            _host.reveal(box)
            mouseClick(box, box.width - 8, up ? 6 : box.height - 6)
        }

        function typeInto(row, name, value) {
            const box = item(name, item(row))
            box.value = value
            box.valueModified()
        }

        function clickIn(row, name) {
            _host.settle()
            _host.reveal(item(name, item(row)))
            mouseClick(item(name, item(row)))
        }

        function toggle(name) {
            _host.clickInPage(name)
        }

        function test_chooserOnAPlanWithoutMode() {
            const listed = wizardRig.addPlan("No mode", ZMMFTH.ruleType.JustBlock, ZMMFP.planStatus.Disabled, ZMMFP.blockingType.BlockTargets)
            _host.open(wizardRig.indexOf(listed), 3)
            compare(_host.pageName(), "scheduleTypeSelection")
            compare(page().title, "Set Timing Mode")
            // Quick before any click, and its card the one checked.
            compare(schedule().style, ZMMFPSH.scheduleStyle.Quick)
            compare(checkedCards(), [0])
            compare(card(0).text, "Quick Timer")
            compare(card(3).text, "Multi-Day Plan")
            compare(card(1).description, "Set your focus on autopilot. Create a recurring weekly schedule to build habits and automate your productive time.")
            _host.clickInPage("scheduleModeCard2")
            compare(schedule().style, ZMMFPSH.scheduleStyle.Pomodoro)
            compare(checkedCards(), [2])
            // The checked card stays checked.
            _host.clickInPage("scheduleModeCard2")
            compare(checkedCards(), [2])
            compare(schedule().style, ZMMFPSH.scheduleStyle.Pomodoro)
        }

        // Each card's mode, and Next on the chooser shows its page on the same step.
        function test_chooserLeadsToThePage_data() {
            return [{tag: "quick timer", card: 0, style: ZMMFPSH.scheduleStyle.Quick, page: "scheduleTypeQuick"},
                    {tag: "weekly", card: 1, style: ZMMFPSH.scheduleStyle.Weekly, page: "scheduleTypeWeekly"},
                    {tag: "pomodoro", card: 2, style: ZMMFPSH.scheduleStyle.Pomodoro, page: "scheduleTypePomodoro"},
                    {tag: "multi-day", card: 3, style: ZMMFPSH.scheduleStyle.DaySequence, page: "scheduleTypeDaySequence"}]
        }

        function test_chooserLeadsToThePage(data) {
            openQuick()
            _host.clickInPage("changeTimingModeLink")
            compare(_host.pageName(), "scheduleTypeSelection")
            compare(checkedCards(), [0])
            _host.clickInPage("scheduleModeCard" + data.card)
            compare(schedule().style, data.style)
            _host.click("planWizardNextButton")
            compare(_host.step(), ZMMFP.pages.Schedule)
            compare(_host.pageName(), data.page)
            // Back on a mode page shows the chooser with the mode checked.
            _host.click("planWizardBackButton")
            compare(_host.pageName(), "scheduleTypeSelection")
            compare(checkedCards(), [data.card])
        }

        // Another mode changes the style only: every mode keeps its settings.
        function test_modeChangeKeepsTheOtherSettings() {
            const sched = openQuick(function(s) {
                s.pomodoroCount = 6
                s.pomodoroDuration = 1800
                s.pomodoroLongBreakEvery = 3
                s.quickTimeTotal = 5400
                s.quickDelayEnabled = true
            })
            _host.clickInPage("changeTimingModeLink")
            _host.clickInPage("scheduleModeCard2")
            _host.clickInPage("scheduleModeCard0")
            compare(sched.style, ZMMFPSH.scheduleStyle.Quick)
            compare([sched.pomodoroCount, sched.pomodoroDuration, sched.pomodoroLongBreakEvery], [6, 1800, 3])
            compare([sched.quickTimeTotal, sched.quickDelayEnabled], [5400, true])
        }

        function test_runningPlanKeepsItsMode() {
            const sched = openTiming(ZMMFPSH.scheduleStyle.Pomodoro, ZMMFTH.ruleType.JustBlock, ZMMFP.planStatus.Active)
            compare(_host.pageName(), "scheduleTypePomodoro")
            verify(!item("changeTimingModeLink").visible)
            _host.click("planWizardBackButton")
            compare(_host.pageName(), "scheduleTypeSelection")
            compare(item("scheduleModeCards").opacity, 0.6)
            for (let i = 0; i < 4; ++i)
                verify(!card(i).enabled, i)
            mouseClick(card(0))
            compare(sched.style, ZMMFPSH.scheduleStyle.Pomodoro)
            compare(checkedCards(), [2])
        }

        // Carries up, floors at zero and one minute, and the buttons, from the stored length.
        function test_quickTimeEditors_data() {
            return [
                {tag: "minutes up from 59", row: "durationRow", stored: 59 * 60, act: ["arrow", "minutesField", true], shows: "00/01/00", seconds: 3600},
                {tag: "hours up from 23", row: "durationRow", stored: 23 * 3600, act: ["arrow", "hoursField", true], shows: "01/00/00", seconds: 86400},
                {tag: "minutes down stops at 00", row: "durationRow", stored: 3600, act: ["arrow", "minutesField", false], shows: "00/01/00", seconds: 3600},
                {tag: "all zero", row: "durationRow", stored: 90 * 60, act: ["zero"], shows: "00/00/01", seconds: 60},
                {tag: "reset", row: "durationRow", stored: 5400, act: ["click", "resetButton"], shows: "00/00/01", seconds: 60},
                {tag: "+10m", row: "durationRow", stored: 5400, act: ["click", "quickAdd0"], shows: "00/01/40", seconds: 6000},
                {tag: "+30m into the next day", row: "durationRow", stored: 23 * 3600 + 45 * 60, act: ["click", "quickAdd1"], shows: "01/00/15", seconds: 87300},
                {tag: "delay: minutes up from 59 past 24 hours", row: "delayRow", stored: 24 * 3600 + 59 * 60, act: ["arrow", "minutesField", true], shows: "25/00", seconds: 25 * 3600},
                {tag: "break: reset", row: "breakRow", stored: 1800, act: ["click", "resetButton"], shows: "00/01", seconds: 60}
            ]
        }

        function test_quickTimeEditors(data) {
            const property = {durationRow: "quickTimeTotal", delayRow: "quickDelayTime", breakRow: "quickBreakTime"}[data.row]
            const sched = openQuick(function(s) {
                s.quickDelayEnabled = true
                s.quickBreakEnabled = true
                s[property] = data.stored
            })
            compare(sched[property], data.stored)
            if (data.act[0] === "arrow") {
                arrow(data.row, data.act[1], data.act[2])
            } else if (data.act[0] === "click") {
                clickIn(data.row, data.act[1])
            } else {
                typeInto(data.row, "hoursField", 0)
                typeInto(data.row, "minutesField", 0)
            }
            compare(shown(data.row), data.shows)
            compare(sched[property], data.seconds)
        }

        // Loading writes whole minutes back; a length under a minute stays until it is edited.
        function test_quickTimeLoading_data() {
            return [{tag: "90 minutes", stored: 5400, shows: "00/01/30", after: 5400},
                    {tag: "90 seconds", stored: 90, shows: "00/00/01", after: 60},
                    {tag: "30 seconds", stored: 30, shows: "00/00/00", after: 30}]
        }

        function test_quickTimeLoading(data) {
            const sched = openQuick(function(s) { s.quickTimeTotal = data.stored })
            compare(shown("durationRow"), data.shows)
            compare(sched.quickTimeTotal, data.after)
        }

        function test_sessionWords_data() {
            return [{tag: "stay focused", rule: ZMMFTH.ruleType.JustBlock,
                     texts: ["Delay before focus session", "Focus session time", "Screen break after focus session"]},
                    {tag: "time limit", rule: ZMMFTH.ruleType.TimeLimit,
                     texts: ["Delay before session", "Session duration", "Screen break after session"]}]
        }

        function test_sessionWords(data) {
            openQuick(undefined, data.rule)
            compare(page().title, "Set Timing Mode (Quick Timer)")
            compare([item("delayBox").text, item("durationLabel").text, item("breakBox").text], data.texts)
        }

        // Hidden controls keep what they hold.
        function test_hiddenRowsKeepTheirValues() {
            const sched = openQuick(function(s) {
                s.quickDelayEnabled = true
                s.quickDelayTime = 900
                s.quickReshow = true
                s.scheduledStart = true
                s.scheduledStartDays = 65
                s.scheduledStartTime = 600
            })
            verify(item("hoursField", item("delayRow")).visible)
            verify(item("weekdayBox0").visible)
            compare(item("scheduledStartTimeField").displayText, "10 : 00")
            toggle("delayBox")
            toggle("promptBox")
            toggle("scheduledStartBox")
            verify(!item("hoursField", item("delayRow")).visible)
            verify(!item("reshowBox").visible)
            verify(!item("weekdayBox0").visible)
            verify(!item("scheduledStartTimeField").visible)
            compare([sched.quickDelayEnabled, sched.quickPrompt, sched.scheduledStart], [false, false, false])
            compare([sched.quickDelayTime, sched.quickReshow, sched.scheduledStartDays, sched.scheduledStartTime], [900, true, 65, 600])
        }

        // A screen-break rule has no break row, and its stored break (not whole minutes) stays.
        function test_noBreakRowForScreenBreaks() {
            const sched = openQuick(function(s) {
                s.quickBreakEnabled = true
                s.quickBreakTime = 1234
            }, ZMMFTH.ruleType.ScreenBreak)
            verify(!item("breakRow").visible)
            verify(item("delayRow").visible)
            compare([sched.quickBreakEnabled, sched.quickBreakTime], [true, 1234])
        }

        // The weekday boxes from the mask (Sunday first) and back, on both pages.
        function test_weekdayBoxes_data() {
            return [{tag: "quick, weekdays", style: ZMMFPSH.scheduleStyle.Quick, mask: 62, checked: [false, true, true, true, true, true, false],
                     click: [1, 5], after: 28},
                    {tag: "pomodoro, weekend", style: ZMMFPSH.scheduleStyle.Pomodoro, mask: 65, checked: [true, false, false, false, false, false, true],
                     click: [0, 6], after: 0},
                    {tag: "quick, none", style: ZMMFPSH.scheduleStyle.Quick, mask: 0, checked: [false, false, false, false, false, false, false],
                     click: [3], after: 8}]
        }

        function test_weekdayBoxes(data) {
            const sched = openTiming(data.style, ZMMFTH.ruleType.JustBlock, ZMMFP.planStatus.Disabled, function(s) {
                s.scheduledStart = true
                s.scheduledStartDays = data.mask
            })
            const captions = []
            const checked = []
            for (let day = 0; day < 7; ++day) {
                captions.push(item("weekdayBox" + day).text)
                checked.push(item("weekdayBox" + day).checked)
            }
            compare(captions, ["S", "M", "T", "W", "T", "F", "S"])
            compare(checked, data.checked)
            compare(sched.scheduledStartDays, data.mask)
            for (const day of data.click)
                toggle("weekdayBox" + day)
            compare(sched.scheduledStartDays, data.after)
        }

        function test_startTimeBox() {
            const sched = openQuick(function(s) { s.scheduledStart = true })
            const box = item("scheduledStartTimeField")
            compare(box.displayText, "09 : 00")
            compare([box.from, box.to], [0, 1439])
            box.value = 1439
            compare(box.displayText, "23 : 59")
            compare(sched.scheduledStartTime, 1439)
        }

        // While a quick timer runs only the start dialog's two switches can change.
        function test_runningQuickTimerLocks() {
            const sched = openQuick(function(s) {
                s.quickDelayEnabled = true
                s.quickReshow = false
            }, ZMMFTH.ruleType.JustBlock, ZMMFP.planStatus.Active)
            for (const name of ["delayRow", "durationRow", "breakRow", "countdownBox", "scheduledStartRow"])
                verify(!item(name).enabled, name)
            compare(item("durationRow").opacity, 0.6)
            verify(!item("changeTimingModeLink").visible)
            toggle("reshowBox")
            compare(sched.quickReshow, true)
            toggle("promptBox")
            compare(sched.quickPrompt, false)
            toggle("countdownBox")
            compare(sched.countdownWhenOff, true)
            const before = sched.quickTimeTotal
            clickIn("durationRow", "quickAdd1")
            compare(sched.quickTimeTotal, before)
        }

        function test_pomodoroLoadAndEdit() {
            const sched = openTiming(ZMMFPSH.scheduleStyle.Pomodoro, ZMMFTH.ruleType.JustBlock, ZMMFP.planStatus.Disabled)
            compare(page().title, "Set Timing Mode (Pomodoro)")
            const fields = ["pomodoroCountField", "pomodoroDurationField", "pomodoroShortBreakField", "pomodoroPerSetField", "pomodoroLongBreakField"]
            compare(fields.map(function(name) { return item(name).value }), [4, 25, 5, 4, 10])
            compare(fields.map(function(name) { return [item(name).from, item(name).to] }),
                    [[1, 999], [1, 1440], [1, 1440], [2, 10], [1, 1440]])
            compare(item("pomodoroDurationField").displayText, "00 : 25")
            item("pomodoroDurationField").value = 50
            item("pomodoroShortBreakField").value = 1
            item("pomodoroLongBreakField").value = 1440
            item("pomodoroCountField").value = 7
            compare([sched.pomodoroDuration, sched.pomodoroShortBreak, sched.pomodoroLongBreak, sched.pomodoroCount],
                    [3000, 60, 86400, 7])
            toggle("breakScreenBox")
            toggle("waitForUserBox")
            compare([sched.pomodoroBreakScreen, sched.pomodoroWaitForUser], [true, true])
        }

        // The long break shows only while the count shown is above the pomodoros per set.
        function test_longBreakRow_data() {
            return [{tag: "one set", count: 4, every: 4, shown: false},
                    {tag: "more than a set", count: 5, every: 4, shown: true},
                    {tag: "two per set", count: 3, every: 2, shown: true}]
        }

        function test_longBreakRow(data) {
            const sched = openTiming(ZMMFPSH.scheduleStyle.Pomodoro, ZMMFTH.ruleType.JustBlock, ZMMFP.planStatus.Disabled, function(s) {
                s.pomodoroCount = data.count
                s.pomodoroLongBreakEvery = data.every
                s.pomodoroLongBreak = 720
            })
            compare(item("longBreakRow").visible, data.shown)
            // The count as it is edited moves the row; hiding it keeps the long break.
            item("pomodoroCountField").value = data.every
            verify(!item("longBreakRow").visible)
            item("pomodoroCountField").value = data.every + 1
            verify(item("longBreakRow").visible)
            compare(sched.pomodoroLongBreak, 720)
        }

        function test_runningPomodoroLocks() {
            openTiming(ZMMFPSH.scheduleStyle.Pomodoro, ZMMFTH.ruleType.JustBlock, ZMMFP.planStatus.Paused)
            for (const name of ["pomodoroCountField", "pomodoroDurationField", "pomodoroShortBreakField", "pomodoroPerSetField",
                                "scheduledStartBox", "waitForUserBox", "breakScreenBox", "countdownBox"])
                verify(!item(name).enabled, name)
            verify(!item("changeTimingModeLink").visible)
        }

        // What the pages wrote is what the saved plan's schedule string holds.
        function test_savedScheduleReadBack() {
            openQuick(function(s) { s.scheduledStartDays = 0 })
            clickIn("durationRow", "quickAdd1")
            toggle("scheduledStartBox")
            toggle("weekdayBox2")
            toggle("weekdayBox4")
            item("scheduledStartTimeField").value = 75
            _host.click("planWizardDoneButton")
            tryVerify(function() { return controllerPlanWizard.isHidden })
            const stored = wizardRig.readBackSchedule(wizardRig.planNamed("Timed"))
            compare([stored.style, stored.quickTimeTotal, stored.scheduledStart, stored.scheduledStartDays, stored.scheduledStartTime],
                    [ZMMFPSH.scheduleStyle.Quick, 300 + 1800, true, 20, 75])
        }
    }
}
