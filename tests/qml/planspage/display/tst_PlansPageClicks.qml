import QtQuick
import QtQuick.Window
import QtTest
import "qrc:/QML/MainForm"

// The page in a real window on Xvfb, clicked: the three title buttons with
// and without room for another plan, the "Delete Plans" dialog's check
// boxes and buttons, and the right and left button on the no-plan text.
Item {
    id: _root

    width: 1100
    height: 700

    // The fades the pages' base finds in the document that holds the pages.
    NumberAnimation { id: showerAnimator; property: "opacity"; to: 1; duration: 0 }
    NumberAnimation { id: faderAnimator; property: "opacity"; to: 0; duration: 0 }

    Component {
        id: _pageComponent

        PlansPage {
            width: _root.width
            height: _root.height
        }
    }

    SignalSpy {
        id: _errors
        target: windowControllerMain
        signalName: "showError"
    }

    TestCase {
        id: _case

        name: "PlansPageClicks"
        when: windowShown

        property var page: null

        function child(name) { return findChild(page, name) }

        // The first visible item under root whose text is the given one.
        function byText(item, text) {
            if (!item)
                return null
            if (item.visible && item.text === text)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = byText(item.children[i], text)
                if (found)
                    return found
            }
            return null
        }

        // A dialog's own item tree: its content's parents up to the popup.
        function dialogRoot(dialog) {
            let item = dialog.contentItem
            while (item.parent && item.parent !== dialog.parent && item.parent.parent)
                item = item.parent
            return item
        }

        function init() {
            planRig.reloadFixture()
            windowControllerMain.controllerSettings.maxNumPlans = 0
            controllerTabs.currentTab = "Plans"
            page = createTemporaryObject(_pageComponent, _root)
            page.opacity = 1
            waitForRendering(page)
            _errors.clear()
        }

        function cleanup() {
            windowControllerMain.controllerSettings.maxNumPlans = 0
            if (controllerOnboarding.visible)
                controllerOnboarding.skip()
        }

        function cleanupTestCase() { planRig.reloadFixture() }

        function test_libraryOpensTheChooser() {
            const chooser = child("importPlanTemplate")
            mouseClick(child("importFromLibrary"))
            tryCompare(chooser, "visible", true)
            chooser.close()
        }

        function test_addPlan_data() {
            return [
                {tag: "room for a plan", limit: 0, errors: 0},
                {tag: "at the limit", limit: 3, errors: 1}
            ]
        }

        function test_addPlan(data) {
            windowControllerMain.controllerSettings.maxNumPlans = data.limit
            mouseClick(child("addPlanButton"))
            compare(_errors.count, data.errors)
            if (data.errors)
                compare(_errors.signalArguments[0][0], "You have reached your maximum number of plans!")
        }

        function test_quickSetup_data() {
            return [
                {tag: "room for a plan", limit: 0, shown: true, errors: 0},
                {tag: "at the limit", limit: 3, shown: false, errors: 1}
            ]
        }

        function test_quickSetup(data) {
            windowControllerMain.controllerSettings.maxNumPlans = data.limit
            mouseClick(child("quickSetupButton"))
            compare(controllerOnboarding.visible, data.shown)
            compare(_errors.count, data.errors)
        }

        // Deep Work and Reading are listed; Deep Work is unchecked by a
        // click, so only Reading is marked by "Delete Selected".
        function test_deleteDialog() {
            const dialog = child("deleteSelectDialog")
            dialog.populate()
            dialog.open()
            tryCompare(dialog, "opened", true)
            const tree = dialogRoot(dialog)
            const deepWork = byText(tree, "Deep Work")
            verify(deepWork)
            verify(deepWork.checked)
            mouseClick(deepWork)
            verify(!deepWork.checked)
            mouseClick(byText(tree, "Delete Selected"))
            tryCompare(dialog, "visible", false)
            const marked = []
            for (let i = 0; i < windowControllerMain.plans.count; ++i) {
                if (windowControllerMain.plans.get(i).shouldDelete)
                    marked.push(windowControllerMain.plans.get(i).name)
            }
            compare(marked, ["Reading"])
        }

        function test_deleteDialogCancel() {
            const dialog = child("deleteSelectDialog")
            dialog.populate()
            dialog.open()
            tryCompare(dialog, "opened", true)
            mouseClick(byText(dialogRoot(dialog), "Cancel"))
            tryCompare(dialog, "visible", false)
            for (let i = 0; i < windowControllerMain.plans.count; ++i)
                verify(!windowControllerMain.plans.get(i).shouldDelete)
        }

        // The right button opens the plan file import (its file dialog is
        // closed by the rig); the left one does not.
        function test_noPlanTextRightClick() {
            planRig.clearPlans()
            const text = child("noPlanText")
            tryCompare(text, "visible", true)
            verify(!child("listHandler").visible)
            mouseClick(text, text.width / 2, text.height - 10, Qt.LeftButton)
            compare(planRig.modalTitle(), "")
            planRig.closeNextModal()
            mouseClick(text, text.width / 2, text.height - 10, Qt.RightButton)
            compare(planRig.modalTitle(), "Import plan from")
        }
    }
}
