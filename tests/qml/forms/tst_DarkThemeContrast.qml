import QtQuick
import QtQuick.Controls
import QtTest
import Zelmora.UI.Style as ZMUIS
import "qrc:/QML/Items" as Items
import "qrc:/QML/Forms" as Forms

// The older screens in the dark theme: their texts read on their own
// surfaces with at least the contrast body text needs (WCAG AA, 4.5:1), and
// nothing glares white on the dark windows.
Item {
    id: _root

    width: 800
    height: 600

    property int savedMode: 0

    Component {
        id: _dialogButton

        Items.ZMDialogButton { text: "Not Now" }
    }

    Component {
        id: _textInput

        Items.CustomTextInput {
            width: 200
            height: 26
        }
    }

    Component {
        id: _updatePrompt

        Forms.UpdateWindow {}
    }

    Component {
        id: _gate

        Forms.AccessPasswordWindow {}
    }

    TestCase {
        name: "DarkThemeContrast"
        when: windowShown

        function initTestCase() { _root.savedMode = UI.nightMode }
        function cleanupTestCase() { UI.nightMode = _root.savedMode }

        function luminance(c) {
            const lin = v => v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
            return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b)
        }

        // A colour with alpha laid over an opaque one.
        function over(top, under) {
            const a = top.a
            return Qt.rgba(top.r * a + under.r * (1 - a), top.g * a + under.g * (1 - a), top.b * a + under.b * (1 - a), 1)
        }

        function contrast(text, background) {
            const a = luminance(over(text, background)) + 0.05
            const b = luminance(background) + 0.05
            return Math.max(a, b) / Math.min(a, b)
        }

        function findAll(item, test, found) {
            found = found || []
            if (test(item))
                found.push(item)
            const children = item.children || []
            for (let i = 0; i < children.length; ++i)
                findAll(children[i], test, found)
            return found
        }

        function dark() {
            // The theme's colours animate for 250 ms: run them to their end
            // on a held clock.
            animationClock.hold()
            UI.nightMode = 1
            animationClock.advance(0)
            animationClock.advance(300)
            animationClock.release()
        }

        function init() { dark() }

        function test_dialogButton() {
            const button = createTemporaryObject(_dialogButton, _root)
            const face = button.children[1]
            const caption = face.children[0]
            verify(!Qt.colorEqual(face.color, "white"))
            verify(contrast(caption.color, face.color) >= 4.5, "" + contrast(caption.color, face.color))
        }

        function test_textInputBand() {
            const field = createTemporaryObject(_textInput, _root)
            const middle = field.gradient.stops[1].color
            verify(luminance(middle) < 0.2, "band " + middle)
            const input = findAll(field, i => i instanceof TextInput)[0]
            verify(contrast(input.color, middle) >= 4.5, "" + contrast(input.color, middle))
        }

        function test_updatePromptHeadings() {
            controllerSettings.whatsNew = "- Faster."
            const prompt = createTemporaryObject(_updatePrompt, _root)
            prompt.open()
            tryCompare(prompt, "opened", true)
            const surface = prompt.contentItem.color
            const notes = findAll(prompt.contentItem, i => i.objectName === "notesBox")[0]
            for (const heading of ["Update Available!", "What's New"]) {
                const label = findAll(prompt.contentItem, i => i.text === heading)[0]
                const under = heading === "What's New" ? notes.color : surface
                verify(contrast(label.color, under) >= 4.5, heading + " " + contrast(label.color, under))
            }
            prompt.close()
            controllerSettings.whatsNew = ""
        }

        function test_gateFollowsTheTheme() {
            const gate = createTemporaryObject(_gate, _root)
            verify(luminance(gate.color) < 0.2, "gate " + gate.color)
            const input = findAll(gate.contentItem, i => i instanceof TextInput)[0]
            verify(contrast(input.color, gate.color) >= 4.5)
        }
    }
}
