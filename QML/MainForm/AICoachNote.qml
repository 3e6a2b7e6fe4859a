import QtQuick
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// A faint italic line under the rating and the suggested changes.
Text {
    font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
    font.italic: true
    color: ZMUIS.ZelmoraTheme.planDetailsPageTextColor
    textFormat: Text.PlainText
}
