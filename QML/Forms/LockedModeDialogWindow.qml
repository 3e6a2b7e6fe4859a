import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Components.Basic as ZMUICB
import Zelmora.UI.Style as ZMUIS
import Zelmora.Utils.SteadyTimer

// Shown instead of the main window while the enterprise edition runs with a
// locked account and no login is requested: the sign-on's state, "OK" to try
// again. A login that succeeds while it is shown closes it 5000 ms later.
ZMUICB.ZelmoraDialogWindow {
    id: _itm

    readonly property var cloud: windowControllerMain.controllerParseServer
    property alias autoCloseTimer: _autoCloseTimer

    visible: false
    windowBackgroundColor: ZMUIS.ZelmoraTheme.windowBackgroundColor
    windowElevation: 5
    titleColor: ZMUIS.ZelmoraTheme.dialogWindowTitleColor
    title: windowControllerMain.applicationDisplayName + " v" + windowControllerMain.appVersion
    width: 480
    height: cloud !== null && cloud.loggedIn === 1 ? 220 : 320
    buttons: ListModel {
        id: _buttons
    }
    Component.onCompleted: _buttons.append({type: ZMUICB.ZelmoraDialogWindow.TypeNormal,
                                            role: DialogButtonBox.AcceptRole, text: qsTr("OK")})

    Behavior on height {
        NumberAnimation { duration: 200; easing.type: Easing.InOutQuad }
    }

    onAccepted: {
        if (cloud !== null && cloud.loggedIn !== 1)
            cloud.startLogin()
    }
    onVisibleChanged: {
        if (!visible)
            _autoCloseTimer.stop()
        else if (cloud !== null && cloud.loggedIn === 1)
            _autoCloseTimer.restart()
    }

    Connections {
        // Closes 5 s after the latest success; a login lost meanwhile
        // keeps the window up.
        function onLoggedInChanged() {
            if (_itm.visible && _itm.cloud.loggedIn === 1)
                _autoCloseTimer.restart()
            else
                _autoCloseTimer.stop()
        }

        target: _itm.cloud
    }

    windowContent: ZMUIC.ZelmoraLabel {
        objectName: "lockedModeText"
        anchors.fill: parent
        anchors.leftMargin: 30
        anchors.rightMargin: 30
        anchors.topMargin: 20
        type: ZMUIC.ZelmoraLabel.Type.TypeNormal
        size: UI.fnt(16)
        color: ZMUIS.ZelmoraTheme.wizardTextColor
        elide: Text.ElideNone
        wrapMode: Text.WordWrap
        textFormat: Text.StyledText
        text: _privateProperties.text(_itm.cloud, _itm.cloud ? _itm.cloud.loggedIn : -1,
                                      _itm.cloud ? _itm.cloud.errorMessage : "")
    }

    // On the steady clock: the close waits out the 5 s by the clock, not by
    // the frames drawn.
    SteadyTimer {
        id: _autoCloseTimer

        interval: 5000
        onTriggered: _itm.close()
    }

    QtObject {
        id: _privateProperties

        function bold(text) {
            return "<b>" + escaped(text) + "</b>"
        }

        // Names and server texts go into the styled text as text, never as markup.
        function escaped(text) {
            return String(text === undefined || text === null ? "" : text)
                    .replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
        }

        function text(cloud, loggedIn, errorMessage) {
            if (cloud === null || cloud === undefined)
                return qsTr("Login feature unavailable.")
            if (loggedIn === 1)
                return "<b>" + qsTr("Status: OK") + "</b><br>" + qsTr("Logged in as: %1").arg(bold(cloud.username))
                        + "<br><br>" + qsTr("This dialog will close automatically.")
            const user = windowControllerMain.localUsername()
            const principal = windowControllerMain.localUserPrincipalName()
            if (errorMessage !== "") {
                let failed = "<b><font color=\"#e74c3c\">" + qsTr("Single Sign-On Failed!") + "</font></b><br><br>"
                        + qsTr("Reason: %1").arg(bold(errorMessage)) + "<br><br>"
                        + qsTr("Windows Username: %1").arg(bold(user)) + "<br>"
                if (principal !== "")
                    failed += qsTr("Windows Email: %1").arg(bold(principal)) + "<br>"
                return failed + "<br>"
                        + qsTr("Please provide the above details to your <b>System Administrator</b> for assistance.")
                        + "<br><br>" + qsTr("Click OK to close this dialog.")
            }
            let pending = "<b>" + qsTr("Single Sign-On Pending") + "</b><br><br>"
                    + qsTr("Username: %1").arg(bold(user)) + "<br>"
            if (principal !== "")
                pending += qsTr("Email: %1").arg(bold(principal)) + "<br>"
            return pending + "<br>" + qsTr("Attempting to connect...")
        }
    }
}
