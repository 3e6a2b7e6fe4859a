import QtQuick
import QtQuick.Controls
import QtTest
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS
import "../display/Frames.js" as Frames

// The dialog frame: header and paddings, the button row built from a model
// (order, slots, live rows, disabled and hidden buttons), the signal of each
// role before closing, the close policy and the lookup by role.
Item {
    id: _root

    width: 900
    height: 700

    Component {
        id: _dialog

        ZMUIC.ZelmoraDialog {
            Item {
                anchors.left: parent.left
                anchors.right: parent.right
                height: 60
                implicitHeight: 60
            }
        }
    }

    Component {
        id: _model

        ListModel {
            dynamicRoles: true
        }
    }

    Component {
        id: _spy

        SignalSpy {}
    }

    TestCase {
        id: _case
        name: "ZelmoraDialog"
        when: windowShown

        function openDialog(rows, properties) {
            const model = createTemporaryObject(_model, _root)
            for (const row of rows)
                model.append(row)
            const props = properties || {}
            props.buttons = model
            const dialog = createTemporaryObject(_dialog, _root, props)
            dialog.open()
            Frames.transitioned(_case, dialog, "opened", true, 150)
            return dialog
        }

        function repeaterOf(dialog) {
            const row = dialog.footer.children[0]
            for (let i = 0; i < row.children.length; ++i) {
                if (row.children[i].itemAt !== undefined)
                    return row.children[i]
            }
            return null
        }

        // The slot of the model's row `index`: the slots are made from the
        // last row to the first.
        function slotAt(dialog, index) {
            const repeater = repeaterOf(dialog)
            for (let i = 0; i < repeater.count; ++i) {
                if (repeater.itemAt(i).row === index)
                    return repeater.itemAt(i)
            }
            return null
        }

        function buttonAt(dialog, index) {
            return slotAt(dialog, index).children[0].item
        }

        function test_frame() {
            const dialog = openDialog([])
            compare(dialog.width, 535)
            compare(dialog.leftPadding, 30)
            compare(dialog.rightPadding, 30)
            compare(dialog.bottomPadding, 0)
            compare(dialog.spacing, 20)
            verify(dialog.modal)
            compare(dialog.backgroundColor, Qt.color(ZMUIS.ZelmoraTheme.windowBackgroundColor))
            compare(dialog.titleColor, Qt.color(ZMUIS.ZelmoraTheme.pageTitleLabelColor))
            compare(dialog.overlayColor, Qt.color("#161616"))
            compare(dialog.maximumContentSize, 400)
            // Centred in its parent.
            fuzzyCompare(dialog.x + dialog.width / 2, _root.width / 2, 0.51)
            fuzzyCompare(dialog.y + dialog.height / 2, _root.height / 2, 0.51)
            // No title: no header, top padding 30; the empty footer keeps its 80 px.
            compare(dialog.topPadding, 30)
            verify(!dialog.header.visible)
            compare(dialog.footer.height, 80)
            compare(dialog.height, 30 + 60 + 20 + 80)
        }

        function test_titleGrowsTheDialog() {
            const dialog = openDialog([], {title: "Rename plan"})
            compare(dialog.topPadding, 0)
            verify(dialog.header.visible)
            compare(dialog.header.type, ZMUIC.ZelmoraLabel.Type.TypeDialogTitle)
            compare(dialog.header.topPadding, 30)
            compare(dialog.header.color, dialog.titleColor)
            const oneLine = dialog.height
            dialog.title = "A title much longer than the dialog is wide, so that it has to wrap onto a second line and a third"
            tryVerify(function() { return dialog.header.lineCount > 1 })
            verify(!dialog.header.truncated)
            tryVerify(function() { return dialog.height > oneLine })
        }

        function test_buttonRow() {
            const dialog = openDialog([
                {type: ZMUIC.ZelmoraDialog.TypeFlat, role: DialogButtonBox.RejectRole, text: "Cancel"},
                {type: ZMUIC.ZelmoraDialog.TypeNormal, role: DialogButtonBox.AcceptRole, text: "Accept"}
            ])
            const cancel = buttonAt(dialog, 0)
            const accept = buttonAt(dialog, 1)
            verify(cancel instanceof ZMUIC.ZelmoraFlatButton)
            verify(accept instanceof ZMUIC.ZelmoraPushButton)
            compare(cancel.text, "Cancel")
            compare(cancel.textColor, Qt.color(ZMUIS.ZelmoraTheme.flatButtonTextColor))
            compare(cancel.borderColor, Qt.color(ZMUIS.ZelmoraTheme.flatButtonBorderColor))
            compare(accept.backgroundColorTopGradient, Qt.color(ZMUIS.ZelmoraTheme.secondColor))
            compare(accept.backgroundColorBottomGradient, Qt.color(ZMUIS.ZelmoraTheme.mainColor))
            verify(accept.activeFocusOnTab)
            // Cancel stands 30 px from the right edge, Accept 20 px to its left.
            const cancelRight = cancel.mapToItem(dialog.footer, cancel.width, 0).x
            const acceptRight = accept.mapToItem(dialog.footer, accept.width, 0).x
            const cancelLeft = cancel.mapToItem(dialog.footer, 0, 0).x
            compare(cancelRight, dialog.footer.width - 30)
            compare(acceptRight, cancelLeft - 20)
            compare(cancel.height, 30)
        }

        function test_slotWidth() {
            const dialog = openDialog([{text: "OK"}, {text: "Save the changes to this plan and close"}, {}])
            const metrics = Qt.createQmlObject("import QtQuick; TextMetrics { font.pixelSize: UI.fnt(13) }", _root)
            metrics.text = "Save the changes to this plan and close"
            compare(slotAt(dialog, 0).width, 100)
            fuzzyCompare(slotAt(dialog, 1).width, metrics.advanceWidth + 40, 0.01)
            verify(slotAt(dialog, 1).width > 140)
            // A row without keys: an enabled, shown push button without caption.
            const bare = buttonAt(dialog, 2)
            compare(slotAt(dialog, 2).width, 100)
            verify(bare instanceof ZMUIC.ZelmoraPushButton)
            compare(bare.text, "")
            verify(bare.enabled)
            verify(bare.visible)
            metrics.destroy()
        }

        function test_clicks_data() {
            return [
                {tag: "accept closes", role: DialogButtonBox.AcceptRole, signal: "accepted", stays: undefined},
                {tag: "accept stays", role: DialogButtonBox.AcceptRole, signal: "accepted", stays: true},
                {tag: "reject closes", role: DialogButtonBox.RejectRole, signal: "rejected", stays: false},
                {tag: "help closes", role: DialogButtonBox.HelpRole, signal: "help", stays: undefined},
                {tag: "other role closes", role: DialogButtonBox.ApplyRole, signal: "", stays: undefined},
                {tag: "other role stays", role: DialogButtonBox.ApplyRole, signal: "", stays: true}
            ]
        }

        function test_clicks(data) {
            const row = {type: 0, role: data.role, text: "Go"}
            if (data.stays !== undefined)
                row.showAfterClick = data.stays
            const dialog = openDialog([row])
            const spies = {}
            let openWhenSignalled = null
            for (const name of ["accepted", "rejected", "help"]) {
                spies[name] = createTemporaryObject(_spy, _root, {target: dialog, signalName: name})
                dialog[name].connect(function() { openWhenSignalled = dialog.visible })
            }
            mouseClick(buttonAt(dialog, 0))
            for (const name of ["accepted", "rejected", "help"])
                compare(spies[name].count, name === data.signal ? 1 : 0, name)
            if (data.signal !== "")
                compare(openWhenSignalled, true)
            if (data.stays === true) {
                // A close would have begun by now, and ended "opened" at once.
                wait(0)
                verify(dialog.opened)
            } else {
                Frames.transitioned(_case, dialog, "visible", false, 100)
            }
        }

        function test_rowsStayLive() {
            const dialog = openDialog([
                {type: 0, role: DialogButtonBox.AcceptRole, text: "Accept", showAfterClick: true, enabled: true, visible: true},
                {type: 1, role: DialogButtonBox.RejectRole, text: "Cancel"}
            ])
            const accepted = createTemporaryObject(_spy, _root, {target: dialog, signalName: "accepted"})
            const accept = buttonAt(dialog, 0)
            dialog.buttons.setProperty(0, "enabled", false)
            verify(!accept.enabled)
            compare(accept.backgroundColorTopGradient, Qt.color("#8b8d99"))
            compare(accept.backgroundColorBottomGradient, Qt.color("#8b8d99"))
            verify(!accept.shadowVisible)
            mouseClick(accept)
            compare(accepted.count, 0)
            dialog.buttons.get(0).enabled = true
            verify(accept.enabled)
            compare(accept.backgroundColorTopGradient, Qt.color(ZMUIS.ZelmoraTheme.secondColor))
            verify(accept.shadowVisible)
            mouseClick(accept)
            compare(accepted.count, 1)
            dialog.buttons.setProperty(0, "text", "Rename")
            compare(accept.text, "Rename")
            // A hidden button keeps its slot.
            const cancelX = buttonAt(dialog, 1).mapToItem(dialog.footer, 0, 0).x
            dialog.buttons.setProperty(0, "visible", false)
            verify(!accept.visible)
            waitForItemPolished(dialog.footer.children[0])
            compare(buttonAt(dialog, 1).mapToItem(dialog.footer, 0, 0).x, cancelX)
        }

        function test_buttonIndexByRole() {
            const empty = createTemporaryObject(_dialog, _root)
            compare(empty.buttonIndexByRole(DialogButtonBox.AcceptRole), -1)
            const dialog = openDialog([
                {role: DialogButtonBox.RejectRole, text: "Cancel"},
                {role: DialogButtonBox.AcceptRole, text: "Save"},
                {role: DialogButtonBox.AcceptRole, text: "Save as"}
            ])
            compare(dialog.buttonIndexByRole(DialogButtonBox.AcceptRole), 1)
            compare(dialog.buttonIndexByRole(DialogButtonBox.RejectRole), 0)
            compare(dialog.buttonIndexByRole(DialogButtonBox.HelpRole), -1)
        }

        // Tab meets the buttons as they read, left to right; Enter presses
        // the focused button, or the first Accept button when none has the
        // focus.
        function test_keyboard() {
            const dialog = openDialog([
                {type: ZMUIC.ZelmoraDialog.TypeFlat, role: DialogButtonBox.RejectRole, text: "Cancel"},
                {type: ZMUIC.ZelmoraDialog.TypeNormal, role: DialogButtonBox.AcceptRole, text: "Accept"},
                {type: ZMUIC.ZelmoraDialog.TypeNormal, role: DialogButtonBox.AcceptRole, text: "Accept too"}
            ])
            const accepted = createTemporaryObject(_spy, _root, {target: dialog, signalName: "accepted"})
            const rejected = createTemporaryObject(_spy, _root, {target: dialog, signalName: "rejected"})
            const texts = []
            for (let i = 0; i < 3; ++i) {
                keyClick(Qt.Key_Tab)
                for (let row = 0; row < 3; ++row) {
                    if (buttonAt(dialog, row).activeFocus)
                        texts.push(buttonAt(dialog, row).text)
                }
            }
            compare(texts, ["Accept too", "Accept", "Cancel"])
            keyClick(Qt.Key_Return)
            compare(rejected.count, 1)
            compare(accepted.count, 0)
            Frames.transitioned(_case, dialog, "visible", false, 100)
            dialog.open()
            Frames.transitioned(_case, dialog, "opened", true, 150)
            verify(!buttonAt(dialog, 0).activeFocus && !buttonAt(dialog, 1).activeFocus && !buttonAt(dialog, 2).activeFocus)
            keyClick(Qt.Key_Enter)
            compare(accepted.count, 1)
            compare(rejected.count, 1)
            Frames.transitioned(_case, dialog, "visible", false, 100)
        }

        function test_escapeAndOutsideReject() {
            const dialog = openDialog([{role: DialogButtonBox.AcceptRole, text: "OK"}])
            const rejected = createTemporaryObject(_spy, _root, {target: dialog, signalName: "rejected"})
            keyClick(Qt.Key_Escape)
            Frames.transitioned(_case, dialog, "visible", false, 100)
            compare(rejected.count, 1)
            dialog.open()
            Frames.transitioned(_case, dialog, "opened", true, 150)
            mouseClick(_root, 10, 10)
            Frames.transitioned(_case, dialog, "visible", false, 100)
            compare(rejected.count, 2)
            // Without automatic closing neither closes it.
            dialog.closePolicy = Popup.NoAutoClose
            dialog.open()
            Frames.transitioned(_case, dialog, "opened", true, 150)
            keyClick(Qt.Key_Escape)
            mouseClick(_root, 10, 10)
            verify(dialog.visible)
            compare(rejected.count, 2)
        }

        function cleanup() {
            animationClock.release()
        }

        // The dialog scales in from half its size and fades in, then scales
        // out to 0.8 and fades out before it hides, on a held animation clock
        // so that the frames sampled are the same on a slow build.
        function test_transitions() {
            const dialog = createTemporaryObject(_dialog, _root)
            animationClock.hold()
            dialog.open()
            animationClock.advance(0)
            fuzzyCompare(dialog.scale, 0.5, 0.01)
            fuzzyCompare(dialog.opacity, 0.0, 0.01)
            animationClock.advance(30)
            verify(dialog.scale > 0.5 && dialog.scale < 1.0, "scale part-way in: " + dialog.scale)
            verify(dialog.opacity > 0.0 && dialog.opacity < 1.0, "opacity part-way in: " + dialog.opacity)
            verify(!dialog.opened)
            animationClock.advance(150)
            tryCompare(dialog, "opened", true)
            compare(dialog.scale, 1.0)
            compare(dialog.opacity, 1.0)

            dialog.close()
            animationClock.advance(0)
            animationClock.advance(30)
            verify(dialog.scale > 0.8 && dialog.scale < 1.0, "scale part-way out: " + dialog.scale)
            verify(dialog.opacity > 0.0 && dialog.opacity < 1.0, "opacity part-way out: " + dialog.opacity)
            animationClock.advance(60)
            fuzzyCompare(dialog.scale, 0.8, 0.01)
            verify(dialog.visible)
            animationClock.advance(20)
            tryCompare(dialog, "visible", false)
        }
    }
}
