import QtQuick
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// The library's table in the theme's table colours, as the target pages show it.
ZMUIC.ZelmoraTableView {
    headerColor: ZMUIS.ZelmoraTheme.tableViewHeaderColor
    backgroundColor: ZMUIS.ZelmoraTheme.tableViewBackgroundColor
    headerTitleLabelColor: ZMUIS.ZelmoraTheme.tableViewHeaderTitleLabelColor
    scrollBarIndicatorColor: ZMUIS.ZelmoraTheme.tableViewScrollBarIndicatorColor
    selectionColor: ZMUIS.ZelmoraTheme.tableViewSelectionColor
    labelTextColor: ZMUIS.ZelmoraTheme.tableViewLabelTextColor
    dropdownBackgroundColor: ZMUIS.ZelmoraTheme.tableViewDropdownBackgroundColor
}
