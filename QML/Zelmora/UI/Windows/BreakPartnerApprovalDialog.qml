import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS
import "../../../Items" as Items
import "../Pages/PlanWizard/ApprovalTexts.js" as ApprovalTexts

// The only way past a skip, postpone or stop that an Enforced protection
// guards and a partner may lift: the request to the accountability
// partners, then their approval or the code they give, which the cloud
// judges. What an approval does is the action asked for, kept with the
// request's id; a later opening for another action leaves it.
ZMUIC.ZelmoraDialog {
    id: _itm

    // The break window that holds it.
    property var breakWindow: null

    property string requestId: ""
    property string planName: ""
    // The break plan's identity, set with its name by the opener.
    property string planId: ""
    property string action: "stop"
    property bool requesting: false
    property bool requestSent: false
    property string statusText: ""
    // The client never hands out the code: the code entry shows once a request is sent.
    property string codeText: ""
    readonly property var cloud: windowControllerMain.controllerParseServer

    // The opening of the break screen's skip, postpone and stop steps.
    function openFor(plan, action, statusText) {
        planName = plan.name
        planId = plan.uuid
        _itm.action = action
        requesting = false
        requestSent = false
        _itm.statusText = statusText
        open()
    }

    function requestApproval() {
        if (cloud.hasPendingApprovalRequestForPlan(planName)) {
            if (breakWindow)
                breakWindow.openPendingReplacement("partnerDialog", [planName], action, "", [cloud.pendingApprovalRequestIdForPlan(planName)])
            return
        }
        sendRequest([planName], action)
    }

    // Also the Continue of a pending request's replacement.
    function sendRequest(planNames, action) {
        _asked.action = action
        _asked.planId = planId
        requesting = true
        cloud.requestApprovalCode(planNames, action, 8)
    }

    function validateCode() {
        const code = _codeField.text.trim()
        if (code !== "")
            cloud.validateApprovalCode(requestId, code)
    }

    objectName: "breakPartnerApproval"
    title: qsTr("Partner Approval Required")
    titleColor: ZMUIS.ZelmoraTheme.dialogTitleColor
    overlayColor: ZMUIS.ZelmoraTheme.dialogOverlayColor
    backgroundColor: ZMUIS.ZelmoraTheme.dialogBackgroundColor
    closePolicy: Popup.NoAutoClose
    buttons: ZMUIC.ZelmoraDialogButtons {
        rows: [{type: ZMUIC.ZelmoraDialog.ButtonType.TypeFlat, role: DialogButtonBox.RejectRole, text: qsTr("Cancel")}]
    }

    QtObject {
        id: _asked

        // What the request on its way asks, and what the sent one asked.
        property string action: ""
        property string planId: ""
        property string requestAction: ""
        property string requestPlanId: ""

        function approved(id) {
            if (id === "" || id !== _itm.requestId)
                return
            _itm.requestId = ""
            _itm.close()
            if (_itm.breakWindow)
                _itm.breakWindow.grantApproved(requestAction, requestPlanId)
        }
    }

    Connections {
        target: _itm.cloud

        function onApprovalCodeSent(requestId, password, partnerCount, delayedPartnerCount) {
            if (!_itm.visible || !_itm.requesting)
                return
            _itm.requestId = requestId
            _asked.requestAction = _asked.action
            _asked.requestPlanId = _asked.planId
            _itm.requesting = false
            _itm.requestSent = true
            _itm.codeText = password
            _itm.statusText = ApprovalTexts.sentText(partnerCount, delayedPartnerCount,
                                                     qsTr("Wait for their approval, or enter the code they provide."))
            _codeField.text = ""
            _codeField.setFocus()
        }
        function onApprovalCodeFailed(requestId, error) {
            if (!_itm.visible || !_itm.requesting)
                return
            _itm.requesting = false
            _itm.statusText = qsTr("Failed to send request: %1").arg(error)
        }
    }

    ZMUIC.ApprovalReplies {
        target: _itm.cloud
        requestId: _itm.requestId
        onApproved: function(requestId) { _asked.approved(requestId) }
        onDenied: _itm.close()
    }

    Column {
        width: parent.width
        spacing: 12

        ZMUIC.ZelmoraLabel {
            objectName: "partnerApprovalStatus"

            width: parent.width
            type: ZMUIC.ZelmoraLabel.Type.TypeNormal
            size: UI.fnt(15)
            lineHeightMode: Text.ProportionalHeight
            lineHeight: 1
            color: ZMUIS.ZelmoraTheme.wizardTextColor
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            horizontalAlignment: Text.AlignLeft
            // The cloud's error texts are shown as they are, never as markup.
            textFormat: Text.PlainText
            text: _itm.statusText
        }

        Items.ZMDialogButton {
            objectName: "partnerApprovalRequestButton"

            anchors.horizontalCenter: parent.horizontalCenter
            minimumWidth: 160
            height: 32
            isBlue: true
            visible: !_itm.requestSent
            enabled: !_itm.requesting
            text: _itm.requesting ? qsTr("Requesting...") : qsTr("Request Partner Approval")
            onClicked: _itm.requestApproval()
        }

        ZMUIC.ZelmoraLabel {
            width: parent.width
            visible: _itm.requestSent || _itm.codeText !== ""
            type: ZMUIC.ZelmoraLabel.Type.TypeNormal
            size: UI.fnt(14)
            color: ZMUIS.ZelmoraTheme.wizardTextColor
            horizontalAlignment: Text.AlignLeft
            text: qsTr("Or enter the code from your partner:")
        }

        Items.CustomTextArea {
            id: _codeField
            objectName: "partnerApprovalCodeField"

            width: parent.width
            height: 50
            visible: _itm.requestSent
            isMultiLine: false
            borderVisible: true
            pixelSize: UI.fnt(16)
            placeholderText: qsTr("Enter code here")
            onAccept: _itm.validateCode()
        }
    }
}
