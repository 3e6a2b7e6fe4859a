import QtQuick
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// A duration in minutes, shown as hours and minutes, in the wizard's colours.
ZMUIC.ZelmoraTimeIntevalSpinBox {
    width: 150
    indicatorIconColor: ZMUIS.ZelmoraTheme.timeIntevalSpinBoxIndicatorIconColor
    activeIndicatorIconColor: ZMUIS.ZelmoraTheme.timeIntevalSpinBoxActiveIndicatorIconColor
    indicatorColor: ZMUIS.ZelmoraTheme.timeIntevalSpinBoxIndicatorColor
    backgroundColor: ZMUIS.ZelmoraTheme.timeIntevalSpinBoxBackgroundColor
    textColor: ZMUIS.ZelmoraTheme.timeIntevalSpinBoxTextColor
    textSelectionColor: ZMUIS.ZelmoraTheme.timeIntevalSpinBoxTextSelectionColor
}
