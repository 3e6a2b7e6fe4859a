import QtQuick
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// The text that opens a type page.
ZMUIC.ZelmoraLabel {
    width: parent ? parent.width : 0
    type: ZMUIC.ZelmoraLabel.Type.TypeRuleTypeDescriptionHeader
    wrapMode: Text.WordWrap
    color: ZMUIS.ZelmoraTheme.planDetailsPageTextColor
}
