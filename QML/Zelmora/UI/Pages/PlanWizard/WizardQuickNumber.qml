import QtQuick
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// A compact count field of the time pages: a plain integer, no leading zeros.
ZMUIC.ZelmoraQuickNumberSpinBox {
    focus: false
    padLength: 1
    indicatorIconColor: ZMUIS.ZelmoraTheme.quickNumberSpinBoxIndicatorIconColor
    activeIndicatorIconColor: ZMUIS.ZelmoraTheme.quickNumberSpinBoxActiveIndicatorIconColor
    indicatorColor: ZMUIS.ZelmoraTheme.quickNumberSpinBoxIndicatorColor
    backgroundColor: ZMUIS.ZelmoraTheme.quickNumberSpinBoxBackgroundColor
    textColor: ZMUIS.ZelmoraTheme.quickNumberSpinBoxTextColor
    textSelectionColor: ZMUIS.ZelmoraTheme.quickNumberSpinBoxTextSelectionColor
}
