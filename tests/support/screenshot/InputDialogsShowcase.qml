import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// The screenshot rig's input dialogs over a window of the theme's colour:
// `showcaseDialog` (a context property of the screen) picks the frame with
// a message, the text dialog with a refused entry, the time dialog or the
// password dialog with a mismatch.
Rectangle {
    id: _showcase

    // Opened by the screenshot command once the screen is shown.
    function openPopups() {
        if (showcaseDialog === "text") {
            _text.open()
            _text.hasError = true
            _text.helperVisible = true
        } else if (showcaseDialog === "time") {
            _time.open()
        } else if (showcaseDialog === "password") {
            _password.open()
            _password.fill("hunter2", "hunter3")
        } else {
            _frame.open()
        }
    }

    width: 760
    height: 520
    color: ZMUIS.ZelmoraTheme.windowBackgroundColor

    ZMUIC.ZelmoraLabel {
        x: 30
        y: 30
        type: ZMUIC.ZelmoraLabel.Type.TypeDialogTitle
        color: ZMUIS.ZelmoraTheme.pageTitleLabelColor
        text: qsTr("Plans")
    }

    ZMUIC.ZelmoraDialog {
        id: _frame

        title: qsTr("Delete plan")
        titleColor: ZMUIS.ZelmoraTheme.dialogTitleColor
        overlayColor: ZMUIS.ZelmoraTheme.dialogOverlayColor
        backgroundColor: ZMUIS.ZelmoraTheme.dialogBackgroundColor
        buttons: ListModel {
            Component.onCompleted: {
                append({type: ZMUIC.ZelmoraDialog.TypeFlat, role: DialogButtonBox.RejectRole, text: qsTr("Cancel"), enabled: true})
                append({type: ZMUIC.ZelmoraDialog.TypeNormal, role: DialogButtonBox.AcceptRole, text: qsTr("Delete"), enabled: true})
                append({type: ZMUIC.ZelmoraDialog.TypeNormal, role: DialogButtonBox.HelpRole, text: qsTr("Help"), enabled: false})
            }
        }

        ZMUIC.ZelmoraLabel {
            anchors.left: parent.left
            anchors.right: parent.right
            wrapMode: Text.WordWrap
            color: ZMUIS.ZelmoraTheme.wizardTextColor
            text: qsTr("The plan \"Deep work\" and its schedule will be deleted. This cannot be undone.")
        }
    }

    ZMUIC.ZelmoraTextInputDialog {
        id: _text

        title: qsTr("Rename plan")
        showAfterClick: true
        value: qsTr("Social media")
        helperText: qsTr("A plan of this name exists already")
    }

    ZMUIC.ZelmoraTimeInputDialog {
        id: _time

        title: qsTr("Pause")
        text: qsTr("Pause the plan for")
        minimumValue: 1
        maximumValue: 1439
        value: 25
    }

    ZMUIC.ZelmoraPasswordInputDialog {
        id: _password

        // Types into the two fields as the user would.
        function fill(password, retype) {
            const column = contentChildren[0].children[0]
            column.children[1].text = password
            column.children[4].text = retype
        }
    }
}
