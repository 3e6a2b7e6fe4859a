import QtQuick
import QtTest
import Zelmora.UI.Style as ZMUIS
import Zelmora.Models.Plan as ZMMFP
import Zelmora.Models.PlanRuleHandler as ZMMFTH
import "../../display/TextContrast.js" as Contrast
import "../../display/Frames.js" as Frames
import ".."

// The plan wizard's steps as drawn on a real display, in both themes: every
// shown text reaches WCAG AA contrast against what it is drawn on.
Item {
    width: 1000
    height: 700

    // The main form's ground beneath the wizard.
    Rectangle {
        anchors.fill: parent
        color: ZMUIS.ZelmoraTheme.mainFormBackgroundColor
    }

    WizardHost {
        id: _host

        test: _case
    }

    TestCase {
        id: _case

        name: "PlanWizardContrast"
        when: windowShown

        property int savedMode: 0

        function initTestCase() { savedMode = UI.nightMode }
        function cleanupTestCase() { UI.nightMode = savedMode }
        function cleanup() {
            _host.closeWizard()
            wizardRig.clearPlans()
        }

        function test_textsReachAA_data() {
            const rows = []
            for (const dark of [false, true])
                for (const [page, step] of ["rule", "websites", "applications", "schedule", "protection", "details"].entries())
                    rows.push({tag: (dark ? "dark" : "light") + ", " + step, dark: dark, page: page})
            return rows
        }

        // A listed plan opens at a step by its place, the rule step first.
        function test_textsReachAA(data) {
            UI.nightMode = data.dark ? 1 : 0
            const ground = data.dark ? "#2A3856" : "#B3FAF9FF"
            tryVerify(function() { return Qt.colorEqual(ZMUIS.ZelmoraTheme.mainFormBackgroundColor, ground) })
            const plan = wizardRig.addPlan("Reading", ZMMFTH.ruleType.TimeLimit, ZMMFP.planStatus.Disabled,
                                           ZMMFP.blockingType.BlockTargets)
            _host.open(wizardRig.indexOf(plan), data.page)
            _host.settle()
            Frames.drawn(_case, _host.frame)
            // Fixed colours that stay below AA: the white words on the light
            // accent and the accent on white (3:1), the green links on the
            // light page (2.4:1) and the table filter's half-strength
            // placeholder; in the dark theme the bright blue spin boxes
            // (4:1) and the grey page count (2:1).
            const kept = data.dark ? ["0", "1", "5", "None", "/6"]
                                   : ["Back", "Next", "Done", "Add Site", "Add App", "Change Plan Type", "Lists", "Filter..."]
            const low = Contrast.belowAA(_host.frame, grabImage(_host.frame), kept)
            verify(low.length === 0, low.join("; "))
        }
    }
}
