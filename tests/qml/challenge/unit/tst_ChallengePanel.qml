import QtQuick
import QtTest
import Zelmora.Models.Plan as ZMMFP
import Zelmora.Models.PlanProtectionHandler as ZMMFPH
import ".."

// The challenge window on its own: what an opening draws, shows and
// records, and how entries are judged, as the field's text changes (a
// typed character adds one, a paste several). Partner requests are in
// tst_ChallengePartners.
Item {
    width: 1100
    height: 700

    PageHost {
        id: _host

        test: _case
    }

    TextMetrics { id: _metrics }

    TestCase {
        id: _case

        readonly property var status: ZMMFP.planStatus
        readonly property var protection: ZMMFPH.protectionType

        name: "ChallengePanel"
        when: windowShown

        function panel() { return _host.panel() }
        function entry() { return _host.inPanel("challengeEntry") }

        function init() {
            challengeRig.clearPlans()
            windowControllerMain.controllerParseServer.hasPartners = false
            _host.open()
            challengeRig.recordEvents()
            challengeRig.clearSound()
        }

        function cleanup() { panel().visible = false }

        // A running plan whose active protection (and pause protection) is of the type given.
        function guarded(type, setUp) {
            const plan = challengeRig.addPlan("Case", status.Active)
            plan.rule.pauseLength = 0
            for (const handler of [plan.protectionActive, plan.protectionPause]) {
                handler.type = type
                handler.password = "Open Sesame"
                handler.randomLength = 12
            }
            if (setUp)
                setUp(plan)
            return plan
        }

        function open(plan, protectionName, perfect, action) {
            const handler = plan[protectionName]
            panel().show(handler.type === protection.Random, protectionName, perfect === true,
                         challengeRig.indexOf(plan), action === undefined ? function() {} : action)
            verify(panel().visible)
        }

        // Each change of the field, with what it should leave there.
        function enter(text) { entry().text = text }

        function test_opening_data() {
            const t = ZMMFPH.protectionType
            return [
                {tag: "random, perfect", type: t.Random, perfect: true, data: "12 chars perfect password",
                 prompt: "Enter these 12 characters perfectly:", challenge: true},
                {tag: "random", type: t.Random, data: "12 chars  password", prompt: "Enter these 12 characters:", challenge: true},
                {tag: "password", type: t.Password, data: " custom password", prompt: "Enter password:", challenge: false}
            ]
        }

        function test_opening(data) {
            const plan = guarded(data.type)
            let runs = 0
            open(plan, "protectionActive", data.perfect, function stopPlan() { ++runs })
            compare(challengeRig.events("Password prompt to stop plan"), ["Password prompt to stop plan | " + data.data + " | Case"])
            compare(_host.inPanel("challengePrompt").text, data.prompt)
            compare(_host.inPanel("challengeText").visible, data.challenge)
            compare(_host.inPanel("acceptButton").visible, !data.challenge)
            verify(!_host.inPanel("acceptButton").enabled)
            verify(!_host.inPanel("pauseRow").visible)
            compare(entry().text, "")
            if (data.type === protection.Password)
                compare(panel().password, "Open Sesame")
            else
                compare(panel().password.length, 12)
            compare(runs, 0)
            // Every opening draws a new random text.
            if (data.challenge) {
                const first = panel().password
                open(plan, "protectionActive", data.perfect)
                verify(panel().password !== first)
                // An unnamed action gives no words after the prompt's.
                compare(challengeRig.events("Password prompt to ").length, 1)
            }
        }

        function test_width_data() {
            return [{tag: "100 characters", length: 100, width: 400}, {tag: "101 characters", length: 101, width: 800}]
        }

        function test_width(data) {
            const plan = guarded(protection.Random, function(p) { p.protectionActive.randomLength = data.length })
            open(plan, "protectionActive")
            compare(panel().password.length, data.length)
            compare(panel().width, data.width)
            // The window holds the texts (under the line that names the plan)
            // with the field and buttons below them.
            compare(panel().height, _host.inPanel("challengeTitle").height + 10 + _host.inPanel("challengePrompt").height
                                    + _host.inPanel("challengeText").height + 230)
        }

        function test_pauseBounds_data() {
            return [
                {tag: "no maximum", pauseLength: 0, minutes: 5, maximum: 1439},
                {tag: "at most 15 minutes", pauseLength: 900, minutes: 15, maximum: 15}
            ]
        }

        function test_pauseBounds(data) {
            const plan = guarded(protection.Password, function(p) { p.rule.pauseLength = data.pauseLength })
            open(plan, "protectionPause")
            verify(panel().isPauseAction)
            compare(panel().pauseMinutes, data.minutes)
            compare(panel().pauseMaxMinutes, data.maximum)
            const field = _host.inPanel("pauseLength")
            verify(_host.inPanel("pauseRow").visible)
            compare(field.value, data.minutes)
            compare(field.to, data.maximum)
            field.increase()
            compare(panel().pauseMinutes, Math.min(data.minutes + 1, data.maximum))
            compare(panel().height, _host.inPanel("challengeTitle").height + 10 + _host.inPanel("challengePrompt").height + 290)
        }

        // The entry as the field changes. `steps` are the field's texts one
        // after another; `field` what the field shows after the last,
        // `accepted` whether the action ran, `acceptEnabled` the button and
        // `taken` whether Return or the button then runs the action (a typed
        // password is judged only then, so the button says nothing of it).
        function test_entry_data() {
            const t = ZMMFPH.protectionType
            return [
                {tag: "random, two characters pasted stay", type: t.Random, steps: [1, 3], field: 3, accepted: false},
                {tag: "random, three characters pasted are refused", type: t.Random, steps: [1, 4], field: 1, accepted: false},
                {tag: "random, typed through is accepted at once", type: t.Random, typedThrough: true, accepted: true},
                {tag: "random, not perfect, a slip may stay", type: t.Random, slip: true, accepted: false, sound: ""},
                {tag: "perfect, a slip starts over", type: t.Random, perfect: true, slip: true, accepted: false,
                 sound: "error.wav", restarted: true},
                {tag: "password, exact", type: t.Password, texts: ["Open Sesame"], acceptEnabled: true, taken: true, masked: true},
                {tag: "password, other case", type: t.Password, texts: ["open sesame"], acceptEnabled: true, taken: false,
                 message: "Incorrect password"},
                {tag: "password, trailing blank", type: t.Password, texts: ["Open Sesame "], acceptEnabled: true, taken: false,
                 message: "Incorrect password"},
                {tag: "password, typed one by one", type: t.Password, typedThrough: true, acceptEnabled: true, taken: true, masked: true},
                {tag: "enforced, its marker typed", type: t.Enforced, texts: ["Enforced"], acceptEnabled: false, taken: false}
            ]
        }

        function test_entry(data) {
            const plan = guarded(data.type)
            let runs = 0
            open(plan, "protectionActive", data.perfect, function() { ++runs })
            const challenge = panel().password
            const firstOpenings = challengeRig.events("Password prompt to ").length
            if (data.steps) {
                for (const count of data.steps)
                    enter(challenge.substring(0, count))
                compare(entry().text, challenge.substring(0, data.field))
            } else if (data.typedThrough) {
                for (let i = 1; i <= challenge.length; ++i)
                    enter(data.type === protection.Password ? "*".repeat(i - 1) + challenge.charAt(i - 1) : challenge.substring(0, i))
            } else if (data.slip) {
                // A character that does not continue the challenge.
                const wrong = challenge.charAt(1) === "#" ? "%" : "#"
                enter(challenge.charAt(0))
                enter(challenge.charAt(0) + wrong)
                if (data.restarted) {
                    compare(entry().text, "")
                    verify(panel().password !== challenge)
                    compare(panel().password.length, challenge.length)
                    compare(challengeRig.events("Password prompt to ").length, firstOpenings + 1)
                } else {
                    compare(entry().text, challenge.charAt(0) + wrong)
                    compare(panel().password, challenge)
                }
                compare(challengeRig.lastSound(), data.sound)
            } else {
                for (const text of data.texts)
                    enter(text)
            }
            if (data.masked)
                compare(entry().text, "*".repeat(challenge.length))
            if (data.accepted !== undefined) {
                compare(runs, data.accepted ? 1 : 0)
                compare(panel().visible, !data.accepted)
            }
            if (data.acceptEnabled !== undefined) {
                compare(_host.inPanel("acceptButton").enabled, data.acceptEnabled)
                // Return accepts what the button would.
                entry().accept()
                compare(runs, data.taken ? 1 : 0)
                compare(panel().visible, !data.taken)
                compare(_host.inPanel("challengeMessage").visible, data.message !== undefined)
                if (data.message !== undefined)
                    compare(_host.inPanel("challengeMessage").text, data.message)
            }
        }

        // After a wrong password the plan's password is not judged for a
        // while, 1 s doubling; the right one then passes and ends the run.
        // The challenge names the plan and what passing it does.
        function test_wrongPasswordsWait() {
            const plan = guarded(protection.Password)
            let runs = 0
            open(plan, "protectionActive", false, function() { ++runs })
            compare(_host.inPanel("challengeTitle").text, "Stop plan 'Case'")
            const message = _host.inPanel("challengeMessage")
            const tries = [
                {text: "guess", message: "Incorrect password"},
                {text: "Open Sesame", message: "Too many wrong passwords. Try again in 1 s."},
                {advance: 1, text: "guess", message: "Incorrect password"},
                {text: "guess", message: "Too many wrong passwords. Try again in 2 s."},
                {advance: 1, text: "Open Sesame", message: "Too many wrong passwords. Try again in 1 s."},
                {advance: 1, text: "guess", message: "Incorrect password"},
                {text: "Open Sesame", message: "Too many wrong passwords. Try again in 4 s."},
                {advance: 4, text: "Open Sesame", message: ""}
            ]
            for (const attempt of tries) {
                if (attempt.advance)
                    challengeRig.advanceClock(attempt.advance)
                enter("")
                enter(attempt.text)
                verify(!message.visible) // an edit clears what was said
                _host.inPanel("acceptButton").clicked(0, 0)
                compare(message.text, attempt.message, attempt.text)
            }
            compare(runs, 1)
            // The run of wrong ones is over: the next wrong one waits 1 s again.
            compare(windowControllerMain.passwordWaitSeconds(plan.uuid), 0)
            compare(windowControllerMain.passwordRefused(plan.uuid), 1)
        }

        function test_titleNamesTheAction_data() {
            return [{tag: "stop", name: "protectionActive", title: "Stop plan 'Case'"},
                    {tag: "pause", name: "protectionPause", title: "Pause plan 'Case'"}]
        }
        function test_titleNamesTheAction(data) {
            const plan = guarded(protection.Random)
            open(plan, data.name)
            compare(_host.inPanel("challengeTitle").text, data.title)
            // A typed text that is not the challenge is said to be so on Return.
            enter(panel().password.charAt(0) === "#" ? "%" : "#")
            entry().accept()
            compare(_host.inPanel("challengeMessage").text, "The characters do not match.")
            verify(panel().visible)
        }

        // The random text's signs show as they are: "<b>" in it is no markup.
        function test_challengeShownAsDrawn() {
            const plan = guarded(protection.Random)
            open(plan, "protectionActive")
            panel().password = "Kq<b>Xy</b>Z9"
            const shown = _host.inPanel("challengeText")
            _metrics.font = shown.font
            _metrics.text = panel().password
            verify(Math.abs(shown.contentWidth - _metrics.advanceWidth) < 2,
                   shown.contentWidth + " drawn for " + _metrics.advanceWidth)
        }

        // Deleting takes the last characters off a masked entry, and an
        // emptied field empties it.
        function test_maskedDeletes() {
            const plan = guarded(protection.Password)
            open(plan, "protectionActive")
            enter("Open Sesamex")
            compare(entry().text, "************")
            enter("***********")
            verify(_host.inPanel("acceptButton").enabled)
            enter("")
            verify(!_host.inPanel("acceptButton").enabled)
            enter("O")
            compare(entry().text, "*")
        }

        // An Unprotected handler's empty challenge is met by the empty entry.
        function test_emptyChallenge() {
            const plan = guarded(protection.Unprotected)
            let runs = 0
            open(plan, "protectionActive", false, function() { ++runs })
            compare(panel().password, "")
            verify(!_host.inPanel("acceptButton").enabled)
            entry().accept()
            compare(runs, 1)
            verify(!panel().visible)
        }

        // Without a plan, or for a protection the window does not know, nothing is accepted.
        function test_nothingToAccept_data() {
            return [{tag: "no plan", index: -1, name: "protectionActive"}, {tag: "unknown protection", index: 0, name: "protectionElse"}]
        }

        function test_nothingToAccept(data) {
            guarded(protection.Unprotected)
            let runs = 0
            panel().show(false, data.name, false, data.index, function() { ++runs })
            entry().accept()
            compare(runs, 0)
            verify(panel().visible)
            panel().applyPause()
        }

        // A typed pause is applied once, with the minutes chosen.
        function test_typedPause() {
            const plan = guarded(protection.Password, function(p) { p.rule.pauseCountUsed = 2 })
            open(plan, "protectionPause")
            _host.inPanel("pauseLength").value = 20
            compare(panel().pauseMinutes, 20)
            enter("Open Sesame")
            entry().accept()
            _host.inPanel("acceptButton").clicked(0, 0)
            compare(plan.planStatus, status.Paused)
            compare(plan.rule.pauseTemporaryLength, 1200)
            compare(plan.rule.pauseCountUsed, 3)
            compare(plan.rule.pauseLengthUsed, 0)
            verify(!panel().visible)
        }

        // Cancel and Escape hide the window; the field's text stays until the next opening.
        function test_closing() {
            const plan = guarded(protection.Random)
            open(plan, "protectionActive")
            enter(panel().password.substring(0, 2))
            _host.inPanel("cancelButton").clicked(0, 0)
            verify(!panel().visible)
            compare(entry().text.length, 2)
            open(plan, "protectionActive")
            compare(entry().text, "")
            entry().decline()
            verify(!panel().visible)
        }
    }
}
