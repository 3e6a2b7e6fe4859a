import QtQuick
import QtQuick.Window
import QtTest

// The rating under a stored report, sent by the real coach engine to the
// test cloud's submitReportFeedback: the row's transitions, the comment sent
// as typed, the saved line and its glyph, the goals question after a thumbs
// down without goals, the comment's limit, no row for a report the server
// does not know, and the reset when another report becomes current.
CoachCase {
    name: "CoachFeedback"

    // Clicks on the named parts, or keys typed into the comment ("type:" and the text).
    function act(window, steps) {
        for (const step of steps) {
            if (step.startsWith("type:")) {
                click(window, "feedbackComment")
                coachRig.typeInto(window, step.substring(5))
            } else {
                click(window, step)
            }
        }
    }

    // What the rating shows: [row, saved line, up chosen, down chosen, comment row].
    function shown(window) {
        return [item(window, "feedbackRow").visible, item(window, "feedbackSaved").visible,
                item(window, "thumbsUp").selected, item(window, "thumbsDown").selected,
                item(window, "commentRow").visible]
    }

    function sentRatings() {
        return coachRig.cloudCalls("submitReportFeedback").map(call => [call.reportId, call.rating, call.comment])
    }

    function initTestCase() {
        verify(coachRig.readyCoach())
    }

    function test_transitions_data() {
        return [
            {tag: "up", steps: ["thumbsUp"], feedback: "up", shows: [true, false, true, false, true],
             sent: [["up", undefined]]},
            {tag: "up then down", steps: ["thumbsUp", "thumbsDown"], feedback: "down", shows: [true, false, false, true, true],
             sent: [["up", undefined], ["down", undefined]]},
            {tag: "up again", steps: ["thumbsUp", "thumbsUp"], feedback: "", shows: [true, false, false, false, false],
             sent: [["up", undefined], ["", undefined]]},
            {tag: "down again", steps: ["thumbsDown", "thumbsDown"], feedback: "", shows: [true, false, false, false, false],
             sent: [["down", undefined], ["", undefined]]},
            {tag: "up, Send", steps: ["thumbsUp", "type:  Good advice  ", "sendButton"], feedback: "up",
             shows: [false, true, false, false, false], glyph: "👍", sent: [["up", undefined], ["up", "  Good advice  "]]},
            {tag: "down, Send", steps: ["thumbsDown", "type:Too long", "sendButton"], feedback: "down",
             shows: [false, true, false, false, false], glyph: "👎", sent: [["down", undefined], ["down", "Too long"]]},
            {tag: "Enter sends nothing", steps: ["thumbsUp", "type:Almost\n"], feedback: "up",
             shows: [true, false, true, false, true], comment: "Almost", sent: [["up", undefined]]},
            {tag: "the saved glyph", steps: ["thumbsUp", "type:x", "sendButton", "savedThumb"], feedback: "",
             shows: [true, false, false, false, false], sent: [["up", undefined], ["up", "x"], ["", undefined]]},
        ]
    }

    function test_transitions(data) {
        verify(coachRig.storeFixtureReports())
        const before = sentRatings().length
        const window = openWindow("Deep work before noon")
        compare(anonymousUploader.currentReportId, "rep-4")
        compare(shown(window), [true, false, false, false, false])
        act(window, data.steps)
        compare(anonymousUploader.currentFeedback, data.feedback)
        compare(coachRig.storedReports()[4].feedback, data.feedback)
        compare(shown(window), data.shows)
        compare(item(window, "feedbackComment").text, data.comment || "")
        if (data.glyph)
            compare(item(window, "savedThumb").text, data.glyph)
        // The goals are set: no question, and the tip shows only under a thumbs down.
        verify(!findChild(window, "contextPromptDialog").opened)
        compare(item(window, "contextTip").visible, item(window, "thumbsDown").selected)
        tryVerify(() => sentRatings().length === before + data.sent.length, 10000)
        compare(sentRatings().slice(before), data.sent.map(s => ["rep-4", s[0], s[1]]))
    }

    function test_sendWantsAComment() {
        verify(coachRig.storeFixtureReports())
        const window = openWindow("Deep work")
        click(window, "thumbsUp")
        const send = item(window, "sendButton")
        verify(!send.enabled)
        act(window, ["type:   "])
        verify(!send.enabled, "spaces only")
        act(window, ["type:."])
        verify(send.enabled)
        // The comment row is at most 400 wide, centred; the field leaves room for Send.
        const row = item(window, "commentRow")
        compare(row.width, 400)
        compare(item(window, "feedbackComment").width, 400 - send.width - 8)
    }

    // A thumbs down without goals asks for them; goals of spaces count as none,
    // but the tip shows for them.
    function test_thumbsDownAsksForGoals_data() {
        return [
            {tag: "no goals", context: "", thumb: "thumbsDown", asks: true, tip: false},
            {tag: "spaces", context: "   ", thumb: "thumbsDown", asks: true, tip: true},
            {tag: "goals", context: "Deep work", thumb: "thumbsDown", asks: false, tip: true},
            {tag: "thumbs up", context: "", thumb: "thumbsUp", asks: false, tip: false},
        ]
    }

    function test_thumbsDownAsksForGoals(data) {
        verify(coachRig.storeFixtureReports())
        const window = openWindow(data.context)
        click(window, data.thumb)
        const dialog = findChild(window, "contextPromptDialog")
        if (data.asks)
            tryVerify(() => dialog.opened, 3000)
        else
            verify(!dialog.visible)
        compare(item(window, "contextTip").visible, data.tip)
        if (data.asks)
            dialog.close()
    }

    function test_commentLimit() {
        verify(coachRig.storeFixtureReports())
        const window = openWindow("Deep work")
        click(window, "thumbsUp")
        const field = item(window, "feedbackComment")
        field.text = "a".repeat(1200)
        compare(field.length, 1000)
        act(window, ["type:b"])
        compare(field.length, 1000)
        click(window, "sendButton")
        tryVerify(() => sentRatings().length > 0 && sentRatings().slice(-1)[0][2] === "a".repeat(1000), 10000)
    }

    // A report that the server has no id for gets no rating.
    function test_noRowWithoutAReportId() {
        verify(coachRig.storeFixtureReports())
        const window = openWindow("Deep work")
        click(window, "previousArrow")
        click(window, "previousArrow")
        compare(anonymousUploader.currentReportId, "")
        verify(window.hasReport)
        verify(!item(window, "feedbackRow").visible)
        verify(!item(window, "feedbackSaved").visible)
        // The oldest report was rated before: its saved line.
        click(window, "previousArrow")
        click(window, "previousArrow")
        compare(anonymousUploader.currentReportId, "rep-0")
        verify(item(window, "feedbackSaved").visible)
        compare(item(window, "savedThumb").text, "👍")
    }

    // The choice and the comment stay through the engine's notifications for
    // the same report and go when another one becomes current, also the one
    // that takes a deleted report's place.
    function test_resetOnAnotherReport() {
        verify(coachRig.storeFixtureReports())
        const window = openWindow("Deep work")
        act(window, ["thumbsUp", "type:Half a thought"])
        compare(shown(window), [true, false, true, false, true])
        click(window, "previousArrow")
        compare(anonymousUploader.currentReportId, "rep-3")
        compare(shown(window), [true, false, false, false, false])
        compare(item(window, "feedbackComment").text, "")
        // Back on the rated report: its saved line.
        click(window, "nextArrow")
        compare(shown(window), [false, true, false, false, false])

        click(window, "previousArrow")
        act(window, ["thumbsDown", "type:Gone soon"])
        compare(shown(window), [true, false, false, true, true])
        click(window, "deleteButton")
        click(window, "deleteButton")
        compare(anonymousUploader.currentReportId, "rep-4")
        compare(anonymousUploader.currentReportIndex, 3)
        compare(shown(window), [false, true, false, false, false])
        compare(item(window, "feedbackComment").text, "")
    }
}
