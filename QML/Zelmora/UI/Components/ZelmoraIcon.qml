import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Zelmora.UI.Components as ZMUIC

// An image at its painted size, or at the size it is given, optionally
// recoloured: a colour with alpha 0 shows the image's own colours, any other
// colour paints the image's shape in it at the colour's alpha. A clickable
// icon is a button: Tab reaches it, Space and Enter click it, and it names
// itself to the accessibility bus as one (its user gives `Accessible.name`).
Control {
    id: _itm

    property color color: _privateProperties.defaultColor
    property string source: ""
    property bool clickable: false
    property alias iconItem: _image
    property int clickAreaSize: Math.max(width, height)
    // Whether Tab stops on a clickable icon; false where the control the
    // icon lies in takes the focus itself.
    property bool tabStop: true

    signal clicked()
    signal pressAndHold()

    implicitWidth: _image.paintedWidth
    implicitHeight: _image.paintedHeight
    padding: 0
    // The click area is the button that takes the focus and reads to the
    // accessibility bus: a control's own role would be reset to none.
    Accessible.ignored: clickable

    background: Item {
        Image {
            id: _image

            anchors.centerIn: parent
            source: _itm.source
            sourceSize.width: _itm.width
            sourceSize.height: _itm.height
            fillMode: Image.PreserveAspectFit
            asynchronous: true
            cache: false
            mipmap: true
            visible: _privateProperties.isColorTransparent(_itm.color)
        }

        ColorOverlay {
            anchors.fill: _image
            source: _image
            color: _privateProperties.isColorTransparent(_itm.color) ? "transparent" : _itm.color
            opacity: _itm.color.a
            cached: true
        }

        MouseArea {
            id: _clickArea

            anchors.centerIn: parent
            width: _itm.clickable ? _itm.clickAreaSize : 0
            height: _itm.clickable ? _itm.clickAreaSize : 0
            enabled: _itm.clickable
            hoverEnabled: true
            preventStealing: true
            propagateComposedEvents: false
            activeFocusOnTab: _itm.clickable && _itm.enabled && _itm.tabStop
            Accessible.role: Accessible.Button
            Accessible.name: _itm.Accessible.name
            Accessible.focusable: activeFocusOnTab
            // Only a clickable icon of its own is a button.
            Accessible.ignored: !_itm.clickable || !_itm.tabStop
            Accessible.onPressAction: _itm.clicked()
            Keys.onSpacePressed: _itm.clicked()
            Keys.onReturnPressed: _itm.clicked()
            Keys.onEnterPressed: _itm.clicked()
            onClicked: _itm.clicked()
            onPressAndHold: _itm.pressAndHold()
        }

        // A click takes no focus: the ring shows only for the keyboard's.
        ZMUIC.ZelmoraFocusRing {
            anchors.fill: _clickArea
            innerRadius: 3
            shown: _clickArea.activeFocus
        }
    }

    QtObject {
        id: _privateProperties

        readonly property color defaultColor: "transparent"

        function isColorTransparent(color) {
            return color.a === 0
        }
    }
}
