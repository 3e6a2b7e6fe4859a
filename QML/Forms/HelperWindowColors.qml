import QtQuick
import Zelmora.UI.Style as ZMUIS

// The Helper window is a widget dialog: its palette, each property named
// after the palette role it fills, from the theme's roles.
QtObject {
    readonly property color window: ZMUIS.ZelmoraTheme.helperWindowBackgroundColor
    readonly property color windowText: ZMUIS.ZelmoraTheme.helperWindowTextColor
    readonly property color text: ZMUIS.ZelmoraTheme.helperWindowTextColor
    readonly property color buttonText: ZMUIS.ZelmoraTheme.helperWindowTextColor
    readonly property color base: ZMUIS.ZelmoraTheme.helperWindowTableBackgroundColor
    readonly property color alternateBase: ZMUIS.ZelmoraTheme.helperWindowTableAlternateBackgroundColor
    readonly property color button: ZMUIS.ZelmoraTheme.helperWindowHeaderBackgroundColor
    readonly property color highlight: ZMUIS.ZelmoraTheme.helperWindowSelectionColor
    readonly property color highlightedText: ZMUIS.ZelmoraTheme.helperWindowSelectedTextColor
    readonly property color mid: ZMUIS.ZelmoraTheme.helperWindowLineColor
    readonly property color dark: ZMUIS.ZelmoraTheme.helperWindowLineColor
}
