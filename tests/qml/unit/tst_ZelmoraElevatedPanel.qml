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
            const shadow = panel.children[1]
            compare(shadow.samples, 47)
            compare(shadow.verticalOffset, 3)
            compare(shadow.horizontalOffset, 0)
            verify(shadow.transparentBorder)
            verify(shadow.cached)
            panel.shadowBlur = 0
            compare(shadow.samples, 1)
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
