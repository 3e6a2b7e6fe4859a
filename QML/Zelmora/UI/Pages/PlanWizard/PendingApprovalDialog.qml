import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS
import Zelmora.Utils.SteadyTimer
import "ApprovalTexts.js" as ApprovalTexts

// Shown when a plan with an edit that waits for its partners is opened
// again. An approval, or a valid code, saves the edit that was proposed
// with the request into the listed plan; the wizard then closes, since
// the copy it shows predates that edit.
ZMUIC.ZelmoraDialog {
    id: _itm

    property string requestId: ""

    function applyCode() {
        const code = _codeField.text.trim()
        if (code !== "")
            windowControllerMain.controllerParseServer.validateApprovalCode(requestId, code)
    }

    // The answer is reported a moment after the dialog has closed; an
    // approval (the plan holds its edit by then) also closes the wizard.
    function report(message, title, closeWizard) {
        close()
        _report.message = message
        _report.title = title
        _report.closeWizard = closeWizard
        _report.restart()
    }

    title: qsTr("Pending Approval")
    buttons: []

    ZMUIC.ApprovalReplies {
        requestId: _itm.requestId
        onApproved: function(requestId, planNames, resolvedBy, byCode) {
            _itm.report(byCode ? qsTr("Code accepted.") : ApprovalTexts.approvedText(resolvedBy), qsTr("Request Approved"), true)
        }
        onCodeRejected: _status.text = ApprovalTexts.invalidCodeText()
        onDenied: function(requestId, reason, resolvedBy) {
            _itm.report(ApprovalTexts.deniedMessage(reason, resolvedBy), qsTr("Request Denied"), false)
        }
    }

    SteadyTimer {
        id: _report

        property string message: ""
        property string title: ""
        property bool closeWizard: false

        interval: 150
        onTriggered: {
            windowControllerMain.showError(message, title)
            if (closeWizard)
                controllerPlanWizard.revertPlan()
        }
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
            text: qsTr("This plan has changes pending approval from an accountability partner.")
        }

        ZMUIC.ZelmoraLabel {
            width: parent.width
            type: ZMUIC.ZelmoraLabel.Type.TypeNormal
            size: UI.fnt(13)
            wrapMode: Text.WordWrap
            color: ZMUIS.ZelmoraTheme.wizardTextColor
            text: qsTr("Enter code from partner, or wait for their approval:")
        }

        Row {
            width: parent.width
            spacing: 10

            ZMUIC.ZelmoraPlanWizardTextField {
                id: _codeField
                objectName: "pendingCodeField"

                width: parent.width - _applyButton.width - parent.spacing
                height: 34
                placeholderText: qsTr("Enter code here")
                backgroundColor: ZMUIS.ZelmoraTheme.planWizardTextFieldBackgroundColor
                placeholderColor: ZMUIS.ZelmoraTheme.planWizardTextFieldPlaceholderColor
                textColor: ZMUIS.ZelmoraTheme.planWizardTextFieldTextColor
                indicatorColor: ZMUIS.ZelmoraTheme.planWizardTextFieldIndicatorColor
                onEnterPressed: _itm.applyCode()
            }

            ZMUIC.ZelmoraPushButton {
                id: _applyButton
                objectName: "pendingApplyButton"

                height: 30
                text: qsTr("Apply")
                onClicked: _itm.applyCode()
            }
        }

        ZMUIC.ZelmoraLabel {
            id: _status
            objectName: "pendingStatusText"

            width: parent.width
            visible: text !== ""
            type: ZMUIC.ZelmoraLabel.Type.TypeNormal
            size: UI.fnt(13)
            wrapMode: Text.WordWrap
            color: ZMUIS.ZelmoraTheme.wizardTextColor
        }

        Row {
            spacing: 20

            ZMUIC.ZelmoraFlatButton {
                objectName: "pendingCancelRequestButton"

                height: 30
                text: qsTr("Cancel Request")
                textColor: ZMUIS.ZelmoraTheme.flatButtonTextColor
                borderColor: ZMUIS.ZelmoraTheme.flatButtonBorderColor
                onClicked: {
                    windowControllerMain.controllerParseServer.cancelApprovalRequest(_itm.requestId)
                    controllerPlanWizard.dropProposedEdit(_itm.requestId)
                    _itm.close()
                }
            }

            ZMUIC.ZelmoraPushButton {
                objectName: "pendingCloseButton"

                height: 30
                text: qsTr("Close")
                onClicked: {
                    _itm.close()
                    controllerPlanWizard.revertPlan()
                }
            }
        }
    }
}
