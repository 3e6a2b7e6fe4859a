import QtQuick
import QtQuick.Controls
import QtTest
import Zelmora.Models.Plan as ZMMFP

// The password or random-text challenge of the primary screen's break
// window, typed with keys as the window receives them.
BreakCase {
    name: "BreakChallenge"

    function challenge() {
        return part("breakChallenge")
    }
    function field() {
        return part("challengeField")
    }
    function accept() {
        return challenge().buttons.get(1)
    }
    function prompts() {
        return breakRig.logLines("Password prompt to ")
    }
    // Raises the flags in this order, as the engine and the window do, and
    // waits until the challenge has the keys.
    function openChallenge(flags) {
        showBreak()
        for (const flag of flags)
            main[flag] = true
        tryCompare(challenge(), "opened", true)
        tryVerify(() => {
            for (let item = win.activeFocusItem; item; item = item.parent)
                if (item === field())
                    return true
            return false
        })
    }

    function test_prompts_data() {
        return [
            {tag: "random text, skip", protection: "protectionSkipBreak", type: random, secret: 8, flag: "planBreakAborting",
             event: "Password prompt to cancel screen break | 8 chars  password | Eyes",
             instruction: "Enter these 8 characters:", shown: true, acceptShown: true},
            {tag: "perfect random text, postpone", protection: "protectionPause", type: random, secret: 8, perfect: true,
             flag: "planBreakPausing", event: "Password prompt to pause screen break | 8 chars perfect password | Eyes",
             instruction: "Enter these 8 characters perfectly:", shown: true, acceptShown: false},
            {tag: "password, stop", protection: "protectionActive", type: password, secret: "Secret1", flag: "planBreakStopping",
             event: "Password prompt to stop plan |  custom password | Eyes", instruction: "Enter password:", shown: false,
             acceptShown: true},
        ]
    }
    function test_prompts(data) {
        protect(plan[data.protection], data.type, data.secret)
        plan[data.protection].perfectPassword = data.perfect === true
        openChallenge([data.flag])
        compare(challenge().title, "Password Request")
        compare(prompts(), [data.event])
        compare(part("challengeInstruction").text, data.instruction)
        const text = part("challengeText")
        compare(text.visible, data.shown)
        if (data.shown)
            compare(text.text.length, 8)
        compare([accept().visible, accept().enabled], [data.acceptShown, false])
        compare(field().text, "")
        // One line for a password or a text, not a box of several.
        verify(field().height < 2 * part("challengeInstruction").lineHeight, field().height)
        // Not offered without partners, nor its hint while signed out.
        compare(part("challengePartnerButton").visible, false)
        compare(part("challengeAddPartner").visible, false)
    }

    // A language chosen while the challenge is open names its buttons anew
    // and keeps Accept as the typed text left it.
    function test_buttonsFollowTheLanguage() {
        protect(plan.protectionSkipBreak, password, "Secret1")
        openChallenge(["planBreakAborting"])
        breakRig.type(win, "Secret1")
        const buttons = challenge().buttons
        try {
            languages.setLocaleRequest("de")
            compare([buttons.get(0).text, buttons.get(1).text], ["Abbrechen", "Übernehmen"])
            compare([accept().visible, accept().enabled], [true, true])
        } finally {
            languages.setLocaleRequest("en")
        }
        compare([buttons.get(0).text, buttons.get(1).text], ["Cancel", "Accept"])
        compare(accept().enabled, true)
    }

    // What the challenge guards is the strongest flag when it opened; its
    // grant is that, whatever flag is left.
    function test_flagPrecedence_data() {
        return [
            {tag: "stop over the others", flags: ["planBreakAborting", "planBreakPausing", "planBreakStopping"], secret: "stop1",
             words: "stop plan", granted: "stopped"},
            {tag: "postpone over a skip", flags: ["planBreakAborting", "planBreakPausing"], secret: "pause1",
             words: "pause screen break", granted: "planBreakPaused"},
            {tag: "a skip", flags: ["planBreakAborting"], secret: "skip1", words: "cancel screen break", granted: "planBreakAborted"},
        ]
    }
    function test_flagPrecedence(data) {
        protect(plan.protectionActive, password, "stop1")
        protect(plan.protectionPause, password, "pause1")
        protect(plan.protectionSkipBreak, password, "skip1")
        openChallenge(data.flags)
        const last = prompts()[prompts().length - 1]
        verify(last.startsWith("Password prompt to " + data.words + " |"), last)
        // Another protection's password is no answer, and the right one
        // then waits out the plan's second.
        breakRig.type(win, data.secret === "skip1" ? "pause1" : "skip1")
        challenge().activateButton(1)
        compare(part("challengeMessage").text, "Incorrect password")
        for (let i = 0; i < 6; ++i)
            breakRig.key(win, Qt.Key_Backspace)
        breakRig.type(win, data.secret)
        challenge().activateButton(1)
        compare(part("challengeMessage").text, "Too many wrong passwords. Try again in 1 s.")
        compare(main.planBreakHidden, false)
        breakRig.advanceClock(1)
        challenge().activateButton(1)
        compare(main.planBreakHidden, true)
        compare([main.planBreakStopping, main.planBreakPausing, main.planBreakAborting], [false, false, false])
        compare(main.planBreakPaused, data.granted === "planBreakPaused")
        if (data.granted === "stopped")
            compare(plan.planStatus, ZMMFP.planStatus.Disabled)
        else
            compare(main.planBreakAborted, data.granted === "planBreakAborted")
    }

    function test_password_data() {
        return [
            {tag: "typed one by one", secret: "Secret1", input: [["type", "Secret1"]], shows: "*******", accepted: true},
            {tag: "case counts", secret: "Secret1", input: [["type", "secret1"]], shows: "*******", accepted: false},
            // The field shows only asterisks: they are no answer to a password of asterisks.
            {tag: "a password of asterisks", secret: "****", input: [["type", "abcd"]], shows: "****", accepted: false},
            {tag: "a paste after typed characters", secret: "Secret1", input: [["type", "Sec"], ["paste", "ret1"]],
             shows: "***ret1", accepted: true},
            {tag: "a paste first", secret: "Secret1", input: [["paste", "Secr"], ["type", "et1"]], shows: "Secr***", accepted: true},
        ]
    }
    function test_password(data) {
        protect(plan.protectionSkipBreak, password, data.secret)
        openChallenge(["planBreakAborting"])
        for (const [how, text] of data.input)
            breakRig[how](win, text)
        compare(field().text, data.shows)
        // Any password is judged, on Enter as on Accept: the button tells nothing.
        compare(accept().enabled, true)
        breakRig.key(win, Qt.Key_Return)
        compare(main.planBreakAborted, data.accepted)
        compare(main.planBreakHidden, data.accepted)
        if (!data.accepted) {
            compare(challenge().visible, true)
            compare(part("challengeMessage").text, "Incorrect password")
            // Backspace takes the last typed character back.
            breakRig.key(win, Qt.Key_Backspace)
            compare(field().text, data.shows.slice(0, -1))
        }
    }

    // After a wrong password the plan's password is not judged for a while,
    // 1 s doubling, whichever of its protections asks, and a start reads the
    // wait back; the right one then passes and ends the run.
    function test_wrongPasswordsWait() {
        protect(plan.protectionSkipBreak, password, "Secret1")
        openChallenge(["planBreakAborting"])
        const message = part("challengeMessage")
        const tries = [
            {text: "guess", message: "Incorrect password"},
            {text: "Secret1", message: "Too many wrong passwords. Try again in 1 s."},
            {advance: 1, text: "guess", message: "Incorrect password"},
            {text: "guess", message: "Too many wrong passwords. Try again in 2 s."},
            {advance: 1, text: "Secret1", message: "Too many wrong passwords. Try again in 1 s."},
            {advance: 1, text: "guess", message: "Incorrect password"},
        ]
        for (const attempt of tries) {
            if (attempt.advance)
                breakRig.advanceClock(attempt.advance)
            while (field().text !== "")
                breakRig.key(win, Qt.Key_Backspace)
            breakRig.type(win, attempt.text)
            verify(!message.visible) // an edit clears what was said
            breakRig.key(win, Qt.Key_Return)
            compare(message.text, attempt.message, attempt.text)
        }
        compare(main.planBreakAborted, false)
        compare([main.passwordWaitSeconds(plan.uuid), breakRig.waitAfterRestart(plan.uuid)], [4, 4])
        breakRig.advanceClock(4)
        while (field().text !== "")
            breakRig.key(win, Qt.Key_Backspace)
        breakRig.type(win, "Secret1")
        breakRig.key(win, Qt.Key_Return)
        compare(main.planBreakAborted, true)
        compare(breakRig.waitAfterRestart(plan.uuid), 0)
        compare(main.passwordRefused(plan.uuid), 1)
    }

    // A random text is typed, not pasted: three characters at once are
    // undone, two are taken; the exact text is taken at once.
    function test_randomText() {
        protect(plan.protectionSkipBreak, random, 8)
        openChallenge(["planBreakAborting"])
        const text = part("challengeText").text
        breakRig.paste(win, text.slice(0, 3))
        compare(field().text, "")
        breakRig.paste(win, text.slice(0, 2))
        compare(field().text, text.slice(0, 2))
        // A wrong character only keeps it from matching.
        breakRig.type(win, text[2] === "x" ? "y" : "x")
        compare(breakRig.lastSound(), "")
        compare(accept().enabled, false)
        breakRig.key(win, Qt.Key_Backspace)
        compare(part("challengeText").text, text)
        breakRig.type(win, text.slice(2))
        compare(main.planBreakAborted, true)
        compare(main.planBreakHidden, true)
        compare(prompts().length, 1)
    }

    function test_perfectText() {
        protect(plan.protectionSkipBreak, random, 8)
        plan.protectionSkipBreak.perfectPassword = true
        openChallenge(["planBreakAborting"])
        const first = part("challengeText").text
        breakRig.type(win, first[0])
        breakRig.type(win, first[1] === "x" ? "y" : "x")
        // A new text of the same length, a new prompt, an empty field.
        compare(breakRig.lastSound(), "error.wav")
        const second = part("challengeText").text
        compare(second.length, 8)
        verify(second !== first)
        compare(field().text, "")
        compare(prompts().length, 2)
        compare(challenge().visible, true)
        compare(main.planBreakAborting, true)
        // Typed without a fault it is taken with no button.
        compare(accept().visible, false)
        breakRig.type(win, second)
        compare(main.planBreakAborted, true)
        compare(main.planBreakHidden, true)
    }

    function test_escapeAndClicks() {
        protect(plan.protectionSkipBreak, password, "Secret1")
        openChallenge(["planBreakAborting"])
        // Outside the field (on the buttons, where Tab leads) Escape and a
        // click outside the dialog change nothing.
        challenge().footer.forceActiveFocus()
        verify(!field().activeFocus)
        breakRig.key(win, Qt.Key_Escape)
        mouseClick(part("breakBackground"), 20, 20)
        compare(challenge().visible, true)
        compare(part("breakChoiceDialog").visible, false)
        compare([main.planBreakAborting, main.planBreakAborted], [true, false])
        // In the field it cancels: the break goes on.
        field().setFocus()
        breakRig.key(win, Qt.Key_Escape)
        compare(main.planBreakAborting, false)
        tryCompare(challenge(), "visible", false)
        compare([main.planBreakHidden, main.planBreakAborted], [false, false])
        // Cancel does as much.
        main.planBreakAborting = true
        tryCompare(challenge(), "opened", true)
        challenge().activateButton(0)
        compare(main.planBreakAborting, false)
        tryCompare(challenge(), "visible", false)
        compare(main.planBreakHidden, false)
    }

    // The flag that turns false takes its challenge away.
    function test_flagCleared() {
        protect(plan.protectionPause, password, "Secret1")
        openChallenge(["planBreakPausing"])
        main.planBreakAborting = false
        compare(challenge().visible, true)
        main.planBreakPausing = false
        tryCompare(challenge(), "visible", false)
    }
}
