import QtQuick
import QtQuick.Controls
import Zelmora.UI.Style as ZMUIS

// A push button on a white rounded frame: a centred label and a square icon
// at its right end. The frame's border darkens while the button is down;
// label and frame fade while it is disabled, the icon does not.
Button {
    id: root

    property alias iconSource: btnIcon.source
    property alias textColor: btnText.color
    property color backgroundColor: ZMUIS.ZelmoraTheme.v1ButtonComboBackgroundColor
    property color borderColor: ZMUIS.ZelmoraTheme.v1ButtonComboBorderColor

    contentItem: Item {
        id: btnFrame

        // The label's own width beside the square icon: a width taken from
        // the area the children cover would follow the frame's own width.
        implicitWidth: btnText.implicitWidth + btnIcon.width
        implicitHeight: 20

        Image {
            id: btnIcon

            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            height: parent.height
            width: height
            mipmap: true
            fillMode: Image.PreserveAspectFit
        }

        Item {
            anchors.left: parent.left
            anchors.right: btnIcon.left
            height: parent.height

            Text {
                id: btnText

                anchors.fill: parent
                text: root.text
                font: root.font
                opacity: root.enabled ? 1.0 : 0.3
                color: ZMUIS.ZelmoraTheme.v1ButtonComboTextColor
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }
        }
    }

    background: Rectangle {
        color: root.backgroundColor
        opacity: root.enabled ? 1 : 0.3
        border.width: 1
        border.color: root.down ? Qt.darker(root.borderColor, 2.0) : root.borderColor
        radius: 5
    }
}
