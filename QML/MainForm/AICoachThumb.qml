import QtQuick
import Zelmora.UI.Style as ZMUIS

// A thumb of the rating: a glyph that lights up while chosen or pointed at.
Text {
    property bool selected: false
    // The opacity while neither chosen nor pointed at, and while pointed at.
    property real restOpacity: 0.6
    property real hoverOpacity: 0.9
    signal clicked()

    font.pixelSize: UI.fnt(20)
    color: ZMUIS.ZelmoraTheme.planDetailsPageTextColor
    textFormat: Text.PlainText
    opacity: selected ? 1.0 : _thumbArea.containsMouse ? hoverOpacity : restOpacity

    MouseArea {
        id: _thumbArea

        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: parent.clicked()
    }
}
