import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// A small rounded action button with a soft shadow that tightens on press,
// and an optional image right after its text.
Button {
    id: _itm

    property color backgroundColor: _privateProperties.defaultBackgroundColor
    property color textColor: _privateProperties.defaultTextColor
    property int textSize: _privateProperties.defaultTextSize
    property string iconSource: ""

    width: Math.max(146, _label.implicitWidth + _image.width + 2 * 16)
    height: 32
    implicitWidth: width
    implicitHeight: height

    // Enter presses the button that holds the focus, as Space does.
    Keys.onReturnPressed: _itm.clicked()
    Keys.onEnterPressed: _itm.clicked()

    background: ZMUIC.ZelmoraElevatedPanel {
        color: _itm.backgroundColor
        radius: Math.floor(_itm.height / 2)
        shadowVerticalOffset: 5
        shadowColor: ZMUIS.ZelmoraTheme.chipButtonShadowColor
        shadowBlur: _itm.down ? 12 : 19

        Behavior on shadowBlur {
            NumberAnimation { duration: 225; easing.type: Easing.Linear }
        }

        contentItem: ZMUIC.ZelmoraFocusRing {
            innerRadius: Math.floor(_itm.height / 2)
            shown: _itm.visualFocus
        }
    }

    contentItem: Item {
        ZMUIC.ZelmoraLabel {
            id: _label

            type: ZMUIC.ZelmoraLabel.Type.TypePushButton
            size: _itm.textSize
            font.letterSpacing: 0
            lineHeight: _itm.textSize + 5
            color: _itm.textColor
            text: _itm.text
            elide: Text.ElideNone
            wrapMode: Text.NoWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        Image {
            id: _image

            anchors.left: _label.right
            anchors.verticalCenter: _label.verticalCenter
            source: _itm.iconSource
            visible: _itm.iconSource !== ""
            width: visible ? implicitWidth : 0
        }
    }

    QtObject {
        id: _privateProperties

        readonly property color defaultBackgroundColor: ZMUIS.ZelmoraTheme.mainColor
        readonly property color defaultTextColor: "#FFFFFF"
        readonly property int defaultTextSize: UI.fnt(14)
    }
}
