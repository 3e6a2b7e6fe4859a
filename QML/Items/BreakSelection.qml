import QtQuick
import Zelmora.UI.Style as ZMUIS

// The place of one break's editor in the breaks list: a framed panel of the
// size its user gives. No break data reaches the list, so it is empty.
Rectangle {
    color: "transparent"
    radius: 5
    border.width: 1
    border.color: ZMUIS.ZelmoraTheme.v1BreakSelectionBorderColor
}
