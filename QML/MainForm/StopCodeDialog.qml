import QtQuick
import QtQuick.Controls
import Zelmora.UI.Components as ZMUIC
import Zelmora.UI.Style as ZMUIS

// Stand-in of one of the page's stop-code dialogs, until they arrive: the
// title, `populate` with the plan's name, and a close button.
ZMUIC.ZelmoraDialog {
    id: _itm

    property string planName: ""

    function populate(name) { planName = name === undefined ? "" : name }

    width: 420
    overlayColor: ZMUIS.ZelmoraTheme.dialogOverlayColor
    buttons: ListModel {
        id: _buttons
    }

    Component.onCompleted: _buttons.append({type: ZMUIC.ZelmoraDialog.TypeFlat, role: DialogButtonBox.RejectRole, text: qsTr("Close")})

    Text {
        width: parent ? parent.width : 0
        wrapMode: Text.WordWrap
        color: ZMUIS.ZelmoraTheme.wizardTextColor
        font.family: ZMUIC.ZelmoraFontsFactory.segoeUIRegular.name
        font.pixelSize: UI.fnt(14)
        text: _itm.planName
    }
}
