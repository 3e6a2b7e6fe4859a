import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects

// An image at its painted size, or at the size it is given, optionally
// recoloured: a colour with alpha 0 shows the image's own colours, any other
// colour paints the image's shape in it at the colour's alpha.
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
    }

    QtObject {
        id: _privateProperties

        readonly property color defaultColor: "transparent"

        function isColorTransparent(color) {
            return color.a === 0
        }
    }
}
