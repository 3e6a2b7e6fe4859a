import QtQuick
import QtTest
import Zelmora.UI.Windows as ZMUIW

// The confirmation window with an owner's `show(action)`, as the Plans tab
// gives it one: the question over the name in bold, the name shown as the
// text it is, and the action run on Confirm only.
Item {
    id: _root

    width: 1000
    height: 700

    Component {
        id: _windowComponent

        ZMUIW.PlanConfirmationWindow {
            property var action: null

            function show(todo) {
                action = todo
                open()
            }

            onAccepted: action()
        }
    }

    TestCase {
        name: "PlanConfirmationWindow"
        when: windowShown

        function test_text_data() {
            return [
                {tag: "a plain name", name: "Deep Work", bold: "Deep Work"},
                {tag: "no name", name: "", bold: ""},
                {tag: "a name with markup", name: "<i>Deep</i> & \"Work\"", bold: "&lt;i&gt;Deep&lt;/i&gt; &amp; &quot;Work&quot;"}
            ]
        }

        function test_text(data) {
            const window = createTemporaryObject(_windowComponent, _root)
            compare(window.title, "Confirm action")
            window.confirmMessage = "Are you sure you want to delete this plan?"
            window.boldText = data.name
            compare(findChild(window.contentItem, "confirmationText").text,
                    "Are you sure you want to delete this plan?<br><p><b>" + data.bold + "</b><p>")
        }

        function test_buttons_data() {
            return [{tag: "Confirm", role: 0, runs: 1}, {tag: "Cancel", role: 1, runs: 0}]
        }

        function test_buttons(data) {
            const window = createTemporaryObject(_windowComponent, _root)
            let runs = 0
            window.show(function() { ++runs })
            tryCompare(window, "opened", true)
            window.activateButton(window.buttonIndexByRole(data.role))
            tryCompare(window, "visible", false)
            compare(runs, data.runs)
        }
    }
}
