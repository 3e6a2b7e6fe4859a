import QtQuick
import Zelmora.UI.Components as ZMUIC

// An underlined clickable text; a left click anywhere on it, its 5 px
// margin included, emits clicked().
ZMUIC.ZelmoraLabel {
    id: _itm

    signal clicked()

    color: _privateProperties.defaultColor
    size: UI.fnt(17)
    font.letterSpacing: 0
    font.underline: true
    lineHeightMode: Text.FixedHeight
    lineHeight: 24
    elide: Text.ElideNone
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    width: implicitWidth + 10
    height: implicitHeight + 10

    QtObject {
        id: _privateProperties

        readonly property color defaultColor: "#0CB817"
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        onClicked: _itm.clicked()
    }
}
