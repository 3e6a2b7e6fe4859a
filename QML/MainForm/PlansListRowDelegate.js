// A plan row's actions: its refresh, the Start/Stop button, the status
// actions with their protections and stop delays, the context menus, and the
// management actions behind the edit protection. Not shared: each row has its
// own copy and runs these in its own scope, where the row's roles and ids
// and the page's `passwordRectangle`, `listHandler`, `spinChooserSkip`,
// `_plansListDropdown`, `_stopCodeRequestDialog`, `planConfirmationWindow`,
// `_deleteSelectDialog` and `appendTargetDialog` are found. Every plan is read
// afresh from the plan list on each call; what does not change in a run
// (the edition, the large-list guard) is read from the page's `_inputs`.
.import Zelmora.Models.Plan 1.0 as ZMMFP
.import Zelmora.Models.PlanScheduleHandler 1.0 as ZMMFSH
.import Zelmora.Models.PlanRuleHandler 1.0 as ZMMFTH
.import Zelmora.Models.PlanProtectionHandler 1.0 as ZMMFPH
.import Zelmora.Controllers.PlanWizard 1.0 as ZMCPW
.import "PlansPage.js" as PlansJS

// Set by a passed edit-protection challenge, taken by this row's next gate.
var _disabledPasswordBypassed = false

// ---------------------------------------------------------------- helpers

function planAt(index) {
    if (index === undefined || index === null)
        return null
    return PlansJS.planAt(index)
}

function statusIs(plan, names) {
    for (var i = 0; i < names.length; ++i) {
        if (plan.planStatus === ZMMFP.planStatus[names[i]])
            return true
    }
    return false
}

function isStopped(plan) { return PlansJS.isStopped(plan.planStatus) }
function isSet(protection) { return PlansJS.protectionSet(protection) }
function isEnforced(protection) { return !!protection && protection.type === ZMMFPH.protectionType.Enforced }
function isRandom(protection) { return !!protection && protection.type === ZMMFPH.protectionType.Random }
function isBlockComputer(plan) { return plan.blockingType === ZMMFP.blockingType.BlockComputer }
function hasPartners() { return windowControllerMain.controllerParseServer.hasPartners }
function override(protection) { return hasPartners() && protection.allowPartnerOverride }
function pausesLeft(plan) { return plan.rule.pauseCount === 0 || plan.rule.pauseCountUsed < plan.rule.pauseCount }
function inRunUp(plan) { return plan.planStatus === ZMMFP.planStatus.Standby && plan.schedule.isInActiveProtectionRunUp() }
function loggedIn() { return windowControllerMain.controllerParseServer.loggedIn === 1 }
function cloudLocked(plan) { return _inputs.isParvenel && loggedIn() && plan.savedToCloud }

// Whether an Enforced protection guards the plan in its present status.
function enforcedNow(plan) {
    var active = plan.protectionActive
    var standby = plan.protectionStandby
    if (isEnforced(active) && (statusIs(plan, ["Active"]) || inRunUp(plan)))
        return true
    if (isEnforced(standby) && ((statusIs(plan, ["Standby"]) && !inRunUp(plan)) || statusIs(plan, ["Idle", "Break"])))
        return true
    return statusIs(plan, ["Paused"]) && (isEnforced(active) || isEnforced(standby))
}

// A challenge for one of the plan's protections; onSuccess runs once passed.
function challenge(planIndex, protection, name, onSuccess) {
    passwordRectangle.show(isRandom(protection), name, protection.perfectPassword, planIndex, onSuccess)
}

// The first refusal of a status change from the row, or "".
function editedRefusal(plan) {
    if (!controllerPlanWizard.isHidden && controllerPlanWizard.originalUuid() === plan.uuid)
        return qsTr("Cannot change plan status while it's being edited!")
    return ""
}

