import QtQuick

// The Websites step until its own page: the page contract of a target step.
WizardStandInPage {
    property bool isBlockModel: true

    signal addTargetPageOpen()
    signal targetListPageOpen(bool isAppending)

    // Opens on the allow list for a non-zero sub-page.
    function loadPlan(subpage) {
        isBlockModel = !subpage
    }
    function addValues(type, values) {}
    function addValuesFromList(listIndex, isAppending) {}

    title: qsTr("Websites")
}
