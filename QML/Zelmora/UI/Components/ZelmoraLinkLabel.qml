import QtQuick
import Zelmora.UI.Components as ZMUIC

// An underlined clickable text; a left click anywhere on it, its 5 px
// margin included, emits clicked(), as Space or Enter do while it holds the
// keyboard focus, which Tab gives it.
ZMUIC.ZelmoraLabel {
    id: _itm

    signal clicked()

    activeFocusOnTab: true
    Accessible.role: Accessible.Link
    Accessible.name: text
    Accessible.focusable: activeFocusOnTab
    Accessible.onPressAction: _itm.clicked()
    Keys.onSpacePressed: _itm.clicked()
    Keys.onReturnPressed: _itm.clicked()
    Keys.onEnterPressed: _itm.clicked()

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

    ZMUIC.ZelmoraFocusRing {
        innerRadius: 3
        shown: _itm.activeFocus
    }
}
