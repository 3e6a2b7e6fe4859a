import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// Asks for a protection's current password before the protection changes.
// Only its buttons close it; Ok passes (`accepted`) only for the exact
// password, otherwise "Incorrect password" shows and shakes.
WizardDialog {
    id: _dialog

    // The password the protection holds now.
    property string expected: ""

    function openFor(password) {
        expected = password
        open()
    }

    title: qsTr("Enter Current Password")
    closePolicy: Popup.NoAutoClose
    escapeCancels: true

    acceptCondition: function() {
        if (_field.text === expected)
            return true
        _message.visible = true
        _shake.start()
        return false
    }

    // Appended, since a list element cannot name the button types.
    buttons: ZMUIC.ZelmoraDialogButtons {
        rows: [
            {type: ZMUIC.ZelmoraDialog.ButtonType.TypeFlat, role: DialogButtonBox.RejectRole, text: qsTr("Cancel")},
            {type: ZMUIC.ZelmoraDialog.ButtonType.TypeNormal, role: DialogButtonBox.AcceptRole, text: qsTr("Ok")}
        ]
    }

    onOpened: {
        _field.text = ""
        _field.echoMode = TextInput.Password
        _message.visible = false
        _field.setFocus()
    }
    // Nothing of the password stays behind.
    onClosed: {
        _field.text = ""
        expected = ""
    }

    Column {
        width: parent.width
        spacing: 12

        ZMUIC.ZelmoraLabel {
            type: ZMUIC.ZelmoraLabel.Type.TypeNormal
            size: UI.fnt(17)
            color: ZMUIS.ZelmoraTheme.wizardTextColor
            text: qsTr("Password:")
        }

        ZMUIC.ZelmoraTextField {
            id: _field
            objectName: "currentPasswordField"

            width: parent.width
            echoMode: TextInput.Password
            selectByMouse: false
            indicatorColor: ZMUIS.ZelmoraTheme.textFieldIndicatorColor
            placeholderTextColor: ZMUIS.ZelmoraTheme.textFieldPlaceholderTextColor
            backgroundColor: ZMUIS.ZelmoraTheme.textFieldBackgroundColor
            activeBorderColor: ZMUIS.ZelmoraTheme.textFieldActiveBorderColor
            textColor: ZMUIS.ZelmoraTheme.textFieldTextColor
            onTextChanged: _message.visible = false
            Keys.onReturnPressed: _dialog.activateButton(_dialog.buttonIndexByRole(DialogButtonBox.AcceptRole))
            Keys.onEnterPressed: _dialog.activateButton(_dialog.buttonIndexByRole(DialogButtonBox.AcceptRole))

            Item {
                objectName: "currentPasswordToggle"

                readonly property bool masked: _field.echoMode === TextInput.Password

                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 60
                height: 20
                visible: _field.text.length > 0

                ZMUIC.ZelmoraLabel {
                    anchors.centerIn: parent
                    type: ZMUIC.ZelmoraLabel.Type.TypeNormal
                    size: UI.fnt(12)
                    text: parent.masked ? qsTr("Show") : qsTr("Hide")
                    color: parent.masked ? ZMUIS.ZelmoraTheme.passwordToggleMaskedColor : ZMUIS.ZelmoraTheme.mainColor
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: _field.echoMode = parent.masked ? TextInput.Normal : TextInput.Password
                }
            }
        }

        // Keeps its height, so the dialog does not jump when the message shows.
        Item {
            width: parent.width
            height: _message.implicitHeight

            ZMUIC.ZelmoraLabel {
                id: _message
                objectName: "currentPasswordMessage"

                visible: false
                type: ZMUIC.ZelmoraLabel.Type.TypeNormal
                size: UI.fnt(16)
                color: ZMUIS.ZelmoraTheme.dialogErrorColor
                text: qsTr("Incorrect password")
            }
        }
    }

    ZMUIC.ZelmoraShakeAnimation {
        id: _shake

        target: _message
    }
}
