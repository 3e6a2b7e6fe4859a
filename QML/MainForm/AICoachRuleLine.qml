import QtQuick
import Zelmora.UI.Style as ZMUIS

// The rule over the suggested changes and over the rating.
Rectangle {
    width: parent ? parent.width : 0
    height: 1
    color: ZMUIS.ZelmoraTheme.coachRuleColor
}
