import QtQuick
import QtQuick.Controls
import Zelmora.Models.Plan as ZMMFP
import Zelmora.Models.PlanProtectionHandler as ZMMFPH
import Zelmora.Models.PlanScheduleHandler as ZMMFPSH
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Components.Advanced as ZMUICA
import "WizardFlags.js" as WizardFlags

// How hard the plan is to get out of: the challenge of each of its six
// protections, the partner overrides, the two stop delays, the run-up
// before a scheduled start and the daily pause and skip limits. Every
// choice goes straight into the edited plan. A running plan of an account
// without partners only takes choices at least as strict as it had when
// the page loaded.
ZMUICA.ZelmoraWizardPage {
    id: _page

    // A row's choice; the order of its menu entries.
    enum ValueType {
        ValueTypeNone,
        ValueTypeFixedLength,
        ValueTypeCustomText,
        ValueTypeForced
    }

    readonly property var plan: controllerPlanWizard.currentPlan
    readonly property var cloud: windowControllerMain.controllerParseServer
    readonly property bool planIsRunning: WizardFlags.planIsRunning(plan)
    readonly property bool hardenOnly: WizardFlags.hardenOnly(plan, cloud)
    readonly property bool hasPartners: cloud !== null && cloud.hasPartners
    readonly property bool partnerLinesShown: hasPartners && cloud.loggedIn === 1
    readonly property bool planHasBreakScreen: {
        const schedule = plan.schedule
        return plan.blockingType === ZMMFP.blockingType.BlockComputer
                || (schedule.style === ZMMFPSH.scheduleStyle.Pomodoro && schedule.pomodoroBreakScreen)
                || (schedule.style === ZMMFPSH.scheduleStyle.Quick && schedule.quickBreakEnabled)
    }
    readonly property bool runUpShown: plan.schedule.style === ZMMFPSH.scheduleStyle.Weekly
                                       || plan.schedule.style === ZMMFPSH.scheduleStyle.DaySequence

    // The plan's values as the page loaded them, in whole minutes where
    // the plan keeps seconds.
    property int origActiveDelay: 0
    property int origPauseCount: 0
    property int origSkipCount: 0
    property int origPauseLength: 0
    property int origActiveProtectionRunUpMins: 0

    property bool _loading: false
    // A change that waits for the row's current password: {row, kind, valueType, value, perfect}.
    property var _pendingProtectionChange: null

    readonly property var rows: [_activeRow, _standbyRow, _skipBreakRow, _pauseRow, _allowlistRow, _editRow]

    function loadPlan() {
        _loading = true
        const rule = plan.rule
        for (const row of rows) {
            row.origType = row.handler.type
            row.origRandomLength = row.handler.randomLength
            row.origPerfect = row.handler.perfectPassword
        }
        origActiveDelay = Math.floor(rule.activeDelayLength / 60)
        origPauseCount = rule.pauseCount
        origSkipCount = rule.skipCount
        origPauseLength = Math.floor(rule.pauseLength / 60)
        _pauseLimit.value = rule.pauseCount
        _skipLimit.value = rule.skipCount
        _pauseLength.value = Math.floor(rule.pauseLength / 60)
        _activeDelay.value = Math.floor(rule.activeDelayLength / 60)
        _standbyDelay.value = Math.floor(rule.inactiveDelayLength / 60)
        // An enforced edit stays enforced: with partners they may lift it,
        // without them (or before their list arrived) nothing is lowered.
        const edit = plan.protectionDisabled
        if (edit.type === ZMMFPH.protectionType.Enforced && hasPartners)
            edit.allowPartnerOverride = true
        origActiveProtectionRunUpMins = plan.schedule.activeProtectionRunUpMins
        _runUp.value = plan.schedule.activeProtectionRunUpMins
        Qt.callLater(function() { _page._loading = false })
    }

    function protectionLevel(type) {
        switch (type) {
        case ZMMFPH.protectionType.Password: return 1
        case ZMMFPH.protectionType.Random: return 2
        case ZMMFPH.protectionType.Enforced: return 3
        }
        return 0
    }

    function valueTypeOf(type) {
        switch (type) {
        case ZMMFPH.protectionType.Random: return ProtectionPage.ValueType.ValueTypeFixedLength
        case ZMMFPH.protectionType.Password: return ProtectionPage.ValueType.ValueTypeCustomText
        case ZMMFPH.protectionType.Enforced: return ProtectionPage.ValueType.ValueTypeForced
        }
        return ProtectionPage.ValueType.ValueTypeNone
    }

    function typeOf(valueType) {
        switch (valueType) {
        case ProtectionPage.ValueType.ValueTypeFixedLength: return ZMMFPH.protectionType.Random
        case ProtectionPage.ValueType.ValueTypeCustomText: return ZMMFPH.protectionType.Password
        case ProtectionPage.ValueType.ValueTypeForced: return ZMMFPH.protectionType.Enforced
        }
        return ZMMFPH.protectionType.Unprotected
    }

    // The rows whose random length and Perfect flag harden-only mode guards.
    function startGuarded(row) {
        return row.key !== "allowlist" && row.key !== "edit"
    }

    function offeredEntries(row) {
        const offered = []
        for (let valueType = 0; valueType < 4; ++valueType) {
            if (row.key === "edit")
                offered.push(valueType !== ProtectionPage.ValueType.ValueTypeForced || hasPartners)
            else
                offered.push(!hardenOnly || protectionLevel(typeOf(valueType)) >= protectionLevel(row.origType))
        }
        return offered
    }

    function lengthFrom(row) {
        return hardenOnly && startGuarded(row) && row.origType === ZMMFPH.protectionType.Random
                ? Math.max(1, row.origRandomLength) : 1
    }

    function perfectEnabled(row) {
        return !(hardenOnly && startGuarded(row) && row.origPerfect)
    }

    function needsPasswordVerification(row) {
        if (row.origType !== ZMMFPH.protectionType.Password || row.handler.password === "")
            return false
        return row.key === "edit" || planIsRunning
    }

    function enforcedWarningText(key) {
        switch (key) {
        case "active":
            return qsTr("You will NOT be able to stop the plan while it's active. Please be sure you know what you are doing")
        case "standby":
            return qsTr("You will NOT be able to stop the plan while it's on standby. Please set an end date on previous page.")
        case "skipBreak":
            return qsTr("You will NOT be able to skip a break screen. Please be sure you know what you are doing")
        }
        return ""
    }

    // A menu entry picked on a row.
    function chooseEntry(row, valueType) {
        switch (valueType) {
        case ProtectionPage.ValueType.ValueTypeNone:
            if (row.key === "edit")
                guard(row, {kind: "set", valueType: valueType})
            else
                applyChoice(row, valueType)
            break
        case ProtectionPage.ValueType.ValueTypeFixedLength:
            if (row.valueType === valueType)
                break
            guard(row, randomChange(row))
            break
        case ProtectionPage.ValueType.ValueTypeCustomText:
            if (needsPasswordVerification(row))
                guard(row, {kind: "password"})
            else if (row.valueType === valueType)
                openPasswordDialog(row, row.handler.password, false)
            else
                openPasswordDialog(row, "", true)
            break
        case ProtectionPage.ValueType.ValueTypeForced:
            if (enforcedWarningText(row.key) !== "")
                guard(row, {kind: "warning"})
            else
                guard(row, {kind: "set", valueType: valueType})
            break
        }
    }

    // A random text of 8 characters, Perfect off; in harden-only mode never
    // shorter, nor without Perfect, than the row's boxes allow it to become.
    function randomChange(row) {
        const guarded = hardenOnly && startGuarded(row)
        return {kind: "set", valueType: ProtectionPage.ValueType.ValueTypeFixedLength,
                value: Math.max(8, lengthFrom(row)), perfect: guarded && row.origPerfect}
    }

    function guard(row, change) {
        change.row = row
        if (!needsPasswordVerification(row)) {
            carryOut(change)
            return
        }
        _pendingProtectionChange = change
        _currentPasswordDialog.openFor(row.handler.password)
    }

    function applyPendingProtectionChange() {
        const change = _pendingProtectionChange
        _pendingProtectionChange = null
        if (change)
            carryOut(change)
    }

    function carryOut(change) {
        if (change.kind === "warning") {
            _enforcedWarning.row = change.row
            _enforcedWarning.open()
        } else if (change.kind === "password") {
            openPasswordDialog(change.row, "", true)
        } else {
            applyChoice(change.row, change.valueType, change.value, change.perfect)
        }
    }

    function resolveEnforcedModeDialogQueue() {
        const row = _enforcedWarning.row
        _enforcedWarning.row = null
        if (row)
            applyChoice(row, ProtectionPage.ValueType.ValueTypeForced)
    }

    function openPasswordDialog(row, password, showAllowed) {
        _passwordDialog.row = row
        _passwordDialog.value = password
        _passwordDialog.passwordShowAllowed = showAllowed
        _passwordDialog.open()
    }

    // Choice first, then its value, then Perfect.
    function applyChoice(row, valueType, value, perfect) {
        const handler = row.handler
        if (valueType !== ProtectionPage.ValueType.ValueTypeCustomText)
            handler.password = ""
        handler.type = typeOf(valueType)
        if (row.key === "edit" && valueType === ProtectionPage.ValueType.ValueTypeForced)
            handler.allowPartnerOverride = true
        if (valueType === ProtectionPage.ValueType.ValueTypeFixedLength) {
            handler.randomLength = value
            handler.perfectPassword = perfect
        } else if (valueType === ProtectionPage.ValueType.ValueTypeCustomText) {
            handler.password = value
        }
    }

    // The limits: in harden-only mode a limit that was set only tightens.
    function limitFrom(original) {
        return hardenOnly && original > 0 ? 1 : 0
    }

    function limitTo(original, maximum) {
        return hardenOnly && original > 0 ? original : maximum
    }

    function writeCount(property, value) {
        if (!_loading && plan.rule[property] !== value)
            plan.rule[property] = value
    }

    function writeMinutes(property, minutes) {
        if (!_loading)
            plan.rule[property] = minutes * 60
    }

    // The thin line between two sections.
    component ProtectionSeparator: RuleRowSeparator {
        height: 13
    }

    title: qsTr("Protection")

    onActiveFocusChanged: if (activeFocus && Window.activeFocusItem === _page && parent) parent.forceActiveFocus()

    contentItem: Column {
        id: _content

        width: _page.width - 30
        spacing: 14

        ProtectionRow {
            id: _activeRow

            page: _page
            key: "active"
            handler: _page.plan.protectionActive
            title: qsTr("Protection when active")
            subtitle: qsTr("Challenge to stop the plan while active")
        }

        PartnerOverrideLine {
            row: _activeRow
        }

        ProtectionValueRow {
            visible: _activeRow.valueType !== ProtectionPage.ValueType.ValueTypeForced
            text: qsTr("Stop delay when active (hh:mm)")

            WizardTimeField {
                id: _activeDelay
                objectName: "activeDelayBox"

                from: _page.hardenOnly ? _page.origActiveDelay : 0
                to: 1439
                zeroTextReplacement: qsTr("None")
                onValueModified: _page.writeMinutes("activeDelayLength", value)
            }
        }

        ProtectionSeparator {}

        ProtectionValueRow {
            visible: _page.runUpShown
            text: qsTr("Apply active protection before start (hh:mm)")
            description: qsTr("Uses active protection during run-up to scheduled start whilst on standby")

            WizardTimeField {
                id: _runUp
                objectName: "runUpBox"

                from: _page.hardenOnly ? _page.origActiveProtectionRunUpMins : 0
                to: 720
                zeroTextReplacement: qsTr("None")
                onValueModified: if (!_page._loading) _page.plan.schedule.activeProtectionRunUpMins = value
            }
        }

        ProtectionSeparator {
            visible: _page.runUpShown
        }

        ProtectionRow {
            id: _standbyRow

            page: _page
            key: "standby"
            handler: _page.plan.protectionStandby
            title: qsTr("Protection when on standby")
            subtitle: qsTr("Challenge to stop the plan while on standby")
        }

        PartnerOverrideLine {
            row: _standbyRow
        }

        ProtectionValueRow {
            visible: _standbyRow.valueType !== ProtectionPage.ValueType.ValueTypeForced
            text: qsTr("Stop delay when on standby (hh:mm)")
            description: qsTr("Waiting period before the plan actually stops")

            WizardTimeField {
                id: _standbyDelay
                objectName: "standbyDelayBox"

                from: 0
                to: 1439
                zeroTextReplacement: qsTr("None")
                onValueModified: _page.writeMinutes("inactiveDelayLength", value)
            }
        }

        ProtectionSeparator {
            visible: _page.planHasBreakScreen
        }

        ProtectionRow {
            id: _skipBreakRow

            page: _page
            key: "skipBreak"
            visible: _page.planHasBreakScreen
            handler: _page.plan.protectionSkipBreak
            strongestText: qsTr("Disallowed")
            title: qsTr("Skip break")
            subtitle: qsTr("Challenge to skip a break screen")
        }

        PartnerOverrideLine {
            row: _skipBreakRow
        }

        ProtectionValueRow {
            visible: _page.planHasBreakScreen && _skipBreakRow.valueType !== ProtectionPage.ValueType.ValueTypeForced
            text: qsTr("Skip limit (Per day)")
            description: qsTr("Maximum number of break skips allowed per day")

            WizardNumberField {
                id: _skipLimit
                objectName: "skipLimitBox"

                from: _page.limitFrom(_page.origSkipCount)
                to: _page.limitTo(_page.origSkipCount, 999)
                zeroTextReplacement: qsTr("Unlimited")
                onValueModified: _page.writeCount("skipCount", value)
            }
        }

        ProtectionSeparator {}

        // The pause row and what it limits, growing and shrinking with its choice.
        Item {
            id: _pauseBlock
            objectName: "pauseBlock"

            readonly property bool limited: _pauseRow.valueType === ProtectionPage.ValueType.ValueTypeFixedLength
                                            || _pauseRow.valueType === ProtectionPage.ValueType.ValueTypeCustomText

            width: parent.width
            height: _pauseColumn.implicitHeight
            clip: true

            Behavior on height { NumberAnimation { duration: 250 } }

            Column {
                id: _pauseColumn

                width: parent.width
                spacing: 14

                ProtectionRow {
                    id: _pauseRow

                    page: _page
                    key: "pause"
                    handler: _page.plan.protectionPause
                    strongestText: qsTr("Disallowed")
                    title: _page.planHasBreakScreen ? qsTr("Postpone break") : qsTr("Pause")
                    subtitle: _page.planHasBreakScreen ? qsTr("Challenge to postpone a break screen") : qsTr("Challenge to pause the plan")
                }

                PartnerOverrideLine {
                    row: _pauseRow
                }

                ProtectionValueRow {
                    visible: _pauseBlock.limited
                    text: _page.planHasBreakScreen ? qsTr("Postpone break limit (Per day)") : qsTr("Pause limit (Per day)")
                    description: _page.planHasBreakScreen ? qsTr("Maximum number of break postpones per day")
                                                          : qsTr("Maximum number of pauses allowed per day")

                    WizardNumberField {
                        id: _pauseLimit
                        objectName: "pauseLimitBox"

                        from: _page.limitFrom(_page.origPauseCount)
                        to: _page.limitTo(_page.origPauseCount, 999)
                        zeroTextReplacement: qsTr("Unlimited")
                        onValueModified: _page.writeCount("pauseCount", value)
                    }
                }

                ProtectionValueRow {
                    visible: _pauseBlock.limited
                    text: _page.planHasBreakScreen ? qsTr("Postpone break length (hh:mm)") : qsTr("Pause length (hh:mm)")
                    description: _page.planHasBreakScreen ? qsTr("Maximum duration of each break postpone")
                                                          : qsTr("Maximum duration of each pause")

                    WizardTimeField {
                        id: _pauseLength
                        objectName: "pauseLengthBox"

                        from: _page.limitFrom(_page.origPauseLength)
                        to: _page.limitTo(_page.origPauseLength, 1439)
                        zeroTextReplacement: qsTr("Unlimited")
                        onValueModified: _page.writeMinutes("pauseLength", Math.max(from, Math.min(to, value)))
                    }
                }
            }
        }

        ProtectionSeparator {}

        ProtectionRow {
            id: _allowlistRow

            page: _page
            key: "allowlist"
            handler: _page.plan.protectionAllowlist
            strongestText: qsTr("Disallowed")
            title: qsTr("Add to whitelist")
            subtitle: qsTr("Challenge to add sites or apps while plan is enabled")
        }

        PartnerOverrideLine {
            row: _allowlistRow
        }

        ProtectionSeparator {}

        ProtectionRow {
            id: _editRow

            page: _page
            key: "edit"
            handler: _page.plan.protectionDisabled
            title: qsTr("Edit protection")
            subtitle: qsTr("Challenge to edit the plan in any state or delete when stopped")
        }

        PartnerOverrideLine {
            row: _editRow
            required: _editRow.valueType === ProtectionPage.ValueType.ValueTypeForced
        }

        Item { width: 1; height: 10 }
    }

    CurrentPasswordDialog {
        id: _currentPasswordDialog
        objectName: "protectionCurrentPasswordDialog"

        onAccepted: _page.applyPendingProtectionChange()
        onRejected: _page._pendingProtectionChange = null
    }

    WizardMessageDialog {
        id: _enforcedWarning
        objectName: "protectionEnforcedWarning"

        property var row: null

        title: qsTr("Warning")
        message: _page.enforcedWarningText(row ? row.key : "")
        // Appended, since a list element cannot name the button types.
        buttons: ZMUIC.ZelmoraDialogButtons {
            rows: [
                {type: ZMUIC.ZelmoraDialog.ButtonType.TypeNormal, role: DialogButtonBox.AcceptRole, text: qsTr("Ok"), showAfterClick: false},
                {type: ZMUIC.ZelmoraDialog.ButtonType.TypeFlat, role: DialogButtonBox.RejectRole, text: qsTr("Cancel"), showAfterClick: false},
                {type: ZMUIC.ZelmoraDialog.ButtonType.TypeFlat, role: DialogButtonBox.HelpRole, text: qsTr("Help"), showAfterClick: true}
            ]
        }

        onAccepted: _page.resolveEnforcedModeDialogQueue()
        onHelp: controllerPlanWizard.openHelp()
    }

    ZMUIC.ZelmoraPasswordInputDialog {
        id: _passwordDialog
        objectName: "protectionPasswordDialog"

        property var row: null

        onAccepted: {
            const row = _passwordDialog.row
            if (row && value !== "")
                _page.applyChoice(row, ProtectionPage.ValueType.ValueTypeCustomText, value)
            value = ""
        }
        onRejected: value = ""
    }
}
