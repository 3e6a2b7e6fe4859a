import QtQuick
import QtQuick.Controls
import QtTest
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS
import "../display/Frames.js" as Frames

// The text, time and password input dialogs: their buttons, the value they
// hand back, the text dialog's error look and shake, the time dialog's
// bounds, and the password dialog's checks while typing and on Accept.
Item {
    id: _root

    width: 900
    height: 700

    Component {
        id: _textDialog

        ZMUIC.ZelmoraTextInputDialog {
            title: "Rename plan"
        }
    }

    Component {
        id: _textDialogStaying

        ZMUIC.ZelmoraTextInputDialog {
            title: "New list"
            showAfterClick: true
        }
    }

    Component {
        id: _timeDialog

        ZMUIC.ZelmoraTimeInputDialog {
            title: "Pause"
            text: "Pause the plan for"
        }
    }

    Component {
        id: _passwordDialog

        ZMUIC.ZelmoraPasswordInputDialog {}
    }

    Component {
        id: _spy

        SignalSpy {}
    }

    TestCase {
        id: _case
        name: "ZelmoraInputDialogs"
        when: windowShown

        function cleanup() {
            animationClock.release()
        }

        function opened(component, properties) {
            const dialog = createTemporaryObject(component, _root, properties || {})
            dialog.open()
            Frames.transitioned(_case, dialog, "opened", true, 150)
            return dialog
        }

        // The button of the model's row `index` (the slots stand from the
        // last row to the first).
        function buttonAt(dialog, index) {
            const row = dialog.footer.children[0]
            for (let i = 0; i < row.children.length; ++i) {
                const slot = row.children[i]
                if (slot.row === index)
                    return slot.children[0].item
            }
            return null
        }

        // Column of the text dialog: field, spacer, helper holder.
        function textParts(dialog) {
            const column = dialog.contentChildren[0].children[0]
            return {field: column.children[0], helper: column.children[2].children[0], holder: column.children[2]}
        }

        function passwordParts(dialog) {
            const column = dialog.contentChildren[0].children[0]
            return {password: column.children[1], retype: column.children[4], helper: column.children[6].children[0],
                    holder: column.children[6]}
        }

        function typeText(text) {
            for (const character of text)
                keyClick(character)
        }

        function test_textDialogButtons() {
            const dialog = opened(_textDialog)
            compare(dialog.buttons.count, 2)
            compare(dialog.buttons.get(0).text, "Cancel")
            compare(dialog.buttons.get(0).type, ZMUIC.ZelmoraDialog.TypeFlat)
            compare(dialog.buttons.get(0).role, DialogButtonBox.RejectRole)
            compare(dialog.buttons.get(1).text, "Accept")
            compare(dialog.buttons.get(1).role, DialogButtonBox.AcceptRole)
            compare(dialog.titleColor, Qt.color(ZMUIS.ZelmoraTheme.dialogTitleColor))
            compare(dialog.backgroundColor, Qt.color(ZMUIS.ZelmoraTheme.dialogBackgroundColor))
            compare(dialog.contentChildren[0].height, 76)
            // The field takes the focus; what is typed is the value.
            const parts = textParts(dialog)
            tryVerify(function() { return parts.field.children[2].activeFocus })
            typeText("Reading")
            compare(dialog.value, "Reading")
            const accepted = createTemporaryObject(_spy, _root, {target: dialog, signalName: "accepted"})
            mouseClick(buttonAt(dialog, 1))
            compare(accepted.count, 1)
            Frames.transitioned(_case, dialog, "visible", false, 100)
            // Nothing is reset by closing.
            compare(dialog.value, "Reading")
        }

        function test_textDialogStaysOpen_data() {
            return [
                {tag: "cancel", index: 0, signal: "rejected"},
                {tag: "accept", index: 1, signal: "accepted"}
            ]
        }

        function test_textDialogStaysOpen(data) {
            const dialog = opened(_textDialogStaying)
            const spy = createTemporaryObject(_spy, _root, {target: dialog, signalName: data.signal})
            mouseClick(buttonAt(dialog, data.index))
            compare(spy.count, 1)
            // A close would have begun by now, and ended "opened" at once.
            wait(0)
            verify(dialog.opened)
        }

        function test_returnTakesTheAcceptPath() {
            // A screen that refuses keeps the dialog open with its message.
            const staying = opened(_textDialogStaying)
            staying.accepted.connect(function() {
                staying.helperText = "A list of this name exists"
                staying.helperVisible = true
                staying.hasError = true
            })
            tryVerify(function() { return textParts(staying).field.children[2].activeFocus })
            keyClick(Qt.Key_Return)
            wait(0)
            verify(staying.opened)
            verify(staying.helperVisible)
            verify(textParts(staying).holder.visible)
            staying.close()
            Frames.transitioned(_case, staying, "visible", false, 100)
            // Without showAfterClick, Return accepts and closes.
            const closing = opened(_textDialog)
            const accepted = createTemporaryObject(_spy, _root, {target: closing, signalName: "accepted"})
            tryVerify(function() { return textParts(closing).field.children[2].activeFocus })
            keyClick(Qt.Key_Enter)
            compare(accepted.count, 1)
            Frames.transitioned(_case, closing, "visible", false, 100)
        }

        function test_errorLookAndShake() {
            const dialog = opened(_textDialog)
            const parts = textParts(dialog)
            const border = parts.field.children[0].border
            verify(!parts.holder.visible)
            dialog.helperText = "Type a name"
            dialog.helperVisible = true
            dialog.hasError = true
            // Red even without focus.
            _root.forceActiveFocus()
            verify(parts.field.forceShowBorder)
            tryCompare(border, "color", Qt.color("#FF1A03"))
            compare(parts.helper.color, Qt.color("#FF1A03"))
            compare(parts.helper.text, "Type a name")
            verify(!dialog.helperAnimation.running)
            let furthest = 0
            let backAt = 0
            // The shake is sampled in 5 ms steps of a held clock.
            animationClock.hold()
            dialog.helperAnimation.start()
            verify(dialog.helperAnimation.running)
            // Stopping does not cut it short.
            dialog.helperAnimation.stop()
            animationClock.advance(0)
            for (let at = 5; at <= 600; at += 5) {
                animationClock.advance(5)
                furthest = Math.max(furthest, parts.helper.x)
                if (furthest > 0 && backAt === 0 && parts.helper.x === 0)
                    backAt = at
            }
            animationClock.release()
            verify(furthest > 20 && furthest <= 30, "shook to " + furthest)
            verify(backAt >= 170, "back after " + backAt)
            compare(parts.helper.x, 0)
            // The first keystroke clears the mark.
            parts.field.setFocus()
            keyClick("x")
            verify(!dialog.hasError)
            verify(!dialog.helperVisible)
            tryCompare(border, "color", Qt.color(ZMUIS.ZelmoraTheme.textFieldActiveBorderColor))
        }

        function test_helperWithoutErrorStays() {
            const dialog = opened(_textDialog)
            dialog.helperText = Qt.binding(function() { return "Name: " + dialog.value })
            dialog.helperVisible = true
            textParts(dialog).field.setFocus()
            typeText("ab")
            verify(dialog.helperVisible)
            compare(textParts(dialog).helper.text, "Name: ab")
        }

        function test_timeDialog() {
            const dialog = opened(_timeDialog, {minimumValue: 1, maximumValue: 1439, value: 30})
            const row = dialog.contentChildren[0].children[0]
            const label = row.children[0]
            const spinBox = row.children[2]
            compare(dialog.contentChildren[0].height, 34)
            compare(spinBox.width, 150)
            compare(label.text, "Pause the plan for")
            compare(label.color, Qt.color(ZMUIS.ZelmoraTheme.wizardTextColor))
            compare(spinBox.textColor, Qt.color(ZMUIS.ZelmoraTheme.timeIntevalSpinBoxTextColor))
            compare(dialog.buttons.get(1).text, "Accept")
            // Return commits the field, clamped, and accepts with it.
            const accepted = createTemporaryObject(_spy, _root, {target: dialog, signalName: "accepted"})
            let valueWhenAccepted = -1
            dialog.accepted.connect(function() { valueWhenAccepted = dialog.value })
            const field = spinBox.contentItem
            field.forceActiveFocus()
            field.cursorPosition = 0
            typeText("2400")
            keyClick(Qt.Key_Return)
            compare(accepted.count, 1)
            compare(valueWhenAccepted, 1439)
            Frames.transitioned(_case, dialog, "visible", false, 100)
            dialog.open()
            Frames.transitioned(_case, dialog, "opened", true, 150)
            field.forceActiveFocus()
            field.cursorPosition = 0
            typeText("0000")
            keyClick(Qt.Key_Return)
            compare(accepted.count, 2)
            compare(valueWhenAccepted, 1)
            dialog.open()
            Frames.transitioned(_case, dialog, "opened", true, 150)
            // A long description is cut and leaves the spin box its width.
            dialog.text = "Pause the plan for a stretch of time that is far longer than this line can show"
            waitForItemPolished(row)
            verify(label.truncated)
            compare(spinBox.width, 150)
            compare(spinBox.x + spinBox.width, row.width)
        }

        function test_timeDialogDefaultBounds() {
            const dialog = opened(_timeDialog)
            compare(dialog.minimumValue, 0)
            compare(dialog.maximumValue, 1440 * 999)
            dialog.value = 1440 * 999 + 5
            compare(dialog.value, 1440 * 999)
        }

        function test_passwordDialogFrame() {
            const dialog = opened(_passwordDialog)
            compare(dialog.title, "Type your password")
            compare(dialog.closePolicy, Popup.NoAutoClose)
            compare(dialog.contentChildren[0].height, 190)
            compare(dialog.buttons.get(0).text, "Cancel")
            compare(dialog.buttons.get(1).text, "Accept")
            verify(dialog.buttons.get(1).showAfterClick)
            const parts = passwordParts(dialog)
            compare(parts.password.echoMode, TextInput.Password)
            compare(parts.retype.echoMode, TextInput.Password)
            verify(!parts.password.selectByMouse)
            tryVerify(function() { return parts.password.children[2].activeFocus })
            // A press outside leaves it open; Escape is its Cancel.
            const rejected = createTemporaryObject(_spy, _root, {target: dialog, signalName: "rejected"})
            mouseClick(_root, 5, 5)
            verify(dialog.visible)
            keyClick(Qt.Key_Escape)
            compare(rejected.count, 1)
            Frames.transitioned(_case, dialog, "visible", false, 100)
        }

        function test_passwordAccept_data() {
            return [
                {tag: "both empty", password: "", retype: "", helper: "You can't set an empty password", ok: false},
                {tag: "retyped differs", password: "secret", retype: "secrets", helper: "Passwords does not match", ok: false},
                {tag: "case differs", password: "Secret", retype: "secret", helper: "Passwords does not match", ok: false},
                {tag: "equal", password: "s3cret word", retype: "s3cret word", helper: "", ok: true}
            ]
        }

        function test_passwordAccept(data) {
            const dialog = opened(_passwordDialog, {value: ""})
            const parts = passwordParts(dialog)
            const accepted = createTemporaryObject(_spy, _root, {target: dialog, signalName: "accepted"})
            let valueSeen = null
            dialog.accepted.connect(function() { valueSeen = dialog.value })
            parts.password.text = data.password
            parts.retype.text = data.retype
            // A refusal's shake is sampled on a held animation clock, past
            // the dialog's own entry.
            if (!data.ok) {
                animationClock.hold()
                animationClock.advance(200)
            }
            mouseClick(buttonAt(dialog, 1))
            if (data.ok) {
                compare(accepted.count, 1)
                compare(valueSeen, data.password)
                compare(dialog.value, data.password)
                tryCompare(dialog, "visible", false)
                // Emptied and masked again at closing.
                compare(parts.password.text, "")
                compare(parts.retype.text, "")
            } else {
                compare(accepted.count, 0)
                compare(dialog.value, "")
                verify(parts.holder.visible)
                compare(parts.helper.text, data.helper)
                animationClock.advance(0)
                animationClock.advance(40)
                verify(parts.helper.x > 0, "shaken to " + parts.helper.x)
                animationClock.advance(200)
                compare(parts.helper.x, 0)
                // A close would have begun at the click: still fully open.
                verify(dialog.opened)
                animationClock.release()
                verify(dialog.visible)
            }
        }

        function test_passwordWhileTyping() {
            const dialog = opened(_passwordDialog)
            const parts = passwordParts(dialog)
            tryVerify(function() { return parts.password.children[2].activeFocus })
            typeText("hunter")
            verify(!parts.holder.visible)
            parts.retype.setFocus()
            typeText("hun")
            verify(!parts.holder.visible)
            typeText("x")
            verify(parts.holder.visible)
            compare(parts.helper.text, "Passwords does not match")
            keyClick(Qt.Key_Backspace)
            verify(!parts.holder.visible)
            typeText("ter")
            verify(!parts.holder.visible)
            typeText("s")
            verify(parts.holder.visible)
            // A retyped text with an empty password.
            parts.password.text = ""
            verify(parts.holder.visible)
            compare(parts.helper.text, "You can't set an empty password")
        }

        function test_refusalStaysUntilNextKeystroke() {
            const dialog = opened(_passwordDialog)
            const parts = passwordParts(dialog)
            parts.password.text = "hunter"
            parts.retype.text = "hun"
            verify(!parts.holder.visible)
            mouseClick(buttonAt(dialog, 1))
            verify(parts.holder.visible)
            parts.retype.setFocus()
            keyClick("t")
            verify(!parts.holder.visible)
        }

        function test_reveal() {
            const dialog = opened(_passwordDialog, {value: "old"})
            const parts = passwordParts(dialog)
            // Opened with a value: both fields hold it masked, toggles shown.
            compare(parts.password.text, "old")
            compare(parts.retype.text, "old")
            const passwordToggle = parts.password.children[3]
            const retypeToggle = parts.retype.children[3]
            verify(passwordToggle.visible)
            verify(retypeToggle.visible)
            compare(passwordToggle.width, 80)
            compare(passwordToggle.children[0].text, "Show")
            compare(passwordToggle.children[0].color, Qt.color("#656878"))
            mouseClick(passwordToggle)
            compare(parts.password.echoMode, TextInput.Normal)
            compare(passwordToggle.children[0].text, "Hide")
            tryCompare(passwordToggle.children[0], "color", Qt.color(ZMUIS.ZelmoraTheme.mainColor))
            mouseClick(passwordToggle)
            compare(parts.password.echoMode, TextInput.PasswordEchoOnEdit)
            compare(passwordToggle.children[0].text, "Show")
            mouseClick(retypeToggle)
            compare(parts.retype.echoMode, TextInput.Normal)
            mouseClick(retypeToggle)
            compare(parts.retype.echoMode, TextInput.Password)
            mouseClick(retypeToggle)
            // Cancel closes; reopening shows the value masked again.
            mouseClick(buttonAt(dialog, 0))
            Frames.transitioned(_case, dialog, "visible", false, 100)
            dialog.open()
            Frames.transitioned(_case, dialog, "opened", true, 150)
            compare(parts.password.text, "old")
            compare(parts.retype.echoMode, TextInput.Password)
            compare(parts.password.echoMode, TextInput.Password)
            // Not allowed: no toggle, whatever the fields hold.
            dialog.passwordShowAllowed = false
            verify(!passwordToggle.visible)
            verify(!retypeToggle.visible)
            dialog.passwordShowAllowed = true
            parts.retype.text = ""
            verify(!retypeToggle.visible)
        }
    }
}
