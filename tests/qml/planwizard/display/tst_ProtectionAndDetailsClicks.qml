import QtQuick
import QtTest
import Zelmora.Models.Plan as ZMMFP
import Zelmora.Models.PlanProtectionHandler as ZMMFPH
import Zelmora.Models.PlanRuleHandler as ZMMFTH
import ".."

// The Protection and Details steps as a user meets them on Xvfb: a running
// plan's protections changed through their menus and dialogs by pointer and
// keys, and a new plan named and set up on the last step.
Item {
    width: 1000
    height: 700

    WizardHost {
        id: _host

        test: _case
    }

    TestCase {
        id: _case

        name: "ProtectionAndDetailsClicks"
        when: windowShown

        function cleanup() {
            _host.closeWizard()
            wizardRig.clearPlans()
        }

        function item(name) {
            return findChild(_host.frame.currentPage, name)
        }

        function typeText(text) {
            for (const character of text)
                keyClick(character)
        }

        function pick(key, entry) {
            mouseClick(item(key + "ProtectionButton"))
            const menu = item(key + "ProtectionRow").menu
            tryVerify(function() { return menu.opened })
            mouseClick(menu.itemAt(entry))
            tryVerify(function() { return !menu.visible })
        }

        function opened(name) {
            const popup = item(name)
            tryVerify(function() { return popup.opened }, 5000, name)
            return popup
        }

        function test_protectionByPointerAndKeys() {
            const listed = wizardRig.addPlan("Guarded", ZMMFTH.ruleType.JustBlock, ZMMFP.planStatus.Active, ZMMFP.blockingType.BlockTargets)
            listed.protectionPause.type = ZMMFPH.protectionType.Password
            listed.protectionPause.password = "Secret"
            _host.open(wizardRig.indexOf(listed), 4)
            _host.settle()
            const plan = controllerPlanWizard.currentPlan
            pick("pause", 1)
            let check = opened("protectionCurrentPasswordDialog")
            let field = findChild(check, "currentPasswordField")
            tryVerify(function() { return field.activeFocus })
            // Escape is its Cancel: the protection stays.
            keyClick(Qt.Key_Escape)
            tryVerify(function() { return !check.visible })
            compare(plan.protectionPause.type, ZMMFPH.protectionType.Password)
            pick("pause", 1)
            check = opened("protectionCurrentPasswordDialog")
            field = findChild(check, "currentPasswordField")
            tryVerify(function() { return field.activeFocus })
            typeText("secret")
            keyClick(Qt.Key_Return)
            verify(findChild(check, "currentPasswordMessage").visible)
            verify(check.visible)
            compare(plan.protectionPause.type, ZMMFPH.protectionType.Password)
            keySequence(StandardKey.SelectAll)
            typeText("Secret")
            keyClick(Qt.Key_Return)
            tryVerify(function() { return !check.visible })
            compare(plan.protectionPause.type, ZMMFPH.protectionType.Random)
            compare(plan.protectionPause.randomLength, 8)
            verify(item("pauseLimitBox").visible)
            // The warning: Escape leaves the row, Ok makes it Enforced.
            pick("active", 3)
            let warning = opened("protectionEnforcedWarning")
            keyClick(Qt.Key_Escape)
            tryVerify(function() { return !warning.visible })
            compare(plan.protectionActive.type, ZMMFPH.protectionType.Unprotected)
            pick("active", 3)
            warning = opened("protectionEnforcedWarning")
            mouseClick(findButton(warning.footer, "Ok"))
            tryVerify(function() { return !warning.visible })
            compare(plan.protectionActive.type, ZMMFPH.protectionType.Enforced)
            verify(!item("activeDelayBox").visible)
        }

        function findButton(parent, text) {
            for (let i = 0; i < parent.children.length; ++i) {
                const child = parent.children[i]
                if (child.text === text && child.clicked !== undefined)
                    return child
                const found = findButton(child, text)
                if (found)
                    return found
            }
            return null
        }

        function test_detailsByPointerAndKeys() {
            _host.open(-1)
            _host.clickInPage("ruleTypeCard0")
            const plan = controllerPlanWizard.currentPlan
            _host.frame.currentPageIndex = ZMMFP.pages.Details
            _host.settle()
            const name = item("planNameField")
            tryVerify(function() { return name.activeFocus })
            typeText("  Writing mornings ")
            compare(plan.name, "Writing mornings")
            keyClick(Qt.Key_Down)
            typeText("Phone away ")
            compare(plan.description, "Phone away")
            keyClick(Qt.Key_Down)
            verify(item("notifyStatusBox").activeFocus)
            keyClick(Qt.Key_Space)
            verify(!plan.notifyStatus)
            keyClick(Qt.Key_Return)
            compare(_host.step(), ZMMFP.pages.Details)
            mouseClick(item("webPunisherBox"))
            verify(plan.webPunisherEnabled)
            const blocks = item("punisherMaxBlocksBox")
            tryVerify(function() { return blocks.visible })
            blocks.forceActiveFocus()
            keyClick(Qt.Key_Up)
            compare(plan.punisherMaxBlocks, 4)
        }
    }
}
