import QtQuick
import QtQuick.Controls
import QtTest
import Zelmora.Models.Plan as ZMMFP
import Zelmora.Models.PlanRuleHandler as ZMMFTH
import Zelmora.Models.PlanScheduleHandler as ZMMFPSH
import ".."

// The weekly schedule and the multi-day plan in the real wizard frame over
// plans of the real list: which days the editor works on, the presets, the
// end date and auto-enable, the day count and the quick selections.
Item {
    width: 1000
    height: 700

    WizardHost {
        id: _host

        test: _case
    }

    TestCase {
        id: _case

        name: "DaySchedulePages"
        when: windowShown

        property int savedStartOfWeek: 1

        function initTestCase() {
            savedStartOfWeek = controllerSettings.startOfWeek
        }

        function init() {
            controllerSettings.startOfWeek = 1
        }

        function cleanup() {
            _host.closeWizard()
            wizardRig.setHasPartners(false)
            wizardRig.clearPlans()
            controllerSettings.startOfWeek = savedStartOfWeek
        }

        function page() {
            return _host.frame.currentPage
        }

        function item(name) {
            return findChild(page(), name)
        }

        function schedule() {
            return controllerPlanWizard.currentPlan.schedule
        }

        function intervals(line) {
            const list = []
            for (let i = 0; i < line.intervals.count; ++i)
                list.push([line.intervals.get(i).start, line.intervals.get(i).end])
            return list
        }

        function weekday(index) {
            return schedule().weeklyTimeLines.get(index)
        }

        // A listed weekly plan whose weekdays (0 = Sunday) hold the given
        // intervals, of the status, opened on its page.
        function openWeekly(days, status) {
            const listed = wizardRig.addPlan("Weekly", ZMMFTH.ruleType.JustBlock,
                                             status === undefined ? ZMMFP.planStatus.Disabled : status, ZMMFP.blockingType.BlockTargets)
            listed.schedule.style = ZMMFPSH.scheduleStyle.Weekly
            for (const day in days) {
                for (const interval of days[day])
                    listed.schedule.weeklyTimeLines.get(Number(day)).createInterval(interval[0], interval[1])
            }
            _host.open(wizardRig.indexOf(listed), 3)
            compare(_host.pageName(), "scheduleTypeWeekly")
            return listed
        }

        function clickDay(position) {
            _host.clickInPage("weeklyDay" + position)
        }

        function selectedDays() {
            const positions = []
            for (let p = 0; p < 7; ++p) {
                if (item("weeklyDay" + p).selected)
                    positions.push(p)
            }
            return positions
        }

        function preset(name) {
            _host.clickInPage("presetsLink")
            const list = item("presetsList")
            tryVerify(function() { return list.opened })
            const entry = findChild(list, name)
            verify(entry !== null, name)
            tryVerify(function() { return entry.width > 0 && entry.height > 0 })
            mouseClick(entry)
            tryVerify(function() { return !list.visible })
        }

        // The names, in display order, for either week start; the title lists the selected days so.
        function test_dayOrderAndTitle_data() {
            return [{tag: "monday first", start: 1, first: "Monday", last: "Sunday", title: "Monday, Sunday"},
                    {tag: "sunday first", start: 0, first: "Sunday", last: "Saturday", title: "Sunday, Monday"}]
        }

        function test_dayOrderAndTitle(data) {
            controllerSettings.startOfWeek = data.start
            openWeekly({})
            compare(page().title, "Set Timing Mode (Weekly Schedule)")
            compare(item("weeklyDay0").text, data.first)
            compare(item("weeklyDay6").text, data.last)
            verify(!item("setScheduleButton").visible)
            // Sunday and Monday, clicked in either order.
            clickDay(data.start === 1 ? 6 : 0)
            clickDay(data.start === 1 ? 0 : 1)
            compare(page().title, "Set Timing Mode (Weekly Schedule) - " + data.title)
            verify(item("setScheduleButton").visible)
            compare(item("setScheduleButton").text, "Set schedule")
        }

        // On a stopped plan every selected day takes the first one's intervals.
        function test_editorOverSeveralDaysCopiesTheFirst() {
            openWeekly({1: [[32400, 61200]], 3: [[0, 86400]]})
            clickDay(2)
            clickDay(0)
            _host.clickInPage("setScheduleButton")
            const editor = item("weeklyTimeLine")
            verify(editor !== null)
            verify(!editor.hardeningMode)
            compare(editor.timeLineObject, weekday(1))
            compare(editor.timeLineObjectArray.length, 1)
            compare(intervals(weekday(3)), [[32400, 61200]])
            compare(item("setScheduleButton").text, "Back To Days")
            verify(!item("presetsLink").visible)
            // Back to the days: nothing selected, the colours read anew.
            _host.clickInPage("setScheduleButton")
            compare(selectedDays(), [])
            verify(item("weeklyDay2").filled)
            verify(!item("weeklyDay1").filled)
        }

        // A running plan without partners may only grow stricter: no day
        // takes another's intervals; days that differ leave only the first.
        function test_hardenOnlyNeverShortensADay_data() {
            return [
                {tag: "harden-only, days differ", partners: false, wednesday: [[0, 86400]], edited: [0], array: 0, wednesdayAfter: [[0, 86400]], hardening: true},
                {tag: "harden-only, days alike", partners: false, wednesday: [[32400, 61200]], edited: [0, 2], array: 1, wednesdayAfter: [[32400, 61200]], hardening: true},
                {tag: "running with partners", partners: true, wednesday: [[0, 86400]], edited: [0, 2], array: 1, wednesdayAfter: [[32400, 61200]], hardening: false}
            ]
        }

        function test_hardenOnlyNeverShortensADay(data) {
            wizardRig.setHasPartners(data.partners)
            openWeekly({1: [[32400, 61200]], 3: data.wednesday}, ZMMFP.planStatus.Active)
            clickDay(0)
            clickDay(2)
            _host.clickInPage("setScheduleButton")
            const editor = item("weeklyTimeLine")
            compare(editor.hardeningMode, data.hardening)
            compare(editor.timeLineObject, weekday(1))
            compare(editor.timeLineObjectArray.length, data.array)
            compare(intervals(weekday(3)), data.wednesdayAfter)
            compare(intervals(weekday(1)), [[32400, 61200]])
            compare(selectedDays(), data.edited)
            compare(page().title, "Set Timing Mode (Weekly Schedule) - " + (data.edited.length === 1 ? "Monday" : "Monday, Wednesday"))
        }

        // In harden-only mode a click never takes a day out of the selection, nor does unticking Select All.
        function test_hardenOnlySelection() {
            openWeekly({}, ZMMFP.planStatus.Active)
            clickDay(3)
            clickDay(3)
            compare(selectedDays(), [3])
            clickDay(4)
            compare(selectedDays(), [3, 4])
            _host.clickInPage("selectAllBox")
            compare(selectedDays(), [0, 1, 2, 3, 4, 5, 6])
            verify(item("selectAllBox").checked)
            _host.clickInPage("selectAllBox")
            compare(selectedDays(), [0, 1, 2, 3, 4, 5, 6])
            verify(item("selectAllBox").checked)
            verify(!item("presetsLink").visible)
            verify(!item("changeTimingModeLink").visible)
        }

        function test_selectAllAndPreview() {
            openWeekly({1: [[32400, 43200], [46800, 61200]]})
            const preview = item("weeklyPreview")
            clickDay(0)
            verify(preview.visible)
            const chips = findChild(preview, "weeklyPreviewChips")
            compare(chips.count, 2)
            compare([chips.itemAt(1).startTime.getHours(), chips.itemAt(1).stopTime.getHours()], [13, 17])
            clickDay(0)
            // One day without intervals, then two days, show no preview.
            clickDay(1)
            verify(!preview.visible)
            clickDay(0)
            verify(!preview.visible)
            clickDay(1)
            verify(preview.visible)
            _host.clickInPage("selectAllBox")
            compare(selectedDays(), [0, 1, 2, 3, 4, 5, 6])
            verify(!preview.visible)
            _host.clickInPage("selectAllBox")
            compare(selectedDays(), [])
        }

        // The presets address weekdays by index (0 = Sunday), whatever the display order.
        function test_presets_data() {
            const office = [[], [[32400, 61200]], [[32400, 61200]], [[32400, 61200]], [[32400, 61200]], [[32400, 61200]], []]
            const day = [[0, 86400]]
            return [{tag: "24/7", start: 1, entry: "presetNonStop", week: [day, day, day, day, day, day, day], done: true},
                    {tag: "office hours, monday first", start: 1, entry: "presetOfficeHours", week: office, done: true},
                    {tag: "office hours, sunday first", start: 0, entry: "presetOfficeHours", week: office, done: true},
                    {tag: "weekdays", start: 0, entry: "presetWeekdays", week: [[], day, day, day, day, day, []], done: true},
                    {tag: "weekends", start: 1, entry: "presetWeekends", week: [day, [], [], [], [], [], day], done: true}]
        }

        function test_presets(data) {
            controllerSettings.startOfWeek = data.start
            openWeekly({0: [[3600, 7200]], 2: [[60, 120], [600, 900]]})
            clickDay(1)
            preset(data.entry)
            const week = []
            for (let d = 0; d < 7; ++d)
                week.push(intervals(weekday(d)))
            compare(week, data.week)
            compare(selectedDays(), [])
            // The buttons show the new week at once.
            for (let p = 0; p < 7; ++p)
                compare(item("weeklyDay" + p).filled, data.week[(p + data.start) % 7].length > 0, p)
            compare(_host.frame.enableDoneButton, data.done)
        }

        function test_clearAllAsksFirst() {
            openWeekly({1: [[32400, 61200]], 5: [[0, 3600]]})
            const dialog = item("clearAllDialog")
            preset("presetClearAll")
            tryVerify(function() { return dialog.opened })
            dialog.activateButton(dialog.buttonIndexByRole(DialogButtonBox.RejectRole))
            tryVerify(function() { return !dialog.visible })
            compare(intervals(weekday(1)), [[32400, 61200]])
            verify(_host.frame.enableDoneButton)
            preset("presetClearAll")
            tryVerify(function() { return dialog.opened })
            dialog.activateButton(dialog.buttonIndexByRole(DialogButtonBox.AcceptRole))
            for (let d = 0; d < 7; ++d)
                compare(intervals(weekday(d)), [], d)
            // Nothing left to run: Done goes away.
            verify(!_host.frame.enableDoneButton)
        }

        // On a running plan the box can be ticked once and is then locked; each click resets the plan first.
        function test_autoEnable_data() {
            return [{tag: "running", status: ZMMFP.planStatus.Active, lockedAfter: true},
                    {tag: "stopped", status: ZMMFP.planStatus.Disabled, lockedAfter: false}]
        }

        function test_autoEnable(data) {
            openWeekly({1: [[0, 86400]]}, data.status)
            const plan = controllerPlanWizard.currentPlan
            plan.rule.limitUsed = 120
            const box = item("autoEnableBox")
            verify(!box.checked)
            verify(box.enabled)
            _host.clickInPage("autoEnableBox")
            compare(plan.schedule.autoEnable, true)
            compare(plan.rule.limitUsed, 0)
            compare(box.enabled, !data.lockedAfter)
            _host.clickInPage("autoEnableBox")
            compare(plan.schedule.autoEnable, data.lockedAfter)
        }

        function pickEndDate(date) {
            _host.clickInPage("endDateLink")
            const calendar = item("endDateCalendar")
            tryVerify(function() { return calendar.opened })
            const opened = [calendar.calendarMonth, calendar.calendarYear]
            if (date) {
                calendar.selectedDate = date
                calendar.dateSelected()
            }
            calendar.close()
            tryVerify(function() { return !calendar.visible })
            return opened
        }

        function test_endDate() {
            openWeekly({1: [[0, 86400]]})
            const sched = schedule()
            const link = item("endDateLink")
            compare(link.text, "Set End Date")
            verify(!item("removeEndDateIcon").visible)
            // Without an end date the calendar opens at the clock's month (March 2026); a past day can be picked.
            compare(pickEndDate(new Date(2026, 1, 20)), [2, 2026])
            compare(link.text, "End Date: Fri 20 February, 2026")
            verify(sched.scheduleEndDateEnabled)
            compare([sched.scheduleEndDate.getDate(), sched.scheduleEndDate.getMonth()], [20, 1])
            compare(pickEndDate(null), [1, 2026])
            compare(item("endDateCalendar").selectedDate.getDate(), 20)
            // Removed, the date stays stored; picked again, it is the new one.
            _host.clickInPage("removeEndDateIcon")
            compare(link.text, "Set End Date")
            verify(!item("removeEndDateIcon").visible)
            verify(!sched.scheduleEndDateEnabled)
            compare(sched.scheduleEndDate.getMonth(), 1)
            compare(pickEndDate(new Date(2026, 4, 1)), [2, 2026])
            compare(link.text, "End Date: Fri 1 May, 2026")
            verify(sched.scheduleEndDateEnabled)
            compare(sched.scheduleEndDate.getMonth(), 4)
        }

        function test_endDateOnARunningPlan_data() {
            return [
                {tag: "en", date: "End Date: Tue 30 June, 2026"},
                {tag: "de", date: "Dienstag, 30. Juni 2026"},
                {tag: "ja", date: "2026年6月30日火曜日"}
            ]
        }

        function test_endDateOnARunningPlan(data) {
            languages.setLocaleRequest(data.tag)
            try {
                checkEndDateOnARunningPlan(data.date)
            } finally {
                languages.setLocaleRequest("en")
            }
        }

        function checkEndDateOnARunningPlan(date) {
            const listed = wizardRig.addPlan("Ends", ZMMFTH.ruleType.JustBlock, ZMMFP.planStatus.Active, ZMMFP.blockingType.BlockTargets)
            listed.schedule.style = ZMMFPSH.scheduleStyle.Weekly
            listed.schedule.scheduleEndDateEnabled = true
            listed.schedule.scheduleEndDate = new Date(2026, 5, 30)
            _host.open(wizardRig.indexOf(listed), 3)
            // On a running plan the end date is shown, not changed.
            const link = item("endDateLink")
            verify(link.text.endsWith(date), link.text)
            verify(link.visible)
            verify(!link.enabled)
            verify(!item("removeEndDateIcon").visible)
            _host.clickInPage("endDateLink")
            verify(!item("endDateCalendar").opened)
        }

        function sequenceDay(index) {
            return schedule().daySequence.get(index)
        }

        function selectedSequence() {
            const days = []
            for (let i = 0; i < schedule().daySequence.count; ++i) {
                if (sequenceDay(i).selected)
                    days.push(i + 1)
            }
            return days
        }

        function openSequence(days, status) {
            const listed = wizardRig.addPlan("Days", ZMMFTH.ruleType.JustBlock,
                                             status === undefined ? ZMMFP.planStatus.Disabled : status, ZMMFP.blockingType.BlockTargets)
            listed.schedule.style = ZMMFPSH.scheduleStyle.DaySequence
            if (days !== undefined)
                listed.schedule.updateDaySequenceCount(days)
            _host.open(wizardRig.indexOf(listed), 3)
            compare(_host.pageName(), "scheduleTypeDaySequence")
            return schedule()
        }

        function setCount(days) {
            const field = item("dayCountField")
            field.value = days
            field.valueModified()
        }

        function test_dayCount() {
            const sched = openSequence()
            compare(page().title, "Set Timing Mode (Multi-Day Plan)")
            compare(item("dayCountField").value, 30)
            for (const index of [3, 12, 29])
                sequenceDay(index).timeline.createInterval(3600, 7200)
            setCount(10)
            compare(sched.daySequence.count, 10)
            compare(intervals(sequenceDay(3).timeline), [[3600, 7200]])
            setCount(12)
            compare(sched.daySequence.count, 12)
            compare(intervals(sequenceDay(10).timeline), [])
            compare(intervals(sequenceDay(11).timeline), [])
            verify(findChild(page(), "sequenceDay11") !== null)
            verify(!item("sequenceDay11").filled)
            verify(item("sequenceDay3").filled)
        }

        function quickSelect(entry) {
            _host.clickInPage("quickSelectLink")
            const list = item("quickSelectList")
            tryVerify(function() { return list.opened })
            let target = null
            for (let i = 0; i < list.count; ++i) {
                if (list.itemAt(i).text === entry)
                    target = list.itemAt(i)
            }
            verify(target !== null, entry)
            tryVerify(function() { return target.width > 0 && target.height > 0 })
            mouseClick(target)
            tryVerify(function() { return !list.visible })
        }

        // Every quick selection, from days 2 and 3 selected and days 1 and 4 holding intervals.
        function test_quickSelect_data() {
            return [{tag: "select all", days: 7, entry: "Select All", selected: [1, 2, 3, 4, 5, 6, 7]},
                    {tag: "unselect all", days: 7, entry: "Unselect All", selected: []},
                    {tag: "invert", days: 7, entry: "Invert Selection", selected: [1, 4, 5, 6, 7]},
                    {tag: "odd days on 5", days: 5, entry: "Odd days", selected: [1, 3, 5]},
                    {tag: "even days", days: 7, entry: "Even days", selected: [2, 4, 6]},
                    {tag: "non-empty", days: 7, entry: "Select Non-empty", selected: [1, 4]},
                    {tag: "custom 2 active 1 skipped on 7 days", days: 7, entry: "Custom", active: 2, skip: 1, selected: [1, 2, 4, 5, 7]},
                    {tag: "custom cancelled", days: 7, entry: "Custom", active: 3, skip: 3, cancel: true, selected: [2, 3]}]
        }

        function test_quickSelect(data) {
            const sched = openSequence(data.days)
            sequenceDay(0).timeline.createInterval(0, 3600)
            sequenceDay(3).timeline.createInterval(0, 3600)
            _host.clickInPage("sequenceDay1")
            _host.clickInPage("sequenceDay2")
            compare(selectedSequence(), [2, 3])
            quickSelect(data.entry)
            if (data.entry === "Custom") {
                const dialog = item("customSequenceDialog")
                tryVerify(function() { return dialog.opened })
                findChild(dialog, "activeSequenceField").value = data.active
                findChild(dialog, "skipSequenceField").value = data.skip
                dialog.activateButton(dialog.buttonIndexByRole(data.cancel ? DialogButtonBox.RejectRole : DialogButtonBox.AcceptRole))
                tryVerify(function() { return !dialog.visible })
            }
            compare(selectedSequence(), data.selected)
            compare(item("setScheduleButton").visible, data.selected.length > 0)
        }

        // The custom counts stay as last set while the page lives.
        function test_customCountsKept() {
            openSequence(7)
            quickSelect("Custom")
            const dialog = item("customSequenceDialog")
            tryVerify(function() { return dialog.opened })
            compare(findChild(dialog, "activeSequenceField").value, 1)
            compare(findChild(dialog, "skipSequenceField").value, 1)
            findChild(dialog, "activeSequenceField").value = 3
            dialog.activateButton(dialog.buttonIndexByRole(DialogButtonBox.AcceptRole))
            tryVerify(function() { return !dialog.visible })
            compare(selectedSequence(), [1, 2, 3, 5, 6, 7])
            quickSelect("Custom")
            tryVerify(function() { return dialog.opened })
            compare(findChild(dialog, "activeSequenceField").value, 3)
            dialog.activateButton(dialog.buttonIndexByRole(DialogButtonBox.RejectRole))
        }

        // The selection is the days' own: it outlasts leaving the page.
        function test_selectionKeptAcrossLeaving() {
            openSequence(10)
            _host.clickInPage("sequenceDay1")
            _host.clickInPage("sequenceDay4")
            _host.click("planWizardNextButton")
            compare(_host.step(), ZMMFP.pages.Protection)
            _host.click("planWizardBackButton")
            compare(_host.pageName(), "scheduleTypeDaySequence")
            compare(selectedSequence(), [2, 5])
            verify(item("sequenceDay4").selected)
            verify(item("setScheduleButton").visible)
        }

        function test_sequenceEditor() {
            const sched = openSequence(10)
            sequenceDay(2).timeline.createInterval(3600, 7200)
            sequenceDay(6).timeline.createInterval(0, 86400)
            _host.clickInPage("sequenceDay6")
            _host.clickInPage("sequenceDay2")
            _host.clickInPage("setScheduleButton")
            const editor = item("daySequenceTimeLine")
            verify(editor.visible)
            compare(editor.timeLineObject, sequenceDay(2).timeline)
            compare(intervals(sequenceDay(6).timeline), [[3600, 7200]])
            verify(!item("quickSelectLink").visible)
            _host.clickInPage("setScheduleButton")
            compare(selectedSequence(), [])
            verify(!editor.visible)
            // Harden-only: the same rule as the weekly page, on the days of the sequence.
            _host.closeWizard()
            wizardRig.clearPlans()
            openSequence(10, ZMMFP.planStatus.Active)
            sequenceDay(0).timeline.createInterval(3600, 7200)
            sequenceDay(1).timeline.createInterval(0, 86400)
            _host.clickInPage("sequenceDay0")
            _host.clickInPage("sequenceDay1")
            _host.clickInPage("sequenceDay1")
            compare(selectedSequence(), [1, 2])
            verify(!item("dayCountField").enabled)
            verify(!item("changeTimingModeLink").visible)
            _host.clickInPage("setScheduleButton")
            compare(item("daySequenceTimeLine").timeLineObjectArray.length, 0)
            verify(item("daySequenceTimeLine").hardeningMode)
            compare(intervals(sequenceDay(1).timeline), [[0, 86400]])
            compare(selectedSequence(), [1])
        }

        // A day under edit that a lower count drops closes the editor.
        function test_countBelowAnEditedDay() {
            const sched = openSequence(10)
            _host.clickInPage("sequenceDay7")
            _host.clickInPage("setScheduleButton")
            verify(item("daySequenceTimeLine").visible)
            setCount(8)
            verify(item("daySequenceTimeLine").visible)
            setCount(7)
            verify(!item("daySequenceTimeLine").visible)
            compare(sched.daySequence.count, 7)
            compare(selectedSequence(), [])
            compare(item("setScheduleButton").visible, false)
        }
    }
}
