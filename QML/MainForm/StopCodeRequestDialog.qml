import QtQuick
import Zelmora.Models.Plan as ZMMFP
import Zelmora.Models.PlanProtectionHandler as ZMMFPH
import Zelmora.UI.Components as ZMUIC
import "../Items"
import "../Zelmora/UI/Pages/PlanWizard/ApprovalTexts.js" as ApprovalTexts

// The plans page's ways out of running Enforced plans: a stop code asked
// from the accountability partners or from support for the chosen plans, or
// the offline code. It also completes the approvals of the challenge window's
// requests: the window applies an approved pause itself, and any other
// guarded action runs here, once.
StopCodeRequestBase {
    id: _itm

    property var _deferredNames: []
    property string _deferredReason: ""
    property var _deferredPendingIds: []

    // The page's windows this dialog works with.
    property var challengeWindow: null
    property var overwriteDialog: null
    property var deferredError: null

    // Only that plan checked, or every plan without a name.
    function populate(preSelectedPlanName) {
        const only = preSelectedPlanName === undefined || preSelectedPlanName === null ? "" : String(preSelectedPlanName)
        fill((name) => only === "" || name === only)
    }

    function allSelectedAllowPartnerOverride() {
        const names = getSelectedNames()
        const plans = windowControllerMain.plans
        for (let i = 0; i < plans.count; ++i) {
            const plan = plans.get(i)
            if (names.indexOf(plan.name) < 0)
                continue
            const guard = plan.planStatus === ZMMFP.planStatus.Active ? plan.protectionActive : plan.protectionStandby
            if (guard.type === ZMMFPH.protectionType.Enforced && !guard.allowPartnerOverride)
                return false
        }
        return true
    }

    function stopPlans(planNames) {
        windowControllerMain.stopPlansByName(planNames, requestSource === "support" ? "support_code" : "partner_approved")
        close()
    }

    // The confirmation's Continue: the pending requests give way to the new one.
    function replacePendingRequests() {
        for (const id of _deferredPendingIds)
            cloud.cancelApprovalRequest(id)
        if (overwriteDialog)
            overwriteDialog.close()
        askPartners(_deferredNames, _deferredReason)
    }

    function openPartnerSettings() {
        close()
        controllerTabs.currentTab = qsTr("Settings")
        if (typeof settingsTab !== "undefined" && settingsTab)
            settingsTab.openTab(4)
    }

    partnerOffered: selection >= 0 && allSelectedAllowPartnerOverride()
    supportDisabled: function() { return windowControllerMain.queltPC }
    addPartner: Component {
        ZMDialogButton {
            objectName: "stopCodeAddPartnerButton"

            height: 32
            isBlue: true
            text: qsTr("Add Accountability Partner")
            onClicked: _itm.openPartnerSettings()
        }
    }

    onPendingRequestsFound: (names, reason, pendingIds) => {
        _deferredNames = names
        _deferredReason = reason
        _deferredPendingIds = pendingIds
        if (overwriteDialog)
            overwriteDialog.open()
    }

    QtObject {
        id: _outcomes

        function isChallenge(id) { return id !== "" && _itm.challengeWindow !== null && id === _itm.challengeWindow.requestId }

        function complete(id, names, message) {
            const challenge = isChallenge(id)
            if ((!challenge && !_itm.isOwn(id)) || !_itm.firstCompletion(id))
                return
            if (challenge) {
                const window = _itm.challengeWindow
                // The guarded action names its plan by its place in the list.
                if (!window.isPauseAction && typeof window.actionFunction === "function") {
                    if (window.planMoved()) {
                        console.warn("The approved plan is no longer at its place in the list; its action is not run")
                    } else {
                        // A row made again since (the table rebuilds its rows when a plan goes) can no longer act.
                        try {
                            window.actionFunction()
                        } catch (error) {
                            console.error("The approved action could not run:", error)
                        }
                    }
                }
                window.visible = false
            } else {
                _itm.stopPlans(_itm.plansToStop(names))
            }
            _itm.close()
            if (_itm.deferredError)
                _itm.deferredError.show(message, qsTr("Request Approved"))
        }
    }

    ZMUIC.ApprovalReplies {
        target: _itm.cloud
        owns: function(id) { return _itm.isOwn(id) || _outcomes.isChallenge(id) }
        onApproved: function(requestId, planNames, resolvedBy, byCode) {
            _outcomes.complete(requestId, planNames, byCode ? qsTr("Code accepted. Your request has been approved.")
                                                            : ApprovalTexts.approvedText(resolvedBy))
        }
        onDenied: function(requestId, reason, resolvedBy) {
            _itm.close()
            if (_itm.deferredError)
                _itm.deferredError.show(ApprovalTexts.deniedMessage(reason, resolvedBy), qsTr("Request Denied"))
        }
    }
}
