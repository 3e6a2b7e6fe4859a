import QtQuick
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// The older screens' text button: white with an outline, or filled blue for
// the main action. A left click reports clicked (shiftClicked with Shift),
// the right and middle buttons their own signals, each with the position.
Item {
    id: _itm

    property alias text: _caption.text
    property alias font: _caption.font
    property real minimumWidth: 80
    property bool isBlue: false
    property bool isRounded: false
    property bool isActive: true
    readonly property bool containsMouse: _mouse.containsMouse
    readonly property color buttonMainColor: isActive ? ZMUIS.ZelmoraTheme.mainColor : "#8A96A0"

    signal clicked(real x, real y)
    signal shiftClicked(real x, real y)
    signal rightClicked(real x, real y)
    signal middleClicked(real x, real y)

    width: Math.max(minimumWidth, _caption.implicitWidth + 20)
    height: 30
    opacity: enabled ? 1.0 : 0.5

    Rectangle {
        anchors.fill: parent
        radius: _itm.isRounded ? 70 : 5
        color: _itm.isBlue ? _itm.buttonMainColor : "white"
        gradient: _itm.isBlue && _itm.isActive ? _blueGradient : null
        border.width: 1
        border.color: _itm.isBlue && _itm.isActive ? "#3A7BD5" : _itm.buttonMainColor

        Gradient {
            id: _blueGradient
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: "#4F97F0" }
            GradientStop { position: 1.0; color: "#3A7BD5" }
        }
    }

    Text {
        id: _caption
        anchors.centerIn: parent
        color: _itm.isBlue ? "white" : _itm.buttonMainColor
        font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
        font.pixelSize: UI.fnt(12)
    }

    MouseArea {
        id: _mouse
        anchors.fill: parent
        hoverEnabled: true
        enabled: _itm.enabled
        acceptedButtons: Qt.LeftButton | Qt.RightButton | Qt.MiddleButton
        onClicked: function(mouse) {
            if (mouse.button === Qt.RightButton)
                _itm.rightClicked(mouse.x, mouse.y)
            else if (mouse.button === Qt.MiddleButton)
                _itm.middleClicked(mouse.x, mouse.y)
            else if (mouse.modifiers & Qt.ShiftModifier)
                _itm.shiftClicked(mouse.x, mouse.y)
            else
                _itm.clicked(mouse.x, mouse.y)
        }
    }
}
