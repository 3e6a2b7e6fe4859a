// A plain break window: it covers its screen while the break is shown. The
// primary screen's window names the plan and the time left.
import QtQuick
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

Window {
    id: breakWindow

    property bool isPrimaryScreen: false
    property var appWindow: null

    title: "Break"
    color: ZMUIS.ZelmoraTheme.planBreaksWindowPlainBackgroundColor
    flags: Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint

    function follow() {
        if (windowControllerMain.planBreakHidden) {
            hide()
        } else {
            show()
            raise()
            requestActivate()
        }
    }

    Connections {
        target: windowControllerMain
        function onPlanBreakHiddenChanged() { breakWindow.follow() }
    }

    Column {
        anchors.centerIn: parent
        spacing: 12
        visible: breakWindow.isPrimaryScreen

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            color: "white"
            font.family: ZMUIC.ZelmoraFontsFactory.segoeUISemiBold.name
            font.weight: ZMUIC.ZelmoraFontsFactory.segoeUISemiBold.font.weight
            font.pixelSize: 32
            text: windowControllerMain.planBreakName
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            color: ZMUIS.ZelmoraTheme.planBreaksWindowPlainTextColor
            font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
            font.pixelSize: 48
            text: {
                const left = Math.max(0, windowControllerMain.planBreakTimeLeft)
                const minutes = Math.floor(left / 60)
                const seconds = left % 60
                return minutes + ":" + (seconds < 10 ? "0" : "") + seconds
            }
        }
    }
}
