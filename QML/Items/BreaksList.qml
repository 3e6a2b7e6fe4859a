import QtQuick
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// The page layout of an editor of breaks: ten fixed entries, each with its
// title, a "Remove Break" label and a break panel, and "Add Break" below,
// on a translucent white backdrop. It is bound to no data.
Item {
    Flickable {
        objectName: "flickable"
        anchors.fill: parent
        contentWidth: width
        contentHeight: breaks.height + 100

        Rectangle {
            anchors.fill: parent
            color: ZMUIS.ZelmoraTheme.v1BreaksListBackgroundColor
        }

        // As high as its entries.
        Column {
            id: breaks

            objectName: "breaks"
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 83

            Repeater {
                model: 10

                delegate: Item {
                    required property int index

                    width: 1107
                    height: 400

                    Text {
                        id: breakTitle

                        text: qsTr("Break %1").arg(index)
                        font.family: ZMUIC.ZelmoraFontsFactory.segoeUISemiBold.name
                        font.weight: ZMUIC.ZelmoraFontsFactory.segoeUISemiBold.font.weight
                        font.pixelSize: UI.fnt(25)
                    }

                    Text {
                        objectName: "removeBreak"
                        anchors.right: parent.right
                        anchors.verticalCenter: breakTitle.verticalCenter
                        text: qsTr("Remove Break")
                        font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
                        font.pixelSize: UI.fnt(18)
                        color: ZMUIS.ZelmoraTheme.v1BreaksListRemoveColor
                    }

                    BreakSelection {
                        anchors.top: breakTitle.bottom
                        anchors.topMargin: 12
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.rightMargin: 5
                        height: 352
                    }
                }
            }
        }

        Text {
            objectName: "addBreak"
            anchors.top: breaks.bottom
            anchors.topMargin: 18
            anchors.left: breaks.left
            text: qsTr("Add Break")
        }
    }
}
