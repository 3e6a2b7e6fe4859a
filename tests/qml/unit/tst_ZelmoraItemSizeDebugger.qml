import QtQuick
import QtTest
import Zelmora.UI.DevTools.Components as ZMUIDTC

// The two size overlays: the tint over the parent, the developer one's
// outline while hovered, their random colours, and the simple one letting
// the pointer through.
Item {
    id: _root

    width: 400
    height: 300

    Component {
        id: _host

        Item {
            x: 50
            y: 50
            width: 100
            height: 40

            ZMUIDTC.ZelmoraItemSizeDebugger {}
        }
    }

    Component {
        id: _simpleHost

        MouseArea {
            property int clicks: 0

            x: 200
            y: 50
            width: 100
            height: 40
            onClicked: ++clicks
        }
    }

    TestCase {
        name: "ZelmoraItemSizeDebugger"
        when: windowShown

        function overlay(host) {
            return host.children[0]
        }

        function test_fullOverlay() {
            const host = createTemporaryObject(_host, _root)
            const full = overlay(host)
            compare(full.width, 100)
            compare(full.height, 40)
            const tint = findChild(full, "tint")
            const outline = findChild(full, "outline")
            compare(tint.opacity, 0.3)
            verify(!outline.visible)
            mouseMove(full, 50, 20)
            tryVerify(() => outline.visible)
            const left = findChild(full, "leftLine")
            const top = findChild(full, "topLine")
            const right = findChild(full, "rightLine")
            const bottom = findChild(full, "bottomLine")
            compare([left.width, left.height, left.x, left.y], [1, 50, 0, -5])
            compare([right.width, right.height, right.x, right.y], [1, 50, 99, -5])
            compare([top.width, top.height, top.x, top.y], [110, 1, -5, 0])
            compare([bottom.width, bottom.height, bottom.x, bottom.y], [110, 1, -5, 39])
            compare(left.color, tint.color)
            compare(left.opacity, 1)
            mouseMove(_root, 390, 290)
            tryVerify(() => !outline.visible)
            verify(tint.visible)
        }

        function test_colours() {
            const first = overlay(createTemporaryObject(_host, _root))
            const second = overlay(createTemporaryObject(_host, _root))
            const colour = findChild(first, "tint").color
            verify(!Qt.colorEqual(colour, findChild(second, "tint").color))
            // Chosen once: a new size keeps it.
            first.parent.width = 120
            compare(findChild(first, "tint").color, colour)
        }

        function test_simpleOverlay() {
            const host = createTemporaryObject(_simpleHost, _root)
            const simple = Qt.createQmlObject('import QtQuick; Loader { anchors.fill: parent; source: "qrc:/QML/Zelmora/UI/Components/ZelmoraItemSizeDebugger.qml" }', host)
            tryCompare(simple, "status", Loader.Ready)
            compare(simple.item.opacity, 0.3)
            compare(simple.item.width, 100)
            compare(simple.item.height, 40)
            verify(/^#[0-9a-f]{6}$/.test(simple.item.color.toString()))
            // The simple tint takes no input.
            mouseClick(simple.item)
            compare(host.clicks, 1)
        }
    }
}
