import QtQuick
import QtQuick.Window
import QtTest
import Zelmora.UI.Style as ZMUIS

// The report view of the coach window on the real coach engine, its reports
// read from a stored ai_coach_reports.json: what shows for a report, a
// running request and an upload; the labels over the report and where the
// report starts; the trend's colours in both themes; stepping through five
// reports and deleting with a second click; the engine's errors under the
// hints; the report text's context menu.
CoachCase {
    readonly property var viewParts: ["navRow", "metaLabel", "trendLabel", "contextLabel", "loadingIndicator", "emptyHint",
                                      "reportArea", "actionsPanel", "feedbackRow", "feedbackSaved"]
    readonly property string uploadText: "Uploading your activity data... Please wait."
    readonly property string queuedText: "Analysing your activity data... This can take a couple of minutes, but it's worth the wait!"

    name: "CoachReportView"

    function shownParts(window) {
        return viewParts.filter(name => item(window, name).visible)
    }

    // A request that the test cloud queues and that waits for pollNow(),
    // then ends with that error; the day's count stays at 0.
    function startHeldRequest(error) {
        coachRig.holdPolls()
        verify(coachRig.scriptInsight({status: "pending", reportsUsedToday: 0}, [{status: "error", message: error}]))
        coachRig.requestReport("")
    }

    function newestFixtureRecord() {
        verify(coachRig.storeFixtureReports())
        const records = coachRig.storedReports()
        return records[records.length - 1]
    }

    function test_states_data() {
        const report = ["navRow", "metaLabel", "trendLabel", "contextLabel", "reportArea", "actionsPanel", "feedbackRow"]
        return [
            {tag: "nothing", report: false, loading: false, uploading: false, shows: ["emptyHint"]},
            {tag: "request", report: false, loading: true, uploading: false, shows: ["loadingIndicator"], text: queuedText},
            {tag: "upload", report: false, loading: false, uploading: true, shows: ["loadingIndicator"], text: uploadText},
            {tag: "request with upload", report: false, loading: true, uploading: true, shows: ["loadingIndicator"],
             text: uploadText},
            {tag: "report", report: true, loading: false, uploading: false, shows: report},
            {tag: "report, request", report: true, loading: true, uploading: false, shows: ["loadingIndicator"],
             text: queuedText},
            {tag: "report, upload", report: true, loading: false, uploading: true,
             shows: report.slice(0, 5).concat(["loadingIndicator", "actionsPanel", "feedbackRow"]), text: uploadText},
            {tag: "report, request with upload", report: true, loading: true, uploading: true, shows: ["loadingIndicator"],
             text: uploadText},
        ]
    }

    function test_states(data) {
        verify(coachRig.readyCoach())
        if (data.report)
            verify(coachRig.storeFixtureReports())
        else
            coachRig.clearReports()
        if (data.uploading) {
            // The fresh token the upload needs comes when the case lets it.
            coachRig.useHeldCoachToken()
            verify(coachRig.addActivityRows(1))
        }
        const window = openWindow()
        if (data.loading)
            startHeldRequest("The coach is busy")
        else if (data.uploading)
            anonymousUploader.uploadNow()
        tryCompare(anonymousUploader, "uploading", data.uploading, 5000)
        if (data.loading && !data.uploading)
            tryVerify(() => coachRig.queued(), 10000)
        compare(anonymousUploader.insightLoading, data.loading)

        settle(window)
        compare(shownParts(window).sort(), data.shows.slice().sort())
        if (data.text !== undefined) {
            compare(item(window, "loadingLabel").text, data.text)
            verify(item(window, "busyIndicator").running)
        }
        // An upload shows beneath the report, centred in the window.
        const indicator = item(window, "loadingIndicator")
        fuzzyCompare(indicator.x + indicator.width / 2, window.width / 2, 1)

        coachRig.releaseCoachToken()
        tryCompare(anonymousUploader, "uploading", false, 20000)
        if (data.loading) {
            tryVerify(() => coachRig.queued(), 10000)
            verify(coachRig.pollNow())
            tryCompare(anonymousUploader, "insightLoading", false, 10000)
        }
        compare(window.hasReport, data.report)
    }

    // Labels whose text is empty take no room: the ones below move up, and
    // the report starts 24 px below the context line, else 8 px below the lowest label.
    function test_labelsAndPlacement_data() {
        return [
            {tag: "all labels", drop: [], shows: ["metaLabel", "trendLabel", "contextLabel"], gap: 24},
            {tag: "no context", drop: ["context"], shows: ["metaLabel", "trendLabel"], gap: 8},
            {tag: "no meta", drop: ["meta"], shows: ["trendLabel", "contextLabel"], gap: 24},
            {tag: "trend only", drop: ["meta", "context", "version"], shows: ["trendLabel"], gap: 8},
            {tag: "text only", drop: ["meta", "context", "version", "trend"], shows: [], gap: 8},
        ]
    }

    function test_labelsAndPlacement(data) {
        const record = newestFixtureRecord()
        for (const key of data.drop)
            delete record[key]
        // One report: the navigation row holds the bin alone.
        verify(coachRig.storeReports([record]))
        const window = openWindow()
        verify(item(window, "navRow").visible)
        verify(item(window, "deleteButton").visible)
        for (const name of ["previousArrow", "positionText", "nextArrow"])
            verify(!item(window, name).visible, name)

        const labels = ["metaLabel", "trendLabel", "contextLabel"]
        compare(labels.filter(name => item(window, name).visible), data.shows)
        let above = "navRow"
        for (const name of data.shows) {
            compare(topOf(window, name), bottomOf(window, above) + 4, name)
            above = name
        }
        compare(topOf(window, "reportArea"), bottomOf(window, above) + data.gap)
        compare(topOf(window, "navRow"), bottomOf(window, "separator") + 6)
        compare(item(window, "navRow").x + item(window, "navRow").width, window.width - 20)

        const version = item(window, "versionLabel")
        compare(version.visible, data.drop.indexOf("version") < 0)
        const text = item(window, "reportText")
        const area = item(window, "reportArea")
        compare(area.contentHeight, text.height + (version.visible ? version.height + 12 : 0))
        if (version.visible) {
            compare(version.text, "AI Coach v2.3")
            compare(version.x + version.width, text.x + text.width)
        }
        if (data.shows.indexOf("contextLabel") >= 0)
            compare(item(window, "contextLabel").text, "Context: Deep work before noon")
        if (data.shows.indexOf("metaLabel") >= 0)
            verify(item(window, "metaLabel").text.indexOf("<b>Wednesday 25th February 2026") === 0)
        compare(text.width, area.width - item(window, "scrollBar").width - 4)
    }

    function test_trendColours_data() {
        return [
            {tag: "fall, light", trend: "↓ 20% since Feb 2-8 (3.5h/day → 2.8h/day)", night: 0, colour: "#4CAF50"},
            {tag: "fall, dark", trend: "↓ 20% since Feb 2-8 (3.5h/day → 2.8h/day)", night: 1, colour: "#66BB6A"},
            {tag: "rise, light", trend: "↑ 12% since Feb 2-8 (3.1h/day → 3.5h/day)", night: 0, colour: "#F44336"},
            {tag: "rise, dark", trend: "↑ 12% since Feb 2-8 (3.1h/day → 3.5h/day)", night: 1, colour: "#FF6B6B"},
            {tag: "no change, light", trend: "No change since first report (3.0h/day)", night: 0, colour: ""},
            {tag: "no change, dark", trend: "No change since first report (3.0h/day)", night: 1, colour: ""},
        ]
    }

    function test_trendColours(data) {
        const record = newestFixtureRecord()
        record.trend = data.trend
        verify(coachRig.storeReports([record]))
        UI.nightMode = data.night
        const window = openWindow()
        const label = item(window, "trendLabel")
        compare(label.text, data.trend)
        const expected = data.colour !== "" ? data.colour : ZMUIS.ZelmoraTheme.planDetailsPageTextColor
        verify(Qt.colorEqual(label.color, expected), label.color + " is not " + expected)
        compare(label.opacity, 1)
    }

    // Five reports, the newest current: "▶" is dimmed and deaf, "◀" steps back.
    function test_navigation() {
        verify(coachRig.storeFixtureReports())
        const window = openWindow()
        const position = item(window, "positionText")
        const previous = item(window, "previousArrow")
        const next = item(window, "nextArrow")
        mouseMove(window.contentItem, 5, 5)
        compare(position.text, "5 / 5")
        compare(next.opacity, 0.3)
        compare(previous.opacity, 0.7)
        click(window, next)
        compare(anonymousUploader.currentReportIndex, 4)
        compare(position.text, "5 / 5")

        click(window, previous)
        compare(position.text, "4 / 5")
        compare(anonymousUploader.currentReportIndex, 3)
        verify(item(window, "metaLabel").text.indexOf("Monday 23rd February 2026") >= 0)
        compare(item(window, "versionLabel").text, "AI Coach v2.2")
        verify(!item(window, "contextLabel").visible)
        verify(previous.active && next.active)
        verify(next.opacity > 0.3)
        click(window, next)
        compare(position.text, "5 / 5")
    }

    // "Sure?" for 3 s; the second click deletes the report current then.
    function test_deleteNeedsASecondClick() {
        verify(coachRig.readyCoach())
        verify(coachRig.storeFixtureReports())
        const window = openWindow()
        const bin = item(window, "deleteButton")
        click(window, bin)
        verify(bin.confirming)
        verify(item(window, "sureText").visible)
        verify(!item(window, "binIcon").visible)
        compare(bin.width, item(window, "sureText").implicitWidth)
        coachRig.advanceSteady(2999)
        verify(bin.confirming)
        coachRig.advanceSteady(1)
        verify(!bin.confirming)
        verify(item(window, "binIcon").visible)
        compare(anonymousUploader.reportCount, 5)

        // The next click starts a new confirmation; the one after deletes.
        click(window, bin)
        verify(bin.confirming)
        compare(anonymousUploader.reportCount, 5)
        click(window, bin)
        verify(!bin.confirming)
        compare(anonymousUploader.reportCount, 4)
        compare(item(window, "positionText").text, "4 / 4")
        compare(coachRig.storedReports().map(r => r.reportId || ""), ["rep-0", "rep-1", "", "rep-3"])
        tryVerify(() => coachRig.cloudCalls("softDeleteReport").length === 1, 10000)
        compare(coachRig.cloudCalls("softDeleteReport")[0].reportId, "rep-4")
    }

    // The confirmation belongs to the button: "◀" in between moves what it deletes.
    function test_deleteAfterAStepBack() {
        verify(coachRig.storeFixtureReports())
        const window = openWindow()
        click(window, "deleteButton")
        click(window, "previousArrow")
        compare(item(window, "positionText").text, "4 / 5")
        click(window, "deleteButton")
        compare(coachRig.storedReports().map(r => r.reportId || ""), ["rep-0", "rep-1", "", "rep-4"])
        // The newer one moved into its place.
        compare(item(window, "positionText").text, "4 / 4")
        compare(anonymousUploader.currentReportId, "rep-4")
    }

    function test_deleteNewestOldestOnly_data() {
        return [
            {tag: "newest of three", count: 3, back: 0, position: "2 / 2", left: ["rep-0", "rep-1"]},
            {tag: "oldest of three", count: 3, back: 2, position: "1 / 2", left: ["rep-1", ""]},
            {tag: "the only one", count: 1, back: 0, position: "", left: []},
        ]
    }

    function test_deleteNewestOldestOnly(data) {
        verify(coachRig.storeFixtureReports())
        verify(coachRig.storeReports(coachRig.storedReports().slice(0, data.count)))
        const window = openWindow()
        for (let i = 0; i < data.back; ++i)
            click(window, "previousArrow")
        click(window, "deleteButton")
        click(window, "deleteButton")
        compare(coachRig.storedReports().map(r => r.reportId || ""), data.left)
        if (data.left.length === 0) {
            verify(!window.hasReport)
            compare(anonymousUploader.currentReportIndex, -1)
            compare(shownParts(window), ["emptyHint"])
            return
        }
        compare(item(window, "positionText").text, data.position)
        if (data.left.length === 1)
            verify(!item(window, "positionText").visible)
    }

    // An error shows under the hints while no report is current, as text,
    // until the current report changes; one while a report shows is not seen.
    function test_errors() {
        verify(coachRig.readyCoach())
        coachRig.clearReports()
        const window = openWindow()
        const error = item(window, "errorLabel")
        verify(!error.visible)
        const message = "<b>Busy</b> & <img src=\"https://example.invalid/x.png\">"
        startHeldRequest(message)
        tryVerify(() => coachRig.queued(), 10000)
        verify(coachRig.pollNow())
        tryVerify(() => error.visible, 10000)
        compare(error.text, message)
        verify(renderedAsText(error))
        compare(topOf(window, "errorLabel"), bottomOf(window, "tipLabel") + 20)
        const hint = item(window, "emptyHint")
        fuzzyCompare(hint.x + hint.width / 2, window.width / 2, 1)
        compare(hint.width, window.width * 0.7)

        // A report becomes current: the flag is cleared.
        verify(coachRig.storeFixtureReports())
        verify(!error.shown)
        coachRig.clearReports()
        verify(item(window, "emptyHint").visible)
        verify(!error.visible)

        // An error while a report shows sets the flag unseen; stepping clears it.
        verify(coachRig.storeFixtureReports())
        click(window, "previousArrow")
        click(window, "previousArrow")
        compare(anonymousUploader.currentReportId, "")
        anonymousUploader.submitFeedback("up", "")
        verify(error.shown)
        compare(error.text, "Feedback unavailable for this report.")
        verify(!error.visible)
        click(window, "nextArrow")
        verify(!error.shown)
    }

    // "Copy" waits for a selection; "Select All" selects the whole report.
    function test_contextMenu() {
        verify(coachRig.storeFixtureReports())
        const window = openWindow()
        const text = item(window, "reportText")
        click(window, text, 40, 10, Qt.RightButton)
        const popup = findChild(window, "reportContextMenu")
        tryVerify(() => popup.opened, 3000)
        const copy = findChild(window, "copyItem")
        const all = findChild(window, "selectAllItem")
        verify(!copy.enabled)
        verify(all.enabled)
        click(window, all)
        tryVerify(() => !popup.visible, 3000)
        compare(text.selectionStart, 0)
        compare(text.selectionEnd, text.length)
        click(window, text, 40, 10, Qt.RightButton)
        tryVerify(() => popup.opened, 3000)
        verify(copy.enabled, "the selection outlives the menu")
        keyClick(Qt.Key_Escape)
        tryVerify(() => !popup.visible, 3000)
    }
}
