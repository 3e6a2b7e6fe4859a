import QtQuick
import QtTest
import QtQuick.Controls
import Zelmora.UI.Style as ZMUIS
import "../display/Frames.js" as Frames

// The onboarding wizard's steps over the real onboarding controller: the goal
// rule of step 0, the categories taken again after going back, the summary's
// switches and schedule overrides, and the day toggles by the first day of
// the week.
Item {
    id: _root

    width: 1000
    height: 1000

    Loader {
        id: _wizard

        anchors.fill: parent
        active: false
        source: "qrc:/QML/Zelmora/UI/Pages/OnboardingWizard/OnboardingWizard.qml"
    }

    TestCase {
        id: _case
        name: "OnboardingWizard"
        when: windowShown

        property int savedStartOfWeek: 0

        function initTestCase() { savedStartOfWeek = controllerSettings.startOfWeek }
        function cleanupTestCase() { controllerSettings.startOfWeek = savedStartOfWeek }

        function init() {
            controllerOnboarding.reset()
            controllerOnboarding.customDays = 62
            _wizard.active = true
            tryVerify(function() { return _wizard.status === Loader.Ready })
            Frames.drawn(_case, _wizard.item)
        }

        function cleanup() { _wizard.active = false }

        function item(name) {
            const found = findChild(_wizard.item, name)
            verify(found, name)
            return found
        }

        function next() {
            mouseClick(item("onboardingNextButton"))
            Frames.drawn(_case, _wizard.item)
        }

        function rowNames() {
            const rows = findChild(_wizard.item, "summaryList").model
            return rows.map(function(row) { return row.name })
        }

        function test_goalRule() {
            const button = item("onboardingNextButton")
            compare(button.enabled, false)
            compare(button.opacity, 0.5)
            verify(item("onboardingHint").visible)
            mouseClick(item("useCaseCard8"))
            compare(controllerOnboarding.selectedUseCases, 8)
            compare(button.enabled, true)
            compare(button.opacity, 1)
            verify(!item("onboardingHint").visible)
            mouseClick(item("useCaseCard8"))
            compare(controllerOnboarding.selectedUseCases, 0)
            compare(button.enabled, false)
            verify(item("onboardingHint").visible)
            next()
            compare(controllerOnboarding.currentStep, 0)
        }

        function test_categoriesTakenAgainAfterBack() {
            mouseClick(item("useCaseCard1"))
            next()
            compare(controllerOnboarding.currentStep, 1)
            compare(controllerOnboarding.selectedTargetCategories, 15)
            mouseClick(item("onboardingBackButton"))
            compare(controllerOnboarding.currentStep, 0)
            mouseClick(item("useCaseCard1"))
            mouseClick(item("useCaseCard32"))
            next()
            compare(controllerOnboarding.selectedTargetCategories, 16)
            next()
            next()
            compare(controllerOnboarding.currentStep, 3)
            compare(item("onboardingNextButton").text, "Create Plans")
            compare(rowNames(), ["Limit Gaming"])
            compare(item("summaryTargets32").text, "6 target(s)")
            compare(item("summaryLine").text, "1 plan(s) will be created. Toggle on to enable right away.")
        }

        // The count is part of the translated text, for the languages that put it elsewhere.
        function test_targetCountTranslated() {
            _wizard.active = false
            rig.markTranslations("SummaryStep")
            try {
                _wizard.active = true
                tryVerify(function() { return _wizard.status === Loader.Ready })
                Frames.drawn(_case, _wizard.item)
                mouseClick(item("useCaseCard32"))
                next()
                next()
                next()
                compare(item("summaryTargets32").text, "[ja]6 target(s)")
            } finally {
                rig.markTranslations("")
            }
        }

        function test_screenBreaksRowHasNoTargets() {
            mouseClick(item("useCaseCard8"))
            next()
            next()
            next()
            verify(!item("summaryTargets8").visible)
        }

        function test_summarySwitchesAndOverrides() {
            mouseClick(item("useCaseCard1"))
            mouseClick(item("useCaseCard2"))
            next()
            next()
            next()
            compare(rowNames(), ["Focus at Work", "Limit Social Media"])
            mouseClick(item("summarySwitch2"))
            verify(controllerOnboarding.isPlanEnabled(2))
            verify(!controllerOnboarding.isPlanEnabled(1))

            const combo = item("summaryCombo1")
            compare(combo.currentIndex, 0)
            combo.activated(2)
            compare(controllerOnboarding.planScheduleType(1), 3)
            compare(item("summaryCombo1").currentIndex, 2)
            compare(controllerOnboarding.planScheduleType(2), 0)

            // Custom hours: every row shows its text; the earlier override still holds for its row.
            mouseClick(item("onboardingBackButton"))
            mouseClick(item("scheduleCard2"))
            verify(item("customHoursPanel").visible)
            next()
            verify(item("summarySchedule2").visible)
            compare(item("summarySchedule2").text, "Custom hours")
            verify(!item("summaryCombo2").visible)
            verify(item("summaryCombo1").visible)
            compare(item("summaryCombo1").currentIndex, 2)

            // Back to always on: the override set to it is dropped, and the row follows the step again.
            mouseClick(item("onboardingBackButton"))
            mouseClick(item("scheduleCard0"))
            next()
            item("summaryCombo1").activated(0)
            compare(controllerOnboarding.planScheduleType(1), 0)
            controllerOnboarding.scheduleType = 1
            compare(controllerOnboarding.planScheduleType(1), 1)
        }

        function test_dayTogglesFollowTheFirstDayOfTheWeek_data() {
            return [
                {tag: "Sunday first", start: 0, first: "Sun", last: "Sat", lastBit: 64},
                {tag: "Monday first", start: 1, first: "Mon", last: "Sun", lastBit: 1}
            ]
        }

        function test_dayTogglesFollowTheFirstDayOfTheWeek(data) {
            controllerSettings.startOfWeek = data.start
            controllerOnboarding.currentStep = 2
            Frames.drawn(_case, _wizard.item)
            mouseClick(item("scheduleCard2"))
            compare(controllerOnboarding.scheduleType, 2)
            Frames.drawn(_case, _wizard.item)
            compare(item("dayToggle0").children[0].text, data.first)
            compare(item("dayToggle6").children[0].text, data.last)
            mouseClick(item("dayToggle6"))
            compare(controllerOnboarding.customDays, 62 | data.lastBit)
            verify(item("dayToggle6").chosen)
            mouseClick(item("dayToggle1"))
            compare(controllerOnboarding.customDays & (1 << ((data.start + 1) % 7)), 0)
        }

        function test_customHoursAreWholeHours() {
            controllerOnboarding.currentStep = 2
            Frames.drawn(_case, _wizard.item)
            mouseClick(item("scheduleCard2"))
            compare(controllerOnboarding.scheduleType, 2)
            const from = item("customStartSpinBox")
            compare(from.displayText, "09:00")
            from.increase()
            from.valueModified()
            compare(controllerOnboarding.customStartTime, 36000)
            controllerOnboarding.customEndTime = 6 * 3600
            compare(item("customEndSpinBox").displayText, "06:00")
        }

        // At the main window's smallest size the steps run below the fold:
        // each says so with its bar, and choosing Custom Hours brings the
        // editor beneath the cards into view.
        function test_smallWindowScrollsToCustomHours() {
            _root.height = 600
            try {
                controllerOnboarding.currentStep = 2
                Frames.drawn(_case, _wizard.item)
                const step = item("customHoursPanel").parent.parent.parent
                verify(step.contentHeight > step.height)
                const bar = step.ScrollBar.vertical
                verify(bar && bar.visible)
                compare(bar.contentItem.opacity, 1)
                compare(step.contentY, 0)
                mouseClick(item("scheduleCard2"))
                const lastDay = item("dayToggle6")
                tryVerify(function() {
                    const bottom = lastDay.mapToItem(step, 0, lastDay.height).y
                    return bottom > 0 && bottom <= step.height
                }, 2000, "the day toggles are scrolled into view")
                // The hour boxes wear the theme's spin box colours.
                compare(item("customStartSpinBox").backgroundColor, ZMUIS.ZelmoraTheme.numberSpinBoxBackgroundColor)
            } finally {
                _root.height = 1000
            }
        }
    }
}
