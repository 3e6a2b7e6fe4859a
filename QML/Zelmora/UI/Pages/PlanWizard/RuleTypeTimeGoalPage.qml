import QtQuick

// Time Goal: the time to reach in each interval; a running plan keeps its goal.
RulePage {
    id: _page

    function loadPlan() {
        _editor.loadPlan()
    }

    title: qsTr("Plan Type (Time Goal)")

    // The rows lie on the page itself, not in its scrolling area.
    TimeRuleEditor {
        id: _editor

        anchors.fill: parent
        anchors.topMargin: 20
        anchors.rightMargin: 30
        goal: true
        planIsRunning: _page.planIsRunning
        hardenOnly: _page.hardenOnly

        ChangePlanTypeLink {
            visible: !_page.planIsRunning
            onClicked: _page.changeTypeRequested()
        }
    }
}
