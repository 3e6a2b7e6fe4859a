import QtQuick
import QtQuick.Controls
import QtTest
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Components.Basic as ZMUICB
import Zelmora.UI.Style as ZMUIS
import "../display/Frames.js" as Frames

// The dialog window: its title, its strip of buttons from a model laid out
// from right to left, the signal of each role and closing after a click.
Item {
    id: _root

    width: 300
    height: 200

    Component {
        id: _dialog

        ZMUICB.ZelmoraDialogWindow {
            width: 480
            height: 260
            title: "Sign-on status"

            windowContent: Text {
                text: "Signed on"
            }
        }
    }

    Component {
        id: _model

        ListModel {}
    }

    Component {
        id: _spy

        SignalSpy {}
    }

    TestCase {
        id: _case
        name: "ZelmoraDialogWindow"
        when: windowShown

        function dialogWith(rows) {
            const model = createTemporaryObject(_model, _root)
            for (const row of rows)
                model.append(row)
            const dialog = createTemporaryObject(_dialog, _root, {buttons: model})
            tryCompare(dialog, "visible", true)
            Frames.drawn(_case, dialog.contentItem)
            return dialog
        }

        // The panel's column: title, content area, button strip.
        function columnOf(dialog) {
            return dialog.content[0]
        }

        function buttonsViewOf(dialog) {
            return columnOf(dialog).children[2].children[0]
        }

        function buttonAt(dialog, index) {
            const view = buttonsViewOf(dialog)
            const cell = view.itemAtIndex(index)
            return cell ? cell.children[0].item : null
        }

        function test_layout() {
            const dialog = dialogWith([
                {type: ZMUICB.ZelmoraDialogWindow.TypeNormal, role: DialogButtonBox.AcceptRole, text: "OK"},
                {type: ZMUICB.ZelmoraDialogWindow.TypeFlat, role: DialogButtonBox.RejectRole, text: "Cancel"}
            ])
            compare(dialog.shadowLayerOffset, 10)
            verify(dialog.movable)
            compare(dialog.titleColor, Qt.color(ZMUIS.ZelmoraTheme.mainColor))
            const column = columnOf(dialog)
            const title = column.children[0]
            compare(title.text, "Sign-on status")
            compare(title.type, ZMUIC.ZelmoraLabel.Type.TypeDialogTitle)
            compare(title.topPadding, 30)
            compare(title.leftPadding, 30)
            compare(title.width, column.width)
            const strip = column.children[2]
            compare(strip.height, 80)
            compare(strip.y + strip.height, column.height)
            compare(column.children[1].children[0].text, "Signed on")
            const view = buttonsViewOf(dialog)
            compare(view.width, strip.width - 30)
            compare(view.x, 0)
            waitForItemPolished(view)
            const ok = buttonAt(dialog, 0)
            const cancel = buttonAt(dialog, 1)
            compare(ok.text, "OK")
            compare(cancel.text, "Cancel")
            verify(ok instanceof ZMUIC.ZelmoraPushButton)
            verify(cancel instanceof ZMUIC.ZelmoraFlatButton)
            compare(ok.width, 100)
            compare(ok.height, 30)
            compare(cancel.textColor, ZMUIS.ZelmoraTheme.flatButtonTextColor)
            compare(cancel.borderColor, ZMUIS.ZelmoraTheme.flatButtonBorderColor)
            compare(cancel.pressedBackgroundOpacity, ZMUIS.ZelmoraTheme.flatButtonPressedBackgroundOpacity)
            verify(ok.activeFocusOnTab)
            // The first row is the rightmost button, 20 px from the next.
            const okInView = ok.mapToItem(view, 0, 0)
            const cancelInView = cancel.mapToItem(view, 0, 0)
            compare(okInView.x + 100, view.width)
            compare(cancelInView.x + 100 + 20, okInView.x)
        }

        function test_rolesEmitTheirSignals_data() {
            return [
                {tag: "accept", role: DialogButtonBox.AcceptRole, signal: "accepted"},
                {tag: "reject", role: DialogButtonBox.RejectRole, signal: "rejected"},
                {tag: "help", role: DialogButtonBox.HelpRole, signal: "help"},
                {tag: "other role", role: DialogButtonBox.DestructiveRole, signal: ""}
            ]
        }

        function test_rolesEmitTheirSignals(data) {
            const dialog = dialogWith([{type: 5, role: data.role, text: "Do"}])
            const spies = {}
            let visibleWhenSignalled = null
            for (const name of ["accepted", "rejected", "help"]) {
                spies[name] = createTemporaryObject(_spy, _root, {target: dialog, signalName: name})
                dialog[name].connect(function() { visibleWhenSignalled = dialog.visible })
            }
            const button = buttonAt(dialog, 0)
            // An unknown type gives a push button.
            verify(button instanceof ZMUIC.ZelmoraPushButton)
            mouseClick(button)
            for (const name of ["accepted", "rejected", "help"])
                compare(spies[name].count, name === data.signal ? 1 : 0, name)
            if (data.signal !== "")
                compare(visibleWhenSignalled, true)
            compare(dialog.visible, false)
            // Closed, not destroyed: it shows again with its buttons.
            dialog.show()
            tryCompare(dialog, "visible", true)
            compare(buttonAt(dialog, 0).text, "Do")
        }

        function test_showAfterClickKeepsItOpen() {
            const dialog = dialogWith([
                {type: 0, role: DialogButtonBox.AcceptRole, text: "Apply", showAfterClick: true},
                {type: 0, role: DialogButtonBox.RejectRole, text: "Close", showAfterClick: false}
            ])
            const accepted = createTemporaryObject(_spy, _root, {target: dialog, signalName: "accepted"})
            mouseClick(buttonAt(dialog, 0))
            compare(accepted.count, 1)
            verify(dialog.visible)
            mouseClick(buttonAt(dialog, 1))
            compare(dialog.visible, false)
        }

        function test_keysDoNothing() {
            const dialog = dialogWith([{type: 0, role: DialogButtonBox.AcceptRole, text: "OK"}])
            const accepted = createTemporaryObject(_spy, _root, {target: dialog, signalName: "accepted"})
            const rejected = createTemporaryObject(_spy, _root, {target: dialog, signalName: "rejected"})
            dialog.requestActivate()
            tryCompare(dialog, "active", true)
            // Keys go to the active window, the dialog.
            for (const key of [Qt.Key_Escape, Qt.Key_Return, Qt.Key_Enter, Qt.Key_Space])
                keyClick(key)
            verify(dialog.visible)
            compare(accepted.count, 0)
            compare(rejected.count, 0)
        }

        function test_captionIsReadOnce() {
            const dialog = dialogWith([{type: 0, role: DialogButtonBox.AcceptRole, text: "OK"}])
            dialog.buttons.setProperty(0, "text", "Changed")
            compare(buttonAt(dialog, 0).text, "OK")
        }

        function test_noButtons() {
            const dialog = createTemporaryObject(_dialog, _root)
            tryCompare(dialog, "visible", true)
            const strip = columnOf(dialog).children[2]
            compare(strip.height, 80)
            compare(buttonsViewOf(dialog).count, 0)
        }

        function test_longTitleWraps() {
            const dialog = dialogWith([])
            const title = columnOf(dialog).children[0]
            const oneLine = title.height
            dialog.title = "A title far too long for one line of the dialog window, so it wraps onto another line and more"
            tryVerify(function() { return title.lineCount > 1 })
            tryVerify(function() { return title.height > oneLine })
            verify(!title.truncated)
        }
    }
}
