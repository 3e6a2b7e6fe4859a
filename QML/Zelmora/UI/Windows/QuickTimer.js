// What the quick-timer window and the extend time dialog share: the plan
// they hold, the length they open with, and their accept. Both write their
// edits into the plan as they go; only the accept commits it.
.import Zelmora.Models.Plan 1.0 as ZMMFP
.import Zelmora.Models.PlanRuleHandler 1.0 as ZMMFTH

// The plan at a row of the list, and its identity.
function idAt(index) {
    const plan = windowControllerMain.plans.get(index)
    return plan ? plan.uuid : ""
}

// The held plan, found again by its identity: its row may have moved or
// gone since the window opened.
function planById(id) {
    if (id === "")
        return null
    const index = windowControllerMain.planIndexById(id)
    return index >= 0 ? windowControllerMain.plans.get(index) : null
}

function isScreenBreak(plan) {
    return !!plan && plan.rule.type === ZMMFTH.ruleType.ScreenBreak
}

// The length the window opens with, in whole minutes: what is left of a
// running timer plus one (600 s left give 11, 599 s give 10), else the
// whole length.
function openingMinutes(plan) {
    const schedule = plan.schedule
    return Math.trunc(plan.planStatus === ZMMFP.planStatus.Active ? schedule.quickTimeLeft / 60 + 1
                                                                  : schedule.quickTimeTotal / 60)
}

// Start: the plan waits out its delay first when it is checked; the session
// clock and the delay both start now.
function start(plan, delayed) {
    plan.updatePlanStatus(delayed ? ZMMFP.planStatus.Standby : ZMMFP.planStatus.Active)
    if (delayed)
        plan.schedule.reset()
    windowControllerMain.commitPlanChange(plan)
}

// Extend: the new length, counted from now. The forced status change stamps
// the moment the clock-based countdown measures from.
function extend(plan, minutes) {
    plan.schedule.quickTimeTotal = minutes * 60
    plan.schedule.setStartedNow()
    plan.updatePlanStatus(ZMMFP.planStatus.Active, true)
    windowControllerMain.saveEvent("Extend plan", String(minutes), plan)
    windowControllerMain.commitPlanChange(plan)
}

// Start or Apply. A length under the minimum of extend mode is set back to
// it instead, and false tells the window to say why and stay open.
function acceptValues(plan, editor, extendMode, minimum, delayed) {
    if (extendMode && editor.compoundValue < minimum) {
        editor.setValue(minimum)
        return false
    }
    if (plan && extendMode)
        extend(plan, editor.compoundValue)
    else if (plan)
        start(plan, delayed)
    return true
}
