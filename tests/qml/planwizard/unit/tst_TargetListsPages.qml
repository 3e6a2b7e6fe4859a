import QtQuick
import QtQuick.Controls
import QtTest
import Zelmora.Models.Plan as ZMMFP
import Zelmora.Models.PlanRuleHandler as ZMMFTH
import ".."

// The lists pages over the real wizard frame: the predefined groups of the
// main controller chosen, made, removed and appended to (stored in
// settings.ini at once), and Done copying a group into the plan or out of it.
Item {
    width: 1000
    height: 700

    WizardHost {
        id: _host

        test: _case
    }

    TestCase {
        id: _case

        name: "TargetListsPages"
        when: windowShown

        property var overlay: null

        function cleanup() {
            overlay = null
            _host.closeWizard()
            wizardRig.clearPlans()
            wizardRig.clearGroups()
        }

        function part(name) {
            return findChild(overlay, name)
        }

        function groups(apps) {
            return apps ? windowControllerMain.predefinedAppsHandlers : windowControllerMain.predefinedSitesHandlers
        }

        function addGroup(apps, name, targets) {
            verify(windowControllerMain.appendPredefinedHandler(apps, name))
            const list = groups(apps)
            for (const t of targets)
                list[list.length - 1].appendTarget(true, t[0], t[1], t[2])
        }

        // The step of a listed plan, and its lists page from the Lists menu entry.
        function openLists(apps, entry, setup) {
            const plan = wizardRig.addPlan("Listing", ZMMFTH.ruleType.JustBlock, ZMMFP.planStatus.Disabled, ZMMFP.blockingType.BlockTargets)
            if (setup)
                setup(apps ? plan.applicationsHandler : plan.websitesHandler)
            _host.open(wizardRig.indexOf(plan), apps ? 2 : 1)
            _host.settle()
            const page = _host.frame.currentPage
            mouseClick(findChild(page, "listsLink"))
            tryVerify(function() { return findChild(page, "listsMenu").opened })
            mouseClick(findChild(page, entry))
            const overlays = _host.button("planWizardOverlayStack")
            tryVerify(function() { return overlays.depth === 1 && !overlays.busy })
            overlay = overlays.currentItem
            return apps ? controllerPlanWizard.currentPlan.applicationsHandler : controllerPlanWizard.currentPlan.websitesHandler
        }

        function choices() {
            const box = part("groupBox")
            const texts = []
            for (let i = 0; i < box.count; ++i)
                texts.push(box.textAt(i))
            return texts
        }

        function choose(index) {
            part("groupBox").currentIndex = index
        }

        function rows() {
            const model = part("groupTargetsTable").model
            const out = []
            for (let i = 0; i < model.count; ++i) {
                const cells = model.get(i).data
                out.push(cells.get(0).value + "|" + cells.get(1).value + "|" + cells.get(2).value)
            }
            return out
        }

        function values(handler, isBlock) {
            const out = []
            for (let i = 0; i < handler.getTargetListCount(isBlock); ++i)
                out.push(handler.getTargetType(isBlock, i) + "|" + handler.getTargetName(isBlock, i) + "|" + handler.getMatchType(isBlock, i))
            return out
        }

        // The "Append+" menu opened, and its entry of that text.
        function appendEntry(text) {
            const menu = part("appendMenu")
            mouseClick(part("appendLink"))
            tryVerify(function() { return menu.opened })
            for (let i = 0; i < menu.count; ++i) {
                if (menu.itemAt(i).text === text)
                    return menu.itemAt(i)
            }
            return null
        }

        function appendEntries() {
            const menu = part("appendMenu")
            const texts = []
            for (let i = 0; i < menu.count; ++i)
                texts.push(menu.itemAt(i).text)
            return texts
        }

        function accept(dialog) {
            dialog.activateButton(dialog.buttonIndexByRole(DialogButtonBox.AcceptRole))
        }

        function overlayOpen() {
            return _host.button("planWizardOverlayStack").depth === 1
        }

        function test_choiceAndTable_data() {
            return [{tag: "load", entry: "loadListEntry", editing: true},
                    {tag: "edit", entry: "editListsEntry", editing: true},
                    {tag: "unload", entry: "unloadListEntry", editing: false}]
        }

        // "None" and the groups in order; a group's targets by match name; editing only while loading.
        function test_choiceAndTable(data) {
            addGroup(false, "Social", [["URL", "social.example.com", 3], ["Title", "Photo feed", 0], ["URL", "^feed", 1], ["URL", "odd", 7]])
            addGroup(false, "Shopping", [["URL", "shop.example.org", 0]])
            openLists(false, data.entry)
            compare(overlay.isAppending, data.editing)
            compare(choices(), ["None", "Social", "Shopping"])
            compare(part("groupBox").currentIndex, 0)
            compare(rows(), [])
            verify(part("addListButton").visible)
            verify(!part("removeListButton").visible && !part("appendLink").visible)
            choose(1)
            compare(rows(), ["URL|social.example.com|Starts With", "Title|Photo feed|Contains", "URL|^feed|Regex", "URL|odd|Contains"])
            compare(part("removeListButton").visible, data.editing)
            compare(part("appendLink").visible, data.editing)
            choose(2)
            compare(rows(), ["URL|shop.example.org|Contains"])
            choose(0)
            compare(rows(), [])
        }

        // The texts the table draws, row by row.
        function drawnTexts(item, out) {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (!child.visible)
                    continue
                if (child instanceof Text && child.text !== "")
                    out.push(child.text)
                drawnTexts(child, out)
                if (child.contentItem && child.contentItem.parent === child)
                    drawnTexts(child.contentItem, out)
            }
            return out
        }

        // The stored type and match words stay in the rows; the table draws
        // them in the chosen language, as the plan's own target table does.
        function test_wordsInTheChosenLanguage() {
            addGroup(false, "Social", [["URL", "social.example.com", 3], ["Title", "Photo feed", 0]])
            windowControllerMain.languageController.setLocaleRequest("ja")
            try {
                openLists(false, "editListsEntry")
                choose(1)
                compare(rows(), ["URL|social.example.com|Starts With", "Title|Photo feed|Contains"])
                const table = part("groupTargetsTable")
                tryVerify(function() {
                    const drawn = drawnTexts(table, [])
                    return ["タイトル", "前方一致", "含む"].every(word => drawn.includes(word))
                           && !drawn.includes("Starts With") && !drawn.includes("Title")
                }, 5000)
            } finally {
                windowControllerMain.languageController.setLocaleRequest("en")
            }
        }

        // A name in use in other case shakes the hint and keeps the dialog; a free one becomes the chosen, empty group.
        function test_addList_data() {
            return [{tag: "websites", apps: false}, {tag: "applications", apps: true}]
        }

        function test_addList(data) {
            addGroup(data.apps, "Games", [])
            openLists(data.apps, "unloadListEntry")
            mouseClick(part("addListButton"))
            const dialog = part("addListDialog")
            tryVerify(function() { return dialog.opened })
            compare(dialog.title, "Enter list name")
            dialog.value = "gAMES"
            accept(dialog)
            verify(dialog.visible)
            verify(dialog.helperVisible)
            compare(dialog.helperText, "List \"gAMES\" already exists")
            dialog.value = "Chat"
            accept(dialog)
            tryVerify(function() { return !dialog.visible })
            compare(choices(), ["None", "Games", "Chat"])
            compare(part("groupBox").currentIndex, 2)
            compare(rows(), [])
            const stored = wizardRig.storedGroups(data.apps)
            compare(stored.map(function(g) { return g.name }), ["Games", "Chat"])
        }

        function test_removeList() {
            addGroup(true, "Games", [["Process Name", "arena", 2]])
            addGroup(true, "Chat", [["Window Title", "Team chat", 0]])
            openLists(true, "loadListEntry")
            choose(1)
            mouseClick(part("removeListButton"))
            const confirmation = part("removeListConfirmation")
            tryVerify(function() { return confirmation.opened })
            compare(confirmation.title, "Remove List?")
            compare(confirmation.confirmMessage, "Are you sure you want to remove this list?")
            compare(confirmation.boldText, "Games")
            confirmation.activateButton(confirmation.buttonIndexByRole(DialogButtonBox.AcceptRole))
            compare(choices(), ["None", "Chat"])
            compare(part("groupBox").currentIndex, 0)
            compare(rows(), [])
            compare(wizardRig.storedGroups(true).map(function(g) { return g.name }), ["Chat"])
        }

        // "Append+" adds the typed text untrimmed as Contains, once; an empty text adds nothing.
        function test_append_data() {
            return [
                {tag: "website's URL", apps: false, entry: "URL", title: "Enter website's URL", type: "URL"},
                {tag: "website's title", apps: false, entry: "Title", title: "Enter website's title", type: "Title"},
                {tag: "process name", apps: true, entry: "Process Name", title: "Enter process name", type: "Process Name"},
                {tag: "window title", apps: true, entry: "Window Title", title: "Enter window title", type: "Window Title"},
                {tag: "application name", apps: true, entry: "Application Name", title: "Enter application name",
                 type: "Application Name"}
            ]
        }

        function test_append(data) {
            addGroup(data.apps, "Mine", [["URL", "first", 0]])
            openLists(data.apps, "editListsEntry")
            choose(1)
            const dialog = part("appendTargetDialog")
            for (const text of [" Value One ", "", " Value One "]) {
                mouseClick(appendEntry(data.entry))
                tryVerify(function() { return dialog.opened })
                compare(dialog.title, data.title)
                dialog.value = text
                accept(dialog)
                tryVerify(function() { return !dialog.visible })
            }
            compare(rows(), ["URL|first|Contains", data.type + "| Value One |Contains"])
            compare(appendEntries(), data.apps ? ["Executable", "Process Name", "Window Title", "Application Name"] : ["URL", "Title"])
            const stored = wizardRig.storedGroups(data.apps)[0].targets
            compare(stored.length, 2)
            verify(stored[1].indexOf(data.type + "|") === 0, stored[1])
        }

        // "Executable" is answered in its file chooser: the chosen file's full path, as Process Path.
        function test_executable() {
            addGroup(true, "Tools", [])
            openLists(true, "loadListEntry")
            choose(1)
            mouseClick(appendEntry("Executable"))
            const chooser = part("executableDialog")
            tryVerify(function() { return chooser.visible })
            compare(chooser.title, "Choose a file")
            verify(wizardRig.useInstalledPrograms(["my tool"]))
            const file = wizardRig.installedPath("my tool")
            // In the chooser's own list: its folder, then the file clicked, then Open.
            chooser.currentFolder = "file://" + encodeURI(file.substring(0, file.lastIndexOf("/")))
            const list = findChild(_case.Window.window.contentItem, "fileDialogListView")
            verify(list !== null)
            tryVerify(function() { return list.count === 1 && list.itemAtIndex(0) !== null })
            waitForItemPolished(list)
            mouseClick(list.itemAtIndex(0))
            chooser.accept()
            compare(rows(), ["Process Path|" + utilsFunctions.normalizePath(file) + "|Contains"])
            verify(rows()[0].indexOf("Process Path|/") === 0)
            compare(wizardRig.storedGroups(true)[0].targets, ["Process Path|" + file + "|0"])
        }

        // A row's remove icon takes the target out of the group in either mode.
        function test_rowRemove_data() {
            return [{tag: "loading", entry: "loadListEntry"}, {tag: "unloading", entry: "unloadListEntry"}]
        }

        function test_rowRemove(data) {
            addGroup(false, "Social", [["URL", "a.example.com", 0], ["URL", "b.example.com", 2]])
            openLists(false, data.entry)
            choose(1)
            const table = part("groupTargetsTable")
            table.columns[3].callback(0, 3, "")
            compare(rows(), ["URL|b.example.com|Exact"])
            compare(wizardRig.storedGroups(false)[0].targets, ["URL|b.example.com|2"])
        }

        // Done hands the chosen group to the step, which loads or unloads it; Cancel and None change nothing.
        function test_doneAndCancel_data() {
            return [
                {tag: "load", entry: "loadListEntry", choice: 1, button: "listsDoneButton",
                 block: ["URL|keep.example.com|0", "URL|social.example.com|0", "URL|x.io|3"]},
                {tag: "unload", entry: "unloadListEntry", choice: 1, button: "listsDoneButton", block: ["URL|keep.example.com|0"],
                 preset: true},
                {tag: "done with none", entry: "loadListEntry", choice: 0, button: "listsDoneButton", block: ["URL|keep.example.com|0"]},
                {tag: "cancel", entry: "loadListEntry", choice: 1, button: "listsCancelButton", block: ["URL|keep.example.com|0"]}
            ]
        }

        function test_doneAndCancel(data) {
            addGroup(false, "Social", [["URL", "social.example.com", 0], ["URL", "x.io", 0]])
            const handler = openLists(false, data.entry, function(h) {
                h.appendTarget(true, "URL", "keep.example.com", 0)
                if (data.preset)
                    h.appendTargets(true, [{type: "URL", value: "social.example.com", matchType: 0}, {type: "URL", value: "x.io", matchType: 0}])
            })
            choose(data.choice)
            mouseClick(part(data.button))
            tryVerify(function() { return !overlayOpen() })
            compare(values(handler, true), data.block)
            compare(windowControllerMain.predefinedSitesHandlers.length, 1)
        }
    }
}
