import QtQuick
import QtQuick.Controls
import QtTest
import Zelmora.UI.Components.Generic as ZMUICG
import Zelmora.UI.Style as ZMUIS
import "../display/Frames.js" as Frames

// The frameless window: its panel inset by the margin, the opening
// animation on every showing, and dragging by the empty parts of the panel.
Item {
    id: _root

    width: 300
    height: 200

    Component {
        id: _window

        ZMUICG.ZelmoraWindow {
            property alias button: _button
            property alias label: _label

            x: 100
            y: 100
            width: 300
            height: 200

            content: Item {
                anchors.fill: parent

                Button {
                    id: _button

                    x: 20
                    y: 20
                    width: 80
                    height: 30
                }

                Text {
                    id: _label

                    x: 150
                    y: 20
                    text: "not a button"
                }
            }
        }
    }

    Component {
        id: _spy

        SignalSpy {}
    }

    TestCase {
        id: _case
        name: "ZelmoraWindow"
        when: windowShown

        function cleanup() {
            animationClock.release()
        }

        function panelOf(window) {
            return window.contentItem.children[0]
        }

        function shownWindow(properties) {
            const window = createTemporaryObject(_window, _root, properties || {})
            tryCompare(window, "visible", true)
            Frames.drawn(_case, window.contentItem)
            return window
        }

        function test_defaults() {
            const window = shownWindow()
            compare(window.shadowLayerOffset, 10)
            compare(window.windowElevation, 5)
            verify(Qt.colorEqual(window.windowBackgroundColor, "#FFFFFF"))
            verify(window.movable)
            verify(window.shadowEnabled)
            verify(Qt.colorEqual(window.color, "transparent"))
            verify(window.flags & Qt.WindowStaysOnTopHint)
            verify(window.flags & Qt.FramelessWindowHint)
            const panel = panelOf(window)
            compare(panel.x, 10)
            compare(panel.y, 10)
            compare(panel.width, 280)
            compare(panel.height, 180)
            compare(panel.radius, 5)
            compare(panel.border.width, 1)
            compare(panel.border.color, Qt.color(ZMUIS.ZelmoraTheme.mainColor))
            verify(panel.layer.enabled)
            window.shadowEnabled = false
            verify(!panel.layer.enabled)
            window.shadowLayerOffset = 0
            compare(panel.x, 0)
            compare(panel.width, 300)
            compare(panel.height, 200)
        }

        function test_contentIsOnThePanel() {
            const window = shownWindow()
            const scope = panelOf(window).children[0]
            verify(scope.focus)
            compare(scope.width, 280)
            // The content is the holder's only child and lies inside the move area.
            compare(window.content.length, 1)
            compare(window.button.parent.parent.parent, scope.children[1])
        }

        // On a held animation clock, moved through the opening's 1.5 s.
        function test_openingAnimationOnEveryShowing() {
            animationClock.hold()
            const window = shownWindow()
            const panel = panelOf(window)
            verify(panel.scale < 1 || panel.opacity < 1, "animating when first shown")
            animationClock.advance(0)
            animationClock.advance(1500)
            compare(panel.scale, 1)
            compare(panel.opacity, 1)
            window.hide()
            compare(window.visible, false)
            // The window reports its showing through the event loop: follow
            // the lowest values the panel takes on its way back to full size.
            let lowestScale = panel.scale
            let lowestOpacity = panel.opacity
            const follow = function() {
                lowestScale = Math.min(lowestScale, panel.scale)
                lowestOpacity = Math.min(lowestOpacity, panel.opacity)
            }
            panel.scaleChanged.connect(follow)
            panel.opacityChanged.connect(follow)
            window.show()
            tryVerify(function() { return lowestScale <= 0.5 }, 1000, "starts again from half size")
            compare(lowestOpacity, 0)
            animationClock.advance(0)
            animationClock.advance(750)
            verify(panel.scale < 1 && panel.opacity < 1, "still opening at " + panel.scale + ", " + panel.opacity)
            animationClock.advance(750)
            compare(panel.scale, 1)
            compare(panel.opacity, 1)
            panel.scaleChanged.disconnect(follow)
            panel.opacityChanged.disconnect(follow)
        }

        function test_dragMovesTheWindow_data() {
            return [
                {tag: "empty panel", target: "panel", movable: true, moves: true},
                {tag: "a text that takes no press", target: "label", movable: true, moves: true},
                {tag: "a button", target: "button", movable: true, moves: false},
                {tag: "not movable", target: "panel", movable: false, moves: false}
            ]
        }

        function test_dragMovesTheWindow(data) {
            const window = shownWindow({movable: data.movable})
            const target = data.target === "panel" ? panelOf(window) : window[data.target]
            const x0 = window.x
            const y0 = window.y
            const px = data.target === "panel" ? 200 : 5
            mousePress(target, px, 5)
            mouseMove(target, px + 30, 5 + 20)
            mouseRelease(target, px + 30, 5 + 20)
            compare(window.x, data.moves ? x0 + 30 : x0)
            compare(window.y, data.moves ? y0 + 20 : y0)
        }

        function test_clickOnThePanelDoesNothing() {
            const window = shownWindow()
            const x0 = window.x
            mouseClick(panelOf(window), 200, 150)
            compare(window.x, x0)
        }
    }
}
