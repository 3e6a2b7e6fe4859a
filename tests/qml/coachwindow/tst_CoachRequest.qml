import QtQuick
import QtQuick.Window
import QtTest
import "qrc:/QML/MainForm" as MainForm

// A report asked for from the Generate button against the test cloud: the
// button's text follows the upload, the running request and the report in
// that order, the request carries the range of the window's start as
// year-month-day dates and the goals text trimmed, the footer counts the
// day's reports and offers the PDF, and the day's limit disables Generate.
TestCase {
    id: _case

    name: "CoachRequest"
    when: windowShown

    Component {
        id: _coachWindow

        MainForm.AICoachWindow {}
    }

    function item(window, name) {
        return findChild(window.contentItem, name)
    }

    function complete(used) {
        return {status: "complete", insights: "**Your week**\nMore focus in the mornings.", headline: "Done",
                reportsUsedToday: used}
    }

    function test_generateToTheDailyLimit() {
        verify(coachRig.readyCoach())
        coachRig.clearReports()
        coachRig.holdPolls()
        verify(coachRig.scriptInsight({status: "pending", reportsUsedToday: 1}, [complete(2)]))
        anonymousUploader.saveSetting("windowGeometry", "")
        anonymousUploader.saveSetting("coachContext", "  Deep work, two monitors \n")
        const window = createTemporaryObject(_coachWindow, _case)
        window.show()
        waitForRendering(window.contentItem)
        const generate = item(window, "generateButton")
        const usage = item(window, "usageLabel")
        const pdf = item(window, "pdfButton")
        compare(generate.text, "Generate Report")
        verify(generate.enabled)
        compare(usage.text, anonymousUploader.reportsUsedToday + " / 3 reports used today")
        verify(!pdf.visible)

        // Sessions wait for upload; the program has run on for two days.
        verify(coachRig.addActivityRows(3))
        coachRig.advanceClock(2 * 86400)
        mouseClick(generate)
        compare(generate.text, "Uploading data...")
        verify(!generate.enabled)
        tryCompare(generate, "text", "Analysing...", 20000)
        verify(!generate.enabled)
        tryCompare(usage, "text", "1 / 3 reports used today", 10000)
        const first = coachRig.insightRequests()
        compare(first.length, 1)
        compare([first[0].startDate, first[0].endDate, first[0].userContext],
                ["2026-02-25", "2026-03-04", "Deep work, two monitors"])

        verify(coachRig.pollNow())
        tryCompare(generate, "text", "Regenerate", 20000)
        verify(window.hasReport)
        verify(generate.enabled)
        compare(usage.text, "2 / 3 reports used today")
        verify(pdf.visible && pdf.enabled)
        const file = coachRig.exportTo("coach-window-report.pdf")
        mouseClick(pdf)
        verify(coachRig.fileSize(file) > 0, "the report was written as a PDF")

        // Goals of spaces alone are offered for editing but not sent.
        item(window, "userContext").text = "   "
        compare(item(window, "contextToggle").text, "▸ Edit context")
        verify(coachRig.scriptInsight({status: "pending", reportsUsedToday: 3}, [complete(3)]))
        mouseClick(generate)
        compare(generate.text, "Analysing...")
        verify(pdf.visible && !pdf.enabled, "no export while a report is on its way")
        // The start's answer is in.
        tryCompare(usage, "text", "3 / 3 reports used today", 10000)
        const second = coachRig.insightRequests()
        compare(second.length, 2)
        verify(!second[1].hasOwnProperty("userContext"))
        verify(coachRig.pollNow())
        tryCompare(generate, "text", "Regenerate", 20000)
        verify(!generate.enabled, "the day's reports are used up")
        mouseClick(generate)
        compare(coachRig.insightRequests().length, 2)
    }
}
