import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS
import "../Items"

// The Accountability settings tab: the account's accountability partners
// with their state, the invitation of a new partner by e-mail, the removal
// of one who has not confirmed yet, and the lock of the partner management.
// Everything lives in the cloud account; the tab shows the cloud client's
// list and answers.
Column {
    id: _tab

    readonly property var _cloud: windowControllerMain.controllerParseServer
    readonly property bool _locked: _cloud !== null && _cloud.lockPartners
    readonly property bool _loading: _cloud !== null && _cloud.partnerLoading

    // A partner's state text and colour, as of the moment the row is made:
    // the rows are made anew with each list, so the hours do not count down.
    function partnerState(partner) {
        if (partner.status !== "confirmed")
            return {text: qsTr("Pending"), color: ZMUIS.ZelmoraTheme.settingsPageWarningTextColor}
        if (partner.activatesAt) {
            const activation = new Date(partner.activatesAt)
            const now = utilsFunctions.getCurrentDateTimeUtc()
            const left = activation.getTime() - now.getTime()
            if (left > 0) {
                const hours = Math.ceil(left / 3600000)
                const lead = hours <= 1 ? qsTr("Active in < 1 hour") : qsTr("Active in %n hours", "", hours)
                return {text: lead + qsTr(" - stop all plans to activate immediately"), color: ZMUIS.ZelmoraTheme.settingsPageWarningTextColor}
            }
        }
        return {text: qsTr("Confirmed"), color: ZMUIS.ZelmoraTheme.settingsPageConfirmedTextColor}
    }

    function showStatus(message) {
        _partnerStatusDialog.statusMessage = message
        _partnerStatusDialog.open()
    }

    spacing: 16

    component SmallLabel: ZMUIC.ZelmoraLabel {
        width: _partnerColumn.width
        type: ZMUIC.ZelmoraLabel.Type.TypeSmall
        elide: Text.ElideNone
        wrapMode: Text.WordWrap
    }

    component TitleLabel: ZMUIC.ZelmoraLabel {
        type: ZMUIC.ZelmoraLabel.Type.TypeNormal
        color: ZMUIS.ZelmoraTheme.wizardGroupboxTitleLabelColor
    }

    component PartnerField: ZMUIC.ZelmoraTextField {
        height: 30
        indicatorColor: ZMUIS.ZelmoraTheme.textFieldIndicatorColor
        placeholderTextColor: ZMUIS.ZelmoraTheme.textFieldPlaceholderTextColor
        backgroundColor: ZMUIS.ZelmoraTheme.textFieldBackgroundColor
        activeBorderColor: ZMUIS.ZelmoraTheme.textFieldActiveBorderColor
        textColor: ZMUIS.ZelmoraTheme.textFieldTextColor
    }

    // On the page's raised panel, as the other tabs' rows are.
    SettingsPanel {
        verticalMargin: 16

        Column {
            id: _partnerColumn
            objectName: "partnerColumn"

            // The list the cloud client last fetched, read again on each change.
            property var partnerModel: []

            Layout.fillWidth: true
            spacing: 8

            Component.onCompleted: partnerModel = _tab._cloud ? _tab._cloud.partners() : []

            TitleLabel {
                text: qsTr("Accountability Partners")
            }
            SmallLabel {
                objectName: "partnerExplanation"

                color: ZMUIS.ZelmoraTheme.wizardTextColor
                text: qsTr("Add trusted partners who can receive unlock codes when you try to stop or modify your plans. Once a partner confirms, only they can remove themselves.")
                      + (windowControllerMain.planEnabled
                         ? "\n" + qsTr("Note: Partners added while plans are running will have a 24-hour activation delay.") : "")
            }
            Repeater {
                objectName: "partnerRows"

                model: _partnerColumn.partnerModel

                Row {
                    id: _partnerRow

                    required property var modelData
                    readonly property var shownState: _tab.partnerState(modelData)

                    height: 30
                    spacing: 10

                    ZMUIC.ZelmoraLabel {
                        objectName: "partnerName"

                        anchors.verticalCenter: parent.verticalCenter
                        type: ZMUIC.ZelmoraLabel.Type.TypeNormal
                        color: ZMUIS.ZelmoraTheme.textFieldTextColor
                        // The cloud's words, shown as they are: never as markup.
                        textFormat: Text.PlainText
                        text: _partnerRow.modelData.name + " (" + _partnerRow.modelData.email + ")"
                    }
                    ZMUIC.ZelmoraLabel {
                        objectName: "partnerState"

                        anchors.verticalCenter: parent.verticalCenter
                        type: ZMUIC.ZelmoraLabel.Type.TypeSmall
                        color: _partnerRow.shownState.color
                        text: _partnerRow.shownState.text
                    }
                    ZMDialogButton {
                        objectName: "removePartnerButton"

                        anchors.verticalCenter: parent.verticalCenter
                        width: 70
                        height: 24
                        visible: _partnerRow.modelData.status !== "confirmed" && !_tab._locked
                        text: qsTr("Remove")

                        onClicked: _tab._cloud.removePartner(_partnerRow.modelData.id)
                    }
                }
            }
            SettingsSeparator {
                width: _partnerColumn.width
                height: 1
            }
            SmallLabel {
                objectName: "partnersLockedNote"

                visible: _tab._locked
                color: ZMUIS.ZelmoraTheme.settingsPageWarningTextColor
                text: qsTr("Accountability partner management is locked.")
            }
            TitleLabel {
                objectName: "addPartnerTitle"

                visible: !_tab._locked
                text: qsTr("Add Accountability Partner")
            }
            Row {
                objectName: "addPartnerRow"

                visible: !_tab._locked
                spacing: 8

                PartnerField {
                    id: _partnerEmailField
                    objectName: "partnerEmailField"

                    width: 280
                    placeholderText: qsTr("Partner email")

                    Keys.onTabPressed: _partnerNameField.setFocus()
                }
                PartnerField {
                    id: _partnerNameField
                    objectName: "partnerNameField"

                    // Wide enough for its placeholder at the field's font.
                    width: 180
                    placeholderText: qsTr("Name (optional)")
                }
                ZMDialogButton {
                    objectName: "addPartnerButton"

                    width: 100
                    height: 30
                    // The cloud judges the address; an at sign after its first character is enough here.
                    enabled: _partnerEmailField.text.indexOf("@") > 0 && !_tab._loading
                    text: qsTr("Add")

                    onClicked: _tab._cloud.addPartner(_partnerEmailField.text, _partnerNameField.text)
                }
            }
            Row {
                objectName: "partnerButtonRow"

                topPadding: 8
                spacing: 8

                ZMDialogButton {
                    objectName: "refreshPartnersButton"

                    width: 80
                    height: 30
                    enabled: !_tab._loading
                    text: qsTr("Refresh")

                    onClicked: _tab._cloud.fetchPartners()
                }
                ZMDialogButton {
                    objectName: "lockPartnersButton"

                    width: 200
                    height: 30
                    // Unlocking waits until every plan is stopped.
                    enabled: !_tab._locked || !windowControllerMain.planEnabled
                    text: _tab._locked ? qsTr("Unlock Accountability Partners") : qsTr("Lock Accountability Partners")

                    onClicked: {
                        if (_tab._locked)
                            _tab._cloud.setLockPartnersCloud(false)
                        else
                            _lockPartnersDialog.open()
                    }
                }
                ZMUIC.ZelmoraLabel {
                    objectName: "unlockHint"

                    anchors.verticalCenter: parent.verticalCenter
                    anchors.verticalCenterOffset: parent.topPadding / 2
                    visible: _tab._locked && windowControllerMain.planEnabled
                    type: ZMUIC.ZelmoraLabel.Type.TypeSmall
                    color: ZMUIS.ZelmoraTheme.settingsPageWarningTextColor
                    text: qsTr("Stop all plans to unlock")
                }
            }
        }
    }

    // Connected while the page exists, whichever tab is shown.
    Connections {
        function onPartnersChanged() {
            _partnerColumn.partnerModel = _tab._cloud.partners()
        }
        function onPartnerAdded(email) {
            const delay = windowControllerMain.planEnabled
                    ? qsTr("Since your plans are currently running, this partner will have a 24-hour activation delay after confirming.")
                    : qsTr("This partner will be active immediately after confirming.")
            _tab.showStatus(qsTr("Invitation sent to %1. Ask them to check their email and click the confirmation link.").arg(email)
                            + "\n\n" + delay)
            _partnerEmailField.text = ""
            _partnerNameField.text = ""
        }
        function onPartnerAddFailed(error) {
            _tab.showStatus(qsTr("Failed to add partner: %1").arg(error))
        }
        function onPartnerRemoved() {
            _tab.showStatus(qsTr("Partner removed."))
        }

        target: _tab._cloud
    }

    SettingsDialog {
        id: _partnerStatusDialog
        objectName: "partnerStatusDialog"

        property string statusMessage: ""

        title: qsTr("Accountability Partners")
        text: statusMessage
        buttonRows: [
            {type: ZMUIC.ZelmoraDialog.TypeNormal, role: DialogButtonBox.AcceptRole, text: qsTr("OK")}
        ]
    }

    SettingsDialog {
        id: _lockPartnersDialog
        objectName: "lockPartnersDialog"

        title: qsTr("Lock Accountability Partners")
        text: qsTr("You won't be able to add or remove accountability partners until all your plans are stopped.\n\nAre you sure?")
        buttonRows: [
            {type: ZMUIC.ZelmoraDialog.TypeNormal, role: DialogButtonBox.AcceptRole, text: qsTr("Lock")},
            {type: ZMUIC.ZelmoraDialog.TypeNormal, role: DialogButtonBox.RejectRole, text: qsTr("Cancel")}
        ]

        onAccepted: _tab._cloud.setLockPartnersCloud(true)
    }
}
