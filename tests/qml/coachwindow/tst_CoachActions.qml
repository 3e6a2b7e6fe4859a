import QtQuick
import QtQuick.Window
import QtTest
import Zelmora.UI.Style as ZMUIS

// The suggested changes of the stored reports, applied by the main
// controller to its own plan list: the panel and its rows, the preview
// before Apply, Cancel and the backdrop that apply nothing, the applied
// marks through a switch of report and a new reading of the store, the
// outcome line and its 5 s, the Shift-click that does nothing, and the
// preview that closes when another report becomes current.
CoachCase {
    readonly property string createSummary: "Block news sites <b>9-11pm</b> on weeknights"

    name: "CoachActions"

    function row(window, index) {
        return item(window, "actionRow" + index)
    }

    function rowPart(window, index, name) {
        settle(window)
        return findChild(row(window, index), name)
    }

    // The window on the fixture's fourth report, with its two changes.
    function openOnTwoChanges() {
        verify(coachRig.storeFixtureReports())
        const window = openWindow()
        click(window, "previousArrow")
        compare(anonymousUploader.currentReportId, "rep-3")
        return window
    }

    function init() {
        coachRig.deletePlan("Evening Wind-Down")
        coachRig.deletePlan("Reading Time")
        coachRig.addPlan("Reading Time")
    }

    // One row per change with its summary as text; none without changes or while a report is made.
    function test_panel() {
        const window = openOnTwoChanges()
        const panel = item(window, "actionsPanel")
        verify(panel.visible)
        compare(rowPart(window, 0, "actionSummary").text, createSummary)
        verify(renderedAsText(rowPart(window, 0, "actionSummary")), "the summary's markup is shown as typed")
        compare(rowPart(window, 1, "actionSummary").text, "Allow two pauses while reading")
        compare(rowPart(window, 0, "actionButton").text, "Apply")
        verify(rowPart(window, 0, "actionButton").enabled)
        // The panel stands on the rating row; the report ends above the panel.
        const rating = item(window, "feedbackRow")
        verify(rating.visible)
        compare(panel.mapToItem(window.contentItem, 0, panel.height).y, rating.mapToItem(window.contentItem, 0, 0).y - 4)
        const area = item(window, "reportArea")
        compare(area.mapToItem(window.contentItem, 0, area.height).y, panel.mapToItem(window.contentItem, 0, 0).y - 4)

        click(window, "previousArrow")
        verify(!panel.visible, "a report without changes")
        compare(area.mapToItem(window.contentItem, 0, area.height).y,
                item(window, "footer").mapToItem(window.contentItem, 0, 0).y - 4)

        // A change without a summary reads as nothing, " (applied)" once applied.
        const records = coachRig.storedReports()
        records[4].actions = [{planName: "Reading Time", action: "edit", changes: {pausesAllowed: 3}}]
        verify(coachRig.storeReports(records))
        compare(rowPart(window, 0, "actionSummary").text, "")
        click(window, rowPart(window, 0, "actionButton"))
        click(window, "confirmApply")
        compare(rowPart(window, 0, "actionSummary").text, " (applied)")
    }

    // Apply opens the preview; Cancel and the backdrop close it and call
    // nothing; Apply there creates the plan, disabled, and marks the row.
    function test_previewThenApply() {
        const window = openOnTwoChanges()
        const dialog = item(window, "confirmDialog")
        const plans = coachRig.planCount()
        click(window, rowPart(window, 0, "actionButton"))
        verify(dialog.visible)
        compare(dialog.actionIndex, 0)
        compare(dialog.previewText, anonymousUploader.getActionPreview(0))
        const preview = item(window, "previewText")
        // Each line of the preview on its own line, the names escaped by the engine shown as typed.
        verify(preview.lineCount >= 7, "lines: " + preview.lineCount)
        verify(dialog.previewText.indexOf("&lt;img src=x&gt;.example") > 0)
        compare(item(window, "confirmBox").width, 450)
        compare(dialog.z, 100)

        click(window, "confirmCancel")
        verify(!dialog.visible)
        compare(coachRig.planCount(), plans)
        verify(!item(window, "actionStatus").visible)

        click(window, rowPart(window, 0, "actionButton"))
        // Inside the box nothing happens; the dimmed backdrop closes.
        click(window, "confirmBox", 10, 10)
        verify(dialog.visible)
        click(window, "confirmBackdrop", 5, 5)
        verify(!dialog.visible)
        compare(coachRig.planCount(), plans)

        click(window, rowPart(window, 0, "actionButton"))
        click(window, "confirmApply")
        verify(!dialog.visible)
        compare(coachRig.planCount(), plans + 1)
        const plan = coachRig.plan("Evening Wind-Down")
        verify(plan)
        compare(plan.planStatus, 0, "Disabled")
        const button = rowPart(window, 0, "actionButton")
        compare(button.text, "Done")
        verify(!button.enabled)
        const summary = rowPart(window, 0, "actionSummary")
        compare(summary.text, createSummary + " (applied)")
        verify(Qt.colorEqual(summary.color, "#2E7D32"))
        const status = item(window, "actionStatus")
        verify(status.visible)
        compare(status.text, "Applied: " + createSummary)
        verify(renderedAsText(status))
        verify(Qt.colorEqual(status.color, "#2E7D32"))
        compare(coachRig.storedReports()[3].appliedActions, [0])
        // A click on Done does nothing.
        click(window, button)
        verify(!dialog.visible)
    }

    // The marks stay through a switch of report and a new reading of the store.
    function test_appliedMarksStay() {
        const window = openOnTwoChanges()
        for (const index of [1, 0]) {
            click(window, rowPart(window, index, "actionButton"))
            click(window, "confirmApply")
        }
        compare(coachRig.plan("Reading Time").rule.pauseCount, 2)
        compare(window.appliedActions, {0: true, 1: true})
        const done = () => [0, 1].map(i => rowPart(window, i, "actionButton").text)
        compare(done(), ["Done", "Done"])

        click(window, "nextArrow")
        compare(rowPart(window, 0, "actionButton").text, "Apply")
        click(window, "previousArrow")
        compare(done(), ["Done", "Done"])
        coachRig.readReportsAgain()
        compare(anonymousUploader.currentReportId, "rep-4")
        click(window, "previousArrow")
        compare(done(), ["Done", "Done"])
        compare(rowPart(window, 1, "actionSummary").text, "Allow two pauses while reading (applied)")

        // In the dark theme the applied colour is the dark one.
        UI.nightMode = 1
        verify(Qt.colorEqual(rowPart(window, 1, "actionSummary").color, "#66BB6A"))
    }

    // A failed apply: "Error: " and the engine's message, as text, for 5 s;
    // the row stays Apply. A second outcome replaces it for 5 s of its own.
    function test_outcomeLine() {
        coachRig.addPlan("Evening Wind-Down")
        const window = openOnTwoChanges()
        const status = item(window, "actionStatus")
        click(window, rowPart(window, 0, "actionButton"))
        click(window, "confirmApply")
        compare(status.text, "Error: A plan named \"Evening Wind-Down\" already exists")
        verify(Qt.colorEqual(status.color, "#CC3333"))
        verify(renderedAsText(status))
        compare(rowPart(window, 0, "actionButton").text, "Apply")
        verify(rowPart(window, 0, "actionButton").enabled)
        compare(status.mapToItem(window.contentItem, 0, status.height).y,
                item(window, "actionsPanel").mapToItem(window.contentItem, 0, 0).y - 4)

        coachRig.advanceSteady(4000)
        verify(status.visible)
        UI.nightMode = 1
        verify(Qt.colorEqual(status.color, "#CC3333"), "the colour of the moment it was shown")
        click(window, rowPart(window, 1, "actionButton"))
        click(window, "confirmApply")
        compare(status.text, "Applied: Allow two pauses while reading")
        verify(Qt.colorEqual(status.color, "#66BB6A"))
        coachRig.advanceSteady(4000)
        verify(status.visible)

        // To a report without changes or rating: the line moves down to the footer.
        click(window, "previousArrow")
        verify(!item(window, "actionsPanel").visible && !item(window, "feedbackRow").visible
               && !item(window, "feedbackSaved").visible)
        compare(status.mapToItem(window.contentItem, 0, status.height).y,
                item(window, "footer").mapToItem(window.contentItem, 0, 0).y - 4)
        coachRig.advanceSteady(1000)
        verify(!status.visible)
    }

    // ZMDialogButton reports a Shift-click as a click of its own, which the window leaves alone.
    function test_shiftClickDoesNothing() {
        const window = openOnTwoChanges()
        const dialog = item(window, "confirmDialog")
        const plans = coachRig.planCount()
        click(window, rowPart(window, 0, "actionButton"), undefined, undefined, Qt.LeftButton, Qt.ShiftModifier)
        verify(!dialog.visible)
        click(window, rowPart(window, 0, "actionButton"))
        for (const name of ["confirmApply", "confirmCancel"]) {
            click(window, item(window, name), undefined, undefined, Qt.LeftButton, Qt.ShiftModifier)
            verify(dialog.visible, name)
        }
        compare(coachRig.planCount(), plans)
        verify(!item(window, "actionStatus").visible)
    }

    // While the preview is open another report becomes current (one made in
    // the background): the preview closes, so Apply never applies another
    // change than the one previewed. A rating stored for the same report keeps it.
    function test_previewClosesForAnotherReport() {
        verify(coachRig.readyCoach())
        const window = openOnTwoChanges()
        const dialog = item(window, "confirmDialog")
        click(window, rowPart(window, 0, "actionButton"))
        verify(dialog.visible)
        anonymousUploader.submitFeedback("up", "")
        verify(dialog.visible, "the same report")

        coachRig.holdPolls()
        verify(coachRig.scriptInsight({status: "pending", reportsUsedToday: 0},
                                      [{status: "complete", insights: "**A new week**", reportsUsedToday: 0,
                                        suggestedActions: [{planName: "Other", action: "create", summary: "Other"}]}]))
        coachRig.requestReport("")
        tryVerify(() => coachRig.queued(), 10000)
        verify(coachRig.pollNow())
        tryCompare(anonymousUploader, "reportCount", 6, 10000)
        verify(!dialog.visible)
        verify(!coachRig.plan("Evening Wind-Down"), "nothing applied")
        compare(rowPart(window, 0, "actionSummary").text, "Other")
    }
}
