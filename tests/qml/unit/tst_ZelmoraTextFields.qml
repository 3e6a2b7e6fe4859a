import QtQuick
import QtQuick.Controls
import QtTest
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// The three text fields: focus and forced borders, placeholders, the
// read-only look, password echo and copying, the blinking cursor and keys.
Item {
    id: _root

    width: 600
    height: 400

    Component {
        id: _textField

        ZMUIC.ZelmoraTextField {
            width: 300
            placeholderText: "Name"
        }
    }

    Component {
        id: _wizardField

        ZMUIC.ZelmoraPlanWizardTextField {
            width: 300
            placeholderText: "Plan name"
        }
    }

    Component {
        id: _flatField

        ZMUIC.ZelmoraFlatTextField {
            width: 300
            height: 120
            placeholderText: "One website a line"
        }
    }

    Component {
        id: _spy

        SignalSpy {}
    }

    TestCase {
        name: "ZelmoraTextFields"
        when: windowShown

        // Background, placeholder and editor of the single-line fields.
        function partsOf(field) {
            return {background: field.children[0], placeholder: field.children[1], editor: field.children[2]}
        }

        function cursorOf(editor) {
            for (let i = 0; i < editor.children.length; ++i) {
                if (editor.children[i].width === 1)
                    return editor.children[i]
            }
            return null
        }

        function test_textFieldFocusLook() {
            const field = createTemporaryObject(_textField, _root)
            const parts = partsOf(field)
            compare(field.height, 40)
            compare(parts.background.radius, 3)
            compare(parts.background.border.width, 1)
            compare(parts.background.border.color, field.backgroundColor)
            compare(field.backgroundColor, Qt.color("#F4F4FB"))
            compare(field.activeBorderColor, Qt.color("#4E81EF"))
            compare(parts.placeholder.opacity, 1.0)
            verify(parts.placeholder.visible)
            compare(parts.placeholder.font.pixelSize, UI.fnt(15))
            compare(parts.editor.font.pixelSize, UI.fnt(15))
            field.setFocus()
            verify(parts.editor.activeFocus)
            compare(parts.placeholder.opacity, 0.5)
            // The border fades in over 150 ms.
            verify(parts.background.border.color !== field.activeBorderColor)
            tryCompare(parts.background.border, "color", field.activeBorderColor)
            _root.forceActiveFocus()
            compare(parts.placeholder.opacity, 1.0)
            tryCompare(parts.background.border, "color", field.backgroundColor)
            // Forced, it shows without focus: with an error colour, the error look.
            field.activeBorderColor = "#FF1A03"
            field.forceShowBorder = true
            tryCompare(parts.background.border, "color", Qt.color("#FF1A03"))
        }

        function test_textFieldTyping() {
            const field = createTemporaryObject(_textField, _root)
            const parts = partsOf(field)
            field.setFocus()
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_B)
            compare(field.text, "ab")
            verify(!parts.placeholder.visible)
            keyClick(Qt.Key_Backspace)
            keyClick(Qt.Key_Backspace)
            verify(parts.placeholder.visible)
            compare(parts.editor.color, Qt.color("#5E6368"))
            field.readOnly = true
            compare(parts.editor.color, Qt.color("#999"))
            keyClick(Qt.Key_C)
            compare(field.text, "")
        }

        function test_textFieldPasswordIsNotCopied() {
            const plain = createTemporaryObject(_textField, _root, {text: "visible"})
            const secret = createTemporaryObject(_textField, _root, {text: "secret", echoMode: TextInput.Password})
            const target = createTemporaryObject(_textField, _root)
            verify(!partsOf(secret).placeholder.visible)
            secret.text = ""
            verify(partsOf(secret).placeholder.visible)
            secret.text = "secret"
            plain.selectAll()
            plain.copy()
            partsOf(target).editor.paste()
            compare(target.text, "visible")
            target.text = ""
            secret.selectAll()
            secret.copy()
            partsOf(target).editor.paste()
            compare(target.text, "visible")
        }

        function test_textFieldLetsReturnThrough() {
            const field = createTemporaryObject(_textField, _root)
            let returns = 0
            field.Keys.returnPressed.connect(function() { ++returns })
            field.setFocus()
            keyClick(Qt.Key_Return)
            compare(returns, 1)
        }

        function test_cursorBlinks() {
            const field = createTemporaryObject(_textField, _root)
            field.setFocus()
            const cursor = cursorOf(partsOf(field).editor)
            verify(cursor)
            compare(cursor.children[0].height, 22)
            tryCompare(cursor, "visible", false, 2000)
            tryCompare(cursor, "visible", true, 2000)
            _root.forceActiveFocus()
            compare(cursor.visible, false)
        }

        // The empty field's cursor stands before the placeholder, not through its first letter.
        function test_cursorBesidePlaceholder_data() {
            return [{tag: "text field", component: _textField}, {tag: "plan wizard field", component: _wizardField}]
        }
        function test_cursorBesidePlaceholder(data) {
            const field = createTemporaryObject(data.component, _root)
            field.setFocus()
            const parts = partsOf(field)
            const cursor = cursorOf(parts.editor)
            verify(cursor)
            const cursorRight = cursor.mapToItem(field, cursor.width, 0).x
            const placeholderLeft = parts.placeholder.mapToItem(field, 0, 0).x
            verify(placeholderLeft >= cursorRight + 2, placeholderLeft + " against " + cursorRight)
        }

        function test_wizardFieldEnter() {
            const field = createTemporaryObject(_wizardField, _root, {text: "Deep work"})
            const entered = createTemporaryObject(_spy, _root, {target: field, signalName: "enterPressed"})
            const parts = partsOf(field)
            let travelled = 0
            field.Keys.returnPressed.connect(function() { ++travelled })
            compare(parts.background.radius, 5)
            compare(parts.placeholder.opacity, 0.5)
            field.setFocus()
            keyClick(Qt.Key_End)
            keyClick(Qt.Key_Return)
            keyClick(Qt.Key_Enter)
            compare(entered.count, 2)
            compare(field.text, "Deep work")
            compare(travelled, 0)
            // Read-only keeps the text colour; the alignment is the caller's.
            field.readOnly = true
            compare(parts.editor.color, Qt.color("#656878"))
            field.textHorizontalAlignment = Qt.AlignHCenter
            compare(parts.editor.horizontalAlignment, Qt.AlignHCenter)
            compare(parts.placeholder.horizontalAlignment, Text.AlignLeft)
            compare(cursorOf(parts.editor).children[0].height, 18)
        }

        function test_longPlaceholderIsElided() {
            const longText = "A placeholder far longer than the field that shows it, cut at its right end"
            const field = createTemporaryObject(_textField, _root, {width: 120, placeholderText: longText})
            verify(partsOf(field).placeholder.truncated)
            const wizard = createTemporaryObject(_wizardField, _root, {width: 120, placeholderText: longText})
            verify(partsOf(wizard).placeholder.truncated)
            const flat = createTemporaryObject(_flatField, _root, {width: 120, placeholderText: longText})
            verify(!flat.children[0].truncated)
        }

        function test_flatFieldPlaceholder() {
            const field = createTemporaryObject(_flatField, _root)
            const placeholder = field.children[0]
            const area = field.children[1]
            const edited = createTemporaryObject(_spy, _root, {target: field, signalName: "textEdited"})
            verify(placeholder.visible)
            compare(placeholder.opacity, 0.3)
            compare(area.wrapMode, TextEdit.Wrap)
            // Focus hides it over an empty text, until emptied again or left.
            area.forceActiveFocus()
            verify(!placeholder.visible)
            keyClick(Qt.Key_X)
            compare(edited.count, 1)
            verify(!placeholder.visible)
            keyClick(Qt.Key_Return)
            compare(field.text, "x\n")
            compare(edited.count, 2)
            field.text = ""
            compare(edited.count, 3)
            verify(placeholder.visible)
            tryCompare(placeholder, "opacity", 0.6)
            _root.forceActiveFocus()
            verify(placeholder.visible)
            tryCompare(placeholder, "opacity", 0.3)
            // Leaving over a text keeps it hidden.
            field.text = "example.com"
            area.forceActiveFocus()
            _root.forceActiveFocus()
            verify(!placeholder.visible)
        }

        // Without line breaks on Return, Return and Enter are reported and the text stays.
        function test_flatFieldReturnReported() {
            const field = createTemporaryObject(_flatField, _root, {returnBreaksLine: false})
            const entered = createTemporaryObject(_spy, _root, {target: field, signalName: "enterPressed"})
            field.children[1].forceActiveFocus()
            keyClick(Qt.Key_X)
            keyClick(Qt.Key_Return)
            keyClick(Qt.Key_Enter)
            compare(entered.count, 2)
            compare(field.text, "x")
        }
    }
}
