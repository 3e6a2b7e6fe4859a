pragma Singleton

import QtQuick

// One loader per font file of the resources; a control names a family by
// the loader's name (and takes weight and style from its font, since the
// shipped families keep several faces under one name).
QtObject {
    readonly property var sourceSansProRegular: FontLoader { source: "qrc:/resources/fonts/SourceSansPro/SourceSansPro-Regular.ttf" }
    readonly property var sourceSansProSemiBold: FontLoader { source: "qrc:/resources/fonts/SourceSansPro/SourceSansPro-SemiBold.ttf" }
    readonly property var segoeUIRegular: FontLoader { source: "qrc:/resources/fonts/SegoeUI/SegoeUI.ttf" }
    readonly property var segoeUIBlack: FontLoader { source: "qrc:/resources/fonts/SegoeUI/SegoeUI-Black.ttf" }
    readonly property var segoeUIBlackItalic: FontLoader { source: "qrc:/resources/fonts/SegoeUI/SegoeUI-BlackItalic.ttf" }
    readonly property var segoeUIBold: FontLoader { source: "qrc:/resources/fonts/SegoeUI/SegoeUI-Bold.ttf" }
    readonly property var segoeUIBoldItalic: FontLoader { source: "qrc:/resources/fonts/SegoeUI/SegoeUI-BoldItalic.ttf" }
    readonly property var segoeUIRegularItalic: FontLoader { source: "qrc:/resources/fonts/SegoeUI/SegoeUI-Italic.ttf" }
    readonly property var segoeUILight: FontLoader { source: "qrc:/resources/fonts/SegoeUI/SegoeUI-Light.ttf" }
    readonly property var segoeUILightItalic: FontLoader { source: "qrc:/resources/fonts/SegoeUI/SegoeUI-LightItalic.ttf" }
    readonly property var segoeUISemiBold: FontLoader { source: "qrc:/resources/fonts/SegoeUI/SegoeUI-SemiBold.ttf" }
    readonly property var segoeUISemiBoldItalic: FontLoader { source: "qrc:/resources/fonts/SegoeUI/SegoeUI-SemiBoldItalic.ttf" }
    readonly property var segoeUISemiLight: FontLoader { source: "qrc:/resources/fonts/SegoeUI/SegoeUI-SemiLight.ttf" }
    readonly property var segoeUISemiLightItalic: FontLoader { source: "qrc:/resources/fonts/SegoeUI/SegoeUI-SemiLightItalic.ttf" }
}
