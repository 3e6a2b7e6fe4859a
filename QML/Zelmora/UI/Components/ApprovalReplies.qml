import QtQml

// The cloud's answers to the approval requests a dialog sent: a partner's
// approval and an accepted code both approve; a rejected code leaves the
// request waiting. Only the requests `owns` accepts reach the dialog, by
// default the one of `requestId`.
Connections {
    id: _replies

    property string requestId: ""
    property var owns: function(id) { return id !== "" && id === _replies.requestId }

    signal approved(string requestId, var planNames, string resolvedBy, bool byCode)
    signal codeRejected(string requestId)
    signal denied(string requestId, string reason, string resolvedBy)

    target: windowControllerMain.controllerParseServer
    ignoreUnknownSignals: true

    function onApprovalRequestApproved(requestId, planNames, resolvedBy) {
        if (owns(requestId))
            approved(requestId, planNames, resolvedBy, false)
    }
    function onApprovalCodeValidated(requestId, valid, planNames) {
        if (!owns(requestId))
            return
        if (valid)
            approved(requestId, planNames, "", true)
        else
            codeRejected(requestId)
    }
    function onApprovalRequestDenied(requestId, reason, resolvedBy) {
        if (owns(requestId))
            denied(requestId, reason, resolvedBy)
    }
}