function startRefusal(plan) {
    var edited = editedRefusal(plan)
    if (edited !== "")
        return edited
    if (plan.schedule.style === ZMMFSH.scheduleStyle.Undefined)
        return qsTr("Cannot start plan with no schedule selected!")
    if (plan.rule.type === ZMMFTH.ruleType.Undefined)
        return qsTr("Cannot start plan with no type selected!")
    return ""
}

// ------------------------------------------------------------ row refresh

function setRole(role, value) {
    if (record[role] !== value)
        record[role] = value
}

function updatePlan() {
    if (planIndex === undefined || planIndex < 0)
        return
    var plan = planAt(planIndex)
    if (!plan) {
        console.warn("updatePlan called for a non-existent plan at index:", planIndex)
        return
    }
    setRole("planName", plan.name)
    if (record.planStatus !== plan.planStatus) {
        record.planStatus = plan.planStatus
        updateTargets()
    }
    setRole("planProtectionText", PlansJS.getProtectionText(planIndex))
    updateTimes()
    columnProtection.updateText()
}

// What a tick moves: the rule's and the schedule's texts and bars. The rest
// of the row follows the plan's own change signals. A tick (ticked) leaves
// the rule's cell alone where it shows no running time: its text and bar
// change only with the plan, which refreshes the whole row.
function updateTimes(ticked) {
    var plan = planIndex === undefined || planIndex < 0 ? null : planAt(planIndex)
    if (!plan)
        return
    if (!ticked || ruleCounts(plan.rule)) {
        setRole("limitType", PlansJS.limitTypeText(plan))
        setBar("limitTypeValue", PlansJS.limitTypeValue(plan), stripWidth(3))
    }
    setRole("planSchedulingText", PlansJS.schedulingText(plan))
    setBar("planSchedulingValue", PlansJS.schedulingValue(plan), stripWidth(4))
}

// Whether the rule's cell shows time that runs: Just Block and no rule do not.
function ruleCounts(rule) {
    switch (rule.type) {
    case ZMMFTH.ruleType.LaunchLimit:
    case ZMMFTH.ruleType.TimeLimit:
    case ZMMFTH.ruleType.TimeGoal:
    case ZMMFTH.ruleType.ScreenBreak:
        return true
    default:
        return false
    }
}

// A bar's share is stored only when its strip, drawn in whole pixels, grows
// or shrinks by one: a weekly plan's share moves a few thousandths of a pixel
// a second, and each store would have every binding on the row read again.
function setBar(role, value, width) {
    var old = record[role]
    if (width > 0 && typeof old === "number" && Math.round(old * width) === Math.round(value * width))
        return
    setRole(role, value)
}

// --------------------------------------------------------- Start/Stop button

