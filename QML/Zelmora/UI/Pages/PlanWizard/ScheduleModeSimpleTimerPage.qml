import QtQuick
import Zelmora.Models.PlanRuleHandler as ZMMFTH
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// The quick timer: how long one run lasts, with an optional delay before it
// and screen break after it, the start dialog and a scheduled start. While
// the plan runs only the start dialog's two switches stay editable.
RulePage {
    id: _page

    readonly property var schedule: plan.schedule
    // The rule's word for one run: "Focus session" or "Session".
    readonly property string sessionWord: plan.rule.sessionWord()

    // A screen-break rule has breaks of its own: no break row.
    readonly property bool breakShown: plan.rule.type !== ZMMFTH.ruleType.ScreenBreak

    // A hidden break row leaves its stored length as it is.
    function loadPlan() {
        _delay.loadPlan()
        _duration.loadPlan()
        if (breakShown)
            _break.loadPlan()
        _scheduledStart.loadPlan()
    }

    title: qsTr("Set Timing Mode (Quick Timer)")

    contentItem: Column {
        width: _page.width - 30
        spacing: 20

        RuleHeaderText {
            text: qsTr("The plan will run for the specified duration once started.")
        }

        QuickTimerRow {
            id: _delay
            objectName: "delayRow"

            target: "quickDelayTime"
            editorVisible: _page.schedule.quickDelayEnabled
            enabled: !_page.planIsRunning

            ScheduleCheckbox {
                objectName: "delayBox"

                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Delay before %1").arg(_page.sessionWord.toLowerCase())
                target: "quickDelayEnabled"
            }
        }

        QuickTimerRow {
            id: _duration
            objectName: "durationRow"

            target: "quickTimeTotal"
            showDays: true
            enabled: !_page.planIsRunning

            ZMUIC.ZelmoraLabel {
                objectName: "durationLabel"

                anchors.verticalCenter: parent.verticalCenter
                type: ZMUIC.ZelmoraLabel.Type.TypeNormal
                size: UI.fnt(15)
                color: ZMUIS.ZelmoraTheme.planDetailsPageTextColor
                text: _page.sessionWord === qsTr("Focus session") ? qsTr("Focus session time") : qsTr("Session duration")
            }
        }

        QuickTimerRow {
            id: _break
            objectName: "breakRow"

            target: "quickBreakTime"
            visible: _page.breakShown
            editorVisible: _page.schedule.quickBreakEnabled
            enabled: !_page.planIsRunning

            ScheduleCheckbox {
                objectName: "breakBox"

                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Screen break after %1").arg(_page.sessionWord.toLowerCase())
                target: "quickBreakEnabled"
            }
        }

        Item { width: 1; height: 10 }

        // A longer text than the English one moves its box to the next line.
        Flow {
            width: parent.width
            spacing: 70

            ScheduleCheckbox {
                objectName: "promptBox"

                text: qsTr("Show plan start dialog")
                target: "quickPrompt"
            }

            ScheduleCheckbox {
                objectName: "reshowBox"

                visible: _page.schedule.quickPrompt
                text: qsTr("Reshow on stop")
                target: "quickReshow"
            }

            ScheduleCheckbox {
                objectName: "countdownBox"

                enabled: !_page.planIsRunning
                text: qsTr("Countdown when computer asleep/shutdown")
                target: "countdownWhenOff"
            }
        }

        ScheduledStartRow {
            id: _scheduledStart
            objectName: "scheduledStartRow"

            enabled: !_page.planIsRunning
        }

        Item { width: 1; height: 20 }

        ChangeTimingModeLink {
            visible: !_page.planIsRunning
            onClicked: _page.changeTypeRequested()
        }
    }
}
