import QtQuick
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// A row of text tabs over a thin line, with a short bar under the chosen
// tab. It only records the choice in `currentIndex`.
Item {
    id: root

    property int currentIndex: 0
    property alias model: list.model

    width: 500
    height: 48

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: ZMUIS.ZelmoraTheme.v1HorizontalTabBarUnderlineColor
    }

    ListView {
        id: list

        objectName: "list"
        anchors.fill: parent
        orientation: ListView.Horizontal
        model: ["Websites", "Applications"]

        delegate: Item {
            id: tab

            required property int index
            required property var modelData
            readonly property bool chosen: root.currentIndex === index

            width: label.implicitWidth + 20
            height: 48

            Text {
                id: label

                objectName: "label"
                anchors.fill: parent
                text: tab.modelData
                font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
                font.pixelSize: UI.fnt(label.height * 0.3)
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: tab.chosen ? ZMUIS.ZelmoraTheme.v1HorizontalTabBarActiveTextColor : ZMUIS.ZelmoraTheme.v1HorizontalTabBarTextColor
            }

            // Half of it reaches below the tab, over the underline.
            Rectangle {
                objectName: "indicator"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.bottomMargin: -height / 2
                height: tab.chosen ? 4 : 0
                radius: tab.chosen ? 2 : 0
                color: ZMUIS.ZelmoraTheme.v1HorizontalTabBarIndicatorColor
            }

            MouseArea {
                anchors.fill: parent
                onClicked: root.currentIndex = tab.index
            }
        }
    }
}
