pragma Singleton

import QtQuick
import Zelmora.Utils.FontFile

// One entry per font file of the resources, as a font loader shows it; a
// control names a family by the entry's name (and takes weight and style
// from its font, since the shipped families keep several faces under one
// name). Each file is registered once in the process, where it lies.
QtObject {
    readonly property var sourceSansProRegular: FontFile { source: "qrc:/resources/fonts/SourceSansPro/SourceSansPro-Regular.ttf" }
    readonly property var sourceSansProSemiBold: FontFile { source: "qrc:/resources/fonts/SourceSansPro/SourceSansPro-SemiBold.ttf" }
    readonly property var segoeUIRegular: FontFile { source: "qrc:/resources/fonts/SegoeUI/SegoeUI.ttf" }
    readonly property var segoeUIBlack: FontFile { source: "qrc:/resources/fonts/SegoeUI/SegoeUI-Black.ttf" }
    readonly property var segoeUIBlackItalic: FontFile { source: "qrc:/resources/fonts/SegoeUI/SegoeUI-BlackItalic.ttf" }
    readonly property var segoeUIBold: FontFile { source: "qrc:/resources/fonts/SegoeUI/SegoeUI-Bold.ttf" }
    readonly property var segoeUIBoldItalic: FontFile { source: "qrc:/resources/fonts/SegoeUI/SegoeUI-BoldItalic.ttf" }
    readonly property var segoeUIRegularItalic: FontFile { source: "qrc:/resources/fonts/SegoeUI/SegoeUI-Italic.ttf" }
    readonly property var segoeUILight: FontFile { source: "qrc:/resources/fonts/SegoeUI/SegoeUI-Light.ttf" }
    readonly property var segoeUILightItalic: FontFile { source: "qrc:/resources/fonts/SegoeUI/SegoeUI-LightItalic.ttf" }
    readonly property var segoeUISemiBold: FontFile { source: "qrc:/resources/fonts/SegoeUI/SegoeUI-SemiBold.ttf" }
    readonly property var segoeUISemiBoldItalic: FontFile { source: "qrc:/resources/fonts/SegoeUI/SegoeUI-SemiBoldItalic.ttf" }
    readonly property var segoeUISemiLight: FontFile { source: "qrc:/resources/fonts/SegoeUI/SegoeUI-SemiLight.ttf" }
    readonly property var segoeUISemiLightItalic: FontFile { source: "qrc:/resources/fonts/SegoeUI/SegoeUI-SemiLightItalic.ttf" }
}