// The button's click; position is the button's top-left corner on the screen.
function startStopClicked(planIndex, position) {
    try {
        if (planIndex < 0 || planIndex >= windowControllerMain.planCount()) {
            console.error("Invalid planIndex:", planIndex)
            return
        }
        var plan = planAt(planIndex)
        if (!plan || !plan.schedule || !plan.rule || !plan.protectionActive || !plan.protectionStandby) {
            console.error("Plan or one of its properties is undefined:", planIndex)
            return
        }
        var refusal = isStopped(plan) ? startRefusal(plan) : editedRefusal(plan)
        if (refusal !== "") {
            windowControllerMain.showError(refusal)
            return
        }
        var active = plan.protectionActive
        var standby = plan.protectionStandby
        var enforced = enforcedNow(plan)
        var mayChallenge = !enforced || hasPartners()
        var running = statusIs(plan, ["Active", "Standby", "Idle", "Break"])
        var stop = function() { setPlanStopped(planIndex, "challenge") }

        if (statusIs(plan, ["Paused"])) {
            showContextMenu(planIndex, position, pausesLeft(plan) ? "ContinuePause" : "Continue")
        } else if (statusIs(plan, ["Active"]) && isSet(plan.protectionPause) && pausesLeft(plan)) {
            showContextMenu(planIndex, position, "Pause")
        } else if (mayChallenge && (statusIs(plan, ["Active"]) || inRunUp(plan)) && isSet(active)) {
            // An Enforced protection that partners may not lift has no way
            // through the challenge: the stop-code request is the way out.
            if (isEnforced(active) && !override(active))
                requestStopCode(planIndex)
            else
                challenge(planIndex, active, "protectionActive", stop)
        } else if (mayChallenge && statusIs(plan, ["Standby", "Idle", "Break"]) && isSet(standby)) {
            if (isEnforced(standby) && !override(standby))
                requestStopCode(planIndex)
            else
                challenge(planIndex, standby, "protectionStandby", stop)
        } else if (isStopped(plan)) {
            startPlan(planIndex)
        } else if (running && enforced && !hasPartners() && inRunUp(plan)) {
            windowControllerMain.showError(qsTr("Plan has enforced mode run-up and cannot be stopped. Plan starts in %1.")
                                           .arg(formatTimeUntil(plan.schedule.timeUntil())))
        } else if (running && enforced && !hasPartners()) {
            var whilst = {}
            whilst[ZMMFP.planStatus.Active] = qsTr("active")
            whilst[ZMMFP.planStatus.Standby] = qsTr("on standby")
            whilst[ZMMFP.planStatus.Idle] = qsTr("idle")
            whilst[ZMMFP.planStatus.Break] = qsTr("on break")
            windowControllerMain.showError(qsTr("Plan has enforced protection whilst %1 and cannot be stopped.")
                                           .arg(whilst[plan.planStatus]))
        } else if (running) {
            setPlanStopped(planIndex, "manual")
        }
    } catch (error) {
        console.error("Exception caught in onClicked function:", error)
    }
}

// ---------------------------------------------------------- status actions

function startPlan(planIndex) {
    var plan = planAt(planIndex)
    if (!plan)
        return
    // The menu's Start refuses what the button refuses.
    var refusal = startRefusal(plan)
    if (refusal !== "") {
        windowControllerMain.showError(refusal)
        return
    }
    var schedule = plan.schedule
    var style = schedule.style
    var enforced = isEnforced(plan.protectionActive) || isEnforced(plan.protectionStandby)
    var hasEnd = style === ZMMFSH.scheduleStyle.Pomodoro || style === ZMMFSH.scheduleStyle.Quick
                 || (style === ZMMFSH.scheduleStyle.Weekly && schedule.scheduleEndDateEnabled)
    if (enforced && !hasEnd) {
        windowControllerMain.showError(qsTr("Cannot start enforced plan with no end!"))
        return
    }
    if (style === ZMMFSH.scheduleStyle.Quick) {
        if (schedule.quickPrompt) {
            windowControllerMain.showStartQuickScheduleWindow(planIndex, plan.name)
            return
        }
        plan.updatePlanStatus(schedule.quickDelayEnabled ? ZMMFP.planStatus.Standby : ZMMFP.planStatus.Active, true)
        schedule.reset()
    } else {
        plan.updatePlanStatus(ZMMFP.planStatus.Active, true)
    }
    windowControllerMain.commitPlanChange(plan)
}

