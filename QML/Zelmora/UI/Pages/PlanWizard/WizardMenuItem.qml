import QtQuick
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// An entry of the wizard pages' drop-down lists, in the theme's colours.
ZMUIC.ZelmoraDropdownListItem {
    color: ZMUIS.ZelmoraTheme.dropdownListItemColor
    activeColor: ZMUIS.ZelmoraTheme.dropdownListItemActiveColor
}
