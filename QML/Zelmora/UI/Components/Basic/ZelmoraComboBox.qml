import QtQuick
import Zelmora.UI.Components.Generic as ZMUICG
import Zelmora.UI.Style as ZMUIS

// The combo box of the screens: the Generic one in the theme's colours.
ZMUICG.ZelmoraComboBox {
    backgroundColor: ZMUIS.ZelmoraTheme.comboBoxBackgroundColor
    activeBackgroundColor: ZMUIS.ZelmoraTheme.comboBoxActiveBackgroundColor
    borderColor: ZMUIS.ZelmoraTheme.comboBoxBorderColor
    activeBorderColor: ZMUIS.ZelmoraTheme.comboBoxActiveBorderColor
    textColor: enabled ? ZMUIS.ZelmoraTheme.comboBoxTextColor : ZMUIS.ZelmoraTheme.comboBoxDisabledTextColor
    activeTextColor: ZMUIS.ZelmoraTheme.comboBoxActiveTextColor
    dropdownBackgroundColor: ZMUIS.ZelmoraTheme.comboBoxDropdownBackgroundColor
    dropdownListItemColor: ZMUIS.ZelmoraTheme.comboBoxDropdownListItemColor
    dropdownListItemActiveColor: ZMUIS.ZelmoraTheme.comboBoxDropdownListItemActiveColor
}
