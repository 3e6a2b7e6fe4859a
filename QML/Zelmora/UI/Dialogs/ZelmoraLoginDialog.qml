import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Components.Basic as ZMUICB
import Zelmora.UI.Style as ZMUIS
import Zelmora.Controllers.ControllerParseServer

// The cloud account's sign-in. The root window loads it while the cloud
// client's showDialog is true and drops it when that turns false, so every
// opening starts afresh from the saved login. It only collects the name and
// the password, hands them to the cloud client and answers its reply.
Item {
    id: _root

    readonly property var _cloud: windowControllerMain.controllerParseServer
    readonly property bool _enterprise: windowControllerMain.isParvenel

    ZMUIC.ZelmoraDialog {
        id: _dialog
        objectName: "loginDialog"

        property bool valid: false
        property bool busy: false
        property string errorText: ""
        // Read once: with a plan on when it opened, the login is always saved.
        property bool plansOnAtOpen: false

        // The login steps: the button's checks come before, Return skips them.
        function login() {
            if (_userField.text === "") {
                showError(qsTr("%1 cannot be empty.").arg(_userField.placeholderText))
                busy = false
                return
            }
            if (_passwordField.text === "") {
                showError(qsTr("Password field cannot be empty."))
                busy = false
                return
            }
            _root._cloud.setLoginInfo(_privateProperties.accountName(), _passwordField.text, "Interactive")
            if (!_root._cloud.startLogin()) {
                showError(qsTr("Cannot login."))
                windowControllerMain.saveEvent("Login failure")
                console.log("User login failure")
                busy = false
                return
            }
            windowControllerMain.interactiveLogin = true
            showError("")
        }

        // A new error shows its full 10 s, also when the same one comes again.
        function showError(text) {
            _privateProperties.reshowing = true
            _errorTip.close()
            _privateProperties.reshowing = false
            errorText = text
            if (text !== "")
                _errorTip.open()
        }

        function validate() {
            const name = _userField.text
            const nameOk = _root._enterprise ? _root._cloud.isValidUsername(name) : _root._cloud.isValidEmail(name)
            valid = nameOk && _passwordField.text.length >= 8
        }

        function typed() {
            showError("")
            validate()
        }

        title: qsTr("Login")
        closePolicy: Popup.NoAutoClose
        titleColor: ZMUIS.ZelmoraTheme.dialogTitleColor
        overlayColor: ZMUIS.ZelmoraTheme.dialogOverlayColor
        backgroundColor: ZMUIS.ZelmoraTheme.dialogBackgroundColor
        bottomPadding: 24
        footer: Item {
            implicitHeight: 0
        }

        Component.onCompleted: {
            _userField.text = controllerSettings.parseServerUsername
            _passwordField.text = controllerSettings.parseServerPassword
            plansOnAtOpen = windowControllerMain.isPlanEnabled()
            _saveLogin.checked = plansOnAtOpen || controllerSettings.parseServerUsername !== ""
            validate()
            // Opened once it stands in a window (its loader's).
            if (parent && parent.Window.window)
                open()
        }
        onOpened: _userField.setFocus()
        onClosed: {
            console.log("Login dialog onClosed")
            if (_root._cloud)
                _root._cloud.showDialog = false
        }

        Connections {
            function onRequestSuccess(type) {
                if (type !== ControllerParseServer.LogIn)
                    return
                if (_root._cloud.loggedIn !== 1) {
                    console.log("Login request finished, but status is Guest/None. Keeping dialog open.")
                    _dialog.busy = false
                    return
                }
                if (_saveLogin.checked) {
                    console.log("Successful login. Saving login details.")
                    controllerSettings.parseServerUsername = _privateProperties.accountName()
                    controllerSettings.parseServerPassword = _passwordField.text
                } else {
                    controllerSettings.parseServerUsername = ""
                    controllerSettings.parseServerPassword = ""
                }
                // Closing drops this dialog: what follows must not need it.
                const cloud = _root._cloud
                const window = appWindow
                _dialog.busy = false
                cloud.showDialog = false
                if (cloud.lockedMode)
                    window.hide()
            }

            function onRequestFail(type) {
                if (type !== ControllerParseServer.LogIn || !_dialog.visible)
                    return
                _dialog.showError(qsTr("Cannot login: %1").arg(_root._cloud.errorMessage))
                _dialog.busy = false
            }

            target: _root._cloud
        }

        Item {
            implicitHeight: Math.max(370, _column.implicitHeight)
            implicitWidth: _dialog.availableWidth

            ColumnLayout {
                id: _column

                anchors.fill: parent
                spacing: 0

                ZMUICB.ZelmoraLayoutSpacer {}

                RowLayout {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredHeight: 60
                    spacing: 10

                    ZMUIC.ZelmoraLabel {
                        type: ZMUIC.ZelmoraLabel.Type.TypeDialogTitle
                        color: ZMUIS.ZelmoraTheme.zelmoraLoginDialogTitleTextColor
                        text: qsTr("Welcome to")
                    }

                    Image {
                        Layout.preferredHeight: 60
                        Layout.bottomMargin: 15
                        sourceSize.width: 75
                        fillMode: Image.PreserveAspectFit
                        source: ZMUIS.ZelmoraTheme.zelmoraLoginDialogIcon
                    }

                    ZMUIC.ZelmoraLabel {
                        type: ZMUIC.ZelmoraLabel.Type.TypeDialogTitle
                        color: ZMUIS.ZelmoraTheme.zelmoraLoginDialogTitleTextColor
                        text: Qt.application.displayName
                    }
                }

                ZMUICB.ZelmoraLayoutSpacer { fixedHeight: 16 }

                ZMUIC.ZelmoraLabel {
                    Layout.preferredWidth: _column.width * 0.7
                    Layout.alignment: Qt.AlignHCenter
                    size: UI.fnt(14)
                    lineHeight: 20
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    color: ZMUIS.ZelmoraTheme.zelmoraLoginDialogTextColor
                    text: qsTr("Please login below")
                }

                ZMUICB.ZelmoraLayoutSpacer { fixedHeight: 16 }

                ZMUIC.ZelmoraTextField {
                    id: _userField
                    objectName: "loginUserField"

                    Layout.preferredWidth: _column.width * 0.7
                    Layout.alignment: Qt.AlignHCenter
                    placeholderText: _root._enterprise ? qsTr("Username") : qsTr("Email address")
                    indicatorColor: ZMUIS.ZelmoraTheme.textFieldIndicatorColor
                    placeholderTextColor: ZMUIS.ZelmoraTheme.textFieldPlaceholderTextColor
                    backgroundColor: ZMUIS.ZelmoraTheme.textFieldBackgroundColor
                    activeBorderColor: ZMUIS.ZelmoraTheme.textFieldActiveBorderColor
                    textColor: ZMUIS.ZelmoraTheme.textFieldTextColor
                    onTextChanged: _dialog.typed()
                    Keys.onTabPressed: function(event) {
                        _passwordField.setFocus()
                        event.accepted = true
                    }
                    Keys.onReturnPressed: _dialog.login()
                    Keys.onEnterPressed: _dialog.login()
                }

                ZMUICB.ZelmoraLayoutSpacer { fixedHeight: 16 }

                ZMUIC.ZelmoraTextField {
                    id: _passwordField
                    objectName: "loginPasswordField"

                    Layout.preferredWidth: _column.width * 0.7
                    Layout.alignment: Qt.AlignHCenter
                    echoMode: TextInput.Password
                    selectByMouse: false
                    placeholderText: qsTr("Password")
                    indicatorColor: ZMUIS.ZelmoraTheme.textFieldIndicatorColor
                    placeholderTextColor: ZMUIS.ZelmoraTheme.textFieldPlaceholderTextColor
                    backgroundColor: ZMUIS.ZelmoraTheme.textFieldBackgroundColor
                    activeBorderColor: ZMUIS.ZelmoraTheme.textFieldActiveBorderColor
                    textColor: ZMUIS.ZelmoraTheme.textFieldTextColor
                    onTextChanged: _dialog.typed()
                    Keys.onTabPressed: function(event) {
                        _userField.setFocus()
                        event.accepted = true
                    }
                    Keys.onReturnPressed: _dialog.login()
                    Keys.onEnterPressed: _dialog.login()

                    Item {
                        id: _echoToggle
                        objectName: "loginEchoToggle"

                        readonly property bool masked: _passwordField.echoMode === TextInput.Password

                        width: 80
                        height: 20
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        visible: _passwordField.text.length > 0

                        ZMUIC.ZelmoraLabel {
                            anchors.centerIn: parent
                            size: UI.fnt(14)
                            color: _echoToggle.masked ? ZMUIS.ZelmoraTheme.passwordToggleMaskedColor : ZMUIS.ZelmoraTheme.mainColor
                            text: _echoToggle.masked ? qsTr("Show") : qsTr("Hide")

                            Behavior on color { ColorAnimation { duration: 125 } }
                        }

                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: _passwordField.echoMode = _echoToggle.masked ? TextInput.Normal : TextInput.Password
                        }
                    }
                }

                ZMUICB.ZelmoraLayoutSpacer { fixedHeight: 10 }

                ZMUIC.ZelmoraCheckbox {
                    id: _saveLogin
                    objectName: "loginSaveCheckBox"

                    Layout.alignment: Qt.AlignHCenter
                    enabled: !_dialog.plansOnAtOpen
                    text: qsTr("Save my login info")
                }

                ZMUICB.ZelmoraLayoutSpacer { fixedHeight: 10 }

                Row {
                    objectName: "loginLinks"

                    Layout.alignment: Qt.AlignHCenter
                    visible: !_root._enterprise

                    LoginLinkLabel {
                        linkSize: UI.fnt(14)
                        template: qsTr("Don't have an account? %1Sign up free%2")
                        onLinkActivated: windowControllerMain.openRegister()
                    }

                    LoginLinkLabel {
                        linkSize: UI.fnt(14)
                        template: qsTr(" | %1Reset password%2")
                        onLinkActivated: windowControllerMain.openResetPw()
                    }
                }

                ZMUICB.ZelmoraLayoutSpacer { fixedHeight: 16 }

                RowLayout {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: 0

                    ZMUIC.ZelmoraPushButton {
                        id: _loginButton
                        objectName: "loginButton"

                        text: _dialog.title
                        state: _dialog.valid ? "enabled" : "disabled"
                        onClicked: {
                            if (state === "disabled" || _dialog.busy || !_dialog.valid)
                                return
                            _dialog.busy = true
                            _dialog.login()
                        }

                        states: [
                            State {
                                name: "disabled"

                                PropertyChanges {
                                    target: _loginButton
                                    enabled: false
                                    shadowVisible: false
                                    backgroundColorTopGradient: ZMUIS.ZelmoraTheme.dialogDisabledButtonColor
                                    backgroundColorBottomGradient: ZMUIS.ZelmoraTheme.dialogDisabledButtonColor
                                }
                            },
                            State {
                                name: "enabled"

                                PropertyChanges {
                                    target: _loginButton
                                    enabled: true
                                    shadowVisible: true
                                    backgroundColorTopGradient: ZMUIS.ZelmoraTheme.secondColor
                                    backgroundColorBottomGradient: ZMUIS.ZelmoraTheme.mainColor
                                }
                            }
                        ]
                    }

                    ZMUICB.ZelmoraLayoutSpacer { fixedWidth: 8 }

                    ZMUIC.ZelmoraFlatButton {
                        objectName: "loginCancelButton"

                        text: qsTr("Cancel")
                        textColor: ZMUIS.ZelmoraTheme.flatButtonTextColor
                        borderColor: ZMUIS.ZelmoraTheme.flatButtonBorderColor
                        pressedBackgroundOpacity: ZMUIS.ZelmoraTheme.flatButtonPressedBackgroundOpacity
                        onClicked: {
                            console.log("Cancel button clicked, closing dialog")
                            _root._cloud.showDialog = false
                        }
                    }
                }

                ZMUICB.ZelmoraLayoutSpacer { fixedHeight: 16 }

                LoginLinkLabel {
                    Layout.preferredWidth: _column.width * 0.75
                    Layout.alignment: Qt.AlignHCenter
                    size: UI.fnt(12)
                    lineHeight: 17
                    linkSize: UI.fnt(14)
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    textColor: ZMUIS.ZelmoraTheme.zelmoraLoginDialogTextColor
                    template: qsTr("When logged in, your data will be stored securely. For more information, please see our %1privacy policy%2")
                    onLinkActivated: windowControllerMain.openPrivacy()
                }

                ZMUICB.ZelmoraLayoutSpacer {}
            }

            ZMUIC.ZelmoraToolTip {
                id: _errorTip
                objectName: "loginErrorTip"

                parent: _column
                // Fully below the dialog's frame: under the column it
                // straddled the frame's edge over the privacy line.
                y: _column.height + _dialog.bottomPadding + (_dialog.footer ? _dialog.footer.height : 0) + 8
                modal: false
                timeout: 10000
                text: _dialog.errorText
                backgroundColor: ZMUIS.ZelmoraTheme.tooltipErrorBackgroudColor
                textColor: ZMUIS.ZelmoraTheme.tooltipErrorTextColor
                onClosed: {
                    if (!_privateProperties.reshowing)
                        _dialog.errorText = ""
                }
            }
        }
    }

    // A rich-text line whose %1...%2 words are a link in the semi-bold face;
    // the link colour changes while the pointer is over it (rich text takes
    // its link colour only from the markup).
    component LoginLinkLabel: ZMUIC.ZelmoraLabel {
        property string template: ""
        property int linkSize: size
        property color textColor: ZMUIS.ZelmoraTheme.zelmoraLoginDialogTitleTextColor
        property color currentLinkColor: hoveredLink !== "" ? ZMUIS.ZelmoraTheme.zelmoraLoginDialogHoveredLinkTextColor
                                                            : ZMUIS.ZelmoraTheme.zelmoraLoginDialogLinkTextColor

        size: UI.fnt(14)
        lineHeight: 20
        color: textColor
        textFormat: Text.RichText
        // Rich text drops blanks at the ends of a line: they are kept as
        // no-break spaces, so that " | " stays a spaced bar.
        text: template.replace(/^ +| +$/g, function(blanks) { return "&nbsp;".repeat(blanks.length) })
                      .arg("<a href=\"link\" style=\"text-decoration:none\"><span style=\"font-family:'"
                               + ZMUIC.ZelmoraFontsFactory.sourceSansProSemiBold.name + "'; font-weight:600; font-size:"
                               + linkSize + "px; color:" + currentLinkColor + "\">").arg("</span></a>")

        Behavior on currentLinkColor { ColorAnimation { duration: 250 } }

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            cursorShape: parent.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
        }
    }

    QtObject {
        id: _privateProperties

        property bool reshowing: false

        function accountName() {
            return _userField.text.replace(/[\r\n]/g, "").trim()
        }
    }
}
