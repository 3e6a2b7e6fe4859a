import QtQuick
import QtQuick.Controls
import QtTest
import Zelmora.UI.Components.Basic as ZMUICB

// The pass-through item reports what it sees and keeps nothing from the
// items beneath it.
Item {
    id: _root

    width: 300
    height: 300

    Button {
        id: _below

        anchors.fill: parent
    }

    MouseArea {
        id: _wheelBelow

        property int wheels: 0

        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        onWheel: (wheel) => { ++wheels }
    }

    ZMUICB.ZelmoraMouseEventsPassItem {
        id: _pass

        width: 200
        height: 200
    }

    SignalSpy {
        id: _buttonClicks

        target: _below
        signalName: "clicked"
    }

    Component {
        id: _spy

        SignalSpy {}
    }

    TestCase {
        name: "ZelmoraMouseEventsPassItem"
        when: windowShown

        function spyOn(signalName) {
            return createTemporaryObject(_spy, _root, {target: _pass, signalName: signalName})
        }

        // As a user clicks: the pointer comes over the item first, so the
        // item sees the hover before the press.
        function userClick(x, y) {
            mouseMove(_pass, x, y)
            mouseClick(_pass, x, y)
        }

        function test_settings() {
            verify(_pass.hoverEnabled)
            verify(!_pass.preventStealing)
            verify(_pass.propagateComposedEvents)
        }

        function test_clickReachesTheButtonBelow() {
            _buttonClicks.clear()
            const pressed = spyOn("pressedHandled")
            const released = spyOn("releasedHandled")
            const clicked = spyOn("clickedHandled")
            userClick(100, 100)
            compare(_buttonClicks.count, 1)
            // Of that click the item sees only the press.
            compare(pressed.count, 1)
            compare(released.count, 0)
            compare(clicked.count, 0)
        }

        function test_aListenerCannotKeepThePress() {
            _buttonClicks.clear()
            const keep = function(mouse) { mouse.accepted = true }
            _pass.pressedHandled.connect(keep)
            userClick(100, 100)
            _pass.pressedHandled.disconnect(keep)
            compare(_buttonClicks.count, 1)
        }

        function test_wheelPassesOn() {
            const wheels = spyOn("wheelHandled")
            _wheelBelow.wheels = 0
            mouseWheel(_pass, 100, 100, 0, -120)
            compare(wheels.count, 1)
            compare(_wheelBelow.wheels, 1)
        }

        function test_hoverIsReported() {
            mouseMove(_root, 250, 250)
            tryCompare(_pass, "containsMouse", false)
            const entered = spyOn("enteredHandled")
            const exited = spyOn("exitedHandeled")
            const moved = spyOn("positionChangedHandled")
            mouseMove(_pass, 50, 50)
            tryCompare(entered, "count", 1)
            mouseMove(_pass, 60, 60)
            tryVerify(function() { return moved.count >= 1 })
            mouseMove(_root, 250, 250)
            tryCompare(exited, "count", 1)
            compare(entered.count, 1)
        }
    }
}
