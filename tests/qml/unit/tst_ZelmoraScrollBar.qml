import QtQuick
import QtQuick.Controls
import QtTest
import Zelmora.UI.Components.Generic as ZMUICG

// The scroll bar and the scroll indicator: one look over two templates,
// faint while idle when asked, with timed fades in and out.
Item {
    id: _root

    width: 300
    height: 300

    Component {
        id: _bar

        ZMUICG.ZelmoraScrollBar {
            height: 200
        }
    }

    Component {
        id: _indicator

        ZMUICG.ZelmoraScrollIndicator {
            height: 200
        }
    }

    Component {
        id: _flickWithBar

        Flickable {
            property alias bar: _attached

            width: 100
            height: 100
            contentHeight: 2000
            ScrollBar.vertical: ZMUICG.ZelmoraScrollBar { id: _attached }
        }
    }

    TestCase {
        name: "ZelmoraScrollBar"
        when: windowShown

        function cleanup() {
            animationClock.release()
        }

        function bothControls() {
            return [{tag: "scroll bar", component: _bar}, {tag: "scroll indicator", component: _indicator}]
        }

        function test_defaults_data() { return bothControls() }
        function test_alwaysShownWithoutShowOnlyIfActive_data() { return bothControls() }
        function test_faintWhileIdle_data() { return bothControls() }
        function test_switchingShowOnlyIfActive_data() { return bothControls() }

        function test_defaults(data) {
            const control = createTemporaryObject(data.component, _root)
            verify(Qt.colorEqual(control.indicatorColor, "#CC383941"))
            verify(Qt.colorEqual(control.backgroundColor, "#1F383941"))
            compare(control.indicatorRadius, 4)
            compare(control.showOnlyIfActive, false)
            compare(control.orientation, Qt.Vertical)
            compare(control.minimumSize, 0.2)
            compare(control.padding, 0)
            compare(control.width, 5)
            compare(control.contentItem.radius, 4)
            verify(Qt.colorEqual(control.contentItem.color, "#CC383941"))
            verify(Qt.colorEqual(control.background.color, "#1F383941"))
            compare(control.background.radius, 0)
            control.orientation = Qt.Horizontal
            compare(control.implicitHeight, 5)
        }

        function test_alwaysShownWithoutShowOnlyIfActive(data) {
            const control = createTemporaryObject(data.component, _root)
            compare(control.contentItem.opacity, 1)
            compare(control.background.opacity, 1)
            animationClock.hold()
            control.active = true
            control.active = false
            animationClock.advance(0)
            animationClock.advance(300)
            compare(control.contentItem.opacity, 1)
            compare(control.background.opacity, 1)
        }

        function test_faintWhileIdle(data) {
            const control = createTemporaryObject(data.component, _root, {showOnlyIfActive: true})
            // Made faint, without a fade.
            compare(control.contentItem.opacity, 0.2)
            compare(control.background.opacity, 0)
            control.active = true
            compare(control.contentItem.state, "visible")
            compare(control.background.state, "visible")
            tryCompare(control.contentItem, "opacity", 1, 1000)
            tryCompare(control.background, "opacity", 1, 1000)
            // The fade out takes its 275 ms, on a held clock: a loaded
            // machine may run it whole within a wait.
            animationClock.hold()
            control.active = false
            compare(control.contentItem.state, "hidden")
            animationClock.advance(0)
            animationClock.advance(100)
            verify(control.contentItem.opacity > 0.2 && control.contentItem.opacity < 1, "" + control.contentItem.opacity)
            animationClock.advance(200)
            compare(control.contentItem.opacity, 0.2)
            compare(control.background.opacity, 0)
        }

        function test_switchingShowOnlyIfActive(data) {
            const control = createTemporaryObject(data.component, _root)
            control.showOnlyIfActive = true
            tryCompare(control.contentItem, "opacity", 0.2, 1000)
            tryCompare(control.background, "opacity", 0, 1000)
            control.showOnlyIfActive = false
            tryCompare(control.contentItem, "opacity", 1, 1000)
            tryCompare(control.background, "opacity", 1, 1000)
            // While active, either switch leaves it in full.
            animationClock.hold()
            control.active = true
            control.showOnlyIfActive = true
            compare(control.contentItem.state, "visible")
            animationClock.advance(0)
            animationClock.advance(300)
            compare(control.contentItem.opacity, 1)
            compare(control.background.opacity, 1)
        }

        function test_sameLookForBoth() {
            const bar = createTemporaryObject(_bar, _root, {indicatorColor: "#FF0000", backgroundColor: "#00FF00", indicatorRadius: 2})
            const indicator = createTemporaryObject(_indicator, _root, {indicatorColor: "#FF0000", backgroundColor: "#00FF00", indicatorRadius: 2})
            compare(bar.width, indicator.width)
            compare(bar.contentItem.radius, indicator.contentItem.radius)
            verify(Qt.colorEqual(bar.contentItem.color, indicator.contentItem.color))
            verify(Qt.colorEqual(bar.background.color, indicator.background.color))
        }

        function test_minimumHandleSize() {
            const flick = createTemporaryObject(_flickWithBar, _root)
            // Content twenty times the view: a fifth of the track, not a twentieth.
            compare(flick.bar.size, 0.05)
            tryCompare(flick.bar.contentItem, "height", flick.bar.height * 0.2)
            compare(flick.bar.width, 5)
        }
    }
}
