import QtQuick
import QtQuick.Controls
import QtTest
import Zelmora.UI.Style as ZMUIS
import "qrc:/QML/Items"

// The older screens' text input, text area and combo box: looks, keys and
// their signals, and the combo box's popup.
Item {
    id: _root

    width: 600
    height: 700

    Component {
        id: _input

        CustomTextInput {
            width: 200
            height: 30
            placeholderText: "Password"
        }
    }

    Component {
        id: _area

        CustomTextArea {
            width: 240
            height: 40
        }
    }

    Component {
        id: _combo

        CustomComboBox {
            x: 20
            y: 20
        }
    }

    Component {
        id: _spy

        SignalSpy {}
    }

    TestCase {
        name: "ItemsInputs"
        when: windowShown

        function test_textInputLook() {
            const field = createTemporaryObject(_input, _root, {color: "#FF0000"})
            const placeholder = field.children[0]
            compare(field.radius, 8)
            compare(field.border.color, Qt.color("#00adb1"))
            // The gradient is drawn whatever fill is set.
            verify(field.gradient)
            compare(field.gradient.stops[1].color, Qt.color("#f0ffffff"))
            verify(placeholder.visible)
            compare(placeholder.opacity, 0.9)
            compare(placeholder.font.pixelSize, UI.fnt(10))
            field.setFocus()
            keyClick("a")
            compare(field.text, "a")
            verify(!placeholder.visible)
            keyClick(Qt.Key_Backspace)
            verify(placeholder.visible)
            compare(placeholder.opacity, 0.9)
            // Disabled: no typing, the same look.
            field.enabled = false
            keyClick("b")
            compare(field.text, "")
            compare(field.border.color, Qt.color("#00adb1"))
            verify(placeholder.visible)
        }

        // The focused empty field's cursor stands before the placeholder, not
        // through it, whatever the text's alignment.
        function test_textInputCursorBesidePlaceholder_data() {
            return [{tag: "centred", alignment: TextInput.AlignHCenter}, {tag: "left", alignment: TextInput.AlignLeft}]
        }
        function test_textInputCursorBesidePlaceholder(data) {
            const field = createTemporaryObject(_input, _root, {horizontalAlignment: data.alignment})
            const placeholder = field.children[0]
            const input = field.children[1]
            field.setFocus()
            verify(input.activeFocus)
            const cursorRight = input.x + input.cursorRectangle.x + input.cursorRectangle.width
            const textLeft = placeholder.x + (placeholder.width - placeholder.contentWidth) * (placeholder.horizontalAlignment === Text.AlignHCenter ? 0.5 : 0)
            verify(textLeft >= cursorRight + 2, textLeft + " against " + cursorRight)
            verify(textLeft + Math.min(placeholder.contentWidth, placeholder.width) <= field.width)
            // Without the focus it stands in the middle again.
            _root.forceActiveFocus()
            compare(placeholder.horizontalAlignment, Text.AlignHCenter)
        }

        function test_textInputKeys() {
            const field = createTemporaryObject(_input, _root)
            const accepted = createTemporaryObject(_spy, _root, {target: field, signalName: "accept"})
            const declined = createTemporaryObject(_spy, _root, {target: field, signalName: "decline"})
            const tabbed = createTemporaryObject(_spy, _root, {target: field, signalName: "tabClicked"})
            let reachedParent = 0
            field.Keys.returnPressed.connect(function() { ++reachedParent })
            field.textInputFocus = true
            field.setFocus()
            keyClick(Qt.Key_Return)
            compare(accepted.count, 1)
            compare(reachedParent, 1)
            keyClick(Qt.Key_Escape)
            compare(declined.count, 1)
            keyClick(Qt.Key_Tab)
            compare(tabbed.count, 1)
            verify(field.children[1].activeFocus)
        }

        function test_textArea_data() {
            return [
                {tag: "single line", multiLine: false},
                {tag: "multi line", multiLine: true}
            ]
        }

        function test_textArea(data) {
            const area = createTemporaryObject(_area, _root, {isMultiLine: data.multiLine})
            const accepted = createTemporaryObject(_spy, _root, {target: area, signalName: "accept"})
            const declined = createTemporaryObject(_spy, _root, {target: area, signalName: "decline"})
            const tabbed = createTemporaryObject(_spy, _root, {target: area, signalName: "tabClicked"})
            area.setFocus()
            keyClick("x")
            keyClick(Qt.Key_Return)
            keyClick(Qt.Key_Enter)
            compare(area.text, data.multiLine ? "x\n\n" : "x")
            compare(accepted.count, data.multiLine ? 0 : 2)
            keyClick(Qt.Key_Tab)
            compare(tabbed.count, 1)
            verify(area.text.indexOf("\t") === -1)
            keyClick(Qt.Key_Escape)
            compare(declined.count, 1)
        }

        function test_textAreaBorder() {
            const area = createTemporaryObject(_area, _root)
            compare(area.color, Qt.color(ZMUIS.ZelmoraTheme.planWizardTextFieldBackgroundColor))
            compare(area.border.color, Qt.color(ZMUIS.ZelmoraTheme.mainColor))
            compare(area.radius, 3)
            area.borderVisible = false
            compare(area.radius, 0)
            compare(area.border.color, Qt.color("transparent"))
            compare(area.pixelSize, UI.fnt(15))
        }

        function test_comboBox() {
            const entries = []
            for (let i = 0; i < 12; ++i)
                entries.push("Hour " + i)
            const combo = createTemporaryObject(_combo, _root, {model: entries})
            compare(combo.width, 126)
            compare(combo.height, 30)
            compare(combo.background.color, Qt.color(ZMUIS.ZelmoraTheme.comboBoxBackgroundColor))
            compare(combo.contentItem.color, Qt.color(ZMUIS.ZelmoraTheme.comboBoxTextColor))
            compare(combo.contentItem.x + combo.contentItem.leftPadding, 16)
            combo.popup.open()
            tryCompare(combo.popup, "opened", true)
            compare(combo.background.color, Qt.color(ZMUIS.ZelmoraTheme.comboBoxActiveBackgroundColor))
            compare(combo.background.border.color, Qt.color(ZMUIS.ZelmoraTheme.comboBoxActiveBorderColor))
            compare(combo.contentItem.color, Qt.color(ZMUIS.ZelmoraTheme.comboBoxActiveTextColor))
            compare(combo.popup.y, combo.height + 2)
            // Every entry shows: no height limit of its own.
            const list = combo.popup.contentItem
            waitForItemPolished(list)
            compare(list.count, 12)
            compare(combo.popup.height, list.contentHeight)
            combo.popup.close()
            tryCompare(combo.popup, "visible", false)
            combo.enabled = false
            compare(combo.contentItem.color, Qt.color(ZMUIS.ZelmoraTheme.comboBoxDisabledTextColor))
            compare(combo.background.color, Qt.color(ZMUIS.ZelmoraTheme.comboBoxBackgroundColor))
        }
    }
}
