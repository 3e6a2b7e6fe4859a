import QtQuick
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS
import "../../../Items" as Items

// The break screen's way out when a protection cannot be passed there: a
// stop of the chosen running plans asked of the partners or of support, the
// code they give, or the offline code. Approvals of its last request stop
// the plans that request named, also once the dialog is closed.
Items.StopCodeRequestBase {
    id: _itm

    // The break window that holds it; it opens the pending-request question
    // and passes the outcome messages on.
    property var breakWindow: null

    // A fresh request each time the break screen opens it: the break plan checked.
    function populate() {
        const plan = breakWindow ? breakWindow.breakPlan : null
        const breakName = plan ? plan.name : ""
        fill((name) => name === breakName)
    }

    function stopPlans(planNames) {
        windowControllerMain.stopPlansByName(planNames, "partner_approved")
        close()
    }

    function showLater(message, title) {
        if (breakWindow)
            breakWindow.deferredShowError(message, title)
    }

    objectName: "emergencyCodeInputDialog"
    partnerOffered: !!breakWindow && !!breakWindow.breakPlan && breakWindow.breakPlan.protectionActive.allowPartnerOverride
    supportDisabled: function() { return windowControllerMain.supportStopRequestsDisabled }
    addPartner: Component {
        ZMUIC.ZelmoraLabel {
            objectName: "stopCodeAddPartnerHint"

            type: ZMUIC.ZelmoraLabel.Type.TypeNormal
            size: UI.fnt(12)
            lineHeightMode: Text.ProportionalHeight
            lineHeight: 1
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            horizontalAlignment: Text.AlignLeft
            color: ZMUIS.ZelmoraTheme.wizardTextColor
            text: qsTr("Add an accountability partner in Settings for faster responses.")
        }
    }

    onPendingRequestsFound: (names, reason, pendingIds) => {
        if (breakWindow)
            breakWindow.openPendingReplacement("emergency", names, "stop", reason, pendingIds)
    }

    ZMUIC.ApprovalReplies {
        target: _itm.cloud
        owns: function(id) { return _itm.isOwn(id) }
        onApproved: function(requestId, planNames, resolvedBy, byCode) {
            if (!_itm.firstCompletion(requestId))
                return
            _itm.stopPlans(_itm.plansToStop(planNames))
            _itm.showLater(byCode ? qsTr("Code accepted. Selected plans have been stopped.")
                                  : qsTr("Your stop request has been approved. Selected plans have been stopped."),
                           qsTr("Request Approved"))
        }
        onDenied: function(requestId, reason) {
            _itm.close()
            _itm.showLater(reason ? qsTr("Your request was denied.\n\nReason: %1").arg(reason) : qsTr("Your request was denied."),
                           qsTr("Request Denied"))
        }
    }
}
