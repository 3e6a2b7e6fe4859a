import QtQuick
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// The Details step until its own page: the plan's name, which Done needs.
WizardStandInPage {
    id: _page

    function loadPlan() {
        const plan = controllerPlanWizard.currentPlan
        plan.name = plan.name.trim()
        plan.description = plan.description.trim()
        _name.text = plan.name
    }

    title: qsTr("Plan Details")

    ZMUIC.ZelmoraPlanWizardTextField {
        id: _name
        objectName: "planNameField"

        width: Math.min(parent.width, 400)
        height: 34
        placeholderText: qsTr("Plan name")
        backgroundColor: ZMUIS.ZelmoraTheme.planWizardTextFieldBackgroundColor
        placeholderColor: ZMUIS.ZelmoraTheme.planWizardTextFieldPlaceholderColor
        textColor: ZMUIS.ZelmoraTheme.planWizardTextFieldTextColor
        indicatorColor: ZMUIS.ZelmoraTheme.planWizardTextFieldIndicatorColor
        onTextChanged: {
            if (controllerPlanWizard.currentPlan.name !== text.trim()) {
                controllerPlanWizard.currentPlan.name = text.trim()
                _wizardMainPage.checkDoneButton()
            }
        }
        onEnterPressed: _page.nextRequested()
    }
}