function stopPlan(planIndex) {
    if (planIndex === undefined || planIndex < 0) {
        console.error("stopPlan called without a valid planIndex!")
        return
    }
    var plan = planAt(planIndex)
    if (!plan || plan.planStatus === ZMMFP.planStatus.Disabled)
        return
    var active = plan.protectionActive
    var standby = plan.protectionStandby
    var stopWith = function(reason) { return function() { setPlanStopped(planIndex, reason) } }

    if (statusIs(plan, ["Active", "Paused"]) && isSet(active)) {
        if (isEnforced(active) && !override(active))
            requestStopCode(planIndex)
        else
            challenge(planIndex, active, "protectionActive",
                      stopWith(isEnforced(active) && override(active) ? "partner_approved" : "challenge"))
    } else if (inRunUp(plan) && isEnforced(active) && !override(active)) {
        requestStopCode(planIndex)
    } else if (inRunUp(plan) && (isSet(active) || hasPartners())) {
        challenge(planIndex, active, "protectionActive", stopWith(hasPartners() ? "partner_approved" : "challenge"))
    } else if (statusIs(plan, ["Standby", "Idle", "Break"]) && isSet(standby)) {
        if (isEnforced(standby) && !override(standby))
            requestStopCode(planIndex)
        else
            challenge(planIndex, standby, "protectionStandby",
                      stopWith(isEnforced(standby) && override(standby) ? "partner_approved" : "challenge"))
    } else {
        setPlanStopped(planIndex, "manual")
    }
}

// The challenge text recorded with a countdown: never a password.
function countdownData(protection) {
    return isRandom(protection) || isEnforced(protection) ? protection.checkProtection() : ""
}

function setPlanStopped(planIndex, stopReason) {
    var plan = planAt(planIndex)
    if (!plan)
        return
    var reason = stopReason ? stopReason : "manual"
    var rule = plan.rule
    if (statusIs(plan, ["Active", "Paused"]) && rule.activeDelayLength > 0) {
        if (rule.activeDelayLengthLeft === 0) {
            rule.activeDelayLengthLeft = rule.activeDelayLength
            windowControllerMain.saveEvent("Countdown delay to stop active plan", countdownData(plan.protectionActive), plan)
        }
    } else if (statusIs(plan, ["Standby"]) && rule.inactiveDelayLength > 0) {
        if (rule.inactiveDelayLengthLeft === 0) {
            rule.inactiveDelayLengthLeft = rule.inactiveDelayLength
            windowControllerMain.saveEvent("Countdown delay to stop inactive plan", countdownData(plan.protectionStandby), plan)
        }
    } else {
        plan.updatePlanStatus(ZMMFP.planStatus.Disabled, false, reason)
    }
    windowControllerMain.commitPlanChange(plan)
}

function pausePlan(planIndex) {
    var plan = planAt(planIndex)
    if (!plan || !statusIs(plan, ["Active", "Standby", "Paused"]))
        return
    // The window asks the minutes and applies the pause itself.
    challenge(planIndex, plan.protectionPause, "protectionPause", function() {})
}

function pauseResume(planIndex) {
    var plan = planAt(planIndex)
    if (!plan || !statusIs(plan, ["Paused"]))
        return
    plan.updatePlanStatus(ZMMFP.planStatus.Active, true)
    windowControllerMain.saveEvent("Resume plan", "", plan)
}

function chooseSkipLength(planIndex) {
    var plan = planAt(planIndex)
    if (!plan)
        return
    var rule = plan.rule
    var maxSkip = Math.floor(rule.maxSkipTime() / 60 + (rule.usageUsed() % 60 !== 0 ? 1 : 0))
    spinChooserSkip.planIndex = planIndex
    spinChooserSkip.maximumValue = maxSkip
    spinChooserSkip.value = maxSkip
    spinChooserSkip.open()
}

function breakNow(planIndex) {
    var plan = planAt(planIndex)
    if (plan)
        plan.rule.skipTime(plan.rule.deviceTimeAllowed)
}

function skipQuickDelay(planIndex) {
    var plan = planAt(planIndex)
    if (!plan)
        return
    plan.schedule.skipQuickDelay()
    plan.updatePlanStatus(ZMMFP.planStatus.Active, true)
}

function resetTime(planIndex) {
    var plan = planAt(planIndex)
    if (plan)
        plan.rule.resetTime()
}

function showQuickFocusWinAction(planIndex) {
    if (planIndex === undefined || planIndex < 0) {
        console.error("showQuickFocusWinAction called without a valid planIndex!")
        return
    }
    var plan = planAt(planIndex)
    windowControllerMain.showExtendQuickScheduleWindow(planIndex, plan ? plan.name : "")
}

