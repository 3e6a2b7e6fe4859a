import QtQuick
import Zelmora.UI.Style as ZMUIS

// The ring of the control that holds the keyboard focus: a line in the
// theme's focus colour just outside the item it lies in (a control's
// background, or the control itself), drawn while `shown`. It takes no input.
// Set `inside` where the item's edge is the edge of a clipped view (a row
// of a list, a card at the top of a scrolled page): the ring then lies just
// within it.
Rectangle {
    property bool shown: false
    property bool inside: false
    // The corner radius of the shape it goes round.
    property real innerRadius: 5
    readonly property int gap: 2

    anchors.fill: parent
    anchors.margins: inside ? gap : -(gap + border.width)
    radius: innerRadius <= 0 ? 0 : (inside ? Math.max(0, innerRadius - gap) : innerRadius + gap + border.width)
    color: "transparent"
    border.width: 2
    border.color: ZMUIS.ZelmoraTheme.focusRingColor
    visible: shown
}
