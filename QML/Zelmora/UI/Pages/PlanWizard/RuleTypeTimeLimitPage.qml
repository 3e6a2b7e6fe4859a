import QtQuick

// Time Limit: how much time the plan allows in each interval. In harden-only
// mode the time can only be lowered.
RulePage {
    id: _page

    function loadPlan() {
        _editor.loadPlan()
    }

    title: qsTr("Plan Type (Time Limit)")

    // The rows lie on the page itself, not in its scrolling area.
    TimeRuleEditor {
        id: _editor

        anchors.fill: parent
        anchors.topMargin: 20
        anchors.rightMargin: 30
        goal: false
        planIsRunning: _page.planIsRunning
        hardenOnly: _page.hardenOnly

        ChangePlanTypeLink {
            visible: !_page.planIsRunning
            onClicked: _page.changeTypeRequested()
        }
    }
}
