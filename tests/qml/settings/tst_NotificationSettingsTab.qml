import QtQuick
import QtTest
import "SettingsChecks.js" as Checks

// The Notification tab on the real controllers: intervals in minutes stored
// as seconds from the first change after the load, the rows that follow
// quiet hours and automatic coach reports, the positions and the
// screen-time thresholds; every change read back from settings.ini.
SettingsHost {
    id: _host

    TestCase {
        id: _case

        name: "NotificationSettingsTab"
        when: windowShown

        function init() {
            controllerTabs.currentTab = qsTr("Settings")
            controllerSettings.notificationsSeparator = 600
            controllerSettings.notificationsSeparatorAbove = 1800
            controllerSettings.notificationsSeparatorBelow = 300
            controllerNotifications.quietHoursEnabled = true
            controllerNotifications.quietHoursStart = 1320
            controllerNotifications.quietHoursEnd = 360
            controllerSettings.autoCoachFrequency = 2
            controllerSettings.screenTimeAlertEnabled = true
        }

        function page() {
            return Checks.newPage(_case, _host, 3)
        }

        function child(item, name) {
            const found = findChild(item, name)
            verify(found, name)
            return found
        }

        // The notification controller's six settings as the file holds them.
        function verifyNotificationsStored() {
            const n = controllerNotifications
            compare(settingsRig.stored("Notifications/Common"),
                    [n.shouldPlaySound ? 1 : 0, n.windowPosition, n.notifyBlock ? 1 : 0, n.quietHoursEnabled ? 1 : 0,
                     n.quietHoursStart, n.quietHoursEnd].join("|A^S^D|"))
        }

        function test_buildingThePageWritesNothing_data() {
            return [
                {tag: "defaults", threshold: 600, above: 1800},
                {tag: "no threshold, no normal interval", threshold: 0, above: 0},
                {tag: "part of a minute", threshold: 630, above: 90}
            ]
        }

        function test_buildingThePageWritesNothing(data) {
            controllerSettings.notificationsSeparator = data.threshold
            controllerSettings.notificationsSeparatorAbove = data.above
            const before = settingsRig.snapshot()
            const shown = page()
            verify(child(shown, "notificationSettingsTab").visible)
            compare(settingsRig.snapshot(), before)
            compare(controllerSettings.notificationsSeparator, data.threshold)
        }

        function test_intervalsStoredInSeconds_data() {
            return [
                {tag: "threshold 00:30", name: "spinBoxSeparatorThreshold", setting: "notificationsSeparator", stored: 600,
                 value: 30, seconds: 1800},
                {tag: "normal every 01:00", name: "spinBoxSeparatorAbove", setting: "notificationsSeparatorAbove", stored: 1800,
                 value: 60, seconds: 3600},
                {tag: "low to none", name: "spinBoxSeparatorBelow", setting: "notificationsSeparatorBelow", stored: 300,
                 value: 0, seconds: 0, text: "None"}
            ]
        }

        function test_intervalsStoredInSeconds(data) {
            controllerSettings[data.setting] = data.stored
            const shown = page()
            const spin = child(shown, data.name)
            compare(spin.value, data.stored / 60)
            spin.value = data.value
            compare(controllerSettings[data.setting], data.seconds)
            Checks.verifyStored(_case)
            if (data.text)
                compare(spin.displayText, data.text)
        }

        // A stored 0 shows "None", and one step up is stored at once.
        function test_firstChangeAfterALoadOfNone() {
            controllerSettings.notificationsSeparatorAbove = 0
            const shown = page()
            const spin = child(shown, "spinBoxSeparatorAbove")
            compare(spin.displayText, "None")
            spin.increase()
            compare(controllerSettings.notificationsSeparatorAbove, 60)
            Checks.verifyStored(_case)
        }

        function test_thresholdBounds() {
            controllerSettings.notificationsSeparator = 0
            const shown = page()
            const spin = child(shown, "spinBoxSeparatorThreshold")
            compare(spin.value, 1)
            compare(controllerSettings.notificationsSeparator, 0)
            spin.value = 5000
            compare(spin.value, 1439)
            compare(controllerSettings.notificationsSeparator, 1439 * 60)
        }

        function test_quietHourRows() {
            controllerNotifications.quietHoursEnabled = false
            const shown = page()
            const panel = child(shown, "soundsPanel")
            const start = child(shown, "quietHoursStartRow")
            const end = child(shown, "quietHoursEndRow")
            verify(!start.visible)
            verify(!end.visible)
            const shrunk = panel.height
            mouseClick(child(shown, "checkboxQuietHours"))
            verify(controllerNotifications.quietHoursEnabled)
            verifyNotificationsStored()
            verify(start.visible)
            verify(end.visible)
            tryCompare(panel, "height", shrunk + 80)
            compare(child(shown, "spinBoxQuietHoursStart").displayText, "22 : 00")
            compare(child(shown, "spinBoxQuietHoursEnd").displayText, "06 : 00")
            // Across midnight and equal ends alike are taken as they are.
            child(shown, "spinBoxQuietHoursEnd").value = 1320
            compare(controllerNotifications.quietHoursEnd, 1320)
            verifyNotificationsStored()
            child(shown, "spinBoxQuietHoursStart").increase()
            compare(controllerNotifications.quietHoursStart, 1321)
            verifyNotificationsStored()
        }

        function test_switches_data() {
            return [
                {tag: "Play Sounds", name: "checkboxNotificationsSound", owner: "notifications", property: "shouldPlaySound"},
                {tag: "Block Notifications", name: "checkboxBlockNotifications", owner: "notifications", property: "notifyBlock"},
                {tag: "Daily Screen Time Alert", name: "checkboxScreenTimeAlert", owner: "settings",
                 property: "screenTimeAlertEnabled", key: "ScreenTimeAlert/enabled"}
            ]
        }

        function test_switches(data) {
            const owner = data.owner === "settings" ? controllerSettings : controllerNotifications
            const shown = page()
            const box = child(shown, data.name)
            const start = owner[data.property]
            compare(box.checked, start)
            mouseClick(box)
            compare(owner[data.property], !start)
            if (data.key)
                compare(String(settingsRig.stored(data.key)), String(!start))
            else
                verifyNotificationsStored()
            mouseClick(box)
            compare(owner[data.property], start)
        }

        function test_positions() {
            controllerNotifications.windowPosition = 1
            controllerSettings.aiCoachNotifPosition = 1
            const shown = page()
            const general = child(shown, "notificationPositionCombobox")
            const coach = child(shown, "aiCoachPositionCombobox")
            compare(general.displayText, "Top Right")
            compare(coach.displayText, "Top Right")
            general.currentIndex = 3
            general.activated(3)
            compare(controllerNotifications.windowPosition, 3)
            verifyNotificationsStored()
            coach.currentIndex = 2
            compare(controllerSettings.aiCoachNotifPosition, 2)
            compare(Number(settingsRig.storedCoach("AICoach/notifPosition")), 2)
            controllerNotifications.windowPosition = 1
            controllerSettings.aiCoachNotifPosition = 1
        }

        function test_coachRowOnlyWithAutomaticReports_data() {
            return [
                {tag: "off", frequency: 0, shown: false},
                {tag: "daily", frequency: 1, shown: true},
                {tag: "weekly", frequency: 2, shown: true}
            ]
        }

        function test_coachRowOnlyWithAutomaticReports(data) {
            const shown = page()
            controllerSettings.autoCoachFrequency = data.frequency
            compare(child(shown, "aiCoachPositionRow").visible, data.shown)
        }

        function test_screenTimeThresholds() {
            controllerSettings.screenTimeAlertWeekdayHours = 7
            controllerSettings.screenTimeAlertWeekendHours = 3
            const before = settingsRig.snapshot()
            const shown = page()
            const weekday = child(shown, "screenTimeWeekdaySpinBox")
            const weekend = child(shown, "screenTimeWeekendSpinBox")
            compare(weekday.value, 7)
            compare(weekend.value, 3)
            compare(settingsRig.snapshot(), before)
            weekday.increase()
            compare(controllerSettings.screenTimeAlertWeekdayHours, 8)
            compare(Number(settingsRig.stored("ScreenTimeAlert/weekdayHours")), 8)
            weekend.value = 24
            compare(Number(settingsRig.stored("ScreenTimeAlert/weekendHours")), 24)
            // Off: both greyed out, the thresholds kept.
            controllerSettings.screenTimeAlertEnabled = false
            verify(!weekday.enabled)
            verify(!weekend.enabled)
            compare(controllerSettings.screenTimeAlertWeekdayHours, 8)
            controllerSettings.screenTimeAlertEnabled = true
        }
    }
}
