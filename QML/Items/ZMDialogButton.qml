import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtQuick.Layouts
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// The older screens' text button: white with a coloured outline, or for the
// main action (`isBlue`) a blue gradient lit by a soft glow; grey while
// inactive. Left clicks with and without Shift, right and middle clicks are
// told apart, each with the pointer's position. Tab reaches it; Space and
// Enter click it at its centre.
Item {
    id: _itm

    property alias text: _caption.text
    property alias font: _caption.font
    property real minimumWidth: 80
    // A caption longer than this (other languages) shrinks to fit.
    property real maximumWidth: Infinity
    property bool isBlue: false
    property bool isRounded: false
    property bool isActive: true
    readonly property alias containsMouse: _mouseArea.containsMouse
    property color buttonMainColor: isActive ? ZMUIS.ZelmoraTheme.mainColor : ZMUIS.ZelmoraTheme.dialogButtonInactiveColor
    // The outlined button takes the dialog's surface and, in the dark theme,
    // light text: white on the dark dialogs glared, the accent on them was unreadable.
    property color buttonPrimaryColor: isBlue ? buttonMainColor : ZMUIS.ZelmoraTheme.dialogBackgroundColor
    property color buttonSecondaryColor: isBlue ? "white"
                                                : ZMUIS.ZelmoraTheme.darkTheme && isActive ? ZMUIS.ZelmoraTheme.pageTitleLabelColor
                                                                                           : buttonMainColor

    signal clicked(real mouseX, real mouseY)
    signal shiftClicked(real mouseX, real mouseY)
    signal rightClicked(real mouseX, real mouseY)
    signal middleClicked(real mouseX, real mouseY)

    width: Math.min(maximumWidth, Math.max(minimumWidth, _caption.implicitWidth + 20))
    height: 30

    // A disabled button (also through a parent) is an inactive one.
    onEnabledChanged: isActive = enabled

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.focusable: true
    Accessible.onPressAction: _itm.clicked(width / 2, height / 2)
    Keys.onSpacePressed: _itm.clicked(width / 2, height / 2)
    Keys.onReturnPressed: _itm.clicked(width / 2, height / 2)
    Keys.onEnterPressed: _itm.clicked(width / 2, height / 2)

    BoxShadow {
        anchors.fill: parent
        anchors.leftMargin: 2
        anchors.rightMargin: 2
        anchors.topMargin: 0
        anchors.bottomMargin: -5
        visible: _itm.isBlue
        color: _itm.buttonMainColor
        opacity: 0.35
        offsetY: 2
        blurRadius: 19
        spread: 0
        spreadRadius: 0
        source: _face
    }

    Rectangle {
        id: _face

        anchors.fill: parent
        color: _itm.buttonPrimaryColor
        gradient: _itm.isBlue && _itm.isActive ? _blueGradient : null
        radius: _itm.isRounded ? 70 : 5
        border.width: 1
        border.color: _itm.isBlue && _itm.isActive ? ZMUIS.ZelmoraTheme.dialogButtonBlueBorderColor : _itm.buttonMainColor

        Text {
            id: _caption

            anchors.centerIn: parent
            width: Math.min(implicitWidth, _face.width - 8)
            height: width < implicitWidth ? _face.height : implicitHeight
            verticalAlignment: Text.AlignVCenter
            color: _itm.buttonSecondaryColor
            font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
            font.pixelSize: UI.fnt(12)
            fontSizeMode: width < implicitWidth ? Text.HorizontalFit : Text.FixedSize
            minimumPixelSize: UI.fnt(8)
            elide: Text.ElideRight
        }

        MouseArea {
            id: _mouseArea

            anchors.fill: parent
            acceptedButtons: Qt.LeftButton | Qt.RightButton | Qt.MiddleButton
            hoverEnabled: true

            onClicked: function(mouse) { _privateProperties.dispatch(mouse) }
        }
    }

    ZMUIC.ZelmoraFocusRing {
        innerRadius: _face.radius
        shown: _itm.activeFocus
    }

    Gradient {
        id: _blueGradient

        orientation: Gradient.Horizontal
        GradientStop { position: 0.0; color: ZMUIS.ZelmoraTheme.dialogButtonBlueGradientStartColor }
        GradientStop { position: 1.0; color: ZMUIS.ZelmoraTheme.dialogButtonBlueGradientEndColor }
    }

    QtObject {
        id: _privateProperties

        function dispatch(mouse) {
            const x = mouse.x
            const y = mouse.y
            if (mouse.button === Qt.LeftButton) {
                if (mouse.modifiers & Qt.ShiftModifier) {
                    log("Shift+Left button clicked")
                    _itm.shiftClicked(x, y)
                } else {
                    log("Left button clicked")
                    _itm.clicked(x, y)
                }
            } else if (mouse.button === Qt.RightButton) {
                log("Right button clicked")
                _itm.rightClicked(x, y)
            } else if (mouse.button === Qt.MiddleButton) {
                log("Middle button clicked")
                _itm.middleClicked(x, y)
            }
        }
        function log(line) {
            if (windowControllerMain.isDebug())
                console.debug(line)
        }
    }
}
