import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zelmora.Models.Plan as ZMMFP
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS
import "../Zelmora/UI/Pages/PlanWizard/ApprovalTexts.js" as ApprovalTexts

// The "Request Stop Code" dialog that the plans page and the break screen
// share: the running plans to stop, a stop asked of the accountability
// partners or of support with a reason, the replies to the request and the
// code entry, and the way to the offline code. What an approval does, and
// what a request already pending for a plan leads to, are the owner's: it
// follows `pendingRequestsFound` and the cloud client's outcome signals for
// the kept `requestId`.
//
// The cloud client never hands out the approval code: the code entry shows
// once a request is sent, and the cloud judges what is entered.
ZMUIC.ZelmoraDialog {
    id: _itm

    property string requestId: ""
    property string statusText: ""
    property string codeText: ""
    property bool requesting: false
    property bool requestSent: false
    // "partner" or "support": the kind of the request sent last.
    property string requestSource: ""
    property bool supportWarningVisible: false

    // Set by the owner: partners may be asked for the selected plans; whether
    // support requests are refused on this computer, asked at the click; what
    // stands in the request row for a signed-in account without partners.
    property bool partnerOffered: false
    property var supportDisabled: function() { return false }
    property Component addPartner: null
    property var legacyDialog: null

    readonly property var cloud: windowControllerMain.controllerParseServer
    readonly property alias planRows: _rows
    // Counts the changes of the rows' checks, which bindings on the rows follow.
    readonly property alias selection: _state.selection

    // A partner request whose plans already wait for an approval: the owner
    // asks first, and on Continue cancels those ids and calls askPartners.
    signal pendingRequestsFound(var names, string reason, var pendingIds)

    // Lists the Active and Standby plans, in list order, checked as `checked(name)` says.
    function fill(checked) {
        requestId = ""
        statusText = ""
        codeText = ""
        requesting = false
        requestSent = false
        supportWarningVisible = false
        _state.askedNames = []
        _state.sentNames = []
        _rows.clear()
        const plans = windowControllerMain.plans
        for (let i = 0; i < plans.count; ++i) {
            const plan = plans.get(i)
            if (plan.planStatus === ZMMFP.planStatus.Active || plan.planStatus === ZMMFP.planStatus.Standby)
                _rows.append({planName: plan.name, checked: checked(plan.name)})
        }
        ++_state.selection
    }

    function getSelectedNames() {
        const names = []
        for (let i = 0; i < _rows.count; ++i) {
            if (_rows.get(i).checked)
                names.push(_rows.get(i).planName)
        }
        return names
    }

    function getPendingRequestIds(names) {
        const ids = []
        for (const name of names) {
            if (!cloud.hasPendingApprovalRequestForPlan(name))
                continue
            const id = cloud.pendingApprovalRequestIdForPlan(name)
            if (id !== "" && ids.indexOf(id) < 0)
                ids.push(id)
        }
        return ids
    }

    function requestPartnerApproval() {
        const names = getSelectedNames()
        if (names.length === 0)
            return
        const reason = _reasonField.text.trim()
        const pending = getPendingRequestIds(names)
        if (pending.length > 0) {
            pendingRequestsFound(names, reason, pending)
            return
        }
        askPartners(names, reason)
    }

    function askPartners(names, reason) {
        _state.ask("partner", names)
        cloud.requestApprovalCode(names, "stop", 8, reason)
    }

    function sendSupportRequest() {
        const reason = _reasonField.text.trim()
        const hasEmail = cloud.hasUserEmail()
        const email = _emailField.text.trim()
        if (reason === "") {
            statusText = qsTr("Please provide a reason for your stop request.")
            return
        }
        if (!hasEmail && !cloud.isValidEmail(email)) {
            statusText = qsTr("Please enter a valid email address.")
            return
        }
        if (supportDisabled()) {
            windowControllerMain.showError(qsTr("Support stop requests are disabled for you!"))
            return
        }
        const names = getSelectedNames()
        if (names.length === 0)
            return
        supportWarningVisible = false
        _state.ask("support", names)
        cloud.requestApprovalFromSupport(names, "stop", reason, hasEmail ? "" : email)
    }

    function applyCode() {
        const code = _codeField.text.trim()
        if (code !== "")
            cloud.validateApprovalCode(requestId, code)
    }

    function openLegacyDialog() {
        close()
        if (legacyDialog)
            legacyDialog.open()
    }

    function isOwn(id) {
        return id !== "" && id === requestId
    }

    // True the first time only: an approval and a valid code of the same
    // request do not both act.
    function firstCompletion(id) {
        if (_state.completed.indexOf(id) >= 0)
            return false
        _state.completed = _state.completed.concat([id])
        return true
    }

    // Of the plans an answer names, only those the request was for; the
    // others are left running. An answer that names none stands for the
    // request as it was sent.
    function plansToStop(names) {
        if (!names || names.length === 0)
            return _state.sentNames
        const others = names.filter((name) => _state.sentNames.indexOf(name) < 0)
        if (others.length > 0)
            console.warn("Stop request", requestId, "answered for plans it did not ask for; they keep running:", others)
        return _state.sentNames.filter((name) => names.indexOf(name) >= 0)
    }

    width: 520
    implicitWidth: 520
    title: qsTr("Request Stop Code")
    titleColor: ZMUIS.ZelmoraTheme.dialogTitleColor
    overlayColor: ZMUIS.ZelmoraTheme.dialogOverlayColor
    backgroundColor: ZMUIS.ZelmoraTheme.dialogBackgroundColor
    buttons: ListModel {
        id: _buttons
    }

    Component.onCompleted: _buttons.append({type: ZMUIC.ZelmoraDialog.TypeFlat, role: DialogButtonBox.RejectRole, text: qsTr("Cancel")})

    // Closing keeps the followed request: its approval still stops the plans.
    onAboutToHide: {
        statusText = ""
        codeText = ""
        requesting = false
        requestSent = false
        _codeField.text = ""
        _reasonField.text = ""
    }

    ListModel {
        id: _rows
    }

    QtObject {
        id: _state

        // The plans of the request on its way, and of the request the cloud accepted.
        property var askedNames: []
        property var sentNames: []
        // The requests whose outcome was carried out.
        property var completed: []
        property int selection: 0
        readonly property bool allChecked: {
            if (selection < 0 || _rows.count === 0)
                return false
            for (let i = 0; i < _rows.count; ++i) {
                if (!_rows.get(i).checked)
                    return false
            }
            return true
        }

        function setChecked(index, checked) {
            _rows.setProperty(index, "checked", checked)
            ++selection
        }

        function ask(source, names) {
            _itm.requestSource = source
            _itm.requesting = true
            _itm.statusText = qsTr("Requesting...")
            askedNames = names
        }

        function takesReplies() { return _itm.visible && _itm.requesting }

        function accepted(id) {
            _itm.requestId = id
            _itm.requesting = false
            _itm.requestSent = true
            sentNames = askedNames
        }

        function failed(error, hint) {
            _itm.requesting = false
            _itm.statusText = _itm.cloud.loggedIn !== 1 ? error + "\n" + hint : error
        }
    }

    // The replies to a request on its way, and the answers that only change the status line.
    Connections {
        target: _itm.cloud

        function onApprovalCodeSent(requestId, password, partnerCount, delayedPartnerCount) {
            if (!_state.takesReplies())
                return
            _state.accepted(requestId)
            _itm.codeText = password
            _itm.statusText = ApprovalTexts.sentText(partnerCount, delayedPartnerCount)
        }
        function onApprovalCodeFailed(requestId, error) {
            if (_state.takesReplies())
                _state.failed(error, qsTr("Try logging in to access your accountability partners."))
        }
        function onApprovalRequested(requestId, password, existingRequest) {
            if (!_state.takesReplies())
                return
            _state.accepted(requestId)
            _itm.codeText = password
            _itm.statusText = existingRequest
                    ? qsTr("You already have a pending request. Please wait for support to respond.")
                    : qsTr("Request sent to Zelmora Support. Plans will stop automatically when approved, or enter the code below.")
        }
        function onApprovalRequestFailed(requestId, error) {
            if (_state.takesReplies())
                _state.failed(error, qsTr("Logging in may help resolve this issue."))
        }
        function onApprovalRequestApprovedDelayed(requestId, approveAt) {
            if (_itm.isOwn(requestId))
                _itm.statusText = qsTr("Approved with delay - plans will stop at %1")
                        .arg(ApprovalTexts.localDateTime(approveAt, utilsFunctions.getOffsetFromUtc(),
                                                           languages.currentLocale))
        }
    }

    ZMUIC.ApprovalReplies {
        target: _itm.cloud
        owns: function(id) { return _itm.isOwn(id) }
        onCodeRejected: _itm.statusText = ApprovalTexts.invalidCodeText()
    }

    component Caption: ZMUIC.ZelmoraLabel {
        type: ZMUIC.ZelmoraLabel.Type.TypeNormal
        size: UI.fnt(13)
        // Wrapped lines keep the font's own spacing.
        lineHeightMode: Text.ProportionalHeight
        lineHeight: 1
        wrapMode: Text.WordWrap
        elide: Text.ElideNone
        horizontalAlignment: Text.AlignLeft
        color: ZMUIS.ZelmoraTheme.wizardTextColor
    }

    component Field: ZMUIC.ZelmoraPlanWizardTextField {
        height: 34
        backgroundColor: ZMUIS.ZelmoraTheme.planWizardTextFieldBackgroundColor
        placeholderColor: ZMUIS.ZelmoraTheme.wizardTextColor
        textColor: ZMUIS.ZelmoraTheme.planWizardTextFieldTextColor
        indicatorColor: ZMUIS.ZelmoraTheme.planWizardTextFieldIndicatorColor
    }

    Column {
        width: parent ? parent.width : 0
        spacing: 10

        Caption {
            width: parent.width
            size: UI.fnt(14)
            text: qsTr("Select plans to request a stop code for:")
        }

        ZMUIC.ZelmoraCheckbox {
            objectName: "stopCodeSelectAll"

            x: 8
            visible: _rows.count > 1
            text: qsTr("Select All")
            // Checked exactly while every row is.
            checked: _state.allChecked
            onClicked: {
                const check = !_state.allChecked
                for (let i = 0; i < _rows.count; ++i)
                    _state.setChecked(i, check)
                checked = Qt.binding(function() { return _state.allChecked })
            }
        }

        ListView {
            id: _list
            objectName: "stopCodePlanList"

            width: parent.width
            height: Math.min(36 * _rows.count, 200)
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: _rows

            ScrollBar.vertical: ScrollBar {
                policy: _list.contentHeight > _list.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            }

            delegate: Item {
                required property int index
                required property var model

                width: _list.width
                height: 36

                ZMUIC.ZelmoraCheckbox {
                    anchors.left: parent.left
                    anchors.leftMargin: 8
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: model.planName
                    checked: model.checked
                    onToggled: _state.setChecked(index, checked)
                }
            }
        }

        Column {
            width: parent.width
            spacing: 6
            visible: !_itm.requestSent

            Caption { text: qsTr("Reason:") }

            Field {
                id: _reasonField
                objectName: "stopCodeReasonField"

                width: parent.width
                placeholderText: qsTr("Your partner or Zelmora may require a reason to approve your request")
            }
        }

        RowLayout {
            objectName: "stopCodeActionRow"

            width: parent.width
            spacing: 10
            visible: !_itm.requesting && !_itm.requestSent

            ZMDialogButton {
                objectName: "stopCodePartnerButton"

                Layout.fillWidth: true
                Layout.minimumWidth: 160
                Layout.preferredHeight: 32
                isBlue: true
                visible: _itm.cloud.hasPartners && _itm.partnerOffered
                text: qsTr("Request Partner Approval")
                onClicked: _itm.requestPartnerApproval()
            }

            Loader {
                objectName: "stopCodeAddPartner"

                Layout.fillWidth: true
                Layout.minimumWidth: 160
                visible: !_itm.cloud.hasPartners && _itm.cloud.loggedIn === 1 && _itm.addPartner !== null
                sourceComponent: _itm.addPartner
            }

            ZMUIC.ZelmoraLabel {
                objectName: "stopCodeSupportLink"

                type: ZMUIC.ZelmoraLabel.Type.TypeNormal
                size: UI.fnt(12)
                font.underline: true
                color: ZMUIS.ZelmoraTheme.zelmoraLoginDialogLinkTextColor
                text: qsTr("Request from Zelmora")

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: _itm.supportWarningVisible = true
                }
            }
        }

        Column {
            objectName: "stopCodeSupportForm"

            width: parent.width
            spacing: 8
            visible: _itm.supportWarningVisible && !_itm.requesting && !_itm.requestSent

            Caption {
                width: parent.width
                text: qsTr("Zelmora does not provide 24/7 support. We recommend setting up an accountability partner for faster responses.")
            }

            Column {
                width: parent.width
                spacing: 6
                // Read when the form opens: an account's address is known to the cloud.
                visible: _itm.supportWarningVisible && !_itm.cloud.hasUserEmail()

                Caption { text: qsTr("Your email (so we can respond):") }

                Field {
                    id: _emailField
                    objectName: "stopCodeEmailField"

                    width: parent.width
                    placeholderText: "name@example.com"
                }
            }

            Row {
                spacing: 10

                ZMDialogButton {
                    objectName: "stopCodeSendSupportButton"

                    minimumWidth: 120
                    height: 32
                    text: qsTr("Send Request")
                    onClicked: _itm.sendSupportRequest()
                }

                ZMDialogButton {
                    objectName: "stopCodeSupportCancelButton"

                    minimumWidth: 80
                    height: 32
                    text: qsTr("Cancel")
                    onClicked: _itm.supportWarningVisible = false
                }
            }
        }

        Caption {
            objectName: "stopCodeStatus"

            width: parent.width
            visible: _itm.statusText !== ""
            text: _itm.statusText
        }

        RowLayout {
            objectName: "stopCodeEntryRow"

            width: parent.width
            spacing: 10
            visible: _itm.requestSent || _itm.codeText !== ""

            ZMUIC.ZelmoraLabel {
                type: ZMUIC.ZelmoraLabel.Type.TypeNormal
                size: UI.fnt(13)
                color: ZMUIS.ZelmoraTheme.pageTitleLabelColor
                text: qsTr("Stop Code:")
            }

            Field {
                id: _codeField
                objectName: "stopCodeField"

                Layout.fillWidth: true
                Layout.preferredHeight: 34
                onEnterPressed: _itm.applyCode()
            }

            ZMDialogButton {
                objectName: "stopCodeApplyButton"

                Layout.minimumWidth: 80
                Layout.preferredHeight: 32
                isBlue: true
                text: qsTr("Apply")
                onClicked: _itm.applyCode()
            }
        }

        BusyIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 32
            height: 32
            visible: _itm.requesting
            running: _itm.requesting
        }

        ZMUIC.ZelmoraLabel {
            objectName: "legacyStopCodeLink"

            // 12 above it with the column's spacing.
            topPadding: 2
            type: ZMUIC.ZelmoraLabel.Type.TypeNormal
            size: UI.fnt(12)
            horizontalAlignment: Text.AlignLeft
            color: ZMUIS.ZelmoraTheme.linkLabelColor
            text: qsTr("Legacy Stop Code (Offline)")

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: _itm.openLegacyDialog()
            }
        }
    }
}
