import QtQuick
import QtTest
import Zelmora.Models.Plan as ZMMFP
import Zelmora.Models.PlanProtectionHandler as ZMMFPH
import ".."

// The challenge window on Xvfb with openbox, as a user meets it: a random
// text typed key by key with xdotool, pastes from the real clipboard with
// Ctrl+V, a slip in perfect mode, a pasted password behind its masks, and
// the frameless window dragged by its background.
Item {
    width: 1100
    height: 700

    PageHost {
        id: _host

        test: _case
    }

    TestCase {
        id: _case

        readonly property var protection: ZMMFPH.protectionType
        property int runs: 0

        name: "ChallengeTyping"
        when: windowShown

        function panel() { return _host.panel() }
        function entry() { return _host.inPanel("challengeEntry") }

        function init() {
            challengeRig.clearPlans()
            windowControllerMain.controllerParseServer.hasPartners = false
            _host.open()
            challengeRig.clearSound()
            runs = 0
        }

        function cleanup() { panel().visible = false }

        // Opens the window on a running plan's active protection and waits
        // until its field has the keyboard.
        function open(type, perfect) {
            const plan = challengeRig.addPlan("Typed", ZMMFP.planStatus.Active)
            plan.protectionActive.type = type
            plan.protectionActive.randomLength = 10
            plan.protectionActive.password = "Open Sesame"
            panel().show(type === protection.Random, "protectionActive", perfect === true, challengeRig.indexOf(plan),
                         function() { ++_case.runs })
            tryVerify(function() { return panel().active && entry().inputFocus }, 10000)
            return panel().password
        }

        function type(text) { verify(challengeRig.xdotool(["type", "--delay", "40", text])) }
        function paste() { verify(challengeRig.xdotool(["key", "ctrl+v"])) }

        function test_typedKeyByKey() {
            const challenge = open(protection.Random, true)
            type(challenge.substring(0, 4))
            tryCompare(entry(), "text", challenge.substring(0, 4))
            verify(panel().visible)
            type(challenge.substring(4))
            tryCompare(_case, "runs", 1)
            verify(!panel().visible)
        }

        function test_pastes_data() {
            return [{tag: "two characters stay", count: 2, kept: 2}, {tag: "three are refused", count: 3, kept: 0}]
        }

        function test_pastes(data) {
            const challenge = open(protection.Random)
            challengeRig.setClipboard(challenge.substring(0, data.count))
            paste()
            // A refused paste leaves nothing to wait for: the typing below
            // comes after it on the display and only meets the challenge if
            // the field kept nothing.
            tryCompare(entry(), "text", challenge.substring(0, data.kept))
            // Typing goes on after what the field kept.
            type(challenge.substring(data.kept))
            tryCompare(_case, "runs", 1)
        }

        function test_perfectSlip() {
            const challenge = open(protection.Random, true)
            type(challenge.charAt(0))
            tryCompare(entry(), "text", challenge.charAt(0))
            type(challenge.charAt(1) === "q" ? "w" : "q")
            tryVerify(function() { return panel().password !== challenge })
            compare(entry().text, "")
            compare(panel().password.length, challenge.length)
            compare(challengeRig.lastSound(), "error.wav")
            verify(panel().visible)
            compare(runs, 0)
        }

        // A password is typed into one line; Accept, drawn as the main action,
        // lights once something is typed; Return takes it, Escape leaves.
        function test_passwordKeys_data() {
            return [{tag: "Return", key: "Return", runs: 1}, {tag: "Escape", key: "Escape", runs: 0}]
        }
        function test_passwordKeys(data) {
            open(protection.Password)
            verify(entry().height <= 40, entry().height)
            const accept = _host.inPanel("acceptButton")
            verify(accept.isBlue)
            verify(!accept.enabled)
            type("Open Sesame")
            tryCompare(entry(), "text", "*".repeat(11))
            verify(accept.enabled && accept.isActive)
            verify(challengeRig.xdotool(["key", data.key]))
            tryCompare(panel(), "visible", false)
            compare(runs, data.runs)
        }

        function test_draggedByItsBackground() {
            open(protection.Password)
            const x = panel().x
            const y = panel().y
            verify(challengeRig.xdotool(["mousemove", "--sync", String(x + 8), String(y + 8), "mousedown", "1",
                                         "mousemove", "--sync", String(x + 28), String(y + 18),
                                         "mousemove", "--sync", String(x + 48), String(y + 38), "mouseup", "1"]))
            tryCompare(panel(), "x", x + 40)
            compare(panel().y, y + 30)
        }

        function test_pastedPassword() {
            open(protection.Password)
            challengeRig.setClipboard("Open Sesame")
            paste()
            tryCompare(entry(), "text", "***********")
            tryVerify(function() { return _host.inPanel("acceptButton").enabled })
            // A blank more, then taken back: the masks follow the entry. The
            // wrong entry is said to be so on Return, and the next one is
            // judged once the wait after it has passed.
            type(" ")
            tryCompare(entry(), "text", "************")
            verify(challengeRig.xdotool(["key", "Return"]))
            tryCompare(_host.inPanel("challengeMessage"), "text", "Incorrect password")
            compare(runs, 0)
            challengeRig.advanceClock(1)
            verify(challengeRig.xdotool(["key", "BackSpace"]))
            tryVerify(function() { return !_host.inPanel("challengeMessage").visible })
            tryVerify(function() { return _host.inPanel("acceptButton").enabled })
            verify(challengeRig.xdotool(["key", "Return"]))
            tryCompare(_case, "runs", 1)
        }
    }
}
