import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Components.Basic as ZMUICB
import Zelmora.UI.Style as ZMUIS
import "DeviceSync.js" as DeviceSync

// The devices of the account that hold the plan: one box per listed device
// and one for devices that come later. Each change replaces the plan's
// `syncDevices`; the last device cannot be unticked, and unticking this
// computer is confirmed on Done.
WizardDialog {
    id: _dialog

    property var plan: null
    // The account's devices, this computer first.
    property var devices: []
    property bool planIsRunning: false
    // Whether devices the map does not name take the plan.
    property bool newDevices: true
    readonly property alias deviceModel: _model

    // The boxes as the map stands now; building them writes nothing.
    function rebuild() {
        _model.clear()
        const now = utilsFunctions.getCurrentDateTimeUtc()
        const list = devices || []
        for (const device of list) {
            _model.append({name: device.name, isCurrent: device.isCurrent === true,
                           label: DeviceSync.deviceLabel(device, now),
                           ticked: DeviceSync.keepsPlan(plan ? plan.syncDevices : {}, device.name)})
        }
    }

    function tickedCount() {
        let count = 0
        for (let i = 0; i < _model.count; ++i) {
            if (_model.get(i).ticked)
                ++count
        }
        return count
    }

    function setTicked(index, ticked) {
        if (!ticked && _model.get(index).ticked && tickedCount() === 1) {
            _lastDevice.open()
            return
        }
        _model.setProperty(index, "ticked", ticked)
        write()
    }

    function setNewDevices(ticked) {
        newDevices = ticked
        write()
    }

    function write() {
        const list = []
        const ticked = []
        for (let i = 0; i < _model.count; ++i) {
            list.push({name: _model.get(i).name})
            ticked.push(_model.get(i).ticked)
        }
        plan.syncDevices = DeviceSync.mapOf(list, ticked, newDevices)
    }

    function currentUnticked() {
        for (let i = 0; i < _model.count; ++i) {
            if (_model.get(i).isCurrent && !_model.get(i).ticked)
                return true
        }
        return false
    }

    title: qsTr("Sync to Devices")
    // Appended, since a list element cannot name the button types.
    buttons: ZMUIC.ZelmoraDialogButtons {
        rows: [{type: ZMUIC.ZelmoraDialog.ButtonType.TypeNormal, role: DialogButtonBox.AcceptRole, text: qsTr("Done"),
                showAfterClick: true}]
    }

    onAccepted: {
        if (currentUnticked())
            _removeHere.open()
        else
            close()
    }
    onDevicesChanged: rebuild()
    Component.onCompleted: {
        newDevices = DeviceSync.newDevicesKeep(plan ? plan.syncDevices : {})
        rebuild()
    }

    ListModel {
        id: _model
    }

    Column {
        width: parent.width
        spacing: 8

        ZMUIC.ZelmoraLabel {
            objectName: "syncDevicesLoading"

            visible: _model.count === 0
            type: ZMUIC.ZelmoraLabel.Type.TypeNormal
            size: UI.fnt(14)
            color: ZMUIS.ZelmoraTheme.wizardTextColor
            text: qsTr("Loading devices...")
        }

        Repeater {
            model: _model

            ZMUIC.ZelmoraCheckbox {
                required property int index
                required property var model

                objectName: "syncDevice" + index
                width: parent.width
                text: model.label
                checked: model.ticked
                enabled: !_dialog.planIsRunning
                textColor: ZMUIS.ZelmoraTheme.checkboxTextColor
                onToggled: {
                    _dialog.setTicked(index, checked)
                    checked = Qt.binding(function() { return model.ticked })
                }
            }
        }

        ZMUICB.ZelmoraLayoutSeparatorLine {
            width: parent.width
            height: 1
            color: ZMUIS.ZelmoraTheme.wizardSeparatorColor
        }

        ZMUIC.ZelmoraCheckbox {
            objectName: "syncNewDevices"

            text: qsTr("New devices")
            checked: _dialog.newDevices
            enabled: !_dialog.planIsRunning
            onToggled: _dialog.setNewDevices(checked)
        }
    }

    WizardMessageDialog {
        id: _lastDevice
        objectName: "syncLastDeviceDialog"

        parent: Overlay.overlay
        title: qsTr("At least one device required")
        message: qsTr("A plan must be active on at least one device.")
        buttons: ZMUIC.ZelmoraDialogButtons {
            rows: [{type: ZMUIC.ZelmoraDialog.ButtonType.TypeNormal, role: DialogButtonBox.AcceptRole, text: qsTr("OK")}]
        }
    }

    WizardMessageDialog {
        id: _removeHere
        objectName: "syncRemoveHereDialog"

        parent: Overlay.overlay
        title: qsTr("Remove from this device?")
        message: qsTr("This plan will be removed from this device when you click Done.")
        buttons: ZMUIC.ZelmoraDialogButtons {
            rows: [
                {type: ZMUIC.ZelmoraDialog.ButtonType.TypeNormal, role: DialogButtonBox.AcceptRole, text: qsTr("OK")},
                {type: ZMUIC.ZelmoraDialog.ButtonType.TypeFlat, role: DialogButtonBox.RejectRole, text: qsTr("Cancel")}
            ]
        }

        onAccepted: _dialog.close()
    }
}
