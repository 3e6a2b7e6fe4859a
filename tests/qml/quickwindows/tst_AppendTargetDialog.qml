import QtQuick
import QtTest
import Zelmora.Models.PlanRuleHandler as ZMMFTH
import Zelmora.UI.Windows as ZMUIW

// The quick add on a real plan's target lists: the types each list offers,
// the match a type brings, the number each match stores, what Accept
// commits and records, and a target the list refuses.
Item {
    id: _root

    width: 1000
    height: 700

    Component {
        id: _dialogComponent

        ZMUIW.AppendTargetDialog {}
    }

    // A window of its own, as the program's screens are, whose engine a new
    // language reaches.
    Component {
        id: _windowComponent

        Window {
            property alias dialog: _windowDialog

            width: 600
            height: 400

            ZMUIW.AppendTargetDialog {
                id: _windowDialog
            }
        }
    }

    SignalSpy {
        id: _errors

        target: windowControllerMain
        signalName: "showError"
    }

    TestCase {
        name: "AppendTargetDialog"
        when: windowShown

        property var dialog: null
        property var plan: null

        function child(name) { return findChild(dialog.contentItem, name) }
        function typeBox() { return child("appendTargetType") }
        function matchBox() { return child("appendTargetMatch") }
        function planIndex() { return windowControllerMain.planIndexById(plan.uuid) }
        function accept() { dialog.activateButton(dialog.buttonIndexByRole(0)) }

        function init() {
            quickRig.clearPlans()
            quickRig.recordEvents()
            plan = quickRig.addQuickPlan("Targets", ZMMFTH.ruleType.JustBlock)
            dialog = createTemporaryObject(_dialogComponent, _root)
            _errors.clear()
        }

        function cleanup() {
            const chooser = findChild(dialog, "appendTargetFileChooser")
            if (chooser && chooser.visible)
                chooser.reject()
        }

        // Typed and chosen as a user does, then Accept.
        function add(value, matchIndex) {
            dialog.show(planIndex(), "websites", true)
            tryCompare(dialog, "opened", true)
            child("appendTargetValue").text = value
            if (matchIndex !== undefined)
                matchBox().currentIndex = matchIndex
            accept()
            tryCompare(dialog, "visible", false)
        }

        function test_firstOpening_data() {
            return [
                {tag: "website block list", list: "websites", block: true, title: "Quick Add to Blacklist",
                 types: ["URL", "Title"], width: 150, match: "Contains"},
                {tag: "application allow list", list: "applications", block: false, title: "Quick Add to Whitelist",
                 types: ["Application Name", "Process Name", "Process Path", "Window Title", "Window Class",
                         "Program Signature", "Folder Location"], width: 180, match: "Exact"}
            ]
        }

        function test_firstOpening(data) {
            dialog.show(planIndex(), data.list, data.block)
            tryCompare(dialog, "opened", true)
            compare(dialog.title, data.title)
            compare(typeBox().model, data.types)
            compare(typeBox().currentText, data.types[0])
            compare(typeBox().width, data.width)
            compare(matchBox().currentText, data.match)
            compare(child("appendTargetValue").text, "")
        }

        // The choosers draw the stored words in the chosen language and still
        // add the stored words to the list.
        function test_wordsInTheChosenLanguage() {
            windowControllerMain.languageController.setLocaleRequest("ja")
            try {
                dialog.show(planIndex(), "websites", true)
                tryCompare(dialog, "opened", true)
                typeBox().currentIndex = 1
                matchBox().currentIndex = 2
                compare(typeBox().contentItem.text, "タイトル")
                compare(matchBox().contentItem.text, "前方一致")
                child("appendTargetValue").text = "Live stream"
                accept()
                tryCompare(dialog, "visible", false)
                const list = plan.websitesHandler
                const last = list.getTargetListCount(true) - 1
                compare(list.getTargetType(true, last) + "|" + list.getTargetName(true, last) + "|" + list.getMatchType(true, last),
                        "Title|Live stream|3")
            } finally {
                windowControllerMain.languageController.setLocaleRequest("en")
            }
        }

        function test_typeBringsItsMatch_data() {
            return [
                {tag: "Window Class", type: 4, match: "Exact"},
                {tag: "Window Title", type: 3, match: "Contains"},
                {tag: "Program Signature", type: 5, match: "Exact"},
                {tag: "Folder Location", type: 6, match: "Contains"},
                {tag: "Process Name", type: 1, match: "Exact"}
            ]
        }

        function test_typeBringsItsMatch(data) {
            dialog.show(planIndex(), "applications", true)
            matchBox().currentIndex = 4
            typeBox().currentIndex = data.type
            compare(matchBox().currentText, data.match)
        }

        function test_storedMatchTypes_data() {
            return [
                {tag: "Contains", index: 0, stored: 0},
                {tag: "Exact", index: 1, stored: 2},
                {tag: "Starts With", index: 2, stored: 3},
                {tag: "Ends With", index: 3, stored: 4},
                {tag: "Regex", index: 4, stored: 1}
            ]
        }

        // Stored trimmed with the number of its match, committed and recorded
        // with the type and the value.
        function test_storedMatchTypes(data) {
            add("  news.example.com ", data.index)
            const list = plan.websitesHandler
            compare(list.getTargetListCount(true), 1)
            compare(list.getTargetName(true, 0), "news.example.com")
            compare(list.getTargetType(true, 0), "URL")
            compare(list.getMatchType(true, 0), data.stored)
            compare(quickRig.commits(plan.uuid), 1)
            const events = quickRig.events("Append to blacklist")
            compare(events.length, 1)
            compare(events[0].data, "")
            compare(events[0].appName, "URL")
            compare(events[0].processName, "news.example.com")
        }

        // Reopening clears the value and takes the first type again; the
        // match stays, for the type did not change.
        function test_reopening() {
            dialog.show(planIndex(), "websites", true)
            child("appendTargetValue").text = "draft"
            matchBox().currentIndex = 4
            dialog.reject()
            tryCompare(dialog, "visible", false)
            compare(plan.websitesHandler.getTargetListCount(true), 0)
            dialog.show(planIndex(), "websites", true)
            compare(child("appendTargetValue").text, "")
            compare(typeBox().currentIndex, 0)
            compare(matchBox().currentText, "Regex")
        }

        function test_nothingToAdd_data() {
            return [{tag: "a blank value", value: "   ", row: 0}, {tag: "no plan", value: "news.example.com", row: -1}]
        }

        function test_nothingToAdd(data) {
            dialog.show(data.row < 0 ? -1 : planIndex(), "websites", true)
            child("appendTargetValue").text = data.value
            accept()
            tryCompare(dialog, "visible", false)
            compare(plan.websitesHandler.getTargetListCount(true), 0)
            compare(quickRig.commits(plan.uuid), 0)
            compare(quickRig.events("Append to blacklist").length, 0)
            compare(_errors.count, 0)
        }

        function test_refused_data() {
            return [
                {tag: "already in the block list", block: true, first: "news.example.com", value: "news.example.com",
                 event: "Append to blacklist", says: "is already in this list."},
                {tag: "too broad to allow", block: false, first: "", value: "*", event: "Append to whitelist",
                 says: "is too broad for the whitelist"}
            ]
        }

        // The user is told why, and nothing is committed or recorded.
        function test_refused(data) {
            if (data.first !== "")
                plan.websitesHandler.appendTarget(data.block, "URL", data.first, 0)
            dialog.show(planIndex(), "websites", data.block)
            child("appendTargetValue").text = data.value
            accept()
            tryCompare(dialog, "visible", false)
            compare(plan.websitesHandler.getTargetListCount(data.block), data.first !== "" ? 1 : 0)
            compare(_errors.count, 1)
            verify(_errors.signalArguments[0][0].indexOf(data.says) >= 0, _errors.signalArguments[0][0])
            compare(quickRig.commits(plan.uuid), 0)
            compare(quickRig.events(data.event).length, 0)
        }

        function test_buttonsFollowTheLanguage() {
            const win = createTemporaryObject(_windowComponent, null)
            win.show()
            const buttons = win.dialog.buttons
            win.dialog.show(planIndex(), "websites", true)
            tryCompare(win.dialog, "opened", true)
            try {
                languages.setLocaleRequest("de")
                compare([buttons.get(0).text, buttons.get(1).text], ["Abbrechen", "Übernehmen"])
            } finally {
                languages.setLocaleRequest("en")
            }
            compare([buttons.get(0).text, buttons.get(1).text], ["Cancel", "Accept"])
            compare(buttons.get(1).showAfterClick, true)
        }

        // "Process Path" opens the file chooser, which offers every file: a
        // chosen file's path fills the value, a cancel keeps it.
        function test_processPathChoosesAFile() {
            dialog.show(planIndex(), "applications", true)
            tryCompare(dialog, "opened", true)
            child("appendTargetValue").text = "kept"
            const chooser = findChild(dialog, "appendTargetFileChooser")
            typeBox().currentIndex = 2
            compare(matchBox().currentText, "Contains")
            tryCompare(chooser, "visible", true)
            compare(chooser.title, "Choose a file")
            compare(chooser.nameFilters, ["All files (*)"])
            chooser.reject()
            tryCompare(chooser, "visible", false)
            compare(child("appendTargetValue").text, "kept")
            // The next time a file is picked in its list, as a user picks it.
            const path = quickRig.lonelyFile("editor")
            typeBox().currentIndex = 0
            typeBox().currentIndex = 2
            tryCompare(chooser, "visible", true)
            chooser.currentFolder = "file://" + path.substring(0, path.lastIndexOf("/"))
            let entry = null
            tryVerify(function() {
                entry = findChild(_root.Window.window.contentItem, "fileDialogDelegate0")
                return entry !== null && entry.visible && String(entry.file).endsWith("/editor")
            })
            mouseClick(entry)
            tryCompare(chooser, "selectedFile", "file://" + path)
            chooser.accept()
            tryCompare(child("appendTargetValue"), "text", path)
        }
    }
}
