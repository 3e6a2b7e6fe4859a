import QtQuick
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// The way back to the type chooser under a type page; a running plan keeps its type.
ZMUIC.ZelmoraLinkLabel {
    objectName: "changePlanTypeLink"

    color: ZMUIS.ZelmoraTheme.linkLabelColor
    text: qsTr("Change Plan Type")
}
