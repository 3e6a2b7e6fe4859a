import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Components.Basic as ZMUICB
import Zelmora.UI.Style as ZMUIS
import Zelmora.Controllers.ControllerNotifications as ZMCCN
import "../Items"

// The Notification settings tab: where notifications appear, sounds, block
// notices and quiet hours, the fixed-interval notices and the daily
// screen-time alert. The tab shows minutes and hours; the owners store
// seconds, minutes of the day and hours as their properties say.
Column {
    id: _tab

    // The fixed-interval values in minutes; the page loads them once, and
    // every change after that is stored.
    property alias separatorThreshold: spinBoxSeparatorThreshold.value
    property alias separatorAbove: spinBoxSeparatorAbove.value
    property alias separatorBelow: spinBoxSeparatorBelow.value
    property bool intervalsLoaded: false

    spacing: 16

    component ControlRow: SettingsRowItem {
        Layout.fillWidth: true
    }

    component RowSwitch: SettingsCheckBox {
        anchors.right: parent.right
        anchors.rightMargin: 24
        anchors.verticalCenter: parent.verticalCenter
    }

    component PositionComboBox: SettingsRowsComboBox {
        rows: [
            {text: qsTr("Top Left"), value: ZMCCN.windowPosition.TopLeft},
            {text: qsTr("Top Right"), value: ZMCCN.windowPosition.TopRight},
            {text: qsTr("Bottom Left"), value: ZMCCN.windowPosition.BottomLeft},
            {text: qsTr("Bottom Right"), value: ZMCCN.windowPosition.BottomRight}
        ]
        ToolTip.visible: hovered
    }

    component TimeSpinBox: ZMUIC.ZelmoraTimeIntevalSpinBox {
        anchors.right: parent.right
        anchors.rightMargin: 24
        anchors.verticalCenter: parent.verticalCenter
        width: 126
        height: 30
        to: 1439
        textSize: UI.fnt(13)
        indicatorIconColor: ZMUIS.ZelmoraTheme.numberSpinBoxIndicatorIconColor
        activeIndicatorIconColor: ZMUIS.ZelmoraTheme.numberSpinBoxActiveIndicatorIconColor
        indicatorColor: ZMUIS.ZelmoraTheme.numberSpinBoxIndicatorColor
        backgroundColor: ZMUIS.ZelmoraTheme.numberSpinBoxBackgroundColor
        textColor: ZMUIS.ZelmoraTheme.numberSpinBoxTextColor
        textSelectionColor: ZMUIS.ZelmoraTheme.numberSpinBoxTextSelectionColor
        ToolTip.visible: hovered && ToolTip.text !== ""
    }

    // A fixed interval in minutes, stored in seconds once the page has loaded it.
    component IntervalSpinBox: TimeSpinBox {
        property string setting

        font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
        onValueChanged: if (_tab.intervalsLoaded) controllerSettings[setting] = value * 60
    }

    // Whole hours of screen time; the stored value is taken once.
    component HoursSpinBox: ZMUIC.ZelmoraSettingsSpinBox {
        property string setting
        property bool loaded: false

        anchors.right: parent.right
        anchors.rightMargin: 24
        anchors.verticalCenter: parent.verticalCenter
        from: 1
        to: 24
        enabled: controllerSettings.screenTimeAlertEnabled
        indicatorIconColor: ZMUIS.ZelmoraTheme.numberSpinBoxIndicatorIconColor
        activeIndicatorIconColor: ZMUIS.ZelmoraTheme.numberSpinBoxActiveIndicatorIconColor
        indicatorColor: ZMUIS.ZelmoraTheme.numberSpinBoxIndicatorColor
        backgroundColor: ZMUIS.ZelmoraTheme.numberSpinBoxBackgroundColor
        textColor: ZMUIS.ZelmoraTheme.numberSpinBoxTextColor
        textSelectionColor: ZMUIS.ZelmoraTheme.numberSpinBoxTextSelectionColor
        ToolTip.visible: hovered

        Component.onCompleted: {
            value = controllerSettings[setting]
            loaded = true
        }
        onValueChanged: if (loaded) controllerSettings[setting] = value
    }

    SettingsPanel {
        verticalMargin: 5

        ControlRow {
            text: qsTr("General Notification Position")

            PositionComboBox {
                id: _notificationPositionCombobox
                objectName: "notificationPositionCombobox"

                ToolTip.text: qsTr("Zelmora notification screen position")

                Component.onCompleted: {
                    currentIndex = indexOfValue(controllerNotifications.windowPosition)
                    loaded = true
                }
                onActivated: function(index) {
                    if (loaded)
                        controllerNotifications.windowPosition = valueAt(index)
                }
            }
        }
        ControlRow {
            objectName: "aiCoachPositionRow"

            visible: controllerSettings.autoCoachFrequency > 0
            text: qsTr("AI Coach Notification Position")

            PositionComboBox {
                id: _aiCoachPositionCombobox
                objectName: "aiCoachPositionCombobox"

                width: 140
                ToolTip.text: qsTr("Choose where AI Coach report notifications appear on screen")

                Component.onCompleted: {
                    currentIndex = indexOfValue(controllerSettings.aiCoachNotifPosition)
                    loaded = true
                }
                onCurrentIndexChanged: if (loaded && currentIndex >= 0) controllerSettings.aiCoachNotifPosition = valueAt(currentIndex)
            }
        }
    }

    SettingsPanel {
        objectName: "soundsPanel"

        verticalMargin: 5

        ControlRow {
            text: qsTr("Play Sounds")

            RowSwitch {
                id: checkboxNotificationsSound
                objectName: "checkboxNotificationsSound"

                checked: controllerNotifications.shouldPlaySound
                doSwitch: function(target) {
                    controllerNotifications.shouldPlaySound = target
                    return true
                }
                ToolTip.text: qsTr("Play sounds when plans are started/stopped/paused etc")
            }
        }
        SettingsSeparator {}
        ControlRow {
            text: qsTr("Block Notifications")

            RowSwitch {
                id: checkboxBlockNotifications
                objectName: "checkboxBlockNotifications"

                checked: controllerNotifications.notifyBlock
                doSwitch: function(target) {
                    controllerNotifications.notifyBlock = target
                    return true
                }
                ToolTip.text: qsTr("Show a message when something was blocked and why")
            }
        }
        ControlRow {
            text: qsTr("Quiet Hours")

            RowSwitch {
                id: checkboxQuietHours
                objectName: "checkboxQuietHours"

                checked: controllerNotifications.quietHoursEnabled
                doSwitch: function(target) {
                    controllerNotifications.quietHoursEnabled = target
                    return true
                }
                ToolTip.text: qsTr("Mute notification sounds during quiet hours")
            }
        }
        ControlRow {
            objectName: "quietHoursStartRow"

            visible: controllerNotifications.quietHoursEnabled
            text: qsTr("Quiet Hours Start")

            TimeSpinBox {
                id: spinBoxQuietHoursStart
                objectName: "spinBoxQuietHoursStart"

                value: controllerNotifications.quietHoursStart
                onValueChanged: controllerNotifications.quietHoursStart = value
            }
        }
        ControlRow {
            objectName: "quietHoursEndRow"

            visible: controllerNotifications.quietHoursEnabled
            text: qsTr("Quiet Hours End")

            TimeSpinBox {
                id: spinBoxQuietHoursEnd
                objectName: "spinBoxQuietHoursEnd"

                value: controllerNotifications.quietHoursEnd
                onValueChanged: controllerNotifications.quietHoursEnd = value
            }
        }
    }

    SettingsPanel {
        verticalMargin: 5

        ControlRow {
            text: qsTr("Fixed Interval Normal/Low Threshold")

            IntervalSpinBox {
                id: spinBoxSeparatorThreshold
                objectName: "spinBoxSeparatorThreshold"

                from: 1
                setting: "notificationsSeparator"
                ToolTip.text: qsTr("Separator for the Normal time and Low time notifications (hh:mm)")
            }
        }
        SettingsSeparator {}
        ControlRow {
            text: qsTr("Fixed Interval Notify Every (Normal)")

            IntervalSpinBox {
                id: spinBoxSeparatorAbove
                objectName: "spinBoxSeparatorAbove"

                zeroTextReplacement: qsTr("None")
                setting: "notificationsSeparatorAbove"
                ToolTip.text: qsTr("How often the notifications will appear above the threshold (hh:mm)")
            }
        }
        SettingsSeparator {}
        ControlRow {
            text: qsTr("Fixed Interval Notify Every (Low)")

            IntervalSpinBox {
                id: spinBoxSeparatorBelow
                objectName: "spinBoxSeparatorBelow"

                zeroTextReplacement: qsTr("None")
                setting: "notificationsSeparatorBelow"
                ToolTip.text: qsTr("How often the notification will appear below the threshold (hh:mm)")
            }
        }
    }

    SettingsPanel {
        verticalMargin: 5

        ControlRow {
            text: qsTr("Daily Screen Time Alert")

            RowSwitch {
                objectName: "checkboxScreenTimeAlert"

                checked: controllerSettings.screenTimeAlertEnabled
                doSwitch: function(target) {
                    controllerSettings.screenTimeAlertEnabled = target
                    return true
                }
                ToolTip.text: qsTr("Show a notification when daily screen time exceeds the threshold")
            }
        }
        SettingsSeparator {}
        ControlRow {
            text: qsTr("Weekday Threshold (hours)")

            HoursSpinBox {
                id: _screenTimeWeekdaySpinBox
                objectName: "screenTimeWeekdaySpinBox"

                value: 10
                setting: "screenTimeAlertWeekdayHours"
                ToolTip.text: qsTr("Alert after this many hours of screen time on weekdays (Mon-Fri)")
            }
        }
        SettingsSeparator {}
        ControlRow {
            text: qsTr("Weekend Threshold (hours)")

            HoursSpinBox {
                id: _screenTimeWeekendSpinBox
                objectName: "screenTimeWeekendSpinBox"

                value: 4
                setting: "screenTimeAlertWeekendHours"
                ToolTip.text: qsTr("Alert after this many hours of screen time on weekends (Sat-Sun)")
            }
        }
    }
}