function requestStopCode(planIndex) {
    var plan = planAt(planIndex)
    _stopCodeRequestDialog.populate(plan ? plan.name : "")
    _stopCodeRequestDialog.open()
}

function formatTimeUntil(seconds) {
    var mins = Math.ceil(seconds / 60)
    if (!(mins > 0))
        mins = 0
    var h = Math.floor(mins / 60)
    var m = mins % 60
    if (h > 0 && m > 0)
        return qsTr("%1h %2m").arg(h).arg(m)
    if (h > 0)
        return qsTr("%1h").arg(h)
    return qsTr("%1m").arg(m)
}

// ------------------------------------------------------------ context menu

function destroyTooltips() {
    var areas = [mouseAreaWebsitesBlock, mouseAreaWebsitesAllow, mouseAreaApplicationsBlock, mouseAreaApplicationsAllow]
    for (var i = 0; i < areas.length; ++i) {
        if (areas[i].tooltip) {
            areas[i].tooltip.destroy()
            areas[i].tooltip = null
        }
    }
}

// The entries of a menu type for the plan, in order: {name, bold, color, action}.
function menuEntries(plan, type) {
    var rule = plan.rule
    var schedule = plan.schedule
    var active = plan.protectionActive
    var standby = plan.protectionStandby
    var blockComputer = isBlockComputer(plan)
    var pauseWord = blockComputer ? qsTr("Postpone") : qsTr("Pause")
    var pauseAgainWord = blockComputer ? qsTr("Postpone Again") : qsTr("Pause Again")
    var entries = []
    // Every entry carries a colour, "" for the menu's own: the menu's items
    // know only the roles of the first entry.
    var add = function(name, action, bold, color) {
        entries.push({name: name, bold: bold === true, color: color === undefined ? "" : color, action: action})
    }

    if (type === "Pause") {
        add(pauseWord, "pausePlan", true)
        add(qsTr("Stop"), "stopPlan", true)
        return entries
    }
    if (type === "Continue" || type === "ContinuePause") {
        add(qsTr("Resume"), "pauseResume", true)
        if (type === "ContinuePause")
            add(pauseAgainWord, "pausePlan", true)
        add(qsTr("Stop"), "stopPlan", true)
        return entries
    }

    var paused = statusIs(plan, ["Paused"])
    var activeOrStandby = statusIs(plan, ["Active", "Standby"])
    var isActive = statusIs(plan, ["Active"])
    var isStandby = statusIs(plan, ["Standby"])
    var stopped = isStopped(plan)
    var style = schedule.style

    if (paused) {
        add(qsTr("Resume"), "pauseResume", true)
        if (pausesLeft(plan))
            add(pauseAgainWord, "pausePlan", true)
        if ((!isEnforced(active) && !isEnforced(standby)) || hasPartners())
            add(qsTr("Stop"), "stopPlan", true)
    }
    if (activeOrStandby && isSet(plan.protectionPause) && pausesLeft(plan))
        add(pauseWord, "pausePlan", true)
    if (activeOrStandby && (hasPartners() || !((inRunUp(plan) && isEnforced(active)) || (isActive && isEnforced(active))
                                               || (isStandby && isEnforced(standby)))))
        add(qsTr("Stop"), "stopPlan", true)
    if (stopped) {
        add(qsTr("Start"), "startPlan", true)
        if (rule.type === ZMMFTH.ruleType.TimeLimit && rule.limitUsed > 0)
            add(qsTr("Reset Time"), "resetTime")
        else if (rule.type === ZMMFTH.ruleType.LaunchLimit && (rule.launchTimeUsed > 0 || rule.launchesUsed > 0))
            add(qsTr("Reset Launches"), "resetTime")
        else if (rule.type === ZMMFTH.ruleType.ScreenBreak && rule.deviceTimeUsed > 0)
            add(qsTr("Reset Breaks"), "resetTime")
    }
    if (isActive && style === ZMMFSH.scheduleStyle.Quick)
        add(qsTr("Extend Time"), "showQuickFocusWinAction")
    if (isActive && rule.type === ZMMFTH.ruleType.ScreenBreak && rule.deviceTimeUsed > 0)
        add(qsTr("Break Now"), "breakNow")
    if (isActive && ((rule.type === ZMMFTH.ruleType.LaunchLimit && rule.launchTimeUsed > 0)
                     || (rule.type === ZMMFTH.ruleType.TimeLimit && rule.limitAllowed - rule.limitUsed > 0)
                     || (rule.type === ZMMFTH.ruleType.ScreenBreak && rule.deviceTimeAllowed - rule.deviceTimeUsed > 0)))
        add(qsTr("Skip Time"), "chooseSkipLength")
    if (isStandby && style === ZMMFSH.scheduleStyle.Quick)
        add(qsTr("Skip Delay"), "skipQuickDelay")
    if (!blockComputer) {
        add(qsTr("Add Site to %1").arg(rule.blackListName()), "appendBlockSites")
        add(qsTr("Add App to %1").arg(rule.blackListName()), "appendBlockApps")
        if (isSet(plan.protectionAllowlist) || stopped) {
            add(qsTr("Add Site to Whitelist"), "appendAllowSitesPW")
            add(qsTr("Add App to Whitelist"), "appendAllowAppsPW")
        }
    }
    add(qsTr("Rename"), "quickRename")
    add(qsTr("Edit"), "editPlan")
    add(qsTr("Duplicate"), "duplicatePlan")
    if (stopped) {
        add(qsTr("Delete"), "preparePlanDeleteConfirmation", false, "red")
        add(qsTr("Delete All"), "preparePlanDeleteAllConfirmation", false, "red")
    }
    if (activeOrStandby) {
        if (plan.showTimer)
            add(qsTr("Hide Timer"), "hideTimerAction")
        else
            add(qsTr("Show Timer"), "showTimerAction")
    }
    if (windowControllerMain.controllerSettings.importExport) {
        add(qsTr("Export"), "exportPlan")
        add(qsTr("Import"), "importPlan")
    }
    if (activeOrStandby)
        add(qsTr("Request Stop Code"), "requestStopCode")
    if (loggedIn())
        add(qsTr("Submit to Library"), "preparePlanSubmissionConfirmation")
    return entries
}

