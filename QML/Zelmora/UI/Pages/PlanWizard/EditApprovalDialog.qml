import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS
import "ApprovalTexts.js" as ApprovalTexts

// Asks the accountability partners to approve an edit that loosens a
// running plan. Once the request is sent the edit is kept with it, so that
// its approval saves this edit even after the wizard is gone; while the
// dialog still waits, `approved` tells the frame to save.
ZMUIC.ZelmoraDialog {
    id: _itm

    property string requestId: ""
    property string changeSummary: ""
    property string statusText: ""
    // The client never hands out the code; the code row shows once a request is sent.
    property string codeText: ""
    property bool requesting: false
    property bool requestSent: false
    // The plan's name as the plan list knows it: the request is found by
    // it when the plan is opened again, also after a rename waits in it.
    property string planName: ""

    signal approved()

    function requestApproval() {
        const cloud = windowControllerMain.controllerParseServer
        requesting = true
        statusText = qsTr("Requesting...")
        cloud.requestApprovalCode([planName], "edit", 8, _reasonField.text.trim(), changeSummary)
    }

    function applyCode() {
        const code = _codeField.text.trim()
        if (code !== "")
            windowControllerMain.controllerParseServer.validateApprovalCode(requestId, code)
    }

    function cancelRequest() {
        windowControllerMain.controllerParseServer.cancelApprovalRequest(requestId)
        controllerPlanWizard.dropProposedEdit(requestId)
        requestId = ""
        statusText = ""
        codeText = ""
        requesting = false
        requestSent = false
    }

    width: 520
    implicitWidth: 520
    title: qsTr("Partner Approval Required")
    buttons: ZMUIC.ZelmoraDialogButtons {
        rows: [
            {type: ZMUIC.ZelmoraDialog.TypeFlat, role: DialogButtonBox.RejectRole, text: qsTr("Cancel")}
        ]
    }

    // The request stays pending with the cloud client, and its edit with it.
    onRejected: {
        if (requestSent)
            controllerPlanWizard.revertPlan()
    }

    Connections {
        function onApprovalCodeSent(requestId, password, partnerCount, delayedPartnerCount) {
            if (!_itm.visible || !_itm.requesting)
                return
            _itm.requestId = requestId
            _itm.requesting = false
            _itm.requestSent = true
            _itm.codeText = password
            _itm.statusText = ApprovalTexts.sentText(partnerCount, delayedPartnerCount)
            controllerPlanWizard.keepProposedEdit(requestId)
        }
        function onApprovalCodeFailed(requestId, error) {
            if (!_itm.visible || (_itm.requestId !== "" && _itm.requestId !== requestId))
                return
            _itm.requesting = false
            _itm.statusText = error
        }
        function onApprovalRequestApprovedDelayed(requestId, approveAt) {
            if (requestId === _itm.requestId && requestId !== "")
                _itm.statusText = ApprovalTexts.delayedText(approveAt, utilsFunctions.getOffsetFromUtc(), languages.currentLocale)
        }

        target: windowControllerMain.controllerParseServer
    }

    ZMUIC.ApprovalReplies {
        requestId: _itm.requestId
        // The frame saves the edit it shows: the kept copy goes first, so the
        // approval's other listener, whichever hears it later, finds none to
        // save again.
        onApproved: {
            controllerPlanWizard.dropProposedEdit(_itm.requestId)
            _itm.close()
            _itm.approved()
        }
        onCodeRejected: _itm.statusText = ApprovalTexts.invalidCodeText()
        onDenied: function(requestId, reason) { _itm.statusText = ApprovalTexts.deniedText(reason) }
    }

    Column {
        width: parent.width
        spacing: 12

        ZMUIC.ZelmoraLabel {
            width: parent.width
            type: ZMUIC.ZelmoraLabel.Type.TypeNormal
            size: UI.fnt(14)
            wrapMode: Text.WordWrap
            color: ZMUIS.ZelmoraTheme.wizardTextColor
            text: qsTr("Your accountability partners must approve these changes:")
        }

        Rectangle {
            width: parent.width
            height: _summary.implicitHeight + 20
            radius: 4
            color: ZMUIS.ZelmoraTheme.planWizardSummaryBoxColor

            ZMUIC.ZelmoraLabel {
                id: _summary
                objectName: "approvalChangeSummary"

                x: 10
                y: 10
                width: parent.width - 20
                type: ZMUIC.ZelmoraLabel.Type.TypeNormal
                size: UI.fnt(13)
                wrapMode: Text.WordWrap
                color: ZMUIS.ZelmoraTheme.wizardTextColor
                text: _itm.changeSummary.split("\n").map(function(line) { return "\u2022 " + line }).join("\n")
            }
        }

        Column {
            width: parent.width
            spacing: 6
            visible: !_itm.requestSent

            ZMUIC.ZelmoraLabel {
                type: ZMUIC.ZelmoraLabel.Type.TypeNormal
                size: UI.fnt(13)
                color: ZMUIS.ZelmoraTheme.wizardTextColor
                text: qsTr("Reason:")
            }

            ZMUIC.ZelmoraPlanWizardTextField {
                id: _reasonField
                objectName: "approvalReasonField"

                width: parent.width
                height: 34
                placeholderText: qsTr("Why do you want to make these changes?")
                backgroundColor: ZMUIS.ZelmoraTheme.planWizardTextFieldBackgroundColor
                placeholderColor: ZMUIS.ZelmoraTheme.planWizardTextFieldPlaceholderColor
                textColor: ZMUIS.ZelmoraTheme.planWizardTextFieldTextColor
                indicatorColor: ZMUIS.ZelmoraTheme.planWizardTextFieldIndicatorColor
            }
        }

        ZMUIC.ZelmoraPushButton {
            objectName: "approvalRequestButton"

            height: 30
            visible: !_itm.requesting && !_itm.requestSent
            text: qsTr("Request Approval from Partners")
            onClicked: _itm.requestApproval()
        }

        ZMUIC.ZelmoraLabel {
            objectName: "approvalStatusText"

            width: parent.width
            visible: _itm.statusText !== ""
            type: ZMUIC.ZelmoraLabel.Type.TypeNormal
            size: UI.fnt(13)
            wrapMode: Text.WordWrap
            color: ZMUIS.ZelmoraTheme.wizardTextColor
            text: _itm.statusText
        }

        Column {
            objectName: "approvalCodeRow"

            width: parent.width
            spacing: 6
            visible: _itm.requestSent || _itm.codeText !== ""

            ZMUIC.ZelmoraLabel {
                type: ZMUIC.ZelmoraLabel.Type.TypeNormal
                size: UI.fnt(13)
                color: ZMUIS.ZelmoraTheme.wizardTextColor
                text: qsTr("Approval Code:")
            }

            Row {
                width: parent.width
                spacing: 10

                ZMUIC.ZelmoraPlanWizardTextField {
                    id: _codeField
                    objectName: "approvalCodeField"

                    width: parent.width - _applyButton.width - parent.spacing
                    height: 34
                    backgroundColor: ZMUIS.ZelmoraTheme.planWizardTextFieldBackgroundColor
                    placeholderColor: ZMUIS.ZelmoraTheme.planWizardTextFieldPlaceholderColor
                    textColor: ZMUIS.ZelmoraTheme.planWizardTextFieldTextColor
                    indicatorColor: ZMUIS.ZelmoraTheme.planWizardTextFieldIndicatorColor
                    onEnterPressed: _itm.applyCode()
                }

                ZMUIC.ZelmoraPushButton {
                    id: _applyButton
                    objectName: "approvalApplyButton"

                    height: 30
                    text: qsTr("Apply")
                    onClicked: _itm.applyCode()
                }
            }
        }

        ZMUIC.ZelmoraFlatButton {
            objectName: "approvalCancelRequestButton"

            height: 30
            visible: _itm.requestSent
            text: qsTr("Cancel Request")
            textColor: ZMUIS.ZelmoraTheme.flatButtonTextColor
            borderColor: ZMUIS.ZelmoraTheme.flatButtonBorderColor
            onClicked: _itm.cancelRequest()
        }

        BusyIndicator {
            objectName: "approvalBusyIndicator"

            anchors.horizontalCenter: parent.horizontalCenter
            width: 32
            height: 32
            visible: _itm.requesting
            running: _itm.requesting
        }
    }
}
