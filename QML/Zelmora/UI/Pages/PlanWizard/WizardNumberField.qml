import QtQuick
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// A count in the wizard's colours.
ZMUIC.ZelmoraNumberSpinBox {
    width: 150
    indicatorIconColor: ZMUIS.ZelmoraTheme.numberSpinBoxIndicatorIconColor
    activeIndicatorIconColor: ZMUIS.ZelmoraTheme.numberSpinBoxActiveIndicatorIconColor
    indicatorColor: ZMUIS.ZelmoraTheme.numberSpinBoxIndicatorColor
    backgroundColor: ZMUIS.ZelmoraTheme.numberSpinBoxBackgroundColor
    textColor: ZMUIS.ZelmoraTheme.numberSpinBoxTextColor
    textSelectionColor: ZMUIS.ZelmoraTheme.numberSpinBoxTextSelectionColor
}
