import QtQuick
import "qrc:/QML/MainForm"

// The room the main form gives the settings page: the fade animators its
// tab base finds by id, and `mainForm`, the parent of its dialogs.
Rectangle {
    id: mainForm

    readonly property Component pageComponent: Component {
        SettingsPage {
            anchors.fill: parent
        }
    }

    width: 1000
    height: 900

    NumberAnimation {
        id: faderAnimator

        property: "opacity"
        to: 0
        duration: 10
    }

    NumberAnimation {
        id: showerAnimator

        property: "opacity"
        to: 1
        duration: 10
    }
}
