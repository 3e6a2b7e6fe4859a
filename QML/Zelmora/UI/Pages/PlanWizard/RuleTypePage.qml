import QtQuick
import Zelmora.Models.Plan as ZMMFP
import Zelmora.Models.PlanRuleHandler as ZMMFTH
import "../../../../Items" as Items

// The plan type chooser: four cards, and for Stay Focused and Time Limit the
// switch between blocking chosen targets and the whole computer. Choices
// are written into the plan at once; the frame's Next shows the page of the
// chosen type.
RulePage {
    id: _page

    // The type chosen before the current one on this chooser; -1 for none.
    property int previousRuleType: -1
    // The blocking type to restore when the type moves back from Train
    // Habits or Screen Breaks to Stay Focused or Time Limit.
    property int origBlockingType: ZMMFP.blockingType.BlockTargets
    property string blockAllPrefix: "Block"

    function loadPlan() {
        _privateProperties.fillCards()
        if (plan.rule.type === ZMMFTH.ruleType.Undefined)
            _privateProperties.setRuleType(ZMMFTH.ruleType.JustBlock)
        _privateProperties.checkCurrent()
        updateText()
        updateControlsRequested()
    }

    function updateText() {
        const type = plan.rule.type
        if (type === ZMMFTH.ruleType.JustBlock)
            blockAllPrefix = "Block"
        else if (type === ZMMFTH.ruleType.TimeLimit)
            blockAllPrefix = "Limit"
        const computer = plan.blockingType === ZMMFP.blockingType.BlockComputer
        for (let i = 0; i < _cards.count; ++i)
            _cards.setProperty(i, "description", _privateProperties.description(_cards.get(i).ruleType, computer))
    }

    function chooseCard(index) {
        const type = _cards.get(index).ruleType
        for (let i = 0; i < _cards.count; ++i)
            _cards.setProperty(i, "checked", i === index)
        _privateProperties.setRuleType(type)
        if (type === ZMMFTH.ruleType.ScreenBreak)
            plan.blockingType = ZMMFP.blockingType.BlockComputer
        else if (type === ZMMFTH.ruleType.LaunchLimit)
            plan.blockingType = ZMMFP.blockingType.BlockTargets
        updateText()
        updateControlsRequested()
    }

    title: qsTr("Choose a Plan Type")

    contentItem: Column {
        width: _page.width - 30

        Row {
            objectName: "ruleTypeCards"

            spacing: 0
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

                    cardObjectName: "ruleTypeCard" + index
                    enabled: !_page.planIsRunning
                    onClicked: _page.chooseCard(index)
                }
            }
        }

        // The cards' names and descriptions hang below them (up to five lines).
        Item {
            width: 1
            height: 200
        }

        Items.WizardSettingsRowItem {
            id: _blockComputerRow
            objectName: "blockComputerRow"

            width: parent.width
            visible: plan.rule.type === ZMMFTH.ruleType.JustBlock || plan.rule.type === ZMMFTH.ruleType.TimeLimit
            // Whole sentences: a translation cannot be put together from the English verb.
            text: _page.blockAllPrefix === "Limit" ? qsTr("Limit Computer") : qsTr("Block Computer")
            description: _page.blockAllPrefix === "Limit" ? qsTr("Limit your computer instead of just specific apps/websites.")
                                                          : qsTr("Block your computer instead of just specific apps/websites.")

            Items.WizardCheckBox {
                objectName: "blockComputerSwitch"

                Accessible.name: _blockComputerRow.text
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                enabled: !_page.planIsRunning
                checked: plan.blockingType === ZMMFP.blockingType.BlockComputer
                doSwitch: function(on) {
                    plan.blockingType = on ? ZMMFP.blockingType.BlockComputer : ZMMFP.blockingType.BlockTargets
                    _page.updateText()
                    _page.updateControlsRequested()
                    return true
                }
            }
        }
    }

    QtObject {
        id: _privateProperties

        function groupA(type) {
            return type === ZMMFTH.ruleType.JustBlock || type === ZMMFTH.ruleType.TimeLimit
        }

        function groupB(type) {
            return type === ZMMFTH.ruleType.LaunchLimit || type === ZMMFTH.ruleType.ScreenBreak
        }

        // A change of type between the two groups remembers or restores the blocking type.
        function setRuleType(type) {
            if (plan.rule.type !== type) {
                plan.rule.type = type
                handleRuleTypeChange(type)
            }
        }

        function handleRuleTypeChange(type) {
            if (groupA(_page.previousRuleType) && groupB(type)) {
                _page.origBlockingType = plan.blockingType
                plan.blockingType = type === ZMMFTH.ruleType.ScreenBreak ? ZMMFP.blockingType.BlockComputer
                                                                        : ZMMFP.blockingType.BlockTargets
            } else if (groupB(_page.previousRuleType) && groupA(type)) {
                plan.blockingType = _page.origBlockingType
            }
            _page.previousRuleType = type
        }

        function fillCards() {
            _cards.clear()
            const cards = [
                [qsTr("Stay Focused"), "focus_type_just_block_card_icon.svg", ZMMFTH.ruleType.JustBlock],
                [qsTr("Time Limit"), "focus_type_time_limit_card_icon.svg", ZMMFTH.ruleType.TimeLimit],
                [qsTr("Train Habits"), "focus_type_train_habits_card_icon.svg", ZMMFTH.ruleType.LaunchLimit],
                [qsTr("Screen Breaks"), "focus_type_break_card_icon.svg", ZMMFTH.ruleType.ScreenBreak]
            ]
            for (const card of cards)
                _cards.append({text: card[0], description: "", iconSource: "qrc:/resources/icons/" + card[1],
                               ruleType: card[2], checked: false})
        }

        function checkCurrent() {
            for (let i = 0; i < _cards.count; ++i)
                _cards.setProperty(i, "checked", _cards.get(i).ruleType === plan.rule.type)
        }

        function description(type, computer) {
            switch (type) {
            case ZMMFTH.ruleType.JustBlock:
                return computer ? qsTr("Block all access to your computer. Ideal for enforcing downtime like after work or for sleep.")
                                : qsTr("Completely block chosen websites or applications for pure, uninterrupted focus.")
            case ZMMFTH.ruleType.TimeLimit:
                return computer ? qsTr("Set a 'time budget' for using your computer, like 4 hours per day.")
                                : qsTr("Set a 'time budget' for distracting websites or applications, like 15 minutes per hour.")
            case ZMMFTH.ruleType.LaunchLimit:
                return qsTr("Build intentional habits by limiting how many times you can launch specific websites or applications each day.")
            case ZMMFTH.ruleType.ScreenBreak:
                return qsTr("Avoid burnout and eye strain by enforcing regular breaks away from your computer to recharge.")
            }
            return ""
        }
    }
}
