import QtQuick
import QtTest
import Zelmora.Models.Plan as ZMMFP
import Zelmora.Models.PlanProtectionHandler as ZMMFPH
import "qrc:/QML/MainForm"

// The page on the fixture plans: the table follows the plan list (fewer,
// more and equal counts, with only the changed roles set and one deferred
// rebuild), the column widths, the title and no-plan texts by edition, the
// "Delete Plans" listing and its deletion by identity, and the deferred
// error that keeps the last of two, on the wall clock and on a held one.
Item {
    id: _root

    width: 1100
    height: 700

    // The fades the pages' base finds in the document that holds the pages.
    NumberAnimation { id: showerAnimator; property: "opacity"; to: 1; duration: 0 }
    NumberAnimation { id: faderAnimator; property: "opacity"; to: 0; duration: 0 }

    Component {
        id: _pageComponent

        PlansPage {
            width: _root.width
            height: _root.height
        }
    }

    SignalSpy {
        id: _errors
        target: windowControllerMain
        signalName: "showError"
    }

    TestCase {
        id: _case

        name: "PlansPage"
        when: windowShown

        property var page: null
        property var changes: []

        function child(name) { return findChild(page, name) }
        function table() { return child("listHandler") }
        function model() { return table().listView.plansModel }

        function init() {
            planRig.reloadFixture()
            controllerTabs.currentTab = "Plans"
            page = createTemporaryObject(_pageComponent, _root)
            page.opacity = 1
            verify(page)
            changes = []
            _errors.clear()
        }

        function cleanup() { planRig.releaseSteadyClock() }

        function cleanupTestCase() { planRig.reloadFixture() }

        function rowNames() {
            const names = []
            for (let i = 0; i < model().count; ++i)
                names.push(model().get(i).planName)
            return names
        }

        function test_startShowsEveryPlanInOrder() {
            verify(table().visible)
            compare(rowNames(), ["Deep Work", "Evening News", "Reading"])
            for (let i = 0; i < 3; ++i)
                compare(model().get(i).planIndex, i)
            compare(model().get(0).websitesShortBlock, "news.example.com\nvideo.example.org")
            compare(model().get(0).applicationsShortBlock, "chatter")
            verify(!child("noPlanText").visible)
        }

        // Only the stale roles of the stale row are set again, one by one
        // (a whole-record update would change the row once).
        function test_equalCountsSetOnlyChangedRoles() {
            const m = model()
            m.setProperty(1, "planName", "stale")
            m.setProperty(1, "limitType", "stale")
            const spy = createTemporaryQmlObject("import QtQuick; import QtTest; SignalSpy { signalName: 'dataChanged' }", _case)
            spy.target = m
            table().refreshPlansModel()
            compare(spy.count, 2)
            compare(spy.signalArguments[0][0].row, 1)
            compare(spy.signalArguments[1][0].row, 1)
            compare(m.get(1).planName, "Evening News")
            compare(m.get(1).limitType, "1h use per day")
            spy.clear()
            table().refreshPlansModel()
            compare(spy.count, 0)
        }

        function test_morePlansAppendRows() {
            const m = model()
            const inserted = createTemporaryQmlObject("import QtQuick; import QtTest; SignalSpy { signalName: 'rowsInserted' }", _case)
            inserted.target = m
            const changed = createTemporaryQmlObject("import QtQuick; import QtTest; SignalSpy { signalName: 'dataChanged' }", _case)
            changed.target = m
            windowControllerMain.commitPlanChange(planRig.newPlan("Fourth"))
            compare(rowNames(), ["Deep Work", "Evening News", "Reading", "Fourth"])
            compare(inserted.count, 1)
            compare(changed.count, 0)
            compare(m.get(3).planIndex, 3)
        }

        // Two refreshes in one pass after a removal: one rebuild, no double rows.
        function test_fewerPlansRebuildOnceLater() {
            windowControllerMain.deletePlan(1, false)
            compare(model().count, 0)
            table().refreshPlansModel()
            tryCompare(model(), "count", 2)
            wait(0)
            compare(rowNames(), ["Deep Work", "Reading"])
            compare(model().get(1).planIndex, 1)
        }

        function test_emptyListHidesTheTable() {
            planRig.clearPlans()
            tryCompare(model(), "count", 0)
            verify(!table().visible)
            verify(child("noPlanText").visible)
            windowControllerMain.commitPlanChange(planRig.newPlan("First"))
            verify(table().visible)
            compare(rowNames(), ["First"])
            verify(!child("noPlanText").visible)
        }

        function test_singleUpdates() {
            const plan = windowControllerMain.plans.get(2)
            plan.name = "Renamed"
            compare(model().get(2).planName, "Renamed")
            table().listView.plansModel.setProperty(0, "planName", "kept")
            windowControllerMain.planDataUpdated(7)
            compare(model().get(0).planName, "kept")
        }

        function test_columnWidths() {
            const t = table()
            compare(t.width, _root.width - 15)
            for (const width of [t.width, 1000]) {
                _root.width = width + 15
                const free = t.width - 330
                const w = t.headerWidths
                compare(w.length, 8)
                fuzzyCompare(w[0], 0.34 * free, 1e-9)
                compare(w.slice(1, 3), [80, 80])
                fuzzyCompare(w[3], 0.33 * free, 1e-9)
                fuzzyCompare(w[4], 0.33 * free, 1e-9)
                compare(w.slice(5), [70, 60, 40])
                fuzzyCompare(w.reduce((a, b) => a + b, 0), t.width, 1e-9)
            }
            _root.width = 1100
        }

        function test_titleAndEmptyTextByEdition_data() {
            return [
                {tag: "main", parvenel: false, title: "Manage Your Plans", empty: "You don't have any plans yet."},
                {tag: "enterprise", parvenel: true, title: "Assigned Plans", empty: "No plans assigned."}
            ]
        }

        function test_titleAndEmptyTextByEdition(data) {
            child("plansPageInputs").isParvenel = data.parvenel
            compare(child("infoText").text, data.title)
            verify(child("noPlanText").text.startsWith(data.empty))
        }

        function test_buttonsByEdition_data() {
            return [
                {tag: "main", kalvoren: false, create: true, shown: true},
                {tag: "second brand", kalvoren: true, create: true, shown: false},
                {tag: "no plan creation", kalvoren: false, create: false, shown: false}
            ]
        }

        function test_buttonsByEdition(data) {
            child("plansPageInputs").isKalvoren = data.kalvoren
            child("plansPageInputs").createPlans = data.create
            for (const name of ["addPlanButton", "importFromLibrary", "quickSetupButton"])
                compare(child(name).visible, data.shown, name)
            const add = child("addPlanButton")
            const library = child("importFromLibrary")
            const quick = child("quickSetupButton")
            if (data.shown) {
                compare(add.x + add.width, child("pageTitleFrame").width - 15)
                compare(library.x + library.width, add.x - 15)
                compare(quick.x + quick.width, library.x - 15)
                compare(add.height, 30)
            }
        }

        // Stopped and unguarded plans only, each checked.
        function test_deleteDialogLists() {
            const plans = windowControllerMain.plans
            plans.get(0).updatePlanStatus(ZMMFP.planStatus.Active, true)
            const dialog = child("deleteSelectDialog")
            dialog.populate()
            const listed = []
            const list = findChild(dialog.contentItem, "deleteList")
            for (let i = 0; i < list.model.count; ++i) {
                listed.push(list.model.get(i).planName)
                verify(list.model.get(i).checked)
            }
            compare(listed, ["Reading"])
        }

        function test_deleteDialogGrowsToNineRows() {
            planRig.clearPlans()
            for (let i = 0; i < 10; ++i)
                windowControllerMain.commitPlanChange(planRig.newPlan("Plan " + i))
            const dialog = child("deleteSelectDialog")
            dialog.populate()
            const list = findChild(dialog.contentItem, "deleteList")
            compare(list.model.count, 10)
            compare(list.height, 300)
        }

        // The list changed after the dialog was filled: the plans that were
        // listed and checked go, found by identity; one that started since
        // stays; the plan that moved to a listed position stays.
        function test_deleteByIdentity() {
            const plans = windowControllerMain.plans
            windowControllerMain.commitPlanChange(planRig.newPlan("Spare"))
            const dialog = child("deleteSelectDialog")
            dialog.populate()
            const list = findChild(dialog.contentItem, "deleteList")
            compare(list.model.count, 3)     // Deep Work, Reading, Spare
            windowControllerMain.movePlan(3, true)   // Spare before Reading
            windowControllerMain.movePlan(2, true)   // Spare before Evening News
            plans.get(0).updatePlanStatus(ZMMFP.planStatus.Active, true)
            dialog.deleteChecked()
            const marked = []
            for (let i = 0; i < plans.count; ++i) {
                if (plans.get(i).shouldDelete)
                    marked.push(plans.get(i).name)
            }
            compare(marked.sort(), ["Reading", "Spare"])
        }

        // A plan listed and checked that got a stop guard since the dialog was
        // filled stays; a password guard without a password guards nothing.
        function test_deleteRechecksTheGuard_data() {
            const t = ZMMFPH.protectionType
            return [
                {tag: "password", type: t.Password, password: "pw", kept: true},
                {tag: "random text", type: t.Random, randomLength: 8, kept: true},
                {tag: "enforced", type: t.Enforced, kept: true},
                {tag: "password left empty", type: t.Password, password: "", kept: false}
            ]
        }

        function test_deleteRechecksTheGuard(data) {
            const plans = windowControllerMain.plans
            windowControllerMain.commitPlanChange(planRig.newPlan("Spare"))
            const dialog = child("deleteSelectDialog")
            dialog.populate()
            compare(findChild(dialog.contentItem, "deleteList").model.count, 3)
            let spare = null
            for (let i = 0; i < plans.count; ++i) {
                if (plans.get(i).name === "Spare")
                    spare = plans.get(i)
            }
            const guard = spare.protectionDisabled
            guard.type = data.type
            if (data.password !== undefined)
                guard.password = data.password
            if (data.randomLength !== undefined)
                guard.randomLength = data.randomLength
            dialog.deleteChecked()
            compare(spare.shouldDelete, !data.kept)
            let reading = null
            for (let i = 0; i < plans.count; ++i) {
                if (plans.get(i).name === "Reading")
                    reading = plans.get(i)
            }
            verify(reading.shouldDelete)
        }

        function test_deleteNothingChecked() {
            const dialog = child("deleteSelectDialog")
            dialog.populate()
            const list = findChild(dialog.contentItem, "deleteList")
            verify(list.model.count > 0)
            for (let i = 0; i < list.model.count; ++i)
                list.model.setProperty(i, "checked", false)
            dialog.deleteChecked()
            for (let i = 0; i < windowControllerMain.plans.count; ++i)
                verify(!windowControllerMain.plans.get(i).shouldDelete)
        }

        function test_deferredErrorKeepsTheLast() {
            const timer = child("deferredShowError")
            timer.show("first", "One")
            timer.show("second", "Two")
            _errors.wait(1000)
            compare(_errors.count, 1)
            compare(_errors.signalArguments[0][0], "second")
            verify(!timer.running)
        }

        // A second message 100 ms after the first replaces it; the one
        // dialog comes 150 ms after the second.
        function test_deferredErrorWaits150ms() {
            planRig.holdSteadyClock()
            const timer = child("deferredShowError")
            timer.show("first", "One")
            planRig.advanceSteadyClock(100)
            compare(_errors.count, 0)
            timer.show("second", "Two")
            planRig.advanceSteadyClock(149)
            compare(_errors.count, 0)
            planRig.advanceSteadyClock(1)
            compare(_errors.count, 1)
            compare(_errors.signalArguments[0][0], "second")
            compare(timer.title, "Two")
            planRig.advanceSteadyClock(1000)
            compare(_errors.count, 1)
        }

        function test_confirmationRunsTheLastActionOnce() {
            const window = child("planConfirmationWindow")
            let runs = []
            window.show(function() { runs.push("first") })
            window.show(function() { runs.push("second") })
            verify(window.visible)
            window.accept()
            compare(runs, ["second"])
            window.accepted()
            compare(runs, ["second"])
        }

        function test_appendTargetDialogNamesItsPlan() {
            const dialog = child("appendTargetDialog")
            dialog.show(1, "websites", true)
            compare(dialog.planName, "Evening News")
            dialog.close()
            dialog.show(9, "websites", true)
            compare(dialog.planName, "")
            dialog.close()
        }

        // Every text of the page, the banners and links included, follows
        // the text-size setting of the moment the page is made.
        function test_textsFollowTheTextSize() {
            // The items that draw text (a control's own font draws nothing).
            function sizes(item, found) {
                const drawsText = item.textFormat !== undefined || item.echoMode !== undefined
                if (drawsText && item.font.pixelSize > 0)
                    found.push({text: item.text, size: item.font.pixelSize})
                for (let i = 0; i < item.children.length; ++i)
                    sizes(item.children[i], found)
                return found
            }
            const normal = sizes(page, [])
            verify(normal.length > 0)
            UI.fontScaleLevel = 2
            const larger = sizes(createTemporaryObject(_pageComponent, _root), [])
            UI.fontScaleLevel = 0
            compare(larger.length, normal.length)
            compare(larger.filter((t, i) => !(t.size > normal[i].size)).map(t => t.text + " " + t.size), [])
        }

        function test_templatesOpenTheChooser() {
            const chooser = child("importPlanTemplate")
            verify(!chooser.visible)
            windowControllerMain.requestTemplates()
            tryCompare(chooser, "visible", true)
            chooser.close()
        }
    }
}