// The function of each action key, bound to the plan position of the moment.
function menuCallbacks(planIndex) {
    var keys = ["pauseResume", "pausePlan", "stopPlan", "startPlan", "resetTime", "showQuickFocusWinAction", "breakNow",
                "chooseSkipLength", "skipQuickDelay", "appendBlockSites", "appendBlockApps", "appendAllowSitesPW",
                "appendAllowAppsPW", "quickRename", "editPlan", "duplicatePlan", "preparePlanDeleteConfirmation",
                "hideTimerAction", "showTimerAction", "exportPlan", "requestStopCode", "preparePlanSubmissionConfirmation"]
    var actions = {
        pauseResume: pauseResume, pausePlan: pausePlan, stopPlan: stopPlan, startPlan: startPlan, resetTime: resetTime,
        showQuickFocusWinAction: showQuickFocusWinAction, breakNow: breakNow, chooseSkipLength: chooseSkipLength,
        skipQuickDelay: skipQuickDelay, appendBlockSites: appendBlockSites, appendBlockApps: appendBlockApps,
        appendAllowSitesPW: appendAllowSitesPW, appendAllowAppsPW: appendAllowAppsPW, quickRename: quickRename,
        editPlan: editPlan, duplicatePlan: duplicatePlan, preparePlanDeleteConfirmation: preparePlanDeleteConfirmation,
        hideTimerAction: hideTimerAction, showTimerAction: showTimerAction, exportPlan: exportPlan,
        requestStopCode: requestStopCode, preparePlanSubmissionConfirmation: preparePlanSubmissionConfirmation
    }
    var callbacks = {}
    keys.forEach(function(key) {
        callbacks[key] = function() { actions[key](planIndex) }
    })
    callbacks.preparePlanDeleteAllConfirmation = function() { preparePlanDeleteAllConfirmation() }
    callbacks.importPlan = function() { importPlan() }
    return callbacks
}

