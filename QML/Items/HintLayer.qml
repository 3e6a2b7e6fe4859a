import QtQuick
import Zelmora.UI.Style as ZMUIS

// The rounded box of the older widgets' hints: nearly opaque white that
// turns dark within its top and bottom twentieth, with a thin grey border.
Rectangle {
    radius: 8
    border.width: 1
    border.color: ZMUIS.ZelmoraTheme.v1HintLayerBorderColor
    gradient: Gradient {
        GradientStop { position: 0.0; color: ZMUIS.ZelmoraTheme.v1HintLayerEdgeColor }
        GradientStop { position: 0.05; color: ZMUIS.ZelmoraTheme.v1HintLayerColor }
        GradientStop { position: 0.95; color: ZMUIS.ZelmoraTheme.v1HintLayerColor }
        GradientStop { position: 1.0; color: ZMUIS.ZelmoraTheme.v1HintLayerEdgeColor }
    }
}
