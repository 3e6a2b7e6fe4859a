import QtQuick

// Stay Focused: the plan blocks its targets while it is active; nothing to set.
RulePage {
    id: _page

    title: qsTr("Plan Type (Stay Focused)")

    contentItem: Column {
        width: _page.width - 30
        spacing: 40

        RuleHeaderText {
            text: qsTr("This plan will simply block your chosen apps/sites, whenever it is active.")
        }

        ChangePlanTypeLink {
            visible: !_page.planIsRunning
            onClicked: _page.changeTypeRequested()
        }
    }
}
