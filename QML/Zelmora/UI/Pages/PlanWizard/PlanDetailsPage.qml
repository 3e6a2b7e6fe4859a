import QtQuick
import Zelmora.Models.PlanRuleHandler as ZMMFTH
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Components.Advanced as ZMUICA
import Zelmora.UI.Style as ZMUIS
import "DeviceSync.js" as DeviceSync
import "WizardFlags.js" as WizardFlags

// The last step: the plan's name and description, its notices, timer and
// idle time-out, the devices of the account that hold it, and for a plan
// that just blocks, the punishment after repeated blocks. Every control
// writes straight into the edited plan.
ZMUICA.ZelmoraWizardPage {
    id: _page

    readonly property var plan: controllerPlanWizard.currentPlan
    readonly property var cloud: windowControllerMain.controllerParseServer
    readonly property bool planIsRunning: WizardFlags.planIsRunning(plan)
    readonly property bool hasPartners: cloud !== null && cloud.hasPartners
    readonly property bool nameTaken: plan.name !== "" && windowControllerMain.isPlanNameTaken(plan.name, controllerPlanWizard.originalUuid())
    readonly property bool nameLocked: !controllerPlanWizard.creating && hasPartners && controllerPlanWizard.isEditingEnabledPlan()
    readonly property bool syncShown: cloud !== null && cloud.loggedIn === 1 && !windowControllerMain.isParvenel
    readonly property bool punisherOn: _webPunisher.checked || _appPunisher.checked

    // Set once loading begins; before, a control's own start-up writes nothing.
    property bool _loaded: false
    // While the boxes take the plan's values, they write nothing back.
    property bool _filling: false
    readonly property bool _writes: _loaded && !_filling

    function loadPlan() {
        _loaded = true
        _filling = true
        for (const box of [_notifyStatus, _notifyUsage, _notifyStarting, _notifyEnding, _notifyIntervals, _showTimer, _idleTimeout])
            box.checked = plan[box.member]
        if (!windowControllerMain.isParvenel && cloud)
            cloud.requestAllUserDevices()
        _webPunisher.checked = plan.webPunisherEnabled
        _appPunisher.checked = plan.appPunisherEnabled
        loadBox(_maxBlocks, "punisherMaxBlocks", 1)
        loadBox(_timeout, "punisherTimeout", 60)
        loadBox(_duration, "punisherDuration", 60)
        _filling = false
        _name.text = plan.name
        _description.text = plan.description
        _name.setFocus()
    }

    // A stored value outside the box's range is written back as the box holds it.
    function loadBox(box, member, unit) {
        const shown = Math.floor(plan[member] / unit)
        box.value = shown
        if (box.value !== shown)
            plan[member] = box.value * unit
    }

    // A box that writes a plan member whenever it changes.
    component PlanBox: ZMUIC.ZelmoraCheckbox {
        property string member: ""

        onCheckedChanged: if (_page._writes) _page.plan[member] = checked
    }

    component Caption: ZMUIC.ZelmoraLabel {
        type: ZMUIC.ZelmoraLabel.Type.TypeNormal
        size: UI.fnt(15)
        color: ZMUIS.ZelmoraTheme.planDetailsPageTextColor
    }

    component Field: ZMUIC.ZelmoraPlanWizardTextField {
        height: 34
        backgroundColor: ZMUIS.ZelmoraTheme.planWizardTextFieldBackgroundColor
        placeholderColor: ZMUIS.ZelmoraTheme.planWizardTextFieldPlaceholderColor
        textColor: ZMUIS.ZelmoraTheme.planWizardTextFieldTextColor
        indicatorColor: ZMUIS.ZelmoraTheme.planWizardTextFieldIndicatorColor
    }

    component Hint: ZMUIC.ZelmoraLabel {
        type: ZMUIC.ZelmoraLabel.Type.TypeNormal
        size: UI.fnt(12)
        wrapMode: Text.WordWrap
    }

    // A punisher value: its caption at the left, its box beside it.
    component PunisherRow: Item {
        property alias text: _caption.text
        default property alias field: _holder.data

        width: parent ? parent.width : 0
        height: 34
        enabled: !_page.planIsRunning
        opacity: enabled ? 1 : 0.6

        Caption {
            id: _caption

            anchors.verticalCenter: parent.verticalCenter
        }

        Item {
            id: _holder

            x: 260
            width: 150
            height: 34
        }
    }

    title: qsTr("Plan Infomation")

    Keys.onReturnPressed: _page.nextRequested()
    Keys.onEnterPressed: _page.nextRequested()

    contentItem: Column {
        id: _content

        width: _page.width - 30
        spacing: 10

        Caption {
            text: qsTr("Plan Name")
        }

        Field {
            id: _name
            objectName: "planNameField"

            width: Math.min(parent.width * 0.3, 800)
            placeholderText: qsTr("Type your plan name here")
            readOnly: _page.nameLocked
            KeyNavigation.down: _description
            onTextChanged: {
                if (!_page._loaded)
                    return
                _page.plan.name = text.trim()
                _wizardMainPage.checkDoneButton()
            }
        }

        Hint {
            objectName: "planNameTakenWarning"

            visible: _page.nameTaken
            color: ZMUIS.ZelmoraTheme.planDetailsPageWarningColor
            text: qsTr("A plan with this name already exists")
        }

        Hint {
            objectName: "planNameLockedNote"

            width: parent.width
            visible: _page.nameLocked
            color: ZMUIS.ZelmoraTheme.planDetailsPageNoteColor
            text: qsTr("Plan name cannot be changed while the plan is enabled and you have accountability partners.")
        }

        Item { width: 1; height: 6 }

        Caption {
            text: qsTr("Description")
        }

        Field {
            id: _description
            objectName: "planDescriptionField"

            width: Math.min(parent.width * 0.8, 800)
            placeholderText: qsTr("Type a description here")
            KeyNavigation.up: _name
            KeyNavigation.down: _notifyStatus
            onTextChanged: {
                if (!_page._loaded)
                    return
                _page.plan.description = text.trim()
                _wizardMainPage.checkDoneButton()
            }
        }

        Item { width: 1; height: 6 }

        Caption {
            text: qsTr("Notifications")
        }

        Row {
            spacing: 50

            PlanBox {
                id: _notifyStatus
                objectName: "notifyStatusBox"

                member: "notifyStatus"
                text: qsTr("Status Change")
                KeyNavigation.left: _name
                KeyNavigation.right: _notifyUsage
                KeyNavigation.up: _name
            }

            PlanBox {
                id: _notifyUsage
                objectName: "notifyUsageBox"

                member: "notifyUsage"
                visible: _page.plan.rule.type === ZMMFTH.ruleType.TimeLimit || _page.plan.rule.type === ZMMFTH.ruleType.TimeGoal
                text: _page.plan.rule.type === ZMMFTH.ruleType.TimeGoal ? qsTr("Time Goal Usage") : qsTr("Time Limit Usage")
                KeyNavigation.left: _notifyStatus
                KeyNavigation.right: _notifyStarting
                KeyNavigation.up: _name
            }

            PlanBox {
                id: _notifyStarting
                objectName: "notifyStartingBox"

                member: "notifyStarting"
                text: qsTr("Soon Starting")
                KeyNavigation.left: _notifyUsage
                KeyNavigation.right: _notifyEnding
                KeyNavigation.up: _name
            }

            PlanBox {
                id: _notifyEnding
                objectName: "notifyEndingBox"

                member: "notifyEnding"
                text: qsTr("Soon Ending")
                KeyNavigation.left: _notifyStarting
                KeyNavigation.right: _notifyIntervals
                KeyNavigation.up: _name
            }

            PlanBox {
                id: _notifyIntervals
                objectName: "notifyIntervalsBox"

                member: "notifyIntervals"
                text: qsTr("Fixed Intervals")
                KeyNavigation.left: _notifyEnding
                KeyNavigation.right: _showTimer
                KeyNavigation.up: _name
            }
        }

        Row {
            spacing: 50

            PlanBox {
                id: _showTimer
                objectName: "showTimerBox"

                member: "showTimer"
                text: qsTr("Show Timer")
                KeyNavigation.left: _notifyIntervals
                KeyNavigation.right: _idleTimeout
                KeyNavigation.up: _notifyStatus
            }

            PlanBox {
                id: _idleTimeout
                objectName: "idleTimeoutBox"

                member: "idleTimeout"
                text: qsTr("Idle Timeout")
                KeyNavigation.left: _showTimer
                KeyNavigation.up: _notifyStatus
            }
        }

        Row {
            objectName: "syncDevicesRow"

            visible: _page.syncShown
            spacing: 16

            Caption {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Sync to Devices:")
            }

            ZMUIC.ZelmoraFlatButton {
                objectName: "syncDevicesButton"

                text: DeviceSync.summary(_page.plan.syncDevices, _page.cloud ? _page.cloud.userDevices : [])
                textColor: ZMUIS.ZelmoraTheme.flatButtonTextColor
                borderColor: ZMUIS.ZelmoraTheme.flatButtonBorderColor
                onClicked: _syncDialog.open()
            }
        }

        Column {
            objectName: "punisherSection"

            width: parent.width
            spacing: 10
            visible: _page.plan.rule.type === ZMMFTH.ruleType.JustBlock

            Item { width: 1; height: 6 }

            Row {
                spacing: 10

                PlanBox {
                    id: _webPunisher
                    objectName: "webPunisherBox"

                    member: "webPunisherEnabled"
                    enabled: !_page.planIsRunning
                    text: qsTr("Punish Me! (Websites)")
                    KeyNavigation.right: _showTimer
                }

                HelpBadge {
                    objectName: "webPunisherBadge"

                    anchors.verticalCenter: parent.verticalCenter
                    tip: qsTr("You will be punished with NO Internet after repeated blocks (using your App block method). Caution! You may lose work!")
                }
            }

            Row {
                spacing: 10
                visible: appWindow ? appWindow.isWinOS === true : false

                PlanBox {
                    id: _appPunisher
                    objectName: "appPunisherBox"

                    member: "appPunisherEnabled"
                    enabled: !_page.planIsRunning
                    text: qsTr("Punish Me! (Applications)")
                    KeyNavigation.right: _showTimer
                }

                HelpBadge {
                    objectName: "appPunisherBadge"

                    anchors.verticalCenter: parent.verticalCenter
                    tip: qsTr("You will be punished with NO Apps after repeated blocks (using your App block method). Caution! You may lose work!")
                }
            }

            PunisherRow {
                visible: _page.punisherOn
                text: qsTr("Number of blocks")

                WizardNumberField {
                    id: _maxBlocks
                    objectName: "punisherMaxBlocksBox"

                    from: 1
                    to: 10
                    onValueChanged: if (_page._writes) _page.plan.punisherMaxBlocks = value
                }
            }

            PunisherRow {
                visible: _page.punisherOn
                text: qsTr("Reoffence window (hh:mm)")

                WizardTimeField {
                    id: _timeout
                    objectName: "punisherTimeoutBox"

                    from: 1
                    to: 1439
                    onValueChanged: if (_page._writes) _page.plan.punisherTimeout = value * 60
                }
            }

            PunisherRow {
                visible: _page.punisherOn
                text: qsTr("Punishment duration (hh:mm)")

                WizardTimeField {
                    id: _duration
                    objectName: "punisherDurationBox"

                    from: 1
                    to: 1439
                    onValueChanged: if (_page._writes) _page.plan.punisherDuration = value * 60
                }
            }
        }

        Item { width: 1; height: 10 }
    }

    SyncDevicesDialog {
        id: _syncDialog
        objectName: "syncDevicesDialog"

        plan: _page.plan
        devices: _page.cloud ? _page.cloud.userDevices : []
        planIsRunning: _page.planIsRunning
    }
}
