import QtQuick
import QtTest
import Zelmora.UI.Components.Basic as ZMUICB

// The gradient band's two stops and axis by orientation, and the edge fade
// container's bands.
Item {
    id: _root

    width: 300
    height: 300

    Component {
        id: _gradient

        ZMUICB.ZelmoraTransparentGradient {
            width: 100
            height: 40
        }
    }

    Component {
        id: _container

        ZMUICB.ZelmoraBorderFadeContainer {
            width: 200
            height: 100
            topFadeSize: 10
            bottomFadeSize: 20
            leftFadeSize: 30
            rightFadeSize: 40
        }
    }

    TestCase {
        name: "ZelmoraTransparentGradient"
        when: windowShown

        function test_stops_data() {
            const O = ZMUICB.ZelmoraTransparentGradient.Orientation
            return [
                {tag: "top to bottom", orientation: O.TopToBottom, end: Qt.point(0, 40), opaqueAt: 0},
                {tag: "bottom to top", orientation: O.BottomToTop, end: Qt.point(0, 40), opaqueAt: 1},
                {tag: "left to right", orientation: O.LeftToRight, end: Qt.point(100, 0), opaqueAt: 0},
                {tag: "right to left", orientation: O.RightToLeft, end: Qt.point(100, 0), opaqueAt: 1}
            ]
        }

        function test_stops(data) {
            const band = createTemporaryObject(_gradient, _root, {orientation: data.orientation, baseColor: "#80FF0000"})
            compare(band.start, Qt.point(0, 0))
            compare(band.end, data.end)
            verify(!band.cached)
            const stops = band.gradient.stops
            compare(stops.length, 2)
            compare(stops[0].position, 0)
            compare(stops[1].position, 1)
            verify(Qt.colorEqual(stops[data.opaqueAt].color, "#80FF0000"))
            verify(Qt.colorEqual(stops[1 - data.opaqueAt].color, "transparent"))
            band.baseColor = "#00FF00"
            verify(Qt.colorEqual(stops[data.opaqueAt].color, "#00FF00"))
        }

        function test_defaults() {
            const band = createTemporaryObject(_gradient, _root)
            verify(Qt.colorEqual(band.baseColor, "#ffffff"))
            compare(band.orientation, ZMUICB.ZelmoraTransparentGradient.Orientation.TopToBottom)
        }

        function test_containerBands() {
            const container = createTemporaryObject(_container, _root)
            const mask = container.children[0]
            verify(!mask.visible)
            const O = ZMUICB.ZelmoraTransparentGradient.Orientation
            const expected = [
                {x: 0, y: 0, width: 200, height: 10, orientation: O.TopToBottom},
                {x: 0, y: 80, width: 200, height: 20, orientation: O.BottomToTop},
                {x: 0, y: 0, width: 30, height: 100, orientation: O.LeftToRight},
                {x: 160, y: 0, width: 40, height: 100, orientation: O.RightToLeft}
            ]
            for (let i = 0; i < 4; ++i) {
                const band = mask.children[i]
                for (const key in expected[i])
                    compare(band[key], expected[i][key], "band " + i + " " + key)
                verify(Qt.colorEqual(band.baseColor, "#ffffff"))
            }
            const content = container.children[1]
            verify(content.layer.enabled)
            verify(content.layer.effect !== null)
            verify(container.hoverEnabled)
        }
    }
}
