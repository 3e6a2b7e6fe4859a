import QtQuick
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// A dialog of the wizard's pages, in the dialog colours of the theme.
ZMUIC.ZelmoraDialog {
    titleColor: ZMUIS.ZelmoraTheme.dialogTitleColor
    overlayColor: ZMUIS.ZelmoraTheme.dialogOverlayColor
    backgroundColor: ZMUIS.ZelmoraTheme.dialogBackgroundColor
}
