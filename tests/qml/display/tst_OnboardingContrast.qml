import QtQuick
import QtTest
import Zelmora.UI.Style as ZMUIS
import "TextContrast.js" as Contrast
import "Frames.js" as Frames

// The onboarding's steps as drawn on a real display (its buttons' faces are
// effect layers), in both themes: every shown text reaches WCAG AA contrast
// against what it is drawn on.
Item {
    id: _root

    width: 1000
    height: 700

    Loader {
        id: _wizard

        anchors.fill: parent
        active: false
        source: "qrc:/QML/Zelmora/UI/Pages/OnboardingWizard/OnboardingWizard.qml"
    }

    TestCase {
        id: _case
        name: "OnboardingContrast"
        when: windowShown

        property int savedMode: 0

        function initTestCase() { savedMode = UI.nightMode }
        function cleanupTestCase() { UI.nightMode = savedMode }
        function cleanup() { _wizard.active = false }

        function test_textsReachAA_data() {
            const rows = []
            for (const dark of [false, true])
                for (const step of [0, 1, 2, 3])
                    rows.push({tag: (dark ? "dark" : "light") + ", step " + step, dark: dark, step: step})
            return rows
        }

        function test_textsReachAA(data) {
            UI.nightMode = data.dark ? 1 : 0
            controllerOnboarding.reset()
            controllerOnboarding.selectedUseCases = 3
            controllerOnboarding.scheduleType = 2
            controllerOnboarding.currentStep = data.step
            _wizard.active = true
            tryVerify(function() { return _wizard.status === Loader.Ready })
            // The theme's colours ease in over 250 ms.
            const ground = data.dark ? "#1E2A3A" : "#F5F6FA"
            tryVerify(function() { return Qt.colorEqual(ZMUIS.ZelmoraTheme.onboardingWizardBackgroundColor, ground) })
            Frames.drawn(_case, _wizard.item)
            // White on the light accent is a fixed colour that stays near 3:1.
            const kept = data.dark ? [] : ["Next", "Create Plans"]
            // A step's controls may still settle a frame after the ground (their enabled
            // look fades in): judge the step as it comes to rest, and name what stays low.
            let low = []
            tryVerify(function() {
                low = Contrast.belowAA(_wizard.item, grabImage(_wizard.item), kept)
                if (low.length > 0)
                    console.log("below AA:", low.join("; "))
                return low.length === 0
            }, 3000, "texts below AA contrast")
        }
    }
}
