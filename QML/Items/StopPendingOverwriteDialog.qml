import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// Asked before a new partner request replaces the pending requests of its
// plans; the dialog that asks stays beneath it. Continue is the owner's.
ZMUIC.ZelmoraDialog {
    id: _itm

    property string text: qsTr("You already have a pending request for one or more of the selected plans. Creating a new request will cancel the existing one.")

    signal continued()

    width: 420
    implicitWidth: 420
    title: qsTr("Pending Request")
    titleColor: ZMUIS.ZelmoraTheme.dialogTitleColor
    backgroundColor: ZMUIS.ZelmoraTheme.dialogBackgroundColor
    overlayColor: "transparent"
    topPadding: 10
    bottomPadding: 40
    buttons: []
    footer: null

    Column {
        width: parent ? parent.width : 0
        spacing: 15

        ZMUIC.ZelmoraLabel {
            width: parent.width
            type: ZMUIC.ZelmoraLabel.Type.TypeNormal
            size: UI.fnt(13)
            lineHeightMode: Text.ProportionalHeight
            lineHeight: 1
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            horizontalAlignment: Text.AlignLeft
            color: ZMUIS.ZelmoraTheme.wizardTextColor
            text: _itm.text
        }

        Row {
            anchors.right: parent.right
            spacing: 10

            ZMDialogButton {
                objectName: "overwriteCancelButton"

                height: 32
                text: qsTr("Cancel")
                onClicked: _itm.close()
            }

            ZMDialogButton {
                objectName: "overwriteContinueButton"

                height: 32
                isBlue: true
                text: qsTr("Continue")
                onClicked: _itm.continued()
            }
        }
    }
}
