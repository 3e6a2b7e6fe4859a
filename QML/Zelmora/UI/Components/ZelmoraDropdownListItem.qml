import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// An entry of the dropdown lists and combo boxes: a centred label that takes
// `activeColor` under the pointer and while the arrow keys stand on it (with
// the focus ring round it then); nothing is filled behind it.
MenuItem {
    id: _itm

    property bool readOnly: false
    property color color: _privateProperties.defaultColor
    property color activeColor: _privateProperties.defaultActiveColor
    property bool bold: false

    enabled: !readOnly
    bottomPadding: visible ? 11 : 0
    indicator: null
    arrow: null

    background: Item {}

    contentItem: ZMUIC.ZelmoraLabel {
        type: ZMUIC.ZelmoraLabel.Type.TypeDropdownListItem
        font.weight: _itm.bold ? Font.Bold : Font.Normal
        color: _itm.hovered || _itm.highlighted ? _itm.activeColor : _itm.color
        text: _itm.text
        lineHeight: 21
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        opacity: _itm.enabled ? 1 : 0.4
    }

    ZMUIC.ZelmoraFocusRing {
        inside: true
        innerRadius: 5
        shown: _itm.highlighted && _itm.visualFocus
    }

    QtObject {
        id: _privateProperties

        readonly property color defaultColor: "#383941"
        readonly property color defaultActiveColor: ZMUIS.ZelmoraTheme.mainColor
    }
}
