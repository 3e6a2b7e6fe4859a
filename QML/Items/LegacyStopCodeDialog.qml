import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// The offline way out: the user quotes this machine's Stop Request Code to
// support and types back the one-time Stop Code, which stops every plan.
ZMUIC.ZelmoraDialog {
    id: _itm

    property string helperText: ""
    property bool helperVisible: false

    function acceptCode() {
        const result = windowControllerMain.emergencyStopPlans(_codeField.text.trim())
        if (result === 0) {
            close()
            return
        }
        helperText = result === 1 ? qsTr("Sorry, you have already used that code.") : qsTr("Sorry, code is not valid or has expired.")
        helperVisible = true
    }

    function copyRequestCode() {
        _requestCode.selectAll()
        _requestCode.copy()
    }

    width: 600
    implicitWidth: 600
    title: qsTr("Legacy Stop Code (Offline)")
    titleColor: ZMUIS.ZelmoraTheme.dialogTitleColor
    overlayColor: ZMUIS.ZelmoraTheme.dialogOverlayColor
    backgroundColor: ZMUIS.ZelmoraTheme.dialogBackgroundColor
    topPadding: 10
    bottomPadding: 10
    buttons: ListModel {
        id: _buttons
    }

    Component.onCompleted: {
        _buttons.append({type: ZMUIC.ZelmoraDialog.TypeFlat, role: DialogButtonBox.RejectRole, text: qsTr("Cancel")})
        // Accept checks the code and stays open for another try.
        _buttons.append({type: ZMUIC.ZelmoraDialog.TypeNormal, role: DialogButtonBox.AcceptRole, text: qsTr("Accept"), showAfterClick: true})
    }

    onAccepted: acceptCode()
    // A build without stop codes says so at once: no code could pass.
    onAboutToShow: {
        const notice = windowControllerMain.emergencyStopCodesNotice()
        helperText = notice
        helperVisible = notice !== ""
    }
    onClosed: {
        _codeField.text = ""
        helperText = ""
        helperVisible = false
    }

    component Caption: ZMUIC.ZelmoraLabel {
        type: ZMUIC.ZelmoraLabel.Type.TypeNormal
        size: UI.fnt(13)
        lineHeightMode: Text.ProportionalHeight
        lineHeight: 1
        color: ZMUIS.ZelmoraTheme.pageTitleLabelColor
    }

    ColumnLayout {
        width: parent ? parent.width : 0
        spacing: 5

        Caption {
            Layout.fillWidth: true
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            elide: Text.ElideNone
            horizontalAlignment: Text.AlignLeft
            text: qsTr("You may provide your Stop Request Code to Zelmora Support. Kindly allow time for us to review your request. If approved, you'll receive a Stop Code.")
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 10
            spacing: 10

            Caption { text: qsTr("Stop Request Code:") }

            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 34
                radius: 4
                color: ZMUIS.ZelmoraTheme.planWizardTextFieldBackgroundColor

                TextInput {
                    id: _requestCode
                    objectName: "stopRequestCodeField"

                    anchors.fill: parent
                    anchors.leftMargin: 15
                    anchors.rightMargin: 15
                    verticalAlignment: TextInput.AlignVCenter
                    readOnly: true
                    selectByMouse: true
                    clip: true
                    color: ZMUIS.ZelmoraTheme.planWizardTextFieldTextColor
                    font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
                    font.pixelSize: UI.fnt(14)
                    text: windowControllerMain.deviceId
                }
            }

            ZMDialogButton {
                objectName: "copyRequestCodeButton"

                Layout.preferredHeight: 32
                text: qsTr("Copy")
                onClicked: _itm.copyRequestCode()
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 5
            spacing: 10

            Caption { text: qsTr("Stop Code:") }

            ZMUIC.ZelmoraPlanWizardTextField {
                id: _codeField
                objectName: "legacyStopCodeField"

                Layout.fillWidth: true
                Layout.preferredHeight: 34
                backgroundColor: ZMUIS.ZelmoraTheme.planWizardTextFieldBackgroundColor
                placeholderColor: ZMUIS.ZelmoraTheme.wizardTextColor
                textColor: ZMUIS.ZelmoraTheme.planWizardTextFieldTextColor
                indicatorColor: ZMUIS.ZelmoraTheme.planWizardTextFieldIndicatorColor
                onEnterPressed: _itm.acceptCode()
            }
        }

        Text {
            objectName: "legacyStopCodeHelper"

            Layout.fillWidth: true
            padding: 10
            wrapMode: Text.WordWrap
            color: ZMUIS.ZelmoraTheme.dialogErrorColor
            font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
            font.pointSize: 12
            opacity: _itm.helperVisible ? 1 : 0
            // Keeps its space while empty.
            text: _itm.helperText !== "" ? _itm.helperText : " "
        }
    }
}
