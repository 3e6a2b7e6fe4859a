import QtQuick
import QtQuick.Window
import QtTest
import "qrc:/QML/MainForm" as MainForm

// The user's goals text and the two options: the toggle's four texts, every
// keystroke stored as typed, a text that came from the cloud shown and not
// stored or uploaded again, the check boxes mirroring the engine, and the
// question that asks for goals.
TestCase {
    id: _case

    name: "CoachContext"
    when: windowShown

    Component {
        id: _coachWindow

        MainForm.AICoachWindow {}
    }

    function windowWith(context) {
        anonymousUploader.saveSetting("windowGeometry", "")
        anonymousUploader.saveSetting("coachContext", context)
        const window = createTemporaryObject(_coachWindow, _case)
        window.show()
        waitForRendering(window.contentItem)
        return window
    }

    function item(window, name) {
        return findChild(window.contentItem, name)
    }

    function stored() {
        return anonymousUploader.loadSetting("coachContext", "")
    }

    function test_toggle_data() {
        return [
            {tag: "closed, empty", open: false, context: "", text: "▸ Add context"},
            {tag: "closed, with goals", open: false, context: "Less news", text: "▸ Edit context"},
            {tag: "open, empty", open: true, context: "", text: "▾ Add context"},
            {tag: "open, only spaces", open: true, context: "   ", text: "▾ Edit context"}
        ]
    }

    function test_toggle(data) {
        const window = windowWith(data.context)
        const toggle = item(window, "contextToggle")
        const field = item(window, "contextField")
        verify(!field.visible, "the field starts closed")
        if (data.open)
            mouseClick(toggle)
        compare(field.visible, data.open)
        compare(toggle.text, data.text)
        compare(item(window, "userContext").text, data.context)
        compare(stored(), data.context)
        // A second click closes an open field and opens a closed one.
        // Not so soon that the two clicks make a double click.
        mouseClick(toggle, toggle.width / 2, toggle.height / 2, Qt.LeftButton, Qt.NoModifier,
                   Qt.styleHints.mouseDoubleClickInterval + 50)
        compare(field.visible, !data.open)
    }

    function test_everyKeystrokeStoredAsTyped() {
        const window = windowWith("")
        mouseClick(item(window, "contextToggle"))
        window.requestActivate()
        tryVerify(() => window.active)
        const area = item(window, "userContext")
        area.forceActiveFocus()
        let typed = ""
        for (const key of [" ", "G", "y", "m", " ", "\n", " "]) {
            coachRig.typeInto(window, key)
            typed += key
            compare(area.text, typed)
            compare(stored(), typed)
        }
        coachRig.backspaceInto(window)
        compare(stored(), " Gym \n")
        compare(item(window, "contextToggle").text, "▾ Edit context")
    }

    function test_contextFromTheCloudShownNotStoredAgain() {
        verify(coachRig.readyCoach())
        const window = windowWith("Mornings for deep work")
        mouseClick(item(window, "contextToggle"))
        // The stored text reached the cloud first.
        tryVerify(() => coachRig.cloudContext() === "Mornings for deep work", 15000)
        verify(coachRig.syncCloudContext("Exams until June"))
        tryCompare(item(window, "userContext"), "text", "Exams until June", 10000)
        compare(stored(), "Exams until June")
        verify(!coachRig.contextUploadPending(), "the replaced text is not uploaded again")
    }

    function test_optionsMirrorTheEngine() {
        const window = windowWith("")
        const advanced = item(window, "advancedToggle")
        const options = item(window, "optionsRow")
        compare(advanced.text, "▸ Advanced")
        verify(!options.visible)
        mouseClick(advanced)
        compare(advanced.text, "▾ Advanced")
        verify(options.visible)
        const plans = item(window, "includePlansBox")
        const names = item(window, "hideNamesBox")
        compare(plans.text, "Include Plans (recommended)")
        compare(names.text, "Hide app, website & device names")

        const includePlans = anonymousUploader.includePlans
        const generalise = anonymousUploader.generaliseData
        compare(plans.checked, includePlans)
        compare(names.checked, generalise)
        mouseClick(plans)
        compare(anonymousUploader.includePlans, !includePlans)
        mouseClick(names)
        compare(anonymousUploader.generaliseData, !generalise)
        // The engine's own changes show too.
        anonymousUploader.includePlans = includePlans
        anonymousUploader.generaliseData = generalise
        compare(plans.checked, includePlans)
        compare(names.checked, generalise)
    }

    function test_goalsQuestion_data() {
        return [
            {tag: "Set context", button: 0, opensField: true},
            {tag: "Not now", button: 1, opensField: false}
        ]
    }

    function test_goalsQuestion(data) {
        const window = windowWith("")
        window.requestActivate()
        tryVerify(() => window.active)
        const dialog = findChild(window, "contextPromptDialog")
        dialog.open()
        tryVerify(() => dialog.opened)
        compare(dialog.title, "Help the coach understand your goals")
        compare(dialog.buttons.count, 2)
        compare([dialog.buttons.get(0).text, dialog.buttons.get(1).text], ["Set context", "Not now"])
        dialog.activateButton(data.button)
        tryVerify(() => !dialog.visible)
        compare(item(window, "contextField").visible, data.opensField)
        compare(item(window, "userContext").activeFocus, data.opensField)
    }
}
