import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../Items"

// One switch row of a settings panel on a setting of the settings
// controller, with the line above it (hidden with the row). The guard says
// which moves need every plan stopped; the switch shows its `warning` when
// one is refused. A row that does more than write its setting gives its own
// `action` (target in, whether the switch moves out).
ColumnLayout {
    id: _row

    enum Guard {
        None,
        OffNoPlan,
        BothNoPlan,
        OffStatisticsUnprotected
    }

    property string setting
    property int guard: SettingsSwitchRow.Guard.OffNoPlan
    property bool lineAbove: true
    property alias text: _label.text
    property string tip
    property string warning: guard === SettingsSwitchRow.Guard.OffStatisticsUnprotected
                             ? "Cannot disable while 'Protect Statistics' is enabled! (Settings->System)"
                             : "Cannot disable this setting while any plan is enabled!"
    // What the switch shows; the setting unless a row says otherwise.
    property bool shown: setting !== "" && controllerSettings[setting] === true
    property var action: null
    readonly property alias box: _box

    Layout.fillWidth: true
    spacing: 0

    SettingsSeparator {
        visible: _row.lineAbove
    }
    SettingsRowItem {
        id: _label

        Layout.fillWidth: true
        Layout.minimumHeight: 40
        Layout.maximumHeight: 40

        SettingsCheckBox {
            id: _box
            objectName: _row.objectName + "Switch"

            anchors.right: parent.right
            anchors.rightMargin: 24
            anchors.verticalCenter: parent.verticalCenter
            checked: _row.shown
            warning: _row.warning
            ToolTip.text: _row.tip
            switchOnCondition: function() {
                return _row.guard !== SettingsSwitchRow.Guard.BothNoPlan || !windowControllerMain.isPlanEnabled()
            }
            switchOffCondition: function() {
                switch (_row.guard) {
                case SettingsSwitchRow.Guard.OffNoPlan:
                case SettingsSwitchRow.Guard.BothNoPlan:
                    return !windowControllerMain.isPlanEnabled()
                case SettingsSwitchRow.Guard.OffStatisticsUnprotected:
                    return !controllerSettings.protectStatistics
                }
                return true
            }
            doSwitch: function(target) {
                if (typeof _row.action === "function")
                    return _row.action(target)
                controllerSettings[_row.setting] = target
                return true
            }
        }
    }
}
