import QtQuick
import QtQuick.Controls
import Zelmora.Models.Plan as ZMMFP
import Zelmora.Models.PlanRuleHandler as ZMMFTH
import Zelmora.Models.PlanScheduleHandler as ZMMFPSH
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// The plan wizard over the whole main window: six steps over the plan the
// controller holds, one page per step, with the type chooser and type page
// of the Rule and Schedule steps. It refuses duplicate names, asks about
// unsaved changes and sends a loosening edit of a running plan to the
// accountability partners before it saves. A new frame is made for every
// opening of the wizard, so all of its state starts afresh. The keyboard
// stays in the wizard: Escape closes it as its close icon does (asking about
// unsaved changes), and the arrow keys step between Back, Next and Done.
Rectangle {
    id: _wizardMainPage
    objectName: "planWizard"

    property int currentPageIndex: 0
    readonly property int stepsCount: 6
    property bool enableBackButton: false
    property bool enableNextButton: false
    property bool enableDoneButton: false
    property bool backRequested: false
    property bool partnerNoticeVisible: false
    readonly property Item currentPage: _mainStack.currentItem
    // The current step has been drawn as it rests: Next waits for it, so
    // that a step that is still being built cannot be passed blank.
    readonly property alias stepDrawn: _privateProperties.stepDrawn

    signal closing()
    signal saving()

    // Back, Next and Done as the current step allows them.
    function checkNavButtons() {
        enableBackButton = !(currentPageIndex === ZMMFP.pages.Rule && _privateProperties.chooserShown())
        enableNextButton = currentPageIndex !== stepsCount
        checkDoneButton()
    }

    function checkDoneButton() {
        const plan = controllerPlanWizard.currentPlan
        enableDoneButton = plan !== null && plan.name !== "" && plan.rule.type !== ZMMFTH.ruleType.Undefined
                && _privateProperties.scheduleComplete(plan.schedule) && !_privateProperties.nameTaken()
    }

    function nextPage() {
        if (_privateProperties.emptyAllowlistOnApplications()) {
            _privateProperties.askEmptyAllowlist(_privateProperties.goNext)
            return
        }
        _privateProperties.goNext()
    }

    function previousPage() {
        const plan = controllerPlanWizard.currentPlan
        const blocksComputer = plan.blockingType === ZMMFP.blockingType.BlockComputer
        const step = currentPageIndex
        if (step === ZMMFP.pages.Rule && _privateProperties.chooserShown())
            return
        if (step === ZMMFP.pages.Applications && blocksComputer)
            currentPageIndex = step - 2
        else if (step === ZMMFP.pages.Schedule && blocksComputer)
            currentPageIndex = step - (plan.rule.type === ZMMFTH.ruleType.ScreenBreak ? 1 : 3)
        else if ((step === ZMMFP.pages.Rule || step === ZMMFP.pages.Schedule) && !_privateProperties.chooserShown())
            _privateProperties.showChooser()
        else
            currentPageIndex = step - 1
        checkNavButtons()
    }

    function commitSave() {
        controllerPlanWizard.isHidden = true
        controllerPlanWizard.savePlan(true)
        windowControllerMain.saveEvent("Save plan", "Plan wizard (partner approved)", controllerPlanWizard.currentPlan)
    }

    function addPlan() {
        controllerPlanWizard.savePlan(true)
        windowControllerMain.saveEvent("User added plan", "", controllerPlanWizard.currentPlan)
    }

    color: ZMUIS.ZelmoraTheme.planWizardColor
    clip: true

    onCurrentPageIndexChanged: _privateProperties.showStep()

    // An open add-target or list page closes first; the frame then asks as
    // its close icon does.
    Keys.onEscapePressed: {
        const overlay = _overlayStack.currentItem
        if (overlay && overlay.closing)
            overlay.closing()
        else
            _wizardMainPage.closing()
    }

    ZMUIC.ZelmoraFocusTrap {
        objectName: "planWizardFocus"
        home: _mainStack
    }

    // A frame begun once the step has come to rest marks it drawn when it
    // reaches the screen.
    Connections {
        target: _wizardMainPage.Window.window

        function onAfterAnimating() {
            if (_privateProperties.stepPushed && !_mainStack.busy)
                _privateProperties.restingFrame = true
        }
        function onFrameSwapped() {
            if (_privateProperties.restingFrame)
                _privateProperties.stepDrawn = true
        }
    }

    onClosing: {
        const plan = controllerPlanWizard.currentPlan
        if (_privateProperties.nameTaken())
            windowControllerMain.showWarning(qsTr("A plan with the name '%1' already exists. Please rename the plan before closing.").arg(plan.name))
        else if (controllerPlanWizard.hasChanges)
            _unsavedChangesDialog.open()
        else if (!controllerPlanWizard.creating)
            controllerPlanWizard.revertPlan()
        else
            controllerPlanWizard.isHidden = true
    }

    onSaving: {
        const plan = controllerPlanWizard.currentPlan
        const cloud = windowControllerMain.controllerParseServer
        if (_privateProperties.nameTaken()) {
            windowControllerMain.showWarning(qsTr("A plan with the name '%1' already exists. Please rename the plan before saving.").arg(plan.name))
            return
        }
        if (!controllerPlanWizard.creating && controllerPlanWizard.isEditingEnabledPlan() && cloud && cloud.hasPartners
                && !controllerPlanWizard.isHardeningOnly()) {
            _editApprovalDialog.changeSummary = controllerPlanWizard.buildChangeSummary()
            if (!_editApprovalDialog.requestSent) {
                _editApprovalDialog.statusText = ""
                _editApprovalDialog.codeText = ""
                _editApprovalDialog.requesting = false
            }
            _editApprovalDialog.open()
            return
        }
        controllerPlanWizard.isHidden = true
        controllerPlanWizard.savePlan(true)
        windowControllerMain.saveEvent("Save plan", "Plan wizard", controllerPlanWizard.currentPlan)
    }

    Component.onCompleted: {
        _privateProperties.pushPage("PlanDetailsPage.qml", "", StackView.Immediate)
        currentPageIndex = controllerPlanWizard.currentPage + 1
        checkNavButtons()
        const cloud = windowControllerMain.controllerParseServer
        const name = controllerPlanWizard.currentPlan.name
        _privateProperties.openedName = name
        if (!controllerPlanWizard.creating && cloud && cloud.hasPendingApprovalRequestForPlan(name)) {
            _pendingApprovalDialog.requestId = cloud.pendingApprovalRequestIdForPlan(name)
            _pendingApprovalDialog.open()
        }
    }

    Connections {
        function onChanged() {
            const cloud = windowControllerMain.controllerParseServer
            _wizardMainPage.partnerNoticeVisible = !controllerPlanWizard.creating && controllerPlanWizard.isEditingEnabledPlan()
                    && cloud !== null && cloud.hasPartners && controllerPlanWizard.hasChanges
                    && !controllerPlanWizard.isHardeningOnly()
        }

        target: controllerPlanWizard.currentPlan
    }

    // Nothing beneath the wizard takes a click.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        hoverEnabled: true
        onWheel: function(wheel) { wheel.accepted = true }
    }

    Rectangle {
        x: -width * 0.35
        y: parent.height - height * 0.6
        width: 490
        height: 514
        radius: width / 2
        color: ZMUIS.ZelmoraTheme.planWizardBottomDecorationCircleColor
    }

    Rectangle {
        x: parent.width - width * 0.6
        y: -height * 0.4
        width: 265
        height: 265
        radius: width / 2
        color: ZMUIS.ZelmoraTheme.planWizardTopDecorationCircleColor
    }

    Item {
        id: _frame

        anchors.fill: parent
        anchors.leftMargin: 50
        anchors.rightMargin: 44

        Item {
            id: _topRow

            y: 24
            width: parent.width
            height: 25

            ZMUIC.ZelmoraIcon {
                objectName: "planWizardBackArrow"

                Accessible.name: qsTr("Back")
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                height: 12
                width: 24
                visible: _wizardMainPage.enableBackButton
                source: "qrc:/resources/icons/back_navigation_icon.svg"
                color: ZMUIS.ZelmoraTheme.planWizardBackIconColor
                clickable: true
                clickAreaSize: 24
                onClicked: _wizardMainPage.previousPage()
            }

            ZMUIC.ZelmoraIcon {
                objectName: "planWizardCloseIcon"

                Accessible.name: qsTr("Close")
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                height: 12
                width: 12
                source: "qrc:/resources/icons/close_icon.svg"
                color: ZMUIS.ZelmoraTheme.planWizardCloseIconColor
                clickable: true
                clickAreaSize: 24
                onClicked: _wizardMainPage.closing()
            }
        }

        ZMUIC.ZelmoraPageTitleLabel {
            id: _title
            objectName: "planWizardTitle"

            anchors.top: _topRow.bottom
            anchors.topMargin: 12
            width: parent.width
            color: ZMUIS.ZelmoraTheme.pageTitleLabelColor
            text: _wizardMainPage.currentPage && _wizardMainPage.currentPage.title !== undefined ? _wizardMainPage.currentPage.title : ""
            wrapMode: Text.WordWrap

            onTextChanged: {
                _titleFade.restart()
                _underline.state = "start"
                _underline.show()
            }

            NumberAnimation {
                id: _titleFade

                target: _title
                property: "opacity"
                from: 0
                to: 1
                duration: 275
                easing.type: Easing.OutCubic
            }
        }

        ZMUIC.ZelmoraPageTitleUnderline {
            id: _underline

            anchors.top: _title.bottom
            anchors.topMargin: 5
            initialWidth: 150
            color: ZMUIS.ZelmoraTheme.pageTitleUnderlineColor
        }

        Rectangle {
            id: _partnerNotice
            objectName: "planWizardPartnerNotice"

            anchors.top: _underline.bottom
            anchors.topMargin: visible ? 10 : 0
            width: parent.width
            height: visible ? _noticeText.implicitHeight + 20 : 0
            visible: _wizardMainPage.partnerNoticeVisible
            radius: 4
            color: ZMUIS.ZelmoraTheme.planWizardPartnerNoticeColor

            ZMUIC.ZelmoraLabel {
                id: _noticeText

                x: 10
                y: 10
                width: parent.width - 20
                type: ZMUIC.ZelmoraLabel.Type.TypeNormal
                size: UI.fnt(12)
                wrapMode: Text.WordWrap
                color: ZMUIS.ZelmoraTheme.planWizardPartnerNoticeTextColor
                text: qsTr("These changes will require approval from an accountability partner before they can be applied.")
            }
        }

        StackView {
            id: _mainStack
            objectName: "planWizardMainStack"

            anchors.top: _partnerNotice.bottom
            anchors.bottom: _footer.top
            width: parent.width
            clip: true

            onBusyChanged: if (!busy) _privateProperties.requestFrame()

            pushEnter: Transition {
                NumberAnimation {
                    property: "y"
                    from: 30
                    to: 0
                    duration: 225
                    easing.type: Easing.BezierSpline
                    easing.bezierCurve: ZMUIC.ZelmoraAnimationInterpolatorFactory.deccelerateCubicInterpolator
                }
                NumberAnimation {
                    property: "opacity"
                    from: 0
                    to: 1
                    duration: 300
                    easing.type: Easing.BezierSpline
                    easing.bezierCurve: ZMUIC.ZelmoraAnimationInterpolatorFactory.deccelerateCubicInterpolator
                }
            }
            pushExit: Transition {}
            popEnter: Transition {}
            popExit: Transition {}
            replaceEnter: Transition {}
            replaceExit: Transition {}
        }

        Item {
            id: _footer

            anchors.bottom: parent.bottom
            width: parent.width
            height: 90

            ZMUIC.ZelmoraPageIndicator {
                id: _indicator

                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: -8
                count: _wizardMainPage.stepsCount
                currentIndex: _wizardMainPage.currentPageIndex - 1
                color: ZMUIS.ZelmoraTheme.pageIndicatorColor
            }

            ZMUIC.ZelmoraPageIndicatorLabel {
                anchors.left: _indicator.left
                anchors.leftMargin: 5
                anchors.top: _indicator.bottom
                anchors.topMargin: 4
                currentIndex: _wizardMainPage.currentPageIndex
                count: _wizardMainPage.stepsCount
                currentPageColor: ZMUIS.ZelmoraTheme.pageIndicatorLabelCurrentPageColor
                pageCountColor: ZMUIS.ZelmoraTheme.pageIndicatorLabelPageCountColor
            }

            Row {
                id: _buttons

                anchors.right: parent.right
                anchors.rightMargin: _privateProperties.footerRightMargin
                anchors.verticalCenter: parent.verticalCenter
                spacing: 20

                ZMUIC.ZelmoraFlatButton {
                    id: _backButton
                    objectName: "planWizardBackButton"

                    KeyNavigation.right: _nextButton
                    height: 30
                    enabled: _wizardMainPage.enableBackButton
                    opacity: enabled ? 1 : 0.4
                    text: qsTr("Back")
                    textColor: ZMUIS.ZelmoraTheme.flatButtonTextColor
                    borderColor: ZMUIS.ZelmoraTheme.flatButtonBorderColor
                    onClicked: _wizardMainPage.previousPage()
                }

                ZMUIC.ZelmoraPushButton {
                    id: _nextButton
                    objectName: "planWizardNextButton"

                    KeyNavigation.left: _backButton
                    KeyNavigation.right: _doneButton
                    height: 30
                    // Held while disabled: the focus it lost waits for the next drawn step.
                    property bool refocus: false

                    enabled: _wizardMainPage.enableNextButton && _wizardMainPage.stepDrawn
                    opacity: enabled ? 1 : 0.4
                    text: qsTr("Next")
                    onClicked: _wizardMainPage.nextPage()
                    onActiveFocusChanged: if (!activeFocus && !enabled) refocus = true
                    onEnabledChanged: {
                        if (!enabled || !refocus)
                            return
                        refocus = false
                        forceActiveFocus(Qt.TabFocusReason)
                    }
                }

                ZMUIC.ZelmoraPushButton {
                    id: _doneButton
                    objectName: "planWizardDoneButton"

                    KeyNavigation.left: _nextButton
                    height: 30
                    enabled: _wizardMainPage.enableDoneButton
                    opacity: _privateProperties.doneOpacity
                    text: qsTr("Done")
                    onClicked: _privateProperties.done()
                }
            }
        }
    }

    // The add-target and target-list pages of the website and application
    // steps lie over the whole frame while they are open.
    StackView {
        id: _overlayStack
        objectName: "planWizardOverlayStack"

        anchors.fill: parent
        visible: depth > 0
        pushEnter: _mainStack.pushEnter

        ZMUIC.ZelmoraFocusTrap {
            objectName: "planWizardOverlayFocus"
            scope: _overlayStack
            home: _overlayStack
        }
        pushExit: Transition {}
        popEnter: Transition {}
        popExit: Transition {}
    }

    ZMUIC.ZelmoraDialog {
        id: _emptyAllowlistDialog
        objectName: "planWizardEmptyAllowlistDialog"

        property var action: null

        title: qsTr("Warning")
        buttons: ZMUIC.ZelmoraDialogButtons {
            rows: [
                {type: ZMUIC.ZelmoraDialog.TypeNormal, role: DialogButtonBox.AcceptRole, text: qsTr("Ok")},
                {type: ZMUIC.ZelmoraDialog.TypeFlat, role: DialogButtonBox.RejectRole, text: qsTr("Cancel")}
            ]
        }

        onAccepted: {
            const run = action
            action = null
            if (run)
                run()
        }
        onRejected: action = null

        ZMUIC.ZelmoraLabel {
            width: parent.width
            type: ZMUIC.ZelmoraLabel.Type.TypeNormal
            size: UI.fnt(14)
            wrapMode: Text.WordWrap
            color: ZMUIS.ZelmoraTheme.wizardTextColor
            text: qsTr("You have chosen to block all applications, but you do not have any applications in your allowlist. Are you sure you want to block all applications?")
        }
    }

    ZMUIC.ZelmoraDialog {
        id: _unsavedChangesDialog
        objectName: "planWizardUnsavedChangesDialog"

        title: qsTr("Unsaved Changes")
        buttons: ZMUIC.ZelmoraDialogButtons {
            rows: [
                {type: ZMUIC.ZelmoraDialog.TypeFlat, role: DialogButtonBox.RejectRole, text: qsTr("Discard")},
                {type: ZMUIC.ZelmoraDialog.TypeNormal, role: DialogButtonBox.AcceptRole, text: qsTr("Save")},
                // Only closes the question: the wizard stays open with the edit.
                {type: ZMUIC.ZelmoraDialog.TypeFlat, role: DialogButtonBox.NoRole, text: qsTr("Cancel")}
            ]
        }

        // Only a button drops the changes: Escape, or a press beside the
        // dialog, goes back to the wizard with the changes kept.
        closePolicy: Popup.NoAutoClose

        onAccepted: _wizardMainPage.saving()
        onRejected: controllerPlanWizard.revertPlan()

        Shortcut {
            sequences: [StandardKey.Cancel]
            enabled: _unsavedChangesDialog.opened
            onActivated: _unsavedChangesDialog.close()
        }

        ZMUIC.ZelmoraLabel {
            width: parent.width
            type: ZMUIC.ZelmoraLabel.Type.TypeNormal
            size: UI.fnt(14)
            wrapMode: Text.WordWrap
            color: ZMUIS.ZelmoraTheme.wizardTextColor
            text: qsTr("Do you want to save your changes?")
        }
    }

    EditApprovalDialog {
        id: _editApprovalDialog
        objectName: "planWizardEditApprovalDialog"

        planName: _privateProperties.openedName

        onApproved: _wizardMainPage.commitSave()
    }

    PendingApprovalDialog {
        id: _pendingApprovalDialog
        objectName: "planWizardPendingApprovalDialog"

    }

    QtObject {
        id: _privateProperties

        // The edited plan's name when the wizard opened: a listed plan's own.
        property string openedName: ""
        property bool stepPushed: false
        property bool restingFrame: false
        property bool stepDrawn: false

        // One more frame, which shows the page at rest.
        function requestFrame() {
            const window = _wizardMainPage.Window.window
            if (window)
                window.update()
        }
        property real doneOpacity: _wizardMainPage.enableDoneButton ? 1 : 0
        property int footerRightMargin: _wizardMainPage.enableDoneButton ? 0 : -80

        Behavior on doneOpacity { NumberAnimation { duration: 225 } }
        Behavior on footerRightMargin { NumberAnimation { duration: 225 } }

        function chooserShown() {
            const page = _wizardMainPage.currentPage
            return page !== null && (page.objectName === "ruleTypeSelection" || page.objectName === "scheduleTypeSelection")
        }

        function nameTaken() {
            const plan = controllerPlanWizard.currentPlan
            return plan !== null && windowControllerMain.isPlanNameTaken(plan.name, controllerPlanWizard.originalUuid())
        }

        function dayHasInterval(timeLine) {
            return timeLine !== null && timeLine !== undefined && timeLine.intervals.count > 0
        }

        function scheduleComplete(schedule) {
            switch (schedule.style) {
            case ZMMFPSH.scheduleStyle.Quick:
            case ZMMFPSH.scheduleStyle.Pomodoro:
                return true
            case ZMMFPSH.scheduleStyle.Weekly:
                for (let day = 0; day < 7 && day < schedule.weeklyTimeLines.count; ++day)
                    if (dayHasInterval(schedule.weeklyTimeLines.get(day)))
                        return true
                return false
            case ZMMFPSH.scheduleStyle.DaySequence:
                for (let i = 0; i < schedule.daySequence.count; ++i) {
                    const item = schedule.daySequence.get(i)
                    if (item && dayHasInterval(item.timeline))
                        return true
                }
                return false
            }
            return false
        }

        // Every application that is not allowed is blocked, and none is allowed.
        function emptyAllowlistOnApplications() {
            const plan = controllerPlanWizard.currentPlan
            const apps = plan.applicationsHandler
            return _wizardMainPage.currentPageIndex === ZMMFP.pages.Applications && !apps.getListEnabled(true)
                    && apps.getTargetListCount(false) === 0 && plan.blockingType !== ZMMFP.blockingType.BlockComputer
        }

        function askEmptyAllowlist(action) {
            _emptyAllowlistDialog.action = action
            _emptyAllowlistDialog.open()
        }

        function goNext() {
            const plan = controllerPlanWizard.currentPlan
            const step = _wizardMainPage.currentPageIndex
            if (step === _wizardMainPage.stepsCount)
                return
            if (chooserShown()) {
                showStep()
            } else if (step === ZMMFP.pages.Rule && plan.blockingType === ZMMFP.blockingType.BlockComputer) {
                _wizardMainPage.currentPageIndex = step + (plan.rule.type === ZMMFTH.ruleType.ScreenBreak ? 2 : 3)
            } else {
                _wizardMainPage.currentPageIndex = step + 1
            }
            _wizardMainPage.checkNavButtons()
        }

        function done() {
            if (!_wizardMainPage.enableDoneButton)
                return
            if (controllerPlanWizard.creating && emptyAllowlistOnApplications()) {
                askEmptyAllowlist(_wizardMainPage.addPlan)
                return
            }
            _wizardMainPage.saving()
        }

        function showChooser() {
            _wizardMainPage.backRequested = true
            showStep()
        }

        // The page of a step: its file and objectName, or none.
        function pageEntry(step) {
            const plan = controllerPlanWizard.currentPlan
            const chooser = _wizardMainPage.backRequested
            if (step === ZMMFP.pages.Rule || step === ZMMFP.pages.Schedule)
                _wizardMainPage.backRequested = false
            switch (step) {
            case ZMMFP.pages.Rule:
                if (!chooser) {
                    switch (plan.rule.type) {
                    case ZMMFTH.ruleType.JustBlock: return ["RuleTypeJustBlockPage.qml", "ruleTypeJustBlock"]
                    case ZMMFTH.ruleType.TimeLimit: return ["RuleTypeTimeLimitPage.qml", "ruleTypeTimeLimit"]
                    case ZMMFTH.ruleType.TimeGoal: return ["RuleTypeTimeGoalPage.qml", "ruleTypeTimeGoal"]
                    case ZMMFTH.ruleType.LaunchLimit: return ["RuleTypeLaunchLimitPage.qml", "ruleTypeLaunchLimit"]
                    case ZMMFTH.ruleType.ScreenBreak: return ["RuleTypeBreakPage.qml", "ruleTypeBreak"]
                    }
                }
                return ["RuleTypePage.qml", "ruleTypeSelection"]
            case ZMMFP.pages.Websites:
                return ["WebsitesPage.qml", "websites_page"]
            case ZMMFP.pages.Applications:
                return ["ApplicationsPage.qml", "applications_page"]
            case ZMMFP.pages.Schedule:
                if (!chooser) {
                    switch (plan.schedule.style) {
                    case ZMMFPSH.scheduleStyle.Quick: return ["ScheduleModeSimpleTimerPage.qml", "scheduleTypeQuick"]
                    case ZMMFPSH.scheduleStyle.Weekly: return ["ScheduleModeSchedulePage.qml", "scheduleTypeWeekly"]
                    case ZMMFPSH.scheduleStyle.DaySequence: return ["ScheduleModeDaySequencePage.qml", "scheduleTypeDaySequence"]
                    case ZMMFPSH.scheduleStyle.Pomodoro: return ["ScheduleModePomodoroPage.qml", "scheduleTypePomodoro"]
                    }
                }
                return ["ScheduleModePage.qml", "scheduleTypeSelection"]
            case ZMMFP.pages.Protection:
                return ["ProtectionPage.qml", ""]
            case ZMMFP.pages.Details:
                return ["PlanDetailsPage.qml", ""]
            }
            return null
        }

        // The step's page replaces whatever the stack held, made anew.
        function showStep() {
            _mainStack.clear(StackView.Immediate)
            const entry = pageEntry(_wizardMainPage.currentPageIndex)
            if (entry)
                pushPage(entry[0], entry[1], StackView.PushTransition)
        }

        function pushPage(file, name, operation) {
            stepDrawn = false
            stepPushed = false
            restingFrame = false
            const page = _mainStack.push(Qt.resolvedUrl(file), {objectName: name}, operation)
            stepPushed = page !== null
            requestFrame()
            if (!page)
                return
            page.nextRequested.connect(goNext)
            page.updateControlsRequested.connect(_wizardMainPage.checkNavButtons)
            if (page.changeTypeRequested)
                page.changeTypeRequested.connect(function() {
                    showChooser()
                    _wizardMainPage.checkNavButtons()
                })
            if (page.addTargetPageOpen)
                page.addTargetPageOpen.connect(function() { openOverlay(page, "AddTargetPage.qml", {isBlockModel: page.isBlockModel}) })
            if (page.targetListPageOpen)
                page.targetListPageOpen.connect(function(isAppending) { openOverlay(page, "TargetListsPage.qml", {isAppending: isAppending}) })
            if (name === "websites_page" || name === "applications_page")
                page.loadPlan(controllerPlanWizard.currentSubpage)
            else
                page.loadPlan()
        }

        // The overlay page of the kind of the page that asked for it; what
        // it accepts goes to that step's page.
        function openOverlay(page, suffix, properties) {
            const kind = page.objectName === "websites_page" ? "Websites" : "Applications"
            const overlay = _overlayStack.push(Qt.resolvedUrl(kind + suffix), properties)
            if (!overlay)
                return
            overlay.closing.connect(function() { _overlayStack.clear(StackView.Immediate) })
            overlay.acceptSignal.connect(function(first, second) {
                const target = findStepPage(page.objectName)
                if (!target)
                    return
                if (suffix === "AddTargetPage.qml")
                    target.addValues(first, second)
                else
                    target.addValuesFromList(first, properties.isAppending)
            })
        }

        function findStepPage(name) {
            const page = _wizardMainPage.currentPage
            return page && page.objectName === name ? page : null
        }
    }
}
