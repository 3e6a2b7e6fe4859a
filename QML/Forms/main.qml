import QtQuick
import QtQuick.Window

// The start-up's own root window: it reports the main page once the
// application is ready, which loads the plans and starts the timers.
Window {
    id: appWindow
    objectName: "appWindow"
    width: 1000
    height: 700
    visible: true
    title: windowControllerMain.applicationDisplayName

    Connections {
        target: windowControllerMain
        function onApplicationReady() {
            windowControllerMain.currentWindow = "MainForm"
        }
        function onShowMainWindow() {
            appWindow.show()
            appWindow.raise()
        }
    }

    Text {
        anchors.centerIn: parent
        text: windowControllerMain.applicationDisplayName + " " + windowControllerMain.appVersion
    }
}
