import QtQuick
import QtQuick.Window
import Zelmora.Models.Plan as ZMMFP
import Zelmora.Models.PlanProtectionHandler as ZMMFPH
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS
import "../Items"
import "../Zelmora/UI/Pages/PlanWizard/ApprovalTexts.js" as ApprovalTexts

// The protection challenge window of the plans page: before an action that
// weakens a plan runs, it asks for the guarding protection's password, a
// random text typed (not pasted) back, or an approval of the accountability
// partners. A pause it applies itself, with the length chosen here.
//
// The cloud client never hands out a partner's code: once a request is sent
// any code the user enters is judged by the cloud, and only an approval or
// a valid code for this window's own request completes the action.
Window {
    id: _itm

    property string password: ""
    property var actionFunction: null
    property bool isRandomPassword: false
    property bool perfectPassword: false
    property int planIndex: -1
    property string lastProtectionType: ""
    property var protectionHandler: null
    readonly property bool isPauseAction: lastProtectionType === "protectionPause"
    property int pauseMinutes: 5
    property int pauseMaxMinutes: 1439
    property string requestId: ""
    property bool partnerCodeRequested: false
    property string partnerCodePassword: ""

    // Opens the window for one challenge; a call while it is open starts over.
    function show(isRandom, protectionType, perfectPass, index, action) {
        console.log("Start password input show function")
        try {
            isRandomPassword = isRandom === true
            perfectPassword = perfectPass === true
            planIndex = index
            actionFunction = action
            lastProtectionType = protectionType
            requestId = ""
            partnerCodePassword = ""
            partnerCodeRequested = false
            _state.awaitingReply = false
            _state.completed = false
            _state.overlayShown = false
            _state.pauseLocked = false

            _state.planUuid = ""
            const plan = _state.plan()
            _state.planUuid = plan ? plan.uuid : ""
            protectionHandler = null
            if (_state.protectionTypes.indexOf(protectionType) < 0)
                console.error("Invalid protectionType passed to show function: " + protectionType)
            else if (plan)
                protectionHandler = plan[protectionType]

            _state.requestCaption = qsTr("Request Partner Approval")
            _state.requestEnabled = true

            if (isPauseAction && plan) {
                const maximum = Math.floor(plan.rule.pauseLength / 60)
                pauseMaxMinutes = maximum > 0 ? maximum : 1439
                pauseMinutes = maximum > 0 ? maximum : 5
                _pauseLength.value = pauseMinutes
            }

            _state.opening = true
            password = protectionHandler ? protectionHandler.checkProtection() : ""

            windowControllerMain.saveEvent("Password prompt to " + _state.actionName(action), _state.promptEventData(), plan)

            _state.prompt = isRandomPassword ? (perfectPassword ? qsTr("Enter these %1 characters perfectly:").arg(password.length)
                                                                : qsTr("Enter these %1 characters:").arg(password.length))
                                             : qsTr("Enter password:")
            _state.challengeShown = isRandomPassword
            _state.title = _state.titleText(plan)
            _state.message = ""

            _entry.text = ""
            _state.resetEntry()
            _state.opening = false
            // Over the main window, on its screen.
            if (!visible)
                windowControllerMain.placeOverParent(_itm)
            visible = true
            raise()
            requestActivate()
            _entry.setFocus()
            _state.acceptEnabled = false
        } catch (error) {
            _state.opening = false
            console.error("Exception caught in show function:", error)
            return
        }
        console.log("End of password input show function")
    }

    // Whether the plan list has changed since the opening so that another plan,
    // or none, is at `planIndex`: an action that names the plan by its place
    // must not run then.
    function planMoved() {
        const plans = windowControllerMain.plans
        const at = planIndex >= 0 && planIndex < plans.count ? plans.get(planIndex) : null
        return _state.planUuid !== "" && (!at || at.uuid !== _state.planUuid)
    }

    // The chosen minutes become the plan's pause, at once.
    function applyPause() {
        const plan = _state.plan()
        if (!plan)
            return
        plan.rule.pauseTemporaryLength = pauseMinutes * 60
        plan.rule.pauseCountUsed = plan.rule.pauseCountUsed + 1
        plan.rule.pauseLengthUsed = 0
        plan.updatePlanStatus(ZMMFP.planStatus.Paused, true)
    }

    width: password.length > 100 ? 800 : 400
    height: _title.height + 10 + _prompt.height + (_challenge.visible ? _challenge.height : 0)
            + (_message.visible ? _message.height + 10 : 0) + (isPauseAction ? 290 : 230)
    visible: false
    flags: Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.Window
    color: ZMUIS.ZelmoraTheme.dialogBackgroundColor

    // Hiding forgets what was entered, never the request: its approval
    // still completes the action.
    onVisibleChanged: {
        if (!visible) {
            _state.entry = ""
            _state.overlayShown = false
        }
    }
    // The field follows the length both ways; its own edits break a binding.
    onPauseMinutesChanged: {
        if (_pauseLength.value !== pauseMinutes)
            _pauseLength.value = pauseMinutes
    }
    // A new challenge set from outside an opening is judged against what the field holds.
    onPasswordChanged: {
        if (!_state.opening)
            _state.judge()
    }

    Connections {
        target: windowControllerMain.controllerParseServer

        function onApprovalCodeSent(requestId, password, partnerCount, delayedPartnerCount) {
            if (!_state.takesReplies())
                return
            _state.awaitingReply = false
            _itm.requestId = requestId
            _itm.partnerCodePassword = password
            _itm.isRandomPassword = true
            _itm.perfectPassword = false
            _state.challengeShown = false
            _state.requestCaption = qsTr("Request Sent")
            _state.requestEnabled = false
            _state.prompt = ApprovalTexts.sentText(partnerCount, delayedPartnerCount,
                                                   qsTr("Wait for their approval, or enter the code they provide:"))
            // The field now takes the partner's code, in clear.
            _state.opening = true
            _itm.password = password
            _entry.text = ""
            _state.resetEntry()
            _state.opening = false
            _state.judge()
        }
        function onApprovalCodeFailed(requestId, error) {
            if (!_state.takesReplies())
                return
            _state.awaitingReply = false
            _state.requestCaption = qsTr("Request Partner Approval")
            _state.requestEnabled = true
            _state.prompt = qsTr("Failed to send request: %1").arg(error)
            _state.pauseLocked = false
        }
    }

    // A rejected or unverifiable code leaves the request waiting.
    ZMUIC.ApprovalReplies {
        owns: function(id) { return _state.isOwn(id) }
        onApproved: _state.complete()
        onCodeRejected: {
            if (_itm.visible)
                _entry.setFocus()
        }
        onDenied: _itm.visible = false
    }

    // A press on the background and a drag move the window.
    MouseArea {
        id: _mover

        property point pressedAt: Qt.point(0, 0)

        anchors.fill: parent
        onPressed: function(mouse) { pressedAt = Qt.point(mouse.x, mouse.y) }
        onPositionChanged: function(mouse) {
            _itm.x += mouse.x - pressedAt.x
            _itm.y += mouse.y - pressedAt.y
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.width: 1
        border.color: ZMUIS.ZelmoraTheme.mainColor
    }

    // What passing the challenge does, and to which plan.
    ZMUIC.ZelmoraLabel {
        id: _title
        objectName: "challengeTitle"

        anchors.top: parent.top
        anchors.topMargin: 20
        anchors.left: parent.left
        anchors.leftMargin: 30
        anchors.right: parent.right
        anchors.rightMargin: 20
        type: ZMUIC.ZelmoraLabel.Type.TypeSemiBold
        size: UI.fnt(16)
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        elide: Text.ElideNone
        horizontalAlignment: Text.AlignLeft
        textFormat: Text.PlainText
        color: ZMUIS.ZelmoraTheme.pageTitleLabelColor
        text: _state.title
    }

    ZMUIC.ZelmoraLabel {
        id: _prompt
        objectName: "challengePrompt"

        anchors.top: _title.bottom
        anchors.topMargin: 10
        anchors.left: parent.left
        anchors.leftMargin: 30
        anchors.right: parent.right
        anchors.rightMargin: 20
        type: ZMUIC.ZelmoraLabel.Type.TypeNormal
        size: UI.fnt(16)
        // Long replies break anywhere, at a word's end where one is near.
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        lineHeightMode: Text.ProportionalHeight
        lineHeight: 1
        elide: Text.ElideNone
        horizontalAlignment: Text.AlignLeft
        color: ZMUIS.ZelmoraTheme.wizardTextColor
        text: _state.prompt
    }

    ZMUIC.ZelmoraLabel {
        id: _challenge
        objectName: "challengeText"

        anchors.top: _prompt.bottom
        anchors.topMargin: 10
        anchors.left: parent.left
        anchors.leftMargin: 30
        anchors.right: parent.right
        anchors.rightMargin: 20
        visible: _state.challengeShown
        type: ZMUIC.ZelmoraLabel.Type.TypeSemiBold
        size: UI.fnt(16)
        wrapMode: Text.WrapAnywhere
        elide: Text.ElideNone
        horizontalAlignment: Text.AlignLeft
        // A random text holds "<", ">" and "&": a "<b>" in it is to be typed, not drawn bold.
        textFormat: Text.PlainText
        color: ZMUIS.ZelmoraTheme.pageTitleLabelColor
        text: _itm.password
    }

    // One line: a password or a text is never broken over lines. It stands
    // in the middle of the band between the texts and the rows below.
    ZMUIC.ZelmoraTextField {
        id: _entry
        objectName: "challengeEntry"

        readonly property bool inputFocus: activeFocus

        signal accept()
        signal decline()

        function dropFocus() {
            focus = false
        }

        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.right: parent.right
        anchors.rightMargin: 20
        y: {
            const top = (_challenge.visible ? _challenge.y + _challenge.height : _prompt.y + _prompt.height) + 20
            const bottom = (_message.visible ? _message.y - 10 : _pauseRow.visible ? _pauseRow.y : _buttons.y) - 20
            return Math.round(top + Math.max(0, bottom - top - height) / 2)
        }
        accessibleName: _state.prompt
        placeholderText: qsTr("Type Here")
        indicatorColor: ZMUIS.ZelmoraTheme.textFieldIndicatorColor
        placeholderTextColor: ZMUIS.ZelmoraTheme.textFieldPlaceholderTextColor
        backgroundColor: ZMUIS.ZelmoraTheme.textFieldBackgroundColor
        activeBorderColor: ZMUIS.ZelmoraTheme.textFieldActiveBorderColor
        textColor: ZMUIS.ZelmoraTheme.textFieldTextColor
        // Masked entries are typed at the end only: the field shows no
        // text to select or place the cursor in.
        selectByMouse: _itm.isRandomPassword

        onTextChanged: _state.fieldEdited()
        onCursorPositionChanged: {
            if (!_itm.isRandomPassword && cursorPosition !== text.length)
                cursorPosition = text.length
        }
        Keys.onReturnPressed: accept()
        Keys.onEnterPressed: accept()
        Keys.onEscapePressed: decline()
        onAccept: _state.tryAccept()
        onDecline: _itm.visible = false
        // The field keeps Tab to itself: it goes on to the first button that takes a press.
        Keys.onTabPressed: {
            for (const button of [_requestButton, _acceptButton, _cancelButton]) {
                if (button.visible && button.enabled) {
                    button.forceActiveFocus(Qt.TabFocusReason)
                    return
                }
            }
        }
    }

    // Why the entry was not taken.
    ZMUIC.ZelmoraLabel {
        id: _message
        objectName: "challengeMessage"

        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.bottom: _pauseRow.visible ? _pauseRow.top : _buttons.top
        anchors.bottomMargin: 20
        visible: _state.message !== ""
        type: ZMUIC.ZelmoraLabel.Type.TypeNormal
        size: UI.fnt(14)
        wrapMode: Text.WordWrap
        elide: Text.ElideNone
        horizontalAlignment: Text.AlignLeft
        color: ZMUIS.ZelmoraTheme.dialogErrorColor
        text: _state.message
    }

    Row {
        id: _pauseRow
        objectName: "pauseRow"

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: _buttons.top
        anchors.bottomMargin: 60
        visible: _itm.isPauseAction
        spacing: 10

        ZMUIC.ZelmoraLabel {
            anchors.verticalCenter: parent.verticalCenter
            type: ZMUIC.ZelmoraLabel.Type.TypeNormal
            size: UI.fnt(14)
            color: ZMUIS.ZelmoraTheme.wizardTextColor
            text: qsTr("Pause for:")
        }

        ZMUIC.ZelmoraTimeIntevalSpinBox {
            id: _pauseLength
            objectName: "pauseLength"

            Accessible.name: qsTr("Pause for:")

            width: 150
            height: 30
            textSize: UI.fnt(14)
            indicatorIconColor: ZMUIS.ZelmoraTheme.timeIntevalSpinBoxIndicatorIconColor
            activeIndicatorIconColor: ZMUIS.ZelmoraTheme.timeIntevalSpinBoxActiveIndicatorIconColor
            indicatorColor: ZMUIS.ZelmoraTheme.timeIntevalSpinBoxIndicatorColor
            backgroundColor: ZMUIS.ZelmoraTheme.timeIntevalSpinBoxBackgroundColor
            textColor: ZMUIS.ZelmoraTheme.timeIntevalSpinBoxTextColor
            textSelectionColor: ZMUIS.ZelmoraTheme.timeIntevalSpinBoxTextSelectionColor
            from: 1
            to: _itm.pauseMaxMinutes
            stepSize: 1
            value: 5
            enabled: !_state.pauseLocked
            onValueChanged: {
                if (value !== _itm.pauseMinutes)
                    _itm.pauseMinutes = value
            }
        }
    }

    Item {
        id: _buttons

        // Escape on a button cancels, as it does in the field.
        Keys.onEscapePressed: _itm.visible = false
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        height: 40

        ZMDialogButton {
            id: _requestButton
            objectName: "requestPartnerButton"

            anchors.left: parent.left
            anchors.leftMargin: 15
            height: 40
            minimumWidth: 80
            visible: windowControllerMain.controllerParseServer.hasPartners && _itm.protectionHandler !== null
                     && (_itm.protectionHandler.type !== ZMMFPH.protectionType.Enforced || _itm.protectionHandler.allowPartnerOverride)
            enabled: _state.requestEnabled
            text: _state.requestCaption
            onClicked: _state.askPartners()
        }

        ZMUIC.ZelmoraLabel {
            objectName: "addPartnerLink"

            anchors.left: parent.left
            anchors.leftMargin: 15
            anchors.verticalCenter: parent.verticalCenter
            visible: !windowControllerMain.controllerParseServer.hasPartners && windowControllerMain.controllerParseServer.loggedIn === 1
            type: ZMUIC.ZelmoraLabel.Type.TypeNormal
            size: UI.fnt(12)
            font.underline: true
            color: ZMUIS.ZelmoraTheme.linkLabelColor
            text: qsTr("Add Accountability Partner")
            // The link is its click area: a label's own role would be reset.
            Accessible.ignored: true

            MouseArea {
                id: _addPartnerArea

                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                activeFocusOnTab: true
                Accessible.role: Accessible.Link
                Accessible.name: parent.text
                Accessible.focusable: true
                Accessible.onPressAction: _state.openPartnerSettings()
                Keys.onSpacePressed: _state.openPartnerSettings()
                Keys.onReturnPressed: _state.openPartnerSettings()
                Keys.onEnterPressed: _state.openPartnerSettings()
                onClicked: _state.openPartnerSettings()
            }

            ZMUIC.ZelmoraFocusRing {
                innerRadius: 3
                shown: _addPartnerArea.activeFocus
            }
        }

        ZMDialogButton {
            id: _acceptButton
            objectName: "acceptButton"

            anchors.right: _cancelButton.left
            anchors.rightMargin: 10
            width: 80
            height: 40
            // Once a request is sent the partner's code is entered here too.
            visible: !_itm.isRandomPassword || _itm.requestId !== ""
            // The main action: an outlined one read as unavailable once typed into.
            isBlue: true
            enabled: _state.acceptEnabled
            text: qsTr("Accept")
            onClicked: _state.tryAccept()
        }

        ZMDialogButton {
            id: _cancelButton
            objectName: "cancelButton"

            anchors.right: parent.right
            anchors.rightMargin: 15
            width: 80
            height: 40
            text: qsTr("Cancel")
            onClicked: _itm.visible = false
        }
    }

    // Making a new request would cancel the plan's pending one: asked first.
    Rectangle {
        id: _overlay
        objectName: "pendingOverlay"

        anchors.fill: parent
        visible: _state.overlayShown
        color: ZMUIS.ZelmoraTheme.plansPagePendingOverlayColor

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            preventStealing: true
        }

        Rectangle {
            anchors.centerIn: parent
            width: _itm.width - 40
            height: _overlayColumn.implicitHeight + 40
            radius: 5
            color: ZMUIS.ZelmoraTheme.dialogBackgroundColor
            border.width: 1
            border.color: ZMUIS.ZelmoraTheme.mainColor

            Column {
                id: _overlayColumn

                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 20
                spacing: 15

                ZMUIC.ZelmoraLabel {
                    width: parent.width
                    type: ZMUIC.ZelmoraLabel.Type.TypeNormal
                    size: UI.fnt(13)
                    wrapMode: Text.WordWrap
                    elide: Text.ElideNone
                    horizontalAlignment: Text.AlignLeft
                    color: ZMUIS.ZelmoraTheme.wizardTextColor
                    text: qsTr("You already have a pending request for this plan. Creating a new request will cancel the existing one.")
                }

                Row {
                    anchors.right: parent.right
                    spacing: 10

                    ZMDialogButton {
                        objectName: "overlayCancelButton"

                        height: 32
                        text: qsTr("Cancel")
                        onClicked: _state.overlayShown = false
                    }

                    ZMDialogButton {
                        objectName: "overlayContinueButton"

                        height: 32
                        isBlue: true
                        text: qsTr("Continue")
                        onClicked: _state.replacePendingRequest()
                    }
                }
            }
        }
    }

    QtObject {
        id: _state
        objectName: "challengeState"

        readonly property var protectionTypes: ["protectionActive", "protectionStandby", "protectionPause",
                                                "protectionAllowlist", "protectionDisabled"]

        property string prompt: ""
        property string title: ""
        // Said after an entry that was not taken; any edit clears it.
        property string message: ""
        property bool challengeShown: false
        property bool acceptEnabled: false
        property string requestCaption: qsTr("Request Partner Approval")
        property bool requestEnabled: true
        property bool pauseLocked: false
        property bool overlayShown: false
        // A request went out and its reply has not come yet.
        property bool awaitingReply: false
        // The action or pause of this opening was carried out.
        property bool completed: false
        // Text changes made by the window itself are not entries.
        property bool opening: false
        property string planUuid: ""
        property string pendingPlanName: ""
        property string pendingActionWord: ""

        // What the user entered, in clear, and the state before the latest change.
        property string entry: ""
        property string previousEntry: ""
        property int previousLength: 0

        // The plan the window was opened for: an approval may come after the
        // list has changed, so it is found again by its identity.
        function plan() {
            const plans = windowControllerMain.plans
            const at = _itm.planIndex >= 0 && _itm.planIndex < plans.count ? plans.get(_itm.planIndex) : null
            if (!at || planUuid === "" || at.uuid === planUuid)
                return at
            const moved = windowControllerMain.planIndexById(planUuid)
            return moved >= 0 ? plans.get(moved) : null
        }

        function requestSent() { return _itm.requestId !== "" }
        function takesReplies() { return _itm.visible && _itm.partnerCodeRequested && awaitingReply }
        function isOwn(id) { return id !== "" && id === _itm.requestId }

        // "stopPlan" reads "stop plan"; an unnamed function gives nothing.
        function actionName(action) {
            const name = typeof action === "function" && action.name ? action.name : ""
            return name.replace(/([A-Z])/g, " $1").toLowerCase()
        }

        function promptEventData() {
            if (_itm.isRandomPassword)
                return _itm.password.length + " chars " + (_itm.perfectPassword ? "perfect" : "") + " password"
            return " custom" + " password"
        }

        // 90 minutes read "1h 30m", 45 minutes "45m".
        function actionWord() {
            switch (_itm.lastProtectionType) {
            case "protectionPause": {
                const minutes = _itm.pauseMinutes
                const length = minutes >= 60 ? Math.floor(minutes / 60) + "h " + (minutes % 60) + "m" : minutes + "m"
                return "pause for " + length
            }
            case "protectionAllowlist":
                return "edit allowlist"
            case "protectionDisabled":
                return "edit"
            default:
                return "stop"
            }
        }

        function titleText(p) {
            const name = p ? p.name : ""
            switch (_itm.lastProtectionType) {
            case "protectionPause":
                return qsTr("Pause plan '%1'").arg(name)
            case "protectionAllowlist":
                return qsTr("Edit the allowlist of plan '%1'").arg(name)
            case "protectionDisabled":
                return qsTr("Edit plan '%1'").arg(name)
            default:
                return qsTr("Stop plan '%1'").arg(name)
            }
        }

        // A typed password is judged on Accept or Enter only, so that each
        // wrong one counts and is said.
        function passwordMode() {
            return !_itm.isRandomPassword && !requestSent() && _itm.protectionHandler !== null
                   && _itm.protectionHandler.type === ZMMFPH.protectionType.Password
        }

        function resetEntry() {
            entry = ""
            previousEntry = ""
            previousLength = 0
        }

        function setField(text) {
            opening = true
            _entry.text = text
            _entry.cursorPosition = text.length
            opening = false
        }

        // Whether the entry meets the challenge. An Enforced protection is
        // met by no typed text, and an unknown one by nothing.
        function matches() {
            if (!plan() || _itm.protectionHandler === null)
                return false
            if (_itm.protectionHandler.type === ZMMFPH.protectionType.Enforced && _itm.partnerCodePassword === "")
                return false
            return entry === _itm.password
        }

        function fieldEdited() {
            if (opening)
                return
            message = ""
            const text = _entry.text
            if (_itm.isRandomPassword) {
                // Typed, not pasted: more than two new characters at once are refused.
                if (!_itm.partnerCodeRequested && text.length > previousEntry.length + 2) {
                    setField(previousEntry)
                    return
                }
                entry = text
            } else {
                // The field shows one mask per character; what is new came at its end.
                let kept = 0
                while (kept < text.length && kept < previousLength && text.charAt(kept) === "*")
                    ++kept
                entry = entry.substring(0, kept) + text.substring(kept)
                setField("*".repeat(entry.length))
            }
            const restarted = judge()
            if (!restarted) {
                previousEntry = entry
                previousLength = _entry.text.length
            }
        }

        // Compares the entry with the challenge; true when a perfect-mode slip opened the window afresh.
        function judge() {
            if (requestSent()) {
                acceptEnabled = entry.trim() !== ""
                return false
            }
            if (passwordMode()) {
                acceptEnabled = entry !== ""
                return false
            }
            if (matches()) {
                if (_itm.isRandomPassword)
                    tryAccept()
                else
                    acceptEnabled = true
                return false
            }
            if (_itm.isRandomPassword && _itm.perfectPassword && !_itm.password.startsWith(_entry.text)) {
                windowControllerMain.playSound("error.wav")
                _itm.show(_itm.isRandomPassword, _itm.lastProtectionType, _itm.perfectPassword, _itm.planIndex, _itm.actionFunction)
                return true
            }
            acceptEnabled = false
            return false
        }

        function tryAccept() {
            if (!plan() || completed)
                return
            if (requestSent()) {
                // The cloud judges the partner's code; its answer completes the action.
                const code = entry.trim()
                if (code === "")
                    return
                _entry.dropFocus()
                windowControllerMain.controllerParseServer.validateApprovalCode(_itm.requestId, code)
                return
            }
            if (passwordMode()) {
                if (entry === "" || !plan())
                    return
                const uuid = plan().uuid
                const wait = windowControllerMain.passwordWaitSeconds(uuid)
                if (wait > 0) {
                    message = qsTr("Too many wrong passwords. Try again in %1 s.").arg(wait)
                    return
                }
                if (!matches()) {
                    windowControllerMain.passwordRefused(uuid)
                    message = qsTr("Incorrect password")
                    return
                }
                windowControllerMain.passwordAccepted(uuid)
            } else if (!matches()) {
                // An Enforced challenge is never met by typing: nothing to say.
                if (_itm.isRandomPassword && entry !== "")
                    message = qsTr("The characters do not match.")
                return
            }
            _entry.dropFocus()
            completed = true
            if (_itm.isPauseAction) {
                _itm.applyPause()
                _itm.visible = false
            } else {
                _itm.visible = false
                if (typeof _itm.actionFunction === "function")
                    _itm.actionFunction()
            }
        }

        // An approval of this window's request: the pause is applied here,
        // once; any other action the plans page runs.
        function complete() {
            if (_itm.isPauseAction && !completed) {
                completed = true
                _itm.applyPause()
            }
            _itm.visible = false
        }

        function askPartners() {
            const p = plan()
            if (!p)
                return
            const word = actionWord()
            if (windowControllerMain.controllerParseServer.hasPendingApprovalRequestForPlan(p.name)) {
                pendingPlanName = p.name
                pendingActionWord = word
                overlayShown = true
                return
            }
            makeRequest(p.name, word)
        }

        function replacePendingRequest() {
            const cloud = windowControllerMain.controllerParseServer
            const pending = cloud.pendingApprovalRequestIdForPlan(pendingPlanName)
            if (pending !== "")
                cloud.cancelApprovalRequest(pending)
            overlayShown = false
            makeRequest(pendingPlanName, pendingActionWord)
        }

        function makeRequest(planName, word) {
            _itm.partnerCodeRequested = true
            awaitingReply = true
            requestCaption = qsTr("Requesting...")
            requestEnabled = false
            pauseLocked = true
            windowControllerMain.controllerParseServer.requestApprovalCode([planName], word, 8)
        }

        function openPartnerSettings() {
            _itm.visible = false
            controllerTabs.currentTab = qsTr("Settings")
            if (typeof settingsTab !== "undefined" && settingsTab)
                settingsTab.openTab(4)
        }
    }
}
