import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Components.Basic as ZMUICB
import Zelmora.UI.Style as ZMUIS

// Asks for one line of text. The screen reads `value` when the dialog is
// accepted and may refuse it with a red helper line that shakes, marking the
// field; the next keystroke clears the mark. Return in the field takes the
// Accept button's path.
ZelmoraDialog {
    id: _itm

    property alias value: _field.text
    property string helperText: ""
    property bool helperVisible: false
    property alias helperAnimation: _shake
    property bool hasError: false

    titleColor: ZMUIS.ZelmoraTheme.dialogTitleColor
    overlayColor: ZMUIS.ZelmoraTheme.dialogOverlayColor
    backgroundColor: ZMUIS.ZelmoraTheme.dialogBackgroundColor

    buttons: ListModel {
        id: _buttons

        // Filled once the instance's own settings (showAfterClick) are in.
        Component.onCompleted: {
            append({type: ZelmoraDialog.ButtonType.TypeFlat, role: DialogButtonBox.RejectRole,
                    text: qsTr("Cancel"), showAfterClick: _itm.showAfterClick})
            append({type: ZelmoraDialog.ButtonType.TypeNormal, role: DialogButtonBox.AcceptRole,
                    text: qsTr("Accept"), showAfterClick: _itm.showAfterClick})
        }
    }

    FocusScope {
        anchors.left: parent.left
        anchors.right: parent.right
        height: 76
        implicitHeight: height
        focus: true

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            ZMUIC.ZelmoraTextField {
                id: _field

                Layout.fillWidth: true
                Layout.preferredHeight: implicitHeight
                focus: true
                activeFocusOnTab: true
                indicatorColor: ZMUIS.ZelmoraTheme.textFieldIndicatorColor
                placeholderTextColor: ZMUIS.ZelmoraTheme.textFieldPlaceholderTextColor
                backgroundColor: ZMUIS.ZelmoraTheme.textFieldBackgroundColor
                textColor: ZMUIS.ZelmoraTheme.textFieldTextColor
                activeBorderColor: _itm.hasError ? ZMUIS.ZelmoraTheme.dialogErrorColor : ZMUIS.ZelmoraTheme.textFieldActiveBorderColor
                forceShowBorder: _itm.hasError

                onTextChanged: {
                    if (_itm.hasError) {
                        _itm.hasError = false
                        _itm.helperVisible = false
                    }
                }
                Keys.onReturnPressed: _itm.activateButton(_itm.buttonIndexByRole(DialogButtonBox.AcceptRole))
                Keys.onEnterPressed: _itm.activateButton(_itm.buttonIndexByRole(DialogButtonBox.AcceptRole))
            }

            ZMUICB.ZelmoraLayoutSpacer {
                fixedHeight: 20
            }

            // The layout places the holder; the shake moves the label in it.
            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: _helper.implicitHeight
                visible: _itm.helperVisible

                ZMUIC.ZelmoraLabel {
                    id: _helper

                    width: parent.width
                    type: ZMUIC.ZelmoraLabel.Type.TypeNormal
                    size: UI.fnt(16)
                    horizontalAlignment: Text.AlignLeft
                    color: ZMUIS.ZelmoraTheme.dialogErrorColor
                    text: _itm.helperText
                }
            }
        }
    }

    ZelmoraShakeAnimation {
        id: _shake

        target: _helper
    }
}