function showContextMenu(planIndex, position, type) {
    destroyTooltips()
    var plan = planAt(planIndex)
    if (_inputs.isKalvoren || (plan && cloudLocked(plan)))
        return
    if (!plan)
        return
    var dropdown = _plansListDropdown
    dropdown.itemsModel.clear()
    var entries = menuEntries(plan, type)
    for (var i = 0; i < entries.length; ++i)
        dropdown.itemsModel.append(entries[i])
    var local = listHandler.mapFromGlobal(position.x, position.y)
    dropdown.x = local.x
    dropdown.y = local.y
    dropdown.callbacks = menuCallbacks(planIndex)
    dropdown.open()
}

// ------------------------------------------------------ management actions

function isDisabledProtected(planIndex) {
    if (_disabledPasswordBypassed) {
        _disabledPasswordBypassed = false
        return false
    }
    var plan = planAt(planIndex)
    return !!plan && isSet(plan.protectionDisabled)
}

function requireDisabledPassword(planIndex, callback) {
    var plan = planAt(planIndex)
    if (!plan)
        return
    challenge(planIndex, plan.protectionDisabled, "protectionDisabled", function() {
        _disabledPasswordBypassed = true
        callback()
    })
}

// Whether a guarded action must wait for the edit protection; the re-run
// after the challenge passes the gate once.
function gated(planIndex, rerun) {
    if (!isDisabledProtected(planIndex))
        return false
    requireDisabledPassword(planIndex, rerun)
    return true
}

function largeList(handler) {
    return handler.getTargetListCount(true) >= 600
}

function editPlan(planIndex, page, subpage) {
    if (gated(planIndex, function() { editPlan(planIndex, page, subpage) }))
        return
    var plan = planAt(planIndex)
    if (!plan)
        return
    var name = windowControllerMain.applicationDisplayName
    if (!windowControllerMain.planEditing) {
        windowControllerMain.showError(qsTr("Cannot open plan for editing. Plans must be edited by " + name + " administrator."))
        return
    }
    if (cloudLocked(plan)) {
        windowControllerMain.showError(qsTr("Cannot open cloud plan for editing in enterprise mode. Plans must be edited by "
                                            + name + " administrator."))
        return
    }
    if (_inputs.largeTargetListProtection && windowControllerMain.planEnabled
            && (largeList(plan.websitesHandler) || largeList(plan.applicationsHandler))) {
        windowControllerMain.showError(qsTr("Not allowed to edit plan with large target list while plans enabled."))
        return
    }
    windowControllerMain.editPlan(planIndex, page === undefined ? 0 : page, subpage === undefined ? 0 : subpage)
}

function quickRename(planIndex) {
    if (gated(planIndex, function() { quickRename(planIndex) }))
        return
    var plan = planAt(planIndex)
    if (plan && hasPartners() && statusIs(plan, ["Active", "Standby", "Paused"])) {
        windowControllerMain.showWarning(qsTr("You cannot rename an enabled plan while you have accountability partners. Stop the plan first to rename it."))
        return
    }
    _renamePlanDialog.planIndex = planIndex
    _renamePlanDialog.visible = true
}

function renamePlan(planIndex, name) {
    var plan = planAt(planIndex)
    if (!plan)
        return
    plan.rename(name)
    windowControllerMain.commitPlanChange(plan)
}

