import QtQuick
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// A page title edited in place: every keystroke changes `text` at once, with
// no commit and no cancel. The box has no implicit size, so a layout that
// sizes it by its implicit height draws only the text, centred on its line.
Rectangle {
    id: _itm

    property alias text: _input.text

    // A change the user typed, not one the text was given.
    signal textEdited()

    width: parent ? parent.width : 0
    height: _input.implicitHeight + 10
    color: "transparent"
    border.width: _input.activeFocus ? 1 : 0
    border.color: _input.activeFocus ? "blue" : "transparent"

    TextInput {
        id: _input

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        font.family: ZMUIC.ZelmoraFontsFactory.sourceSansProSemiBold.name
        font.weight: ZMUIC.ZelmoraFontsFactory.sourceSansProSemiBold.font.weight
        font.pixelSize: UI.fnt(24)
        color: ZMUIS.ZelmoraTheme.pageTitleLabelColor
        verticalAlignment: TextInput.AlignVCenter
        horizontalAlignment: TextInput.AlignLeft
        selectByMouse: true
        onTextEdited: _itm.textEdited()
    }

    // Focus on a click anywhere on the box; the press still reaches the
    // input, so the cursor and selection work as usual.
    MouseArea {
        anchors.fill: parent
        propagateComposedEvents: true
        onPressed: mouse => {
            _input.forceActiveFocus()
            mouse.accepted = false
        }
    }
}
