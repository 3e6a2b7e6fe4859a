import QtQuick

// The pomodoro cycle: how many pomodoros and how long, the short breaks
// between them and the long break after each set, the scheduled start and
// the break screen. The lengths are edited in minutes and stored in
// seconds. A running plan keeps all of it.
RulePage {
    id: _page

    readonly property var schedule: plan.schedule

    function loadPlan() {
        _count.value = schedule.pomodoroCount
        _duration.value = Math.floor(schedule.pomodoroDuration / 60)
        _shortBreak.value = Math.floor(schedule.pomodoroShortBreak / 60)
        _perSet.value = schedule.pomodoroLongBreakEvery
        _longBreak.value = Math.floor(schedule.pomodoroLongBreak / 60)
        _scheduledStart.loadPlan()
    }

    title: qsTr("Set Timing Mode (Pomodoro)")

    contentItem: Column {
        width: _page.width - 30
        enabled: !_page.planIsRunning

        RuleHeaderText {
            text: qsTr("Focus on your work for a period of time, then take a break, and repeat.")
        }

        Item { width: 1; height: 40 }

        RuleSettingRow {
            text: qsTr("Pomodoro count")
            hint: qsTr("The total number of pomodoro's.")

            WizardNumberField {
                id: _count
                objectName: "pomodoroCountField"

                from: 1
                to: 999
                value: 5
                onValueChanged: _page.schedule.pomodoroCount = value
            }
        }

        RuleRowSeparator {}

        RuleSettingRow {
            text: qsTr("Pomodoro duration")
            hint: qsTr("The duration of each pomodoro. (hh:mm)")

            WizardTimeField {
                id: _duration
                objectName: "pomodoroDurationField"

                from: 1
                to: 1440
                value: 20
                onValueChanged: _page.schedule.pomodoroDuration = value * 60
            }
        }

        RuleRowSeparator {}

        RuleSettingRow {
            text: qsTr("Short break duration")
            hint: qsTr("The duration of each short break. (hh:mm)")

            WizardTimeField {
                id: _shortBreak
                objectName: "pomodoroShortBreakField"

                from: 1
                to: 1440
                value: 5
                onValueChanged: _page.schedule.pomodoroShortBreak = value * 60
            }
        }

        RuleRowSeparator {}

        RuleSettingRow {
            text: qsTr("Pomodoro's per set")
            hint: qsTr("After a set, you will earn a longer break. This should be smaller than pomodoro count to have any effect.")

            WizardNumberField {
                id: _perSet
                objectName: "pomodoroPerSetField"

                from: 2
                to: 10
                value: 4
                onValueChanged: _page.schedule.pomodoroLongBreakEvery = value
            }
        }

        // A cycle has a long break only when it holds more than one set.
        Column {
            objectName: "longBreakRow"

            width: parent.width
            visible: _count.value > _page.schedule.pomodoroLongBreakEvery

            RuleRowSeparator {}

            RuleSettingRow {
                text: qsTr("Long break duration")
                hint: qsTr("How long your break will be after each set (hh:mm)")

                WizardTimeField {
                    id: _longBreak
                    objectName: "pomodoroLongBreakField"

                    from: 1
                    to: 1440
                    value: 10
                    onValueChanged: _page.schedule.pomodoroLongBreak = value * 60
                }
            }
        }

        RuleRowSeparator {}

        ScheduledStartRow {
            id: _scheduledStart
            objectName: "scheduledStartRow"

            controlsX: -1
        }

        RuleRowSeparator {}

        ScheduleCheckbox {
            objectName: "waitForUserBox"

            text: qsTr("Wait for User")
            target: "pomodoroWaitForUser"
        }

        RuleRowSeparator {}

        ScheduleCheckbox {
            objectName: "breakScreenBox"

            text: qsTr("Blank screen during breaks")
            target: "pomodoroBreakScreen"
        }

        RuleRowSeparator {}

        ScheduleCheckbox {
            objectName: "countdownBox"

            text: qsTr("Countdown when computer asleep/shutdown")
            target: "countdownWhenOff"
        }

        Item { width: 1; height: 40 }

        ChangeTimingModeLink {
            visible: !_page.planIsRunning
            onClicked: _page.changeTypeRequested()
        }
    }
}
