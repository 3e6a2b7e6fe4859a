import QtQuick
import QtQuick.Window
import Zelmora.UI.Style as ZMUIS

// The separate Activity window: the Activity view at a larger size, without
// the pop-out icon. Created hidden once, with no parent window; closing it
// only hides it, so it comes back as the user left it. Its view asks the
// controller for refreshes while the window shows.
Window {
    id: _window
    objectName: "statisticsWindow"

    title: qsTr("Activity")
    visible: false
    width: 1000
    height: 750
    minimumWidth: 700
    minimumHeight: 430
    color: ZMUIS.ZelmoraTheme.windowBackgroundColor

    onClosing: function(close) {
        close.accepted = false
        _window.hide()
    }

    StatisticsContent {
        objectName: "statisticsWindowContent"

        anchors.fill: parent
        showPopoutButton: false
        hostShown: _window.visible
        startsOnToday: false
    }
}
