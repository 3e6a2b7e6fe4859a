import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zelmora.Controllers.WindowControllerMain as ZMCWCM
import "../Items"

// The Sync settings tab: the older folder sync of plans and settings between
// computers, for use without a cloud account. The main controller's set-up
// asks for the folder; the switch follows what it decided. Both controls
// take their values once, when they are made.
Column {
    id: _tab

    spacing: 16

    SettingsPanel {
        id: synchronizationSettingsBackgroundPanel
        objectName: "synchronizationSettingsBackgroundPanel"

        verticalMargin: 5

        SettingsRowItem {
            Layout.fillWidth: true
            text: qsTr("Folder Sync (legacy)")

            SettingsCheckBox {
                id: checkboxDeviceSync
                objectName: "checkboxDeviceSync"

                property bool loaded: false

                anchors.right: parent.right
                anchors.rightMargin: 24
                anchors.verticalCenter: parent.verticalCenter
                newLogic: false
                ToolTip.text: qsTr("Synchronize plans and settings between devices.")

                Component.onCompleted: {
                    checked = windowControllerMain.folderDeviceSync
                    loaded = true
                }
                // A switch put back below agrees with the setting again and does nothing.
                onCheckedChanged: {
                    if (!loaded || checked === windowControllerMain.folderDeviceSync)
                        return
                    if (checked) {
                        // Modal: returns once its boxes and the folder chooser are answered.
                        if (windowControllerMain.setupSync())
                            windowControllerMain.folderDeviceSync = true
                        else
                            checked = false
                    } else if (windowControllerMain.isPlanEnabled()) {
                        windowControllerMain.showError(qsTr("Cannot disable sync while any plan is enabled!"))
                        checked = true
                    } else {
                        windowControllerMain.folderDeviceSync = false
                    }
                }
            }
        }
        SettingsRowItem {
            Layout.fillWidth: true
            text: qsTr("Direction")

            SettingsComboBox {
                id: _deviceSyncDirectionComboBox
                objectName: "deviceSyncDirectionComboBox"

                enabled: !checkboxDeviceSync.checked || !windowControllerMain.planEnabled
                model: ListModel {
                    id: _directionModel
                }

                Component.onCompleted: {
                    _directionModel.clear()
                    _directionModel.append({text: qsTr("Both"), value: ZMCWCM.folderDeviceSyncDirection.Both})
                    _directionModel.append({text: qsTr("In"), value: ZMCWCM.folderDeviceSyncDirection.In})
                    _directionModel.append({text: qsTr("Out"), value: ZMCWCM.folderDeviceSyncDirection.Out})
                    currentIndex = indexOfValue(windowControllerMain.folderDeviceSyncDirection)
                    loaded = true
                }
                onActivated: function(index) {
                    if (loaded)
                        windowControllerMain.folderDeviceSyncDirection = valueAt(index)
                }
            }
        }
    }
}
