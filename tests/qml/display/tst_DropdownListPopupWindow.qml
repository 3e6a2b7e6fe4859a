import QtQuick
import QtQuick.Window
import QtTest
import "PointerHover.js" as Pointer
import Zelmora.UI.Components as ZMUIC

// The dropdown list in its own window on the private display with
// openbox, driven by the real pointer: its size from its entries, the
// chosen entry's callback alone and only after the window closed, and
// hiding when another window becomes active.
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

    ZMUIC.ZelmoraDropdownListPopupWindow {
        id: _dropdown

        x: 500
        y: 100
        itemsModel: ListModel {
            ListElement { name: "Rename"; action: "rename" }
            ListElement { name: "Duplicate"; action: "duplicate" }
            ListElement { name: "Delete"; action: "remove" }
        }
        callbacks: ({
            rename: function() { _case.ran.push(["rename", _dropdown.visible]) },
            duplicate: function() { _case.ran.push(["duplicate", _dropdown.visible]) },
            remove: function() { _case.ran.push(["remove", _dropdown.visible]) }
        })
    }

    Component {
        id: _empty

        ZMUIC.ZelmoraDropdownListPopupWindow {}
    }

    TestCase {
        id: _case

        property var ran: []

        name: "DropdownListPopupWindow"
        when: windowShown

        function xdo(args) {
            verify(xInput.xdotool(args), "xdotool " + args.join(" "))
        }


        // Clicks once the window has the move: a click before it lands where
        // the window last saw the pointer.
        function clickAt(item, px, py) {
            const x = px === undefined ? item.width / 2 : px
            const y = py === undefined ? item.height / 2 : py
            const at = item.mapToGlobal(x, y)
            const hovered = Pointer.hoverOf(_case, item, x, y)
            moveTo(at)
            tryVerify(hovered, 5000, "the window has the pointer over the item")
            xdo(["click", "1"])
        }

        // A move with --sync waits for the pointer to move: an earlier case
        // may have left it at the very point.
        function moveTo(at) {
            xdo(["mousemove", "1", "1"])
            xdo(["mousemove", "--sync", String(Math.round(at.x)), String(Math.round(at.y))])
        }

        function showDropdown() {
            _dropdown.show()
            _dropdown.requestActivate()
            tryVerify(() => _dropdown.visible && _dropdown.active, 5000, "the dropdown is active")
            tryCompare(_dropdown, "opacity", 1, 5000)
        }

        function entry(index) {
            return findChild(_dropdown.contentItem, "list").itemAtIndex(index)
        }

        function init() {
            ran = []
        }

        // What the window system reports about the hidden dropdown comes at
        // a time of its own: the test's window taking the focus ends it.
        function cleanup() {
            _dropdown.hide()
            _root.Window.window.requestActivate()
            tryVerify(() => _root.Window.window.active, 5000, "the test's window is active")
        }

        function test_sizes() {
            compare(_dropdown.width, 270)
            compare(_dropdown.height, 171)
            compare(findChild(_dropdown.contentItem, "list").height, 120)
            const empty = createTemporaryObject(_empty, _root)
            compare(empty.width, 270)
            compare(empty.height, 51)
            verify(!empty.visible)
        }

        function test_choiceRunsOnlyItsCallback() {
            showDropdown()
            // Hovering an entry highlights it.
            const second = entry(1)
            moveTo(second.mapToGlobal(second.width / 2, second.height / 2))
            tryVerify(() => second.highlighted)
            compare(second.text, "Duplicate")
            xdo(["click", "1"])
            tryCompare(_case, "ran", [["duplicate", false]])
            verify(!_dropdown.visible)
            // A later showing fades in again.
            showDropdown()
            clickAt(entry(2))
            tryCompare(_case, "ran", [["duplicate", false], ["remove", false]])
        }

        function test_anotherWindowHidesIt() {
            showDropdown()
            clickAt(_other.contentItem)
            tryVerify(() => !_dropdown.visible, 5000, "hidden when the other window is active")
            tryVerify(() => _other.active, 5000, "the other window is active")
            compare(ran, [])
            // Shown again, a click on the window that holds it hides it too.
            showDropdown()
            clickAt(_root, 10, 10)
            tryVerify(() => !_dropdown.visible, 5000, "hidden again")
            tryVerify(() => _root.Window.window.active, 5000, "the window that holds it is active")
            compare(ran, [])
        }
    }
}
