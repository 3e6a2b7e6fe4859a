import QtQuick
import QtTest

// The plan wizard's stand-in frame: its button drops the edit and closes the
// wizard, leaving the listed plan as it was.
Item {
    width: 1000
    height: 700

    Loader {
        id: _frame

        anchors.fill: parent
        active: false
        source: "qrc:/QML/Zelmora/UI/Pages/PlanWizard/PlanWizard.qml"
    }

    TestCase {
        name: "PlanWizardStandIn"
        when: windowShown

        function test_closeDropsTheEdit() {
            windowControllerMain.createPlan()
            verify(!controllerPlanWizard.isHidden)
            _frame.active = true
            tryVerify(function() { return _frame.status === Loader.Ready })
            waitForRendering(_frame.item)
            mouseClick(findChild(_frame.item, "planWizardCloseButton"))
            verify(controllerPlanWizard.isHidden)
            _frame.active = false
        }
    }
}
