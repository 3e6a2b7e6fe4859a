import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// The coach's consent question, loaded over the main window while the main
// controller's showAnonymousConsent is set. A signed-in user switches the
// coach on and gets its window; anyone else is sent to the login dialog
// first. Every way out clears the request, which unloads the dialog.
Item {
    // A body text across the dialog, wrapped at words and never cut.
    component BodyLabel: ZMUIC.ZelmoraLabel {
        width: parent ? parent.width : 0
        type: ZMUIC.ZelmoraLabel.Type.TypeNormal
        elide: Text.ElideNone
        wrapMode: Text.WordWrap
    }

    ZMUIC.ZelmoraDialog {
        id: _dialog
        objectName: "anonymousConsentDialog"

        readonly property bool isLoggedIn: _privateProperties.cloud !== null && _privateProperties.cloud.loggedIn === 1

        title: qsTr("Enable AI Focus Coach")
        titleColor: ZMUIS.ZelmoraTheme.dialogTitleColor
        overlayColor: ZMUIS.ZelmoraTheme.dialogOverlayColor
        backgroundColor: ZMUIS.ZelmoraTheme.dialogBackgroundColor
        buttons: isLoggedIn ? _enableButtons : _loginButtons

        Component.onCompleted: {
            _enableButtons.append({type: ZMUIC.ZelmoraDialog.TypeFlat, role: DialogButtonBox.RejectRole, text: qsTr("Maybe Later")})
            _enableButtons.append({type: ZMUIC.ZelmoraDialog.TypeNormal, role: DialogButtonBox.AcceptRole, text: qsTr("Yes, Enable")})
            _loginButtons.append({type: ZMUIC.ZelmoraDialog.TypeFlat, role: DialogButtonBox.RejectRole, text: qsTr("Maybe Later")})
            _loginButtons.append({type: ZMUIC.ZelmoraDialog.TypeNormal, role: DialogButtonBox.AcceptRole, text: qsTr("Log In")})
            // Opened once it stands in a window (its loader's).
            if (parent && parent.Window.window)
                open()
        }
        onAccepted: {
            const loggedIn = isLoggedIn
            windowControllerMain.showAnonymousConsent = false
            if (!loggedIn) {
                if (_privateProperties.cloud)
                    _privateProperties.cloud.showDialog = true
                return
            }
            controllerSettings.anonDataEnabled = 1
            const coachWindow = appWindow && appWindow.aiCoachWindow ? appWindow.aiCoachWindow() : null
            if (coachWindow) {
                coachWindow.showNormal()
                coachWindow.raise()
                coachWindow.requestActivate()
            }
        }
        onRejected: windowControllerMain.showAnonymousConsent = false

        Column {
            width: parent ? parent.width : 0
            spacing: 12

            BodyLabel {
                objectName: "consentIntro"
                size: UI.fnt(15)
                lineHeight: UI.fnt(21)
                color: ZMUIS.ZelmoraTheme.wizardTextColor
                text: qsTr("Get a personalised AI-powered report on your digital habits, powered by your real activity data.")
            }

            BodyLabel {
                objectName: "consentPromises"
                size: UI.fnt(13)
                lineHeight: UI.fnt(19)
                color: ZMUIS.ZelmoraTheme.textFieldTextColor
                text: qsTr("Your AI Coach will:\n• Show exactly where your screen time goes each day\n• Spot patterns you might not notice - late nights, overwork, context switching\n• Analyse your break habits and flag marathon sessions\n• Evaluate your Zelmora plans - are your limits working or being bypassed?\n• Recommend specific plans to reclaim lost hours")
            }

            BodyLabel {
                objectName: "consentLoginHint"
                visible: !_dialog.isLoggedIn
                type: ZMUIC.ZelmoraLabel.Type.TypeBold
                size: UI.fnt(13)
                lineHeight: UI.fnt(19)
                color: ZMUIS.ZelmoraTheme.anonymousConsentLoginHintColor
                text: qsTr("Please log in first to use AI Coach.")
            }

            BodyLabel {
                objectName: "consentPrivacy"
                size: UI.fnt(12)
                lineHeight: UI.fnt(17)
                color: ZMUIS.ZelmoraTheme.textFieldTextColor
                opacity: 0.6
                text: qsTr("This requires collecting anonymous usage data. Your data is stored under a random token and cannot be traced back to you. You can disable this or delete your data any time in Settings.")
            }
        }

        ListModel {
            id: _enableButtons
        }

        ListModel {
            id: _loginButtons
        }

        QtObject {
            id: _privateProperties

            readonly property var cloud: windowControllerMain.controllerParseServer
        }
    }
}
