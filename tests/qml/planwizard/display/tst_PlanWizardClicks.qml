import QtQuick
import QtTest
import Zelmora.Models.Plan as ZMMFP
import Zelmora.Models.PlanRuleHandler as ZMMFTH
import Zelmora.Models.PlanScheduleHandler as ZMMFPSH
import ".."

// A new plan made as a user makes it, with the pointer and the keyboard on
// Xvfb: a time limit typed into its fields, the steps walked with Next, the
// name typed on the last step, and Done; the saved plan read back from the list.
Item {
    width: 1000
    height: 700

    // What lies beneath the wizard, as the main form does.
    MouseArea {
        id: _beneath

        property int clicks: 0

        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: ++clicks
    }

    WizardHost {
        id: _host

        test: _case
    }

    TestCase {
        id: _case

        name: "PlanWizardClicks"
        when: windowShown

        function cleanup() {
            _host.closeWizard()
            wizardRig.clearPlans()
        }

        function typeInto(name, text) {
            _host.settle()
            const field = findChild(_host.frame.currentPage, name)
            mouseClick(field)
            keySequence(StandardKey.SelectAll)
            for (const character of text)
                keyClick(character)
            keyClick(Qt.Key_Return)
        }

        function test_newTimeLimitPlan() {
            _host.open(-1)
            _host.clickInPage("ruleTypeCard1")
            _host.click("planWizardNextButton")
            compare(_host.pageName(), "ruleTypeTimeLimit")
            typeInto("allowedHoursField", "2")
            typeInto("allowedMinutesField", "30")
            const rule = controllerPlanWizard.currentPlan.rule
            compare(rule.limitAllowed, 150 * 60)
            // The interval grew to hold the time.
            compare(rule.limitPeriod, 150 * 60)
            _host.click("planWizardNextButton")
            compare(_host.pageName(), "websites_page")
            _host.click("planWizardNextButton")
            _host.click("planWizardNextButton")
            compare(_host.pageName(), "scheduleTypeSelection")
            _host.clickInPage("scheduleModeCard0")
            _host.click("planWizardNextButton")
            compare(_host.pageName(), "scheduleTypeQuick")
            _host.click("planWizardNextButton")
            _host.click("planWizardNextButton")
            compare(_host.step(), ZMMFP.pages.Details)
            verify(!_host.frame.enableDoneButton)
            _host.settle()
            mouseClick(findChild(_host.frame.currentPage, "planNameField"))
            for (const character of "Evening limit")
                keyClick(character)
            tryVerify(function() { return _host.frame.enableDoneButton })
            tryCompare(_host.button("planWizardDoneButton"), "opacity", 1)
            _host.click("planWizardDoneButton")
            tryVerify(function() { return controllerPlanWizard.isHidden })
            const saved = wizardRig.planNamed("Evening limit")
            verify(saved !== null)
            compare(saved.rule.type, ZMMFTH.ruleType.TimeLimit)
            compare(saved.rule.limitAllowed, 150 * 60)
            compare(saved.schedule.style, ZMMFPSH.scheduleStyle.Quick)
            compare(saved.planStatus, ZMMFP.planStatus.Disabled)
        }

        // Clicks on the frame never reach what lies beneath it.
        function test_frameTakesEveryClick() {
            _host.open(-1)
            _host.settle()
            mouseClick(_host.frame, _host.frame.width / 2, _host.frame.height - 20, Qt.LeftButton)
            mouseClick(_host.frame, _host.frame.width / 2, _host.frame.height - 20, Qt.RightButton)
            mouseClick(_host.frame, 20, _host.frame.height / 2, Qt.LeftButton)
            compare(_beneath.clicks, 0)
            _host.closeWizard()
            mouseClick(_beneath, 20, 20)
            compare(_beneath.clicks, 1)
        }
    }
}
