import QtQuick
import QtQuick.Controls
import Zelmora.Models.Plan as ZMMFP
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS
import Zelmora.UI.Windows as ZMUIW
import Zelmora.Utils.SteadyTimer
import "../Items"
import "PlansPage.js" as JS

// The Plans tab: the title with the plan creation buttons and the e-mail
// link, the e-mail subscription banner, the plans table and, without plans,
// a text on how to start. It owns the dialogs and windows that its buttons
// and the rows open; the rows reach them by id.
TabContents {
    id: root

    tabName: qsTr("Plans")

    // What the page reads of the main controller that does not change in a
    // run; tests give other editions here.
    QtObject {
        id: _inputs
        objectName: "plansPageInputs"

        property bool isZelmora: windowControllerMain.isZelmora
        property bool isKalvoren: windowControllerMain.isKalvoren
        property bool isParvenel: windowControllerMain.isParvenel
        property bool createPlans: windowControllerMain.createPlans
        property bool largeTargetListProtection: windowControllerMain.largeTargetListProtection
    }

    Component.onCompleted: {
        listHandler.visible = false
        listHandler.refreshPlansModel()
    }

    Connections {
        target: windowControllerMain

        function onPlanTemplatesReady() {
            console.log("onPlanTemplatesReady")
            importPlanTemplate.show()
        }

        function onShowSubscribeRequested() {
            if (windowControllerMain.emailSubscriptionStatus === 2)
                subscribeBanner.fillForm(windowControllerMain.emailSubGettingStarted, windowControllerMain.emailSubProductUpdates,
                                         windowControllerMain.emailSubBlogPosts, true)
            else
                subscribeBanner.fillForm(true, true, true, true)
        }
    }

    // ------------------------------------------------------------ title

    Item {
        id: pageTitleFrame
        objectName: "pageTitleFrame"

        readonly property bool showButtons: !_inputs.isKalvoren && _inputs.createPlans
        // Where the links end: left of the leftmost button that shows.
        readonly property real linksRight: showButtons ? quickSetupButton.x : addPlanButton.x

        anchors.top: parent.top
        anchors.topMargin: 15
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.right: parent.right
        height: 48

        Text {
            id: infoText
            objectName: "infoText"

            anchors.left: parent.left
            anchors.verticalCenter: addPlanButton.verticalCenter
            text: _inputs.isParvenel ? qsTr("Assigned Plans") : qsTr("Manage Your Plans")
            font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
            font.pixelSize: UI.fnt(14)
            color: ZMUIS.ZelmoraTheme.appTextColor
        }

        component TitleButton: ZMDialogButton {
            anchors.verticalCenter: parent.verticalCenter
            height: 30
            minimumWidth: 80
            visible: pageTitleFrame.showButtons
            font.family: ZMUIC.ZelmoraFontsFactory.segoeUISemiBold.name
            font.pixelSize: UI.fnt(height * 0.4)
        }

        TitleButton {
            id: addPlanButton
            objectName: "addPlanButton"

            anchors.right: parent.right
            anchors.rightMargin: 15
            text: qsTr("Add a Plan")
            onClicked: windowControllerMain.createPlan()
        }

        TitleButton {
            id: importFromLibrary
            objectName: "importFromLibrary"

            anchors.right: addPlanButton.left
            anchors.rightMargin: 15
            isBlue: true
            text: qsTr("Library")
            onClicked: windowControllerMain.requestTemplates()
        }

        TitleButton {
            id: quickSetupButton
            objectName: "quickSetupButton"

            anchors.right: importFromLibrary.left
            anchors.rightMargin: 15
            text: qsTr("Quick Setup")
            onClicked: {
                if (windowControllerMain.canAddPlan())
                    controllerOnboarding.reset()
            }
        }

        component TitleLink: Text {
            x: pageTitleFrame.linksRight - 15 - width
            anchors.verticalCenter: addPlanButton.verticalCenter
            font.pixelSize: UI.fnt(11)

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: parent.clicked()
            }

            signal clicked()
        }

        TitleLink {
            id: subscribedInline
            objectName: "subscribedInline"

            visible: _inputs.isZelmora && windowControllerMain.emailSubscriptionStatus === 2 && !subscribeBanner.subscribeExpanded
            text: qsTr("\u2709 Subscribed to updates")
            color: ZMUIS.ZelmoraTheme.plansPageSubscribedLinkColor
            onClicked: subscribeBanner.fillForm(windowControllerMain.emailSubGettingStarted, windowControllerMain.emailSubProductUpdates,
                                                windowControllerMain.emailSubBlogPosts, windowControllerMain.emailSubBetaTester)
        }

        TitleLink {
            id: unsubscribedInline
            objectName: "unsubscribedInline"

            visible: _inputs.isZelmora && windowControllerMain.emailSubscriptionStatus === 1
                     && windowControllerMain.isEmailSubscribeDismissed() && !subscribeBanner.subscribeExpanded
            text: qsTr("\u2709 Subscribe to updates")
            color: ZMUIS.ZelmoraTheme.plansPageSubscribeLinkColor
            onClicked: subscribeBanner.fillForm(true, true, true, false)
        }
    }

    // ------------------------------------------------ e-mail subscription

    Rectangle {
        id: subscribeBanner
        objectName: "subscribeBanner"

        readonly property bool isSubscribed: windowControllerMain.emailSubscriptionStatus === 2
        readonly property bool isNotSubscribed: windowControllerMain.emailSubscriptionStatus === 1
                                                && !windowControllerMain.isEmailSubscribeDismissed()
        property bool subscribeExpanded: false
        property bool subscribeSuccess: false
        property bool lastActionWasUnsubscribe: false
        property string confirmation: ""

        readonly property color textColor: ZMUIS.ZelmoraTheme.plansPageSubscribeBannerTextColor
        readonly property color subtleTextColor: ZMUIS.ZelmoraTheme.plansPageSubscribeBannerSubtleTextColor
        readonly property color btnColor: ZMUIS.ZelmoraTheme.plansPageSubscribeBannerButtonColor
        readonly property color inputBg: ZMUIS.ZelmoraTheme.plansPageSubscribeBannerInputColor
        readonly property color inputBorder: ZMUIS.ZelmoraTheme.plansPageSubscribeBannerInputBorderColor
        readonly property color inputText: ZMUIS.ZelmoraTheme.plansPageSubscribeBannerInputTextColor

        // Opens the form with the address and the given topics.
        function fillForm(gettingStarted, productUpdates, blogPosts, betaTester) {
            subscribeEmailField.text = windowControllerMain.getSubscriptionEmail()
            cbGettingStarted.checked = gettingStarted
            cbProductUpdates.checked = productUpdates
            cbBlogPosts.checked = blogPosts
            cbBetaTester.checked = betaTester
            subscribeExpanded = true
        }

        // Without an address nothing would be sent, so nothing is confirmed.
        function save() {
            const address = subscribeEmailField.text
            if (address === "")
                return
            const anyTopic = cbGettingStarted.checked || cbProductUpdates.checked || cbBlogPosts.checked || cbBetaTester.checked
            lastActionWasUnsubscribe = !anyTopic
            confirmation = !anyTopic ? qsTr("\u2713 You've been unsubscribed.")
                                     : isSubscribed ? qsTr("\u2713 Preferences updated!")
                                                    : qsTr("\u2713 You're subscribed! Thanks for staying in the loop.")
            windowControllerMain.subscribeToUpdates(address, cbGettingStarted.checked, cbProductUpdates.checked,
                                                    cbBlogPosts.checked, cbBetaTester.checked)
            subscribeSuccess = true
            successTimer.restart()
        }

        anchors.top: pageTitleFrame.bottom
        anchors.topMargin: 8
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.rightMargin: 15
        visible: _inputs.isZelmora && (isNotSubscribed || subscribeExpanded)
        height: !visible ? 0 : subscribeExpanded ? _form.implicitHeight + 24 : 44
        clip: true
        radius: 6
        border.width: 1
        color: ZMUIS.ZelmoraTheme.plansPageSubscribeBannerColor
        border.color: ZMUIS.ZelmoraTheme.plansPageSubscribeBannerBorderColor

        Behavior on height {
            NumberAnimation { duration: 200; easing.type: Easing.OutQuad }
        }

        SteadyTimer {
            id: successTimer

            interval: 2500
            onTriggered: {
                subscribeBanner.subscribeSuccess = false
                subscribeBanner.subscribeExpanded = false
            }
        }

        component BannerText: Text {
            color: subscribeBanner.textColor
            font.pixelSize: UI.fnt(12)
            font.weight: Font.Medium
        }

        component BannerButton: Rectangle {
            property alias text: _caption.text

            signal clicked()

            width: _caption.implicitWidth + 20
            height: 28
            radius: 4
            color: subscribeBanner.btnColor

            Text {
                id: _caption

                anchors.centerIn: parent
                color: ZMUIS.ZelmoraTheme.plansPageSubscribeBannerButtonTextColor
                font.pixelSize: UI.fnt(12)
                font.bold: true
            }

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: parent.clicked()
            }
        }

        Row {
            id: _collapsed
            objectName: "bannerCollapsedRow"

            visible: subscribeBanner.isNotSubscribed && !subscribeBanner.subscribeExpanded && !subscribeBanner.subscribeSuccess
            anchors.fill: parent
            anchors.leftMargin: 14
            anchors.rightMargin: 10
            spacing: 10

            BannerText {
                anchors.verticalCenter: parent.verticalCenter
                text: "\u2709"
                font.pixelSize: UI.fnt(18)
            }

            BannerText {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - x - _subscribeButton.width - _close.width - 2 * parent.spacing
                elide: Text.ElideRight
                text: qsTr("Stay in the loop - get product updates, tips & blog posts")
            }

            BannerButton {
                id: _subscribeButton
                objectName: "bannerSubscribeButton"

                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Subscribe")
                onClicked: subscribeBanner.fillForm(true, true, true, false)
            }

            Text {
                id: _close
                objectName: "bannerCloseButton"

                anchors.verticalCenter: parent.verticalCenter
                text: "\u2715"
                font.pixelSize: UI.fnt(14)
                color: subscribeBanner.subtleTextColor

                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -4
                    cursorShape: Qt.PointingHandCursor
                    onClicked: windowControllerMain.dismissEmailSubscribe()
                }
            }
        }

        Column {
            id: _form
            objectName: "bannerForm"

            visible: subscribeBanner.subscribeExpanded && !subscribeBanner.subscribeSuccess
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 12
            spacing: 8

            Row {
                spacing: 8

                BannerText {
                    text: "\u2709"
                    font.pixelSize: UI.fnt(18)
                }

                BannerText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Choose what you'd like to receive:")
                }
            }

            Row {
                spacing: 8

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Email:")
                    font.pixelSize: UI.fnt(12)
                    color: subscribeBanner.subtleTextColor
                }

                Rectangle {
                    width: 250
                    height: 26
                    radius: 3
                    border.width: 1
                    border.color: subscribeBanner.inputBorder
                    color: subscribeBanner.inputBg

                    TextInput {
                        id: subscribeEmailField
                        objectName: "subscribeEmailField"

                        anchors.fill: parent
                        anchors.margins: 4
                        verticalAlignment: TextInput.AlignVCenter
                        readOnly: true
                        selectByMouse: true
                        clip: true
                        font.pixelSize: UI.fnt(12)
                        color: subscribeBanner.inputText
                    }
                }
            }

            component TopicBox: ZMUIC.ZelmoraCheckbox {
                smallMargin: true
                textColor: subscribeBanner.textColor
            }

            TopicBox {
                id: cbGettingStarted
                objectName: "cbGettingStarted"
                text: qsTr("Getting Started")
                checked: true
            }

            TopicBox {
                id: cbProductUpdates
                objectName: "cbProductUpdates"
                text: qsTr("Product Updates (New Features & Releases)")
                checked: true
            }

            TopicBox {
                id: cbBlogPosts
                objectName: "cbBlogPosts"
                text: qsTr("Blog Posts & Tips")
                checked: true
            }

            TopicBox {
                id: cbBetaTester
                objectName: "cbBetaTester"
                text: qsTr("Beta Testing (Early Access to New Features)")
                checked: false
            }

            Row {
                spacing: 10

                BannerButton {
                    objectName: "bannerSaveButton"

                    text: qsTr("Save")
                    opacity: subscribeEmailField.text === "" ? 0.5 : 1
                    onClicked: subscribeBanner.save()
                }

                Text {
                    objectName: "bannerCancelButton"

                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Cancel")
                    font.pixelSize: UI.fnt(12)
                    color: subscribeBanner.subtleTextColor

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: subscribeBanner.subscribeExpanded = false
                    }
                }
            }
        }

        BannerText {
            objectName: "bannerConfirmation"

            anchors.centerIn: parent
            visible: subscribeBanner.subscribeSuccess
            text: subscribeBanner.confirmation
        }
    }

    // ------------------------------------------------------------ table

    PlansListView {
        id: listHandler
        objectName: "listHandler"

        property bool disableTooltip: planConfirmationWindow.visible || passwordRectangle.visible

        anchors.top: subscribeBanner.visible ? subscribeBanner.bottom : pageTitleFrame.bottom
        anchors.topMargin: 5
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.rightMargin: 15
        anchors.bottom: parent.bottom
    }

    Text {
        id: noPlanText
        objectName: "noPlanText"

        visible: windowControllerMain.plans.count === 0
        width: parent.width * 0.7
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.bottom: parent.verticalCenter
        verticalAlignment: Text.AlignBottom
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
        font.pixelSize: UI.fnt(14)
        color: ZMUIS.ZelmoraTheme.appTextColor
        text: _inputs.isParvenel ? "No plans assigned."
                                 : qsTr("You don't have any plans yet.\n\nClick 'Quick Setup' to get started in under a minute,\nor 'Add a Plan' to create one from scratch.")

        // The right button opens the import of plan files; the left one
        // reaches what lies beneath.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.RightButton
            onClicked: windowControllerMain.importPlan()
        }
    }

    // ------------------------------------------------ dialogs and windows

    ZMUIW.AppendTargetDialog {
        id: appendTargetDialog
        objectName: "appendTargetDialog"

        parent: typeof mainForm !== "undefined" ? mainForm : root
        titleColor: ZMUIS.ZelmoraTheme.dialogWindowTitleColor
        backgroundColor: ZMUIS.ZelmoraTheme.dialogWindowBackgroundColor
        planName: planIndex >= 0 && planIndex < windowControllerMain.plans.count ? windowControllerMain.plans.get(planIndex).name : ""
    }

    ZMUIW.ImportPlanTemplate {
        id: importPlanTemplate
        objectName: "importPlanTemplate"

        parent: typeof mainForm !== "undefined" ? mainForm : root
        importSelectedTemplates: function(values, isCommunity) { JS.importTemplates(values, isCommunity) }
    }

    ZMUIW.PlanConfirmationWindow {
        id: planConfirmationWindow
        objectName: "planConfirmationWindow"

        property var actionFunction: null

        // The action runs once, on the confirmation; a later show replaces it.
        function show(action) {
            open()
            actionFunction = action
        }

        parent: root
        onAccepted: {
            const action = actionFunction
            actionFunction = null
            if (typeof action === "function")
                action()
        }
    }

    PasswordRectangle {
        id: passwordRectangle
        objectName: "passwordRectangle"
    }

    StopCodeRequestDialog {
        id: _stopCodeRequestDialog
        objectName: "stopCodeRequestDialog"

        parent: typeof mainForm !== "undefined" ? mainForm : root
        challengeWindow: passwordRectangle
        overwriteDialog: _stopPendingOverwriteDialog
        legacyDialog: _legacyStopCodeDialog
        deferredError: _deferredShowError
    }

    StopPendingOverwriteDialog {
        id: _stopPendingOverwriteDialog
        objectName: "stopPendingOverwriteDialog"

        parent: typeof mainForm !== "undefined" ? mainForm : root
        onContinued: _stopCodeRequestDialog.replacePendingRequests()
    }

    LegacyStopCodeDialog {
        id: _legacyStopCodeDialog
        objectName: "legacyStopCodeDialog"

        parent: typeof mainForm !== "undefined" ? mainForm : root
    }

    ZMUIC.ZelmoraDialog {
        id: _deleteSelectDialog
        objectName: "deleteSelectDialog"

        // Lists the stopped plans that no protection guards, each checked.
        function populate() {
            _deleteRows.clear()
            const plans = windowControllerMain.plans
            for (let i = 0; i < plans.count; ++i) {
                const plan = plans.get(i)
                if (deletable(plan))
                    _deleteRows.append({planIndex: i, planName: plan.name, planId: plan.uuid, checked: true})
            }
        }

        function deletable(plan) {
            return plan !== null && JS.isStopped(plan.planStatus) && !JS.protectionSet(plan.protectionDisabled)
        }

        // The checked plans are found again by identity, and each must still
        // be stopped and unguarded: the list may have changed meanwhile.
        function deleteChecked() {
            const indices = []
            for (let r = 0; r < _deleteRows.count; ++r) {
                const row = _deleteRows.get(r)
                if (!row.checked)
                    continue
                const index = windowControllerMain.planIndexById(row.planId)
                if (index >= 0 && deletable(windowControllerMain.plans.get(index)))
                    indices.push(index)
            }
            indices.sort((a, b) => a - b)
            if (indices.length > 0)
                windowControllerMain.deleteSelectedPlans(indices)
        }

        parent: typeof mainForm !== "undefined" ? mainForm : root
        width: 480
        title: qsTr("Delete Plans")
        titleColor: ZMUIS.ZelmoraTheme.dialogTitleColor
        overlayColor: ZMUIS.ZelmoraTheme.dialogOverlayColor
        backgroundColor: ZMUIS.ZelmoraTheme.dialogBackgroundColor
        buttons: ListModel {
            id: _deleteButtons
        }

        Component.onCompleted: {
            _deleteButtons.append({type: ZMUIC.ZelmoraDialog.TypeFlat, role: DialogButtonBox.RejectRole, text: qsTr("Cancel")})
            _deleteButtons.append({type: ZMUIC.ZelmoraDialog.TypeNormal, role: DialogButtonBox.AcceptRole, text: qsTr("Delete Selected")})
        }
        onAccepted: deleteChecked()

        ListModel {
            id: _deleteRows
            objectName: "deleteRows"
        }

        Column {
            width: parent ? parent.width : 0
            spacing: 8

            ZMUIC.ZelmoraLabel {
                width: parent.width
                type: ZMUIC.ZelmoraLabel.Type.TypeNormal
                size: UI.fnt(14)
                color: ZMUIS.ZelmoraTheme.wizardTextColor
                wrapMode: Text.WordWrap
                text: qsTr("Uncheck any plans you want to keep:")
            }

            ListView {
                id: _deleteList
                objectName: "deleteList"

                width: parent.width
                height: Math.min(36 * _deleteRows.count, 300)
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: _deleteRows

                delegate: Item {
                    required property int index
                    required property var model

                    width: _deleteList.width
                    height: 36

                    ZMUIC.ZelmoraCheckbox {
                        anchors.left: parent.left
                        anchors.leftMargin: 8
                        anchors.right: parent.right
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        text: model.planName
                        checked: model.checked
                        onToggled: _deleteRows.setProperty(index, "checked", checked)
                    }
                }
            }
        }
    }

    DeferredShowError {
        id: _deferredShowError
        objectName: "deferredShowError"
    }
}
