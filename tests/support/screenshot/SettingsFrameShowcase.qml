import QtQuick
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS
import "qrc:/QML/MainForm"

// The screenshot rig's settings page: the real page in the room the main
// form gives it (its fader, shower and dialog parent).
Rectangle {
    id: mainForm

    width: 826
    height: 637
    color: ZMUIS.ZelmoraTheme.mainFormBackgroundColor

    NumberAnimation {
        id: faderAnimator

        property: "opacity"
        from: target ? target.opacity : 1
        to: 0
        duration: 300
        onStopped: if (target) target.opacity = 0
    }

    NumberAnimation {
        id: showerAnimator

        property: "opacity"
        from: 0
        to: 1
        duration: 300
        onStopped: if (target) target.opacity = 1
    }

    // As the root window gives its attached tool tips.
    ZMUIC.ZelmoraToolTipLook {}

    SettingsPage {
        id: _page

        anchors.fill: parent
    }

    // Called once the window shows: the page fades in as it does in the
    // main form, on one of its inner tabs.
    function showTab(index) {
        controllerTabs.currentTab = _page.tabName
        _page.openTab(index)
    }
}
