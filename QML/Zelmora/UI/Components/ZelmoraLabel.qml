import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC

// The base text of the library: `type` picks the font family, the design
// size (scaled by the user's font scale) and the capitalisation; `size`
// overrides the size. One line is exactly as tall as the pixel size.
Label {
    id: _itm

    enum Type {
        TypeNormal,
        TypeSmall,
        TypeSemiBold,
        TypeBold,
        TypeCheckbox,
        TypeRadioButton,
        TypePushButton,
        TypeFlatPushButton,
        TypeCardItemLabel,
        TypeFlatTextField,
        TypeTextField,
        TypeTableViewHeader,
        TypeRuleTypeDescriptionHeader,
        TypeTimeSpanLabel,
        TypePageIndicatorLabelCurrentIndex,
        TypePageIndicatorLabelCount,
        TypeDropdownListItem,
        TypeComboBox,
        TypeSpinBox,
        TypeDialogTitle,
        TypeLinkLabel,
        TypeHelperCounter,
        TypeTabButton,
        TypeDialogWindowTitle,
        TypeWindowTitle
    }

    property var type: ZelmoraLabel.Type.TypeNormal
    property int size: _privateProperties.sizeByType(type)

    readonly property var _fontLoader: _privateProperties.familyByType(type)

    padding: 0
    color: _privateProperties.defaultColor
    font.family: _fontLoader.name
    font.weight: _fontLoader.font.weight
    font.italic: _fontLoader.font.italic
    font.pixelSize: size !== 0 ? size : _privateProperties.sizeByType(type)
    font.capitalization: _privateProperties.capsByType(type)
    lineHeightMode: Text.FixedHeight
    lineHeight: font.pixelSize
    verticalAlignment: Text.AlignVCenter

    QtObject {
        id: _privateProperties

        readonly property color defaultColor: "#161616"

        // Family (a loader of the fonts factory) and design size of each role;
        // a value outside the enum takes the last row.
        readonly property var roles: [
            [ZMUIC.ZelmoraFontsFactory.segoeUIRegular, 15],
            [ZMUIC.ZelmoraFontsFactory.segoeUIRegular, 13],
            [ZMUIC.ZelmoraFontsFactory.segoeUISemiBold, 14],
            [ZMUIC.ZelmoraFontsFactory.segoeUIBold, 14],
            [ZMUIC.ZelmoraFontsFactory.segoeUIRegular, 14],
            [ZMUIC.ZelmoraFontsFactory.segoeUIRegular, 14],
            [ZMUIC.ZelmoraFontsFactory.segoeUIRegular, 12],
            [ZMUIC.ZelmoraFontsFactory.segoeUIRegular, 14],
            [ZMUIC.ZelmoraFontsFactory.sourceSansProRegular, 16],
            [ZMUIC.ZelmoraFontsFactory.segoeUIRegular, 10],
            [ZMUIC.ZelmoraFontsFactory.segoeUIRegular, 18],
            [ZMUIC.ZelmoraFontsFactory.segoeUIRegular, 12],
            [ZMUIC.ZelmoraFontsFactory.sourceSansProRegular, 16],
            [ZMUIC.ZelmoraFontsFactory.segoeUIRegular, 11],
            [ZMUIC.ZelmoraFontsFactory.sourceSansProSemiBold, 21],
            [ZMUIC.ZelmoraFontsFactory.sourceSansProSemiBold, 16],
            [ZMUIC.ZelmoraFontsFactory.segoeUIRegular, 14],
            [ZMUIC.ZelmoraFontsFactory.segoeUIRegular, 14],
            [ZMUIC.ZelmoraFontsFactory.sourceSansProSemiBold, 16],
            [ZMUIC.ZelmoraFontsFactory.sourceSansProSemiBold, 18],
            [ZMUIC.ZelmoraFontsFactory.sourceSansProSemiBold, 15],
            [ZMUIC.ZelmoraFontsFactory.sourceSansProSemiBold, 33],
            [ZMUIC.ZelmoraFontsFactory.sourceSansProRegular, 17],
            [ZMUIC.ZelmoraFontsFactory.sourceSansProSemiBold, 18],
            [ZMUIC.ZelmoraFontsFactory.sourceSansProSemiBold, 22]
        ]
        readonly property var otherRole: [ZMUIC.ZelmoraFontsFactory.segoeUIRegular, 14]

        function role(type) {
            return (Number.isInteger(type) && type >= 0 && type < roles.length) ? roles[type] : otherRole
        }
        function familyByType(type) {
            return role(type)[0]
        }
        function sizeByType(type) {
            return UI.fnt(role(type)[1])
        }
        function capsByType(type) {
            return type === ZelmoraLabel.Type.TypeTableViewHeader ? Font.AllUppercase : Font.MixedCase
        }
    }
}
