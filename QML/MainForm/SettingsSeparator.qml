import QtQuick
import Zelmora.UI.Components.Basic as ZMUICB
import Zelmora.UI.Style as ZMUIS

// The line between two rows of a settings panel; hidden with its row.
ZMUICB.ZelmoraLayoutSeparatorLine {
    color: ZMUIS.ZelmoraTheme.wizardSeparatorColor
}
