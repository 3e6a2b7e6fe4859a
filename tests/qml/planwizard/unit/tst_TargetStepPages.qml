import QtQuick
import QtQuick.Controls
import QtTest
import Zelmora.Models.Plan as ZMMFP
import Zelmora.Models.PlanRuleHandler as ZMMFTH
import ".."

// The Websites and Applications steps in the real wizard frame over plans
// of the real list: mode and tabs, the target table, the block methods, the
// harden-only rules, and what the overlay pages' answers do to the plan.
Item {
    width: 1000
    height: 700

    WizardHost {
        id: _host

        test: _case
    }

    Component {
        id: _spy

        SignalSpy {}
    }

    TestCase {
        id: _case

        name: "TargetStepPages"
        when: windowShown

        function cleanup() {
            _host.closeWizard()
            wizardRig.setHasPartners(false)
            wizardRig.clearPlans()
            wizardRig.clearGroups()
        }

        function page() {
            return _host.frame.currentPage
        }

        function item(name) {
            return findChild(page(), name)
        }

        // A listed plan opened on its websites or applications step.
        function openStep(apps, options) {
            const o = options || {}
            const plan = wizardRig.addPlan("Targets", o.rule === undefined ? ZMMFTH.ruleType.JustBlock : o.rule,
                                           o.status === undefined ? ZMMFP.planStatus.Disabled : o.status,
                                           o.blocking === undefined ? ZMMFP.blockingType.BlockTargets : o.blocking)
            if (o.setup)
                o.setup(plan, apps ? plan.applicationsHandler : plan.websitesHandler)
            _host.open(wizardRig.indexOf(plan), apps ? 2 : 1, o.subpage)
            _host.settle()
            compare(_host.pageName(), apps ? "applications_page" : "websites_page")
            return apps ? controllerPlanWizard.currentPlan.applicationsHandler : controllerPlanWizard.currentPlan.websitesHandler
        }

        function openMenu() {
            const menu = item("listsMenu")
            mouseClick(item("listsLink"))
            tryVerify(function() { return menu.opened })
        }

        // Tabs made anew are placed in the bar's next polish.
        function clickTab(name) {
            waitForItemPolished(item("targetListTabs").contentItem)
            mouseClick(item(name))
        }

        function tabLabels() {
            const tabs = item("targetListTabs")
            const labels = []
            for (let i = 0; i < tabs.count; ++i)
                labels.push(tabs.itemAt(i).text)
            return labels
        }

        function values(handler, isBlock) {
            const out = []
            for (let i = 0; i < handler.getTargetListCount(isBlock); ++i)
                out.push(handler.getTargetType(isBlock, i) + "|" + handler.getTargetName(isBlock, i) + "|" + handler.getMatchType(isBlock, i))
            return out
        }

        function groupWith(name, targets, apps) {
            verify(windowControllerMain.appendPredefinedHandler(!!apps, name))
            const groups = apps ? windowControllerMain.predefinedAppsHandlers : windowControllerMain.predefinedSitesHandlers
            const group = groups[groups.length - 1]
            for (const t of targets)
                group.appendTarget(true, t[0], t[1], t[2])
            return groups.length - 1
        }

        function test_modeAndTabs_data() {
            return [
                {tag: "websites, block list on", apps: false, rule: ZMMFTH.ruleType.JustBlock, blockOn: true, subpage: 0,
                 all: false, tabs: ["Blacklist", "Whitelist"], isBlock: true, radios: ["Block Some Websites", "Block All Websites"]},
                {tag: "websites, sub-page 1", apps: false, rule: ZMMFTH.ruleType.JustBlock, blockOn: true, subpage: 1,
                 all: false, tabs: ["Blacklist", "Whitelist"], isBlock: false},
                {tag: "websites, block list off", apps: false, rule: ZMMFTH.ruleType.JustBlock, blockOn: false, subpage: 0,
                 all: true, tabs: ["Whitelist"], isBlock: false},
                {tag: "websites, block list off, sub-page 1", apps: false, rule: ZMMFTH.ruleType.TimeLimit, blockOn: false, subpage: 1,
                 all: true, tabs: ["Whitelist"], isBlock: false, radios: ["Time Limit Some Websites", "Time Limit All Websites"]},
                {tag: "websites, time goal off", apps: false, rule: ZMMFTH.ruleType.TimeGoal, blockOn: false, subpage: 0,
                 all: true, tabs: ["Exclude List"], isBlock: false},
                {tag: "websites, time limit", apps: false, rule: ZMMFTH.ruleType.TimeLimit, blockOn: true, subpage: 0,
                 all: false, tabs: ["Limit List", "Whitelist"], isBlock: true},
                {tag: "applications, just block", apps: true, rule: ZMMFTH.ruleType.JustBlock, blockOn: true, subpage: 0,
                 all: false, tabs: ["Blacklist", "Whitelist"], isBlock: true, radios: ["Block Some Apps", "Block All Apps"]},
                {tag: "applications, time goal", apps: true, rule: ZMMFTH.ruleType.TimeGoal, blockOn: true, subpage: 0,
                 all: false, tabs: ["Goal List", "Exclude List"], isBlock: true},
                {tag: "applications, launch limit off", apps: true, rule: ZMMFTH.ruleType.LaunchLimit, blockOn: false, subpage: 0,
                 all: true, tabs: ["Whitelist"], isBlock: false},
                {tag: "applications, screen breaks of the computer", apps: true, rule: ZMMFTH.ruleType.ScreenBreak, blockOn: true,
                 subpage: 0, computer: true, all: true, tabs: ["Exclude List"], isBlock: false,
                 radios: ["Screen Break Some Apps", "Screen Break All Apps"]}
            ]
        }

        function test_modeAndTabs(data) {
            const handler = openStep(data.apps, {rule: data.rule, subpage: data.subpage,
                                                 blocking: data.computer ? ZMMFP.blockingType.BlockComputer : ZMMFP.blockingType.BlockTargets,
                                                 setup: function(plan, h) { h.setListEnabled(true, data.blockOn) }})
            compare(item("allTargetsRadio").checked, data.all)
            compare(item("someTargetsRadio").checked, !data.all)
            compare(tabLabels(), data.tabs)
            compare(page().isBlockModel, data.isBlock)
            compare(item("targetsTable").model.isBlock, data.isBlock)
            compare(handler.getListEnabled(true), !data.all)
            if (data.radios) {
                compare(item("someTargetsRadio").text, data.radios[0])
                compare(item("allTargetsRadio").text, data.radios[1])
            }
            // The whole computer: only the exclude list, no other mode, no block method.
            compare(item("someTargetsRadio").visible, !data.computer)
            compare(item("allTargetsRadio").enabled, !data.computer)
            compare(item("blockMethodBox").visible, !data.computer)
            compare(page().title, data.apps ? "Applications" : "Websites")
            // The only tab of the all mode keeps the allow list.
            if (data.all) {
                clickTab("allowListTab")
                verify(!page().isBlockModel)
            }
        }

        // Each mode changes the block list's flag only; both lists keep their targets.
        function test_switchingModeKeepsTargets() {
            const handler = openStep(false, {setup: function(plan, h) {
                h.appendTarget(true, "URL", "news.example.com", 0)
                h.appendTarget(false, "URL", "docs.example.net", 2)
            }})
            mouseClick(item("allTargetsRadio"))
            verify(!handler.getListEnabled(true))
            compare(tabLabels(), ["Whitelist"])
            verify(!page().isBlockModel)
            mouseClick(item("someTargetsRadio"))
            verify(handler.getListEnabled(true))
            compare(tabLabels(), ["Blacklist", "Whitelist"])
            verify(page().isBlockModel)
            verify(handler.getListEnabled(false))
            compare(values(handler, true), ["URL|news.example.com|0"])
            compare(values(handler, false), ["URL|docs.example.net|2"])
            // The second tab shows the allow list; the table follows it.
            clickTab("allowListTab")
            verify(!page().isBlockModel)
            compare(item("targetsTable").model.count, 1)
        }

        function test_blockMethods_data() {
            return [
                {tag: "block page becomes close tab", apps: false, stored: ZMMFP.websiteBlockAction.BlockPage,
                 shown: "Close the tab", kept: ZMMFP.websiteBlockAction.CloseTab},
                {tag: "network kept, none shown", apps: false, stored: ZMMFP.websiteBlockAction.Network, shown: "",
                 kept: ZMMFP.websiteBlockAction.Network},
                {tag: "close window kept, none shown", apps: false, stored: ZMMFP.websiteBlockAction.CloseWindow, shown: "",
                 kept: ZMMFP.websiteBlockAction.CloseWindow},
                {tag: "go to home", apps: false, stored: ZMMFP.websiteBlockAction.SendHome, shown: "Go to home",
                 kept: ZMMFP.websiteBlockAction.SendHome},
                {tag: "hide kept, none shown", apps: true, stored: ZMMFP.applicationBlockAction.Hide, shown: "",
                 kept: ZMMFP.applicationBlockAction.Hide},
                {tag: "delete kept, none shown", apps: true, stored: ZMMFP.applicationBlockAction.Delete, shown: "",
                 kept: ZMMFP.applicationBlockAction.Delete},
                {tag: "kill", apps: true, stored: ZMMFP.applicationBlockAction.Kill, shown: "Kill", kept: ZMMFP.applicationBlockAction.Kill}
            ]
        }

        function test_blockMethods(data) {
            const property = data.apps ? "appBlockAction" : "websiteBlockAction"
            openStep(data.apps, {setup: function(plan) { plan[property] = data.stored }})
            const box = item("blockMethodBox")
            const plan = controllerPlanWizard.currentPlan
            compare(box.currentIndex >= 0 ? box.currentText : "", data.shown)
            compare(plan[property], data.kept)
            const texts = []
            for (let i = 0; i < box.count; ++i)
                texts.push(box.textAt(i))
            compare(texts, data.apps ? ["Minimize", "Close", "Kill"] : ["Close the tab", "Open new tab", "Go to home"])
            // Saving unchanged keeps what the page does not offer.
            const listed = wizardRig.planNamed("Targets")
            controllerPlanWizard.savePlan(true)
            tryVerify(function() { return controllerPlanWizard.isHidden })
            compare(listed[property], data.kept)
            // Picking an entry writes it at once.
            _host.open(wizardRig.indexOf(listed), data.apps ? 2 : 1)
            _host.settle()
            item("blockMethodBox").activated(1)
            compare(controllerPlanWizard.currentPlan[property],
                    data.apps ? ZMMFP.applicationBlockAction.Close : ZMMFP.websiteBlockAction.NewTab)
        }

        // A running plan without partners: per tab, only what makes it stricter.
        function test_hardenOnly_data() {
            return [
                {tag: "block list tab", partners: false, allowTab: false, add: true, removeIcon: false, load: true, unload: false},
                {tag: "allow list tab", partners: false, allowTab: true, add: false, removeIcon: true, load: false, unload: true},
                {tag: "with partners", partners: true, allowTab: false, add: true, removeIcon: true, load: true, unload: true}
            ]
        }

        function test_hardenOnly(data) {
            wizardRig.setHasPartners(data.partners)
            const handler = openStep(true, {status: ZMMFP.planStatus.Active, subpage: data.allowTab ? 1 : 0,
                                            setup: function(plan, h) {
                                                h.appendTarget(true, "Process Name", "arena", 2)
                                                h.appendTarget(false, "Process Name", "editor", 2)
                                            }})
            const free = data.partners
            compare(item("someTargetsRadio").enabled, free)
            compare(item("allTargetsRadio").enabled, free)
            compare(item("addTargetButton").enabled, data.add)
            const table = item("targetsTable")
            compare(table.readOnly, !free)
            compare(table.disableIcon, !data.removeIcon)
            compare(item("editListsEntry").enabled, data.load)
            compare(item("loadListEntry").enabled, data.load)
            compare(item("unloadListEntry").enabled, data.unload)
            verify(item("saveAsListEntry").enabled)
            compare(item("blockMethodBox").enabled, free)
        }

        // The cells write through the current tab's model: a value edit updates its row in place.
        function test_tableEdits() {
            const handler = openStep(false, {setup: function(plan, h) {
                h.appendTarget(true, "URL", "news.example.com", 3)
                h.appendTarget(true, "Website", "old.example.org", 0)
                h.appendTarget(true, "Title", "Live stream", 0)
            }})
            const table = item("targetsTable")
            const columns = table.columns
            const model = table.model
            const resets = createTemporaryObject(_spy, _case, {target: model, signalName: "modelReset"})
            const rowChanges = createTemporaryObject(_spy, _case, {target: model, signalName: "dataChanged"})
            compare(columns.map(function(c) { return c.text }), ["TYPE", "VALUE", "MATCH", ""])
            compare(columns.map(function(c) { return c.proportion }), [1.6, 4, 2, 1])
            columns[1].callback(0, 1, "news.example.co")
            columns[1].callback(0, 1, "news.example.com/today")
            compare(resets.count, 0)
            compare(rowChanges.count, 2)
            // A type the choices do not hold is replaced by the one picked; the match stays.
            compare(model.getType(1), "Website")
            columns[0].callback(1, 0, "URL")
            columns[2].callback(2, 2, "Ends With")
            compare(values(handler, true), ["URL|news.example.com/today|3", "URL|old.example.org|0", "Title|Live stream|4"])
            compare(resets.count, 0)
            // The filter finds type and value together, whatever their case.
            table.filterText = "url NEWS"
            tryCompare(table.contentItem, "count", 1)
            table.filterText = "title"
            tryCompare(table.contentItem, "count", 1)
            table.filterText = ""
            columns[3].callback(1, 3, "")
            compare(values(handler, true), ["URL|news.example.com/today|3", "Title|Live stream|4"])
        }

        // What an add-target page accepts: blanks dropped, the rest untrimmed, in one call to the current list.
        function test_addValues() {
            const handler = openStep(false, {setup: function(plan, h) { h.appendTarget(false, "URL", "docs.example.net", 2) }})
            const changes = createTemporaryObject(_spy, _case, {target: handler, signalName: "changed"})
            page().addValues("URL", ["", "  ", " spaced.example.com ", "a.example.org", "bb.io"])
            compare(changes.count, 1)
            compare(values(handler, true), ["URL| spaced.example.com |0", "URL|a.example.org|0", "URL|bb.io|3"])
            page().addValues("Title", [" ", ""])
            compare(changes.count, 1)
            clickTab("allowListTab")
            page().addValues("Title", ["Reference"])
            compare(values(handler, false), ["URL|docs.example.net|2", "Title|Reference|0"])
        }

        function test_groupsIntoThePlan_data() {
            return [
                {tag: "load on the block list", allowTab: false, appending: true,
                 block: ["URL|keep.example.com|0", "URL|social.example.com|0", "URL|x.io|3", "Title|Photo feed|0", "Title|Not in the plan|0"],
                 allow: ["URL|social.example.com|0"]},
                {tag: "load on the allow list", allowTab: true, appending: true, block: ["URL|keep.example.com|0"],
                 allow: ["URL|social.example.com|0", "URL|x.io|3", "Title|Photo feed|0", "Title|Not in the plan|0"]},
                {tag: "unload from the block list", allowTab: false, appending: false, block: ["URL|keep.example.com|0"],
                 allow: ["URL|social.example.com|0"]},
                {tag: "unload from the allow list", allowTab: true, appending: false,
                 block: ["URL|keep.example.com|0", "URL|social.example.com|0"], allow: []}
            ]
        }

        // Loading copies a group (a short address arrives as Starts With), twice adds
        // nothing; unloading removes what is found by type and value, the rest ignored.
        function test_groupsIntoThePlan(data) {
            const index = groupWith("Social", [["URL", "social.example.com", 0], ["URL", "x.io", 0], ["Title", "Photo feed", 0],
                                               ["Title", "Not in the plan", 0]])
            const handler = openStep(false, {subpage: data.allowTab ? 1 : 0, setup: function(plan, h) {
                h.appendTarget(true, "URL", "keep.example.com", 0)
                if (!data.appending)
                    h.appendTarget(true, "URL", "social.example.com", 0)
                h.appendTarget(false, "URL", "social.example.com", 0)
            }})
            page().addValuesFromList(index, data.appending)
            page().addValuesFromList(index, data.appending)
            compare(values(handler, true), data.block)
            compare(values(handler, false), data.allow)
        }

        function test_listIndexOutOfRange() {
            groupWith("Only", [["URL", "only.example.com", 0]])
            const handler = openStep(false)
            wizardRig.captureLog()
            page().addValuesFromList(1, true)
            page().addValuesFromList(-1, false)
            const lines = wizardRig.loggedLines()
            verify(lines.indexOf("Invalid listIndex: 1") >= 0, lines)
            verify(lines.indexOf("Invalid listIndex: -1") >= 0, lines)
            compare(handler.getTargetListCount(true), 0)
        }

        // "Save As List": a name taken in other case keeps the dialog open with
        // the hint; a free one makes the group from the current tab's list, stored at once.
        function test_saveAsList() {
            groupWith("Social", [["URL", "social.example.com", 0]])
            openStep(false, {subpage: 1, setup: function(plan, h) {
                h.appendTarget(false, "URL", "docs.example.net", 2)
                h.appendTarget(false, "URL", "wiki.example.org", 0)
            }})
            const dialog = item("saveAsListDialog")
            openMenu()
            mouseClick(item("saveAsListEntry"))
            tryVerify(function() { return dialog.opened })
            dialog.value = "SOCIAL"
            dialog.activateButton(dialog.buttonIndexByRole(DialogButtonBox.AcceptRole))
            verify(dialog.visible)
            verify(dialog.helperVisible)
            compare(dialog.helperText, "List \"SOCIAL\" already exists")
            compare(dialog.value, "SOCIAL")
            dialog.value = ""
            dialog.activateButton(dialog.buttonIndexByRole(DialogButtonBox.AcceptRole))
            verify(dialog.visible)
            compare(windowControllerMain.predefinedSitesHandlers.length, 1)
            dialog.value = "Reference"
            dialog.activateButton(dialog.buttonIndexByRole(DialogButtonBox.AcceptRole))
            tryVerify(function() { return !dialog.visible })
            compare(dialog.value, "")
            verify(!dialog.helperVisible)
            const stored = wizardRig.storedGroups(false)
            compare(stored.length, 2)
            compare(stored[1].name, "Reference")
            compare(stored[1].targets, ["URL|docs.example.net|2", "URL|wiki.example.org|0"])
            // An empty list makes an empty group.
            mouseClick(item("someTargetsRadio"))
            clickTab("blockListTab")
            dialog.open()
            dialog.value = "Empty"
            dialog.activateButton(dialog.buttonIndexByRole(DialogButtonBox.AcceptRole))
            tryVerify(function() { return !dialog.visible })
            compare(wizardRig.storedGroups(false)[2].name, "Empty")
            compare(wizardRig.storedGroups(false)[2].targets, [])
        }

        // The overlay pages come from the step, with its list and mode, and go on closing.
        function test_overlaysOpenFromTheStep_data() {
            return [
                {tag: "add site", apps: false, open: "addTargetButton", file: "WebsitesAddTargetPage", property: "isBlockModel", value: true},
                {tag: "add app", apps: true, open: "addTargetButton", file: "ApplicationsAddTargetPage", property: "isBlockModel", value: true},
                {tag: "edit lists", apps: false, open: "editListsEntry", file: "WebsitesTargetListsPage", property: "isAppending", value: true},
                {tag: "load list", apps: true, open: "loadListEntry", file: "ApplicationsTargetListsPage", property: "isAppending", value: true},
                {tag: "unload list", apps: true, open: "unloadListEntry", file: "ApplicationsTargetListsPage", property: "isAppending", value: false}
            ]
        }

        function test_overlaysOpenFromTheStep(data) {
            openStep(data.apps)
            if (data.open !== "addTargetButton")
                openMenu()
            mouseClick(item(data.open))
            const overlays = _host.button("planWizardOverlayStack")
            tryVerify(function() { return overlays.depth === 1 && !overlays.busy })
            const overlay = overlays.currentItem
            verify(String(overlay).indexOf(data.file) === 0, String(overlay))
            compare(overlay[data.property], data.value)
            overlay.closing()
            compare(overlays.depth, 0)
        }
    }
}
