import QtQuick
import QtTest
import Zelmora.UI.Components as ZMUIC

// Label roles: family, size by font scale, capitalisation, overrides.
Item {
    id: _root

    width: 400
    height: 400

    Component {
        id: _labelComponent

        ZMUIC.ZelmoraLabel {
            text: "Label"
        }
    }

    TestCase {
        name: "ZelmoraLabel"
        when: windowShown

        readonly property var fonts: ZMUIC.ZelmoraFontsFactory
        // Family loader of each role, in the order of the enum.
        readonly property var families: [
            fonts.segoeUIRegular, fonts.segoeUIRegular, fonts.segoeUISemiBold, fonts.segoeUIBold, fonts.segoeUIRegular,
            fonts.segoeUIRegular, fonts.segoeUIRegular, fonts.segoeUIRegular, fonts.sourceSansProRegular,
            fonts.segoeUIRegular, fonts.segoeUIRegular, fonts.segoeUIRegular, fonts.sourceSansProRegular,
            fonts.segoeUIRegular, fonts.sourceSansProSemiBold, fonts.sourceSansProSemiBold, fonts.segoeUIRegular,
            fonts.segoeUIRegular, fonts.sourceSansProSemiBold, fonts.sourceSansProSemiBold, fonts.sourceSansProSemiBold,
            fonts.sourceSansProSemiBold, fonts.sourceSansProRegular, fonts.sourceSansProSemiBold, fonts.sourceSansProSemiBold
        ]
        // Pixel size of each role at the three font scales (halves round up).
        readonly property var sizes: [
            [15, 13, 14, 14, 14, 14, 12, 14, 16, 10, 18, 12, 16, 11, 21, 16, 14, 14, 16, 18, 15, 33, 17, 18, 22],
            [18, 16, 17, 17, 17, 17, 14, 17, 19, 12, 22, 14, 19, 13, 25, 19, 17, 17, 19, 22, 18, 40, 20, 22, 26],
            [23, 20, 21, 21, 21, 21, 18, 21, 24, 15, 27, 18, 24, 17, 32, 24, 21, 21, 24, 27, 23, 50, 26, 27, 33]
        ]

        function cleanup() {
            UI.fontScaleLevel = 0
        }

        function test_fontsLoad() {
            const names = ["sourceSansProRegular", "sourceSansProSemiBold", "segoeUIRegular", "segoeUIBlack",
                           "segoeUIBlackItalic", "segoeUIBold", "segoeUIBoldItalic", "segoeUIRegularItalic",
                           "segoeUILight", "segoeUILightItalic", "segoeUISemiBold", "segoeUISemiBoldItalic",
                           "segoeUISemiLight", "segoeUISemiLightItalic"]
            for (const name of names) {
                tryCompare(fonts[name], "status", FontLoader.Ready)
                verify(fonts[name].name.length > 0, name)
            }
            verify(fonts.segoeUIRegular.name !== fonts.sourceSansProRegular.name)
            verify(fonts.segoeUISemiBold.font.weight > fonts.segoeUIRegular.font.weight)
            verify(fonts.segoeUIBoldItalic.font.italic)
        }

        // Each entry shows its file as a font loader of the same file does.
        function test_entriesAreAsFontLoadersShowThem() {
            const names = ["sourceSansProRegular", "sourceSansProSemiBold", "segoeUIRegular", "segoeUIBlack",
                           "segoeUIBlackItalic", "segoeUIBold", "segoeUIBoldItalic", "segoeUIRegularItalic",
                           "segoeUILight", "segoeUILightItalic", "segoeUISemiBold", "segoeUISemiBoldItalic",
                           "segoeUISemiLight", "segoeUISemiLightItalic"]
            for (const name of names) {
                const entry = fonts[name]
                const loader = createTemporaryQmlObject("import QtQuick; FontLoader { source: \"" + entry.source + "\" }",
                                                        _root)
                tryCompare(loader, "status", FontLoader.Ready)
                compare(entry.name, loader.name, name)
                compare(entry.font.family, loader.font.family, name)
                compare(entry.font.styleName, loader.font.styleName, name)
                compare(entry.font.weight, loader.font.weight, name)
                compare(entry.font.italic, loader.font.italic, name)
            }
        }

        function test_easingCurve() {
            const curve = ZMUIC.ZelmoraAnimationInterpolatorFactory.deccelerateCubicInterpolator
            compare(curve.length, 24)
            for (let i = 0; i <= 10; ++i) {
                fuzzyCompare(curve[2 * i], i / 10, 1e-9)
                fuzzyCompare(curve[2 * i + 1], 1 - (1 - i / 10) * (1 - i / 10), 1e-9)
            }
            compare(curve[22], 1)
            compare(curve[23], 1)
        }

        function test_roles_data() {
            const rows = []
            for (let scale = 0; scale < 3; ++scale)
                for (let type = 0; type < 25; ++type)
                    rows.push({ tag: "type " + type + " at level " + scale, type: type, level: scale })
            return rows
        }

        function test_roles(data) {
            UI.fontScaleLevel = data.level
            const label = createTemporaryObject(_labelComponent, _root, { type: data.type })
            verify(label)
            const size = sizes[data.level][data.type]
            compare(label.font.pixelSize, size)
            compare(label.size, size)
            compare(label.font.family, families[data.type].name)
            compare(label.font.weight, families[data.type].font.weight)
            compare(label.font.capitalization,
                    data.type === ZMUIC.ZelmoraLabel.Type.TypeTableViewHeader ? Font.AllUppercase : Font.MixedCase)
            compare(label.lineHeightMode, Text.FixedHeight)
            compare(label.lineHeight, size)
            compare(label.verticalAlignment, Text.AlignVCenter)
            compare(label.color, "#161616")
            compare(label.padding, 0)
        }

        function test_enumNames() {
            compare(ZMUIC.ZelmoraLabel.Type.TypeNormal, 0)
            compare(ZMUIC.ZelmoraLabel.Type.TypeSmall, 1)
            compare(ZMUIC.ZelmoraLabel.Type.TypeTableViewHeader, 11)
            compare(ZMUIC.ZelmoraLabel.Type.TypeHelperCounter, 21)
            compare(ZMUIC.ZelmoraLabel.Type.TypeWindowTitle, 24)
        }

        function test_unknownTypeTakesTheLastRow() {
            const label = createTemporaryObject(_labelComponent, _root, { type: ZMUIC.ZelmoraLabel.Type.TypeNoSuchRole })
            verify(label)
            compare(label.font.family, fonts.segoeUIRegular.name)
            compare(label.font.pixelSize, 14)
            compare(label.font.capitalization, Font.MixedCase)
        }

        function test_sizeOverrides() {
            const label = createTemporaryObject(_labelComponent, _root, { type: ZMUIC.ZelmoraLabel.Type.TypeSmall, size: 48 })
            compare(label.font.pixelSize, 48)
            compare(label.lineHeight, 48)
            label.type = ZMUIC.ZelmoraLabel.Type.TypeTableViewHeader
            compare(label.font.pixelSize, 48)
            compare(label.font.capitalization, Font.AllUppercase)
            label.type = ZMUIC.ZelmoraLabel.Type.TypePageIndicatorLabelCurrentIndex
            compare(label.font.family, fonts.sourceSansProSemiBold.name)
            label.size = 0
            compare(label.font.pixelSize, 21)
        }

        // The scale is read when a size is computed: labels made earlier keep theirs.
        function test_scaleReachesNewLabelsOnly() {
            const before = createTemporaryObject(_labelComponent, _root, { type: ZMUIC.ZelmoraLabel.Type.TypeNormal })
            UI.fontScaleLevel = 1
            const after = createTemporaryObject(_labelComponent, _root, { type: ZMUIC.ZelmoraLabel.Type.TypeNormal })
            compare(before.font.pixelSize, 15)
            compare(after.font.pixelSize, 18)
        }
    }
}
