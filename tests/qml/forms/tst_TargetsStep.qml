import QtQuick
import QtQuick.Controls
import QtTest
import Zelmora.UI.Pages.OnboardingWizard
import "../display/Frames.js" as Frames

// The onboarding targets page on the real onboarding controller: the rows
// shown from its category bits, one flip per click on the check box or on
// the row, and the custom sites written back as typed.
Item {
    id: _root

    width: 900
    height: 700

    Component {
        id: _page

        TargetsStep {
            width: 900
            height: 700
        }
    }

    TestCase {
        id: _case
        name: "TargetsStep"
        when: windowShown

        function cleanup() {
            controllerOnboarding.selectedTargetCategories = 0
            controllerOnboarding.customUrls = ""
        }

        function checkBox(page, flag) {
            return findChild(findChild(page, "categoryRow" + flag), "checkBox")
        }

        function test_rowsFollowTheController() {
            controllerOnboarding.selectedTargetCategories = 5
            const page = createTemporaryObject(_page, _root)
            const checked = [1, 2, 4, 8, 16, 32].filter(flag => checkBox(page, flag).checked)
            compare(checked, [1, 4])
            compare(findChild(page, "categoryRow1").text, "Social Media")
            compare(findChild(page, "categoryRow4").text, "News")
            verify(findChild(page, "categoryRow1").color.a > 0)
            compare(findChild(page, "categoryRow2").color.a, 0)
            controllerOnboarding.selectedTargetCategories = 63
            verify([1, 2, 4, 8, 16, 32].every(flag => checkBox(page, flag).checked))
            controllerOnboarding.selectedTargetCategories = 0
            verify([1, 2, 4, 8, 16, 32].every(flag => !checkBox(page, flag).checked))
        }

        function test_clicksFlipOnce() {
            controllerOnboarding.selectedTargetCategories = 5
            const page = createTemporaryObject(_page, _root)
            Frames.drawn(_case, page)
            // On the check box: once, not twice.
            mouseClick(checkBox(page, 16))
            compare(controllerOnboarding.selectedTargetCategories, 21)
            verify(checkBox(page, 16).checked)
            // On the row's body, away from the box.
            const row = findChild(page, "categoryRow16")
            mouseClick(row, row.width - 20, row.height / 2)
            compare(controllerOnboarding.selectedTargetCategories, 5)
            verify(!checkBox(page, 16).checked)
            // Bits the page does not show stay as they were.
            controllerOnboarding.selectedTargetCategories = 64 | 5
            mouseClick(checkBox(page, 1))
            compare(controllerOnboarding.selectedTargetCategories, 64 | 4)
            // Space on a focused check box flips it the same way.
            checkBox(page, 32).forceActiveFocus()
            keyClick(Qt.Key_Space)
            compare(controllerOnboarding.selectedTargetCategories, 64 | 32 | 4)
        }

        function test_customSitesWrittenAsTyped() {
            controllerOnboarding.customUrls = "one.example"
            const page = createTemporaryObject(_page, _root)
            const area = findChild(page, "customUrlsArea")
            compare(area.text, "one.example")
            area.forceActiveFocus()
            area.cursorPosition = area.length
            keyClick(",")
            keyClick(Qt.Key_Space)
            keyClick("b")
            compare(controllerOnboarding.customUrls, "one.example, b")
            area.selectAll()
            keyClick(Qt.Key_Delete)
            compare(controllerOnboarding.customUrls, "")
            controllerOnboarding.customUrls = "from.elsewhere"
            compare(area.text, "from.elsewhere")
        }

        function test_columnWidth_data() {
            return [
                {tag: "wide page", width: 900, column: 600},
                {tag: "narrow page", width: 450, column: 450}
            ]
        }

        function test_columnWidth(data) {
            const page = createTemporaryObject(_page, _root, {width: data.width})
            const column = findChild(page, "column")
            compare(column.width, data.column)
            compare(column.x, (data.width - data.column) / 2)
            const description = findChild(findChild(page, "categoryRow1"), "description")
            compare(description.elide, Text.ElideRight)
            if (data.width < 600)
                tryVerify(() => description.truncated)
        }
    }
}