function duplicatePlan(planIndex) {
    var plan = planAt(planIndex)
    console.log("User duplicated plan:", plan ? plan.name : "")
    windowControllerMain.duplicatePlan(planIndex)
}

function preparePlanDeleteConfirmation(planIndex) {
    if (gated(planIndex, function() { preparePlanDeleteConfirmation(planIndex) }))
        return
    var plan = planAt(planIndex)
    if (!plan)
        return
    confirm(plan, "Delete Plan?", qsTr("Are you sure you want to delete this plan?"), function() { deletePlan(planIndex) })
}

// The page's confirmation for the plan; the action runs on Confirm.
function confirm(plan, title, message, action) {
    planConfirmationWindow.boldText = plan.name
    planConfirmationWindow.title = title
    planConfirmationWindow.confirmMessage = message
    planConfirmationWindow.show(action)
}

function deletePlan(planIndex) {
    windowControllerMain.deletePlan(planIndex)
}

function preparePlanDeleteAllConfirmation() {
    _deleteSelectDialog.populate()
    _deleteSelectDialog.open()
}

function exportPlan(planIndex) {
    windowControllerMain.exportPlan(planIndex)
}

function importPlan() {
    windowControllerMain.importPlan()
}

function preparePlanSubmissionConfirmation(planIndex) {
    var plan = planAt(planIndex)
    if (!plan)
        return
    if (plan.description === "") {
        // The warning box is modal: the wizard opens once it is closed.
        windowControllerMain.showWarning(qsTr("Please set a description for the plan before submission."))
        editPlan(planIndex, ZMCPW.ControllerPlanWizard.DETAILS)
        return
    }
    confirm(plan, "Submit plan to Library?",
            qsTr("This will submit your plan to the Zelmora Library. If approved it will be available to the Zelmora Community. Are you sure?"),
            function() { submitToLibrary(planIndex) })
}

function submitToLibrary(planIndex) {
    if (windowControllerMain.submitToLibrary(planIndex))
        windowControllerMain.showError(qsTr("Plan submitted to the Library successfully. Thank you for your contribution!"), "")
    else
        windowControllerMain.showWarning(qsTr("Plan could not be submitted to the Library."))
}

function appendBlockSites(planIndex) {
    if (!gated(planIndex, function() { appendBlockSites(planIndex) }))
        appendTargetDialog.show(planIndex, "websites", true)
}

function appendBlockApps(planIndex) {
    if (!gated(planIndex, function() { appendBlockApps(planIndex) }))
        appendTargetDialog.show(planIndex, "applications", true)
}

// The allow list of a running plan opens behind its allowlist protection.
function throughAllowlist(planIndex, open) {
    var plan = planAt(planIndex)
    if (!plan)
        return
    if (isStopped(plan))
        open(planIndex)
    else
        challenge(planIndex, plan.protectionAllowlist, "protectionAllowlist", function() { open(planIndex) })
}

function appendAllowSitesPW(planIndex) {
    if (!gated(planIndex, function() { appendAllowSitesPW(planIndex) }))
        throughAllowlist(planIndex, appendAllowSites)
}

function appendAllowAppsPW(planIndex) {
    if (!gated(planIndex, function() { appendAllowAppsPW(planIndex) }))
        throughAllowlist(planIndex, appendAllowApps)
}

function appendAllowSites(planIndex) {
    appendTargetDialog.show(planIndex, "websites", false)
}

function appendAllowApps(planIndex) {
    appendTargetDialog.show(planIndex, "applications", false)
}

function setTimerShown(planIndex, shown) {
    var plan = planAt(planIndex)
    if (!plan)
        return
    plan.showTimer = shown
    windowControllerMain.requestPlanTimerWindowVisibilityChange(plan.uuid, shown)
}

function showTimerAction(planIndex) { setTimerShown(planIndex, true) }
function hideTimerAction(planIndex) { setTimerShown(planIndex, false) }
