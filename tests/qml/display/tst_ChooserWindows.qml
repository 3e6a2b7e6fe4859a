import QtQuick
import QtQuick.Window
import QtTest
import "PointerHover.js" as Pointer
import "qrc:/QML/Choosers"

// The two chooser windows on the private display with openbox, driven by
// the real pointer and keys: buttons clicked, a target typed and confirmed,
// the text step cancelled, clicks beside the buttons, and another window
// taking the focus. Each showing ends with at most one outcome.
Item {
    id: _root

    width: 400
    height: 300

    // The other program the user turns to.
    Window {
        id: _other

        x: 700
        y: 500
        width: 200
        height: 150
        visible: true
        title: "Other window"
        color: "#808080"
    }

    ApplicationChooserWindow {
        id: _appChooser
    }

    ChooserCommon {
        id: _chooser

        names: ["Stop", "Pause", "Skip"]
        colors: ["red", "yellow", "green"]
        actions: [function() { _case.ran.push("stop") }, function() { _case.ran.push("pause") },
            function() { _case.ran.push("skip") }]
    }

    SignalSpy {
        id: _accepted

        target: _appChooser
        signalName: "accept"
    }

    SignalSpy {
        id: _declined

        target: _appChooser
        signalName: "decline"
    }

    SignalSpy {
        id: _fileDialogs

        target: _appChooser
        signalName: "openFileDialog"
    }

    TestCase {
        id: _case

        property var ran: []

        name: "ChooserWindows"
        when: windowShown

        function xdo(args) {
            verify(xInput.xdotool(args), "xdotool " + args.join(" "))
        }


        // Moves the real pointer to a point of an item and clicks there once
        // the window has the move: a click before it lands where the window
        // last saw the pointer. The pointer steps beside the point first: a
        // move onto the place it already stands on tells the window nothing.
        function clickAt(item, px, py) {
            const x = px === undefined ? item.width / 2 : px
            const y = py === undefined ? item.height / 2 : py
            const at = item.mapToGlobal(x, y)
            const hovered = Pointer.hoverOf(_case, item, x, y)
            xdo(["mousemove", "--sync", String(Math.round(at.x) + 1), String(Math.round(at.y))])
            xdo(["mousemove", "--sync", String(Math.round(at.x)), String(Math.round(at.y))])
            tryVerify(hovered, 5000, "the window has the pointer over the item")
            xdo(["click", "1"])
        }

        // The window manager has moved the focus to the other window: what
        // the window system reports about the focus going has arrived.
        function otherActive() {
            tryVerify(function() { return _other.active }, 5000, "the other window is active")
        }

        // What the window system reports about a window that hid, with no
        // window taking the focus, comes at a time of its own: the test's
        // window taking the focus ends it.
        function settle() {
            _root.Window.window.requestActivate()
            tryVerify(function() { return _root.Window.window.active }, 5000, "the test's window is active")
        }

        function showApp() {
            _appChooser.animationShow(Qt.point(100, 100))
            tryVerify(function() { return _appChooser.visible && _appChooser.active }, 5000, "the chooser is active")
            const frame = findChild(_appChooser.contentItem, "backgroudFrame")
            tryCompare(frame, "opacity", 1, 5000)
        }

        function init() {
            _accepted.clear()
            _declined.clear()
            _fileDialogs.clear()
            ran = []
        }

        function cleanup() {
            _appChooser.hideWindow(false)
            _chooser.hideWindow()
            settle()
        }

        function test_typedTargetThenFocusGoes() {
            showApp()
            clickAt(findChild(_appChooser.contentItem, "buttonAddWindowName"))
            const textStep = findChild(_appChooser.contentItem, "stringChooser")
            tryVerify(function() { return textStep.visible })
            xdo(["type", "--delay", "40", "News - Reader"])
            tryCompare(textStep, "value", "News - Reader")
            xdo(["key", "Return"])
            tryCompare(_accepted, "count", 1)
            compare(_accepted.signalArguments[0][0], "Window Title")
            compare(_accepted.signalArguments[0][1], "News - Reader")
            verify(!_appChooser.visible)
            // The focus going elsewhere after the showing ended reports nothing.
            clickAt(_other.contentItem)
            otherActive()
            compare(_declined.count, 0)
        }

        function test_tabCyclesAndCancel() {
            showApp()
            clickAt(findChild(_appChooser.contentItem, "buttonAddProcessName"))
            const textStep = findChild(_appChooser.contentItem, "stringChooser")
            tryVerify(function() { return textStep.visible })
            xdo(["type", "--delay", "40", "top"])
            xdo(["key", "Tab"])
            tryVerify(function() { return findChild(textStep, "buttonAccept").activeFocus })
            xdo(["key", "Tab"])
            tryVerify(function() { return findChild(textStep, "buttonDecline").activeFocus })
            xdo(["key", "Tab"])
            tryVerify(function() { return findChild(textStep, "textInputName").children[1].activeFocus })
            xdo(["key", "Escape"])
            tryVerify(function() { return !_appChooser.visible })
            clickAt(_other.contentItem)
            otherActive()
            compare(_accepted.count, 0)
            compare(_declined.count, 0, "a cancel emits nothing, and nor does the focus leaving after it")
        }

        function test_focusTakenWhileShown() {
            showApp()
            clickAt(_other.contentItem)
            tryVerify(function() { return !_appChooser.visible })
            otherActive()
            compare(_declined.count, 1)
            compare(_accepted.count, 0)
        }

        function test_clickBesideTheButtons() {
            showApp()
            // The strip below the last button.
            clickAt(_appChooser.contentItem, 160, 138)
            tryVerify(function() { return !_appChooser.visible })
            settle()
            compare(_declined.count, 1)
        }

        function test_executableThenFilePickerTakesTheFocus() {
            showApp()
            clickAt(findChild(_appChooser.contentItem, "buttonAddExecutable"))
            tryCompare(_fileDialogs, "count", 1)
            // The pointer on the next button: its hover comes after all that
            // the click brought.
            const next = findChild(_appChooser.contentItem, "buttonAddProcessName")
            const at = next.mapToGlobal(next.width / 2, next.height / 2)
            xdo(["mousemove", "--sync", String(Math.round(at.x)), String(Math.round(at.y))])
            tryVerify(function() { return next.hovered }, 5000, "the next button is hovered")
            verify(_appChooser.visible)
            compare(_declined.count, 0)
            // The receiver's file picker takes the focus.
            _other.requestActivate()
            tryVerify(function() { return !_appChooser.visible })
            otherActive()
            compare(_declined.count, 1)
        }

        function showChooser() {
            _chooser.animationDuration = 200
            _chooser.animationShow(Qt.point(120, 140))
            tryVerify(function() { return _chooser.visible && _chooser.active }, 5000, "the chooser is active")
            const frame = findChild(_chooser.contentItem, "backgroudFrame")
            tryCompare(frame, "height", 108, 5000)
            return frame
        }

        function test_chooserRunsTheClickedAction() {
            const frame = showChooser()
            clickAt(frame.buttons[1])
            tryCompare(_case, "ran", ["pause"])
            verify(!_chooser.visible)
        }

        function test_chooserHidesOnAClickBesideOrTheFocusGoing() {
            let frame = showChooser()
            // The margin left of the first button's mouse area.
            clickAt(frame.buttons[0], 2, 17)
            tryVerify(function() { return !_chooser.visible })
            frame = showChooser()
            clickAt(_other.contentItem)
            tryVerify(function() { return !_chooser.visible })
            otherActive()
            compare(ran, [])
        }
    }
}
