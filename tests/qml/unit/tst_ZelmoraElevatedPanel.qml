import QtQuick
import QtTest
import Zelmora.UI.Components as ZMUIC

// The panel's defaults and its input: it takes none itself.
Item {
    id: _root

    width: 300
    height: 300

    MouseArea {
        id: _below

        anchors.fill: parent
    }

    Component {
        id: _panel

        ZMUIC.ZelmoraElevatedPanel {
            x: 50
            y: 50
            width: 200
            height: 100

            Rectangle {
                objectName: "child"
                width: 10
                height: 10
            }
        }
    }

    SignalSpy {
        id: _clicks

        target: _below
        signalName: "clicked"
    }

    TestCase {
        name: "ZelmoraElevatedPanel"
        when: windowShown

        function test_defaults() {
            const panel = createTemporaryObject(_panel, _root)
            verify(Qt.colorEqual(panel.color, "#FFFFFF"))
            compare(panel.radius, 0)
            compare(panel.shadowVerticalOffset, 3)
            compare(panel.shadowBlur, 23)
            verify(Qt.colorEqual(panel.shadowColor, "#1A1E1E1E"))
            compare(panel.implicitWidth, 0)
            compare(panel.implicitHeight, 0)
            // The shadow reaches the blur's width past every side, 3 px lower,
            // stretched from nine pieces of a shape just wider than its reach.
            const shadow = panel.children[0]
            compare(shadow.objectName, "elevatedPanelShadow")
            compare(Qt.rect(shadow.x, shadow.y, shadow.width, shadow.height), Qt.rect(-23, -20, 246, 146))
            compare(String(shadow.source), "image://shadow/1a1e1e1e/23/0/48x48")
            compare(shadow.border.left, 46)
            compare(shadow.border.bottom, 46)
            tryCompare(shadow, "status", Image.Ready)
            panel.shadowBlur = 0
            compare(Qt.rect(shadow.x, shadow.y, shadow.width, shadow.height), Qt.rect(0, 3, 200, 100))
            compare(String(shadow.source), "image://shadow/1a1e1e1e/0/0/2x2")
            // A shape narrower than the pieces is drawn whole; none without a size.
            panel.shadowBlur = 23
            panel.radius = 8
            panel.height = 40
            compare(String(shadow.source), "image://shadow/1a1e1e1e/23/8/200x40")
            compare(shadow.border.left, 0)
            panel.height = 0
            compare(String(shadow.source), "")
            verify(!shadow.visible)
            compare(panel.children[1].objectName, "elevatedPanelSurface")
            // Declared children stack above the surface and its shadow.
            compare(panel.children[panel.children.length - 1].objectName, "child")
        }

        function test_clicksReachTheItemsBelow() {
            const panel = createTemporaryObject(_panel, _root)
            _clicks.clear()
            mouseClick(panel, 100, 50)
            compare(_clicks.count, 1)
        }
    }
}
