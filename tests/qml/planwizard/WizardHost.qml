import QtQuick
import QtTest

// The main window's share of the plan wizard: a loader that holds a new
// frame while the wizard is shown, and the helpers the cases share.
Item {
    id: _host

    // The running case, whose checks the helpers make.
    property TestCase test: null
    readonly property var frame: _loader.item

    // Opens the plan of the list at its index (-1: a new plan) and waits for its frame.
    function open(index, page, subpage) {
        if (index < 0)
            windowControllerMain.createPlan()
        else
            windowControllerMain.editPlan(index, page === undefined ? 0 : page, subpage === undefined ? 0 : subpage)
        test.tryVerify(function() { return _loader.status === Loader.Ready && frame !== null })
        return frame
    }

    function pageName() {
        return frame && frame.currentPage ? frame.currentPage.objectName : "none"
    }

    function step() {
        return frame ? frame.currentPageIndex : 0
    }

    function button(name) {
        return test.findChild(frame, name)
    }

    // The page stack takes no input while a page rises into place, and
    // Next waits until the step has reached the screen.
    function settle() {
        const stack = button("planWizardMainStack")
        test.tryVerify(function() { return !stack.busy && frame.stepDrawn })
    }

    function click(name) {
        settle()
        const item = button(name)
        test.verify(item !== null, name)
        test.mouseClick(item)
    }

    function clickInPage(name) {
        settle()
        const item = test.findChild(frame.currentPage, name)
        test.verify(item !== null, name)
        reveal(item)
        test.mouseClick(item)
    }

    // Scrolls the page until the item lies in view, as a user does before a click.
    function reveal(item) {
        let view = item.parent
        while (view && view.contentY === undefined)
            view = view.parent
        if (!view)
            return
        const y = item.mapToItem(view.contentItem, 0, 0).y
        if (y < view.contentY || y + item.height > view.contentY + view.height)
            view.contentY = Math.max(0, Math.min(y - 20, view.contentHeight - view.height))
    }

    // Touches the edited plan until the controller counts a change (it
    // starts counting a moment after the wizard opens).
    function makeChange() {
        test.tryVerify(function() {
            controllerPlanWizard.currentPlan.punisherMaxBlocks += 1
            return controllerPlanWizard.hasChanges
        })
    }

    function closeWizard() {
        if (!controllerPlanWizard.isHidden)
            controllerPlanWizard.revertPlan()
        test.tryVerify(function() { return _loader.item === null })
    }

    anchors.fill: parent

    Loader {
        id: _loader

        anchors.fill: parent
        active: !controllerPlanWizard.isHidden
        source: "qrc:/QML/Zelmora/UI/Pages/PlanWizard/PlanWizard.qml"
    }
}
