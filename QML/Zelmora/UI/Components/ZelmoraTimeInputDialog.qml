import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Components.Basic as ZMUICB
import Zelmora.UI.Style as ZMUIS

// Asks for one duration in minutes, kept within the bounds the screen sets;
// the screen reads `value` when the dialog is accepted.
ZelmoraDialog {
    id: _itm

    property alias text: _description.text
    property alias value: _spinBox.value
    property alias minimumValue: _spinBox.from
    property alias maximumValue: _spinBox.to

    titleColor: ZMUIS.ZelmoraTheme.dialogTitleColor
    overlayColor: ZMUIS.ZelmoraTheme.dialogOverlayColor
    backgroundColor: ZMUIS.ZelmoraTheme.dialogBackgroundColor

    buttons: ZelmoraDialogButtons {
        rows: [
            {type: ZelmoraDialog.ButtonType.TypeFlat, role: DialogButtonBox.RejectRole,
             text: qsTr("Cancel"), showAfterClick: _itm.showAfterClick},
            {type: ZelmoraDialog.ButtonType.TypeNormal, role: DialogButtonBox.AcceptRole,
             text: qsTr("Accept"), showAfterClick: _itm.showAfterClick}
        ]
    }

    FocusScope {
        anchors.left: parent.left
        anchors.right: parent.right
        height: 34
        implicitHeight: height
        focus: true

        RowLayout {
            anchors.fill: parent
            spacing: 0

            ZMUIC.ZelmoraLabel {
                id: _description

                Layout.fillWidth: true
                type: ZMUIC.ZelmoraLabel.Type.TypeNormal
                size: UI.fnt(14)
                color: ZMUIS.ZelmoraTheme.wizardTextColor
                wrapMode: Text.NoWrap
                maximumLineCount: 1
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignVCenter
            }

            ZMUICB.ZelmoraLayoutSpacer {
                fixedHeight: 20
            }

            ZMUIC.ZelmoraTimeIntevalSpinBox {
                id: _spinBox

                Layout.preferredWidth: 150
                Layout.minimumWidth: 150
                Layout.maximumWidth: 150
                Layout.preferredHeight: implicitHeight
                Layout.alignment: Qt.AlignVCenter
                indicatorIconColor: ZMUIS.ZelmoraTheme.timeIntevalSpinBoxIndicatorIconColor
                activeIndicatorIconColor: ZMUIS.ZelmoraTheme.timeIntevalSpinBoxActiveIndicatorIconColor
                indicatorColor: ZMUIS.ZelmoraTheme.timeIntevalSpinBoxIndicatorColor
                backgroundColor: ZMUIS.ZelmoraTheme.timeIntevalSpinBoxBackgroundColor
                textColor: ZMUIS.ZelmoraTheme.timeIntevalSpinBoxTextColor
                textSelectionColor: ZMUIS.ZelmoraTheme.timeIntevalSpinBoxTextSelectionColor
            }
        }
    }
}
