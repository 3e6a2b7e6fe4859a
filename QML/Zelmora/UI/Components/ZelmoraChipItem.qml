import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// A toggle chip. `enabled` is the chip's own flag: it does not block input,
// it only keeps a click from checking the chip, so a click on a chip that
// may not be checked always leaves it unchecked.
Item {
    id: _itm

    property string text: ""
    property color color: _privateProperties.defaultColor
    property color activeColor: _privateProperties.defaultActiveColor
    property color textColor: _privateProperties.defaultTextColor
    property color activeTextColor: _privateProperties.defaultActiveTextColor
    property bool checked: false
    property bool enabled: true

    width: Math.max(_label.implicitWidth + 2 * 24, 148)
    height: 28
    implicitWidth: width
    implicitHeight: height

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: _itm.checked ? _itm.activeColor : _itm.color

        Behavior on color {
            ColorAnimation { duration: 150; easing.type: Easing.Linear }
        }
    }

    Label {
        id: _label

        anchors.centerIn: parent
        text: _itm.text
        font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
        font.pixelSize: UI.fnt(15)
        font.letterSpacing: 0
        lineHeightMode: Text.FixedHeight
        lineHeight: 20
        elide: Text.ElideNone
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: _itm.checked ? _itm.activeTextColor : _itm.textColor

        Behavior on color {
            ColorAnimation { duration: 75; easing.type: Easing.Linear }
        }
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        onClicked: _itm.checked = _itm.enabled && !_itm.checked
    }

    QtObject {
        id: _privateProperties

        readonly property color defaultColor: "#EAEAEA"
        readonly property color defaultActiveColor: ZMUIS.ZelmoraTheme.mainColor
        readonly property color defaultTextColor: "#656878"
        readonly property color defaultActiveTextColor: "#FFFFFF"
    }
}
