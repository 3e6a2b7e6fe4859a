import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Components.Basic as ZMUICB
import Zelmora.UI.Style as ZMUIS

// Asks for a new password, typed twice. An empty password or a retyped one
// that differs is refused with a red line that shakes; while the user types,
// the line shows as soon as the retyped text can no longer become the
// password. Only an accepted password is reported (`accepted()`), stored in
// `value`, and closes the dialog.
ZelmoraDialog {
    id: _itm

    property string value: ""
    property bool passwordShowAllowed: true

    // Declared for the screens' interface; a mismatch is shown in the dialog.
    signal wrongConfirmation()

    title: qsTr("Type your password")
    titleColor: ZMUIS.ZelmoraTheme.dialogTitleColor
    overlayColor: ZMUIS.ZelmoraTheme.dialogOverlayColor
    backgroundColor: ZMUIS.ZelmoraTheme.dialogBackgroundColor
    closePolicy: Popup.NoAutoClose
    escapeCancels: true

    acceptCondition: function() {
        if (_privateProperties.passwordIsEmpty || !_privateProperties.passwordsAreEqual) {
            _privateProperties.passwordIsTyping = false
            _privateProperties.checkHelper()
            _shake.start()
            return false
        }
        _itm.value = _password.text
        return true
    }

    buttons: ListModel {
        Component.onCompleted: {
            append({type: ZelmoraDialog.ButtonType.TypeFlat, role: DialogButtonBox.RejectRole, text: qsTr("Cancel"),
                    showAfterClick: false})
            append({type: ZelmoraDialog.ButtonType.TypeNormal, role: DialogButtonBox.AcceptRole, text: qsTr("Accept"),
                    showAfterClick: true})
        }
    }

    // Runs before the screen's handler, which then reads the new value.
    onAccepted: close()
    onVisibleChanged: if (visible) _password.setFocus()
    onOpened: {
        _password.text = _itm.value
        _retype.text = _itm.value
        _password.echoMode = TextInput.Password
        _retype.echoMode = TextInput.Password
    }
    onClosed: {
        _password.text = ""
        _retype.text = ""
        _password.echoMode = TextInput.Password
        _retype.echoMode = TextInput.Password
    }

    component FieldLabel: ZMUIC.ZelmoraLabel {
        Layout.fillWidth: true
        Layout.preferredHeight: implicitHeight
        type: ZMUIC.ZelmoraLabel.Type.TypeNormal
        size: UI.fnt(17)
        horizontalAlignment: Text.AlignLeft
        color: ZMUIS.ZelmoraTheme.wizardTextColor
    }

    component PasswordField: ZMUIC.ZelmoraTextField {
        Layout.fillWidth: true
        Layout.preferredHeight: implicitHeight
        activeFocusOnTab: true
        echoMode: TextInput.Password
        selectByMouse: false
        indicatorColor: ZMUIS.ZelmoraTheme.textFieldIndicatorColor
        placeholderTextColor: ZMUIS.ZelmoraTheme.textFieldPlaceholderTextColor
        backgroundColor: ZMUIS.ZelmoraTheme.textFieldBackgroundColor
        activeBorderColor: ZMUIS.ZelmoraTheme.textFieldActiveBorderColor
        textColor: ZMUIS.ZelmoraTheme.textFieldTextColor
    }

    // "Show" reveals the field's text, "Hide" masks it again (`maskedModes`
    // count as masked, a click on "Hide" sets `hiddenMode`).
    component RevealToggle: Item {
        id: _toggle

        required property Item field
        property bool allowed: true
        property var maskedModes: [TextInput.Password]
        property int hiddenMode: TextInput.Password
        readonly property bool masked: maskedModes.indexOf(field.echoMode) !== -1

        width: 80
        height: 20
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: allowed && field.text.length > 0

        ZMUIC.ZelmoraLabel {
            anchors.centerIn: parent
            type: ZMUIC.ZelmoraLabel.Type.TypeNormal
            size: UI.fnt(12)
            text: _toggle.masked ? qsTr("Show") : qsTr("Hide")
            color: _toggle.masked ? ZMUIS.ZelmoraTheme.passwordToggleMaskedColor : ZMUIS.ZelmoraTheme.mainColor

            Behavior on color { ColorAnimation { duration: 125 } }
        }

        MouseArea {
            anchors.fill: parent
            onClicked: _toggle.field.echoMode = _toggle.masked ? TextInput.Normal : _toggle.hiddenMode
        }
    }

    FocusScope {
        anchors.left: parent.left
        anchors.right: parent.right
        height: 190
        implicitHeight: height
        focus: true

        ColumnLayout {
            anchors.fill: parent

            FieldLabel {
                text: qsTr("Password:")
            }

            PasswordField {
                id: _password

                focus: true
                onTextChanged: _privateProperties.textChanged()

                RevealToggle {
                    field: _password
                    allowed: _itm.passwordShowAllowed
                    maskedModes: [TextInput.Password, TextInput.PasswordEchoOnEdit]
                    hiddenMode: TextInput.PasswordEchoOnEdit
                }
            }

            ZMUICB.ZelmoraLayoutSpacer {}

            FieldLabel {
                text: qsTr("Retype:")
            }

            PasswordField {
                id: _retype

                onTextChanged: _privateProperties.textChanged()

                RevealToggle {
                    field: _retype
                    allowed: _itm.passwordShowAllowed
                }
            }

            ZMUICB.ZelmoraLayoutSpacer {
                fixedHeight: 20
            }

            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: _helper.implicitHeight
                visible: _helper.shown

                ZMUIC.ZelmoraLabel {
                    id: _helper

                    property bool shown: false

                    width: parent.width
                    type: ZMUIC.ZelmoraLabel.Type.TypeNormal
                    size: UI.fnt(16)
                    horizontalAlignment: Text.AlignLeft
                    color: ZMUIS.ZelmoraTheme.dialogErrorColor
                    text: _privateProperties.passwordIsEmpty ? qsTr("You can't set an empty password")
                                                             : qsTr("Passwords does not match")
                }
            }
        }
    }

    ZelmoraShakeAnimation {
        id: _shake

        target: _helper
    }

    QtObject {
        id: _privateProperties

        readonly property bool passwordsAreEqual: _password.text === _retype.text
        readonly property bool passwordIsEmpty: _password.text.length === 0
        property bool passwordIsTyping: true

        function textChanged() {
            passwordIsTyping = true
            checkHelper()
        }
        function checkHelper() {
            const p = _password.text
            const r = _retype.text
            if (!passwordIsTyping && (p !== r || p.length === 0))
                _helper.shown = true
            else if (p.length > 0 && r.length > 0)
                _helper.shown = p.length >= r.length ? !p.startsWith(r) : true
            else
                _helper.shown = r.length > p.length
        }
    }
}
