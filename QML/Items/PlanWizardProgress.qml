import QtQuick
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// Where a wizard stands: a strip of dots, one per step, the current one the
// largest and its neighbours middle-sized, and below it the step count
// (for instance 1/6).
Item {
    id: root

    property alias index: list.currentIndex
    property alias model: list.model

    width: 320
    height: 240

    ListView {
        id: list

        objectName: "list"
        anchors.left: parent.left
        anchors.right: parent.right
        height: 18
        spacing: 9
        orientation: ListView.Horizontal
        model: 6
        currentIndex: 0

        delegate: Rectangle {
            required property int index

            color: "transparent"
            height: 18
            width: circle.width

            Rectangle {
                id: circle

                readonly property bool isCurrent: list.currentIndex === index
                readonly property bool nextToCurrent: Math.abs(list.currentIndex - index) === 1

                objectName: "circle"
                anchors.centerIn: parent
                height: isCurrent ? 18 : (nextToCurrent ? 14 : 8)
                width: height
                radius: height / 2
                opacity: isCurrent ? 1.0 : (nextToCurrent ? 0.41 : 0.31)
                color: ZMUIS.ZelmoraTheme.mainColor
            }
        }
    }

    Row {
        anchors.top: list.bottom
        anchors.topMargin: 7
        anchors.left: list.left

        Text {
            id: step

            objectName: "step"
            text: list.currentIndex + 1
            font.family: ZMUIC.ZelmoraFontsFactory.segoeUISemiBold.name
            font.weight: ZMUIC.ZelmoraFontsFactory.segoeUISemiBold.font.weight
            font.pixelSize: UI.fnt(26)
            color: ZMUIS.ZelmoraTheme.v1PlanWizardProgressStepColor
        }

        Text {
            objectName: "total"
            text: "/" + list.count
            height: parent.height
            verticalAlignment: Text.AlignBottom
            font.family: ZMUIC.ZelmoraFontsFactory.segoeUISemiBold.name
            font.weight: ZMUIC.ZelmoraFontsFactory.segoeUISemiBold.font.weight
            font.pixelSize: UI.fnt(20)
            color: ZMUIS.ZelmoraTheme.v1PlanWizardProgressTotalColor
        }
    }
}
