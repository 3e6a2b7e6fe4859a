import QtQuick
import QtQuick.Controls
import Zelmora.UI.Style as ZMUIS

// A round button made of an image: only the circle inscribed in it reacts.
// A faint white veil while hovered inside the circle or focused, a faint dark
// one while pressed inside it.
Image {
    id: _itm

    property bool hovered: false
    readonly property bool containsMouse: _privateProperties.inCircle(_mouseArea.mouseX, _mouseArea.mouseY)

    signal clicked()

    width: 40
    height: 40
    smooth: true
    antialiasing: true
    mipmap: true

    onActiveFocusChanged: _lighter.visible = activeFocus

    Rectangle {
        id: _lighter

        anchors.fill: parent
        anchors.margins: 2
        radius: _itm.width / 2
        color: ZMUIS.ZelmoraTheme.buttonImageHoverColor
        visible: false
    }

    Rectangle {
        id: _darker

        anchors.fill: parent
        anchors.margins: 2
        radius: _itm.width / 2
        color: ZMUIS.ZelmoraTheme.buttonImagePressedColor
        visible: false
    }

    MouseArea {
        id: _mouseArea

        anchors.fill: parent
        hoverEnabled: true

        onPositionChanged: _privateProperties.updateVeils()
        onContainsMouseChanged: {
            if (containsMouse) {
                _privateProperties.updateVeils()
                return
            }
            // Left the image.
            _itm.hovered = false
            if (!_itm.activeFocus) {
                _lighter.visible = false
                _darker.visible = false
            }
        }
        onPressedChanged: _privateProperties.updateVeils()
        onClicked: if (_itm.containsMouse) _itm.clicked()
    }

    QtObject {
        id: _privateProperties

        function inCircle(x, y) {
            const dx = _itm.width / 2 - x
            const dy = _itm.height / 2 - y
            const r = Math.min(_itm.width, _itm.height) / 2
            return dx * dx + dy * dy < r * r
        }
        function updateVeils() {
            const inside = _itm.containsMouse
            _itm.hovered = inside
            _lighter.visible = inside ? !_mouseArea.pressed : _itm.activeFocus
            _darker.visible = inside && _mouseArea.pressed
        }
    }
}
