import QtQuick
import QtQuick.Controls
import Zelmora.Models.PlanProtectionHandler as ZMMFPH
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS
import "../../../Items" as Items
import "../Pages/PlanWizard/ApprovalTexts.js" as ApprovalTexts

// The break screen's challenge before a skip, a postpone or a stop that a
// password or a random text guards: the user types it, or asks a partner
// and types the partner's code, which the cloud judges, or waits for the
// approval. The grant is what was challenged (or asked of the partner),
// kept when the challenge opened, never read again from the break flags.
ZMUIC.ZelmoraDialog {
    id: _itm

    // The break window that holds it: the plan and its protections.
    property var breakWindow: null

    property string password: ""
    property bool isRandomPassword: false
    property bool perfectPassword: false
    property string requestId: ""
    property bool partnerCodeRequested: false
    // What the cloud sent with the request; the code itself stays with the cloud.
    property string partnerCodePassword: ""
    // "stop", "pause" or "skip": what this challenge guards.
    property string mode: ""
    // The partner request's action and plan, kept with its id.
    property string requestAction: ""
    property string requestPlanId: ""
    // A partner request was sent: the typed code goes to the cloud.
    readonly property bool partnerCode: requestId !== ""
    // A typed password is judged on Accept or Enter only, each wrong one
    // making the plan's next wait longer: an Accept that lit up on a match
    // would tell a guess was right without any wait.
    readonly property bool passwordMode: !isRandomPassword && !partnerCode
    // Why the entry was not taken; any edit clears it.
    property string message: ""
    readonly property var cloud: windowControllerMain.controllerParseServer

    // Prepares and opens the challenge for the flags now set.
    function show() {
        requestId = ""
        partnerCodePassword = ""
        partnerCodeRequested = false
        requestAction = ""
        requestPlanId = ""
        _partnerButton.text = qsTr("Request Partner Approval")
        _partnerButton.enabled = true

        const plan = breakPlan()
        let words
        let protection
        if (windowControllerMain.planBreakStopping) {
            mode = "stop"
            words = "stop plan"
            protection = plan ? plan.protectionActive : null
        } else if (windowControllerMain.planBreakPausing) {
            mode = "pause"
            words = "pause screen break"
            protection = windowControllerMain.planBreakProtectionPause
        } else {
            mode = "skip"
            words = "cancel screen break"
            protection = windowControllerMain.planBreakProtectionSkip
        }
        if (!protection) {
            cancelPassword()
            return
        }
        isRandomPassword = protection.type === ZMMFPH.protectionType.Random
        perfectPassword = protection.perfectPassword
        password = protection.checkProtection()

        const data = isRandomPassword ? password.length + " chars " + (perfectPassword ? "perfect" : "") + " password"
                                      : " custom" + " password"
        windowControllerMain.saveEvent("Password prompt to " + words, data, plan)

        if (isRandomPassword) {
            _instruction.text = (perfectPassword ? qsTr("Enter these %1 characters perfectly:") : qsTr("Enter these %1 characters:")).arg(password.length)
            _challengeText.text = password
        } else {
            _instruction.text = qsTr("Enter password:")
            _challengeText.text = ""
        }
        _privateProperties.resetField()
        message = ""
        updateAccept()
        open()
        _field.setFocus()
        if (breakWindow)
            breakWindow.requestActivate()
    }

    function breakPlan() {
        return breakWindow ? breakWindow.breakPlan : null
    }

    // The flag of what this challenge guards is still set.
    function modeFlagSet() {
        switch (mode) {
        case "stop": return windowControllerMain.planBreakStopping
        case "pause": return windowControllerMain.planBreakPausing
        case "skip": return windowControllerMain.planBreakAborting
        }
        return false
    }

    function matches() {
        // The typed text, not the field, which shows a password's characters as "*".
        return !partnerCode && _privateProperties.passwordClear === password
    }

    function updateAccept() {
        const enabled = partnerCode ? _field.text.trim() !== "" : passwordMode ? _privateProperties.passwordClear !== "" : matches()
        buttons.setProperty(1, "enabled", enabled)
        buttons.setProperty(1, "visible", partnerCode || !perfectPassword)
    }

    function acceptPassword() {
        if (partnerCode) {
            validateCode()
            return
        }
        if (!judge())
            return
        _field.focus = false
        close()
        grant(mode)
    }

    // Whether the entry passes; a password only once the plan's wait is over.
    function judge() {
        if (!passwordMode)
            return matches()
        const plan = breakPlan()
        if (_privateProperties.passwordClear === "" || !plan)
            return false
        const wait = windowControllerMain.passwordWaitSeconds(plan.uuid)
        if (wait > 0) {
            message = qsTr("Too many wrong passwords. Try again in %1 s.").arg(wait)
            return false
        }
        if (!matches()) {
            windowControllerMain.passwordRefused(plan.uuid)
            message = qsTr("Incorrect password")
            return false
        }
        windowControllerMain.passwordAccepted(plan.uuid)
        return true
    }

    function cancelPassword() {
        windowControllerMain.planBreakStopping = false
        windowControllerMain.planBreakPausing = false
        windowControllerMain.planBreakAborting = false
        if (breakWindow) {
            breakWindow.raise()
            breakWindow.requestActivate()
        }
    }

    // Hides every break screen and hands the engine its grant.
    function grant(action) {
        if (breakWindow)
            breakWindow.grant(action)
    }

    function validateCode() {
        const code = _field.text.trim()
        if (code !== "" && cloud)
            cloud.validateApprovalCode(requestId, code)
    }

    function askPartner() {
        const plan = breakPlan()
        if (!plan || !cloud)
            return
        const action = mode === "stop" ? "stop" : mode === "skip" ? "skip" : "pause"
        _privateProperties.askedPlanId = plan.uuid
        if (cloud.hasPendingApprovalRequestForPlan(plan.name)) {
            if (breakWindow)
                breakWindow.openPendingReplacement("breakPassword", [plan.name], action, "", [cloud.pendingApprovalRequestIdForPlan(plan.name)])
            return
        }
        sendPartnerRequest([plan.name], action)
    }

    // Also the Continue of a pending request's replacement.
    function sendPartnerRequest(planNames, action) {
        partnerCodeRequested = true
        _privateProperties.askedAction = action
        _partnerButton.text = qsTr("Requesting...")
        _partnerButton.enabled = false
        cloud.requestApprovalCode(planNames, action, _privateProperties.codeLength)
    }

    // An answer to the kept request acts only while that plan's break shows.
    function answersKeptRequest(id) {
        return id !== "" && id === requestId && !!breakWindow && breakWindow.breakShowsFor(requestPlanId)
    }

    objectName: "breakChallenge"
    title: qsTr("Password Request")
    titleColor: ZMUIS.ZelmoraTheme.dialogTitleColor
    overlayColor: ZMUIS.ZelmoraTheme.dialogOverlayColor
    backgroundColor: ZMUIS.ZelmoraTheme.dialogBackgroundColor
    closePolicy: Popup.NoAutoClose
    acceptCondition: function() {
        // A partner's code stays open for the cloud's verdict.
        if (partnerCode) {
            validateCode()
            return false
        }
        return judge()
    }

    // Filled again in a new language; an open challenge sets Accept again.
    buttons: ZMUIC.ZelmoraDialogButtons {
        rows: [
            {type: ZMUIC.ZelmoraDialog.ButtonType.TypeFlat, role: DialogButtonBox.RejectRole, text: qsTr("Cancel"),
             enabled: true, visible: true},
            {type: ZMUIC.ZelmoraDialog.ButtonType.TypeNormal, role: DialogButtonBox.AcceptRole, text: qsTr("Accept"),
             enabled: false, visible: true}
        ]
        onFilled: if (_itm.visible) _itm.updateAccept()
    }

    onPasswordChanged: updateAccept()
    onPerfectPasswordChanged: updateAccept()
    onRejected: cancelPassword()
    onAccepted: {
        _field.focus = false
        grant(mode)
    }
    onVisibleChanged: {
        if (!visible)
            _privateProperties.passwordClear = ""
    }

    Connections {
        target: _itm.cloud

        function onApprovalCodeSent(requestId, password, partnerCount, delayedPartnerCount) {
            if (!_itm.partnerCodeRequested || !_itm.visible)
                return
            _itm.requestAction = _privateProperties.askedAction
            _itm.requestPlanId = _privateProperties.askedPlanId
            _itm.requestId = requestId
            _itm.partnerCodePassword = password
            _itm.password = password
            _itm.isRandomPassword = true
            _itm.perfectPassword = false
            _instruction.text = ApprovalTexts.sentText(partnerCount, delayedPartnerCount,
                                                       qsTr("Wait for their approval, or enter the code they provide:"))
            _challengeText.text = ""
            _partnerButton.text = qsTr("Request Sent")
            _partnerButton.enabled = false
            _privateProperties.resetField()
            _itm.updateAccept()
            _field.setFocus()
        }
        function onApprovalCodeFailed(requestId, error) {
            if (!_itm.partnerCodeRequested || !_itm.visible)
                return
            _itm.partnerCodeRequested = false
            _partnerButton.text = qsTr("Request Partner Approval")
            _partnerButton.enabled = true
            _instruction.text = qsTr("Failed to send request: %1").arg(error)
        }
    }

    ZMUIC.ApprovalReplies {
        target: _itm.cloud
        owns: function(id) { return _itm.answersKeptRequest(id) }
        onApproved: function(requestId) { _privateProperties.approved(requestId) }
        onDenied: {
            _itm.close()
            _itm.cancelPassword()
        }
    }

    Column {
        width: parent.width
        spacing: 0

        ZMUIC.ZelmoraLabel {
            id: _instruction
            objectName: "challengeInstruction"

            width: parent.width
            type: ZMUIC.ZelmoraLabel.Type.TypeNormal
            size: UI.fnt(17)
            lineHeight: UI.fnt(22)
            color: ZMUIS.ZelmoraTheme.wizardTextColor
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignLeft
            textFormat: Text.PlainText
        }

        Item {
            width: 1
            height: 8
            visible: _challengeText.visible
        }

        ZMUIC.ZelmoraLabel {
            id: _challengeText
            objectName: "challengeText"

            x: 6
            width: parent.width - 12
            visible: text !== ""
            type: ZMUIC.ZelmoraLabel.Type.TypeSemiBold
            size: UI.fnt(16)
            lineHeight: UI.fnt(22)
            color: ZMUIS.ZelmoraTheme.wizardTextColor
            wrapMode: Text.WrapAnywhere
            horizontalAlignment: Text.AlignLeft
            // The random text's signs ("<", ">", "&") are shown as they are.
            textFormat: Text.PlainText
        }

        Item {
            width: 1
            height: 16
        }

        // One line: a password or a code is never broken over lines. The
        // masking is the dialog's own, so that a paste stays readable.
        ZMUIC.ZelmoraTextField {
            id: _field
            objectName: "challengeField"

            width: parent.width
            placeholderText: qsTr("Type Here")
            indicatorColor: ZMUIS.ZelmoraTheme.textFieldIndicatorColor
            placeholderTextColor: ZMUIS.ZelmoraTheme.textFieldPlaceholderTextColor
            backgroundColor: ZMUIS.ZelmoraTheme.textFieldBackgroundColor
            activeBorderColor: ZMUIS.ZelmoraTheme.textFieldActiveBorderColor
            textColor: ZMUIS.ZelmoraTheme.textFieldTextColor

            onTextChanged: _privateProperties.textChanged()
            Keys.onReturnPressed: _itm.acceptPassword()
            Keys.onEnterPressed: _itm.acceptPassword()
            Keys.onEscapePressed: {
                _itm.close()
                _itm.cancelPassword()
            }
        }

        Item {
            width: 1
            height: 10
            visible: _message.visible
        }

        ZMUIC.ZelmoraLabel {
            id: _message
            objectName: "challengeMessage"

            width: parent.width
            visible: _itm.message !== ""
            type: ZMUIC.ZelmoraLabel.Type.TypeNormal
            size: UI.fnt(14)
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignLeft
            color: ZMUIS.ZelmoraTheme.dialogErrorColor
            text: _itm.message
        }

        Item {
            width: 1
            height: 12
            visible: _partnerButton.visible || _addPartner.visible
        }

        Items.ZMDialogButton {
            id: _partnerButton
            objectName: "challengePartnerButton"

            anchors.horizontalCenter: parent.horizontalCenter
            isBlue: true
            visible: _itm.cloud !== null && _itm.cloud.hasPartners
            text: qsTr("Request Partner Approval")
            onClicked: _itm.askPartner()
        }

        ZMUIC.ZelmoraLabel {
            id: _addPartner
            objectName: "challengeAddPartner"

            anchors.horizontalCenter: parent.horizontalCenter
            visible: _itm.cloud !== null && !_itm.cloud.hasPartners && _itm.cloud.loggedIn === 1
            type: ZMUIC.ZelmoraLabel.Type.TypeNormal
            size: UI.fnt(12)
            color: ZMUIS.ZelmoraTheme.zelmoraLoginDialogLinkTextColor
            text: qsTr("Add Accountability Partner in Settings")
        }
    }

    QtObject {
        id: _privateProperties

        readonly property int codeLength: 8
        // The text as the user typed it, the same after the previous change,
        // and the field's text then.
        property string passwordClear: ""
        property string passwordPrevious: ""
        property string textPrevious: ""
        property bool writing: false
        property string askedAction: ""
        property string askedPlanId: ""

        function approved(id) {
            if (!_itm.answersKeptRequest(id))
                return
            const action = _itm.requestAction
            _itm.requestId = ""
            _itm.close()
            _itm.grant(action)
        }

        function resetField() {
            setField("")
            passwordClear = ""
            passwordPrevious = ""
            textPrevious = ""
        }

        function setField(text) {
            writing = true
            _field.text = text
            _field.cursorPosition = text.length
            writing = false
        }

        // The field's edit applied to the typed text: what lies between the
        // unchanged start and the unchanged end (up to the cursor, where
        // typing, pasting and deleting leave it) was replaced by what the
        // field shows there now, which is always typed in the clear.
        function spliced(before, after, clear, cursor) {
            let tail = after.length - cursor
            if (tail < 0 || tail > before.length || before.slice(before.length - tail) !== after.slice(cursor)) {
                tail = 0
                while (tail < before.length && tail < after.length
                       && before[before.length - 1 - tail] === after[after.length - 1 - tail])
                    ++tail
            }
            let head = 0
            const headLimit = Math.min(before.length, after.length) - tail
            while (head < headLimit && before[head] === after[head])
                ++head
            return {
                head: head,
                inserted: after.slice(head, after.length - tail),
                clear: clear.slice(0, head) + after.slice(head, after.length - tail) + clear.slice(clear.length - tail)
            }
        }

        function textChanged() {
            if (writing)
                return
            _itm.message = ""
            const text = _field.text
            if (_itm.isRandomPassword && text.length > passwordPrevious.length + 2) {
                // Three characters or more at once are refused; two are taken.
                setField(textPrevious)
                remember()
                return
            }
            if (text === "") {
                passwordClear = ""
            } else {
                const edit = spliced(textPrevious, text, passwordClear, _field.cursorPosition)
                passwordClear = edit.clear
                if (!_itm.isRandomPassword && edit.inserted.length === 1) {
                    // A typed character of a password shows as "*"; a paste stays readable.
                    setField(text.slice(0, edit.head) + "*" + text.slice(edit.head + 1))
                } else if (!_itm.isRandomPassword) {
                    _field.cursorPosition = _field.text.length
                }
            }

            if (_itm.partnerCode) {
                if (_field.text.trim().length === codeLength)
                    _itm.validateCode()
            } else if (_itm.matches()) {
                if (_itm.isRandomPassword) {
                    remember()
                    _itm.acceptPassword()
                    return
                }
            } else if (_itm.isRandomPassword && _itm.perfectPassword && !_itm.password.startsWith(passwordClear)) {
                // A new text of the same length, a new prompt, an empty field.
                windowControllerMain.playSound("error.wav")
                _itm.show()
                return
            }
            _itm.updateAccept()
            remember()
        }

        function remember() {
            passwordPrevious = passwordClear
            textPrevious = _field.text
        }
    }
}
