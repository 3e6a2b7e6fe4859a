import QtQuick
import Zelmora.UI.Components.Basic as ZMUICB
import Zelmora.UI.Style as ZMUIS

// The thin line between two rows of a rule page, 20 px clear above and below.
Item {
    width: parent ? parent.width : 0
    height: 41

    ZMUICB.ZelmoraLayoutSeparatorLine {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        // Outside a layout the line has no height of its own.
        height: 1
        color: ZMUIS.ZelmoraTheme.wizardSeparatorColor
    }
}
