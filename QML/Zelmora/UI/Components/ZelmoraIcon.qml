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

    signal clicked()
    signal pressAndHold()

    implicitWidth: _image.paintedWidth
    implicitHeight: _image.paintedHeight
    padding: 0
    focusPolicy: clickable ? Qt.StrongFocus : Qt.NoFocus

    Accessible.role: clickable ? Accessible.Button : Accessible.Graphic
    Accessible.focusable: clickable
    Accessible.onPressAction: if (clickable) _itm.clicked()

    Keys.onSpacePressed: (event) => _privateProperties.keyClick(event)
    Keys.onReturnPressed: (event) => _privateProperties.keyClick(event)
    Keys.onEnterPressed: (event) => _privateProperties.keyClick(event)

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
            anchors.centerIn: parent
            width: _itm.clickable ? _itm.clickAreaSize : 0
            height: _itm.clickable ? _itm.clickAreaSize : 0
            enabled: _itm.clickable
            hoverEnabled: true
            preventStealing: true
            propagateComposedEvents: false
            onClicked: _itm.clicked()
            onPressAndHold: _itm.pressAndHold()
        }

        ZMUIC.ZelmoraFocusRing {
            anchors.fill: undefined
            anchors.centerIn: parent
            width: _itm.clickAreaSize
            height: _itm.clickAreaSize
            innerRadius: 3
            shown: _itm.clickable && _itm.visualFocus
        }
    }

    QtObject {
        id: _privateProperties

        readonly property color defaultColor: "transparent"

        function isColorTransparent(color) {
            return color.a === 0
        }

        function keyClick(event) {
            event.accepted = _itm.clickable
            if (_itm.clickable)
                _itm.clicked()
        }
    }
}
