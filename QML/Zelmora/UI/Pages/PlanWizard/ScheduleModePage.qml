import QtQuick
import Zelmora.Models.PlanScheduleHandler as ZMMFPSH

// The timing mode chooser: four cards, one always checked. A plan without
// a mode becomes a quick timer as the page loads; a choice only changes the
// mode, every mode keeps its settings. The frame's Next shows the page of
// the chosen mode.
RulePage {
    id: _page

    function loadPlan() {
        _cards.clear()
        const cards = [
            [qsTr("Quick Timer"), qsTr("Run a timed focus session. Perfect for work sprints, with options for a start delay, automatic screen break, and scheduled start."),
             "schedule_mode_quick_card_icon.svg", ZMMFPSH.scheduleStyle.Quick],
            [qsTr("Weekly Schedule"), qsTr("Set your focus on autopilot. Create a recurring weekly schedule to build habits and automate your productive time."),
             "schedule_mode_weekly_card_icon.svg", ZMMFPSH.scheduleStyle.Weekly],
            [qsTr("Pomodoro"), qsTr("Work in structured sprints with scheduled breaks. This popular technique helps maintain high energy and prevent burnout."),
             "schedule_mode_pomodoro_card_icon.svg", ZMMFPSH.scheduleStyle.Pomodoro],
            [qsTr("Multi-Day Plan"), qsTr("Design a multi-day program with a unique schedule for each day. Ideal for specific projects, challenges, or digital detoxes."),
             "schedule_mode_day_sequence_card_icon.svg", ZMMFPSH.scheduleStyle.DaySequence]
        ]
        for (const card of cards)
            _cards.append({text: card[0], description: card[1], iconSource: "qrc:/resources/icons/" + card[2],
                           style: card[3], checked: false})
        if (plan.schedule.style === ZMMFPSH.scheduleStyle.Undefined)
            plan.schedule.style = ZMMFPSH.scheduleStyle.Quick
        for (let i = 0; i < _cards.count; ++i)
            _cards.setProperty(i, "checked", _cards.get(i).style === plan.schedule.style)
        updateControlsRequested()
    }

    function chooseCard(index) {
        for (let i = 0; i < _cards.count; ++i)
            _cards.setProperty(i, "checked", i === index)
        plan.schedule.style = _cards.get(index).style
        updateControlsRequested()
    }

    title: qsTr("Set Timing Mode")

    contentItem: Column {
        width: _page.width - 30
        topPadding: 16
        bottomPadding: 16

        Flow {
            objectName: "scheduleModeCards"

            width: parent.width
            opacity: _page.planIsRunning ? 0.6 : 1

            Repeater {
                model: ListModel {
                    id: _cards
                }

                delegate: ChooserCard {
                    required property int index
                    required text
                    required description
                    required iconSource
                    required checked

                    cardObjectName: "scheduleModeCard" + index
                    // Room for the names and descriptions that hang below the cards.
                    labelRoom: 250
                    enabled: !_page.planIsRunning
                    onClicked: _page.chooseCard(index)
                }
            }
        }
    }
}
