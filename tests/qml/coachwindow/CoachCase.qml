import QtQuick
import QtQuick.Window
import QtTest
import "qrc:/QML/MainForm" as MainForm

// What the cases of the coach window's report view share: the window made
// anew over the stored reports, its parts by name, clicks once its layout
// has settled, where a part stands, whether a label shows its text as
// typed, and no report request left running for the next case.
TestCase {
    id: _case

    when: windowShown

    Component {
        id: _coachWindow

        MainForm.AICoachWindow {}
    }

    TextMetrics {
        id: _metrics
    }

    // The window shown with these goals, at its initial size.
    function openWindow(context) {
        anonymousUploader.saveSetting("windowGeometry", "")
        anonymousUploader.saveSetting("coachContext", context === undefined ? "" : context)
        const window = createTemporaryObject(_coachWindow, _case)
        window.show()
        waitForRendering(window.contentItem)
        return window
    }

    function item(window, name) {
        return findChild(window.contentItem, name)
    }

    // The window's rows and columns have placed what they hold.
    function settle(window) {
        for (let round = 0; round < 3; ++round) {
            const pending = []
            const walk = part => {
                if (isPolishScheduled(part))
                    pending.push(part)
                for (let i = 0; i < part.children.length; ++i)
                    walk(part.children[i])
            }
            walk(window.contentItem)
            if (pending.length === 0)
                return
            for (const part of pending)
                waitForItemPolished(part)
        }
    }

    // A click where the part stands once the layout has settled; target is a part or its name.
    function click(window, target, x, y, button, modifiers) {
        settle(window)
        mouseClick(typeof target === "string" ? item(window, target) : target, x, y, button, modifiers)
        settle(window)
    }

    function topOf(window, name) {
        settle(window)
        return item(window, name).mapToItem(window.contentItem, 0, 0).y
    }

    function bottomOf(window, name) {
        settle(window)
        const part = item(window, name)
        return part.mapToItem(window.contentItem, 0, part.height).y
    }

    // The label's text takes the width of its characters as typed: nothing in it is markup.
    function renderedAsText(label) {
        _metrics.font = label.font
        _metrics.text = label.text
        return Math.abs(label.contentWidth - Math.min(_metrics.advanceWidth, label.width)) <= 2
    }

    // A request a case left running: its scripted polls end it.
    function endRequest() {
        if (!anonymousUploader.insightLoading)
            return
        tryVerify(() => coachRig.queued(), 10000)
        coachRig.pollNow()
        tryCompare(anonymousUploader, "insightLoading", false, 10000)
    }

    function cleanup() {
        endRequest()
        tryCompare(anonymousUploader, "uploading", false, 20000)
        UI.nightMode = 0
    }
}
