import QtQuick
import Zelmora.UI.Style as ZMUIS

// Two square icon buttons in a frame that switch between a settings view
// and a plans view. The selected one is filled; each click reports its view,
// and the plans view is selected and reported at creation.
Rectangle {
    id: root

    signal settingsView()
    signal plansView()

    property color selectedColor: ZMUIS.ZelmoraTheme.v1SelectViewButtonsSelectedColor
    property color notSelectedColor: ZMUIS.ZelmoraTheme.v1SelectViewButtonsNotSelectedColor

    border.width: 1
    border.color: ZMUIS.ZelmoraTheme.v1SelectViewButtonsBorderColor
    radius: 4

    Component.onCompleted: plansViewArea.select()

    component ViewIcon: Image {
        anchors.fill: parent
        anchors.margins: parent.height * 0.2
        fillMode: Image.PreserveAspectFit
        mipmap: true
    }

    Rectangle {
        id: settingsViewBtn

        objectName: "settingsViewBtn"
        width: root.height
        height: root.height
        color: root.notSelectedColor

        ViewIcon {
            source: "../../resources/icons/align-left.svg"
            rotation: 90
        }

        MouseArea {
            anchors.fill: parent
            onClicked: {
                settingsViewBtn.color = root.selectedColor
                plansViewBtn.color = root.notSelectedColor
                root.settingsView()
            }
        }
    }

    Rectangle {
        id: plansViewBtn

        objectName: "plansViewBtn"
        anchors.left: settingsViewBtn.right
        anchors.top: parent.top
        width: root.height
        height: root.height
        color: root.selectedColor

        ViewIcon {
            source: "../../resources/icons/bars.svg"
        }

        MouseArea {
            id: plansViewArea

            function select() {
                settingsViewBtn.color = root.notSelectedColor
                plansViewBtn.color = root.selectedColor
                root.plansView()
            }

            anchors.fill: parent
            onClicked: select()
        }
    }
}
