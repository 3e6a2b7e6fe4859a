import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// One line of a list of targets: an optional round marker (black for a
// block target, white for an allow target) and a text that wraps anywhere,
// as tall as its text. While `expanded` it shows the expanded layer, a box
// with a title and a text over the line, and holds back new short texts.
Item {
    id: root

    property string shortText: ""
    property string expandedTitle: ""
    property string expandedText: ""
    property bool expanded: false
    property alias isFirstTarget: image.visible
    property bool isTopItem: false
    property bool isTargetBlock: true
    property alias pixelSize: shortLabel.font.pixelSize
    property int currentHeight: shortLabel.contentHeight + 10

    height: shortLabel.contentHeight + 10

    onShortTextChanged: if (!expanded) shortLabel.text = shortText
    onExpandedChanged: labelLayer.visible = expanded
    onIsTopItemChanged: labelLayer.state = isTopItem ? "TopItem" : "NotTopItem"

    // Hidden, it keeps its place: the text always begins 39 px from the left.
    Image {
        id: image

        x: 5
        anchors.verticalCenter: parent.verticalCenter
        width: 24
        height: 24
        antialiasing: true
        mipmap: true
        smooth: true
        visible: false
        source: root.isTargetBlock ? "../../resources/icons/BlackCircle.png" : "../../resources/icons/WhiteCircle.png"
    }

    Text {
        id: shortLabel

        objectName: "shortLabel"
        anchors.left: image.right
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.rightMargin: 5
        anchors.verticalCenter: parent.verticalCenter
        verticalAlignment: Text.AlignVCenter
        color: ZMUIS.ZelmoraTheme.v1FocusTargetLineTextColor
        style: Text.Normal
        wrapMode: Text.WrapAnywhere
        font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
        font.pixelSize: UI.fnt(12)
    }

    HintLayer {
        id: labelLayer

        objectName: "labelLayer"
        visible: false
        width: labelText.contentWidth + 10
        height: labelText.contentHeight + 10
        anchors.left: image.right
        state: "NotTopItem"

        // An open layer lies over the neighbouring lines.
        onVisibleChanged: root.z = visible ? 2 : 1

        states: [
            State {
                name: "NotTopItem"
                AnchorChanges {
                    target: labelLayer
                    anchors.top: undefined
                    anchors.verticalCenter: root.verticalCenter
                }
            },
            State {
                name: "TopItem"
                AnchorChanges {
                    target: labelLayer
                    anchors.verticalCenter: undefined
                    anchors.top: root.top
                }
            }
        ]

        Text {
            id: labelText

            anchors.fill: parent
            anchors.margins: 5
            text: root.expandedTitle + "\n" + root.expandedText
            font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
            font.pixelSize: UI.fnt(12)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
}
