import QtQuick
import Zelmora.UI.Components.Advanced as ZMUICA
import "WizardFlags.js" as WizardFlags

// What every page of the Rule and Schedule steps shares: the two flags that
// restrict it, and the request to go back to the step's chooser.
ZMUICA.ZelmoraWizardPage {
    readonly property var plan: controllerPlanWizard.currentPlan
    readonly property bool planIsRunning: WizardFlags.planIsRunning(plan)
    readonly property bool hardenOnly: WizardFlags.hardenOnly(plan, windowControllerMain.controllerParseServer)

    signal changeTypeRequested()

    function loadPlan() {}
}
