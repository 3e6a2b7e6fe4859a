import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Zelmora.Models.PlanProtectionHandler as ZMMFPH
import Zelmora.Models.PlanRuleHandler as ZMMFTH
import Zelmora.Models.PlanScheduleHandler as ZMMFPSH
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Components.Basic as ZMUICB
import Zelmora.UI.Components.Generic as ZMUICG
import Zelmora.UI.Style as ZMUIS
import Zelmora.Utils.SteadyTimer
import "../../../Items" as Items
import "../JS/DateTexts.js" as DateTexts

// The full-screen cover of one screen while a plan is in a break or blocks
// the whole computer. The primary screen's window shows the plan, the time
// left and a clock; every window has the controls and takes Escape and
// background clicks. It keeps no break state: it reads the engine's through
// the main controller and answers with the engine's requests and flags,
// which the engine applies on its next tick.
ZMUICG.ZelmoraWindow {
    id: _itm

    property bool isPrimaryScreen: true
    property var appWindow: null

    readonly property int timeLeft: windowControllerMain.planBreakTimeLeft
    readonly property int minTimeLeft: windowControllerMain.planBreakMinTimeLeft
    readonly property int planIndex: windowControllerMain.planBreakIndex
    readonly property var protectionHandlerSkip: windowControllerMain.planBreakProtectionSkip
    readonly property var protectionHandlerPause: windowControllerMain.planBreakProtectionPause
    readonly property int pauseCount: windowControllerMain.planBreakPauseCount
    readonly property int pauseCountUsed: windowControllerMain.planBreakPauseCountUsed
    readonly property int skipCount: windowControllerMain.planBreakSkipCount
    readonly property int skipCountUsed: windowControllerMain.planBreakSkipCountUsed
    readonly property bool minBreakActive: windowControllerMain.planBreakMinTimeActive
    readonly property bool pomodoro: windowControllerMain.planBreakPomodoro
    readonly property bool pomodoroIdle: windowControllerMain.planBreakPomodoroIdle

    // The plan whose break this is; null when there is none.
    readonly property var breakPlan: planIndex >= 0 && planIndex < windowControllerMain.plans.count
                                     ? windowControllerMain.plans.get(planIndex) : null
    readonly property var cloud: windowControllerMain.controllerParseServer
    readonly property bool partnersExist: cloud !== null && cloud.hasPartners

    readonly property bool skipLimitReached: skipCount > 0 && skipCountUsed >= skipCount
    readonly property bool blockTimerCancellation: isEnforced(protectionHandlerSkip)
    readonly property bool postponeAllowed: mayBePassed(protectionHandlerPause) && (pauseCount === 0 || pauseCountUsed < pauseCount)
    readonly property bool skipAllowed: !skipLimitReached && mayBePassed(protectionHandlerSkip)
    readonly property bool skipOffered: !skipLimitReached && (!isEnforced(protectionHandlerSkip) || partnerMayOverride(protectionHandlerSkip))
    readonly property bool postponeOffered: !isEnforced(protectionHandlerPause) || partnerMayOverride(protectionHandlerPause)

    property alias extendTimeDialog: _extendTimeDialog

    // A partner request held back while the Pending Request dialog asks.
    property string _deferredCallbackId: ""
    property var _deferredPlanNames: []
    property string _deferredAction: ""
    property string _deferredReason: ""
    property var _deferredPendingIds: []

    function isEnforced(protection) {
        return !!protection && protection.type === ZMMFPH.protectionType.Enforced
    }
    function partnerMayOverride(protection) {
        return !!protection && partnersExist && protection.allowPartnerOverride
    }
    function mayBePassed(protection) {
        if (!protection)
            return false
        switch (protection.type) {
        case ZMMFPH.protectionType.Unprotected:
        case ZMMFPH.protectionType.Password:
        case ZMMFPH.protectionType.Random:
            return true
        default:
            return partnerMayOverride(protection)
        }
    }

    // Escape, a background click and the Skip Break button. The counts of
    // skips and postpones are kept here only: the engine does not look at them.
    function requestSkipBreak() {
        _extendTimeDialog.visible = false
        if (postponeAllowed)
            _choiceDialog.open()
        else if (!skipLimitReached)
            skipStep()
    }

    function skipStep() {
        if (isEnforced(protectionHandlerSkip) && partnerMayOverride(protectionHandlerSkip)) {
            if (breakPlan)
                openPartnerApproval("skip", qsTr("Your plan has enforced protection. Request your accountability partner to approve skipping this break."))
            return
        }
        windowControllerMain.skipPlanBreakRequest()
    }

    function postponeStep(minutes) {
        windowControllerMain.setPauseDuration(minutes)
        if (isEnforced(protectionHandlerPause) && partnerMayOverride(protectionHandlerPause)) {
            if (breakPlan)
                openPartnerApproval("pause", qsTr("Your plan has enforced protection. Request your accountability partner to approve postponing this break."))
            return
        }
        windowControllerMain.pausePlanBreakRequest()
    }

    // After the user confirmed "Stop Plan?".
    function requestStopPlan() {
        const plan = breakPlan
        if (!plan)
            return
        const protection = plan.protectionActive
        if (!protection || protection.checkProtection() === "") {
            windowControllerMain.planBreakHidden = true
            windowControllerMain.stopPlanBreak()
        } else if (isEnforced(protection)) {
            if (partnerMayOverride(protection))
                openPartnerApproval("stop", qsTr("Your plan has enforced protection. Request your accountability partner to approve stopping this plan."))
            else
                openRequestStopCode()
        } else {
            windowControllerMain.planBreakStopping = true
        }
    }

    function requestExtendTime() {
        _extendTimeDialog.fixMinimalPeriodValue(true)
        _extendTimeDialog.visible = true
    }

    function openPartnerApproval(action, statusText) {
        if (breakPlan)
            _breakPartnerCodeRequest.openFor(breakPlan, action, statusText)
    }
    function openRequestStopCode() {
        _extendTimeDialog.visible = false
        _emergencyCodeInputDialog.populate()
        _emergencyCodeInputDialog.open()
    }

    // A partner request whose plan already waits for an approval: the user
    // is asked first, and Continue replaces the pending ones.
    function openPendingReplacement(callerId, planNames, action, reason, pendingIds) {
        _deferredCallbackId = callerId
        _deferredPlanNames = planNames
        _deferredAction = action
        _deferredReason = reason
        _deferredPendingIds = pendingIds
        _breakPendingOverwriteDialog.open()
    }
    function continuePendingReplacement() {
        for (const id of _deferredPendingIds)
            cloud.cancelApprovalRequest(id)
        _breakPendingOverwriteDialog.close()
        switch (_deferredCallbackId) {
        case "emergency":
            _emergencyCodeInputDialog.askPartners(_deferredPlanNames, _deferredReason)
            break
        case "breakPassword":
            _challenge.sendPartnerRequest(_deferredPlanNames, _deferredAction)
            break
        case "partnerDialog":
            _breakPartnerCodeRequest.sendRequest(_deferredPlanNames, _deferredAction)
            break
        }
    }

    // The break of that plan shows now.
    function breakShowsFor(planId) {
        return planId !== "" && !windowControllerMain.planBreakHidden && windowControllerMain.planBreakId === planId
    }

    // Hides every break screen and hands the engine its grant.
    function grant(action) {
        windowControllerMain.planBreakHidden = true
        if (action === "stop")
            windowControllerMain.stopPlanBreak()
        else if (action === "skip")
            windowControllerMain.planBreakAborted = true
        else
            windowControllerMain.planBreakPaused = true
        windowControllerMain.planBreakStopping = false
        windowControllerMain.planBreakPausing = false
        windowControllerMain.planBreakAborting = false
    }

    // A partner's approval of what a request of this window asked for that
    // plan: a skip or postpone only while that plan's break shows; a stop
    // also later, of that plan alone.
    function grantApproved(action, planId) {
        if (breakShowsFor(planId)) {
            grant(action)
            return
        }
        const index = planId === "" ? -1 : windowControllerMain.planIndexById(planId)
        if (action === "stop" && index >= 0) {
            windowControllerMain.stopPlansByName([windowControllerMain.plans.get(index).name], "partner_approved")
            return
        }
        console.info("Break screen: an approved", action, "is not applied: the break of its plan is over")
    }

    // The outcome messages of the stop requests, passed on to the main window.
    function deferredShowError(message, title) {
        _deferredShowError.show(message, title)
    }

    function bringToFront() {
        _itm.show()
        _itm.raise()
        _itm.requestActivate()
    }

    function challengeFlagChanged(on) {
        if (!isPrimaryScreen)
            return
        if (on)
            _challenge.show()
        else if (!_challenge.modeFlagSet())
            _challenge.close()
    }

    title: windowControllerMain.applicationDisplayName
    flags: Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint
    movable: false
    windowElevation: 0
    shadowLayerOffset: 0
    windowBackgroundColor: ZMUIS.ZelmoraTheme.planBreaksWindowBackgroundColor
    visible: false

    // Only the break's end takes the window away.
    onClosing: (close) => { close.accepted = false }

    // A closing dialog leaves the focus on the window's root, where no key is seen.
    onActiveFocusItemChanged: {
        if (_itm.visible && (_itm.activeFocusItem === null || _itm.activeFocusItem === _itm.contentItem))
            Qt.callLater(_private.restoreKeys)
    }

    onVisibleChanged: {
        if (visible) {
            windowControllerMain.planBreakPausing = false
            windowControllerMain.planBreakAborting = false
            _itm.raise()
            _itm.requestActivate()
            _keys.forceActiveFocus()
        } else {
            _private.closeDialogs()
        }
    }

    Connections {
        target: windowControllerMain

        function onPlanBreakHiddenChanged() {
            if (windowControllerMain.planBreakHidden) {
                _private.hideAfterDialogs()
            } else {
                _hideAfterDialogs.stop()
                _itm.bringToFront()
            }
        }
        function onPlanBreakPausingChanged() { _itm.challengeFlagChanged(windowControllerMain.planBreakPausing) }
        function onPlanBreakAbortingChanged() { _itm.challengeFlagChanged(windowControllerMain.planBreakAborting) }
        function onPlanBreakStoppingChanged() { _itm.challengeFlagChanged(windowControllerMain.planBreakStopping) }
    }

    // A hidden window draws no frames, so its dialogs' closing would end
    // only at the next break: they close first, then the window hides.
    SteadyTimer {
        id: _hideAfterDialogs

        interval: 20
        repeat: true
        onTriggered: {
            if (!_private.dialogShown()) {
                stop()
                _itm.hide()
            }
        }
    }

    // Another window raised over the cover goes under it again. A window
    // manager may refuse the raise of a window without the focus: while
    // another program has it, the primary screen's window takes it back.
    SteadyTimer {
        interval: 900
        repeat: true
        running: true
        onTriggered: {
            if (!_itm.visible || windowControllerMain.planBreakPausing || windowControllerMain.planBreakAborting)
                return
            _itm.raise()
            if (_itm.isPrimaryScreen && Qt.application.state !== Qt.ApplicationActive)
                _itm.requestActivate()
        }
    }

    content: [
        MouseArea {
            objectName: "breakBackground"
            anchors.fill: parent
            onClicked: {
                if (!_itm.blockTimerCancellation && !_itm.minBreakActive)
                    _itm.requestSkipBreak()
            }
        },

        // Holds the keys while the window shows: none reaches another item.
        Item {
            id: _keys
            objectName: "breakKeys"

            anchors.fill: parent
            focus: true
            Keys.onPressed: (event) => {
                event.accepted = true
                if (event.key === Qt.Key_Escape && !_itm.blockTimerCancellation && !_itm.minBreakActive)
                    _itm.requestSkipBreak()
            }
        },

        ZMUIC.ZelmoraIcon {
            id: _icon
            objectName: "breakIcon"

            visible: _itm.isPrimaryScreen
            width: 64
            height: 64
            x: (parent.width - width) / 2
            y: parent.height / 2 - 50 - height / 2
            clickable: false
            source: _itm.pomodoro && !windowControllerMain.isKalvoren
                    ? "qrc:/resources/icons/Pomodoro.png"
                    : "qrc:/resources/icons/" + windowControllerMain.applicationName + ".png"
        },

        Column {
            visible: _itm.isPrimaryScreen
            anchors.top: _icon.bottom
            anchors.topMargin: 20
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 20

            ZMUIC.ZelmoraLabel {
                objectName: "breakPlanName"

                width: parent.width
                visible: text !== ""
                type: ZMUIC.ZelmoraLabel.Type.TypeBold
                size: UI.fnt(28)
                color: ZMUIS.ZelmoraTheme.planBreaksWindowPlanNameLabelColor
                horizontalAlignment: Text.AlignHCenter
                // A plan's name is the user's text, never markup.
                textFormat: Text.PlainText
                elide: Text.ElideRight
                text: windowControllerMain.planBreakName
            }

            ZMUIC.ZelmoraLabel {
                objectName: "breakMessage"

                width: parent.width
                color: ZMUIS.ZelmoraTheme.planBreaksWindowMessageLabelColor
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.RichText
                // The spans have sizes of their own.
                lineHeightMode: Text.ProportionalHeight
                lineHeight: 1.0
                wrapMode: Text.WordWrap
                text: _private.message()
            }
        },

        ZMUIC.ZelmoraLabel {
            id: _clock
            objectName: "breakClock"

            visible: _itm.isPrimaryScreen
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 40
            type: ZMUIC.ZelmoraLabel.Type.TypeNormal
            size: UI.fnt(16)
            color: ZMUIS.ZelmoraTheme.planBreaksWindowMessageLabelColor
        },

        Item {
            objectName: "breakControls"

            anchors.left: parent.left
            anchors.leftMargin: 48
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 48
            width: 64
            height: _controlColumn.height

            // Clicks between the buttons are no background clicks.
            MouseArea {
                anchors.fill: parent
            }

            Column {
                id: _controlColumn

                width: parent.width
                spacing: 16

                BreakControl {
                    objectName: "skipBreakButton"
                    label: qsTr("Skip Break")
                    iconSource: "qrc:/resources/icons/close_icon.svg"
                    visible: !_itm.minBreakActive && (_itm.postponeAllowed || _itm.skipAllowed)
                    onClicked: _itm.requestSkipBreak()
                }
                BreakControl {
                    objectName: "extendTimeButton"
                    label: qsTr("Extend Time")
                    iconSource: "qrc:/resources/icons/quick_timer_add_minutes_icon.svg"
                    visible: !!_itm.breakPlan && _itm.breakPlan.schedule.style === ZMMFPSH.scheduleStyle.Quick
                             && _itm.breakPlan.rule.type === ZMMFTH.ruleType.ScreenBreak
                    onClicked: _itm.requestExtendTime()
                }
                BreakControl {
                    objectName: "stopPlanButton"
                    label: qsTr("Stop Plan")
                    iconSource: "qrc:/resources/icons/break_page_stop_plan_icon.svg"
                    onClicked: _stopPlanConfirmationDialog.open()
                }
                BreakControl {
                    objectName: "requestStopCodeButton"
                    label: qsTr("Request Stop Code")
                    iconSource: "qrc:/resources/icons/break_page_emergency_exit_icon.svg"
                    onClicked: _itm.openRequestStopCode()
                }
            }
        }
    ]

    // The clock, rewritten at once when it starts.
    SteadyTimer {
        interval: 1000
        repeat: true
        running: _itm.visible && _itm.isPrimaryScreen
        onRunningChanged: if (running) _private.rewriteClock()
        onTriggered: _private.rewriteClock()
        Component.onCompleted: if (running) _private.rewriteClock()
    }

    component BreakControl: Item {
        id: _control

        property alias iconSource: _button.iconSource
        property string label: ""
        readonly property alias hovered: _button.hovered

        signal clicked()

        width: 48
        height: 48

        ZMUICB.ZelmoraToolButton {
            id: _button

            size: 48
            iconSize: 36
            hoverEnabled: true
            focusPolicy: Qt.NoFocus
            onClicked: _control.clicked()
        }

        ZMUIC.ZelmoraLabel {
            readonly property color shown: ZMUIS.ZelmoraTheme.planBreaksWindowTextColor

            anchors.left: _button.right
            anchors.leftMargin: _button.hovered ? 18 : 0
            anchors.verticalCenter: _button.verticalCenter
            type: ZMUIC.ZelmoraLabel.Type.TypeSemiBold
            size: UI.fnt(18)
            color: _button.hovered ? shown : Qt.rgba(shown.r, shown.g, shown.b, 0)
            text: _control.label

            Behavior on color { ColorAnimation { duration: 225; easing.type: Easing.OutCubic } }
            Behavior on anchors.leftMargin { NumberAnimation { duration: 125; easing.type: Easing.OutCubic } }
        }
    }

    component BreakDialog: ZMUIC.ZelmoraDialog {
        titleColor: ZMUIS.ZelmoraTheme.dialogTitleColor
        overlayColor: ZMUIS.ZelmoraTheme.dialogOverlayColor
        backgroundColor: ZMUIS.ZelmoraTheme.dialogBackgroundColor
    }

    component BreakDialogText: ZMUIC.ZelmoraLabel {
        width: parent ? parent.width : 0
        type: ZMUIC.ZelmoraLabel.Type.TypeNormal
        size: UI.fnt(17)
        lineHeight: UI.fnt(22)
        color: ZMUIS.ZelmoraTheme.wizardTextColor
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignLeft
    }

    // Postpone or skip: which of the two are offered, Escape and a click
    // outside count as Skip when it is.
    BreakDialog {
        id: _choiceDialog
        objectName: "breakChoiceDialog"

        title: _itm.skipOffered ? (_itm.postponeOffered ? qsTr("Postpone or Skip?") : qsTr("Skip?"))
                                : (_itm.postponeOffered ? qsTr("Postpone?") : qsTr("Break"))
        buttons: ListModel { id: _choiceButtons }

        onVisibleChanged: {
            if (!visible) {
                _private.restoreKeys()
                return
            }
            windowControllerMain.planBreakPausing = false
            windowControllerMain.planBreakAborting = false
            _choiceButtons.clear()
            _choiceButtons.append({type: ZMUIC.ZelmoraDialog.ButtonType.TypeFlat, role: DialogButtonBox.NoRole, text: qsTr("Cancel")})
            if (_itm.skipOffered)
                _choiceButtons.append({type: ZMUIC.ZelmoraDialog.ButtonType.TypeNormal, role: DialogButtonBox.RejectRole, text: qsTr("Skip")})
            if (_itm.postponeOffered)
                _choiceButtons.append({type: ZMUIC.ZelmoraDialog.ButtonType.TypeNormal, role: DialogButtonBox.AcceptRole, text: qsTr("Postpone")})
        }
        onRejected: {
            if (_itm.skipOffered)
                _itm.skipStep()
        }
        onAccepted: {
            _extendTimeDialog.visible = false
            _pauseBreakDurationDialog.open()
        }

        BreakDialogText {
            objectName: "breakChoiceText"
            visible: text !== ""
            text: _itm.skipOffered ? (_itm.postponeOffered ? qsTr("Do you want to postpone or skip the break?") : qsTr("Do you want to skip the break?"))
                                   : (_itm.postponeOffered ? qsTr("Do you want to postpone the break?") : "")
        }
    }

    ZMUIC.ZelmoraTimeInputDialog {
        id: _pauseBreakDurationDialog
        objectName: "postponeLengthDialog"

        // A limit of part minutes rounds down, never below the one minute a postpone takes.
        readonly property int maximumMinutes: windowControllerMain.planBreakPauseMaxLength > 0
                                              ? Math.max(1, Math.floor(windowControllerMain.planBreakPauseMaxLength / 60))
                                              : _private.longestPostpone

        title: qsTr("Set postpone length")
        text: qsTr("Set postpone length:")
        minimumValue: 1
        maximumValue: maximumMinutes

        onVisibleChanged: {
            if (visible)
                value = maximumMinutes === _private.longestPostpone ? 5 : maximumMinutes
            else
                _private.restoreKeys()
        }
        onAccepted: _itm.postponeStep(value)
    }

    BreakDialog {
        id: _stopPlanConfirmationDialog
        objectName: "stopPlanDialog"

        title: qsTr("Stop Plan?")
        buttons: ZMUIC.ZelmoraDialogButtons {
            rows: [
                {type: ZMUIC.ZelmoraDialog.ButtonType.TypeFlat, role: DialogButtonBox.RejectRole, text: qsTr("Cancel")},
                {type: ZMUIC.ZelmoraDialog.ButtonType.TypeNormal, role: DialogButtonBox.AcceptRole, text: qsTr("Stop Plan")}
            ]
        }

        onVisibleChanged: if (!visible) _private.restoreKeys()
        onAccepted: _itm.requestStopPlan()

        BreakDialogText {
            text: qsTr("Are you sure you want to stop this plan? This will disable the plan completely.")
        }
    }

    BreakChallengeDialog {
        id: _challenge

        breakWindow: _itm
        onVisibleChanged: if (!visible) _private.restoreKeys()
    }

    BreakPartnerApprovalDialog {
        id: _breakPartnerCodeRequest

        breakWindow: _itm
        onVisibleChanged: if (!visible) _private.restoreKeys()
    }

    Items.StopPendingOverwriteDialog {
        id: _breakPendingOverwriteDialog
        objectName: "breakPendingOverwriteDialog"

        text: qsTr("You already have a pending request for this plan. Creating a new request will cancel the existing one.")
        onContinued: _itm.continuePendingReplacement()
        onVisibleChanged: if (!visible) _private.restoreKeys()
    }

    BreakStopCodeDialog {
        id: _emergencyCodeInputDialog

        breakWindow: _itm
        legacyDialog: _legacyBreakStopCodeDialog
        onVisibleChanged: if (!visible) _private.restoreKeys()
    }

    Items.LegacyStopCodeDialog {
        id: _legacyBreakStopCodeDialog
        objectName: "legacyBreakStopCodeDialog"

        property bool placed: false

        // No less than 300, and as high as its rows need: at 300 the red
        // message line ran into the buttons.
        height: Math.max(300, implicitHeight)
        onVisibleChanged: if (!visible) _private.restoreKeys()
        // Its margins come from the main window's size, once, as far as this
        // screen leaves room for it: at the first opening, when the window
        // has its screen's size.
        onAboutToShow: {
            if (placed || !_itm.appWindow)
                return
            placed = true
            const margin = (outer, inner, own) => Math.max(0, Math.min((outer - own) / 2, (inner - own) / 2))
            topMargin = bottomMargin = margin(_itm.appWindow.height, _itm.height, height)
            leftMargin = rightMargin = margin(_itm.appWindow.width, _itm.width, width)
        }
    }

    Items.DeferredShowError {
        id: _deferredShowError
        objectName: "deferredShowError"
    }

    ExtendTimeDialog {
        id: _extendTimeDialog
        objectName: "extendTimeDialog"

        index: _itm.planIndex
        planName: _itm.breakPlan ? _itm.breakPlan.name : ""
        blockingType: _itm.breakPlan ? _itm.breakPlan.blockingType : 0
    }

    QtObject {
        id: _private

        // The largest value the "99:99" hours-and-minutes field holds.
        readonly property int longestPostpone: 6039

        // After one closes, the keys go to the first of them still open.
        readonly property var dialogs: [_challenge, _pauseBreakDurationDialog, _stopPlanConfirmationDialog, _choiceDialog,
                                        _breakPartnerCodeRequest, _emergencyCodeInputDialog, _legacyBreakStopCodeDialog,
                                        _breakPendingOverwriteDialog]

        function dialogShown() {
            return dialogs.some((dialog) => dialog.visible)
        }
        function closeDialogs() {
            dialogs.forEach((dialog) => dialog.close())
            _extendTimeDialog.visible = false
        }
        function hideAfterDialogs() {
            closeDialogs()
            if (dialogShown())
                _hideAfterDialogs.start()
            else
                _itm.hide()
        }

        // After a dialog closes the keys go to the one still open, else to the cover.
        function restoreKeys() {
            const open = dialogs.find((dialog) => dialog.visible)
            if (open)
                open.forceActiveFocus()
            else
                _keys.forceActiveFocus()
        }

        function span(loader, size, text) {
            return "<font style=\"font-size:" + size + "px; font-family:'" + loader.name + "'; font-weight:"
                    + loader.font.weight + "\">" + text + "</font>"
        }
        function duration(seconds) {
            return utilsFunctions.secsToHMS(seconds, true)
        }
        function message() {
            const fonts = ZMUIC.ZelmoraFontsFactory
            const main = _itm.pomodoroIdle
                    ? qsTr("Waiting for User") + "<br><br>"
                    : qsTr("Take a break!") + "<br><br>"
                      + qsTr("You can work again in %1.").arg(span(fonts.segoeUIBold, UI.fnt(20), duration(_itm.timeLeft)))
            let skip = ""
            if (_itm.minBreakActive)
                skip = "<br><br>" + qsTr("Skip available in %1").arg(duration(_itm.minTimeLeft))
            else if (!_itm.blockTimerCancellation)
                skip = "<br><br><br><br>" + (_itm.pomodoroIdle ? qsTr("(Touch mouse to continue)") : "")
            return span(fonts.segoeUIRegular, UI.fnt(20), main) + span(fonts.segoeUISemiBold, UI.fnt(16), skip)
        }
        function rewriteClock() {
            const now = utilsFunctions.getCurrentDateTimeLocal()
            _clock.text = utilsFunctions.getCurrentTimeString(windowControllerMain.controllerSettings.militaryTime) + " "
                    + DateTexts.dateText(now, languages.currentLocale, "dddd d MMMM, yyyy", Locale.LongFormat)
        }
    }
}
