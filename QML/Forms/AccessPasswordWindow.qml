import QtQuick
import QtQuick.Window
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS
import Zelmora.Models.PlanProtectionHandler as ZMMFPH
import "../Items"

// The master-password gate: a small window of its own that lets the hidden
// main window up once the answer is right. The Random type shows a new text
// to type back; the Password type asks the settings controller whether the
// typed text is the stored password, which never comes here.
Window {
    id: _itm

    // The random text shown as the challenge; empty for the Password type.
    property string password: ""
    readonly property bool isRandom: controllerSettings.accessProtection.type === ZMMFPH.protectionType.Random
    readonly property bool answerRight: _privateProperties.answerRight(_input.text)

    signal accessGranted()

    function requestAccess() {
        const protection = controllerSettings.accessProtection
        if (controllerSettings.recoverMasterPassword && protection.type === ZMMFPH.protectionType.Password
                && controllerSettings.isMasterPasswordSet()) {
            _privateProperties.grant()
            return
        }
        password = protection.type === ZMMFPH.protectionType.Random ? protection.checkProtection() : ""
        // Each opening starts empty; an open gate keeps what was typed.
        if (!visible) {
            _input.text = ""
            _privateProperties.updateHeight()
        }
        showNormal()
        raise()
        requestActivate()
    }

    title: qsTr("Master Password")
    // The dialogs' surface, so the gate follows the dark theme too.
    color: ZMUIS.ZelmoraTheme.dialogBackgroundColor
    flags: Qt.Window | Qt.WindowTitleHint | Qt.WindowCloseButtonHint | Qt.WindowSystemMenuHint
    visible: false
    width: 450
    minimumWidth: 450
    maximumWidth: 450
    height: _privateProperties.fixedHeight
    minimumHeight: _privateProperties.fixedHeight
    maximumHeight: _privateProperties.fixedHeight

    onVisibleChanged: {
        if (!visible)
            return
        _privateProperties.updateHeight()
        _input.textInputFocus = true
        requestActivate()
        raise()
    }

    Text {
        id: _challenge
        objectName: "challengeText"

        anchors.top: parent.top
        anchors.topMargin: 10
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 5
        anchors.rightMargin: 5
        visible: _itm.isRandom
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WrapAnywhere
        font.family: ZMUIC.ZelmoraFontsFactory.segoeUIBold.name
        font.bold: true
        font.pixelSize: UI.fnt(16)
        color: ZMUIS.ZelmoraTheme.darkTheme ? ZMUIS.ZelmoraTheme.pageTitleLabelColor : "black"
        text: _itm.password
        onVisibleChanged: _privateProperties.updateHeight()
        onHeightChanged: _privateProperties.updateHeight()
    }

    CustomTextInput {
        id: _input
        objectName: "passwordInput"

        anchors.top: _itm.isRandom ? _challenge.bottom : parent.top
        anchors.topMargin: 10
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 5
        anchors.rightMargin: 5
        height: 26
        radius: 3
        border.width: 2
        border.color: _itm.answerRight ? ZMUIS.ZelmoraTheme.accessPasswordWindowFieldBorderColor : ZMUIS.ZelmoraTheme.accessPasswordWindowWrongFieldBorderColor
        placeholderText: qsTr("Enter password")
        pixelSize: UI.fnt(16)
        echoMode: _itm.isRandom ? TextInput.Normal : TextInput.Password
        onAccept: _privateProperties.answer()
        // Escape is Cancel, as in any dialog.
        onDecline: _itm.hide()
    }

    // The buttons grow for words longer than the English ones.
    Row {
        anchors.top: _input.bottom
        anchors.topMargin: 15
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 10

        ButtonImageText {
            objectName: "okButton"
            width: Math.max(80, implicitWidth)
            height: 30
            text: qsTr("OK")
            textColor: ZMUIS.ZelmoraTheme.accessPasswordWindowButtonTextColor
            font.pixelSize: UI.fnt(12)
            iconSource: "qrc:/resources/icons/ok-512.png"
            backgroundColor: _itm.answerRight ? ZMUIS.ZelmoraTheme.accessPasswordWindowButtonColor : "grey"
            onClicked: _privateProperties.answer()
        }

        ButtonImageText {
            objectName: "cancelButton"
            width: Math.max(80, implicitWidth)
            height: 30
            text: qsTr("Cancel")
            textColor: ZMUIS.ZelmoraTheme.accessPasswordWindowButtonTextColor
            font.pixelSize: UI.fnt(12)
            iconSource: "qrc:/resources/icons/cancel-512.png"
            backgroundColor: ZMUIS.ZelmoraTheme.accessPasswordWindowButtonColor
            onClicked: _itm.hide()
        }
    }

    QtObject {
        id: _privateProperties

        property int fixedHeight: 26 + 30 + 45

        // Random: exactly the shown text, case and all.
        function answerRight(typed) {
            if (_itm.isRandom)
                return _itm.password !== "" && typed === _itm.password
            return controllerSettings.masterPasswordMatches(typed)
        }

        function answer() {
            if (_itm.answerRight)
                grant()
        }

        function grant() {
            _itm.accessGranted()
            _itm.hide()
        }

        function updateHeight() {
            fixedHeight = (_itm.isRandom ? _challenge.height + 10 : 0) + 26 + 30 + 45
        }
    }
}
