import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC

// A tab of ZelmoraTabBar: only its title, faded while the tab is not current.
TabButton {
    id: _itm

    property color textColor: _privateProperties.defaultTextColor
    property real inactiveOpacity: _privateProperties.defaultInactiveOpacity
    property int fontSize: _privateProperties.defaultFontSize

    width: Math.max(_title.implicitWidth + 2 * 16, 100)

    contentItem: Label {
        id: _title

        text: _itm.text
        font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
        font.pixelSize: _itm.fontSize
        font.letterSpacing: 0
        lineHeightMode: Text.FixedHeight
        lineHeight: 27
        color: _itm.textColor
        elide: Text.ElideNone
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        opacity: _itm.checked ? 1.0 : _itm.inactiveOpacity

        Behavior on opacity {
            NumberAnimation { duration: 125; easing.type: Easing.Linear }
        }
    }

    background: Rectangle {
        color: "transparent"

        ZMUIC.ZelmoraFocusRing {
            shown: _itm.visualFocus
        }
    }

    QtObject {
        id: _privateProperties

        readonly property color defaultTextColor: "#14161C"
        readonly property real defaultInactiveOpacity: 0.4
        readonly property int defaultFontSize: UI.fnt(15)
    }
}
