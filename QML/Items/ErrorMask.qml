import QtQuick
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// A translucent grey cover with an error message and a hint; a click
// anywhere on it hides it, and nothing beneath takes the click.
Rectangle {
    id: root

    property alias errorText: messageText.text

    color: ZMUIS.ZelmoraTheme.v1ErrorMaskColor

    Text {
        id: messageText

        objectName: "messageText"
        width: root.width - 40
        x: (root.width - width) / 2
        y: root.height / 2 - height / 2 - 20
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        clip: true
        color: ZMUIS.ZelmoraTheme.v1ErrorMaskTextColor
        opacity: 0.9
        style: Text.Normal
        font.family: ZMUIC.ZelmoraFontsFactory.segoeUIBold.name
        font.weight: ZMUIC.ZelmoraFontsFactory.segoeUIBold.font.weight
        font.pixelSize: UI.fnt(11)
    }

    Text {
        id: errorHelpText

        objectName: "errorHelpText"
        width: root.width
        x: (root.width - width) / 2
        y: root.height - height - 5
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        clip: true
        text: qsTr("(Click anywhere to close this message)")
        color: ZMUIS.ZelmoraTheme.v1ErrorMaskHintColor
        style: Text.Normal
        font.family: ZMUIC.ZelmoraFontsFactory.segoeUIBold.name
        font.weight: ZMUIC.ZelmoraFontsFactory.segoeUIBold.font.weight
        font.pixelSize: UI.fnt(9)
    }

    MouseArea {
        anchors.fill: parent
        onClicked: root.visible = false
    }
}
