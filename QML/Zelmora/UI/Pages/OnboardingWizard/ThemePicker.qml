import QtQuick
import Zelmora.UI.Components as ZMUIC

// The first-run choice of the light or the dark theme, over the whole
// window; a choice sets the theme.
Rectangle {
    color: "white"

    Row {
        anchors.centerIn: parent
        spacing: 20

        ZMUIC.ZelmoraPushButton {
            objectName: "lightThemeButton"
            width: 160
            height: 40
            text: qsTr("Light")
            onClicked: UI.nightMode = 0
        }

        ZMUIC.ZelmoraPushButton {
            objectName: "darkThemeButton"
            width: 160
            height: 40
            text: qsTr("Dark")
            onClicked: UI.nightMode = 1
        }
    }
}
