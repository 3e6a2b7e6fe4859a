import QtQuick
import Zelmora.UI.Components as ZMUIC

// An underlined clickable text; a left click anywhere on it, its 5 px
// margin included, emits clicked(), as Space or Enter do while it holds the
// keyboard focus, which Tab gives it.
ZMUIC.ZelmoraLabel {
    id: _itm

    // Whether Tab stops on the link; false where the control it lies in
    // takes the focus itself.
    property bool tabStop: true

    signal clicked()

    // The link is its click area: a label's own role would be reset.
    Accessible.ignored: tabStop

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
        id: _clickArea

        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        activeFocusOnTab: _itm.tabStop && _itm.enabled
        Accessible.role: Accessible.Link
        Accessible.name: _itm.text
        Accessible.focusable: activeFocusOnTab
        Accessible.ignored: !_itm.tabStop
        Accessible.onPressAction: _itm.clicked()
        Keys.onSpacePressed: _itm.clicked()
        Keys.onReturnPressed: _itm.clicked()
        Keys.onEnterPressed: _itm.clicked()
        onClicked: _itm.clicked()
    }

    ZMUIC.ZelmoraFocusRing {
        innerRadius: 3
        shown: _clickArea.activeFocus
    }
}
